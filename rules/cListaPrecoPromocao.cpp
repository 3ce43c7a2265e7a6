/*
 * Keeps the promotions of products on price lists, in the table that BuscaPreco of cListaPreco
 * searches for today's promotion prices. One column list serves read, insert and update. Chave
 * takes the list from its argument and the product and first day from the fields, so both fields
 * must be set before a read, update or delete.
 */
#include <rules/cListaPrecoPromocao.h>

#include <rules/EntidadePorCodigo.h>
#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mdl_Controle.h>

#include <core/cUtlGeral.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cListaPrecoPromocao, "Lorvan.cListaPrecoPromocao");

using namespace entidade;

namespace {
constexpr std::string_view kTabelaListaPrecoPromocao = "tb_promocao_lista_preco";
}

entidade::Colunas cListaPrecoPromocao::Colunas() {
    return {{"fk_produto", &FkProduto},
            {"fk_lista_precos", &FkListaPrecos},
            {"val_promocao_varejo", &ValPromocaoVarejo},
            {"val_promocao_atacado", &ValPromocaoAtacado},
            {"dat_inicio_promocao", &DatInicioPromocao},
            {"dat_termino_promocao", &DatTerminoPromocao}};
}

// With the first day in the key, a product can have several promotions on one list and each is
// reached by its own start.
std::string cListaPrecoPromocao::Chave(int32_t lista) {
    return "fk_lista_precos = " + std::to_string(lista) + " AND fk_produto = " + cUtlGeral::TextoCitado(FkProduto) +
           " AND dat_inicio_promocao = " + Literal(&DatInicioPromocao);
}

bool cListaPrecoPromocao::LocalizarCodigo(int32_t, int32_t pSequencia) {
    return mdl_Controle::ProtegeEntidade("cListaPrecoPromocao - LocalizarCodigo", false, [&] {
        return LeLinha(lorvan::Conexao(),
                       SqlSelect(Colunas(), kTabelaListaPrecoPromocao, " WHERE " + Chave(pSequencia)), Colunas(),
                       Copia::Tolerante);
    });
}

bool cListaPrecoPromocao::Incluir() {
    return IncluiLinha("cListaPrecoPromocao - Incluir", kTabelaListaPrecoPromocao, Colunas(), Empresa);
}

// The product and the first day are both key and new value, so this cannot change them; the last
// day, the two prices and, through FkListaPrecos, the list can change.
bool cListaPrecoPromocao::Alterar(int32_t pEmpresa, int32_t pSequencia) {
    return mdl_Controle::ProtegeEntidade("cListaPrecoPromocao - Alterar", false, [&] {
        return lorvan::AlteraComReplicacao(SqlUpdate(kTabelaListaPrecoPromocao, Colunas(), Chave(pSequencia)), pEmpresa,
                                           false);
    });
}

bool cListaPrecoPromocao::Excluir(int32_t pEmpresa, int32_t pSequencia) {
    return mdl_Controle::ProtegeEntidade("cListaPrecoPromocao - Excluir", false, [&] {
        return lorvan::AlteraComReplicacao("DELETE FROM tb_promocao_lista_preco WHERE " + Chave(pSequencia), pEmpresa,
                                           false, true, true);
    });
}
