// The stock report screen as its user works it: the defaults, the controls
// shown per report, the interplay of the position panel, the filter summary
// and the stock-address filter object, and what "Gerar" shows for each
// choice, with scripted mappers registered under the real mappers' names;
// then one position report by supplier on the real database.
#include <reports/tests/RelatoriosTest.h>

#include <mappers/relatorios/estoque/tests/MovimentosEnderecoDeMarco.h>

#include <reports/estoque/arEstoqueFinanceiro.h>
#include <reports/estoque/arMovimentacaoEndEstoque.h>
#include <reports/estoque/arPosicaoEstoque.h>
#include <reports/estoque/frm_relatorios_estoque.h>
#include <reports/cCtrlRelatorios.h>

#include <com/Registry.h>
#include <creators/cCrdRelatorios.h>
#include <domain/estoque/cDPEstoqueFinanceiroItem.h>
#include <domain/estoque/cDPFiltrosEstoque.h>
#include <domain/estoque/cDPPosicaoEstoqueAgrupador.h>
#include <domain/estoque/cDPPosicaoEstoqueItem.h>
#include <domain/interfaces/cIMapRelatorioEstoqueFinanceiro.h>
#include <domain/interfaces/cIMapRelatorioPosicaoEstoque.h>
#include <domain/relatorios/LinhasRelatorio.h>
#include <domain/interfaces/cIMapRelatoriosEnderecoEstoque.h>
#include <domain/produtos/cDPAgrupadorEnderecoEstoque.h>
#include <domain/produtos/cDPFiltrosEnderecoEstoque.h>
#include <domain/produtos/cDPResultadoMovEndEstoque.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <chrono>
#include <optional>
#include <thread>
#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

// The scripted mappers: each call recorded with its filter; the rows the
// test gave answered.
struct RoteiroEstoque {
    // Names of the mapper methods called, in call order. A test that wants one click's calls
    // clears this first and compares the whole list, so a second call made by the same click would
    // show up too.
    std::vector<std::string> chamadas;
    // The filter of the latest position or stock-value call. Both mappers write here, so after a
    // run of either kind it holds that run's choices; a later call replaces it.
    std::shared_ptr<cDPFiltrosEstoque> filtro;
    std::shared_ptr<cDPFiltrosEnderecoEstoque> filtroEndereco;
    // Starts as an empty collection and not as null, so a test that gives no rows still gets a run
    // without items and not one without an answer.
    std::shared_ptr<rt::Collection> linhas = std::make_shared<rt::Collection>();
    // One instance for the whole process: the registered factories build a new mapper on demand,
    // so a test has no mapper to hold on to and reads and sets this state instead. It outlives a
    // test, which is why Roteiriza resets it.
    static RoteiroEstoque& Atual() {
        static RoteiroEstoque r;
        return r;
    }
    // Records the call, then answers the collection the test gave, as the very same object. A test
    // changes the rows of the next run by putting another collection in linhas before it clicks.
    std::shared_ptr<rt::Collection> Responde(const char* chamada) {
        chamadas.push_back(chamada);
        return linhas;
    }
};

// Stands in for the position mapper. It keeps the filter and answers the scripted rows through
// Responde, so the test needs no rows in the database and can tell by the name "Posicao" which
// mapper the screen's choice led to.
class PosicaoRoteirizada : public cIMapRelatorioPosicaoEstoque {
public:
    std::shared_ptr<rt::Collection> ObterItensPosicaoEstoque(std::shared_ptr<cDPFiltrosEstoque>& f) override {
        RoteiroEstoque::Atual().filtro = f;
        return RoteiroEstoque::Atual().Responde("Posicao");
    }
};
// The same for the stock value. It shares the field filtro with PosicaoRoteirizada, and the
// recorded name is what tells the two apart.
class FinanceiroRoteirizado : public cIMapRelatorioEstoqueFinanceiro {
public:
    std::shared_ptr<rt::Collection> ObterItensEstoqueFinanceiro(std::shared_ptr<cDPFiltrosEstoque>& f) override {
        RoteiroEstoque::Atual().filtro = f;
        return RoteiroEstoque::Atual().Responde("Financeiro");
    }
};
// The address movements have two methods on one interface, so each records a name of its own:
// "Analitico" or "Sintetico" shows that the screen's report type picked the right one. Their
// filter has another type and goes to filtroEndereco.
class EnderecoRoteirizado : public cIMapRelatoriosEnderecoEstoque {
public:
    std::shared_ptr<rt::Collection> ObterMovimentacoesAnalitico(std::shared_ptr<cDPFiltrosEnderecoEstoque>& f) override {
        RoteiroEstoque::Atual().filtroEndereco = f;
        return RoteiroEstoque::Atual().Responde("Analitico");
    }
    std::shared_ptr<rt::Collection> ObterMovimentacoesSintetico(std::shared_ptr<cDPFiltrosEnderecoEstoque>& f) override {
        RoteiroEstoque::Atual().filtroEndereco = f;
        return RoteiroEstoque::Atual().Responde("Sintetico");
    }
};

// Copies a list's lines into a vector so that one comparison covers the number of lines, their
// texts and their order.
std::vector<std::string> ItensEstoque(const ui::ListControl& lista) {
    std::vector<std::string> v;
    for (int i = 0; i < lista.ListCount(); ++i) v.push_back(lista.List(i));
    return v;
}

// Makes a collection of one row under the key "1". The pointer is turned into an rt::ObjectPtr
// first, since that is the form in which the Variant takes an object, so T must be a class that
// converts to it.
template <class T>
std::shared_ptr<rt::Collection> UmaLinha(std::shared_ptr<T> linha) {
    auto c = std::make_shared<rt::Collection>();
    c->Add(rt::Variant(rt::ObjectPtr(linha)), rt::Variant("1"));
    return c;
}

// Every page as it reads: each item's layout, control, line and text.
std::vector<std::string> Paginas(const rpt::Document& doc) {
    // One string per page, one line per printed item. Because the vertical position is part of the
    // line, two runs are equal when the items come in the same order at the same height with the
    // same text; an item moved to another page changes two strings.
    std::vector<std::string> paginas;
    for (int i = 0; i < doc.PageCount(); ++i) {
        std::string texto;
        for (const rpt::Item& it : doc.Page(i).Items)
            texto += it.Chain + "/" + it.Control + "@" + std::to_string(it.Top) + "=" + it.Text + "\n";
        paginas.push_back(std::move(texto));
    }
    return paginas;
}

// Base of the tests below: opens the screen on a fixed date against the test database with company
// 3's stock decimals set. Tests that want scripted rows call Roteiriza; the others leave the real
// mappers in place and fill the tables themselves.
class TelaEstoque : public RelatoriosTest {
protected:
    void SetUp() override {
        // The base goes first because the following line already uses its database connection.
        RelatoriosTest::SetUp();
        // Set before the form is created, so that the quantity mask the screen works with has
        // three decimals: 12.5 prints as "12,500" and 1 as "1,000". The expected texts of the
        // tests below rest on this.
        Db().Exec("UPDATE dados_impressora SET decimal_estoque = 3 WHERE fk_empresa = 3");
        tela = ui::New<frm_relatorios_estoque>();
        tela->Show();
    }
    void TearDown() override {
        // A test may have unloaded the form, and a set-up that stopped early may have left the
        // pointer null, so both are asked before unloading. The form goes before the base tears
        // down what it worked on.
        if (tela && tela->IsLoaded()) tela->Unload();
        RelatoriosTest::TearDown();
    }
    // Call this before the first "Gerar" of a test that scripts its rows. It gives the shared
    // script a fresh state, so neither calls nor rows of an earlier test remain, and then puts the
    // three scripted mappers under the names the screen's mappers are created by.
    void Roteiriza() {
        RoteiroEstoque::Atual() = RoteiroEstoque{};
        // The registration is scoped, so a local one would end with this method. Kept in
        // registros_, it holds until the test object is destroyed, after TearDown.
        registros_.push_back(std::make_unique<com::ScopedClassRegistration>(
            "Jarnel.cMapRelatorioPosicaoEstoque", [] { return rt::ObjectPtr(std::make_shared<PosicaoRoteirizada>()); }));
        registros_.push_back(std::make_unique<com::ScopedClassRegistration>(
            "Jarnel.cMapRelatorioEstoqueFinanceiro",
            [] { return rt::ObjectPtr(std::make_shared<FinanceiroRoteirizado>()); }));
        registros_.push_back(std::make_unique<com::ScopedClassRegistration>(
            "Jarnel.cMapRelatoriosEnderecoEstoque",
            [] { return rt::ObjectPtr(std::make_shared<EnderecoRoteirizado>()); }));
    }
    // The nine check boxes of the position panel, for the tests that ask the same of each. The
    // pointers lead into the form, so the form must exist when this is called and must outlive the
    // list.
    std::vector<ui::CheckBox*> Marcas() {
        return {&tela->uchkESTApenasNegativas,   &tela->uchkESTApenasZeradas,         &tela->uchkESTAnaliseMovimentacao,
                &tela->uchkESTApenasDiferenca,   &tela->uchkESTMostrarTransito,       &tela->uchkESTApenasTransito,
                &tela->uchkESTMostrarEnderecos, &tela->uchkESTMostrarRastreabilidades, &tela->uchkESTApenasAtivos};
    }

    // gerar on the stream, then again with the rows made first
    // (materializada registered under the real mapper's name meanwhile):
    // the streamed run printed the texts given of campo, in order, and both
    // the same pages, line by line, into the one preview, which stays open
    // (nothing when no preview opened).
    rpt::Viewer* GeraComoAColecao(ui::CommandButton& gerar, const char* progid,
                                  std::function<rt::ObjectPtr()> materializada, const Textos& esperadas,
                                  const char* campo = "txtDescricao") {
        // The first click runs with whatever mapper is registered now, which for the callers below
        // is the real one and its stream.
        ui::user::Click(gerar);
        rpt::Viewer* v = UltimaPrevia();
        if (!v) {
            ADD_FAILURE() << "no preview";
            return nullptr;
        }
        // Taken as text before the second click: that run prints into the same viewer, so reading
        // v->Doc() afterwards would give the second run's pages and the comparison would hold by
        // itself.
        const auto fluxo = Paginas(v->Doc());
        Textos descricoes;
        for (int i = 0; i < v->Doc().PageCount(); ++i)
            for (const std::string& d : v->Doc().Page(i).Texts(campo)) descricoes.push_back(d);
        // Compared apart from the pages, because two runs that both printed nothing, or both
        // dropped the same item, would still agree with each other.
        EXPECT_EQ(descricoes, esperadas);
        {
            // The braces bound the registration: the click inside gets the replacement mapper, and
            // at the closing brace the name goes back, so the caller's next case streams again.
            com::ScopedClassRegistration registro(progid, std::move(materializada));
            ui::user::Click(gerar);
        }
        // The same viewer must have been reused. Otherwise v would still show the first run and
        // the page comparison below would compare that run with itself.
        EXPECT_EQ(UltimaPrevia(), v);
        EXPECT_EQ(fluxo, Paginas(v->Doc()));
        return v;
    }

    // Stops the clock at 15 March 2024. Being a member, it is set before SetUp runs, so the form
    // already opens under this date and its date fields show 15/03/2024.
    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
    // Held as a shared pointer so that TearDown can ask whether the form is still loaded. It is
    // null until SetUp has passed the base's set-up.
    std::shared_ptr<frm_relatorios_estoque> tela;
    // Owns the registrations made by Roteiriza. Emptying it in the middle of a test would end
    // them, and the next mapper created would no longer be a scripted one.
    std::vector<std::unique_ptr<com::ScopedClassRegistration>> registros_;
};

TEST_F(TelaEstoque, OpensOnTheStockPositionWithEveryDefault) {
    EXPECT_EQ(tela->Caption(), "Relatórios de Estoque");
    // The report kinds the tests meet are 3 for the position, 4 for the stock value and 7 for the
    // address movements. The screen opens on 3.
    EXPECT_EQ(tela->TipoRelatorio(), 3);
    // 11298816 is the colour of the chosen report's button and 11698954 that of the others, so
    // exactly one of the three carries the first value.
    EXPECT_EQ(tela->ubPosicaoEstoque.BackColor(), 11298816);
    EXPECT_EQ(tela->ubEstoqueFinanceiro.BackColor(), 11698954);
    EXPECT_EQ(tela->ubEnderecoEstoque.BackColor(), 11698954);
    EXPECT_TRUE(tela->ugbPosicaoEstoque.Visible());
    EXPECT_FALSE(tela->ugbEnderecoEstoque.Visible());
    struct Combo {
        ui::SuiteComboBox* combo;
        Textos itens;
    };
    // For each combo the whole list is compared in order, since the tests and the screen pick by
    // the text shown, and the first line must be the one chosen at the start.
    for (const Combo& c : {Combo{&tela->ucbESTTipoOrdem, {"Alfabética", "Numérica"}},
                           Combo{&tela->ucbESTTipoVisualizacao, {"Padrão", "Conferência"}},
                           Combo{&tela->ucbESTAgrupador, {"Nenhum", "Grupo", "Marca", "Fornecedor"}},
                           Combo{&tela->ucbESTTipoValor, {"Varejo", "Atacado"}},
                           Combo{&tela->ucbESTTipoCusto, {"Custo", "Custo Médio"}},
                           Combo{&tela->ucbESTPesquisarPor, {"Produto", "Fornecedor", "Marca", "Grupo de Produto"}}}) {
        SCOPED_TRACE(c.combo->Name());
        EXPECT_EQ(ItensEstoque(*c.combo), c.itens);
        EXPECT_EQ(c.combo->ListIndex(), 0);
    }
    for (ui::CheckBox* c : Marcas()) EXPECT_FALSE(c->IsChecked()) << c->Name();
    // Locked from the start because it has a meaning only together with the movement analysis,
    // which is unticked here.
    EXPECT_FALSE(tela->uchkESTApenasDiferenca.Enabled());
    EXPECT_EQ(tela->Seletor().eConsulta, eConsultaCadastro::ConsultaProduto);
    EXPECT_GT(tela->ucbESTCampo.ListCount(), 0);
    EXPECT_GT(tela->ucbESTCriterio.ListCount(), 0);
    EXPECT_EQ(tela->lblESTPesquisa.ListCount(), 0);
    // A negative top means that the waiting panel lies above the form's visible area. The same
    // test after a run shows that it was put back there.
    EXPECT_LT(tela->ugbAguarde.Top(), 0);
    // The three zeros after the point come from decimal_estoque = 3, set before the form was
    // created.
    EXPECT_EQ(tela->MascaraEstoque(), "##,###,##0.000");
}

TEST_F(TelaEstoque, TheControlsShownFollowTheReport) {
    struct Caso {
        ui::CommandButton* botao;
        int32_t tipo;
        bool posicao;  // the position panel's controls of kind 3 only
        Textos pesquisa;
    };
    // Shown for the position and hidden for the stock value. soFinanceiro below is the reverse,
    // and ambos must be visible under both, so a control put in the wrong list fails in one of the
    // two passes.
    ui::Control* soPosicao[] = {&tela->lblESTTipoVisualizacao, &tela->ucbESTTipoVisualizacao,
                                &tela->uchkESTAnaliseMovimentacao, &tela->uchkESTApenasDiferenca,
                                &tela->uchkESTMostrarRastreabilidades};
    ui::Control* soFinanceiro[] = {&tela->lblESTTipoValor,  &tela->ucbESTTipoValor,        &tela->lblESTTipoCusto,
                                   &tela->ucbESTTipoCusto, &tela->uchkESTMostrarTransito, &tela->uchkESTApenasTransito};
    ui::Control* ambos[] = {&tela->ucbESTTipoOrdem,         &tela->ucbESTAgrupador,      &tela->uchkESTApenasNegativas,
                            &tela->uchkESTApenasZeradas,    &tela->uchkESTMostrarEnderecos, &tela->uchkESTApenasAtivos,
                            &tela->ucbESTPesquisarPor,      &tela->utxtESTCondicao,      &tela->lblESTPesquisa};
    // The stock value goes first because the screen already stands on the position: this way both
    // clicks change the report, and the second one also proves that the position's controls come
    // back.
    for (const Caso& c : {Caso{&tela->ubEstoqueFinanceiro, 4, false, {"Produto", "Fornecedor", "Marca", "Grupo de Produto"}},
                          Caso{&tela->ubPosicaoEstoque, 3, true, {"Produto", "Fornecedor", "Marca", "Grupo de Produto"}}}) {
        SCOPED_TRACE(c.tipo);
        ui::user::Click(*c.botao);
        EXPECT_EQ(tela->TipoRelatorio(), c.tipo);
        EXPECT_EQ(c.botao->BackColor(), 11298816);
        for (ui::Control* x : soPosicao) EXPECT_EQ(x->EffectiveVisible(), c.posicao) << x->Name();
        for (ui::Control* x : soFinanceiro) EXPECT_EQ(x->EffectiveVisible(), !c.posicao) << x->Name();
        for (ui::Control* x : ambos) EXPECT_TRUE(x->EffectiveVisible()) << x->Name();
        EXPECT_EQ(ItensEstoque(tela->ucbESTPesquisarPor), c.pesquisa);
    }
    // The address movements have a panel of their own, so here whole panels are swapped, and the
    // search list differs as well: no supplier and no brand, but the stock address.
    ui::user::Click(tela->ubEnderecoEstoque);
    EXPECT_EQ(tela->TipoRelatorio(), 7);
    EXPECT_FALSE(tela->ugbPosicaoEstoque.Visible());
    EXPECT_TRUE(tela->ugbEnderecoEstoque.Visible());
    EXPECT_EQ(ItensEstoque(tela->ucbEEPesquisarPor), (Textos{"Produto", "Grupo de Produto", "Endereço de Estoque"}));
    EXPECT_EQ(tela->ucbEETipoRelatorio.Text(), "ANALÍTICO");
    EXPECT_EQ(tela->ucbEETipoMovimentacao.Text(), "ACERTO DE ENDEREÇO");
    EXPECT_EQ(tela->ucbEETipoMovimentacao.ListCount(), 7);
    // Both ends of the period start on the clock's day, so an untouched screen asks for one day's
    // movements, here 15 March 2024.
    EXPECT_EQ(tela->udpEEDataInicial.Text(), "15/03/2024");
    EXPECT_EQ(tela->udpEEDataFinal.Text(), "15/03/2024");
    EXPECT_EQ(tela->ubEELimpar.Caption(), "Restaurar Padrões");
    // The one search helper of the form must now work on this panel's combo. If it kept the
    // position panel's, a search here would follow a choice the user can't see.
    EXPECT_EQ(tela->Seletor().cbPesquisa, &tela->ucbEEPesquisarPor);
    EXPECT_EQ(tela->ubEnderecoEstoque.BackColor(), 11298816);
    EXPECT_EQ(tela->ubPosicaoEstoque.BackColor(), 11698954);
}

TEST_F(TelaEstoque, TheInterplayOfThePositionPanel) {
    struct Passo {
        ui::CheckBox* clicada;
        ui::CheckBox* limpa;  // cleared by the tick
    };
    // Each pair is tried both ways round, and the order matters: a click toggles, so the box
    // clicked must start clear. The first step of a pair ticks one box and clears the other, which
    // leaves the other ready to be clicked in the second step.
    for (const Passo& p : {Passo{&tela->uchkESTMostrarEnderecos, &tela->uchkESTMostrarRastreabilidades},
                           Passo{&tela->uchkESTMostrarRastreabilidades, &tela->uchkESTMostrarEnderecos},
                           Passo{&tela->uchkESTApenasZeradas, &tela->uchkESTApenasNegativas},
                           Passo{&tela->uchkESTApenasNegativas, &tela->uchkESTApenasZeradas},
                           Passo{&tela->uchkESTApenasTransito, &tela->uchkESTMostrarTransito},
                           Passo{&tela->uchkESTMostrarTransito, &tela->uchkESTApenasTransito}}) {
        SCOPED_TRACE(p.clicada->Name());
        // The transit pair is the stock value's.
        if (p.clicada == &tela->uchkESTApenasTransito) ui::user::Click(tela->ubEstoqueFinanceiro);
        // The partner is ticked beforehand so that there is something to clear; without this the
        // last check of the loop would hold even if the click did nothing to it.
        p.limpa->SetValue(ui::vbChecked);
        ui::user::Click(*p.clicada);
        EXPECT_TRUE(p.clicada->IsChecked());
        EXPECT_FALSE(p.limpa->IsChecked());
    }
    // The analysis drives "Apenas com Diferença".
    ui::user::Click(tela->ubPosicaoEstoque);
    // Ticking the analysis ticks the dependent box and unlocks it; the second click below undoes
    // both. The user may still untick the dependent box while the analysis is on, which Escolhe
    // further down relies on.
    ui::user::Click(tela->uchkESTAnaliseMovimentacao);
    EXPECT_TRUE(tela->uchkESTApenasDiferenca.IsChecked());
    EXPECT_TRUE(tela->uchkESTApenasDiferenca.Enabled());
    ui::user::Click(tela->uchkESTAnaliseMovimentacao);
    EXPECT_FALSE(tela->uchkESTApenasDiferenca.IsChecked());
    EXPECT_FALSE(tela->uchkESTApenasDiferenca.Enabled());

    // "Conferência" after "Marca": no grouping, six boxes cleared and locked.
    ui::user::Click(tela->uchkESTAnaliseMovimentacao);
    // The grouping, the analysis and the addresses are set before the view changes, so that
    // "Conferência" has a grouping to reset, ticks to clear and one tick, the addresses, that it
    // must leave alone.
    ui::user::ChooseItem(tela->ucbESTAgrupador, "Marca");
    ui::user::Click(tela->uchkESTMostrarEnderecos);
    ui::user::ChooseItem(tela->ucbESTTipoVisualizacao, "Conferência");
    EXPECT_EQ(tela->ucbESTAgrupador.Text(), "Nenhum");
    EXPECT_FALSE(tela->ucbESTAgrupador.Enabled());
    for (ui::CheckBox* c : {&tela->uchkESTApenasNegativas, &tela->uchkESTApenasZeradas,
                            &tela->uchkESTAnaliseMovimentacao, &tela->uchkESTApenasDiferenca,
                            &tela->uchkESTMostrarTransito, &tela->uchkESTApenasTransito}) {
        EXPECT_FALSE(c->IsChecked()) << c->Name();
        EXPECT_FALSE(c->Enabled()) << c->Name();
    }
    EXPECT_TRUE(tela->uchkESTMostrarEnderecos.IsChecked());
    // Going back unlocks the boxes but brings no tick back. The analysis is therefore off, and so
    // "Apenas com Diferença" stays locked although the view no longer forbids it.
    ui::user::ChooseItem(tela->ucbESTTipoVisualizacao, "Padrão");
    EXPECT_TRUE(tela->ucbESTAgrupador.Enabled());
    EXPECT_TRUE(tela->uchkESTAnaliseMovimentacao.Enabled());
    EXPECT_FALSE(tela->uchkESTApenasDiferenca.Enabled());

    // "Restaurar Padrão" clears everything again.
    ui::user::Click(tela->uchkESTApenasAtivos);
    // Two boxes are ticked at this point: the addresses, kept through both changes of view, and
    // "ApenasAtivos" from the click above. Both must be cleared by the button.
    ui::user::Click(tela->ubESTLimpar);
    for (ui::CheckBox* c : Marcas()) EXPECT_FALSE(c->IsChecked()) << c->Name();
}

TEST_F(TelaEstoque, TheFilterSummaryAndTheFilterObjects) {
    // With nothing in the list the summary is an empty collection, which the caller may count
    // without asking for null.
    EXPECT_EQ(tela->ObterFiltrosUtilizados()->Count(), 0);
    // 18 characters before the X's and 60 of them make 78, longer than the 50 that the summary
    // keeps. The expected text is thus the first 18 characters and 32 X's, followed by the line
    // break.
    const std::string longa = "Produto: 0042 -|- " + std::string(60, 'X');
    for (int i = 0; i < 4; ++i) tela->lblESTPesquisa.AddItem("Marca: " + std::to_string(i) + " -|- COCA-COLA");
    tela->lblESTPesquisa.AddItem(longa);
    auto filtros = tela->ObterFiltrosUtilizados();
    ASSERT_EQ(filtros->Count(), 5);
    for (int k = 2; k <= 6; ++k) {
        auto f = filtros->ItemAs<cDPFiltroRelatorio>(rt::Variant(std::to_string(k)));
        ASSERT_NE(f, nullptr) << k;
        EXPECT_EQ(f->IDColecao, k);
        EXPECT_EQ(f->Filtro, "Por:\r\n");
    }
    // The line break is added after the cut, so it doesn't count towards the 50 characters and a
    // cut line still ends in one.
    EXPECT_EQ(filtros->ItemAs<cDPFiltroRelatorio>(rt::Variant("2"))->Condicao, "Marca: 0 -|- COCA-COLA\r\n");
    EXPECT_EQ(filtros->ItemAs<cDPFiltroRelatorio>(rt::Variant("6"))->Condicao, longa.substr(0, 50) + "\r\n");

    ui::user::Click(tela->ubEnderecoEstoque);
    struct Caso {
        const char* digitado;
        const char* documento;
    };
    // The document number goes into the filter when it is wholly numeric. "12A" is dropped
    // altogether and not shortened to "12", and the empty field gives an empty text, as "ABC"
    // does.
    for (Caso c : {Caso{"12A", ""}, Caso{"ABC", ""}, Caso{"", ""}, Caso{"120", "120"}}) {
        SCOPED_TRACE(c.digitado);
        tela->utxtEENDocumento.SetText(c.digitado);
        auto f = tela->ObterDPTelaEnderecoEstoque();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->NumeroDocumento, c.documento);
    }
    // Five days after the end date, which is still the clock's 15/03/2024.
    tela->udpEEDataInicial.SetText("20/03/2024");
    ui::user::ChooseItem(tela->ucbEETipoMovimentacao, "ENTRADA");
    auto f = tela->ObterDPTelaEnderecoEstoque();
    // Not checked: a start after the end goes as shown.
    EXPECT_EQ(f->DataInicial, "20/03/2024");
    EXPECT_EQ(f->DataFinal, "15/03/2024");
    EXPECT_EQ(f->TipoMovimentacao, "ENTRADA");
    EXPECT_EQ(f->TipoRelatorio, "ANALÍTICO");
    // The filter carries the search helper's own collection of addresses, the same object and not
    // merely an equal one.
    EXPECT_EQ(f->Enderecos, tela->Seletor().colFiltroEnderecoEstoque());
}

TEST_F(TelaEstoque, GerarShowsTheLayoutTheChoicesName) {
    // No rows are given, so each case below prints a report without items; the preview must open
    // all the same and carry its title.
    Roteiriza();
    Db().Exec("UPDATE dados_impressora SET decimal_estoque = 3 WHERE fk_empresa = 3");
    struct Caso {
        const char* nome;
        std::function<void()> escolhe;
        const char* chamada;
        const char* layout;
        const char* titulo;
    };
    auto posicao = [this](const char* visualizacao, const char* agrupador) {
        // Captures the texts by value, and they are literals, so the function may run long after
        // posicao has returned. The grouping is chosen before the view because "Conferência" locks
        // the grouping combo.
        return [=, this] {
            ui::user::Click(tela->ubPosicaoEstoque);
            ui::user::ChooseItem(tela->ucbESTAgrupador, agrupador);
            ui::user::ChooseItem(tela->ucbESTTipoVisualizacao, visualizacao);
        };
    };
    auto financeiro = [this](const char* agrupador) {
        return [=, this] {
            ui::user::Click(tela->ubEstoqueFinanceiro);
            ui::user::ChooseItem(tela->ucbESTAgrupador, agrupador);
        };
    };
    auto endereco = [this](const char* tipo) {
        return [=, this] {
            ui::user::Click(tela->ubEnderecoEstoque);
            ui::user::ChooseItem(tela->ucbEETipoRelatorio, tipo);
        };
    };
    // The case "conferência" asks for the grouping "Marca" on purpose: the view resets it to
    // "Nenhum", so the checking layout must come out and not the grouped one.
    const Caso casos[] = {
        {"padrão", posicao("Padrão", "Nenhum"), "Posicao", "arPosicaoEstoque", "Posição de Estoque"},
        {"agrupado", posicao("Padrão", "Grupo"), "Posicao", "arPosicaoEstoqueAgrupado", "Posição de Estoque"},
        {"conferência", posicao("Conferência", "Marca"), "Posicao", "arPosicaoEstoqueConferencia",
         "Conferência de Estoque"},
        {"financeiro", financeiro("Nenhum"), "Financeiro", "arEstoqueFinanceiro", "Estoque Financeiro"},
        {"financeiro agrupado", financeiro("Fornecedor"), "Financeiro", "arEstoqueFinanceiroAgrupado",
         "Estoque Financeiro"},
        {"analítico", endereco("ANALÍTICO"), "Analitico", "arMovimentacaoEndEstoqueAnalitico",
         "Movimentações de Endereço de Estoque - Analítico"},
        {"sintético", endereco("SINTÉTICO POR ENDEREÇO"), "Sintetico", "arMovimentacaoEndEstoqueSintetico",
         "Movimentações de Endereço de Estoque - Sintético"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Emptied for each case, so that the comparison below sees this click's calls alone.
        RoteiroEstoque::Atual().chamadas.clear();
        c.escolhe();
        // The address panel has its own button; the position and the stock value share the other
        // one.
        ui::user::Click(tela->TipoRelatorio() == 7 ? tela->ubEEGerar : tela->ubESTGerar);
        EXPECT_EQ(RoteiroEstoque::Atual().chamadas, Textos{c.chamada});
        rpt::Viewer* v = UltimaPrevia();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Layout()->Name, c.layout);
        const rpt::Page p = v->Doc().Page(0);
        // The checking layout keeps its title in a control of another name than the other layouts
        // do.
        const Textos titulo = p.Texts(std::string_view(c.layout) == "arPosicaoEstoqueConferencia" ? "lbl_tiporelatorio"
                                                                                                   : "txtRelatorio");
        EXPECT_EQ(titulo, Textos{c.titulo});
        // A run must hand the screen back: enabled again and with the waiting panel out of sight.
        EXPECT_TRUE(tela->Enabled());
        EXPECT_LT(tela->ugbAguarde.Top(), 0);
        // Closed so that the next case must open its own preview; a leftover one could otherwise
        // pass for it in UltimaPrevia.
        v->Unload();
    }
    // The filter object of the last position run carries the screen's choices.
    ui::user::Click(tela->ubEstoqueFinanceiro);
    ui::user::ChooseItem(tela->ucbESTTipoValor, "Atacado");
    ui::user::ChooseItem(tela->ucbESTTipoCusto, "Custo Médio");
    ui::user::Click(tela->uchkESTApenasTransito);
    ui::user::Click(tela->ubESTGerar);
    // A reference into the object the shared script holds. It stays valid as long as no further
    // run replaces that filter, so no click may come between here and the last use of f.
    const auto& f = *RoteiroEstoque::Atual().filtro;
    EXPECT_EQ(f.Empresa(), "3");
    EXPECT_EQ(f.TipoValor, "Atacado");
    EXPECT_EQ(f.TipoCusto, "Custo Médio");
    // Of the two transit boxes only the clicked one reaches the filter; they exclude each other on
    // the screen.
    EXPECT_TRUE(f.ApenasQtdTransito);
    EXPECT_FALSE(f.MostarQtdTransito);
    EXPECT_EQ(f.Marcas, tela->Seletor().colFiltroMarca());
    // The layout gets the price type and the quantity mask from the screen directly, besides what
    // the filter says, so both are read from the layout object itself.
    auto* layout = dynamic_cast<arEstoqueFinanceiro*>(UltimaPrevia()->Layout().get());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->strTipoPreco, "Atacado");
    EXPECT_EQ(layout->strCasasDecimais, "##,###,##0.000");
}

TEST_F(TelaEstoque, ASecondRunRestartsTheSameLayoutInItsOnePreviewWithOnlyItsRows) {
    Roteiriza();
    // A row with a code and a stock of 1, enough to see in the second run both whose row is
    // printed and whether a total was carried over.
    auto produto = [](const char* codigo) {
        auto p = std::make_shared<cDPPosicaoEstoqueItem>();
        p->Codigo = codigo;
        p->Estoque = 1;
        return p;
    };
    RoteiroEstoque::Atual().linhas = UmaLinha(produto("PRIMEIRO"));
    ui::user::Click(tela->ubESTGerar);
    rpt::Viewer* primeira = UltimaPrevia();
    ASSERT_NE(primeira, nullptr);
    auto layout = primeira->Layout();
    RoteiroEstoque::Atual().linhas = UmaLinha(produto("SEGUNDO"));
    ui::user::Click(tela->ubESTGerar);
    rpt::Viewer* segunda = UltimaPrevia();
    ASSERT_EQ(segunda, primeira);
    // Counted as well, because the last preview being the first one would not show an extra window
    // opened in between.
    EXPECT_EQ(Previas().size(), 1u);
    EXPECT_EQ(segunda->Layout(), layout);
    EXPECT_EQ(segunda->Doc().Page(0).Texts("txtCodigo"), Textos{"SEGUNDO"});
    // The second run has one row with a stock of 1. Had the first run's total stayed in the reused
    // layout, this would read "2,000".
    EXPECT_EQ(segunda->Doc().Page(0).Texts("txtEstoqueTotal"), Textos{"1,000"});
}

TEST_F(TelaEstoque, AnEmptyConditionIsRefusedAndASearchFillsThePickersList) {
    // The table is left with the single supplier 7, so the search by code further down has one
    // possible answer.
    Db().Exec("DELETE FROM fornecedor; INSERT INTO fornecedor (codigo, razao_social) VALUES (7, 'DISTRIBUIDORA SUL')");
    // Announced before the key is pressed, because the box comes up while that key is being
    // handled.
    caixas->ExpectMsgBox();
    ui::user::Focus(tela->utxtESTCondicao);
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(caixas->LastBox().prompt, "Campo de pesquisa vazio!");
    EXPECT_EQ(tela->lblESTPesquisa.ListCount(), 0);

    ui::user::ChooseItem(tela->ucbESTPesquisarPor, "Fornecedor");
    ui::user::ChooseItem(tela->ucbESTCriterio, "Igual");
    ui::user::Focus(tela->utxtESTCondicao);
    ui::user::Type(tela->utxtESTCondicao, "7");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    ASSERT_EQ(tela->lblESTPesquisa.ListCount(), 1);
    // The line has the field, the code and the name, in the same form that ObterFiltrosUtilizados
    // takes over as a condition. The code itself goes into the helper's collection, checked next.
    EXPECT_EQ(tela->lblESTPesquisa.List(0), "Fornecedor: 7 -|- DISTRIBUIDORA SUL");
    EXPECT_EQ(tela->Seletor().colFiltroFornecedor()->Count(), 1);
    // Delete drops the line and its code.
    ui::user::ChooseItem(tela->lblESTPesquisa, 0);
    ui::user::Focus(tela->lblESTPesquisa);
    // The line shown and the code in the collection must go together. If the code stayed behind,
    // the report would still be filtered by a supplier that the screen no longer lists.
    ui::user::PressKey(*tela, ui::vbKeyDelete);
    EXPECT_EQ(tela->lblESTPesquisa.ListCount(), 0);
    EXPECT_EQ(tela->Seletor().colFiltroFornecedor()->Count(), 0);
}

// The real mapper: products grouped by their principal supplier, a product
// without one under "SEM FORNECEDOR".
TEST_F(TelaEstoque, PositionBySupplierOnTheDatabase) {
    // Nothing is scripted in this test, so the tables named here decide the page. B gets no row in
    // fornecedor_produtos and so has no principal supplier; balances, batches and tracking are
    // emptied so that nothing prints under the items.
    Db().Exec(
        "DELETE FROM produto; DELETE FROM estoque; DELETE FROM fornecedor; DELETE FROM fornecedor_produtos; "
        "DELETE FROM tb_endereco_estoque_saldo; DELETE FROM tb_rastreabilidade; DELETE FROM movimento_lote; "
        "INSERT INTO fornecedor (codigo, razao_social) VALUES (1, 'ALFA DISTRIBUIDORA'); "
        "INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo) VALUES "
        "('A', 1, 'ARRUELA', 'UN', '01'), ('B', 2, 'BUCHA', 'PC', '01'); "
        "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES "
        "(3, 'A', '01', 12.5), (3, 'B', '01', 3); "
        "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES ('A', 3, 1, 1)");
    ui::user::ChooseItem(tela->ucbESTAgrupador, "Fornecedor");
    ui::user::Click(tela->ubESTGerar);
    rpt::Viewer* v = UltimaPrevia();
    ASSERT_NE(v, nullptr);
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("txtAgrupador"), (Textos{"ALFA DISTRIBUIDORA", "SEM FORNECEDOR"}));
    EXPECT_EQ(p.Texts("txtDescricao"), (Textos{"ARRUELA", "BUCHA"}));
    EXPECT_EQ(p.Texts("txtEstoque"), (Textos{"12,500", "3,000"}));
    // The sum over both groups: 12.5 of A and 3 of B.
    EXPECT_EQ(p.Texts("txtEstoqueTotalGeral"), Textos{"15,500"});
}

TEST_F(TelaEstoque, ThePlainPositionStreamsItsItemsFromTheDatabaseAcrossBlocks) {
    LinhasPorBloco(2);  // five items in three blocks
    // Sets the block size back when the test ends, by whatever way: a failed ASSERT returns from
    // the test at once, and a plain call on the last line would then be skipped and leave blocks
    // of two to later tests.
    struct Volta {
        ~Volta() { LinhasPorBloco(0); }
    } volta;
    // The quantities add up to 12.5 + 3 + 1 + 0.25 + 4 = 20.75. Five items over blocks of two also
    // make the last block a partly filled one.
    Db().Exec(
        "DELETE FROM produto; DELETE FROM estoque; DELETE FROM fornecedor_produtos; "
        "DELETE FROM tb_endereco_estoque_saldo; DELETE FROM tb_rastreabilidade; DELETE FROM movimento_lote; "
        "INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo) VALUES "
        "('A', 1, 'ARRUELA', 'UN', '01'), ('B', 2, 'BUCHA', 'PC', '01'), ('C', 3, 'CHAVE', 'UN', '01'), "
        "('D', 4, 'DOBRADICA', 'UN', '01'), ('E', 5, 'ESPATULA', 'UN', '01'); "
        "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES "
        "(3, 'A', '01', 12.5), (3, 'B', '01', 3), (3, 'C', '01', 1), (3, 'D', '01', 0.25), (3, 'E', '01', 4)");
    ui::user::ChooseItem(tela->ucbESTAgrupador, "Nenhum");
    ui::user::Click(tela->ubESTGerar);
    rpt::Viewer* v = UltimaPrevia();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->Doc().PageCount(), 1);
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("txtDescricao"), (Textos{"ARRUELA", "BUCHA", "CHAVE", "DOBRADICA", "ESPATULA"}));
    EXPECT_EQ(p.Texts("txtEstoque"), (Textos{"12,500", "3,000", "1,000", "0,250", "4,000"}));
    EXPECT_EQ(p.Texts("txtEstoqueTotal"), Textos{"20,750"});
    // The layout keeps no stream for a next run.
    EXPECT_EQ(rpt::DefaultInstance<arPosicaoEstoque>()->linhas, nullptr);
}

// The real mapper with the rows made first, as a collection: the position
// as it printed before its rows streamed.
class PosicaoMaterializada : public cIMapRelatorioPosicaoEstoque {
public:
    // Takes the real mapper ready made. It must have been created before this class is registered
    // under the real mapper's name.
    explicit PosicaoMaterializada(std::shared_ptr<cIMapRelatorioPosicaoEstoque> real) : real_(std::move(real)) {}
    // Passes the collection request on unchanged, filter included, so a difference between the two
    // runs can come only from the way the rows reach the layout.
    std::shared_ptr<rt::Collection> ObterItensPosicaoEstoque(std::shared_ptr<cDPFiltrosEstoque>& f) override {
        return real_->ObterItensPosicaoEstoque(f);
    }

private:
    std::shared_ptr<cIMapRelatorioPosicaoEstoque> real_;
};


// Seven products in two groups, one without a group, over blocks of two
// rows: incoming invoices make the processed quantity of some equal to
// their stock, batches and an address balance print under theirs.
class PosicaoEmFluxo : public TelaEstoque {
protected:
    // The stock and the invoices are chosen against each other: B has 3 and E has 6, and as much
    // came in, so they show no difference; C has 4 but 1 came in; A, D, F and G have no invoice. G
    // has no group, A has a batch and C an address balance.
    void SetUp() override {
        TelaEstoque::SetUp();
        LinhasPorBloco(2);
        Db().Exec(
            "DELETE FROM produto; DELETE FROM estoque; DELETE FROM fornecedor; DELETE FROM fornecedor_produtos; "
            "DELETE FROM grupo; DELETE FROM tb_marca; DELETE FROM tb_endereco_estoque; "
            "DELETE FROM tb_endereco_estoque_saldo; DELETE FROM tb_rastreabilidade; DELETE FROM movimento_lote; "
            "DELETE FROM movimento_nota_fiscal_entrada; DELETE FROM movimento_cabecalho_nota_fiscal_entrada; "
            "DELETE FROM movimento_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM movimento_orcamento; DELETE FROM tb_inventario; DELETE FROM tb_item_inventario; "
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo) VALUES (0, '0', '0'); "
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'FERRAGENS'), ('02', 'TINTAS'); "
            "INSERT INTO fornecedor (codigo, razao_social) VALUES (1, 'ALFA DISTRIBUIDORA'); "
            "INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo, controle_lote) VALUES "
            "('A', 1, 'ARRUELA', 'UN', '01', 1), ('B', 2, 'BUCHA', 'PC', '01', 0), ('C', 3, 'CHAVE', 'UN', '01', 0), "
            "('D', 4, 'DOBRADICA', 'UN', '02', 0), ('E', 5, 'ESMALTE', 'LT', '02', 0), "
            "('F', 6, 'FUNDO PREPARADOR', 'LT', '02', 0), ('G', 7, 'GRAMPO', 'UN', NULL, 0); "
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES "
            "(3, 'A', '01', 12.5), (3, 'B', '01', 3), (3, 'C', '01', 4), (3, 'D', '02', 0.25), (3, 'E', '02', 6), "
            "(3, 'F', '02', 2), (3, 'G', '', 9); "
            "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
            "('A', 3, 1, 1), ('D', 3, 1, 1), ('E', 3, 1, 1); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, data_de_entrada) VALUES "
            "(3, 1, '2024-03-02'); "
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
            "influencia_estoque) VALUES (1, 3, 1, 'B', 3, 'S'), (2, 3, 1, 'C', 1, 'S'), (3, 3, 1, 'E', 6, 'S'); "
            "INSERT INTO movimento_lote (empresa, codigo_produto, codigo_fornecedor, numero_lote, data_fabricacao, "
            "data_vencimento, qtde_atual, preco_consumidor, status) VALUES "
            "(3, 'A', 1, 'L-7', '2024-01-10', '2025-01-10', 5, 2, 'E'); "
            "INSERT INTO tb_endereco_estoque (fk_empresa, pk_endereco_estoque, descricao) VALUES (3, 1, 'PRATELEIRA'); "
            "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) VALUES "
            "(3, 1, 'C', 4)");
    }
    void TearDown() override {
        // The block size is not part of the fixture's state, so it must be set back here or later
        // tests would read in blocks of two as well.
        LinhasPorBloco(0);
        TelaEstoque::TearDown();
    }
    // Clicks when the state differs from the one wanted, since a click toggles. Going through the
    // click and not SetValue lets the form react as it does for a user, including what the click
    // changes in other boxes.
    void Marca(ui::CheckBox& caixa, bool marcada) {
        if (caixa.IsChecked() != marcada) ui::user::Click(caixa);
    }
    // The screen set for a run: view, grouping, analysis, only the
    // differences, addresses.
    void Escolhe(const char* visualizacao, const char* agrupador, bool analise, bool diferenca, bool enderecos) {
        // The order matters. "Padrão" comes first because "Conferência" from an earlier case locks
        // the grouping and the analysis. The analysis comes before the differences because ticking
        // it ticks them too: for analysis without differences, the next call clicks that tick off
        // again. The view comes last, since it may clear what was set. Differences without
        // analysis can't be asked for, their box being locked.
        ui::user::ChooseItem(tela->ucbESTTipoVisualizacao, "Padrão");
        ui::user::ChooseItem(tela->ucbESTAgrupador, agrupador);
        Marca(tela->uchkESTAnaliseMovimentacao, analise);
        Marca(tela->uchkESTApenasDiferenca, diferenca);
        Marca(tela->uchkESTMostrarEnderecos, enderecos);
        ui::user::ChooseItem(tela->ucbESTTipoVisualizacao, visualizacao);
    }
};

// Each choice prints from the stream the pages the collection printed: the
// same groups, items, batches, addresses and totals, line by line.
TEST_F(PosicaoEmFluxo, EachChoicePrintsThePagesItsCollectionPrinted) {
    struct Caso {
        const char* visualizacao;
        const char* agrupador;
        bool analise, diferenca, enderecos;
        Textos descricoes;  // what the streamed run printed, in order
    };
    // The groups come in the order of their printed names: "SEM GRUPO" falls between FERRAGENS and
    // TINTAS, so GRAMPO prints after CHAVE. By supplier, ARRUELA, DOBRADICA and ESMALTE belong to
    // ALFA DISTRIBUIDORA and the other four to "SEM FORNECEDOR".
    const Caso casos[] = {
        {"Padrão", "Grupo", false, false, true,
         {"ARRUELA", "BUCHA", "CHAVE", "GRAMPO", "DOBRADICA", "ESMALTE", "FUNDO PREPARADOR"}},
        {"Padrão", "Fornecedor", true, false, false,
         {"ARRUELA", "DOBRADICA", "ESMALTE", "BUCHA", "CHAVE", "FUNDO PREPARADOR", "GRAMPO"}},
        // B and E came in as much as they hold: no difference.
        {"Padrão", "Grupo", true, true, true, {"ARRUELA", "CHAVE", "GRAMPO", "DOBRADICA", "FUNDO PREPARADOR"}},
        {"Padrão", "Nenhum", true, true, false, {"ARRUELA", "CHAVE", "DOBRADICA", "FUNDO PREPARADOR", "GRAMPO"}},
        {"Padrão", "Nenhum", true, true, true, {"ARRUELA", "CHAVE", "DOBRADICA", "FUNDO PREPARADOR", "GRAMPO"}},
        {"Conferência", "Nenhum", false, false, false,
         {"ARRUELA", "BUCHA", "CHAVE", "DOBRADICA", "ESMALTE", "FUNDO PREPARADOR", "GRAMPO"}},
    };
    // Created before GeraComoAColecao registers the replacement under the same name; created later
    // it could itself be the replacement, and the second run would not reach the real one.
    auto real = cCrdRelatorios().CrieMapRelatorioPosicaoEstoque();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.visualizacao) + " " + c.agrupador + (c.analise ? " análise" : "") +
                     (c.diferenca ? " diferença" : ""));
        Escolhe(c.visualizacao, c.agrupador, c.analise, c.diferenca, c.enderecos);
        rpt::Viewer* v = GeraComoAColecao(
            tela->ubESTGerar, "Jarnel.cMapRelatorioPosicaoEstoque",
            [real] { return rt::ObjectPtr(std::make_shared<PosicaoMaterializada>(real)); }, c.descricoes);
        ASSERT_NE(v, nullptr);
        if (auto agrupado = std::dynamic_pointer_cast<arPosicaoEstoqueAgrupado>(v->Layout())) {
            // The open preview keeps no walk of the rows.
            EXPECT_EQ(agrupado->linhas, nullptr);
            EXPECT_EQ(dynamic_cast<rpt::SubReport&>(agrupado->Sections("Detail").Controls("SubReport1")).Report,
                      nullptr);
        }
        // Ends the preview so that the next case, which may use another layout, starts without one
        // open.
        v->Unload();
    }
}

// The rows stop coming mid-way: the host's address read of the first item
// waits on a lock the test holds while the cursor's server session is ended,
// once it gave its second block (or its first); the cut, inside a list of
// items (a supplier's, under the grouped position), is reported under that
// list and no preview shows.
TEST_F(PosicaoEmFluxo, AReportWhoseRowsStopComingShowsNoPreview) {
    struct Caso {
        const char* visualizacao;
        const char* agrupador;
        bool analise;
        const char* origem;
        const char* linhas;
    };
    const Caso casos[] = {
        {"Padrão", "Fornecedor", false, "arPosicaoEstoqueAgrupadoDetalhe", "7"},
        // Only the differences: five items, counted by the statement.
        {"Padrão", "Nenhum", true, "arPosicaoEstoque", "5"},
        {"Conferência", "Nenhum", false, "arPosicaoEstoqueConferencia", "7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.visualizacao) + " " + c.agrupador);
        // The addresses are asked for in every case: reading them for the first item is what makes
        // the run wait on the locked table. The same flag sets the analysis and the differences,
        // as the second needs the first.
        Escolhe(c.visualizacao, c.agrupador, c.analise, c.analise, true);
        // Boxes of the case before would otherwise be counted in the check for exactly one box.
        caixas->Clear();
        caixas->ExpectInputBox("");  // the error report's request for what the user was doing
        // An access exclusive lock keeps even a plain SELECT waiting, so the report stops at its
        // first address read with the cursor already open. The BEGIN is needed because a table
        // lock lasts as long as its transaction.
        Db().Exec("BEGIN; LOCK TABLE tb_endereco_estoque_saldo IN ACCESS EXCLUSIVE MODE");
        ASSERT_TRUE(
            AgeNaSessao(kCursorOciosoNaEspera, "pg_terminate_backend", [&] { ui::user::Click(tela->ubESTGerar); }));
        EXPECT_EQ(UltimaPrevia(), nullptr);
        // One box and no more: the cut must not be reported a second time by the grouped layout
        // around the list, nor be followed by another message.
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        const std::string& texto = caixas->LastBox().prompt;
        EXPECT_NE(texto.find(std::string(c.origem) + " - ActiveReport_FetchData"), std::string::npos) << texto;
        // With blocks of two, the first row that can't be had is row 3 after one block or row 5
        // after two; hence [35]. The total is that of the statement: all 7 items, or 5 when B and
        // E drop out for having no difference.
        EXPECT_TRUE(std::regex_search(texto, std::regex(std::string("A leitura do relatório foi interrompida na linha "
                                                                    "[35] de ") + c.linhas +
                                                        ": a conexão com o banco de dados foi perdida\\.")))
            << texto;
        EXPECT_TRUE(tela->Enabled());
    }
}

// The real stock-value mapper with the rows made first, as a collection:
// the report as it printed before its rows streamed.
class EstoqueFinanceiroMaterializado : public cIMapRelatorioEstoqueFinanceiro {
public:
    // Like PosicaoMaterializada, it must be given a real mapper created before its own
    // registration.
    explicit EstoqueFinanceiroMaterializado(std::shared_ptr<cIMapRelatorioEstoqueFinanceiro> real)
        : real_(std::move(real)) {}
    std::shared_ptr<rt::Collection> ObterItensEstoqueFinanceiro(std::shared_ptr<cDPFiltrosEstoque>& f) override {
        return real_->ObterItensEstoqueFinanceiro(f);
    }

private:
    std::shared_ptr<cIMapRelatorioEstoqueFinanceiro> real_;
};

// The same seven products valued: costs, prices, some in transit (one with
// no transit recorded, one with no cost), over blocks of two rows.
class EstoqueFinanceiroEmFluxo : public PosicaoEmFluxo {
protected:
    void SetUp() override {
        PosicaoEmFluxo::SetUp();
        // The general updates come before the particular ones, which overwrite them. In the end F
        // has no cost, E sells at 10.75, A and E have 2 in transit, C's transit is unknown and the
        // others have 0.
        Db().Exec(
            "UPDATE produto SET custo = 1.5, custo_medio = 1.25, preco_varejo = 3, preco_atacado = 2.5; "
            "UPDATE produto SET custo = NULL WHERE codigo = 'F'; "
            "UPDATE produto SET preco_varejo = 10.75, custo_medio = 7.333 WHERE codigo = 'E'; "
            "UPDATE estoque SET qtde_transito = 0 WHERE empresa = 3; "
            "UPDATE estoque SET qtde_transito = 2 WHERE empresa = 3 AND codigo_do_produto IN ('A', 'E'); "
            "UPDATE estoque SET qtde_transito = NULL WHERE empresa = 3 AND codigo_do_produto = 'C'");
        // Chooses the stock value once the tables are ready, so that Valora finds the transit box
        // and the price and cost combos on show.
        ui::user::Click(tela->ubEstoqueFinanceiro);
    }
    // The screen set for a run: grouping, cost, price, net of transit, addresses. It stays on the
    // stock value's panel and assumes that SetUp has chosen it.
    void Valora(const char* agrupador, const char* custo, const char* valor, bool transito, bool enderecos) {
        ui::user::ChooseItem(tela->ucbESTAgrupador, agrupador);
        ui::user::ChooseItem(tela->ucbESTTipoCusto, custo);
        ui::user::ChooseItem(tela->ucbESTTipoValor, valor);
        Marca(tela->uchkESTMostrarTransito, transito);
        Marca(tela->uchkESTMostrarEnderecos, enderecos);
    }
};

// Each choice prints from the stream the pages the collection printed: the
// same groups, items, address balances, group totals (summed by the server
// before the group's first item) and grand totals, line by line.
TEST_F(EstoqueFinanceiroEmFluxo, EachChoicePrintsThePagesItsCollectionPrinted) {
    struct Caso {
        const char* agrupador;
        const char* custo;
        const char* valor;
        bool transito, enderecos;
        Textos descricoes;  // what the streamed run printed, in order
    };
    // No product was given a brand, so under "Marca" all seven fall into one group and come out in
    // the same order as without grouping, though through the grouped layout.
    const Caso casos[] = {
        {"Nenhum", "Custo", "Varejo", false, true,
         {"ARRUELA", "BUCHA", "CHAVE", "DOBRADICA", "ESMALTE", "FUNDO PREPARADOR", "GRAMPO"}},
        {"Grupo", "Custo Médio", "Atacado", false, true,
         {"ARRUELA", "BUCHA", "CHAVE", "GRAMPO", "DOBRADICA", "ESMALTE", "FUNDO PREPARADOR"}},
        // Net of the transit: C's unknown transit leaves its quantity
        // unknown, counted as 0 in the totals.
        {"Fornecedor", "Custo", "Varejo", true, false,
         {"ARRUELA", "DOBRADICA", "ESMALTE", "BUCHA", "CHAVE", "FUNDO PREPARADOR", "GRAMPO"}},
        {"Marca", "Custo Médio", "Varejo", false, false,
         {"ARRUELA", "BUCHA", "CHAVE", "DOBRADICA", "ESMALTE", "FUNDO PREPARADOR", "GRAMPO"}},
    };
    auto real = cCrdRelatorios().CrieMapRelatorioEstoqueFinanceiro();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.agrupador) + " " + c.custo + " " + c.valor + (c.transito ? " trânsito" : ""));
        Valora(c.agrupador, c.custo, c.valor, c.transito, c.enderecos);
        rpt::Viewer* v = GeraComoAColecao(
            tela->ubESTGerar, "Jarnel.cMapRelatorioEstoqueFinanceiro",
            [real] { return rt::ObjectPtr(std::make_shared<EstoqueFinanceiroMaterializado>(real)); }, c.descricoes);
        ASSERT_NE(v, nullptr);
        if (auto agrupado = std::dynamic_pointer_cast<arEstoqueFinanceiroAgrupado>(v->Layout())) {
            // The open preview keeps no walk of the rows.
            EXPECT_EQ(agrupado->linhas, nullptr);
            EXPECT_EQ(dynamic_cast<rpt::SubReport&>(agrupado->Sections("Detail").Controls("SubReport1")).Report,
                      nullptr);
        } else {
            EXPECT_EQ(std::dynamic_pointer_cast<arEstoqueFinanceiro>(v->Layout())->linhas, nullptr);
        }
        v->Unload();
    }
}

// A group's totals print with its title, before its items, so the server
// sums them; the grand total adds the groups' totals.
TEST_F(EstoqueFinanceiroEmFluxo, TheGrandTotalAddsTheGroupsTotalsTheServerSummed) {
    Valora("Grupo", "Custo", "Varejo", false, false);
    ui::user::Click(tela->ubESTGerar);
    rpt::Viewer* v = UltimaPrevia();
    ASSERT_NE(v, nullptr);
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("txtAgrupador"), (Textos{"FERRAGENS", "SEM GRUPO", "TINTAS"}));
    // 36.75 units at 1.50 and 3.00, less F's 2 without a cost, and E's 6
    // at 10.75 instead of 3.00.
    EXPECT_EQ(p.Texts("txtQtdTotal"), Textos{"36,750"});
    // F's 2 units are left out for want of a cost: 34.75 x 1.50 = 52.125.
    EXPECT_EQ(p.Texts("TotalizadorCustoTotal"), Textos{"52,125"});
    // F does have a price and counts here: 30.75 x 3.00 = 92.25 for all but E, plus 6 x 10.75 =
    // 64.50 for E, gives 156.75.
    EXPECT_EQ(p.Texts("txtVlrTotalGeral"), Textos{"156,750"});
}

// The rows stop coming mid-way (the address read of the first item waits on
// a lock while the cursor's session is ended): no preview, the cut reported
// under the list it cut.
TEST_F(EstoqueFinanceiroEmFluxo, AReportWhoseRowsStopComingShowsNoPreview) {
    struct Caso {
        const char* agrupador;
        const char* origem;
    };
    // Under a grouping, the items are read by the detail layout inside the grouped one, so the
    // report must name that inner layout.
    const Caso casos[] = {{"Nenhum", "arEstoqueFinanceiro"}, {"Fornecedor", "arEstoqueFinanceiroAgrupadoDetalhe"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.agrupador);
        // The last argument turns the addresses on; without them the run would not touch the
        // locked table and would not wait.
        Valora(c.agrupador, "Custo", "Varejo", false, true);
        caixas->Clear();
        caixas->ExpectInputBox("");  // the error report's request for what the user was doing
        Db().Exec("BEGIN; LOCK TABLE tb_endereco_estoque_saldo IN ACCESS EXCLUSIVE MODE");
        ASSERT_TRUE(AgeNaSessao(kCursorOciosoNaEspera, "pg_terminate_backend", [&] { ui::user::Click(tela->ubESTGerar); }));
        EXPECT_EQ(UltimaPrevia(), nullptr);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        const std::string& texto = caixas->LastBox().prompt;
        EXPECT_NE(texto.find(std::string(c.origem) + " - ActiveReport_FetchData"), std::string::npos) << texto;
        EXPECT_TRUE(std::regex_search(texto, std::regex("A leitura do relatório foi interrompida na linha [35] de 7: a "
                                                        "conexão com o banco de dados foi perdida\\.")))
            << texto;
        EXPECT_TRUE(tela->Enabled());
    }
}

// A store's address movements of March 2026 over blocks of two rows.
class MovimentosEmFluxo : public TelaEstoque {
protected:
    // The period has to be typed in: the clock stands in March 2024, so the default dates would
    // leave out the movements of March 2026. Products and addresses are inserted before the
    // movements that refer to them.
    void SetUp() override {
        TelaEstoque::SetUp();
        LinhasPorBloco(2);
        Db().Exec(
            "DELETE FROM produto; DELETE FROM tb_endereco_estoque; DELETE FROM tb_movimento_endereco_estoque; "
            "DELETE FROM tb_acerto_endereco_estoque; DELETE FROM movimento_nota_fiscal_entrada; "
            "DELETE FROM movimento_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM movimento_orcamento; "
            "INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo) VALUES "
            "('P1', 1, 'ARRUELA', 'UN', '01'), ('P2', 2, 'BUCHA', 'PC', '02'), ('P3', 3, 'CHAVE', 'UN', '01'), "
            "('P4', 4, 'DOBRADICA', 'UN', '01'); "
            "INSERT INTO tb_endereco_estoque (fk_empresa, pk_endereco_estoque, descricao) VALUES (3, 1, 'LOJA'), (3, "
            "2, 'DEPOSITO')");
        Db().Exec(kMovimentosEnderecoDeMarco);
        ui::user::Click(tela->ubEnderecoEstoque);
        PoeTexto(tela->udpEEDataInicial, "01/03/2026");
        PoeTexto(tela->udpEEDataFinal, "31/03/2026");
        ui::user::ChooseItem(tela->ucbEETipoRelatorio, "ANALÍTICO");
    }
    void TearDown() override {
        LinhasPorBloco(0);
        TelaEstoque::TearDown();
    }
};

// The real mapper with the movements made first, as a collection.
class MovimentosMaterializados : public cIMapRelatoriosEnderecoEstoque {
public:
    explicit MovimentosMaterializados(std::shared_ptr<cIMapRelatoriosEnderecoEstoque> real) : real_(std::move(real)) {}
    // Answers the analytic movements alone, which is the one report these tests run; the other
    // methods stay as the interface has them.
    std::shared_ptr<rt::Collection> ObterMovimentacoesAnalitico(std::shared_ptr<cDPFiltrosEnderecoEstoque>& f) override {
        return real_->ObterMovimentacoesAnalitico(f);
    }

private:
    std::shared_ptr<cIMapRelatoriosEnderecoEstoque> real_;
};

// The analytic movements print from the stream the pages the collection
// printed, in the same order (the statement orders them: a cursor's rows
// came in another order than the same statement's without one), with the
// entries, the exits without their sign and the balance.
TEST_F(MovimentosEmFluxo, TheAnalyticMovementsPrintThePagesTheirCollectionPrinted) {
    auto real = cCrdRelatorios().CrieMapRelatoriosEnderecoEstoque();
    rpt::Viewer* v = GeraComoAColecao(
        tela->ubEEGerar, "Jarnel.cMapRelatoriosEnderecoEstoque",
        [real] { return rt::ObjectPtr(std::make_shared<MovimentosMaterializados>(real)); },
        // By date, a day's as recorded.
        {"-5,000", "4,000", "-3,000", "-1,000", "2,000", "-24,000", "-6,000"}, "txtQuantidade");
    ASSERT_NE(v, nullptr);
    // The totals are read from the last page, since they print after the movements.
    const rpt::Page p = v->Doc().Page(v->Doc().PageCount() - 1);
    // 4 + 2 came in; 5 + 3 + 1 + 24 + 6 = 39 went out, printed without a sign; the balance is 6 -
    // 39 = -33.
    EXPECT_EQ(p.Texts("txtTotalEntradas"), Textos{"6,000"});
    EXPECT_EQ(p.Texts("txtTotalSaidas"), Textos{"39,000"});
    EXPECT_EQ(p.Texts("txtSaldoFinal"), Textos{"-33,000"});
    EXPECT_EQ(std::dynamic_pointer_cast<arMovimentacaoEndEstoqueAnalitico>(v->Layout())->linhas, nullptr);
}

// The real cursor, its server session ended by the test as the third
// movement is asked for.
class MovimentosCortados : public cIMapRelatoriosEnderecoEstoque {
public:
    MovimentosCortados(std::shared_ptr<cIMapRelatoriosEnderecoEstoque> real, std::function<void()> corta)
        : real_(std::move(real)), corta_(std::move(corta)) {}
    // Overrides the stream and not the collection: the cut needs a real cursor that is open and
    // partly read. The wrapper runs corta_ when the third row is asked for, and a null from the
    // real mapper is passed on as null.
    std::shared_ptr<LinhasRelatorio> ObterLinhasMovimentacoesAnalitico(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>& f) override {
        auto linhas = real_->ObterLinhasMovimentacoesAnalitico(f);
        return linhas ? std::make_shared<LinhasCortadas>(linhas, 3, corta_) : nullptr;
    }

private:
    std::shared_ptr<cIMapRelatoriosEnderecoEstoque> real_;
    std::function<void()> corta_;
};

// The movements stop coming mid-way (the cursor's server session ended
// between two blocks): no preview, the cut reported.
TEST_F(MovimentosEmFluxo, AnAnalyticReportWhoseMovementsStopComingShowsNoPreview) {
    auto real = cCrdRelatorios().CrieMapRelatoriosEnderecoEstoque();
    // The factory refers to the local variable real. The registration is declared after it, so it
    // is destroyed first and can't be used once real is gone.
    com::ScopedClassRegistration cortados("Jarnel.cMapRelatoriosEnderecoEstoque", [&] {
        return rt::ObjectPtr(std::make_shared<MovimentosCortados>(real, [&] { EncerraCursores(); }));
    });
    caixas->ExpectInputBox("");  // the error report's request for what the user was doing
    ui::user::Click(tela->ubEEGerar);
    EXPECT_EQ(UltimaPrevia(), nullptr);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    const std::string& texto = caixas->LastBox().prompt;
    EXPECT_NE(texto.find("arMovimentacaoEndEstoqueAnalitico - ActiveReport_FetchData"), std::string::npos) << texto;
    // The cut comes as the third of the 7 movements is asked for. Row 3 is named if the second
    // block had not been fetched by then, row 5 if it had and its two rows could still be used.
    EXPECT_TRUE(std::regex_search(texto, std::regex("A leitura do relatório foi interrompida na linha [35] de 7: a "
                                                    "conexão com o banco de dados foi perdida\\.")))
        << texto;
    EXPECT_TRUE(tela->Enabled());
}

} // namespace
