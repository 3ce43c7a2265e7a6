#pragma once
// How the goal screens lay out their grids and labels: each grid's columns
// as a table (caption, width in twips, alignment, kind, display format,
// editable, visible), the labels over the fields as another.

#include <ui/Controls.h>
#include <ui/Grid.h>

#include <initializer_list>
#include <span>

namespace forma_meta {

struct Coluna {
    const char* titulo;
    int largura;
    ui::Alignment alinhamento;
    ui::ColumnKind tipo;
    const char* formato = "";
    bool editavel = true;
    bool visivel = true;
};

// Appends the columns in order; each column's key is its caption.
void AcrescentaColunas(ui::Grid& grade, std::span<const Coluna> colunas);

struct Rotulo {
    ui::Label& rotulo;
    const char* texto;
    int esquerda, topo, largura;
};

// Captions and places the labels on the white main group.
void Rotula(std::initializer_list<Rotulo> rotulos);

}  // namespace forma_meta
