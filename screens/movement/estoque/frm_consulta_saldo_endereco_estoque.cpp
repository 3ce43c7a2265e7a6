/*
 * Lists products with their total stock, shows the balances per address of one of them, and opens
 * the transfer, insert and withdraw dialogs prefilled from the selected rows. Control runs from
 * the product search to a double-click that loads the addresses, then to a modal dialog, after
 * which the balances are read again. The grids' cells are the source of what the dialogs receive,
 * so the captions, the selection and the stock format all matter. produtoEnderecos_ ties the two
 * grids together by naming the product whose balances were loaded. Form_Load has to run first, as
 * it supplies the parameters holding that format.
 */
#include <screens/movement/estoque/frm_consulta_saldo_endereco_estoque.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/estoque/JanelaEstoque.h>
#include <screens/movement/estoque/SaldosEndereco.h>
#include <screens/movement/estoque/frm_insercao_endereco_estoque.h>
#include <screens/movement/estoque/frm_transferencia_endereco_estoque.h>

#include <controllers/estoque/cCtrlConsultaSalEndEstoque.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPFiltrosEnderecoEstoque.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

HOLVEX_REGISTRA_TELA(frm_consulta_saldo_endereco_estoque);

namespace {

// Filled by position, 0 to 3, but read back by caption: "Código", "Descrição" and "Estoque Total"
// are looked up elsewhere in this code, so renaming one here means renaming it there.
constexpr const char* kColunasProdutos =
    "Código;2000;6;0;;;4;0;0;-1;0|Descrição;8600;4;0;;;4;0;0;-1;0|Unidade;1100;5;0;;;4;0;0;-1;0|"
    "Estoque Total;2000;6;1;;;4;0;0;-1;0";
// "Código", "Descrição" and "Estoque" are the captions by which the dialogs' values are read from
// the selected address.
constexpr const char* kColunasEnderecos =
    "Código;1500;6;1;;;4;0;0;-1;0|Descrição;10200;4;0;;;4;0;0;-1;0|Estoque;2000;6;1;;;4;0;0;-1;0";

// The cell of the selected row under the caption; "" without a selection.
std::string CelulaSelecionada(const ui::Grid& g, const char* coluna) {
    // The selected row may not be a data row, so it is tested before its text is read; callers can
    // thus take "" as nothing chosen.
    const int linha = g.SelectedRow();
    return g.IsDataRow(linha) ? g.CellText(linha, coluna) : std::string();
}

}  // namespace

// filtros_ works directly on the six code and description boxes and reaches the controller through
// a function, so the controller is created only when a query needs it.
frm_consulta_saldo_endereco_estoque::frm_consulta_saldo_endereco_estoque()
    : DialogoEstoque("frm_consulta_saldo_endereco_estoque", "Manutenção de Estoque por Endereço"),
      filtros_("frm_consulta_saldo_endereco_estoque", utxtCodigoGrupoProduto, utxtDescricaoGrupoProduto,
               utxtCodigoProduto, utxtDescricaoProduto, utxtCodigoEnderecoEstoque, utxtDescricaoEnderecoEstoque,
               [this]() -> ConsultasEnderecoEstoque& { return Controlador(); }) {
    SetKeyPreview(true);
    using janela_estoque::Rotulado;
    Rotulado(lblGrupoProduto, "Grupo de Produto", utxtCodigoGrupoProduto, 120, 540, 1500);
    lblGrupoProduto.Move(120, 540, 3000, 255);  // wider than its code box
    utxtDescricaoGrupoProduto.Move(1680, 795, 5400, 315);
    Rotulado(lblProduto, "Produto", utxtCodigoProduto, 7200, 540, 2000);
    utxtDescricaoProduto.Move(9260, 795, 4600, 315);
    Rotulado(lblEnderecoEstoque, "Endereço de Estoque", utxtCodigoEnderecoEstoque, 120, 1200, 1500);
    lblEnderecoEstoque.Move(120, 1200, 3000, 255);
    utxtDescricaoEnderecoEstoque.Move(1680, 1455, 5400, 315);

    // Both grids are read-only because the dialogs take codes and balances from their cells.
    // Header sorting may reorder the rows, which is why values are read from the selected row and
    // not by index from the fetched collection.
    for (ui::Grid* g : {&ufgListagemProdutos, &ufgListagemEnderecos}) {
        g->SetEditable(false);
        g->SetBuiltInHeaderSort(true);
        g->SetAllowColumnResize(true);
    }
    ufgListagemProdutos.SetColumnDefinitions(kColunasProdutos);
    ufgListagemProdutos.Move(120, 1890, 13980, 3600);
    ufgListagemEnderecos.SetColumnDefinitions(kColunasEnderecos);
    // The stacking leaves gaps of 120: the products end at 1890 + 3600 = 5490, the addresses run
    // from 5610 to 8010, and the panel starts at 8130. A change in one height shifts the rest.
    ufgListagemEnderecos.Move(120, 5610, 13980, 2400);

    ugbPainel.Move(0, 8130, 14220, 600);
    ugbPainel.SetSpansWidth(true);
    janela_estoque::BotaoComTecla(ubPesquisar, "Pesquisar", lblTeclaPesquisar, "F1", 5400);
    janela_estoque::BotaoComTecla(ubTransferir, "Transferir", lblTeclaTransferir, "F2", 7020);
    janela_estoque::BotaoComTecla(ubInserirNovo, "Inserir Novo", lblTeclaInserirNovo, "F3", 8640);
    janela_estoque::BotaoComTecla(UbRetirar, "Retirar saldo", lblTeclaRetirar, "F4", 10260);
    janela_estoque::BotaoComTecla(ubSair, "Sair", lblTeclaSair, "F5", 11880);
    // The panel ends at 8130 + 600 = 8730, and the window's 8850 leaves the same 120 below it.
    janela_estoque::SemBorda(*this, lblTela, 14220, 8850);

    ufgListagemProdutos.DblClick = [this] { PreencherGradeEnderecosEstoque(); };
    // Another product row: its balances are not those shown, so none show
    // until it is double-clicked (no dialog gets another product's address).
    ufgListagemProdutos.SelectionChange = [this](int, int) {
        // Nothing is cleared when no balances are loaded or when the selection is still on their
        // product. With those of "A10" on show, choosing "B20" empties the address grid and
        // forgets "A10".
        if (!produtoEnderecos_.empty() && CelulaSelecionada(ufgListagemProdutos, "Código") != produtoEnderecos_) {
            ufgListagemEnderecos.RemoveAllRows();
            produtoEnderecos_.clear();
        }
    };
    ubPesquisar.Click = [this] { PreencherGradeProdutos(); };
    ubTransferir.Click = [this] { Transferir(); };
    ubInserirNovo.Click = [this] { InserirNovo(); };
    UbRetirar.Click = [this] { RetirarSaldo(); };
    ubSair.Click = [this] { Unload(); };
    teclas_.Bind(ui::vbKeyF1, ubPesquisar, [this] { PreencherGradeProdutos(); })
        .Bind(ui::vbKeyF2, ubTransferir, [this] { Transferir(); })
        .Bind(ui::vbKeyF3, ubInserirNovo, [this] { InserirNovo(); })
        .Bind(ui::vbKeyF5, ubSair, [this] { Unload(); });
}

// Kept in this file because destroying ctrl_ needs the controller's full definition, which the
// header doesn't include.
frm_consulta_saldo_endereco_estoque::~frm_consulta_saldo_endereco_estoque() = default;

std::string frm_consulta_saldo_endereco_estoque::Origem(const char* procedimento) const {
    return std::string("frm_consulta_saldo_endereco_estoque - ") + procedimento;
}

// Creates the controller at the first query; after Form_Unload has released it, a later call would
// create another.
cCtrlConsultaSalEndEstoque& frm_consulta_saldo_endereco_estoque::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaSalEndEstoque>();
    return *ctrl_;
}

// Returns a reference into parametros_, so it is valid only while that object lives, and it relies
// on Form_Load having left the pointer non-null.
const std::string& frm_consulta_saldo_endereco_estoque::MascaraEstoque() const {
    return parametros_->FormatoDecimalEstoque;
}

void frm_consulta_saldo_endereco_estoque::Form_Load() {
    parametros_.reset();
    produtoEnderecos_.clear();
    ProtegeChamada(Origem("Form_Load"), [&] {
        std::shared_ptr<cDPEmpresas> empresa;
        parametros_ = janela_estoque::ParametrosDaLoja(empresa);
    });
    // A default object stands in when the shop's parameters were not obtained, since
    // MascaraEstoque dereferences the pointer without a test.
    if (!parametros_) parametros_ = std::make_shared<cDPParametrosSistema>();
}

void frm_consulta_saldo_endereco_estoque::Form_Unload(int&) { ctrl_.reset(); }

bool frm_consulta_saldo_endereco_estoque::FicaNoCampo(int KeyCode) { return filtros_.FicaAposRecusa(KeyCode); }

// Queries before clearing, so refused filters or a failed query leave both grids as they were. A
// null result counts as zero products and simply empties them.
void frm_consulta_saldo_endereco_estoque::PreencherGradeProdutos() {
    ProtegeChamada(Origem("PreencherGradeProdutos"), [&] {
        auto filtros = filtros_.ObterDPFiltros();
        if (!filtros) return;
        auto produtos = Controlador().ObterProdutos(filtros);
        ufgListagemProdutos.SetRedraw(false);
        ufgListagemProdutos.RemoveAllRows();
        // The balances belonged to a row of the old list, so they go with it, and
        // produtoEnderecos_ is reset to match the empty grid.
        ufgListagemEnderecos.RemoveAllRows();
        produtoEnderecos_.clear();
        const int32_t total = produtos ? produtos->Count() : 0;
        for (int32_t i = 1; i <= total; ++i) {
            auto produto = produtos->ItemAs<cDPProduto>(rt::Variant(std::to_string(i)));
            const int linha = ufgListagemProdutos.AddRow();
            // The row has already been added, so a null item leaves a blank line in the list; its
            // empty code makes a double-click on it clear the address grid.
            if (!produto) continue;
            ufgListagemProdutos.SetCellText(linha, 0, produto->Codigo);
            ufgListagemProdutos.SetCellText(linha, 1, produto->Descricao);
            ufgListagemProdutos.SetCellText(linha, 2, produto->DPUnidade()->Unidade);
            ufgListagemProdutos.SetCellText(
                linha, 3, rt::Format(rt::Variant(produto->DPEstoque()->Quantidade), MascaraEstoque()));
        }
        ufgListagemProdutos.SetRedraw(true);
        ufgListagemProdutos.Refresh();
    });
}

// Loads the balances of the selected product. It runs on a double-click and after each dialog
// closes, so it reads the selection afresh and takes no argument.
void frm_consulta_saldo_endereco_estoque::PreencherGradeEnderecosEstoque() {
    ProtegeChamada(Origem("PreencherGradeEnderecosEstoque"), [&] {
        std::string codigo = CelulaSelecionada(ufgListagemProdutos, "Código");
        // Forgotten first and set again only once the grid is filled, so that it never names a
        // product whose balances failed to load.
        produtoEnderecos_.clear();
        if (codigo.empty()) {
            ufgListagemEnderecos.RemoveAllRows();
            return;
        }
        // The balances are written as text in the stock format, and the dialogs later read them
        // back from these cells.
        saldos_endereco::PreencheGrade(ufgListagemEnderecos, Controlador().ObterSaldosEnderecoEstoque(codigo),
                                       MascaraEstoque());
        produtoEnderecos_ = codigo;
    });
}

// Needs a product row but not an address row: without one, the dialog opens with no origin address
// and its quantities at zero.
void frm_consulta_saldo_endereco_estoque::Transferir() {
    ProtegeChamada(Origem("Transferir"), [&] {
        if (!ufgListagemProdutos.IsDataRow(ufgListagemProdutos.SelectedRow())) {
            cErros().Alerta("Para realizar a transferência, um produto deve ser selecionado!", 0);
            return;
        }
        auto d = ui::New<frm_transferencia_endereco_estoque>();
        const std::string zero = rt::Format(rt::Variant(0.0), MascaraEstoque());
        d->cDPParametros = parametros_;
        // Zeros go in first, so the destination boxes and, without a selected address, the origin
        // boxes hold a number in the stock format and not an empty text.
        for (ui::TextBox* t : {&d->utxtQtdTransferencia, &d->utxtEstoqueOrigem, &d->utxtEstoqueDestino,
                               &d->utxtEstoqueOrigemOriginal, &d->utxtEstoqueDestinoOriginal})
            t->SetText(zero);
        d->utxtCodigoProduto.SetText(CelulaSelecionada(ufgListagemProdutos, "Código"));
        d->utxtDescricaoProduto.SetText(CelulaSelecionada(ufgListagemProdutos, "Descrição"));
        if (ufgListagemEnderecos.IsDataRow(ufgListagemEnderecos.SelectedRow())) {
            d->utxtCodigoEnderecoOrigem.SetText(CelulaSelecionada(ufgListagemEnderecos, "Código"));
            d->utxtDescricaoEnderecoOrigem.SetText(CelulaSelecionada(ufgListagemEnderecos, "Descrição"));
            // The balance as shown, at the stock format's decimals.
            d->dblQtdOriginalOrigem = rt::CDbl(rt::Variant(CelulaSelecionada(ufgListagemEnderecos, "Estoque")));
            const std::string saldo = rt::Format(rt::Variant(d->dblQtdOriginalOrigem), MascaraEstoque());
            d->utxtEstoqueOrigem.SetText(saldo);
            d->utxtEstoqueOrigemOriginal.SetText(saldo);
        }
        d->Show(ui::Modality::Modal);
        // Show returns only when the modal dialog closes; the balances are then read again whether
        // or not a transfer was made, as no result is asked of the dialog.
        PreencherGradeEnderecosEstoque();
    });
}

void frm_consulta_saldo_endereco_estoque::InserirNovo() {
    ProtegeChamada(Origem("InserirNovo"), [&] {
        if (!ufgListagemProdutos.IsDataRow(ufgListagemProdutos.SelectedRow())) {
            cErros().Alerta("Para realizar a inserção, um produto deve ser selecionado!", 0);
            return;
        }
        AbreInsercao(false);
    });
}

// Differs from InserirNovo only in its message and in the mode passed on; the address may still be
// unselected here.
void frm_consulta_saldo_endereco_estoque::RetirarSaldo() {
    ProtegeChamada(Origem("RetirarSaldo"), [&] {
        if (!ufgListagemProdutos.IsDataRow(ufgListagemProdutos.SelectedRow())) {
            cErros().Alerta("Para realizar a retirada, um produto deve ser selecionado!", 0);
            return;
        }
        AbreInsercao(true);
    });
}

// Callers must have checked that a product row is selected, because the product's cells are read
// here without a test. Errors are left to the ProtegeChamada each caller wraps around this call.
void frm_consulta_saldo_endereco_estoque::AbreInsercao(bool retirar) {
    auto d = ui::New<frm_insercao_endereco_estoque>();
    const auto& mascara = MascaraEstoque();
    // A cell's number shown again through the stock format.
    auto formatada = [&](const ui::Grid& g, const char* coluna) {
        // Goes from text to number and back to text, so the dialog's box holds the shown value,
        // rounded as in the cell, and not the stored one.
        return rt::Format(rt::Variant(rt::CDbl(rt::Variant(CelulaSelecionada(g, coluna)))), mascara);
    };
    d->cDPParametros = parametros_;
    d->utxtCodigoProduto.SetText(CelulaSelecionada(ufgListagemProdutos, "Código"));
    d->utxtDescricaoProduto.SetText(CelulaSelecionada(ufgListagemProdutos, "Descrição"));
    d->utxtEstoque.SetText(formatada(ufgListagemProdutos, "Estoque Total"));
    d->utxtQtdInserir.SetText(rt::Format(rt::Variant(0.0), mascara));
    // Only withdrawing changes the mode and the title; inserting keeps the dialog's own defaults.
    // Both are set before Show, which doesn't return until the dialog is closed.
    if (retirar) {
        d->bolRetirar = true;
        d->lblTela.SetCaption("Retirar produto do endereço de estoque");
    }
    // With an address selected its code, description and balance are carried over; otherwise those
    // boxes keep what the dialog starts with.
    if (ufgListagemEnderecos.IsDataRow(ufgListagemEnderecos.SelectedRow())) {
        d->utxtCodigoEnderecoEstoque.SetText(CelulaSelecionada(ufgListagemEnderecos, "Código"));
        d->utxtDescricaoEnderecoEstoque.SetText(CelulaSelecionada(ufgListagemEnderecos, "Descrição"));
        d->utxtSaldo.SetText(formatada(ufgListagemEnderecos, "Estoque"));
    }
    d->Show(ui::Modality::Modal);
    // Reads the balances again so that the address grid shows what the dialog may have changed;
    // this also happens after it is closed without saving.
    PreencherGradeEnderecosEstoque();
}
