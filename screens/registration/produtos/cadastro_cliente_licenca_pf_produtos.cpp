/*
 * Lists the products of one PF licence and keeps the list in step with the stored data by reading
 * it again after each successful change. Form_Load copies the opener's request into the boxes, and
 * the first activation has LerProdutos pass that request to the controller, fill the grid from it
 * and let it go. From then on the disabled boxes are the source from which Recarregar builds a new
 * request. The entry line, its code box together with lngIdProdutoControlado_, is filled by a
 * lookup or by a double click on a row. ItemDaEntrada turns it into the object that the add and
 * remove buttons hand to the controller.
 */
#include <screens/registration/produtos/cadastro_cliente_licenca_pf_produtos.h>

#include <controllers/cadastros/cCtrlProdutoLicencaPF.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/cadastros/cDPLicencaProdutoPF.h>
#include <domain/produtos/cDPProduto.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {
// The first data row and every second one after it take kFundo, the rows between them
// kFundoAlternado.
constexpr ui::Color kFundo = ui::RGB(233, 237, 244);
constexpr ui::Color kFundoAlternado = ui::RGB(208, 216, 232);
}  // namespace

cadastro_cliente_licenca_pf_produtos::cadastro_cliente_licenca_pf_produtos()
    : Form("cadastro_cliente_licenca_pf_produtos", "Fenrow"), DPLicencaProdutoPF(std::make_shared<cDPLicencaProdutoPF>()) {
    SetCaption("Relação de Produtos Por Licença PF");
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    Move(0, 0, 8400, 7200);

    for (const char* botao : {"Imprimir", "Limpar", "Sair"}) Toolbar1.AddButton(botao);
    Toolbar1.Move(0, 0, 8400, 600);
    lblLicenca.SetCaption("Licença:");
    lblLicenca.Move(120, 780, 1000, 255);
    txt_clienteLicencaPF.Move(1200, 720, 2400, 315);
    txt_clienteLicencaPF.SetAlignment(ui::Alignment::Center);
    lblCliente.SetCaption("Cliente");
    lblCliente.Move(120, 1200, 1000, 255);
    txt_codigoCliente.Move(1200, 1140, 1200, 315);
    txt_codigoCliente.SetAlignment(ui::Alignment::Right);
    txt_nomeCliente.Move(2520, 1140, 5640, 315);
    // Kept from the user because their text is read back as data: Recarregar takes the client's
    // code, name and licence from here, and ItemDaEntrada the client's code.
    for (ui::TextBox* t : {&txt_clienteLicencaPF, &txt_codigoCliente, &txt_nomeCliente}) t->SetEnabled(false);
    frm_adicionar_produto.Move(120, 1620, 8040, 900);
    lblProduto.SetCaption("Produto");
    lblProduto.Move(120, 300, 1000, 255);
    txt_codigoProduto.Move(1080, 240, 1560, 315);
    txt_codigoProduto.SetAlignment(ui::Alignment::Right);
    txt_descricaoProduto.Move(2760, 240, 4200, 315);
    txt_descricaoProduto.SetEnabled(false);
    txt_descricaoProduto.SetLocked(true);
    txt_descricaoProduto.SetFontBold(true);
    cmd_adicionar.SetCaption("+");
    cmd_adicionar.SetToolTipText("Adicionar");
    cmd_adicionar.Move(7080, 210, 400, 375);
    cmd_excluir.SetCaption("-");
    cmd_excluir.SetToolTipText("Excluir");
    cmd_excluir.Move(7560, 210, 400, 375);
    grdLicencaProdutosPF.Move(120, 2640, 8040, 4080);
    grdLicencaProdutosPF.SetToolTipText("Efetue click duplo para editar registro");

    txt_codigoProduto.GotFocus = [this] { mdl_migrado::RealcarTextBox(txt_codigoProduto); };
    txt_codigoProduto.LostFocus = [this] {
        txt_codigoProduto.SetText(rt::UCase(rt::Trim(txt_codigoProduto.Text())));
        txt_codigoProduto.SetBackColor(ui::vbWhite);
    };
    txt_codigoProduto.KeyPress = [this](int& KeyAscii) { txt_codigoProduto_KeyPress(KeyAscii); };
    grdLicencaProdutosPF.DblClick = [this] { grdLicencaProdutosPF_DblClick(); };
    cmd_adicionar.Click = [this] { cmd_adicionar_Click(); };
    cmd_excluir.Click = [this] { cmd_excluir_Click(); };
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
}

cadastro_cliente_licenca_pf_produtos::~cadastro_cliente_licenca_pf_produtos() = default;

// The controller is made at the first use and kept until Form_Unload drops it, so calls must go
// through here and not through ctrl_, which may be null.
cCtrlProdutoLicencaPF& cadastro_cliente_licenca_pf_produtos::Ctrl() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlProdutoLicencaPF>();
    return *ctrl_;
}

void cadastro_cliente_licenca_pf_produtos::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        formataGradeLicencaProdutos();
        if (DPLicencaProdutoPF) {
            txt_codigoCliente.SetText(std::to_string(DPLicencaProdutoPF->DPCliente()->Codigo));
            txt_clienteLicencaPF.SetText(DPLicencaProdutoPF->Licenca);
            txt_nomeCliente.SetText(DPLicencaProdutoPF->DPCliente()->DPPessoa()->RazaoSocial);
        }
        cmd_excluir.SetEnabled(false);
        // Set whatever value the opener gave, so the first Form_Activate reads the products.
        bolOpcao = true;
    });
}

void cadastro_cliente_licenca_pf_produtos::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (!bolOpcao) return;
        LerProdutos();
    });
}

void cadastro_cliente_licenca_pf_produtos::Form_Unload(int&) {
    DPLicencaProdutoPF.reset();
    ctrl_.reset();
}

void cadastro_cliente_licenca_pf_produtos::formataGradeLicencaProdutos() {
    ProtegeChamada(Origem("formataGradeLicencaProdutos"), [&] {
        auto& g = grdLicencaProdutosPF;
        // Columns and sort keys are cleared before they are added, so a repeated call does not
        // double them.
        g.ClearColumns();
        g.AddColumn("IDProduto", "ID Produto", 80, ui::Alignment::Right);
        g.AddColumn("Codigo", "Código", 120);
        g.AddColumn("Descricao", "Descrição", 300);
        // Hidden running number given by PreencheGridLicencaProdutoPF, not a stored key; the key
        // that a removal needs is in the column "IDProduto".
        const int id = g.AddColumn("ID", "", 0);
        g.SetColumnVisible(id, false);
        g.SetEditable(false);
        g.SetFullRowSelect(true);
        g.SetBackColor(kFundo);
        g.ClearSortKeys();
        // Codes sort as text, so "10" comes before "9".
        g.AddSortKey(g.ColumnIndex("Codigo"), ui::SortOrder::Ascending, ui::SortType::Text);
    });
}

// With limpa false the new rows join those already there, and primeiraLinha is the number the
// first of them takes. Numbers are given before the sort, so they follow the collection and not
// the screen: products "200" and "100" read in that order get 1 and 2, yet "100" is shown first
// with its 2.
void cadastro_cliente_licenca_pf_produtos::PreencheGridLicencaProdutoPF(const std::shared_ptr<rt::Collection>& colecao,
                                                                        int primeiraLinha, bool limpa) {
    ProtegeChamada(Origem("PreencheGridLicencaProdutoPF"), [&] {
        auto& g = grdLicencaProdutosPF;
        g.SetRedraw(false);
        if (limpa) g.RemoveAllRows();
        int numero = primeiraLinha;
        for (int32_t i = 1; colecao && i <= colecao->Count(); ++i) {
            auto p = colecao->ItemAs<cDPLicencaProdutoPF>(rt::Variant(i));
            g.AddRow({std::to_string(p->IDProdutoControlado), p->CodigoProduto, p->DescricaoProduto,
                      std::to_string(numero++)});
        }
        // The colouring below goes by row position, so the rows must already be in their final
        // order.
        g.Sort();
        // Every other row in the darker blue.
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            for (int c = g.ColBase(); c < g.ColBase() + g.Cols(); ++c)
                g.SetCellBackColor(l, c, (l - g.RowBase()) % 2 ? kFundoAlternado : kFundo);
        g.SetRedraw(true);
        g.Refresh();
    });
}

// Does nothing without a request. Otherwise both outcomes end with the entry line emptied; when no
// product was found the grid is emptied too, after the message.
void cadastro_cliente_licenca_pf_produtos::LerProdutos() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (!DPLicencaProdutoPF) return;
        const bool achou = Ctrl().obtemProdutosPorLicencaPF(DPLicencaProdutoPF);
        // Copied to a member because the request may be let go a few lines below, while later
        // additions and removals still need the licence's key.
        lngIdLicenca_ = DPLicencaProdutoPF->IDLicencaCliente;
        // Read once either way: a licence without products read again at
        // every activation would bring its message back each time the window
        // comes forward, the message's own closing included.
        bolOpcao = false;
        if (achou) {
            PreencheGridLicencaProdutoPF(DPLicencaProdutoPF->colProdutos(), 1, true);
            DPLicencaProdutoPF.reset();
        } else {
            cErros().Alerta("Não foram encontrados produtos para esta licença!", 48);
            grdLicencaProdutosPF.RemoveAllRows();
        }
        liberaLancamentoProdutos();
    });
}

// Puts the entry line in its starting state: both buttons stay off until a lookup finds a product
// ("+") or a double click picks a row ("-").
void cadastro_cliente_licenca_pf_produtos::liberaLancamentoProdutos() {
    ProtegeChamada(Origem("liberaLancamentoProdutos"), [&] {
        txt_codigoProduto.SetText("");
        txt_descricaoProduto.SetText("");
        cmd_adicionar.SetEnabled(false);
        cmd_excluir.SetEnabled(false);
        txt_codigoProduto.SetEnabled(true);
        Toolbar1.ButtonByCaption("Limpar")->SetEnabled(false);
        if (txt_codigoProduto.CanTakeFocus()) txt_codigoProduto.SetFocus();
    });
}

// A new request each time: the one read before was let go, and a request
// read twice would hold its products twice.
void cadastro_cliente_licenca_pf_produtos::Recarregar() {
    auto pedido = std::make_shared<cDPLicencaProdutoPF>();
    // After a successful read DPLicencaProdutoPF is null, so the client and licence come from the
    // boxes filled at load.
    pedido->DPCliente()->Codigo = rt::CLng(rt::Variant(rt::Trim(txt_codigoCliente.Text())));
    pedido->Licenca = txt_clienteLicencaPF.Text();
    pedido->DPCliente()->DPPessoa()->RazaoSocial = txt_nomeCliente.Text();
    DPLicencaProdutoPF = pedido;
    // LerProdutos clears the flag once the controller has answered; if the read fails before that,
    // it stays true and the next activation tries again.
    bolOpcao = true;
    LerProdutos();
}

// On success the key goes into lngIdProdutoControlado_, as no box shows it, and the boxes take the
// code and description the controller left in the item. On failure nothing here changes;
// ProcuraProduto does the clearing.
bool cadastro_cliente_licenca_pf_produtos::buscaProdutoControlado(std::shared_ptr<cDPLicencaProdutoPF>& item) {
    return ProtegeChamada(Origem("buscaProdutoControlado"), false, [&] {
        if (!Ctrl().buscaProdutoControlado(item)) return false;
        lngIdProdutoControlado_ = item->IDProdutoControlado;
        txt_codigoProduto.SetText(item->CodigoProduto);
        txt_descricaoProduto.SetText(item->DescricaoProduto);
        return true;
    });
}

void cadastro_cliente_licenca_pf_produtos::txt_codigoProduto_KeyPress(int& KeyAscii) {
    ProtegeChamada(Origem("txt_codigoProduto_KeyPress"), [&] {
        if (KeyAscii != ui::vbKeyReturn) return;
        // Zeroed so the Return is not also handled as a typed character.
        KeyAscii = 0;
        if (produto_.Procura()) cmd_adicionar.SetFocus();
        else if (rt::Trim(txt_codigoProduto.Text()).empty()) txt_codigoProduto.SetFocus();
    });
}

// A number is looked up as typed, without outer blanks (" 123 " becomes "123"); other text, or an
// empty box, opens the picker. Both ways still have to pass buscaProdutoControlado, which sets the
// key used by ItemDaEntrada.
bool cadastro_cliente_licenca_pf_produtos::ProcuraProduto() {
    auto item = std::make_shared<cDPLicencaProdutoPF>();
    const std::string codigo = rt::Trim(txt_codigoProduto.Text());
    if (!codigo.empty() && rt::IsNumeric(rt::Variant(codigo))) {
        item->CodigoProduto = codigo;
    } else {
        // The picker's closing must not read the list again.
        bolOpcao = false;
        auto produto = std::make_shared<cDPProduto>();
        cDisplayCadastros().ConsultaProdutos(false, produto, false, "");
        // Nothing picked: the boxes and the "+" button stay as they were.
        if (!produto || rt::Trim(produto->Codigo).empty()) return false;
        item->CodigoProduto = rt::Trim(produto->Codigo);
    }
    if (buscaProdutoControlado(item)) {
        cmd_adicionar.SetEnabled(true);
        return true;
    }
    // A code that was not found leaves neither an old description on the screen nor "+" enabled.
    txt_codigoProduto.SetText("");
    txt_descricaoProduto.SetText("");
    cmd_adicionar.SetEnabled(false);
    return false;
}

void cadastro_cliente_licenca_pf_produtos::grdLicencaProdutosPF_DblClick() {
    ProtegeChamada(Origem("grdLicencaProdutosPF_DblClick"), [&] {
        auto& g = grdLicencaProdutosPF;
        const int linha = g.SelectedRow();
        if (!g.IsDataRow(linha)) return;
        txt_codigoProduto.SetText(g.CellText(linha, "Codigo"));
        txt_descricaoProduto.SetText(g.CellText(linha, "Descricao"));
        lngIdProdutoControlado_ = rt::CLng(rt::Variant(g.CellText(linha, "IDProduto")));
        cmd_excluir.SetEnabled(true);
        // The code box stays closed until "Limpar" or a reload, so the code shown and the key just
        // stored keep meaning the same product.
        txt_codigoProduto.SetEnabled(false);
        Toolbar1.ButtonByCaption("Limpar")->SetEnabled(true);
    });
}

// Relies on what ran before: LerProdutos sets the licence key, and a lookup or a double click sets
// the product key. Both are 0 until then.
std::shared_ptr<cDPLicencaProdutoPF> cadastro_cliente_licenca_pf_produtos::ItemDaEntrada() const {
    auto item = std::make_shared<cDPLicencaProdutoPF>();
    item->IDLicencaCliente = lngIdLicenca_;
    item->IDProdutoControlado = lngIdProdutoControlado_;
    item->CodigoProduto = txt_codigoProduto.Text();
    item->DPCliente()->Codigo = rt::CLng(rt::Variant(rt::Trim(txt_codigoCliente.Text())));
    return item;
}

void cadastro_cliente_licenca_pf_produtos::cmd_adicionar_Click() {
    ProtegeChamada(Origem("cmd_adicionar_Click"), [&] {
        // Has to come before ItemDaEntrada, because a lookup started here is what sets
        // lngIdProdutoControlado_.
        if (!produto_.Confirmado()) return;
        auto item = ItemDaEntrada();
        if (Ctrl().Salvar(item))
            Recarregar();
        else
            liberaLancamentoProdutos();
    });
}

void cadastro_cliente_licenca_pf_produtos::cmd_excluir_Click() {
    ProtegeChamada(Origem("cmd_excluir_Click"), [&] {
        // An activation while the controller works must not read the list; after a removal
        // Recarregar does that itself.
        bolOpcao = false;
        auto item = ItemDaEntrada();
        if (Ctrl().Excluir(item)) Recarregar();
    });
}

void cadastro_cliente_licenca_pf_produtos::Toolbar1_ButtonClick(ui::ToolbarButton& botao) {
    ProtegeChamada(Origem("Toolbar1_ButtonClick"), [&] {
        // Buttons are told apart by caption, so renaming one in the constructor needs the same
        // change here and in the ButtonByCaption calls.
        if (botao.Caption() == "Limpar") {
            txt_codigoProduto.SetEnabled(true);
            liberaLancamentoProdutos();
        } else if (botao.Caption() == "Sair") {
            Unload();
        }
        // "Imprimir" has no action.
    });
}
