#include <screens/movement/metas/movimentoMetaVendasPeriodo.h>

#include <screens/movement/metas/FormaMeta.h>
#include <screens/movement/metas/ValoresMeta.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/cadastros/ConsultaGenerica.h>
#include <controllers/metas/cCtrlMetaVendas.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPMetaVendasCota.h>
#include <domain/metas/cDPMetaVendasCotaItem.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

constexpr const char* kTelaClonar = "movimentoMetaVendasPeriodo";
constexpr const char* kFormatoPeriodo = "##,###,##0.000000";

constexpr forma_meta::Coluna kColunas[] = {
    {"Sel", 700, ui::Alignment::Center, ui::ColumnKind::Check},
    {"IdCota", 600, ui::Alignment::Right, ui::ColumnKind::Number},
    {"Descrição", 3500, ui::Alignment::Left, ui::ColumnKind::Text},
    {"Data Inicial", 1000, ui::Alignment::Center, ui::ColumnKind::Date},
    {"Data Final", 1000, ui::Alignment::Center, ui::ColumnKind::Date},
    {"Perc. Período", 2000, ui::Alignment::Right, ui::ColumnKind::Number, kFormatoPeriodo},
    {"Valor Período", 2000, ui::Alignment::Right, ui::ColumnKind::Number, kFormatoPeriodo},
};

}  // namespace

movimentoMetaVendasPeriodo::movimentoMetaVendasPeriodo()
    : cEditorCotaMeta("movimentoMetaVendasPeriodo", "Movimento Meta de Vendas Período", 5400, 1500) {
    ubtClonar.SetCaption("Clonar");
    ubtClonar.Move(5760, 1005, 1320, 345);
    utxtIdentificador.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        Protege("utxtIdentificador_KeyPress", [&] { ConsultarGrupo(); });
    };
    ubtClonar.Click = [this] { Protege("ubtClonar_Click", [&] { ClonarItem(); }, kTelaClonar); };
}

void movimentoMetaVendasPeriodo::Ativacao() {
    FormaGridCotas();
    if (bolEditar) PreencheTelaComDPMetaVendasCota();
    HabilitarControles();
    MostraMeta();
}

void movimentoMetaVendasPeriodo::FormaGridCotas() {
    uGradeCotaItens.SetEnabled(true);
    uGradeCotaItens.ClearColumns();
    forma_meta::AcrescentaColunas(uGradeCotaItens, kColunas);
    // The totals line sums the shares and values; the period keys are not
    // amounts.
    uGradeCotaItens.SetColumnTotaled(uGradeCotaItens.ColumnIndex("IdCota"), false);
    uGradeCotaItens.SetShowTotals(true);
}

void movimentoMetaVendasPeriodo::PreencheTelaComDPMetaVendasCota() {
    if (!DPMetaVendasCota) DPMetaVendasCota = std::make_shared<cDPMetaVendasCota>();
    utxtIdentificador.SetText(DPMetaVendasCota->IDCadastro);
    utxtNomeCadastro.SetText(DPMetaVendasCota->NomeCota);
    ucboTipoCota.SetListIndex(mdl_migrado::ObterIndiceComboPorItemDataUC(
        ucboTipoCota, std::to_string(static_cast<int32_t>(DPMetaVendasCota->ETipoCota))));
}

void movimentoMetaVendasPeriodo::HabilitarControles() {
    utxtIdentificador.SetEnabled(true);
    utxtNomeCadastro.SetEnabled(true);
    utxtIdentificador.SetFocus();
}

void movimentoMetaVendasPeriodo::ConsultarGrupo() {
    if (grupo_.Procura()) {
        PreencherGradeComItensParaGrupoApresentacao();
        return;
    }
    // A key that found nothing leaves an empty key, which is no group: the
    // conversion reports it and the grid keeps its rows.
    if (rt::Trim(utxtIdentificador.Text()).empty()) rt::CLng(rt::Variant(utxtIdentificador.Text()));
}

bool movimentoMetaVendasPeriodo::ProcuraGrupo() {
    std::string texto = utxtIdentificador.Text();
    auto grupo = cCtrlMetaVendas().ObterGrupoApresentacao(texto);
    if (!grupo) return false;
    utxtIdentificador.SetText(grupo->Codigo);
    utxtNomeCadastro.SetText(grupo->Descricao);
    return !rt::Trim(grupo->Codigo).empty();
}

void movimentoMetaVendasPeriodo::PreencherGradeComItensParaGrupoApresentacao() {
    Protege("PreencherGradeComItensParaGrupoApresentacao", [&] {
        if (!DPMetaVendasCota) DPMetaVendasCota = std::make_shared<cDPMetaVendasCota>();
        // The listing follows the group entered last, not the first one of
        // the showing.
        DPMetaVendasCota->IDCadastro = utxtIdentificador.Text();
        ListaPeriodos(DPMetaVendasCota->IDCadastro);
    });
}

void movimentoMetaVendasPeriodo::ListaPeriodos(std::string codigo) {
    uGradeCotaItens.RemoveAllRows();
    cCtrlMetaVendas ctrl;
    // Read for its key only: with none it opens the goal lookup and the
    // goal chosen there is the one whose periods are listed.
    ctrl.ObterMetaVendas(lngIDMeta);
    auto periodos = ctrl.ObterMetaVendaPeriodosPorItem(codigo, lngIDMeta);
    if (!periodos || periodos->Count() == 0) return;
    uGradeCotaItens.SetRedraw(false);
    for (const rt::Variant& v : *periodos) {
        auto p = v.AsObject<cDPMetaVendasCota>();
        if (!p) continue;
        const int l = uGradeCotaItens.AddRow();
        uGradeCotaItens.SetCellText(l, kIdCota, std::to_string(p->IdentificadorCota));
        uGradeCotaItens.SetCellText(l, kDescricao, p->NomeCota);
        uGradeCotaItens.SetCellText(l, kDataInicial, rt::CStr(rt::Variant(p->DataInicio.DatePart())));
        uGradeCotaItens.SetCellText(l, kDataFinal, rt::CStr(rt::Variant(p->DataEncerramento.DatePart())));
        uGradeCotaItens.SetCellText(l, kPercentual, valores_meta::Texto(p->PercentualMeta));
        uGradeCotaItens.SetCellText(l, kValor, valores_meta::Texto(p->ValorCota));
    }
    uGradeCotaItens.SetRedraw(true);
    uGradeCotaItens.Refresh();
}

void movimentoMetaVendasPeriodo::ClonarItem() {
    Protege(
        "ClonarItem",
        [&] {
            auto escolhido = consulta_generica::Consulta(eConsultaCadastro::ConsultaGrupoApresentacao);
            if (!escolhido || escolhido->Codigo.empty()) return;
            PreencherGradeParaClonar(lngIDMeta, escolhido->Codigo);
        },
        kTelaClonar);
}

void movimentoMetaVendasPeriodo::PreencherGradeParaClonar(int32_t idMeta, std::string codigo) {
    Protege(
        "PreencherGradeParaClonar",
        [&] {
            lngIDMeta = idMeta;
            // The fields keep the current group: a save gives it the source's shares.
            ListaPeriodos(std::move(codigo));
        },
        kTelaClonar);
}

std::shared_ptr<rt::Collection> movimentoMetaVendasPeriodo::ObterColcaoDPMetaVendasCotaPeriodoDaGrade() {
    auto colecao = std::make_shared<rt::Collection>();
    for (int l = 0; l < uGradeCotaItens.Rows(); ++l) {
        auto cota = std::make_shared<cDPMetaVendasCota>();
        cota->IdentificadorCota = rt::CLng(rt::Variant(uGradeCotaItens.CellText(l, kIdCota)));
        cota->NomeCota = uGradeCotaItens.CellText(l, kDescricao);
        cota->DataInicio = rt::CDate(rt::Variant(uGradeCotaItens.CellText(l, kDataInicial)));
        cota->DataEncerramento = rt::CDate(rt::Variant(uGradeCotaItens.CellText(l, kDataFinal)));
        cota->ETipoCota = ETipoCota::CotaPeriodo;
        auto item = std::make_shared<cDPMetaVendasCotaItem>();
        item->IDCadastro = utxtIdentificador.Text();
        item->NomeCadastro = utxtNomeCadastro.Text();
        item->PercentualMeta = rt::CCur(rt::Variant(uGradeCotaItens.CellText(l, kPercentual)));
        item->ValorCota = rt::CCur(rt::Variant(uGradeCotaItens.CellText(l, kValor)));
        cota->ColecaoItens()->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::string("1")));
        colecao->Add(rt::Variant(rt::ObjectPtr(cota)), rt::Variant(std::to_string(l + 1)));
    }
    return colecao;
}

void movimentoMetaVendasPeriodo::Salvar() {
    // Every item stored names the group: a box emptied by a refused lookup
    // (or left at 0) stores none.
    if (!grupo_.Informado("Grupo de apresentação não informado no campo IDCadastro!")) return;
    // A cell that does not convert ends the save here, reported: nothing is
    // stored and the rows stay for the user to mend.
    std::shared_ptr<rt::Collection> periodos;
    if (!Protege("ObterColcaoDPMetaVendasCotaPeriodoDaGrade",
                 [&] { periodos = ObterColcaoDPMetaVendasCotaPeriodoDaGrade(); }))
        return;
    cCtrlMetaVendas ctrl;
    int32_t idMeta = IdMeta();
    std::shared_ptr<cDPMetaVendas> meta;
    if (periodos->Count() > 0 && idMeta > 0) meta = ctrl.ObterMetaVendas(idMeta);
    // The editor's items are presentation groups, whatever the goal's kind.
    auto tipo = ETipoMetaVenda::GrupoApresentacao;
    for (const rt::Variant& v : *periodos) {
        auto cota = v.AsObject<cDPMetaVendasCota>();
        // The period is written whole: its stored status, share and value
        // go back as they are (the totals recalculation derives the share
        // and value again), not zeros.
        if (auto guardado = PeriodoGuardado(meta, cota->IdentificadorCota)) {
            cota->Status = guardado->Status;
            cota->PercentualMeta = guardado->PercentualMeta;
            cota->ValorCota = guardado->ValorCota;
        }
        // The group's item already stored in the period is updated, so a
        // second save does not add another.
        auto item = cota->ColecaoItens()->ItemAs<cDPMetaVendasCotaItem>(rt::Variant(std::string("1")));
        if (auto guardados = ctrl.ObterMetaPeriodoItens(cota, tipo))
            for (const rt::Variant& g : *guardados)
                if (auto i = g.AsObject<cDPMetaVendasCotaItem>(); i && i->IDCadastro == item->IDCadastro)
                    item->IdentificadorCotaItem = i->IdentificadorCotaItem;
        if (Gravou(ctrl.SalvarMetaVendaPeriodo(cota, idMeta))) bolConfirmar = true;
    }
    if (bolEditar) {
        DPMetaVendasCota = std::make_shared<cDPMetaVendasCota>();
        ativacao_ = false;
        Unload();
        return;
    }
    LimparTela();
}

void movimentoMetaVendasPeriodo::LimparTela() {
    Protege("LimparTela", [&] {
        utxtIdentificador.SetText("0");
        utxtNomeCadastro.SetText("");
        uGradeCotaItens.RemoveAllRows();
    });
}
