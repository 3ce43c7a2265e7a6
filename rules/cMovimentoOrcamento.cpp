/*
 * Saves and changes single items of a quote or order in movimento_orcamento. One column list feeds
 * both the insert and the update, so the two write the same set of fields. The item's number lives
 * in pkCodigo_, which callers reach as text through PkCodigo; it has to be set before Incluir,
 * which stores it, and before Alterar, which finds the row by it. ProximoPkCodigo supplies a
 * number but leaves pkCodigo_ as it was.
 */
#include <rules/cMovimentoOrcamento.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mFuncoesDiversas.h>

#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMovimentoOrcamento, "Lorvan.cMovimentoOrcamento");

using namespace entidade;

namespace {

constexpr std::string_view kTabelaMovimentoOrcamento = "movimento_orcamento";

} // namespace

std::string cMovimentoOrcamento::PkCodigo() const { return std::to_string(pkCodigo_); }

// The conversion finishes before the assignment, so a text that raises an error leaves the earlier
// number in place.
void cMovimentoOrcamento::PkCodigo(std::string_view valor) { pkCodigo_ = rt::CLng(rt::Variant(std::string(valor))); }

// A column added here enters the insert and the update together. The pairs point at the live
// fields, so a statement built from them carries the values held at that moment.
entidade::Colunas cMovimentoOrcamento::Colunas() {
    return {{"empresa", &Empresa},
            {"data_de_emissao", &DataEmissao},
            {"numero_pedido", &NumeroPedido},
            {"ordem_item", &OrdemItem},
            {"codigo_do_grupo", &CodigoGrupo},
            {"codigo_do_produto", &CodigoProduto},
            {"unidade", &Unidade},
            {"nome_do_produto", &NomeProduto},
            {"quantidade", &Quantidade},
            {"valor_unitario", &ValorUnitario},
            {"valor_total", &ValorTotal},
            {"porcentagem_ipi", &PorcentagemIpi},
            {"valor_ipi", &ValorIpi},
            {"desconto_produto", &DescontoProduto},
            {"produto_servico", &ProdutoServico},
            {"status", &Status},
            {"numero_nota_referente", &NumeroNotaReferente},
            {"locacao", &Locacao},
            {"preco_promocao", &PrecoPromocao},
            {"outros", &Outros},
            {"desconto_pe", &DescontoPe},
            {"custo", &Custo},
            {"custo_medio", &CustoMedio},
            {"impostos", &Impostos},
            {"pis", &Pis},
            {"cofins", &Cofins},
            {"kit", &kit},
            {"quantidade_secundaria", &QuantidadeSecundaria},
            {"fator_conversao", &FatorConversao},
            {"sequencia", &Sequencia},
            {"codigo_barras", &CodigoBarras},
            {"utiliza_precocliente", &UtilizaPrecoCliente},
            {"pk_codigo", &pkCodigo_}};
}

int32_t cMovimentoOrcamento::ProximoPkCodigo(int32_t) {
    return lorvan::ProximaSequenciaPrefixada("movimento_orcamento_pk_codigo_seq");
}

bool cMovimentoOrcamento::Incluir() {
    return ProtegeComCaixa("Erro na atualizacao dos produtos", "\n", "Movimento Produtos", [&] {
        return lorvan::AlteraComReplicacao(SqlInsert(kTabelaMovimentoOrcamento, Colunas()), Empresa, false);
    });
}

// The parameters and pkCodigo_ locate the row, while the new values come from the fields. With
// store 2, order 150 and pkCodigo_ 9001, the condition asks for empresa 2, that issue date,
// numero_pedido 150 and pk_codigo 9001. As pkCodigo_ is on both sides, this method cannot renumber
// an item.
bool cMovimentoOrcamento::Alterar(int32_t pEmpresa, const rt::Date& pDataEmissao, int32_t pNumeroPedido) {
    return ProtegeComCaixa("Erro na alteração dos produtos", "\n", "Movimento Produtos", [&] {
        // The order alone would give every item of it this item's values.
        const std::string onde = "empresa = " + std::to_string(pEmpresa) + " AND data_de_emissao = " +
                                 mFuncoesDiversas::FormataDataSql(pDataEmissao) + " AND numero_pedido = " +
                                 std::to_string(pNumeroPedido) + " AND pk_codigo = " + std::to_string(pkCodigo_);
        // The store handed to replication is the field Empresa, not pEmpresa, so the field must be
        // filled even though the condition does not use it.
        return lorvan::AlteraComReplicacao(SqlUpdate(kTabelaMovimentoOrcamento, Colunas(), onde), Empresa, false);
    });
}
