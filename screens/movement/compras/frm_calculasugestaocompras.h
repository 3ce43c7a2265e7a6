#pragma once
// The purchase-suggestion calculation of the logged-in store: the sales
// period, the days of stock to cover, the lead time typed here or taken from
// each product's main supplier, whether the computed minimum and maximum go
// to the product registration, and the products chosen on the selection
// panel. The calculation is the controller's; while it runs (it lets the
// message loop in after each product) a 30 ms timer moves the bar with the
// phase and its progress, and the screen refuses a second run, its clearing,
// the panel and its closing, so nothing is freed under the call.
//
//     auto tela = telas_movimento::Atual("frm_calculasugestaocompras");
//     tela->Show(ui::Modality::Modal);   // from the analysis' "Calc.Sugestão"

#include <screens/movement/FacesTelas.h>
#include <screens/movement/ProgressoChamadaLonga.h>
#include <screens/movement/compras/cPainelSelecaoProdutos.h>

#include <ui/Controls.h>
#include <ui/Form.h>

#include <memory>
#include <string>

class cCtrlCalculaSugestaoCompras;
class dtoTelaCalcSugestaoCompras;

class frm_calculasugestaocompras : public face::TelaMovimento {
public:
    frm_calculasugestaocompras();
    ~frm_calculasugestaocompras() override;

    ui::ImageList imgToolbar{this, "imgToolbar"};
    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Label Label1{this, "Label1"};
    ui::MaskEdBox msk_periodoinicial{this, "msk_periodoinicial"};
    ui::MaskEdBox msk_periodofinal{this, "msk_periodofinal"};
    ui::Label Label2{this, "Label2"};
    ui::TextBox txt_suprirestoque{this, "txt_suprirestoque"};
    ui::Label Label3{this, "Label3"};
    ui::CheckBox chk_prazoentrega{this, "chk_prazoentrega"};
    ui::TextBox txt_prazoentrega{this, "txt_prazoentrega"};
    ui::CheckBox chk_atualizaestmaximo{this, "chk_atualizaestmaximo"};
    ui::Frame Frame{this, "Frame"};
    cPainelSelecaoProdutos painel;
    ui::Label lbl_processando{this, "lbl_processando"};
    ui::ProgressBar barra{this, "barra"};
    ui::Timer Timer{this, "Timer"};

    // The request of the next run (made on load, kept until closing).
    const std::shared_ptr<dtoTelaCalcSugestaoCompras>& Requisicao() const { return dto_; }
    bool Processando() const { return progresso_.EmCurso(); }

    void Processar();
    void LimpaTela();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlCalculaSugestaoCompras& Controlador();
    void Ativa();
    void Toolbar1_ButtonClick(const ui::ToolbarButton& botao);
    void chk_prazoentrega_Click();
    void MesAnoLostFocus(ui::MaskEdBox& campo);
    // False when a step failed (reported): no calculation then.
    bool PreencheFiltroPrincipal();
    bool PreencheDtoTela();

    bool ativado_ = false;
    std::shared_ptr<dtoTelaCalcSugestaoCompras> dto_;
    std::unique_ptr<cCtrlCalculaSugestaoCompras> ctrl_;
    progresso::ChamadaLonga progresso_;
};
