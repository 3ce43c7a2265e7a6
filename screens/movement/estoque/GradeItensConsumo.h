#pragma once
// The items grid of the own-consumption screens (the entry and its search):
// one row per item, columns by key ("IDItem", "Codigo", "Descricao", "UN",
// "Quantidade" in "##,###,##0.0000", the hidden row number "ID").
//
//     FormataGradeItensConsumo(gradeProdutos);
//     PreencheGradeItensConsumo(gradeProdutos, *itens, 1, true);   // items keyed "1", "2", ...

#include <ui/Grid.h>

namespace rt {
class Collection;
}

void FormataGradeItensConsumo(ui::Grid& grade);
// The items stored under the keys primeiraLinha, primeiraLinha + 1, ...
// (as text), as many as the collection holds, each into its own row after
// the rows there (all removed first with limpa). Rows are counted in 16 bits:
// beyond 32,767 it raises overflow with the grid emptied.
void PreencheGradeItensConsumo(ui::Grid& grade, const rt::Collection& itens, int primeiraLinha, bool limpa);
