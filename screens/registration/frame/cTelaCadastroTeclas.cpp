/*
 * Turns clicks and function keys into the actions of a registration screen and keeps its buttons
 * and fields in step with its mode. A click or key reaches Aciona, which runs the screen's
 * override inside the error trap; EntraModo then sets buttons and fields from one table of modes.
 * Enter and Escape go from Form_KeyDown to Anda, which follows the declared steps. Aciona and the
 * form events share reativacao_, which decides whether an activation counts as the first.
 */
#include <screens/registration/frame/cTelaCadastroTeclas.h>

#include <core/ProtegeChamada.h>

#include <dlg/Dialogs.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <rt/Variant.h>
#include <ui/Keys.h>

namespace {

using Botao = cTelaCadastroTeclas::Botao;
using Modo = cTelaCadastroTeclas::Modo;

// Same order as Botao, the columns of kOferece, botoes_, rotulos_ and acoes_, which are all
// reached by one index. Reordering one of them alone would give a button another one's caption,
// state or action.
constexpr const char* kLegendas[7] = {"Pesquisar", "Inserir", "Alterar", "Excluir", "Cancelar", "Salvar", "Sair"};

// What each mode offers, in button order (Sair is always offered).
constexpr bool kOferece[4][7] = {
    /* Vazio           */ {true, true, false, false, false, false, true},
    /* Edicao          */ {false, false, false, false, true, true, true},
    /* RegistroExibido */ {true, false, true, true, true, false, true},
    /* Navegacao       */ {true, true, true, true, false, false, true},
};

constexpr int kLarguraBotao = 1215;

} // namespace

cTelaCadastroTeclas::cTelaCadastroTeclas(std::string nome, std::string legenda, Variante variante)
    : Form(std::move(nome), "Fenrow"),
      variante_(variante),
      modo_(variante == Variante::Visibilidade ? Modo::Vazio : Modo::Navegacao),
      botoes_{&ubPesquisar, &ubInserir, &ubAlterar, &ubExcluir, &ubCancelar, &ubSalvar, &ubSair},
      rotulos_{&lblPrimeiroBotao, &lblSegundoBotao, &lblTerceiroBotao, &lblQuartoBotao,
               &lblQuintoBotao,   &lblSextoBotao,   &lblSetimoBotao} {
    SetCaption(std::move(legenda));
    SetKeyPreview(true);
    fraBotoes.SetCaption("");
    for (size_t i = 0; i < botoes_.size(); ++i) {
        const Botao b = static_cast<Botao>(i);
        botoes_[i]->SetCaption(kLegendas[i]);
        // Slots are 1245 apart, the width plus a gap of 30: the third button (i = 2) starts at 60
        // + 2 * 1245 = 2550.
        botoes_[i]->Move(60 + static_cast<int>(i) * (kLarguraBotao + 30), 75, kLarguraBotao, 375);
        botoes_[i]->Click = [this, b] { Aciona(b); };
        rotulos_[i]->SetCaption("F" + std::to_string(i + 1));
        rotulos_[i]->SetAlignment(ui::Alignment::Center);
        rotulos_[i]->Move(60 + static_cast<int>(i) * (kLarguraBotao + 30), 465, kLarguraBotao, 225);
        teclas_.Bind(ui::vbKeyF1 + static_cast<int>(i), *botoes_[i], [this, b] { Aciona(b, true); });
    }
}

void cTelaCadastroTeclas::DeclaraCampos(std::vector<Campo> campos) {
    campos_ = std::move(campos);
    for (const Campo& c : campos_) {
        if (c.tipo != Tipo::Valor) continue;
        if (auto* t = dynamic_cast<ui::TextBox*>(c.controle)) {
            t->SetMaskType(ui::TextMaskType::Numeric);
            t->SetMaxLength(29);
            t->SetAlignment(ui::Alignment::Right);
        }
    }
}

void cTelaCadastroTeclas::Aciona(Botao b, bool pelaTecla) {
    Protege(acoes_[static_cast<size_t>(b)], [&] {
        switch (b) {
        case Botao::Pesquisar:
            // A lookup or a box deactivates the screen: its return must not
            // count as a first activation.
            reativacao_ = true;
            Pesquisar();
            break;
        case Botao::Inserir:
            reativacao_ = false;
            Inserir();
            break;
        case Botao::Alterar: Alterar(); break;
        case Botao::Excluir: Excluir(); break;
        case Botao::Cancelar:
            if (pelaTecla)
                CancelarPelaTecla();
            else
                Cancelar();
            // Cleared after the action, because a box shown by Cancelar can deactivate the screen
            // and so set the flag through Form_Deactivate.
            reativacao_ = false;
            break;
        case Botao::Salvar: Salvar(); break;
        case Botao::Sair: Unload(); break;
        }
    });
}

// The mode is stored before the fields switch, so an AoAlternarEdicao override already reads the
// new one from ModoAtual. Edicao, for example, offers Cancelar, Salvar and Sair, which are F5, F6
// and F7.
void cTelaCadastroTeclas::EntraModo(Modo modo) {
    modo_ = modo;
    const auto& oferece = kOferece[static_cast<int>(modo)];
    for (size_t i = 0; i < botoes_.size(); ++i) {
        if (variante_ == Variante::Visibilidade) {
            botoes_[i]->SetVisible(oferece[i]);
            rotulos_[i]->SetVisible(oferece[i]);
        } else {
            botoes_[i]->SetEnabled(oferece[i]);
        }
    }
    Habilita(modo == Modo::Edicao);
}

// The hook runs after the table, so a screen can still change the state just given to one of its
// fields.
void cTelaCadastroTeclas::Habilita(bool editando) {
    for (const Campo& c : campos_) c.controle->SetEnabled(editando && c.editavel);
    AoAlternarEdicao(editando);
}

// The casts are unchecked: a Marca entry must be a check box and a Lista entry a combo box. For
// Lista, a padrao of "2" selects the third entry and "" selects none; text that is no number makes
// std::stoi throw. Valor and Marca do not read padrao.
void cTelaCadastroTeclas::LimpaCampos() {
    for (const Campo& c : campos_) {
        switch (c.tipo) {
        case Tipo::Texto: PoeTexto(*c.controle, c.padrao); break;
        case Tipo::Valor: PoeTexto(*c.controle, FormataValor(0)); break;
        case Tipo::Marca: static_cast<ui::CheckBox&>(*c.controle).SetValue(ui::vbUnchecked); break;
        case Tipo::Lista:
            static_cast<ui::ComboBox&>(*c.controle).SetListIndex(c.padrao.empty() ? -1 : std::stoi(c.padrao));
            break;
        }
    }
}

// Stops at the first gap in list order. Texto gives "" for anything but text, masked and combo
// boxes, so a check box listed here would count as missing whatever its state.
bool cTelaCadastroTeclas::FaltaObrigatorio() {
    for (const Obrigatorio& o : obrigatorios_) {
        if (!rt::Trim(Texto(*o.controle)).empty()) continue;
        Avisa(o.mensagem);
        if (o.controle->Enabled() && o.controle->Visible()) o.controle->SetFocus();
        return true;
    }
    return false;
}

std::string cTelaCadastroTeclas::Texto(const ui::Control& c) {
    if (auto* t = dynamic_cast<const ui::TextBox*>(&c)) return t->Text();
    if (auto* m = dynamic_cast<const ui::MaskEdBox*>(&c)) return m->ClipText();
    if (auto* l = dynamic_cast<const ui::ComboBox*>(&c)) return l->Text();
    return {};
}

void cTelaCadastroTeclas::PoeTexto(ui::Control& c, const std::string& texto) {
    if (auto* t = dynamic_cast<ui::TextBox*>(&c)) {
        t->SetText(texto);
    } else if (auto* m = dynamic_cast<ui::MaskEdBox*>(&c)) {
        // The places are filled from the text with or without its literals.
        m->SetText(texto);
    }
}

std::string cTelaCadastroTeclas::FormataValor(double valor) { return rt::Format(rt::Variant(valor), "##,##0.00"); }

void cTelaCadastroTeclas::Avisa(std::string_view mensagem) { dlg::MsgBox(mensagem); }

bool cTelaCadastroTeclas::Confirma(std::string_view pergunta) {
    return dlg::MsgBox(pergunta, dlg::vbYesNo + dlg::vbQuestion) == dlg::vbYes;
}

void cTelaCadastroTeclas::Protege(std::string_view handler, const std::function<void()>& corpo) {
    ProtegeChamada(Caption() + " - " + std::string(handler), corpo);
}

void cTelaCadastroTeclas::PrimeiraAtivacao() {
    if (variante_ == Variante::Visibilidade) Aciona(Botao::Cancelar);
}

// The mode is entered here and not in the frame's constructor, where the field table is not
// declared yet and a virtual call would not reach the screen's AoAlternarEdicao.
void cTelaCadastroTeclas::Form_Load() {
    Protege("Form_Load", [&] {
        reativacao_ = false;
        if (variante_ == Variante::Habilitacao) EntraModo(Modo::Navegacao);
    });
}

void cTelaCadastroTeclas::Form_Activate() {
    Protege("Form_Activate", [&] {
        if (reativacao_) return;
        // Set before the action, so an activation raised while it runs returns at once. With
        // Visibilidade, Aciona clears the flag again after Cancelar, and Form_Deactivate sets it
        // when the window is left.
        reativacao_ = true;
        PrimeiraAtivacao();
    });
}

void cTelaCadastroTeclas::Form_KeyDown(int& KeyCode, int Shift) {
    Protege("Form_KeyDown", [&] {
        if (KeyCode >= ui::vbKeyF1 && KeyCode <= ui::vbKeyF7) {
            if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
            return;
        }
        if (Shift != 0) return;
        if (KeyCode == ui::vbKeyReturn && Anda(enter_, ActiveControl(), true)) KeyCode = 0;
        else if (KeyCode == ui::vbKeyEscape && Anda(esc_, ActiveControl(), false)) KeyCode = 0;
    });
}

// True means that the current field has a step, even if the focus stayed where it was. With steps
// A to B and B to C and B disabled, Enter on A lands on C without running B's `antes`. Escape does
// not pass a disabled target and leaves the focus alone.
bool cTelaCadastroTeclas::Anda(const std::vector<Passo>& passos, ui::Control* atual, bool passaAdiante) {
    auto passo = [&](const ui::Control* de) -> const Passo* {
        for (const Passo& p : passos)
            if (p.de == de) return &p;
        return nullptr;
    };
    const Passo* p = passo(atual);
    if (!p) return false;
    // Runs before the target is tested, since a lookup may enable or disable it.
    if (p->antes) p->antes();
    ui::Control* alvo = p->para;
    // A disabled target (the main asset of a "Bem") hands the focus on.
    for (int guarda = 0; alvo && !(alvo->Enabled() && alvo->Visible()) && passaAdiante && guarda < 16; ++guarda) {
        // The guard ends the walk after 16 hops, so disabled fields linked in a ring cannot hang
        // it.
        const Passo* seguinte = passo(alvo);
        alvo = seguinte ? seguinte->para : nullptr;
    }
    if (alvo && alvo->Enabled() && alvo->Visible()) Foca(*alvo);
    return true;
}

// Climbs from the field outwards, so with nested tab strips each one on the way turns to the page
// holding the field.
void cTelaCadastroTeclas::Foca(ui::Control& campo) {
    for (ui::Control* c = &campo; c; c = c->Container()) {
        auto* paginas = dynamic_cast<ui::TabStrip*>(c->Container());
        if (paginas && c->ContainerPage() >= 0 && paginas->Tab() != c->ContainerPage()) paginas->SetTab(c->ContainerPage());
    }
    campo.SetFocus();
}
