/*
 * Lays out the grid of consumption items and fills it from a collection. The layout must come
 * first, since filling addresses the cells by the column names set there.
 */
#include <screens/movement/estoque/GradeItensConsumo.h>

#include <domain/estoque/cDPItemMovimentacaoConsumo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>

#include <rt/Collection.h>
#include <rt/Error.h>

#include <limits>
#include <string>

void FormataGradeItensConsumo(ui::Grid& grade) {
    using A = ui::Alignment;
    // Dropping the old columns first lets the layout run again on the same grid without doubling
    // them.
    grade.ClearColumns();
    grade.SetEditable(false);
    grade.SetFullRowSelect(true);
    grade.SetBackColor(ui::RGB(233, 237, 244));
    grade.SetSelectionColors(ui::RGB(208, 216, 232), 0);
    // The item's key, kept for the screens to read: five pixels wide it never
    // showed a digit, so it stays hidden.
    grade.SetColumnVisible(grade.AddColumn("IDItem", "ID Item", 5, A::Right, ui::ColumnKind::Number), false);
    grade.AddColumn("Codigo", "Código", 120, A::Right);
    grade.AddColumn("Descricao", "Descrição", 350, A::Left);
    grade.AddColumn("UN", "UN", 75, A::Center);
    grade.SetColumnFormat(grade.AddColumn("Quantidade", "Quantidade", 100, A::Right, ui::ColumnKind::Number),
                          "##,###,##0.0000");
    grade.SetColumnVisible(grade.AddColumn("ID", "", 0), false);
}

// Here primeiraLinha is the first key in the collection, not a grid position: with 1 and three
// items, the keys read are "1", "2" and "3", which must all exist. With limpa false the rows are
// added below those already there.
void PreencheGradeItensConsumo(ui::Grid& grade, const rt::Collection& itens, int primeiraLinha, bool limpa) {
    if (limpa) grade.RemoveAllRows();
    grade.SetRedraw(false);
    int r = primeiraLinha;
    for (int n = 0; n < itens.Count(); ++n, ++r) {
        // Keys stop at 32767. Starting from 1, item 32768 empties the grid, earlier rows included,
        // and redraw is restored before the error leaves.
        if (r > std::numeric_limits<int16_t>::max()) {
            grade.RemoveAllRows();
            grade.SetRedraw(true);
            rt::Raise(rt::errnum::Overflow);
        }
        auto item = itens.ItemAs<cDPItemMovimentacaoConsumo>(rt::Variant(std::to_string(r)));
        const int linha = grade.AddRow();
        grade.SetCellValue(linha, "IDItem", rt::Variant(item->Identificador));
        grade.SetCellText(linha, "Codigo", item->DPProduto()->Codigo);
        grade.SetCellText(linha, "Descricao", item->DPProduto()->Descricao);
        grade.SetCellText(linha, "UN", item->DPProduto()->DPUnidade()->Unidade);
        grade.SetCellValue(linha, "Quantidade", rt::Variant(item->Quantidade));
        // Hidden column that ties the row to its item's key in the collection.
        grade.SetCellText(linha, "ID", std::to_string(r));
    }
    grade.SetRedraw(true);
}
