#pragma once
// A commission payment line of one order (kept for the host).

#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pedidos/cDPPedidoVenda.h>

class dtoRelComissao : public rt::Object {
public:
    rt::Date DataPagamento;
    std::string Acerto;  // the settlement
    std::string Status;
    prop::CriadoNaLeitura<cDPPedidoVenda> DPPedidoVenda;
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
};
