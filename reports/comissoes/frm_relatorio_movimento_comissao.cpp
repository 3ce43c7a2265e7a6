/*
 * Runs the filter screen of the commission report: the user picks a search, adds restrictions to a
 * list, sets period and options, and gets a CSV file or a preview. Pesquisas drives the search
 * side, giving the combos their entries and each choice its lookup and column. AdicionarFiltro
 * looks the value up, turns it into a filter and adds it to the visible list and to filtros_ under
 * the same text. Imprimir adds the period, builds the request from filtros_ and the options, and
 * asks the controller for streams of rows. Each step runs under Protege or ProtegeChamada, which
 * name it for error handling.
 */
#include <reports/comissoes/frm_relatorio_movimento_comissao.h>

#include <reports/comissoes/ArquivoComissao.h>
#include <reports/comissoes/ar_RelMovComissaoParticipante.h>

#include <controllers/comissoes/cCtrlMovimentoComissao.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <report/Viewer.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <array>
#include <initializer_list>
#include <vector>

namespace {

constexpr const char* kChavePeriodo = "Filtro Periodo";

using K = eConsultaCadastro;

// One search kind of "Pesquisar Por": the two fields it offers, the column
// each restricts, the registration lookup it searches and, per field, the
// lookup's search field and whether it is searched as text.
struct PesquisaComissao {
    const char* legenda;
    std::vector<const char*> campos;
    std::array<const char*, 2> colunas;
    K consulta;
    std::array<const char*, 2> camposBusca;
    std::array<bool, 2> texto;
};

// Position 0 ("Selecionar tudo...") searches nothing. The participant
// group's name is the lookup's "Grupo" field.
const std::vector<PesquisaComissao>& Pesquisas() {
    // A row's place here is its position in the search combo, which PreencherComboPesquisarPor
    // fills from this table; new rows shift the positions after them. Vendedor and Participante
    // search the same lookup but restrict different columns. Grupo Produto names the code column
    // twice, because a group is filtered by its code even when searched by name.
    static const std::vector<PesquisaComissao> p = {
        {"Selecionar tudo...", {"..."}, {"", ""}, K{}, {"", ""}, {false, false}},
        {"Produto", {"Código", "Descrição"}, {"PD.codigo", "PD.descricao"}, K::ConsultaProduto,
         {"Código", "Descrição"}, {true, true}},
        {"Vendedor", {"Código", "Nome"}, {"MC.codigo_do_vendedor", "MC.nome_do_vendedor"}, K::ConsultaVendedor,
         {"Código", "Nome"}, {false, true}},
        {"Participante", {"Identificador", "Nome Participante"}, {"CCP.codigo", "CCP.nome"}, K::ConsultaVendedor,
         {"Código", "Nome"}, {false, true}},
        {"Grupo Participante", {"Identificador", "Nome Grupo Part."},
         {"MCOM.fk_grupo_participante", "CCG.nome_grupo_participantes"}, K::ConsultaCadastroComissaoGrupoParticipante,
         {"Identificador", "Grupo"}, {false, true}},
        {"Grupo Produto", {"Código Grupo", "Nome Grupo"}, {"PD.codigo_grupo", "PD.codigo_grupo"},
         K::ConsultaGrupoProduto, {"Código", "Nome"}, {true, true}},
    };
    return p;
}

// Position of Grupo Produto in the table above, counted from 0. It has to change if a row is put
// before that one.
constexpr size_t kGrupoProduto = 5;

} // namespace

frm_relatorio_movimento_comissao::frm_relatorio_movimento_comissao()
    : cTelaFiltroPesquisa("frm_relatorio_movimento_comissao", "Relatório Movimento Comissão") {
    // Works on a copy of the window's look, so the changes take effect with SetWindow.
    ui::WindowLook janela = Window();
    janela.borderStyle = 1;
    janela.minButton = janela.maxButton = false;
    janela.startUpPosition = 2;
    SetWindow(janela);
    Move(0, 0, 9600, 7800);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    ugbOpcoes.Move(120, 4080, 9240, 2280);
    ColocaRotulados({{&lblDataInicio, "Data Inicial", &udpDataInicio, 120, 120, 1600},
                     {&lblDataFinal, "Data Final", &udpDataFinal, 1840, 120, 1600},
                     {&lblApresentacao, "Apresentação", &ucboApresentacao, 3560, 120, 2600},
                     {&lblTipoVenda, "Tipo Venda", &ucboTipoVenda, 6280, 120, 2000}});
    uchkVersaoParaEcxel.SetCaption("Versão para Arquivo");
    uchkVersaoParaEcxel.Move(120, 900, 3000, 255);
    USchkVendaNaoComissionada.SetCaption("Vendas não Comissionadas");
    USchkVendaNaoComissionada.Move(3560, 900, 3000, 255);
    for (ui::SuiteComboBox* c : {&ucboApresentacao, &ucboTipoVenda}) c->SetStyle(ui::ComboStyle::DropDownList);

    ugbBotoes.Move(120, 6480, 9240, 840);
    BotoesImprimirSair(ubtImprimir, lblF1, ubtSair, lblF2, 5760, 1560, 1680);

    ugbAguarde.Move(2800, 2400, 4000, 1000);
    lblAguarde.Move(120, 420, 3760, 255);
    EscondeAguarde();

    // The option of listing uncommissioned sales is shown for the first presentation, Participante
    // / Produto, and hidden for the other.
    ucboApresentacao.Click = [this] {
        Protege("ucboApresentacao_Change",
                [&] { USchkVendaNaoComissionada.SetVisible(Posicao(ucboApresentacao) == 0); });
    };
    ubtImprimir.Click = [this] { Imprimir(); };
    ubtSair.Click = [this] { Protege("ubtSair_Click", [&] { Unload(); }); };
}

// Defined here, where the controller's class is complete, as the unique_ptr holding it needs in
// order to delete it.
frm_relatorio_movimento_comissao::~frm_relatorio_movimento_comissao() = default;

// Creates the controller on first use and keeps it until Form_Unload, so a screen that is opened
// and closed without printing makes none.
cCtrlMovimentoComissao& frm_relatorio_movimento_comissao::Ctrl() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlMovimentoComissao>();
    return *ctrl_;
}

void frm_relatorio_movimento_comissao::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    Protege("Form_Load", [&] {
        // The collection is renewed and the visible list cleared together, since each line of the
        // list stands for an entry of the collection.
        filtros_ = std::make_shared<rt::Collection>();
        ulstPesquisa.Clear();
        PreencherComboPesquisarPor();
        // Has to follow the filling of the search combo, whose position decides which fields are
        // offered.
        PreencherComboNomeCampo();
        PreencherComboCriterio();
        PreencherComboApresentacao();
        PreencherComboTipoVenda();
        udpDataInicio.SetValue(rt::Variant(rt::Today()));
        udpDataFinal.SetValue(rt::Variant(rt::Today()));
    });
}

void frm_relatorio_movimento_comissao::Form_Unload(int&) {
    ctrl_.reset();
    pedido_.reset();
}

void frm_relatorio_movimento_comissao::PreencherComboPesquisarPor() {
    Protege("PreencherComboPesquisarPor", [&] {
        std::vector<const char*> legendas;
        for (const PesquisaComissao& p : Pesquisas()) legendas.push_back(p.legenda);
        PreenchePesquisas(legendas);
    });
}

void frm_relatorio_movimento_comissao::PreencherComboNomeCampo() {
    // A position outside the table makes at() throw inside Protege, where plain indexing would
    // read past the end.
    Protege("PreencherComboNomeCampo",
            [&] { PreencheCampos(Pesquisas().at(static_cast<size_t>(Posicao(ucboPesquisarPor))).campos); });
}

void frm_relatorio_movimento_comissao::PreencherComboCriterio() {
    // These words travel on as they are: ObterDadosFiltro stores the chosen text as the filter's
    // Criterio and writes "Igual" itself in one case, so a change of wording reaches the code that
    // reads the filters.
    Protege("PreencherComboCriterio", [&] { PreencheCriterios({"Inicia", "Termina", "Igual", "Contém"}); });
}

void frm_relatorio_movimento_comissao::PreencherComboApresentacao() {
    Protege("PreencherComboApresentacao", [&] {
        Preenche(ucboApresentacao, {"Participante / Produto", "Produto / Participante"});
        ucboApresentacao.SetListIndex(0);
    });
}

void frm_relatorio_movimento_comissao::PreencherComboTipoVenda() {
    Protege("PreencherComboTipoVenda", [&] {
        // The request carries the chosen text of this combo, whereas the presentation goes as the
        // item's number, so these captions are data as well as labels.
        Preenche(ucboTipoVenda, {"Vendas", "Geral", "Atacado", "Varejo", "Outras"});
        ucboTipoVenda.SetListIndex(0);
    });
}

// Searches the registration behind the chosen kind: by the typed text when there is some,
// otherwise by opening the lookup for a choice. Selecionar tudo searches nothing and gives an
// empty Achado, which is also the result of a failure.
frm_relatorio_movimento_comissao::Achado frm_relatorio_movimento_comissao::ConsultarFiltros() {
    return ProtegeChamada(FormName() + " - ConsultarFiltros", Achado(), [&]() -> Achado {
        const size_t posicao = static_cast<size_t>(Posicao(ucboPesquisarPor));
        if (posicao == 0) return {};
        const PesquisaComissao& p = Pesquisas().at(posicao);
        const size_t campo = Posicao(ucboNomeCampo) == 0 ? 0 : 1;
        // Blanks alone count as nothing typed. The trimming serves this test; the search receives
        // the text as it was entered.
        if (!rt::Trim(utxtCondicao.Text()).empty())
            return pesquisa_cadastro::PeloTexto({p.consulta, p.camposBusca[campo], ucboCriterioPesquisa.Text(),
                                                 utxtCondicao.Text(), p.texto[campo]});
        return pesquisa_cadastro::PelaConsulta(p.consulta);
    });
}

// Turns what was found into the restriction for the request. A failure gives null, and
// AdicionarFiltro then adds nothing.
std::shared_ptr<cDPFiltroRelatorio> frm_relatorio_movimento_comissao::ObterDadosFiltro(const Achado& achado) {
    return ProtegeChamada(FormName() + " - ObterDadosFiltro", std::shared_ptr<cDPFiltroRelatorio>(), [&] {
        auto filtro = std::make_shared<cDPFiltroRelatorio>();
        const size_t posicao = static_cast<size_t>(Posicao(ucboPesquisarPor));
        // Selecionar tudo gives a filter with no column or condition, not null, so the choice
        // still gets its line in the list.
        if (posicao == 0) return filtro;
        const PesquisaComissao& p = Pesquisas().at(posicao);
        const size_t campo = Posicao(ucboNomeCampo) == 0 ? 0 : 1;
        // Numbered from 1 in the order of adding: with two entries already held, the new one gets
        // 3.
        filtro->IDColecao = filtros_->Count() + 1;
        // The lookup's choice, and a product group found by its name (its
        // column is the group's code), restrict by the code found.
        if (achado.pelaConsulta || (posicao == kGrupoProduto && campo == 1)) {
            // Searching Nome Grupo for "BEBIDAS" and finding group 7 gives PD.codigo_grupo, Igual,
            // 7. The typed name could not be compared with that column.
            filtro->Filtro = p.colunas[0];
            filtro->Criterio = "Igual";
            filtro->Condicao = achado.codigo;
        } else {
            // Keeps the typed condition instead of the record found. Vendedor by Nome with Inicia
            // and "MAR" restricts MC.nome_do_vendedor to names beginning so, which may cover
            // several sellers; the search before it serves to show that there is a match.
            filtro->Filtro = p.colunas[campo];
            filtro->Criterio = ucboCriterioPesquisa.Text();
            filtro->Condicao = utxtCondicao.Text();
        }
        return filtro;
    });
}

void frm_relatorio_movimento_comissao::PreencherListPesquisa(const Achado& achado,
                                                             const std::shared_ptr<cDPFiltroRelatorio>& filtro) {
    Protege("PreencherListPesquisa", [&] {
        const std::string linha = LinhaPesquisa(achado);
        // The line's text is also the entry's key in filtros_. A repeated choice leaves here,
        // before either the list or the collection is touched, so the two do not drift apart.
        if (JaAdicionado(filtros_, linha, achado)) return;
        ulstPesquisa.AddItem(linha);
        filtros_->Add(rt::Variant(rt::ObjectPtr(filtro)), rt::Variant(linha));
    });
}

void frm_relatorio_movimento_comissao::AdicionarFiltro() {
    Protege("utxtCondicao_KeyPress", [&] {
        const Achado achado = ConsultarFiltros();
        // A search or lookup that found nothing adds no line.
        if (Posicao(ucboPesquisarPor) > 0 && achado.codigo.empty()) return;
        auto filtro = ObterDadosFiltro(achado);
        // Null means that building the filter failed, and adding it would leave a line with
        // nothing behind it.
        if (!filtro) return;
        PreencherListPesquisa(achado, filtro);
    });
}

void frm_relatorio_movimento_comissao::ExcluirFiltro() {
    Protege("ExcluirFiltro", [&] { ExcluiLinhaEscolhida({filtros_.get()}); });
}

void frm_relatorio_movimento_comissao::AdicionarPeriodoNaColecaoFiltros() {
    // The period goes in under its own fixed key, apart from the lines the user added, and is
    // written again at each print because the dates may have changed since the last one.
    Protege("AdicionarPeriodoNaColecaoFiltros",
            [&] { SubstituiPeriodo(*filtros_, kChavePeriodo, "MN.data_de_emissao", udpDataInicio, udpDataFinal); });
}

void frm_relatorio_movimento_comissao::Imprimir() {
    Protege("ubtImprimir_Click", [&] {
        // Comes before the request is built, so that the filters given to it already hold the
        // current period.
        AdicionarPeriodoNaColecaoFiltros();
        auto pedido = std::make_shared<dtoRelComissaoParticipante>();
        pedido->Filtros(filtros_);
        // The dates go into the request besides being a filter, because the report's header prints
        // them from there.
        pedido->DataInicio = rt::CDate(udpDataInicio.Value());
        pedido->DataFinal = rt::CDate(udpDataFinal.Value());
        pedido->TipoRelatorio = static_cast<int16_t>(ucboApresentacao.ItemData(ucboApresentacao.ListIndex()));
        pedido->TipoVenda = ucboTipoVenda.Text();
        // Holds the request past the end of this method, until the next print replaces it or the
        // screen is unloaded; the preview is modeless and may still be open.
        pedido_ = pedido;
        if (uchkVersaoParaEcxel.IsChecked()) {
            // The file's lines stream from the mapper as they are written;
            // lines that could not be read leave no file.
            const auto linhas = Ctrl().ObterLinhasDadosVendasComissaoArquivo(pedido);
            if (!linhas) return;
            CriarArquivoCSV(*pedido, *linhas);
            return;
        }
        // The lines, and the sales without commission when asked for, stream
        // from cursors of the mapper's as the layout prints them; rows that
        // could not be read, or stopped coming, leave no preview.
        const auto linhas = Ctrl().ObterLinhasRelatorioComissaoParticipante(pedido);
        if (!linhas) return;
        std::shared_ptr<LinhasRelatorio> naoComissionadas;
        if (USchkVendaNaoComissionada.IsChecked()) {
            naoComissionadas = Ctrl().ObterLinhasVendasNaoComissionadas(pedido);
            // When the uncommissioned sales were asked for and could not be read, nothing is
            // shown, as a report without them would look like a period that had none.
            if (!naoComissionadas) return;
        }
        // The layout moves the streams out of the request when it starts. The local pointers still
        // refer to them, which lets the test below ask, once the rows have been read, whether
        // either one failed.
        pedido->linhas = linhas;
        pedido->linhasNaoComissionadas = naoComissionadas;
        auto layout = rpt::New<ar_RelMovComissaoParticipante>();
        layout->dtoRelatorio = pedido;
        MostraSeInteiro(
            layout, [&] { return linhas->Falhou() || (naoComissionadas && naoComissionadas->Falhou()); },
            ui::Modality::Modeless);
    });
}

void frm_relatorio_movimento_comissao::CriarArquivoCSV(dtoRelComissaoParticipante& pedido, LinhasRelatorio& linhas) {
    Protege("CriarArquivoCSV", [&] {
        // The message is built from the result of the writing, so if Grava raises, control goes to
        // Protege and no message of a written file appears.
        const auto gravado = arquivo_comissao::Grava(pedido, linhas);
        dlg::MsgBox(gravado.Mensagem(), dlg::vbOKOnly);
    });
}
