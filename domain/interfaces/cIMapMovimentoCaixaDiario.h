#pragma once
// Contract of cMapMovimentoCaixaDiario (Jarnel), made by
// cCrdMovimento.CrieMapMovimentoCaixaDiario. It serves the host application.
// The history codes of ObtenhaValorCaixa travel as a list of numbers (an
// empty list: every history), its conditions as cCondicao objects.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/interfaces/RefOpcional.h>

class cCondicao;
class dtoRelatorioCaixaDiario;

class cIMapMovimentoCaixaDiario : public virtual rt::Object {
public:
    virtual rt::Currency ObtenhaSaldoAnterior(rt::Date& dteDataCaixa, std::shared_ptr<cCondicao>& strFiltroCaixa) {
        return {};
    }
    virtual bool ObtenhaMovimentoCaixaDiario(int32_t lngNumeroMovimento, std::shared_ptr<rt::Collection>& colColecao,
                                             RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {}) {
        return false;
    }
    virtual bool ObtenhaMovimentoRelatorio(const std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelatorio,
                                           std::shared_ptr<rt::Collection>& colColecao,
                                           RefOpcional<bool> bolSomenteCanceladas = {}) {
        return false;
    }
    virtual bool ObtenhaMovimentoRelatorioPorPeriodo(const std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelatorio,
                                                     std::shared_ptr<rt::Collection>& colColecao) {
        return false;
    }
    virtual std::shared_ptr<rt::Collection> ObterCaixas(rt::Date& dtDataInicial, rt::Date& dtDataFinal) {
        return nullptr;
    }
    virtual rt::Currency ObtenhaValorCaixa(std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelCaixa, bool& bolEspecie,
                                           bool& bolFiltroDocumento, int16_t& intTipoDocumento,
                                           std::vector<int32_t>& strHistorico,
                                           std::shared_ptr<cCondicao>& strFiltrosAdicionais) {
        return {};
    }
    virtual std::string ObtenhaDescricaoEspecie(int16_t& intEspecie, int16_t& intCodigoHistorico) { return {}; }
    virtual bool ObtenhaMovimentoCaixaDiarioPorEspecie(std::shared_ptr<rt::Collection>& colColecao,
                                                       std::shared_ptr<cCondicao>& strCondicao) {
        return false;
    }
    virtual rt::Variant ObterVendasPrazo(std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelCaixa) { return {}; }
    virtual rt::Variant ObterTotalGeral(std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelCaixa) { return {}; }
};
