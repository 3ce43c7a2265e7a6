/*
 * Fills in a default period and movement side when the form loads, then turns the choices into one
 * query and one layout. Form_Load sets the controls and Imprime, run from the toolbar, reads them
 * back. No state is kept between the two besides the controls themselves.
 */
#include <reports/estoque/lst_anvisa_entorpecente.h>

#include <reports/estoque/SqlProdutosControlados.h>
#include <reports/estoque/ar_anvisa_entorpecente.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>

#include <string>

lst_anvisa_entorpecente::lst_anvisa_entorpecente() : cTelaFiltroRelatorio("lst_anvisa_entorpecente") {
    SetCaption("Relatório Anvisa");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 4800, 2900);
    Toolbar1.Move(0, 0, 4800, 600);
    BarraImprimirAjudaSair(Toolbar1, [this] { Imprime(); }, "Imprime");

    fraTipo.SetCaption("Tipo");
    fraTipo.Move(120, 720, 4440, 600);
    opt_entrada.SetCaption("Entrada");
    opt_entrada.Move(240, 285, 1500, 255);
    opt_saida.SetCaption("Saida");
    opt_saida.Move(2280, 285, 1500, 255);
    fraPeriodo.SetCaption("Periodo");
    fraPeriodo.Move(120, 1440, 4440, 960);
    lblInicio.SetCaption("Inicio");
    lblInicio.Move(240, 260, 1500, 255);
    dtp_inicio.Move(240, 520, 1800, 315);
    lblFinal.SetCaption("Final");
    lblFinal.Move(2280, 260, 1500, 255);
    dtp_final.Move(2280, 520, 1800, 315);
}

void lst_anvisa_entorpecente::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    ProtegeChamada(Caption() + " - Form_Load", [&] {
        // Setting one option here means Imprime always finds a side chosen, since bolEntrada is
        // read from opt_entrada alone.
        opt_entrada.SetValue(true);
        const rt::Date hoje = rt::Now();
        const rt::Date inicio = rt::DateSerial(rt::Year(hoje), rt::Month(hoje), 1);
        dtp_inicio.SetValue(rt::Variant(inicio));
        std::string data = rt::FormatDateTime(rt::Variant(inicio), 2);
        // The month's last day is cut out of the text by position: "2024-02-29" gives 2024, 02 and
        // 29, so the pieces depend on that exact layout.
        const std::string fim = cUtlGeral().FimdoMes(data);  // "yyyy-mm-dd"
        dtp_final.SetValue(rt::Variant(rt::DateSerial(std::stoi(fim.substr(0, 4)), std::stoi(fim.substr(5, 2)),
                                                      std::stoi(fim.substr(8, 2)))));
    });
}

void lst_anvisa_entorpecente::Imprime() {
    auto layout = rpt::New<ar_anvisa_entorpecente>();
    layout->bolEntrada = opt_entrada.Value();
    layout->Inicio = rt::CDate(dtp_inicio.Value());
    layout->Fim = rt::CDate(dtp_final.Value());
    // The statement is built from the layout's own fields, so these must be set first; that way
    // the query and the printed layout share one side and one period.
    layout->SqlQuery =
        controlados::SqlAnvisa(layout->bolEntrada, cUtlGeral().RetornaCodigoEmpresaLogada(), layout->Inicio, layout->Fim);
    rpt::Show(layout, ui::Modality::Modeless);
}
