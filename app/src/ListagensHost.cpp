/*
 * Builds two report requests, each inside a lambda run through ProtegeChamada. The client listing
 * goes to a controller created by ProgID; the sales listing first gets its rows from a mapper,
 * then passes them with the request to the caller's display.
 */
#include "ListagensHost.h"

#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cICtrlListagemdeClientes.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapRelatoriosVenda.h>
#include <domain/pessoas/dtoListagemClientes.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/dtoRelVendaGeral.h>

#include <com/Registry.h>
#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Format.h>

#include <memory>
#include <string>

namespace host::listagens {

void ListagemClientes(bool sintetico) {
    ProtegeChamada("Retaguarda - ListagemClientes", [&] {
        auto pedido = std::make_shared<dtoListagemClientes>();
        pedido->TipoRelatorio = sintetico ? "1 - Sintético" : "2 - Analítico";
        pedido->NomeRelatorio = sintetico ? "Listagem de Clientes - Sintético" : "Listagem de Clientes - Analítico";
        pedido->ApresentaEndereco = sintetico;
        // Grouping 0: every client under "Geral".
        pedido->TipoAgrupamento = 0;
        pedido->NomeAgrupamento = "Todos os clientes";
        // No restriction, only the order: by name, then by code.
        auto ordem = cColecaoMetaDados::OrdenadaFixa(std::make_shared<cCondicao>(), "CL.razao_social");
        // Built on the collection already ordered by name, so the code only separates clients with
        // equal names; swapping the two calls would swap that priority.
        pedido->Condicao = cColecaoMetaDados::OrdenadaFixa(ordem, "CL.codigo");
        auto controlador = com::CreateObjectAs<cICtrlListagemdeClientes>("Mirtox.cCtrlListagemdeClientes");
        controlador->ImprimirRelatorio(pedido, false);
    });
}

void VendasGeral(cIDisplayRelatorios& display, bool porFornecedor) {
    ProtegeChamada("Retaguarda - VendasGeral", [&] {
        // Read once, so both ends of the period fall in the same month even when midnight passes
        // between them.
        const rt::Date hoje = rt::Today();
        const rt::Date inicio = rt::DateSerial(rt::Year(hoje), rt::Month(hoje), 1);
        // The end is the month's last day, not today: on 10/02/2024 the period is 01/02/2024 to
        // 29/02/2024.
        const rt::Date fim = rt::DateSerial(rt::Year(hoje), rt::Month(hoje),
                                            rt::DaysInMonth(rt::Year(hoje), rt::Month(hoje)));
        // The rows stream from the sales report mapper as the listing prints.
        auto mapa = cCrdMovimento().CrieMapRelatoriosVenda();
        auto rs = mapa ? mapa->ObterLinhasVendaGeral(inicio, fim, porFornecedor) : nullptr;
        // Leaves only the lambda; the display is not called without a recordset.
        if (!rs) return;  // reported by the mapper
        auto pedido = std::make_shared<dtoRelVendaGeral>();
        pedido->ComFiltroPorFornecedor = porFornecedor;
        auto periodo = std::make_shared<cDPFiltroRelatorio>();
        // Text only: the mapper has already received the dates, so both must keep using the same
        // inicio and fim.
        periodo->Filtro = "Período: ";
        periodo->Condicao = rt::Format(rt::Variant(inicio), "dd/mm/yyyy") + " a " +
                            rt::Format(rt::Variant(fim), "dd/mm/yyyy");
        periodo->IDColecao = 1;
        // The key matches the filter's IDColecao, 1.
        pedido->colFiltros()->Add(rt::Variant(rt::ObjectPtr(periodo)), rt::Variant("1"));
        rt::Variant linhas{rt::ObjectPtr(rs)};
        display.RelatorioVendaGeral(linhas, pedido);
    });
}

} // namespace host::listagens
