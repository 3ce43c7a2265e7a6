#pragma once
// The e-commerce categories (produtocategoria, categoria) and pictures
// (info_fotos_produtos_ecommerce) of a product, kept by the e-commerce
// integration and passed through as it writes them.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCategoriaProdEcom.h>
#include <domain/interfaces/cIMapFotoProdutoEcom.h>

#include <memory>

class cDPCategoriaProdutoEcom;
class cDPFotoProdutoEcom;

class cMapCategoriaProdutoEcom : public cMapeador, public cIMapCategoriaProdEcom {
public:
    cMapCategoriaProdutoEcom();
    // The categories of DPCategoriaProd.CodigoProduto at positions 0, 1, ...
    // in the database's order. False only after an error (a category the
    // product names that is missing stops the walk there).
    bool ObtenhaCategoriasProduto(std::shared_ptr<cDPCategoriaProdutoEcom>& DPCategoriaProd) override;
};

class cMapFotoProdutoEcom : public cMapeador, public cIMapFotoProdutoEcom {
public:
    cMapFotoProdutoEcom();
    // The pictures of DPFotoProduto.Foto.CodigoProduto at positions 0, 1, ...
    bool ObtenhaFotosProduto(std::shared_ptr<cDPFotoProdutoEcom>& DPFotoProduto) override;
};
