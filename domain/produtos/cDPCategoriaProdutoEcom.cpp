#include "produtos/cDPCategoriaProdutoEcom.h"

#include <ProtegeChamada.h>

#include "produtos/ArrayIndexado.h"

void cDPCategoriaProdutoEcom::AdicioneItemCategoria(const std::shared_ptr<cDPCategoriaEcom>& DPCategoriaEcom, int32_t cont) {
    ProtegeChamada("cDPCategoriaProdutoEcom - AdicioneItemCategoria",
                   [&] { PoeNaPosicao(categorias_, cont, DPCategoriaEcom); });
}
