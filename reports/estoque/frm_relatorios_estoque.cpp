/*
 * Runs the stock report window: three buttons choose between stock position, stock value and
 * stock-address movements, and the chosen panel's filters feed the matching layout. Position and
 * value share one panel, with some controls hidden for each; addresses have their own panel in the
 * same place. A single search selector serves both panels, and Escolher rebinds it to the visible
 * one before that panel is reset. Generating follows one path for each report: build the header,
 * read the screen into a filter object, ask the mapper for rows and hand all of it to a shared
 * layout instance. The member tipo_ holds the current choice, and the reset, visibility and
 * generating steps depend on it.
 */
#include <reports/estoque/frm_relatorios_estoque.h>

#include <reports/cCtrlRelatorios.h>
#include <reports/estoque/arEstoqueFinanceiro.h>
#include <reports/estoque/arMovimentacaoEndEstoque.h>
#include <reports/estoque/arPosicaoEstoque.h>
#include <reports/frm_central_relatorios.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <creators/cCrdRelatorios.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/estoque/cDPFiltrosEstoque.h>
#include <domain/interfaces/cIMapRelatorioEstoqueFinanceiro.h>
#include <domain/interfaces/cIMapRelatorioPosicaoEstoque.h>
#include <domain/interfaces/cIMapRelatoriosEnderecoEstoque.h>
#include <domain/produtos/cDPFiltrosEnderecoEstoque.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <dlg/Dialogs.h>
#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <initializer_list>

namespace {

// These numbers are cast to eRelatorio when the search fields are filled, so they have to stay
// equal to the values of that enumeration.
constexpr int32_t kPosicao = 3, kFinanceiro = 4, kEndereco = 7;

// Constructed at static initialisation, before any window exists, so it holds only a factory; the
// form itself is made when the factory is called.
const frm_central_relatorios::Familia kFamiliaEstoque{"frm_relatorios_estoque",
                                                       [] { return ui::New<frm_relatorios_estoque>(); }};

} // namespace

// Places the controls and wires their events, but loads no lists. The combo items and default
// values come later, when Form_Load calls Escolher.
frm_relatorios_estoque::frm_relatorios_estoque() : cTelaFiltroRelatorio("frm_relatorios_estoque") {
    SetCaption("Relatórios de Estoque");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 11580, 6400);
    for (ui::SuiteComboBox* c : {&ucbESTTipoOrdem, &ucbESTTipoVisualizacao, &ucbESTAgrupador, &ucbESTTipoValor,
                                 &ucbESTTipoCusto, &ucbESTPesquisarPor, &ucbESTCampo, &ucbESTCriterio,
                                 &ucbEETipoRelatorio, &ucbEETipoMovimentacao, &ucbEEPesquisarPor, &ucbEECampo,
                                 &ucbEECriterio}) {
        c->SetLibrary(ui::ControlLibrary::Suite);
        c->SetStyle(ui::ComboStyle::DropDownList);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&udpEEDataInicial, &udpEEDataFinal})
        c->SetLibrary(ui::ControlLibrary::Suite);

    struct BotaoRelatorio {
        ui::CommandButton* botao;
        const char* legenda;
        int32_t tipo;
    };
    int topo = 120;
    for (const BotaoRelatorio& b : {BotaoRelatorio{&ubPosicaoEstoque, "Posição de Estoque", kPosicao},
                                    BotaoRelatorio{&ubEstoqueFinanceiro, "Estoque Financeiro", kFinanceiro},
                                    BotaoRelatorio{&ubEnderecoEstoque, "Endereço de Estoque", kEndereco}}) {
        b.botao->SetCaption(b.legenda);
        b.botao->Move(120, topo, 1980, 900);
        // The type is copied into the handler because b belongs to a temporary list that is gone
        // by the time the button is clicked.
        b.botao->Click = [this, tipo = b.tipo] { Escolher(tipo); };
        topo += 1020;
    }

    // The position and value panel.
    ugbPosicaoEstoque.SetCaption("Posição de Estoque");
    ugbPosicaoEstoque.Move(2220, 120, 9120, 5700);
    ColocaRotulados({
        {&lblESTTipoOrdem, "Tipo de Ordem", &ucbESTTipoOrdem, 120, 300, 1700},
        {&lblESTTipoVisualizacao, "Tipo deVisualização", &ucbESTTipoVisualizacao, 1940, 300, 1800},
        {&lblESTAgrupador, "Agrupador", &ucbESTAgrupador, 3760, 300, 1700},
        {&lblESTTipoValor, "Tipo Preço", &ucbESTTipoValor, 5580, 300, 1600},
        {&lblESTTipoCusto, "Tipo Custo", &ucbESTTipoCusto, 7300, 300, 1600},
        {&lblESTPesquisarPor, "Pesquisar por", &ucbESTPesquisarPor, 120, 2160, 2000},
        {&lblESTCampo, "Campo", &ucbESTCampo, 2240, 2160, 2000},
        {&lblESTCriterio, "Critério", &ucbESTCriterio, 4360, 2160, 1400},
        {&lblESTCondicao, "Condição", &utxtESTCondicao, 5880, 2160, 3100},
    });
    struct MarcaEstoque {
        ui::CheckBox* caixa;
        const char* legenda;
        int coluna, linha;
    };
    // The last two numbers are column and row of a three by three grid. Column 1, row 2 lands at
    // left 120 + 2960 = 3080 and top 1020 + 660 = 1680.
    for (const MarcaEstoque& m : {MarcaEstoque{&uchkESTApenasNegativas, "Apenas Qtd Negativas", 0, 0},
                                  MarcaEstoque{&uchkESTApenasZeradas, "Apenas Qtd Zeradas", 0, 1},
                                  MarcaEstoque{&uchkESTApenasAtivos, "Apenas Ativos", 0, 2},
                                  MarcaEstoque{&uchkESTAnaliseMovimentacao, "Análise com Movimentação", 1, 0},
                                  MarcaEstoque{&uchkESTApenasDiferenca, "Apenas com Diferença", 1, 1},
                                  MarcaEstoque{&uchkESTMostrarRastreabilidades, "Mostrar Rastreabilidades", 1, 2},
                                  MarcaEstoque{&uchkESTMostrarTransito, "Mostrar Qtd em Trânsito", 2, 0},
                                  MarcaEstoque{&uchkESTApenasTransito, "Apenas Qtd em Trânsito", 2, 1},
                                  MarcaEstoque{&uchkESTMostrarEnderecos, "Mostrar Endereços", 2, 2}}) {
        m.caixa->SetCaption(m.legenda);
        m.caixa->Move(120 + m.coluna * 2960, 1020 + m.linha * 330, 2900, 300);
    }
    lblESTPesquisa.Move(120, 2820, 8860, 2160);
    // ObterFiltrosUtilizados puts this tag before each condition it lists and answers no filters
    // at all when the tag is empty.
    lblESTPesquisa.SetTag("Por:");
    ubESTGerar.SetCaption("Gerar");
    ubESTGerar.Move(5760, 5100, 1500, 420);
    ubESTLimpar.SetCaption("Restaurar Padrão");
    ubESTLimpar.Move(7380, 5100, 1620, 420);

    // The stock-address panel, in the same place.
    ugbEnderecoEstoque.SetCaption("Endereço de Estoque");
    // Same rectangle as the position panel, so exactly one of the two may be visible; Escolher
    // sets both together.
    ugbEnderecoEstoque.Move(2220, 120, 9120, 5700);
    ColocaRotulados({
        {&lblEEDataInicial, "Data Inicial", &udpEEDataInicial, 120, 300, 1400},
        {&lblEEDataFinal, "Data Final", &udpEEDataFinal, 1640, 300, 1400},
        {&lblEETipoRelatorio, "Tipo de Relatório", &ucbEETipoRelatorio, 3160, 300, 2600},
        {&lblEENDocumento, "Nº Documento", &utxtEENDocumento, 5880, 300, 1300},
        {&lblEETipoMovimentacao, "Tipo de Movimentação", &ucbEETipoMovimentacao, 120, 960, 2900},
        {&lblEEPesquisarPor, "Pesquisar por", &ucbEEPesquisarPor, 120, 1620, 2000},
        {&lblEECampo, "Campo", &ucbEECampo, 2240, 1620, 2000},
        {&lblEECriterio, "Critério", &ucbEECriterio, 4360, 1620, 1400},
        {&lblEECondicao, "Condição", &utxtEECondicao, 5880, 1620, 3100},
    });
    utxtEENDocumento.SetAlignment(ui::Alignment::Right);
    utxtEEDescricaoGrupoProduto.Move(3160, 1200, 5820, 315);
    utxtEEDescricaoGrupoProduto.SetLocked(true);
    lblEEPesquisa.Move(120, 2280, 8860, 2700);
    ubEEGerar.SetCaption("Gerar");
    ubEEGerar.Move(5760, 5100, 1500, 420);
    ubEELimpar.SetCaption("Restaurar Padrões");
    ubEELimpar.Move(7380, 5100, 1620, 420);

    ugbAguarde.Move(4560, 2400, 3480, 1200);
    lblAguarde.Move(240, 480, 3000, 300);

    // Interplay of the position panel.
    Exclusivas(uchkESTMostrarEnderecos, uchkESTMostrarRastreabilidades);
    // One call wires only its first box, so each pair is declared in both directions.
    Exclusivas(uchkESTMostrarRastreabilidades, uchkESTMostrarEnderecos);
    Exclusivas(uchkESTApenasZeradas, uchkESTApenasNegativas);
    Exclusivas(uchkESTApenasNegativas, uchkESTApenasZeradas);
    Exclusivas(uchkESTApenasTransito, uchkESTMostrarTransito);
    Exclusivas(uchkESTMostrarTransito, uchkESTApenasTransito);
    uchkESTAnaliseMovimentacao.Click = [this] { AnaliseMovimentacao_Click(); };
    ucbESTTipoVisualizacao.Click = [this] { TipoVisualizacao_Click(); };

    // The search rows of both panels.
    for (ui::SuiteComboBox* pesquisa : {&ucbESTPesquisarPor, &ucbEEPesquisarPor})
        pesquisa->Click = [this, pesquisa] {
            // Nothing happens without a selected item, nor for a combo the selector is not bound
            // to. A change in the hidden panel's combo therefore cannot alter the search of the
            // visible one.
            if (pesquisa->ListIndex() >= 0 && Seletor().cbPesquisa == pesquisa)
                Protege("DefinirPesquisa", [&] { Seletor().DefinirPesquisa(); });
        };
    for (ui::SuiteComboBox* campo : {&ucbESTCampo, &ucbEECampo})
        campo->Click = [this, campo] {
            // Same two conditions as for the search combo: the criteria are refilled only for a
            // selected field of the bound panel.
            if (campo->ListIndex() >= 0 && Seletor().cbCampo == campo)
                Protege("PreencherComboCriterio", [&] { Seletor().PreencherComboCriterio(); });
        };
    for (ui::ListBox* lista : {&lblESTPesquisa, &lblEEPesquisa})
        lista->KeyDown = [this, lista](int& KeyCode, int) { Pesquisa_KeyDown(*lista, KeyCode); };

    ubESTGerar.Click = [this] {
        Protege("GerarRelatorio", [&] {
            // The object lives until the end of this block, so the waiting state covers the whole
            // generation and ends on every way out.
            EmEspera espera(*this);
            GerarRelatorio();
        });
    };
    ubEEGerar.Click = [this] { Protege("GerarRelatorio", [&] { GerarRelatorio(); }); };
    ubESTLimpar.Click = [this] { IniciarTelaPosicaoEstoque(); };
    ubEELimpar.Click = [this] { IniciarTelaEnderecoEstoque(); };

    DeclaraRealce({&utxtESTCondicao, &utxtEECondicao, &udpEEDataInicial, &udpEEDataFinal, &utxtEENDocumento});
    // Enter in a criterion combo moves on to its condition box; in the condition box it runs the
    // search instead.
    DeclaraEnter({
        {&ucbESTCriterio, &utxtESTCondicao},
        {&ucbEECriterio, &utxtEECondicao},
        {&utxtESTCondicao, nullptr, {}, [this] { Condicao_Enter(utxtESTCondicao); }},
        {&utxtEECondicao, nullptr, {}, [this] { Condicao_Enter(utxtEECondicao); }},
    });
}

frm_relatorios_estoque::~frm_relatorios_estoque() = default;

cCtrlRelatorios& frm_relatorios_estoque::Seletor() {
    // Created on first use and then shared by both panels, which is why its control pointers and
    // filter collections must be reset on each change of report.
    if (!seletor_) seletor_ = std::make_shared<cCtrlRelatorios>();
    return *seletor_;
}

void frm_relatorios_estoque::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    Protege("Form_Load", [&] {
        // The waiting frame is hidden before the first report is chosen, and the window opens on
        // the stock position.
        EscondeAguarde();
        Escolher(kPosicao);
    });
}

void frm_relatorios_estoque::Form_Unload(int&) {
    // Tests the member directly instead of calling Seletor(), so that closing the window does not
    // create a selector just to clear it.
    if (seletor_) seletor_->LimparCamposPesquisa();
}

void frm_relatorios_estoque::Exclusivas(ui::CheckBox& marcada, ui::CheckBox& outra) {
    // Unticking does nothing, so both boxes of a pair may be clear. Should clearing the other box
    // raise its own Click, that handler finds it unticked and stops there. The assignment replaces
    // any earlier handler, so a box can be the first argument of one pair only.
    marcada.Click = [&marcada, &outra] {
        if (marcada.IsChecked()) outra.SetValue(ui::vbUnchecked);
    };
}

void frm_relatorios_estoque::AnaliseMovimentacao_Click() {
    const bool analise = uchkESTAnaliseMovimentacao.IsChecked();
    // Turning the analysis on ticks the difference box as a default the user may still undo;
    // turning it off clears and locks the box, because it has no meaning alone.
    uchkESTApenasDiferenca.SetValue(analise ? ui::vbChecked : ui::vbUnchecked);
    uchkESTApenasDiferenca.SetEnabled(analise);
}

void frm_relatorios_estoque::TipoVisualizacao_Click() {
    // Only "Padrão" allows grouping and the six boxes below. Any other view puts the grouping back
    // to its first item, clears the boxes and locks them, so no leftover choice reaches the
    // filter. The address, traceability and active-only boxes are left as they are.
    const bool padrao = ucbESTTipoVisualizacao.Text() == "Padrão";
    if (!padrao) ucbESTAgrupador.SetListIndex(0);
    ucbESTAgrupador.SetEnabled(padrao);
    for (ui::CheckBox* c : {&uchkESTApenasNegativas, &uchkESTApenasZeradas, &uchkESTAnaliseMovimentacao,
                            &uchkESTApenasDiferenca, &uchkESTMostrarTransito, &uchkESTApenasTransito}) {
        if (!padrao) c->SetValue(ui::vbUnchecked);
        c->SetEnabled(padrao);
    }
    // The loop has just enabled the difference box with the others, so its own dependence on the
    // analysis box is applied again afterwards.
    if (padrao) uchkESTApenasDiferenca.SetEnabled(uchkESTAnaliseMovimentacao.IsChecked());
}

void frm_relatorios_estoque::Escolher(int32_t tipo) {
    const char* procedimento = tipo == kPosicao      ? "EscolherPosicaoEstoque"
                               : tipo == kFinanceiro ? "EscolherEstoqueFinanceiro"
                                                     : "EscolherEnderecoEstoque";
    Protege(procedimento, [&] {
        // Set first, because the panel reset, the search fill and the visibility step further down
        // all read it.
        tipo_ = tipo;
        cCtrlRelatorios& s = Seletor();
        // The selector's search fields are cleared while it still points at the previous panel's
        // controls; the five pointers change only after that.
        s.LimparCamposPesquisa();
        const bool endereco = tipo == kEndereco;
        // All five controls must come from the same panel, and must be bound before the reset
        // routines below, which fill and define the search through them.
        s.cbPesquisa = endereco ? &ucbEEPesquisarPor : &ucbESTPesquisarPor;
        s.cbCampo = endereco ? &ucbEECampo : &ucbESTCampo;
        s.cbCriterio = endereco ? &ucbEECriterio : &ucbESTCriterio;
        s.txtCondicao = endereco ? &utxtEECondicao : &utxtESTCondicao;
        s.lblPesquisa = endereco ? &lblEEPesquisa : &lblESTPesquisa;
        if (endereco)
            IniciarTelaEnderecoEstoque();
        else
            IniciarTelaPosicaoEstoque();
        PreencherComponentesPesquisa();
        Protege("SelecionarBotao", [&] {
            // The list names the two buttons not chosen. For the value report it gives position
            // and address; for the address report, position and value.
            SelecionarBotao(tipo == kPosicao ? ubPosicaoEstoque : tipo == kFinanceiro ? ubEstoqueFinanceiro : ubEnderecoEstoque,
                            {tipo == kPosicao ? &ubEstoqueFinanceiro : &ubPosicaoEstoque,
                             tipo == kEndereco ? &ubEstoqueFinanceiro : &ubEnderecoEstoque});
        });
        ugbPosicaoEstoque.SetVisible(!endereco);
        ugbEnderecoEstoque.SetVisible(endereco);
        // Runs for the address report as well, where it only touches controls of the hidden panel.
        AplicarVisibilidade();
    });
}

void frm_relatorios_estoque::PreencherComponentesPesquisa() {
    // The cast works for each of the three reports, since tipo_ holds one of the values declared
    // at the top.
    Protege("PreencherComponentesPesquisa", [&] {
        eRelatorio relatorio = static_cast<eRelatorio>(tipo_);
        Seletor().PreenchePesquisa(relatorio);
    });
}

// Hiding a control does not reset it, and ObterDPTelaPosicaoEstoque reads the hidden ones too.
// What keeps a price type or transit mark of one report out of the other is the reset that
// Escolher runs just before.
void frm_relatorios_estoque::AplicarVisibilidade() {
    const bool posicao = tipo_ == kPosicao;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblESTTipoVisualizacao, &ucbESTTipoVisualizacao,
                                                              &uchkESTAnaliseMovimentacao, &uchkESTApenasDiferenca,
                                                              &uchkESTMostrarRastreabilidades})
        c->SetVisible(posicao);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblESTTipoValor, &ucbESTTipoValor, &lblESTTipoCusto,
                                                              &ucbESTTipoCusto, &uchkESTMostrarTransito,
                                                              &uchkESTApenasTransito})
        c->SetVisible(!posicao);
}

// Puts the shared panel back to its defaults, for both the position and the value report. It
// serves the change of report as well as the restore button, so it must leave the current choice
// in tipo_ alone.
void frm_relatorios_estoque::IniciarTelaPosicaoEstoque() {
    Protege("IniciarTelaPosicaoEstoque", [&] {
        cCtrlRelatorios& s = Seletor();
        eRelatorio relatorio = static_cast<eRelatorio>(tipo_ == kFinanceiro ? kFinanceiro : kPosicao);
        s.PreenchePesquisa(relatorio);
        s.DefinirPesquisa();
        // The selector's collections are what the filter object receives, while the list box only
        // displays them. Both are emptied in this routine, otherwise a filter could act without
        // being seen.
        s.LimparColecao();
        Protege("PreencherComboTipoOrdem", [&] { PreencheItens(ucbESTTipoOrdem, {"Alfabética", "Numérica"}); });
        // "Nenhum" is compared as text when the layout is chosen, and TipoVisualizacao_Click
        // returns to it by index 0, so it needs both its spelling and its first place.
        Protege("PreencherComboAgrupador",
                [&] { PreencheItens(ucbESTAgrupador, {"Nenhum", "Grupo", "Marca", "Fornecedor"}); });
        // "Padrão" has to stay first and keep its spelling: GerarPosicaoEstoque takes the title
        // from index 0 but the layout from the text.
        Protege("PreencherComboTipoVisualizacao",
                [&] { PreencheItens(ucbESTTipoVisualizacao, {"Padrão", "Conferência"}); });
        Protege("PreencherComboTipoValor", [&] { PreencheItens(ucbESTTipoValor, {"Varejo", "Atacado"}); });
        Protege("PreencherComboTipoCusto", [&] { PreencheItens(ucbESTTipoCusto, {"Custo", "Custo Médio"}); });
        for (ui::CheckBox* c : {&uchkESTApenasNegativas, &uchkESTApenasZeradas, &uchkESTAnaliseMovimentacao,
                                &uchkESTApenasDiferenca, &uchkESTMostrarTransito, &uchkESTApenasTransito,
                                &uchkESTMostrarEnderecos, &uchkESTMostrarRastreabilidades, &uchkESTApenasAtivos})
            c->SetValue(ui::vbUnchecked);
        // The analysis box was just cleared, so the difference box is locked here directly,
        // without relying on a Click event.
        uchkESTApenasDiferenca.SetEnabled(false);
        lblESTPesquisa.Clear();
        // If either combo was left disabled by an earlier search, both are opened again for the
        // fresh one.
        if (!ucbESTCampo.Enabled() || !ucbESTCriterio.Enabled()) {
            ucbESTCampo.SetEnabled(true);
            ucbESTCriterio.SetEnabled(true);
        }
    });
}

// The address panel's counterpart of IniciarTelaPosicaoEstoque; its report type is fixed, so it
// does not consult tipo_.
void frm_relatorios_estoque::IniciarTelaEnderecoEstoque() {
    Protege("IniciarTelaEnderecoEstoque", [&] {
        cCtrlRelatorios& s = Seletor();
        eRelatorio relatorio = eRelatorio::EnderecoEstoque;
        s.PreenchePesquisa(relatorio);
        s.DefinirPesquisa();
        s.LimparColecao();
        Protege("PreencherComboTipoMovimentacao", [&] {
            // The chosen text itself goes into the filter object as the movement type, so these
            // spellings are data and not just captions.
            PreencheItens(ucbEETipoMovimentacao, {"ACERTO DE ENDEREÇO", "SAIDA", "ENTRADA", "DEVOLUÇÃO DE COMPRA",
                                                  "DEVOLUÇÃO DE VENDA", "VENDA CANCELADA", "PEDIDO ABERTO"});
        });
        Protege("PreencherComboTipoRelatorio", [&] {
            // GerarEnderecoEstoque compares the first two texts literally and treats whatever is
            // left as the summary by address.
            PreencheItens(ucbEETipoRelatorio, {"ANALÍTICO", "SINTÉTICO POR PRODUTO", "SINTÉTICO POR ENDEREÇO"});
        });
        // Both ends start at today, so the default period is a single day.
        udpEEDataInicial.SetValue(rt::Variant(rt::Today()));
        udpEEDataFinal.SetValue(rt::Variant(rt::Today()));
        utxtEENDocumento.SetText("");
        lblEEPesquisa.Clear();
        if (!ucbEECampo.Enabled() || !ucbEECriterio.Enabled()) {
            ucbEECampo.SetEnabled(true);
            ucbEECriterio.SetEnabled(true);
        }
    });
}

void frm_relatorios_estoque::Condicao_Enter(ui::TextBox& condicao) {
    // Only a truly empty box is refused; blanks count as text and go on to the search.
    if (condicao.Text().empty()) {
        dlg::MsgBox("Campo de pesquisa vazio!");
        // The focus goes back only if the box can really be seen, since a hidden control cannot
        // take it.
        if (condicao.EffectiveVisible()) condicao.SetFocus();
        return;
    }
    Buscar();
}

// The selector is already bound to the visible panel, so the same call serves both condition
// boxes.
void frm_relatorios_estoque::Buscar() { Protege("Buscar", [&] { BuscaNoSeletor(Seletor()); }); }

void frm_relatorios_estoque::Pesquisa_KeyDown(ui::ListBox& lista, int& KeyCode) {
    // Every key but Delete is left to the list box itself.
    if (KeyCode != ui::vbKeyDelete) return;
    Protege("lblPesquisa_KeyDown", [&] { ExcluiFiltroEscolhido(Seletor(), lista); });
}

std::string frm_relatorios_estoque::MascaraEstoque() {
    const auto& parametros = Seletor().dpParametros;
    // Without loaded parameters the mask has no decimal places; with 3 places configured it is
    // "##,###,##0.000".
    return cLayoutEstoque::Mascara(parametros ? parametros->CasasDecimaisEstoque : 0);
}

std::shared_ptr<cDPFiltrosEstoque> frm_relatorios_estoque::ObterDPTelaPosicaoEstoque() {
    std::shared_ptr<cDPFiltrosEstoque> f;
    Protege("ObterDPTelaPosicaoEstoque", [&] {
        // Filled as a separate object and handed to f only at the end, so a failure halfway gives
        // the caller a null filter and never a half-filled one. Both generators that use it stop
        // on null.
        auto novo = std::make_shared<cDPFiltrosEstoque>();
        cCtrlRelatorios& s = Seletor();
        // The company code travels as text, "0" when no company is loaded.
        novo->Empresa(std::to_string(s.dpEmpresa ? s.dpEmpresa->Codigo : 0));
        novo->TipoOrdem = ucbESTTipoOrdem.Text();
        novo->Agrupador = ucbESTAgrupador.Text();
        novo->TipoVisualizacao = ucbESTTipoVisualizacao.Text();
        novo->TipoValor = ucbESTTipoValor.Text();
        novo->TipoCusto = ucbESTTipoCusto.Text();
        novo->ApenasQtdNegativadas = uchkESTApenasNegativas.IsChecked();
        novo->ApenasQtdZeradas = uchkESTApenasZeradas.IsChecked();
        novo->AnaliseMovimentacao = uchkESTAnaliseMovimentacao.IsChecked();
        novo->EnderecoEstoque = uchkESTMostrarEnderecos.IsChecked();
        novo->Rastreabilidade = uchkESTMostrarRastreabilidades.IsChecked();
        novo->ApenasComDiferenca = uchkESTApenasDiferenca.IsChecked();
        novo->ApenasQtdTransito = uchkESTApenasTransito.IsChecked();
        novo->MostarQtdTransito = uchkESTMostrarTransito.IsChecked();
        novo->ApenasAtivos = uchkESTApenasAtivos.IsChecked();
        // These four collections come from the selector, not from the text lines of the list box.
        novo->Produtos = s.colFiltroProduto();
        novo->Fornecedores = s.colFiltroFornecedor();
        novo->Marcas = s.colFiltroMarca();
        novo->Grupos = s.colFiltroGrupoProduto();
        f = novo;
    });
    return f;
}

std::shared_ptr<cDPFiltrosEnderecoEstoque> frm_relatorios_estoque::ObterDPTelaEnderecoEstoque() {
    std::shared_ptr<cDPFiltrosEnderecoEstoque> f;
    Protege("ObterDPTelaEnderecoEstoque", [&] {
        // Same pattern as the position filter: f stays null until every field has been read.
        auto novo = std::make_shared<cDPFiltrosEnderecoEstoque>();
        // The dates are passed on as the text shown in the fields, not as date values.
        novo->DataInicial = udpEEDataInicial.Text();
        novo->DataFinal = udpEEDataFinal.Text();
        // A number only: letters leave the document unset.
        const std::string documento = rt::Trim(utxtEENDocumento.Text());
        if (!documento.empty() && rt::IsNumeric(rt::Variant(documento))) novo->NumeroDocumento = documento;
        novo->TipoMovimentacao = ucbEETipoMovimentacao.Text();
        novo->TipoRelatorio = ucbEETipoRelatorio.Text();
        cCtrlRelatorios& s = Seletor();
        novo->Produtos = s.colFiltroProduto();
        novo->Enderecos = s.colFiltroEnderecoEstoque();
        novo->Grupos = s.colFiltroGrupoProduto();
        f = novo;
    });
    return f;
}

// Lists the conditions of the position panel for the report header. The answer is an empty
// collection, never null, when there is nothing to list.
std::shared_ptr<rt::Collection> frm_relatorios_estoque::ObterFiltrosUtilizados() {
    auto filtros = std::make_shared<rt::Collection>();
    Protege("ObterFiltrosUtilizados", [&] {
        if (lblESTPesquisa.ListCount() == 0 || lblESTPesquisa.Tag().empty()) return;
        for (int i = 0; i < lblESTPesquisa.ListCount(); ++i) {
            auto f = std::make_shared<cDPFiltroRelatorio>();
            f->Filtro = lblESTPesquisa.Tag() + "\r\n";
            // Conditions are cut to 50 characters, and each text ends with a line break.
            f->Condicao = rt::Left(lblESTPesquisa.List(i), 50) + "\r\n";
            // Numbering starts at 2, and the key is the same number as text: the first list line
            // gets 2 and "2", the third 4 and "4".
            f->IDColecao = i + 2;
            filtros->Add(rt::Variant(rt::ObjectPtr(f)), rt::Variant(std::to_string(i + 2)));
        }
    });
    return filtros;
}

void frm_relatorios_estoque::GerarRelatorio() {
    Protege("GerarRelatorio", [&] {
        switch (tipo_) {
        case kPosicao: GerarPosicaoEstoque(); break;
        case kFinanceiro: GerarEstoqueFinanceiro(); break;
        case kEndereco: GerarEnderecoEstoque(); break;
        default: break;
        }
    });
}

namespace {

std::shared_ptr<cDPRelatorio> NovoCabecalhoEstoque(const cCtrlRelatorios& s, const char* titulo) {
    auto cab = std::make_shared<cDPRelatorio>();
    cab->Relatorio = titulo;
    // Without a company the title is still set, and name and version keep the new object's
    // defaults.
    if (s.dpEmpresa) {
        cab->Empresa = s.dpEmpresa->Nome;
        cab->Versao = s.dpEmpresa->Versao;
    }
    return cab;
}

} // namespace

void frm_relatorios_estoque::GerarPosicaoEstoque() {
    Protege("GerarPosicaoEstoque", [&] {
        // Everything read from the screen is collected before a layout is touched, so a missing
        // mapper or filter leaves the shared instances unchanged.
        const std::string mascara = MascaraEstoque();
        auto mapa = cCrdRelatorios().CrieMapRelatorioPosicaoEstoque();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        const bool padrao = ucbESTTipoVisualizacao.ListIndex() == 0;
        auto cab = NovoCabecalhoEstoque(Seletor(), padrao ? "Posição de Estoque" : "Conferência de Estoque");
        cab->ColecaoFiltros(ObterFiltrosUtilizados());
        auto filtro = ObterDPTelaPosicaoEstoque();
        if (!filtro) return;
        // The rows stream from the mapper as the layout prints them; one
        // that could not be read leaves no preview.
        auto mostra = [&](auto layout) {
            // Generic because the three layouts are different types that share the same field
            // names. Each needs its own settings, such as bolMovimentacao, before this runs, since
            // the last step here shows it.
            const auto linhas = mapa->ObterLinhasPosicaoEstoque(filtro);
            layout->DPRelatorio = cab;
            // The shared instance may still hold rows handed over earlier; they are dropped so
            // that only the streamed lines remain.
            layout->colItens.reset();
            layout->linhas = linhas;
            layout->strCasasDecimais = mascara;
            MostraSeInteiro(layout, linhas, ui::Modality::Modeless);
        };
        // The view is tested before the grouping, so the conference layout wins whatever the
        // grouping combo says. With "Padrão", "Marca" leads to the grouped layout and "Nenhum" to
        // the plain one.
        if (ucbESTTipoVisualizacao.Text() != "Padrão") {
            mostra(rpt::DefaultInstance<arPosicaoEstoqueConferencia>());
        } else if (ucbESTAgrupador.Text() != "Nenhum") {
            auto layout = rpt::DefaultInstance<arPosicaoEstoqueAgrupado>();
            // Set on each run, in both directions, because the instance remembers the value of the
            // previous report.
            layout->bolMovimentacao = uchkESTAnaliseMovimentacao.IsChecked();
            mostra(layout);
        } else {
            auto layout = rpt::DefaultInstance<arPosicaoEstoque>();
            layout->bolMovimentacao = uchkESTAnaliseMovimentacao.IsChecked();
            mostra(layout);
        }
    });
}

void frm_relatorios_estoque::GerarEstoqueFinanceiro() {
    Protege("GerarEstoqueFinanceiro", [&] {
        const std::string mascara = MascaraEstoque();
        auto mapa = cCrdRelatorios().CrieMapRelatorioEstoqueFinanceiro();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        auto cab = NovoCabecalhoEstoque(Seletor(), "Estoque Financeiro");
        // The value report reads the same panel through the same routine, so controls hidden for
        // it contribute the defaults left by the last reset.
        auto filtro = ObterDPTelaPosicaoEstoque();
        if (!filtro) return;
        // The rows stream from the mapper as the layout prints them; one
        // that could not be read leaves no preview.
        auto mostra = [&](auto layout) {
            const auto linhas = mapa->ObterLinhasEstoqueFinanceiro(filtro);
            layout->DPRelatorio = cab;
            layout->colItens.reset();
            layout->linhas = linhas;
            layout->strCasasDecimais = mascara;
            // The price type goes to the layout as the combo's text, "Varejo" or "Atacado",
            // besides being part of the filter.
            layout->strTipoPreco = ucbESTTipoValor.Text();
            MostraSeInteiro(layout, linhas, ui::Modality::Modeless);
        };
        // "Grupo", "Marca" and "Fornecedor" share one grouped layout; which of them applies is
        // carried by the filter object.
        if (ucbESTAgrupador.Text() != "Nenhum")
            mostra(rpt::DefaultInstance<arEstoqueFinanceiroAgrupado>());
        else
            mostra(rpt::DefaultInstance<arEstoqueFinanceiro>());
    });
}

void frm_relatorios_estoque::GerarEnderecoEstoque() {
    Protege("GerarEnderecoEstoque", [&] {
        auto mapa = cCrdRelatorios().CrieMapRelatoriosEnderecoEstoque();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        // Decides three things below: the title, the mapper method and the layout.
        const bool analitico = ucbEETipoRelatorio.Text() == "ANALÍTICO";
        auto cab = NovoCabecalhoEstoque(Seletor(), analitico ? "Movimentações de Endereço de Estoque - Analítico"
                                                             : "Movimentações de Endereço de Estoque - Sintético");
        // The period is printed from the same field texts that the filter receives, so the heading
        // matches the dates searched.
        cab->Periodo = udpEEDataInicial.Text() + " até " + udpEEDataFinal.Text();
        auto filtro = ObterDPTelaEnderecoEstoque();
        if (!filtro) return;
        // The summary rows arrive as a finished collection, so this layout is shown directly,
        // without the completeness check used for streamed lines.
        if (!analitico) {
            auto layout = rpt::DefaultInstance<arMovimentacaoEndEstoqueSintetico>();
            layout->colRegistros = mapa->ObterMovimentacoesSintetico(filtro);
            layout->cDPRelatorio = cab;
            layout->strReferencia =
                ucbEETipoRelatorio.Text() == "SINTÉTICO POR PRODUTO" ? "Produto" : "Endereço de Estoque";
            rpt::Show(layout, ui::Modality::Modeless);
        } else {
            // The movements stream from the mapper as the layout prints
            // them; one that could not be read leaves no preview.
            auto layout = rpt::DefaultInstance<arMovimentacaoEndEstoqueAnalitico>();
            const auto linhas = mapa->ObterLinhasMovimentacoesAnalitico(filtro);
            // Clears any collection left in the shared instance, so the layout has the streamed
            // lines as its only source.
            layout->colRegistros.reset();
            layout->linhas = linhas;
            layout->cDPRelatorio = cab;
            MostraSeInteiro(layout, linhas, ui::Modality::Modeless);
        }
    });
}
