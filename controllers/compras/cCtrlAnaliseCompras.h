#pragma once
// The controller of the purchase analysis screens: it hands the screen's
// request (dtoTelaAnaliseCompras) to the mapper that holds each analysis
// query and answers what the mapper answers. The group, supplier and
// manufacturer pick lists take the code the user typed from the request's
// condition (a comparison on the code, or none for every row).
//
//     cCtrlAnaliseCompras ctrl;
//     auto dto = std::make_shared<dtoTelaAnaliseCompras>();
//     dto->Condicao = campos.CondicaoCriterio("Código", "Igual", "12");
//     ctrl.MontaPesquisaDeFornecedor(dto);        // dto->colGeral: supplier 12, or nothing

#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <vector>

class cColecaoMetaDados;
class cCrdCadastros;
class cCrdMovimento;
class cDPMetaDados;
class dtoTelaAnaliseCompras;

namespace rt {
class Variant;
}

class cCtrlAnaliseCompras : public rt::Object {
public:
    using Pedido = std::shared_ptr<dtoTelaAnaliseCompras>;

    cCtrlAnaliseCompras();
    ~cCtrlAnaliseCompras() override;

    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);
    bool PesquisaProdutos(Pedido& dtoTela);
    bool PesquisaPedidosComprasAberto(Pedido& dtoTela);
    bool PesquisaEntradas(Pedido& dtoTela);
    bool RetornaValorVendaMesAno(Pedido& dtoTela);
    // The four below answer a Boolean in a variant; Empty after an error.
    rt::Variant MontaPesquisaDeFiltros(Pedido& dtoTela);
    rt::Variant MontaPesquisaDeGrupos(Pedido& dtoTela);
    rt::Variant MontaPesquisaDeFornecedor(Pedido& dtoTela);
    rt::Variant MontaPesquisaDeFabricante(Pedido& dtoTela);
    // Every registered product, active and inactive.
    int32_t ObtemTotalProdutosCadastrados();

private:
    cCrdCadastros& Cadastros();
    cCrdMovimento& Movimento();
    std::unique_ptr<cCrdCadastros> cadastros_;
    std::unique_ptr<cCrdMovimento> movimento_;
};
