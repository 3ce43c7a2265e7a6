/*
 * Moves tier rows between a grid and three entry boxes, with one row index deciding whether the
 * next write changes a row or appends one. Loading a row sets the index, writing clears it, and
 * removing a row clears or shifts it when needed.
 */
#include <screens/registration/frame/GradeFaixasDesconto.h>

#include <screens/registration/produtos/CamposDescontoProgressivo.h>

namespace desconto_progressivo {

GradeFaixasDesconto::GradeFaixasDesconto(ui::Grid& grade, ui::CommandButton& adicionar, std::array<Campo, 3> campos,
                                         Colunas colunas)
    : grade_(grade), adicionar_(adicionar), campos_(std::move(campos)), colunas_(colunas) {}

void GradeFaixasDesconto::Edita() {
    const int linha = grade_.SelectedRow();
    if (!grade_.IsDataRow(linha)) return;
    linhaEditada_ = linha;
    for (const Campo& c : campos_) c.caixa.SetText(grade_.CellText(linha, c.coluna));
    adicionar_.SetCaption("Atualizar");
}

int GradeFaixasDesconto::Lanca() {
    // If the row in edit is no longer a data row, the boxes go into a new row instead.
    const bool altera = EmEdicao() && grade_.IsDataRow(linhaEditada_);
    const int linha = altera ? linhaEditada_ : grade_.AddRow();
    if (colunas_.marca >= 0) grade_.SetCellText(linha, colunas_.marca, "False");
    for (const Campo& c : campos_)
        grade_.SetCellText(linha, c.coluna, Formata(ComoDouble(c.caixa.Text()), c.formato()));
    // A new row gets key "0" in either mode; only a changed row under mantemChave is left with its
    // own.
    if (!(altera && colunas_.mantemChave)) grade_.SetCellText(linha, colunas_.chave, "0");
    grade_.Refresh();
    LimpaCampos();
    Esquece();
    campos_[0].caixa.SetFocus();
    return linha;
}

void GradeFaixasDesconto::Remove(int linha) {
    if (!grade_.IsDataRow(linha)) return;
    grade_.RemoveRow(linha);
    // With row 5 in edit, removing row 2 moves the index to 4, removing row 5 ends the edit, and
    // removing row 7 changes nothing.
    if (linha == linhaEditada_)
        Esquece();
    else if (linha < linhaEditada_)
        --linhaEditada_;  // the tier in edit moved up one row
}

void GradeFaixasDesconto::Esquece() {
    linhaEditada_ = -1;
    adicionar_.SetCaption("Adicionar");
}

void GradeFaixasDesconto::LimpaCampos() {
    for (const Campo& c : campos_) c.caixa.SetText(Formata(0, c.formato()));
}

}  // namespace desconto_progressivo
