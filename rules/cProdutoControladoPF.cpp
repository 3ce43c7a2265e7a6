/*
 * Reads, inserts, changes and deletes rows of tb_produto_controlado_pf by handing the table name
 * and a shared column list to the by-code helpers. A row is identified by pk_codigo alone; the
 * table has no store column in the list, and the store is just passed along on writes.
 */
#include <rules/cProdutoControladoPF.h>

#include <rules/EntidadePorCodigo.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cProdutoControladoPF, "Lorvan.cProdutoControladoPF");

namespace {
constexpr std::string_view kTabelaProdutoControladoPF = "tb_produto_controlado_pf";
}

entidade::Colunas cProdutoControladoPF::Colunas() {
    return {{"pk_codigo", &PcpfId},         {"fk_produto", &PcpfProdFk},    {"unidade", &PcpfUnidade},
            {"quantidade", &PcpfQuantidade}, {"fk_usuario", &PcpfUsuarioFk}, {"data_alteracao", &PcpfDataAlteracao}};
}

bool cProdutoControladoPF::LocalizarCodigo(int32_t, int32_t pSequencia) {
    return entidade::LocalizaPorCodigo("cProdutoControladoPF - LocalizarCodigo", kTabelaProdutoControladoPF, Colunas(),
                                       pSequencia);
}

// PcpfId must already hold the new row's number, as nothing here draws one.
bool cProdutoControladoPF::Incluir(int32_t& mEmpresa) {
    return entidade::IncluiLinha("cProdutoControladoPF - Incluir", kTabelaProdutoControladoPF, Colunas(), mEmpresa);
}

// The row is chosen by PcpfId, so changing that field between reading and saving would aim the
// update at another row.
bool cProdutoControladoPF::Alterar(int32_t pEmpresa, int32_t) {
    return entidade::AlteraPorCodigo("cProdutoControladoPF - Alterar", kTabelaProdutoControladoPF, Colunas(), PcpfId,
                                     pEmpresa);
}

bool cProdutoControladoPF::Excluir(int32_t pEmpresa, int32_t pSequencia) {
    return entidade::ExcluiPorCodigo("cProdutoControladoPF - Excluir", kTabelaProdutoControladoPF, pSequencia,
                                     pEmpresa);
}
