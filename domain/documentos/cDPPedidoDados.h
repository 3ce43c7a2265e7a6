#pragma once
// Header of the order-data printout of production.

#include <cstdint>
#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/producao/cDPProducaoCliente.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/producao/cDPProducaoProduto.h>
#include <domain/producao/cDPProducaoTecnico.h>
#include <domain/producao/cDPProducaoVendedor.h>

class cDPPedidoDados : public rt::Object {
public:
    std::string CidadeEmpresa;
    uint8_t ImprimeTotalCustos = 0;  // 1 = print the cost totals
    double TotalQuantidade = 0;
    double TotalQuantidadeUnit = 0;
    double TotalCusto = 0;
    prop::CriadoNaLeitura<cDPProducaoEmpresa> Empresa;
    prop::CriadoNaLeitura<cDPProducaoCliente> Cliente;
    prop::CriadoNaLeitura<cDPProducaoTecnico> Tecnico;
    prop::CriadoNaLeitura<cDPProducaoVendedor> Vendedor;
    prop::CriadoNaLeitura<cDPProducaoProduto> Produto;
    rt::Date DataRelatorio;
};
