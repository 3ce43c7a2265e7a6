/*
 * Lists a product's bar codes with their quantities in a read-only window. The opener supplies the
 * product and the system parameters before the form loads; loading puts blank objects in place of
 * missing ones, defines the columns and then fills the rows and the two text boxes. Unloading
 * releases both objects, so they must be supplied again before another load.
 */
#include <screens/movement/estoque/frm_codigobarrasbalanco.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <core/ProtegeChamada.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPProduto.h>

#include <rt/Collection.h>
#include <rt/Format.h>
#include <rt/MessageLoop.h>

#include <string>

HOLVEX_REGISTRA_TELA(frm_codigobarrasbalanco);

frm_codigobarrasbalanco::frm_codigobarrasbalanco() {
    for (ui::TextBox* t : {&txt_codigoproduto, &lbl_descricao}) t->SetFontName("Tahoma");
    Label1.SetFontName("Tahoma");
    Label1.SetCaption("Código");
    Label1.SetFontBold(true);
    Label1.Move(120, 150, 1000, 255);
    txt_codigoproduto.SetAlignment(ui::Alignment::Right);
    txt_codigoproduto.SetMaxLength(100);
    txt_codigoproduto.SetLocked(true);
    txt_codigoproduto.Move(1200, 120, 1800, 315);
    lbl_descricao.SetEnabled(false);
    lbl_descricao.Move(3120, 120, 4800, 315);
    cmd_Sair.SetCaption("Sair");
    cmd_Sair.Move(8040, 90, 1200, 375);
    grdprodutos.SetToolTipText("Efetue click duplo ou Enter para lançar produto");
    grdprodutos.SetGroupingAreaHint("Clique na coluna e arraste até aqui para agrupar.");
    grdprodutos.Move(120, 600, 9120, 4200);
    Move(0, 0, 9480, 5400);
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    cmd_Sair.Click = [this] { Unload(); };
}

frm_codigobarrasbalanco::~frm_codigobarrasbalanco() = default;

// The blank objects must exist first, because the steps below dereference both pointers without
// testing them. The columns come before the rows, whose cells are addressed by column key.
void frm_codigobarrasbalanco::Form_Load() {
    if (!DPProduto) DPProduto = std::make_shared<cDPProduto>();
    if (!DPParamSist) DPParamSist = std::make_shared<cDPParametrosSistema>();
    FormataGridPesquisa();
    PreencheGridOCX();
    txt_codigoproduto.SetText(DPProduto->Codigo);
    lbl_descricao.SetText(DPProduto->Descricao);
}

void frm_codigobarrasbalanco::Form_Unload(int&) {
    DPProduto.reset();
    DPParamSist.reset();
}

// The search grids' look, in this grid's own font on white.
void frm_codigobarrasbalanco::Aparencia() {
    // The shared look goes first, so that the font and background set after it hold whatever it
    // chose.
    mdl_migrado::PropriedadesGridPesquisa(grdprodutos);
    grdprodutos.SetFont("MS Sans Serif", 8.25);
    grdprodutos.SetBackColor(ui::vbWhite);
}

void frm_codigobarrasbalanco::FormataGridPesquisa() {
    ProtegeChamada(Caption() + " - FormataGridPesquisa", [&] {
        Aparencia();
        grdprodutos.ClearColumns();
        grdprodutos.AddColumn("Cod.Barras", "Cód.Barras", 200);
        grdprodutos.AddColumn("Quantidade", "Quant.Gerada Arq.Importação", 190, ui::Alignment::Right);
        // Hidden from the user; PreencheGridOCX stores the bar code's position here.
        const int id = grdprodutos.AddColumn("ID");
        grdprodutos.SetColumnVisible(id, false);
        // AddColumn returns the new column's index, which makes "body" the row text column. It has
        // no heading, and PreencheGridOCX writes nothing into it.
        grdprodutos.SetRowTextColumn(grdprodutos.AddColumn("body", "", 758));
    });
}

// Rebuilds the rows from the product's collection. The old rows are removed first, so a second
// call does not duplicate them.
void frm_codigobarrasbalanco::PreencheGridOCX() {
    ProtegeChamada(Caption() + " - PreencheGridOCX", [&] {
        Aparencia();
        grdprodutos.SetRedraw(false);
        grdprodutos.RemoveAllRows();
        auto codigos = DPProduto->colCodigoBarras();
        for (int32_t i = 1; i <= codigos->Count(); ++i) {
            // The number is passed as it is, so entries are taken by position, counted from 1, and
            // not by a text key.
            auto codigo = codigos->ItemAs<cDPCodigoBarras>(rt::Variant(i));
            const int linha = grdprodutos.AddRow();
            // An entry that is missing keeps its row with just the ID filled, so row order and
            // position stay in step: the third entry has ID "3" even if the second was empty.
            if (codigo) {
                grdprodutos.SetCellText(linha, "Cod.Barras", codigo->CodigoBarras);
                // The quantity is looked up through the bar code's own product, not through
                // DPProduto of this form, and shown through the parameters' stock mask.
                grdprodutos.SetCellText(linha, "Quantidade",
                                        rt::Format(rt::Variant(codigo->DPProduto()->DPEstoque()->Quantidade),
                                                   DPParamSist->FormatoDecimalEstoque));
            }
            grdprodutos.SetCellText(linha, "ID", std::to_string(i));
            rt::DoEvents();
        }
        grdprodutos.SetRedraw(true);
    });
}
