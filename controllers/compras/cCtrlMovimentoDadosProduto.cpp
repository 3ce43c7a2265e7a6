/*
 * Puts a looked-up product on the item being entered and adds that item to its movement. The
 * lookup works on a new product object, and the item is touched only after the duplicate check, so
 * a cancelled or refused choice leaves it with its former product. Between the two, the purchase
 * figures are read from the product mapper.
 */
#include <controllers/compras/cCtrlMovimentoDadosProduto.h>

#include <controllers/comum/ChamadasControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/faturamento/dtoTelaLancTributacaoProd.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/produtos/cDPProduto.h>

#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cCtrlMovimentoDadosProduto, "Mirtox.cCtrlMovimentoDadosProduto");

bool cCtrlMovimentoDadosProduto::ObtemProduto(std::shared_ptr<dtoTelaLancTributacaoProd>& dtoTelaLanc) {
    return ProtegeChamada("cCtrlMovimentoDadosProduto - ObtemProduto", false, [&] {
        if (!dtoTelaLanc || !dtoTelaLanc->ItemMovimento) rt::Raise(rt::errnum::ObjectNotSet);
        auto& item = *dtoTelaLanc->ItemMovimento;
        auto produto = std::make_shared<cDPProduto>();
        // Only the code is taken over from the item's present product; the rest comes from the
        // lookup.
        produto->Codigo = item.cDPProduto()->Codigo;
        if (!chamadas_controlador::PeloDisplayCadastros(
                [&](cIDisplayCadastros& display) { return display.ConsultaProdutos(false, produto, false, std::string()); }))
            return false;
        // The lookup may answer true and still leave no usable product, so the code is tested as
        // well.
        if (!produto || produto->Codigo.empty()) return false;
        // The grid collection is keyed by product code. Without a collection there is nothing to
        // compare with and the check is skipped.
        if (dtoTelaLanc->colGeral && rt::CBool(cUtlGeral().KeyExistis(dtoTelaLanc->colGeral, produto->Codigo))) {
            cErros().Alerta("Item já lançado na grade!", 0);
            return false;
        }
        // The product's cost and last purchase price, as the purchase
        // analysis hands its products over: the order item keeps them as its
        // previous cost and price (a product added here stored 0 for both).
        if (auto mapa = cCrdCadastros().CrieMapProduto()) {
            std::string codigo = produto->Codigo;
            const auto lido = mapa->ObterInformacoesProduto(codigo);
            // Figures are copied only from a record with the same code. Otherwise the product
            // keeps those from the lookup and is still accepted.
            if (lido && lido->Codigo == codigo) {
                const auto compra = lido->DadosProduto();
                auto dados = produto->DadosProduto();
                dados->UltimoCusto = compra->UltimoCusto;
                dados->CustoNormal = compra->CustoNormal;
                dados->PrecoUltimaCompra = compra->PrecoUltimaCompra;
            }
        }
        // The product goes on first, so the item already carries it when it joins the movement.
        item.cDPProduto(produto);
        item.Movimentacao()->AdicioneItemMovimentacao(dtoTelaLanc->ItemMovimento);
        return true;
    });
}
