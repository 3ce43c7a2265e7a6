#pragma once
// Releases and blocks of products: the user picks a work mode (which product
// switch), searches products (inactive ones too), marks the rows whose
// switch must be on and saves; every listed product then gets its row's
// mark. The work goes to cCtrlInativaProdutos.
//
//     ui::DefaultInstance<frm_cadastro_inativo>().Show(ui::Modality::Modeless);

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <memory>
#include <string>
#include <vector>

class cCtrlInativaProdutos;
class cColecaoMetaDados;
class cDPEmpresas;
class cDPMetaDados;
class cDPParametrosSistema;
class dtoTelaConsultaProdutos;
class dtoTelasConsulta;

class frm_cadastro_inativo : public ui::Form {
public:
    frm_cadastro_inativo();
    ~frm_cadastro_inativo() override;

    ui::ImageList ilsIcons{this, "ilsIcons"};
    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Frame Frame1{this, "Frame1"};
    ui::Label lblModo{this, "lblModo", Frame1};
    ui::ComboBox cboModoTrabalho{this, "cboModoTrabalho", Frame1};
    ui::CheckBox chk_quantidade{this, "chk_quantidade", Frame1};
    ui::CheckBox chk_apenasprodutosmarcados{this, "chk_apenasprodutosmarcados", Frame1};
    ui::Label lblCampo{this, "lblCampo", Frame1};
    ui::ComboBox cbo_campo{this, "cbo_campo", Frame1};
    ui::Label lblCriterio{this, "lblCriterio", Frame1};
    ui::ComboBox cbo_criterio{this, "cbo_criterio", Frame1};
    ui::Label lblCondicao{this, "lblCondicao", Frame1};
    ui::TextBox txt_condicao{this, "txt_condicao", Frame1};
    ui::Grid grdOutlook;

    // The products of the last search, by code.
    std::shared_ptr<dtoTelasConsulta> Pesquisa() const { return dtoTelasCons_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlInativaProdutos& Controlador();
    void Ativa();
    void PreencheComboPesquisa();
    void FormataGridPesquisa();
    void VisibilidadeDeCamposTela();
    void PreencheObjeto();
    void Pesquisar();
    void PreencheGridOCX();
    void MarcarDesmarcar(const char* chave);
    void Salvar();
    void Toolbar1_ButtonClick(const ui::ToolbarButton& botao);
    int ColunaMarca() const;
    int ColunaCodigo() const;

    bool reativacao_ = false;
    std::unique_ptr<cCtrlInativaProdutos> ctrl_;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::shared_ptr<dtoTelasConsulta> dtoTelasCons_;
    std::shared_ptr<dtoTelaConsultaProdutos> dtoConsultaProd_;
    std::shared_ptr<cColecaoMetaDados> campos_;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados_;
    ui::FunctionKeys teclas_;
};
