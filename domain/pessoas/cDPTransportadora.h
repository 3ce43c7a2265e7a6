/*
 * Holds a carrier's own fields beside its person. NomeFantasia and Codigo also exist in DPPessoa
 * as separate fields, so setting one leaves the other unchanged.
 */
#pragma once
// A carrier.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPPessoa.h>

class cDPTransportadora : public rt::Object {
public:
    std::string NomeFantasia;
    int32_t Codigo = 0;
    std::string Nome;
    prop::CriadoNaLeitura<cDPPessoa> DPPessoa;
    std::string ContaContabil;
    std::string CodigoANTT;
};
