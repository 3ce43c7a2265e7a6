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
        if (!IListagemCliente) rt::Raise(rt::errnum::ObjectNotSet);
        auto& dto = *IListagemCliente;
        auto mapa = cCrdCadastros().CrieMapCliente();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        auto clientes = std::make_shared<rt::Collection>();
        std::string agrupamento = std::to_string(dto.TipoAgrupamento);
        // Its answer is not used: an empty listing still opens.
        mapa->ObtenhaDadosParaDtoRelatorioCliente(clientes, dto.TipoAgrupamento, dto.TipoOrdem, dto.Condicao,
                                                  agrupamento, dto.NomeAgrupamento, dto.RazaoFantasia, &bolAtividades);
        auto display = cCrdRelatorios().CrieDisplayRelatorio();
        if (!display) rt::Raise(rt::errnum::ObjectNotSet);
        display->RelatorioListagemCliente(IListagemCliente, clientes);
    });
}
