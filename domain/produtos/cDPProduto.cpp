/*
 * Creates the product's dependent objects on demand, links them back to it and files related items
 * in its keyed lists. Links back come from EuMesmo, which works only while a shared_ptr owns the
 * product, so make products with std::make_shared before using these methods.
 */
#include <domain/produtos/cDPProduto.h>

#include <string>

#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPLote.h>

cDPProduto::cDPProduto() = default;
cDPProduto::~cDPProduto() = default;

std::shared_ptr<cDPProduto> cDPProduto::EuMesmo() const {
    // Const methods get a pointer to const from weak_from_this, hence the cast. With no shared_ptr
    // owner, as inside the constructor, the result is null.
    return std::const_pointer_cast<cDPProduto>(weak_from_this().lock());
}

std::shared_ptr<cDPDadosProduto> cDPProduto::DadosProduto() const {
    if (!dadosProduto_) {
        dadosProduto_ = std::make_shared<cDPDadosProduto>();
        dadosProduto_->DPProduto.LigaAoPai(EuMesmo());
    }
    return dadosProduto_;
}

void cDPProduto::DadosProduto(std::shared_ptr<cDPDadosProduto> dados) {
    // Links before the move, which leaves dados empty. Passing null clears the member, and the
    // next read creates a new object.
    if (dados) dados->DPProduto.LigaAoPai(EuMesmo());
    dadosProduto_ = std::move(dados);
}

std::shared_ptr<cDPEstoque> cDPProduto::DPEstoque() const {
    if (!estoque_) {
        estoque_ = std::make_shared<cDPEstoque>();
        estoque_->cDPProduto.LigaAoPai(EuMesmo());
    }
    return estoque_;
}

void cDPProduto::DPEstoque(std::shared_ptr<cDPEstoque> estoque) {
    if (estoque) estoque->cDPProduto.LigaAoPai(EuMesmo());
    estoque_ = std::move(estoque);
}

void cDPProduto::AdicioneFornecedor(const std::shared_ptr<cDPfornecedor>& DPFornecedor) {
    // The number becomes a text key: Codigo 12 is filed under "12".
    colFornecedor()->Add(rt::Variant(DPFornecedor), rt::Variant(std::to_string(prop::Definido(DPFornecedor).Codigo)));
}

void cDPProduto::AdicioneCodigoBarras(const std::shared_ptr<cDPCodigoBarras>& DPCodigoBarras) {
    colCodigoBarras()->Add(rt::Variant(DPCodigoBarras), rt::Variant(prop::Definido(DPCodigoBarras).CodigoBarras));
}

void cDPProduto::AdicioneLote(const std::shared_ptr<cDPLote>& DPLotes) {
    // Linked before the Add, so a batch refused for a duplicate key already points to this
    // product.
    prop::Definido(DPLotes).DPProduto.LigaAoPai(EuMesmo());
    colLotes()->Add(rt::Variant(DPLotes), rt::Variant(std::to_string(DPLotes->Identificador)));
}

void cDPProduto::AdicioneFabricante(const std::shared_ptr<cDPFabricante>& DPFabricante) {
    colFabricante()->Add(rt::Variant(DPFabricante), rt::Variant(std::to_string(prop::Definido(DPFabricante).Codigo)));
}
