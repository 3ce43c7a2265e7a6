/*
 * Builds the filter screen and turns what it shows into a header and a filter object for the
 * invoice layout. Loading fetches the company, fills the defaults and selects the one report;
 * Gerar then checks the period, collects the fields and hands the layout to a modal preview. The
 * position in the type list is the report type itself, so the list order, the title and the filter
 * have to agree. The company is read once at load and reused for every report.
 */
#include <reports/servicos/frm_relatorios_servico.h>

#include <reports/ConsultaCadastroFiltro.h>
#include <reports/frm_central_relatorios.h>
#include <reports/servicos/arNFSesEmitidas.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/fiscal/cDPFiltrosServico.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <dlg/Dialogs.h>
#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Strings.h>

namespace {

// Constructed during static initialisation, so the screen needs no call from here to be known; the
// window itself is made only when the lambda runs.
const frm_central_relatorios::Familia kFamiliaServico{"frm_relatorios_servico",
                                                      [] { return ui::New<frm_relatorios_servico>(); }};

} // namespace

frm_relatorios_servico::frm_relatorios_servico() : cTelaFiltroRelatorio("frm_relatorios_servico") {
    SetCaption("Relatórios de Serviços");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 8400, 3600);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&udpSERDataInicial, &udpSERDataFinal, &ucbSERTipoRelatorio})
        c->SetLibrary(ui::ControlLibrary::Suite);
    ucbSERTipoRelatorio.SetStyle(ui::ComboStyle::DropDownList);

    ubNotasServicoEmitidas.SetCaption("Notas Emitidas");
    ubNotasServicoEmitidas.Move(120, 120, 1800, 900);
    fraFiltros.SetCaption("Filtros");
    fraFiltros.Move(2040, 120, 6120, 2280);
    // The last three numbers are left, top and width: the type box ends at 120 + 1800 = 1920 and
    // the first date starts 120 further on, at 2040.
    ColocaRotulados({
        {&lblTipo, "Tipo", &ucbSERTipoRelatorio, 120, 255, 1800},
        {&lblDataInicial, "Data Inicial", &udpSERDataInicial, 2040, 255, 1400},
        {&lblDataFinal, "Data Final", &udpSERDataFinal, 3560, 255, 1400},
        {&lblCliente, "Cliente", &utxtSERCodigoCliente, 120, 900, 1000},
    });
    utxtSERNomeCliente.Move(1180, 1140, 4800, 315);
    utxtSERNomeCliente.SetLocked(true);
    utxtSERCodigoCliente.SetDigitsOnly(true);
    ubSERGerar.SetCaption("Gerar");
    ubSERGerar.Move(4980, 2520, 1500, 480);
    ubSERLimpar.SetCaption("Restaurar Padrão");
    ubSERLimpar.Move(6540, 2520, 1620, 480);
    ugbAguarde.Move(2460, 900, 3480, 1200);
    lblAguarde.Move(240, 480, 3000, 300);

    ubNotasServicoEmitidas.Click = [this] { NotasEmitidas(); };
    ubSERLimpar.Click = [this] { IniciarTela(); };
    ubSERGerar.Click = [this] { Gerar(); };
    // Enter walks type, start date, end date, client. The client box has no next control and runs
    // the lookup instead, so a typed code gets its name on Enter and not on Gerar.
    DeclaraEnter({
        {&ucbSERTipoRelatorio, &udpSERDataInicial},
        {&udpSERDataInicial, &udpSERDataFinal},
        {&udpSERDataFinal, &utxtSERCodigoCliente},
        {&utxtSERCodigoCliente, nullptr, {}, [this] { ConsultarCliente(); }},
    });
    DeclaraRealce({&ucbSERTipoRelatorio, &udpSERDataInicial, &udpSERDataFinal, &utxtSERCodigoCliente});
}

frm_relatorios_servico::~frm_relatorios_servico() = default;

void frm_relatorios_servico::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    Protege("Form_Load", [&] {
        EscondeAguarde();
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        // Without the utilities object empresa_ stays null, and GerarRelatorio then leaves the
        // company name and version of the header unset.
        if (utilitarios) empresa_ = utilitarios->CarregaDominioProblemaEmpresa();
        IniciarTela();
        NotasEmitidas();
    });
}

void frm_relatorios_servico::NotasEmitidas() {
    Protege("NotasEmitidas", [&] {
        IniciarTela();
        SelecionarBotao(ubNotasServicoEmitidas, {});
    });
}

void frm_relatorios_servico::IniciarTela() {
    Protege("IniciarTela", [&] {
        udpSERDataInicial.SetValue(rt::Variant(rt::Today()));
        udpSERDataFinal.SetValue(rt::Variant(rt::Today()));
        utxtSERCodigoCliente.SetText("");
        utxtSERNomeCliente.SetText("");
        ucbSERTipoRelatorio.Clear();
        // The list is emptied first because this runs at load and on each restore; otherwise two
        // entries would become four. Index 0 must stay the analytic form, as GerarRelatorio and
        // ObterDPTela read the index.
        ucbSERTipoRelatorio.AddItem("Analítico");
        ucbSERTipoRelatorio.AddItem("Sintético");
        ucbSERTipoRelatorio.SetListIndex(0);
    });
}

bool frm_relatorios_servico::VerificarFiltros() {
    if (udpSERDataInicial.Value().IsNull() || udpSERDataFinal.Value().IsNull()) {
        dlg::MsgBox("Você deve informar o período do relatório!", dlg::vbInformation, "Atenção");
        return false;
    }
    return true;
}

std::shared_ptr<cDPFiltrosServico> frm_relatorios_servico::ObterDPTela() {
    std::shared_ptr<cDPFiltrosServico> filtros;
    Protege("ObterDPTela", [&] {
        auto f = std::make_shared<cDPFiltrosServico>();
        f->TipoRelatorio = static_cast<int16_t>(ucbSERTipoRelatorio.ListIndex());
        const std::string codigo = rt::Trim(utxtSERCodigoCliente.Text());
        // A blank code is not numeric, so CodigoCliente keeps its default and the report covers
        // every client.
        if (rt::IsNumeric(rt::Variant(codigo))) f->CodigoCliente = rt::CLng(rt::Variant(codigo));
        f->NomeCliente = utxtSERNomeCliente.Text();
        f->DataInicial = udpSERDataInicial.Text();
        f->DataFinal = udpSERDataFinal.Text();
        // Assigned last, so a failure while reading any field leaves the result null and
        // GerarRelatorio stops there.
        filtros = f;
    });
    return filtros;
}

void frm_relatorios_servico::Gerar() {
    Protege("ubSERGerar_Click", [&] {
        // Held until GerarRelatorio returns, which includes the time the modal preview is open and
        // the early return on a refused period.
        EmEspera espera(*this);
        GerarRelatorio();
    });
}

void frm_relatorios_servico::GerarRelatorio() {
    Protege("GerarRelatorio", [&] {
        if (!VerificarFiltros()) return;
        auto cabecalho = std::make_shared<cDPRelatorio>();
        if (empresa_) cabecalho->Empresa = empresa_->Nome;
        cabecalho->Relatorio = ucbSERTipoRelatorio.ListIndex() == 0 ? "Serviço - Notas Emitidas Analítico"
                                                                    : "Serviço - Notas Emitidas Sinstético";
        cabecalho->Periodo = udpSERDataInicial.Text() + " até " + udpSERDataFinal.Text();
        if (empresa_) cabecalho->Versao = empresa_->Versao;
        auto filtros = ObterDPTela();
        if (!filtros) return;
        auto layout = rpt::New<arNFSesEmitidas>();
        // Header and filters must be in place before the preview runs the layout, whose data start
        // reads them.
        layout->DPRelatorio = cabecalho;
        layout->DPFiltros = filtros;
        // The invoices stream from the mapper as the layout prints them;
        // those that could not all be read leave no preview.
        MostraSeInteiro(layout, [&layout] { return layout->Interrompida(); }, ui::Modality::Modal);
    });
}

void frm_relatorios_servico::ConsultarCliente() {
    Protege("ConsultarCliente", [&] {
        const std::string codigo = rt::Trim(utxtSERCodigoCliente.Text());
        std::string achado, nome;
        if (!ConsultaClienteFiltro(codigo, achado, nome)) dlg::MsgBox("Cliente não encontrado!");
        // Written back on failure too: an unknown code leaves achado and nome empty, so both boxes
        // are cleared and no stale name stays beside a wrong code.
        utxtSERCodigoCliente.SetText(achado);
        utxtSERNomeCliente.SetText(nome);
    });
}
