#pragma once
// Header of the shipping-control printout.

#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/producao/cDPProducaoCliente.h>
#include <domain/producao/cDPProducaoEmpresa.h>

class cDPControleExpedicao : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> Itens;  // the printout's lines
    prop::CriadoNaLeitura<cDPProducaoEmpresa> Empresa;
    prop::CriadoNaLeitura<cDPProducaoCliente> Cliente;
    std::string CidadeEmpresa;  // the store's city, printed with the date
    rt::Date DataRelatorio;
    std::string TipoMovimento;
};
