/*
 * Collects the purchase filters on one screen and turns them into one of three outputs: the
 * FunRural report, the DIFAL report or the DIFAL spreadsheet file. The kind buttons pass through
 * Escolher, which records tipo_ and resets the boxes; GerarRelatorio later branches on that field.
 * All three outputs read the screen through ObterDPTela, and a null answer from it ends the run.
 * The two reports also need the company held by Controle and build a header object before asking a
 * mapper for the data.
 */
#include <reports/entradas/frm_relatorios_compras.h>

#include <reports/cCtrlRelatorios.h>
#include <reports/cRelatorios.h>
#include <reports/entradas/arEntradasDIFAL.h>
#include <reports/entradas/arEntradasFunRural.h>
#include <reports/entradas/cArquivoEntradasDIFAL.h>
#include <reports/frm_central_relatorios.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <core/Enumeracoes.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdChamadoDotNet.h>
#include <creators/cCrdDisplayTelas.h>
#include <creators/cCrdRelatorios.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/fiscal/cDPFiltrosEntradasFunRural.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapFornecedor.h>
#include <domain/interfaces/cIMapRelatoriosEntradasDIFAL.h>
#include <domain/interfaces/cIMapRelatoriosEntradasFunRural.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/relatorios/cDPRelatorio.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <dlg/Dialogs.h>
#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

// The function builds a new screen at each call, so none exists until one is asked for.
const frm_central_relatorios::Familia kFamiliaCompras{"frm_relatorios_compras",
                                                      [] { return ui::New<frm_relatorios_compras>(); }};

} // namespace

frm_relatorios_compras::frm_relatorios_compras() : cTelaFiltroRelatorio("frm_relatorios_compras") {
    SetCaption("Relatórios de Compras");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 9600, 5400);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ucbENTTipoData, &udpENTDataInicial, &udpENTDataFinal})
        c->SetLibrary(ui::ControlLibrary::Suite);
    ucbENTTipoData.SetStyle(ui::ComboStyle::DropDownList);

    ubComprasFunRural.SetCaption("Compras FunRural");
    ubComprasFunRural.Move(120, 120, 1800, 900);
    ubComprasDifal.SetCaption("Compras DIFAL");
    ubComprasDifal.Move(120, 1140, 1800, 900);

    fraFiltros.SetCaption("Filtros");
    fraFiltros.Move(2040, 120, 7380, 4260);
    ColocaRotulados({
        {&lblTipoData, "Tipo de Data", &ucbENTTipoData, 120, 255, 2200},
        {&lblDataInicial, "Data Inicial", &udpENTDataInicial, 2440, 255, 1400},
        {&lblDataFinal, "Data Final", &udpENTDataFinal, 3960, 255, 1400},
        {&lblNota, "Nota", &utxtENTNota, 5480, 255, 1400},
        {&lblFornecedor, "Fornecedor", &utxtENTCodigoFornecedor, 120, 900, 1000},
    });
    ubENTCadastroFornecedor.SetCaption("+");
    ubENTCadastroFornecedor.Move(1160, 1140, 315, 315);
    utxtENTNomeFornecedor.Move(1520, 1140, 5740, 315);
    // The name is for display: ConsultarFornecedor fills it, while the filter sent to the mappers
    // uses the code.
    utxtENTNomeFornecedor.SetEnabled(false);
    utxtENTNomeFornecedor.SetLocked(true);
    // The notice is longer than a line of the box: it is shown in two, broken
    // at the blank nearest its middle (the report prints it in one line).
    {
        std::string beneficio = arEntradasDIFAL::TextoBeneficio;
        // Both searches start at the middle, one going back and one forward. With 20 characters
        // the middle is 10: blanks at 7 and 12 break at 12, two away against three.
        const std::size_t meio = beneficio.size() / 2;
        const std::size_t antes = beneficio.rfind(' ', meio), depois = beneficio.find(' ', meio);
        // A tie goes to the earlier blank, so 8 and 12 around 10 break at 8. A text with no blank
        // leaves npos and stays on one line. The change is made on a copy, so TextoBeneficio keeps
        // its single line for the report.
        const std::size_t quebra =
            antes == std::string::npos || (depois != std::string::npos && depois - meio < meio - antes) ? depois : antes;
        if (quebra != std::string::npos) beneficio[quebra] = '\n';
        uchkENTUtilizaBeneficio.SetCaption(beneficio);
    }
    uchkENTUtilizaBeneficio.Move(120, 1620, 7140, 900);
    uchkGerarExcel.SetCaption("Gerar Arquivo CSV");
    uchkGerarExcel.Move(120, 2640, 2400, 300);

    // The header's filter lines of the DIFAL report.
    ucbENTTipoData.SetTag("Tipo Data: ");
    udpENTDataInicial.SetTag(" Data Inicial: ");
    udpENTDataFinal.SetTag("Data Final:");
    utxtENTNota.SetTag("N. Nota: ");
    utxtENTNomeFornecedor.SetTag("Fornecedor:");

    ubENTGerar.SetCaption("Gerar");
    ubENTGerar.Move(6240, 4560, 1500, 480);
    ubENTLimpar.SetCaption("Restaurar Padrão");
    ubENTLimpar.Move(7800, 4560, 1620, 480);
    ugbAguarde.Move(3600, 1800, 3480, 1200);
    lblAguarde.Move(240, 480, 3000, 300);

    ubComprasFunRural.Click = [this] { EscolherEntradasFunRural(); };
    ubComprasDifal.Click = [this] { EscolherEntradasDIFAL(); };
    // Restoring the defaults repeats what Form_Load ends with, so from the DIFAL kind it also
    // returns to FunRural.
    ubENTLimpar.Click = [this] { EscolherEntradasFunRural(); };
    ubENTCadastroFornecedor.Click = [this] { AbrirCadastroFornecedor(); };
    ubENTGerar.Click = [this] { GerarRelatorio(); };
    utxtENTCodigoFornecedor.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) ConsultarFornecedor();
    };
    DeclaraRealce({&ucbENTTipoData, &udpENTDataInicial, &udpENTDataFinal, &utxtENTNota, &utxtENTCodigoFornecedor});
}

frm_relatorios_compras::~frm_relatorios_compras() = default;

void frm_relatorios_compras::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    Protege("Form_Load", [&] {
        EscondeAguarde();
        EscolherEntradasFunRural();
    });
}

cCtrlRelatorios& frm_relatorios_compras::Controle() {
    if (!controle_) controle_ = std::make_shared<cCtrlRelatorios>();
    return *controle_;
}

void frm_relatorios_compras::EscolherEntradasFunRural() {
    Protege("EscolherEntradasFunRural", [&] { Escolher(Tipo::FunRural); });
}

void frm_relatorios_compras::EscolherEntradasDIFAL() {
    Protege("EscolherEntradasDIFAL", [&] { Escolher(Tipo::DIFAL); });
}

// Switches the screen to one kind. tipo_, the date types and the highlighted button change
// together, and the period, note and supplier return to their defaults, so choosing the current
// kind again also clears what was typed.
void frm_relatorios_compras::Escolher(Tipo tipo) {
    tipo_ = tipo;
    PreencherComboTipoData();
    const bool difal = tipo == Tipo::DIFAL;
    // The due date is a third entry for FunRural alone. It must come after PreencherComboTipoData,
    // whose Clear would remove it; the first entry stays selected.
    if (!difal) ucbENTTipoData.AddItem("Data de Vencimento");
    if (difal)
        SelecionarBotao(ubComprasDifal, {&ubComprasFunRural});
    else
        SelecionarBotao(ubComprasFunRural, {&ubComprasDifal});
    udpENTDataInicial.SetValue(rt::Variant(rt::Today()));
    udpENTDataFinal.SetValue(rt::Variant(rt::Today()));
    utxtENTNota.SetText("");
    utxtENTCodigoFornecedor.SetText("");
    utxtENTNomeFornecedor.SetText("");
    // The two boxes keep their ticks; they only show in the DIFAL kind.
    uchkENTUtilizaBeneficio.SetVisible(difal);
    uchkGerarExcel.SetVisible(difal);
}

void frm_relatorios_compras::PreencherComboTipoData() {
    ucbENTTipoData.Clear();
    ucbENTTipoData.AddItem("Data de Entrada");
    ucbENTTipoData.AddItem("Data de Emissão");
    ucbENTTipoData.SetListIndex(0);
}

void frm_relatorios_compras::AbrirCadastroFornecedor() {
    Protege("AbrirCadastroFornecedor", [&] {
        auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (display) display->CadastroFornecedor();
    });
}

void frm_relatorios_compras::ConsultarFornecedor() {
    Protege("ConsultarFornecedor", [&] {
        const std::string codigo = rt::Trim(utxtENTCodigoFornecedor.Text());
        if (codigo.empty()) {
            auto ponte = cCrdChamadoDotNet().CrieChamadorPontoNet();
            eConsultaCadastroNet tipo = eConsultaCadastroNet::Fornecedor;
            // A blank code opens the registration lookup. A missing bridge, no answer, an empty
            // code or "0" all count as nothing chosen and clear both boxes.
            auto r = ponte ? ponte->ConsultarCadastro(tipo) : nullptr;
            if (r && r->Codigo != "0" && !r->Codigo.empty()) {
                utxtENTCodigoFornecedor.SetText(r->Codigo);
                utxtENTNomeFornecedor.SetText(r->Descricao);
            } else {
                utxtENTCodigoFornecedor.SetText("");
                utxtENTNomeFornecedor.SetText("");
            }
            return;
        }
        std::shared_ptr<cDPfornecedor> fornecedor;
        // A code that is no number names no supplier; one past 32 bits is
        // refused by the box's name.
        const auto numero = InteiroDaCaixa(utxtENTCodigoFornecedor, "Fornecedor");
        if (!numero) return;
        // Zero skips the mapper, leaves fornecedor null and so ends in the not-found message
        // below.
        if (*numero != 0) {
            auto mapa = cCrdCadastros().CrieMapFornecedor();
            std::string texto = std::to_string(*numero);
            if (mapa) fornecedor = mapa->ObterFornecedor(texto);
        }
        if (!fornecedor || fornecedor->Codigo == 0) {
            dlg::MsgBox("Fornecedor não encontrado!", dlg::vbOKOnly);
            utxtENTCodigoFornecedor.SetText("");
            utxtENTNomeFornecedor.SetText("");
            return;
        }
        // The code is rewritten from the record found, so 007 typed for supplier 7 becomes 7.
        utxtENTCodigoFornecedor.SetText(std::to_string(fornecedor->Codigo));
        utxtENTNomeFornecedor.SetText(fornecedor->DPPessoa()->NomeFantasia);
    });
}

// Reads the boxes into a filter object, or gives null. filtros is assigned last, after the boxes
// were read, so a refusal or an error part way cannot hand a half-filled object to the callers,
// which stop on null.
std::shared_ptr<cDPFiltrosEntradasFunRural> frm_relatorios_compras::ObterDPTela() {
    std::shared_ptr<cDPFiltrosEntradasFunRural> filtros;
    Protege("ObterDPTela", [&] {
        // A date or a code that cannot be read stops the report here.
        if (mdl_migrado::RecusaPeriodo({{&udpENTDataInicial, "Data Inicial"}, {&udpENTDataFinal, "Data Final"}}, true)) return;
        const auto nota = InteiroDaCaixa(utxtENTNota, "Nota");
        if (!nota) return;
        const auto fornecedor = InteiroDaCaixa(utxtENTCodigoFornecedor, "Fornecedor");
        if (!fornecedor) return;
        auto f = std::make_shared<cDPFiltrosEntradasFunRural>();
        // A 0 is not copied: the field keeps the value of a new filter object. The supplier code
        // below follows the same rule.
        if (*nota != 0) f->Nota = *nota;
        f->DataInicial = udpENTDataInicial.Text();
        f->DataFinal = udpENTDataFinal.Text();
        // The chosen caption itself is sent, so renaming a date type in the combo changes what the
        // mapper receives.
        f->TipoData = ucbENTTipoData.Text();
        if (*fornecedor != 0) f->Fornecedor = *fornecedor;
        f->UtilizarBeneficio = uchkENTUtilizaBeneficio.IsChecked();
        filtros = f;
    });
    return filtros;
}

void frm_relatorios_compras::GerarRelatorio() {
    Protege("GerarRelatorio", [&] {
        // The kind is tested before the CSV box because a tick survives a change to FunRural,
        // where the box is hidden; tested first, it would write the DIFAL file instead.
        if (tipo_ == Tipo::FunRural)
            GerarEntradasFunRural();
        else if (uchkGerarExcel.IsChecked())
            CriarArquivoCSV();
        else
            GerarEntradasDIFAL();
    });
}

void frm_relatorios_compras::GerarEntradasFunRural() {
    Protege("GerarEntradasFunRural", [&] {
        auto empresa = Controle().dpEmpresa;
        // Without a company the header cannot be built, so the run stops here before any box is
        // read.
        if (!empresa) rt::Raise(rt::errnum::ObjectNotSet);
        auto filtros = ObterDPTela();
        if (!filtros) return;
        auto cabecalho = std::make_shared<cDPRelatorio>();
        cabecalho->Relatorio = "Entradas com FunRural";
        // A store without a CNPJ prints its name alone.
        cabecalho->Empresa = cLayoutRelatorio::Juntos(
            {empresa->Nome, rt::Format(rt::Variant(empresa->Cgc), "00\\.000\\.000\\/0000\\-00")}, " - ");
        cabecalho->Versao = empresa->Versao;
        cabecalho->Periodo = udpENTDataInicial.Text() + " até " + udpENTDataFinal.Text();
        auto mapa = cCrdRelatorios().CrieMapRelatoriosEntradasFunRural();
        if (!mapa) return;
        auto layout = rpt::New<arEntradasFunRural>();
        layout->colRegistros = mapa->ObterEntradasFunRural(filtros);
        layout->DPRelatorio = cabecalho;
        rpt::Show(layout, ui::Modality::Modal);
    });
}

void frm_relatorios_compras::GerarEntradasDIFAL() {
    Protege("GerarEntradasDIFAL", [&] {
        auto empresa = Controle().dpEmpresa;
        if (!empresa) rt::Raise(rt::errnum::ObjectNotSet);
        auto filtros = ObterDPTela();
        if (!filtros) return;
        auto cabecalho = std::make_shared<cDPRelatorio>();
        cabecalho->Relatorio = "Entradas com DIFAL";
        cabecalho->Empresa = empresa->Nome;
        cabecalho->Versao = empresa->Versao;
        cabecalho->Periodo = udpENTDataInicial.Text() + " até " + udpENTDataFinal.Text();
        // This field carries the state of the benefit box, a yes or no, and not a text.
        cabecalho->Observacoes = uchkENTUtilizaBeneficio.IsChecked();
        auto linhas = std::make_shared<rt::Collection>();
        // The tags set in the constructor label these lines. The collection is filled first and
        // then handed to the header.
        cRelatorios().VerificaFiltrosSelecionados(*this, linhas);
        cabecalho->ColecaoFiltros(linhas);
        auto mapa = cCrdRelatorios().CrieMapRelatoriosEntradasDIFAL();
        if (!mapa) return;
        auto layout = rpt::New<arEntradasDIFAL>();
        layout->colRegistros = mapa->ObterEntradasDIFAL(filtros);
        layout->DPRelatorio = cabecalho;
        rpt::Show(layout, ui::Modality::Modal);
    });
}

void frm_relatorios_compras::CriarArquivoCSV() {
    Protege("CriarArquivoCSV", [&] {
        // The file needs no company, so unlike the two reports it starts with the mapper and does
        // not call Controle.
        auto mapa = cCrdRelatorios().CrieMapRelatoriosEntradasDIFAL();
        if (!mapa) return;
        auto filtros = ObterDPTela();
        if (!filtros) return;
        // A mapper that failed has said why; no file is written for it.
        auto grupos = mapa->ObterExcelDIFAL(filtros);
        if (!grupos) return;
        // The date texts go into the file's name, so the same period run again replaces the
        // earlier file.
        auto gravado = cArquivoEntradasDIFAL::Grava(udpENTDataInicial.Text(), udpENTDataFinal.Text(), *grupos);
        // The message comes from the write's own answer and is shown whatever that answer is.
        dlg::MsgBox(gravado.Mensagem(), dlg::vbOKOnly);
    });
}
