#include <screens/movement/FacesTelas.h>

#include <domain/compras/dtoTelaAnaliseCompras.h>

namespace face {

frm_consultapedidoscompraemaberto::frm_consultapedidoscompraemaberto()
    : TelaMovimento("frm_consultapedidoscompraemaberto", "Pedido de Compra Pendentes"),
      dtoTelaAnalise(std::make_shared<dtoTelaAnaliseCompras>()) {}

}  // namespace face
