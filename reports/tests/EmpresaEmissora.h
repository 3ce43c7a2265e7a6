#pragma once
// The issuing store the document tests print on their letterheads: every
// field of it set, so each value on the page is worked out in the test.

#include <domain/empresa/cDPEmpresas.h>

#include <memory>

inline std::shared_ptr<cDPEmpresas> EmpresaEmissora() {
    auto e = std::make_shared<cDPEmpresas>();
    e->Codigo = 3;
    e->Nome = "LOJA TESTE LTDA";
    e->Fantasia = "LOJA TESTE";
    e->Cgc = "11222333000181";
    e->Logradouro = "RUA DAS PALMEIRAS, 100";
    e->Complemento = "SALA 2";
    e->CEP = "80010000";
    e->NomeCidade = "CURITIBA";
    e->Estado = "PR";
    e->Telefone = "04133334444";
    e->Email = "contato@lojateste.com.br";
    return e;
}
