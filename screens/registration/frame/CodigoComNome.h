#pragma once
// A code box whose lookup (the one Enter runs) writes the code and the name
// of what it names beside it. The registration the lookup found (and what
// the screen derives from it, a lead time) is the box's: the lookup alone
// writes it, and every step that reads it (a save, an apply, a grid button,
// adding a product, computing a date, handing it back from a dialog) asks
// the box first. A code the user typed is then looked up as Enter does,
// however the box was left (Enter, Tab, a click), without moving the focus:
// a code that names nothing is refused with the lookup's own message and the
// step does nothing; the name an earlier lookup left never stays beside a
// new code, since typing in the box clears it.
//
//     CodigoComNome portador_{*this, txt_portador, txt_nome_portador, [this] { return BuscaPortador(); }};
//     txt_portador.KeyPress = ... portador_.Procura() on Enter;
//     any step that reads the registration: if (!portador_.Confirmado()) return;
//     a step that needs the code: if (!grupo_.Informado("... não informado ...")) return;
//     the lookup, after a find: if (!portador_.AntesDoPasso()) txt_proximo.SetFocus();
//
// A screen that lists one registration's rows in a grid (a client's links)
// keeps that registration beside the box: it compares it with the box
// (Nomeia) and never uses it in the box's place.
//
// A registration a dialog hands back goes in through Devolvido, never by
// writing the box: it is looked up as a code typed.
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
    // The registration as the box stands, before any step reads it or a
    // value derived from it: a code typed since the last lookup is looked up
    // now, as Enter does, the focus left where it is. False when it names
    // nothing: refused, the focus back on the box, and the caller stops. An
    // empty box is the screen's own rule.
    bool Confirmado();
    // As Confirmado, where the step cannot go on without a code: a box that
    // names no code is refused with falta (the box named), the focus on it.
    bool Informado(const std::string& falta);
    // As Confirmado, where the step goes on without a code: a box that names
    // none (empty, or 0) is taken as none, never looked up.
    bool ConfirmadoSeHouver() { return SemCodigo() || Confirmado(); }
    // The lookup now running is the one before a step (Confirmado,
    // Informado), not Enter's: a lookup that moves the focus on after a find
    // leaves it where it is.
    bool AntesDoPasso() const noexcept { return antesDoPasso_; }
    // The box names this code, as the box's formatting may leave it (blanks,
    // case, mask characters, leading zeros): the registration a grid lists
    // is the box's one.
    bool Nomeia(const std::string& codigo) const;
    // What the box holds is no longer what was looked up (the screen now
    // reads it as another kind of code): the name goes, and the next use
    // looks it up again.
    void Esquece();
    // A registration a registration dialog hands back (a "+" or "Novo"
    // beside the box) after the screen is open: its code goes in the box
    // and through the box's own lookup, as if typed, so that everything the
    // lookup fills (the name, a grid of its rows, a list to choose from)
    // follows it; the lookup runs as before a step (AntesDoPasso), so the
    // focus stays where it is. A code that names none (empty, blanks,
    // zeros: a dialog left without a registration hands back key 0) hands
    // nothing back: no lookup, no picker, no message. False when nothing
    // came back or the lookup refused it.
    bool Devolvido(const std::string& codigo);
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
    bool antesDoPasso_ = false;
};
