#pragma once
// The listings only the host opens, with the request the host makes: the
// client listing through its controller ("Mirtox.cCtrlListagemdeClientes"),
// every client in one group ordered by name, and the general sales of the
// current month for the logged-in company, whose rows stream from the sales
// report mapper ("Jarnel.cMapRelatoriosVenda") to the report display.

class cIDisplayRelatorios;

namespace host::listagens {

// `sintetico`: one line per client with its address; otherwise the client
// card with its e-mail, seller, route, contacts and billing address.
void ListagemClientes(bool sintetico);

// One row per product sold or given back this month: its stock, the
// quantities and values sold and returned; `porFornecedor` grouped by the
// product's supplier, otherwise one group ordered by name.
void VendasGeral(cIDisplayRelatorios& display, bool porFornecedor);

} // namespace host::listagens
