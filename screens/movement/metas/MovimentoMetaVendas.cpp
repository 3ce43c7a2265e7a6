/*
 * Runs the screen on which a sales goal is searched, edited, saved and closed together with its
 * period and seller quotas. The controls themselves hold the goal: ObterMetaVendasDaTela builds an
 * object from them, cCtrlMetaVendas saves it, and PreencherTela writes the stored goal back. The
 * identifier box thus decides which goal a quota action belongs to, and a hidden key in each quota
 * row links it to its record. Quotas are added and changed in modal editors, after which
 * DepoisDoEditor recalculates the total and reloads the goal.
 */
#include <screens/movement/metas/MovimentoMetaVendas.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/metas/FormaMeta.h>
#include <screens/movement/metas/MovimentoMetaVendasVendedor.h>
#include <screens/movement/metas/ValoresMeta.h>
#include <screens/movement/metas/movimentoMetaVendasPeriodo.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/NumeroDigitado.h>
#include <controllers/metas/cCtrlMetaVendas.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPMetaVendasCota.h>
#include <domain/metas/cDPMetaVendasCotaItem.h>
#include <domain/metas/dtoCotaApuracao.h>
#include <domain/resultados/cDPRetorno.h>

#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <ui/Keys.h>

#include <optional>
#include <span>
#include <utility>

HOLVEX_REGISTRA_TELA(MovimentoMetaVendas);

namespace {

// The goal value takes either sign here: a negative one is answered by the
// goal's own message before the save.
numero_digitado::Campo CampoValorMeta() { return numero_digitado::ValorComSinal("Valor da meta"); }
// QuantidadeCilcos is an int16_t, whose largest value is 32767. Without this limit
// ObterMetaVendasDaTela would cast 32768 to a negative count.
numero_digitado::Campo CampoCiclos() { return numero_digitado::Quantidade("Quantidade de ciclos").Maximo(rt::Decimal::FromInt64(32767)); }

// A quota cell the screen wrote or an accepted edit left, read as it shows.
std::optional<rt::Currency> CelulaDaCota(ui::Grid& grade, int linha, int coluna, const char* nome) {
    // Acceptance and the presence of a number are tested apart, and failing either gives nullopt,
    // so callers have a single test.
    const auto lido = numero_caixa::Le(grade, grade.CellText(linha, coluna), numero_digitado::ValorComSinal(nome));
    if (!lido.Aceita() || !lido.valor) return std::nullopt;
    return lido.valor->ToCurrency();
}

constexpr const char* kFormulario = "MovimentoMetaVendas";
constexpr const char* kLegenda = "Movimento Meta de Vendas";
constexpr const char* kQuantia = "##,###,##0.00";
constexpr const char* kData = "dd/MM/yyyy";

struct Entrada {
    const char* texto;
    int32_t valor;
};
// The period types with the months each period lasts.
struct TipoCiclo {
    const char* texto;
    ETipoPeriodoMeta valor;
    int meses;
    const char* curto;  // the refusal of a goal shorter than one period
};
// CalcularCiclos finds an entry by comparing texto with the combo's text and falls back on the
// first, so Mensal has to stay on top for an unmatched text to mean one month per period.
constexpr TipoCiclo kTiposCiclo[] = {
    {"Mensal", ETipoPeriodoMeta::Mensal, 1, "O período Mensal deve possuir pelo menos um mês"},
    {"Trimestral", ETipoPeriodoMeta::Trimestral, 3, "O período Trimestral deve possuir pelo menos 3 meses"},
    {"Semestral", ETipoPeriodoMeta::Semestral, 6, "O período Semestral deve possuir pelo menos 6 meses"},
};
constexpr Entrada kStatus[] = {{"Aberto", static_cast<int32_t>(EStatusMetaVendas::Aberto)},
                               {"Encerrado", static_cast<int32_t>(EStatusMetaVendas::Encerrado)}};
// The position counts as well as the value: saving stores the list index as TipoMeta and
// PreencherTela selects by index, while the quota clicks work with the enum values. A new type
// must therefore sit at the index equal to its enum value.
constexpr Entrada kTiposMeta[] = {{"Produto", static_cast<int32_t>(ETipoMetaVenda::produto)},
                                  {"Grupo Apresentação", static_cast<int32_t>(ETipoMetaVenda::GrupoApresentacao)}};

using forma_meta::Coluna;
constexpr auto Esq = ui::Alignment::Left;
constexpr auto Dir = ui::Alignment::Right;
constexpr auto Cen = ui::Alignment::Center;
constexpr auto Texto = ui::ColumnKind::Text;
constexpr auto Numero = ui::ColumnKind::Number;
constexpr auto Data = ui::ColumnKind::Date;
constexpr auto Marca = ui::ColumnKind::Check;

// Entries must keep the order of the kPer constants that address the cells. The last column has no
// width and is not visible; it carries the stored quota's key, by which a clicked, changed or
// deleted row is traced back to its record.
constexpr Coluna kColunasPeriodo[] = {
    {"Sel.", 500, Cen, Marca},
    {"Nome", 2600, Esq, Texto},
    {"Data Início", 1200, Cen, Data, kData},
    {"Data Final", 1200, Cen, Data, kData},
    {"Percentual Meta", 1500, Dir, Numero, kQuantia},
    {"Valor Cota", 1600, Dir, Numero, kQuantia},
    {"Identificador", 0, Dir, Texto, "", false, false},
};
constexpr Coluna kColunasPeriodoItem[] = {
    {"Sel.", 500, Cen, Marca},
    {"Código", 1200, Dir, Texto, "", false},
    {"Nome Grupo", 4500, Esq, Texto},
    {"percentual periodo", 1800, Dir, Numero, kQuantia},
    {"Identificador", 0, Dir, Texto, "", false, false},
};
constexpr Coluna kColunasVendedor[] = {
    {"Sel.", 500, Cen, Marca},
    {"Código", 1000, Dir, Texto},
    {"Vendedor", 3600, Esq, Texto},
    {"Percentual da meta", 1800, Dir, Numero, kQuantia},
    {"Valor da cota", 1800, Dir, Numero, kQuantia},
    {"Identificador", 0, Dir, Texto, "", false, false},
};
// FormaGrades looks up "Valor unitário" and "Fator conversão" by these captions, which are also
// the column keys, so a renamed caption has to change there too.
constexpr Coluna kColunasProduto[] = {
    {"Sel.", 500, Cen, Marca},
    {"Código", 1000, Dir, Texto, "", false},
    {"Produto", 3200, Esq, Texto, "", false},
    {"ID Unidade", 0, Dir, Texto, "", false, false},
    {"Unidade", 800, Cen, Texto},
    {"Valor unitário", 1300, Dir, Numero, kQuantia},
    {"Quantidade", 1200, Dir, Numero, kQuantia},
    {"Valor Cota", 1300, Dir, Numero, kQuantia},
    {"Fator conversão", 1300, Dir, Numero, kQuantia},
};

// Clearing first lets the shape be applied again without doubling the columns.
void FormaGrade(ui::Grid& grade, std::span<const Coluna> colunas) {
    grade.ClearColumns();
    forma_meta::AcrescentaColunas(grade, colunas);
    grade.SetEditable(true);
    grade.SetAllowColumnResize(true);
    grade.SetBuiltInHeaderSort(true);
    grade.SetAllowDelete(true);
    grade.SetShowTotals(true);
}

// A grid filled with redrawing off, one row per element of a collection.
template <class T, class Linha>
void Preenche(ui::Grid& grade, const std::shared_ptr<rt::Collection>& colecao, Linha&& linha) {
    // Elements that are not a T are skipped without a word, so a caller that must notice a foreign
    // type has to ask for a wider T, as the seller grid does. A null collection adds no rows, yet
    // redrawing is still switched back on.
    grade.SetRedraw(false);
    if (colecao)
        for (const rt::Variant& v : *colecao)
            if (auto objeto = v.AsObject<T>()) linha(*objeto);
    grade.SetRedraw(true);
    grade.Refresh();
}

// A tick reads back as the text "True". The fills never write the tick column, so a freshly loaded
// row counts as unticked.
bool Marcada(const ui::Grid& grade, int linha, int coluna) { return grade.CellText(linha, coluna) == "True"; }

}  // namespace

// Works in three stages: placing the controls, shaping the grids, then wiring the events. No data
// is loaded here; the combos stay empty until Form_Load.
MovimentoMetaVendas::MovimentoMetaVendas() : Form(kFormulario, "Holvex") {
    SetCaption(kLegenda);
    constexpr int kLargura = 12600, kAltura = 7500;
    painel_rodape::Aplica(*this, fraCabecalho, lblTitulo, fraPrincipal, ugbPainel, kLargura, kAltura);
    lblTitulo.SetCaption(kLegenda);

    // Each label stands 240 above its field with the same left edge. "Duração da meta" spans both
    // date boxes: 1440 + 120 + 1440 = 3000.
    forma_meta::Rotula({
        {lblIdentificador, "Identificador", 120, 120, 1200},  {lblNomeMeta, "Nome da meta", 1440, 120, 6000},
        {lblStatusMeta, "Status da meta", 7560, 120, 2400},   {lblTipoPeriodo, "Tipo de período", 120, 780, 1800},
        {lblDuracao, "Duração da meta", 2040, 780, 3000},    {lblQtdeCiclos, "Qtde. Períodos", 5160, 780, 1300},
        {lblValorMeta, "Valor da meta", 6580, 780, 1800},    {lblPercentualAcrescimo, "% Acrescimo", 8500, 780, 1200},
        {lblTipoMeta, "Tipo de Meta", 9820, 780, 2500},
    });
    utxtIdentificador.Move(120, 360, 1200, 315);
    utxtIdentificador.SetAlignment(ui::Alignment::Right);
    // The key cannot be typed. Only LimparTela, with 0 for a goal not stored yet, and
    // PreencherTela write it, and IdentificadorMeta reads it back for the quota actions.
    utxtIdentificador.SetEnabled(false);
    utxtNomeMeta.Move(1440, 360, 6000, 315);
    ucboStatusMeta.Move(7560, 360, 2400, 315);
    ucboTipoPeriodo.Move(120, 1020, 1800, 315);
    udpDataInicial.Move(2040, 1020, 1440, 315);
    udpDataFinal.Move(3600, 1020, 1440, 315);
    utxtQtdeCiclos.Move(5160, 1020, 1300, 315);
    utxtValorMeta.Move(6580, 1020, 1800, 315);
    utxtPercentualAcrescimo.Move(8500, 1020, 1200, 315);
    ucboTipoMeta.Move(9820, 1020, 2500, 315);
    // The casts give the braced list one element type, which the range-for needs. As pure
    // drop-down lists the combos accept no free text, so their text matches an entry or is empty.
    for (ui::ComboBox* c : {static_cast<ui::ComboBox*>(&ucboStatusMeta), static_cast<ui::ComboBox*>(&ucboTipoPeriodo),
                            static_cast<ui::ComboBox*>(&ucboTipoMeta)})
        c->SetStyle(ui::ComboStyle::DropDownList);
    for (ui::TextBox* t : {&utxtQtdeCiclos, &utxtValorMeta, &utxtPercentualAcrescimo}) {
        t->SetMaskType(ui::TextMaskType::Numeric);
        t->SetAlignment(ui::Alignment::Right);
    }
    utxtValorMeta.SetCurrencySymbol("R$ ");
    utxtQtdeCiclos.SetText("0,00");
    utxtValorMeta.SetText("R$ 0,00");
    utxtPercentualAcrescimo.SetText("0,00");

    uTabCotas.Move(120, 1500, kLargura - 240, kAltura - 1620);
    uTabCotas.AddTab("Período");
    uTabCotas.AddTab("Vendedores");
    const int largura = kLargura - 480;
    struct Botao {
        ui::CommandButton& botao;
        const char* texto;
        int esquerda;
    };
    // The left positions start again at 120 because the last two buttons belong to the other tab.
    const Botao botoesAbas[] = {
        {ubtAdicionarCotaPeriodo, "Adicionar período", 120},
        {ubtAlterarCotaPeriodo, "Alterar período", 2040},
        {ubtAdicionarPeriodoPorItem, "Adicionar Periodo Por Item", 3960},
        {ubtAdicionarCotaVendedor, "Adicionar Vendedor", 120},
        {ubtAlterarCotaVendedor, "Alterar Vendedor", 2040},
    };
    for (const Botao& b : botoesAbas) {
        b.botao.SetCaption(b.texto);
        // The wider button is recognised by its left position alone, so moving it away from 3960
        // also takes its extra width.
        b.botao.Move(b.esquerda, 420, b.esquerda == 3960 ? 2400 : 1800, 375);
    }
    // The period and seller grids share one place, as do the two detail grids, since only one tab
    // shows at a time.
    uGradeCotaPeriodo.Move(120, 900, largura, 2600);
    uGradePeriodoItem.Move(120, 3600, largura, 2100);
    uGradeCotaVendedores.Move(120, 900, largura, 2600);
    uGradeCotaProdutos.Move(120, 3600, largura, 2100);

    const Botao botoes[] = {{ubPesquisar, "Pesquisar", 120},     {ubtSalvar, "Salvar", 1560},
                            {ubtLimparTela, "Limpar", 3000},     {ubtEncerrarMeta, "Encerrar", 4440},
                            {ubSair, "Sair", 5880}};
    // Labels and buttons are paired by index: teclas[0] goes under "Pesquisar" and reads F1. Both
    // arrays must keep five entries in the same order.
    ui::Label* teclas[] = {&lblF1, &lblF2, &lblF3, &lblF4, &lblF5};
    for (int i = 0; i < 5; ++i) {
        botoes[i].botao.SetCaption(botoes[i].texto);
        botoes[i].botao.Move(botoes[i].esquerda, 90, 1320, 495);
        teclas[i]->SetCaption("F" + std::to_string(i + 1));
        teclas[i]->SetAlignment(ui::Alignment::Center);
        teclas[i]->SetForeColor(ui::vbWhite);
        teclas[i]->Move(botoes[i].esquerda, 615, 1320, 255);
    }
    FormaGrades();
    painel_rodape::JanelaSemBorda(*this);
    // The window keeps its control box: the screen is modeless among others.
    ui::WindowLook janela = Window();
    // The look is read after JanelaSemBorda, so what that call set is kept and only the control
    // box changes.
    janela.controlBox = true;
    SetWindow(janela);

    ubPesquisar.Click = [this] { ProtegeChamada(std::string(kLegenda) + " - ubPesquisar_Click", [&] { Pesquisar(); }); };
    ubtSalvar.Click = [this] { ProtegeChamada(std::string(kLegenda) + " - ubtSalvar_Click", [&] { Salvar(); }); };
    ubtLimparTela.Click = [this] { ProtegeChamada(Origem("ubtLimparTela_Click"), [&] { LimparTela(); }); };
    ubtEncerrarMeta.Click = [this] { ProtegeChamada(Origem("ubtEncerrarMeta_Click"), [&] { Encerrar(); }); };
    ubSair.Click = [this] { ProtegeChamada(Origem("ubSair_Click"), [&] { Unload(); }); };
    // Enter in the final date is the one trigger for the count; changing the period type or the
    // first date does not renew it.
    udpDataFinal.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode != ui::vbKeyReturn) return;
        ProtegeChamada(Origem("udpDataFinal_KeyDown"), [&] { CalcularCiclos(); });
    };
    ubtAdicionarCotaPeriodo.Click = [this] {
        ProtegeChamada(Origem("ubtAdicionarCotaPeriodo_Click"), [&] { AdicionarCotaPeriodo(); });
    };
    ubtAlterarCotaPeriodo.Click = [this] {
        ProtegeChamada(Origem("ubtAlterarCotaPeriodo_Click"), [&] { AlterarCotaPeriodo(); });
    };
    ubtAdicionarPeriodoPorItem.Click = [this] {
        ProtegeChamada(Origem("ubtAdicionarPeriodoPorItem_Click"), [&] { AdicionarPeriodoPorItem(); });
    };
    ubtAdicionarCotaVendedor.Click = [this] {
        ProtegeChamada(Origem("ubtAdicionarCotaVendedor_Click"), [&] { AdicionarCotaVendedor(); });
    };
    ubtAlterarCotaVendedor.Click = [this] {
        ProtegeChamada(Origem("ubtAlterarCotaVendedor_Click"), [&] { AlterarCotaVendedor(); });
    };
    uGradeCotaPeriodo.Click = [this] {
        ProtegeChamada(Origem("uGradeCotaPeriodo_Click"), [&] { ClicarGradeCotaPeriodo(); });
    };
    uGradeCotaVendedores.Click = [this] {
        ProtegeChamada(Origem("uGradeCotaVendedores_Click"), [&] { ClicarGradeCotaVendedores(); });
    };
    // The last two column numbers tell Recalcular which cells form the pair: the one edited drives
    // the other.
    uGradeCotaPeriodo.AfterEdit = [this](int linha, int coluna, std::string& texto, bool& Cancel) {
        ProtegeChamada(Origem("uGradeCotaPeriodo_AfterEdit"), [&] {
            Recalcular(uGradeCotaPeriodo, linha, coluna, texto, kPerPercentual, kPerValor, Cancel);
        });
    };
    uGradeCotaVendedores.AfterEdit = [this](int linha, int coluna, std::string& texto, bool& Cancel) {
        ProtegeChamada(Origem("uGradeCotaVendedores_AfterEdit"), [&] {
            Recalcular(uGradeCotaVendedores, linha, coluna, texto, kVenPercentual, kVenValor, Cancel);
        });
    };
    uGradeCotaPeriodo.BeforeDelete = [this](int linha, bool& Cancel) {
        ProtegeChamada(Origem("uGradeCotaPeriodo_BeforeDelete"), [&] {
            // The quota delete takes a seller quota's key: a stored period's
            // key there would delete the seller quota that has the same
            // number. A stored period stays.
            if (rt::Val(uGradeCotaPeriodo.CellText(linha, kPerIdentificador)) > 0) {
                // Rows whose key is 0 or blank do not get here and may leave the grid.
                Cancel = true;
                cErros().Alerta("Os períodos da meta não podem ser excluídos!", 48);
            }
        });
    };
    // Unlike a period, a seller quota is deleted in storage first, and Cancel keeps its row when
    // that does not succeed.
    uGradeCotaVendedores.BeforeDelete = [this](int linha, bool& Cancel) {
        ProtegeChamada(Origem("uGradeCotaVendedores_BeforeDelete"), [&] {
            ExcluirLinha(uGradeCotaVendedores, linha, kVenIdentificador, Cancel);
        });
    };
}

std::string MovimentoMetaVendas::Origem(const char* rotina) const { return std::string(kFormulario) + " - " + rotina; }

// FormaGrade allows deletion and totals on every grid, so the exceptions for the product grid have
// to follow it; shaping that grid again later would undo them.
void MovimentoMetaVendas::FormaGrades() {
    FormaGrade(uGradeCotaPeriodo, kColunasPeriodo);
    FormaGrade(uGradePeriodoItem, kColunasPeriodoItem);
    FormaGrade(uGradeCotaVendedores, kColunasVendedor);
    FormaGrade(uGradeCotaProdutos, kColunasProduto);
    // Its rows are items of the seller quota clicked above: nothing stored
    // would follow a deleted row.
    uGradeCotaProdutos.SetAllowDelete(false);
    // The totals line sums the quantities and quota values; a unit price and
    // a conversion factor are no amounts to add up.
    for (const char* coluna : {"Valor unitário", "Fator conversão"})
        uGradeCotaProdutos.SetColumnTotaled(uGradeCotaProdutos.ColumnIndex(coluna), false);
}

// The combos are filled before LimparTela runs, since it selects their first entries and skips any
// list that is still empty.
void MovimentoMetaVendas::Form_Load() {
    ProtegeChamada(std::string(kLegenda) + " - Form_Load", [&] {
        PreencherComboTipoCiclo();
        PreencherComboStatusMeta();
        PreencherComboTipoMeta();
        LimparTela();
    });
}

void MovimentoMetaVendas::PreencherComboTipoCiclo() {
    ProtegeChamada(std::string(kLegenda) + " - PreencherComboTipoCiclo", [&] {
        ucboTipoPeriodo.Clear();
        for (const TipoCiclo& t : kTiposCiclo) ucboTipoPeriodo.AddItem(t.texto, static_cast<int32_t>(t.valor));
        ucboTipoPeriodo.SetText(ucboTipoPeriodo.List(0));
    });
}

void MovimentoMetaVendas::PreencherComboStatusMeta() {
    ProtegeChamada(Origem("PreencherComboStatusMeta"), [&] {
        ucboStatusMeta.Clear();
        for (const Entrada& e : kStatus) ucboStatusMeta.AddItem(e.texto, e.valor);
        ucboStatusMeta.SetListIndex(0);
    });
}

void MovimentoMetaVendas::PreencherComboTipoMeta() {
    ProtegeChamada(Origem("PreencherComboTipoMeta"), [&] {
        ucboTipoMeta.Clear();
        for (const Entrada& e : kTiposMeta) ucboTipoMeta.AddItem(e.texto, e.valor);
        ucboTipoMeta.SetListIndex(0);
    });
}

void MovimentoMetaVendas::LimparGrades() {
    for (ui::Grid* g : {&uGradeCotaPeriodo, &uGradePeriodoItem, &uGradeCotaVendedores, &uGradeCotaProdutos})
        g->RemoveAllRows();
}

// Returns the screen to a new, open goal: key 0, today on both dates, no quota rows.
void MovimentoMetaVendas::LimparTela() {
    ProtegeChamada(std::string(kLegenda) + " - LimparTela", [&] {
        utxtIdentificador.SetText("0");
        utxtNomeMeta.SetText("");
        if (ucboTipoPeriodo.ListCount() > 0) ucboTipoPeriodo.SetText(ucboTipoPeriodo.List(0));
        if (ucboTipoMeta.ListCount() > 0) ucboTipoMeta.SetText(ucboTipoMeta.List(0));
        if (ucboStatusMeta.ListCount() > 0) ucboStatusMeta.SetListIndex(0);
        udpDataInicial.SetValue(rt::Variant(rt::Now()));
        udpDataFinal.SetValue(rt::Variant(rt::Now()));
        utxtQtdeCiclos.SetText("0");
        utxtValorMeta.SetText(valores_meta::TextoMoeda(0));
        LimparGrades();
        HabilitarControles(static_cast<int16_t>(EStatusMetaVendas::Aberto));
        // HabilitarControles has just switched off the search and the goal type, so both are
        // switched on again after it; in the reverse order they would stay off.
        ubPesquisar.SetEnabled(true);
        ucboTipoMeta.SetEnabled(true);
    });
}

// A null goal leaves the screen untouched. Otherwise LimparTela runs first, so no row or detail of
// the goal shown before remains next to the new one.
void MovimentoMetaVendas::PreencherTela(const std::shared_ptr<cDPMetaVendas>& meta) {
    ProtegeChamada(std::string(kLegenda) + " - PreencherTela", [&] {
        if (!meta) return;
        LimparTela();
        utxtIdentificador.SetText(std::to_string(meta->IdentificadorMeta));
        utxtNomeMeta.SetText(meta->Nome);
        udpDataInicial.SetValue(rt::Variant(meta->DataInicio));
        udpDataFinal.SetValue(rt::Variant(meta->DataEncerramento));
        ucboTipoPeriodo.SetListIndex(mdl_migrado::ObterIndiceComboPorItemDataUC(
            ucboTipoPeriodo, std::to_string(static_cast<int32_t>(meta->ETipoPeriodoMeta))));
        ucboTipoMeta.SetListIndex(
            mdl_migrado::ObterIndiceComboPorItemDataUC(ucboTipoMeta, std::to_string(meta->TipoMeta)));
        // A valid position wins over the item data lookup above. With the two entries of
        // kTiposMeta, TipoMeta 1 picks "Grupo Apresentação", while 2 is outside the list and keeps
        // the lookup's answer.
        if (meta->TipoMeta >= 0 && meta->TipoMeta < ucboTipoMeta.ListCount())
            ucboTipoMeta.SetText(ucboTipoMeta.List(meta->TipoMeta));
        utxtQtdeCiclos.SetText(std::to_string(meta->QuantidadeCilcos));
        utxtValorMeta.SetText(valores_meta::TextoMoeda(meta->Meta));
        // A status without an entry (1, being measured) shows "Aberto".
        ucboStatusMeta.SetListIndex(
            mdl_migrado::ObterIndiceComboPorItemDataUC(ucboStatusMeta, std::to_string(meta->Status)));
        PreencherGradeCotaVendedores(meta->ColecaoCotaVendedores());
        PreencherGradeCotaPeriodo(meta->ColecaoCotaPeriodos());
        HabilitarControles(meta->Status);
        // HabilitarControles returns early for a status it does not know, and the combo that
        // LimparTela just enabled would stay open; this line locks the type of a loaded goal in
        // that case too.
        ucboTipoMeta.SetEnabled(false);
    });
}

void MovimentoMetaVendas::HabilitarControles(int16_t status) {
    ProtegeChamada(Origem("HabilitarControles"), [&] {
        // A goal being measured is edited like an open one. A closed goal has the controls listed
        // below disabled, and any other status changes nothing at all.
        const bool aberta = status == static_cast<int16_t>(EStatusMetaVendas::Aberto) ||
                            status == static_cast<int16_t>(EStatusMetaVendas::EmApuracao);
        if (!aberta && status != static_cast<int16_t>(EStatusMetaVendas::Encerrado)) return;
        // A goal on screen blocks a new search; LimparTela is what enables the button again, which
        // is why clearing stays possible even for a closed goal.
        ubPesquisar.SetEnabled(false);
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &ubtSalvar, &ubtEncerrarMeta, &utxtNomeMeta, &utxtValorMeta, &ucboStatusMeta, &ucboTipoPeriodo,
                 &uGradeCotaPeriodo, &uGradeCotaVendedores, &uGradeCotaProdutos, &ubtAdicionarCotaPeriodo,
                 &ubtAlterarCotaPeriodo, &ubtAdicionarCotaVendedor, &ubtAlterarCotaVendedor})
            c->SetEnabled(aberta);
        ubtLimparTela.SetEnabled(true);
        ucboTipoMeta.SetEnabled(false);
    });
}

std::shared_ptr<cDPMetaVendas> MovimentoMetaVendas::ObterMetaVendas(int32_t& lngIdentificador) {
    return ProtegeChamada(std::string(kLegenda) + " - ObterMetaVendas", std::shared_ptr<cDPMetaVendas>(),
                          [&] { return cCtrlMetaVendas().ObterMetaVendas(lngIdentificador); });
}

// Copies the header fields only; quota rows are never part of the object. Both numbers are checked
// before the object is made, and a refusal returns an empty pointer, on which Salvar and Encerrar
// stop.
std::shared_ptr<cDPMetaVendas> MovimentoMetaVendas::ObterMetaVendasDaTela() {
    return ProtegeChamada(std::string(kLegenda) + " - ObterMetaVendasDaTela", std::shared_ptr<cDPMetaVendas>(), [&] {
        const auto valor = numero_caixa::Le(utxtValorMeta, CampoValorMeta());
        if (!valor.Aceita()) return std::shared_ptr<cDPMetaVendas>();
        const auto ciclos = numero_caixa::Le(utxtQtdeCiclos, CampoCiclos());
        if (!ciclos.Aceita()) return std::shared_ptr<cDPMetaVendas>();
        auto meta = std::make_shared<cDPMetaVendas>();
        meta->IdentificadorMeta = rt::CLng(rt::Variant(utxtIdentificador.Text()));
        meta->Nome = utxtNomeMeta.Text();
        meta->DataInicio = rt::CDate(rt::Variant(udpDataInicial.Text()));
        meta->DataEncerramento = rt::CDate(rt::Variant(udpDataFinal.Text()));
        meta->Meta = valor.valor->ToDouble();
        // Rounded half to even: a count of 13/3 is saved as 4.
        meta->QuantidadeCilcos = static_cast<int16_t>(rt::CLng(rt::Variant(ciclos.valor->Round(0).ToDouble())));
        meta->Status = static_cast<int16_t>(ucboStatusMeta.ItemData(ucboStatusMeta.ListIndex()));
        meta->ETipoPeriodoMeta = static_cast<ETipoPeriodoMeta>(ucboTipoPeriodo.ItemData(ucboTipoPeriodo.ListIndex()));
        meta->TipoMeta = static_cast<int16_t>(ucboTipoMeta.ListIndex());
        return meta;
    });
}

void MovimentoMetaVendas::CalcularCiclos() {
    const rt::Date inicio = rt::CDate(rt::Variant(udpDataInicial.Text()));
    const rt::Date final = rt::CDate(rt::Variant(udpDataFinal.Text()));
    // The final day belongs to the goal, so one day is added before counting: 01/01 to 31/12
    // becomes 01/01 to 01/01 of the next year, which gives 12 months instead of 11.
    const auto meses = rt::DateDiff("m", inicio, rt::DateAdd("d", 1, final));
    const TipoCiclo* tipo = &kTiposCiclo[0];
    for (const TipoCiclo& t : kTiposCiclo)
        if (ucboTipoPeriodo.Text() == t.texto) tipo = &t;
    // The division keeps its fraction. Twelve months of Trimestral give 4; two months give about
    // 0.67, which is less than one period, so the warning appears and the box keeps its old count.
    const double razao = static_cast<double>(meses) / tipo->meses;
    if (razao >= 1)
        utxtQtdeCiclos.SetText(rt::CStr(rt::Variant(razao)));
    else
        cErros().Alerta(tipo->curto, 0);
}

bool MovimentoMetaVendas::ValidarCampos() {
    return ProtegeChamada(Origem("ValidarCampos"), false, [&] {
        const auto valor = numero_caixa::Le(utxtValorMeta, CampoValorMeta());
        if (!valor.Aceita()) return false;
        if (valor.valor->ToDouble() < 0) {
            cErros().Alerta("O valor da meta não pode ser menor que zero!", 16);
            return false;
        }
        // Equal dates pass, which allows a goal of a single day.
        if (rt::CDate(rt::Variant(udpDataFinal.Text())) < rt::CDate(rt::Variant(udpDataInicial.Text()))) {
            cErros().Alerta("A data final deve ser maior ou igual a data inicial!", 16);
            return false;
        }
        if (utxtNomeMeta.Text().empty()) {
            cErros().Alerta("A meta deve ter um nome!", 16);
            return false;
        }
        return true;
    });
}

void MovimentoMetaVendas::Pesquisar() {
    int32_t id = 0;
    if (auto meta = ObterMetaVendas(id)) PreencherTela(meta);
}

// Each step that fails ends the save before the screen is refilled. On success the goal is read
// again under the key the save returned, so a new goal shows its number and later quota actions
// refer to it.
void MovimentoMetaVendas::Salvar() {
    if (!ValidarCampos()) return;
    auto meta = ObterMetaVendasDaTela();
    if (!meta) return;
    auto r = cCtrlMetaVendas().SalvarMeta(meta);
    if (!r || !r->Resultado) return;
    int32_t id = r->CodigoRegistro;
    if (auto lida = ObterMetaVendas(id)) PreencherTela(lida);
}

void MovimentoMetaVendas::Encerrar() {
    // The final date at midnight: a goal ending today may be closed.
    if (rt::CDate(rt::Variant(udpDataFinal.Text())) > rt::Now()) {
        cErros().Alerta("Período em andamento!", 48);
        return;
    }
    auto meta = ObterMetaVendasDaTela();
    if (!meta) return;
    auto medida = cCtrlMetaVendas().ObterMetaVendasParaApuracao(meta);
    if (!medida) return;
    // Order matters from here: PreencherTela would overwrite the status, so "Encerrado" is chosen
    // after it, and Salvar then reads that status from the combo. The reload inside Salvar brings
    // the goal back as stored, and a closed one comes back with its controls locked.
    PreencherTela(medida);
    ucboStatusMeta.SetListIndex(mdl_migrado::ObterIndiceComboPorItemDataUC(
        ucboStatusMeta, std::to_string(static_cast<int32_t>(EStatusMetaVendas::Encerrado))));
    Salvar();
}

// Zero means that the goal on screen has not been stored yet.
int32_t MovimentoMetaVendas::IdentificadorMeta() const { return rt::CLng(rt::Variant(utxtIdentificador.Text())); }

// --- the quota tabs ---

void MovimentoMetaVendas::PreencherGradeCotaPeriodo(const std::shared_ptr<rt::Collection>& cotas) {
    ProtegeChamada(std::string(kLegenda) + " - PreencherGradeCotaPeriodo", [&] {
        // Clearing comes before the empty test, so a goal without periods shows none of the
        // earlier rows.
        uGradeCotaPeriodo.RemoveAllRows();
        if (!cotas || cotas->Count() == 0) return;
        Preenche<cDPMetaVendasCota>(uGradeCotaPeriodo, cotas, [&](const cDPMetaVendasCota& c) {
            // Quotas of another kind in the same collection are passed over.
            if (c.ETipoCota != ETipoCota::CotaPeriodo) return;
            const int l = uGradeCotaPeriodo.AddRow();
            uGradeCotaPeriodo.SetCellText(l, kPerNome, c.NomeCota);
            // The time of day is dropped; AlterarCotaPeriodo turns this text back into a date.
            uGradeCotaPeriodo.SetCellText(l, kPerInicio, rt::CStr(rt::Variant(c.DataInicio.DatePart())));
            uGradeCotaPeriodo.SetCellText(l, kPerFinal, rt::CStr(rt::Variant(c.DataEncerramento.DatePart())));
            uGradeCotaPeriodo.SetCellText(l, kPerPercentual, valores_meta::Texto(c.PercentualMeta));
            uGradeCotaPeriodo.SetCellText(l, kPerValor, valores_meta::Texto(c.ValorCota));
            uGradeCotaPeriodo.SetCellText(l, kPerIdentificador, std::to_string(c.IdentificadorCota));
        });
    });
}

void MovimentoMetaVendas::PreencherGradeCotaVendedores(const std::shared_ptr<rt::Collection>& cotas) {
    // Its errors are reported as those of the whole screen's fill.
    uGradeCotaVendedores.RemoveAllRows();
    // Generic so that a plain quota and a measured one, two types with these same member names,
    // fill the row alike.
    auto linha = [&](const auto& c) {
        const int l = uGradeCotaVendedores.AddRow();
        uGradeCotaVendedores.SetCellText(l, kVenCodigo, c.IDCadastro);
        uGradeCotaVendedores.SetCellText(l, kVenNome, c.NomeCota);
        uGradeCotaVendedores.SetCellText(l, kVenPercentual, valores_meta::Texto(c.PercentualMeta));
        uGradeCotaVendedores.SetCellText(l, kVenValor, valores_meta::Texto(c.ValorCota));
        uGradeCotaVendedores.SetCellText(l, kVenIdentificador, std::to_string(c.IdentificadorCota));
    };
    // A measured goal carries its seller quotas with their results.
    Preenche<rt::Object>(uGradeCotaVendedores, cotas, [&](const rt::Object& o) {
        // Asking Preenche for rt::Object lets the objects of either type through to this test, so
        // one that is neither raises an error instead of vanishing from the list.
        if (auto c = dynamic_cast<const cDPMetaVendasCota*>(&o))
            linha(*c);
        else if (auto a = dynamic_cast<const dtoCotaApuracao*>(&o))
            linha(*a);
        else
            rt::Raise(rt::errnum::TypeMismatch);
    });
}

void MovimentoMetaVendas::PreencherGradeCotaPeriodoItem(const std::shared_ptr<rt::Collection>& itens) {
    ProtegeChamada(Origem("PreencherGradeCotaPeriodoItem"), [&] {
        uGradePeriodoItem.RemoveAllRows();
        Preenche<cDPMetaVendasCotaItem>(uGradePeriodoItem, itens, [&](const cDPMetaVendasCotaItem& i) {
            const int l = uGradePeriodoItem.AddRow();
            uGradePeriodoItem.SetCellText(l, kItCodigo, i.IDCadastro);
            uGradePeriodoItem.SetCellText(l, kItNome, i.NomeCadastro);
            uGradePeriodoItem.SetCellText(l, kItPercentual, valores_meta::Texto(i.PercentualMeta));
            uGradePeriodoItem.SetCellText(l, kItIdentificador, std::to_string(i.IdentificadorCotaItem));
        });
    });
}

void MovimentoMetaVendas::PreencherGradeCotaProdutos(const std::shared_ptr<rt::Collection>& itens) {
    ProtegeChamada(Origem("PreencherGradeCotaProdutos"), [&] {
        uGradeCotaProdutos.RemoveAllRows();
        Preenche<cDPMetaVendasCotaItem>(uGradeCotaProdutos, itens, [&](const cDPMetaVendasCotaItem& i) {
            const int l = uGradeCotaProdutos.AddRow();
            uGradeCotaProdutos.SetCellText(l, kProCodigo, i.IDCadastro);
            uGradeCotaProdutos.SetCellText(l, kProNome, i.NomeCadastro);
            uGradeCotaProdutos.SetCellText(l, kProIdUnidade, std::to_string(i.IDUnidade));
            uGradeCotaProdutos.SetCellText(l, kProUnidade, i.NomeUnidade);
            uGradeCotaProdutos.SetCellText(l, kProUnitario, valores_meta::Texto(i.ValorUnitario));
            uGradeCotaProdutos.SetCellText(l, kProQuantidade, valores_meta::Texto(i.Quantidade));
            uGradeCotaProdutos.SetCellText(l, kProValor, valores_meta::Texto(i.ValorCota));
            uGradeCotaProdutos.SetCellText(l, kProFator, valores_meta::Texto(i.FatorConversao));
        });
    });
}

void MovimentoMetaVendas::ClicarGradeCotaPeriodo() {
    const int linha = uGradeCotaPeriodo.SelectedRow();
    // Clicks that leave no data row selected are ignored.
    if (!uGradeCotaPeriodo.IsDataRow(linha)) return;
    const std::string id = uGradeCotaPeriodo.CellText(linha, kPerIdentificador);
    if (!rt::IsNumeric(rt::Variant(id))) return;
    // The object is only a carrier for the key; its other fields are not set for the lookup.
    auto cota = std::make_shared<cDPMetaVendasCota>();
    cota->IdentificadorCota = rt::CLng(rt::Variant(id));
    auto tipo = static_cast<ETipoMetaVenda>(ucboTipoMeta.ItemData(ucboTipoMeta.ListIndex()));
    PreencherGradeCotaPeriodoItem(cCtrlMetaVendas().ObterMetaPeriodoItens(cota, tipo));
}

void MovimentoMetaVendas::ClicarGradeCotaVendedores() {
    const int linha = uGradeCotaVendedores.SelectedRow();
    if (!uGradeCotaVendedores.IsDataRow(linha)) return;
    std::shared_ptr<cDPMetaVendas> meta;
    int32_t id = IdentificadorMeta();
    // A stored goal is read again so that its saved type decides the lookup. An unsaved goal, or
    // one that cannot be read, leaves meta null and falls to the product lookup.
    if (id > 0) meta = ObterMetaVendas(id);
    auto cota = std::make_shared<cDPMetaVendasCota>();
    cota->IdentificadorCota = static_cast<int32_t>(rt::Val(uGradeCotaVendedores.CellText(linha, kVenIdentificador)));
    cCtrlMetaVendas ctrl;
    PreencherGradeCotaProdutos(meta && meta->TipoMeta != static_cast<int16_t>(ETipoMetaVenda::produto)
                                   ? ctrl.ObterMetaGrupoApresentacao(cota)
                                   : ctrl.ObterMetaProdutos(cota));
}

// The editor is reached by reference through DefaultInstance, and the modal Show returns only when
// it closes, so bolConfirmar then holds the user's answer. A refused goal value returns false
// before the editor is shown, which DepoisDoEditor treats like a cancel.
bool MovimentoMetaVendas::AbrirEditorPeriodo(const std::shared_ptr<cDPMetaVendasCota>& cota) {
    auto& editor = ui::DefaultInstance<movimentoMetaVendasPeriodo>();
    editor.DPMetaVendasCota = cota;
    editor.lngIDMeta = IdentificadorMeta();
    editor.strNomeMeta = utxtNomeMeta.Text();
    const auto valor = numero_caixa::Le(utxtValorMeta, CampoValorMeta());
    if (!valor.Aceita()) return false;
    editor.curValorMeta = valor.valor->ToCurrency();
    editor.bolEditar = true;
    editor.Show(ui::Modality::Modal);
    return editor.bolConfirmar;
}

// Serves both kinds of quota; the caller marks the kind in cota->ETipoCota. The goal value is
// checked first, so a refusal leaves the editor's fields untouched.
bool MovimentoMetaVendas::AbrirEditorVendedor(const std::shared_ptr<cDPMetaVendasCota>& cota, bool editar,
                                              bool comAcrescimo) {
    const auto valor = numero_caixa::Le(utxtValorMeta, CampoValorMeta());
    if (!valor.Aceita()) return false;
    auto& editor = ui::DefaultInstance<MovimentoMetaVendasVendedor>();
    editor.DPMetaVendasCota = cota;
    editor.lngIDMeta = IdentificadorMeta();
    editor.strNomeMeta = utxtNomeMeta.Text();
    editor.curValorMeta = valor.valor->ToCurrency();
    if (editar) editor.bolEditar = true;
    // Only AdicionarCotaVendedor asks for this; new periods and changed quotas open without
    // handing over the increase typed on this screen.
    if (comAcrescimo) editor.utxtPercentualAcrescimo.SetText(utxtPercentualAcrescimo.Text());
    editor.Show(ui::Modality::Modal);
    return editor.bolConfirmar;
}

// The quota object is not read back after the editor closes: new figures reach the grids only
// through this reload, which follows the recalculated total. If the recalculation reports a
// failure, its message is shown and the screen stays as it was.
void MovimentoMetaVendas::DepoisDoEditor(bool confirmou) {
    if (!confirmou) return;
    int32_t id = IdentificadorMeta();
    auto r = cCtrlMetaVendas().CalcularTotalMeta(id);
    if (r && r->Resultado) {
        if (auto meta = ObterMetaVendas(id)) PreencherTela(meta);
    } else if (r) {
        cErros().Alerta(r->Mensagem, 48);
    }
}

void MovimentoMetaVendas::AdicionarCotaPeriodo() {
    const auto ciclos = numero_caixa::Le(utxtQtdeCiclos, CampoCiclos());
    if (!ciclos.Aceita()) return;
    if (rt::CLng(rt::Variant(ciclos.valor->ToDouble())) < uGradeCotaPeriodo.Rows() - 1) {
        cErros().Alerta("A quantidade de ciclos já foi atingida!", 48);
        return;
    }
    auto cota = std::make_shared<cDPMetaVendasCota>();
    // A period is entered in the same editor as a seller quota, told apart by this kind.
    cota->ETipoCota = ETipoCota::CotaPeriodo;
    DepoisDoEditor(AbrirEditorVendedor(cota, false, false));
}

void MovimentoMetaVendas::AlterarCotaPeriodo() {
    // A confirmed edit reloads the goal, which unticks every row: the rows
    // after it are then no longer ticked.
    for (int l = 0; l < uGradeCotaPeriodo.Rows(); ++l) {
        if (!Marcada(uGradeCotaPeriodo, l, kPerSel)) continue;
        auto cota = std::make_shared<cDPMetaVendasCota>();
        cota->IdentificadorCota = rt::CLng(rt::Variant(uGradeCotaPeriodo.CellText(l, kPerIdentificador)));
        cota->NomeCota = uGradeCotaPeriodo.CellText(l, kPerNome);
        cota->DataInicio = rt::CDate(rt::Variant(uGradeCotaPeriodo.CellText(l, kPerInicio)));
        cota->DataEncerramento = rt::CDate(rt::Variant(uGradeCotaPeriodo.CellText(l, kPerFinal)));
        const auto percentual = CelulaDaCota(uGradeCotaPeriodo, l, kPerPercentual, "Percentual Meta");
        // The value is parsed only once the percentage was accepted, so a bad row is refused once.
        // The return below then ends the whole run, and ticked rows further down are not opened.
        const auto valor = percentual ? CelulaDaCota(uGradeCotaPeriodo, l, kPerValor, "Valor Cota") : std::nullopt;
        if (!valor) return;
        cota->PercentualMeta = *percentual;
        cota->ValorCota = *valor;
        cota->ETipoCota = ETipoCota::CotaPeriodo;
        DepoisDoEditor(AbrirEditorVendedor(cota, true, false));
    }
}

void MovimentoMetaVendas::AdicionarPeriodoPorItem() {
    auto cota = std::make_shared<cDPMetaVendasCota>();
    cota->DataInicio = rt::Now();
    cota->DataEncerramento = rt::Now();
    cota->ETipoCota = ETipoCota::CotaPeriodo;
    DepoisDoEditor(AbrirEditorPeriodo(cota));
}

void MovimentoMetaVendas::AdicionarCotaVendedor() {
    auto cota = std::make_shared<cDPMetaVendasCota>();
    cota->ETipoCota = ETipoCota::CotaVendedor;
    DepoisDoEditor(AbrirEditorVendedor(cota, false, true));
}

void MovimentoMetaVendas::AlterarCotaVendedor() {
    // Rows() is read on each pass because a confirmed edit refills the grid, possibly with another
    // number of rows; the refilled rows carry no ticks, so the loop then runs out without opening
    // more.
    for (int l = 0; l < uGradeCotaVendedores.Rows(); ++l) {
        if (!Marcada(uGradeCotaVendedores, l, kVenSel)) continue;
        auto cota = std::make_shared<cDPMetaVendasCota>();
        cota->IdentificadorCota = rt::CLng(rt::Variant(uGradeCotaVendedores.CellText(l, kVenIdentificador)));
        cota->IDCadastro = uGradeCotaVendedores.CellText(l, kVenCodigo);
        cota->NomeCota = uGradeCotaVendedores.CellText(l, kVenNome);
        const auto percentual = CelulaDaCota(uGradeCotaVendedores, l, kVenPercentual, "Percentual da meta");
        const auto valor = percentual ? CelulaDaCota(uGradeCotaVendedores, l, kVenValor, "Valor da cota") : std::nullopt;
        if (!valor) return;
        cota->PercentualMeta = *percentual;
        cota->ValorCota = *valor;
        // The seller grid has no date columns, so today fills both dates of the object.
        cota->DataInicio = rt::Now();
        cota->DataEncerramento = rt::Now();
        cota->ETipoCota = ETipoCota::CotaVendedor;
        DepoisDoEditor(AbrirEditorVendedor(cota, true, false));
    }
}

void MovimentoMetaVendas::ExcluirLinha(ui::Grid& grade, int linha, int coluna, bool& Cancel) {
    int32_t id = static_cast<int32_t>(rt::Val(grade.CellText(linha, coluna)));
    // Val gives 0 for a blank key: such a row exists on the grid alone and may go without a delete
    // in storage.
    if (id <= 0) return;
    auto r = cCtrlMetaVendas().ExcluirCota(id);
    // Refusing the grid's delete when storage fails keeps the row and the record in step; a
    // missing result counts as failure.
    if (!r || !r->Resultado) Cancel = true;
}

void MovimentoMetaVendas::Recalcular(ui::Grid& grade, int linha, int coluna, const std::string& texto,
                                     int colPercentual, int colValor, bool& Cancel) {
    if (coluna != colPercentual && coluna != colValor) return;
    // A refused text never reaches the cell, so the quota read from it later
    // is always one the user meant.
    const auto lido = numero_caixa::Le(grade, texto,
                                       coluna == colPercentual ? numero_digitado::Percentual(grade.ColumnHeader(coluna))
                                                               : numero_digitado::Valor(grade.ColumnHeader(coluna)));
    // The goal value is read only when the typed text was accepted. Otherwise lido merely fills
    // the variable, and the test below cancels on it, so one edit brings at most one refusal.
    const auto valor = lido.Aceita() ? numero_caixa::Le(utxtValorMeta, CampoValorMeta()) : lido;
    if (!lido.Aceita() || !lido.valor || !valor.Aceita()) {
        Cancel = true;
        return;
    }
    const rt::Currency meta = valor.valor->ToCurrency();
    const double digitado = lido.valor->ToDouble();
    // With a goal of 2000, typing 15 percent writes a value of 2000 * 15 / 100 = 300, and typing a
    // value of 500 writes 500 / 2000 * 100 = 25 percent. Only the partner cell is written here.
    // LimparTela sets the goal to 0, so the divisor can be zero, which a plain division would not
    // turn into a usable number.
    if (coluna == colPercentual)
        grade.SetCellText(linha, colValor, valores_meta::Texto(digitado * meta.ToDouble() / 100));
    else
        grade.SetCellText(linha, colPercentual, valores_meta::Texto(valores_meta::Divide(digitado, meta.ToDouble()) * 100));
}
