#pragma once
// How much of a product is out on consignment (shipped minus returned, from
// the consignment lines of movimento_consignacao through the outgoing and
// returned invoices that carried them) and the check of a quantity against
// it. Used by the host and by the stock processing's in-transit quantities.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapMovimentoConsignacao.h>

class cMapMovimentoConsignacao : public cMapeador, public cIMapMovimentoConsignacao {
public:
    cMapMovimentoConsignacao();

    // BolCalculaEstoque True: the balance written into dblQtdeEstoque and
    // dblValor (left as they were when nothing was counted), True. Otherwise
    // False with "Quantidade do produto <code> superior ao pedido!" when the
    // quantity asked is above the balance's absolute value or nothing was
    // counted. With BolCalculaEstoque True and bytTransitoOutras 0 only
    // status 'T' is shipping; otherwise 'T' and 'O'.
    bool ValidaQuantidadeConsignacao(std::string& strCodProduto, std::string& strPedidoTransito,
                                     std::string& strQuantidade, double& dblQtdeEstoque, double& dblValor,
                                     int32_t lngEmpresa, RefOpcional<bool> BolCalculaEstoque = {},
                                     RefOpcional<uint8_t> bytTransitoOutras = {}) override;
};
