#pragma once
// The grid of a commission's shares among its participants, as the split
// dialog edits it and the commission query shows it: "Sel." (unused),
// "Id." (participant), "Participante", "Perc. Participação", "Valor
// Comissão", the stored share's key (hidden "Id MovComPart", "0" while not
// stored) and the running row number (hidden "Identificador"), with a
// totals line. The cells hold the plain decimal text of each number.

#include <ui/Grid.h>

#include <rt/Collection.h>

#include <string>

namespace grade_comissao {

enum Coluna { kSel, kId, kParticipante, kPercentual, kValor, kIdMovComPart, kIdentificador };

// The columns; only the percentage may be edited, and only where editavel.
void Prepara(ui::Grid& grade, bool editavel);
// Emptied, then one row per cDPMovimentoComissaoParticipante, in order.
void Preenche(ui::Grid& grade, const rt::Collection& partes);
// A number as the grid and the split dialog's boxes write it: the decimal
// comma whatever the regional settings and never an exponent, so that the
// strict reader of typed numbers takes back what was written.
std::string Texto(double valor);

}  // namespace grade_comissao
