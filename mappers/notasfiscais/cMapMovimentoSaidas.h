#pragma once
// The outgoing fiscal documents the point of sale writes, read: the
// issued-invoices listings and their filter builder, the returns' invoices,
// the sales-tax, commission and monthly-sales queries, and the fill of the
// ABC(D) curve's work table. Raises one level of the shared connection for
// its life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/RefOpcional.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ado {
class Recordset;
}
class dtoTelaRelCurvaABCD;

class cMapMovimentoSaidas : public cMapeador, public cIMapMovimentoSaidas {
public:
    cMapMovimentoSaidas();

    // --- Issued-invoices listings ---
    // The condition of each document kind wanted, from the screen's
    // choices, left in the request (SqlSaidas ... SqlDenegadas).
    rt::Variant ObtemDadosListagemNotasEmitidas(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaidas) override;
    // Each list: the documents of strCondicao (none: the document whose
    // sequencia is lngPKCodigo, and the caller's condition becomes that),
    // one cDPMovimentoProdutos per row under the running number.
    bool ObtenhaMovimentoSaidaVendas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                     RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {}) override;
    bool ObtenhaMovimentoCanceladasVendas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                          RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {}) override;
    bool ObtenhaMovimentoDenegadasVendas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                         RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {}) override;
    bool ObtenhaMovimentoAjusteVendas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                      RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {},
                                      RefOpcional<bool> bolAjuste = {}) override;
    bool ObtenhaMovimentoDevolvidasVendas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                          RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {},
                                          RefOpcional<bool> bolAjuste = {}) override;
    // The notes of one kind of the listing as they print: 0 sales, 1
    // cancelled, 2 returned, 3 adjustment, 4 denied notes, the rows and the
    // condition as the Obtenha lists take them.
    std::shared_ptr<LinhasRelatorio> LinhasDaListagem(int32_t especie, std::shared_ptr<cCondicao>& condicao) override;
    // One row object from the current row, added under lngKey.
    bool PreencheObjeto(rt::Collection& colColecao, int32_t lngKey, ado::Recordset& GBRecordSet);
    static rt::ObjectPtr MovimentoDaLinha(ado::Recordset& rs, int32_t lngKey);
    std::string BuscaNotasDevolvidas(int32_t lngIDNotaDevolucao) override;
    std::string BuscaNotasDevolvidasComVendedor(int32_t lngIDNotaDevolucao) override;
    bool ExisteDocumentosPendentesEmContingenciaOffLine(int32_t& lngEmpresa) override;

    // --- Sales tax, commission and monthly sales ---
    bool ObtemRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>& RelPisCofins) override;
    // The same rows from a cursor of their own, made as the report prints
    // them; nothing when the statement was refused (reported).
    std::shared_ptr<LinhasRelatorio> LinhasRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>& RelPisCofins) override;
    void PreencheCBORelPisCofins(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                 std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    bool ObtenhaDadosRelatorioProtege(std::shared_ptr<rt::Collection>& colColecao,
                                      const std::shared_ptr<cCondicao>& strCondicao) override;
    // The same rows from a cursor of their own, made as the listing prints
    // them; nothing when the statement was refused (reported).
    std::shared_ptr<LinhasRelatorio> LinhasRelatorioProtege(const std::shared_ptr<cCondicao>& condicao) override;
    bool ObtemDadosRelVendaComissao(std::shared_ptr<dtoRelVendasComissao>& dtoRelVendaCom) override;
    std::shared_ptr<LinhasRelatorio> LinhasRelVendaComissao(std::shared_ptr<dtoRelVendasComissao>& dtoRelVendaCom) override;
    bool RetornaValorVendaMesAno(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) override;

    // --- The ABC(D) curve's side (not of the interface) ---
    // Builds dto.Condicao and fills the company's rows of curva_abcd_tmp.
    bool ConcateDadosCurvaABCProdutos(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaRelCurvaABC);
    // The last entry date of every work row of the company.
    bool AtualizaDadosCurvaABCProdutos(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaRelCurvaABC);

private:
    // How a list reads its kind of document.
    struct Lista;
    static const Lista& ListaDa(int32_t especie);
    std::string SqlDaLista(const Lista& lista, int32_t lngPKCodigo, std::shared_ptr<cCondicao>& condicao);
    bool Lista_(std::string_view procedimento, const Lista& lista, int32_t lngPKCodigo,
                std::shared_ptr<rt::Collection>& colColecao, RefOpcional<std::shared_ptr<cCondicao>>& strCondicao);
    // The commission rows of the listing, one per sale and seller, without
    // an order: dto.Condicao set from the request.
    std::string SqlVendaComissao(dtoRelVendasComissao& dto);
    // The suppliers of one sale: "NomeFornecedor", "Valor", "Percentual".
    std::shared_ptr<rt::Collection> BuscaFornecedoresVenda(int32_t empresa, int32_t sequencia);
};
