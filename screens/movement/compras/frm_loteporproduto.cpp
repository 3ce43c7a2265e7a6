/*
 * Lists the lots of one product in a grid, totals their positive quantities and, apart from them,
 * sums what open documents hold without a lot row. The constructor lays out the window; after that
 * the base class reaches FormaGrid through FormaGrades and PreencheGrid through Busca, and a click
 * on the checkbox runs PreencheGrid again. PreencheGrid chooses between two SQL statements by the
 * inputs strCodProduto, strSequencia and strStatus, fills the rows, then runs a second query for
 * the quantity not yet separated. Those inputs are members that outlive a fill, so they must be
 * set before Busca and are blanked on unload.
 */
#include <screens/movement/compras/frm_loteporproduto.h>

#include <screens/movement/TelasMovimento.h>

#include <core/cGerentePersistencia.h>
#include <core/cUtlGeral.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>

HOLVEX_REGISTRA_TELA(frm_loteporproduto);

namespace {

using A = ui::Alignment;
// Starts at 1 like the grid's own columns and must keep the order of colunas in FormaGrid, since
// PreencheGrid writes cells by these names. A column added in one place only puts values under the
// wrong heading.
enum ColunaLote { lFornecedor = 1, lRazao, lLote, lFabricacao, lVencimento, lQuantidade, lLocacao };

// The dates the lot movements write for "none".
const rt::Date kSemFabricacao = rt::DateSerial(2050, 1, 1);
// The two "none" dates differ, so each column has to be compared with its own: 31/12/2050 is blank
// as an expiry date but would be shown as a manufacturing date.
const rt::Date kSemVencimento = rt::DateSerial(2050, 12, 31);

// A date of the row, empty for a null or the "none" date.
rt::Variant DataOuVazia(const ado::Recordset& rs, const char* coluna, rt::Date nenhuma) {
    // Null and empty are answered before CDate, so the conversion only meets a real value. A real
    // date is returned as a date and not as text, which is what the date format and date sort of
    // the column work on.
    const rt::Variant v = rs(coluna);
    if (v.IsNull() || v.IsEmpty()) return rt::Variant(std::string());
    const rt::Date d = rt::CDate(v);
    return d == nenhuma ? rt::Variant(std::string()) : rt::Variant(d);
}
// The supplier's name is null when the left join finds no supplier; the cell then gets an empty
// text.
rt::Variant TextoOuVazio(const ado::Recordset& rs, const char* coluna) {
    const rt::Variant v = rs(coluna);
    return v.IsNull() ? rt::Variant(std::string()) : rt::Variant(rt::CStr(v));
}

// A product's columns in the lot queries: the lot, its supplier and the
// product's location.
constexpr const char* kColunasLote =
    "PD.locacao_1, ML.codigo_fornecedor, ML.numero_lote, ML.data_fabricacao, ML.data_vencimento, FO.razao_social";
// The left join keeps lots whose supplier is not registered, while the inner join drops those
// without a product. The text begins and ends with a space because the column list and WHERE are
// joined directly to it.
constexpr const char* kOrigemLote =
    " FROM movimento_lote ML INNER JOIN produto PD ON PD.codigo = ML.codigo_produto "
    "LEFT JOIN fornecedor FO ON FO.codigo = ML.codigo_fornecedor ";

}  // namespace

frm_loteporproduto::frm_loteporproduto() : cTelaDetalheProduto("cmd_Sair", Esc::EmQualquerLugar, 11820, 5535) {
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    lbl_descricao.Move(0, 60, 10935, 390);
    cmd_Sair.Move(11040, 0, 615, 525);
    chk_apenasquantidade.SetCaption("Apenas Lotes com Quantidades");
    // Ticked before Click is assigned at the end of the constructor, so the starting value cannot
    // set off a search on a half-built window.
    chk_apenasquantidade.SetValue(ui::vbChecked);
    chk_apenasquantidade.Move(60, 540, 3600, 255);
    grid.Move(0, 840, 11700, 3780);  // every column in view
    lblNSeparadas.SetCaption("Qtde N.Separadas:");
    lblNSeparadas.Move(60, 4800, 1800, 285);
    lblTotalGeral.SetCaption("Total Geral:");
    lblTotalGeral.Move(7080, 4800, 1400, 285);
    for (ui::Label* l : {&lbl_QtdeNSeparadas, &lbl_TotalGeral}) {
        l->SetBackColor(ui::RGB(224, 224, 224));
        l->SetAlignment(A::Right);
        l->SetFontName("Tahoma");
        l->SetFontSize(12);
        l->SetFontBold(true);
    }
    lbl_QtdeNSeparadas.Move(1920, 4740, 2400, 390);
    lbl_TotalGeral.Move(8520, 4740, 2400, 390);
    PreparaGrade(grid, "grid_ColumnClick");
    chk_apenasquantidade.Click = [this] { PreencheGrid(); };
}

frm_loteporproduto::~frm_loteporproduto() = default;

void frm_loteporproduto::Form_Unload(int& Cancel) {
    cTelaDetalheProduto::Form_Unload(Cancel);
    // The next opening starts with blank inputs.
    strCodProduto.clear();
    // ModoDocumento reads just the sequence and the status, so clearing them also puts the form
    // back in product mode.
    strSequencia.clear();
    strStatus.clear();
    telas_movimento::Solta(FormName(), this);
}

// One of the two is not enough: sequence "15" with a status of blanks is still product mode, and
// the sequence is then ignored by the query.
bool frm_loteporproduto::ModoDocumento() const {
    return !rt::Trim(strSequencia).empty() && !rt::Trim(strStatus).empty();
}

void frm_loteporproduto::FormaGrid() {
    ProtegeChamada(Origem("FormaGrid"), [&] {
        auto& g = grid;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.ClearColumns();
        struct Coluna {
            const char* chave;
            const char* titulo;
            int largura;
        };
        const Coluna colunas[] = {{"Cod.Fornecedor", "Cod.Fornecedor", 100}, {"Razao Social", "Razão Social", 200},
                                  {"Numero Lote", "Número Lote", 100},     {"Fabricação", "Fabricação", 90},
                                  {"Vencimento", "Vencimento", 90},         {"Quantidade", "Quantidade", 90},
                                  {"Locacao", "Locação ", 90}};
        for (const Coluna& c : colunas) {
            // The key is compared through std::string because two const char* would compare
            // addresses, not letters. The supplier's name is the one column aligned left.
            const int n = g.AddColumn(c.chave, c.titulo, c.largura, c.chave == std::string("Razao Social") ? A::Left : A::Right);
            g.SetColumnHeaderAlignment(n, n == lQuantidade ? A::Right : A::Left);
        }
        for (int c : {lFabricacao, lVencimento}) {
            g.SetColumnFormat(c, "dd/mm/yyyy");
            // Sorted as text, 02/01/2025 would come before 15/12/2024.
            g.SetColumnSortType(c, ui::SortType::Date);
        }
        g.SetRedraw(true);
    });
}

// In product mode the lot is matched with IS NOT DISTINCT FROM, which treats two nulls as equal;
// with a plain "=" a lot lacking a supplier or a date would never find its latest quantity. The
// checkbox filters that query only, never document mode.
void frm_loteporproduto::PreencheGrid() {
    ProtegeChamada(Origem("PreencheGrid"), [&] {
        lbl_TotalGeral.SetCaption("0");
        const bool documento = ModoDocumento();
        const std::string produto = cUtlGeral::TextoCitado(strCodProduto);
        // With no company loaded the filter looks for store 0.
        const std::string empresa = std::to_string(empresa_ ? empresa_->Codigo : 0);
        std::string sql;
        if (documento) {
            // The quantity here is what the document moved, not the stock: an exit of 5 shows 5,
            // and with no exit an entry of 12 shows 12. The sequence is compared as text, so
            // "0015" does not find 15.
            sql = std::string("SELECT ") + kColunasLote +
                  ", CASE WHEN ML.qtde_saida > 0 THEN ML.qtde_saida ELSE ML.qtde_entrada END AS \"Quantidade\"" +
                  kOrigemLote + "WHERE ML.empresa = " + empresa + " AND ML.codigo_produto = " + produto +
                  " AND ML.status = " +
                  cUtlGeral::TextoCitado(strStatus) + " AND CAST(ML.sequencia AS varchar) = " +
                  cUtlGeral::TextoCitado(strSequencia) +
                  " AND PD.controle_lote = 1 ORDER BY ML.data_vencimento, ML.lote_seq";
        } else {
            // One row per lot; its quantity in the store is that of the
            // lot's latest movement row (the highest lote_seq), so the same
            // rows always show the same quantity.
            sql = std::string("SELECT * FROM (SELECT L.*, (SELECT Q.qtde_atual FROM movimento_lote Q WHERE Q.empresa = ") +
                  empresa + " AND Q.codigo_produto = " + produto +
                  " AND Q.codigo_fornecedor IS NOT DISTINCT FROM L.codigo_fornecedor"
                  " AND Q.numero_lote IS NOT DISTINCT FROM L.numero_lote"
                  " AND Q.data_vencimento IS NOT DISTINCT FROM L.data_vencimento"
                  " AND Q.data_fabricacao IS NOT DISTINCT FROM L.data_fabricacao"
                  " ORDER BY Q.lote_seq DESC LIMIT 1) AS \"Quantidade\" FROM (SELECT DISTINCT " +
                  kColunasLote + kOrigemLote + "WHERE ML.empresa = " + empresa + " AND ML.codigo_produto = " +
                  produto + " AND ML.status IN ('E', 'I', 'AC') AND PD.controle_lote = 1) L) LT" +
                  (chk_apenasquantidade.IsChecked() ? " WHERE LT.\"Quantidade\" > 0" : "") +
                  " ORDER BY LT.data_vencimento, LT.numero_lote, LT.codigo_fornecedor";
        }
        auto& g = grid;
        // Emptied before the query, so a null recordset leaves no rows of the former product
        // behind.
        g.RemoveAllRows();
        cGerentePersistencia gerente;
        auto rs = gerente.ExecutaQuery(sql);
        if (!rs) return;
        if (!rs->Eof()) mdl_migrado::PropriedadesGridPesquisa(g);
        const std::string estoque = FormatoEstoque();
        // Set at each fill with the same string that formats both totals, so cells and totals
        // agree in decimals.
        g.SetColumnFormat(lQuantidade, estoque);
        rt::Currency total;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int l = g.AddRow();
            g.SetCellValue(l, lFornecedor, TextoOuVazio(*rs, "codigo_fornecedor"));
            g.SetCellValue(l, lRazao, TextoOuVazio(*rs, "razao_social"));
            g.SetCellValue(l, lLote, TextoOuVazio(*rs, "numero_lote"));
            g.SetCellValue(l, lFabricacao, DataOuVazia(*rs, "data_fabricacao", kSemFabricacao));
            g.SetCellValue(l, lVencimento, DataOuVazia(*rs, "data_vencimento", kSemVencimento));
            const rt::Variant quantidade = (*rs)("Quantidade");
            if (!quantidade.IsNull()) {
                const rt::Currency q = rt::CCur(quantidade);
                g.SetCellValue(l, lQuantidade, rt::Variant(q));
                // Zero and negative quantities are shown in their row but stay out of the total:
                // 10, -3 and 5 give 15, not 12.
                if (q > rt::Currency()) {
                    total += q;
                    lbl_TotalGeral.SetCaption(rt::Format(rt::Variant(total), estoque));
                }
            }
            g.SetCellValue(l, lLocacao, TextoOuVazio(*rs, "locacao_1"));
        }
        rs->Close();
        g.SetRedraw(true);
        SelecionaPrimeira(g);

        lbl_QtdeNSeparadas.SetCaption("0.00");
        // Builds one SELECT of documents that have no lot row of the same store, product, status
        // and sequence; ligacao names the document column that holds that sequence. A single lot
        // row removes the whole document: one of 10 with a lot row of 4 counts as 0, not 6.
        auto parte = [&](const char* tabela, const char* coluna, const char* colunaProduto, const char* status,
                         const char* ligacao, const char* statusLote) {
            // The store's own documents and their own lot rows: numbers
            // repeat per store.
            return std::string("SELECT COALESCE(X.") + coluna + ", 0) AS q FROM " + tabela + " X INNER JOIN produto PD "
                   "ON PD.codigo = " + produto + " AND PD.controle_lote = 1 WHERE X.empresa = " + empresa + " AND X." +
                   colunaProduto + " = " + produto + " AND X.status IN (" + status +
                   ") AND NOT EXISTS (SELECT 1 FROM movimento_lote ML WHERE ML.empresa = X.empresa AND "
                   "ML.codigo_produto = " + produto + " AND ML.status = '" + statusLote + "' AND ML.sequencia = X." +
                   ligacao + ")";
        };
        // UNION ALL: two parts with the same quantity both count.
        const std::string separar =
            "SELECT SUM(q) AS \"Quantidade\" FROM (" +
            parte("movimento_orcamento", "quantidade", "codigo_do_produto", "'R', 'V', 'ES'", "sequencia", "S") +
            " UNION ALL " + parte("movimento_industria", "quantidade_mp", "codigo_mp", "'P'", "numero_pedido", "SI") +
            " UNION ALL " + parte("movimento_industria", "quantidade", "codigo_produto", "'P'", "numero_pedido", "I") +
            ") NS";
        auto ns = gerente.ExecutaQuery(separar);
        if (ns && !ns->Eof()) {
            const rt::Variant v = (*ns)("Quantidade");
            // SUM over no rows gives null, and the caption then keeps the "0.00" set above.
            if (!v.IsNull()) lbl_QtdeNSeparadas.SetCaption(rt::Format(v, estoque));
        }
        if (ns) ns->Close();
        // The figure spans all the product's open documents, so it is hidden when the grid shows a
        // single one.
        lblNSeparadas.SetVisible(!documento);
        lbl_QtdeNSeparadas.SetVisible(!documento);
    });
}
