#pragma once
// Contract of cMapPedidoCompra (Jarnel), made by
// cCrdMovimento.CrieMapPedidoCompra. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>
#include <string>
#include <vector>

#include <rt/Object.h>

class cColecaoMetaDados;
class cDPMetaDados;
class cDPPedidoCompra;
class dtoTelaAnaliseCompras;
class dtoTelaManutencaoPedidosCompras;
class dtoTelaRelPedidosCompra;

class cIMapPedidoCompra : public virtual rt::Object {
public:
    virtual bool SalvarPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra, bool& bolAlterar) {
        return false;
    }
    virtual bool ExcluirPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& cDPPedidoCompras) { return false; }
    virtual bool ObtemPedidoCompra(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) { return false; }
    virtual bool ObtemPedidoCompraEmAberto(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTelaAnalise) { return false; }
    virtual void PreencheComboPesquisaPadrao(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                             std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool MontaConsultaTelaManutencao(std::shared_ptr<dtoTelaManutencaoPedidosCompras>& dtoTela) {
        return false;
    }
    virtual bool ObtemRelSinteticoPedidoCompra(std::shared_ptr<dtoTelaRelPedidosCompra>& dtoTela) { return false; }
    virtual bool ObtemRelPedidoCompraAnalitico(std::shared_ptr<dtoTelaRelPedidosCompra>& dtoTela) { return false; }
    virtual bool AlteraStatusPedido(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) { return false; }
    virtual std::string ObterEmailsFornecedor(std::string& strCodigoFornecedor) { return {}; }
};
