#pragma once
// The inventory picker of the inventory screen: a month and a year from two
// lists, or the month of the company's latest open or closed inventory.
// The opener sets intEmpresa, shows it modally, reads intMes and intAno once
// it has hidden itself (both 0 after "Cancelar") and lets it go: every
// search starts from a fresh picker.

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <cstdint>
#include <string>

// "Janeiro" to "Dezembro" for 1 to 12; any other number gives "".
std::string NomeMesInventario(int mes);

class frm_busca_inventario : public ui::Form {
public:
    frm_busca_inventario();

    // Company codes are 32-bit in this system; the month and year answer 0
    // until "Confirmar".
    int32_t intEmpresa = 0;
    int16_t intMes = 0;
    int16_t intAno = 0;

    ui::Label lblTela{this, "lblTela"};
    ui::Label lblMes{this, "lblMes"};
    ui::ComboBox ucbMes{this, "ucbMes"};
    ui::Label lblAno{this, "lblAno"};
    ui::ComboBox ucbAno{this, "ucbAno"};
    ui::CheckBox uchkUltimoAberto{this, "uchkUltimoAberto"};
    ui::CheckBox uchkUltimoFechado{this, "uchkUltimoFechado"};
    ui::Panel pnlRodape{this, "pnlRodape"};
    ui::CommandButton ubConfirmar{this, "ubConfirmar", pnlRodape};
    ui::CommandButton ubCancelar{this, "ubCancelar", pnlRodape};
    ui::Label lblF1{this, "lblF1", pnlRodape};
    ui::Label lblF2{this, "lblF2", pnlRodape};

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void PreencherComboMes();
    void PreencherComboAno();
    // The year in the list, in its place among the others when the list
    // lacks it (an inventory older than the list's first year).
    void MostraAno(int ano);
    void Confirmar();
    void Cancelar();
    // "Último Aberto" (situation 1) or "Último Fechado" (0, read as closed).
    void UltimoInventario(ui::CheckBox& caixa, ui::CheckBox& outra, int32_t situacao, const char* nenhum);
    void HabilitaListas(bool habilitadas);

    ui::FunctionKeys teclas_;
};
