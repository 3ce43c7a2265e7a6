/*
 * Prints the client listing in one pass: the request is checked, a client mapper made for this
 * call turns its grouping, order and condition into rows, and the display receives the request
 * together with those rows. The rows are asked for before the display is made, so a refused read
 * never creates one. Errors raised on the way go to ProtegeChamada, which surrounds the whole
 * sequence.
 */
#include <controllers/relatorios/cCtrlListagemdeClientes.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdRelatorios.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/pessoas/dtoListagemClientes.h>

#include <com/Registry.h>
#include <rt/Error.h>

#include <string>

COM_REGISTER_CLASS(cCtrlListagemdeClientes, "Mirtox.cCtrlListagemdeClientes");

void cCtrlListagemdeClientes::ImprimirRelatorio(std::shared_ptr<dtoListagemClientes>& IListagemCliente,
                                                bool bolAtividades) {
    ProtegeChamada("cCtrlListagemdeClientes - ImprimirRelatorio", [&] {
        // Tested before the reference below is bound: dereferencing an empty pointer would be
        // undefined behaviour, not an error the guard can trap.
        if (!IListagemCliente) rt::Raise(rt::errnum::ObjectNotSet);
        auto& dto = *IListagemCliente;
        auto mapa = cCrdCadastros().CrieMapCliente();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        // The clients are read as the listing prints them; a condition or
        // statement the mapper refused was reported, and no listing opens
        // (an empty one still does).
        auto linhas = mapa->LinhasDaListagemClientes(dto.TipoAgrupamento, dto.TipoOrdem, dto.Condicao,
                                                     std::to_string(dto.TipoAgrupamento), dto.NomeAgrupamento,
                                                     dto.RazaoFantasia, bolAtividades);
        if (!linhas) return;
        auto display = cCrdRelatorios().CrieDisplayRelatorio();
        if (!display) rt::Raise(rt::errnum::ObjectNotSet);
        display->RelatorioListagemClienteEmLinhas(IListagemCliente, linhas);
    });
}
