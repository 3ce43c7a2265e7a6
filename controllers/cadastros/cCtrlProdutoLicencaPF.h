#pragma once
// The controller of the products on a client's federal-police licence for
// controlled products: the licence screen opened through the registration
// display, a controlled product found by its code, the licence's products,
// and a product added to or taken from the licence with its outcome shown.

#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPLicencaProdutoPF;

class cCtrlProdutoLicencaPF : public rt::Object {
public:
    // Always false; a screen that cannot be opened is said so.
    bool abreTelaCadastro(int32_t IntCodigoCliente, std::string strLicenca, std::string strRazaoSocial);
    // DPProdutoPF.CodigoProduto found: the object is replaced by the
    // controlled product read.
    bool buscaProdutoControlado(std::shared_ptr<cDPLicencaProdutoPF>& DPProdutoPF);
    bool obtemProdutosPorLicencaPF(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF);
    bool Salvar(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF);
    bool Excluir(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF);
};
