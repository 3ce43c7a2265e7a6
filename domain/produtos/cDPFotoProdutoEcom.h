#pragma once
// The e-commerce photos of one product.

#include <cstdint>
#include <memory>
#include <vector>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPFotoEcom.h>

class cDPFotoProdutoEcom : public rt::Object {
public:
    // Written through Empresa, read through Emrpesa (sic), as published.
    int32_t Emrpesa() const { return empresa_; }
    void Empresa(int32_t valor) { empresa_ = valor; }
    prop::CriadoNaLeitura<cDPFotoEcom> Foto;
    // A copy of the array, indexed from 0.
    std::vector<std::shared_ptr<cDPFotoEcom>> Fotos() const { return fotos_; }

    // As cDPCategoriaProdutoEcom::AdicioneItemCategoria, for photos.
    void AdicioneItemFotoEcom(const std::shared_ptr<cDPFotoEcom>& DPFoto, int32_t cont);

private:
    int32_t empresa_ = 0;
    std::vector<std::shared_ptr<cDPFotoEcom>> fotos_;
};
