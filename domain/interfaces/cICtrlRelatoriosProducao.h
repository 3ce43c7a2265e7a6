#pragma once
// No class of the system implements this contract; it serves the host
// application. Creatable: every member does nothing and answers the empty value
// of its result.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

class cDPEmpresas;
class cDPPedidoDados;

class cICtrlRelatoriosProducao : public virtual rt::Object {
public:
    virtual bool ImprimeActive(std::shared_ptr<cDPPedidoDados>& DPFiltros, std::shared_ptr<cDPEmpresas>& DPEmpresa,
                               int16_t& chkImpAnalitica, int16_t& metodo_industrializacao) {
        return false;
    }
    virtual bool ImprimeControleExpedicao(std::string& strNumeroPedido, rt::Date& dtDataDia,
                                          std::shared_ptr<cDPEmpresas>& DPEmpresa, int32_t& lngCodigoProduto,
                                          int32_t& lngCodigoCliente, std::string& strTipo) {
        return false;
    }
};
