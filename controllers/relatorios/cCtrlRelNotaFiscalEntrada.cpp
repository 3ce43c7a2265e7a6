/*
 * Fetches the incoming invoices for the report by passing the request as it came to a movement
 * mapper made for the call, and hands the resulting lines back to the caller.
 */
#include <controllers/relatorios/cCtrlRelNotaFiscalEntrada.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIMapMovimentoEntradas.h>
#include <domain/relatorios/dtoRelatorioEntrada.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlRelNotaFiscalEntrada, "Mirtox.cCtrlRelNotaFiscalEntrada");

std::shared_ptr<LinhasRelatorio> cCtrlRelNotaFiscalEntrada::ObterLinhasNotaFiscalEntrada(
    std::shared_ptr<dtoRelatorioEntrada>& dto) {
    return ProtegeChamada("cCtrlRelNotaFiscalEntrada - ObterColecaoNotaFiscalEntrada",
                          std::shared_ptr<LinhasRelatorio>(), [&]() -> std::shared_ptr<LinhasRelatorio> {
                              auto mapa = cCrdMovimento().CrieMapMovimentoEntradas();
                              // The controller's hold on the mapper ends here, before the caller
                              // has read the lines.
                              return mapa ? mapa->LinhasMovimentoNotaFiscalEntrada(dto) : nullptr;
                          });
}
