/*
 * Lets the user pick an inventory's month and year and leaves the answer in public members for the
 * opener. Loading fills both lists and selects today's month and year. Ticking a box asks the
 * controller for the latest inventory of that situation, shows its month in the lists and locks
 * them until the box is unticked. Confirming reads whatever the lists show, so both ways of
 * choosing end in the same place.
 */
#include <screens/movement/estoque/frm_busca_inventario.h>

#include <screens/movement/estoque/JanelaEstoque.h>

#include <controllers/estoque/cCtrlEncerramentoInventario.h>
#include <core/ProtegeChamada.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <string>

namespace {

// The order matters: a name's position plus one is the month number, both in NomeMesInventario and
// in the list that Confirmar reads.
constexpr const char* kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                  "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
constexpr int kPrimeiroAno = 2000;
constexpr int kAnosAdiante = 5;  // the list runs to five years past the current one

}  // namespace

// The range is tested before the array is indexed: 3 reads kMeses[2], "Março", while 0 and 13
// never reach it.
std::string NomeMesInventario(int mes) { return mes >= 1 && mes <= 12 ? kMeses[mes - 1] : std::string(); }

frm_busca_inventario::frm_busca_inventario() : Form("frm_busca_inventario", "Holvex") {
    SetCaption("Buscar Inventário");
    SetKeyPreview(true);
    ucbMes.SetStyle(ui::ComboStyle::DropDownList);
    ucbAno.SetStyle(ui::ComboStyle::DropDownList);
    uchkUltimoAberto.SetCaption("Último Aberto");
    uchkUltimoFechado.SetCaption("Último Fechado");
    janela_estoque::Rotulado(lblMes, "Mês", ucbMes, 240, 540, 2000);
    janela_estoque::Rotulado(lblAno, "Ano", ucbAno, 2400, 540, 1200);
    uchkUltimoAberto.Move(240, 1260, 1800, 255);
    uchkUltimoFechado.Move(2400, 1260, 1800, 255);
    pnlRodape.Move(0, 1680, 4440, 660);
    pnlRodape.SetSpansWidth(true);
    janela_estoque::BotaoComTecla(ubConfirmar, "Confirmar", lblF1, "F1", 600);
    janela_estoque::BotaoComTecla(ubCancelar, "Cancelar", lblF2, "F2", 2340);
    janela_estoque::SemBorda(*this, lblTela, 4440, 2340);

    ubConfirmar.Click = [this] { Confirmar(); };
    ubCancelar.Click = [this] { Cancelar(); };
    uchkUltimoAberto.Click = [this] {
        UltimoInventario(uchkUltimoAberto, uchkUltimoFechado, 1, "Nenhum inventário aberto encontrado!");
    };
    uchkUltimoFechado.Click = [this] {
        UltimoInventario(uchkUltimoFechado, uchkUltimoAberto, 0, "Nenhum inventário fechado encontrado!");
    };
    // The keys call the same methods as the buttons' Click handlers, so a change in either method
    // serves both.
    teclas_.Bind(ui::vbKeyF1, ubConfirmar, [this] { Confirmar(); }).Bind(ui::vbKeyF2, ubCancelar, [this] {
        Cancelar();
    });
}

void frm_busca_inventario::Form_Load() {
    ProtegeChamada(Caption() + " - Form_Load", [&] {
        PreencherComboMes();
        PreencherComboAno();
        HabilitaListas(true);
        uchkUltimoAberto.SetEnabled(true);
        uchkUltimoFechado.SetEnabled(true);
    });
}

// A key that was handled is zeroed so that it goes no further, to the control that has the focus.
void frm_busca_inventario::Form_KeyDown(int& KeyCode, int Shift) {
    if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
}

void frm_busca_inventario::PreencherComboMes() {
    ucbMes.Clear();
    for (const char* mes : kMeses) ucbMes.AddItem(mes);
    ucbMes.SetListIndex(rt::Month(rt::Today()) - 1);
}

void frm_busca_inventario::PreencherComboAno() {
    ucbAno.Clear();
    const int atual = rt::Year(rt::Today());
    // With 2024 as the current year the list runs from 2000 to 2029.
    for (int ano = kPrimeiroAno; ano <= atual + kAnosAdiante; ++ano) ucbAno.AddItem(std::to_string(ano));
    MostraAno(atual);
}

// Adds the year when the list lacks it, then selects it. The scan stops at the first entry that is
// not smaller, which keeps the list ascending: 1998 goes in at index 0, before "2000", and a year
// beyond the last entry is appended. The added year stays until the list is filled again.
void frm_busca_inventario::MostraAno(int ano) {
    const std::string texto = std::to_string(ano);
    int indice = ucbAno.IndexOfText(texto);
    if (indice < 0) {
        indice = 0;
        while (indice < ucbAno.ListCount() && rt::Val(ucbAno.List(indice)) < ano) ++indice;
        ucbAno.AddItem(texto, indice);
    }
    ucbAno.SetListIndex(indice);
}

void frm_busca_inventario::Confirmar() {
    // List positions start at 0, so "Janeiro" gives 1. With nothing selected the index is -1 and
    // the month comes out as 0, the same as after Cancelar.
    intMes = static_cast<int16_t>(ucbMes.ListIndex() + 1);
    intAno = static_cast<int16_t>(rt::Val(ucbAno.Text()));
    Hide();
}

// Both are zeroed explicitly because an earlier Confirmar on the same object may have left a
// choice. The form hides instead of unloading, so the opener can still read the members.
void frm_busca_inventario::Cancelar() {
    intMes = 0;
    intAno = 0;
    Hide();
}

void frm_busca_inventario::HabilitaListas(bool habilitadas) {
    ucbMes.SetEnabled(habilitadas);
    ucbAno.SetEnabled(habilitadas);
}

// Runs on ticking and on unticking, as both raise Click. While one box is ticked the other is
// disabled, so the two cannot be ticked together; unticking frees the lists and the other box.
void frm_busca_inventario::UltimoInventario(ui::CheckBox& caixa, ui::CheckBox& outra, int32_t situacao,
                                            const char* nenhum) {
    ProtegeChamada(Caption() + " - " + caixa.Name() + "_Click", [&] {
        if (!caixa.IsChecked()) {
            HabilitaListas(true);
            outra.SetEnabled(true);
            return;
        }
        auto status = static_cast<eTipoSituacaoFechInventario>(situacao);
        const rt::Date data = cCtrlEncerramentoInventario().RetornaMesAnoUltimoInventarioFechado(intEmpresa, status);
        // A zero date is the controller's answer for no inventory found; the lists have not been
        // touched at this point and keep the user's choice.
        if (data.IsZero()) {
            dlg::MsgBox(nenhum);
            // Unticking runs this handler again, which frees what is already free.
            caixa.SetValue(ui::vbUnchecked);
            return;
        }
        // A date in November 2023 selects index 10 and the year 2023, and Confirmar then answers
        // 11 and 2023.
        ucbMes.SetListIndex(rt::Month(data) - 1);
        MostraAno(rt::Year(data));
        HabilitaListas(false);
        outra.SetEnabled(false);
    });
}
