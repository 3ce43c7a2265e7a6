/*
 * Makes the blank rows of the curve: a table pairs each attribute name with its starting text, and
 * a loop adds the pairs to a fresh dynamic object.
 */
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

#include <array>
#include <utility>

#include <core/ProtegeChamada.h>
#include <core/cObjetoDinamico.h>
#include <core/cUtlGeral.h>

std::shared_ptr<cObjetoDinamico> dtoTelaRelCurvaABCD::MontaObjetoCurvaABC() {
    // Change the size together with the list: a 14th pair would not compile, and a size larger
    // than the list would leave null names for the loop to pass on.
    static constexpr std::array<std::pair<const char*, const char*>, 13> atributos{{
        {"Classe", ""},
        {"CodigoProduto", ""},
        {"Descricao", ""},
        {"UltEntrada", ""},
        {"QtdUltEntrada", "0"},
        {"UltSaida", ""},
        {"QtdSaidaTotal", "0"},
        {"ValorPago", "0"},
        {"PrecoMedio", "0"},
        {"Lucratividade", "0"},
        {"QtdEstoque", "0"},
        {"PercClasse", "0"},
        {"PercGeral", "0"},
    }};
    return ProtegeChamada("dtoTelaRelCurvaABCD - MontaObjetoCurvaABC", std::shared_ptr<cObjetoDinamico>(), [&] {
        auto linha = std::make_shared<cObjetoDinamico>();
        cUtlGeral utl;
        for (const auto& [nome, inicial] : atributos)
            utl.AdicionaAtributosDinamicamente(nome, rt::Variant(inicial), linha);
        return linha;
    });
}
