#pragma once
// Fixed asset of the store.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPBemImobilizado : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string CodigoProduto;
    std::string DescricaoProduto;
    int16_t TipoMercadoria = 0;
    std::string Descricao;
    std::string CodigoBemPrincipal;
    std::string DescricaoBemPrincipal;
    std::string CodigoConta;
    std::string DescricaoConta;
    int16_t NumeroParcelas = 0;
};
