/*
 * Describes one discount step: the store, product and unit it is for, its quantity and its
 * percentages.
 */
#pragma once
// Progressive discount of a product by quantity.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>

class cDPDescontoProgressivoProduto : public rt::Object {
public:
    int32_t Identificador = 0;
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    // Not a parent link: cDPProduto::DescontoProgressivo is a plain collection, so adding a step
    // to it does not fill this.
    prop::CriadoNaLeitura<cDPProduto> DPProduto;
    prop::CriadoNaLeitura<cDPUnidadeSecundaria> DPUnidadeSecundaria;
    double Quantidade = 0;
    double PercentualDesconto = 0;
    double PercentualApresentacao = 0;
};
