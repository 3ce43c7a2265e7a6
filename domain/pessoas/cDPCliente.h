#pragma once
// A client.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPPessoa.h>

class cDPCliente : public rt::Object {
public:
    // Out of line: inline, its members' construction and destruction were
    // compiled again in every unit that makes or drops one.
    cDPCliente();
    ~cDPCliente() override;

    prop::CriadoNaLeitura<cDPFuncionario> DPFuncionario;  // the client's seller
    // Always the client's own person: a set accepts a person and keeps
    // nothing. To give the client another person's data, copy the fields
    // into DPPessoa().
    prop::SempreProprio<cDPPessoa> DPPessoa;
    int32_t Codigo = 0;
    uint8_t TipoCliente = 0;
    uint8_t IndustriaOuFabricante = 0;
    uint8_t ClienteTARE = 0;
    uint8_t SuperSimples = 0;
    int32_t CodFormaFaturamento = 0;
    std::string FormaFaturamento;
    std::string Grupo;
    std::string ContaContabil;
};
