/*
 * Stores a category at a chosen index, with the work wrapped in ProtegeChamada under the method's
 * name.
 */
#include <domain/produtos/cDPCategoriaProdutoEcom.h>

#include <core/ProtegeChamada.h>

#include <domain/produtos/ArrayIndexado.h>

void cDPCategoriaProdutoEcom::AdicioneItemCategoria(const std::shared_ptr<cDPCategoriaEcom>& DPCategoriaEcom, int32_t cont) {
    // With five categories held, cont 2 leaves three: 0 and 1 stay, 2 is replaced, 3 and 4 are
    // dropped.
    ProtegeChamada("cDPCategoriaProdutoEcom - AdicioneItemCategoria",
                   [&] { PoeNaPosicao(categorias_, cont, DPCategoriaEcom); });
}
