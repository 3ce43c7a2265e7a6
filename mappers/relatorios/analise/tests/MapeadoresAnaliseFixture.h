/*
 * Builds sales and returns as rows written straight into the database, so a test can work out the
 * expected figures by hand. SetUp leaves the listed tables empty, and the helpers then add headers
 * and lines through Db(), all under empresa 3. A line carries no client or date of its own; it
 * belongs to a header through empresa and sequencia, so both calls must be given the same
 * sequencia. N formats numbers for the SQL text, while F and Item serve the reading side.
 */
#pragma once
// The mapper test base of the sales analysis, the client variation and the
// movement summary: the sales, returns, purchases, quotes and the
// registrations they read emptied, and the rows the tests build.

#include <mappers/testing/MapeadoresTest.h>

#include <rt/Collection.h>
#include <rt/Variant.h>

#include <cstdio>
#include <memory>
#include <string>

class MapeadoresAnaliseTest : public MapeadoresTest {
protected:
    // A derived SetUp has to call this one before adding its own rows, because the deletes would
    // remove them.
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec(
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; "
            "DELETE FROM movimento_cabecalho_orcamento; DELETE FROM movimento_orcamento; "
            "DELETE FROM movimento_nfe; DELETE FROM forma_faturamento; "
            "DELETE FROM cliente; DELETE FROM condicao_pagamento; DELETE FROM produto; "
            "DELETE FROM fornecedor; DELETE FROM fornecedor_produtos; DELETE FROM funcionario; "
            "DELETE FROM tb_grupo_apresentacao; DELETE FROM tb_grupo_apresentacao_produto; "
            "DELETE FROM grupo_clientes; DELETE FROM cadastro_cidades; DELETE FROM cadastro_regioes; "
            "DELETE FROM cadastro_rotas;");
    }

    static std::string N(int v) { return std::to_string(v); }
    // Fixed at four decimals, so 45 becomes "45.0000"; F relies on the point being there.
    static std::string N(double v) {
        char s[40];
        std::snprintf(s, sizeof s, "%.4f", v);
        return s;
    }
    // A figure as the tests compare it: up to four decimals, no trailing zeros.
    static std::string F(double v) {
        // The zeros stop at the decimal point, so 100 goes from "100.0000" to "100." and keeps its
        // own zeros.
        std::string s = N(v);
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        // A tiny negative such as -0.00001 rounds to "-0.0000" and would otherwise not equal "0".
        return s == "-0" ? "0" : s;
    }

    // razao fills both name columns and goes between quotes as given, so it must hold no single
    // quote.
    void Cliente(int codigo, const std::string& razao) {
        Db().Exec("INSERT INTO cliente (codigo, razao_social, nome_fantasia) VALUES (" + N(codigo) + ", '" + razao +
                  "', '" + razao + "')");
    }
    // A sale header: sequence, client, emission date, venda, saida_dev.
    void Venda(int sequencia, int cliente, const std::string& data, const std::string& venda = "V",
               const std::string& saidaDev = "S", int vendedor = 0) {
        Db().Exec(
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, "
            "codigo_do_cliente, nome_do_cliente, forma_pagamento, codigo_do_vendedor, nome_do_vendedor, "
            "saida_dev, venda) VALUES (3, " +
            N(sequencia) + ", '" + data + "', " + N(cliente) + ", 'Cliente " + N(cliente) + "', 1, " + N(vendedor) +
            ", 'Vendedor " + N(vendedor) + "', '" + saidaDev + "', '" + venda + "')");
    }
    // A sale line: product, quantity, total, unit discount, cost.
    void Linha(int pk, int sequencia, const std::string& produto, double quantidade, double total, double desconto,
               double custo) {
        // total is already net of the discount, and desconto is per unit: 2 units with total 90
        // and desconto 5 mean a gross of 90 + 2 x 5 = 100.
        Db().Exec(
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "quantidade, valor_total, desconto_produto, preco_custo) VALUES (" +
            N(pk) + ", 3, " + N(sequencia) + ", '" + produto + "', " + N(quantidade) + ", " + N(total) + ", " +
            N(desconto) + ", " + N(custo) + ")");
    }
    void Devolucao(int sequencia, int cliente, const std::string& data) {
        // sequencia also serves as numero_nf, and the seller is always 0.
        Db().Exec(
            "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, "
            "numero_nf, codigo_do_cliente, nome_do_cliente, forma_pagamento, codigo_do_vendedor, "
            "nome_do_vendedor) VALUES (3, " +
            N(sequencia) + ", '" + data + "', " + N(sequencia) + ", " + N(cliente) + ", 'Cliente " + N(cliente) +
            "', 1, 0, 'Vendedor 0')");
    }
    // Quantity and total are given as positive numbers; pk is numbered apart from the sale lines.
    void LinhaDevolvida(int pk, int sequencia, const std::string& produto, double quantidade, double total,
                        double desconto, double custo) {
        Db().Exec(
            "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "quantidade, valor_total, desconto_produto, preco_custo) VALUES (" +
            N(pk) + ", 3, " + N(sequencia) + ", '" + produto + "', " + N(quantidade) + ", " + N(total) + ", " +
            N(desconto) + ", " + N(custo) + ")");
    }

    template <class T>
    static std::shared_ptr<T> Item(const std::shared_ptr<rt::Collection>& c, int i) {
        // The index is looked up as text, "1" for the first item.
        return c->ItemAs<T>(rt::Variant(std::to_string(i)));
    }
};
