#pragma once
// The product listing filter ("Listagem de Produtos"): the kind (the plain
// listing or the products with progressive discounts), the order, the
// grouping, the status, and a filter list of products, groups, brands or
// tax groups counted as a range, a choice or codes left out. "Imprimir"
// (F1) refills the screen's one request with the condition and the order,
// the controller opens the products' cursor and the layout prints them as
// they are read, its preview modeless and only when they came whole; with
// no product found the listing opens empty. F2 closes the screen.

#include <reports/cTelaFiltroRelatorio.h>

#include <memory>
#include <string>

class cCondicao;
class cCtrlListProduto;
class dtoListProduto;

class list_produtos : public cTelaFiltroRelatorio {
public:
    list_produtos();
    ~list_produtos() override;

    ui::Label lblTela{this, "lblTela"};
    ui::Label lblTipoRelatorio{this, "lblTipoRelatorio"};
    ui::SuiteComboBox ucboTipoRelatorio{this, "ucboTipoRelatorio"};
    ui::Label lblOrdenacao{this, "lblOrdenacao"};
    ui::ComboBox cbo_ordenacao{this, "cbo_ordenacao"};
    ui::Label lblAgrupamento{this, "lblAgrupamento"};
    ui::ComboBox cbo_Agrupamento{this, "cbo_Agrupamento"};
    ui::Label lblStatus{this, "lblStatus"};
    ui::ComboBox cbo_status{this, "cbo_status"};
    ui::Frame fraFiltros{this, "fraFiltros"};
    ui::OptionButton opt_produto{this, "opt_produto", fraFiltros};
    ui::OptionButton opt_grupo{this, "opt_grupo", fraFiltros};
    ui::OptionButton opt_Marca{this, "opt_Marca", fraFiltros};
    ui::OptionButton opt_grupoTributacao{this, "opt_grupoTributacao", fraFiltros};
    ui::Frame fraCondicao{this, "fraCondicao"};
    ui::OptionButton opt_geral{this, "opt_geral", fraCondicao};
    ui::OptionButton opt_inicial_final{this, "opt_inicial_final", fraCondicao};
    ui::OptionButton opt_selecao{this, "opt_selecao", fraCondicao};
    ui::OptionButton opt_omitir{this, "opt_omitir", fraCondicao};
    ui::CommandButton btnAddFiltro{this, "btnAddFiltro", fraCondicao};
    ui::ListBox list_filtros{this, "list_filtros"};
    ui::CommandButton ubImprimir{this, "ubImprimir"};
    ui::CommandButton ubSair{this, "ubSair"};

    // The request of the screen's prints (made at the first use).
    std::shared_ptr<dtoListProduto> Requisicao();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    void btnAddFiltro_Click();
    // The list as a condition on the chosen kind's column; none when it
    // cannot be built (reported).
    std::shared_ptr<cCondicao> PreencheFiltroPrincipal();
    std::shared_ptr<cCondicao> obtenhaCondicao(const std::shared_ptr<cCondicao>& lista) const;
    std::string obtenhaOrdenacao() const;
    bool preencheDTO();
    void Imprimir();

    std::shared_ptr<dtoListProduto> dto_;
    std::shared_ptr<cCtrlListProduto> controlador_;
};
