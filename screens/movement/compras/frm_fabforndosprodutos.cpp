/*
 * Lists the suppliers and the manufacturers of one product in two grids, one above the other. The
 * product object DPProduto is both question and answer: the controller receives it, and the two
 * fills then read its supplier and manufacturer collections. Both grids are shaped by one helper,
 * which appends a hidden ID and a row-text column to whatever list it is given. The fills write by
 * plain column number, so each has to match the list of its own grid.
 */
#include <screens/movement/compras/frm_fabforndosprodutos.h>

#include <screens/movement/TelasMovimento.h>

#include <controllers/compras/cCtrlFabFornecedorporProduto.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPProduto.h>

#include <rt/Collection.h>

HOLVEX_REGISTRA_TELA(frm_fabforndosprodutos);

namespace {

using A = ui::Alignment;

// One visible column. The key names it for the grid and the title is what the user reads, so an
// accent can be in the title and not in the key, as with "Codigo" and "Código".
struct ColunaPessoa {
    const char* chave;
    const char* titulo;
    int largura;
    A alinhamento;
    bool numerica;
};

// Rebuilds the grid from nothing, so it can be called again without doubling columns. The ID gets
// the number after the last listed column: 9 for the eight supplier columns, 7 for the six
// manufacturer ones.
void Colunas(ui::Grid& g, std::initializer_list<ColunaPessoa> colunas) {
    mdl_migrado::PropriedadesGridPesquisa(g);
    g.ClearColumns();
    for (const ColunaPessoa& c : colunas) {
        const int n = g.AddColumn(c.chave, c.titulo, c.largura, c.alinhamento);
        g.SetColumnHeaderAlignment(n, A::Left);
        // Without the numeric sort, code 10 would come before code 9, as text is compared
        // character by character.
        if (c.numerica) g.SetColumnSortType(n, ui::SortType::Numeric);
    }
    const int id = g.AddColumn("ID", "");
    g.SetColumnVisible(id, false);
    g.SetRowTextColumn(g.AddColumn("body", "", 758));
    g.SetRedraw(true);
}

// Only a flag of 1 marks the main one.
std::string Principal(int flag) { return flag == 1 ? "S" : ""; }

}  // namespace

frm_fabforndosprodutos::frm_fabforndosprodutos() : cTelaDetalheProduto("cmd_Sair", Esc::NasGrades, 14055, 6390) {
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    lbl_descricao.Move(0, 60, 11835, 390);
    cmd_Sair.Move(13275, 0, 615, 525);
    Label7.SetCaption("Fornecedor");
    Label1.SetCaption("Fabricantes/Marcas");
    for (ui::Label* l : {&Label7, &Label1}) {
        l->SetFontName("Tahoma");
        l->SetFontSize(9);
    }
    // Labels and grids are stacked without gaps: 495 + 225 = 720, 720 + 2760 = 3480, 3480 + 225 =
    // 3705. Changing one height means moving everything below it.
    Label7.Move(0, 495, 1200, 225);
    grdfornecedor.Move(0, 720, 13920, 2760);
    Label1.Move(0, 3480, 1800, 225);
    grdfabricante.Move(0, 3705, 13920, 2160);
    PreparaGrade(grdfornecedor, "grdfornecedor_ColumnClick");
    PreparaGrade(grdfabricante, "grdfabricante_ColumnClick");
}

frm_fabforndosprodutos::~frm_fabforndosprodutos() = default;

void frm_fabforndosprodutos::Form_Unload(int& Cancel) {
    cTelaDetalheProduto::Form_Unload(Cancel);
    ctrl_.reset();
    // Lets go of the product, so its two collections are not kept by this screen; a later search
    // with no product handed over starts from an empty one.
    DPProduto.reset();
    telas_movimento::Solta(FormName(), this);
}

void frm_fabforndosprodutos::FormaGridFornecedor() {
    ProtegeChamada(Origem("FormaGridFornecedor"), [&] {
        // PreencheGridFornecedor writes to these columns by position, 1 for the code up to 8 for
        // the main-supplier mark. Inserting or reordering one here means renumbering the cells
        // there.
        Colunas(grdfornecedor, {{"Codigo", "Código", 85, A::Left, true},
                                {"Razao Social", "Razão Social", 200, A::Left, false},
                                {"Cod.Prod.Fornecedor", "Cod.Prod.Fornecedor", 110, A::Left, false},
                                {"Cidade", "Cidade", 100, A::Left, false},
                                {"UF", "UF", 50, A::Left, false},
                                {"Telefone", "Telefone", 100, A::Left, true},
                                {"Pz.Entrega", "Pz.Entrega", 80, A::Right, true},
                                {"Principal", "Principal", 70, A::Left, false}});
    });
}

void frm_fabforndosprodutos::FormaGridFabricante() {
    ProtegeChamada(Origem("FormaGridFabricante"), [&] {
        // Shorter than the supplier list: there is no product code and no delivery time, so the
        // city is column 3 here and 4 there.
        Colunas(grdfabricante, {{"Codigo", "Código", 85, A::Left, true},
                                {"Razao Social", "Razão Social", 230, A::Left, false},
                                {"Cidade", "Cidade", 100, A::Left, false},
                                {"UF", "UF", 80, A::Left, false},
                                {"Telefone", "Telefone", 100, A::Left, true},
                                {"Principal", "Principal", 90, A::Left, false}});
    });
}

void frm_fabforndosprodutos::PesquisaDados() {
    ProtegeChamada(Origem("PesquisaDados"), [&] {
        if (!DPProduto) DPProduto = std::make_shared<cDPProduto>();
        // The caption uses the code and description already in the product, before the controller
        // is called.
        lbl_descricao.SetCaption(DPProduto->Codigo + " - " + DPProduto->Descricao);
        if (!ctrl_) ctrl_ = std::make_unique<cCtrlFabFornecedorporProduto>();
        // Both collections are loaded before either grid is filled, so an error in the second
        // query leaves the two grids as they were.
        ctrl_->RetornaFornecedorProduto(DPProduto);
        ctrl_->RetornaFabricanteProduto(DPProduto);
        PreencheGridFornecedor();
        PreencheGridFabricante();
    });
}

void frm_fabforndosprodutos::PreencheGridFornecedor() {
    ProtegeChamada(Origem("PreencheGridFornecedor"), [&] {
        auto& g = grdfornecedor;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.RemoveAllRows();
        auto fornecedores = DPProduto->colFornecedor();
        // The collection counts from 1, so the loop includes Count; an empty collection gives no
        // rows.
        for (int32_t i = 1; i <= fornecedores->Count(); ++i) {
            // An integer asks for the element by position, unlike a text key.
            auto f = fornecedores->ItemAs<cDPfornecedor>(rt::Variant(i));
            auto pessoa = f->DPPessoa();
            const int l = g.AddRow();
            g.SetCellValue(l, 1, rt::Variant(f->Codigo));
            g.SetCellValue(l, 2, rt::Variant(pessoa->RazaoSocial));
            g.SetCellValue(l, 3, rt::Variant(f->CodigoProduto));
            g.SetCellValue(l, 4, rt::Variant(pessoa->DPCidade()->Descricao));
            g.SetCellValue(l, 5, rt::Variant(pessoa->DPCidade()->Estado));
            g.SetCellValue(l, 6, rt::Variant(pessoa->Telefone()));
            g.SetCellValue(l, 7, rt::Variant(f->PrazoEntrega));
            g.SetCellValue(l, 8, rt::Variant(Principal(f->FornPrincipal)));
            // The hidden ID holds the supplier's position in the collection, which still
            // identifies it when the rows are shown in another order.
            g.SetCellValue(l, 9, rt::Variant(i));
        }
        g.SetRedraw(true);
        SelecionaPrimeira(g);
    });
}

// Works like the supplier fill, with the columns of the shorter list. It needs DPProduto set and
// its manufacturers loaded, which PesquisaDados sees to before calling it.
void frm_fabforndosprodutos::PreencheGridFabricante() {
    ProtegeChamada(Origem("PreencheGridFabricante"), [&] {
        auto& g = grdfabricante;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.RemoveAllRows();
        auto fabricantes = DPProduto->colFabricante();
        for (int32_t i = 1; i <= fabricantes->Count(); ++i) {
            auto f = fabricantes->ItemAs<cDPFabricante>(rt::Variant(i));
            auto pessoa = f->DPPessoa();
            const int l = g.AddRow();
            g.SetCellValue(l, 1, rt::Variant(f->Codigo));
            g.SetCellValue(l, 2, rt::Variant(pessoa->RazaoSocial));
            g.SetCellValue(l, 3, rt::Variant(pessoa->DPCidade()->Descricao));
            g.SetCellValue(l, 4, rt::Variant(pessoa->DPCidade()->Estado));
            g.SetCellValue(l, 5, rt::Variant(pessoa->Telefone()));
            g.SetCellValue(l, 6, rt::Variant(Principal(f->FabPrincipal)));
            // Column 7 is the hidden ID here, because this grid has six visible columns.
            g.SetCellValue(l, 7, rt::Variant(i));
        }
        g.SetRedraw(true);
        // Filled last, this grid takes the focus whenever it has rows.
        SelecionaPrimeira(g);
    });
}
