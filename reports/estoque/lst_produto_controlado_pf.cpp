/*
 * Builds the filter window, proposes its values on load and turns the choices into a report layout
 * with its own SQL. The constructor ties the toolbar's print action to Imprimir and sets the key
 * order between controls. Form_Load stores the codes 0 and 1 beside the combo texts and Imprimir
 * reads those codes back, so a change to the codes in one needs the same change in the other.
 */
#include <reports/estoque/lst_produto_controlado_pf.h>

#include <reports/estoque/SqlProdutosControlados.h>
#include <reports/estoque/ar_movimento_produto_controlado.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>

#include <report/Viewer.h>
#include <rt/Date.h>

// Positions of controls inside a frame count from that frame, which is why both type frames use
// the same 120, 260 and 120, 540 for their contents.
lst_produto_controlado_pf::lst_produto_controlado_pf() : cTelaFiltroRelatorio("lst_produto_controlado_pf") {
    SetCaption("Relatório Produtos Controlados PF");
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    Move(0, 0, 5200, 3500);
    Toolbar1.Move(0, 0, 5200, 600);
    BarraImprimirAjudaSair(Toolbar1, [this] { Imprimir(); });

    fraTipoRelatorio.SetCaption("Tipo de Relatorio");
    fraTipoRelatorio.Move(120, 720, 2400, 1000);
    lblTipoRelatorio.SetCaption("Tipo Relatório:");
    lblTipoRelatorio.Move(120, 260, 2100, 255);
    cbo_tiporelatorio.SetStyle(ui::ComboStyle::DropDownList);
    cbo_tiporelatorio.Move(120, 540, 2100, 315);
    fraTipoAgrupamento.SetCaption("Tipo de Relatorio");
    fraTipoAgrupamento.Move(2640, 720, 2400, 1000);
    lblTipoAgrupamento.SetCaption("Tipo Relatório:");
    lblTipoAgrupamento.Move(120, 260, 2100, 255);
    cbo_tipoagrupamento.SetStyle(ui::ComboStyle::DropDownList);
    cbo_tipoagrupamento.Move(120, 540, 2100, 315);
    fraPeriodo.SetCaption("Período Inicial e Final");
    fraPeriodo.Move(120, 1840, 4920, 1000);
    lblInicio.SetCaption("Data Inicial:");
    lblInicio.Move(120, 260, 1500, 255);
    dtp_inicio.SetTag("Data Inicial:");
    dtp_inicio.Move(120, 540, 1500, 315);
    lblFinal.SetCaption("Data Final:");
    lblFinal.Move(2520, 260, 1500, 255);
    dtp_final.SetTag("Data Final:");
    dtp_final.Move(2520, 540, 1500, 315);

    cbo_tipoagrupamento.GotFocus = [this] { cbo_tipoagrupamento.ShowDropDown(true); };
    DeclaraRealce({&dtp_inicio, &dtp_final});
    DeclaraEnter({{&cbo_tiporelatorio, &cbo_tipoagrupamento},
                  {&cbo_tipoagrupamento, &dtp_inicio},
                  {&dtp_inicio, &dtp_final}});
    // Esc is not the mirror of Enter: from the initial date it goes back to the report type,
    // passing over the grouping box.
    DeclaraEsc({{&cbo_tipoagrupamento, &cbo_tiporelatorio},
                {&dtp_inicio, &cbo_tiporelatorio},
                {&dtp_final, &dtp_inicio}});
}

void lst_produto_controlado_pf::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    ProtegeChamada(Caption() + " - Form_Load", [&] {
        const rt::Date hoje = rt::Now();
        const int ano = rt::Year(hoje), mes = rt::Month(hoje);
        dtp_inicio.SetValue(rt::Variant(rt::DateSerial(ano, mes, 1)));
        // The last day depends on the year as well as the month: February gives 29 in 2024 and 28
        // in 2023.
        dtp_final.SetValue(rt::Variant(rt::DateSerial(ano, mes, rt::DaysInMonth(ano, mes))));
        cbo_tiporelatorio.Clear();
        cbo_tiporelatorio.AddItem("Entrada");
        cbo_tiporelatorio.SetItemData(cbo_tiporelatorio.NewIndex(), 0);
        cbo_tiporelatorio.AddItem("Saida");
        cbo_tiporelatorio.SetItemData(cbo_tiporelatorio.NewIndex(), 1);
        // Selecting the first item leaves a valid ListIndex for Imprimir, which uses it without
        // checking for an empty choice.
        cbo_tiporelatorio.SetListIndex(0);
        cbo_tipoagrupamento.Clear();
        cbo_tipoagrupamento.AddItem("Geral");
        cbo_tipoagrupamento.SetItemData(cbo_tipoagrupamento.NewIndex(), 0);
        cbo_tipoagrupamento.AddItem("Por NCM");
        cbo_tipoagrupamento.SetItemData(cbo_tipoagrupamento.NewIndex(), 1);
        cbo_tipoagrupamento.SetListIndex(0);
    });
}

void lst_produto_controlado_pf::Imprimir() {
    ProtegeChamada(Caption() + " - Imprimir", [&] {
        const rt::Variant inicio = dtp_inicio.Value(), fim = dtp_final.Value();
        // With both dates missing just the initial one is reported, and no layout is created.
        if (inicio.IsNull() || fim.IsNull()) {
            cErros().Alerta(inicio.IsNull() ? "Informe a data inicial." : "Informe a data final.", 48);
            return;
        }
        auto layout = rpt::New<ar_movimento_produto_controlado>();
        layout->bolEntrada = cbo_tiporelatorio.ItemData(cbo_tiporelatorio.ListIndex()) == 0;
        layout->bolAgrupadoNCM = cbo_tipoagrupamento.ItemData(cbo_tipoagrupamento.ListIndex()) == 1;
        layout->Inicio = inicio.ToDate();
        layout->Fim = fim.ToDate();
        // The statement is built from the layout's own flags and dates, so these must be assigned
        // first; columns, grouping and rows then follow the same choices.
        layout->SqlQuery = controlados::SqlControladoPF(layout->bolEntrada, layout->bolAgrupadoNCM,
                                                        cUtlGeral().RetornaCodigoEmpresaLogada(), layout->Inicio,
                                                        layout->Fim);
        rpt::Show(layout, ui::Modality::Modeless);
    });
}
