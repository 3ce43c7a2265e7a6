#pragma once
// One row of the general sales listing: the columns of its recordset, as
// read (Null kept), so the listing works the same from a recordset made by
// its caller and from rows that stream.

#include <memory>

#include <rt/Object.h>
#include <rt/Variant.h>

namespace ado {
class Recordset;
}

class cDPLinhaVendaGeral : public rt::Object {
public:
    rt::Variant Ordem;  // "V" marks a row to print
    rt::Variant CodigoFornecedor, NomeFornecedor;
    rt::Variant CodigoProduto, NomeProduto, Referencia, Cor, Locacao2;
    rt::Variant QuantidadeEstoque, QuantidadeVenda, QuantidadeDevolvida;
    rt::Variant ValorVenda, DescontoProduto, ValorBrutoDevolvido, DescontoProdutoDevolvido;

    // The recordset's current row, by the columns' names (ordem,
    // codigo_fornecedor, nome_fornecedor, codigo_do_produto, nome_do_produto,
    // referencia, Cor, locacao_2, quantidade_estoque, quantidade_venda,
    // quantidade_devolvida, valor_venda, desconto_produto,
    // valor_bruto_devolvido, desconto_produto_devolvido); a column missing
    // raises.
    static std::shared_ptr<cDPLinhaVendaGeral> DoRegistro(const ado::Recordset& rs);
};
