#pragma once
// The product mapper: products are registered outside this system; it
// reads them and changes a few of their columns. Here: the changed marker
// that sends a product to the points of sale again, the bulk setting of one
// flag, the automatic-scale list, the counts and the movement-block check;
// the product reads (cMapProduto_Consultas.cpp).
// Raises one level of the shared connection for its life. Its long
// calculations (the purchase suggestion and the ABC(D) curve,
// mappers/compras/) keep three progress members that the screen's timer
// reads through RetornaDadosProgressBar while they run: each phase sets its
// text and total, starts the count at 0 and adds 1 per row.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapProduto.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class cMapProduto : public cMapeador, public cIMapProduto {
public:
    cMapProduto();

    // alterar = 'S' and its audit row; True only when both were written
    // (an unknown code writes neither).
    rt::Variant MarcarProdutoComoAlterado(std::string& strCodigoProduto, std::string& strDescricaoProduto,
                                          std::string& strTela) override;
    // The flag of dtoConsultaProd.ModoTrabalho (1 inativo, 2 envia_pocket, 3
    // bloqueia_movimentacao, 4 disponivel_ecommerce) of each product by
    // position, with today's date and the changed marker. The first product
    // without a row stops with False; the ones before it stay changed.
    bool AtualizaAtivacaoInativacaoProdutos(const std::shared_ptr<rt::Collection>& colColecao,
                                            const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProd) override;
    // Each product on the automatic-scale list exactly once when its
    // BalancaAutomatica is True, off it otherwise; each product's removal
    // and insert are one unit. The first failure stops with False.
    bool AtualizaProdutosBalancaAutomatica(const std::shared_ptr<rt::Collection>& colColecao,
                                           const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProd) override;
    // 0 every product, 1 the active ones, 2 the inactive ones.
    int32_t ObtemTotalProdutosCadastrados(int16_t& intCondicao) override;
    // strCodigoProdutos: product codes separated by commas. True, after
    // telling which, when one of them is blocked for movements.
    bool VerificaBloqueioMovimentacao(const std::string& strCodigoProdutos) override;

    // --- Reads (mappers/produtos/cMapProduto_Consultas.cpp) ---
    // The product lookup: Codigo (any text) selects that product, else the
    // caller's condition over the lookup's own fields (the supplier and
    // manufacturer joins follow its columns), else every product; active
    // ones unless BuscaInativos; the filters of dtoConsultaProduto.
    // Products keyed by code, each with its suppliers. A product without a
    // group, or whose group is not registered, is found too (a group field
    // with nothing typed lists it); the product reads find it as well.
    bool ObtemDadosProduto(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                           const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProduto = nullptr) override;
    // The product of cDPProdutos.Codigo, inactive ones too, replaces the
    // object; False (object untouched) when there is none.
    bool RetornaDPProduto(std::shared_ptr<cDPProduto>& cDPProdutos);
    // An empty new product when the code names none.
    std::shared_ptr<cDPProduto> ObterInformacoesProduto(std::string& strCodigoProduto) override;
    std::shared_ptr<cDPProduto> obtemProdutoConsumo(std::string& strCodigoProduto) override;
    // Nothing when the code names no product.
    std::shared_ptr<cDPProduto> retornaDPProdutoSemFornecedorProduto(const std::string& strCodigoProduto);
    // The listing: the condition over the lookup's own fields, Ordenacao one
    // of their columns (" DESC" allowed); Nothing for no product. The counts
    // of active and inactive products are set either way.
    std::shared_ptr<rt::Collection> obtenhaListagemProdutos(std::shared_ptr<dtoListProduto>& dtoListagem) override;
    // The same products from a cursor of their own, each made (its discount
    // steps read on the shared connection) as the layout reads it; the
    // counts are set before the first. Nothing when the statement was
    // refused (reported).
    std::shared_ptr<LinhasRelatorio> LinhasListagemProdutos(std::shared_ptr<dtoListProduto>& dtoListagem) override;
    void PreencheComboPesquisaProduto(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                      std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    // The open recordset (column embalagem) of a product sold in whole
    // packages only.
    std::shared_ptr<ado::Recordset> ValidaBloqueioEmbalagem(const std::string& strCodProduto) override;
    bool MontaConsultaRelPedidosCompras(std::shared_ptr<dtoTelaRelPedidosCompra>& dtoTela) override;
    // The candidates of the tax-group change keyed by code.
    bool MontaConsultaTributacaoProduto(std::shared_ptr<dtoTelaAlteraGrupoTribProduto>& dtoTela,
                                        const std::shared_ptr<cCondicao>& strCondicao) override;
    // The tax group and/or NCM of each product, with its audit row, in one
    // transaction.
    bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool bolAtualizaTributacao, bool bolAtualizaNCM) override;

    // The product lookup's search fields.
    static const std::vector<CampoPesquisa>& CamposPesquisa();

    // --- Purchase suggestion (mappers/compras/cMapProduto_SugestaoCompras.cpp) ---
    bool MontaConsultaSugestaoComprasGiro(std::shared_ptr<dtoTelaCalcSugestaoCompras>& dtoTelaSugCompras) override;
    void RetornaDadosProgressBar(int32_t& lngTotalRegistro, int32_t& lngRegistro, std::string& strDescBarras) override;

    // --- Purchase analysis (mappers/compras/cMapProduto_AnaliseCompras.cpp) ---
    bool MontaConsultaAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) override;
    bool MontaConsultaFiltrosAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) override;
    void PreencheComboPesquisaAnaliseCompras(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                             std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;

    // --- ABC(D) curve (mappers/compras/cMapProduto_CurvaABCD.cpp) ---
    bool IniciaCalculoCurvaABC(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaRelCurvaABC) override;
    void PreencheComboCurvaABCD(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;

private:
    std::shared_ptr<cDPProduto> LeUmProduto(const std::string& sql, int leitura);
    void CarregaDescontos(cDPProduto& produto);
    // The listing's statement (its condition and order checked against the
    // lookup's fields), and the store's counts of active and inactive
    // products set in the request.
    std::string SqlListagemProdutos(const dtoListProduto& d);
    void ContaProdutosCadastrados(dtoListProduto& d);
    // A phase of a long calculation begins: its text and total, count 0.
    void IniciaFase(std::string_view texto, int32_t total);
    void AvancaFase() { ++registroAtual_; }

    // Purchase suggestion, by phase, over the working records of one call.
    struct ProdutosSugestao;
    bool CalculoSugestaoComprasGiro(dtoTelaCalcSugestaoCompras& dto, const std::string& juncao,
                                    ProdutosSugestao& produtos);
    bool ObtendoVendaPeriodoAnaliseCompra(dtoTelaCalcSugestaoCompras& dto, ProdutosSugestao& produtos);
    bool CalculaeAtualizaAnalisedeCompras(dtoTelaCalcSugestaoCompras& dto, ProdutosSugestao& produtos);

    // Purchase analysis: the load of the products of the finished condition.
    bool ObtemDadosAnaliseCompras(dtoTelaAnaliseCompras& dto, const std::string& juncao, const std::string& where);

    // ABC(D) curve, by step.
    struct ClasseCurva {
        std::string letra;
        int32_t quantidade = 0;
        double total = 0;
    };
    bool CalculaCurvaABC(dtoTelaRelCurvaABCD& dto, std::vector<ClasseCurva>& classes);
    bool ObtemDadosCURVAABC(dtoTelaRelCurvaABCD& dto, const std::vector<ClasseCurva>& classes);

    int32_t totalRegistro_ = 0;
    int32_t registroAtual_ = 0;
    std::string descBarras_;
};
