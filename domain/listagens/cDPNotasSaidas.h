#pragma once
// One outgoing invoice, from which its observation texts are built.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPNotasSaidas : public rt::Object {
public:
    double TotalProdutos = 0;
    std::string CFOP;
    std::string NomeVendServ;
    std::string NomeVendedor;
    int32_t NumeroCupom = 0;
    rt::Currency ValorISSObsSimples;  // ISS quoted in the simplified-regime observation
    uint8_t CodTipoNota = 0;
    std::string Observacao;  // the observation being built
    bool TemReducao = false;
    rt::Currency ValorICMSSubstituicao;
    rt::Currency ValorICMSObsSimples;
    int32_t Empresa = 0;
    std::string VarejoAtacadoOutras;
    std::string NomeFormaFaturamento;
    int32_t CodCondicaoPagamento = 0;
    std::string NomeCondPagamento;
    int32_t CodFormaFaturamento = 0;
    int32_t CodPessoa = 0;
    std::string NomePessoa;
    std::string UFPessoa;
    int32_t CodVendServ = 0;
    std::string NomeFantasiaPessoa;
    std::string DadosEntrega;
    bool EmitirNFCe = false;  // a consumer electronic invoice
    double TotalNota = 0;
};
