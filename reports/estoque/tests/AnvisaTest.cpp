// The health-authority map on the real database, as the report display
// opens its screen: March 2024 with two suppliers' entries and three sales
// (a coupon, an invoice to a company, a sale to a client not registered),
// a product outside the controlled NCM codes on each side, a month
// without movements, and another store with the same numbers.
#include <reports/tests/RelatoriosTest.h>

#include <reports/estoque/lst_anvisa_entorpecente.h>

#include <com/Registry.h>
#include <domain/interfaces/cIDisplayRelatorios.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <ui/Input.h>

#include <testsupport/TwoStores.h>

#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

// Each test starts from the rows SetUp writes, opens the screen with Abre and prints with Imprime,
// which returns the first page and leaves its preview in viewer for checks on the window itself.
class Anvisa : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        // Tables are emptied first so that the expected lists can be exact. Sequence ties an exit
        // header to its lines: sequence 1 carries the adhesive and the rice, 2 and 3 a thinner
        // each. Invoice 30 is inserted before 20, so insertion order cannot pass for invoice
        // order, and the entries sit on 1 March, 31 March and 1 April to test both ends of the
        // period.
        Db().Exec(
            "DELETE FROM cliente; DELETE FROM fornecedor; DELETE FROM produto; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_nota_fiscal_entrada; "
            "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia) VALUES (1, 'QUIMICA SUL LTDA', 'QUIMICA SUL'), "
            "(2, 'COLAS NORTE LTDA', 'COLAS NORTE');"
            "INSERT INTO cliente (codigo, razao_social, pessoa) VALUES (1, 'JOAO', 1), (2, 'OFICINA BETA', 2);"
            "INSERT INTO produto (codigo, descricao, codificacao_fiscal) VALUES ('C', 'COLA DE CONTATO', '35061090'), "
            "('T', 'THINNER', '38140090'), ('A', 'ARROZ', '10063021');"
            // Entries: invoice 30 of QUIMICA SUL (cola and rice), 20 of COLAS NORTE, and one of April.
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_fornecedor, "
            "codigo_do_produto, nome_do_produto, quantidade, data_de_entrada) VALUES "
            "(1, 3, 1, 30, 1, 'C', 'COLA DE CONTATO', 12, '2024-03-31'), (2, 3, 1, 30, 1, 'A', 'ARROZ', 5, '2024-03-31'), "
            "(3, 3, 2, 20, 2, 'T', 'THINNER', 7, '2024-03-01'), (4, 3, 3, 40, 2, 'T', 'THINNER', 9, '2024-04-01');"
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "numero_do_cupom, codigo_do_cliente, nome_do_cliente, nome_do_vendedor, pessoa, cgc, endereco, bairro, "
            "cidade, uf) VALUES "
            "(3, 1, '2024-03-05', 0, 123, 1, 'JOAO', 'MARIA', 'F', '12345678901', 'RUA A, 1', 'CENTRO', 'CURITIBA', 'PR'), "
            "(3, 2, '2024-03-06', 456, 0, 2, 'OFICINA BETA', 'PEDRO', 'J', '12345678000195', 'AV B, 2', 'BATEL', "
            "'CURITIBA', 'PR'), "
            "(3, 3, '2024-03-07', 789, 0, 99, 'SEM CADASTRO', 'PEDRO', 'F', '98765432100', 'RUA C', 'X', 'Y', 'PR');"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "nome_do_produto, quantidade, codigo_fiscal_nacional, data_de_emissao) VALUES "
            "(1, 3, 1, 'C', 'COLA DE CONTATO', 2, '35061090', '2024-03-05'), "
            "(2, 3, 1, 'A', 'ARROZ', 1, '10063021', '2024-03-05'), "
            "(3, 3, 2, 'T', 'THINNER', 3, '38140090', '2024-03-06'), "
            "(4, 3, 3, 'T', 'THINNER', 4, '38140090', '2024-03-07')");
    }
    // The display call does not hand back the screen, so it is looked up among the open forms by
    // its caption; a changed caption makes this lookup fail.
    lst_anvisa_entorpecente& Abre() {
        EXPECT_FALSE(display->ChamaTelaRelAnvisa());  // whether it opened or not
        auto* t = dynamic_cast<lst_anvisa_entorpecente*>(ui::FindOpenForm("Relatório Anvisa"));
        EXPECT_NE(t, nullptr);
        return *t;
    }
    // "Imprime", and page 1 of the preview it opened.
    rpt::Page Imprime(lst_anvisa_entorpecente& t) {
        ui::user::ClickButton(t.Toolbar1, "Imprime");
        rpt::Viewer* nova = UltimaPrevia();
        EXPECT_NE(nova, nullptr);
        // An empty page lets the caller's expectations fail one by one instead of reading through
        // a null preview.
        if (!nova) return {};
        viewer = nova;
        return nova->Doc().Page(0);
    }
    // Gives the height of the first printed band of the section. The -1 means the section did not
    // print at all, which a height of 0 would not tell apart.
    static int Altura(const rpt::Page& p, const std::string& secao) {
        for (const auto& b : p.BandsPrinted)
            if (b.Section == secao) return b.Height;
        return -1;
    }

    // As a member the clock is set before SetUp and the test body run, so a screen opened by Abre
    // proposes March 2024, the month of the seeded movements.
    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 15, 9, 0, 0)};
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
    rpt::Viewer* viewer = nullptr;
};

// A plain TEST creates the screen directly, without the fixture's rows or the display object,
// because just the proposed dates and option matter. The two February cases cover a leap year,
// ending on the 29th, and a common one, ending on the 28th.
TEST(AnvisaPeriodo, TheScreenProposesTheCurrentMonth) {
    struct Caso {
        rt::Date hoje;
        const char* inicio;
        const char* fim;
    } casos[] = {{rt::DateFromParts(2024, 3, 15, 9, 0, 0), "01/03/2024", "31/03/2024"},
                 {rt::DateFromParts(2024, 2, 10, 9, 0, 0), "01/02/2024", "29/02/2024"},
                 {rt::DateFromParts(2023, 2, 28, 9, 0, 0), "01/02/2023", "28/02/2023"}};
    ui::test::ScreensGuard telas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fim);
        // The clock has to be in place before the screen is created and shown, since the proposed
        // period comes from it.
        rt::ScopedClock relogio(c.hoje);
        auto t = ui::New<lst_anvisa_entorpecente>();
        t->Show(ui::Modality::Modeless);
        EXPECT_TRUE(t->opt_entrada.Value());
        EXPECT_EQ(rt::Format(t->dtp_inicio.Value(), "dd/mm/yyyy"), c.inicio);
        EXPECT_EQ(rt::Format(t->dtp_final.Value(), "dd/mm/yyyy"), c.fim);
        t->Unload();
    }
}

// No option is set before printing because the screen starts on entries.
TEST_F(Anvisa, EntriesGroupedBySupplierWithTheControlledProductsOnly) {
    auto& t = Abre();
    const rpt::Page p = Imprime(t);
    // Both bounds inclusive, in invoice order; rice and April left out.
    EXPECT_EQ(p.Texts("txtFornecedor"), (Textos{"COLAS NORTE", "QUIMICA SUL"}));
    EXPECT_EQ(p.Texts("NotaEntrada"), (Textos{"20", "30"}));
    EXPECT_EQ(p.Texts("DataEntrada"), (Textos{"01/03/2024", "31/03/2024"}));
    EXPECT_EQ(p.Texts("Produto"), (Textos{"THINNER", "COLA DE CONTATO"}));
    // In the stock format of the company (two decimals).
    EXPECT_EQ(p.Texts("Quantidade"), (Textos{"7,00", "12,00"}));
    // ID is a running number on the page and not the row key: the thinner is row 3 in the table
    // and prints as 1, the adhesive is row 1 and prints as 2.
    EXPECT_EQ(p.Texts("ID"), (Textos{"1", "2"}));
    EXPECT_EQ(p.Texts("lblNotaEntrada"), Textos{"Nota Entrada"});
    // Texts gives an empty list for a control that did not print, so this proves that the exit
    // columns stay off the entries page.
    for (const char* oculto : {"lblVendedor", "lblNomeCliente", "lblDataVenda", "lblLote", "Vendedor", "NomeCliente"})
        EXPECT_TRUE(p.Texts(oculto).empty()) << oculto;
    // These heights belong to the entries form of the layout; the exits test expects 600 and 645
    // for the page header and detail.
    EXPECT_EQ(Altura(p, "PageHeader"), 330);
    EXPECT_EQ(Altura(p, "GH_fornecedor"), 435);
    EXPECT_EQ(Altura(p, "Detail"), 360);
    EXPECT_EQ(p.Texts("lbl_texto_referencia"), Textos{"01/03/2024 a 31/03/2024 ENTRADA "});
    EXPECT_EQ(p.Texts("lbl_Portaria"), Textos{"ANVISA - Portaria nº 1.274 , de 26 de agosto de 2003"});
    EXPECT_EQ(p.Texts("lbl_cidade"), Textos{"CURITIBA,"});
    EXPECT_EQ(p.Texts("EmpresaAssinatura"), Textos{"LOJA TESTE LTDA"});
    EXPECT_EQ(viewer->Caption(), "Relatório Anvisa - Venda de produtos entorpecentes");
}

TEST_F(Anvisa, ExitsShowTheDocumentTheSellerAndTheClient) {
    auto& t = Abre();
    t.opt_saida.SetValue(true);
    const rpt::Page p = Imprime(t);
    // Coupon order: the invoice (coupon 0) first; the unregistered client's sale is not listed.
    EXPECT_EQ(p.Texts("NotaEntrada"), (Textos{"NF456", "CF123"}));
    // The stored digits are masked by kind of person: 14 digits for the company, 11 for the
    // individual.
    EXPECT_EQ(p.Texts("CPFCliente"), (Textos{"12.345.678/0001-95", "123.456.789-01"}));
    EXPECT_EQ(p.Texts("NomeCliente"), (Textos{"OFICINA BETA", "JOAO"}));
    EXPECT_EQ(p.Texts("Vendedor"), (Textos{"PEDRO", "MARIA"}));
    // One text joins four header fields: 'AV B, 2', 'BATEL', 'CURITIBA' and 'PR' become "AV B, 2
    // BATEL CURITIBA-PR".
    EXPECT_EQ(p.Texts("EnderecoCliente"), (Textos{"AV B, 2 BATEL CURITIBA-PR", "RUA A, 1 CENTRO CURITIBA-PR"}));
    EXPECT_EQ(p.Texts("Produto"), (Textos{"THINNER", "COLA DE CONTATO"}));
    EXPECT_EQ(p.Texts("Quantidade"), (Textos{"3,00", "2,00"}));
    EXPECT_EQ(p.Texts("lblNotaSaida"), Textos{"Nota Saída"});
    // The exit's document number prints in the control named NotaEntrada, as checked above, so
    // NotaSaida itself is expected to be absent.
    for (const char* oculto : {"lblNotaEntrada", "lblDataEntrada", "txtFornecedor", "NotaSaida", "DataVenda", "Lote"})
        EXPECT_TRUE(p.Texts(oculto).empty()) << oculto;
    EXPECT_EQ(Altura(p, "PageHeader"), 600);
    // Exits are not grouped by supplier, so the group header must not print.
    EXPECT_EQ(Altura(p, "GH_fornecedor"), -1);
    EXPECT_EQ(Altura(p, "Detail"), 645);
    EXPECT_EQ(p.Texts("lbl_texto_referencia"), Textos{"01/03/2024 a 31/03/2024 SAÍDA "});
}

// Store 4 holds the same invoices, sequences and items with its own
// client, seller and quantities: the book prints store 3's lines only, each
// once, with store 3's documents.
TEST_F(Anvisa, AnotherStoresMovementsOfTheSameNumbersStayOut) {
    testsupport::CopyStoreRows(Db(), "movimento_cabecalho_nota_fiscal_saida", 3, 4);
    // The line tables have a key column of their own, so pk_codigo is named here to be moved
    // instead of repeated in the copies.
    testsupport::CopyStoreRowsMoved(Db(), "movimento_nota_fiscal_entrada", {"pk_codigo"}, 3, 4);
    testsupport::CopyStoreRowsMoved(Db(), "movimento_nota_fiscal_saida", {"pk_codigo"}, 3, 4);
    // The copies get values found nowhere in store 3, so a join or filter that forgets the store
    // shows up as 99,00, OUTRA LOJA or a repeated line.
    Db().Exec("UPDATE movimento_cabecalho_nota_fiscal_saida SET nome_do_cliente = 'OUTRA LOJA', "
              "nome_do_vendedor = 'OUTRO' WHERE empresa = 4; "
              "UPDATE movimento_nota_fiscal_entrada SET quantidade = 99 WHERE empresa = 4; "
              "UPDATE movimento_nota_fiscal_saida SET quantidade = 99 WHERE empresa = 4");
    auto& t = Abre();
    rpt::Page p = Imprime(t);
    EXPECT_EQ(p.Texts("NotaEntrada"), (Textos{"20", "30"}));
    EXPECT_EQ(p.Texts("Quantidade"), (Textos{"7,00", "12,00"}));
    // Closes the entries preview so that the next one read is that of the exits; Imprime then
    // points viewer at the new window.
    viewer->Unload();

    t.opt_saida.SetValue(true);
    p = Imprime(t);
    EXPECT_EQ(p.Texts("NotaEntrada"), (Textos{"NF456", "CF123"}));
    EXPECT_EQ(p.Texts("NomeCliente"), (Textos{"OFICINA BETA", "JOAO"}));
    EXPECT_EQ(p.Texts("Vendedor"), (Textos{"PEDRO", "MARIA"}));
    EXPECT_EQ(p.Texts("Quantidade"), (Textos{"3,00", "2,00"}));
}

TEST_F(Anvisa, AMonthWithoutMovementsWarnsAndOpensWithHeadersOnly) {
    auto& t = Abre();
    // May is used because April still holds invoice 40 among the entries.
    t.dtp_inicio.SetValue(rt::Variant(rt::DateSerial(2024, 5, 1)));
    t.dtp_final.SetValue(rt::Variant(rt::DateSerial(2024, 5, 31)));
    // The box opens during the click inside Imprime, so it has to be announced beforehand.
    caixas->ExpectMsgBox();
    const rpt::Page p = Imprime(t);
    EXPECT_EQ(caixas->LastBox().prompt, "Nenhum registro encontrado!");
    // The mask 0x70 keeps bits 4 to 6, where 48 (0x30) lies, so the low bits of the value do not
    // affect the check.
    EXPECT_EQ(caixas->LastBox().buttons & 0x70, 48);
    EXPECT_EQ(p.Bands("Detail"), 0);
    // The column heading still prints, which shows that the preview opened with a page and not
    // blank.
    EXPECT_EQ(p.Texts("lblProduto"), Textos{"Produto"});
}

} // namespace
