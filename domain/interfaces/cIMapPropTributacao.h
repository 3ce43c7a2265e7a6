#pragma once
// Contract of the tax-rule mapper. Creatable; every member does nothing and
// answers the empty value of its result. The mapper overrides all.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/interfaces/RefOpcional.h>

class cCondicao;
class dtoTelasConsulta;

class cIMapPropTributacao : public virtual rt::Object {
public:
    // The caller's filter travels as the search builder's structured
    // condition (with its ordering), never as SQL text.
    virtual bool BuscaDadosPropTributacao(int32_t& lngPKCodigo, int32_t& lngEmpresa, bool& bolPreencheVetor,
                                          std::shared_ptr<rt::Collection>& colColecao,
                                          RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {},
                                          bool* bolConcatenaChave = nullptr) {
        return false;
    }
    virtual bool PreencheObjeto(std::shared_ptr<rt::Collection>& colColecao, int32_t lngKey, int32_t& lngCodigo,
                                int16_t& intEmpresa, int16_t& intFormafaturamento, std::string& strEstado,
                                int16_t& intCadastrotributacao, std::string& strOrigemMercadoria, std::string& strCST,
                                rt::Currency& curAliquotaIcms, rt::Currency& curReducaoBaseicms, rt::Currency& curIva,
                                rt::Currency& curAliquotaIcmsSubst, rt::Currency& curReducaoBaseIcmsSubst,
                                uint8_t& bytCalculaIpi, uint8_t& bytIncluiIpiBaseIcms, std::string& strCSTIPI,
                                std::string& strCSTPIS, rt::Currency& curAliquotaPis, std::string& strCstCofins,
                                rt::Currency& curAliquotaCofins, int16_t& intCFOP, std::string& strNomeTributacao,
                                std::string& strNomeFaturamento, std::string& strCodigoNaturezaReceita,
                                int16_t& intCodigoEstado, int16_t intCodAliqICMS, int16_t intCodAliqICMSSubst,
                                uint8_t bytCalculaDifAliqSubst, int16_t intCodAliquotaRedCF, rt::Currency curAliquotaRedCF,
                                rt::Currency curAliquotaICMSIterno, std::string& strNomeAliquotaICMS,
                                std::string& strNomeAliquotaRedICMS, std::string& strNomeAliquotaSubstituicao,
                                bool bolConcatenaChave = false, double* dblAliquotaFCP = nullptr,
                                double* dblAliquotaICMSDestino = nullptr, bool* bolCalcularICMSCompartilhado = nullptr,
                                rt::Currency* curPmva = nullptr, int16_t* DescontoICMSDesonerado = nullptr) {
        return false;
    }
    virtual void Excluir(int32_t& lngCodigo, int32_t& lngEmpresa, std::string& strNome) {}
    virtual bool EfetuarExclusao(int32_t& lngCodigo, int32_t& lngEmpresa, std::string& strNome) { return false; }
    virtual bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar, int32_t& lngCodigo,
                        bool& bolLancaTodos) {
        return false;
    }
    virtual bool BuscaCodigoCFOPAgrupado(std::shared_ptr<rt::Collection>& colColecao,
                                         std::shared_ptr<cCondicao>& strCondicao) {
        return false;
    }
    // Adds to dtoTelaCons->colecao() one cDPPropTributacao per rule of the
    // store dtoTelaCons->Empresa and the billing form dtoTelaCons->Codigo,
    // keyed Estado "." tax group "." billing form; True when rows were read.
    virtual bool ObtemPropTributacaoPorFormaFaturamento(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) { return false; }
};
