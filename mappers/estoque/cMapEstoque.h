#pragma once
// The stock of a company rebuilt: the normal processing (quantity on hand
// from the latest inventory before the start plus every movement since, in
// one transaction behind the lock row of estoque), the in-transit and the
// production quantities, one product's quantity, and the count adjustment.
// Long loops yield once per row and keep three progress members that the
// screen's timer reads through RetornaDadosProgressBar.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapEstoque.h>

#include <rt/Date.h>
#include <rt/Variant.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>

class cDPBalanco;
class cMontadorUpdate;
class cDPItemBalanco;
class cDPItemInventario;

class cMapEstoque : public cMapeador, public cIMapEstoque {
public:
    // How CalculaSaldoIndustria compares a production order's date.
    enum class ComparacaoData { Ate, Antes, No, Depois, APartir };

    cMapEstoque();

    // True after a commit. With ProcPeloInventario nothing is written to
    // estoque: the computed items are in DPInventario.ItemInventario. The
    // three processings take a product without a group, or whose group is
    // not registered, as any other (a condition on the group leaves it out).
    bool ProcessaEstoqueNormal(std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque) override;
    bool ProcessaEstoqueTransito(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque) override;
    bool ProcessaEstoqueIndustria(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque) override;
    void RetornaDadosProgressBar(int32_t& lngRegistroTotal, int32_t& lngRegistroUn,
                                 std::string& strDescBarras) override;
    bool ObtenhaEstoque(std::shared_ptr<cDPEstoque>& DPEstoque) override;

    // The product set (services never; inactive ones only with
    // bolBuscaInativo) with the opening inventory's quantity, added to the
    // request's inventory; dtaDataInventario the opening inventory's date
    // (the empty date when there is none).
    bool PreencheColecaoProcessamentoEstoque(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque,
                                             bool bolBuscaInativo, const std::shared_ptr<const cCondicao>& strCondicao,
                                             rt::Date& dtaDataInventario);
    // True when the inventory found is before the start date; otherwise the
    // message and False.
    bool ValidaDataSaldoInicialLocalizado(const rt::Date& dtaDataLocalizada, const rt::Date& dtaDataInicial);
    // Every movement of the period summed per product by the database and
    // added to the items; products the items lack are loaded together.
    bool CalculaSaldoAnteriorII(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque);
    // The open production raw-material quantity of one product (0 when none).
    rt::Variant CalculaSaldoIndustria(const rt::Date& x_data, const std::string& x_codigo, ComparacaoData x_equacao,
                                      int32_t lngEmpresa);

    // The count adjustment: every counted product whose count differs from
    // its stock gets the count in estoque and a correction row, in batches
    // of 2,001. No transaction of its own.
    bool AtualizaAcertoEstoque(const std::shared_ptr<cDPBalanco>& DPBalanco);
    bool AtualizaAcertoEstoqueDuploouContabil(const std::shared_ptr<cDPBalanco>& DPBalanco);

    // The product-set read and the movement query of a processing, as they
    // are sent (a benchmark sends them straight to compare).
    static std::string SqlProdutos(const dtoTelaProcessamentoEstoque& dto, bool bolBuscaInativo,
                                   const std::shared_ptr<const cCondicao>& condicao);
    static std::string SqlMovimentacao(const dtoTelaProcessamentoEstoque& dto);

    // "mm/yyyy" or "dd/mm/yyyy", day first; the empty date for anything else.
    static rt::Date LeData(std::string_view texto);

private:
    bool iniciaBlocoProcessamentoEstoque(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dto);
    bool AtualizaEstoqueProcessado(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dto);
    void ObterCustoPosteriorVariacaoPreco(cDPItemInventario& item, const rt::Date& dataFinal);
    std::string PersistiDadosMovimentacaoAcertoEstoque(const cDPItemBalanco& item, const rt::Currency& diferenca,
                                                       int32_t empresa);
    // The active, non-service products with a stock row of the company for
    // the transit and industry processings: code and the column asked.
    std::shared_ptr<ado::Recordset> ProdutosAtivos(const dtoTelaProcessamentoEstoque& dto, std::string_view coluna);
    // Runs the batch built in montador on the company's rows; False when it
    // failed or changed no row.
    // The transit and industry processings: each active product's column
    // written with what calcula gives (nothing ends the walk with False).
    bool PorProduto(const dtoTelaProcessamentoEstoque& dto, const char* coluna, const std::string& tipo,
                    const std::function<std::optional<double>(std::string&)>& calcula);
    bool GravaLote(cMontadorUpdate& montador, int32_t empresa);
    void Fase(std::string texto, int32_t total);

    int32_t lngRegistroTotal_ = 0;
    int32_t lngRegistroUn_ = 0;
    std::string strDescBarras_;
};
