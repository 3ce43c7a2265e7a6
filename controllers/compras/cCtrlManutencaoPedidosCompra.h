#pragma once
// The controller of the purchase-order maintenance screen: the order search
// and the four status changes (authorize, confirm, close, cancel), each
// refused by the order's status, asked, consented to by a supervisor and
// then written by the order mapper.
//
//     cCtrlManutencaoPedidosCompra ctrl;
//     if (ctrl.AutorizaPedido(pedido)) ...   // pedido->SituacaoPedido is Autorizado, and so is the row

#include <rt/Object.h>

#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cCrdDisplayTelas;
class cCrdMovimento;
class cDPMetaDados;
class cDPMovimentacao;
class cDPParametrosSistema;
class cDPPedidoCompra;
class dtoTelaManutencaoPedidosCompras;
class dtoTelaSenha;

namespace rt {
class Variant;
}

class cCtrlManutencaoPedidosCompra : public rt::Object {
public:
    cCtrlManutencaoPedidosCompra();
    ~cCtrlManutencaoPedidosCompra() override;

    // "Numero Pedido", "Nome Fornecedor", "Código Fornecedor", "Nome Funcionário".
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);
    // The condition on the field at IndexCampo with the criterion Criterio
    // (0 to 5; any other gives none of the user's) and the text typed; the
    // request's Condicao carries the finished condition, never the text, so
    // the text travels beside it. The mapper fills colGeral.
    bool PesquisaPedidos(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                         std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado,
                         std::shared_ptr<dtoTelaManutencaoPedidosCompras>& dtoTela, const std::string& strCondicao);
    // Fills the movement's items; always Empty, the screen reads the items.
    rt::Variant CarregaItemMovimentacao(std::shared_ptr<cDPMovimentacao>& DPMovimentacao);
    bool FechaPedido(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra);
    bool CancelaPedido(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra);
    bool AutorizaPedido(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra);
    bool ConfirmaPedido(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra,
                        const std::shared_ptr<cDPParametrosSistema>& DPParamSistema);

    struct MudancaSituacao;

private:
    bool MudaSituacao(const MudancaSituacao& mudanca, std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra,
                      const std::shared_ptr<cDPParametrosSistema>& DPParamSistema);
    cCrdMovimento& CriadorMovimento();
    cCrdDisplayTelas& CriadorTelas();

    std::unique_ptr<cCrdMovimento> criadorMovimento_;
    std::unique_ptr<cCrdDisplayTelas> criadorTelas_;
    std::shared_ptr<dtoTelaSenha> telaSenha_;
};
