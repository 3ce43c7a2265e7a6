/*
 * Exposes two print operations by name and runs both along the same path: refuse a null request,
 * reload its sale, stop if none came back, then choose between the thermal bridge and a page
 * layout. The request object carries the state between the steps, since CarregaVenda stores the
 * sale in it and the layout or the bridge then reads it from there. The two operations differ in
 * the bridge call and in the layout type given to Imprime.
 */
#include <reports/vendas/cCtrlRelatoriosVenda.h>
#include <reports/vendas/ImpOrcamento.h>
#include <reports/vendas/ImpSeparacao.h>

#include <com/Registry.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdChamadoDotNet.h>
#include <creators/cCrdMovimento.h>
#include <domain/documentos/cDPImpressaoPedido.h>
#include <domain/documentos/cDPVenda.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIMapRelatoriosVenda.h>
#include <reports/cCtrlRelatorios.h>

#include <report/Viewer.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlRelatoriosVenda, "Gastiq.cCtrlRelatoriosVenda");

namespace {

// Prints the layout on the request's printer, or previews it modal; the
// layout is released when this returns.
template <class L>
void Imprime(const std::shared_ptr<cDPImpressaoPedido>& pedido) {
    auto layout = rpt::New<L>();
    layout->DPimpressao = pedido;
    if (pedido->ImprimeDireto) {
        layout->PrinterName = pedido->Impressora;
        rpt::Print(*layout);
    } else {
        // The preview has to be modal: the request is taken from the layout right after this call,
        // which would strip a preview still open on the screen.
        rpt::Show(layout, ui::Modality::Modal);
    }
    layout->DPimpressao.reset();
}

} // namespace

cCtrlRelatoriosVenda::cCtrlRelatoriosVenda() {
    for (auto [nome, operacao] : {std::pair{"GerarImpressaoPedido", &cCtrlRelatoriosVenda::GerarImpressaoPedido},
                                  {"GerarSeparacaoEstoquista", &cCtrlRelatoriosVenda::GerarSeparacaoEstoquista}})
        DispatchMember(nome, [this, operacao](std::vector<rt::Variant>& args) -> rt::Variant {
            // Checked first because the next line reads args[0].
            RequireArgumentCount(args, 1);
            auto pedido = args[0].AsObject<cDPImpressaoPedido>();
            (this->*operacao)(pedido);
            return {};
        });
}

bool cCtrlRelatoriosVenda::CarregaVenda(cDPImpressaoPedido& DPimpressao) {
    auto mapa = cCrdMovimento().CrieMapRelatoriosVenda();
    if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
    // Only the sequence of the sale already in the request is used, and a request without a sale
    // asks for 0. It is read before Venda is replaced below, and the mapper gets local copies, so
    // the request's own values stay as they are.
    int32_t sequencia = DPimpressao.Venda ? DPimpressao.Venda->Sequencia : 0;
    eImpressaoVenda tipo = DPimpressao.TipoImpressao;
    auto venda = mapa->ObterPedido(sequencia, tipo);
    DPimpressao.Venda = venda ? venda : std::make_shared<cDPVenda>();
    DPimpressao.Venda->Empresa(ControladorGeral()->dpEmpresa);
    // The mapper has told why; nothing more to say, and nothing to print.
    return DPimpressao.Venda->Sequencia != 0;
}

void cCtrlRelatoriosVenda::GerarImpressaoPedido(std::shared_ptr<cDPImpressaoPedido>& DPimpressao) {
    ProtegeChamada("cCtrlRelatoriosVenda - GerarImpressaoPedido", [&] {
        if (!DPimpressao) rt::Raise(rt::errnum::ObjectNotSet);
        if (!CarregaVenda(*DPimpressao)) return;
        if (DPimpressao->ImpressaoTermica) {
            auto ponte = cCrdChamadoDotNet().CrieChamadorPontoNet();
            if (!ponte) rt::Raise(rt::errnum::ObjectNotSet);
            ponte->ImprimirPedidoImpressoraTermica(DPimpressao);
            // Ends the operation here, so a thermal request does not run the page layout too.
            return;
        }
        Imprime<ImpOrcamento>(DPimpressao);
    });
}

// Follows the same steps as GerarImpressaoPedido, so a change to the loading or the thermal choice
// in one usually belongs in both.
void cCtrlRelatoriosVenda::GerarSeparacaoEstoquista(std::shared_ptr<cDPImpressaoPedido>& DPimpressao) {
    ProtegeChamada("cCtrlRelatoriosVenda - GerarSeparacaoEstoquista", [&] {
        if (!DPimpressao) rt::Raise(rt::errnum::ObjectNotSet);
        if (!CarregaVenda(*DPimpressao)) return;
        if (DPimpressao->ImpressaoTermica) {
            auto ponte = cCrdChamadoDotNet().CrieChamadorPontoNet();
            if (!ponte) rt::Raise(rt::errnum::ObjectNotSet);
            ponte->ImprimirSeparacaoImpressoraTermica(DPimpressao);
            return;
        }
        Imprime<ImpSeparacao>(DPimpressao);
    });
}
