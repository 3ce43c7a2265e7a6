/*
 * Fills a grid with stock balances by walking the collection through its text keys and writing
 * three adjacent cells per row, with redrawing off meanwhile.
 */
#include <screens/movement/estoque/SaldosEndereco.h>

#include <domain/produtos/cDPSaldoEnderecoEstoque.h>

#include <rt/Format.h>
#include <rt/Variant.h>

namespace saldos_endereco {

void PreencheGrade(ui::Grid& grade, const std::shared_ptr<rt::Collection>& saldos, const std::string& mascaraEstoque) {
    grade.SetRedraw(false);
    grade.RemoveAllRows();
    const int32_t total = saldos ? saldos->Count() : 0;
    // Columns are counted from the grid's own base, so the code does not depend on whether
    // numbering starts at 0 or 1.
    const int coluna = grade.ColBase();
    for (int32_t i = 1; i <= total; ++i) {
        auto saldo = saldos->ItemAs<cDPSaldoEnderecoEstoque>(rt::Variant(std::to_string(i)));
        const int linha = grade.AddRow();
        // The row is added before this test, so an entry that is missing or of another type leaves
        // a blank row and the row count still equals the collection's.
        if (!saldo) continue;
        grade.SetCellText(linha, coluna, std::to_string(saldo->CodigoEnderecoEstoque));
        grade.SetCellText(linha, coluna + 1, saldo->DescricaoEnderecoEstoque);
        grade.SetCellText(linha, coluna + 2, rt::Format(rt::Variant(saldo->Saldo), mascaraEstoque));
    }
    grade.SetRedraw(true);
    grade.Refresh();
}

}  // namespace saldos_endereco
