#pragma once
// Contract of the finance mapper (receivables and payables). Creatable;
// every member does nothing and answers the empty value of its result, so a
// caller that gets no implementing object can still call it. The mapper
// overrides all.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

class cDPFaixaPeriodoInadimplencia;
class cDPFinanceiro;
class dtoExtratoFinanceiro;
class dtoTelaEmissaoDuplicata;
class dtoTelaEmissaoRecibo;
class dtoTelaPlanilhaComissao;
class dtoTelasConsulta;

class cIMapFinanceiro : public virtual rt::Object {
public:
    virtual bool ObtemItensComissaoPelaCarteira(std::shared_ptr<dtoTelaPlanilhaComissao>& dtoTelaPlaComissao) {
        return false;
    }
    virtual bool IniciaPersistenciadaColecao(std::shared_ptr<rt::Collection>& colColecao,
                                             bool* bolExcluirGeracaoAutm = nullptr) {
        return false;
    }
    virtual bool ObtemExtratoFinanceiro(std::shared_ptr<dtoExtratoFinanceiro>& dtoExtratoFin) { return false; }
    // One cDPFinanceiro per means with which the title of store lngEmpresa
    // was paid on that date, keyed "1" to "n"; no collection when nothing is
    // found. The title's own store: the callers list titles of several.
    virtual std::shared_ptr<rt::Collection> ObtemDadosPagamento(int32_t lngIDFinanceiro, int32_t lngEmpresa,
                                                                rt::Date dtaDataPagto, bool& bolReceber) {
        return nullptr;
    }
    virtual bool PreencheDPFinanceiro(std::shared_ptr<cDPFinanceiro>& DPFinanceiro, bool* bolBuscaIDPendente = nullptr) {
        return false;
    }
    virtual bool ExcluirFinanceiro(std::shared_ptr<cDPFinanceiro>& DPFinanceiro) { return false; }
    virtual rt::Variant PersisteDadosnaTabelaPagar(std::shared_ptr<cDPFinanceiro>& cDPFinanceiros) { return {}; }
    virtual bool PersisteDadosnaTabelaReceber(std::shared_ptr<cDPFinanceiro>& cDPFinanceiros) { return false; }
    // True when a bank slip was issued for the title (also for its bearer
    // with bolCondicaoComPortador); otherwise Empty.
    virtual rt::Variant ExisteIntegracaoBancaria(std::shared_ptr<cDPFinanceiro>& DPFinanceiro,
                                                 bool& bolCondicaoComPortador) {
        return {};
    }
    virtual bool Salvar(std::shared_ptr<rt::Collection>& colFinanceiro, bool* bolExcluirGeracaoAutm = nullptr) {
        return false;
    }
    virtual bool ObtemDadosReceberPendentes(std::shared_ptr<dtoTelasConsulta>& dtoTelaCon,
                                            std::string* strCampoPessoa = nullptr) {
        return false;
    }
    virtual bool ObtemDadosReceberBaixados(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                           std::string* strCampoPessoa = nullptr) {
        return false;
    }
    virtual bool ObtemDadosAPagarPendentes(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) { return false; }
    virtual bool ObtemDadosAPagarBaixados(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) { return false; }
    virtual bool ObtemDadosEmissaoRecibo(std::shared_ptr<dtoTelaEmissaoRecibo>& dtoTelaEmRecibo) { return false; }
    virtual bool ObtemPendetesBaixadosFinanceiro(std::shared_ptr<dtoTelaEmissaoDuplicata>& dtoTelaEmDuplicata) {
        return false;
    }
    virtual std::shared_ptr<rt::Collection> ObtemDadosInadimplenciaPorFaixaPeriodo(
        std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) {
        return nullptr;
    }
    virtual bool alteraFinanceiroEmMassa(std::shared_ptr<rt::Collection>& colecao) { return false; }
    virtual bool excluirTitulosEmMassa(std::shared_ptr<rt::Collection>& colecao) { return false; }
    virtual std::shared_ptr<rt::Collection> ObterFinanceiroEntrada(int32_t& lngNumeroNF, int32_t& lngCodigoFornecedor) {
        return nullptr;
    }
};
