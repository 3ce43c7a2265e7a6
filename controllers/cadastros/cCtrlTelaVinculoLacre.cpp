/*
 * Serves the seal hand-over in two separate steps: one method turns the screen's choice into a
 * search condition and returns the matching seals, the other links or unlinks a collection of
 * seals. Nothing is remembered between them, so the second works on whatever collection the caller
 * passes.
 */
#include <controllers/cadastros/cCtrlTelaVinculoLacre.h>

#include <controllers/cadastros/CondicoesLacre.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapLacre.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlTelaVinculoLacre, "Mirtox.cCtrlTelaVinculoLacre");

std::shared_ptr<rt::Collection> cCtrlTelaVinculoLacre::obtemLacresVinculoDesvinculo(bool bolVinculados,
                                                                                    int32_t lngCodigoFuncionario) {
    using namespace condicoes_lacre;
    return ProtegeChamada(Origem("obtemLacresVinculoDesvinculo"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = cCrdCadastros().CrieMapLacre();
        if (!mapa) return std::shared_ptr<rt::Collection>();
        auto pedido = std::make_shared<dtoTelasConsulta>();
        // Both choices keep the never-used condition and differ in the owner: true with code 7
        // asks for the unused seals of technician 7, while false asks for unused seals without a
        // technician and ignores the code.
        pedido->Condicao = bolVinculados ? cCondicao::E(DoFuncionario(lngCodigoFuncionario), NuncaUtilizado())
                                         : cCondicao::E(SemFuncionario(), NuncaUtilizado());
        return mapa->obtemDadosDtoLacre(pedido);
    });
}

bool cCtrlTelaVinculoLacre::VincularDesvincularLacre(std::shared_ptr<rt::Collection>& colLacre, int32_t lngEmpresa,
                                                     bool bolVincular) {
    return ProtegeChamada(Origem("VincularDesvincularLacre"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapLacre();
        if (!mapa) return false;
        return bolVincular ? mapa->VincularLacreFuncionario(colLacre, lngEmpresa)
                           : mapa->DesvincularLacreFuncionario(colLacre, lngEmpresa);
    });
}
