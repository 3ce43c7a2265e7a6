/*
 * Runs the goal follow-up screen: it finds the goal, collects restrictions through a picker bound
 * to the screen's combo boxes, and turns both into a filter for the mapper that supplies the
 * report's data. Generating goes from GerarRelatorio to GerarMetasVendas, which takes the filter
 * from ObterDPTela, queries the mapper and picks one of two layouts by the goal type returned. The
 * flag preenchendo_ is shared by the filling methods and the combo handlers, so that filling by
 * code is not taken for a user's choice. The picker holds pointers to this form's controls and is
 * dropped on unload.
 */
#include <reports/metas/frm_relatorios_metas.h>

#include <reports/cCtrlRelatorios.h>
#include <reports/frm_central_relatorios.h>
#include <reports/metas/arMetasVendas.h>

#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdChamadoDotNet.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIMapMetasVendas.h>
#include <domain/metas/cDPFiltrosMetas.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPRelatorioMetasVendas.h>
#include <domain/relatorios/cDPRelatorio.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <dlg/Dialogs.h>
#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <algorithm>

namespace {

constexpr int kTeclaDelete = 46;

// Pairs the form's name with a function that makes it; the form itself is created when that
// function is called, not when this constant is initialised.
const frm_central_relatorios::Familia kFamiliaMetas{"frm_relatorios_metas",
                                                    [] { return ui::New<frm_relatorios_metas>(); }};

// Each date is cut to its whole day before subtracting, so the time of day does not count: 18:00
// on one day to 06:00 on the next gives 1. The result is negative when ate falls before de.
int16_t DiasEntre(rt::Date de, rt::Date ate) {
    return static_cast<int16_t>(static_cast<long>(ate.ToDouble()) - static_cast<long>(de.ToDouble()));
}

} // namespace

// For 1 to 30 April seen on 10 April: total 29 + 1 = 30, elapsed 9 + 1 = 10, remaining 20. The
// first two include both end days, while the remaining count leaves today out, so within the
// period elapsed and remaining add up to the total. Seen on 25 March, elapsed is -7 + 1 = -6,
// raised to 0, and remaining is 36, more than the total. Seen on 5 May, elapsed stops at 30 and
// remaining is 0.
frm_relatorios_metas::Dias frm_relatorios_metas::ContaDias(rt::Date inicio, rt::Date fim, rt::Date hoje) {
    Dias d;
    d.total = static_cast<int16_t>(DiasEntre(inicio, fim) + 1);
    d.faltantes = std::max<int16_t>(0, DiasEntre(hoje, fim));
    const rt::Date ate = hoje.ToDouble() < fim.ToDouble() ? hoje : fim;
    d.corridos = std::max<int16_t>(0, static_cast<int16_t>(DiasEntre(inicio, ate) + 1));
    return d;
}

frm_relatorios_metas::frm_relatorios_metas() : cTelaFiltroRelatorio("frm_relatorios_metas") {
    SetCaption("Relatórios de Metas");
    ui::WindowLook janela = Window();
    janela.borderStyle = 1;
    janela.minButton = janela.maxButton = false;
    janela.startUpPosition = 2;
    SetWindow(janela);
    Move(0, 0, 10800, 6600);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    ugbMenu.Move(60, 60, 2280, 6000);
    bMetasVendas.SetCaption("Metas de Vendas");
    bMetasVendas.Move(60, 180, 2160, 600);
    ugbMetas.Move(2400, 60, 8280, 6000);
    auto rotulo = [](ui::Label& l, const char* legenda, int x, int y, int largura) {
        l.SetCaption(legenda);
        l.Move(x, y, largura, 255);
    };
    rotulo(lblMETMeta, "Meta", 120, 180, 1000);
    utxtMETCodigoMeta.Move(120, 420, 1000, 315);
    utxtMETDescricaoMeta.Move(1200, 420, 5900, 315);
    utxtMETDescricaoMeta.SetLocked(true);
    ubMETCadMetas.SetCaption("+");
    ubMETCadMetas.Move(7200, 420, 420, 315);
    rotulo(lblMETDataInicial, "Data Inicial", 120, 900, 1600);
    udpMETDataInicial.Move(120, 1140, 1600, 315);
    rotulo(lblMETDataFinal, "Data Final", 1840, 900, 1600);
    udpMETDataFinal.Move(1840, 1140, 1600, 315);
    rotulo(lblMETPesquisarPor, "Pesquisar por", 120, 1620, 1900);
    ucbMETPesquisarPor.Move(120, 1860, 1900, 315);
    rotulo(lblMETCampo, "Campo", 2100, 1620, 1900);
    ucbMETCampo.Move(2100, 1860, 1900, 315);
    rotulo(lblMETCriterio, "Critério", 4080, 1620, 1500);
    ucbMETCriterio.Move(4080, 1860, 1500, 315);
    rotulo(lblMETCondicao, "Condição", 5660, 1620, 2400);
    utxtMETCondicao.Move(5660, 1860, 2460, 315);
    lblMETPesquisa.Move(120, 2280, 8000, 2800);
    ubMETLimpar.SetCaption("Restaurar Padrão");
    ubMETLimpar.Move(4800, 5280, 1600, 435);
    ubMETGerar.SetCaption("Gerar");
    ubMETGerar.Move(6520, 5280, 1600, 435);
    // The user can pick listed entries but not type others, so the picker meets only values that
    // code put in the lists.
    for (ui::SuiteComboBox* c : {&ucbMETPesquisarPor, &ucbMETCampo, &ucbMETCriterio})
        c->SetStyle(ui::ComboStyle::DropDownList);
    ugbAguarde.Move(3400, 2400, 4000, 1000);
    lblAguarde.Move(120, 420, 3760, 255);
    EscondeAguarde();

    DeclaraRealce({&utxtMETCodigoMeta, &utxtMETCondicao});
    // The goal and condition boxes name no next control: Enter runs their action, and that action
    // decides where the focus goes.
    DeclaraEnter({{&udpMETDataInicial, &udpMETDataFinal},
                  {&udpMETDataFinal, &ubMETGerar},
                  {&ucbMETCriterio, &utxtMETCondicao},
                  {&utxtMETCodigoMeta, nullptr, {}, [this] { ConsultarMeta(); }},
                  {&utxtMETCondicao, nullptr, {}, [this] { Buscar(); }}});
    // Enter passes untouched, as it triggers the goal search. Other keys go through ValidaInteiro
    // in a 16-bit variable, and the result must be copied back to tecla for the control to see it.
    utxtMETCodigoMeta.KeyPress = [](int& tecla) {
        if (tecla == ui::vbKeyReturn) return;
        int16_t t = static_cast<int16_t>(tecla);
        cUtlGeral().ValidaInteiro(t);
        tecla = t;
    };
    ucbMETPesquisarPor.Click = [this] {
        // Skips clicks that come from filling the list by code, and an index below 0, which means
        // that nothing is selected.
        if (preenchendo_ || ucbMETPesquisarPor.ListIndex() < 0) return;
        Protege("ucbMETPesquisarPor_Click", [&] { Picker().DefinirPesquisa(); });
    };
    ucbMETCampo.Click = [this] {
        if (!preenchendo_) Protege("ucbMETCampo_Click", [&] { Picker().PreencherComboCriterio(); });
    };
    lblMETPesquisa.KeyDown = [this](int& tecla, int) {
        if (tecla != kTeclaDelete) return;
        Protege("lblMETPesquisa_KeyDown", [&] { ExcluiFiltroEscolhido(Picker(), lblMETPesquisa); });
    };
    ubMETCadMetas.Click = [this] {
        Protege("AbrirCadastroMetasVendas", [&] {
            auto ponte = cCrdChamadoDotNet().CrieChamadorPontoNet();
            if (!ponte) rt::Raise(rt::errnum::ObjectNotSet);
            ponte->AbrirCadastroMetasVendas();
        });
    };
    // Restoring the defaults and choosing the report in the menu are the same operation, so both
    // discard the typed goal, period and restrictions.
    ubMETLimpar.Click = [this] { EscolherMetasVendas(); };
    bMetasVendas.Click = [this] { EscolherMetasVendas(); };
    ubMETGerar.Click = [this] {
        // A goal code refused is refused before the wait disables the
        // screen, so that its box takes the focus back.
        if (!InteiroDaCaixa(utxtMETCodigoMeta, "Meta")) return;
        // Lives until the handler returns, so the wait covers the filter, the query and the
        // opening of the report.
        EmEspera espera(*this);
        GerarRelatorio();
    };
}

frm_relatorios_metas::~frm_relatorios_metas() = default;

// Created on first use and then reused, which keeps the collected restrictions between calls. It
// receives plain pointers to the form's controls, so it must not be used once the form is gone.
cCtrlRelatorios& frm_relatorios_metas::Picker() {
    if (!picker_) {
        picker_ = std::make_shared<cCtrlRelatorios>();
        picker_->cbPesquisa = &ucbMETPesquisarPor;
        picker_->cbCampo = &ucbMETCampo;
        picker_->cbCriterio = &ucbMETCriterio;
        picker_->txtCondicao = &utxtMETCondicao;
        picker_->lblPesquisa = &lblMETPesquisa;
    }
    return *picker_;
}

void frm_relatorios_metas::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    Protege("Form_Load", [&] {
        Picker();
        IniciarTela();
        EscolherMetasVendas();
    });
}

// The fields are cleared while the picker still exists, and only then is it released. It may be
// null if the form never got as far as creating it. UltimoFiltro returns null after this.
void frm_relatorios_metas::Form_Unload(int&) {
    if (picker_) picker_->LimparCamposPesquisa();
    picker_.reset();
    filtro_.reset();
}

void frm_relatorios_metas::IniciarTela() {
    Protege("IniciarTela", [&] {
        // The flag mutes the combo handlers while the list is filled, which is why DefinirPesquisa
        // is called by hand right after it is lowered.
        preenchendo_ = true;
        Picker().PreenchePesquisa(relatorio_);
        preenchendo_ = false;
        Picker().DefinirPesquisa();
        // The picker's collected restrictions and the list that displays them are emptied
        // together; clearing just one would leave the screen showing something other than what
        // filters the report.
        Picker().LimparColecao();
        lblMETPesquisa.Clear();
        ucbMETCampo.SetEnabled(true);
        ucbMETCriterio.SetEnabled(true);
        udpMETDataInicial.SetValue(rt::Variant(rt::Today()));
        udpMETDataFinal.SetValue(rt::Variant(rt::Today()));
        utxtMETCodigoMeta.SetText("");
        utxtMETDescricaoMeta.SetText("");
    });
    // Lowered again outside the guarded block: an error during the filling skips the inner reset,
    // and a flag left up would make the combos ignore the user from then on.
    preenchendo_ = false;
}

void frm_relatorios_metas::EscolherMetasVendas() {
    Protege("EscolherMetasVendas", [&] {
        // Must be set before IniciarTela, which reads it to decide what to fill in.
        relatorio_ = eRelatorio::MetasVendas;
        IniciarTela();
        preenchendo_ = true;
        Picker().PreenchePesquisa(relatorio_);
        preenchendo_ = false;
        SelecionarBotao(bMetasVendas, {});
        udpMETDataInicial.SetValue(rt::Variant(rt::Today()));
        udpMETDataFinal.SetValue(rt::Variant(rt::Today()));
    });
    preenchendo_ = false;
}

// A goal of type 0 can be searched by seller only; any other type also offers product and
// supplier.
void frm_relatorios_metas::PreencherComboPesquisarPor(int16_t tipoMeta) {
    Protege("PreencherComboPesquisarPor", [&] {
        preenchendo_ = true;
        ucbMETPesquisarPor.Clear();
        ucbMETPesquisarPor.AddItem("Vendedor");
        if (tipoMeta != 0) {
            ucbMETPesquisarPor.AddItem("Produto");
            ucbMETPesquisarPor.AddItem("Fornecedor");
        }
        // Lowered before the selection, unlike in IniciarTela, so that a click raised by choosing
        // "Vendedor" reaches the handler and sets up the fields for it.
        preenchendo_ = false;
        ucbMETPesquisarPor.SetListIndex(0);
    });
    preenchendo_ = false;
}

// Has no guard of its own and relies on the one in ConsultarMeta for the error raised here. The
// period is left alone: the dates in the pickers stay as they were.
void frm_relatorios_metas::MostraMeta(int32_t codigo) {
    auto mapa = cCrdCadastros().CrieMapMetasVendas();
    if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
    auto meta = mapa->ObterMetaVendas(codigo);
    if (!meta) return;  // reported by the mapper
    // Two failures are told apart: a null goal was already reported, so nothing more is shown,
    // while a goal with an empty code means not found and gets its message here.
    if (meta->Codigo.empty()) {
        dlg::MsgBox("Meta não encontrada!", dlg::vbOKOnly);
        utxtMETCodigoMeta.SetText("");
        utxtMETDescricaoMeta.SetText("");
        return;
    }
    utxtMETCodigoMeta.SetText(meta->Codigo);
    utxtMETDescricaoMeta.SetText(meta->Nome);
    udpMETDataInicial.SetFocus();
    PreencherComboPesquisarPor(meta->TipoMeta);
}

void frm_relatorios_metas::ConsultarMeta() {
    Protege("ConsultarMeta", [&] {
        const std::string texto = rt::Trim(utxtMETCodigoMeta.Text());
        // The comparison is on the trimmed text, so only a single "0" opens the lookup; "00" goes
        // on to the number path below.
        if (texto == "0") {
            auto ponte = cCrdChamadoDotNet().CrieChamadorPontoNet();
            if (!ponte) rt::Raise(rt::errnum::ObjectNotSet);
            eConsultaCadastroNet tipo = eConsultaCadastroNet::MetaVendas;
            auto escolhida = ponte->ConsultarCadastro(tipo);
            // No choice becomes an empty code, so closing the lookup without choosing and getting
            // "0" back both end in cleared boxes.
            const std::string codigo = escolhida ? rt::Trim(escolhida->Codigo) : std::string();
            if (codigo.empty() || codigo == "0") {
                utxtMETCodigoMeta.SetText("");
                utxtMETDescricaoMeta.SetText("");
                return;
            }
            MostraMeta(rt::CLng(rt::Variant(codigo)));
            return;
        }
        // Enter in an empty box does nothing and shows no message.
        if (texto.empty()) return;
        const auto codigo = InteiroDaCaixa(utxtMETCodigoMeta, "Meta");
        if (codigo) MostraMeta(*codigo);
    });
}

void frm_relatorios_metas::Buscar() {
    Protege("Buscar", [&] {
        // A condition made only of spaces counts as empty, and the focus returns to the box for
        // another try.
        if (rt::Trim(utxtMETCondicao.Text()).empty()) {
            dlg::MsgBox("Campo de pesquisa vazio!", dlg::vbOKOnly);
            utxtMETCondicao.SetFocus();
            return;
        }
        BuscaNoSeletor(Picker());
    });
}

// Returns null when the goal code is refused, and also as the fallback if the block fails, so the
// caller has one test for both. The early return spells out the pointer type because the lambda's
// returns must all have the same type.
std::shared_ptr<cDPFiltrosMetas> frm_relatorios_metas::ObterDPTela() {
    return ProtegeChamada(FormName() + " - ObterDPTela", std::shared_ptr<cDPFiltrosMetas>(), [&] {
        const auto meta = InteiroDaCaixa(utxtMETCodigoMeta, "Meta");
        if (!meta) return std::shared_ptr<cDPFiltrosMetas>();
        auto& picker = Picker();
        auto filtro = std::make_shared<cDPFiltrosMetas>();
        // Without a company in the picker the filter carries code 0.
        filtro->Empresa = picker.dpEmpresa ? picker.dpEmpresa->Codigo : 0;
        filtro->DataInicial = udpMETDataInicial.Text();
        filtro->DataFinal = udpMETDataFinal.Text();
        // With a blank box Meta keeps the value a new filter starts with, rather than whatever the
        // conversion gave.
        if (!rt::Trim(utxtMETCodigoMeta.Text()).empty()) filtro->Meta = *meta;
        filtro->Produtos = picker.colFiltroProduto();
        filtro->Fornecedores = picker.colFiltroFornecedor();
        filtro->Vendedores = picker.colFiltroVendedor();
        // The filter's dates are the displayed texts, but the days are counted from the pickers'
        // values. Today is read at each call, so generating the same period on another day can
        // change the elapsed and remaining counts.
        const Dias dias = ContaDias(rt::CDate(udpMETDataInicial.Value()), rt::CDate(udpMETDataFinal.Value()),
                                    rt::Today());
        filtro->TotalDias = dias.total;
        filtro->DiasCorridos = dias.corridos;
        filtro->DiasFaltantes = dias.faltantes;
        return filtro;
    });
}

// Chooses by relatorio_; a value without a branch here produces no report and no message.
void frm_relatorios_metas::GerarRelatorio() {
    Protege("GerarRelatorio", [&] {
        if (relatorio_ == eRelatorio::MetasVendas) GerarMetasVendas();
    });
}

void frm_relatorios_metas::GerarMetasVendas() {
    Protege("GerarMetasVendas", [&] {
        auto mapa = cCrdCadastros().CrieMapMetasVendas();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        auto& picker = Picker();
        auto cabecalho = std::make_shared<cDPRelatorio>();
        cabecalho->Relatorio = "Metas de Vendas";
        cabecalho->Empresa = picker.dpEmpresa ? picker.dpEmpresa->Nome : std::string();
        cabecalho->Versao = picker.dpEmpresa ? picker.dpEmpresa->Versao : std::string();
        cabecalho->Periodo = udpMETDataInicial.Text() + " até " + udpMETDataFinal.Text();
        auto filtro = ObterDPTela();
        if (!filtro) return;
        // Kept before the query, so UltimoFiltro shows what was asked even if the mapper returns
        // nothing.
        filtro_ = filtro;
        auto metas = mapa->ObterMetasVendas(filtro);
        if (!metas) return;  // reported by the mapper
        std::shared_ptr<cLayoutMetasVendas> layout;
        // The type comes from the data returned, not from the screen: 0 takes the plain layout,
        // anything else the grouped one. Both are handled through their common base, so the header
        // and data are assigned once below.
        if (metas->TipoMetas != 0)
            layout = rpt::New<arMetasVendasAgrupado>();
        else
            layout = rpt::New<arMetasVendas>();
        layout->DPRelatorio = cabecalho;
        layout->DPMetasVendas = metas;
        // The layout needs its header and data before it is shown. Being modeless, the report
        // stays open after this returns and the wait ends.
        rpt::Show(layout, ui::Modality::Modeless);
    });
}
