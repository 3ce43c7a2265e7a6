// The sales report screen as its user works it, on the real database: the
// report buttons and the panel each shows, "Analisar por" per report type,
// the analysis references, "Analisar" and the variation dates or days, the
// checks before a report, the picker refusing a client chosen twice,
// "Restaurar Padrão", and each of the four reports generated once from the
// real mappers into its modeless preview, with its header's period; the
// one-level analysis streaming its items (the pages of the whole tree, a
// stream cut in the middle reported with no preview).
#include "VendasRelatoriosTest.h"

#include <reports/tests/PaginasImpressas.h>

#include <reports/cCtrlRelatorios.h>
#include <reports/vendas/relatorios/frm_relatorios_vendas.h>

#include <domain/interfaces/cIMapAnaliseVendas.h>
#include <domain/relatorios/LinhasRelatorio.h>
#include <domain/relatorios/cDPAnaliseVendasNivel.h>
#include <domain/relatorios/cDPAnaliseVendasReferencias.h>
#include <domain/relatorios/cDPFiltrosVariacaoVendas.h>
#include <domain/relatorios/cDPFiltrosVendas.h>

#include <com/Registry.h>
#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <gmock/gmock.h>

#include <functional>

namespace {

using Strings = std::vector<std::string>;
using V = frm_relatorios_vendas;

// Copies the lines of a list control in screen order, so that one comparison of vectors checks the
// texts, their order and their number together. An empty list gives an empty vector.
Strings Itens(const ui::ListControl& lista) {
    Strings v;
    for (int i = 0; i < lista.ListCount(); ++i) v.push_back(lista.List(i));
    return v;
}

// Each test gets a freshly created screen over the same few rows, with the clock held still. The
// helpers act through the controls as a user would, so the screen's own handlers run and the tests
// read the result from its controls, its filters or the printed document.
class TelaRelatoriosVendas : public VendasRelatoriosTest {
protected:
    // The rows are written before the screen is created, so whatever it reads on opening already
    // finds them.
    void SetUp() override {
        VendasRelatoriosTest::SetUp();
        // One sale exists: client 12 bought two P1 at 50,00 on March 5, 2024 for 100,00, at a cost
        // of 40,00, through seller 7. Client 13 has no sale and is therefore the one line expected
        // from "Clientes que nunca compraram". P1 belongs to brand 1 and supplier 10, which the
        // brand report and the supplier levels need.
        Db().Exec(
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM tb_altura_largura_item; DELETE FROM cliente; DELETE FROM funcionario; "
            "DELETE FROM fornecedor; DELETE FROM fornecedor_produtos; DELETE FROM produto; DELETE FROM tb_marca; "
            "DELETE FROM condicao_pagamento; "
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, codigo_vendedor, inativo) VALUES "
            "(12, 'MERCADO SILVA LTDA', 'MERCADO SILVA', '12345678000199', 7, 0), "
            "(13, 'PADARIA SOUZA', 'PADARIA', '12345678909', 7, 0); "
            "INSERT INTO funcionario (codigo, nome) VALUES (7, 'CARLOS'); "
            "INSERT INTO condicao_pagamento (codigo, descricao) VALUES (1, 'A VISTA'); "
            "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia) VALUES (10, 'ACME LTDA', 'ACME'); "
            "INSERT INTO tb_marca (pk_marca, descricao, inativo) VALUES (1, 'MARCA UM', 0); "
            "INSERT INTO produto (codigo, descricao, fk_marca) VALUES ('P1', 'PARAFUSO', 1); "
            "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
            "('P1', 3, 10, 1); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "codigo_do_cliente, nome_do_cliente, cgc, forma_pagamento, codigo_do_vendedor, nome_do_vendedor, "
            "total_da_nota, saida_dev, venda) VALUES "
            "(3, 1, '2024-03-05', 501, 12, 'MERCADO SILVA', '12345678000199', 1, 7, 'CARLOS', 100, 'S', 'V'); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
            "codigo_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, "
            "desconto_produto, preco_custo, valor_do_icms, preco_ipi, preco_pis, preco_cofins) VALUES "
            "(1, 3, 1, '2024-03-05', 'P1', 'UN', 2, 1, 50, 100, 0, 40, 0, 0, 0, 0)");
        tela = ui::New<V>();
        tela->Show();
    }
    // A screen that was never created, because SetUp failed earlier, or that a test has already
    // unloaded is skipped. It is closed before the base fixture takes down what it stands on.
    void TearDown() override {
        if (tela && tela->IsLoaded()) tela->Unload();
        VendasRelatoriosTest::TearDown();
    }
    // Runs one search of the picker: the kind of item, the condition, then Return, which is sent
    // to the form and not to the box. The condition is emptied first so that a text left by a
    // refused search does not mix with the new one. Field and criterion stay as the screen has
    // them.
    void Busca(ui::SuiteComboBox& pesquisa, const char* tipo, ui::TextBox& condicao, const char* texto) {
        ui::user::ChooseItem(pesquisa, tipo);
        ui::user::Focus(condicao);
        condicao.SetText("");
        ui::user::Type(condicao, texto);
        ui::user::PressKey(*tela, ui::vbKeyReturn);
    }
    // "Gerar" of the panel shown, the preview that opened read and closed.
    rpt::Document Gera(ui::CommandButton& gerar) {
        // Counted before the click, because the check below is relative: whatever was open stays
        // open and exactly one form is added.
        const auto antes = ui::OpenForms().size();
        ui::user::Click(gerar);
        EXPECT_TRUE(tela->Enabled());
        rpt::Viewer* preview = UltimaPrevia();
        EXPECT_EQ(ui::OpenForms().size(), antes + 1) << "one modeless preview, the screen still open";
        // EXPECT_EQ lets the function go on, so a missing preview has to stop here before it is
        // dereferenced. An exception is used because the ASSERT macros need a function returning
        // void; GoogleTest reports it as a failure of the test.
        if (!preview) throw std::runtime_error("nenhuma pré-visualização");
        // Taken into a local before the preview is unloaded, so that callers can read the pages
        // with no preview open.
        rpt::Document doc = preview->Doc();
        EXPECT_EQ(ForaDaFolha(doc), std::vector<std::string>{}) << doc.Title() << ": within the page";
        // Closing it brings the number of open forms back to where it was, which lets a test call
        // this several times in a row.
        preview->Unload();
        return doc;
    }
    // Fills only the period of the sales panel; the variation panel has date boxes of its own,
    // which this leaves alone. The texts are day/month/year.
    void Periodo(const char* inicial, const char* final_) {
        tela->udpDataInicial.SetText(inicial);
        tela->udpDataFinal.SetText(final_);
    }

    // Today is March 15, 2024 for the whole test, which is where the expected "15/03/2024"
    // defaults come from. As a member it is in place before SetUp creates the screen, and being
    // declared before it, it is destroyed after the screen is released.
    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 15, 10, 0, 0)};
    std::shared_ptr<V> tela;
};

// The buttons are pressed one after another on the same screen, so a panel, a search list or a
// highlight left over from the previous report fails the next case.
TEST_F(TelaRelatoriosVendas, EachReportButtonShowsItsPanelAndItsSearches) {
    EXPECT_EQ(tela->Caption(), "Relatórios de Vendas");
    // The button is held as a pointer to member, so the table names it by class and the loop
    // applies it to the screen of this test.
    struct Caso {
        ui::CommandButton V::*botao;
        eRelatorio relatorio;
        bool variacao;
        bool tipoVisivel;
        Strings pesquisa;
    };
    const Caso casos[] = {
        {&V::ubAnaliseVendas, eRelatorio::AnaliseVendas, false, true,
         {"Cliente", "Fornecedor", "Produto", "Marca", "Vendedor", "Tipo de Documento"}},
        {&V::ubVariacaoVendas, eRelatorio::VariacaoVendas, true, false, {"Vendedor", "Grupo de Cliente", "Cidade", "Região"}},
        {&V::ubVendaAlturaLargura, eRelatorio::VendaAlturaLargura, false, false, {"Cliente", "Produto", "Marca", "Vendedor"}},
        {&V::ubClientesPorMarca, eRelatorio::VendasClientesPorMarca, false, false, {"Cliente", "Marca", "Vendedor"}},
    };
    for (const Caso& c : casos) {
        ui::CommandButton& botao = (*tela).*(c.botao);
        SCOPED_TRACE(botao.Caption());
        ui::user::Click(botao);
        EXPECT_EQ(tela->Relatorio(), c.relatorio);
        EXPECT_EQ(tela->fraVariacao.Visible(), c.variacao);
        EXPECT_EQ(tela->fraVendas.Visible(), !c.variacao);
        // The two panels have separate search combos; the one compared is that of the panel now
        // showing, with its items in order.
        EXPECT_EQ(Itens(c.variacao ? tela->ucbPesquisarPorVariacao : tela->ucbPesquisarPor), c.pesquisa);
        // Compared by address: one picker serves both panels and has to be pointed at the combo of
        // the panel in view, or a search would act on the hidden one.
        EXPECT_EQ(tela->Picker().cbPesquisa, c.variacao ? &tela->ucbPesquisarPorVariacao : &tela->ucbPesquisarPor);
        if (!c.variacao) {
            // These four controls belong to the sales analysis alone and come and go together; the
            // other two reports on the same panel hide them.
            EXPECT_EQ(tela->ucbTipoRelatorio.Visible(), c.tipoVisivel);
            EXPECT_EQ(tela->ucbAnalisarPor.Visible(), c.tipoVisivel);
            EXPECT_EQ(tela->chkIncluirDevolucoes.Visible(), c.tipoVisivel);
            EXPECT_EQ(tela->chkIncluirOutrasSaidas.Visible(), c.tipoVisivel);
            // Hidden even for the sales analysis at this point, because it shows only under the
            // report type "Produto", which the next test covers.
            EXPECT_FALSE(tela->chkOutrasDespesasFrete.Visible());
            EXPECT_EQ(tela->ucbCampo.Text(), "Código");
            EXPECT_EQ(Itens(tela->ucbCriterio), (Strings{"Igual", "Maior", "Menor"}));
        }
        // All five buttons are looked at after each press: the pressed one has the first colour
        // and the other four the second, so the former highlight must have been removed.
        // ubVendasEnderecoEstoque is never pressed here and must keep the second colour
        // throughout.
        for (ui::CommandButton* b : {&tela->ubClientesPorMarca, &tela->ubAnaliseVendas, &tela->ubVariacaoVendas,
                                     &tela->ubVendasEnderecoEstoque, &tela->ubVendaAlturaLargura})
            EXPECT_EQ(b->BackColor(), b == &botao ? 11298816 : 11698954) << b->Caption();
    }
}

TEST_F(TelaRelatoriosVendas, AnalyseByFollowsTheReportTypeAndGivesTheReferences) {
    ui::user::Click(tela->ubAnaliseVendas);
    EXPECT_EQ(Itens(tela->ucbTipoRelatorio), (Strings{"Cliente", "Fornecedor", "Produto", "Vendedor",
                                                        "Condição de Pagamento", "Grupo de Apresentação"}));
    struct Caso {
        const char* tipo;
        Strings analisar;
    };
    // "Cliente" comes last because it is the type in force when none has been chosen, as the
    // report titled "Análise de Vendas - Cliente" in a later test shows. Reached from another
    // type, it is tested as a real change that has to rebuild the list.
    const Caso casos[] = {
        {"Fornecedor", {"Sintético", "Vendedor", "Vendedor/Produto"}},
        {"Produto", {"Sintético", "Cliente", "Fornecedor", "Vendedor"}},
        {"Vendedor", {"Sintético", "Cliente", "Fornecedor", "Cliente/Produto", "Fornecedor/Produto"}},
        {"Condição de Pagamento", {"Sintético", "Cliente", "Vendedor"}},
        {"Grupo de Apresentação", {"Sintético"}},
        {"Cliente", {"Sintético", "Fornecedor", "Fornecedor/Produto"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        ui::user::ChooseItem(tela->ucbTipoRelatorio, c.tipo);
        EXPECT_EQ(Itens(tela->ucbAnalisarPor), c.analisar);
        // Each type offers a different list, so a change of type leaves its first item chosen and
        // not an item the new list may lack.
        EXPECT_EQ(tela->ucbAnalisarPor.Text(), "Sintético");
        EXPECT_EQ(tela->chkOutrasDespesasFrete.Visible(), std::string(c.tipo) == "Produto");
    }
    // Unticked under "Produto", ticked again by another type.
    ui::user::ChooseItem(tela->ucbTipoRelatorio, "Produto");
    // The click unticks the box, which means it was ticked when shown, and the filter read right
    // after it already carries the new state.
    ui::user::Click(tela->chkOutrasDespesasFrete);
    EXPECT_FALSE(tela->ObterDPTelaVendas()->OutrasDespesasFrete);
    ui::user::ChooseItem(tela->ucbTipoRelatorio, "Cliente");
    // The box is hidden again under "Cliente", so the user could not tick it back; the change of
    // type has to do it, or an unseen choice would stay in the filters.
    EXPECT_TRUE(tela->chkOutrasDespesasFrete.IsChecked());

    struct Referencia {
        const char* por;
        const char* primaria;
        const char* secundaria;
        const char* terciaria;
    };
    // The first reference is the innermost level and the report type is always the outermost one
    // in use. With the type "Cliente", "Fornecedor/Produto" is read backwards: Produto, then
    // Fornecedor, then Cliente. With "Sintético" the type itself is the first reference. Levels
    // not used are empty strings.
    for (const Referencia& r : {Referencia{"Sintético", "Cliente", "", ""}, Referencia{"Fornecedor", "Fornecedor", "Cliente", ""},
                                Referencia{"Fornecedor/Produto", "Produto", "Fornecedor", "Cliente"}}) {
        SCOPED_TRACE(r.por);
        ui::user::ChooseItem(tela->ucbAnalisarPor, r.por);
        auto refs = tela->ObterReferenciasAnaliseVendas();
        EXPECT_EQ(refs->ReferenciaPrimaria, r.primaria);
        EXPECT_EQ(refs->ReferenciaSecundaria, r.secundaria);
        EXPECT_EQ(refs->ReferenciaTerciaria, r.terciaria);
    }
}

TEST_F(TelaRelatoriosVendas, AnalyseEnablesTheDatesOrTheDayCount) {
    ui::user::Click(tela->ubVariacaoVendas);
    EXPECT_EQ(Itens(tela->ucbAgruparPor),
              (Strings{"Vendedor", "Grupo de Clientes", "Cidade", "Estado", "Região", "Rota", "Bairro"}));
    EXPECT_EQ(Itens(tela->ucbOrdenarPor), (Strings{"Código", "Razão Social", "CNPJ/CPF"}));
    struct Caso {
        const char* analisar;
        bool datas;
        const char* data;
        bool dias;
        const char* qtdDias;
    };
    const Caso casos[] = {
        {"Clientes que nunca compraram", false, "", false, ""},
        {"Clientes que compraram nos últimos dias", false, "", true, "30"},
        {"Clientes que não compraram nos últimos dias", false, "", true, "30"},
        {"Todos os Clientes", true, "15/03/2024", false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.analisar);
        ui::user::ChooseItem(tela->ucbAnalisar, c.analisar);
        for (ui::DateBox* d : {&tela->udpDataInicialVariacao, &tela->udpDataFinalVariacao}) {
            EXPECT_EQ(d->Enabled(), c.datas);
            // Emptiness is asked through IsEmpty, so the check does not depend on the text an
            // empty date box gives back.
            EXPECT_EQ(d->IsEmpty() ? "" : d->Text(), std::string(c.data));
        }
        EXPECT_EQ(tela->utxtQtdDias.Enabled(), c.dias);
        EXPECT_EQ(tela->utxtQtdDias.Text(), c.qtdDias);
    }
    // The day count is set after the choice, because choosing this analysis writes 30 into the
    // box, as the table above expects. Set the other way round, the 45 would be lost.
    ui::user::ChooseItem(tela->ucbAnalisar, "Clientes que compraram nos últimos dias");
    tela->utxtQtdDias.SetText("45");
    auto f = tela->ObterDPTelaVariacaoVendas();
    EXPECT_EQ(f->Analise, 2);
    EXPECT_EQ(f->QtdDias, 45);
    EXPECT_EQ(f->AgruparPor, "Vendedor");
    EXPECT_EQ(f->OrdenarPor, "Código");
}

// VerificarFiltros is called directly here, with no report generated, so each rule on the filters
// is seen apart from the mappers and the preview.
TEST_F(TelaRelatoriosVendas, TheChecksBeforeAReport) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* mensagem;  // nullptr: passes
    };
    // The order of the rows matters, since each starts from the screen the former one left. The
    // first empties the final date, and the second passes only if pressing another report button
    // fills the period again. The rows after "all clients without dates" stay on the variation
    // panel, where "never bought" passes even though a date was just emptied.
    const Caso casos[] = {
        {"sales period empty", [&] { ui::user::Click(tela->ubAnaliseVendas); tela->udpDataFinal.SetText(""); },
         "Você deve informar o período do relatório!"},
        {"sales period given", [&] { ui::user::Click(tela->ubClientesPorMarca); }, nullptr},
        {"all clients without dates",
         [&] {
             ui::user::Click(tela->ubVariacaoVendas);
             tela->udpDataInicialVariacao.SetText("");
         },
         "Você deve informar o período do relatório!"},
        {"never bought needs nothing",
         [&] { ui::user::ChooseItem(tela->ucbAnalisar, "Clientes que nunca compraram"); }, nullptr},
        {"zero days",
         [&] {
             // Chosen first, because the choice fills in 30 days and would overwrite the 0.
             ui::user::ChooseItem(tela->ucbAnalisar, "Clientes que compraram nos últimos dias");
             tela->utxtQtdDias.SetText("0");
         },
         "Você deve informar a quantidade de dias!"},
        {"no days",
         [&] {
             // An empty count gets the same message as a count of 0; here too the text is emptied
             // after the choice has filled it.
             ui::user::ChooseItem(tela->ucbAnalisar, "Clientes que não compraram nos últimos dias");
             tela->utxtQtdDias.SetText("");
         },
         "Você deve informar a quantidade de dias!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        // The message box is announced before the call that opens it, and only for the rows that
        // are to be refused.
        if (c.mensagem) caixas->ExpectMsgBox();
        EXPECT_EQ(tela->VerificarFiltros(), c.mensagem == nullptr);
        if (c.mensagem) {
            EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
            EXPECT_EQ(caixas->LastBox().title, "Atenção");
            EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
        }
    }
}

// A period date typed that is none (half typed, impossible) is refused
// naming its box, the focus back on it, before any mapper reads it: no
// preview opens and no error is reported.
TEST_F(TelaRelatoriosVendas, ADateThatIsNoneIsRefusedByItsBoxBeforeTheReport) {
    // Unlike the table of the buttons test, this one points straight at the controls of the live
    // screen, which SetUp has already created when the table is built.
    struct Caso {
        ui::CommandButton* relatorio;
        ui::CommandButton* gerar;
        ui::DateBox* caixa;
        const char* texto;
        const char* mensagem;
    };
    // February 31 and month 34 are complete but impossible dates, the others are only half typed.
    // Both ends of the period are covered, and the last row goes through the variation panel with
    // its own date box and its own generate button.
    const Caso casos[] = {
        {&tela->ubClientesPorMarca, &tela->ubGerar, &tela->udpDataInicial, "31/02/2026",
         "Data Inicial não é uma data válida!"},
        {&tela->ubClientesPorMarca, &tela->ubGerar, &tela->udpDataFinal, "12/34/5678",
         "Data Final não é uma data válida!"},
        {&tela->ubAnaliseVendas, &tela->ubGerar, &tela->udpDataInicial, "1 /  /", "Data Inicial não é uma data válida!"},
        {&tela->ubVendaAlturaLargura, &tela->ubGerar, &tela->udpDataFinal, "12/5 /",
         "Data Final não é uma data válida!"},
        {&tela->ubVariacaoVendas, &tela->ubGerarVariacao, &tela->udpDataFinalVariacao, "31/02/2026",
         "Data Final não é uma data válida!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.caixa->Name()) + " " + c.texto);
        ui::user::Click(*c.relatorio);
        // Both sales dates are made good first, so that the box of the row is the only wrong one.
        // This also clears what the former row typed: the second row spoils the final date and the
        // third expects the initial one to be named.
        Periodo("01/03/2024", "31/03/2024");
        c.caixa->SetText(c.texto);
        const auto abertas = ui::OpenForms().size();
        // The click is passed as a function, so that the helper can run it between its preparation
        // and its checks of the message and the focus.
        EsperaRecusa(*tela, *c.caixa, c.mensagem, [&] { ui::user::Click(*c.gerar); });
        EXPECT_EQ(ui::OpenForms().size(), abertas) << "no preview";
        EXPECT_TRUE(tela->Enabled());
    }
}

// The picker's condition on a number field compared as a number takes a
// number: anything else is refused by the field's name, the condition kept
// and nothing searched or listed; a text field or "Contém" searches it.
TEST_F(TelaRelatoriosVendas, AConditionThatIsNoNumberIsRefusedOnANumberField) {
    // The line decides how a row is judged. With one, the search must succeed and list exactly
    // that line. Without one, it must be refused: the whole message is compared where the row
    // gives it, and otherwise only its beginning with the field's name.
    struct Caso {
        const char* campo;
        const char* criterio;
        const char* condicao;
        const char* mensagem;  // nullptr: searched, the line listed
        const char* linha;
    };
    const Caso casos[] = {
        {"Código", "Igual", "abc",
         "Código: \"abc\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os "
         "milhares: 1.234,56).",
         nullptr},
        {"Código", "Maior", "31/02/2026", nullptr, nullptr},
        {"Código", "Igual", "12345678901234567890", "Código: valor maior que o permitido (máximo 2.147.483.647).",
         nullptr},
        {"Código", "Igual", "12.5", nullptr, nullptr},
        {"Código", "Igual", " 12 ", nullptr, "Cliente: 12 -|- MERCADO SILVA LTDA"},
        {"Razão Social", "Contém", "silva", nullptr, "Cliente: 12 -|- MERCADO SILVA LTDA"},
    };
    ui::user::Click(tela->ubAnaliseVendas);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.criterio + " " + c.condicao);
        // Empties the list and the filters between rows. The last two rows both find client 12,
        // and without this the second would be refused as already added.
        ui::user::Click(tela->ubRestaurarPadrao);
        ui::user::ChooseItem(tela->ucbPesquisarPor, "Cliente");
        ui::user::ChooseItem(tela->ucbCampo, c.campo);
        ui::user::ChooseItem(tela->ucbCriterio, c.criterio);
        // Forgets the boxes of the former rows, so that the counts below speak of this search
        // alone.
        caixas->Clear();
        if (!c.linha) caixas->ExpectMsgBox();
        ui::user::Focus(tela->utxtCondicao);
        // The text is set whole, not typed key by key, so the spaces and letters reach the search
        // exactly as the table has them.
        tela->utxtCondicao.SetText(c.condicao);
        ui::user::PressKey(*tela, ui::vbKeyReturn);
        if (c.linha) {
            EXPECT_TRUE(caixas->Boxes().empty());
            EXPECT_EQ(Itens(tela->lstPesquisa), Strings{c.linha});
            continue;
        }
        // Stops the test if there is no box, because the lines below read the last one.
        ASSERT_EQ(caixas->Boxes().size(), 1u) << "one refusal, no error report";
        if (c.mensagem) EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        // Searching backwards from position 0 can only match at the very start, so this means
        // "begins with the field's name".
        EXPECT_EQ(caixas->LastBox().prompt.rfind("Código: ", 0), 0u);
        EXPECT_EQ(caixas->LastBox().Icon(), 48);
        EXPECT_TRUE(Itens(tela->lstPesquisa).empty());
        // The visible list and the codes behind it are separate, so a refusal has to leave both
        // empty.
        EXPECT_EQ(tela->ObterDPTelaVendas()->Clientes->Count(), 0);
        EXPECT_EQ(tela->utxtCondicao.Text(), c.condicao) << "the condition stays";
        // With the text kept and the focus on it, the user can correct the condition in place.
        EXPECT_EQ(tela->ActiveControl(), &tela->utxtCondicao);
    }
}

TEST_F(TelaRelatoriosVendas, AClientChosenTwiceIsListedOnceAndRestoreClearsTheFilters) {
    ui::user::Click(tela->ubAnaliseVendas);
    Busca(tela->ucbPesquisarPor, "Cliente", tela->utxtCondicao, "12");
    // The same code is found again, but the picker refuses it by kind and code; the count of 1
    // further down shows that the filter did not take it twice either.
    caixas->ExpectMsgBox();
    Busca(tela->ucbPesquisarPor, "Cliente", tela->utxtCondicao, "12");
    EXPECT_EQ(caixas->LastBox().prompt, "O Cliente de código: 12 já foi adicionado!");
    // Lines of different kinds share the one visible list, while their codes go to a separate list
    // of the filter for each kind.
    Busca(tela->ucbPesquisarPor, "Vendedor", tela->utxtCondicao, "7");
    EXPECT_EQ(Itens(tela->lstPesquisa), (Strings{"Cliente: 12 -|- MERCADO SILVA LTDA", "Vendedor: 7 -|- CARLOS"}));
    auto f = tela->ObterDPTelaVendas();
    EXPECT_EQ(f->Clientes->Count(), 1);
    EXPECT_EQ(f->Vendedores->Count(), 1);
    // A search that added its line leaves the condition empty, ready for the next one. The step
    // below relies on this to press Return on an empty box.
    EXPECT_EQ(tela->utxtCondicao.Text(), "");

    // An empty condition searches nothing.
    ui::user::Focus(tela->utxtCondicao);
    caixas->ExpectMsgBox();
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(caixas->LastBox().prompt, "Campo de pesquisa vazio!");

    // Delete takes the chosen line and its code away.
    ui::user::ChooseItem(tela->lstPesquisa, 0);
    ui::user::Focus(tela->lstPesquisa);
    ui::user::PressKey(*tela, ui::vbKeyDelete);
    EXPECT_EQ(Itens(tela->lstPesquisa), Strings{"Vendedor: 7 -|- CARLOS"});
    // The line and its code must go together, or the report would still be limited to a client the
    // user no longer sees.
    EXPECT_EQ(tela->ObterDPTelaVendas()->Clientes->Count(), 0);

    // A period other than today's, so that the dates read after "Restaurar Padrão" prove that it
    // was put back.
    Periodo("01/03/2024", "31/03/2024");
    ui::user::Click(tela->ubRestaurarPadrao);
    EXPECT_TRUE(Itens(tela->lstPesquisa).empty());
    // Seller 7 was still listed after the client was deleted, so the restore had something to
    // clear in both the list and the filter.
    EXPECT_EQ(tela->ObterDPTelaVendas()->Vendedores->Count(), 0);
    EXPECT_EQ(tela->udpDataInicial.Text(), "15/03/2024");
    EXPECT_EQ(tela->udpDataFinal.Text(), "15/03/2024");

    // The variation panel has its own list, condition box, filter object and restore button, so it
    // is taken through the same steps separately.
    ui::user::Click(tela->ubVariacaoVendas);
    Busca(tela->ucbPesquisarPorVariacao, "Vendedor", tela->utxtCondicaoVariacao, "7");
    EXPECT_EQ(tela->ObterDPTelaVariacaoVendas()->Vendedores->Count(), 1);
    // Both boxes are clicked away from their initial state, so that finding them unticked
    // afterwards is the work of the restore.
    ui::user::Click(tela->chkMostrarInativos);
    ui::user::Click(tela->chkMostrarDadosAdicionais);
    ui::user::Click(tela->ubRestaurarPadraoVariacao);
    EXPECT_TRUE(Itens(tela->lstPesquisaVariacao).empty());
    EXPECT_EQ(tela->ObterDPTelaVariacaoVendas()->Vendedores->Count(), 0);
    EXPECT_FALSE(tela->chkMostrarInativos.IsChecked());
    EXPECT_FALSE(tela->chkMostrarDadosAdicionais.IsChecked());
    EXPECT_EQ(tela->utxtQtdDias.Text(), "");
}

// Nothing is replaced here: each report goes from the controls through the mappers to the printed
// document, and each expected figure can be traced to the one sale of the fixture.
TEST_F(TelaRelatoriosVendas, EachReportFromTheRealMappersWithItsPeriod) {
    // No type or level is chosen, so this also fixes the defaults: the one-level analysis by
    // client.
    ui::user::Click(tela->ubAnaliseVendas);
    Periodo("01/03/2024", "31/03/2024");
    auto doc = Gera(tela->ubGerar);
    EXPECT_EQ(Texto(doc, "txtRelatorio"), "Análise de Vendas - Cliente");
    EXPECT_EQ(Texto(doc, "txtPeriodo"), "01/03/2024 até 31/03/2024");
    EXPECT_EQ(Texto(doc, "txtEmpresa"), "LOJA TESTE LTDA");
    EXPECT_EQ(Textos(doc, "txtCodigo"), Strings{"12"});
    EXPECT_EQ(Textos(doc, "txtVlrBruto"), Strings{"100,00"});

    // The period is given again after each change of report, so as not to depend on what the
    // button left in the boxes. With today's date at both ends, the sale of March 5 would fall
    // outside.
    ui::user::Click(tela->ubClientesPorMarca);
    Periodo("01/03/2024", "31/03/2024");
    doc = Gera(tela->ubGerar);
    EXPECT_EQ(Texto(doc, "txtRelatorio"), "Vendas - Clientes por Marca");
    EXPECT_EQ(Texto(doc, "txtPeriodo"), "01/03/2024 até 31/03/2024");
    EXPECT_EQ(Textos(doc, "txtMarca"), Strings{"MARCA UM"});

    ui::user::Click(tela->ubVendaAlturaLargura);
    Periodo("01/03/2024", "31/03/2024");
    doc = Gera(tela->ubGerar);
    EXPECT_EQ(Texto(doc, "txtRelatorio"), "Vendas com Altura e Largura");
    EXPECT_EQ(Texto(doc, "txtPeriodo"), "01/03/2024 até 31/03/2024");
    EXPECT_EQ(Textos(doc, "txtNumero"), Strings{"501"});
    // The client's tax number is stored as 14 bare digits and is formatted only when printed.
    EXPECT_EQ(Textos(doc, "txtCPFCNPJ"), Strings{"12.345.678/0001-99"});

    ui::user::Click(tela->ubVariacaoVendas);
    // Client 12 has a sale, so 13 is the only one left. This analysis uses no dates, hence the
    // empty period in the header.
    ui::user::ChooseItem(tela->ucbAnalisar, "Clientes que nunca compraram");
    doc = Gera(tela->ubGerarVariacao);
    EXPECT_EQ(Texto(doc, "txtRelatorio"), "Variação de Vendas");
    EXPECT_EQ(Texto(doc, "txtPeriodo"), "") << "no period line";
    EXPECT_EQ(Textos(doc, "txtNome"), Strings{"PADARIA SOUZA"});

    ui::user::ChooseItem(tela->ucbAnalisar, "Clientes que compraram nos últimos dias");
    // Replaces the 30 that the choice has just filled in. Fifteen days back from March 15 is
    // February 29, so the sale of March 5 is within reach and the report has a line to print.
    tela->utxtQtdDias.SetText("15");
    doc = Gera(tela->ubGerarVariacao);
    EXPECT_EQ(Texto(doc, "txtPeriodo"), "Últimos 15 dias");
}

// What the selling programs leave empty counts as 0 in every sum of the
// sales reports. Sale 1 of March has a second line of P1 (50,00 after a
// unit discount of 5,00, cost 20,00, taxes 3,00 + 0 + 1,00 + 2,00); its
// products are 150,00, its freight 15,00 and other expenses 30,00, shared
// by value (the first line two thirds). Each case empties one column (or
// brings a return back) and reads the printed figures: the one-level
// analysis's line (gross, discount, cost, profit), the footers of the
// three-level analysis (client / supplier / product) and the brand
// report's line (items, returns, discount, cost, taxes).
TEST_F(TelaRelatoriosVendas, EmptyAmountsOfTheSellingProgramsCountAsZero) {
    // Run before every case, it undoes the former one: returns are removed, the header's amounts
    // are written again, and the second line is deleted and inserted complete. Without the delete
    // there would be two second lines. It ends in a semicolon so that a case's own statement can
    // follow; an empty one simply runs the base.
    const std::string base =
        "DELETE FROM movimento_nota_fiscal_saida WHERE pk_codigo = 2; "
        "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
        "UPDATE movimento_cabecalho_nota_fiscal_saida SET valor_total_produtos = 150, valor_total_servico = 0, "
        "frete = 15, outras_despesas = 30 WHERE sequencia = 1; "
        "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
        "codigo_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, desconto_produto, "
        "preco_custo, valor_do_icms, preco_ipi, preco_pis, preco_cofins) VALUES "
        "(2, 3, 1, '2024-03-05', 'P1', 'UN', 1, 1, 55, 50, 5, 20, 3, 0, 1, 2); ";
    // A return of March 10 of one P1 of sale 1: 40,00, its discount and cost given.
    const auto devolucao = [](const char* desconto, const char* custo) {
        // The discount and the cost are inserted as SQL text, which is what lets a case pass NULL.
        // The column sequencia_devolvida ties the return to sale 1. There is no closing semicolon,
        // so a case that adds another statement has to begin with one.
        return std::string(
                   "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, "
                   "numero_nf, codigo_do_cliente, nome_do_cliente, forma_pagamento, codigo_do_vendedor, "
                   "nome_do_vendedor) VALUES (3, 900, '2024-03-10', 900, 12, 'MERCADO SILVA', 1, 7, 'CARLOS'); "
                   "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, sequencia_devolvida, "
                   "data_de_emissao, codigo_do_produto, quantidade, valor_total, desconto_produto, preco_custo) "
                   "VALUES (900, 3, 900, 1, '2024-03-10', 'P1', 1, 40, ") +
               desconto + ", " + custo + ")";
    };
    struct Caso {
        const char* nome;
        std::string ajuste;
        const char* analise;  // gross discount cost profit of the one-level line
        const char* bruto;    // the three-level footers' gross
        const char* marca;    // items returns discount cost taxes of the brand line
    };
    const std::string linha2 = "UPDATE movimento_nota_fiscal_saida SET ";
    // In SQL a sum with one NULL operand is NULL, so an empty column not read as 0 would blank the
    // whole figure. Profit is gross less discount less cost: 200 - 5 - 60 = 135, and without the
    // freight 185 - 5 - 60 = 120. The return without a discount takes 40 off the gross and 15 off
    // the cost: 160 - 5 - 45 = 110. The one without a value takes off only its discount of 2,
    // giving 198.
    const Caso casos[] = {
        // 100 + 20 + 10 and 50 + 5 + 10 + 5.
        {"every amount given", "", "200,00 5,00 60,00 135,00", "200,00", "150,00 0,00 5,00 60,00 6,00"},
        {"no discount", linha2 + "desconto_produto = NULL WHERE pk_codigo = 2", "195,00 0,00 60,00 135,00",
         "195,00", "150,00 0,00 0,00 60,00 6,00"},
        {"no cost", linha2 + "preco_custo = NULL WHERE pk_codigo = 2", "200,00 5,00 40,00 155,00", "200,00",
         "150,00 0,00 5,00 40,00 6,00"},
        {"no IPI", linha2 + "preco_ipi = NULL WHERE pk_codigo = 2", "200,00 5,00 60,00 135,00", "200,00",
         "150,00 0,00 5,00 60,00 6,00"},
        {"no ICMS", linha2 + "valor_do_icms = NULL WHERE pk_codigo = 2", "200,00 5,00 60,00 135,00", "200,00",
         "150,00 0,00 5,00 60,00 3,00"},
        {"no freight", "UPDATE movimento_cabecalho_nota_fiscal_saida SET frete = NULL WHERE sequencia = 1",
         "185,00 5,00 60,00 120,00", "185,00", "150,00 0,00 5,00 60,00 6,00"},
        {"no other expenses",
         "UPDATE movimento_cabecalho_nota_fiscal_saida SET outras_despesas = NULL WHERE sequencia = 1",
         "170,00 5,00 60,00 105,00", "170,00", "150,00 0,00 5,00 60,00 6,00"},
        {"no services value",
         "UPDATE movimento_cabecalho_nota_fiscal_saida SET valor_total_servico = NULL WHERE sequencia = 1",
         "200,00 5,00 60,00 135,00", "200,00", "150,00 0,00 5,00 60,00 6,00"},
        // The return's gross (its value and discount) off the sale's gross,
        // its discount off the discount, its cost off the cost; the brand's
        // return takes off its discount and cost.
        {"a return without its discount", devolucao("NULL", "15"), "160,00 5,00 45,00 110,00", "160,00",
         "150,00 40,00 5,00 45,00 0,00"},
        {"a return without its cost", devolucao("0", "NULL"), "160,00 5,00 60,00 95,00", "160,00",
         "150,00 40,00 5,00 60,00 0,00"},
        {"a return without its value",
         devolucao("2", "15") + "; UPDATE movimento_nota_fiscal_devolvida SET valor_total = NULL",
         "198,00 3,00 45,00 150,00", "198,00", "150,00 0,00 3,00 45,00 0,00"},
    };
    // Joins the printed texts of the given controls with single spaces, so that one string in the
    // table stands for a whole line and a failure shows all its figures together.
    const auto linha = [](const rpt::Document& doc, std::initializer_list<const char*> controles) {
        std::string r;
        for (const char* c : controles) r += (r.empty() ? "" : " ") + Texto(doc, c);
        return r;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The screen stays open while the rows change under it, so each report has to read the
        // database anew.
        Db().Exec(base + c.ajuste);
        ui::user::Click(tela->ubAnaliseVendas);
        Periodo("01/03/2024", "31/03/2024");
        // Type and level are chosen on every pass, because the former one ended on
        // "Fornecedor/Produto".
        ui::user::ChooseItem(tela->ucbTipoRelatorio, "Cliente");
        ui::user::ChooseItem(tela->ucbAnalisarPor, "Sintético");
        const rpt::Document um = Gera(tela->ubGerar);
        EXPECT_EQ(linha(um, {"txtVlrBruto", "txtVlrDesc", "txtCusto", "txtVlrLucro"}), c.analise);
        ui::user::ChooseItem(tela->ucbAnalisarPor, "Fornecedor/Produto");
        // With one client, one supplier and one product, the three nested footers all add up the
        // same two lines, so the same gross is expected three times.
        EXPECT_EQ(Textos(Gera(tela->ubGerar), "txtVlrBrutoTotal"), Strings(3, c.bruto));

        // The brand report reads the same rows, so both reports are held to the same treatment of
        // the empty column.
        ui::user::Click(tela->ubClientesPorMarca);
        Periodo("01/03/2024", "31/03/2024");
        const rpt::Document marca = Gera(tela->ubGerar);
        EXPECT_EQ(linha(marca, {"txtValorItens", "txtValorDevolucoes", "txtValorDesconto", "txtValorCusto",
                                "txtValorImpostos"}),
                  c.marca);
    }
}

// The analysis mapper as the screen meets it, between the screen and the
// real one: the stream's count as it came, the whole tree instead of the
// stream, or the stream's server session ended once it is open.
class AnaliseIntermediada : public cIMapAnaliseVendas {
public:
    // The mapper registered under this name at the moment this object is built; it does the actual
    // reading for both methods.
    std::shared_ptr<cIMapAnaliseVendas> real = com::CreateObjectAs<cIMapAnaliseVendas>("Jarnel.cMapAnaliseVendas");
    // When true, a request for the stream is answered with the whole tree, so the screen prints
    // the same report from rows read all at once.
    bool inteira = false;
    // Run once the stream is open and before the screen receives it. Left empty, nothing is cut.
    std::function<void()> corte;
    // -1 means that no stream has been asked for or that it came without lines, which keeps it
    // apart from a stream counted as 0.
    int32_t contadas = -1;
    // Shared with the report, so that a test can still ask whether the reading failed after the
    // report is done.
    std::shared_ptr<cDPAnaliseVendasNivel> nivel;

    std::shared_ptr<cDPAnaliseVendasNivel> ObterRegistrosAnaliseVendas(
        std::shared_ptr<cDPAnaliseVendasReferencias>& r, std::shared_ptr<cDPFiltrosVendas>& f) override {
        return real->ObterRegistrosAnaliseVendas(r, f);
    }
    std::shared_ptr<cDPAnaliseVendasNivel> ObterNivelEmFluxoAnaliseVendas(
        std::shared_ptr<cDPAnaliseVendasReferencias>& r, std::shared_ptr<cDPFiltrosVendas>& f) override {
        // Returns before the two records below are touched, so they go on describing the last real
        // stream.
        if (inteira) return real->ObterRegistrosAnaliseVendas(r, f);
        nivel = real->ObterNivelEmFluxoAnaliseVendas(r, f);
        // Counted before the report has asked for a row, so the number is that known on opening
        // and not one reached by reading to the end.
        contadas = nivel && nivel->Linhas ? nivel->Linhas->Count() : -1;
        // Ending the session here and not earlier makes the failure fall in the middle of the
        // reading: the opening has succeeded and its first rows are already in hand.
        if (corte) corte();
        return nivel;
    }
};

// Seven clients bought in March (12 and 21 to 26: client 2k bought k for
// 10k,00 at a cost of 4k,00), read two a block: four blocks.
class AnaliseEmFluxo : public TelaRelatoriosVendas {
protected:
    void SetUp() override {
        TelaRelatoriosVendas::SetUp();
        // Two lines a block splits seven lines into 2, 2, 2 and 1, so even this small report has
        // to go back to the server while it is being printed.
        LinhasPorBloco(2);
        // For k = 3: client 23, sale 13 with number 603 on March 4, three P1 at 10,00, so 30,00 at
        // a cost of 12,00. Sequences and keys start at 11, clear of the fixture's sale 1, and the
        // dates run from March 2 to 7, inside the period set below.
        Db().Exec(
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, codigo_vendedor, inativo) "
            "SELECT 20 + k, 'CLIENTE ' || (20 + k), '', '', 7, 0 FROM generate_series(1, 6) k; "
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "codigo_do_cliente, nome_do_cliente, cgc, forma_pagamento, codigo_do_vendedor, nome_do_vendedor, "
            "total_da_nota, saida_dev, venda) "
            "SELECT 3, 10 + k, DATE '2024-03-01' + k, 600 + k, 20 + k, 'CLIENTE ' || (20 + k), '', 1, 7, 'CARLOS', "
            "10 * k, 'S', 'V' FROM generate_series(1, 6) k; "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
            "codigo_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, "
            "desconto_produto, preco_custo, valor_do_icms, preco_ipi, preco_pis, preco_cofins) "
            "SELECT 10 + k, 3, 10 + k, DATE '2024-03-01' + k, 'P1', 'UN', k, 1, 10, 10 * k, 0, 4 * k, 0, 0, 0, 0 "
            "FROM generate_series(1, 6) k");
        // Leaves the screen one click away from the report, on the default one-level analysis by
        // client.
        ui::user::Click(tela->ubAnaliseVendas);
        Periodo("01/03/2024", "31/03/2024");
    }
    // Puts the block size back to 0, so that the two-line blocks end with this fixture.
    void TearDown() override {
        LinhasPorBloco(0);
        TelaRelatoriosVendas::TearDown();
    }
    std::shared_ptr<AnaliseIntermediada> mapa = std::make_shared<AnaliseIntermediada>();
    // Hands the screen this same object every time, so the flags a test sets act on the mapper in
    // use and what it records can be read back. The registration lasts as long as the fixture
    // object.
    com::ScopedClassRegistration registro{"Jarnel.cMapAnaliseVendas", [m = mapa] { return rt::ObjectPtr(m); }};
};

TEST_F(AnaliseEmFluxo, TheStreamedItemsPrintThePagesOfTheWholeLevel) {
    const rpt::Document fluxo = Gera(tela->ubGerar);
    // Client 12 and the six of this fixture.
    EXPECT_EQ(mapa->contadas, 7) << "counted before the first row";
    ASSERT_TRUE(mapa->nivel && mapa->nivel->Linhas);
    // A reading that broke off would leave the flag set, so the pages below are known to come from
    // a complete stream.
    EXPECT_FALSE(mapa->nivel->Linhas->Falhou());
    // Client 12 comes last although its code is the lowest, so the lines are not in order of code;
    // the 100,00 checked next on the last line is its sale.
    EXPECT_EQ(Textos(fluxo, "txtCodigo"), (Strings{"21", "22", "23", "24", "25", "26", "12"}));
    EXPECT_EQ(Textos(fluxo, "txtVlrBruto").back(), "100,00");
    // 100,00 and 10,00 + ... + 60,00; the cost 40,00 and 4,00 + ... + 24,00.
    EXPECT_EQ(Texto(fluxo, "txtVlrBrutoTotal"), "310,00");
    EXPECT_EQ(Texto(fluxo, "txtCustoTotal"), "124,00");
    // (310 - 124) / 310 = 0,60. Each line also has a cost of 40 per cent of its value, so the
    // total agrees with the single lines.
    EXPECT_EQ(Texto(fluxo, "txtPercLucroTotal"), "60,00");
    EXPECT_EQ(Texto(fluxo, "txtDescricaoTotalizador"), "Totais Cliente");

    // Only the source of the rows changes; screen, filters and period stay as they were, so any
    // difference between the pages would come from the streaming.
    mapa->inteira = true;
    EXPECT_EQ(PaginasImpressas(fluxo), PaginasImpressas(Gera(tela->ubGerar)));
}

TEST_F(AnaliseEmFluxo, AStreamCutInTheMiddleIsReportedAndNoPreviewShows) {
    // The first block came with the count and the second is on its way (or
    // came); the server session that holds the cursor ends before the third.
    mapa->corte = [this] { EncerraCursores(); };
    // Announced before the click, since the error report asks its question while the click is
    // still being handled.
    caixas->ExpectInputBox("");  // the error report's request for what the user was doing
    const auto antes = ui::OpenForms().size();
    // Clicked directly and not through Gera, which expects a preview and throws when none opens.
    ui::user::Click(tela->ubGerar);
    EXPECT_EQ(ui::OpenForms().size(), antes) << "no preview";
    // The screen must be usable again after the failure too, and not stay disabled as if the
    // report were still running.
    EXPECT_TRUE(tela->Enabled());
    ASSERT_TRUE(mapa->nivel && mapa->nivel->Linhas);
    EXPECT_TRUE(mapa->nivel->Linhas->Falhou());
    // One box for the whole failure: the interrupted reading is not reported again by another
    // layer.
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    const std::string& texto = caixas->LastBox().prompt;
    // The report and the routine that was fetching the row are named in the text, which shows that
    // the failure came up while printing and not on opening the stream.
    EXPECT_NE(texto.find("arAnaliseVendasPrimario - ActiveReport_FetchData"), std::string::npos) << texto;
    EXPECT_THAT(texto, ::testing::ContainsRegex("A leitura do relatório foi interrompida na linha (3|5) de 7: "
                                                "a conexão com o banco de dados foi perdida\\."));
}

} // namespace
