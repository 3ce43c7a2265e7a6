/*
 * Takes a calculation base and a rate from the form's cDPFunRural member, lets the user adjust the
 * rate and the ledger account, and passes the outcome back through that same member. Form_Load
 * needs the member set before the form loads; Confirmar then points it at a new object and
 * Cancelar empties it, both before closing. The boxes hold the working state: the methods read
 * their figures back from the text shown. Key handling is split, with Enter acting on key down and
 * focus moving on key up, and ficaAposRecusa_ carries a refusal from one to the other.
 */
#include <screens/movement/financeiro/frm_resumo_funrural.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/financeiro/cTelaFinanceira.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/NumeroBrasileiro.h>
#include <controllers/financeiro/cCtrlResumoFunRural.h>
#include <core/ProtegeChamada.h>
#include <core/TextoNumerico.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/contabil/cDPContaContabil.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/fiscal/cDPFunRural.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cstdint>
#include <utility>

HOLVEX_REGISTRA_TELA(frm_resumo_funrural);

using Valores = cTelaFinanceira;

frm_resumo_funrural::frm_resumo_funrural() {
    // The form has to see keys before the focused box does, or F1 and F2 in Form_KeyDown and the
    // focus move in Form_KeyUp would not work from inside a text box.
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 0);
    Move(0, 0, 6600, 3600);
    lblTitulo.SetCaption(Caption());
    lblTitulo.SetFontBold(true);
    lblTitulo.Move(120, 60, 6360, 300);
    lblContaContabil.SetCaption("Conta Contábil");
    lblAliquota.SetCaption("Alíquota");
    lblBaseCalculo.SetCaption("Base de Cálculo");
    lblValorFundo.SetCaption("Valor do Fundo");
    lblContaContabil.Move(240, 600, 1600, 255);
    utxtCodigoContaContabil.Move(1900, 560, 900, 315);
    utxtDescricaoContaContabil.Move(2860, 560, 3500, 315);
    lblAliquota.Move(240, 1020, 1600, 255);
    utxtAliquota.Move(1900, 980, 1500, 315);
    lblBaseCalculo.Move(240, 1440, 1600, 255);
    utxtBaseCalculo.Move(1900, 1400, 1500, 315);
    lblValorFundo.Move(240, 1860, 1600, 255);
    utxtValorFundo.Move(1900, 1820, 1500, 315);
    for (ui::TextBox* t : {&utxtCodigoContaContabil, &utxtAliquota}) {
        t->SetMaskType(ui::TextMaskType::Numeric);
        t->SetAlignment(ui::Alignment::Right);
    }
    // These three are filled by code alone: the description by the account lookup, the base by
    // Form_Load and the fund by CalcularFundo.
    for (ui::TextBox* t : {&utxtDescricaoContaContabil, &utxtBaseCalculo, &utxtValorFundo}) t->SetEnabled(false);
    for (ui::TextBox* t : {&utxtBaseCalculo, &utxtValorFundo}) t->SetAlignment(ui::Alignment::Right);
    utxtCodigoContaContabil.SetTabIndex(0);
    utxtAliquota.SetTabIndex(1);
    fraBotoes.Move(0, 2400, 6600, 900);
    fraBotoes.SetSpansWidth(true);
    ubConfirmar.SetCaption("Confirmar");
    ubCancelar.SetCaption("Cancelar");
    lblF1.SetCaption("F1");
    lblF2.SetCaption("F2");
    ubConfirmar.Move(120, 120, 1400, 420);
    ubCancelar.Move(1620, 120, 1400, 420);
    lblF1.Move(120, 570, 1400, 255);
    lblF2.Move(1620, 570, 1400, 255);
    for (ui::Label* l : {&lblF1, &lblF2}) l->SetAlignment(ui::Alignment::Center);

    ubConfirmar.Click = [this] { Confirmar(); };
    ubCancelar.Click = [this] { Cancelar(); };
    teclas_.Bind(ui::vbKeyF1, ubConfirmar, [this] { Confirmar(); })
        .Bind(ui::vbKeyF2, ubCancelar, [this] { Cancelar(); });
    // Enter goes through conta_, which was given PesquisarContaContabil as its lookup, because
    // Confirmar later asks conta_ about the account.
    utxtCodigoContaContabil.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) conta_.Procura();
    };
    // Emptying the code drops its description as well. A code changed to another one keeps the old
    // description until it is looked up.
    utxtCodigoContaContabil.LostFocus = [this] {
        if (rt::Trim(utxtCodigoContaContabil.Text()).empty()) utxtDescricaoContaContabil.SetText("");
    };
    // The flag is assigned, not just raised, so an accepted rate also clears a refusal left from
    // before.
    utxtAliquota.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) ficaAposRecusa_ = !CalcularFundo();
    };
    // Leaving the box by Tab or mouse recalculates too; the result is ignored here because no
    // Enter release is waiting on it.
    utxtAliquota.LostFocus = [this] { CalcularFundo(); };
}

// Defined here because the header only forward-declares cCtrlResumoFunRural, and destroying the
// unique_ptr needs the complete type.
frm_resumo_funrural::~frm_resumo_funrural() = default;

cCtrlResumoFunRural& frm_resumo_funrural::Controlador() {
    // Created on first use and then kept for the life of the form.
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlResumoFunRural>();
    return *ctrl_;
}

void frm_resumo_funrural::Form_KeyDown(int& KeyCode, int Shift) {
    // Zeroing the code of a handled key keeps it from being processed further.
    if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
}

void frm_resumo_funrural::Form_KeyUp(int& KeyCode, int Shift) {
    // The exchange comes first so that the release of any key uses up the flag. Tested the other
    // way round, releasing another key would leave it set and a later, valid Enter would fail to
    // move on.
    if (std::exchange(ficaAposRecusa_, false) && KeyCode == ui::vbKeyReturn) return;
    mdl_migrado::MudarFocoComponente(*this, KeyCode, Shift);
}

void frm_resumo_funrural::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        std::shared_ptr<cDPEmpresas> empresa;
        if (auto u = cCrdCadastros().CrieUtilitariosCadastros()) empresa = u->CarregaDominioProblemaEmpresa();
        std::shared_ptr<cDPParametrosSistema> parametros;
        if (auto u = cCrdCadastros().CrieUtilitariosCadastros(); u && empresa)
            parametros = u->CarregaDominioProblemaParametrosSistema(empresa);
        // Without a company or its parameters the code is 0. The box is therefore never empty
        // here, so the call below looks a code up and does not open the selection list.
        utxtCodigoContaContabil.SetText(std::to_string(parametros ? parametros->ContaFunRural : 0));
        PesquisarContaContabil();
        // The rate and base come from the object handed in, so there must be one. Its
        // ContaContabil and ValorFundo are not read: the account comes from the parameters and the
        // fund is recalculated.
        if (!cDPFunRural) rt::Raise(rt::errnum::ObjectNotSet);
        utxtAliquota.SetText(numero_br::Texto(rt::Variant(cDPFunRural->Aliquota)));
        utxtBaseCalculo.SetText(numero_br::Texto(rt::Variant(cDPFunRural->BaseCalculo)));
        CalcularFundo();
    });
}

// Works in two ways: a typed code is looked up, while an empty box opens the selection and fills
// both boxes from the choice.
bool frm_resumo_funrural::PesquisarContaContabil() {
    return ProtegeChamada(Origem("PesquisarContaContabil"), false, [&] {
        if (!rt::Trim(utxtCodigoContaContabil.Text()).empty()) {
            const auto lido = LeContaContabil();
            if (!lido) {
                // Holds the focus when the Enter that started this lookup is released.
                ficaAposRecusa_ = true;
                return false;
            }
            int32_t codigo = *lido;
            auto conta = Controlador().ObterContaContabil(codigo);
            if (!conta) {
                cErros().Alerta("Cadastro não encontrado!", 64);
                utxtCodigoContaContabil.SetText("");
                utxtDescricaoContaContabil.SetText("");
                return false;
            }
            // A code that names no account comes back as an empty one:
            // no description, and no account found.
            utxtDescricaoContaContabil.SetText(conta->Descricao);
            return !conta->Descricao.empty();
        }
        // The lookup closed without a choice leaves the boxes as they are.
        auto escolhida = Controlador().ConsultarContaContabil();
        if (!escolhida) return false;
        utxtCodigoContaContabil.SetText(escolhida->Codigo);
        utxtDescricaoContaContabil.SetText(escolhida->Descricao);
        return true;
    });
}

std::optional<int32_t> frm_resumo_funrural::LeContaContabil() {
    // The account is a whole number of its column: letters, a fraction or
    // a code past it are named, the focus back on the box.
    const auto lido =
        numero_caixa::Le(utxtCodigoContaContabil, numero_digitado::Inteiro("Conta Contábil", 0, INT32_MAX));
    if (!lido.Aceita()) return std::nullopt;
    // The bounds given above keep the value between 0 and 2147483647, so the narrowing cast loses
    // nothing.
    return static_cast<int32_t>(lido.valor->ToInt64());
}

bool frm_resumo_funrural::CalcularFundo() {
    return ProtegeChamada(Origem("CalcularFundo"), true, [&] {
        // An empty rate counts as 0, which gives a fund of zero and no refusal.
        if (rt::Trim(utxtAliquota.Text()).empty()) utxtAliquota.SetText("0");
        // A rate that is no percentage keeps its text and the focus.
        const auto lida = numero_caixa::Le(utxtAliquota, numero_digitado::Percentual("Alíquota"));
        if (!lida.Aceita()) return false;
        // Rounded from the typed decimal text, so 1,255 gives 1,26.
        const rt::Currency aliquota = lida.valor->ToCurrency().RoundHalfAway(2);
        // The rounded rate is written back before the fund is worked out, since the next line
        // reads it from the box. With a base of 1000 and 1,255 typed, the rate becomes 1,26 and
        // the fund 12,60, not 12,55.
        utxtAliquota.SetText(Valores::Moeda(aliquota.ToDouble()));
        const double fundo = Valores::Valor(utxtBaseCalculo.Text()) * Valores::Valor(utxtAliquota.Text()) / 100;
        utxtValorFundo.SetText(Valores::Moeda(fundo));
        return true;
    });
}

bool frm_resumo_funrural::VerificarCampos() {
    return ProtegeChamada(Origem("VerificarCampos"), false, [&] {
        if (rt::Trim(utxtAliquota.Text()).empty()) {
            cErros().Alerta("A Alíquota deve ser informada!", 64);
            return false;
        }
        if (!numero_caixa::Le(utxtAliquota, numero_digitado::Percentual("Alíquota")).Aceita()) return false;
        // An emptied account is none, whatever description its last lookup
        // left beside it.
        if (rt::Trim(utxtCodigoContaContabil.Text()).empty() ||
            (utxtDescricaoContaContabil.Text().empty() && !texto_numerico::Numerico(utxtCodigoContaContabil.Text()))) {
            cErros().Alerta("A Conta Contábil deve ser informada!", 64);
            return false;
        }
        // A numeric code with no description also gets this far, such as the 0 Form_Load may
        // leave, and 0 is accepted. What remains to refuse is a code that is not a whole number in
        // range.
        return LeContaContabil().has_value();
    });
}

std::shared_ptr<cDPFunRural> frm_resumo_funrural::ObterObjetoTela() {
    return ProtegeChamada(Origem("ObterObjetoTela"), std::shared_ptr<::cDPFunRural>(), [&] {
        // Within this class the bare name cDPFunRural means the member, so the type needs the
        // leading "::".
        auto r = std::make_shared<::cDPFunRural>();
        r->ContaContabil = LeContaContabil().value_or(0);
        // Dereferences the parsed rate without a test, relying on VerificarCampos having accepted
        // the same text first.
        r->Aliquota = numero_digitado::Le(utxtAliquota.Text(), numero_digitado::Percentual("Alíquota")).valor->ToDouble();
        r->BaseCalculo = rt::CDbl(rt::Variant(utxtBaseCalculo.Text()));
        r->ValorFundo = rt::CDbl(rt::Variant(utxtValorFundo.Text()));
        return r;
    });
}

void frm_resumo_funrural::Confirmar() {
    if (!VerificarCampos()) return;
    // An account typed since the last lookup is looked up now, as Enter
    // does: one that names no account is refused and the dialog stays. An
    // account shown as the dialog opened (the store's default) or 0 is taken
    // as it stands.
    if (!conta_.ConfirmadoSeHouver()) return;
    auto resultado = ObterObjetoTela();
    // A result that could not be built was reported: the dialog stays open
    // for the user to correct it, instead of closing as a cancel.
    if (!resultado) return;
    // The member is pointed at the new object; the one handed in is not modified.
    cDPFunRural = resultado;
    Unload();
}

void frm_resumo_funrural::Cancelar() {
    // Emptied before the form closes, so a null member is what tells the caller of a cancel.
    cDPFunRural.reset();
    Unload();
}
