// The receipt issuing screen as the report display opens it, on the real
// database through the receipt controller: the load, the kind switch that
// clears the person and the account, the searches (nothing found, a cleared
// start date, the payables of one account, one title number), the ticks,
// the "Sel." header, one receipt per person in the order each first occurs,
// a loose receipt, the total as typed, the two refusals and the complete
// layout.
#include "RecibosTest.h"

#include <reports/tests/ExportacoesDaPrevia.h>

#include <reports/recibos/ar_RelRecibo.h>
#include <reports/recibos/ar_RelReciboCompleto.h>
#include <reports/recibos/lst_EmitirRecibo.h>

#include <com/Registry.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/interfaces/cIDisplayRelatorios.h>

#include <report/Viewer.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <optional>
#include <stdexcept>

namespace {

using T = lst_EmitirRecibo;

// Fixture for the tests of the issuing screen. Each test starts from the rows that SetUp rewrites,
// a fixed clock and a newly created display object, then drives the screen with clicks and keys
// through the helpers below. The message boxes are watched through the inherited caixas, so a test
// that ends with an empty Boxes() also proves that nothing was asked or refused on the way.
class EmitirRecibo : public RecibosTest {
protected:
    // The base set-up runs first, since the company object and the database used here belong to
    // it. The tables are emptied before the inserts, so the fixed keys (titles 450 to 453,
    // payables 71 and 72) cannot collide with rows left by an earlier test. Of the cities only
    // code 9010 is replaced.
    void SetUp() override {
        RecibosTest::SetUp();
        // The state ends up in the place line of the printed receipt, which a later test reads as
        // "CURITIBA - PR,".
        empresa->Estado = "PR";
        // Settled receivables of store 3: A-1001 and A-1002 of client 41,
        // B-2001 of client 42, another store's title of client 41; a
        // settled payable of supplier 77 on account 210 and one on 211.
        Db().Exec(
            "DELETE FROM duplicatas_baixadas; DELETE FROM contas_pagas; DELETE FROM cliente; "
            "DELETE FROM fornecedor; DELETE FROM empresas; DELETE FROM tipo_documento; DELETE FROM plano_conta; "
            "DELETE FROM cadastro_cidades WHERE codigo = 9010; "
            "INSERT INTO empresas (codigo, nome, fantasia) VALUES (3, 'LOJA TESTE LTDA', 'LOJA TESTE'); "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (9010, 'SAO PAULO', 'SP'); "
            "INSERT INTO cliente (codigo, razao_social, cgc, endereco, cep, cep_cobranca, cidade, uf, codigo_cidade, "
            "inativo, empresa) VALUES "
            "(41, 'MERCADO BOA VISTA LTDA', '04252011000110', 'RUA DO COMERCIO, 45', '01002000', '01002000', "
            "'SAO PAULO', 'SP', 9010, 0, 3), "
            "(42, 'ARMAZEM SAO JOSE LTDA', '12345678909', 'AV. BRASIL, 900', '03001000', '03001000', 'SAO PAULO', "
            "'SP', 9010, 0, 3); "
            "INSERT INTO fornecedor (codigo, razao_social, codigo_cidade, inativo) VALUES (77, 'ATACADO SUL', 9010, 0); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (2, '02-DUPLICATA', 5), (4, '04-BOLETO', 5); "
            "INSERT INTO plano_conta (conta, nome, conta_reduzida) VALUES ('21010001', 'ALUGUEL DA LOJA', 210), "
            "('21010002', 'ENERGIA ELETRICA', 211); "
            "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
            "data_de_entrada, data_de_emissao, numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, "
            "numero_nf, serie_nf, observacoes, data_do_pagamento, valor_pago, seq_duplicata_receber) VALUES "
            "(3, 450, 2, 41, '2025-01-02', '2025-01-02', 'A-1001', '2025-02-01', 100, 0, 1, '1', '', '2025-03-03', "
            "100, 45), "
            "(3, 451, 2, 42, '2025-01-02', '2025-01-02', 'B-2001', '2025-02-15', 80, 0, 1, '1', '', '2025-03-05', "
            "80, 46), "
            "(3, 452, 4, 41, '2025-01-02', '2025-01-02', 'A-1002', '2025-02-10', 250.5, 0, 1, '1', '', "
            "'2025-03-04', 250.5, 47), "
            "(4, 453, 2, 41, '2025-01-02', '2025-01-02', 'C-1', '2025-02-10', 9, 0, 1, '1', '', '2025-03-04', 9, "
            "48); "
            "INSERT INTO contas_pagas (empresa, sequencia, numero_do_documento, codigo, nome, tipo_documento, "
            "data_de_entrada, data_de_emissao, data_do_vencimento, data_da_baixa, valor_a_pagar, valor_pago, "
            "valor_restante, numero_da_conta, numero_nf, serie_nf, observacoes, seq_contas_apagar) VALUES "
            "(3, 71, 'NF-8', 77, 'ATACADO SUL', 4, '2025-02-01', '2025-02-01', '2025-03-01', '2025-03-03', 500, 500, "
            "0, '21010001', 800, '1', '', 69), "
            "(3, 72, 'NF-9', 77, 'ATACADO SUL', 4, '2025-02-01', '2025-02-01', '2025-03-01', '2025-03-03', 60, 60, "
            "0, '21010002', 801, '1', '', 70)");
    }

    // The screen as the report display opens it.
    T& Abre() {
        // The call hands nothing back, so the screen is looked up by its caption. A missing form
        // and a form of another class both give a null cast and end in the exception; a gtest
        // ASSERT cannot be used in a function that returns a reference.
        display->ChamaTelaRelEmissaoRecibo();
        auto* t = dynamic_cast<T*>(ui::FindOpenForm("Emissão de Recibo"));
        if (!t) throw std::runtime_error("a tela não abriu");
        return *t;
    }
    // Replaces the whole content of a box as a user would. The old text is cleared after the box
    // takes the focus, so the typed characters are not appended to it; an empty text just leaves
    // the box cleared. Only text and date boxes are cleared, any other control keeps what it had.
    static void Digita(ui::Control& caixa, const std::string& texto) {
        ui::user::Focus(caixa);
        if (auto* t = dynamic_cast<ui::TextBox*>(&caixa)) t->SetText("");
        if (auto* d = dynamic_cast<ui::DateBox*>(&caixa)) d->SetText("");
        if (!texto.empty()) ui::user::Type(caixa, texto);
    }
    // Return is sent to the form and not to the box, so the screen answers for the control that
    // holds the focus. That is why the text has to be typed, and the box focused, first.
    static void Enter(T& t, ui::Control& caixa, const std::string& texto) {
        Digita(caixa, texto);
        ui::user::PressKey(t, ui::vbKeyReturn);
    }
    // March 2025 by payment date.
    static void Pesquisa(T& t, const char* de = "01/03/2025", const char* ate = "31/03/2025") {
        // The dates go in as text, without focus or keystrokes, so the tests can also hand over an
        // empty period or a date that does not exist.
        t.msk_data_i.SetText(de);
        t.msk_data_f.SetText(ate);
        ui::user::ClickButton(t.Toolbar1, "Pesquisar");
    }
    // Gives the grid's own row index, counted from RowBase, ready for CellText and ClickCell.
    // Sorting and searching move the rows, so the index is looked up again for each use and not
    // kept. A title that is not listed throws, which ends the test there instead of clicking a
    // wrong row.
    static int Linha(const T& t, const char* numero) {
        const auto& g = t.grdOutlook;
        for (int r = g.RowBase(); r < g.RowBase() + g.DataRowCount(); ++r)
            if (g.CellText(r, "N.Título") == numero) return r;
        throw std::runtime_error(std::string("sem a linha ") + numero);
    }
    // The values come in the order shown, so one comparison checks both which titles were found
    // and how they are sorted.
    static std::vector<std::string> Coluna(const T& t, const char* chave) {
        std::vector<std::string> r;
        const auto& g = t.grdOutlook;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) r.push_back(g.CellText(l, chave));
        return r;
    }
    // A click toggles the tick: calling this twice for the same title leaves it unticked, which
    // the shared preview test relies on.
    static void Marca(T& t, const char* numero) {
        ui::user::ClickCell(t.grdOutlook, Linha(t, numero), t.grdOutlook.ColBase());
    }
    // Same column as the ticks, but on its header, which inverts the rows instead of sorting them.
    static void CliqueSel(T& t) { ui::user::ClickHeader(t.grdOutlook, t.grdOutlook.ColBase()); }
    // Asks the screen for each row's state, in the order shown, so the result changes with the
    // sort even when the ticks do not.
    static std::vector<bool> Marcas(const T& t) {
        std::vector<bool> r;
        const auto& g = t.grdOutlook;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) r.push_back(t.Marcada(l));
        return r;
    }
    // The receipt preview left open by "Imprimir" (modeless): its page items,
    // then closed.
    static std::optional<rpt::Document> Previa() {
        // Stays empty when no viewer is open, which is how the refusal test proves that nothing
        // was printed. With several viewers open all are closed and the last one's document is
        // returned.
        std::optional<rpt::Document> doc;
        for (ui::Form* f : ui::OpenForms())
            if (auto* v = dynamic_cast<rpt::Viewer*>(f)) {
                // The document is taken before the viewer is unloaded, so the test can go on
                // reading it after the preview has gone.
                doc = v->Doc();
                v->Unload();
            }
        return doc;
    }
    // "id:value:person:text" of each grouped receipt, in order.
    static std::vector<std::string> Recibos(T& t) {
        // Reads the request as the last "Imprimir" left it, before any layout has formatted it.
        // The grouping can thus be checked apart from the page, for instance "451:80,00:ARMAZEM
        // SAO JOSE LTDA:Receb. dos Titulos B-2001".
        std::vector<std::string> r;
        for (const rt::Variant& v : *t.Recibo()->colRecibos()) {
            auto f = v.AsObject<cDPFinanceiro>();
            r.push_back(std::to_string(f->IDFinanceiro) + ":" + rt::Format(rt::Variant(f->ValorPago), "#,##0.00") + ":" +
                        f->DPPessoa()->RazaoSocial + ":" + f->Observacoes);
        }
        return r;
    }

    // Holds the clock at 10 March 2025, 09:00: the OLE value of the day plus 9/24 = 0.375. As a
    // member it is in place before SetUp runs and before any screen loads its default dates.
    rt::ScopedClock relogio{rt::Date(rt::DateSerial(2025, 3, 10).ToOle() + rt::TimeSerial(9, 0, 0).ToOle())};
    // Created by its registered name and used through the interface, so the tests reach the screen
    // by way of the display and never construct the form themselves.
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

TEST_F(EmitirRecibo, LoadDefaultsAndTheGridColumns) {
    auto& t = Abre();
    EXPECT_EQ(t.txt_codigopessoa.Text(), "0");
    EXPECT_EQ(t.txt_contareduzida.Text(), "0");
    EXPECT_FALSE(t.txt_contareduzida.Enabled());
    EXPECT_EQ(t.cbo_tipodocumento.Text(), "TODOS");
    EXPECT_EQ(t.cbo_tipodocumento.ListCount(), 3);
    EXPECT_EQ(t.cbo_tipodocumento.ItemData(2), 4);
    EXPECT_EQ(t.cbo_tiporecibos.Text(), "Modelo 1");
    EXPECT_EQ(t.cbo_tipofinanceiro.Text(), "Recebimento");
    // All three dates start at the day of the fixed clock; reading the real date would make this
    // fail on any other day.
    for (ui::DateBox* d : {&t.msk_data_i, &t.msk_data_f, &t.msk_data}) EXPECT_EQ(d->Text(), "10/03/2025") << d->Name();
    // The payment date is the period's default, so the tests that search without choosing an
    // option filter on it.
    EXPECT_TRUE(t.opt_pgto.Value());
    EXPECT_EQ(t.Recibo()->DPEmpresa()->Nome, "LOJA TESTE LTDA");

    // Store 3's settled receivables of March, in the search's order, with
    // the document type's abbreviation.
    Pesquisa(t);
    // Four receivables were inserted, but C-1 belongs to store 4 and stays out.
    ASSERT_EQ(t.grdOutlook.DataRowCount(), 3);
    // The rows follow the document numbers 450, 451 and 452 here. Neither the title numbers nor
    // the payment dates (3, 5 and 4 March) would give this order.
    EXPECT_EQ(Coluna(t, "N.Título"), (std::vector<std::string>{"A-1001", "B-2001", "A-1002"}));
    const int r = Linha(t, "A-1002");
    EXPECT_EQ(t.grdOutlook.CellText(r, "IDFinanceiro"), "452");
    // The type is recorded as "04-BOLETO": the column shows it without the code and cut to four
    // letters.
    EXPECT_EQ(t.grdOutlook.CellText(r, "Doc."), "BOLE");
    EXPECT_EQ(t.grdOutlook.CellText(r, "Cliente"), "MERCADO BOA VISTA LTDA");
    EXPECT_EQ(t.grdOutlook.CellText(r, "Vencimento"), "10/02/2025");
    EXPECT_EQ(t.grdOutlook.CellText(r, "Pagamento"), "04/03/2025");
    EXPECT_EQ(t.grdOutlook.CellText(r, "Valor Pago"), "250,50");
    EXPECT_EQ(t.grdOutlook.CellText(r, "ID"), "3");
    EXPECT_EQ(Marcas(t), std::vector<bool>(3, false));
    EXPECT_EQ(t.grdOutlook.SelectedRow(), t.grdOutlook.RowBase());
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(EmitirRecibo, SearchesNothingFoundAllDatesOneTitleAndTheDueDate) {
    auto& t = Abre();
    // A search without results is no error: the grid is emptied and both totals read "0", and the
    // check at the end of the test shows that no message came up.
    Pesquisa(t, "01/01/2030", "31/01/2030");
    EXPECT_EQ(t.grdOutlook.DataRowCount(), 0);
    EXPECT_EQ(t.txt_total_itens.Text(), "0");
    EXPECT_EQ(t.txt_valor_total.Text(), "0");

    // A cleared start date: every settled title of the store.
    Pesquisa(t, "", "01/01/2020");
    // The end date given lies before all the titles, yet all three are listed: without a start
    // date the end date does not limit the search either.
    EXPECT_EQ(t.grdOutlook.DataRowCount(), 3);

    // "Vencimento" filters on the due date.
    ui::user::Click(t.opt_vencimento);
    // Both ends of the period are included. A-1001 falls due on the first day and A-1002 on the
    // last, while B-2001, due on 15 February, is left out.
    Pesquisa(t, "01/02/2025", "10/02/2025");
    EXPECT_EQ(Coluna(t, "N.Título"), (std::vector<std::string>{"A-1001", "A-1002"}));

    // One title, typed in small letters: read back in capitals.
    ui::user::Click(t.chk_especifica);
    EXPECT_TRUE(t.txt_duplicata_inicial.Enabled());
    Digita(t.txt_duplicata_inicial, " a-1002");
    // The number is normalised when the focus leaves the box, so the test has to move it before
    // reading. The leading blank is dropped as well.
    ui::user::Focus(t.txt_provenientede);
    EXPECT_EQ(t.txt_duplicata_inicial.Text(), "A-1002");
    Pesquisa(t, "", "");
    EXPECT_EQ(Coluna(t, "N.Título"), std::vector<std::string>{"A-1002"});
    // Unticking empties the box as well as disabling it, so the old number cannot narrow the
    // searches that follow.
    ui::user::Click(t.chk_especifica);
    EXPECT_FALSE(t.txt_duplicata_inicial.Enabled());
    EXPECT_EQ(t.txt_duplicata_inicial.Text(), "");

    // A document type.
    ui::user::ChooseItem(t.cbo_tipodocumento, "BOLETO");
    // With no period and no title number left, only the type narrows the search. A-1002 is the one
    // receivable of store 3 recorded with type 4.
    Pesquisa(t, "", "");
    EXPECT_EQ(Coluna(t, "N.Título"), std::vector<std::string>{"A-1002"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A settled title recorded without its date of issue (as the sample store's
// are) is listed with the others instead of failing the whole search; a
// period date typed that is none is refused by its box, never searched as
// if it were empty (every title).
TEST_F(EmitirRecibo, ATitleWithoutIssueDateIsListedAndADateThatIsNoneIsRefused) {
    // Only B-2001 loses its date of issue. It must keep its place between the other two, so the
    // list expected is the same as with the date.
    Db().Exec("UPDATE duplicatas_baixadas SET data_de_emissao = NULL WHERE numero_do_documento = 451");
    auto& t = Abre();
    Pesquisa(t);
    EXPECT_EQ(Coluna(t, "N.Título"), (std::vector<std::string>{"A-1001", "B-2001", "A-1002"}));
    EXPECT_TRUE(caixas->Boxes().empty());

    // Each case spoils one box and names it in the message: a day that February does not have, a
    // month 34, and a mask filled in only partly, which must not pass for an empty date.
    const struct {
        ui::DateBox* caixa;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {&t.msk_data_i, "31/02/2025", "Data Inicial não é uma data válida!"},
        {&t.msk_data_f, "12/34/5678", "Data Final não é uma data válida!"},
        {&t.msk_data_i, "1 /  /", "Data Inicial não é uma data válida!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // A good search fills the grid first, so the empty grid after the refusal shows that the
        // old rows were removed and not that there were none.
        Pesquisa(t);
        ASSERT_EQ(t.grdOutlook.DataRowCount(), 3);
        t.msk_data_i.SetText("01/03/2025");
        t.msk_data_f.SetText("31/03/2025");
        // Set after both boxes were given valid dates, so the box under test is the only one that
        // can be refused, whatever the previous case left behind.
        c.caixa->SetText(c.texto);
        EsperaRecusa(t, *c.caixa, c.mensagem, [&] { ui::user::ClickButton(t.Toolbar1, "Pesquisar"); });
        EXPECT_EQ(t.grdOutlook.DataRowCount(), 0);
    }
}

TEST_F(EmitirRecibo, KindSwitchClearsThePersonAndTheAccount) {
    auto& t = Abre();
    // With "Recebimento" chosen the code is looked up among the clients. Client 41 then keeps
    // B-2001, which belongs to client 42, out of the search.
    Enter(t, t.txt_codigopessoa, "41");
    EXPECT_EQ(t.txt_codigopessoa.Text(), "41");
    EXPECT_EQ(t.lbl_nomepessoa.Text(), "MERCADO BOA VISTA LTDA");
    Pesquisa(t);
    EXPECT_EQ(Coluna(t, "N.Título"), (std::vector<std::string>{"A-1001", "A-1002"}));

    // The payables: the person and the account narrow them.
    ui::user::ChooseItem(t.cbo_tipofinanceiro, "Pagamento");
    // Clients and suppliers are numbered in separate tables, so a code kept across the switch
    // could name someone else, or nobody, under the other kind.
    EXPECT_EQ(t.txt_codigopessoa.Text(), "0");
    EXPECT_EQ(t.lbl_nomepessoa.Text(), "");
    EXPECT_TRUE(t.txt_contareduzida.Enabled());
    Enter(t, t.txt_codigopessoa, "77");
    EXPECT_EQ(t.lbl_nomepessoa.Text(), "ATACADO SUL");
    Enter(t, t.txt_contareduzida, "2a10");  // only the digits are taken
    EXPECT_EQ(t.txt_contareduzida.Text(), "210");
    EXPECT_EQ(t.lbl_nomeconta.Caption(), "ALUGUEL DA LOJA");
    // Return in the account box does two things: it looks up the account and moves the focus on to
    // the document type.
    EXPECT_EQ(t.ActiveControl(), &t.cbo_tipodocumento);
    Pesquisa(t);
    // Both payables belong to supplier 77, so it is the account that leaves NF-9, posted on 211,
    // out of the list.
    EXPECT_EQ(Coluna(t, "N.Título"), std::vector<std::string>{"NF-8"});

    // Back to "Recebimento": no person and no account narrow the search.
    ui::user::ChooseItem(t.cbo_tipofinanceiro, "Recebimento");
    EXPECT_EQ(t.txt_codigopessoa.Text(), "0");
    EXPECT_EQ(t.txt_contareduzida.Text(), "0");
    EXPECT_EQ(t.lbl_nomeconta.Caption(), "");
    EXPECT_FALSE(t.txt_contareduzida.Enabled());
    // The boxes could read "0" while the request behind the screen still held 77 and 210, so the
    // object is checked too. The search below, back to three rows, confirms it.
    EXPECT_EQ(t.Recibo()->DPFinanceiro()->DPPessoa()->Codigo, 0);
    EXPECT_EQ(t.Recibo()->DPFinanceiro()->DPPlanoConta()->ContaReduzida, 0);
    Pesquisa(t);
    EXPECT_EQ(t.grdOutlook.DataRowCount(), 3);

    // An unknown person leaves "0".
    caixas->ExpectMsgBox();
    // No client has this code, and the lookup answers with a message box. The expectation is set
    // before the key is pressed because the box comes up during the key press.
    Enter(t, t.txt_codigopessoa, "999");
    EXPECT_EQ(t.txt_codigopessoa.Text(), "0");
    EXPECT_EQ(t.lbl_nomepessoa.Text(), "");
}

TEST_F(EmitirRecibo, TicksTheSelHeaderAndTheTotals) {
    auto& t = Abre();
    Pesquisa(t, "", "");
    Marca(t, "A-1001");
    EXPECT_EQ(t.txt_total_itens.Text(), "1");
    EXPECT_EQ(t.txt_valor_total.Text(), "100,00");
    // A click on another column ticks nothing.
    ui::user::ClickCell(t.grdOutlook, Linha(t, "B-2001"), t.grdOutlook.ColumnIndex("Cliente"));
    EXPECT_EQ(t.txt_total_itens.Text(), "1");
    // The header inverts every row.
    CliqueSel(t);
    // A-1001 was the one ticked row and loses its tick while the other two gain theirs, so the
    // total becomes 80,00 + 250,50 = 330,50.
    EXPECT_EQ(Marcas(t), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(t.txt_total_itens.Text(), "2");
    EXPECT_EQ(t.txt_valor_total.Text(), "330,50");
    // Another header sorts.
    ui::user::ClickHeader(t.grdOutlook, t.grdOutlook.ColumnIndex("Valor Pago"));
    // The sort goes by amount: 80, 100, 250.50. Compared as text, "80,00" would come last.
    EXPECT_EQ(Coluna(t, "N.Título"), (std::vector<std::string>{"B-2001", "A-1001", "A-1002"}));

    // With one row the header does nothing.
    Pesquisa(t, "05/03/2025", "05/03/2025");
    // A period of a single day still finds the titles paid on that day, here B-2001 alone.
    ASSERT_EQ(t.grdOutlook.DataRowCount(), 1);
    CliqueSel(t);
    EXPECT_EQ(Marcas(t), std::vector<bool>{false});
    // Two rows were ticked before this search, so the "0" also shows that a new search starts the
    // count again.
    EXPECT_EQ(t.txt_total_itens.Text(), "0");

    // Ticking "Recibo Avulso" empties the grid.
    ui::user::Click(t.chk_avulso);
    // A loose receipt is not made from listed titles, so none may stay behind to be ticked.
    EXPECT_EQ(t.grdOutlook.DataRowCount(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(EmitirRecibo, OneReceiptPerPersonInTheOrderTheyFirstOccur) {
    auto& t = Abre();
    Pesquisa(t, "", "");
    ui::user::ClickHeader(t.grdOutlook, t.grdOutlook.ColumnIndex("Valor Pago"));  // B-2001 first
    // Ticked in another order than the one shown, so the receipts expected below prove that the
    // grid's order decides and not the order of the clicks.
    for (const char* n : {"A-1001", "B-2001", "A-1002"}) Marca(t, n);
    Digita(t.msk_data, "07/03/2025");
    ui::user::ClickButton(t.Toolbar1, "Imprimir");
    // One client's two titles are added up, 100,00 + 250,50 = 350,50, and their numbers joined
    // with a slash. The receipt takes the id of the group's last title, 452, and not that of the
    // first, 450.
    EXPECT_EQ(Recibos(t), (std::vector<std::string>{"451:80,00:ARMAZEM SAO JOSE LTDA:Receb. dos Titulos B-2001",
                                                    "452:350,50:MERCADO BOA VISTA LTDA:Receb. dos Titulos A-1001/A-1002"}));
    const auto doc = Previa();
    ASSERT_TRUE(doc);
    EXPECT_EQ(Textos(*doc, "RecebideP"), (std::vector<std::string>{"ARMAZEM SAO JOSE LTDA", "MERCADO BOA VISTA LTDA"}));
    EXPECT_EQ(Textos(*doc, "ValorP"), (std::vector<std::string>{"80,00", "350,50"}));
    // The date typed on the screen is printed on each receipt, not the clock's day and not the
    // payment dates.
    EXPECT_EQ(Textos(*doc, "DataT"), (std::vector<std::string>{"07/03/2025", "07/03/2025"}));
    EXPECT_EQ(Textos(*doc, "CidadeEstado").at(0), "CURITIBA - PR,");
    EXPECT_EQ(Textos(*doc, "txt_avulso"), std::vector<std::string>{});
    // The screen stays open, its titles still there.
    EXPECT_EQ(ui::FindOpenForm("Emissão de Recibo"), &t);

    // A typed text replaces the titles' numbers.
    Digita(t.txt_provenientede, "SERVICOS DE MARCO");
    // Printing again with the same ticks groups from scratch: still two receipts with the same
    // values, not four and not doubled amounts.
    ui::user::ClickButton(t.Toolbar1, "Imprimir");
    EXPECT_EQ(Recibos(t), (std::vector<std::string>{"451:80,00:ARMAZEM SAO JOSE LTDA:SERVICOS DE MARCO",
                                                    "452:350,50:MERCADO BOA VISTA LTDA:SERVICOS DE MARCO"}));
    ASSERT_TRUE(Previa());

    // Nothing ticked: a preview without receipts.
    CliqueSel(t);
    // All three rows were ticked, so inverting them leaves none.
    EXPECT_EQ(Marcas(t), std::vector<bool>(3, false));
    EXPECT_EQ(t.txt_valor_total.Text(), "0,00");
    // A total of "0,00" is still a value and lets the print go on with no receipts; an empty total
    // box is refused instead.
    ui::user::ClickButton(t.Toolbar1, "Imprimir");
    const auto vazio = Previa();
    ASSERT_TRUE(vazio);
    EXPECT_TRUE(Textos(*vazio, "ReciboP").empty());
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The receipt layout is one shared instance: a second receipt printed while
// the first one's preview is open shows in that preview, and its exports
// write the second receipt (the receipt offers no e-mail).
TEST_F(EmitirRecibo, ASecondReceiptShowsInTheOpenPreviewAndItsToolsSendIt) {
    ExportacoesDaPrevia saida("emitir_recibo");
    auto& t = Abre();
    Pesquisa(t);
    Digita(t.msk_data, "07/03/2025");
    ui::user::ChooseItem(t.cbo_tiporecibos, "Modelo Completo");
    Marca(t, "B-2001");
    ui::user::ClickButton(t.Toolbar1, "Imprimir");
    // The second click takes the tick off B-2001, so the second print holds only A-1001. The first
    // preview is left open on purpose, which is why Previa is not called between the prints.
    Marca(t, "B-2001");
    Marca(t, "A-1001");
    ui::user::ClickButton(t.Toolbar1, "Imprimir");
    std::vector<rpt::Viewer*> previas;
    for (ui::Form* f : ui::OpenForms())
        if (auto* v = dynamic_cast<rpt::Viewer*>(f)) previas.push_back(v);
    // Two prints, one viewer. The assertion also guards the front() below, which needs a list that
    // is not empty.
    ASSERT_EQ(previas.size(), 1u);
    rpt::Viewer& previa = *previas.front();
    EXPECT_EQ(Textos(previa.Doc(), "fdClienteNome"), std::vector<std::string>{"MERCADO BOA VISTA LTDA"});

    // Looks for the second receipt's person, value and title and for the absence of the first
    // one's, so an export that mixed both receipts would fail as surely as one that repeated the
    // first.
    const auto ehOReciboDoA1001 = [](const std::string& texto) {
        for (const char* esperado : {"MERCADO BOA VISTA LTDA", "100,00", "A-1001"})
            EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << " in:\n" << texto;
        for (const char* alheio : {"ARMAZEM SAO JOSE", "80,00", "B-2001"})
            EXPECT_EQ(texto.find(alheio), std::string::npos) << alheio << " in:\n" << texto;
    };
    ehOReciboDoA1001(saida.GeraPdf(previa, "recibo_a1001"));
    ehOReciboDoA1001(saida.GeraTexto(previa, "recibo_a1001"));
    previa.Unload();
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(EmitirRecibo, LooseReceiptOfATypedNameAndTheTotalAsTyped) {
    auto& t = Abre();
    // The total read as a Brazilian writes it, shown again formatted; one
    // written otherwise is refused by name and kept as typed ("1.234" was
    // once a receipt of 1,23).
    const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    // An empty third column means the total is accepted. "1.234" is one thousand two hundred and
    // thirty-four, since a dot followed by three digits separates thousands. In "12.5" and
    // "1,234.56" the dot cannot be read that way, so both are refused.
    const struct {
        const char* digitado;
        const char* mostrado;
        std::string recusa;
    } totais[] = {{"1.234,56", "1.234,56", ""},
                  {"1234,5", "1.234,50", ""},
                  {"1.234", "1.234,00", ""},
                  {"12", "12,00", ""},
                  {"1,234.56", "1,234.56", "Total: \"1,234.56" + invalido},
                  {"12.5", "12.5", "Total: \"12.5" + invalido}};
    for (const auto& c : totais) {
        SCOPED_TRACE(c.digitado);
        Digita(t.txt_valor_total, c.digitado);
        if (!c.recusa.empty()) caixas->ExpectMsgBox();
        // Leaving the box is what checks and formats the total, so the expected message has to be
        // announced before the focus moves.
        ui::user::Focus(t.msk_data);
        EXPECT_EQ(t.txt_valor_total.Text(), c.mostrado);
        if (!c.recusa.empty()) {
            EXPECT_EQ(caixas->LastBox().prompt, c.recusa);
            EXPECT_EQ(t.ActiveControl(), &t.txt_valor_total);
            caixas->Clear();
            Digita(t.txt_valor_total, "1");
        }
    }
    Digita(t.txt_valor_total, "1.234,56");
    ui::user::Click(t.chk_avulso);
    Digita(t.lbl_nomepessoa, "JOSE DA SILVA");
    Digita(t.txt_provenientede, "Conserto da vitrine");
    ui::user::ClickButton(t.Toolbar1, "Imprimir");
    // No title stands behind a loose receipt: its number is 1, its value comes from the total box
    // and its person from the typed name. The total was typed before "Recibo Avulso" was ticked,
    // so the tick leaves it alone.
    EXPECT_EQ(Recibos(t), std::vector<std::string>{"1:1.234,56:JOSE DA SILVA:Conserto da vitrine"});
    const auto doc = Previa();
    ASSERT_TRUE(doc);
    EXPECT_EQ(Texto(*doc, "ReciboP"), "1");
    EXPECT_EQ(Texto(*doc, "RecebideP"), "JOSE DA SILVA");
    EXPECT_EQ(Texto(*doc, "ValorP"), "1.234,56");
    EXPECT_EQ(Texto(*doc, "txt_avulso"), "(A)");
    EXPECT_EQ(Texto(*doc, "ReferenteP"), "Conserto da vitrine");

    // A registered client, in the complete layout: its full data.
    Enter(t, t.txt_codigopessoa, "41");
    ui::user::ChooseItem(t.cbo_tiporecibos, "Modelo Completo");
    ui::user::ClickButton(t.Toolbar1, "Imprimir");
    const auto completo = Previa();
    ASSERT_TRUE(completo);
    EXPECT_EQ(Texto(*completo, "fdNumeroRecibo"), "1");
    EXPECT_EQ(Texto(*completo, "fdClienteNome"), "MERCADO BOA VISTA LTDA");
    EXPECT_EQ(Texto(*completo, "fdClienteCNPJ"), "04.252.011/0001-10");
    EXPECT_EQ(Texto(*completo, "fdComplemento"), "CEP: 01.002-000 - SAO PAULO - SP");
    EXPECT_EQ(Texto(*completo, "fdValorRecibo"), "1.234,56");
    // The emission date was never typed in this test, so it is still the one loaded from the fixed
    // clock.
    EXPECT_EQ(Texto(*completo, "fdDataEmissaoCidade"), "CURITIBA, 10 de março de 2025");
    // Both previews have been closed by now, and no shared instance of this layout may outlive
    // them.
    EXPECT_FALSE(rpt::HasDefaultInstance<ar_RelRecibo>());
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The two refusals: nothing printed, the focus put back on the box.
TEST_F(EmitirRecibo, EmptyTotalOrNoEmissionDatePrintsNothing) {
    auto& t = Abre();
    Pesquisa(t, "", "");
    Marca(t, "A-1001");
    // The last column is the box that must hold the focus after the refusal. An impossible date
    // gets the same answer as an empty one.
    const struct {
        const char* total;
        const char* data;
        const char* aviso;
        ui::Control* foco;
    } casos[] = {
        {"", "07/03/2025", "Valor do recibo invalido", &t.txt_valor_total},
        {"100,00", "", "Data inválida ou não informada!", &t.msk_data},
        {"100,00", "31/02/2025", "Data inválida ou não informada!", &t.msk_data},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        t.msk_data.SetText(c.data);
        // Set after the tick, which had filled in 100,00 by itself. Total and date are both
        // written in each pass, because the case before left one of them bad.
        t.txt_valor_total.SetText(c.total);
        // The focus is parked on a box that no case expects, so finding it on the faulty one
        // afterwards proves that the refusal moved it.
        ui::user::Focus(t.txt_provenientede);
        caixas->ExpectMsgBox();
        ui::user::ClickButton(t.Toolbar1, "Imprimir");
        EXPECT_EQ(caixas->LastBox().prompt, c.aviso);
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
        EXPECT_EQ(t.ActiveControl(), c.foco);
        EXPECT_FALSE(Previa());
        // The refusal comes before anything is grouped: the request holds no receipts, although a
        // title is ticked.
        EXPECT_EQ(t.Recibo()->colRecibos()->Count(), 0);
    }
}

TEST_F(EmitirRecibo, CompleteModelPrintsTheCompleteLayout) {
    auto& t = Abre();
    Pesquisa(t, "", "");
    Marca(t, "A-1001");
    Marca(t, "A-1002");
    ui::user::ChooseItem(t.cbo_tiporecibos, "Modelo Completo");
    ui::user::ClickButton(t.Toolbar1, "Imprimir");
    // Checked while the preview is still open, since Previa closes it.
    EXPECT_TRUE(rpt::HasDefaultInstance<ar_RelReciboCompleto>());
    const auto doc = Previa();
    ASSERT_TRUE(doc);
    // Two titles of one client make one receipt, numbered after the last of them and worth 100,00
    // + 250,50.
    EXPECT_EQ(Textos(*doc, "fdNumeroRecibo"), std::vector<std::string>{"452"});
    EXPECT_EQ(Texto(*doc, "fdValorRecibo"), "350,50");
    EXPECT_EQ(Texto(*doc, "fdClienteCNPJ"), "04.252.011/0001-10");
    EXPECT_EQ(Texto(*doc, "fdObservacao"), "Receb. dos Titulos A-1001/A-1002");
    EXPECT_EQ(Texto(*doc, "fdNomeEmpresa"), "LOJA TESTE LTDA");
    EXPECT_TRUE(caixas->Boxes().empty());

    // "Sair" closes the screen.
    ui::user::ClickButton(t.Toolbar1, "Sair");
    EXPECT_EQ(ui::FindOpenForm("Emissão de Recibo"), nullptr);
}

}  // namespace
