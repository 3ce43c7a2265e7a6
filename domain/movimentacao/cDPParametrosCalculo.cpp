/*
 * Fills a caller's collection with the captions of the calculation switches, each keyed by its
 * position in a fixed list.
 */
#include <domain/movimentacao/cDPParametrosCalculo.h>

#include <string>

#include <core/ProtegeChamada.h>

#include <domain/movimentacao/cDPMovimentacao.h>

rt::Variant cDPParametrosCalculo::CarregaColecaoParametros(const std::shared_ptr<rt::Collection>& colParamCalculo) {
    // The order matters: a caption's key is its place counted from 1, so inserting or moving one
    // renumbers those after it.
    static constexpr const char* kLegendas[] = {"Frete Nota",
                                                "Despesas Acessórias",
                                                "IPI",
                                                "Desconto",
                                                "Seguro",
                                                "Frete Conhecimento",
                                                "Redução na Substituição",
                                                "Soma ICMS Sub",
                                                "CalCula Substituição"};
    ProtegeChamada("cDPParametrosCalculo - CarregaColecaoParametros", [&] {
        auto& colecao = prop::Definido(colParamCalculo);
        int tipo = 0;
        // The counter is raised before use, so "Frete Nota" gets key "1" and "IPI" gets "3".
        for (const char* legenda : kLegendas) colecao.Add(rt::Variant(legenda), rt::Variant(std::to_string(++tipo)));
    });
    return {};
}
