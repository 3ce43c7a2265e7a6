#include "produtos/dtoEnderecoEstoqueProc.h"

#include <ProtegeChamada.h>


std::string dtoEnderecoEstoqueProc::MontaChaveColecao(const std::string& strCodigoProduto, int32_t lngCodigoEnderecoEstoque) {
    return ProtegeChamada("dtoEnderecoEstoqueProc - MontaChaveColecao", std::string(),
                          [&] { return strCodigoProduto + ":" + std::to_string(lngCodigoEnderecoEstoque); });
}
