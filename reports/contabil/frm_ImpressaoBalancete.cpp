/*
 * Builds the print options dialog for the trial balance and turns what the user picked into flags
 * on the shared request object. The constructor lays out the controls and wires the two buttons,
 * and Form_Load fills the combos and sets the defaults. F1 and the Gerar button both end in Gerar,
 * which copies the choices into dtoRelatorio, calls the bridge and then closes the form. The
 * opener must set dtoRelatorio before the form loads, because Form_Load reads it to decide which
 * options to show.
 */
#include <reports/contabil/frm_ImpressaoBalancete.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdChamadoDotNet.h>
#include <domain/contabil/dtoRelatorioBalancete.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Error.h>
#include <ui/Keys.h>

frm_ImpressaoBalancete::frm_ImpressaoBalancete() : Form("frm_ImpressaoBalancete", "Gastiq") {
    SetCaption("Impressão - Balancete");
    // Lets the form receive F1 and F2 whichever control has the focus; Form_KeyDown depends on it.
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    Move(0, 0, 5400, 3900);

    lblTitulo.SetCaption("Configuração de Impressão");
    lblTitulo.SetFontBold(true);
    lblTitulo.Move(120, 120, 5040, 300);
    for (ui::SuiteComboBox* c : {&ucboFormato, &ucboTipo}) {
        c->SetLibrary(ui::ControlLibrary::Suite);
        c->SetStyle(ui::ComboStyle::DropDownList);
    }
    lblFormato.SetCaption("Formato:");
    lblFormato.Move(120, 540, 1200, 255);
    ucboFormato.Move(1320, 510, 2400, 315);
    lblTipo.SetCaption("Tipo:");
    lblTipo.Move(120, 960, 1200, 255);
    ucboTipo.Move(1320, 930, 2400, 315);
    chkMostrarCreditosDebitos.SetCaption("Mostrar Créditos/Débitos");
    chkMostrarCreditosDebitos.Move(120, 1380, 5040, 255);
    chkAcumularSaldoContasResultado.SetCaption("Acumular Saldo das Contas de Resultado");
    chkAcumularSaldoContasResultado.Move(120, 1710, 5040, 255);
    chkExibirSaldoAnterior.SetCaption("Exibir Saldo Anterior");
    chkExibirSaldoAnterior.Move(120, 2040, 5040, 255);
    ubGerar.SetCaption("Gerar");
    ubGerar.Move(2280, 2640, 1320, 420);
    ubCancelar.SetCaption("Cancelar");
    ubCancelar.Move(3720, 2640, 1320, 420);
    lblTeclaGerar.SetCaption("F1");
    lblTeclaGerar.SetAlignment(ui::Alignment::Center);
    lblTeclaGerar.Move(2280, 3090, 1320, 240);
    lblTeclaCancelar.SetCaption("F2");
    lblTeclaCancelar.SetAlignment(ui::Alignment::Center);
    lblTeclaCancelar.Move(3720, 3090, 1320, 240);

    ubGerar.Click = [this] { Gerar(); };
    ubCancelar.Click = [this] { Unload(); };
}

void frm_ImpressaoBalancete::Form_Load() {
    // Gerar reads the position in the list and not the item data, so the order of the AddItem
    // calls matters: "Paisagem" is position 1 although its data is 2.
    ucboFormato.Clear();
    ucboFormato.AddItem("Retrato", 1);
    ucboFormato.AddItem("Paisagem", 2);
    ucboFormato.SetListIndex(0);
    ucboTipo.Clear();
    ucboTipo.AddItem("Analítico", 1);
    ucboTipo.AddItem("Sintético", 2);
    ucboTipo.SetListIndex(0);
    for (ui::CheckBox* c : {&chkMostrarCreditosDebitos, &chkAcumularSaldoContasResultado, &chkExibirSaldoAnterior})
        c->SetValue(ui::vbChecked);
    // A missing request hides the box here without an error; the error is raised later, in Gerar.
    chkExibirSaldoAnterior.SetVisible(dtoRelatorio && dtoRelatorio->RelatorioPorMovimentacao);
}

void frm_ImpressaoBalancete::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyF1) {
        // The key is marked as used before the action runs, as the action may close the form.
        KeyCode = 0;
        Gerar();
    } else if (KeyCode == ui::vbKeyF2) {
        KeyCode = 0;
        Unload();
    }
}

void frm_ImpressaoBalancete::Form_KeyUp(int& KeyCode, int Shift) { mdl_migrado::MudarFocoComponente(*this, KeyCode, Shift); }

void frm_ImpressaoBalancete::Gerar() {
    // Stays false on an early return and on an error caught by the guard, so the form closes only
    // after the bridge call has returned.
    bool impresso = false;
    ProtegeChamada(Caption() + " - PreencherDominioProblema", [&] {
        if (!dtoRelatorio) rt::Raise(rt::errnum::ObjectNotSet);
        // A bridge that cannot be made was reported by its creator; the screen stays open.
        auto chamador = cCrdChamadoDotNet().CrieChamadorPontoNet();
        if (!chamador) return;
        dtoRelatorioBalancete& d = *dtoRelatorio;
        d.MostrarCreditosDebito = chkMostrarCreditosDebitos.IsChecked();
        // Position 0 gives false and position 1 gives true; with nothing selected the result is
        // false as well.
        d.Sintetico = ucboTipo.ListIndex() == 1;
        d.Paisagem = ucboFormato.ListIndex() == 1;
        d.AcumularSaldoContasDeResultado = chkAcumularSaldoContasResultado.IsChecked();
        d.ExibirSaldoAnterior = chkExibirSaldoAnterior.IsChecked();
        // The bridge reports its own failures; the screen closes after it either way.
        chamador->ImprimirRelatorioBalancete(dtoRelatorio);
        impresso = true;
    });
    // Unloading waits until the guarded block has finished, so nothing in the block runs on a form
    // that is already closed.
    if (impresso) Unload();
}
