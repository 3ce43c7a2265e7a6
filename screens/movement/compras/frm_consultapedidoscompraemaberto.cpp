/*
 * Fills a grid with the open purchase orders that a controller leaves in a shared request object.
 * The opener supplies dtoTelaAnalise; the search hands it to the controller, and the fill then
 * reads the orders back from that same object's colGeral. The columns have to be formed before the
 * fill, because cells and formats are addressed by column number. The controller is made at the
 * first search and lives until the screen unloads.
 */
#include <screens/movement/compras/frm_consultapedidoscompraemaberto.h>

#include <screens/movement/TelasMovimento.h>

#include <controllers/compras/cCtrlAnaliseCompras.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/pessoas/cDPfornecedor.h>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Error.h>

#include <functional>

HOLVEX_REGISTRA_TELA(frm_consultapedidoscompraemaberto);

namespace {

using A = ui::Alignment;
// These numbers must follow the order in which FormaGrid adds its columns: seven from its table,
// then the ID as 8. A column inserted in one place and not in the other sends values and formats
// to the wrong cells.
enum ColunaPedidoAberto { pEmpresa = 1, pNumero, pFornecedor, pPrevisao, pSolicitada, pEntregue, pPendente, pID };

// A value that cannot be had (a null, a type mismatch) leaves its cell
// empty and the row goes on.
void CelulaOuVazia(ui::Grid& g, int linha, int coluna, const std::function<rt::Variant()>& valor) {
    try {
        // The callable runs here, inside the try, so an error raised while reading the value is
        // caught as well as one raised by the grid.
        g.SetCellValue(linha, coluna, valor());
    } catch (const rt::Error& e) {
        // Any other error number goes on to the caller, so only these two can pass as an empty
        // cell.
        if (e.Number() != rt::errnum::TypeMismatch && e.Number() != rt::errnum::InvalidUseOfNull) throw;
    }
}

}  // namespace

frm_consultapedidoscompraemaberto::frm_consultapedidoscompraemaberto()
    : cTelaDetalheProduto("cmd_ok", Esc::EmQualquerLugar, 11085, 4755) {
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    lbl_descricao.Move(0, 120, 10035, 390);
    cmd_ok.Move(10320, 30, 615, 525);
    grdOutlook.Move(0, 600, 10920, 3720);
    PreparaGrade(grdOutlook, "grdOutlook_ColumnClick");
}

frm_consultapedidoscompraemaberto::~frm_consultapedidoscompraemaberto() = default;

// Gives null when there is no request, so the caller has to allow for a missing store.
std::shared_ptr<cDPEmpresas> frm_consultapedidoscompraemaberto::EmpresaDosParametros() {
    return dtoTelaAnalise ? dtoTelaAnalise->DPMovimentacao()->Empresa() : nullptr;
}

void frm_consultapedidoscompraemaberto::Form_Unload(int& Cancel) {
    cTelaDetalheProduto::Form_Unload(Cancel);
    ctrl_.reset();
    // The member is left pointing at a new, empty request and not at null; PreencheGridOCX relies
    // on the pointer being set.
    dtoTelaAnalise = std::make_shared<dtoTelaAnaliseCompras>();
    // Comes last, so no member is touched after the screen is given up by name and pointer.
    telas_movimento::Solta(FormName(), this);
}

void frm_consultapedidoscompraemaberto::FormaGrid() {
    ProtegeChamada(Origem("FormaGrid"), [&] {
        auto& g = grdOutlook;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.ClearColumns();
        struct Coluna {
            const char* chave;
            int largura;
            A cabecalho, alinhamento;
        };
        const Coluna colunas[] = {
            {"Empresa", 0, A::Left, A::Right},         {"N.Pedido", 80, A::Left, A::Right},
            {"Fornecedor", 250, A::Left, A::Left},     {"Previsão", 80, A::Left, A::Left},
            {"Qtde.Solicitada", 95, A::Right, A::Right}, {"Qtde.Entregue", 95, A::Right, A::Right},
            {"Qtde.Pendente", 95, A::Right, A::Right},
        };
        for (const Coluna& c : colunas) {
            const int n = g.AddColumn(c.chave, c.chave, c.largura, c.alinhamento);
            g.SetColumnHeaderAlignment(n, c.cabecalho);
        }
        g.SetColumnFormat(pPrevisao, "dd/mm/yyyy");
        // Sorted as dates because the displayed text would mislead: 02/01/2025 comes before
        // 31/12/2024 when compared as text.
        g.SetColumnSortType(pPrevisao, ui::SortType::Date);
        const int id = g.AddColumn("ID", "");
        g.SetColumnVisible(id, false);
        g.SetRowTextColumn(g.AddColumn("body", "", 758));
        g.SetRedraw(true);
    });
}

void frm_consultapedidoscompraemaberto::PesquisaPedidosAberto() {
    ProtegeChamada(Origem("PesquisaPedidosAberto"), [&] {
        if (!ctrl_) ctrl_ = std::make_unique<cCtrlAnaliseCompras>();
        ctrl_->PesquisaPedidosComprasAberto(dtoTelaAnalise);
        PreencheGridOCX();
    });
}

void frm_consultapedidoscompraemaberto::PreencheGridOCX() {
    ProtegeChamada(Origem("PreencheGridOCX"), [&] {
        auto& g = grdOutlook;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.RemoveAllRows();
        const std::string estoque = FormatoEstoque();
        for (int c : {pSolicitada, pEntregue, pPendente}) g.SetColumnFormat(c, estoque);
        int32_t linha = 1;
        for (const auto& elemento : *dtoTelaAnalise->colGeral()) {
            auto pedido = elemento.AsObject<cDPPedidoCompra>();
            if (!pedido) continue;
            const std::string chave = std::to_string(pedido->NumeroPedido);
            auto mov = pedido->Movimentacao();
            // The movement keeps its line under the order number as text: order 57 is looked up as
            // "57". The lookup precedes AddRow, so an error raised here leaves no half-filled row.
            auto item = mov->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant(chave));
            const int l = g.AddRow();
            CelulaOuVazia(g, l, pEmpresa, [&] { return rt::Variant(mov->Empresa()->Codigo); });
            CelulaOuVazia(g, l, pNumero, [&] { return rt::Variant(pedido->NumeroPedido); });
            CelulaOuVazia(g, l, pFornecedor, [&] { return rt::Variant(pedido->DPFornecedor()->DPPessoa()->RazaoSocial); });
            // No expected delivery: the zero date, shown empty.
            CelulaOuVazia(g, l, pPrevisao, [&] {
                return mov->DataEntrega == rt::Date() ? rt::Variant(std::string()) : rt::Variant(mov->DataEntrega);
            });
            CelulaOuVazia(g, l, pSolicitada, [&] { return rt::Variant(item->Quantidade); });
            CelulaOuVazia(g, l, pEntregue, [&] { return rt::Variant(item->DPItemPedidoCompra()->QuantidadeRecebida); });
            CelulaOuVazia(g, l, pPendente, [&] {
                // With 10 ordered and 4 received the cell shows 6. If the received quantity is
                // null, this cell and the one before it stay empty while the ordered quantity is
                // kept.
                return rt::Variant(item->Quantidade - item->DPItemPedidoCompra()->QuantidadeRecebida);
            });
            // Numbers the added rows 1, 2, 3; an element skipped above uses up no number.
            g.SetCellValue(l, pID, rt::Variant(linha++));
        }
        g.SetRedraw(true);
        // Without rows there is nothing to select, so the focus goes to the button, provided the
        // screen is visible and the button can take it.
        if (g.DataRowCount() > 0)
            SelecionaPrimeira(g);
        else if (Visible() && mdl_migrado::ComponentePodeReceberFoco(cmd_ok))
            cmd_ok.SetFocus();
    });
}
