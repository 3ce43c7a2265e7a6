#pragma once
// The delinquency band sets of the overdue-by-age report: every set in a
// grid, one edited at a time in the boxes (a description, the first day
// count, the number of bands and the days per band). cCtrlTelaFaixaPeriodo
// asks before each write and shows its outcome. No function keys.

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <memory>
#include <utility>
#include <vector>

class cCtrlTelaFaixaPeriodo;
class cDPFaixaPeriodoInadimplencia;

class cadastro_faixaPeriodoInadimplencia : public ui::Form {
public:
    cadastro_faixaPeriodoInadimplencia();
    ~cadastro_faixaPeriodoInadimplencia() override;

    ui::Label lbl_titulo{this, "lbl_titulo"};
    ui::Grid gridFaixaPeriodo{this, "gridFaixaPeriodo", ui::GridFamily::List};
    ui::Label lblIdentificador{this, "lblIdentificador"};
    ui::TextBox txt_identificador{this, "txt_identificador"};
    ui::Label lblDescricao{this, "lblDescricao"};
    ui::TextBox txt_descricao{this, "txt_descricao"};
    ui::Label lblDiasInicial{this, "lblDiasInicial"};
    ui::TextBox txt_diasInicial{this, "txt_diasInicial"};
    ui::Label lblQtdeFaixas{this, "lblQtdeFaixas"};
    ui::TextBox txt_qtdeFaixas{this, "txt_qtdeFaixas"};
    ui::Label lblQtdeDiasFaixa{this, "lblQtdeDiasFaixa"};
    ui::TextBox txt_qtdeDiasFaixa{this, "txt_qtdeDiasFaixa"};
    ui::CommandButton ubInserir{this, "ubInserir"};
    ui::CommandButton ubAlterar{this, "ubAlterar"};
    ui::CommandButton ubExcluir{this, "ubExcluir"};
    ui::CommandButton ubSalvar{this, "ubSalvar"};
    ui::CommandButton ubCancelar{this, "ubCancelar"};
    ui::CommandButton ubSair{this, "ubSair"};

    // 0 none, 1 inserting, 2 changing.
    int Modo() const noexcept { return modo_; }

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    cCtrlTelaFaixaPeriodo& Controlador();
    std::string Origem(const char* rotina) const { return Caption() + " - " + rotina; }
    void formaGridFaixaPeriodo();
    void PreencheGridFaixa();
    void liberaCampos(bool liberar);
    void liberaBotoesEdicao(bool navegando);
    void limpaCampos();
    bool validaCampos();
    // The three count boxes, each with the name its refusals give it.
    std::vector<std::pair<ui::TextBox*, const char*>> Contagens();
    std::shared_ptr<cDPFaixaPeriodoInadimplencia> preencheDPFaixaPeriodo();
    void preencheCamposPelaGrid(int linha);
    void ubInserir_Click();
    void ubAlterar_Click();
    void ubExcluir_Click();
    void ubSalvar_Click();
    void ubCancelar_Click();

    int modo_ = 0;
    std::unique_ptr<cCtrlTelaFaixaPeriodo> ctrl_;
};
