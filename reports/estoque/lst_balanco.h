#pragma once
// The stock-taking report filter ("Relatório de Balanço"): one of the
// store's stock-takings (newest first), the products restricted by a list
// of products, groups, brands, manufacturers or suppliers (a range, a
// choice or codes left out), the grouping and whether only the changed
// quantities print. "Imprimir" fills a new request around the chosen
// stock-taking, the controller loads its items and the layout shows them,
// modeless.
//
// A request that does not fill (no list condition, an error on the way)
// prints nothing: the previous print's stock-taking or condition is never
// printed in its place. With no stock-taking to choose "Imprimir" is
// disabled.

#include <reports/cTelaFiltroRelatorio.h>

#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cCtrlRelBalanco;
class cDPMetaDados;
class cDPParametrosSistema;
class dtoRelBalanco;
class dtoTelasConsulta;

class lst_balanco : public cTelaFiltroRelatorio {
public:
    lst_balanco();
    ~lst_balanco() override;

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Frame fraBalanco{this, "fraBalanco"};
    ui::ComboBox cbo_balancosexecutados{this, "cbo_balancosexecutados", fraBalanco};
    ui::Label lbl_descricao{this, "lbl_descricao"};
    ui::ComboBox cbo_selecionar{this, "cbo_selecionar"};
    ui::CommandButton cmd_adiciona{this, "cmd_adiciona"};
    ui::TextBox txt_produto{this, "txt_produto"};
    ui::OptionButton opt_inicial_final{this, "opt_inicial_final"};
    ui::OptionButton opt_selecao{this, "opt_selecao"};
    ui::OptionButton opt_omitir{this, "opt_omitir"};
    ui::ListBox list_filtros{this, "list_filtros"};
    ui::Frame fraAgrupador{this, "fraAgrupador"};
    ui::ComboBox cboAgrupador{this, "cboAgrupador", fraAgrupador};
    ui::CheckBox chk_alteracao{this, "chk_alteracao"};

    // The request of the last print that filled, or none.
    std::shared_ptr<dtoRelBalanco> Requisicao() const { return dto_; }
    // Fills a new request from the screen; none when it did not fill.
    std::shared_ptr<dtoRelBalanco> PreenchedtoRelBalanco();
    void Imprimir();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    void PreencheComboPesquisa();
    void PreencheControleBalancoExecutados();
    void Selecionar_Click();
    void Adiciona_Click();
    void Produto_Enter();
    // A chosen record into the list: the brand alone for kind 2, otherwise
    // "code - text".
    void PreencheItemListFiltros(const std::string& codigo, const std::string& texto);
    int Tipo() const;

    std::shared_ptr<dtoRelBalanco> dto_;
    std::shared_ptr<cCtrlRelBalanco> controlador_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::shared_ptr<dtoTelasConsulta> balancos_;
    std::shared_ptr<cColecaoMetaDados> campos_;
    std::vector<std::shared_ptr<cDPMetaDados>> definicoes_;
};
