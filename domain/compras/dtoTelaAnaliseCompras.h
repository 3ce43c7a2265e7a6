#pragma once
// Request of the purchase analysis: which products to show and how to filter
// them, the order being built, and the rows found.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/movimentacao/cDPMovimentacao.h>

class cCondicao;

class dtoTelaAnaliseCompras : public rt::Object {
public:
    // Further filters. Each set keeps the filter with its text values in
    // capitals (accented letters too): a case-sensitive text comparison then
    // compares the value in capitals; the other comparisons, the columns and
    // the ordering stay as given.
    std::shared_ptr<cCondicao> CondicaoComplementar() const { return condicaoComplementar_; }
    void CondicaoComplementar(const std::shared_ptr<cCondicao>& condicao);
    std::shared_ptr<cCondicao> CondicaoOutros() const { return condicaoOutros_; }
    void CondicaoOutros(const std::shared_ptr<cCondicao>& condicao);
    std::shared_ptr<cCondicao> CondicaoAuxiliar() const { return condicaoAuxiliar_; }
    void CondicaoAuxiliar(const std::shared_ptr<cCondicao>& condicao);
    // The option chosen in each of the three filter lists.
    uint8_t FiltroAdicional = 0;
    uint8_t FiltroComplementar = 0;
    uint8_t FiltroOutro = 0;
    std::string CodProdutoConsRapida;  // product code of the quick lookup
    bool ProdutosPontoPedidoAlcancado = false;  // only products at their reorder point
    prop::CriadoNaLeitura<cDPMovimentacao> DPMovimentacao;  // the order being built
    prop::CriadoNaLeitura<rt::Collection> Produtos;  // the products found
    std::shared_ptr<cCondicao> Condicao;  // the main filter
    bool ProdutosAtivos = false;
    bool ProdutosEstoque = false;
    bool ProdutosComSugestao = false;
    bool ItensAbaixoEstoque = false;
    bool ApenasComGiro = false;
    bool AnaliseVendas = false;
    bool ProdutosComGiro = false;
    bool ProdutosCurvaABC = false;
    uint8_t TipoPesquisaFiltro = 0;
    bool AnaliseEstoque = false;
    int16_t QtdeDiasEstoque = 0;  // days of stock
    uint8_t FaltaOuExcesso = 0;  // shortage or excess
    bool PesquisaPorGrupo = false;
    bool PesquisaPorFornecedor = false;
    bool PesquisaPorFabricante = false;
    prop::CriadoNaLeitura<rt::Collection> colGeral;  // the result rows
    std::string ValorCurvaABC;  // the ABC classes chosen
    int32_t ValorGiro = 0;  // turnover threshold
    uint8_t ComboFiltroMovimentacao = 0;  // the movement filter chosen
    int16_t ValorDiasMovimentacao = 0;  // its number of days

private:
    std::shared_ptr<cCondicao> condicaoComplementar_;
    std::shared_ptr<cCondicao> condicaoOutros_;
    std::shared_ptr<cCondicao> condicaoAuxiliar_;
};
