#pragma once
// A service order as its printout receives it; the totals are stored as
// given, not computed.

#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPCliente.h>

class dtoOrdemServico : public rt::Object {
public:
    std::string Observacoes;
    std::string NumeroOS;
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    prop::CriadoNaLeitura<cDPCliente> DPCliente;
    prop::CriadoNaLeitura<rt::Collection> colBensCliente;  // cDPBemCliente
    prop::CriadoNaLeitura<rt::Collection> colDefeitos;  // cDPDefeitoBem
    prop::CriadoNaLeitura<rt::Collection> colCausaDefeito;  // cDPCausaDoDefeito
    prop::CriadoNaLeitura<rt::Collection> colServicoExecutado;  // cDPProdutoServicoOS: the services performed
    prop::CriadoNaLeitura<rt::Collection> colProdutosUtilizados;  // cDPProdutoServicoOS: the products used
    rt::Currency TotalizadorDesconto;  // discounts of the lines
    rt::Currency TotalizadorDescontoOS;  // discount of the order
    rt::Currency TotalizadorValorBruto;
    rt::Currency TotalizadorValorLiquido;
    rt::Currency OutrasDespesas;
    rt::Currency Frete;
    std::string Tecnico;  // the technician's name
};
