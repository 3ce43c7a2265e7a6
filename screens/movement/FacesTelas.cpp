/*
 * Builds the faces whose transfer objects must exist before an opener fills them in. Their classes
 * are only declared in the header, so the objects are made here, where the full types are known.
 */
#include <screens/movement/FacesTelas.h>

#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/estoque/cDPMovimentacaoConsumo.h>
#include <domain/faturamento/dtoTelaLancTributacaoProd.h>

namespace face {

frm_consultapedidoscompraemaberto::frm_consultapedidoscompraemaberto()
    : TelaMovimento("frm_consultapedidoscompraemaberto", "Pedido de Compra Pendentes"),
      dtoTelaAnalise(std::make_shared<dtoTelaAnaliseCompras>()) {}

frm_dadoscompraproduto::frm_dadoscompraproduto()
    : TelaMovimento("frm_dadoscompraproduto", "Dados da Compra por Produto"),
      dtoTelaCompras(std::make_shared<dtoTelaAnaliseCompras>()) {}

frm_movimento_dados_produto::frm_movimento_dados_produto()
    : TelaMovimento("frm_movimento_dados_produto", "Lançamento Dados Produtos"),
      dtoTelaLanc(std::make_shared<dtoTelaLancTributacaoProd>()) {}

movimento_consumo::movimento_consumo() : TelaMovimento("movimento_consumo", "Movimento Produtos Consumo") {}

const std::shared_ptr<cDPMovimentacaoConsumo>& movimento_consumo::DPMovimentacaoConsumo() {
    // Later calls return the same object, so what the opener sets stays for the screen. The
    // reference is to the member and lasts only as long as the form.
    if (!movimento_) movimento_ = std::make_shared<cDPMovimentacaoConsumo>();
    return movimento_;
}

}  // namespace face
