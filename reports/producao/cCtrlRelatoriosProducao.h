#pragma once
// Prints a production order and its shipping control for the host.
//
// ImprimeActive asks the production data service for the order and shows
// the shared instance of ar_PedidoProducao modal (over an empty order when
// the service failed, after its report). ImprimeControleExpedicao asks it
// for the order's batches of one kind of movement ("SI" raw material, any
// other kind production), warns when there are none, asks whether to print
// and shows ar_ControleExpedicaoPedido modal on Yes; when the service fails
// (it reports why) nothing more is said or shown. Both answer False.
//
// Failures are reported under " cCtrlRelatoriosProducao - <member>".

#include <creators/cCrdRelatorios.h>
#include <domain/interfaces/cICtrlRelatoriosProducao.h>

#include <memory>

class cIMapRelatoriosPedidoProducao;

class cCtrlRelatoriosProducao : public cICtrlRelatoriosProducao {
public:
    bool ImprimeActive(std::shared_ptr<cDPPedidoDados>& DPFiltros, std::shared_ptr<cDPEmpresas>& DPEmpresa,
                       int16_t& chkImpAnalitica, int16_t& metodo_industrializacao) override;
    bool ImprimeControleExpedicao(std::string& strNumeroPedido, rt::Date& dtDataDia,
                                  std::shared_ptr<cDPEmpresas>& DPEmpresa, int32_t& lngCodigoProduto,
                                  int32_t& lngCodigoCliente, std::string& strTipo) override;

private:
    // The data service, made once and kept; raises when it cannot be made.
    cIMapRelatoriosPedidoProducao& Mapa();
    std::unique_ptr<cCrdRelatorios> criador_;
    std::shared_ptr<cIMapRelatoriosPedidoProducao> mapa_;
};
