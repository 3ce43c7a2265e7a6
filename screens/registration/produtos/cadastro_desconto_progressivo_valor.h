/*
 * Declares a modal form whose controls are public members and whose state is private. The grid
 * holds the tiers, faixas_ moves them between boxes and rows, and the controller loads and stores
 * them. ativado_ keeps the load to the first activation.
 */
#pragma once
// The store's progressive discounts by sale total: the whole table is
// edited in the grid (added, changed, removed) and saved at once through
// cCtrlDescontoProgressivo, which replaces every stored tier. Shown modal.

#include <screens/registration/frame/GradeFaixasDesconto.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

// Forward declarations are enough here because these types are held only through smart pointers
// and references.
class cCtrlDescontoProgressivo;
class cDPEmpresas;

class cadastro_desconto_progressivo_valor : public ui::Form {
public:
    cadastro_desconto_progressivo_valor();
    // Defined in the source file, where cCtrlDescontoProgressivo is complete; unique_ptr cannot
    // delete an incomplete type.
    ~cadastro_desconto_progressivo_valor() override;

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Label lblValorVenda{this, "lblValorVenda"};
    ui::TextBox txt_ValorVenda{this, "txt_ValorVenda"};
    ui::Label lblPercentualDesconto{this, "lblPercentualDesconto"};
    ui::TextBox txt_PercentualDesconto{this, "txt_PercentualDesconto"};
    ui::Label lblPercentualApresentacao{this, "lblPercentualApresentacao"};
    ui::TextBox txt_PercentualApresentacao{this, "txt_PercentualApresentacao"};
    ui::CommandButton cmdAdicionar{this, "cmdAdicionar"};
    // Has no initialiser here: the constructor supplies its grid family.
    ui::Grid ufgListagem;
    ui::Panel ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::Label lblF6{this, "lblF6", ugbPainel};
    ui::CommandButton ubSair{this, "ubSair", ugbPainel};
    ui::Label lblF7{this, "lblF7", ugbPainel};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlDescontoProgressivo& Controlador();
    void Pesquisar();
    void PreencherTela(const std::shared_ptr<rt::Collection>& passos);
    void PreencherCamposComValordaGrade();
    void cmdAdicionar_Click();
    std::shared_ptr<rt::Collection> PreencherDominioProblema();
    void ubSalvar_Click();
    void LimparCampoValores();
    void ufgListagem_KeyDown(int& KeyCode);

    bool ativado_ = false;
    // Must stay below the boxes, the button and the grid. Members are built in declaration order,
    // and this one is constructed from those controls.
    desconto_progressivo::GradeFaixasDesconto faixas_;
    std::unique_ptr<cCtrlDescontoProgressivo> ctrl_;
    // Fetched in Form_Load and released in Form_Unload; its code is stamped on each tier when
    // saving.
    std::shared_ptr<cDPEmpresas> empresa_;
    ui::FunctionKeys teclas_;
};
