#include "produtos/cDPProduto.h"

#include <string>

#include "pessoas/cDPfornecedor.h"
#include "produtos/cDPCodigoBarras.h"
#include "produtos/cDPLote.h"

void cDPProduto::AdicioneFornecedor(const std::shared_ptr<cDPfornecedor>& DPFornecedor) {
    colFornecedor()->Add(rt::Variant(DPFornecedor), rt::Variant(std::to_string(DPFornecedor->Codigo)));
}

void cDPProduto::AdicioneCodigoBarras(const std::shared_ptr<cDPCodigoBarras>& DPCodigoBarras) {
    colCodigoBarras()->Add(rt::Variant(DPCodigoBarras), rt::Variant(DPCodigoBarras->CodigoBarras));
}

void cDPProduto::AdicioneLote(const std::shared_ptr<cDPLote>& DPLotes) {
    DPLotes->DPProduto(weak_from_this().lock());
    colLotes()->Add(rt::Variant(DPLotes), rt::Variant(std::to_string(DPLotes->Identificador)));
}

void cDPProduto::AdicioneFabricante(const std::shared_ptr<cDPFabricante>& DPFabricante) {
    colFabricante()->Add(rt::Variant(DPFabricante), rt::Variant(std::to_string(DPFabricante->Codigo)));
}
