/*
 * Builds the key from its two arguments alone and returns it; the object's own fields,
 * ChaveColecao included, stay as they were.
 */
#include <domain/produtos/dtoEnderecoEstoqueProc.h>

#include <core/ProtegeChamada.h>


std::string dtoEnderecoEstoqueProc::MontaChaveColecao(const std::string& strCodigoProduto, int32_t lngCodigoEnderecoEstoque) {
    return ProtegeChamada("dtoEnderecoEstoqueProc - MontaChaveColecao", std::string(),
                          [&] { return strCodigoProduto + ":" + std::to_string(lngCodigoEnderecoEstoque); });
}
