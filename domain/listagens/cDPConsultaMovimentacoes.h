/*
 * Plain criteria holder without checks: a new object has empty texts and zero numbers, and its
 * dates stay text, unparsed here.
 */
#pragma once
// A movement lookup request.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPConsultaMovimentacoes : public rt::Object {
public:
    std::string TipoMovimento;
    std::string TipoData;
    std::string DataInicial;
    std::string DataFinal;
    int32_t Numero = 0;
    std::string TipoDestinatario;
    int32_t CodigoDestinatario = 0;
    std::string DescricaoDestinatario;
    std::string CodigoProduto;
    std::string DescricaoProduto;
};
