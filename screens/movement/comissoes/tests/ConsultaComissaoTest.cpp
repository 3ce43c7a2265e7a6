// The commission movements query through the movement display over the
// real commission and invoice tables: the filters it builds, the rows found
// (adjustments by the period alone), the split shown on a row, the split
// maintained and the search run again, the standalone entry, the summary
// of a sale and the report of the period.
#include <screens/movement/tests/ComissaoTelasTest.h>
#include <screens/movement/tests/RelatoriosGravados.h>

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/comissoes/GradeParticipantesComissao.h>
#include <screens/movement/comissoes/Movimento_comissao_manutencao.h>
#include <screens/movement/comissoes/movimento_comissao_participantes.h>

#include <domain/comissao/dtoRelComissaoParticipante.h>

#include <com/Registry.h>
#include <rt/Date.h>

#include <string>

namespace {

using TelaConsultaComissao = movimento_comissao_participantes;

// Stands a recording report display in for the registered one, so a test can look at what the
// screen hands over when it prints. The helpers turn the combos, the filters and both grids into
// one string each, which lets a single comparison cover content and order together.
class ConsultaComissaoTest : public ComissaoTelasTest {
protected:
    // The base is set up first, then the recorder is registered. The factory returns the same
    // shared object at each creation, so what the screen asks of it can be read afterwards through
    // relatorios.
    void SetUp() override {
        ComissaoTelasTest::SetUp();
        registro = std::make_unique<com::ScopedClassRegistration>(
            "Gastiq.cDisplaydeRelatorios", [r = relatorios] { return rt::ObjectPtr(r); });
    }
    // Reverse order of SetUp: the class registration goes before the base takes down what it
    // built.
    void TearDown() override {
        registro.reset();
        ComissaoTelasTest::TearDown();
    }

    // The screen as the display opens it, on March 2025.
    std::shared_ptr<TelaConsultaComissao> Abre() {
        // The screen comes back with both dates set but nothing searched. A test that needs rows
        // clicks ubtCarregarItens itself.
        cDisplayMovimentos().ChamaTelaMovimentoComissaoParticipantes();
        auto t = std::dynamic_pointer_cast<TelaConsultaComissao>(telas_movimento::Atual("movimento_comissao_participantes"));
        EXPECT_NE(t, nullptr);
        t->udpDataInicial.SetValue(rt::Variant(rt::DateSerial(2025, 3, 1)));
        t->udpDataFinal.SetValue(rt::Variant(rt::DateSerial(2025, 3, 31)));
        return t;
    }
    // Reads the entries in list order with "|" between them, so an entry left over from an earlier
    // choice would show in the string.
    static std::string Itens(const ui::ComboBox& c) {
        std::string r;
        for (int i = 0; i < c.ListCount(); ++i) r += (i ? "|" : "") + c.List(i);
        return r;
    }
    // Each filter reads criterion|field|condition, with a fourth part only when the secondary
    // condition is filled: the period gives four parts, a product or seller field three. Filters
    // are parted by " ; " in collection order.
    static std::string Filtros(const rt::Collection& filtros) {
        std::string r;
        for (const rt::Variant& v : filtros) {
            auto f = v.AsObject<cDPFiltroRelatorio>();
            r += (r.empty() ? "" : " ; ") + f->Criterio + "|" + f->Filtro + "|" + f->Condicao +
                 (f->CondicaoSecundaria.empty() ? "" : "|" + f->CondicaoSecundaria);
        }
        return r;
    }
    // Cells are joined by commas and rows by "|", and a value brings its own decimal comma:
    // "501,Venda,P1,10,01" is four cells, the last being 10,01.
    static std::string Vendas(const TelaConsultaComissao& t) {
        return Grade(t.uGradeMovComVendas, {TelaConsultaComissao::kNotaFiscal, TelaConsultaComissao::kTipoMov, TelaConsultaComissao::kCodigo, TelaConsultaComissao::kValorComissao});
    }
    // Participant, percentage and stored key of each share: "6,50,11" is participant 6 with 50
    // percent, stored under key 11.
    static std::string Divisao(const TelaConsultaComissao& t) {
        using namespace grade_comissao;
        return Grade(t.uGradeParticipantes, {kId, kPercentual, kIdMovComPart});
    }
    // The search by one field: "Pesquisar Por", "Nome do campo", "Critério", "Condição".
    static void Campo(TelaConsultaComissao& t, const char* por, const char* campo, const char* criterio, const char* condicao) {
        // The order of the three choices matters. "Pesquisar Por" refills "Nome do campo", which
        // in turn refills the criteria, so a criterion chosen first would not be in the list yet
        // or would be replaced.
        ui::user::ChooseItem(t.ucboPesquisarPor, por);
        ui::user::ChooseItem(t.ucboNomeCampo, campo);
        ui::user::ChooseItem(t.ucboCriterioPesquisa, criterio);
        t.utxtCondicao.SetText(condicao);
    }

    // Made with the fixture itself, since SetUp copies this pointer into the factory.
    std::shared_ptr<RelatoriosGravados> relatorios = std::make_shared<RelatoriosGravados>();
    // Held by pointer so that the registration can start after the base's SetUp and end before its
    // TearDown.
    std::unique_ptr<com::ScopedClassRegistration> registro;
};

TEST_F(ConsultaComissaoTest, TheCombosFollowEachOtherAndTheFiltersAreThePeriodAndOneField) {
    auto t = Abre();
    EXPECT_EQ(Itens(t->ucboPesquisarPor), "Selecionar tudo...|Produto|Vendedor");
    // With no field group chosen, both dependent combos hold just the "..." entry.
    EXPECT_EQ(Itens(t->ucboNomeCampo) + " / " + Itens(t->ucboCriterioPesquisa), "... / ...");
    ui::user::ChooseItem(t->ucboPesquisarPor, "Vendedor");
    // Only "Nome do campo" follows "Pesquisar Por".
    EXPECT_EQ(Itens(t->ucboNomeCampo) + " / " + Itens(t->ucboCriterioPesquisa), "Código|Nome / ...");
    // A name gets the text criteria, and going on to a code must replace them with the comparisons
    // rather than add to them.
    ui::user::ChooseItem(t->ucboNomeCampo, "Nome");
    EXPECT_EQ(Itens(t->ucboCriterioPesquisa), "Começa com|Igual|Contém");
    ui::user::ChooseItem(t->ucboNomeCampo, "Código");
    EXPECT_EQ(Itens(t->ucboCriterioPesquisa), "Maior|Igual|Menor");

    // The initial date is the condition and the final one the secondary condition, both already
    // quoted and written year first.
    const std::string periodo = "Entre|MN.data_de_emissao|'2025-03-01'|'2025-03-31'";
    struct Caso {
        const char* por;
        const char* campo;
        const char* criterio;
        bool datas;
        std::string esperado;
    };
    // One screen serves all the cases, so each also shows that the previous choice leaves no
    // filter behind. With "Selecionar tudo..." the text "ana" is still in the condition box and
    // yet gives no filter.
    for (const Caso& c : {Caso{"Selecionar tudo...", "...", "...", true, periodo},
                          Caso{"Selecionar tudo...", "...", "...", false, ""},
                          Caso{"Vendedor", "Nome", "Contém", true, periodo + " ; Contém|MC.nome_do_vendedor|ana"},
                          Caso{"Vendedor", "Código", "Igual", true, periodo + " ; Igual|MC.codigo_do_vendedor|ana"},
                          Caso{"Produto", "Código", "Maior", false, "Maior|PROD.codigo|ana"},
                          Caso{"Produto", "Descrição", "Começa com", true,
                               periodo + " ; Começa com|PROD.descricao|ana"}}) {
        SCOPED_TRACE(std::string(c.por) + " " + c.campo);
        Campo(*t, c.por, c.campo, c.criterio, "ana");
        if (!c.datas) {
            // Without dates the period drops out: the second case is left with an empty
            // collection, the product code case with its field filter alone.
            t->udpDataInicial.SetValue(rt::Variant());
            t->udpDataFinal.SetValue(rt::Variant());
        }
        auto filtros = t->ObterColecaoFiltros();
        // No filter at all is an empty collection, not a null one.
        ASSERT_NE(filtros, nullptr);
        EXPECT_EQ(Filtros(*filtros), c.esperado);
        // The dates are put back because the next case uses the same screen.
        t->udpDataInicial.SetValue(rt::Variant(rt::DateSerial(2025, 3, 1)));
        t->udpDataFinal.SetValue(rt::Variant(rt::DateSerial(2025, 3, 31)));
    }
}

TEST_F(ConsultaComissaoTest, TheSearchListsSalesReturnsAndAdjustmentsAdjustmentsWhateverTheField) {
    auto t = Abre();
    ui::user::Click(t->ubtCarregarItens);
    // The adjustment shows invoice 0 and product 0, and the return carries a negative commission.
    // The order of the rows is part of what is expected.
    EXPECT_EQ(Vendas(*t), "501,Venda,P1,10,01|501,Venda,P2,10,00|0,Ajuste,0,7,00|900,Dev.,P2,-1,00|502,Venda,P2,5,00");
    EXPECT_EQ(t->uGradeMovComVendas.CellText(0, TelaConsultaComissao::kDataEmissao), "10/03/2025");
    struct Caso {
        const char* por;
        const char* campo;
        const char* criterio;
        const char* condicao;
        const char* linhas;
    };
    // The adjustment of 7,00 is in each of the four results although it matches none of the
    // fields. The two seller cases share out the other rows: "bruno" finds the item of 502, code 2
    // finds both items of 501 and the return 900.
    for (const Caso& c : {Caso{"Produto", "Código", "Igual", "P1", "501,Venda,P1,10,01|0,Ajuste,0,7,00"},
                          Caso{"Produto", "Descrição", "Contém", "orc",
                               "501,Venda,P2,10,00|0,Ajuste,0,7,00|900,Dev.,P2,-1,00|502,Venda,P2,5,00"},
                          Caso{"Vendedor", "Nome", "Contém", "bruno", "0,Ajuste,0,7,00|502,Venda,P2,5,00"},
                          Caso{"Vendedor", "Código", "Igual", "2",
                               "501,Venda,P1,10,01|501,Venda,P2,10,00|0,Ajuste,0,7,00|900,Dev.,P2,-1,00"}}) {
        SCOPED_TRACE(c.condicao);
        Campo(*t, c.por, c.campo, c.criterio, c.condicao);
        ui::user::Click(t->ubtCarregarItens);
        EXPECT_EQ(Vendas(*t), c.linhas);
    }
    // None of the searches may raise a message.
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ConsultaComissaoTest, ARowShowsItsSplitAndASearchLeavesItShown) {
    auto t = Abre();
    ui::user::Click(t->ubtCarregarItens);
    ui::user::ClickCell(t->uGradeMovComVendas, 0, TelaConsultaComissao::kDescricao);
    EXPECT_EQ(Divisao(*t), "6,50,11|7,50,12");
    // Selecting from code must refresh the split just as the click above does; 100 percent belongs
    // to one participant here.
    t->uGradeMovComVendas.SetSelectedRow(2);  // the adjustment
    EXPECT_EQ(Divisao(*t), "9,100,13");
    // The second search refills the items grid, and the participants grid must keep the last split
    // shown.
    ui::user::Click(t->ubtCarregarItens);
    EXPECT_EQ(Divisao(*t), "9,100,13");
}

TEST_F(ConsultaComissaoTest, ADoubleClickedSplitSavedIsShownAfterTheSearchRunsAgain) {
    auto t = Abre();
    ui::user::Click(t->ubtCarregarItens);
    // The answer to the save's message and the dialog's script are both queued ahead, because the
    // double click below shows the dialog and runs the script before it returns.
    Ok();
    telas->ExpectModal<Movimento_comissao_manutencao>(
        "Movimento_comissao_manutencao", [&](Movimento_comissao_manutencao& m) {
            EXPECT_FALSE(m.bolAvulso);
            EXPECT_EQ(m.utxtCodigoProduto.Text(), "P1");
            // After this edit the shares add up to 110. That is allowed while editing, since the
            // sum is checked at the save, when 60 and 40 make 100.
            ui::user::EditCell(m.uGradeParticipantes, 0, grade_comissao::kPercentual, "60");
            ui::user::EditCell(m.uGradeParticipantes, 1, grade_comissao::kPercentual, "40");
            // F1 saves and F2 closes; the dialog stays open after a save.
            ui::user::PressKey(m, ui::vbKeyF1);
            ui::user::PressKey(m, ui::vbKeyF2);
        });
    ui::user::DoubleClickCell(t->uGradeMovComVendas, 0, TelaConsultaComissao::kDescricao);
    // Read from the tables: 60 percent of 10,01 is 6,006 and 40 percent is 4,004, which add up to
    // 10,01 again.
    EXPECT_EQ(Partes(1), "6,60,6.006|7,40,4.004");
    // The row is chosen again so that the split comes from the result of the new search.
    ui::user::ClickCell(t->uGradeMovComVendas, 0, TelaConsultaComissao::kDescricao);
    EXPECT_EQ(Grade(t->uGradeParticipantes, {grade_comissao::kPercentual, grade_comissao::kValor}),
              "60,6,006|40,4,004");
}

TEST_F(ConsultaComissaoTest, AStandaloneEntryStartsFromNothingAndIsListedAfterTheNextSearch) {
    auto t = Abre();
    ui::user::Click(t->ubtCarregarItens);
    Ok();
    telas->ExpectModal<Movimento_comissao_manutencao>(
        "Movimento_comissao_manutencao", [&](Movimento_comissao_manutencao& m) {
            EXPECT_TRUE(m.bolAvulso);
            // The dialog gets an item with no invoice and no sequence, not the one of a row in the
            // grid.
            EXPECT_EQ(m.DPItem->NotaFiscal, 0);
            EXPECT_EQ(m.DPItem->Sequencia, 0);
            m.udpDataEmissao.SetValue(rt::Variant(rt::DateSerial(2025, 3, 20)));
            m.utxtIdGrupoParticipante.SetText("2");
            m.utxtNomeProduto.SetText("PREMIO");
            m.utxtValorComissao.SetText("3");
            m.utxtIdParticipante.SetText("6");
            m.utxtPercentualParticipacao.SetText("100");
            ui::user::Click(m.ubtAdicionarDefinicao);
            ui::user::Click(m.ubSalvar);
            // The save leaves the dialog ready for another entry, so it has to be closed
            // explicitly.
            ui::user::Click(m.ubtSair);
        });
    ui::user::Click(t->ubtAvulso);
    // Unlike the double click, "Avulso" does not search on its return: the five rows stay until
    // the button is clicked.
    EXPECT_EQ(t->uGradeMovComVendas.DataRowCount(), 5);
    ui::user::Click(t->ubtCarregarItens);
    EXPECT_EQ(t->uGradeMovComVendas.DataRowCount(), 6);
    // The text after the last "|" is the last row, where the new entry must appear.
    EXPECT_EQ(Grade(t->uGradeMovComVendas, {TelaConsultaComissao::kTipoMov, TelaConsultaComissao::kValorComissao}).substr(
                  Grade(t->uGradeMovComVendas, {TelaConsultaComissao::kTipoMov, TelaConsultaComissao::kValorComissao}).rfind('|') + 1),
              "Ajuste,3,00");
}

TEST_F(ConsultaComissaoTest, F5ShowsTheSalesSummaryAndPrintingHandsThePeriodAlone) {
    // Replaces the screen opened under this name with a fresh plain form for the length of the
    // test, so the script can read what it was given.
    telas_movimento::TrocaTela resumo("frm_resumo_movimento", [] { return ui::New<face::frm_resumo_movimento>(); });
    auto t = Abre();
    // A product filter is set on purpose: the search uses it, and the printed request below must
    // not contain it.
    Campo(*t, "Produto", "Código", "Igual", "P1");
    ui::user::Click(t->ubtCarregarItens);
    telas->ExpectModal<face::frm_resumo_movimento>("frm_resumo_movimento", [](face::frm_resumo_movimento& r) {
        EXPECT_EQ(r.lngSequencia, 1);
        EXPECT_EQ(r.strTipoMovimento, "VENDA");
        r.Hide();
    });
    // F5 works on the chosen row, so the click has to come first.
    ui::user::ClickCell(t->uGradeMovComVendas, 0, TelaConsultaComissao::kDescricao);
    ui::user::PressKey(*t, ui::vbKeyF5);

    ui::user::Click(t->ubImprimir);
    // An assertion that stops the test, since front() needs a request to be there.
    ASSERT_EQ(relatorios->comissoes.size(), 1u);
    auto pedido = relatorios->comissoes.front();
    EXPECT_EQ(Filtros(*pedido->Filtros()), "Entre|MN.data_de_emissao|'2025-03-01'|'2025-03-31'");
    EXPECT_TRUE(pedido->Filtros()->Exists("Filtro Periodo"));
    // Positions in the collection start at 1, so this is the period filter.
    EXPECT_EQ(pedido->Filtros()->ItemAs<cDPFiltroRelatorio>(rt::Variant(1))->IDColecao, 0);
    EXPECT_EQ(pedido->DataInicio, rt::DateSerial(2025, 3, 1));
    EXPECT_EQ(pedido->DataFinal, rt::DateSerial(2025, 3, 31));
    EXPECT_EQ(pedido->TipoRelatorio, 0);
    EXPECT_GT(pedido->Itens()->Count(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The report is of a period: a date box left without a date is named with
// the focus on it, and nothing is printed; never an error report.
TEST_F(ConsultaComissaoTest, PrintingWithoutADateNamesItAndPrintsNothing) {
    auto t = Abre();
    // One box is emptied at a time while the other keeps its date, so the message and the focus
    // must point to the empty one.
    for (ui::DateBox* caixa : {&t->udpDataInicial, &t->udpDataFinal}) {
        SCOPED_TRACE(caixa->Name());
        caixas->Clear();
        // Kept so that the next round starts with both dates again.
        const rt::Variant antes = caixa->Value();
        caixa->SetValue(rt::Variant::Null());
        caixas->ExpectMsgBox();
        ui::user::Click(t->ubImprimir);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt,
                  caixa == &t->udpDataInicial ? "Informe a data inicial." : "Informe a data final.");
        EXPECT_EQ(t->ActiveControl(), caixa);
        caixa->SetValue(antes);
    }
    EXPECT_TRUE(relatorios->comissoes.empty());
}

}  // namespace
