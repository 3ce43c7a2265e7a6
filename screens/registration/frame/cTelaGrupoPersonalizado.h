#pragma once
// The frame of the custom-group screens (the types, the groups of a type,
// the groups of a client): the title bar, the bottom panel of captioned
// buttons with their key labels, each function key pressing its button,
// the focus moved on key release (Enter and Down forward, Esc back, round
// at either end, the key swallowed), the first activation of a showing, the
// error trap, the lookups by code, and the delete of a stored row asked for
// by a grid's Delete key.
//
//     DeclaraBotoes(1800, {{&ubSalvar, &lblF1, "Salvar", ui::vbKeyF1, [this] { Salvar(); }}, ...});
//     LigaExclusaoDaGrade(grade, [this](int linha) { return ExcluiDaLinha(linha); });

#include <screens/registration/frame/PainelRodape.h>

#include <core/Enumeracoes.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <core/ProtegeChamada.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Grid;
}

class cTelaGrupoPersonalizado : public ui::Form {
public:
    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Frame fraBotoes{this, "fraBotoes"};

protected:
    using Botao = painel_rodape::Botao;

    // What a lookup by code found: the code empty when nothing was found or
    // chosen; porCodigo when the text was a number looked up directly.
    struct Encontrado {
        bool porCodigo = false;
        std::string codigo;
        std::string nome;
    };

    // nome is the form's name (the origin of its errors), titulo its caption
    // and title bar.
    cTelaGrupoPersonalizado(std::string nome, const std::string& titulo, int largura, int altura);

    // The panel at topo, its buttons side by side with their key labels
    // under them; a click or the key runs the action (the key only while the
    // button is shown and enabled).
    void DeclaraBotoes(int topo, std::vector<Botao> botoes);

    // True at the first activation of a showing; unloading clears it.
    bool PrimeiraAtivacao();
    // What the screen lets go of when it unloads.
    virtual void AoDescarregar() {}

    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    // A box's or cell's text as a whole number (0 for anything else).
    static int32_t Numero(const std::string& texto);

    std::string Origem(const char* rotina) const { return FormName() + " - " + rotina; }
    template <class F>
    void Protege(const char* rotina, F&& corpo) {
        ProtegeChamada(Origem(rotina), std::forward<F>(corpo));
    }
    template <class R, class F>
    R Protege(const char* rotina, R neutro, F&& corpo) {
        return ProtegeChamada(Origem(rotina), neutro, std::forward<F>(corpo));
    }

    // A number: the first row of the kind whose field (campo: "Identificador",
    // "Código") equals it; any other text: the generic lookup of the kind,
    // inactive rows hidden. Types (30) and clients (1) only.
    Encontrado Localiza(eConsultaCadastro tipo, const char* campo, const std::string& texto);

    // A row of tabela whose coluna holds valor keeps what it points at: true,
    // told as "Não Foi Possivel Realizar a Exclusão !" and then uso followed
    // by the first such row's `mostra` and " !"; true also when the check
    // could not run.
    bool EmUso(const char* tabela, const char* coluna, int32_t valor, const char* mostra, const std::string& uso);
    // "Deseja realmente realizar a exclusão?"; true on Yes.
    bool ConfirmaExclusao();
    // The stored row whose two key columns hold these numbers, deleted
    // without a replication row; true only when a row went.
    bool ExcluiLinha(const char* tabela, const char* coluna1, int32_t valor1, const char* coluna2, int32_t valor2);
    // The Delete key on a row of the grid: the row goes from the grid only
    // when exclui answers true.
    void LigaExclusaoDaGrade(ui::Grid& grade, std::function<bool(int linha)> exclui);

private:
    ui::FunctionKeys teclas_;
    bool ativada_ = false;
};
