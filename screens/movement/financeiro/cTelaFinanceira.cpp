/*
 * Carries the behaviour the cash screens share: window set-up, keys bound to actions, notices,
 * amounts in text form and the code box that finds or looks up a record. DeclaraBotoes and
 * DeclaraTecla fill teclas_, Form_KeyDown runs what is bound there, and Form_KeyUp moves the focus
 * once the key is released. PesquisaCodigo ties in with that last step: when it refuses a code it
 * raises ficaAposRecusa_, so the release of the same Enter does not leave the box.
 */
#include <screens/movement/financeiro/cTelaFinanceira.h>

#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <core/cErros.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cstdint>
#include <utility>

cTelaFinanceira::cTelaFinanceira(std::string formulario, const std::string& legenda, int largura, int altura,
                                 int borda, int32_t icone)
    : Form(std::move(formulario), "Holvex"), icone_(icone) {
    SetCaption(legenda);
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, borda);
    Move(0, 0, largura, altura);
    lblTitulo.SetCaption(legenda);
    // The heading starts where the window's controls start, not on its edge.
    lblTitulo.Move(120, 60, largura - 240, 300);
    lblTitulo.SetFontBold(true);
}

void cTelaFinanceira::DeclaraBotoes(int topo, std::vector<Botao> botoes, int largura, Teclas teclas) {
    painel_rodape::Declara(*this, fraBotoes, topo, std::move(botoes), largura, teclas_, teclas,
                           [this](const std::string& rotina, const std::function<void()>& faz) {
                               Protege(rotina.c_str(), faz);
                           });
}

void cTelaFinanceira::DeclaraTecla(int tecla, const char* rotina, std::function<void()> acao) {
    // The action is moved into the binding and lives as long as it does. rotina is kept as a bare
    // pointer, so it has to be a string literal or something else that outlives the screen.
    teclas_.Bind(tecla, [this, rotina, faz = std::move(acao)] { Protege(rotina, [&] { faz(); }); });
}

void cTelaFinanceira::Form_KeyDown(int& KeyCode, int Shift) {
    Protege("Form_KeyDown", [&] {
        // A handled key is zeroed so that nothing further acts on it.
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

void cTelaFinanceira::Form_KeyUp(int& KeyCode, int Shift) {
    // The exchange comes first in the test, so the flag is dropped at the next key release
    // whichever key that is; only an Enter is swallowed.
    if (std::exchange(ficaAposRecusa_, false) && KeyCode == ui::vbKeyReturn) return;
    Protege("Form_KeyUp", [&] { mdl_migrado::MudarFocoComponente(*this, KeyCode, Shift); });
}

void cTelaFinanceira::Avisa(const std::string& mensagem) const { cErros().Alerta(mensagem, icone_); }

void cTelaFinanceira::AvisaFalha(const std::string& mensagem) const {
    if (!mensagem.empty()) Avisa(mensagem);
}

bool cTelaFinanceira::Pergunta(const std::string& mensagem) const {
    return cErros().Confirma(mensagem, 0, false) == dlg::vbYes;
}

std::string cTelaFinanceira::Moeda(double valor) { return rt::Format(rt::Variant(valor), "##,###,##0.00"); }

double cTelaFinanceira::Valor(const std::string& texto) {
    const std::string t = rt::Trim(texto);
    // Text that is no number is caught before CDbl, which would raise a type mismatch on it.
    if (t.empty() || !rt::IsNumeric(rt::Variant(t))) return 0;
    return rt::CDbl(rt::Variant(t));
}

int32_t cTelaFinanceira::Codigo(const std::string& texto) {
    const std::string t = rt::Trim(texto);
    return t.empty() ? 0 : rt::CLng(rt::Variant(t));
}

std::optional<int32_t> cTelaFinanceira::CodigoDaCaixa(ui::TextBox& caixa, std::string_view campo) {
    // The bounds run from 0 to INT32_MAX, which is what makes the narrowing cast below lossless.
    const auto lido = numero_caixa::Le(caixa, numero_digitado::Inteiro(std::string(campo), 0, INT32_MAX));
    if (!lido.Aceita()) return std::nullopt;
    return static_cast<int32_t>(lido.valor->ToInt64());
}

bool cTelaFinanceira::PesquisaCodigo(ui::TextBox& codigo, ui::TextBox& nome, std::string_view campo,
                                     const std::function<std::optional<std::string>(int32_t)>& obtem,
                                     const std::function<std::shared_ptr<cDPRetornoConsultaCadastro>()>& consulta) {
    if (!rt::Trim(codigo.Text()).empty()) {
        const auto lido = CodigoDaCaixa(codigo, campo);
        if (!lido) {
            FicaAposRecusa();
            return false;
        }
        const auto achado = obtem(*lido);
        if (!achado) {
            Avisa("Cadastro não encontrado!");
            codigo.SetText("");
            nome.SetText("");
            return false;
        }
        nome.SetText(*achado);
        return true;
    }
    const auto escolhido = consulta();
    // A lookup closed without a choice leaves both boxes as they were.
    if (!escolhido) return false;
    codigo.SetText(escolhido->Codigo);
    nome.SetText(escolhido->Descricao);
    return true;
}

std::function<void(int&, int)> cTelaFinanceira::NoEnter(std::function<void()> acao) {
    return [acao = std::move(acao)](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) acao();
    };
}
