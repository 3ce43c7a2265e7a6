/*
 * Joins a supplier's own data and its terms for a product with the general data of its person.
 */
#pragma once
// A supplier (also one supplier of a product).

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPPessoa.h>

class cDPfornecedor : public rt::Object {
public:
    std::string ContaContabil;
    uint8_t FornPrincipal = 0;
    std::string CodigoProduto;
    int32_t PrazoEntrega = 0;
    prop::CriadoNaLeitura<cDPPessoa> DPPessoa;
    // Separate from DPPessoa's Codigo; setting one does not set the other.
    int32_t Codigo = 0;
    double AliquotaFunRural = 0;
};
