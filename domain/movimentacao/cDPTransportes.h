/*
 * Plain record read and written field by field; it computes nothing, so its amounts and
 * percentages are as the caller left them.
 */
#pragma once
// A movement item's freight, insurance and freight-bill shares.

#include <cstdint>
#include <memory>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPTransportadora.h>

class cDPTransportes : public rt::Object {
public:
    // No object until set, unlike Transportadora, which is created on read; test it before use.
    std::shared_ptr<cDPEmpresas> Empresa;
    rt::Currency PercIcmsConhFrete;
    uint8_t TipoFrete = 0;  // "1- CIF", "2- FOB"
    prop::CriadoNaLeitura<cDPTransportadora> Transportadora;
    rt::Currency ValorSeguro;
    rt::Currency ValorFrete;
    rt::Currency ValorConhecimentoFrete;
    rt::Currency ValorICMSConhecimentoFrete;
    int32_t Identificador = 0;  // pk_transporte
    rt::Currency BCConhecimento;
};
