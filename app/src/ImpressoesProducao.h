#pragma once
// The stock and production printouts the host prints without a filter
// screen, on the sample store's data (scripts/dados-exemplo.sql): the
// technical sheet of the composed product 3001, the production order 57
// that makes it and its shipping control, the stock by grid, the inventory
// book of the month before last and the raw-material forecast of the year's
// pending orders. The classes are reached by their ProgID, as the host's
// other programs reach them; the book and the forecast through the report
// display, their data through the report mappers. All print for the
// logged-in company.

class cIDisplayRelatorios;

namespace host::impressoes {

// "Gastiq.cCtrlRelatoriosComposicao": the sheet of product 3001, dated today.
void FichaTecnica();
// "Gastiq.cCtrlRelatoriosProducao": order 57, analytic, with the cost totals.
void PedidoProducao();
// The same class: the batches produced by order 57.
void ControleExpedicao();
// "Gastiq.cCtrlRelatoriosGrade": every grid product with stock, at the
// wholesale price, with references.
void EstoquePorGrade();
// The inventory of the month before last, with own consumption.
void InventarioProduto(cIDisplayRelatorios& display);
// The pending orders of this year, analytic.
void PrevisaoInsumo(cIDisplayRelatorios& display);

} // namespace host::impressoes
