#pragma once
// Contract of cMapRelatoriosPedidoProducao (Jarnel), made by
// cCrdRelatorios.CrieMapRelatoriosPedidosProducao. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

class cDPControleExpedicao;
class cDPEmpresas;
class cDPPedidoDados;
class cDPPedidoProducao;

class cIMapRelatoriosPedidoProducao : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPPedidoProducao> ObterRelatorioPedidoProducao(std::shared_ptr<cDPPedidoDados>& DPProducao,
                                                                            std::shared_ptr<cDPEmpresas>& DPEmpresas,
                                                                            int16_t& byChkAnalitico,
                                                                            int16_t& byTipoProducao) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPControleExpedicao> ObterRelatorioControleExpedicao(
        std::string& strNumeroPedido, rt::Date& dtDataDia, std::shared_ptr<cDPEmpresas>& DPEmpresas,
        int32_t& lngCodigoProduto, int32_t& lngCodigoCliente, std::string& strTipo) {
        return nullptr;
    }
};
