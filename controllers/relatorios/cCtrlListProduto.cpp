/*
 * Hands the listing's filter object to a product mapper made for the call and returns the mapper's
 * answer unchanged, as a collection or as lines to stream. Both methods run inside ProtegeChamada
 * with a label and an empty pointer as fallback, so callers must be ready for null.
 */
#include <controllers/relatorios/cCtrlListProduto.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/produtos/dtoListProduto.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlListProduto, "Mirtox.cCtrlListProduto");

std::shared_ptr<rt::Collection> cCtrlListProduto::obtenhaColecaoProdutos(
    std::shared_ptr<dtoListProduto>& dtoListagemProdutos) {
    return ProtegeChamada("cCtrlListProduto - obtenhaColecaoProdutos", std::shared_ptr<rt::Collection>(),
                          [&]() -> std::shared_ptr<rt::Collection> {
                              auto mapa = cCrdCadastros().CrieMapProduto();
                              // A missing mapper also answers null, so null does not tell the
                              // caller which step failed.
                              return mapa ? mapa->obtenhaListagemProdutos(dtoListagemProdutos) : nullptr;
                          });
}

std::shared_ptr<LinhasRelatorio> cCtrlListProduto::obtenhaLinhasProdutos(
    std::shared_ptr<dtoListProduto>& dtoListagemProdutos) {
    return ProtegeChamada("cCtrlListProduto - obtenhaLinhasProdutos", std::shared_ptr<LinhasRelatorio>(),
                          [&]() -> std::shared_ptr<LinhasRelatorio> {
                              auto mapa = cCrdCadastros().CrieMapProduto();
                              return mapa ? mapa->LinhasListagemProdutos(dtoListagemProdutos) : nullptr;
                          });
}
