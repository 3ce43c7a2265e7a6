#include <domain/estoque/cDPInventario.h>

#include <core/ProtegeChamada.h>

#include <domain/produtos/cDPProduto.h>

std::string cDPInventario::ChaveItem(const std::string& codigoProduto) const {
    return std::to_string(Identificador) + codigoProduto;
}

void cDPInventario::AdicioneItemInventario(const std::shared_ptr<cDPItemInventario>& item) {
    cDPItemInventario& novo = prop::Definido(item);
    novo.DPInventario.LigaAoPai(weak_from_this().lock());
    ItemInventario()->Add(rt::Variant(item), rt::Variant(ChaveItem(novo.DPProduto()->Codigo)));
}

void cDPInventario::AdicioneItemAlteracaoInventario(const std::shared_ptr<cDPItemAlteracaoInventario>& item) {
    cDPItemAlteracaoInventario& novo = prop::Definido(item);
    novo.DPInventario.LigaAoPai(weak_from_this().lock());
    ItemAltInventario()->Add(rt::Variant(item), rt::Variant(ChaveItem(novo.DPProduto()->Codigo)));
}

void cDPInventario::AdicioneItemConsertaEstoque(const std::shared_ptr<cDPConsertaEstoque>& correcao) {
    ProtegeChamada("cDPInventario - AdicioneItemConsertaEstoque", [&] {
        const std::string chave = prop::Definido(correcao).DPProduto()->Codigo;
        const auto& colecao = colConsertaEstoque();
        if (colecao->Exists(chave)) colecao->Remove(rt::Variant(chave));
        colecao->Add(rt::Variant(correcao), rt::Variant(chave));
    });
}
