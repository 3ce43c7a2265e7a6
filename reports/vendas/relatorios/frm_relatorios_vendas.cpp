/*
 * Drives one window in which four sales reports share two overlapping panels and one filter
 * picker, while a fifth button opens a window of its own. Choosing a report sets relatorio_, binds
 * the picker to that panel's boxes, refills the combos and shows the panel. While code fills the
 * combos, silencio_ keeps their Click handlers quiet, and the step that depends on the new choice
 * is then called directly. Gerar checks the filters, enters the waiting state and dispatches on
 * relatorio_ to a method that gathers the screen into a filter object, obtains what the layout
 * needs and shows it.
 */
#include <reports/vendas/relatorios/frm_relatorios_vendas.h>

#include <reports/cCtrlRelatorios.h>
#include <reports/frm_central_relatorios.h>
#include <reports/vendas/relatorios/arAnaliseVendas.h>
#include <reports/vendas/relatorios/arVariacaoVendas.h>
#include <reports/vendas/relatorios/arVendaClientePorMarca.h>
#include <reports/vendas/relatorios/arVendasAlturaLargura.h>
#include <reports/vendas/relatorios/frm_relatorio_vendas_end_estoque.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdMovimento.h>
#include <creators/cCrdRelatorios.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIMapAnaliseVendas.h>
#include <domain/interfaces/cIMapRelatoriosVenda.h>
#include <domain/interfaces/cIMapVariacaoVendas.h>
#include <domain/relatorios/cDPAnaliseVendasNivel.h>
#include <domain/relatorios/cDPAnaliseVendasReferencias.h>
#include <domain/relatorios/cDPFiltrosVariacaoVendas.h>
#include <domain/relatorios/cDPFiltrosVendas.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <dlg/Dialogs.h>
#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <initializer_list>
#include <vector>

namespace {

// "Analisar por" after "Sintético", by "Tipo do Relatório".
struct AnalisePor {
    const char* tipo;
    std::vector<const char*> entradas;
};
// Matched by the exact text of ucbTipoRelatorio, so a type renamed here must be renamed in
// PreencherTipoRelatorio as well. Entries with a slash are taken apart again by
// ObterReferenciasAnaliseVendas. A type with an empty list offers "Sintético" alone.
const std::vector<AnalisePor>& AnalisesPorTipo() {
    static const std::vector<AnalisePor> t = {
        {"Cliente", {"Fornecedor", "Fornecedor/Produto"}},
        {"Fornecedor", {"Vendedor", "Vendedor/Produto"}},
        {"Produto", {"Cliente", "Fornecedor", "Vendedor"}},
        {"Vendedor", {"Cliente", "Fornecedor", "Cliente/Produto", "Fornecedor/Produto"}},
        {"Condição de Pagamento", {"Cliente", "Vendedor"}},
        {"Grupo de Apresentação", {}},
    };
    return t;
}

// The screen's own messages: a plain box titled "Atenção".
void AvisoVendas(const char* mensagem) { dlg::MsgBox(mensagem, dlg::vbInformation, "Atenção"); }

bool DataVazia(const ui::DateBox& caixa) { return caixa.IsEmpty(); }

// Pairs the screen's name with a way to create it. The lambda builds the window when it is called,
// so constructing this object at program start creates no form.
const frm_central_relatorios::Familia kFamiliaVendas{"frm_relatorios_vendas",
                                                     [] { return ui::New<frm_relatorios_vendas>(); }};

} // namespace

frm_relatorios_vendas::frm_relatorios_vendas() : cTelaFiltroRelatorio("frm_relatorios_vendas") {
    SetCaption("Relatórios de Vendas");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 11460, 7260);
    for (ui::SuiteComboBox* c :
         {&ucbTipoRelatorio, &ucbAnalisarPor, &ucbPesquisarPor, &ucbCampo, &ucbCriterio, &ucbAnalisar, &ucbOrdenarPor,
          &ucbAgruparPor, &ucbPesquisarPorVariacao, &ucbCampoVariacao, &ucbCriterioVariacao}) {
        c->SetLibrary(ui::ControlLibrary::Suite);
        // With no free typing, the text of a combo is one of its entries or empty, which lets the
        // code below compare it with literals and use ListIndex as a choice.
        c->SetStyle(ui::ComboStyle::DropDownList);
    }
    for (ui::DateBox* d : {&udpDataInicial, &udpDataFinal, &udpDataInicialVariacao, &udpDataFinalVariacao})
        d->SetLibrary(ui::ControlLibrary::Suite);

    // The report buttons, top to bottom.
    struct BotaoRelatorio {
        ui::CommandButton* botao;
        const char* legenda;
    };
    // The window's buttons do not wrap their captions: the long ones on two lines.
    const BotaoRelatorio botoes[] = {{&ubClientesPorMarca, "Clientes por Marca"},
                                     {&ubAnaliseVendas, "Análise de Vendas"},
                                     {&ubVariacaoVendas, "Variação de Vendas"},
                                     {&ubVendasEnderecoEstoque, "Vendas por Endereço\nde Estoque"},
                                     {&ubVendaAlturaLargura, "Venda com Altura\ne Largura"}};
    int topo = 120;
    for (const BotaoRelatorio& b : botoes) {
        b.botao->SetCaption(b.legenda);
        b.botao->Move(120, topo, 2040, 900);
        // 900 of height plus a gap of 120: the buttons stand at 120, 1140, 2160, 3180 and 4200.
        topo += 1020;
    }

    // The first eight rows belong to the sales panel and the others to the variation panel. Both
    // sets start at 120, 300, because one panel is shown at a time.
    ColocaRotulados({
        {&lblDataInicial, "Data Inicial", &udpDataInicial, 120, 300, 1400},
        {&lblDataFinal, "Data Final", &udpDataFinal, 1640, 300, 1400},
        {&lblTipoRelatorio, "Tipo do Relatório", &ucbTipoRelatorio, 3160, 300, 2600},
        {&lblAnalisarPor, "Analisar por", &ucbAnalisarPor, 5880, 300, 2880},
        {&lblPesquisarPor, "Pesquisar por", &ucbPesquisarPor, 120, 1020, 2000},
        {&lblCampo, "Campo", &ucbCampo, 2240, 1020, 2000},
        {&lblCriterio, "Critério", &ucbCriterio, 4360, 1020, 1400},
        {&lblCondicao, "Condição", &utxtCondicao, 5880, 1020, 2880},
        {&lblAnalisar, "Analisar", &ucbAnalisar, 120, 300, 3400},
        {&lblQtdDias, "Qtd Dias", &utxtQtdDias, 3640, 300, 900},
        {&lblDataInicialVariacao, "Data Inicial", &udpDataInicialVariacao, 4660, 300, 1400},
        {&lblDataFinalVariacao, "Data Final", &udpDataFinalVariacao, 6180, 300, 1400},
        {&lblOrdenarPor, "Ordernar por", &ucbOrdenarPor, 120, 1020, 2000},
        {&lblAgruparPor, "Agrupar por", &ucbAgruparPor, 2240, 1020, 2000},
        {&lblPesquisarPorVariacao, "Pesquisar por", &ucbPesquisarPorVariacao, 120, 1740, 2000},
        {&lblCampoVariacao, "Campo", &ucbCampoVariacao, 2240, 1740, 2000},
        {&lblCriterioVariacao, "Critério", &ucbCriterioVariacao, 4360, 1740, 1400},
        {&lblCondicaoVariacao, "Condição", &utxtCondicaoVariacao, 5880, 1740, 2880},
    });

    // The variation panel lies over the sales panel.
    for (ui::Frame* f : {&fraVendas, &fraVariacao}) {
        f->Move(2280, 120, 9000, 6600);
        f->SetCaption(f == &fraVendas ? "Vendas" : "Variação de Vendas");
    }
    lstPesquisa.Move(120, 1740, 8640, 2700);
    lstPesquisaVariacao.Move(120, 2460, 8640, 2700);
    struct Marca {
        ui::CheckBox* caixa;
        const char* legenda;
        int left, top, width;
    };
    const Marca marcas[] = {
        {&chkIncluirDevolucoes, "Incluir Devoluções", 120, 4560, 2400},
        {&chkIncluirOutrasSaidas, "Incluir outras saídas", 2640, 4560, 2400},
        {&chkOutrasDespesasFrete, "Incluir outras despesas/frete", 5160, 4560, 3000},
        {&chkMostrarInativos, "Mostrar Inativos", 4360, 1300, 2000},
        {&chkMostrarDadosAdicionais, "Mostrar dados adicionais", 6480, 1300, 2400},
    };
    for (const Marca& m : marcas) {
        m.caixa->SetCaption(m.legenda);
        m.caixa->Move(m.left, m.top, m.width, 300);
    }
    // Ticked at design, hidden until a report shows them.
    for (ui::CheckBox* c : {&chkIncluirDevolucoes, &chkIncluirOutrasSaidas, &chkOutrasDespesasFrete}) {
        c->SetValue(ui::vbChecked);
        c->SetVisible(false);
    }
    for (auto [gerar, restaurar] : {std::pair{&ubGerar, &ubRestaurarPadrao},
                                    std::pair{&ubGerarVariacao, &ubRestaurarPadraoVariacao}}) {
        gerar->SetCaption("Gerar");
        gerar->Move(5640, 5880, 1400, 480);
        restaurar->SetCaption("Restaurar Padrão");
        restaurar->Move(7160, 5880, 1600, 480);
    }
    ugbAguarde.Move(3960, 2700, 3480, 1200);
    lblAguarde.Move(240, 480, 3000, 300);
    // Four digits cap the count at 9999 days; ObterDPTelaVariacaoVendas converts the text to a
    // number later.
    utxtQtdDias.SetMaxLength(4);

    ubClientesPorMarca.Click = [this] { EscolherClientesPorMarca(); };
    ubAnaliseVendas.Click = [this] { EscolherAnaliseVenda(); };
    ubVariacaoVendas.Click = [this] { EscolherVariacaoVendas(); };
    ubVendaAlturaLargura.Click = [this] { EscolherVendasAlturaLargura(); };
    ubVendasEnderecoEstoque.Click = [this] {
        // This report has its own filters in a modal window, so relatorio_ and the panel in view
        // stay as they are.
        Protege("ubVendasEnderecoEstoque_Click",
                [&] { ui::New<frm_relatorio_vendas_end_estoque>()->Show(ui::Modality::Modal); });
    };
    ucbTipoRelatorio.Click = [this] {
        // Filling the combo by code would otherwise run this once for the fill and again for the
        // explicit call that follows it.
        if (!silencio_) TipoRelatorio_Click();
    };
    ucbAnalisar.Click = [this] {
        if (!silencio_) Protege("ucbAnalisar_Click", [&] { Analisar_Click(); });
    };
    for (ui::SuiteComboBox* c : {&ucbPesquisarPor, &ucbPesquisarPorVariacao})
        c->Click = [this, c] {
            if (!silencio_ && c->ListIndex() >= 0) PesquisarPor_Click();
        };
    for (ui::SuiteComboBox* c : {&ucbCampo, &ucbCampoVariacao})
        c->Click = [this, c] {
            if (!silencio_ && c->ListIndex() >= 0) Campo_Click();
        };
    for (ui::ListBox* l : {&lstPesquisa, &lstPesquisaVariacao})
        l->KeyDown = [this, l](int& KeyCode, int) { Pesquisa_KeyDown(*l, KeyCode); };
    utxtQtdDias.KeyPress = [](int& tecla) {
        // ValidaInteiro works on a 16-bit key passed by reference, hence the copy in and out: what
        // it leaves in t is what the box receives.
        int16_t t = static_cast<int16_t>(tecla);
        cUtlGeral().ValidaInteiro(t);
        tecla = t;
    };
    ubGerar.Click = [this] { Gerar(); };
    ubGerarVariacao.Click = [this] { Gerar(); };
    ubRestaurarPadrao.Click = [this] { LimparCamposVendas(); };
    ubRestaurarPadraoVariacao.Click = [this] { LimparCamposVariacaoVendas(); };

    DeclaraRealce({&udpDataInicial, &udpDataFinal, &ucbTipoRelatorio, &ucbAnalisarPor, &ucbPesquisarPor, &ucbCampo,
                   &ucbCriterio, &utxtCondicao, &ucbAnalisar, &utxtQtdDias, &udpDataInicialVariacao,
                   &udpDataFinalVariacao, &ucbOrdenarPor, &ucbAgruparPor, &ucbPesquisarPorVariacao, &ucbCampoVariacao,
                   &ucbCriterioVariacao, &utxtCondicaoVariacao});
    // Enter walks from the dates to the search combo and from the criterion to the condition. In
    // the condition box it moves nowhere by itself: it runs the search, or complains that the box
    // is empty.
    DeclaraEnter({
        {&udpDataInicial, &udpDataFinal},
        {&udpDataFinal, &ucbPesquisarPor},
        {&ucbCriterio, &utxtCondicao},
        {&utxtCondicao, nullptr, {}, [this] { Condicao_Enter(utxtCondicao); }},
        {&udpDataInicialVariacao, &udpDataFinalVariacao},
        {&udpDataFinalVariacao, &ucbPesquisarPorVariacao},
        {&ucbCriterioVariacao, &utxtCondicaoVariacao},
        {&utxtCondicaoVariacao, nullptr, {}, [this] { Condicao_Enter(utxtCondicaoVariacao); }},
    });
}

frm_relatorios_vendas::~frm_relatorios_vendas() = default;

cCtrlRelatorios& frm_relatorios_vendas::Picker() {
    // Created on first use, so the other methods must go through Picker() and not read picker_
    // directly. Both panels work on this one object, which is why choosing a report clears its
    // collection and binds it again.
    if (!picker_) picker_ = std::make_shared<cCtrlRelatorios>();
    return *picker_;
}

void frm_relatorios_vendas::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    Protege("Form_Load", [&] {
        EscondeAguarde();
        EscolherClientesPorMarca();
    });
}

void frm_relatorios_vendas::LimparCampos() {
    Protege("LimparCampos", [&] {
        // Choosing the current report again is the reset: it clears the filters, refills the
        // combos and leaves the same panel in front. The first report, clients by brand, falls
        // under default.
        switch (relatorio_) {
        case eRelatorio::AnaliseVendas: EscolherAnaliseVenda(); break;
        case eRelatorio::VariacaoVendas: EscolherVariacaoVendas(); break;
        case eRelatorio::VendaAlturaLargura: EscolherVendasAlturaLargura(); break;
        default: EscolherClientesPorMarca(); break;
        }
    });
}

void frm_relatorios_vendas::EscolherClientesPorMarca() {
    Protege("EscolherClientesPorMarca", [&] { EscolherVendas(eRelatorio::VendasClientesPorMarca); });
}

void frm_relatorios_vendas::EscolherAnaliseVenda() {
    Protege("EscolherAnaliseVenda", [&] { EscolherVendas(eRelatorio::AnaliseVendas); });
}

void frm_relatorios_vendas::EscolherVendasAlturaLargura() {
    Protege("EscolherVendasAlturaLargura", [&] { EscolherVendas(eRelatorio::VendaAlturaLargura); });
}

void frm_relatorios_vendas::EscolherVendas(eRelatorio relatorio) {
    // The order matters: old filters are cleared, the picker is bound to this panel's boxes, and
    // PreenchePesquisa comes after both because it fills whichever boxes the picker was last
    // given.
    LimparCamposVendas();
    DefinirCamposPesquisaVendas();
    relatorio_ = relatorio;
    const bool analise = relatorio == eRelatorio::AnaliseVendas;
    // The list names its element type because it mixes labels, combos and check boxes, from which
    // no common type could be deduced.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblTipoRelatorio, &ucbTipoRelatorio, &lblAnalisarPor,
                                                               &ucbAnalisarPor, &chkIncluirDevolucoes,
                                                               &chkIncluirOutrasSaidas})
        c->SetVisible(analise);
    if (analise) {
        PreencherTipoRelatorio();
    } else {
        // ObterDPTelaVendas reads this box for the other sales reports too. Ticking it again keeps
        // a choice made under the product analysis from following the user, out of sight, into
        // another report.
        chkOutrasDespesasFrete.SetValue(ui::vbChecked);
        chkOutrasDespesasFrete.SetVisible(false);
    }
    {
        // The silence lasts to the end of this block. The criteria are then refreshed by the
        // direct call to Campo_Click, once, in place of the Click events that were held back.
        Silencio s(silencio_);
        Picker().PreenchePesquisa(relatorio_);
        Picker().DefinirPesquisa();
    }
    Campo_Click();
    SelecionarBotao();
    // The panels occupy the same place, so the other one is hidden before this one is shown.
    fraVariacao.SetVisible(false);
    fraVendas.SetVisible(true);
}

void frm_relatorios_vendas::EscolherVariacaoVendas() {
    Protege("EscolherVariacaoVendas", [&] {
        LimparCamposVariacaoVendas();
        DefinirCamposPesquisaVariacaoVendas();
        relatorio_ = eRelatorio::VariacaoVendas;
        // Must follow LimparCamposVariacaoVendas: filling this combo ends in Analisar_Click, which
        // puts in the dates or days of the chosen mode and would otherwise be overwritten by the
        // clearing.
        PreencherComboAnalisarVariacaoVendas();
        PreencherComboAgruparPorVariacaoVendas();
        PreencherComboOrdenarPorVariacaoVendas();
        {
            Silencio s(silencio_);
            Picker().PreenchePesquisa(relatorio_);
            // Clients would restrict nothing here: the variation request has no client list.
            if (const int i = ucbPesquisarPorVariacao.IndexOfText("Cliente"); i >= 0) {
                ucbPesquisarPorVariacao.RemoveItem(i);
                // The removed entry may have been the selected one, so the first of the rest is
                // chosen before DefinirPesquisa works from the selection.
                if (ucbPesquisarPorVariacao.ListCount() > 0) ucbPesquisarPorVariacao.SetListIndex(0);
            }
            Picker().DefinirPesquisa();
        }
        Campo_Click();
        SelecionarBotao();
        fraVendas.SetVisible(false);
        fraVariacao.SetVisible(true);
    });
}

void frm_relatorios_vendas::DefinirCamposPesquisaVendas() {
    Protege("DefinirCamposPesquisaVendas", [&] {
        cCtrlRelatorios& p = Picker();
        p.LimparCamposPesquisa();
        // The picker receives the addresses of this form's own controls and works on the set it
        // was given last. Its five boxes must be switched together, or a search would read one
        // panel and write to the other.
        p.cbPesquisa = &ucbPesquisarPor;
        p.cbCampo = &ucbCampo;
        p.cbCriterio = &ucbCriterio;
        p.txtCondicao = &utxtCondicao;
        p.lblPesquisa = &lstPesquisa;
    });
}

void frm_relatorios_vendas::DefinirCamposPesquisaVariacaoVendas() {
    Protege("DefinirCamposPesquisaVariacaoVendas", [&] {
        cCtrlRelatorios& p = Picker();
        p.LimparCamposPesquisa();
        p.cbPesquisa = &ucbPesquisarPorVariacao;
        p.cbCampo = &ucbCampoVariacao;
        p.cbCriterio = &ucbCriterioVariacao;
        p.txtCondicao = &utxtCondicaoVariacao;
        p.lblPesquisa = &lstPesquisaVariacao;
    });
}

void frm_relatorios_vendas::PreencherTipoRelatorio() {
    Protege("PreencherTipoRelatorio", [&] {
        {
            Silencio s(silencio_);
            PreencheItens(ucbTipoRelatorio, {"Cliente", "Fornecedor", "Produto", "Vendedor", "Condição de Pagamento",
                                              "Grupo de Apresentação"});
        }
        // Called by hand after the silent fill, so that the breakdown list and the expenses box
        // match the type now selected.
        TipoRelatorio_Click();
    });
}

void frm_relatorios_vendas::TipoRelatorio_Click() {
    PreencherComboAnalisarPor();
    // The expenses option is offered for the product analysis alone. For another type it is ticked
    // and hidden, so a hidden box contributes true to the filters.
    if (ucbTipoRelatorio.Text() == "Produto") {
        chkOutrasDespesasFrete.SetVisible(true);
    } else {
        chkOutrasDespesasFrete.SetValue(ui::vbChecked);
        chkOutrasDespesasFrete.SetVisible(false);
    }
}

void frm_relatorios_vendas::PreencherComboAnalisarPor() {
    Protege("PreencherComboAnalisarPor", [&] {
        Silencio s(silencio_);
        ucbAnalisarPor.Clear();
        // Present for each type and placed first, so index 0 below exists even when the type
        // matches nothing in the table. For "Cliente" the list becomes "Sintético", "Fornecedor",
        // "Fornecedor/Produto".
        ucbAnalisarPor.AddItem("Sintético");
        for (const AnalisePor& a : AnalisesPorTipo())
            if (ucbTipoRelatorio.Text() == a.tipo)
                for (const char* e : a.entradas) ucbAnalisarPor.AddItem(e);
        ucbAnalisarPor.SetListIndex(0);
    });
}

void frm_relatorios_vendas::PreencherComboAnalisarVariacaoVendas() {
    Protege("PreencherComboAnalisarVariacaoVendas", [&] {
        {
            Silencio s(silencio_);
            // The order of these entries is a contract: Analisar_Click, VerificarFiltros and
            // GerarVariacaoVendas switch on the index, and the index itself is sent as Analise. 0
            // uses a period, 2 and 3 a number of days, and 1 neither. A new entry belongs at the
            // end, with its case in each of them.
            PreencheItens(ucbAnalisar, {"Todos os Clientes", "Clientes que nunca compraram",
                                         "Clientes que compraram nos últimos dias",
                                         "Clientes que não compraram nos últimos dias"});
        }
        Analisar_Click();
    });
}

void frm_relatorios_vendas::PreencherComboAgruparPorVariacaoVendas() {
    Protege("PreencherComboAgruparPorVariacaoVendas", [&] {
        Silencio s(silencio_);
        PreencheItens(ucbAgruparPor, {"Vendedor", "Grupo de Clientes", "Cidade", "Estado", "Região", "Rota", "Bairro"});
    });
}

void frm_relatorios_vendas::PreencherComboOrdenarPorVariacaoVendas() {
    Protege("PreencherComboOrdenarPorVariacaoVendas", [&] {
        Silencio s(silencio_);
        // The chosen text itself goes into the filters as OrdenarPor, so rewording an entry
        // changes the request and not just the screen.
        PreencheItens(ucbOrdenarPor, {"Código", "Razão Social", "CNPJ/CPF"});
    });
}

void frm_relatorios_vendas::Analisar_Click() {
    // Both kinds of input are switched off and emptied first, and the chosen mode then enables its
    // own. Going from the period to the days therefore leaves no old dates behind, and clients
    // that never bought keep everything disabled.
    for (ui::DateBox* d : {&udpDataInicialVariacao, &udpDataFinalVariacao}) {
        d->SetEnabled(false);
        d->SetText("");
    }
    utxtQtdDias.SetEnabled(false);
    utxtQtdDias.SetText("");
    switch (ucbAnalisar.ListIndex()) {
    case 0:
        for (ui::DateBox* d : {&udpDataInicialVariacao, &udpDataFinalVariacao}) {
            d->SetEnabled(true);
            d->SetValue(rt::Variant(rt::Today()));
        }
        break;
    case 2:
    case 3:
        utxtQtdDias.SetEnabled(true);
        utxtQtdDias.SetText("30");
        break;
    default: break;
    }
}

void frm_relatorios_vendas::SelecionarBotao() {
    Protege("SelecionarBotao", [&] {
        ui::CommandButton* atual = &ubClientesPorMarca;
        switch (relatorio_) {
        case eRelatorio::AnaliseVendas: atual = &ubAnaliseVendas; break;
        case eRelatorio::VariacaoVendas: atual = &ubVariacaoVendas; break;
        case eRelatorio::VendaAlturaLargura: atual = &ubVendaAlturaLargura; break;
        default: break;
        }
        // The stock-address button is repainted with the others but is not selected here, since it
        // does not change relatorio_.
        for (ui::CommandButton* b : {&ubClientesPorMarca, &ubAnaliseVendas, &ubVariacaoVendas,
                                     &ubVendasEnderecoEstoque, &ubVendaAlturaLargura})
            b->SetBackColor(b == atual ? CorBotaoEscolhido : CorBotaoNormal);
    });
}

void frm_relatorios_vendas::LimparCamposVendas() {
    Protege("LimparCamposVendas", [&] {
        // Clears the picked filters and their list and puts today in both dates. The report type
        // and breakdown combos are left alone, so "Restaurar Padrão" keeps the analysis the user
        // had chosen.
        Picker().LimparColecao();
        lstPesquisa.Clear();
        for (ui::DateBox* d : {&udpDataInicial, &udpDataFinal}) {
            d->SetText("");
            d->SetValue(rt::Variant(rt::Today()));
        }
        // One disabled box is enough to bring both back, so the next search starts with a field
        // and a criterion that can be chosen.
        if (!ucbCampo.Enabled() || !ucbCriterio.Enabled()) {
            ucbCampo.SetEnabled(true);
            ucbCriterio.SetEnabled(true);
        }
    });
}

void frm_relatorios_vendas::LimparCamposVariacaoVendas() {
    Protege("LimparCamposVariacaoVendas", [&] {
        Picker().LimparColecao();
        lstPesquisaVariacao.Clear();
        for (ui::DateBox* d : {&udpDataInicialVariacao, &udpDataFinalVariacao}) {
            d->SetText("");
            d->SetValue(rt::Variant(rt::Today()));
        }
        if (!ucbCampoVariacao.Enabled() || !ucbCriterioVariacao.Enabled()) {
            ucbCampoVariacao.SetEnabled(true);
            ucbCriterioVariacao.SetEnabled(true);
        }
        chkMostrarDadosAdicionais.SetValue(ui::vbUnchecked);
        chkMostrarInativos.SetValue(ui::vbUnchecked);
        // The days end up blank here whatever the mode. When a report is being chosen,
        // Analisar_Click runs afterwards and settles dates and days for the first mode.
        utxtQtdDias.SetText("");
    });
}

void frm_relatorios_vendas::PesquisarPor_Click() {
    Protege("DefinirPesquisa", [&] {
        {
            Silencio s(silencio_);
            // The kind of search decides the fields, and the field decides the criteria. The first
            // step is silenced so that filling the fields does not set off the second, which is
            // then run once below.
            Picker().DefinirPesquisa();
        }
        Campo_Click();
    });
}

void frm_relatorios_vendas::Campo_Click() {
    Protege("PreencherComboCriterio", [&] {
        Silencio s(silencio_);
        Picker().PreencherComboCriterio();
    });
}

void frm_relatorios_vendas::Condicao_Enter(ui::TextBox& condicao) {
    Protege("Buscar", [&] {
        if (rt::Trim(condicao.Text()).empty()) {
            AvisoVendas("Campo de pesquisa vazio!");
            // Focus is asked for only when the box can be seen, counting the panel around it.
            if (condicao.EffectiveVisible()) condicao.SetFocus();
            return;
        }
        Buscar();
    });
}

void frm_relatorios_vendas::Buscar() { Protege("Buscar", [&] { BuscaNoSeletor(Picker()); }); }

void frm_relatorios_vendas::Pesquisa_KeyDown(ui::ListBox& lista, int& KeyCode) {
    // Other keys pass through untouched; Delete removes the selected filter through the picker, so
    // that the list and the filters sent stay together.
    if (KeyCode != ui::vbKeyDelete) return;
    Protege("lstPesquisa_KeyDown", [&] { ExcluiFiltroEscolhido(Picker(), lista); });
}

bool frm_relatorios_vendas::VerificarFiltros() {
    // Starts as a refusal and turns true on the last line of the lambda. A return inside leaves
    // just the lambda, so a refused box, and an error caught by Protege, both come out as false.
    bool passa = false;
    Protege("VerificarFiltros", [&] {
        // A date typed that is none is not an empty date: say which.
        if (!Variacao()) {
            if (mdl_migrado::RecusaPeriodo({{&udpDataInicial, "Data Inicial"}, {&udpDataFinal, "Data Final"}}, false)) return;
            if (DataVazia(udpDataInicial) || DataVazia(udpDataFinal)) {
                AvisoVendas("Você deve informar o período do relatório!");
                return;
            }
        } else {
            switch (ucbAnalisar.ListIndex()) {
            case 0:
                if (mdl_migrado::RecusaPeriodo({{&udpDataInicialVariacao, "Data Inicial"}, {&udpDataFinalVariacao, "Data Final"}},
                                  false))
                    return;
                if (DataVazia(udpDataInicialVariacao) || DataVazia(udpDataFinalVariacao)) {
                    AvisoVendas("Você deve informar o período do relatório!");
                    return;
                }
                break;
            case 2:
            case 3: {
                const std::string dias = rt::Trim(utxtQtdDias.Text());
                if (dias.empty() || dias == "0") {
                    AvisoVendas("Você deve informar a quantidade de dias!");
                    return;
                }
                break;
            }
            // Clients that never bought need neither period nor days, so there is nothing to
            // check.
            default: break;
            }
        }
        passa = true;
    });
    return passa;
}

std::shared_ptr<cDPFiltrosVendas> frm_relatorios_vendas::ObterDPTelaVendas() {
    // Assigned after the whole object is filled, so an error halfway gives the caller a null
    // pointer and not a request with some filters missing. The callers test for it.
    std::shared_ptr<cDPFiltrosVendas> f;
    Protege("ObterDPTelaVendas", [&] {
        cCtrlRelatorios& p = Picker();
        auto r = std::make_shared<cDPFiltrosVendas>();
        r->DataInicial = udpDataInicial.Text();
        r->DataFinal = udpDataFinal.Text();
        // Type and breakdown are read for the other sales reports too, where their combos are
        // hidden.
        r->TipoRelatorio = ucbTipoRelatorio.Text();
        r->AnalisarPor = ucbAnalisarPor.Text();
        r->Clientes = p.colFiltroCliente();
        r->Fornecedores = p.colFiltroFornecedor();
        r->Produtos = p.colFiltroProduto();
        r->Marcas = p.colFiltroMarca();
        r->Vendedores = p.colFiltroVendedor();
        r->TiposDocumentos = p.colFiltroDocumento();
        r->Usuarios = p.colFiltroUsuario();
        r->IncluirDevolucoes = chkIncluirDevolucoes.IsChecked();
        r->IncluirOutrasSaidas = chkIncluirOutrasSaidas.IsChecked();
        r->OutrasDespesasFrete = chkOutrasDespesasFrete.IsChecked();
        f = r;
    });
    return f;
}

std::shared_ptr<cDPFiltrosVariacaoVendas> frm_relatorios_vendas::ObterDPTelaVariacaoVendas() {
    std::shared_ptr<cDPFiltrosVariacaoVendas> f;
    Protege("ObterDPTelaVariacaoVendas", [&] {
        cCtrlRelatorios& p = Picker();
        auto r = std::make_shared<cDPFiltrosVariacaoVendas>();
        // The position in the list is the value sent, which ties the request to the order set in
        // PreencherComboAnalisarVariacaoVendas.
        r->Analise = static_cast<int16_t>(ucbAnalisar.ListIndex());
        const std::string dias = rt::Trim(utxtQtdDias.Text());
        // In the modes without days the box is empty; the test skips the conversion and QtdDias
        // keeps the value it was created with.
        if (rt::IsNumeric(rt::Variant(dias))) r->QtdDias = rt::CInt(rt::Variant(dias));
        r->DataInicial = udpDataInicialVariacao.Text();
        r->DataFinal = udpDataFinalVariacao.Text();
        r->OrdenarPor = ucbOrdenarPor.Text();
        r->AgruparPor = ucbAgruparPor.Text();
        r->MostrarInativos = chkMostrarInativos.IsChecked();
        r->MostrarDadosAdicionais = chkMostrarDadosAdicionais.IsChecked();
        r->Vendedores = p.colFiltroVendedor();
        r->GruposClientes = p.colFiltroGrupoCliente();
        r->Cidades = p.colFiltroCidade();
        r->Regioes = p.colFiltroRegiao();
        f = r;
    });
    return f;
}

std::shared_ptr<cDPAnaliseVendasReferencias> frm_relatorios_vendas::ObterReferenciasAnaliseVendas() {
    std::shared_ptr<cDPAnaliseVendasReferencias> refs;
    Protege("ObterReferenciasAnaliseVendas", [&] {
        // The type chosen on the screen takes the last reference in use, and the breakdown fills
        // those before it. Type "Cliente" by "Fornecedor" gives primary "Fornecedor" and secondary
        // "Cliente"; the summary has a single reference, the type itself.
        auto r = std::make_shared<cDPAnaliseVendasReferencias>();
        const std::string tipo = ucbTipoRelatorio.Text();
        const std::string por = ucbAnalisarPor.Text();
        if (por == "Sintético") {
            r->ReferenciaPrimaria = tipo;
        } else if (const auto barra = por.find('/'); barra == std::string::npos) {
            r->ReferenciaSecundaria = tipo;
            r->ReferenciaPrimaria = por;
        } else {
            // For type "Vendedor" by "Cliente/Produto" the slash is at 7: "Cliente" becomes the
            // secondary reference, "Produto" the primary one, and "Vendedor" moves to the
            // tertiary.
            r->ReferenciaTerciaria = tipo;
            r->ReferenciaSecundaria = por.substr(0, barra);
            r->ReferenciaPrimaria = por.substr(barra + 1);
        }
        refs = r;
    });
    return refs;
}

void frm_relatorios_vendas::Gerar() {
    // Checked before the wait disables the screen, so that a refused box
    // can take the focus back.
    if (!VerificarFiltros()) return;
    // Kept as a named local so that the waiting state lasts until GerarRelatorio returns and ends
    // with this scope.
    EmEspera espera(*this);
    GerarRelatorio();
}

void frm_relatorios_vendas::GerarRelatorio() {
    Protege("GerarRelatorio", [&] {
        // Repeats the check made by Gerar, so the dispatch does not rely on its caller having
        // validated the screen.
        if (!VerificarFiltros()) return;
        switch (relatorio_) {
        case eRelatorio::VendasClientesPorMarca: GerarClientesPorMarca(); break;
        case eRelatorio::AnaliseVendas: GerarAnaliseVendas(); break;
        case eRelatorio::VariacaoVendas: GerarVariacaoVendas(); break;
        case eRelatorio::VendaAlturaLargura: GerarVendasAlturaLargura(); break;
        default: break;
        }
    });
}

std::shared_ptr<cDPRelatorio> frm_relatorios_vendas::NovoCabecalho() {
    auto r = std::make_shared<cDPRelatorio>();
    // Without a company in the picker, the name and version stay as created and the report can
    // still be made. Period and title are left to the callers, since they differ by report.
    if (const auto& empresa = Picker().dpEmpresa) {
        r->Empresa = empresa->Nome;
        r->Versao = empresa->Versao;
    }
    return r;
}

void frm_relatorios_vendas::GerarClientesPorMarca() {
    Protege("GerarClientesPorMarca", [&] {
        auto filtros = ObterDPTelaVendas();
        if (!filtros) return;
        auto cabecalho = NovoCabecalho();
        cabecalho->Periodo = udpDataInicial.Text() + " até " + udpDataFinal.Text();
        cabecalho->Relatorio = "Vendas - Clientes por Marca";
        auto layout = rpt::New<arVendaClientePorMarca>();
        layout->DPRelatorio = cabecalho;
        // No mapper is asked for rows here: the layout is given the filters themselves, unlike the
        // other three reports.
        layout->DPFiltros = filtros;
        rpt::Show(layout, ui::Modality::Modeless);
    });
}

void frm_relatorios_vendas::GerarAnaliseVendas() {
    Protege("GerarAnaliseVendas", [&] {
        auto filtros = ObterDPTelaVendas();
        auto refs = ObterReferenciasAnaliseVendas();
        // Either helper gives null when it failed under its own Protege, and the report is then
        // dropped without a further call.
        if (!filtros || !refs) return;
        auto cabecalho = NovoCabecalho();
        cabecalho->Periodo = udpDataInicial.Text() + " até " + udpDataFinal.Text();
        auto mapa = cCrdRelatorios().CrieMapRelatorioAnaliseVendas();
        // Raised so that Protege deals with it, before the null mapper would be used below.
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        auto layout = rpt::New<arAnaliseVendas>();
        layout->DPRelatorio = cabecalho;
        layout->DPReferencias = refs;
        auto nivel = mapa->ObterNivelEmFluxoAnaliseVendas(refs, filtros);
        layout->DPNivel = nivel;
        // The rows come from inside the level, so a null level must be tested first; the viewer
        // call then gets a null stream.
        MostraSeInteiro(layout, nivel ? nivel->Linhas : nullptr, ui::Modality::Modeless);
    });
}

void frm_relatorios_vendas::GerarVariacaoVendas() {
    Protege("GerarVariacaoVendas", [&] {
        auto filtros = ObterDPTelaVariacaoVendas();
        if (!filtros) return;
        auto cabecalho = NovoCabecalho();
        // The heading follows the mode: "Últimos 30 dias" for a number of days, the two dates for
        // a period. Clients that never bought leave the period blank.
        switch (ucbAnalisar.ListIndex()) {
        case 0: cabecalho->Periodo = udpDataInicialVariacao.Text() + " até " + udpDataFinalVariacao.Text(); break;
        case 2:
        case 3: cabecalho->Periodo = "Últimos " + rt::Trim(utxtQtdDias.Text()) + " dias"; break;
        default: break;
        }
        cabecalho->Relatorio = "Variação de Vendas";
        auto mapa = cCrdRelatorios().CrieMapRelatorioVariacaoVendas();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        auto layout = rpt::New<arVariacaoVendas>();
        layout->DPRelatorio = cabecalho;
        layout->colAgrupadores = mapa->ObterVariacaoVendas(filtros);
        // Read from the same combo as AgruparPor in the filters, so the grouping named in the
        // layout is the one the rows were requested with.
        layout->strAgrupador = ucbAgruparPor.Text();
        layout->bolMostrarDetalhes = chkMostrarDadosAdicionais.IsChecked();
        rpt::Show(layout, ui::Modality::Modeless);
    });
}

void frm_relatorios_vendas::GerarVendasAlturaLargura() {
    Protege("GerarVendasAlturaLargura", [&] {
        auto filtros = ObterDPTelaVendas();
        if (!filtros) return;
        auto cabecalho = NovoCabecalho();
        cabecalho->Periodo = udpDataInicial.Text() + " até " + udpDataFinal.Text();
        auto mapa = cCrdMovimento().CrieMapRelatoriosVenda();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        auto layout = rpt::New<arVendasAlturaLargura>();
        layout->DPRelatorio = cabecalho;
        // The sales are obtained before the viewer opens, so an error in the query is handled by
        // Protege with no report window on screen.
        layout->colVendas = mapa->ObterVendasAlturaLargura(filtros);
        rpt::Show(layout, ui::Modality::Modeless);
    });
}
