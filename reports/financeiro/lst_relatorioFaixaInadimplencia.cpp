/*
 * Lets the user pick one registered set of overdue periods and previews its report. Loading
 * creates the controller and fills the combo, storing each set's identifier as item data; printing
 * reads that identifier back, has the controller fill the set in two steps and hands the result to
 * the layout. The controller lives from load to unload, and both the combo and the print depend on
 * it.
 */
#include <reports/financeiro/lst_relatorioFaixaInadimplencia.h>

#include <reports/cRelatorios.h>
#include <reports/financeiro/ar_ListInadimplenciaPorFaixa.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/cadastros/cCtrlTelaFaixaPeriodo.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/financeiro/cDPFaixaPeriodoInadimplencia.h>

#include <report/Viewer.h>
#include <rt/Format.h>

lst_relatorioFaixaInadimplencia::lst_relatorioFaixaInadimplencia() : Form("lst_relatorioFaixaInadimplencia", "Gastiq") {
    SetCaption("Relatório por faixa período de inadimplência");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 6600, 2400);
    lblTitulo.SetCaption("Relatório de Inadimplência por Faixa de Período");
    lblTitulo.SetFontBold(true);
    lblTitulo.Move(120, 120, 6240, 300);
    lblFaixa.SetCaption("Faixa:");
    lblFaixa.Move(120, 600, 700, 255);
    cbo_faixaPeriodo.SetLibrary(ui::ControlLibrary::Suite);
    cbo_faixaPeriodo.SetStyle(ui::ComboStyle::DropDownList);
    cbo_faixaPeriodo.SetTag("Faixa: ");
    cbo_faixaPeriodo.Move(840, 570, 5520, 315);
    ubImprimir.SetCaption("Imprimir");
    ubImprimir.Move(3600, 1200, 1320, 420);
    ubSair.SetCaption("Sair");
    ubSair.Move(5040, 1200, 1320, 420);
    ubImprimir.Click = [this] { Imprimir(); };
    ubSair.Click = [this] { Unload(); };
}

lst_relatorioFaixaInadimplencia::~lst_relatorioFaixaInadimplencia() = default;

void lst_relatorioFaixaInadimplencia::Form_Load() {
    // Must come first: filling the combo calls straight into the controller.
    controlador_ = std::make_shared<cCtrlTelaFaixaPeriodo>();
    carregaComboFaixaPeriodo();
}

void lst_relatorioFaixaInadimplencia::Form_Unload(int&) {
    controlador_.reset();
    faixas_.reset();
}

void lst_relatorioFaixaInadimplencia::carregaComboFaixaPeriodo() {
    ProtegeChamada(Caption() + " - carregaComboFaixaPeriodo", [&] {
        cbo_faixaPeriodo.Clear();
        faixas_ = controlador_->retornaColecaoFaixaPeriodo();
        // No collection at all ends quietly with an empty combo; only an existing but empty one
        // brings the message below.
        if (!faixas_) return;
        if (faixas_->Count() == 0) {
            cErros().Alerta("Não há Faixas de períodos cadastradas!", 48);
            return;
        }
        // In the collection's order, whatever its keys.
        for (const rt::Variant& v : *faixas_) {
            auto f = v.AsObject<cDPFaixaPeriodoInadimplencia>();
            if (!f) continue;
            // A set with identifier 3 and description "ATRASO" is listed as "3-ATRASO" and carries
            // 3 as item data, the value Imprimir searches by.
            cbo_faixaPeriodo.AddItem(rt::CStr(rt::Variant(f->Identificador)) + "-" + f->Descricao,
                                     static_cast<int32_t>(f->Identificador));
        }
        // Checked again because entries that are not period sets are skipped, so the list can be
        // empty even when the collection is not.
        if (cbo_faixaPeriodo.ListCount() > 0) cbo_faixaPeriodo.SetListIndex(0);
    });
}

void lst_relatorioFaixaInadimplencia::Imprimir() {
    ProtegeChamada(Caption() + " - ubImprimir_Click", [&] {
        // A fresh object serves as the request, carrying just the filters and the chosen
        // identifier to the controller.
        auto faixa = std::make_shared<cDPFaixaPeriodoInadimplencia>();
        std::shared_ptr<rt::Collection> filtros = std::make_shared<rt::Collection>();
        cRelatorios().VerificaFiltrosSelecionados(*this, filtros);
        faixa->colFiltros(filtros);
        faixa->Identificador = cbo_faixaPeriodo.ItemData(cbo_faixaPeriodo.ListIndex());
        // The variable now points to the controller's answer, and the layout must get that one,
        // not the request built above.
        faixa = controlador_->retornaDPFaixaPeriodoPreenchido(faixa);
        if (!faixa) return;  // the controller said why
        // Second step, on the same object: it completes the set and has to run before the layout
        // receives it.
        controlador_->obtenhaDPFaixaPeriodoCompleto(faixa);
        auto layout = rpt::New<ar_ListInadimplenciaPorFaixa>();
        layout->DPFaixaPeriodo = faixa;
        // Modeless, so the screen stays usable and another set can be printed with this preview
        // open.
        rpt::Show(layout, ui::Modality::Modeless);
    });
}
