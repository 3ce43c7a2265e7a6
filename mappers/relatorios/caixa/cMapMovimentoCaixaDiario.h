#pragma once
// The register cash (movimento_caixa) as the daily cash report reads it:
// the movements of a register for a day, an opening or a period, the same
// list described by cash species, single sums by history and document kind,
// the balance the previous closings left in the drawers, the sales on
// credit, the grand total of a day or an opening, and the openings of a
// period. It writes nothing.
//
// The mapper holds one level of the shared connection for its whole life
// (taken by the constructor, given back by the destructor). Conditions a
// caller adds arrive as cCondicao objects and the history codes as a list
// of numbers, so no caller text reaches a statement.
//
// Decided where the rules leave a choice: the sales on credit of an opening
// without any are "0,00" (the zero sum in the report's format); an opening
// whose hora_fechamento is '0' (or empty) is open, any other text a closing
// time.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapMovimentoCaixaDiario.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ado {
class Recordset;
}

class cMapMovimentoCaixaDiario : public cMapeador, public cIMapMovimentoCaixaDiario {
public:
    cMapMovimentoCaixaDiario();

    rt::Currency ObtenhaSaldoAnterior(rt::Date& dteDataCaixa, std::shared_ptr<cCondicao>& strFiltroCaixa) override;
    // An empty condition becomes numero_do_movimento = lngNumeroMovimento and
    // goes back to the caller in strCondicao.
    bool ObtenhaMovimentoCaixaDiario(int32_t lngNumeroMovimento, std::shared_ptr<rt::Collection>& colColecao,
                                     RefOpcional<std::shared_ptr<cCondicao>> strCondicao) override;
    bool ObtenhaMovimentoRelatorio(const std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelatorio,
                                   std::shared_ptr<rt::Collection>& colColecao,
                                   RefOpcional<bool> bolSomenteCanceladas) override;
    bool ObtenhaMovimentoRelatorioPorPeriodo(const std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelatorio,
                                             std::shared_ptr<rt::Collection>& colColecao) override;
    std::shared_ptr<rt::Collection> ObterCaixas(rt::Date& dtDataInicial, rt::Date& dtDataFinal) override;
    rt::Currency ObtenhaValorCaixa(std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelCaixa, bool& bolEspecie,
                                   bool& bolFiltroDocumento, int16_t& intTipoDocumento,
                                   std::vector<int32_t>& strHistorico,
                                   std::shared_ptr<cCondicao>& strFiltrosAdicionais) override;
    std::string ObtenhaDescricaoEspecie(int16_t& intEspecie, int16_t& intCodigoHistorico) override;
    bool ObtenhaMovimentoCaixaDiarioPorEspecie(std::shared_ptr<rt::Collection>& colColecao,
                                               std::shared_ptr<cCondicao>& strCondicao) override;
    rt::Variant ObterVendasPrazo(std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelCaixa) override;
    rt::Variant ObterTotalGeral(std::shared_ptr<dtoRelatorioCaixaDiario>& dtoRelCaixa) override;

    // Adds the movement of the current row to colColecao under lngKey (as
    // text); False after an error, such as a key already there.
    bool PreencheObjeto(std::shared_ptr<rt::Collection>& colColecao, int32_t lngKey,
                        const std::shared_ptr<ado::Recordset>& GBRecordSet);

private:
    // The movement list (or the by-species list) of the condition and
    // ordering, each row added under 1, 2, ...; False for no row or at the
    // first row that fails.
    bool CarregaMovimentos(std::shared_ptr<rt::Collection>& colColecao, const std::string& condicao,
                           std::string_view ordem, bool porEspecie);
    bool Preenche(rt::Collection& colColecao, int32_t lngKey, ado::Recordset& rs, bool descricaoDaConsulta);
    std::string Data(const rt::Date& data) { return Utl().preparaData(data); }
};
