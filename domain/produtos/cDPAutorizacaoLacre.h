/*
 * Ties an authorization code to the two ends of its number range and to the list of its seals.
 * Quantidade, the ends and ColecaoLacre are stored independently; none is worked out from another.
 */
#pragma once
// Authorization to use a numbered range of seals.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPAutorizacaoLacre : public rt::Object {
public:
    int32_t Identificador = 0;
    std::string CodigoAutorizacao;
    rt::Date DataCadastro;
    rt::Currency Quantidade;
    int32_t NumeroInical = 0;
    int32_t NumeroFinal = 0;
    prop::CriadoNaLeitura<rt::Collection> ColecaoLacre;  // cDPLacre
};
