/*
 * Turns the titles found by a search into statement rows, one new dtoRelFinanceiro around each
 * cDPFinanceiro, and adds them to whatever colTitulos already holds.
 */
#include <domain/financeiro/dtoExtratoFinanceiro.h>

#include <core/ProtegeChamada.h>

#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoRelFinanceiro.h>

rt::Variant dtoExtratoFinanceiro::PreencheColecaodaPesquisa(const std::shared_ptr<rt::Collection>& colTitulosPes,
                                                            bool /*bolPendentes*/) {
    ProtegeChamada("dtoExtratoFinanceiro - PreencheColecaodaPesquisa", [&] {
        for (const rt::Variant& item : prop::Definido(colTitulosPes)) {
            auto titulo = item.AsObject<cDPFinanceiro>();
            auto linha = std::make_shared<dtoRelFinanceiro>();
            linha->DPFinanceiro(titulo);
            // Title 57 is filed under "57"; filling again without emptying colTitulos meets that
            // key and stops there.
            colTitulos()->Add(rt::Variant(linha), rt::Variant(std::to_string(prop::Definido(titulo).IDFinanceiro)));
        }
    });
    // The answer is empty after a failure too, so it tells the caller nothing about success.
    return {};
}
