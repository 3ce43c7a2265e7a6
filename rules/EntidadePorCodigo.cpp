/*
 * Builds the SELECT, INSERT, UPDATE or DELETE of an entity from its column map and runs it inside
 * mdl_Controle::ProtegeEntidade, which receives the method's origin and the false to answer on
 * failure. Reads go through LeLinha on the shared connection; writes go through
 * lorvan::AlteraComReplicacao with the store number. The PorCodigo functions only turn a code into
 * a condition on pk_codigo and hand it to the matching Onde function.
 */
#include <rules/EntidadePorCodigo.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mFuncoesDiversas.h>
#include <rules/mdl_Controle.h>

#include <algorithm>
#include <string>

namespace entidade {

namespace {

std::string Chave(int32_t codigo) { return "pk_codigo = " + std::to_string(codigo); }

} // namespace

bool LocalizaOnde(std::string_view origem, std::string_view tabela, const Colunas& colunas,
                  std::string_view condicao) {
    return mdl_Controle::ProtegeEntidade(origem, false, [&] {
        // SqlSelect takes the condition with its WHERE, while SqlUpdate adds the word itself, so
        // callers of both Onde functions pass the bare condition. lorvan::Conexao() is called
        // inside the lambda so that a closed connection is handled as this method's failure.
        return LeLinha(lorvan::Conexao(), SqlSelect(colunas, tabela, " WHERE " + std::string(condicao)), colunas,
                       Copia::Tolerante);
    });
}

bool IncluiLinha(std::string_view origem, std::string_view tabela, const Colunas& colunas, int32_t empresa,
                 const Substituicoes& substituicoes) {
    return mdl_Controle::ProtegeEntidade(origem, false, [&] {
        return lorvan::AlteraComReplicacao(SqlInsert(tabela, colunas, substituicoes), empresa, false);
    });
}

bool AlteraOnde(std::string_view origem, std::string_view tabela, const Colunas& colunas, std::string_view condicao,
                int32_t empresa, const std::vector<std::string_view>& datasDeTexto) {
    return mdl_Controle::ProtegeEntidade(origem, false, [&] {
        Substituicoes datas;
        // A column named in datasDeTexto must be mapped to a std::string; with another member type
        // std::get throws std::bad_variant_access. Columns not named here keep their plain
        // literal.
        for (const auto& c : colunas)
            if (std::find(datasDeTexto.begin(), datasDeTexto.end(), c.nome) != datasDeTexto.end())
                datas[c.nome] = LiteralDataDoTexto(*std::get<std::string*>(c.membro));
        return lorvan::AlteraComReplicacao(SqlUpdate(tabela, colunas, condicao, datas), empresa, false);
    });
}

bool ExcluiOnde(std::string_view origem, std::string_view tabela, std::string_view condicao, int32_t empresa) {
    return mdl_Controle::ProtegeEntidade(origem, false, [&] {
        return lorvan::AlteraComReplicacao("DELETE FROM " + std::string(tabela) + " WHERE " + std::string(condicao),
                                           empresa, false, true, true);
    });
}

std::string LiteralDataDoTexto(const std::string& texto) {
    // The insert's mark of no date skips the conversion and goes bare, without quotes, into the
    // statement.
    if (texto == "Null") return "Null";
    std::string literal;
    mFuncoesDiversas::sqlData1(literal, 1, "", rt::Variant(texto));
    return literal;
}

bool LocalizaPorCodigo(std::string_view origem, std::string_view tabela, const Colunas& colunas, int32_t codigo) {
    return LocalizaOnde(origem, tabela, colunas, Chave(codigo));
}

bool AlteraPorCodigo(std::string_view origem, std::string_view tabela, const Colunas& colunas, int32_t codigo,
                     int32_t empresa) {
    return AlteraOnde(origem, tabela, colunas, Chave(codigo), empresa);
}

bool ExcluiPorCodigo(std::string_view origem, std::string_view tabela, int32_t codigo, int32_t empresa) {
    return ExcluiOnde(origem, tabela, Chave(codigo), empresa);
}

} // namespace entidade
