/*
 * Edits one quota of a sales goal, either a period quota split among groups or a seller quota
 * split among products or presentation groups. Ativacao lays out the item grid for the quota's
 * type and, when editing, fills the boxes and rows from what is stored; otherwise the load button
 * proposes the rows. Typed shares, values and cells are read strictly and recalculate their
 * counterparts, and Salvar gathers boxes and rows into a new quota object and stores it through
 * the controller. The grid itself holds the items until then, as text addressed by column index,
 * so layout, filling and reading back have to agree. bolConfirmar tells the caller whether
 * something was stored.
 */
#include <screens/movement/metas/MovimentoMetaVendasVendedor.h>

#include <screens/movement/metas/FormaMeta.h>
#include <screens/movement/metas/ValoresMeta.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/NumeroDigitado.h>
#include <controllers/cadastros/ConsultaGenerica.h>
#include <controllers/metas/cCtrlMetaVendas.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPMetaVendasCota.h>
#include <domain/metas/cDPMetaVendasCotaItem.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <ui/Keys.h>

namespace {

using forma_meta::Coluna;
constexpr auto kEsq = ui::Alignment::Left;
constexpr auto kDir = ui::Alignment::Right;
constexpr auto kCen = ui::Alignment::Center;
constexpr auto kTexto = ui::ColumnKind::Text;
constexpr auto kNumero = ui::ColumnKind::Number;
constexpr auto kDataVendedor = ui::ColumnKind::Date;
// Display mask of the period and seller layouts' shares, prices, quantities and values; the
// fallback layout leaves its numbers without one.
constexpr const char* kValor = "##,###,##0.00";

// Put in front of whichever layout is chosen, so the check column and the item's identifier keep
// the same position in all three. Cells are read and written by index, so an entry inserted or
// moved here shifts every column after it.
constexpr Coluna kComuns[] = {
    {"Sel", 700, kCen, ui::ColumnKind::Check},
    {"IdCota", 50, kDir, kNumero, "", false, false},
};
// With the two common columns ahead, the share is the fifth column and the value the sixth. The
// sixth column of the seller layout is the unit price, which is why code that looks at a column
// index has to check the quota's type too.
constexpr Coluna kPeriodo[] = {
    {"Id Grupo", 700, kCen, kTexto},
    {"Grupo", 5940, kEsq, kTexto},
    {"Perc. Periodo", 1000, kDir, kNumero, kValor},
    {"Valor cota", 1000, kDir, kNumero, kValor},
};
// IDUnidade and Fator conversão carry data the user does not type: they are written when a row is
// added and read back on saving, so the item keeps its unit and factor. They sit last, after the
// columns that CalcularItem works on.
constexpr Coluna kVendedor[] = {
    {"Id Produto", 900, kCen, kTexto},
    {"Produto", 5940, kEsq, kTexto},
    {"UND", 500, kCen, kTexto},
    {"Vl. Unitário", 1000, kDir, kNumero, kValor},
    {"Quantidade", 1000, kDir, kNumero, kValor},
    {"Valor Cota", 1000, kDir, kNumero, kValor},
    {"IDUnidade", 100, kEsq, kNumero, "", false, false},
    {"Fator conversão", 0, kDir, kNumero, "", false, false},
};
// Used for a type that is neither period nor seller. The filling methods add no rows for such a
// type, and saving collects no items from it.
constexpr Coluna kOutro[] = {
    {"Descrição", 5940, kEsq, kTexto},
    {"Data Inicial", 1000, kCen, kDataVendedor},
    {"Data Final", 1000, kCen, kDataVendedor},
    {"Perc. Meta", 1000, kDir, kNumero},
    {"Valor Cota", 1000, kDir, kNumero},
};

// A text the screen wrote or an accepted edit left: every typed one was
// read strictly on its way in, so a refusal here is no number at all.
rt::Currency Moeda(const std::string& texto) {
    // The sign is allowed and the field is optional, so an empty text is accepted without a value
    // and comes back as zero. A text that is no number raises a type mismatch, which ends the
    // calling step instead of passing on a wrong amount.
    const auto lido = numero_digitado::Le(texto, numero_digitado::ValorComSinal("Valor").Opcional());
    if (!lido.Aceita()) rt::Raise(rt::errnum::TypeMismatch, lido.recusa);
    return lido.valor ? lido.valor->ToCurrency() : rt::Currency();
}

// The limits for the typed boxes are kept in these small functions so that the Enter handlers and
// Salvar judge the same box by the same rule.
numero_digitado::Campo CampoParticipacao() { return numero_digitado::Percentual("Percentual da meta"); }
numero_digitado::Campo CampoValorCota() { return numero_digitado::Valor("Valor da cota"); }
// A negative increase counts as none, as it always did.
numero_digitado::Campo CampoAcrescimo() {
    // Dropping the lower limit lets a negative percentage be accepted here;
    // PreencherGradeComItensParaVendedor then turns it into zero. With the limit left in place, a
    // negative increase would be refused and no rows would be proposed.
    numero_digitado::Campo c = numero_digitado::Percentual("% Acrescimo");
    c.minimo.reset();
    return c;
}

}  // namespace

// Places and labels the boxes this editor adds to the base one and wires their events. Each
// handler runs its work inside Protege under the name of the control and event.
MovimentoMetaVendasVendedor::MovimentoMetaVendasVendedor()
    : cEditorCotaMeta("MovimentoMetaVendasVendedor", "Movimento Meta de Vendas Vendedor", 6000, 2100) {
    forma_meta::Rotula({{lblPercentualMeta, "Percentual da meta", 5760, 780, 1800},
                        {lblValorCota, "Valor da cota", 7680, 780, 1800},
                        {lblDataInicial, "Início", 120, 1380, 700},
                        {lblDataFinal, "Final", 2280, 1380, 600},
                        {lblPercentualAcrescimo, "% Acrescimo", 4560, 1380, 1100}});
    utxtPercentualMeta.Move(5760, 1020, 1800, 315);
    utxtValorCota.Move(7680, 1020, 1800, 315);
    udpDataInicial.Move(720, 1380, 1440, 315);
    udpDataFinal.Move(2880, 1380, 1440, 315);
    utxtPercentualAcrescimo.Move(5760, 1380, 1200, 315);
    ubtCarregarItens.SetCaption("Carregar itens");
    ubtCarregarItens.Move(7680, 1365, 1800, 345);
    for (ui::TextBox* t : {&utxtPercentualMeta, &utxtValorCota, &utxtPercentualAcrescimo}) {
        t->SetMaskType(ui::TextMaskType::Numeric);
        t->SetAlignment(ui::Alignment::Right);
    }
    utxtValorCota.SetCurrencySymbol("R$ ");
    utxtPercentualMeta.SetText("0,0000000");
    utxtValorCota.SetText("R$ 0,00");
    utxtPercentualAcrescimo.SetText("0,00");

    // Enter looks the seller up and moves on to the share; any other key is left to the box. Focus
    // is moved only if the share box can take it at that moment.
    utxtIdentificador.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        Protege("utxtIdentificador_KeyPress", [&] {
            vendedor_.Procura();
            if (mdl_migrado::ComponentePodeReceberFoco(utxtPercentualMeta)) utxtPercentualMeta.SetFocus();
        });
    };
    // Enter here derives the value from the share, and Enter in the value box derives the share
    // from the value. Leaving a box by other means recalculates nothing, so the two can differ
    // until Enter is pressed.
    utxtPercentualMeta.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        Protege("utxtPercentualMeta_KeyPress", [&] { ValorDaParticipacao(); });
    };
    utxtValorCota.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        Protege("utxtValorCota_KeyPress", [&] { ParticipacaoDoValor(); });
    };
    // A period's groups can be loaded at once, but a seller's products depend on who the seller
    // is, so for that type nothing happens until the seller is confirmed.
    ubtCarregarItens.Click = [this] {
        Protege("ubtCarregarItens_Click", [&] {
            if (Tipo() == ETipoCota::CotaPeriodo)
                PreencherGradeComGruposParaPeriodo();
            else if (Tipo() == ETipoCota::CotaVendedor && vendedor_.Confirmado())
                PreencherGradeComItensParaVendedor();
        });
    };
    // The typed text arrives before the cell can be relied on to hold it, so it is passed along
    // and CalcularItem uses it in place of the cell's content. Setting Cancel there refuses the
    // edit.
    uGradeCotaItens.AfterEdit = [this](int linha, int coluna, std::string& texto, bool& Cancel) {
        Protege("uGradeCotaItens_AfterEdit", [&] { CalcularItem(linha, coluna, texto, Cancel); });
    };
    // Cancelar answers whether this showing stored a quota: the caller must
    // recompute the goal's totals over what was stored before the cancel.
    ubtCancelar.Click = [this] {
        Protege("ubtCancelar_Click", [&] {
            bolConfirmar = gravouNestaExibicao_;
            Unload();
        });
    };
}

// The flag is cleared before the base loads, so a save made in an earlier showing of the same form
// cannot make a later Cancelar report a stored quota.
void MovimentoMetaVendasVendedor::Form_Load() {
    gravouNestaExibicao_ = false;
    cEditorCotaMeta::Form_Load();
}

// Without a quota the type counts as period, so the method can be called before one has been
// assigned.
ETipoCota MovimentoMetaVendasVendedor::Tipo() const {
    return DPMetaVendasCota ? DPMetaVendasCota->ETipoCota : ETipoCota::CotaPeriodo;
}

std::shared_ptr<cDPMetaVendas> MovimentoMetaVendasVendedor::Meta(int32_t id) { return cCtrlMetaVendas().ObterMetaVendas(id); }

// The order matters: the quota must exist before its type is asked for, the columns must exist
// before rows are written, and the default dates and identifier must come before the stored values
// that replace them when editing. Controls are enabled last, because that step also places the
// focus.
void MovimentoMetaVendasVendedor::Ativacao() {
    if (!DPMetaVendasCota) DPMetaVendasCota = std::make_shared<cDPMetaVendasCota>();
    if (Tipo() == ETipoCota::CotaPeriodo) {
        udpDataInicial.SetValue(rt::Variant(rt::Now()));
        udpDataFinal.SetValue(rt::Variant(rt::Now()));
        utxtIdentificador.SetText("0");
    }
    FormaGridCotas(Tipo());
    if (bolEditar) {
        PreencheTelaComDPMetaVendasCota();
        PreencherGradeParaEdicao();
    }
    HabilitarControles();
    MostraMeta();
}

// Rebuilds the columns from nothing, so showing the form again for another type leaves none of the
// previous layout behind. The common columns have to be appended first, since the cell indexes
// count from them.
void MovimentoMetaVendasVendedor::FormaGridCotas(ETipoCota tipo) {
    Protege("FormaGridCotas", [&] {
        uGradeCotaItens.SetEnabled(true);
        uGradeCotaItens.ClearColumns();
        forma_meta::AcrescentaColunas(uGradeCotaItens, kComuns);
        if (tipo == ETipoCota::CotaPeriodo)
            forma_meta::AcrescentaColunas(uGradeCotaItens, kPeriodo);
        else if (tipo == ETipoCota::CotaVendedor)
            forma_meta::AcrescentaColunas(uGradeCotaItens, kVendedor);
        else
            forma_meta::AcrescentaColunas(uGradeCotaItens, kOutro);
        uGradeCotaItens.SetShowTotals(false);
    });
}

// Copies the quota's own fields to the boxes; its items are loaded separately by
// PreencherGradeParaEdicao. The type combo is positioned by its item data, not by its text, and
// PreencherDPMetaVendasCotaDaTela reads the type back from that same item data.
void MovimentoMetaVendasVendedor::PreencheTelaComDPMetaVendasCota() {
    Protege("PreencheTelaComDPMetaVendasCota", [&] {
        const auto& c = *DPMetaVendasCota;
        utxtIdentificador.SetText(c.IDCadastro);
        utxtNomeCadastro.SetText(c.NomeCota);
        utxtPercentualMeta.SetText(valores_meta::Texto(c.PercentualMeta));
        utxtValorCota.SetText(valores_meta::Texto(c.ValorCota));
        ucboTipoCota.SetListIndex(mdl_migrado::ObterIndiceComboPorItemDataUC(
            ucboTipoCota, std::to_string(static_cast<int32_t>(c.ETipoCota))));
        // Only a period quota has dates of its own to show. For other types the pickers get the
        // current date, and HabilitarControles keeps them disabled.
        const bool periodo = c.ETipoCota == ETipoCota::CotaPeriodo;
        udpDataInicial.SetValue(rt::Variant(periodo ? c.DataInicio : rt::Now()));
        udpDataFinal.SetValue(rt::Variant(periodo ? c.DataEncerramento : rt::Now()));
    });
}

// Reads the stored items again from the controller. The goal's TipoMeta decides which kind is
// fetched: for a seller, zero means products and any other number presentation groups. A goal that
// is not found counts as zero.
void MovimentoMetaVendasVendedor::PreencherGradeParaEdicao() {
    Protege("PreencherGradeParaEdicao", [&] {
        cCtrlMetaVendas ctrl;
        auto meta = ctrl.ObterMetaVendas(lngIDMeta);
        const int16_t tipoMeta = meta ? meta->TipoMeta : 0;
        uGradeCotaItens.SetRedraw(false);
        std::shared_ptr<rt::Collection> itens;
        if (Tipo() == ETipoCota::CotaPeriodo) {
            auto tipo = static_cast<ETipoMetaVenda>(tipoMeta);
            itens = ctrl.ObterMetaPeriodoItens(DPMetaVendasCota, tipo);
        } else if (Tipo() == ETipoCota::CotaVendedor) {
            itens = tipoMeta != 0 ? ctrl.ObterMetaGrupoApresentacao(DPMetaVendasCota)
                                  : ctrl.ObterMetaProdutos(DPMetaVendasCota);
        }
        if (itens && itens->Count() > 0) {
            // The quota in memory receives the same items the grid shows, so both start from one
            // reading.
            DPMetaVendasCota->ColecaoItens(itens);
            for (const rt::Variant& v : *itens) {
                auto i = v.AsObject<cDPMetaVendasCotaItem>();
                if (!i) continue;
                const int l = uGradeCotaItens.AddRow();
                // Stored rows carry their item's identifier, while proposed rows carry 0. The
                // identifier goes back into the item on saving, which is how a row already stored
                // can be told from a new one.
                uGradeCotaItens.SetCellText(l, kIdCota, std::to_string(i->IdentificadorCotaItem));
                if (Tipo() == ETipoCota::CotaPeriodo) {
                    uGradeCotaItens.SetCellText(l, kIdGrupo, i->IDCadastro);
                    uGradeCotaItens.SetCellText(l, kGrupo, i->NomeCadastro);
                    uGradeCotaItens.SetCellText(l, kPercPeriodo, valores_meta::Texto(i->PercentualMeta));
                    continue;
                }
                uGradeCotaItens.SetCellText(l, kIdProduto, i->IDCadastro);
                uGradeCotaItens.SetCellText(l, kProduto, i->NomeCadastro);
                uGradeCotaItens.SetCellText(l, kUnd, i->NomeUnidade);
                uGradeCotaItens.SetCellText(l, kUnitario, valores_meta::Texto(i->ValorUnitario));
                uGradeCotaItens.SetCellText(l, kQuantidade, valores_meta::Texto(i->Quantidade));
                uGradeCotaItens.SetCellText(l, kValorCota, valores_meta::Texto(i->ValorCota));
                uGradeCotaItens.SetCellText(l, kIdUnidade, std::to_string(i->IDUnidade));
                uGradeCotaItens.SetCellText(l, kFator, valores_meta::Texto(i->FatorConversao));
            }
        }
        uGradeCotaItens.SetRedraw(true);
        uGradeCotaItens.Refresh();
    });
}

// Dates belong to a period and the identifier to a seller, so each is open only for its own type.
// Enabling comes before the focus call, because a disabled box could not take the focus.
void MovimentoMetaVendasVendedor::HabilitarControles() {
    Protege("HabilitarControles", [&] {
        const bool periodo = Tipo() == ETipoCota::CotaPeriodo;
        udpDataInicial.SetEnabled(periodo);
        udpDataFinal.SetEnabled(periodo);
        utxtNomeCadastro.SetEnabled(true);
        utxtIdentificador.SetEnabled(!periodo);
        if (periodo)
            utxtNomeCadastro.SetFocus();
        else if (Tipo() == ETipoCota::CotaVendedor)
            utxtIdentificador.SetFocus();
    });
}

// Answers whether a seller was found, and fills code and name when one was. A typed code is looked
// up directly and the first match taken; if there is none the result is false and the general
// lookup is not opened. Only an empty box opens that lookup, and closing it without a choice
// leaves the boxes as they were. A text of "0" is not empty, so it is treated as a code.
bool MovimentoMetaVendasVendedor::ConsultarVendedor() {
    if (Tipo() != ETipoCota::CotaVendedor) return false;
    std::string codigo = utxtIdentificador.Text();
    if (!codigo.empty()) {
        eConsultaCadastro tipo = eConsultaCadastro::ConsultaVendedor;
        auto achados = cCtrlMetaVendas().ObterDadosCadastroVendedor(codigo, tipo);
        if (achados && achados->Count() > 0) {
            if (auto f = achados->ItemAs<cDPFuncionario>(rt::Variant(int32_t{1}))) {
                utxtIdentificador.SetText(std::to_string(f->Codigo));
                utxtNomeCadastro.SetText(f->DPPessoa()->NomeFantasia);
                return true;
            }
        }
        return false;
    }
    auto escolhido = consulta_generica::Consulta(eConsultaCadastro::ConsultaVendedor);
    if (!escolhido) return false;
    utxtIdentificador.SetText(escolhido->Codigo);
    utxtNomeCadastro.SetText(escolhido->Descricao);
    return !rt::Trim(escolhido->Codigo).empty();
}

// Turns the share into money: with a goal of 10.000,00 and a share of 25, 10000 / 100 * 25 gives
// 2.500,00. A refused share leaves the value box untouched and the focus where it is.
void MovimentoMetaVendasVendedor::ValorDaParticipacao() {
    const auto lido = numero_caixa::Le(utxtPercentualMeta, CampoParticipacao());
    if (!lido.Aceita()) return;
    const double meta = Moeda(utxtValorMeta.Text()).ToDouble();
    const double participacao = lido.valor->ToDouble();
    utxtValorCota.SetText(valores_meta::Texto(meta / 100 * participacao));
    if (mdl_migrado::ComponentePodeReceberFoco(utxtValorCota)) utxtValorCota.SetFocus();
}

// The inverse of ValorDaParticipacao: 2.500,00 of a goal of 10.000,00 is 0,25, times 100 a share
// of 25. The focus then goes to the save button, as this is the last step of typing the header.
void MovimentoMetaVendasVendedor::ParticipacaoDoValor() {
    const auto lido = numero_caixa::Le(utxtValorCota, CampoValorCota());
    if (!lido.Aceita()) return;
    const double meta = Moeda(utxtValorMeta.Text()).ToDouble();
    const double valor = lido.valor->ToDouble();
    utxtPercentualMeta.SetText(valores_meta::Texto(valores_meta::Divide(valor, meta) * 100));
    if (mdl_migrado::ComponentePodeReceberFoco(ubSalvar)) ubSalvar.SetFocus();
}

// Proposes one row per group with share and value at zero, for the user to fill in. Presentation
// groups are used when the goal exists and its TipoMeta is not zero, product groups otherwise. An
// empty answer leaves the grid as it is.
void MovimentoMetaVendasVendedor::PreencherGradeComGruposParaPeriodo() {
    Protege("PreencherGradeComGruposParaPeriodo", [&] {
        cCtrlMetaVendas ctrl;
        auto meta = ctrl.ObterMetaVendas(lngIDMeta);
        auto grupos = meta && meta->TipoMeta != 0 ? ctrl.ObterPeriodoGrupoApresentacao(DPMetaVendasCota)
                                                  : ctrl.ObterDadosCadastroGrupoProduto();
        if (!grupos || grupos->Count() == 0) return;
        uGradeCotaItens.SetRedraw(false);
        for (const rt::Variant& v : *grupos) {
            auto g = v.AsObject<cDPGrupo>();
            if (!g) continue;
            const int l = uGradeCotaItens.AddRow();
            uGradeCotaItens.SetCellText(l, kIdCota, "0");
            uGradeCotaItens.SetCellText(l, kIdGrupo, g->Codigo);
            uGradeCotaItens.SetCellText(l, kGrupo, g->Nome);
            uGradeCotaItens.SetCellText(l, kPercPeriodo, "0");
            uGradeCotaItens.SetCellText(l, kValorPeriodo, "0");
        }
        uGradeCotaItens.SetRedraw(true);
        uGradeCotaItens.Refresh();
    });
}

// Proposes the seller's items from past movement, each quantity raised by the typed increase. With
// an increase of 15, a quantity of 10 becomes 10 + 10 * 15 / 100 = 11,5, and at a unit price of
// 8,00 the row's value is 92,00.
void MovimentoMetaVendasVendedor::PreencherGradeComItensParaVendedor() {
    Protege("PreencherGradeComItensParaVendedor", [&] {
        cCtrlMetaVendas ctrl;
        auto meta = Meta(IdMeta());
        // The last 365 days are the period searched for movement. The dates are set on the quota
        // only because the query takes them from there; on saving, the dates come from the
        // pickers.
        DPMetaVendasCota->DataInicio = rt::DateAdd("d", -365, rt::Now());
        DPMetaVendasCota->DataEncerramento = rt::Now();
        // The proposal follows the seller entered last, not the first one
        // of the showing.
        DPMetaVendasCota->IDCadastro = utxtIdentificador.Text();
        auto itens = meta && meta->TipoMeta != 0 ? ctrl.ObterDadosCadastroGrupoApresentacaoPelaMovimentacao(DPMetaVendasCota)
                                                 : ctrl.ObterDadosCadastroProdutoPelaMovimentacao(DPMetaVendasCota);
        if (!itens || itens->Count() == 0) return;
        // A refused increase stops here, before any row is added.
        const auto acrescimoLido = numero_caixa::Le(utxtPercentualAcrescimo, CampoAcrescimo());
        if (!acrescimoLido.Aceita()) return;
        const rt::Currency lido = acrescimoLido.valor->ToCurrency();
        // A negative increase becomes zero here, so the proposal never falls below the quantities
        // found.
        const rt::Currency acrescimo = lido > rt::Currency() ? lido : rt::Currency();
        uGradeCotaItens.SetRedraw(false);
        for (const rt::Variant& v : *itens) {
            auto i = v.AsObject<cDPMetaVendasCotaItem>();
            if (!i) continue;
            rt::Currency quantidade = i->Quantidade;
            // Zero and negative quantities are left as they came; only positive ones are raised,
            // and the result is rounded to four places.
            if (quantidade > rt::Currency())
                quantidade = rt::Currency::FromDouble(quantidade.ToDouble() +
                                                      quantidade.ToDouble() * acrescimo.ToDouble() / 100)
                                 .Round(4);
            const int l = uGradeCotaItens.AddRow();
            uGradeCotaItens.SetCellText(l, kIdCota, "0");
            uGradeCotaItens.SetCellText(l, kIdProduto, i->IDCadastro);
            uGradeCotaItens.SetCellText(l, kProduto, i->NomeCadastro);
            uGradeCotaItens.SetCellText(l, kUnd, i->NomeUnidade);
            uGradeCotaItens.SetCellText(l, kUnitario, valores_meta::Texto(i->ValorUnitario));
            uGradeCotaItens.SetCellText(l, kQuantidade, valores_meta::Texto(quantidade));
            uGradeCotaItens.SetCellText(l, kValorCota, valores_meta::Texto(i->ValorUnitario * quantidade));
            uGradeCotaItens.SetCellText(l, kIdUnidade, std::to_string(i->IDUnidade));
            // A missing factor, held as zero, becomes 1, the neutral conversion. Reading the grid
            // back applies the same rule to an empty cell.
            const rt::Currency fator = i->FatorConversao == rt::Currency() ? rt::Currency(1) : i->FatorConversao;
            uGradeCotaItens.SetCellText(l, kFator, valores_meta::Texto(fator));
        }
        uGradeCotaItens.SetRedraw(true);
        uGradeCotaItens.Refresh();
    });
}

// Checks an edited cell and keeps a seller row's price, quantity and value consistent. A refused
// number cancels the edit before anything is recalculated. Period rows are only checked, because
// their share and value are independent cells here.
void MovimentoMetaVendasVendedor::CalcularItem(int linha, int coluna, const std::string& texto, bool& Cancel) {
    const bool periodo = Tipo() == ETipoCota::CotaPeriodo, vendedor = Tipo() == ETipoCota::CotaVendedor;
    // The type is tested together with the column because the same index means different things in
    // the two layouts. Columns not named here, such as the check box, skip the numeric reading.
    const bool numerica = (periodo && (coluna == kPercPeriodo || coluna == kValorPeriodo)) ||
                          (vendedor && (coluna == kUnitario || coluna == kQuantidade || coluna == kValorCota));
    if (numerica) {
        const std::string& nome = uGradeCotaItens.ColumnHeader(coluna);
        const auto campo = periodo && coluna == kPercPeriodo ? numero_digitado::Percentual(nome)
                           : coluna == kQuantidade           ? numero_digitado::Quantidade(nome)
                                                             : numero_digitado::Valor(nome);
        if (!numero_caixa::Le(uGradeCotaItens, texto, campo).Aceita()) {
            Cancel = true;
            return;
        }
    }
    if (!vendedor) return;
    // Gives the row as it will be once the edit is accepted: the new text for the edited column,
    // the grid's content for the others. Reading every cell from the grid could calculate with the
    // number being replaced.
    auto celula = [&](int col) { return col == coluna ? texto : uGradeCotaItens.CellText(linha, col); };
    // Price or quantity changed, so the value follows: 12,50 times 4 gives 50,00.
    if (coluna == kUnitario || coluna == kQuantidade) {
        const std::string unitario = celula(kUnitario), quantidade = celula(kQuantidade);
        const rt::Currency valor = Moeda(unitario) * Moeda(quantidade);
        uGradeCotaItens.SetCellText(linha, kValorCota, valores_meta::Texto(valor));
    } else if (coluna == kValorCota) {
        // With the value typed, the quantity stays and the price gives way: 60,00 over 4 makes the
        // unit price 15,00.
        const double quantidade = Moeda(celula(kQuantidade)).ToDouble();
        uGradeCotaItens.SetCellText(linha, kUnitario,
                                    valores_meta::Texto(valores_meta::Divide(Moeda(texto).ToDouble(), quantidade)));
    }
}

// Adds up the value column. Rows without a product are left out, just as
// ObterColcaoDPMetaVendasCotaItemDaGrade leaves them out, so the total matches the items that are
// saved. An empty value counts as zero.
rt::Currency MovimentoMetaVendasVendedor::CalcularCotaVendedor() const {
    rt::Currency soma;
    for (int l = 0; l < uGradeCotaItens.Rows(); ++l)
        if (!uGradeCotaItens.CellText(l, kIdProduto).empty()) soma += Moeda(uGradeCotaItens.CellText(l, kValorCota));
    return soma;
}

// Turns the grid's rows back into items. A type other than period or seller gives an empty
// collection, not null. An unreadable number raises an error and abandons the whole collection, so
// no partial list is returned.
std::shared_ptr<rt::Collection> MovimentoMetaVendasVendedor::ObterColcaoDPMetaVendasCotaItemDaGrade(ETipoCota tipo) {
    auto itens = std::make_shared<rt::Collection>();
    if (tipo != ETipoCota::CotaPeriodo && tipo != ETipoCota::CotaVendedor) return itens;
    for (int l = 0; l < uGradeCotaItens.Rows(); ++l) {
        auto i = std::make_shared<cDPMetaVendasCotaItem>();
        i->IdentificadorCotaItem = rt::CLng(rt::Variant(uGradeCotaItens.CellText(l, kIdCota)));
        if (tipo == ETipoCota::CotaPeriodo) {
            i->IDCadastro = uGradeCotaItens.CellText(l, kIdGrupo);
            i->NomeCadastro = uGradeCotaItens.CellText(l, kGrupo);
            i->PercentualMeta = Moeda(uGradeCotaItens.CellText(l, kPercPeriodo));
        } else {
            if (uGradeCotaItens.CellText(l, kIdProduto).empty()) continue;
            i->IDCadastro = uGradeCotaItens.CellText(l, kIdProduto);
            i->NomeCadastro = uGradeCotaItens.CellText(l, kProduto);
            i->IDUnidade = rt::CLng(rt::Variant(uGradeCotaItens.CellText(l, kIdUnidade)));
            i->ValorUnitario = Moeda(uGradeCotaItens.CellText(l, kUnitario));
            i->Quantidade = Moeda(uGradeCotaItens.CellText(l, kQuantidade));
            i->ValorCota = Moeda(uGradeCotaItens.CellText(l, kValorCota));
            // The factor the item was stored or proposed with is kept.
            const std::string fator = uGradeCotaItens.CellText(l, kFator);
            i->FatorConversao = fator.empty() ? rt::Currency(1) : Moeda(fator);
        }
        // The keys are "1", "2" and so on, taken from the count of items added and not from the
        // row, so a skipped row leaves no gap.
        itens->Add(rt::Variant(rt::ObjectPtr(i)), rt::Variant(std::to_string(itens->Count() + 1)));
    }
    return itens;
}

// Builds a new quota and leaves the one being edited unchanged. Only the identifier is taken over
// from it, so saving can address the stored quota; the rest comes from the screen. The result is
// null when a header box cannot be read.
std::shared_ptr<cDPMetaVendasCota> MovimentoMetaVendasVendedor::PreencherDPMetaVendasCotaDaTela() {
    std::shared_ptr<cDPMetaVendasCota> cota;
    Protege("PreencherDPMetaVendasCotaDaTela", [&] {
        // A seller's value is always the sum of the rows. It has to be written to the box first,
        // because ValorCota is read from that box a few lines below.
        if (Tipo() == ETipoCota::CotaVendedor) utxtValorCota.SetText(valores_meta::Texto(CalcularCotaVendedor()));
        auto nova = std::make_shared<cDPMetaVendasCota>();
        nova->IdentificadorCota = DPMetaVendasCota->IdentificadorCota;
        nova->IDCadastro = utxtIdentificador.Text();
        nova->NomeCota = utxtNomeCadastro.Text();
        nova->PercentualMeta = Moeda(utxtPercentualMeta.Text());
        nova->ValorCota = Moeda(utxtValorCota.Text());
        nova->ETipoCota = static_cast<ETipoCota>(ucboTipoCota.ItemData(ucboTipoCota.ListIndex()));
        // A picker whose text is not a date yields the current moment instead of an error.
        auto data = [](const ui::DatePicker& p) {
            return rt::IsDate(rt::Variant(p.Text())) ? rt::CDate(rt::Variant(p.Text())) : rt::Now();
        };
        nova->DataInicio = data(udpDataInicial);
        nova->DataEncerramento = data(udpDataFinal);
        // Assigned before the items are read, so that a failure inside the nested Protege still
        // returns the header.
        cota = nova;
        // A row that cannot be read is reported; the quota goes without items.
        Protege("ObterColcaoDPMetaVendasCotaItemDaGrade",
                [&] { nova->ColecaoItens(ObterColcaoDPMetaVendasCotaItemDaGrade(DPMetaVendasCota->ETipoCota)); });
    });
    return cota;
}

// Checks the boxes, stores the quota by its type and records that something was stored. The checks
// come first, since each may leave the method, and by then neither the quota nor the screen has
// been changed.
void MovimentoMetaVendasVendedor::Salvar() {
    // Refused, the editor stays open on the box: nothing is stored.
    if (!numero_caixa::Le(utxtPercentualMeta, CampoParticipacao()).Aceita()) return;
    // The value box is not checked for a seller, because its content is replaced by the sum of the
    // rows before it is read.
    if (Tipo() != ETipoCota::CotaVendedor && !numero_caixa::Le(utxtValorCota, CampoValorCota()).Aceita()) return;
    // A seller's quota with no seller (the box cleared to "0" after the last
    // save, or emptied) would be stored for nobody: refused, naming the box.
    if (Tipo() == ETipoCota::CotaVendedor && !vendedor_.Informado("Vendedor não informado no campo IDCadastro!"))
        return;
    if (!DPMetaVendasCota) DPMetaVendasCota = std::make_shared<cDPMetaVendasCota>();
    auto cota = PreencherDPMetaVendasCotaDaTela();
    if (cota) {
        int32_t idMeta = IdMeta();
        cCtrlMetaVendas ctrl;
        std::shared_ptr<cDPRetorno> r;
        if (Tipo() == ETipoCota::CotaVendedor) {
            r = ctrl.SalvarMetaVendaVendedor(cota, idMeta);
        } else if (Tipo() == ETipoCota::CotaPeriodo) {
            // A stored period keeps its status: the row is written whole.
            if (cota->IdentificadorCota > 0 && idMeta > 0)
                if (auto guardado = PeriodoGuardado(ctrl.ObterMetaVendas(idMeta), cota->IdentificadorCota))
                    cota->Status = guardado->Status;
            r = ctrl.SalvarMetaVendaPeriodo(cota, idMeta);
        }
        // Both flags are set only after a confirmed store: bolConfirmar answers the caller, and
        // gravouNestaExibicao_ lets a later Cancelar give the same answer when several quotas are
        // entered in one showing.
        if (r && Gravou(r)) {
            bolConfirmar = true;
            gravouNestaExibicao_ = true;
        }
    }
    // Editing concerns a single quota, so the form closes and the quota just built takes the place
    // of the one received. When adding, the form stays open and is emptied for the next quota.
    if (bolEditar) {
        if (cota) DPMetaVendasCota = cota;
        ativacao_ = false;
        Unload();
        return;
    }
    LimparTela();
}

// Resets the boxes and rows but keeps the grid's columns, so the next quota of the same type can
// be entered straight away. The increase percentage and the quota type are left as they are.
void MovimentoMetaVendasVendedor::LimparTela() {
    Protege("LimparTela", [&] {
        utxtIdentificador.SetText("0");
        utxtNomeCadastro.SetText("");
        utxtPercentualMeta.SetText("0");
        utxtValorCota.SetText("0");
        udpDataInicial.SetValue(rt::Variant(rt::Now()));
        udpDataFinal.SetValue(rt::Variant(rt::Now()));
        uGradeCotaItens.RemoveAllRows();
    });
}
