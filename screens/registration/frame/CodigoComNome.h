#pragma once
// A code box whose lookup (the one Enter runs) writes the code and the name
// of what it names beside it. A code the user types is looked up before a
// save, apply or grid button uses it, however the box was left (Enter, Tab,
// a click): a code that names nothing is refused with the lookup's own
// message, and the name an earlier lookup left never stays beside a new
// code, since typing in the box clears it.
//
//     CodigoComNome portador_{*this, txt_portador, txt_nome_portador, [this] { return BuscaPortador(); }};
//     txt_portador.KeyPress = ... portador_.Procura() on Enter;
//     save: if (!portador_.Confirmado()) return;
//     a save that needs the code: if (!grupo_.Informado("... não informado ...")) return;
//
// A code the screen writes (a registration loaded, a clearing, the
// lookup's answer) or shows with its name is known and not looked up again,
// and so is an empty box; a code typed stays to be looked up even once the
// screen has trimmed it, put it in capitals or masked it.

#include <ui/Form.h>

#include <functional>
#include <string>

namespace ui {
class Control;
class Label;
class TextBox;
}  // namespace ui

class CodigoComNome : private ui::FormObserver {
public:
    // The screen's lookup of the box's text, as Enter runs it: it writes the
    // code and the name back and answers whether the code names something
    // (false once it has refused it or found nothing, after its own message).
    using Busca = std::function<bool()>;

    // semCadastro: the message of a refusal before use, for a lookup that
    // finds nothing without a word of its own; empty when it has its own.
    CodigoComNome(ui::Form& tela, ui::TextBox& codigo, ui::TextBox& nome, Busca busca, std::string semCadastro = {});
    CodigoComNome(ui::Form& tela, ui::TextBox& codigo, ui::Label& nome, Busca busca, std::string semCadastro = {});
    ~CodigoComNome() override;
    CodigoComNome(const CodigoComNome&) = delete;
    CodigoComNome& operator=(const CodigoComNome&) = delete;

    // Enter: the lookup; whether the code names something.
    bool Procura();
    // Before the code is used: a code typed since the last lookup is looked
    // up now. False when it names nothing: refused, the focus back on the
    // box, and the caller stops. An empty box is the screen's own rule.
    bool Confirmado();
    // Before the code is used where the screen cannot go on without one: a
    // box that names no code is refused with falta (the box named), the
    // focus on it; any other code as Confirmado.
    bool Informado(const std::string& falta);
    // What the box holds is no longer what was looked up (the screen now
    // reads it as another kind of code): the name goes, and the next use
    // looks it up again.
    void Esquece();
    // The box holds a code typed and not looked up yet.
    bool Pendente() const noexcept { return pendente_; }
    // The box names no code: empty, blanks, or zeros only.
    bool SemCodigo() const;

    // The refusals before use of the lookups that find nothing without a
    // word: the seller's (generic registration query), the participant
    // group's and the presentation group's.
    static constexpr const char* kVendedorNaoLocalizado = "Vendedor não localizado ou inativo no sistema!";
    static constexpr const char* kGrupoNaoLocalizado = "Grupo de participante não localizado ou inativo no sistema!";
    static constexpr const char* kGrupoApresentacaoNaoLocalizado = "Grupo de apresentação não localizado!";

private:
    CodigoComNome(ui::Form& tela, ui::TextBox& codigo, ui::Control& nome, std::function<void()> limpaNome, Busca busca,
                  std::string semCadastro);
    void PropertyChanged(ui::Form& form, ui::Control* control, const ui::Change& change) override;
    bool NomeVazio() const;

    ui::Form& tela_;
    ui::TextBox& codigo_;
    ui::Control& nome_;
    std::function<void()> limpaNome_;
    Busca busca_;
    std::string semCadastro_;
    std::string texto_;  // the code box's text as last seen
    bool pendente_ = false;
};
