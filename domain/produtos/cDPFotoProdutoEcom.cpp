#include <domain/produtos/cDPFotoProdutoEcom.h>

#include <core/ProtegeChamada.h>

#include <domain/produtos/ArrayIndexado.h>

// The origin names AdicioneItemCategoria here too: it is the text the error
// log has always carried for photos.
void cDPFotoProdutoEcom::AdicioneItemFotoEcom(const std::shared_ptr<cDPFotoEcom>& DPFoto, int32_t cont) {
    ProtegeChamada("cDPFotoProdutoEcom - AdicioneItemCategoria", [&] { PoeNaPosicao(fotos_, cont, DPFoto); });
}
