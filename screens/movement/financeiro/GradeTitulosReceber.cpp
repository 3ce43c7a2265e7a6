/*
 * Lays out a grid of receivable titles and appends rows to it, in a plain form and in one with a
 * tick column and a species column. Forma has to run on a grid before Acrescenta, because
 * Acrescenta writes its cells by position and counts on the column order that Forma created. A
 * column added to one of the two needs its cell at the same place in the other.
 */
#include <screens/movement/financeiro/GradeTitulosReceber.h>

#include <domain/financeiro/cDPContasReceberTransferir.h>

#include <rt/Format.h>
#include <ui/Grid.h>

#include <string>
#include <vector>

namespace grade_titulos {

namespace {

struct ColunaTitulo {
    const char* titulo;
    int largura;
    ui::Alignment alinhamento;
    bool visivel;
};

}  // namespace

void Forma(ui::Grid& grade, Marca marca) {
    std::vector<ColunaTitulo> colunas = {{"Nº Documento", 1000, ui::Alignment::Right, false},
                                         {"Nº Duplicata", 2000, ui::Alignment::Left, true},
                                         {"Cliente", 3750, ui::Alignment::Left, true},
                                         {"Entrada", 1100, ui::Alignment::Left, true},
                                         {"Vencimento", 1150, ui::Alignment::Left, true},
                                         {"Tp. Documento", 1500, ui::Alignment::Left, true},
                                         {"Valor", 1500, ui::Alignment::Right, true}};
    if (marca == Marca::Com) {
        // The tick goes in at position 1, behind the hidden number, and moves the rest one to the
        // right; Acrescenta inserts its "False" at the same place.
        colunas.insert(colunas.begin() + 1, {"X", 500, ui::Alignment::Center, true});
        colunas.push_back({"Especie", 1500, ui::Alignment::Right, false});
    }
    for (const ColunaTitulo& c : colunas) {
        const int n = grade.AddColumn(c.titulo, c.titulo, c.largura, c.alinhamento);
        grade.SetColumnVisible(n, c.visivel);
        grade.SetColumnEditable(n, false);
    }
    // Asked for by key because its position varies: 6 in the plain grid, 7 once "X" is in.
    const int valor = grade.ColumnIndex("Valor");
    grade.SetColumnHeaderAlignment(valor, ui::Alignment::Right);
    grade.SetColumnSortType(valor, ui::SortType::Numeric);
    if (marca == Marca::Com) {
        grade.SetColumnType(1, ui::ColumnKind::Check);
        // Reopens the one column that may be edited, after the loop above locked them all.
        grade.SetColumnEditable(1, true);
        grade.SetEditable(true);
    }
}

int Acrescenta(ui::Grid& grade, const cDPContasReceberTransferir& t, Marca marca) {
    std::vector<std::string> celulas = {std::to_string(t.NumeroDocumento), t.NumeroDuplicata, t.NomeCliente,
                                        t.DataEntrada, t.DataVencimento, t.DescricaoTipoDocumento,
                                        rt::Format(rt::Variant(t.ValorTitulo), "##,###,##0.00")};
    if (marca == Marca::Com) {
        celulas.insert(celulas.begin() + 1, "False");
        celulas.push_back(std::to_string(t.Especie));
    }
    const int linha = grade.AddRow();
    for (size_t c = 0; c < celulas.size(); ++c) grade.SetCellText(linha, static_cast<int>(c), celulas[c]);
    return linha;
}

}  // namespace grade_titulos
