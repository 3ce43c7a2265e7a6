/*
 * Shows the incoming-invoice lines of one product in a single grid. The search empties the result
 * slot of the request dtoTelaCompras, lets the controller fill it, and passes the resulting
 * collection to the fill. Each entry is followed through its movement to the line, the invoice and
 * the product, whose values make up one row. The grid's columns must exist first, since the fill
 * addresses them by number. Controller and request are made on demand and dropped at unload.
 */
#include <screens/movement/compras/frm_dadoscompraproduto.h>

#include <screens/movement/TelasMovimento.h>

#include <controllers/compras/cCtrlAnaliseCompras.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/listagens/cDPMovimentoEntrada.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPDadosProduto.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPVariacaoPreco.h>

#include <rt/Collection.h>
#include <rt/Format.h>

HOLVEX_REGISTRA_TELA(frm_dadoscompraproduto);

namespace {

using A = ui::Alignment;
// Starts at 2 because column 1 is the narrow blank one. The table in FormaGridEntradas adds twelve
// columns, so eSequencia is 12, the ID 13 and the row text 14; a change to either list must be
// made in both.
enum ColunaEntrada { eNumero = 2, eSerie, eEntrada, eChegada, eCodFornecedor, eFornecedor, eQuantidade, ePrecoCompra,
                     ePrecoCusto, eCustoAnterior, eSequencia, eID, eCorpo };

}  // namespace

frm_dadoscompraproduto::frm_dadoscompraproduto() : cTelaDetalheProduto("cmd_Sair", Esc::NasGrades, 14040, 3765) {
    mdl_migrado::JanelaFixaCentrada(*this, 2);
    lbl_descricao.Move(0, 60, 11835, 390);
    cmd_Sair.Move(13275, 0, 615, 525);
    // The top of 540 clears the button, whose bottom edge is at 0 + 525; a taller button means
    // moving the grid down.
    grdentradas.Move(0, 540, 13920, 2760);
    PreparaGrade(grdentradas, "grdentradas_ColumnClick");
}

frm_dadoscompraproduto::~frm_dadoscompraproduto() = default;

// Leaves both pointers null, which PesquisaEntradas allows for by making new objects. The release
// by name and pointer stays last, after the members have been dropped.
void frm_dadoscompraproduto::Form_Unload(int& Cancel) {
    cTelaDetalheProduto::Form_Unload(Cancel);
    ctrl_.reset();
    // The next opening starts with an empty request.
    dtoTelaCompras.reset();
    telas_movimento::Solta(FormName(), this);
}

void frm_dadoscompraproduto::FormaGridEntradas() {
    ProtegeChamada(Origem("FormaGridEntradas"), [&] {
        auto& g = grdentradas;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.ClearColumns();
        struct Coluna {
            const char* chave;
            int largura;
            A alinhamento;
        };
        const Coluna colunas[] = {
            {" ", 10, A::Left},           {"Número NF", 85, A::Right},    {"Série", 40, A::Right},
            {"Data Entrada", 90, A::Center}, {"Data Chegada", 90, A::Center}, {"Cód.Fornecedor", 95, A::Right},
            {"Fornecedor", 230, A::Left}, {"Quantidade", 90, A::Right},   {"Preço Compra", 90, A::Right},
            {"Preço Custo", 90, A::Right}, {"Custo Anterior", 90, A::Right}, {"Sequencia", 1, A::Right},
        };
        // The cells take the alignment given in the table, while the headers are set to the left
        // whatever that alignment is.
        for (const Coluna& c : colunas) {
            const int n = g.AddColumn(c.chave, c.chave, c.largura, c.alinhamento);
            g.SetColumnHeaderAlignment(n, A::Left);
        }
        for (int c : {eEntrada, eChegada}) g.SetColumnFormat(c, "dd/mm/yyyy");
        // The supplier's code shows whole beside its name; the line's key is
        // the grid's own, not a sliver of a column.
        g.SetColumnVisible(g.ColumnIndex("Sequencia"), false);
        // The ID and the row text are added after the table's columns, so the visible ones keep
        // the numbers of the enum.
        const int id = g.AddColumn("ID", "");
        g.SetColumnVisible(id, false);
        const int corpo = g.AddColumn("body", "", 758);
        g.SetRowTextColumn(corpo);
        g.SetRedraw(true);
    });
}

void frm_dadoscompraproduto::PesquisaEntradas() {
    ProtegeChamada(Origem("PesquisaEntradas"), [&] {
        // An opener may have put its own request here; one is made only when there is none.
        if (!dtoTelaCompras) dtoTelaCompras = std::make_shared<dtoTelaAnaliseCompras>();
        // Drops the lines of an earlier search first, so they cannot be shown again as the result
        // of this one.
        dtoTelaCompras->colGeral(nullptr);
        if (!ctrl_) ctrl_ = std::make_unique<cCtrlAnaliseCompras>();
        ctrl_->PesquisaEntradas(dtoTelaCompras);
        PreencheGridEntradas(dtoTelaCompras->colGeral());
    });
}

void frm_dadoscompraproduto::PreencheGridEntradas(const std::shared_ptr<rt::Collection>& colecao) {
    ProtegeChamada(Origem("PreencheGridEntradas"), [&] {
        auto& g = grdentradas;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.RemoveAllRows();
        // The formats are set at each fill and not with the columns, so they take whatever the
        // format functions return at that moment.
        g.SetColumnFormat(eQuantidade, FormatoEstoque());
        g.SetColumnFormat(ePrecoCompra, FormatoVenda());
        g.SetColumnFormat(ePrecoCusto, FormatoCusto());
        g.SetColumnFormat(eCustoAnterior, FormatoVenda());
        for (const auto& elemento : *colecao) {
            auto entrada = elemento.AsObject<cDPMovimentoEntrada>();
            if (!entrada) continue;
            auto mov = entrada->Movimentacao();
            const std::string chave = std::to_string(mov->Identificador);
            // The line is stored under its movement's identifier as text: movement 120 is looked
            // up as "120", a key and not a position.
            auto item = mov->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant(chave));
            auto notas = mov->DPNotas();
            auto produto = item->cDPProduto();
            // The row is added only once line, invoice and product have been fetched, so an error
            // in those steps leaves no blank row behind.
            const int l = g.AddRow();
            g.SetCellText(l, 1, "");
            g.SetCellValue(l, eNumero, rt::Variant(notas->NumeroNota));
            g.SetCellValue(l, eSerie, rt::Variant(notas->Serie));
            // A date never given (the zero date, 30/12/1899) shows empty.
            for (auto [coluna, data] : {std::pair{eEntrada, notas->DataEmissao}, std::pair{eChegada, entrada->DataChegada}})
                if (!data.IsZero()) g.SetCellValue(l, coluna, rt::Variant(data));
            // These values go straight into their cells: an error while reading one ends the fill
            // at this row, and the entries after it are not shown.
            g.SetCellValue(l, eCodFornecedor, rt::Variant(entrada->DPFornecedor()->Codigo));
            g.SetCellValue(l, eFornecedor, rt::Variant(entrada->DPFornecedor()->DPPessoa()->RazaoSocial));
            g.SetCellValue(l, eQuantidade, rt::Variant(item->Quantidade));
            g.SetCellValue(l, ePrecoCompra, rt::Variant(item->ValorLiquido));
            g.SetCellValue(l, ePrecoCusto, rt::Variant(produto->DadosProduto()->CustoNormal));
            g.SetCellValue(l, eCustoAnterior, rt::Variant(produto->VariacaoPreco()->PrecoTabela));
            // Keeps the movement's identifier with the row in a hidden column, where it does not
            // depend on the order in which the rows are shown.
            g.SetCellValue(l, eSequencia, rt::Variant(mov->Identificador));
        }
        g.SetRedraw(true);
        SelecionaPrimeira(g);
    });
}
