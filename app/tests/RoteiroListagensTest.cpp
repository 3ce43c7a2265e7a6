// The listings only the host opens, from the main window's report section
// on the real database: the client listings through their controller (every
// client, by name, under one group), and the current month's general sales
// that the host reads itself (the sales of the store less its returns, per
// product, without denied invoices, other months or other stores), with and
// without the supplier groups. Each modal preview's "Gerar PDF" writes the
// file the scripted save dialog names; the PDF's lines hold the figures
// worked out by hand, page 1 as PNG in screenshots/.
#include <core/Enumeracoes.h>

#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include "RoteiroDoHost.h"

#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

class RoteiroListagens : public RoteiroDoHost {
protected:
    RoteiroListagens() : RoteiroDoHost("roteiro_listagens") {}

    void SetUp() override {
        RoteiroDoHost::SetUp();
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{3});
    }

    // The PDF's lines that begin with one of `inicios`.
    static Textos ComInicio(const std::string& texto, std::initializer_list<const char*> inicios) {
        Textos v;
        for (const std::string& l : LinhasDoPdf(texto))
            for (const char* i : inicios)
                if (l.rfind(i, 0) == 0) {
                    v.push_back(l);
                    break;
                }
        return v;
    }

    rt::ScopedClock relogio{rt::DateFromParts(2026, 12, 16, 9, 0, 0)};
};

class RoteiroListagemClientes : public RoteiroListagens {
protected:
    void SetUp() override {
        RoteiroListagens::SetUp();
        Db().Exec(
            "DELETE FROM tb_email_cliente; DELETE FROM tb_email; DELETE FROM cliente; DELETE FROM cadastro_cidades; "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'PALMAS', 'TO');"
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, pessoa, cgc, inscricao_estadual, identidade, "
            "telefone, endereco, bairro, codigo_cidade, uf, inativo) VALUES "
            "(1, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', 2, '04252011000110', '110042490114', '', '6332221100', "
            "'RUA A, 10', 'CENTRO', 1, 'TO', 0), "
            "(2, 'ARMAZEM SAO JOSE LTDA', 'SAO JOSE', 2, '45997418000153', 'ISENTO', '', '', 'AV B, 200', "
            "'NORTE', 1, 'TO', 0), "
            "(3, 'ANA PEREIRA', '', 1, '12345678909', '', '1234567', '', 'RUA C, 3', 'SUL', 1, 'TO', 1);"
            "INSERT INTO tb_email (pk_email, email, descricao, tipo_email) VALUES "
            "(1, 'compras@boavista.com.br', '', 2);"
            "INSERT INTO tb_email_cliente (fk_email, fk_cliente) VALUES (1, 1)");
    }
};

// Inactive ANA too, first by name; the identity when it is a number, else
// the state registration; one group of three.
TEST_F(RoteiroListagemClientes, TheSyntheticListingOfEveryClientByName) {
    auto janela = AbreJanela();
    const std::string lido = ImprimeModal(*janela, "Listagem de Clientes - Sintético", "listagem_clientes_sintetico");
    EXPECT_EQ(ComInicio(lido, {"Relatório:", "Todos os clientes"}),
              (Textos{"Relatório: Listagem de Clientes - Sintético", "Todos os clientes 0 Geral"}));
    const Textos linhas = ComInicio(lido, {"1 ", "2 ", "3 "});
    ASSERT_EQ(linhas.size(), 3u) << lido;
    // Without phone or fax, nothing after the document (not the 0 a missing
    // one was read as).
    EXPECT_EQ(linhas[0], "3 ANA PEREIRA 123.456.789-09 1234567");
    EXPECT_EQ(linhas[1], "2 ARMAZEM SAO JOSE LTDA 45.997.418/0001-53 ISENTO");
    EXPECT_EQ(linhas[2].rfind("1 MERCADO BOA VISTA LTDA 04.252.011/0001-10 110042490114 ", 0), 0u) << linhas[2];
    EXPECT_EQ(ComInicio(lido, {"Endereço:"}),
              (Textos{"Endereço: RUA C, 3 Bairro: SUL Cidade: PALMAS TO",
                      "Endereço: AV B, 200 Bairro: NORTE Cidade: PALMAS TO",
                      "Endereço: RUA A, 10 Bairro: CENTRO Cidade: PALMAS TO"}));
    EXPECT_EQ(ComInicio(lido, {"Quantidade:"}), (Textos{"Quantidade: 3", "Quantidade: 3"}));
    janela->Unload();
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

// The card of each client by name, with its first e-mail read from the
// database, and its billing block.
TEST_F(RoteiroListagemClientes, TheAnalyticListingOfEveryClient) {
    auto janela = AbreJanela();
    const std::string lido = ImprimeModal(*janela, "Listagem de Clientes - Analítico", "listagem_clientes_analitico");
    EXPECT_EQ(ComInicio(lido, {"Relatório:"}), Textos{"Relatório: Listagem de Clientes - Analítico"});
    EXPECT_EQ(ComInicio(lido, {"Codigo:"}),
              (Textos{"Codigo: 3 Razão Social: ANA PEREIRA", "Codigo: 2 Razão Social: ARMAZEM SAO JOSE LTDA",
                      "Codigo: 1 Razão Social: MERCADO BOA VISTA LTDA"}));
    EXPECT_EQ(ComInicio(lido, {"Email:"}),
              (Textos{"Email: Nenhum E-mail Cadastrado Tipo: Inativo: 1",
                      "Email: Nenhum E-mail Cadastrado Tipo: Inativo: 0",
                      "Email: compras@boavista.com.br Tipo: Comercial Inativo: 0"}));
    EXPECT_EQ(ComInicio(lido, {"Endereço de Cobrança:"}).size(), 3u);
    EXPECT_EQ(ComInicio(lido, {"Quantidade:"}), (Textos{"Quantidade: 3", "Quantidade: 3"}));
    janela->Unload();
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

class RoteiroVendasGeral : public RoteiroListagens {
protected:
    void SetUp() override {
        RoteiroListagens::SetUp();
        Db().Exec(
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM produto; DELETE FROM estoque; DELETE FROM fornecedor; "
            "INSERT INTO fornecedor (codigo, razao_social) VALUES (10, 'METALURGICA SUL LTDA'), "
            "(11, 'FERRAMENTAS NORTE LTDA');"
            "INSERT INTO produto (codigo, descricao, codigo_fornecedor, referencia, cor, locacao_2) VALUES "
            "('P1', 'PARAFUSO SEXTAVADO', 10, 'PS-10', 'ZINCADO', 'M8'), "
            "('P2', 'ARRUELA LISA', NULL, 'AL-08', '', ''), ('P3', 'BROCA 6MM', 11, 'BR-6', '', '');"
            // P2's main supplier at store 3; the others are not the main one there.
            "DELETE FROM fornecedor_produtos; "
            "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
            "('P2', 3, 10, 1), ('P2', 3, 11, 0), ('P2', 1, 11, 1);"
            "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) VALUES "
            "(3, 'P1', 100), (3, 'P2', 40), (3, 'P3', 5), (1, 'P1', 999);"
            // 1 and 2 retail this month, 7 wholesale; 3 last month, 4 a denied
            // invoice, 5 another store, 8 another exit (no sale).
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "saida_dev, venda, status_nfe) VALUES "
            "(3, 1, '2026-12-03', 101, 'S', 'V', 'S'), (3, 2, '2026-12-10', 102, 'S', 'V', 'S'), "
            "(3, 3, '2026-11-28', 103, 'S', 'V', 'S'), (3, 4, '2026-12-11', 104, 'S', 'V', 'D'), "
            "(1, 5, '2026-12-11', 105, 'S', 'V', 'S'), (3, 7, '2026-12-15', 107, 'S', 'A', 'S'), "
            "(3, 8, '2026-12-16', 108, 'S', 'O', 'S');"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
            "valor_total, desconto_produto) VALUES "
            "(1, 3, 1, 'P1', 10, 50.00, 2.00), (2, 3, 1, 'P3', 2, 30.00, 0), "
            "(3, 3, 2, 'P1', 5, 25.00, 0), (4, 3, 2, 'P2', 20, 4.00, 0), "
            "(5, 3, 3, 'P2', 100, 20.00, 0), (6, 3, 4, 'P3', 9, 99.00, 0), (7, 1, 5, 'P2', 7, 1.40, 0), "
            "(8, 3, 7, 'P3', 1, 15.00, 0), (9, 3, 8, 'P3', 4, 40.00, 0);"
            // One P1 of sale 1 given back this month.
            "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, numero_nf) "
            "VALUES (3, 6, '2026-12-12', 106);"
            "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, sequencia_devolvida, "
            "codigo_do_produto, quantidade, valor_total, desconto_produto, data_de_emissao) VALUES "
            "(1, 3, 6, 1, 'P1', 1, 5.00, 0.20, '2026-12-12')");
    }
};

// By hand, December at store 3 (a line's total is net of its unit
// discount): P1 sold 10 + 5 for 50,00 + 25,00, one given back for 5,00:
// 14 and 70,00; P2 20 for 4,00 (November's 100 and store 1's 7 left out);
// P3 2 retail and 1 wholesale for 30,00 + 15,00 (the denied invoice's 9 and
// the other exit's 4 left out). Totals: stock 145, 37 sold for 119,00.
TEST_F(RoteiroVendasGeral, TheMonthsSalesByNameLessTheReturns) {
    auto janela = AbreJanela();
    const std::string lido = ImprimeModal(*janela, "Relatório Vendas Geral", "roteiro_vendas_geral");
    EXPECT_EQ(ComInicio(lido, {"Relatório:", "Filtros:"}),
              (Textos{"Relatório: Relatório Vendas Geral", "Filtros: Período: 01/12/2026 a 31/12/2026"}));
    EXPECT_EQ(ComInicio(lido, {"P1", "P2", "P3", "Fornecedor:", "Sub Total", "Tot."}),
              (Textos{"P2 AL-08 ARRUELA LISA 40 20 4,00", "P3 BR-6 BROCA 6MM 5 3 45,00",
                      "P1 PS-10 ZINCADO M8 PARAFUSO SEXTAVADO 100 14 70,00", "Tot. Itens 3 Tot. Estoque 145",
                      "Tot. Vendas 37", "Tot.valor Vendas 119,00"}));
    janela->Unload();
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

// The same rows under their suppliers, each with its subtotal: P2 under
// its main supplier at the store, the others under their registration's.
TEST_F(RoteiroVendasGeral, TheMonthsSalesBySupplier) {
    auto janela = AbreJanela();
    const std::string lido = ImprimeModal(*janela, "Relatório Vendas Geral - Por Fornecedor", "roteiro_vendas_geral_fornecedor");
    EXPECT_EQ(ComInicio(lido, {"P1", "P2", "P3", "Fornecedor:", "Sub Total", "Tot."}),
              (Textos{"Fornecedor: 10 - METALURGICA SUL LTDA", "P2 AL-08 ARRUELA LISA 40 20 4,00",
                      "P1 PS-10 ZINCADO M8 PARAFUSO SEXTAVADO 100 14 70,00",
                      "Sub Total do Fornecedor: 140 34 74,00", "Fornecedor: 11 - FERRAMENTAS NORTE LTDA",
                      "P3 BR-6 BROCA 6MM 5 3 45,00", "Sub Total do Fornecedor: 5 3 45,00",
                      "Tot. Itens 3 Tot. Estoque 145", "Tot. Vendas 37",
                      "Tot.valor Vendas 119,00"}));
    janela->Unload();
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

// A month without sales or returns still opens, with nothing listed.
TEST_F(RoteiroVendasGeral, AMonthWithoutSalesOpensAnEmptyListing) {
    rt::ScopedClock janeiro{rt::DateFromParts(2027, 1, 5, 9, 0, 0)};
    auto janela = AbreJanela();
    const size_t caixasAntes = caixas->Boxes().size();
    const std::string lido = ImprimeModal(*janela, "Relatório Vendas Geral", "roteiro_vendas_geral_vazio");
    EXPECT_EQ(ComInicio(lido, {"Filtros:", "P1", "P2", "P3", "Tot. Itens"}),
              (Textos{"Filtros: Período: 01/01/2027 a 31/01/2027", "Tot. Itens 0 Tot. Estoque 0"}));
    EXPECT_EQ(caixas->Boxes().size(), caixasAntes) << "no message on the way";
    janela->Unload();
}

} // namespace
