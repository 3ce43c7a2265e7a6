/*
 * Gathers a period, days of stock cover, a delivery term and a product filter into one request,
 * and has the controller calculate purchase suggestions from it. Loading the form creates the
 * request and fills the panel's search kinds. Processar asks for confirmation, fills the request
 * through PreencheFiltroPrincipal and PreencheDtoTela, then starts the calculation inside
 * progresso_, which reads its progress from the controller. If either fill step fails, the
 * calculation is not started. While a run is in course, Processando() blocks a second run,
 * clearing and closing, because the run uses the same request and controller.
 */
#include <screens/movement/compras/frm_calculasugestaocompras.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/compras/cCtrlCalculaSugestaoCompras.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <domain/compras/dtoTelaCalcSugestaoCompras.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cmath>
#include <limits>
#include <optional>

HOLVEX_REGISTRA_TELA(frm_calculasugestaocompras);

namespace {

constexpr const char* kMesAnoVazio = "__/____";

// The column this screen filters on for each kind of the panel, and the
// table the calculation then joins (by its alias).
struct ColunaSugestao {
    const char* coluna;
    bool grupo, fornecedor, fabricante;
};
// Indexed by the panel's selected kind, so the rows must stay in the order of the panel's list.
// Kind 3, for example, filters on FP.codigo_fornecedor and sets only the supplier flag. A row that
// names a GP, FP or FA column needs its matching flag, or the calculation would lack that table.
constexpr ColunaSugestao kColunasSugestao[] = {
    {"PD.codigo", false, false, false},           {"PD.fk_marca", false, false, false},
    {"GP.codigo", true, false, false},            {"FP.codigo_fornecedor", false, true, false},
    {"FA.codigo_fabricante", false, false, true}, {"PD.codigo", false, false, false},
    {"PD.referencia", false, false, false},       {"PD.modelo", false, false, false},
    {"PD.locacao_1", false, false, false},        {"PD.locacao_2", false, false, false},
};

// A number of days: the leading number of the text (a point as the decimal
// mark; none counts 0) to the nearest whole number, a half to the even one.
// Beyond the member's range it is refused by name, the focus back on the
// box, and nothing comes back.
template <class Inteiro>
std::optional<Inteiro> Dias(ui::TextBox& caixa, const char* campo) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range test sees the rounded
    // number, so for int16_t 32767.4 is accepted as 32767, while 32767.5 becomes 32768 and is
    // refused.
    const double n = std::nearbyint(rt::Val(caixa.Text()));
    // Both tests must come before the cast: converting a double that is not finite or does not fit
    // the integer type is undefined behaviour.
    if (!std::isfinite(n) ||
        !numero_caixa::Cabe(caixa, n, campo, std::numeric_limits<Inteiro>::min(), std::numeric_limits<Inteiro>::max()))
        return std::nullopt;
    return static_cast<Inteiro>(n);
}

}  // namespace

frm_calculasugestaocompras::frm_calculasugestaocompras()
    : TelaMovimento("frm_calculasugestaocompras", "Cálculo sugestão de compras"),
      painel(this, Frame,
             cPainelSelecaoProdutos::Opcoes{
                 .titulo = false,
                 .primeiroDigitado = cPainelSelecaoProdutos::PorReferencia,
                 .intervaloSempreHabilitado = true,
                 .escVoltaDoAdiciona = true,
                 .tipos =
                     [this](std::shared_ptr<cColecaoMetaDados>& colecao,
                            std::vector<std::shared_ptr<cDPMetaDados>>& tipos) {
                         Controlador().PreencheComboPesquisa(colecao, tipos);
                     },
             }),
      progresso_(Timer, barra, &lbl_processando,
                 [this](int32_t& total, int32_t& feitos, std::string& fase) {
                     // Asking for progress must not create a controller, hence the plain test of
                     // ctrl_ instead of a call to Controlador().
                     ProtegeChamada(Origem("PreencheProgressBar"), [&] {
                         if (ctrl_) ctrl_->RetornaDadosProgressBar(total, feitos, fase);
                     });
                 },
                 progresso::Valor::Fracionado) {
    // The form sees keys before the focused control does, so F5, F7 and F10 work from any box.
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 6900, 5460);

    // Toolbar1_ButtonClick recognises the buttons by these exact captions; a caption changed here
    // must be changed there too, or its button does nothing.
    for (const char* botao : {"Processar", "Limpa Tela", "Ajuda", "Sair"}) Toolbar1.AddButton(botao);
    Toolbar1.SetImageList(&imgToolbar);
    Toolbar1.Move(0, 0, 6900, 840);

    Label1.SetCaption("Período da Análise");
    Label1.Move(120, 960, 1800, 240);
    for (ui::MaskEdBox* m : {&msk_periodoinicial, &msk_periodofinal}) {
        m->SetMask("##/####");
        m->SetPromptChar("_");
        m->SetToolTipText("Mês/Ano");
    }
    msk_periodoinicial.Move(1980, 930, 1000, 315);
    msk_periodofinal.Move(3060, 930, 1000, 315);
    Label2.SetCaption("Suprir Estoque para");
    Label2.Move(120, 1380, 1800, 240);
    txt_suprirestoque.SetAlignment(ui::Alignment::Right);
    txt_suprirestoque.SetText("0");
    txt_suprirestoque.Move(1980, 1350, 700, 315);
    Label3.SetCaption("Dias");
    Label3.Move(2760, 1380, 600, 240);
    chk_prazoentrega.SetCaption("Prazo de Entrega Manual");
    chk_prazoentrega.Move(120, 1780, 2600, 255);
    txt_prazoentrega.SetAlignment(ui::Alignment::Right);
    txt_prazoentrega.SetText("0");
    // Agrees with the check box, which starts clear; from then on chk_prazoentrega_Click keeps the
    // two in step.
    txt_prazoentrega.SetEnabled(false);
    txt_prazoentrega.Move(2760, 1750, 700, 315);
    chk_atualizaestmaximo.SetCaption("Atualizar Resultado do Cálculo Estoque Máximo/Mínimo no Cadastro Produto");
    // Ticked from the start, so a run carries AtualizaEstMinMax as true unless the user clears the
    // box.
    chk_atualizaestmaximo.SetValue(ui::vbChecked);
    chk_atualizaestmaximo.Move(120, 2160, 6600, 255);
    Frame.SetCaption("Filtrar por");
    Frame.Move(120, 2460, 6600, 2220);
    painel.fraPainel.Move(60, 300, 6480, 1875);  // under the frame's caption
    lbl_processando.SetCaption("Aguarde Processando........");
    lbl_processando.SetFontName("Tahoma");
    lbl_processando.SetFontSize(11.25);
    lbl_processando.SetVisible(false);
    lbl_processando.Move(120, 4740, 6600, 285);
    barra.SetMin(0);
    barra.SetMax(100);
    barra.Move(120, 5040, 6600, 255);
    Timer.SetEnabled(false);

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
    chk_prazoentrega.Click = [this] { chk_prazoentrega_Click(); };
    for (ui::MaskEdBox* m : {&msk_periodoinicial, &msk_periodofinal}) {
        // The pointer is captured by value: the loop variable is gone when the event fires, but
        // the box it points to is a member of the form.
        m->GotFocus = [m] {
            m->SetBackColor(ui::RGB(255, 255, 0));
            m->SelectAll();
        };
        m->LostFocus = [this, m] { MesAnoLostFocus(*m); };
    }
    mdl_migrado::PassaFoco(msk_periodoinicial, ui::vbKeyReturn, msk_periodofinal);
    mdl_migrado::PassaFoco(msk_periodofinal, ui::vbKeyReturn, txt_suprirestoque);
    mdl_migrado::PassaFoco(msk_periodofinal, ui::vbKeyEscape, msk_periodoinicial);
    mdl_migrado::PassaFoco(txt_suprirestoque, ui::vbKeyEscape, msk_periodofinal);
    txt_suprirestoque.GotFocus = [this] { mdl_migrado::RealcarTextBox(txt_suprirestoque); };
    txt_suprirestoque.LostFocus = [this] {
        txt_suprirestoque.SetText(rt::UCase(txt_suprirestoque.Text()));
        txt_suprirestoque.SetBackColor(ui::vbWindowBackground);
    };
}

frm_calculasugestaocompras::~frm_calculasugestaocompras() = default;

std::string frm_calculasugestaocompras::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// Created on first use and kept until Form_Unload resets it, so the returned reference must not be
// stored beyond that.
cCtrlCalculaSugestaoCompras& frm_calculasugestaocompras::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCalculaSugestaoCompras>();
    return *ctrl_;
}

void frm_calculasugestaocompras::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        ativado_ = false;
        dto_ = std::make_shared<dtoTelaCalcSugestaoCompras>();
        // The company is set only when both the utilities object and the company come back;
        // otherwise the request stays without one and loading goes on.
        if (auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros())
            if (auto empresa = utilitarios->CarregaDominioProblemaEmpresa()) dto_->Empresa(empresa);
        painel.PreencheComboPesquisa();
    });
}

// The flag is set on leaving the screen, not on entering it. Coming back from another window
// therefore keeps the filters already chosen.
void frm_calculasugestaocompras::Form_Activate() {
    if (ativado_) return;
    Ativa();
}

void frm_calculasugestaocompras::Ativa() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        LimpaTela();
        if (mdl_migrado::ComponentePodeReceberFoco(msk_periodoinicial)) msk_periodoinicial.SetFocus();
    });
}

void frm_calculasugestaocompras::Form_Deactivate() { ativado_ = true; }

// Only F7 needs its own test for a run in course: Processar makes the same test for F5, and
// Form_QueryUnload holds back the close asked for by F10.
void frm_calculasugestaocompras::Form_KeyDown(int& KeyCode, int) {
    switch (KeyCode) {
        case ui::vbKeyF5: Processar(); break;
        case ui::vbKeyF7:
            if (Processando()) break;
            ativado_ = false;
            Ativa();
            break;
        case ui::vbKeyF10: Unload(); break;
        default: break;
    }
}

// The calculation in course holds the request and the controller: the
// screen stays until it has returned.
void frm_calculasugestaocompras::Form_QueryUnload(int& Cancel, int) {
    if (Processando()) Cancel = 1;
}

void frm_calculasugestaocompras::Form_Unload(int&) {
    // The timer stops before the controller and the request are released, so no later tick looks
    // for progress in them. Solta comes last, and no member is used after it.
    Timer.SetInterval(0);
    Timer.SetEnabled(false);
    ctrl_.reset();
    dto_.reset();
    telas_movimento::Solta(FormName(), this);
}

void frm_calculasugestaocompras::Toolbar1_ButtonClick(const ui::ToolbarButton& botao) {
    ProtegeChamada(Origem("Toolbar1_ButtonClick"), [&] {
        const std::string& b = botao.Caption();
        if (b == "Processar") {
            Processar();
        } else if (b == "Limpa Tela") {
            if (!Processando()) LimpaTela();
        } else if (b == "Ajuda") {
            frm_help::Mostra();
        } else if (b == "Sair") {
            Unload();
        }
    });
}

// Clears the selection panel only; the period, the day counts and the check boxes keep their
// values.
void frm_calculasugestaocompras::LimpaTela() {
    ProtegeChamada(Origem("LimpaTela"), [&] {
        painel.Limpa();
        Refresh();
    });
}

void frm_calculasugestaocompras::chk_prazoentrega_Click() {
    ProtegeChamada(Origem("chk_prazoentrega_Click"), [&] {
        const bool manual = chk_prazoentrega.IsChecked();
        txt_prazoentrega.SetEnabled(manual);
        // PreencheDtoTela reads this box whether or not the manual term is ticked, so going back
        // to 0 keeps an abandoned term out of the request.
        if (!manual) txt_prazoentrega.SetText("0");
    });
}

void frm_calculasugestaocompras::MesAnoLostFocus(ui::MaskEdBox& campo) {
    ProtegeChamada(Origem(campo.Name() == "msk_periodoinicial" ? "msk_periodoinicial_LostFocus"
                                                                : "msk_periodofinal_LostFocus"),
                   [&] {
                       campo.SetBackColor(ui::vbWindowBackground);
                       const std::string texto = campo.Text();
                       const std::string mascarado = rt::CStr(cUtlGeral().MascaraMesAno(texto));
                       // Written back only when the mask changed something, which spares the box a
                       // needless change of text.
                       if (mascarado != texto) campo.SetText(mascarado);
                   });
}

bool frm_calculasugestaocompras::PreencheFiltroPrincipal() {
    return ProtegeChamada(Origem("PreencheFiltroPrincipal"), false, [&] {
        auto& dto = *dto_;
        // Cleared before anything can fail, so a join flag from the previous run does not survive
        // into this one.
        dto.PesquisaPorGrupo = dto.PesquisaPorFornecedor = dto.PesquisaPorFabricante = false;
        const int tipo = painel.TipoSelecionado();
        // The table has ten rows, so kinds 0 to 9 pass. The error is raised inside ProtegeChamada,
        // and the method then returns its fallback, false.
        if (tipo < 0 || tipo >= static_cast<int>(std::size(kColunasSugestao))) rt::Raise(rt::errnum::SubscriptOutOfRange);
        const auto& c = kColunasSugestao[tipo];
        auto condicao = painel.ObtenhaFiltroPrincipal(c.coluna);
        if (!condicao) rt::Raise(rt::errnum::InvalidProcedureCall);
        // A missing condition is an error, but an empty one is valid: it goes into the request as
        // null, meaning no product filter.
        dto.Condicao = condicao->Vazia() ? nullptr : condicao;
        dto.PesquisaPorGrupo = c.grupo;
        dto.PesquisaPorFornecedor = c.fornecedor;
        dto.PesquisaPorFabricante = c.fabricante;
        return true;
    });
}

bool frm_calculasugestaocompras::PreencheDtoTela() {
    return ProtegeChamada(Origem("PreencheDtoTela"), false, [&] {
        auto& dto = *dto_;
        dto.PeriodoInicial = msk_periodoinicial.Text();
        dto.PeriodoFinal = msk_periodofinal.Text();
        // The two day counts have different limits: 40000 is refused here, above the int16_t
        // maximum of 32767, but accepted as a delivery term. Both are checked before either is
        // stored.
        const auto cobertura = Dias<int16_t>(txt_suprirestoque, "Suprir Estoque para");
        if (!cobertura) return false;
        const auto prazo = Dias<int32_t>(txt_prazoentrega, "Prazo de Entrega Manual");
        if (!prazo) return false;
        dto.TempoCobertura = *cobertura;
        dto.AtualizaEstMinMax = chk_atualizaestmaximo.IsChecked();
        dto.UtilizaPzEntregaManual = chk_prazoentrega.IsChecked() ? 1 : 0;
        dto.PrazoEntrega = *prazo;
        return true;
    });
}

void frm_calculasugestaocompras::Processar() {
    // A run in course: the key or the button pressed during its yields
    // changes nothing.
    if (Processando() || !dto_) return;
    ProtegeChamada(Origem("Processar"), [&] {
        // Any answer other than 6 leaves here, with the frame still enabled and the request
        // untouched.
        if (cErros().Confirma("Confirma o processamento do cálculo para análise de compras") != 6) return;
        // The panel sits inside this frame, so the filter cannot be edited during the run; the
        // second callback given to Executa enables it again.
        Frame.SetEnabled(false);
        progresso_.Executa(
            [&] {
                lbl_processando.SetCaption("Aguarde obtendo produtos para análise");
                // Drops the previous run's condition first, so a failed fill cannot leave it in
                // the request.
                dto_->Condicao = nullptr;
                if (!PreencheFiltroPrincipal() || !PreencheDtoTela()) return false;
                // The local pointer keeps the request alive until the call returns, and leaves
                // dto_ itself out of the call's reach.
                auto dto = dto_;
                Controlador().IniciaCalculoGiro(dto);
                return true;
            },
            [this] { Frame.SetEnabled(true); });
    });
}
