// The layout conventions every report follows: the page set-up by layout
// name, the engine's stage errors reported with their origin while the run
// goes on, the keyed-row cursor, the data-object header with the version
// alone in the footer, the listing header's filter boxes as tall as their
// lines; and the filter screens' frame: focus colours, the
// year completed on a date box, Enter and Escape along declared chains, the
// wait state and the mode-button colours.
#include "RelatoriosTest.h"

#include <reports/cLayoutRelatorio.h>
#include <reports/cTelaFiltroRelatorio.h>

#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <report/Document.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

namespace {

// Rows of text keyed "1".."n"; the row named "falha" raises in the fetch.
class rt_Linha : public rt::Object {
public:
    std::string Texto;
};

// A minimal layout on the shared base. The constructor places the controls, DataInitialize fills
// the header and starts the cursor, and FetchData hands over one row per call. The header boxes
// are found by name, so txtEmpresa, txtRelatorio and txtPeriodo must keep these names. The
// layout's own name is a parameter because the page set-up and the origin in error reports go by
// it.
class arConvencaoTeste : public cLayoutRelatorio {
public:
    explicit arConvencaoTeste(std::string nome = "arConvencaoTeste") : cLayoutRelatorio(std::move(nome)) {
        auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 900);
        Caixa(ph, "txtEmpresa", 0, 0, 4000);
        Caixa(ph, "txtRelatorio", 0, 300, 4000);
        Caixa(ph, "txtPeriodo", 0, 600, 4000);
        RotulosDoFrameOcultos(ph);
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
        Caixa(d, "txtTexto", 0, 0, 4000);
        auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
        // The tests read txtRodape, txtPaginaNumero and txtPaginaTotal, which are not placed here
        // by name: they come from the shared calls of the base.
        RodapePadrao(pf, Rodape::Campo, 11000, false);
    }
    std::shared_ptr<cDPRelatorio> DPRelatorio = std::make_shared<cDPRelatorio>();
    std::shared_ptr<rt::Collection> linhas = std::make_shared<rt::Collection>();

private:
    // The cursor is started here and not in the constructor because tests fill or replace linhas
    // after building the layout. The field is declared before FetchData writes to it.
    void DataInitialize() override {
        MontaCabecalho(true, DPRelatorio->Relatorio);
        DeclaraCampos({"txtTexto"});
        PreencheCabecalhoDadosObjeto(*DPRelatorio);
        cursor_.Inicia(linhas);
    }
    // A call that returns without touching eof ends the data; setting it to false delivers the
    // row. It is set last, so a row that raises is not delivered and nothing after it is fetched.
    void FetchData(bool& eof) override {
        auto l = cursor_.Proxima<rt_Linha>();
        if (!l) return;
        if (l->Texto == "falha") rt::Raise(11, "Divisão por zero");
        Campo("txtTexto") = l->Texto;
        eof = false;
    }
    CursorChaveado cursor_;
};

// The key is taken from the count before the add, so rows are keyed from "1" without gaps, and a
// second call on the same collection would carry the numbering on.
void Adiciona(rt::Collection& c, std::initializer_list<const char*> textos) {
    for (const char* t : textos) {
        auto l = std::make_shared<rt_Linha>();
        l->Texto = t;
        c.Add(rt::Variant(rt::ObjectPtr(l)), rt::Variant(std::to_string(c.Count() + 1)));
    }
}

class Convencoes : public RelatoriosTest {};

// The listing header over a line that closes it and a heading under it.
class arCabecalhoListagem : public cLayoutRelatorio {
public:
    // BlocoCabecalho returns the height it used, and y turns that into the first free position
    // under the header block. The closing line and the heading hang on y, so they follow if the
    // block changes, and the section ends 360 below it.
    arCabecalhoListagem() : cLayoutRelatorio("arCabecalhoListagem") {
        auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader");
        const int y = 60 + BlocoCabecalho(rh, 60, 11000);
        Linha(rh, "linFecho", y, 0, 11000);
        Rotulo(rh, "lblColuna", "Produto", 60, y + 60, 2000);
        rh.Height = y + 360;
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
        Caixa(d, "txtTexto", 0, 0, 4000);
        auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
        RodapePadrao(pf, Rodape::Rotulo, 11000, true);
    }
    std::shared_ptr<rt::Collection> filtros = std::make_shared<rt::Collection>();

private:
    // The row counter is set again on each run, which lets the test run one layout object several
    // times and get the single row each time.
    void DataInitialize() override {
        MontaCabecalho(true, "Relatório de Teste", filtros);
        DeclaraCampos({"txtTexto"});
        linhas_ = 1;
    }
    void FetchData(bool& eof) override {
        // The first call finds 1 and delivers the row; the second finds 0 and ends the data.
        if (linhas_-- <= 0) return;
        Campo("txtTexto") = "ARROZ";
        eof = false;
    }
    int linhas_ = 0;
};

// The filter boxes grow with their lines and push what lies under them
// down; a run with fewer lines gives the room back.
TEST_F(Convencoes, TheListingHeadersFilterBoxesGrowWithTheirLines) {
    // One layout serves the three runs, so heights grown for five lines would still be there in
    // the last run if they were not given back.
    arCabecalhoListagem layout;
    // Gives the layout a fresh collection of n filters and runs it. The page is returned by value,
    // so it outlives the document it was taken from and can be compared with later runs.
    const auto linhas = [&](int n) {
        layout.filtros = std::make_shared<rt::Collection>();
        for (int i = 1; i <= n; ++i) {
            auto f = std::make_shared<cDPFiltroRelatorio>();
            f->IDColecao = i;
            f->Filtro = "Filtro " + std::to_string(i) + ":\r\n";
            f->Condicao = "valor " + std::to_string(i) + "\r\n";
            layout.filtros->Add(rt::Variant(rt::ObjectPtr(f)), rt::Variant(std::to_string(i)));
        }
        return rpt::Run(layout).Page(0);
    };
    // Returns the first item printed by the named control. A missing one is recorded as a failure
    // and an empty item is returned, so the remaining checks still run.
    const auto item = [](const rpt::Page& p, const std::string& nome) {
        for (const rpt::Item& it : p.Items)
            if (it.Control == nome) return it;
        ADD_FAILURE() << nome;
        return rpt::Item{};
    };
    // The run with one filter gives the base positions against which the taller header is
    // measured.
    const rpt::Page um = linhas(1);
    const int fecho = item(um, "linFecho").Top;
    EXPECT_EQ(item(um, "lbl_filtro").Height, 240);
    // Five lines: three on the left, two on the right.
    const rpt::Page cinco = linhas(5);
    // Filters alternate between the sides: 1, 3 and 5 on the left, 2 and 4 on the right. The
    // longer side decides the height for both, so three lines of 240 make 720 in all four boxes.
    EXPECT_EQ(item(cinco, "lbl_filtro").Text, "Filtro 1:\r\nFiltro 3:\r\nFiltro 5:\r\n");
    for (const char* caixa : {"lbl_filtro", "lbl_filtronome", "lbl_filtro1", "lbl_filtronome1"})
        EXPECT_EQ(item(cinco, caixa).Height, 720) << caixa;
    // The boxes grew from 240 to 720, so what lies under them moves down by the difference, 480.
    // The detail row moves as well because the header section itself became taller.
    EXPECT_EQ(item(cinco, "linFecho").Top, fecho + 480);
    EXPECT_EQ(item(cinco, "lblColuna").Top, item(um, "lblColuna").Top + 480);
    EXPECT_EQ(item(cinco, "txtTexto").Top, item(um, "txtTexto").Top + 480);
    // This control does not lie under the filter boxes, so it must not move with them.
    EXPECT_EQ(item(cinco, "lbl_tiporelatorio").Top, item(um, "lbl_tiporelatorio").Top);
    // Two filters go one to each side, so a single line of 240 is enough and the closing line is
    // back at its first position.
    const rpt::Page deNovo = linhas(2);
    EXPECT_EQ(item(deNovo, "lbl_filtro").Height, 240);
    EXPECT_EQ(item(deNovo, "linFecho").Top, fecho);
}

TEST_F(Convencoes, PageSetUpComesFromTheTableByLayoutName) {
    struct Caso {
        const char* layout;
        int papel;
        rpt::Orientation orientacao;
        int esquerda, topo, direita, base;
    };
    const rpt::PageSettings padrao;
    const Caso casos[] = {
        {"arFinanceiroGenerico", 9, rpt::Orientation::Landscape, 360, 300, 360, 840},
        {"arSubFinanceiroReceberGrupoProdutos", 9, rpt::Orientation::Landscape, 360, 360, 360, 360},
        {"arSubFinanceiroReceberTipoDocSintetico", 9, rpt::Orientation::Portrait, 360, 360, 360, 360},
        {"arSubFinanceiroGeralAnalitico", 9, rpt::Orientation::Portrait, 360, 0, 360, 0},
        {"ar_ListProdutos", 9, rpt::Orientation::Portrait, 540, 840, 200, 840},
        // Margins only: the printer's paper stays.
        {"arEntradasFunRural", -1, rpt::Orientation::Portrait, 330, 300, 330, 840},
        // Not in the table: the engine's defaults.
        {"arLayoutForaDaTabela", -1, padrao.Orientation, padrao.LeftMargin, padrao.TopMargin,
         padrao.RightMargin, padrao.BottomMargin},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout);
        // The class is the same in each case and just the name differs, so a difference in the
        // page settings can come from the name alone. ConfiguraPagina is called directly, without
        // running a report.
        arConvencaoTeste layout(c.layout);
        layout.PageSettings.PaperSize = -1;  // shows whether the table set the paper
        cLayoutRelatorio::ConfiguraPagina(layout);
        const auto& p = layout.PageSettings;
        EXPECT_EQ(p.PaperSize, c.papel);
        EXPECT_EQ(p.Orientation, c.orientacao);
        EXPECT_EQ((std::vector<int>{p.LeftMargin, p.TopMargin, p.RightMargin, p.BottomMargin}),
                  (std::vector<int>{c.esquerda, c.topo, c.direita, c.base}));
    }
}

TEST_F(Convencoes, DataObjectHeaderAndAVersionAloneInTheFooter) {
    arConvencaoTeste layout;
    layout.DPRelatorio->Empresa = "LOJA TESTE";
    layout.DPRelatorio->Relatorio = "Contas a Receber - Analítico";
    layout.DPRelatorio->Periodo = "01/03/2024 A 31/03/2024";
    layout.DPRelatorio->Versao = "Pendentes";
    Adiciona(*layout.linhas, {"A", "B", "C"});
    const rpt::Page p = rpt::Run(layout).Page(0);
    EXPECT_EQ(p.Texts("txtEmpresa"), std::vector<std::string>{"LOJA TESTE"});
    EXPECT_EQ(p.Texts("txtRelatorio"), std::vector<std::string>{"Contas a Receber - Analítico"});
    EXPECT_EQ(p.Texts("txtPeriodo"), std::vector<std::string>{"01/03/2024 A 31/03/2024"});
    // Versao is the one footer text set here, and it must print bare, with no separator or filler
    // around it.
    EXPECT_EQ(p.Texts("txtRodape"), std::vector<std::string>{"Pendentes"});
    EXPECT_EQ(p.Texts("txtTexto"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(p.Texts("txtPaginaNumero"), std::vector<std::string>{"1"});
    EXPECT_EQ(p.Texts("txtPaginaTotal"), std::vector<std::string>{"1"});
    EXPECT_EQ(layout.Tools(), (std::vector<std::string>{"Gerar PDF", "Gerar Excel", "Gerar Texto", "Gerar RTF",
                                                          "Gerar HTML"}));
}

TEST_F(Convencoes, AFailingFetchIsReportedWithItsOriginAndEndsTheDataThere) {
    arConvencaoTeste layout("arSubFinanceiroReceberDataAnalitico");
    Adiciona(*layout.linhas, {"A", "falha", "C"});
    // Announced before the run because the error box opens while the report is being run.
    caixas->ExpectInputBox("");
    // The run returns normally although the second fetch raised: the base reports the error and
    // keeps it from the caller. Row A was delivered before it and is still printed; C is never
    // asked for.
    const rpt::Page p = rpt::Run(layout).Page(0);
    EXPECT_EQ(p.Texts("txtTexto"), std::vector<std::string>{"A"});
    const auto caixa = caixas->LastBox();
    EXPECT_EQ(caixa.title, "Suporte Técnico");
    EXPECT_NE(caixa.prompt.find("Origem: arSubFinanceiroReceberDataAnalitico - ActiveReport_FetchData"),
              std::string::npos)
        << caixa.prompt;
}

TEST_F(Convencoes, NoCollectionOrAnEmptyOneEndsTheDataAtOnce) {
    arConvencaoTeste vazio;
    EXPECT_TRUE(rpt::Run(vazio).Page(0).Texts("txtTexto").empty());
    arConvencaoTeste semColecao;
    // A null collection is a permitted input: the cursor then yields no row, just as with an empty
    // one, and a page is still produced.
    semColecao.linhas = nullptr;
    EXPECT_TRUE(rpt::Run(semColecao).Page(0).Texts("txtTexto").empty());
}

// A filter screen of two boxes, a list, a search box and two mode buttons.
class frm_filtro_teste : public cTelaFiltroRelatorio {
public:
    // The controls are members, so they are already built when this body wires them. The wait
    // frame and its label come from the base class; Top 2000 is where the frame has to reappear
    // while the form is busy.
    frm_filtro_teste() : cTelaFiltroRelatorio("frm_filtro_teste") {
        SetCaption("Filtro");
        ugbAguarde.Move(0, 2000, 3000, 800);
        ucbTipo.AddItem("Analítico");
        DeclaraRealce({&udpInicial, &udpFinal, &utxtCondicao});
        // An entry names the box, a fixed target, a function that picks the target, and an action.
        // The combo's target is worked out when Enter is pressed, so it follows the combo's state
        // at that moment. The last box has no target and runs the search instead.
        DeclaraEnter({{&ucbTipo, nullptr, [this] { return ucbTipo.Enabled() ? &udpInicial : &udpFinal; }},
                      {&udpInicial, &udpFinal},
                      {&udpFinal, &utxtCondicao},
                      {&utxtCondicao, nullptr, {}, [this] { ++buscas; }}});
        DeclaraEsc({{&udpFinal, &udpInicial}});
        ubA.Click = [this] { SelecionarBotao(ubA, {&ubB}); };
        ubB.Click = [this] { SelecionarBotao(ubB, {&ubA}); };
        ubGerar.Click = [this] {
            // The wait state lasts as long as this object lives. The values are recorded while it
            // is alive, and its end at the close of the handler restores the form, also when the
            // handler leaves by an exception.
            EmEspera espera(*this);
            durante = {Enabled(), ugbAguarde.Visible(), ugbAguarde.Top()};
        };
    }
    ui::SuiteComboBox ucbTipo{this, "ucbTipo"};
    ui::DateBox udpInicial{this, "udpInicial"};
    ui::DateBox udpFinal{this, "udpFinal"};
    ui::TextBox utxtCondicao{this, "utxtCondicao"};
    ui::CommandButton ubA{this, "ubA"};
    ui::CommandButton ubB{this, "ubB"};
    ui::CommandButton ubGerar{this, "ubGerar"};
    int buscas = 0;
    std::tuple<bool, bool, int> durante;

protected:
    void Form_Load() override { EscondeAguarde(); }
};

class FrameDosFiltros : public RelatoriosTest {};

TEST_F(FrameDosFiltros, FocusColoursAndTheYearCompletedOnLeavingADateBox) {
    // The clock is fixed because the missing year is taken from it: 0103 becomes 01/03/2024 when
    // the box is left.
    rt::ScopedClock relogio(rt::DateSerial(2024, 3, 15));
    auto tela = ui::New<frm_filtro_teste>();
    tela->Show();
    ui::user::Focus(tela->udpInicial);
    ui::user::Type(tela->udpInicial, "0103");
    EXPECT_EQ(tela->udpInicial.BackColor(), ui::RGB(255, 255, 192));
    ui::user::Focus(tela->udpFinal);
    EXPECT_EQ(tela->udpInicial.Text(), "01/03/2024");
    EXPECT_EQ(tela->udpInicial.BackColor(), ui::vbHighlightText);
    EXPECT_EQ(tela->udpFinal.SelStart(), 0);
    EXPECT_EQ(tela->udpFinal.SelLength(), 5);
    ui::user::Type(tela->udpFinal, "310320");  // a year half typed stays as typed
    // The text is in place before the box receives the focus, so that arriving there can select
    // its three characters.
    tela->utxtCondicao.SetText("abc");
    ui::user::Focus(tela->utxtCondicao);
    // Six digits fill the day, the month and half of the year; the two missing digits remain as
    // blanks and no year is completed.
    EXPECT_EQ(tela->udpFinal.Text(), "31/03/20  ");
    EXPECT_EQ(tela->utxtCondicao.BackColor(), ui::RGB(255, 255, 0));
    EXPECT_EQ(tela->utxtCondicao.SelLength(), 3);
    tela->Unload();
}

TEST_F(FrameDosFiltros, EnterAndEscapeFollowTheDeclaredChains) {
    auto tela = ui::New<frm_filtro_teste>();
    tela->Show();
    ui::user::Focus(tela->ucbTipo);
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->ActiveControl(), &tela->udpInicial);
    tela->ucbTipo.SetEnabled(false);
    // The focus is already on udpInicial, so its own entry decides and sends it to udpFinal; the
    // combo's function is not consulted.
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->ActiveControl(), &tela->udpFinal);
    ui::user::PressKey(*tela, ui::vbKeyEscape);
    EXPECT_EQ(tela->ActiveControl(), &tela->udpInicial);
    // From udpInicial, the first Enter leads to udpFinal and the second to utxtCondicao.
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->ActiveControl(), &tela->utxtCondicao);
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    // Enter on the last box runs its action once and leaves the focus where it is, so the user can
    // search again at once.
    EXPECT_EQ(tela->buscas, 1);
    EXPECT_EQ(tela->ActiveControl(), &tela->utxtCondicao);
    tela->Unload();
}

TEST_F(FrameDosFiltros, TheWaitStateAndTheModeButtons) {
    auto tela = ui::New<frm_filtro_teste>();
    tela->Show();
    EXPECT_EQ(tela->ugbAguarde.Top(), -2000);
    EXPECT_EQ(tela->ugbAguarde.Caption(), "Gerando Relatório");
    EXPECT_EQ(tela->lblAguarde.Caption(), "Aguarde...");
    ui::user::Click(tela->ubGerar);
    // Recorded during the click: the form disabled, the frame visible and back at 2000. The checks
    // after it show each of the three undone once the handler has ended.
    EXPECT_EQ(tela->durante, std::make_tuple(false, true, 2000));
    EXPECT_TRUE(tela->Enabled());
    EXPECT_FALSE(tela->ugbAguarde.Visible());
    EXPECT_EQ(tela->ugbAguarde.Top(), -2000);
    ui::user::Click(tela->ubB);
    // The clicked button takes the colour of the chosen mode, and the button listed as its
    // alternative is set to the other colour in the same call.
    EXPECT_EQ(tela->ubB.BackColor(), 11298816);
    EXPECT_EQ(tela->ubA.BackColor(), 11698954);
    tela->Unload();
}

} // namespace
