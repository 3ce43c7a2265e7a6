/*
 * The filter screen of the cash-flow reports. Two buttons choose between the general report and
 * the one by period, and the choice, held in modo_, decides which filters show, which title prints
 * and which layout is created. Generating checks the dates, gathers the controls into a filter
 * object, hands it to the layout together with the header data, and shows the result modally. The
 * lists come from the report mapper, and the company is loaded once with the form.
 */
#include <reports/fluxocaixa/frm_relatorios_fluxo_caixa.h>

#include <reports/fluxocaixa/arFCaixaAnaliticoGeral.h>
#include <reports/fluxocaixa/arFCaixaAnaliticoSemDia.h>
#include <reports/frm_central_relatorios.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIMapRelatoriosFluxoCaixa.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/relatorios/cDPRelatorio.h>
#include <domain/resultados/cDPObjetoGenerico.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

namespace {

// Gives the report centre this form's name and a factory for it; the form itself is created only
// when the factory is called.
const frm_central_relatorios::Familia kFamiliaFluxoCaixa{"frm_relatorios_fluxo_caixa",
                                                         [] { return ui::New<frm_relatorios_fluxo_caixa>(); }};

// Shared by the reset and by leaving the field, so a typed variation looks like the default one.
constexpr const char* kFormatoVariacao = "##,###,##0.00";

} // namespace

frm_relatorios_fluxo_caixa::frm_relatorios_fluxo_caixa() : cTelaFiltroRelatorio("frm_relatorios_fluxo_caixa") {
    SetCaption("Relatórios de Fluxo de Caixa");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 11400, 7200);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&udpFCDataInicial, &udpFCDataFinal, &udpFCDataOmissao,
                                                              &ucbFCTipoPeriodo, &ucbFCTipoSaldo})
        c->SetLibrary(ui::ControlLibrary::Suite);
    ucbFCTipoPeriodo.SetStyle(ui::ComboStyle::DropDownList);
    ucbFCTipoSaldo.SetStyle(ui::ComboStyle::DropDownList);

    ubFCAnalitico.SetCaption("Analítico");
    ubFCAnalitico.Move(120, 120, 1800, 900);
    ubFCPorPeriodo.SetCaption("Por Período");
    ubFCPorPeriodo.Move(120, 1140, 1800, 900);

    fraFiltros.SetCaption("Filtros");
    fraFiltros.Move(2040, 120, 9120, 6240);
    ColocaRotulados({
        {&lblDataInicial, "Data Inicial", &udpFCDataInicial, 120, 255, 1400},
        {&lblDataFinal, "Data Final", &udpFCDataFinal, 1640, 255, 1400},
        // The period kind stands where the omission date stands in the other mode.
        {&lblDataOmissao, "Data de Omissão", &udpFCDataOmissao, 3160, 255, 1600},
        {&lblTipoPeriodo, "Tipo de Periodo", &ucbFCTipoPeriodo, 3160, 255, 1600},
        {&lblVariacao, "Variação %", &utxtFCVariacao, 120, 900, 1400},
        {&lblTipoSaldo, "Tipo de Saldo", &ucbFCTipoSaldo, 1640, 900, 1800},
        {&lblPrevisao, "Previsão(Qtd de Mês)", &utxtFCPrevisao, 3560, 900, 1950},
        {&lblEmpresa, "Empresa", &utxtFCCodigoEmpresa, 5600, 900, 800},
    });
    utxtFCNomeEmpresa.Move(6460, 1140, 2540, 315);
    // Code and name can't be typed: they are filled in IniciarTela from the company loaded with
    // the form, and ObterDPTela reads the code back from this box.
    utxtFCCodigoEmpresa.SetEnabled(false);
    utxtFCNomeEmpresa.SetEnabled(false);
    ucbFCOmitirData.SetCaption("Omitir Data");
    // Overlaps the two "Titulos" boxes below, which is harmless only because EscolherModo never
    // shows it together with them.
    ucbFCOmitirData.Move(4900, 480, 1500, 300);
    ucbFCTitulosFornecedor.SetCaption("Titulos Env. p. Fornecedor");
    ucbFCTitulosFornecedor.Move(4900, 300, 2600, 300);
    ucbFCTitulosDescontados.SetCaption("Titulos Descontados");
    ucbFCTitulosDescontados.Move(4900, 600, 2600, 300);
    uchk_retroativo.SetCaption("Periodo retroativo");
    uchk_retroativo.Move(6500, 480, 2400, 300);
    uchk_retroativo.SetVisible(false);
    utxtFCVariacao.SetMaskType(ui::TextMaskType::Numeric);
    utxtFCVariacao.SetAlignment(ui::Alignment::Right);
    // Two characters, digits only, keep the forecast between 0 and 99 months.
    utxtFCPrevisao.SetMaxLength(2);
    utxtFCPrevisao.SetDigitsOnly(true);

    struct Lista {
        ui::Label* rotulo;
        const char* legenda;
        ui::CheckListBox* lista;
        int left;
    };
    // The three lists stand 3000 apart and are 2880 wide, leaving a gap of 120. The last ends at
    // 6120 + 2880 = 9000, inside the frame's 9120.
    const Lista listas[] = {{&lblPortadores, "Portadores", &ulbFCPortadores, 120},
                            {&lblTiposReceber, "Tipo de Documento a Receber", &ulbFCTiposDocumentosReceber, 3120},
                            {&lblTiposPagar, "Tipo de Documento a Pagar", &ulbFCTiposDocumentosPagar, 6120}};
    for (const Lista& l : listas) {
        l.rotulo->SetCaption(l.legenda);
        l.rotulo->Move(l.left, 1560, 2880, 240);
        l.lista->Move(l.left, 1800, 2880, 4260);
    }

    ubFCGerar.SetCaption("Gerar");
    ubFCGerar.Move(7920, 6480, 1500, 480);
    ubFCLimpar.SetCaption("Restaurar Padrão");
    ubFCLimpar.Move(9540, 6480, 1620, 480);
    ugbAguarde.Move(3960, 2400, 3480, 1200);
    lblAguarde.Move(240, 480, 3000, 300);

    ubFCAnalitico.Click = [this] { EscolherAnalitico(); };
    ubFCPorPeriodo.Click = [this] { EscolherPorPeriodo(); };
    ubFCLimpar.Click = [this] { IniciarTela(); };
    ubFCGerar.Click = [this] { Gerar(); };
    // The omission date can be typed only while the box is ticked, and each tick starts from an
    // empty date.
    ucbFCOmitirData.Click = [this] {
        Protege("ucbFCOmitirData_Click", [&] {
            if (ucbFCOmitirData.IsChecked()) udpFCDataOmissao.SetValue(rt::Variant());
            udpFCDataOmissao.SetEnabled(ucbFCOmitirData.IsChecked());
        });
    };
    // Reformats on leaving the field, not while typing: an entry of 5 is shown with two decimals.
    utxtFCVariacao.LostFocus = [this] {
        Protege("utxtFCVariacao_LostFocus",
                [&] { utxtFCVariacao.SetText(rt::Format(rt::Variant(utxtFCVariacao.Text()), kFormatoVariacao)); });
    };
    DeclaraRealce({&udpFCDataInicial, &udpFCDataFinal, &udpFCDataOmissao, &ucbFCTipoPeriodo, &utxtFCVariacao,
                   &ucbFCTipoSaldo, &utxtFCPrevisao});
}

frm_relatorios_fluxo_caixa::~frm_relatorios_fluxo_caixa() = default;

void frm_relatorios_fluxo_caixa::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    Protege("Form_Load", [&] {
        EscondeAguarde();
        // The company has to be loaded before IniciarTela, which copies its code and name to the
        // screen. If no utility object is obtained, empresa_ stays null and those two boxes are
        // not filled.
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (utilitarios) empresa_ = utilitarios->CarregaDominioProblemaEmpresa();
        // Chooses the mode first, which also sets the visibility of controls the constructor left
        // overlapping.
        EscolherAnalitico();
        IniciarTela();
    });
}

void frm_relatorios_fluxo_caixa::EscolherAnalitico() {
    Protege("EscolherAnalitico", [&] { EscolherModo(1); });
}

void frm_relatorios_fluxo_caixa::EscolherPorPeriodo() {
    Protege("EscolherPorPeriodo", [&] { EscolherModo(2); });
}

void frm_relatorios_fluxo_caixa::EscolherModo(int modo) {
    // Read again by GerarRelatorio: 2 means the report by period, any other value the general one.
    modo_ = modo;
    const bool analitico = modo == 1;
    if (analitico)
        SelecionarBotao(ubFCAnalitico, {&ubFCPorPeriodo});
    else
        SelecionarBotao(ubFCPorPeriodo, {&ubFCAnalitico});
    // This group and the next are exact opposites, because they share the same area of the frame.
    // A control added for one mode has to join its group, or it stays visible in both.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblDataOmissao, &udpFCDataOmissao, &ucbFCOmitirData,
                                                              &lblPrevisao, &utxtFCPrevisao, &uchk_retroativo})
        c->SetVisible(analitico);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblTipoPeriodo, &ucbFCTipoPeriodo,
                                                              &ucbFCTitulosDescontados, &ucbFCTitulosFornecedor})
        c->SetVisible(!analitico);
}

// One routine serves the three lists: the caller passes the mapper method to ask and the procedure
// name under which Protege runs the work.
void frm_relatorios_fluxo_caixa::PreencherLista(ui::CheckListBox& lista, const char* procedimento,
                                                std::shared_ptr<rt::Collection> (cIMapRelatoriosFluxoCaixa::*obter)()) {
    Protege(procedimento, [&] {
        // Cleared before the mapper is asked, so without a mapper or an answer the list ends up
        // empty and keeps no stale items.
        lista.Clear();
        auto mapa = cCrdMovimento().CrieMapRelatoriosFluxoCaixa();
        if (!mapa) return;
        auto itens = ((*mapa).*obter)();
        if (!itens) return;
        for (const rt::Variant& v : *itens) {
            auto item = v.AsObject<cDPObjetoGenerico>();
            // An entry of another type stops the filling; the items added before it stay in the
            // list.
            if (!item) rt::Raise(rt::errnum::TypeMismatch);
            // The code becomes the item's key as plain decimal text, which Selecionados later
            // converts back to a number.
            lista.AddItem(item->Descricao, std::to_string(rt::CLng(rt::Variant(item->Codigo))));
        }
    });
}

void frm_relatorios_fluxo_caixa::MarcarItensLista(ui::CheckListBox& lista) {
    for (int i = 0; i < lista.ListCount(); ++i) lista.SetChecked(i, true);
}

std::shared_ptr<rt::Collection> frm_relatorios_fluxo_caixa::Selecionados(const ui::CheckListBox& lista) {
    auto codigos = std::make_shared<rt::Collection>();
    // The keys number the ticked items, not the list positions: with items 0, 2 and 3 ticked the
    // codes get the keys "1", "2" and "3". With nothing ticked the result is an empty collection,
    // not null.
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.Checked(i))
            codigos->Add(rt::Variant(rt::CLng(rt::Variant(lista.ItemKey(i)))),
                         rt::Variant(std::to_string(codigos->Count() + 1)));
    return codigos;
}

// Runs at load and behind "Restaurar Padrão". It asks the mapper for the lists again, so a reset
// also picks up changed data and discards the user's ticks; the chosen mode stays.
void frm_relatorios_fluxo_caixa::IniciarTela() {
    Protege("IniciarTela", [&] {
        PreencherLista(ulbFCPortadores, "PreencherListPortadores", &cIMapRelatoriosFluxoCaixa::ObterPortadores);
        PreencherLista(ulbFCTiposDocumentosReceber, "PreencherListTiposDocumentosReceber",
                       &cIMapRelatoriosFluxoCaixa::ObterTiposDocumentosReceber);
        PreencherLista(ulbFCTiposDocumentosPagar, "PreencherListTiposDocumentosPagar",
                       &cIMapRelatoriosFluxoCaixa::ObterTiposDocumentosPagar);
        // These texts are more than captions: GerarRelatorio and the report by period compare
        // against them, so a change here has to be made there too.
        PreencheItens(ucbFCTipoPeriodo, {"Semanal", "Diário"});
        PreencheItens(ucbFCTipoSaldo, {"Saldo", "Saldo Conciliado", "Saldo Futuro"});
        udpFCDataInicial.SetValue(rt::Variant(rt::Today()));
        udpFCDataFinal.SetValue(rt::Variant(rt::Today()));
        // Has to follow the three fills above, since it ticks only the items present at that
        // moment. By default, then, all bearers and document kinds are included.
        for (ui::CheckListBox* l : {&ulbFCPortadores, &ulbFCTiposDocumentosReceber, &ulbFCTiposDocumentosPagar})
            MarcarItensLista(*l);
        ucbFCOmitirData.SetValue(ui::vbUnchecked);
        udpFCDataOmissao.SetValue(rt::Variant());
        // No date to leave out until "Omitir Data" is ticked.
        udpFCDataOmissao.SetEnabled(false);
        utxtFCVariacao.SetText(rt::Format(rt::Variant(0.0), kFormatoVariacao));
        utxtFCPrevisao.SetText("4");
        if (empresa_) {
            utxtFCCodigoEmpresa.SetText(std::to_string(empresa_->Codigo));
            utxtFCNomeEmpresa.SetText(empresa_->Nome);
        }
    });
}

// Builds the filters in a local object and publishes it on the last line, so the caller gets
// either a complete set or null, never one half filled by a failed conversion.
std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico> frm_relatorios_fluxo_caixa::ObterDPTela() {
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico> filtros;
    Protege("ObterDPTela", [&] {
        auto f = std::make_shared<cDPFiltrosFluxoCaixaAnalitico>();
        f->DataInicial = rt::CDate(udpFCDataInicial.Value());
        f->DataFinal = rt::CDate(udpFCDataFinal.Value());
        // An empty omission date is not converted; the filter then keeps the value it was created
        // with.
        if (!udpFCDataOmissao.IsEmpty()) f->DataOmissao = rt::CDate(udpFCDataOmissao.Value());
        // Blank numbers are replaced in the controls themselves, before the conversions below, so
        // the screen shows the zero the report was made with.
        if (rt::Trim(utxtFCPrevisao.Text()).empty()) utxtFCPrevisao.SetText("0");
        if (rt::Trim(utxtFCVariacao.Text()).empty()) utxtFCVariacao.SetText("0,00");
        f->Empresa = rt::CLng(rt::Variant(utxtFCCodigoEmpresa.Text()));
        f->TitulosEnvFornecedor = ucbFCTitulosFornecedor.IsChecked();
        f->TitulosDescontados = ucbFCTitulosDescontados.IsChecked();
        f->TipoPeriodo = ucbFCTipoPeriodo.Text();
        f->TipoSaldo = ucbFCTipoSaldo.Text();
        f->Variacao = rt::CDbl(rt::Variant(utxtFCVariacao.Text()));
        f->Previsao = rt::CLng(rt::Variant(utxtFCPrevisao.Text()));
        // The codes of the ticked items, not their descriptions, go to the filters.
        f->Portadores = Selecionados(ulbFCPortadores);
        f->TiposDocumentosReceber = Selecionados(ulbFCTiposDocumentosReceber);
        f->TiposDocumentosPagar = Selecionados(ulbFCTiposDocumentosPagar);
        f->Retroativo = uchk_retroativo.IsChecked();
        filtros = f;
    });
    return filtros;
}

void frm_relatorios_fluxo_caixa::Gerar() {
    Protege("ubFCGerar_Click", [&] {
        // An emptied date would only fail inside the filters: say which,
        // and a date typed that is none is not an empty one.
        if (mdl_migrado::RecusaPeriodo({{&udpFCDataInicial, "Data Inicial"}, {&udpFCDataFinal, "Data Final"}}, true))
            return;
        // Lives to the end of this block, so it covers the whole of GerarRelatorio, including the
        // time the modal viewer is open.
        EmEspera espera(*this);
        GerarRelatorio();
    });
}

void frm_relatorios_fluxo_caixa::GerarRelatorio() {
    Protege("GerarRelatorio", [&] {
        auto cabecalho = std::make_shared<cDPRelatorio>();
        // Printed as the company name, while the query uses the code that ObterDPTela reads.
        cabecalho->Empresa = utxtFCNomeEmpresa.Text();
        // The title follows the mode and, by period, the kind chosen: "Semanal" gets the weekly
        // title, anything else the daily one.
        if (modo_ == 2)
            cabecalho->Relatorio = ucbFCTipoPeriodo.Text() == "Semanal" ? "Fluxo de Caixa - Analítico Semanal"
                                                                        : "Fluxo de Caixa - Analítico Diario";
        else
            cabecalho->Relatorio = "Fluxo de Caixa - Analítico Geral";
        // Uses the dates as the controls show them; the query gets its own converted values from
        // ObterDPTela.
        cabecalho->Periodo = udpFCDataInicial.Text() + " até " + udpFCDataFinal.Text();
        if (empresa_) cabecalho->Versao = empresa_->Versao;
        auto filtros = ObterDPTela();
        // Stops before a layout is created when the screen could not be read.
        if (!filtros) return;
        std::shared_ptr<cLayoutFCaixa> layout;
        if (modo_ == 2)
            layout = rpt::New<arFCaixaAnaliticoSemDia>();
        else
            layout = rpt::New<arFCaixaAnaliticoGeral>();
        // Both have to be set before Show: IniciaDados raises if either is null when the data
        // starts.
        layout->DPRelatorio = cabecalho;
        layout->DPFiltros = filtros;
        rpt::Show(layout, ui::Modality::Modal);
    });
}
