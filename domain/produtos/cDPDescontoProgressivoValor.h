/*
 * Describes one discount step of a store, reached by value and not by product.
 */
#pragma once
// Progressive discount by sale value.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>

class cDPDescontoProgressivoValor : public rt::Object {
public:
    int32_t Identificador = 0;
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    // A double, not rt::Currency: amounts such as 0.10 are held only approximately.
    double Valor = 0;
    double PercentualDesconto = 0;
    double PercentualApresentacao = 0;
};
