#pragma once
// The grid of open receivable titles that the species transfer lists and
// its picker offers: the hidden document number, the bill, client, entry
// and due dates, document kind and open balance; the picker's grid also has
// the tick column "X" after the number and the hidden species at the end.

namespace ui {
class Grid;
}
class cDPContasReceberTransferir;

namespace grade_titulos {

// Whether the grid carries the tick column and the species.
enum class Marca { Sem, Com };

void Forma(ui::Grid& grade, Marca marca);
// Appends the title's row (unticked); answers its row.
int Acrescenta(ui::Grid& grade, const cDPContasReceberTransferir& titulo, Marca marca);

}  // namespace grade_titulos
