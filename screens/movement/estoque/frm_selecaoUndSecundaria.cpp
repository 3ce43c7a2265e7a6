/*
 * Shows the secondary units the caller put in colColecao and hands back the code of the chosen
 * one. Form_Load obtains the parameters, shapes the grid and then fills it, in that order, because
 * filling needs both the number masks and the columns. The choice travels in strCodigoUNSec, which
 * is set before the window unloads and outlives it.
 */
#include <screens/movement/estoque/frm_selecaoUndSecundaria.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/estoque/JanelaEstoque.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>

#include <rt/Collection.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <string>

HOLVEX_REGISTRA_TELA(frm_selecaoUndSecundaria);

namespace {

// Each name is both a grid column and an index into kGradeUnidades, so the two lists must keep the
// same order. kColunasUnidade stays last: its value, 8, is the number of columns and the size of
// that array.
enum ColunaUnidade { uID, uCodUnidade, uUnidade, uSigla, uFator, uCodBarras, uAutomatico, uPreco, kColunasUnidade };

struct DefinicaoColunaUnidade {
    const char* titulo;
    int largura;
    ui::Alignment alinhamento;
};

constexpr DefinicaoColunaUnidade kGradeUnidades[kColunasUnidade] = {
    {"ID", 500, ui::Alignment::Right},
    {"Cód. Und", 900, ui::Alignment::Right},
    {"Unidade Secundária", 1950, ui::Alignment::Left},
    {"Sigla", 500, ui::Alignment::Center},
    {"Fator Conv.", 1100, ui::Alignment::Right},
    // 1,350 twips: a 13-digit code in the grid's font needs more than the
    // 1,200 the screen was drawn with, which cut its first digit.
    {"Cód. Barras", 1350, ui::Alignment::Right},
    {"Aut.", 500, ui::Alignment::Center},
    {"Preço Unidade", 1400, ui::Alignment::Right},
};

}  // namespace

frm_selecaoUndSecundaria::frm_selecaoUndSecundaria() {
    // Enter and Esc have to reach Form_KeyDown while the grid holds the focus.
    SetKeyPreview(true);
    grade.SetGridLines(true);
    grade.SetAllowColumnResize(true);
    grade.SetEditable(false);
    grade.Move(0, 0, 8520, 2400);
    Move(0, 0, 8640, 2880);
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    // The look is a local copy, so the change takes effect through SetWindow; the other settings
    // go back as they were read.
    ui::WindowLook janela = Window();
    janela.controlBox = false;
    SetWindow(janela);
    grade.DblClick = [this] { selecionaUnidade(); };
}

frm_selecaoUndSecundaria::~frm_selecaoUndSecundaria() = default;

rt::Currency frm_selecaoUndSecundaria::CalculaPrecoUnidadeSecundaria(const cDPUnidadeSecundaria& unidade) {
    const rt::Currency principal = unidade.PrecoUnidadePrincipal;
    const rt::Currency percentual = unidade.PercFormacaoPrecoVenda;
    // A share or price of zero or less is not applied, so a unit without a share costs the same as
    // the principal unit.
    if (percentual <= rt::Currency() || principal <= rt::Currency()) return principal;
    // A principal price of 12.00 with a share of 150 gives 12 * 150 / 100 = 18.00.
    return rt::Currency::FromDouble((principal * percentual) / 100.0);
}

void frm_selecaoUndSecundaria::Form_Load() {
    // Emptied at each load so that an earlier choice is not taken for a new one.
    strCodigoUNSec.clear();
    if (!colColecao) colColecao = std::make_shared<rt::Collection>();
    // Without parameters the grid is neither shaped nor filled, because the masks in preencheGrid
    // come from them.
    if (!carregaParametros()) return;
    FormaGrid();
    preencheGrid();
}

void frm_selecaoUndSecundaria::Form_Unload(int&) {
    empresa_.reset();
    parametros_.reset();
    // The caller has to supply the collection again before another load. strCodigoUNSec is left
    // alone, as the caller still has to read it.
    colColecao.reset();
}

void frm_selecaoUndSecundaria::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyReturn) {
        selecionaUnidade();
    } else if (KeyCode == ui::vbKeyEscape) {
        // Nothing chosen: the caller reads the empty code as no choice.
        strCodigoUNSec.clear();
        Unload();
    }
}

bool frm_selecaoUndSecundaria::carregaParametros() {
    return ProtegeChamada(Caption() + " - carregaParametros", false, [&] {
        parametros_ = janela_estoque::ParametrosDaLoja(empresa_);
        return parametros_ != nullptr;
    });
}

void frm_selecaoUndSecundaria::FormaGrid() {
    ProtegeChamada(Caption() + " - FormaGrid", [&] {
        // Cutting down to the heading row drops any earlier data rows; the second row added
        // afterwards is the first, still blank, data row.
        grade.SetRows(1);
        grade.SetCols(kColunasUnidade);
        grade.SetRows(2);
        for (int c = 0; c < kColunasUnidade; ++c) {
            grade.SetColumnHeader(c, kGradeUnidades[c].titulo);
            grade.SetColumnWidth(c, kGradeUnidades[c].largura);
            grade.SetColumnAlignment(c, kGradeUnidades[c].alinhamento);
        }
    });
}

void frm_selecaoUndSecundaria::preencheGrid() {
    ProtegeChamada(Caption() + " - preencheGrid", [&] {
        int linha = 1;
        // The collection counts from 1. An entry that is not a secondary unit is passed over
        // without moving linha, so it leaves no gap in the grid.
        for (int32_t i = 1; i <= colColecao->Count(); ++i) {
            auto entrada = colColecao->ItemAs<cDPUnidadeSecundaria>(rt::Variant(i));
            if (!entrada) continue;
            // A number looks up by position and a string by key, so the caller must have keyed
            // each unit by its Codigo as text: unit 7 under "7".
            auto unidade = colColecao->ItemAs<cDPUnidadeSecundaria>(rt::Variant(std::to_string(entrada->Codigo)));
            auto medida = unidade->DPUnidadeMedida();
            grade.SetTextMatrix(linha, uID, std::to_string(unidade->Codigo));
            grade.SetTextMatrix(linha, uCodUnidade, std::to_string(medida->Codigo));
            grade.SetTextMatrix(linha, uUnidade, medida->Descricao);
            grade.SetTextMatrix(linha, uSigla, medida->Unidade);
            grade.SetTextMatrix(linha, uFator, rt::Format(rt::Variant(unidade->FatorConversao),
                                                           parametros_->FormatoDecimalEstoque));
            grade.SetTextMatrix(linha, uCodBarras, unidade->DPCodigoBarras()->CodigoBarras);
            grade.SetTextMatrix(linha, uAutomatico, unidade->Automatico == 1 ? "Sim" : "Não");
            // The price has its own guarded call with zero as fallback, so a failed calculation
            // costs that one cell and not the rest of the list.
            const rt::Currency preco = ProtegeChamada(Caption() + " - CalculaPrecoUnidadeSecundaria", rt::Currency(),
                                                      [&] { return CalculaPrecoUnidadeSecundaria(*unidade); });
            grade.SetTextMatrix(linha, uPreco, rt::Format(rt::Variant(preco), parametros_->FormatoDecimalVenda));
            ++linha;
            // Keeps one blank row ready below the last unit: after three units linha is 4 and the
            // grid has 5 rows, counting the heading.
            grade.SetRows(linha + 1);
        }
    });
}

void frm_selecaoUndSecundaria::selecionaUnidade() {
    ProtegeChamada(Caption() + " - selecionaUnidade", [&] {
        const int linha = grade.SelectedRow();
        // The column test comes before the cell is read, since the grid has no such columns if
        // FormaGrid did not run. The last test refuses the blank row at the end.
        const bool escolhivel = grade.IsDataRow(linha) && grade.Cols() > uCodUnidade &&
                                !rt::Trim(grade.TextMatrix(linha, uCodUnidade)).empty();
        if (!escolhivel) {
            cErros().Alerta("Código de Barras Inválido ! Selecione outro Código!", 48);
            return;
        }
        // Stored before Unload so that the caller finds it when the window closes.
        strCodigoUNSec = grade.TextMatrix(linha, uID);
        Unload();
    });
}
