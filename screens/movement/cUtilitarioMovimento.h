#pragma once
// What a user chose on a movement screen, as the filter lines a report
// header prints: one line per tagged control that holds a choice, its tag
// as the label and its value as the condition.
//
//     auto filtros = std::make_shared<rt::Collection>();
//     cUtilitarioMovimento().VerificaFiltrosSelecionados(*this, filtros);   // "1", "2", ...

#include <rt/Collection.h>

#include <memory>

namespace ui {
class Form;
}  // namespace ui

class cUtilitarioMovimento {
public:
    // In the screen's control order, the standard controls only: a combo box
    // always (its text, maybe empty), a chosen option button and a checked
    // check box ("Sim"), a text box whose text is not blank (as typed), a
    // label whose caption is not blank, a masked box not showing the empty
    // date mask. Each line is a cDPFiltroRelatorio under its position as
    // text. A failure (a key already in the collection, a 256th line) stops
    // the walk and is reported; the lines added stay.
    void VerificaFiltrosSelecionados(const ui::Form& form, std::shared_ptr<rt::Collection>& colFiltros);
};
