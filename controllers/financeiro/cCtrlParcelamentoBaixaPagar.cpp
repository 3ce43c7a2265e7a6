/*
 * Finds the bank account for a payable instalment by handing the screen's instalment object to a
 * bank mapper made for the call.
 */
#include <controllers/financeiro/cCtrlParcelamentoBaixaPagar.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/financeiro/cDPContaCorrente.h>
#include <domain/financeiro/dtoParcelamentoBaixaPagar.h>
#include <domain/interfaces/cIMapBancos.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlParcelamentoBaixaPagar, "Mirtox.cCtrlParcelamentoBaixaPagar");

std::shared_ptr<cDPContaCorrente> cCtrlParcelamentoBaixaPagar::ObterContaCorrente(
    std::shared_ptr<dtoParcelamentoBaixaPagar>& dtoParcelamento) {
    return ProtegeChamada("cCtrlParcelamentoBaixaPagar - ObterContaCorrente", std::shared_ptr<cDPContaCorrente>(),
                          [&]() -> std::shared_ptr<cDPContaCorrente> {
                              auto mapa = cCrdCadastros().CrieMapBanco();
                              // Without a mapper the answer is null and no error is raised, the
                              // same value the guard gives after an error.
                              return mapa ? mapa->ObterDadosContaCorrente(dtoParcelamento) : nullptr;
                          });
}
