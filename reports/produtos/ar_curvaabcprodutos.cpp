/*
 * Lays out the product curve on a landscape sheet, one line per product, with totals by class and
 * for the whole report. One column table drives the headings, the detail boxes and the totals, and
 * a second table maps each report field to the row property that fills it. DataInitialize adapts
 * the built layout to the request, setting the stock format and the optional stock column, then
 * starts the cursor. FetchData copies one row's properties into the fields until the cursor runs
 * out, and ReportEnd releases the cursor.
 */
#include <reports/produtos/ar_curvaabcprodutos.h>

#include <core/cObjetoDinamico.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

#include <rt/Convert.h>
#include <rt/Error.h>

#include <string_view>

namespace {

constexpr int kLarguraCurva = 15398;  // the landscape sheet between its margins
constexpr const char* kDataCurva = "dd/mm/yyyy";

// A column: its heading, its detail field, its place; total: 1 summed in the
// class footer, 2 in the class footer and at the report's end.
struct ColunaCurva {
    // rotulo and caixa are control names, and legenda is the printed heading. caixa must begin
    // with "txt_", because the names of the total boxes are cut from it.
    const char* rotulo;
    const char* legenda;
    const char* caixa;
    const char* campo;
    int left, width;
    // True aligns the heading and the box to the right and gives the box the short value format.
    bool numero;
    int total;
};
// A column added here gets its heading, box and totals without further code, but its campo must
// also appear in kCamposCurva to be declared and filled. The last column ends at 14548 + 759 =
// 15307, inside the 15398 of the sheet.
const ColunaCurva kColunasCurva[] = {
    {"lbl_codigo", "Código", "txt_codigo", "CodigoProduto", 60, 1000, false, 0},
    {"lbl_descricao", "Descrição do produto", "txt_descricao", "DescProduto", 1120, 2860, false, 0},
    {"lbl_ult_entrada", "Ult. Entrada", "txt_ult_entrada", "UltEntrada", 4040, 1100, false, 0},
    {"lbl_qtd_ult_entrada", "Qtd. Ult. Ent.", "txt_qtd_ult_entrada", "QtdUltEntrada", 5200, 1300, true, 2},
    {"lbl_ult_saida", "Ult. Saída", "txt_ult_saida", "UltSaida", 6680, 1080, false, 0},
    {"lbl_quantidade", "Quantidade", "txt_qtd_saida_total", "QtdSaidaTotal", 7810, 1250, true, 2},
    {"lbl_vlr_faturado", "Vlr.Faturado", "txt_vlr_pago", "VlrPago", 9120, 1400, true, 2},
    {"lbl_preco_medio", "P.Médio R$", "txt_preco_medio", "PrecoMedio", 10580, 1400, true, 0},
    {"lbl_lucratividade", "Lucrativ. R$", "txt_lucratividade", "Lucratividade", 12040, 1600, true, 2},
    {"lbl_perc_geral", "%Geral", "txt_perc_geral", "PercGeral", 13748, 760, true, 1},
    {"lbl_perc_classe", "%Classe", "txt_perc_classe", "PercClasse", 14548, 759, true, 1},
};

// The fields of a row and the row property each comes from.
constexpr std::pair<const char*, const char*> kCamposCurva[] = {
    {"Classe", "Classe"},
    {"CodigoProduto", "CodigoProduto"},
    {"DescProduto", "descricao"},
    {"UltEntrada", "UltEntrada"},
    {"QtdUltEntrada", "QtdUltEntrada"},
    {"UltSaida", "UltSaida"},
    {"QtdSaidaTotal", "QtdSaidaTotal"},
    {"VlrPago", "ValorPago"},
    {"PrecoMedio", "PrecoMedio"},
    {"Lucratividade", "Lucratividade"},
    {"PercGeral", "PercGeral"},
    {"PercClasse", "PercClasse"},
    {"QtdEstoque", "QtdEstoque"},
};

// Amounts the calculation leaves at their initial text ("0") print as the
// numbers they are, in the column's format; the percentages and the stock
// arrive formatted.
bool ValorNumericoCurva(std::string_view campo) {
    // Percentages and stock are left out on purpose: their text already carries its format and
    // must pass through unchanged.
    return campo == "QtdUltEntrada" || campo == "QtdSaidaTotal" || campo == "VlrPago" || campo == "PrecoMedio" ||
           campo == "Lucratividade";
}

// Skipping four characters drops "txt_": txt_vlr_pago gives txt_total_classe_vlr_pago here and
// txt_total_vlr_pago below. DataInitialize spells some of these names out, so renaming a caixa
// means changing them there too.
std::string TotalDaClasseCurva(const ColunaCurva& c) { return std::string("txt_total_classe_") + (c.caixa + 4); }
std::string TotalGeralCurva(const ColunaCurva& c) { return std::string("txt_total_") + (c.caixa + 4); }

} // namespace

// Controls are found again by name in DataInitialize, so the ones it looks up must be created here
// even when a run will hide them.
ar_curvaabcprodutos::ar_curvaabcprodutos() : cLayoutRelatorio("ar_curvaabcprodutos") {
    Caption = "Curva ABCD - Produto";
    AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 0);

    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    int y = 60 + BlocoCabecalho(ph, 60, kLarguraCurva);
    Linha(ph, "linCabecalho", y, 60, kLarguraCurva - 60);
    y += 60;
    for (const ColunaCurva& c : kColunasCurva)
        Rotulo(ph, c.rotulo, c.legenda, c.left, y, c.width, 240, c.numero ? rpt::Alignment::Right : rpt::Alignment::Left,
               true);
    Linha(ph, "linColunas", y + 280, 60, kLarguraCurva - 60);
    ph.Height = y + 320;

    // The group breaks when Classe changes from one row to the next, so the rows of a class must
    // arrive together for its totals to cover all of them.
    auto& gh = AddGroup("gh_classe", "gr_classe", "Classe");
    gh.Height = 320;
    Rotulo(gh, "lbl_classe", "CLASSE:", 60, 40, 900, 240, rpt::Alignment::Left, true);
    Caixa(gh, "txt_classe", 980, 40, 600).DataField = "Classe";
    Controle<rpt::TextBox>("txt_classe").Font.Bold = true;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    for (const ColunaCurva& c : kColunasCurva) {
        const std::string_view campo = c.campo;
        // The two date columns are picked out by field name because the table only tells numbers
        // from other values; the remaining text columns get an empty format.
        auto& t = Caixa(d, c.caixa, c.left, 10, c.width,
                        campo == "UltEntrada" || campo == "UltSaida" ? kDataCurva : (c.numero ? FormatoValorCurto : ""),
                        c.numero ? rpt::Alignment::Right : rpt::Alignment::Left);
        t.DataField = c.campo;
    }

    auto& gf = Sections("gr_classe");
    gf.Height = 380;
    Linha(gf, "linClasse", 20, 4040, kLarguraCurva - 60);
    Rotulo(gf, "lbl_total_classe", "Valor Total Da Classe:", 1120, 60, 3000, 240, rpt::Alignment::Left, true);
    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 400);
    Linha(rf, "linTotal", 20, 4040, kLarguraCurva - 60);
    Rotulo(rf, "lbl_total", "Valor Total:", 1120, 80, 3000, 240, rpt::Alignment::Left, true);
    for (const ColunaCurva& c : kColunasCurva) {
        if (c.total == 0) continue;
        // The same field is summed in either footer; the section passed in decides whether the box
        // belongs to the class or to the whole report.
        auto soma = [&](rpt::Section& s, const std::string& nome, int top) {
            auto& t = Caixa(s, nome, c.left, top, c.width, FormatoValorCurto, rpt::Alignment::Right);
            t.DataField = c.campo;
            t.Summary = rpt::SummaryType::Sum;
            t.Font.Bold = true;
        };
        soma(gf, TotalDaClasseCurva(c), 60);
        // PercGeral and PercClasse are marked 1 and stop at the class footer, while VlrPago,
        // marked 2, also gets a box in the report footer.
        if (c.total == 2) soma(rf, TotalGeralCurva(c), 80);
    }

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLarguraCurva, true);
}

// Raises ObjectNotSet when the screen gave no request. The stock changes come before the cursor
// starts, so the first line already prints in the final layout.
void ar_curvaabcprodutos::DataInitialize() {
    if (!dtoTelaCurvaAVC) rt::Raise(rt::errnum::ObjectNotSet);
    const auto& dto = *dtoTelaCurvaAVC;
    MontaCabecalho(true, "Relatório Curva ABCD", dtoTelaCurvaAVC->colFiltros());
    for (const auto& [campo, propriedade] : kCamposCurva) Fields.Add(campo);
    // Without system parameters the format is empty, and the quantity boxes below lose the short
    // value format set in the constructor.
    const std::string estoque = dto.DPParamSistema ? dto.DPParamSistema->FormatoDecimalEstoque : std::string();

    if (dto.ApresentaEstoque) {
        Controle<rpt::Label>("lbl_perc_classe").Caption = "Estoque";
        // Widened leftwards over %Geral, its right edge where it was.
        auto& t = Controle<rpt::TextBox>("txt_perc_classe");
        // The box keeps its name and only its source changes. Its class total is hidden below, so
        // no percentage sum prints under the stock figures.
        t.DataField = "QtdEstoque";
        t.OutputFormat = estoque;
        // The new right edge is 13748 + 1559 = 15307, the same as 14548 + 759 before.
        t.Left = 13748;
        t.Width = 1559;
        for (const char* oculto : {"lbl_perc_geral", "txt_perc_geral", "txt_total_classe_perc_geral",
                                   "txt_total_classe_perc_classe"})
            Controle(oculto).Visible = false;
    }
    // The quantities in the stock's decimals, on the lines, the class totals
    // and the grand total alike.
    for (const char* quantidade : {"txt_qtd_ult_entrada", "txt_qtd_saida_total", "txt_total_classe_qtd_ult_entrada",
                                   "txt_total_classe_qtd_saida_total", "txt_total_qtd_ult_entrada",
                                   "txt_total_qtd_saida_total"})
        Controle<rpt::TextBox>(quantidade).OutputFormat = estoque;
    // Streamed rows win over the ready collection when both are present. They are passed without
    // std::move, so the request still holds them after the run.
    if (dto.Linhas)
        cursor_.Inicia(dto.Linhas);
    else
        cursor_.IniciaPorPosicao(dto.colItensCurva());
}

// Every property in kCamposCurva is read for each row, QtdEstoque included even when the stock is
// not shown, so each row must carry all of them. When the cursor gives no row, eof is left as it
// came and the report ends.
void ar_curvaabcprodutos::FetchData(bool& eof) {
    auto linha = cursor_.Proxima<cObjetoDinamico>();
    if (!linha) return;
    auto propriedades = linha->Propriedades();
    for (const auto& [campo, propriedade] : kCamposCurva) {
        rt::Variant valor = propriedades->Item(propriedade)->Valor;
        // All three tests must hold: the text "0" in ValorPago becomes the number 0, while a
        // non-numeric text, or a value that is already a number, goes on as it is. Only the local
        // copy changes, not the row.
        if (ValorNumericoCurva(campo) && valor.IsString() && rt::IsNumeric(valor)) valor = rt::Variant(rt::CDbl(valor));
        Campo(campo) = valor;
    }
    eof = false;
}

void ar_curvaabcprodutos::ReportEnd() { cursor_.Libera(); }
