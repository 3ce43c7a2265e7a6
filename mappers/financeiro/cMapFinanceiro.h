#pragma once
// The title mapper: receivables (duplicata_receber, settled in
// duplicatas_baixadas) and payables (contas_apagar, settled in
// contas_pagas). It saves a collection of titles as one transaction with
// their numbers, audit rows and rental-point links; loads titles of the four
// tables; gives the receipt, trade-bill and payment data, the statement of a
// person, the overdue bands, the mass change and deletion of receivables and
// the commission sheet by portfolio.
//
// No level of its own on the shared connection: the first statement opens
// it. The save and the mass operations hold one level for their whole
// length, so the inner objects that take and give back a level of their own
// (the rental-point link) never close the connection inside the
// transaction.
//
// Conditions arrive as cCondicao; the mapper writes its own fixed fragments
// around them (the client and city joins of the receivables, WHERE).

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapFinanceiro.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ado {
class Recordset;
}
class cDPFinanceiro;
class dtoAlteraFinanceiro;
class dtoExtratoFinanceiro;

class cMapFinanceiro : public cMapeador, public cIMapFinanceiro {
public:
    cMapFinanceiro();

    // --- saving ---
    // Every title of the collection in one transaction; true when all were
    // written and committed (an empty collection too).
    bool Salvar(std::shared_ptr<rt::Collection>& colFinanceiro, bool* bolExcluirGeracaoAutm = nullptr) override;
    // The same work inside the caller's transaction.
    bool IniciaPersistenciadaColecao(std::shared_ptr<rt::Collection>& colColecao,
                                     bool* bolExcluirGeracaoAutm = nullptr) override;
    bool PersisteDadosnaTabelaReceber(std::shared_ptr<cDPFinanceiro>& cDPFinanceiros) override;
    // Holds a Boolean.
    rt::Variant PersisteDadosnaTabelaPagar(std::shared_ptr<cDPFinanceiro>& cDPFinanceiros) override;

    // --- loading ---
    // strCampoPessoa names a person list of the mapper ("" or none: the
    // client CC and its city CCD); any other name is refused.
    bool ObtemDadosReceberPendentes(std::shared_ptr<dtoTelasConsulta>& dtoTelaCon,
                                    std::string* strCampoPessoa = nullptr) override;
    bool ObtemDadosReceberBaixados(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                   std::string* strCampoPessoa = nullptr) override;
    bool ObtemDadosAPagarPendentes(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) override;
    bool ObtemDadosAPagarBaixados(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) override;
    bool PreencheDPFinanceiro(std::shared_ptr<cDPFinanceiro>& DPFinanceiro, bool* bolBuscaIDPendente = nullptr) override;
    std::shared_ptr<rt::Collection> ObterFinanceiroEntrada(int32_t& lngNumeroNF, int32_t& lngCodigoFornecedor) override;
    rt::Variant ExisteIntegracaoBancaria(std::shared_ptr<cDPFinanceiro>& DPFinanceiro,
                                         bool& bolCondicaoComPortador) override;

    // --- receipts, trade bills, payment lines ---
    bool ObtemDadosEmissaoRecibo(std::shared_ptr<dtoTelaEmissaoRecibo>& dtoTelaEmRecibo) override;
    bool ObtemPendetesBaixadosFinanceiro(std::shared_ptr<dtoTelaEmissaoDuplicata>& dtoTelaEmDuplicata) override;
    std::shared_ptr<rt::Collection> ObtemDadosPagamento(int32_t lngIDFinanceiro, int32_t lngEmpresa,
                                                        rt::Date dtaDataPagto, bool& bolReceber) override;

    // --- statement and overdue bands ---
    // Fills colTitulos; the answer itself is never set (false).
    bool ObtemExtratoFinanceiro(std::shared_ptr<dtoExtratoFinanceiro>& dtoExtratoFin) override;
    std::shared_ptr<rt::Collection> ObtemDadosInadimplenciaPorFaixaPeriodo(
        std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) override;

    // --- mass change and deletion ---
    bool alteraFinanceiroEmMassa(std::shared_ptr<rt::Collection>& colecao) override;
    bool excluirTitulosEmMassa(std::shared_ptr<rt::Collection>& colecao) override;
    bool ExcluirFinanceiro(std::shared_ptr<cDPFinanceiro>& DPFinanceiro) override;

    // --- commission by portfolio ---
    // Fills colItensPlan; the answer itself is never set (false).
    bool ObtemItensComissaoPelaCarteira(std::shared_ptr<dtoTelaPlanilhaComissao>& dtoTelaPlaComissao) override;

private:
    // The four base queries of the title tables.
    enum class Base { ReceberPendentes, ReceberBaixados, PagarPendentes, PagarBaixados };

    int32_t BuscaProximpoIDReceber();
    int32_t BuscaProximpoIDPagar();
    void ExcluirpelaGeracaoAutTitulos(cDPFinanceiro& titulo);

    // The body of a public member that must keep the connection open for its
    // whole length: one level taken before, given back after.
    bool ComNivel(const std::function<bool()>& corpo);

    // The base query of one table with a filter (the caller's condition or
    // the mapper's own, written as SQL; for the receivables after the client
    // and city joins), its rows added to
    // colecao under the text of each IDFinanceiro. True when at least one
    // row was read and every row loaded.
    bool ConsultaBase(Base base, std::string_view procedimento, const std::string& filtro,
                      const std::string* strCampoPessoa, rt::Collection& colecao);
    std::string SqlBase(Base base, const std::string& campoPessoa);
    bool PreencheObjetoFinanceiro(ado::Recordset& rs, cDPFinanceiro& titulo);
    bool PreencheObjetoFinEspecificoAPagar(ado::Recordset& rs, cDPFinanceiro& titulo);

    std::string ObtemSQLDadosPagamentoTesouraria(int32_t lngIDFinanceiro, int32_t lngEmpresa,
                                                 const rt::Date& dtaDataPagto, bool bolReceber);
    std::string ObtemSQLDadosPagamentoCaixaDiario(int32_t lngIDFinanceiro, int32_t lngEmpresa,
                                                  const rt::Date& dtaDataPagto, bool bolReceber);
    bool VerificaCredito(int32_t numero, int32_t empresa);

    // The person columns and their join (client or employee) go with the
    // condition stored in the request.
    rt::Variant ConsultaExtratoFinanceiroReceber(dtoExtratoFinanceiro& dto, const std::string& colunas,
                                                 const std::string& juncaoPessoa);
    rt::Variant ConsultaExtratoFinanceiroPagar(dtoExtratoFinanceiro& dto);
    bool RodaExtrato(const std::string& sql, dtoExtratoFinanceiro& dto);
    bool PreencheObjetoExtratoFinanceiro(ado::Recordset& rs, dtoExtratoFinanceiro& dto);
    // A mass operation: every item of the collection (positions 1 to the
    // count) in one transaction, each title first checked as the search read
    // it, the first false undoing all. umItem gets the title's company;
    // feito names the operation in the refusal ("alterado", "excluído").
    bool EmMassa(std::string_view procedimento, std::string_view feito,
                 const std::shared_ptr<rt::Collection>& colecao,
                 const std::function<bool(const dtoAlteraFinanceiro& item, int32_t empresa)>& umItem);
    // The title locked; true while its balance and extension are those the
    // search read, else (changed or gone) refused with a message naming it.
    bool ComoPesquisado(const dtoAlteraFinanceiro& item, int32_t empresa, std::string_view feito);
    // The mass change's new document type written into the title's type link.
    bool LigacaoDoTipo(const dtoAlteraFinanceiro& item, int32_t empresa);

    std::string RetornaSQLComissaoPelaCarteira(const dtoTelaPlanilhaComissao& dto);
    std::string RetornaSQLBuscaUnificados(const std::string& comissao, const std::string& naoLido,
                                          const std::string& datas, const std::string& carteiras, int32_t vendedor,
                                          bool totais);
    std::string RetornaSQLBuscaUnificadosBaixados(const std::string& comissao, bool comEspecie,
                                                  const std::string& datas, const std::string& carteiras,
                                                  int32_t vendedor, bool totais);
};
