/*
 * Turns the choices of a filter screen into a report request and opens its preview. One table
 * describes each search kind, and the combo is filled from it in the same order, so a combo
 * position is also a table index. Enter in the condition box runs a search, builds a filter pair
 * from the result and stores both under one list line. Printing replaces the period in the two
 * collections, fills the request from the controls, asks the controller for the rows and hands
 * request and rows to the layout.
 */
#include <reports/entradas/frm_relatorio_nota_fiscal_entrada.h>

#include <reports/cRelatorios.h>
#include <reports/entradas/ar_RelNotaFiscalEntrada.h>

#include <controllers/relatorios/cCtrlRelNotaFiscalEntrada.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/dtoRelatorioEntrada.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr const char* kChavePeriodo = "0";

using K = eConsultaCadastro;

// One search kind of "Pesquisar Por": its fields (each also the lookup's
// search field), the column each restricts on the incoming invoices and on
// the returns (the code's, then the one of every other field), the
// registration lookup it searches and whether a field is searched as text.
struct PesquisaEntrada {
    const char* legenda;
    std::vector<const char*> campos;
    std::array<const char*, 2> colunasEntrada;
    std::array<const char*, 2> colunasDevolucao;
    K consulta;
    std::array<bool, 2> texto;  // the code's, every other field's
};

// Position 0 ("Selecionar tudo...") searches nothing.
const std::vector<PesquisaEntrada>& Pesquisas() {
    // The row order is the order of the captions in the combo. In each row the code field comes
    // first, because position 0 picks the first column and the first text flag while later
    // positions share the second. For Fornecedor, positions 1 and 2 both restrict
    // MCN.nome_fornecedor on the incoming invoices.
    static const std::vector<PesquisaEntrada> p = {
        {"Selecionar tudo...", {"..."}, {"", ""}, {"", ""}, K{}, {false, false}},
        {"Produto", {"Código", "Descrição"}, {"PD.codigo", "PD.descricao"}, {"PD.codigo", "PD.descricao"},
         K::ConsultaProduto, {true, true}},
        {"Fornecedor", {"Código", "Razão Social", "Nome Fantasia"}, {"MCN.codigo_do_fornecedor", "MCN.nome_fornecedor"},
         {"MCNS.codigo_do_cliente", "MCNS.nome_do_cliente"}, K::ConsultaFornecedor, {false, true}},
        {"Faturamento", {"Código", "Descrição"}, {"FF.codigo", "FF.descricao"}, {"FF.codigo", "FF.descricao"},
         K::ConsultaFormaFaturamento, {false, true}},
    };
    return p;
}

} // namespace

frm_relatorio_nota_fiscal_entrada::frm_relatorio_nota_fiscal_entrada()
    : cTelaFiltroPesquisa("frm_relatorio_nota_fiscal_entrada", "Relatório Nota Fiscal Entrada") {
    ui::WindowLook janela = Window();
    janela.borderStyle = 0;
    janela.controlBox = false;
    janela.minButton = janela.maxButton = false;
    janela.startUpPosition = 2;
    SetWindow(janela);
    Move(0, 0, 9600, 8160);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    // The control library's own title strip across the top, the big title
    // and the search group under it. Drawn as wide as the rows (it spans
    // the window all the same), it leaves the window as wide as they make it.
    lblBarraTitulo.SetCaption(Caption());
    painel_rodape::BarraDeTitulo(lblBarraTitulo, 9360);
    lblTela.SetTop(420);
    ugbFiltros.SetTop(840);

    ulstPesquisa.SetTag("Filtros: ");

    ugbOpcoes.Move(120, 4440, 9240, 2280);
    ColocaRotulados({{&lblTipoData, "Tipo de data", &ucboTipoData, 120, 120, 1600},
                     {&lblDataInicio, "Data Inicial", &udpDataInicio, 1840, 120, 1600},
                     {&lblDataFinal, "Data Final", &udpDataFinal, 3560, 120, 1600},
                     {&lblApresentacao, "Apresentação", &ucboApresentacao, 120, 900, 2600},
                     {&lblAgrupador, "Agrupar Por", &ucboAgrupador, 2840, 900, 2600}});
    ucboTipoData.SetTag("Tipo de data: ");
    udpDataInicio.SetTag("Data inicial:");
    udpDataFinal.SetTag("Data Final:");
    ucboApresentacao.SetTag("Tipo: ");
    ucboAgrupador.SetTag("Agrupar Por:");
    for (ui::SuiteComboBox* c : {&ucboTipoData, &ucboApresentacao, &ucboAgrupador})
        c->SetStyle(ui::ComboStyle::DropDownList);

    ugbBotoes.Move(120, 6840, 9240, 840);
    BotoesImprimirSair(ubtImprimir, lblF1, ubtSair, lblF2, 5760, 1560, 1680);

    ugbAguarde.Move(2800, 2760, 4000, 1000);
    lblAguarde.Move(120, 420, 3760, 255);
    EscondeAguarde();

    ubtImprimir.Click = [this] { Imprimir(); };
    ubtSair.Click = [this] { Protege("ubtSair_Click", [&] { Unload(); }); };
}

frm_relatorio_nota_fiscal_entrada::~frm_relatorio_nota_fiscal_entrada() = default;

cCtrlRelNotaFiscalEntrada& frm_relatorio_nota_fiscal_entrada::Ctrl() {
    // Made at first use. Form_Unload drops it, so a call after that builds a new one.
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlRelNotaFiscalEntrada>();
    return *ctrl_;
}

void frm_relatorio_nota_fiscal_entrada::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    Protege("Form_Load", [&] {
        // New collections match the list cleared just below, so a reload begins with no search
        // filter and no period left from an earlier one.
        filtros_ = std::make_shared<rt::Collection>();
        filtrosDev_ = std::make_shared<rt::Collection>();
        ulstPesquisa.Clear();
        // The kinds go in first, since PreencherComboNomeCampo reads the chosen position to know
        // which fields to list.
        PreencherComboPesquisarPor();
        PreencherComboNomeCampo();
        PreencherComboApresentacao();
        PreencherComboAgrupador();
        PreencherComboTipoData();
        udpDataInicio.SetValue(rt::Variant(rt::Today()));
        udpDataFinal.SetValue(rt::Variant(rt::Today()));
    });
}

void frm_relatorio_nota_fiscal_entrada::Form_KeyUp(int& KeyCode, int Shift) {
    mdl_migrado::MudarFocoComponente(*this, KeyCode, Shift);
}

void frm_relatorio_nota_fiscal_entrada::Form_Unload(int&) {
    // After this UltimoPedido answers null, and the screen no longer holds the rows reachable
    // through the request.
    ctrl_.reset();
    pedido_.reset();
}

void frm_relatorio_nota_fiscal_entrada::PreencherComboPesquisarPor() {
    Protege("PreencherComboPesquisarPor", [&] {
        std::vector<const char*> legendas;
        for (const PesquisaEntrada& p : Pesquisas()) legendas.push_back(p.legenda);
        PreenchePesquisas(legendas);
    });
}

void frm_relatorio_nota_fiscal_entrada::PreencherComboNomeCampo() {
    Protege("PreencherComboNomeCampo",
            [&] { PreencheCampos(Pesquisas().at(static_cast<size_t>(Posicao(ucboPesquisarPor))).campos); });
}

void frm_relatorio_nota_fiscal_entrada::PreencherComboCriterio() {
    // DadosFiltro writes "Igual" itself for a lookup choice, so that spelling has to stay the same
    // in both places.
    Protege("PreencherComboCriterio", [&] { PreencheCriterios({"Inicia", "Igual", "Contém"}); });
}

void frm_relatorio_nota_fiscal_entrada::PreencherComboApresentacao() {
    Protege("PreencherComboApresentacao", [&] {
        // Imprimir sends the chosen caption itself as TipoRelatorio, so changing a word here
        // changes the value in the request. The captions of ucboAgrupador travel the same way, as
        // Agrupador.
        Preenche(ucboApresentacao, {"Analítico", "Sintético"});
        ucboApresentacao.SetListIndex(0);
    });
}

void frm_relatorio_nota_fiscal_entrada::PreencherComboAgrupador() {
    Protege("PreencherComboAgrupador", [&] {
        Preenche(ucboAgrupador, {"Fornecedor", "Faturamento"});
        ucboAgrupador.SetListIndex(0);
    });
}

void frm_relatorio_nota_fiscal_entrada::PreencherComboTipoData() {
    Protege("PreencherComboTipoData", [&] {
        // The order matters here: AdicionarPeriodoNaColecaoFiltros takes position 1 as the entry
        // date and any other as the issue date.
        Preenche(ucboTipoData, {"Emissão", "Entrada"});
        ucboTipoData.SetListIndex(0);
    });
}

// Runs the search for the chosen kind and gives an empty Achado for position 0. Typed text goes to
// PeloTexto with field, criterion and text flag; a blank box goes to PelaConsulta. AdicionarFiltro
// relies on that switch when it empties the box.
frm_relatorio_nota_fiscal_entrada::Achado frm_relatorio_nota_fiscal_entrada::ConsultarFiltros() {
    return ProtegeChamada(FormName() + " - ConsultarFiltros", Achado(), [&]() -> Achado {
        const size_t posicao = static_cast<size_t>(Posicao(ucboPesquisarPor));
        if (posicao == 0) return {};
        const PesquisaEntrada& p = Pesquisas().at(posicao);
        // The position is held within the kind's own fields: a 2 with Produto, which has two
        // fields, becomes 1, "Descrição".
        const size_t campo = std::min<size_t>(static_cast<size_t>(Posicao(ucboNomeCampo)), p.campos.size() - 1);
        // Spaces alone count as no text. The flag follows the field: a supplier's "Código" is
        // searched with false, its "Razão Social" with true.
        if (!rt::Trim(utxtCondicao.Text()).empty())
            return pesquisa_cadastro::PeloTexto({p.consulta, p.campos[campo], ucboCriterioPesquisa.Text(),
                                                 utxtCondicao.Text(), p.texto[campo == 0 ? 0 : 1]});
        return pesquisa_cadastro::PelaConsulta(p.consulta);
    });
}

// Builds one filter of a pair from the search result; devolucao picks the returns' columns and
// collection in place of the incoming ones. It stores nothing: that is left to
// PreencherListPesquisa.
std::shared_ptr<cDPFiltroRelatorio> frm_relatorio_nota_fiscal_entrada::DadosFiltro(const Achado& achado,
                                                                                   bool devolucao) {
    auto filtro = std::make_shared<cDPFiltroRelatorio>();
    const PesquisaEntrada& p = Pesquisas().at(static_cast<size_t>(Posicao(ucboPesquisarPor)));
    const auto& colunas = devolucao ? p.colunasDevolucao : p.colunasEntrada;
    // The number is taken from the current size, so with two entries held the new filter gets 3.
    // The period counts as an entry once a print has added it.
    filtro->IDColecao = (devolucao ? filtrosDev_ : filtros_)->Count() + 1;
    // The lookup's choice restricts by the code chosen.
    if (achado.pelaConsulta) {
        filtro->Filtro = colunas[0];
        filtro->Criterio = "Igual";
        filtro->Condicao = achado.codigo;
    } else {
        filtro->Filtro = colunas[Posicao(ucboNomeCampo) == 0 ? 0 : 1];
        filtro->Criterio = ucboCriterioPesquisa.Text();
        filtro->Condicao = utxtCondicao.Text();
    }
    return filtro;
}

std::shared_ptr<cDPFiltroRelatorio> frm_relatorio_nota_fiscal_entrada::ObterDadosFiltro(const Achado& achado) {
    return ProtegeChamada(FormName() + " - ObterDadosFiltro", std::shared_ptr<cDPFiltroRelatorio>(),
                          [&] { return DadosFiltro(achado, false); });
}

std::shared_ptr<cDPFiltroRelatorio> frm_relatorio_nota_fiscal_entrada::ObterDadosFiltroDev(const Achado& achado) {
    return ProtegeChamada(FormName() + " - ObterDadosFiltroDev", std::shared_ptr<cDPFiltroRelatorio>(),
                          [&] { return DadosFiltro(achado, true); });
}

void frm_relatorio_nota_fiscal_entrada::PreencherListPesquisa(const Achado& achado,
                                                              const std::shared_ptr<cDPFiltroRelatorio>& entrada,
                                                              const std::shared_ptr<cDPFiltroRelatorio>& devolucao) {
    Protege("PreencherListPesquisa", [&] {
        const std::string linha = LinhaPesquisa(achado);
        // Testing filtros_ is enough for both collections, since each search line is added to and
        // removed from the two together.
        if (JaAdicionado(filtros_, linha, achado)) return;
        ulstPesquisa.AddItem(linha);
        // The list line is the key in both collections, which lets ExcluirFiltro take the pair out
        // through the one chosen line.
        filtros_->Add(rt::Variant(rt::ObjectPtr(entrada)), rt::Variant(linha));
        filtrosDev_->Add(rt::Variant(rt::ObjectPtr(devolucao)), rt::Variant(linha));
    });
}

void frm_relatorio_nota_fiscal_entrada::AdicionarFiltro() {
    Protege("utxtCondicao_KeyPress", [&] {
        Achado achado = ConsultarFiltros();
        if (achado.codigo.empty()) {
            // Nothing found by the text: the registration's lookup screen.
            utxtCondicao.SetText("");
            // With the box empty the same call now takes the PelaConsulta path, and the result is
            // restricted by code.
            achado = ConsultarFiltros();
        }
        if (achado.codigo.empty()) return;
        auto entrada = ObterDadosFiltro(achado);
        auto devolucao = ObterDadosFiltroDev(achado);
        // Half a pair is refused, or the report would restrict the incoming invoices and not the
        // returns, or the reverse.
        if (!entrada || !devolucao) return;
        PreencherListPesquisa(achado, entrada, devolucao);
    });
}

void frm_relatorio_nota_fiscal_entrada::ExcluirFiltro() {
    Protege("ExcluirFiltro", [&] { ExcluiLinhaEscolhida({filtros_.get(), filtrosDev_.get()}); });
}

void frm_relatorio_nota_fiscal_entrada::AdicionarPeriodoNaColecaoFiltros() {
    Protege("AdicionarPeriodoNaColecaoFiltros", [&] {
        SubstituiPeriodo(*filtros_, kChavePeriodo,
                         Posicao(ucboTipoData) == 1 ? "MCN.data_de_entrada" : "MCN.data_de_emissao", udpDataInicio,
                         udpDataFinal);
    });
}

void frm_relatorio_nota_fiscal_entrada::AdicionarPeriodoNaColecaoFiltrosDev() {
    Protege("AdicionarPeriodoNaColecaoFiltrosDev", [&] {
        SubstituiPeriodo(*filtrosDev_, kChavePeriodo, "MCNS.data_de_emissao", udpDataInicio, udpDataFinal);
    });
}

void frm_relatorio_nota_fiscal_entrada::Imprimir() {
    Protege("ubtImprimir_Click", [&] {
        auto pedido = std::make_shared<dtoRelatorioEntrada>();
        // Each period goes into its collection before that collection is handed to the request, so
        // the request carries the dates of this print.
        AdicionarPeriodoNaColecaoFiltros();
        pedido->Filtros(filtros_);
        AdicionarPeriodoNaColecaoFiltrosDev();
        pedido->FiltrosDev(filtrosDev_);
        pedido->DataInicial = rt::CDate(udpDataInicio.Value());
        pedido->DataFinal = rt::CDate(udpDataFinal.Value());
        pedido->NomeRelatorio = Caption();
        pedido->Agrupador = ucboAgrupador.Text();
        pedido->TipoRelatorio = ucboApresentacao.Text();
        // The header collection is taken out, filled from this screen's controls and then set back
        // on the request.
        auto cabecalho = pedido->FiltrosTela();
        cRelatorios().VerificaFiltrosSelecionados(*this, cabecalho);
        pedido->FiltrosTela(cabecalho);
        // Kept before the rows are read, so UltimoPedido shows this request even when no preview
        // follows.
        pedido_ = pedido;
        // The invoices stream from the mapper as the layout prints them;
        // invoices that could not be read (the failure reported) or stopped
        // coming mid-way leave no preview.
        const auto linhas = Ctrl().ObterLinhasNotaFiscalEntrada(pedido);
        if (!linhas) return;
        // The layout reaches the rows through the request, and MostraSeInteiro gets the same
        // object to tell whether they arrived whole.
        pedido->Linhas = linhas;
        auto layout = rpt::New<ar_RelNotaFiscalEntrada>();
        layout->dtoRelatorio = pedido;
        MostraSeInteiro(layout, linhas, ui::Modality::Modeless);
    });
}
