#pragma once
// The PIS/COFINS report filter ("Relatório Pis/Cofins"): the period, the
// outgoing and incoming sides, a list of NCM codes (a range, a choice or
// codes left out), the PIS and COFINS situation codes and the grouping.
// "Imprimir" refills the screen's one request, the controller validates it
// and opens each side's rows, and the report prints them as they are read;
// its preview shows only when every side came whole.
//
// A date box that is empty or holds no valid date clears its date in the
// request, so the controller refuses the print rather than reuse the
// previous period.

#include <reports/cTelaFiltroRelatorio.h>

#include <memory>
#include <vector>

class cCtrlRelPisCofins;
class cColecaoMetaDados;
class cDPMetaDados;
class dtoRelPisCofins;

class lst_pisccofins : public cTelaFiltroRelatorio {
public:
    lst_pisccofins();
    ~lst_pisccofins() override;

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Label lblDataInicial{this, "lblDataInicial"};
    ui::Label lblDataFinal{this, "lblDataFinal"};
    ui::DateBox msk_data_i{this, "msk_data_i"};
    ui::DateBox msk_data_f{this, "msk_data_f"};
    ui::CheckBox chk_saidas{this, "chk_saidas"};
    ui::CheckBox chk_entradas{this, "chk_entradas"};
    ui::Label lbl_descricao{this, "lbl_descricao"};
    ui::ComboBox cbo_selecionar{this, "cbo_selecionar"};
    ui::TextBox txt_condicao{this, "txt_condicao"};
    ui::OptionButton opt_inicial_final{this, "opt_inicial_final"};
    ui::OptionButton opt_selecao{this, "opt_selecao"};
    ui::OptionButton opt_omitir{this, "opt_omitir"};
    ui::ListBox list_filtros{this, "list_filtros"};
    ui::Label lblCstPis{this, "lblCstPis"};
    ui::TextBox txtCstPis{this, "txtCstPis"};
    ui::ListBox lstCstPis{this, "lstCstPis"};
    ui::Label lblCstCofins{this, "lblCstCofins"};
    ui::TextBox txtCstCofins{this, "txtCstCofins"};
    ui::ListBox lstCstCofins{this, "lstCstCofins"};
    ui::Label lblAgrupador{this, "lblAgrupador"};
    ui::ComboBox cboAgrupador{this, "cboAgrupador"};

    // The request of the screen's prints (made at the first use).
    std::shared_ptr<dtoRelPisCofins> Requisicao();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    void PreencheComboPesquisa();
    void AdicionaNCM();
    void PreencheListFiltros();
    bool PreencheDtoTela();
    void PreencheFiltroPrincipal();
    void ObterFiltrosPisCofins();
    void Imprimir();
    std::shared_ptr<cCtrlRelPisCofins> Controlador();

    std::shared_ptr<dtoRelPisCofins> dto_;
    std::shared_ptr<cCtrlRelPisCofins> controlador_;
    std::shared_ptr<cColecaoMetaDados> campos_;
    std::vector<std::shared_ptr<cDPMetaDados>> definicoes_;
};
