#pragma once
// Input and output of the tax calculation of one line of an outgoing
// document (cUtlNCalculoTributacao). "in" is set by the caller, "out"
// written by the service.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPCalculoTributacao : public rt::Object {
public:
    int16_t DescontoICMSDesonerado = 0;  // in: 1 computes the exempted ICMS on the product's reduction
    rt::Currency IcmsDesonerado;         // out, only on the reduction path
    rt::Currency ReducaoICMSST;          // in: part of the substitution base that stays taxed; 0 none
    rt::Currency AliquotaICMSInterno;    // in: for the rate differential
    uint8_t CalculaDifAliqSubst = 0;     // in: 1 makes the substitution rate the differential
    uint8_t EmbutirValorIPIBCICMS = 0;   // in: with Revendedor 2 the IPI enters the ICMS base
    rt::Currency BaseCalcPis;            // out
    rt::Currency BaseCalcCofins;         // out
    int32_t CodigoAliquota = 0;          // in: eTipoTributacao (1 exempt, 2 substitution, 3 not levied, 4 taxed)
    rt::Currency SubTotal;               // in: the line value
    rt::Currency ValorFrete;             // in: the document's freight
    rt::Currency ValorOutras;            // in: the document's other expenses
    rt::Currency ReducaoIcmsCliente;     // in: the client's effective ICMS rate; 0 none
    rt::Currency ReducaoProduto;         // in: part of the ICMS base that stays taxed; 0 none
    rt::Currency PorcIcms;               // in: ICMS rate, or ISS rate of a service
    rt::Currency Iva;                    // in: margin of the substitution base
    uint8_t Revendedor = 0;              // in
    rt::Currency AliquotaSubst;          // in/out: replaced by the differential
    rt::Currency TotalProdutos;          // in: the document's products total
    bool TemReducao = false;             // out: set when a reduction applied; never reset
    rt::Currency BaseCalculo;            // out: ICMS (or ISS) base
    rt::Currency ImpostoDebitado;        // out: ICMS (or ISS) amount
    rt::Currency BcSubstit;              // out
    rt::Currency VlrSubstit;             // out
    rt::Currency Pis;                    // in: rate; out: amount
    rt::Currency Cofins;                 // in: rate; out: amount
    rt::Currency BcServico;              // out
    rt::Currency ValorISS;               // out
    std::string ProdutoServico;          // in: "P" goods, "S" service
    rt::Currency TotalOutrasDesp;        // out: the value recorded as other
    uint8_t TipoRegTributario = 0;       // in: 1 simplified regime; 2 and above the others
    rt::Currency VlrIPI;                 // in
    rt::Currency PercSimples;            // in: ICMS credit rate of the simplified regime
    rt::Currency PercISSSimples;         // in: ISS credit rate of the simplified regime
    double CredSimples = 0;              // out
    double CredISSSimples = 0;           // out
    uint8_t Suframa = 0;                 // in: 1 the client is in the free-trade zone
    rt::Currency ValorAproxImpostos;     // out: tax transparency amount
    rt::Currency AliquotaTransparencia;  // in
    bool STCobradoAnteriormente = false; // in: no substitution on this line
};
