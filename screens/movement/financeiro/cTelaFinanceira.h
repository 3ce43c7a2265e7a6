#pragma once
// The frame of the cash and receivables screens of the movement library:
// the fixed centred window with its title label, the bottom bar of
// captioned buttons with their key labels (a key presses its button, as a rule
// only while the button can be pressed), the focus moved on key
// release (Enter and Down forward, Esc back), the "<caption> - <routine>"
// error trap, the plain notices and Yes/No questions, the amounts shown as
// "##,###,##0.00" and read back from the shown text, and the code box whose
// Enter finds its record by code or, empty, opens the record's lookup.
//
//     DeclaraBotoes(6900, {{&ubPesquisar, &lblF1, "Pesquisar", ui::vbKeyF1, [this] { PreencherGrade(); }}, ...});
//     utxtCodigo.KeyDown = [this](int& k, int) { if (k == ui::vbKeyReturn) Protege("PesquisarPortador", ...); };

#include <screens/registration/frame/PainelRodape.h>

#include <core/ProtegeChamada.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class cDPRetornoConsultaCadastro;

class cTelaFinanceira : public ui::Form {
public:
    // The amounts and codes of the cash screens' boxes (also for the dialogs
    // that sit on a public face of their own).
    // An amount as the screen shows it.
    static std::string Moeda(double valor);
    // A shown amount read back through the regional settings ("1.234,56",
    // "00,00", "-5"); an empty text or one that is no number reads 0.
    static double Valor(const std::string& texto);
    // A code box's text as a whole number; an empty text reads 0, one that
    // is no number raises 13 (the routine's trap reports it).
    static int32_t Codigo(const std::string& texto);

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Frame fraBotoes{this, "fraBotoes"};

protected:
    using Botao = painel_rodape::Botao;

    // borda: 0 none (the title label is the window's strip), 1 fixed single.
    // icone: the notices' information icon, as 64 or as 0 (which shows it too).
    cTelaFinanceira(std::string formulario, const std::string& legenda, int largura, int altura, int borda,
                    int32_t icone);

    // When a button's key presses it: Disponivel, Sempre or Nenhuma.
    using Teclas = painel_rodape::Teclas;
    // The bar at topo, its buttons side by side with their key labels under
    // them; a click or the key runs the action, trapped under its own name.
    void DeclaraBotoes(int topo, std::vector<Botao> botoes, int largura = 1400, Teclas teclas = Teclas::Disponivel);
    // A key with no button of its own: it always acts.
    void DeclaraTecla(int tecla, const char* rotina, std::function<void()> acao);

    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

    std::string Origem(const char* rotina) const { return Caption() + " - " + rotina; }
    template <class F>
    void Protege(const char* rotina, F&& corpo) {
        ProtegeChamada(Origem(rotina), std::forward<F>(corpo));
    }
    template <class R, class F>
    R Protege(const char* rotina, R neutro, F&& corpo) {
        return ProtegeChamada(Origem(rotina), neutro, std::forward<F>(corpo));
    }

    void Avisa(const std::string& mensagem) const;
    // A failed operation's own message. An error that stopped it before it
    // had one was shown by the error report already: no empty box after it.
    void AvisaFalha(const std::string& mensagem) const;
    // Yes is the default button; true on Yes.
    bool Pergunta(const std::string& mensagem) const;

    // Enter in a code box: a code finds its record (obtem: the name shown, or
    // nothing: "Cadastro não encontrado!" and both boxes emptied); an empty
    // box opens the lookup and takes its code and description. A code that
    // is no whole number or is past its column is named as campo, the focus
    // stays on the box and nothing is looked up. True when the box names a
    // record found or chosen.
    bool PesquisaCodigo(ui::TextBox& codigo, ui::TextBox& nome, std::string_view campo,
                        const std::function<std::optional<std::string>(int32_t)>& obtem,
                        const std::function<std::shared_ptr<cDPRetornoConsultaCadastro>()>& consulta);
    // A code box's text as a code of a 32-bit column, not negative; refused
    // (blank included) it is named as campo with the focus back on the box,
    // and nothing comes back.
    static std::optional<int32_t> CodigoDaCaixa(ui::TextBox& caixa, std::string_view campo);
    // The key handler of a code box that runs acao on Enter.
    static std::function<void(int&, int)> NoEnter(std::function<void()> acao);
    // An Enter whose box refused what it holds: the key's release leaves the
    // focus on the box (leaving it would refuse it a second time).
    void FicaAposRecusa() { ficaAposRecusa_ = true; }

private:
    bool ficaAposRecusa_ = false;
    ui::FunctionKeys teclas_;
    int32_t icone_;
};
