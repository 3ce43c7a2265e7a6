/*
 * Passes the stock-taking filter's requests to a mapper made anew for each call, under
 * ProtegeChamada. Nothing is kept between calls, so they may come in any order. A missing mapper
 * raises no error: the fields stay as they were, or the result is empty.
 */
#include <controllers/relatorios/cCtrlRelBalanco.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdMovimento.h>
#include <domain/estoque/dtoRelBalanco.h>
#include <domain/interfaces/cIMapBalanco.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlRelBalanco, "Mirtox.cCtrlRelBalanco");

void cCtrlRelBalanco::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                            std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    ProtegeChamada("cCtrlRelBalanco - PreencheComboPesquisa", [&] {
        if (auto mapa = cCrdMovimento().CrieMapBalanco())
            mapa->PreencheCBOPesqRelBalanco(colColecaoMetaDados, cDPMetaDado);
    });
}

std::shared_ptr<LinhasRelatorio> cCtrlRelBalanco::LinhasRelatorioBalanco(std::shared_ptr<dtoRelBalanco>& dtoRelBalanco) {
    return ProtegeChamada("cCtrlRelBalanco - relatorioBalanco", std::shared_ptr<LinhasRelatorio>(), [&] {
        // This pointer to the mapper ends with the call, before the report reads the lines, so
        // they cannot count on the controller to keep it alive.
        auto mapa = cCrdMovimento().CrieMapBalanco();
        return mapa ? mapa->LinhasRelBalanco(dtoRelBalanco) : nullptr;
    });
}

rt::Variant cCtrlRelBalanco::ObtemDadosSinteticoBalanco(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) {
    return ProtegeChamada("cCtrlRelBalanco - ObtemDadosSinteticoBalanco", rt::Variant(), [&] {
        // The Variant is empty with or without a mapper, so it tells the caller nothing about
        // success.
        if (auto mapa = cCrdMovimento().CrieMapBalanco()) mapa->ObtemBalanco(dtoTelaCons);
        return rt::Variant();
    });
}
