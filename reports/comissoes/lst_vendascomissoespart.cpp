/*
 * Runs the sales and commission report screen from its layout to its preview. The constructor
 * wires the boxes so that Enter moves through the dates to the seller and then the supplier, each
 * code being looked up as it is entered. One request object, given its company at load, is shared
 * by every print until unload. A print renews the request's collections, gathers the header's
 * filter lines, copies the boxes into the request, and then hands the controller's line stream to
 * the layout. Handlers that look up, load or print run inside ProtegeChamada under the caption and
 * their own name.
 */
#include <reports/comissoes/lst_vendascomissoespart.h>

#include <reports/cRelatorios.h>
#include <reports/comissoes/ar_RelVendaComPart.h>

#include <controllers/relatorios/cCtrlRelVendaComissao.h>
#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/comissao/dtoRelVendasComissao.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

lst_vendascomissoespart::lst_vendascomissoespart() : cTelaFiltroRelatorio("lst_vendascomissoespart") {
    SetCaption("Relatório Vendas/Comissão Participantes");
    ui::WindowLook look;
    look.borderStyle = 1;
    look.maxButton = false;
    look.startUpPosition = 2;
    SetWindow(look);
    Move(0, 0, 7200, 3600);
    Toolbar.Move(0, 0, 7200, 600);
    BarraImprimirAjudaSair(Toolbar, [this] { Imprimir(); }, "Imprimir", {"Imprimi Cópia de Acerto Financeiro"});

    msk_data_i.Move(120, 1050, 1300, 315);
    msk_data_i.SetTag("Data Inicial:");
    msk_data_f.Move(1560, 1050, 1300, 315);
    msk_data_f.SetTag("Data Final:");
    pecas_tela::Legendas({{lblDataInicial, "Data Inicial", msk_data_i}, {lblDataFinal, "Data Final", msk_data_f}});
    lblVendedor.SetCaption("Vendedor");
    lblVendedor.Move(120, 1500, 1500, 255);
    txt_codigovendedor.Move(120, 1770, 1000, 315);
    cmd_cadvendedor.Move(1160, 1770, 360, 315);
    cmd_cadvendedor.SetPicture("CONSULTA");
    lbl_nomevendedor.Move(1600, 1800, 5300, 255);
    // The tag is on the name label, not on the code box, so what is offered for the header's
    // filter line is the seller's name.
    lbl_nomevendedor.SetTag("Por Vendedor:");
    lblFornecedor.SetCaption("Fornecedor");
    lblFornecedor.Move(120, 2220, 1500, 255);
    txt_codigofornecedor.Move(120, 2490, 1000, 315);
    cmd_cadportador.Move(1160, 2490, 360, 315);
    cmd_cadportador.SetPicture("CONSULTA");
    txt_nomefornecedor.Move(1600, 2520, 5300, 255);

    DeclaraRealce({&msk_data_i, &msk_data_f});
    // The Enter chain stops at the seller box: the two code boxes handle Enter in their own
    // KeyPress, because the code must be looked up before the focus moves on.
    DeclaraEnter({{&msk_data_i, &msk_data_f}, {&msk_data_f, &txt_codigovendedor}});
    DeclaraEsc({{&msk_data_f, &msk_data_i}});

    txt_codigovendedor.GotFocus = [this] { mdl_migrado::RealcarTextBox(txt_codigovendedor); };
    txt_codigovendedor.LostFocus = [this] {
        txt_codigovendedor.SetBackColor(ui::vbWindowBackground);
        // The result can be empty, and an empty result does not equal 0. The name is therefore
        // cleared for a code of 0, while text that gives no integer leaves it as it was.
        if (InteiroDaCaixa(txt_codigovendedor, "Vendedor") == 0) lbl_nomevendedor.SetCaption("");
    };
    txt_codigovendedor.KeyPress = [this](int& tecla) {
        if (tecla != ui::vbKeyReturn) return;
        // Zeroing the key consumes the Enter before the search runs.
        tecla = 0;
        BuscaVendedor();
    };
    txt_codigofornecedor.GotFocus = [this] { mdl_migrado::RealcarFoco(txt_codigofornecedor); };
    txt_codigofornecedor.LostFocus = [this] {
        mdl_migrado::RestaurarCorFoco(txt_codigofornecedor);
        if (InteiroDaCaixa(txt_codigofornecedor, "Fornecedor") == 0) txt_nomefornecedor.SetCaption("");
    };
    txt_codigofornecedor.KeyPress = [this](int& tecla) {
        if (tecla == ui::vbKeyReturn) {
            tecla = 0;
            BuscaFornecedor();
            return;
        }
        if (tecla == ui::vbKeyEscape) {
            tecla = 0;
            msk_data_f.SetFocus();
            return;
        }
        // ValidaInteiro works on a 16-bit key, so the key is copied into one and written back
        // afterwards; without the write-back its verdict would not reach the caller.
        int16_t t = static_cast<int16_t>(tecla);
        cUtlGeral().ValidaInteiro(t);
        tecla = t;
    };
}

lst_vendascomissoespart::~lst_vendascomissoespart() = default;

// Creates the request on first use and returns the same one until unload. One created after that
// starts without the company, which is set in Form_Load alone.
std::shared_ptr<dtoRelVendasComissao> lst_vendascomissoespart::Requisicao() {
    if (!dto_) dto_ = std::make_shared<dtoRelVendasComissao>();
    return dto_;
}

void lst_vendascomissoespart::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    ProtegeChamada(Caption() + " - Form_Load", [&] {
        // Both dates start as today, so an untouched screen asks for a one-day period.
        const rt::Variant hoje = cUtlGeral().MascaraData(rt::Format(rt::Variant(rt::Today()), "dd/mm/yyyy"));
        msk_data_i.SetValue(hoje);
        msk_data_f.SetValue(hoje);
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
        Requisicao()->DPEmpresa(utilitarios->CarregaDominioProblemaEmpresa());
    });
}

void lst_vendascomissoespart::Form_Activate() {
    if (Deixada()) return;
    msk_data_i.SetFocus();
}

void lst_vendascomissoespart::Form_Unload(int&) {
    dto_.reset();
    controlador_.reset();
}

// A lookup that finds nobody returns early, leaving the code, the name and the focus as they were.
// On success the box is rewritten with the code of the employee found, which may differ from the
// one typed.
void lst_vendascomissoespart::BuscaVendedor() {
    ProtegeChamada(Caption() + " - txt_codigovendedor_KeyPress", [&] {
        auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (!display) rt::Raise(rt::errnum::ObjectNotSet);
        auto funcionario = std::make_shared<cDPFuncionario>();
        const auto codigo = InteiroDaCaixa(txt_codigovendedor, "Vendedor");
        if (!codigo) return;
        funcionario->Codigo = *codigo;
        if (!display->ConsultaFuncionario(false, funcionario, false, "") || !funcionario) return;
        txt_codigovendedor.SetText(std::to_string(funcionario->Codigo));
        lbl_nomevendedor.SetCaption(funcionario->DPPessoa()->RazaoSocial);
        txt_codigofornecedor.SetFocus();
    });
}

void lst_vendascomissoespart::BuscaFornecedor() {
    ProtegeChamada(Caption() + " - txt_codigofornecedor_KeyPress", [&] {
        // Cleared before anything can fail or return, so an unsuccessful search leaves no earlier
        // supplier's name beside the new code.
        txt_nomefornecedor.SetCaption("");
        auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (!display) rt::Raise(rt::errnum::ObjectNotSet);
        auto fornecedor = std::make_shared<cDPfornecedor>();
        const auto digitado = InteiroDaCaixa(txt_codigofornecedor, "Fornecedor");
        if (!digitado) return;
        fornecedor->Codigo = *digitado;
        const std::string codigo = display->ConsultaFornecedor(fornecedor);
        if (rt::Trim(codigo).empty() || !fornecedor) return;
        txt_codigofornecedor.SetText(rt::Trim(codigo));
        txt_nomefornecedor.SetCaption(fornecedor->DPPessoa()->RazaoSocial);
    });
}

bool lst_vendascomissoespart::PreencheObjeto() {
    return ProtegeChamada(Caption() + " - PreencheObjeto", false, [&] {
        auto& d = *Requisicao();
        // Read before the request is touched: if the seller box gives no integer, the dates and
        // seller of the previous print stay whole and Imprimir stops.
        const auto vendedor = InteiroDaCaixa(txt_codigovendedor, "Vendedor");
        if (!vendedor) return false;
        d.DataInicial = DataDaCaixa(msk_data_i);
        d.DataFinal = DataDaCaixa(msk_data_f);
        d.CodFuncionario = *vendedor;
        return true;
    });
}

void lst_vendascomissoespart::Imprimir() {
    ProtegeChamada(Caption() + " - Imprimir", [&] {
        auto dto = Requisicao();
        // The request outlives the print, so each one gets new collections; reusing them would add
        // this print's filter lines to those of the last.
        auto filtros = std::make_shared<rt::Collection>();
        dto->colFiltros(filtros);
        dto->colVendas(std::make_shared<rt::Collection>());
        dto->colFornecedores(std::make_shared<rt::Collection>());
        cRelatorios().VerificaFiltrosSelecionados(*this, filtros);
        if (!PreencheObjeto()) return;
        if (!controlador_) controlador_ = std::make_unique<cCtrlRelVendaComissao>();
        // The sales stream from the mapper as the layout prints them; sales
        // that could not all be read leave no preview.
        const auto linhas = controlador_->LinhasMapeador(dto);
        // No stream means there is nothing to show, and the print ends here without creating a
        // layout.
        if (!linhas) return;
        auto layout = rpt::New<ar_RelVendaComPart>();
        layout->dtoRelVendaCom = dto;
        // The layout and MostraSeInteiro get the same stream: one prints its lines, the other
        // decides from it whether the preview may be shown.
        layout->linhas = linhas;
        MostraSeInteiro(layout, linhas, ui::Modality::Modeless);
    });
}
