#include <rules/EntidadePorCodigo.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mdl_Controle.h>

#include <string>

namespace entidade {

namespace {

std::string Chave(int32_t codigo) { return "pk_codigo = " + std::to_string(codigo); }

} // namespace

bool LocalizaPorCodigo(std::string_view origem, std::string_view tabela, const Colunas& colunas, int32_t codigo) {
    return mdl_Controle::ProtegeEntidade(origem, false, [&] {
        return LeLinha(lorvan::Conexao(), SqlSelect(colunas, tabela, " WHERE " + Chave(codigo)), colunas,
                       Copia::Tolerante);
    });
}

bool IncluiLinha(std::string_view origem, std::string_view tabela, const Colunas& colunas, int32_t empresa) {
    return mdl_Controle::ProtegeEntidade(
        origem, false, [&] { return lorvan::AlteraComReplicacao(SqlInsert(tabela, colunas), empresa, false); });
}

bool AlteraPorCodigo(std::string_view origem, std::string_view tabela, const Colunas& colunas, int32_t codigo,
                     int32_t empresa) {
    return mdl_Controle::ProtegeEntidade(origem, false, [&] {
        return lorvan::AlteraComReplicacao(SqlUpdate(tabela, colunas, Chave(codigo)), empresa, false);
    });
}

bool ExcluiPorCodigo(std::string_view origem, std::string_view tabela, int32_t codigo, int32_t empresa) {
    return mdl_Controle::ProtegeEntidade(origem, false, [&] {
        return lorvan::AlteraComReplicacao("DELETE FROM " + std::string(tabela) + " WHERE " + Chave(codigo), empresa,
                                           false, true, true);
    });
}

} // namespace entidade
