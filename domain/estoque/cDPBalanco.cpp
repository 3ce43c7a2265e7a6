#include <domain/estoque/cDPBalanco.h>

#include <rt/Convert.h>

#include <domain/produtos/cDPProduto.h>

std::string cDPBalanco::Alteracao() const { return rt::CStr(rt::Variant(alteracao_)); }

void cDPBalanco::Alteracao(const std::string& texto) { alteracao_ = rt::CBool(rt::Variant(texto)); }

void cDPBalanco::AdicioneItemBalanco(const std::shared_ptr<cDPItemBalanco>& item) {
    cDPItemBalanco& novo = prop::Definido(item);
    novo.DPBalanco.LigaAoPai(weak_from_this().lock());
    ItemBalanco()->Add(rt::Variant(item), rt::Variant(novo.DPProduto()->Codigo));
}
