#pragma once
// The own-consumption movement screen: the logged company and user, the
// consumption product ("C") by code or through the product lookup, the
// month checked against the inventories, the save and delete after their
// questions, and the movement and its items read back.
//
//     cCtrlMovimentacaoConsumo ctrl;
//     if (ctrl.validaUltimoInventario(mov) && ctrl.Salvar(mov)) ...

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPEmpresas;
class cDPMovimentacaoConsumo;
class cDPProduto;
class cDPUsuario;

class cCtrlMovimentacaoConsumo : public rt::Object {
public:
    std::shared_ptr<cDPEmpresas> carregaDPEmpresa();
    std::shared_ptr<cDPUsuario> carregaDPUsuario();
    bool Salvar(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo);
    bool Excluir(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo);
    // An empty code opens the product lookup and takes the chosen code
    // (still empty when none was chosen); nothing but a consumption product.
    std::shared_ptr<cDPProduto> obtenhaProdutoConsumo(std::string& strCodigoProduto);
    // Nothing, and no report, for a key no movement has.
    std::shared_ptr<cDPMovimentacaoConsumo> obtenhaMovimentoConsumo(int32_t& lngIdentificador);
    std::shared_ptr<rt::Collection> obtenhaItensConsumo(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo);
    // True when the issue month comes after the company's last open and last
    // closed inventories.
    bool validaUltimoInventario(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo);
};
