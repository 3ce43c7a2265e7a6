#pragma once
// The stock reprocessing of the logged-in store: the store's own balance
// (from the last inventory found up to today), the quantity in transit or
// the quantity in production, for every product or for the products or
// product groups listed. The processing is the controller's; while it runs
// (letting the message loop in as it goes) a 30 ms timer shows its phase
// and progress, and a second run or the screen's closing is refused.
//
//     cDisplayMovimentos().ProcessamentoEstoque();   // modeless, once

#include <screens/movement/FacesTelas.h>
#include <screens/movement/ProgressoChamadaLonga.h>

#include <ui/Controls.h>
#include <ui/Form.h>

#include <memory>
#include <string>

class cCtrlProcessamentoEstoque;
class cDPEmpresas;
class dtoTelaProcessamentoEstoque;

class processamento_estoque : public face::TelaMovimento {
public:
    processamento_estoque();
    ~processamento_estoque() override;

    ui::ImageList imgToolbar{this, "imgToolbar"};
    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Frame Frame1{this, "Frame1"};
    ui::ComboBox cboTipoEstoque{this, "cboTipoEstoque", Frame1};
    ui::OptionButton opt_grupo{this, "opt_grupo", Frame1};
    ui::OptionButton opt_produto{this, "opt_produto", Frame1};
    ui::OptionButton opt_geral{this, "opt_geral"};
    ui::OptionButton opt_inicial_final{this, "opt_inicial_final"};
    ui::OptionButton opt_selecao{this, "opt_selecao"};
    ui::OptionButton opt_omitir{this, "opt_omitir"};
    ui::CommandButton btnAddFiltro{this, "btnAddFiltro"};
    ui::ListBox list_filtros{this, "list_filtros"};
    ui::Label Label6{this, "Label6"};
    ui::Label lbl_status{this, "lbl_status"};
    ui::ProgressBar barra{this, "barra"};
    ui::Timer Timer{this, "Timer"};

    // The request of the last run (a new one for every run).
    const std::shared_ptr<dtoTelaProcessamentoEstoque>& Requisicao() const { return dto_; }
    bool Processando() const { return progresso_.EmCurso(); }

    void PreencheDtoTela();
    void Processamento();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlProcessamentoEstoque& Controlador();
    void Toolbar1_ButtonClick(const ui::ToolbarButton& botao);
    void btnAddFiltro_Click();
    void list_filtros_KeyDown(int& KeyCode);
    // False when the condition could not be built (reported).
    bool PreencheFiltroPrincipal();

    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<dtoTelaProcessamentoEstoque> dto_;
    std::unique_ptr<cCtrlProcessamentoEstoque> ctrl_;
    progresso::ChamadaLonga progresso_;
};
