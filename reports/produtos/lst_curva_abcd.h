#pragma once
// The ABC(D) curve filter ("Curva ABCD - Produtos"): the period, the measure
// ranked (revenue, quantity or profitability), the share of the products in
// each class, a filter list of one kind (group, product, brand, supplier,
// seller or client) and the switches of the calculation. "Imprimir" refills
// the screen's one request, the controller checks it and runs the
// calculation, which writes each product's class and hands back the rows,
// and the layout shows them with the screen's modality.
//
// A date box that holds no date stops the print before the controller, so a
// calculation never runs on the previous print's period and classes. While a
// calculation runs (it yields to the message loop), a second print and the
// closing of the screen are refused; a 5 ms timer shows its progress.

#include <reports/cTelaFiltroRelatorio.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cCtrlRelCurvaABCProd;
class cColecaoMetaDados;
class cDPMetaDados;
class dtoTelaRelCurvaABCD;

class lst_curva_abcd : public cTelaFiltroRelatorio {
public:
    // The filter kinds by their position in the controller's list.
    enum Tipo : int32_t { PorGrupo = 0, PorProduto, PorMarca, PorFornecedor, PorVendedor, PorCliente };

    lst_curva_abcd();
    ~lst_curva_abcd() override;

    // The modality of the screen, kept for the layout (1 modal).
    uint8_t bytModalRel = 0;

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Label lblDataInicial{this, "lblDataInicial"};
    ui::DateBox msk_data_i{this, "msk_data_i"};
    ui::Label lblDataFinal{this, "lblDataFinal"};
    ui::DateBox msk_data_f{this, "msk_data_f"};
    ui::Label lblAnalise{this, "lblAnalise"};
    ui::ComboBox cbo_analise{this, "cbo_analise"};
    ui::Label lbl_descricao{this, "lbl_descricao"};
    ui::ComboBox cbo_selecionar{this, "cbo_selecionar"};
    ui::CommandButton cmd_adiciona{this, "cmd_adiciona"};
    ui::TextBox txt_produto{this, "txt_produto"};
    ui::OptionButton opt_inicial_final{this, "opt_inicial_final"};
    ui::OptionButton opt_selecao{this, "opt_selecao"};
    ui::OptionButton opt_omitir{this, "opt_omitir"};
    ui::ListBox list_filtros{this, "list_filtros"};
    // The class letters, one over each class's box.
    ui::Label lblClasseA{this, "lblClasseA"};
    ui::Label lblClasseB{this, "lblClasseB"};
    ui::Label lblClasseC{this, "lblClasseC"};
    ui::Label lblClasseD{this, "lblClasseD"};
    ui::TextBox txt_classe_A{this, "txt_classe_A"};
    ui::TextBox txt_classe_B{this, "txt_classe_B"};
    ui::TextBox txt_classe_C{this, "txt_classe_C"};
    ui::TextBox txt_classe_D{this, "txt_classe_D"};
    ui::Label lblIgual{this, "lblIgual"};
    ui::Label lbl_total_classes{this, "lbl_total_classes"};
    ui::Label lblFiltrarQuantidade{this, "lblFiltrarQuantidade"};
    ui::TextBox txt_quantidadeprod{this, "txt_quantidadeprod"};
    ui::Label lblProdutos{this, "lblProdutos"};
    ui::CheckBox chk_produtos_vendas{this, "chk_produtos_vendas"};
    ui::CheckBox chk_devolucao{this, "chk_devolucao"};
    ui::CheckBox chk_outras_saidas{this, "chk_outras_saidas"};
    ui::CheckBox chk_impostos{this, "chk_impostos"};
    ui::CheckBox chk_estoque{this, "chk_estoque"};
    ui::ProgressBar barra{this, "barra"};
    ui::Label lbl_status{this, "lbl_status"};
    ui::Timer Timer{this, "Timer"};

    // The request of the screen's prints (made at the first use).
    std::shared_ptr<dtoTelaRelCurvaABCD> Requisicao();
    // The sum of the four class boxes as whole numbers.
    int32_t CalculaPorcentagemClasseCurvaABC() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    std::shared_ptr<cCtrlRelCurvaABCProd> Controlador();
    void PreencheComboPesquisa();
    int32_t TipoSelecionado() const;
    void cbo_selecionar_Click();
    void cmd_adiciona_Click();
    void AdicionaMarca();
    void PreencheItemListFiltros(const std::string& codigo, const std::string& texto);
    void ClasseAlterada(ui::TextBox& classe);
    bool PreencheObjeto();
    void PreencheFiltroPrincipal();
    void Imprimir();
    void Timer_Tick();

    std::shared_ptr<dtoTelaRelCurvaABCD> dto_;
    std::shared_ptr<cCtrlRelCurvaABCProd> controlador_;
    std::shared_ptr<cColecaoMetaDados> campos_;
    std::vector<std::shared_ptr<cDPMetaDados>> tipos_;
    bool calculando_ = false;
};
