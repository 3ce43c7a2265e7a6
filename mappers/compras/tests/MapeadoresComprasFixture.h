/*
 * Prepares the database for tests of the purchase mappers and offers calls that write the rows
 * those mappers read. SetUp runs the base's preparation and then Limpa, so a test begins with
 * these tables empty but for two fixed rows. The helpers write straight to the tables and do not
 * check that a product exists, so a test decides what is present and what is lacking. Two counters
 * supply the product subcodes and the invoice numbers, which a test therefore need not choose.
 */
#pragma once
// The mapper test base plus the tables of the purchase calculations
// emptied, the store's parameters row of company 3 and helpers that write
// products, stock, inventories and invoices in a line each.

#include <mappers/testing/MapeadoresTest.h>

#include <rt/Date.h>

#include <string>
#include <string_view>

class MapeadoresComprasTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Limpa();
    }

    // The tables of the area emptied and the fixed rows written again.
    void Limpa() {
        // The deletes have no company filter, so they empty the tables for all stores. The 10 days
        // of replenishment and 5 of lead time are what the suggestion's default fills copy, and
        // tax row 1 is the one Produto refers to. The counters are not reset.
        Db().Exec(
            "DELETE FROM produto; DELETE FROM tb_dados_produto; DELETE FROM estoque; DELETE FROM fornecedor_produtos; "
            "DELETE FROM fabricante_produtos; DELETE FROM fornecedor; DELETE FROM grupo; DELETE FROM tb_inventario; "
            "DELETE FROM tb_item_inventario; DELETE FROM tb_item_movimentacao; DELETE FROM tb_item_pedidocompra; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; "
            "DELETE FROM curva_abcd_tmp; DELETE FROM dados_impressora; DELETE FROM tb_cadastro_tributacao; "
            "DELETE FROM cadastro_unidades;"
            "INSERT INTO dados_impressora (fk_empresa, tempo_reposicao_produto, prazo_entrega_fornecedor) "
            "VALUES (3, 10, 5);"
            "INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (1, 'TRIBUTADO');");
    }

    // A product of company `empresa` with its data and stock rows.
    // A text as an SQL literal of the fixture.
    static std::string Q(const std::string& t) {
        // Doubles the quotes inside the text, so D'agua becomes 'D''agua' and stays one literal.
        std::string r = "'";
        for (char c : t) r += c == '\'' ? std::string("''") : std::string(1, c);
        return r + "'";
    }
    void Produto(const std::string& codigo, double estoque, int reposicao = 10, double custo = 10, double markup = 50,
                 std::string_view cadastro = "NULL", int empresa = 3, double transito = 0) {
        // cadastro goes in as raw SQL, so a date needs its own quotes; with the default NULL the
        // suggestion asks nothing about missing inventories. DO NOTHING lets the same code be
        // given again for another company: the first product row stays, with its cost and markup,
        // and the data and stock rows below are added.
        Db().Exec("INSERT INTO produto (codigo, subcodigo, descricao, custo, marckup_varejo, data_cadastro, "
                  "fk_cadastrotributacao, estoque_minimo, estoque_maximo, servico_produto) VALUES (" + Q(codigo) + ", " +
                  std::to_string(++subcodigo_) + ", " + Q("Produto " + codigo) + ", " + std::to_string(custo) + ", " +
                  std::to_string(markup) + ", " + std::string(cadastro) + ", 1, 5, 50, 'Produto') ON CONFLICT DO NOTHING");
        Db().Exec("INSERT INTO tb_dados_produto (fk_empresa, fk_produto, tempo_reposicao) VALUES (" +
                  std::to_string(empresa) + ", " + Q(codigo) + ", " + std::to_string(reposicao) + ")");
        Db().Exec("INSERT INTO estoque (empresa, codigo_do_produto, quantidade, qtde_transito) VALUES (" +
                  std::to_string(empresa) + ", " + Q(codigo) + ", " + std::to_string(estoque) + ", " +
                  std::to_string(transito) + ")");
    }
    // A closed inventory of company 3 on that day with one product's quantity.
    void Inventario(std::string_view dia, const std::string& produto, double quantidade) {
        // The header is written once per day: a second product on the same day finds it there and
        // adds just its item.
        Db().Exec("INSERT INTO tb_inventario (pk_inventario, fk_empresa, data_inventario) SELECT (SELECT COALESCE("
                  "MAX(pk_inventario), 0) + 1 FROM tb_inventario), 3, '" + std::string(dia) + "' WHERE NOT EXISTS ("
                  "SELECT 1 FROM tb_inventario WHERE data_inventario = '" + std::string(dia) + "')");
        Db().Exec("INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade) SELECT "
                  "pk_inventario, 3, '" + produto + "', " + std::to_string(quantidade) +
                  " FROM tb_inventario WHERE data_inventario = '" + std::string(dia) + "'");
    }
    // One sale (or, with saida 'D', one return to a supplier) of one item.
    void Venda(std::string_view dia, const std::string& produto, double quantidade, double total = 0,
               double custo = 0, int empresa = 3, std::string_view saida = "S", std::string_view venda = "V") {
        // One number serves as the sequence of header and item, which the mappers join on, and as
        // the item's key. An invoice with saida 'D' is not counted by the suggestion's sales
        // query, which asks for 'S'.
        const std::string seq = std::to_string(++sequencia_);
        Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, "
                  "saida_dev, venda) VALUES (" + std::to_string(empresa) + ", " + seq + ", '" + std::string(dia) +
                  "', '" + std::string(saida) + "', '" + std::string(venda) + "')");
        Db().Exec("INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
                  "codigo_do_produto, quantidade, valor_total, preco_custo) VALUES (" + seq + ", " +
                  std::to_string(empresa) + ", " + seq + ", '" + std::string(dia) + "', '" + produto + "', " +
                  std::to_string(quantidade) + ", " + std::to_string(total) + ", " + std::to_string(custo) + ")");
    }
    // One entry invoice of one item.
    void Entrada(std::string_view dia, const std::string& produto, double quantidade, int empresa = 3) {
        // The curve takes the last entry's quantity by item date and, within one day, by the
        // highest sequence, so of two entries on the same day the later call wins.
        const std::string seq = std::to_string(++sequencia_);
        Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, data_de_entrada, numero) "
                  "VALUES (" + std::to_string(empresa) + ", " + seq + ", '" + std::string(dia) + "', " + seq + ")");
        Db().Exec("INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, data_de_entrada, "
                  "codigo_do_produto, quantidade) VALUES (" + seq + ", " + std::to_string(empresa) + ", " + seq +
                  ", '" + std::string(dia) + "', '" + produto + "', " + std::to_string(quantidade) + ")");
    }

    int subcodigo_ = 0;
    // Shared by Venda and Entrada and raised before use, so the numbers start at 1 and a sale
    // never has the number of an entry.
    int sequencia_ = 0;
};
