/*
 * Carries one invoice line flat, with supplier, product, tax bases, rates and amounts side by
 * side, so a row can be read without looking anything else up. It does no calculation.
 */
#pragma once
// One incoming invoice line of the DIFAL report.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPNotaEntradaDIFAL : public rt::Object {
public:
    std::string CNPJ;
    double AliqutaUtilizada = 0;  // the rate difference used
    int32_t Sequencia = 0;
    int32_t Numero = 0;
    // Kept as text, so sorting on it compares characters, not calendar days.
    std::string DataEntrada;
    std::string ChaveAcesso;
    std::string Fornecedor;
    int32_t CFOP = 0;
    double ValorOperacao = 0;
    double ValorIPI = 0;
    double ValorICMS = 0;
    double AliqICMSDest = 0;
    double AliqICMSOri = 0;
    double AliqReducao = 0;
    // Stored as given; changing a rate or ValorOperacao leaves it as it was.
    double Difal = 0;  // the difference due
    std::string Beneficio;  // the tax benefit applied
    std::string Empresa;
    std::string DataEmissao;
    int32_t CodFornecedor = 0;
    std::string UF;
    std::string CodigoProduto;
    std::string NomeProduto;
    int32_t CodigoFaturamento = 0;
    std::string NCM;
    std::string NomeFaturamento;
    std::string CST;
    std::string CSTIPI;
    std::string CSTPIS;
    // Text, unlike the amounts around it, so it needs converting before any arithmetic.
    std::string Quantidade;
    double BasePis = 0;
    double BaseCofins = 0;
    double BaseSubstituicao = 0;
    double ValorSubstituicao = 0;
    double BaseICMS = 0;
    double BaseIpi = 0;
    double Outras = 0;
    double ValorPis = 0;
    double ValorCofins = 0;
    double AliquotaIpi = 0;
};
