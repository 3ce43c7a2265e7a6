/*
 * Both print calls follow one path: Mapa() supplies the data service, the service builds the data,
 * and a shared layout receives it and is shown modal. They part when the service returns nothing:
 * the order is still shown, over an empty object, while the shipping control stops.
 */
#include <reports/producao/cCtrlRelatoriosProducao.h>
#include <reports/producao/ar_ControleExpedicaoPedido.h>
#include <reports/producao/ar_PedidoProducao.h>

#include <com/Registry.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/documentos/cDPControleExpedicao.h>
#include <domain/interfaces/cIMapRelatoriosPedidoProducao.h>
#include <domain/producao/cDPPedidoProducao.h>

#include <report/Viewer.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlRelatoriosProducao, "Gastiq.cCtrlRelatoriosProducao");

// Runs inside the ProtegeChamada of its callers, which turns the raise into a report. A failed
// attempt leaves mapa_ empty, so the next call tries again.
cIMapRelatoriosPedidoProducao& cCtrlRelatoriosProducao::Mapa() {
    if (!criador_) criador_ = std::make_unique<cCrdRelatorios>();
    if (!mapa_) mapa_ = criador_->CrieMapRelatoriosPedidosProducao();
    if (!mapa_) rt::Raise(rt::errnum::ObjectNotSet);
    return *mapa_;
}

bool cCtrlRelatoriosProducao::ImprimeActive(std::shared_ptr<cDPPedidoDados>& DPFiltros,
                                            std::shared_ptr<cDPEmpresas>& DPEmpresa, int16_t& chkImpAnalitica,
                                            int16_t& metodo_industrializacao) {
    ProtegeChamada(" cCtrlRelatoriosProducao - ImprimeActive", [&] {
        auto pedido = Mapa().ObterRelatorioPedidoProducao(DPFiltros, DPEmpresa, chkImpAnalitica,
                                                          metodo_industrializacao);
        auto layout = rpt::DefaultInstance<ar_PedidoProducao>();
        layout->byChkAnalitico = chkImpAnalitica;
        layout->byMetodoInd = metodo_industrializacao;
        // The layout is a shared instance, so the switches and the order are assigned on every
        // call; the empty order also replaces one left from an earlier printing.
        layout->cDPPedidoProducao = pedido ? pedido : std::make_shared<cDPPedidoProducao>();
        rpt::Show(layout, ui::Modality::Modal);
    });
    return false;
}

bool cCtrlRelatoriosProducao::ImprimeControleExpedicao(std::string& strNumeroPedido, rt::Date& dtDataDia,
                                                       std::shared_ptr<cDPEmpresas>& DPEmpresa,
                                                       int32_t& lngCodigoProduto, int32_t& lngCodigoCliente,
                                                       std::string& strTipo) {
    ProtegeChamada(" cCtrlRelatoriosProducao - ImprimeControleExpedicao", [&] {
        // Used only in the wording of the messages; the service receives strTipo itself.
        const std::string tipo = strTipo == "SI" ? "matéria prima" : "produção";
        auto controle = Mapa().ObterRelatorioControleExpedicao(strNumeroPedido, dtDataDia, DPEmpresa,
                                                               lngCodigoProduto, lngCodigoCliente, strTipo);
        if (!controle) return;  // the service has said why
        cErros erros;
        // Tested before the question, so the user is not asked to print an empty control.
        if (controle->Itens()->Count() == 0) {
            erros.Alerta("Não há lotes de " + tipo + " lançados para o pedido!", 48);
            return;
        }
        // 6 is the Yes answer of a Windows message box; any other answer leaves without printing.
        if (erros.Confirma("Deseja imprimir o controle de expedição da " + tipo + "?", 0, false) != 6) return;
        auto layout = rpt::DefaultInstance<ar_ControleExpedicaoPedido>();
        layout->DPControleExpedicao = controle;
        rpt::Show(layout, ui::Modality::Modal);
    });
    return false;
}
