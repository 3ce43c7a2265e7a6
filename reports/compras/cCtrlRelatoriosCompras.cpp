#include <reports/compras/cCtrlRelatoriosCompras.h>
#include <reports/compras/ImpEntradaMercadorias.h>

#include <com/Registry.h>
#include <core/ErrosRelatados.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdMovimento.h>
#include <domain/documentos/cDPCompra.h>
#include <domain/interfaces/cIMapRelatoriosCompra.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlRelatoriosCompras, "Gastiq.cCtrlRelatoriosCompras");

namespace {

// The layout's shared instance, given the entry and shown modal; the entry
// goes when the preview closes.
template <class L>
void Mostra(const std::shared_ptr<cDPCompra>& compra) {
    auto layout = rpt::DefaultInstance<L>();
    layout->DPCompra = compra;
    rpt::Show(layout, ui::Modality::Modal);
}

} // namespace

cCtrlRelatoriosCompras::cCtrlRelatoriosCompras() {
    for (auto [nome, operacao] : {std::pair{"GerarImpressaoEntrada", &cCtrlRelatoriosCompras::GerarImpressaoEntrada},
                                  {"GerarSeparacaoEntrada", &cCtrlRelatoriosCompras::GerarSeparacaoEntrada}})
        DispatchMember(nome, [this, operacao](std::vector<rt::Variant>& args) -> rt::Variant {
            RequireArgumentCount(args, 1);
            int32_t sequencia = rt::CLng(args[0]);
            (this->*operacao)(sequencia);
            return {};
        });
}

std::shared_ptr<cDPCompra> cCtrlRelatoriosCompras::CarregaEntrada(int32_t& lngSequencia) {
    auto mapa = cCrdMovimento().CrieMapRelatoriosCompra();
    if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
    const auto antes = ErrosRelatados();
    auto compra = mapa->ObterEntradaMercadoria(lngSequencia);
    if (!compra) {
        // A failure the mapper has reported needs no second word.
        if (ErrosRelatados() == antes) cErros().Alerta("Registro não encontrado!", 48);
        return nullptr;
    }
    compra->Empresa(ControladorGeral()->dpEmpresa);
    return compra;
}

void cCtrlRelatoriosCompras::GerarImpressaoEntrada(int32_t& lngSequencia) {
    ProtegeChamada("cCtrlRelatoriosEntradas - GerarImpressaoEntrada", [&] {
        if (auto compra = CarregaEntrada(lngSequencia)) Mostra<ImpEntradaMercadorias>(compra);
    });
}

void cCtrlRelatoriosCompras::GerarSeparacaoEntrada(int32_t& lngSequencia) {
    ProtegeChamada("cCtrlRelatoriosEntradas - GerarSeparacaoEntrada", [&] {
        if (auto compra = CarregaEntrada(lngSequencia)) Mostra<ImpSeparacaoEntradaMercadorias>(compra);
    });
}
