#pragma once
// The e-commerce categories of one product.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPCategoriaEcom.h>

class cDPCategoriaProdutoEcom : public rt::Object {
public:
    // The store is written through Empresa and read through Emrpesa (sic):
    // the published interface spells them so.
    int32_t Emrpesa() const { return empresa_; }
    void Empresa(int32_t valor) { empresa_ = valor; }
    std::string CodigoProduto;
    prop::CriadoNaLeitura<cDPCategoriaEcom> Categoria;
    // A copy of the array, indexed from 0; changing it leaves the holder as it is.
    std::vector<std::shared_ptr<cDPCategoriaEcom>> Categorias() const { return categorias_; }

    // Resizes the array to the bounds 0..cont (keeping what fits) and puts
    // the category at cont. A negative position is reported and changes nothing.
    void AdicioneItemCategoria(const std::shared_ptr<cDPCategoriaEcom>& DPCategoriaEcom, int32_t cont);

private:
    int32_t empresa_ = 0;
    std::vector<std::shared_ptr<cDPCategoriaEcom>> categorias_;
};
