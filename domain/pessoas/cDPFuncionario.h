/*
 * Holds an employee's job, discounts and commissions beside the personal data kept in DPPessoa.
 */
#pragma once
// An employee (seller, technician).

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPPessoa.h>

class cDPFuncionario : public rt::Object {
public:
    // Always the employee's own person, as cDPCliente::DPPessoa.
    prop::SempreProprio<cDPPessoa> DPPessoa;
    // When a person loads its employee role, this is set before the mapper receives the object.
    int32_t Codigo = 0;
    rt::Currency DescontoVarejo;
    std::string Cargo;
    rt::Currency ComissaoVarejo;
    std::string Funcao;
    int32_t IDUsuario = 0;
    rt::Currency DescontoAtacado;
    bool DescSomenteLogado = false;
};
