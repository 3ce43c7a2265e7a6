/*
 * Copies the recordset's current row into a new object, column by column, and leaves moving to the
 * next row to the caller.
 */
#include <domain/relatorios/cDPLinhaVendaGeral.h>

#include <ado/Recordset.h>

// All fifteen columns are read on each call, so a query that feeds this must return every one. If
// a read raises midway, the partly filled object is released and the caller gets no row.
std::shared_ptr<cDPLinhaVendaGeral> cDPLinhaVendaGeral::DoRegistro(const ado::Recordset& rs) {
    auto l = std::make_shared<cDPLinhaVendaGeral>();
    l->Ordem = rs("ordem");
    l->CodigoFornecedor = rs("codigo_fornecedor");
    l->NomeFornecedor = rs("nome_fornecedor");
    l->CodigoProduto = rs("codigo_do_produto");
    l->NomeProduto = rs("nome_do_produto");
    l->Referencia = rs("referencia");
    l->Cor = rs("Cor");
    l->Locacao2 = rs("locacao_2");
    l->QuantidadeEstoque = rs("quantidade_estoque");
    l->QuantidadeVenda = rs("quantidade_venda");
    l->QuantidadeDevolvida = rs("quantidade_devolvida");
    l->ValorVenda = rs("valor_venda");
    l->DescontoProduto = rs("desconto_produto");
    l->ValorBrutoDevolvido = rs("valor_bruto_devolvido");
    l->DescontoProdutoDevolvido = rs("desconto_produto_devolvido");
    return l;
}
