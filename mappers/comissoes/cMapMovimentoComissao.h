#pragma once
// The commission of sold items, of returned items and the manual
// adjustments (tb_movimento_comissao) with each participant's share
// (tb_movimento_comissao_participante); the participant commission report,
// the sales without commission, the commission listing by sale item and
// the rows of the commission export file.
//
// Keys are the highest of the table + 1 (see MapeadorComissoes). The save
// of a movement is one statement; the save of its participant rows is one
// unit, stopped and answered at its first failure; so is the delete of the
// commission of a sold item. The reports take the screen's filters as one
// structured condition per statement (FiltrosComissao.h).

#include <mappers/comissoes/FiltrosComissao.h>
#include <mappers/comissoes/MapeadorComissoes.h>

#include <domain/interfaces/cIMapMovimentoComissao.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class cDPMovimentoComissaoParticipante;

class cMapMovimentoComissao : public MapeadorComissoes, public cIMapMovimentoComissao {
public:
    cMapMovimentoComissao() : MapeadorComissoes("cMapMovimentoComissao") {}

    // Inserted when Identificador is 0 (a movement without a sold item goes
    // in without fk_item_venda), updated otherwise (data_movimento kept).
    std::shared_ptr<cDPRetorno> SalvarMovimentoComissao(std::shared_ptr<cDPMovimentoComissao>& DPMovCom) override;
    // All rows or none under the movement lngIdMovCom; an empty collection
    // answers Resultado false with no message and writes nothing.
    std::shared_ptr<cDPRetorno> SalvarMovimentoComissaoParticipante(std::shared_ptr<rt::Collection>& colecao,
                                                                    int32_t& lngIdMovCom) override;
    // The listing by sale item: sold and returned items with a commission
    // movement and the manual adjustments, each with its participant rows.
    std::shared_ptr<rt::Collection> ObterComissaoVendas(std::shared_ptr<rt::Collection>& colFiltros) override;
    std::shared_ptr<cDPRetorno> ExcluirMovComissaoParticipante(int32_t& lngIdMovComPart) override;
    // TipoRelatorio 0 by participant then product, 1 by product then
    // participant; any other is refused (reported, nothing answered).
    std::shared_ptr<rt::Collection> ObterRelatorioComissao(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) override;
    // The same rows from a cursor of their own, made as the report asks for
    // them (the count read first); nothing when the statement was refused.
    std::shared_ptr<LinhasRelatorio> LinhasRelatorioComissao(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) override;
    // The movement of a sold item with every stored column and its
    // participant rows; Identificador 0 when the item has none.
    std::shared_ptr<cDPMovimentoComissao> ObterDPMovComissaoVendas(int32_t& lngIdVenda) override;
    // Its participant rows and its movements, both or neither.
    std::shared_ptr<cDPRetorno> ExcluirMovimentoComissaoPeloIdVenda(int32_t& lngIdVenda) override;
    std::shared_ptr<rt::Collection> ObterVendasNaoComissionadas(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) override;
    // The same rows from a cursor of their own (the count read first);
    // nothing when the statement was refused.
    std::shared_ptr<LinhasRelatorio> LinhasVendasNaoComissionadas(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) override;
    // Every sold and returned item of the filtered invoices, returns after
    // the sales, each with up to three commission participants.
    std::shared_ptr<rt::Collection> ObterDadosVendasComissaoParaArquivo(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) override;
    // The same lines from a cursor of their own, each with its participants
    // from the cursor's own row (one statement, one snapshot); nothing when
    // the statement was refused.
    std::shared_ptr<LinhasRelatorio> LinhasDadosVendasComissaoParaArquivo(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) override;

    // The next key of tb_movimento_comissao or _participante, 1 for an
    // empty one; 0 after an error (reported) or for another table.
    int32_t ObterNovoIdTabelasMovimentoComissao(std::string_view tabela);

private:
    std::shared_ptr<cDPRetorno> InserirMovimentoComissao(cDPMovimentoComissao& mov);
    std::shared_ptr<cDPRetorno> AtualizarMovimentoComissao(cDPMovimentoComissao& mov);
    std::shared_ptr<cDPRetorno> InserirMovimentoComissaoParticipante(cDPMovimentoComissaoParticipante& p,
                                                                     int32_t idMovimento, Chaves& novas);
    std::shared_ptr<cDPRetorno> AtualizarMovimentoComissaoParticipante(cDPMovimentoComissaoParticipante& p,
                                                                       int32_t idMovimento);
    bool ExcluirMovimentoComissaoParticipante(int32_t idMovComPart);
    bool ExcluirMovimentoComissaoParticipantePeloIdVenda(int32_t idVenda);
    // reported as ExcluirMovimentoComissaoPeloIdVenda
    bool ExcluiMovimentosPeloIdVenda(int32_t idVenda);
    // The participant rows of one movement, keyed "1", "2", ...
    std::shared_ptr<rt::Collection> ObterComissaoDosParticipantes(int32_t idMovimento);
    // The participants of the commission of one item (of a returned item
    // when devolucao), at most three, keyed "1" to "3".
    std::shared_ptr<rt::Collection> ObterComissaoDosParticipantePorItemVenda(int64_t idItem, bool devolucao);
    static rt::ObjectPtr LeParticipante(ado::Recordset& rs);

    // The filter conditions (FiltrosComissao.h); nothing when one was refused
    // (reported).
    std::shared_ptr<cCondicao> ObterFiltros(const rt::Collection& filtros, bool incluirTodos,
                                            const comissoes::ColunasFiltro& colunas);
    std::shared_ptr<cCondicao> ObterFiltrosComissaoAvulsa(const rt::Collection& filtros,
                                                          const comissoes::ColunasFiltro& colunas);
    // The sale-type word on the header's venda column; none for "Geral" and
    // any word not listed.
    std::shared_ptr<cCondicao> ObterFiltroTipoVenda(const std::string& palavra, const std::string& colunaVenda);

    std::string ObterSqlRelatorioComissao(dtoRelComissaoParticipante& pedido);
    std::string ObterSqlRelatorioVendaNaoComissionada(dtoRelComissaoParticipante& pedido);
    std::string ObterSqlComissaoVendas(const rt::Collection& filtros);
    // Without its order (kOrdemArquivo, which the callers add).
    std::string ObterSQLDadosVendasComissaoParaArquivo(dtoRelComissaoParticipante& pedido);

    std::shared_ptr<rt::Collection> PreencherColcaoRelatorioComissao(ado::Recordset& rs);
    std::shared_ptr<rt::Collection> PreencherColecaoVendasNaoComissionadas(ado::Recordset& rs);
    std::shared_ptr<rt::Collection> PreencherColcaoComissaoVendas(ado::Recordset& rs);
    std::shared_ptr<rt::Collection> PreencherDadosVendasComissaoParaArquivo(ado::Recordset& rs);

    // The statement built, run without a row limit and its rows filled from
    // a copy (the fillers query again for each row); nothing when building,
    // running or filling failed.
    std::shared_ptr<rt::Collection> Relatorio(const std::string& sql,
                                              std::shared_ptr<rt::Collection> (cMapMovimentoComissao::*preenche)(
                                                  ado::Recordset&));
};
