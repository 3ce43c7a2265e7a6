#pragma once
// The grid of tiers that the progressive-discount screens edit as their
// working copy: a row loaded into the three entry boxes (the button then
// reads "Atualizar"), the boxes written back into that row or into a new
// one ("Adicionar"), and a row taken out of the grid. The row in edit is
// followed when another row leaves the grid and forgotten when its own row
// leaves or the grid is filled again, so "Atualizar" always lands on the
// tier the boxes were loaded from.

#include <ui/Controls.h>
#include <ui/Grid.h>

#include <array>
#include <functional>
#include <string>

namespace desconto_progressivo {

class GradeFaixasDesconto {
public:
    // An entry box, the grid column it edits and its display format (asked
    // each time: the quantity's format arrives with the parameters).
    struct Campo {
        ui::TextBox& caixa;
        int coluna;
        std::function<std::string()> formato;
    };
    // What a row written from the boxes carries besides its three amounts.
    struct Colunas {
        int chave;             // the stored tier's key
        bool mantemChave;      // a changed row keeps it (else "0")
        int marca = -1;        // a selection check, written "False"; -1: none
    };

    GradeFaixasDesconto(ui::Grid& grade, ui::CommandButton& adicionar, std::array<Campo, 3> campos, Colunas colunas);

    // The selected row into the boxes, for "Atualizar".
    void Edita();
    // The boxes, already checked by the screen, into the row in edit or a
    // new row; then the boxes cleared, the edit forgotten and the focus on
    // the first box. Answers the row written.
    int Lanca();
    // The row out of the grid.
    void Remove(int linha);
    // No row in edit any more: the button reads "Adicionar".
    void Esquece();
    // Every box at zero in its format.
    void LimpaCampos();

    bool EmEdicao() const { return linhaEditada_ >= 0; }

private:
    ui::Grid& grade_;
    ui::CommandButton& adicionar_;
    std::array<Campo, 3> campos_;
    Colunas colunas_;
    int linhaEditada_ = -1;
};

}  // namespace desconto_progressivo
