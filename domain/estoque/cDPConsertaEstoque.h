#pragma once
// One stock correction made while closing an inventory.

#include <string>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/produtos/cDPProduto.h>

class cDPConsertaEstoque : public rt::Object {
public:
    rt::Currency CustoMedioAnterior;
    rt::Currency CustoAnterior;
    std::string FkProduto;  // the product's code
    rt::Currency FkInventario;  // the inventory's key
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    rt::Currency QuantidadeAnterior;  // the inventory quantity before
    prop::CriadoNaLeitura<cDPProduto> DPProduto;
    rt::Currency QuantidadeAlterada;  // new quantity minus the quantity before
    std::string Motivo;
    rt::Date Data;
    std::string Horario;  // the time of day
    prop::CriadoNaLeitura<cDPUsuario> DPUsuario;  // who changed it
    rt::Currency Custo;  // the new cost
    std::string MotivoRelatorio;  // the reason as printed
};
