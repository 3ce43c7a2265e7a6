/*
 * Turns the column and label tables of the goal screens into calls on a grid or on label controls,
 * entry by entry in table order.
 */
#include <screens/movement/metas/FormaMeta.h>

#include <ui/Types.h>

namespace forma_meta {

void AcrescentaColunas(ui::Grid& grade, std::span<const Coluna> colunas) {
    for (const Coluna& c : colunas) {
        const int col = grade.AddColumn(c.titulo, c.titulo, c.largura, c.alinhamento, c.tipo);
        // The first character is read, so the format may be empty but not null.
        if (*c.formato) grade.SetColumnFormat(col, c.formato);
        grade.SetColumnEditable(col, c.editavel);
        grade.SetColumnVisible(col, c.visivel);
    }
}

void Rotula(std::initializer_list<Rotulo> rotulos) {
    for (const Rotulo& r : rotulos) {
        r.rotulo.SetCaption(r.texto);
        r.rotulo.Move(r.esquerda, r.topo, r.largura, 255);
        r.rotulo.SetBackColor(ui::vbWhite);
    }
}

}  // namespace forma_meta
