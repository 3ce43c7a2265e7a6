/*
 * Gives the stock tests a known starting point and short helpers to write and read rows around it.
 * SetUp empties the tables and leaves one group, which Produto then relies on; the row writers and
 * Estoque work on company 3, as does the request Pedido builds. Stock quantities and VALUES lists
 * passed as text go into the SQL as they are, so they must be valid SQL.
 */
#pragma once
// The mapper test base with the stock, product, inventory and movement
// tables emptied, and the rows a stock processing reads written as the
// other programs of the store write them.

#include <mappers/testing/MapeadoresTest.h>

#include <domain/estoque/dtoTelaProcessamentoEstoque.h>

#include <memory>
#include <string>

class MapeadoresEstoqueTest : public MapeadoresTest {
protected:
    // The base goes first, then the deletes. Group 01 must exist for the products added later; the
    // stock row of company 0 does not show in Estoque(), which reads company 3.
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec(
            "DELETE FROM estoque; DELETE FROM produto; DELETE FROM grupo; DELETE FROM tb_inventario; "
            "DELETE FROM tb_item_inventario; DELETE FROM conserta_estoque; DELETE FROM variacao_preco; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM movimento_nota_fiscal_saida; DELETE FROM movimento_industria; "
            "DELETE FROM tb_movimentacao_consumo; DELETE FROM tb_item_movimentacaoconsumo; "
            "DELETE FROM movimento_orcamento; DELETE FROM movimento_cabecalho_orcamento; "
            "DELETE FROM movimento_cabecalho_servicos; DELETE FROM movimento_ordem_servicos; "
            "DELETE FROM movimento_consignacao; DELETE FROM movimento_cabecalho_consignacao; "
            "DELETE FROM movimento_tecnicos; "
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo) VALUES (0, '0', '0'); "
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Ferragens')");
    }

    // A product of group 01 with a stock row of company 3 holding `estoque`.
    void Produto(const std::string& codigo, int subcodigo, const std::string& estoque = "99",
                 const std::string& servico = "Produto", int inativo = 0) {
        // Each cost column gets a different number (10, 9, 8, 7, 11), so a mapper that reads the
        // wrong one shows it in the result.
        Db().Exec("INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, servico_produto, inativo, custo, "
                  "custo_medio, custo_anterior, custo_medio_anterior, ultimo_precocompra, industria_revenda) VALUES (" +
                  Db().Literal(codigo) + ", " + std::to_string(subcodigo) + ", 'Produto " + codigo + "', '01', " +
                  Db().Literal(servico) + ", " + std::to_string(inativo) +
                  ", 10, 9, 8, 7, 11, 'R'); INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, "
                  "quantidade) VALUES (3, " + Db().Literal(codigo) + ", '01', " + estoque + ")");
    }
    void Inventario(int chave, const std::string& data, int situacao,
                    const std::string& itens /* "('P1', 5), ..." */) {
        Db().Exec("INSERT INTO tb_inventario (pk_inventario, fk_empresa, situacao, data_inventario) VALUES (" +
                  std::to_string(chave) + ", 3, " + std::to_string(situacao) + ", '" + data + "')");
        // An empty list is skipped because VALUES needs at least one row. "('P1', 5)" becomes the
        // item row (chave, 3, 'P1', 5).
        if (!itens.empty())
            Db().Exec("INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade) SELECT " +
                      std::to_string(chave) + ", 3, p, q FROM (VALUES " + itens + ") v(p, q)");
    }

    // Company 3's inventories replaced by `valores`: "(key, 'yyyy-mm-dd', status), ...".
    void SoInventarios(const std::string& valores) {
        // The delete has no company filter, so other companies' inventories go too, while
        // tb_item_inventario is left alone. An empty `valores` leaves no inventory.
        Db().Exec("DELETE FROM tb_inventario");
        if (!valores.empty())
            Db().Exec("INSERT INTO tb_inventario (pk_inventario, situacao, data_inventario, fk_empresa) SELECT k, s, "
                      "d::date, 3 FROM (VALUES " + valores + ") v(k, d, s)");
    }

    // Dates travel as day/month/year text; the defaults cover June 2024.
    static std::shared_ptr<dtoTelaProcessamentoEstoque> Pedido(const std::string& inicio = "01/06/2024",
                                                               const std::string& fim = "30/06/2024") {
        auto dto = std::make_shared<dtoTelaProcessamentoEstoque>();
        dto->Empresa = 3;
        dto->DataInicial = inicio;
        dto->DataFinal = fim;
        return dto;
    }

    // "codigo=quantidade" of company 3's stock rows, by code.
    std::string Estoque() {
        // One decimal is forced, so a stock of 12 reads "P1=12.0" however the column stores it.
        // The sort is on the joined text.
        return Linhas("SELECT codigo_do_produto || '=' || quantidade::numeric(19,1) FROM estoque WHERE empresa = 3 "
                      "ORDER BY 1");
    }
};
