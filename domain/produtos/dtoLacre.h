/*
 * Carries a seal's numbers, its state marks and the employee and client that go with it.
 */
#pragma once
// One seal as bound and used.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>

class dtoLacre : public rt::Object {
public:
    int32_t NumeroLacre = 0;
    int32_t IdentificadorLacre = 0;
    prop::CriadoNaLeitura<cDPFuncionario> DPFuncionario;
    prop::CriadoNaLeitura<cDPCliente> DPCliente;
    // Vinculado and Utilizado are separate numbers; setting one does not change the other.
    int16_t Vinculado = 0;
    int16_t Utilizado = 0;
    int32_t NumeroOS = 0;
    std::string Observacao;
};
