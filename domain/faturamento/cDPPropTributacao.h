#pragma once
// Tax rule of one state, tax group and billing form.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/faturamento/cDPMensagemTributacao.h>

class cDPPropTributacao : public rt::Object {
public:
    int16_t DescontoICMSDesonerado = 0;
    std::string ChaveColecao;  // Estado "." Cadastrotributacao "." FormaFaturamento, as SP.12.3
    rt::Currency AliquotaRedCF;
    int16_t CodAliquotaRedCF = 0;
    uint8_t CalculaDifAlqSubst = 0;
    int16_t CodAliquotaICMSSubst = 0;
    int16_t CodAliquotaICMS = 0;
    int32_t Codigo = 0;
    int16_t Empresa = 0;
    int16_t FormaFaturamento = 0;
    std::string Estado;
    int16_t Cadastrotributacao = 0;
    std::string OrigemMercadoria;
    std::string CST;
    rt::Currency AliquotaIcms;
    rt::Currency ReducaoBaseicms;
    rt::Currency Iva;
    rt::Currency AliquotaIcmsSubst;
    rt::Currency ReducaoBaseIcmsSubst;
    uint8_t CalculaIpi = 0;
    uint8_t IncluiIpiBaseIcms = 0;
    std::string CSTIPI;
    std::string CSTPIS;
    rt::Currency AliquotaPIS;
    std::string CstCofins;
    rt::Currency AliquotaCOFINS;
    int16_t CodigoCFOP = 0;
    std::string NomeTributacao;
    std::string NomeFaturamento;
    std::string CodigoNaturezaReceita;
    int16_t CodigoEstado = 0;
    rt::Currency AliquotaICMSInterno;
    std::string NomeAliquotaICMS;
    std::string NomeAliquotaRedICMS;
    std::string NomeAliquotaSubstituicao;
    double AliquotaICMSDestino = 0;
    double AliquotaFCP = 0;
    bool CalcularICMSCompartilhado = false;
    rt::Currency Pmva;
    prop::CriadoNaLeitura<cDPMensagemTributacao> MensagemTributacao;
};
