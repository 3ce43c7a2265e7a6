#pragma once
// The frame of the small registration screens worked by function keys: a
// bottom row of seven buttons, "Pesquisar" (F1) to "Sair" (F7), each with
// its key label; the screen's modes; its field table (clearing and the
// editing switch); the Enter and Escape walk along its focus list; the
// required list; the standard boxes; and the error trap whose origin is the
// window caption and the handler ("Cadastro de CNAE - SalvarCNAE").
//
// Two variants, fixed per screen. Visibilidade: the buttons that do not
// apply are hidden with their key labels (modes Vazio, Edicao,
// RegistroExibido). Habilitacao: every button stays shown and is enabled or
// disabled (modes Navegacao, Edicao). Either way a key acts only while its
// button is available, so a hidden or disabled button's key does nothing.
//
// A screen derives from the frame, declares its caption, controls, field
// table, focus and required lists in its constructor, and overrides the
// button actions it has (Pesquisar ... Salvar); "Sair" unloads.

#include <core/ProtegeChamada.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class cTelaCadastroTeclas : public ui::Form {
public:
    enum class Variante { Visibilidade, Habilitacao };
    enum class Modo { Vazio, Edicao, RegistroExibido, Navegacao };
    enum class Botao { Pesquisar, Inserir, Alterar, Excluir, Cancelar, Salvar, Sair };

    ui::Frame fraBotoes{this, "fraBotoes"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", fraBotoes};
    ui::CommandButton ubInserir{this, "ubInserir", fraBotoes};
    ui::CommandButton ubAlterar{this, "ubAlterar", fraBotoes};
    ui::CommandButton ubExcluir{this, "ubExcluir", fraBotoes};
    ui::CommandButton ubCancelar{this, "ubCancelar", fraBotoes};
    ui::CommandButton ubSalvar{this, "ubSalvar", fraBotoes};
    ui::CommandButton ubSair{this, "ubSair", fraBotoes};
    ui::Label lblPrimeiroBotao{this, "lblPrimeiroBotao", fraBotoes};
    ui::Label lblSegundoBotao{this, "lblSegundoBotao", fraBotoes};
    ui::Label lblTerceiroBotao{this, "lblTerceiroBotao", fraBotoes};
    ui::Label lblQuartoBotao{this, "lblQuartoBotao", fraBotoes};
    ui::Label lblQuintoBotao{this, "lblQuintoBotao", fraBotoes};
    ui::Label lblSextoBotao{this, "lblSextoBotao", fraBotoes};
    ui::Label lblSetimoBotao{this, "lblSetimoBotao", fraBotoes};

    Variante VarianteDaTela() const noexcept { return variante_; }
    Modo ModoAtual() const noexcept { return modo_; }
    bool Reativacao() const noexcept { return reativacao_; }

    ui::CommandButton& BotaoDe(Botao b) noexcept { return *botoes_[static_cast<size_t>(b)]; }
    ui::Label& RotuloDe(Botao b) noexcept { return *rotulos_[static_cast<size_t>(b)]; }

protected:
    // How the field table reads and empties a control.
    enum class Tipo {
        Texto,    // a text box (or a masked box's typed characters)
        Marca,    // a check box, unchecked when emptied
        Lista,    // a combo, emptied to its entry given as the default's position
        Valor,    // a rate box: right-aligned, emptied to "0,00" in "##,##0.00"
    };
    struct Campo {
        ui::Control* controle;
        Tipo tipo = Tipo::Texto;
        std::string padrao;       // what clearing puts back ("" for a text box)
        bool editavel = true;     // false: stays disabled in every mode
    };
    // One step of the Enter or Escape walk: from a field to the next one;
    // `antes` runs first (a code lookup). A target that is disabled passes
    // the focus on along its own Enter step.
    struct Passo {
        ui::Control* de;
        ui::Control* para;
        std::function<void()> antes = {};
    };
    struct Obrigatorio {
        ui::Control* controle;
        std::string mensagem;
    };

    cTelaCadastroTeclas(std::string nome, std::string legenda, Variante variante);

    // The screen's declarations, given once in its constructor. A rate box
    // of the table takes numbers only, at most 29 characters, right-aligned.
    void DeclaraCampos(std::vector<Campo> campos);
    void DeclaraEnter(std::vector<Passo> passos) { enter_ = std::move(passos); }
    void DeclaraEsc(std::vector<Passo> passos) { esc_ = std::move(passos); }
    void DeclaraObrigatorios(std::vector<Obrigatorio> lista) { obrigatorios_ = std::move(lista); }
    // The handler names of the error origins, in button order.
    void NomeiaAcoes(std::array<std::string, 7> nomes) { acoes_ = std::move(nomes); }

    // The button actions; those a screen leaves alone do nothing.
    virtual void Pesquisar() {}
    virtual void Inserir() {}
    virtual void Alterar() {}
    virtual void Excluir() {}
    virtual void Cancelar() {}
    virtual void Salvar() {}
    // F5: as the button, unless the screen's key only leaves editing while
    // its button does more (the company screen reshows the kept record).
    virtual void CancelarPelaTecla() { Cancelar(); }
    // The first activation (the reactivation flag clear): the visibility
    // variant does as "Cancelar"; the enabled variant has entered Navegacao
    // at Form_Load.
    virtual void PrimeiraAtivacao();
    // Called after the editing switch, for what is the screen's own (the
    // main-asset boxes that follow it only for a component).
    virtual void AoAlternarEdicao(bool /*editando*/) {}

    // Enters a mode: buttons, key labels and the fields' editing switch.
    void EntraModo(Modo modo);
    // Every field of the table back to its default.
    void LimpaCampos();
    // The first required field that is empty after trimming: its message in
    // a plain box and the focus on it; true when one is missing.
    bool FaltaObrigatorio();

    // The text of a text or masked box (a masked box: what was typed).
    static std::string Texto(const ui::Control& c);
    static void PoeTexto(ui::Control& c, const std::string& texto);
    // A rate as the rate boxes show it ("##,##0.00").
    static std::string FormataValor(double valor);

    // The focus on a field, its tab page brought forward first when the
    // field sits on a page not shown (Enter walks from page to page).
    static void Foca(ui::Control& campo);

    void Avisa(std::string_view mensagem);
    bool Confirma(std::string_view pergunta);

    // The handler's body inside the error trap: a failure goes to the error
    // sink as "<caption> - <handler>" and the screen stays as it is.
    void Protege(std::string_view handler, const std::function<void()>& corpo);
    // The same for a handler that answers: its neutral value after a failure.
    template <class T, class Corpo>
    T Protege(std::string_view handler, T neutro, Corpo&& corpo) {
        return ProtegeChamada(Caption() + " - " + std::string(handler), std::move(neutro),
                              std::forward<Corpo>(corpo));
    }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override { reativacao_ = true; }
    void Form_KeyDown(int& KeyCode, int Shift) override;

    void LigaReativacao() noexcept { reativacao_ = true; }
    void DesligaReativacao() noexcept { reativacao_ = false; }

private:
    void Aciona(Botao b, bool pelaTecla = false);
    bool Anda(const std::vector<Passo>& passos, ui::Control* atual, bool passaAdiante);
    void Habilita(bool editando);

    Variante variante_;
    Modo modo_;
    bool reativacao_ = false;
    std::array<ui::CommandButton*, 7> botoes_;
    std::array<ui::Label*, 7> rotulos_;
    std::array<std::string, 7> acoes_{"Pesquisar", "Inserir", "Alterar", "Excluir",
                                      "ubCancelar_Click", "Salvar", "Sair"};
    std::vector<Campo> campos_;
    std::vector<Passo> enter_, esc_;
    std::vector<Obrigatorio> obrigatorios_;
    ui::FunctionKeys teclas_;
};
