// The Federal Police map on the real database, as the report display opens
// its screen: a contact adhesive controlled in litres (its secondary unit
// LT converts 5 units), a thinner whose LT unit has factor 0 and a product
// whose secondary unit is not the controlled one; March 2024 purchases and
// sales, by invoice, by coupon and by consumer e-invoice; another store
// with the same numbers.
#include <reports/tests/RelatoriosTest.h>

#include <reports/estoque/lst_produto_controlado_pf.h>

#include <com/Registry.h>
#include <domain/interfaces/cIDisplayRelatorios.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <testsupport/TwoStores.h>

#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

class ControladoPF : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        Db().Exec(
            "DELETE FROM cliente; DELETE FROM fornecedor; DELETE FROM produto; DELETE FROM cadastro_unidades; "
            "DELETE FROM tb_produto_controlado_pf; DELETE FROM tb_unidade_secundaria; "
            "DELETE FROM tb_unidadesecundaria_codigobarras; DELETE FROM tb_cliente_licenca_pf; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; "
            "DELETE FROM tb_nfe_cupom_eletronico; "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (10, 'LITRO', 'LT'), (11, 'CAIXA', 'CX');"
            "INSERT INTO produto (codigo, descricao, codificacao_fiscal) VALUES ('100', 'COLA', '35061090'), "
            "('200', 'THINNER', '38140090'), ('300', 'SOLVENTE', '38140090');"
            "INSERT INTO tb_produto_controlado_pf (pk_codigo, fk_produto, unidade) VALUES (1, '100', 'LT'), "
            "(2, '200', 'LT'), (3, '300', 'LT');"
            "INSERT INTO tb_unidade_secundaria (pk_codigo, fk_unidade_secundaria, fator_conversao) VALUES "
            "(1, 10, 5), (2, 10, 0), (3, 11, 2);"
            "INSERT INTO tb_unidadesecundaria_codigobarras (fk_produto, fk_unidade_secundaria, fk_empresa) VALUES "
            "('100', 1, 3), ('200', 2, 3), ('300', 3, 3);"
            "INSERT INTO fornecedor (codigo, razao_social, endereco, cidade, uf) VALUES "
            "(1, 'QUIMICA SUL LTDA', 'RUA F, 9', 'CURITIBA', 'PR');"
            "INSERT INTO cliente (codigo, razao_social, pessoa, endereco, cidade, uf, cgc) VALUES "
            "(1, 'JOAO', 1, 'RUA A', 'CURITIBA', 'PR', '12345678901'), "
            "(2, 'OFICINA BETA LTDA', 2, 'AV B', 'CURITIBA', 'PR', '12345678000195');"
            "INSERT INTO tb_cliente_licenca_pf (pk_codigo, fk_cliente, licenca_pf) VALUES (1, 2, 'PF-77');"
            // Purchases: invoice 30 on the 31st (cola 25 and solvent), invoice 31 of April.
            "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, data_de_entrada, "
            "codigo_do_fornecedor, nome_fornecedor, cgc) VALUES (3, 1, 30, '2024-03-31', 1, 'QUIMICA SUL LTDA', "
            "'11222333000181'), (3, 2, 31, '2024-04-01', 1, 'QUIMICA SUL LTDA', '11222333000181');"
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
            "quantidade, data_de_entrada) VALUES (1, 3, 1, 30, '100', 25, '2024-03-31'), "
            "(2, 3, 1, 30, '300', 8, '2024-03-31'), (3, 3, 2, 31, '100', 5, '2024-04-01');"
            // Sales: coupon 77 to JOAO, invoice 456 (10 of cola) and 457 (thinner) to the workshop, and a
            // consumer e-invoice 5001 (15 of cola) whose header has no date of its own.
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "codigo_do_cliente, nome_do_cliente, endereco, cidade, uf, cgc, pessoa) VALUES "
            "(3, 1, '2024-03-02', 0, 1, 'JOAO', 'RUA A', 'CURITIBA', 'PR', '12345678901', 'F'), "
            "(3, 2, '2024-03-06', 456, 2, 'OFICINA BETA', 'AV B', 'CURITIBA', 'PR', '12345678000195', 'J'), "
            "(3, 3, '2024-03-07', 457, 2, 'OFICINA BETA', 'AV B', 'CURITIBA', 'PR', '12345678000195', 'J'), "
            "(3, 4, NULL, 900, 0, 'CONSUMIDOR', '', '', '', '', 'F');"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, numero_do_cupom, "
            "codigo_do_produto, quantidade, codigo_fiscal_nacional, data_de_emissao) VALUES "
            "(1, 3, 1, 0, 77, '100', 5, '35061090', '2024-03-02'), "
            "(2, 3, 2, 456, 0, '100', 10, '35061090', '2024-03-06'), "
            "(3, 3, 3, 457, 0, '200', 4, '38140090', '2024-03-07'), "
            "(4, 3, 2, 456, 0, '300', 6, '38140090', '2024-03-06'), "
            "(5, 3, 4, 0, 0, '100', 15, '35061090', NULL);"
            "INSERT INTO tb_nfe_cupom_eletronico (sequencia, data_de_emissao, numero_nf, codigo_do_cliente) VALUES "
            "(4, '2024-03-20 10:15:00', 5001, 2)");
    }
    lst_produto_controlado_pf& Abre() {
        display->chamaTelaRelControladoPF();
        auto* t = dynamic_cast<lst_produto_controlado_pf*>(ui::FindOpenForm("Relatório Produtos Controlados PF"));
        EXPECT_NE(t, nullptr);
        return *t;
    }
    rpt::Page Imprime(lst_produto_controlado_pf& t, int tipo, int agrupamento) {
        t.cbo_tiporelatorio.SetListIndex(tipo);
        t.cbo_tipoagrupamento.SetListIndex(agrupamento);
        ui::user::ClickButton(t.Toolbar1, "Imprimir");
        rpt::Viewer* nova = UltimaPrevia();
        EXPECT_NE(nova, nullptr);
        if (!nova) return {};
        viewer = nova;
        return nova->Doc().Page(0);
    }
    // The purchases and the sales of March print store 3's lines, each
    // once, at store 3's factor with store 3's documents.
    void ImprimeSoALoja3() {
        auto& t = Abre();
        rpt::Page p = Imprime(t, 0, 0);
        EXPECT_EQ(p.Texts("NotaFiscal"), Textos{"30"});
        EXPECT_EQ(p.Texts("razaosocial"), Textos{"QUIMICA SUL LTDA"});
        EXPECT_EQ(p.Texts("CNPJCPF"), Textos{"11.222.333/0001-81"});
        EXPECT_EQ(p.Texts("Quantidade"), Textos{"5,00"});
        viewer->Unload();

        p = Imprime(t, 1, 0);
        EXPECT_EQ(p.Texts("NotaFiscal"), (Textos{"NF77", "NF456", "NF457", "NF5001"}));
        EXPECT_EQ(p.Texts("Quantidade"), (Textos{"1,00", "2,00", "", "3,00"}));
        EXPECT_EQ(p.Texts("razaosocial"), (Textos{"JOAO", "OFICINA BETA", "OFICINA BETA", "OFICINA BETA LTDA"}));
        EXPECT_EQ(p.Texts("txtTotal"), Textos{"6,00"});
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 15, 9, 0, 0)};
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
    rpt::Viewer* viewer = nullptr;
};

TEST_F(ControladoPF, TheScreenProposesTheMonthAndChainsItsKeys) {
    auto& t = Abre();
    EXPECT_EQ(t.dtp_inicio.Text(), "01/03/2024");
    EXPECT_EQ(t.dtp_final.Text(), "31/03/2024");
    EXPECT_EQ(t.cbo_tiporelatorio.Text(), "Entrada");
    EXPECT_EQ(t.cbo_tipoagrupamento.Text(), "Geral");
    ui::user::Focus(t.cbo_tiporelatorio);
    ui::user::PressKey(t, ui::vbKeyReturn);
    EXPECT_EQ(t.ActiveControl(), &t.cbo_tipoagrupamento);
    ui::user::PressKey(t, ui::vbKeyReturn);
    EXPECT_EQ(t.ActiveControl(), &t.dtp_inicio);
    ui::user::PressKey(t, ui::vbKeyEscape);
    EXPECT_EQ(t.ActiveControl(), &t.cbo_tiporelatorio);
}

TEST_F(ControladoPF, PurchasesInTheControlledUnitWithTheSuppliersCnpj) {
    auto& t = Abre();
    const rpt::Page p = Imprime(t, 0, 0);
    // The solvent's secondary unit is not the controlled one; April is out.
    EXPECT_EQ(p.Texts("NotaFiscal"), Textos{"30"});
    EXPECT_EQ(p.Texts("Dia"), Textos{"31"});
    EXPECT_EQ(p.Texts("razaosocial"), Textos{"QUIMICA SUL LTDA"});
    EXPECT_EQ(p.Texts("CNPJCPF"), Textos{"11.222.333/0001-81"});
    // 25 units at factor 5, in the stock format (two decimals).
    EXPECT_EQ(p.Texts("Quantidade"), Textos{"5,00"});
    EXPECT_EQ(p.Texts("Unidade"), Textos{"LT"});
    EXPECT_EQ(p.Texts("CodNCM"), Textos{"35061090"});
    EXPECT_EQ(p.Texts("COMPRAVENDA"), Textos{"COMPRAS"});
    EXPECT_EQ(p.Texts("txt_mes"), Textos{"março"});
    EXPECT_EQ(p.Texts("txt_ano"), Textos{"2024"});
    EXPECT_EQ(p.Texts("lbl_ncm"), Textos{"NCM."});
    EXPECT_EQ(viewer->Caption(), "Movimento - Produtos Controlados pela PF");
}

TEST_F(ControladoPF, SalesByInvoiceCouponAndConsumerInvoice) {
    auto& t = Abre();
    const rpt::Page p = Imprime(t, 1, 0);
    // In invoice number order; 10 at factor 5 prints 2; the thinner's factor 0 prints no quantity and the
    // consumer e-invoice after it prints with the registered client's name.
    EXPECT_EQ(p.Texts("NotaFiscal"), (Textos{"NF77", "NF456", "NF457", "NF5001"}));
    EXPECT_EQ(p.Texts("Quantidade"), (Textos{"1,00", "2,00", "", "3,00"}));
    EXPECT_EQ(p.Texts("razaosocial"), (Textos{"JOAO", "OFICINA BETA", "OFICINA BETA", "OFICINA BETA LTDA"}));
    EXPECT_EQ(p.Texts("CNPJCPF"),
              (Textos{"123.456.789-01", "12.345.678/0001-95", "12.345.678/0001-95", "12.345.678/0001-95"}));
    EXPECT_EQ(p.Texts("Dia"), (Textos{"2", "6", "7", "20"}));
    EXPECT_EQ(p.Texts("txtTotal"), Textos{"6,00"});
    EXPECT_EQ(p.Texts("COMPRAVENDA"), Textos{"VENDAS"});
}

// Lines their programs wrote without a date of their own (their documents
// in the month) print with an empty day; the rest of the map goes on.
TEST_F(ControladoPF, LinesWithoutADatePrintWithoutTheDay) {
    Db().Exec("UPDATE movimento_nota_fiscal_entrada SET data_de_entrada = NULL WHERE pk_codigo = 1; "
              "UPDATE movimento_nota_fiscal_saida SET data_de_emissao = NULL WHERE pk_codigo = 2");
    auto& t = Abre();
    const rpt::Page compras = Imprime(t, 0, 0);
    EXPECT_EQ(compras.Texts("NotaFiscal"), Textos{"30"});
    EXPECT_EQ(compras.Texts("Dia"), Textos{""});
    EXPECT_EQ(compras.Texts("Quantidade"), Textos{"5,00"});
    const rpt::Page vendas = Imprime(t, 1, 0);
    EXPECT_EQ(vendas.Texts("NotaFiscal"), (Textos{"NF77", "NF456", "NF457", "NF5001"}));
    EXPECT_EQ(vendas.Texts("Dia"), (Textos{"2", "", "7", "20"}));
}

TEST_F(ControladoPF, SalesByNcmShowTheClientsLicence) {
    auto& t = Abre();
    const rpt::Page p = Imprime(t, 1, 1);
    EXPECT_EQ(p.Texts("txt_nomeagrupador"), (Textos{"Por NCM: ", "Por NCM: "}));
    EXPECT_EQ(p.Texts("txt_agrupador"), (Textos{"35061090", "38140090"}));
    EXPECT_EQ(p.Texts("NotaFiscal"), (Textos{"NF77", "NF456", "NF5001", "NF457"}));
    EXPECT_EQ(p.Texts("CodNCM"), (Textos{"", "PF-77", "PF-77", "PF-77"}));
    EXPECT_EQ(p.Texts("txtTotal"), (Textos{"6,00", "0,00"}));
    EXPECT_EQ(p.Texts("lbl_ncm"), Textos{"Licença"});
}

// Store 4 holds the same invoices, sequences and items with its own
// client, supplier and quantities: the map prints store 3's lines only,
// each once, with store 3's documents; the consumer e-invoice, written
// without a store, goes with store 3's header of its sequence.
TEST_F(ControladoPF, AnotherStoresMovementsOfTheSameNumbersStayOut) {
    testsupport::CopyStoreRows(Db(), {"movimento_cabecalho_nota_fiscal_entrada", "movimento_cabecalho_nota_fiscal_saida"},
                               3, 4);
    testsupport::CopyStoreRowsMoved(Db(), "movimento_nota_fiscal_entrada", {"pk_codigo"}, 3, 4);
    testsupport::CopyStoreRowsMoved(Db(), "movimento_nota_fiscal_saida", {"pk_codigo"}, 3, 4);
    Db().Exec("UPDATE movimento_cabecalho_nota_fiscal_entrada SET nome_fornecedor = 'OUTRO FORNECEDOR', "
              "cgc = '99888777000166' WHERE empresa = 4; "
              "UPDATE movimento_cabecalho_nota_fiscal_saida SET nome_do_cliente = 'OUTRA LOJA', cgc = '99999999999' "
              "WHERE empresa = 4; "
              "UPDATE movimento_nota_fiscal_entrada SET quantidade = 500 WHERE empresa = 4; "
              "UPDATE movimento_nota_fiscal_saida SET quantidade = 500 WHERE empresa = 4");
    ImprimeSoALoja3();
}

// Store 4 links the cola to a litre unit of its own at factor 10: store 3's
// map converts its purchases and sales at store 3's factor 5, each line
// once.
TEST_F(ControladoPF, EachLineAtItsOwnStoresFactor) {
    Db().Exec("INSERT INTO tb_unidade_secundaria (pk_codigo, fk_unidade_secundaria, fator_conversao) VALUES (4, 10, 10);"
              "INSERT INTO tb_unidadesecundaria_codigobarras (fk_produto, fk_unidade_secundaria, fk_empresa) VALUES "
              "('100', 4, 4)");
    ImprimeSoALoja3();
}

TEST_F(ControladoPF, NoMovementWarnsAndABadDatePrintsNothing) {
    auto& t = Abre();
    t.dtp_inicio.SetText("01/05/2024");
    t.dtp_final.SetText("31/05/2024");
    caixas->ExpectMsgBox();
    const rpt::Page p = Imprime(t, 0, 0);
    EXPECT_EQ(caixas->LastBox().prompt, "Nenhum registro encontrado!");
    EXPECT_EQ(p.Bands("Detail"), 0);
    viewer->Unload();

    t.dtp_final.SetText("31/13/2024");
    caixas->ExpectMsgBox();
    ui::user::ClickButton(t.Toolbar1, "Imprimir");
    EXPECT_EQ(caixas->LastBox().prompt, "Informe a data final.");
    for (ui::Form* f : ui::OpenForms()) EXPECT_EQ(dynamic_cast<rpt::Viewer*>(f), nullptr);
}

} // namespace
