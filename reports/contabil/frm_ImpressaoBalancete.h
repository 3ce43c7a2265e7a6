#pragma once
// The print set-up of the trial balance ("Impressão - Balancete"): it has no
// layout of its own. The opener hands over the request (closing, period,
// by movement or not); the screen adds the format, the kind and the three
// options and passes the request to the bridge, which prints it.
//
// "Exibir Saldo Anterior" is shown only for a report by movement, but its
// tick is passed in every case (it stays ticked while hidden).

#include <ui/Controls.h>
#include <ui/Form.h>

#include <memory>

class dtoRelatorioBalancete;

class frm_ImpressaoBalancete : public ui::Form {
public:
    frm_ImpressaoBalancete();

    // Set by the opener before the screen is shown.
    std::shared_ptr<dtoRelatorioBalancete> dtoRelatorio;

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Label lblFormato{this, "lblFormato"};
    ui::SuiteComboBox ucboFormato{this, "ucboFormato"};
    ui::Label lblTipo{this, "lblTipo"};
    ui::SuiteComboBox ucboTipo{this, "ucboTipo"};
    ui::CheckBox chkMostrarCreditosDebitos{this, "chkMostrarCreditosDebitos"};
    ui::CheckBox chkAcumularSaldoContasResultado{this, "chkAcumularSaldoContasResultado"};
    ui::CheckBox chkExibirSaldoAnterior{this, "chkExibirSaldoAnterior"};
    ui::CommandButton ubGerar{this, "ubGerar"};
    ui::CommandButton ubCancelar{this, "ubCancelar"};
    ui::Label lblTeclaGerar{this, "lblTeclaGerar"};
    ui::Label lblTeclaCancelar{this, "lblTeclaCancelar"};

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

private:
    void Gerar();
};
