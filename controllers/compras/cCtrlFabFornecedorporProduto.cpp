/*
 * Looks up a product's suppliers and manufacturers through two separate mappers, with the caller's
 * product passed by reference. The two calls are independent and keep no state: creator and mapper
 * are made anew for each.
 */
#include <controllers/compras/cCtrlFabFornecedorporProduto.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapFabricanteProdutos.h>
#include <domain/interfaces/cIMapFornecedProdutos.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlFabFornecedorporProduto, "Mirtox.cCtrlFabFornecedorporProduto");

bool cCtrlFabFornecedorporProduto::RetornaFornecedorProduto(std::shared_ptr<cDPProduto>& DPProduto) {
    return ProtegeChamada("cCtrlFabFornecedorporProduto - RetornaFornecedorProduto", false, [&] {
        auto mapa = cCrdCadastros().CrieMapFornecedorProdutos();
        // False covers a mapper that answers no, a missing mapper and a trapped error alike.
        return mapa && mapa->ObtemFornecedorProdutos(DPProduto);
    });
}

bool cCtrlFabFornecedorporProduto::RetornaFabricanteProduto(std::shared_ptr<cDPProduto>& DPProduto) {
    return ProtegeChamada("cCtrlFabFornecedorporProduto - RetornaFabricanteProduto", false, [&] {
        auto mapa = cCrdCadastros().CrieMapFabricanteProdutos();
        return mapa && mapa->ObtemFabricanteProdutos(DPProduto);
    });
}
