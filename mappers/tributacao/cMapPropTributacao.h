#pragma once
// The tax rules of a company (tb_propriedades_tributacao), one per billing
// form, tax group and destination state, with the invoice message of each
// rule (tb_mensagem_tributacao, matched by rule code and company). Reads
// over the joined row TPT / FF / TCT with the three rates AL, AL2, AL3;
// saves and deletes with their audit rows. One level of the shared
// connection for the object's life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/RefOpcional.h>
#include <domain/interfaces/cIMapPropTributacao.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPMensagemTributacao;
class cDPPropTributacao;

class cMapPropTributacao : public cMapeador, public cIMapPropTributacao {
public:
    cMapPropTributacao();

    // The rules of strCondicao (none: the rule lngPKCodigo of lngEmpresa),
    // read only with bolPreencheVetor. The condition names the columns
    // TPT.pk_codigo, TPT.pk_empresa, TPT.fk_formafaturamento,
    // TPT.fk_cadastrotributacao, TPT.estado, FF.codigo, FF.descricao,
    // TCT.pk_codigo, TCT.descricao (or the four rule columns unqualified);
    // its ordering, if any, is by TCT.descricao or TPT.pk_codigo. Keyed
    // "1", "2", ..., or with bolConcatenaChave by state.group.form, where a
    // repeated key fails the read.
    bool BuscaDadosPropTributacao(int32_t& lngPKCodigo, int32_t& lngEmpresa, bool& bolPreencheVetor,
                                  std::shared_ptr<rt::Collection>& colColecao,
                                  RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {},
                                  bool* bolConcatenaChave = nullptr) override;
    bool PreencheObjeto(std::shared_ptr<rt::Collection>& colColecao, int32_t lngKey, int32_t& lngCodigo,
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
                        rt::Currency* curPmva = nullptr, int16_t* DescontoICMSDesonerado = nullptr) override;
    // Code 0 or less: "Escolha um item para exclusão!". Otherwise the rule,
    // its message and the audit row in one transaction.
    void Excluir(int32_t& lngCodigo, int32_t& lngEmpresa, std::string& strNome) override;
    // The question, the rule and its message deleted, the audit row; no
    // transaction of its own.
    bool EfetuarExclusao(int32_t& lngCodigo, int32_t& lngEmpresa, std::string& strNome) override;
    // Every rule of the collection with its message and audit row in one
    // transaction; a new rule takes the next code of its company (lngCodigo).
    // With bolLancaTodos the success box is not shown.
    bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar, int32_t& lngCodigo,
                bool& bolLancaTodos) override;
    // The distinct CFOPs of the rules of strCondicao (columns as above, no
    // ordering), keyed "1", "2", ...
    bool BuscaCodigoCFOPAgrupado(std::shared_ptr<rt::Collection>& colColecao,
                                 std::shared_ptr<cCondicao>& strCondicao) override;
    bool ObtemPropTributacaoPorFormaFaturamento(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) override;

private:
    bool PersisteDadosnaTabela(rt::Collection& colColecao, bool bolAlterar, int32_t& lngCodigo);
    int32_t BuscaProximpoID(int32_t empresa);
    bool InserirMensagemTributacao(cDPPropTributacao& regra);
    // The message of a rule of a company; an empty one (identifier 0) when
    // it has none.
    std::shared_ptr<cDPMensagemTributacao> ObterMensagemTributacao(int32_t codigo, int32_t empresa);
    // The condition of a caller, checked against the rule's columns.
    static void ExigeCondicaoDasRegras(const cCondicao& condicao, bool aceitaOrdem);
};
