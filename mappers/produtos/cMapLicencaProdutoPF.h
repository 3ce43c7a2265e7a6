#pragma once
// The controlled products on a client's Federal-Police licence
// (tb_cliente_licenca_pf_produtos, over tb_produto_controlado_pf and
// tb_cliente_licenca_pf): find a controlled product, list a licence, check,
// add and remove. No level of its own on the shared connection; no
// transaction (each write is one statement).

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapLicencaProdutoPF.h>

#include <memory>

class cDPLicencaProdutoPF;

class cMapLicencaProdutoPF : public cMapeador, public cIMapLicencaProdutoPF {
public:
    cMapLicencaProdutoPF();

    // The products on the licence of DPCliente.Codigo into colProdutos
    // (keyed by product code) and IDLicencaCliente from the licence; no
    // product: False with IDLicencaCliente the client's licence, 0 when the
    // client has none.
    bool obtemProdutosControladosPorLicenca(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF) override;
    bool Salvar(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF) override;
    // The controlled product of CodigoProduto replaces the caller's object;
    // False (object untouched) when the product is not controlled.
    bool buscaProdutoControladoPF(std::shared_ptr<cDPLicencaProdutoPF>& DPProdutoPF) override;
    bool verificaExistenciaRegistro(std::shared_ptr<cDPLicencaProdutoPF>& DPProdutoPF) override;
    // The delete and its audit row; deleting no row is no failure.
    bool Excluir(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF) override;
};
