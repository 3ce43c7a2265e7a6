/*
 * Lets the user choose the stock address and quantity of a movement and writes them into the
 * selection object shared with the caller. The movement type decides modo_, and with it the
 * layout, the addresses offered and the fields written back. In Venda mode a click on an address
 * refreshes its balance and price choices, and a click on a price choice refreshes the unit price
 * and the total. Confirmar gathers the boxes in a separate object, has the controller validate it
 * and copies it to the shared one only if accepted; Cancelar just unloads. Form_Load must have set
 * parametros_ before Form_Activate fills the boxes.
 */
#include <screens/movement/estoque/frm_selecao_endereco_estoque.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/estoque/JanelaEstoque.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/estoque/cCtrlSelecaoEnderecoEstoque.h>
#include <core/Enumeracoes.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPListaPreco.h>
#include <domain/produtos/cDPPrecoProdutoLista.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/produtos/cDPSelecaoEnderecoEstoque.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/resultados/cDPRetorno.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

HOLVEX_REGISTRA_TELA(frm_selecao_endereco_estoque);

namespace {

constexpr int kEnter = 13;
constexpr int kEsc = 27;

bool Tipo(uint8_t tipo, ETipoMovimento valor) { return tipo == static_cast<uint8_t>(valor); }
bool EntradaOuDevolucaoVenda(uint8_t tipo) {
    return Tipo(tipo, ETipoMovimento::Compras) || Tipo(tipo, ETipoMovimento::DevolucaoVendas);
}
// A purchase return shares the layout of a purchase, but ComportamentoTela gives it the exit
// addresses instead of the entry ones.
bool ModoQuantidade(uint8_t tipo) { return EntradaOuDevolucaoVenda(tipo) || Tipo(tipo, ETipoMovimento::DevolucaoCompras); }
// No type is in both this group and ModoQuantidade; a type in neither leaves modo_ at Nenhum.
bool ModoVenda(uint8_t tipo) {
    return Tipo(tipo, ETipoMovimento::Vendas) || Tipo(tipo, ETipoMovimento::Orcamento) ||
           Tipo(tipo, ETipoMovimento::PedidoAberto) || Tipo(tipo, ETipoMovimento::Reserva);
}

// The number a box shows, read strictly as a Brazilian writes it ("12.5" is
// none, never 125); a box holding no number reads 0.
numero_digitado::Leitura Lida(const std::string& texto) {
    return numero_digitado::Le(texto, numero_digitado::ValorComSinal("Quantidade"));
}
// Tells a typed 0 from text that is no number, which NumeroDaCaixa returns alike as 0.
bool EhNumero(const std::string& texto) { return Lida(texto).Aceita(); }
double NumeroDaCaixa(const std::string& texto) {
    const auto l = Lida(texto);
    return l.Aceita() ? l.valor->ToDouble() : 0.0;
}

}  // namespace

frm_selecao_endereco_estoque::frm_selecao_endereco_estoque() {
    using janela_estoque::Rotulado;
    constexpr int kProduto = janela_estoque::kSobBarra, kEndereco = kProduto + 690, kGrupo = kEndereco + 750;
    Rotulado(lblProduto, "Produto", utxtCodigo, 120, kProduto, 1800);
    utxtDescricao.Move(2040, kProduto + 255, 5880, 315);
    Rotulado(lblUnidade, "Unidade", utxtUN, 8040, kProduto, 1680);
    for (ui::TextBox* t : {&utxtCodigo, &utxtUN}) t->SetLocked(true);
    for (ui::TextBox* t : {&utxtCodigo, &utxtDescricao, &utxtUN}) t->SetEnabled(false);

    Rotulado(lblEnderecoEstoque, "Endereço de Estoque", ucboEnderecoEstoque, 120, kEndereco, 6600);
    Rotulado(lblQuantidade, "Quantidade", utxtQuantidade, 6840, kEndereco, 2880);
    usgInformacoesMovimentacao.SetCaption("Informações da Venda");
    usgInformacoesMovimentacao.Move(120, kGrupo, 9600, 1080);
    Rotulado(lblQuantidadeMovimentacao, "Quantidade", utxtQuantidadeMovimentacao, 120, 300, 2040);
    Rotulado(lblTipoPreco, "Tipo Preço", ucboTipoPreco, 2280, 300, 3000);
    Rotulado(lblPrecoUnitario, "Preço Unitário", utxtPrecoUnitario, 5400, 300, 1980);
    Rotulado(lblValorTotal, "Valor Total R$", utxtValorTotal, 7500, 300, 1980);
    for (ui::SuiteComboBox* c : {&ucboEnderecoEstoque, &ucboTipoPreco}) c->SetStyle(ui::ComboStyle::DropDownList);
    for (ui::TextBox* t : {&utxtQuantidade, &utxtQuantidadeMovimentacao}) t->SetMaskType(ui::TextMaskType::Numeric);
    for (ui::TextBox* t : {&utxtQuantidade, &utxtQuantidadeMovimentacao, &utxtPrecoUnitario, &utxtValorTotal})
        t->SetAlignment(ui::Alignment::Right);
    // Price and total are worked out by the code, so the user cannot type in them.
    for (ui::TextBox* t : {&utxtPrecoUnitario, &utxtValorTotal}) t->SetEnabled(false);

    ugbPainel.Move(0, 4320, 9855, 600);
    ugbPainel.SetSpansWidth(true);
    janela_estoque::BotaoComTecla(ubConfirmar, "Confirmar", lblTeclaConfirmar, "F1", 6600);
    janela_estoque::BotaoComTecla(ubCancelar, "Cancelar", lblTeclaCancelar, "F2", 8220);
    janela_estoque::SemBordaComBarra(*this, lblBarraTitulo, lblTela, 9855, 5295);

    // Both steps depend on the address: the balance is kept per address, and the price lists may
    // be too.
    ucboEnderecoEstoque.Click = [this] {
        ProtegeChamada(Origem("ucboEnderecoEstoque_Click"), [&] {
            ObtenhaSaldoEnderecoEstoque();
            PreencheInformacoesDePreco();
        });
    };
    ucboTipoPreco.Click = [this] { ObtenhaPrecoProduto(); };
    utxtQuantidadeMovimentacao.LostFocus = [this] { ValidaQuantidadeMovimentacao(); };
    ubConfirmar.Click = [this] { Confirmar(); };
    ubCancelar.Click = [this] { ProtegeChamada(Origem("ubCancelar_Click"), [&] { Unload(); }); };
    // The list is typed as base pointers because the controls are of different classes. The
    // handlers capture c by value, since they run long after the loop variable is gone.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ucboEnderecoEstoque, &utxtQuantidade,
                                                             &utxtQuantidadeMovimentacao, &ucboTipoPreco}) {
        c->KeyPress = [this, c](int& KeyAscii) { Enter(*c, KeyAscii); };
        c->KeyDown = [this, c](int& KeyCode, int) { Esc(*c, KeyCode); };
    }
}

frm_selecao_endereco_estoque::~frm_selecao_endereco_estoque() = default;

std::string frm_selecao_endereco_estoque::Origem(const char* procedimento) const {
    return Caption() + " - " + procedimento;
}

cCtrlSelecaoEnderecoEstoque& frm_selecao_endereco_estoque::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlSelecaoEnderecoEstoque>();
    return *ctrl_;
}

// Makes an empty selection when the caller gave none, so the other methods can use the reference
// without a null test. When one was given, it is that very object that Confirmar changes.
cDPSelecaoEnderecoEstoque& frm_selecao_endereco_estoque::Selecao() {
    if (!dpSelecaoEnderecoEstoque) dpSelecaoEnderecoEstoque = std::make_shared<cDPSelecaoEnderecoEstoque>();
    return *dpSelecaoEnderecoEstoque;
}

// Both masks dereference parametros_, which Form_Load never leaves null.
const std::string& frm_selecao_endereco_estoque::MascaraEstoque() const { return parametros_->FormatoDecimalEstoque; }
const std::string& frm_selecao_endereco_estoque::MascaraVenda() const { return parametros_->FormatoDecimalVenda; }

// Returns the code kept as the item's data, or 0 when nothing is selected.
int32_t frm_selecao_endereco_estoque::EnderecoSelecionado() const {
    const int i = ucboEnderecoEstoque.ListIndex();
    return i < 0 ? 0 : ucboEnderecoEstoque.ItemData(i);
}

// The result 0 means no list: either nothing is selected or the entry is the plain price type,
// added with code 0.
int32_t frm_selecao_endereco_estoque::ListaSelecionada() const {
    const int i = ucboTipoPreco.ListIndex();
    return i < 0 ? 0 : ucboTipoPreco.ItemData(i);
}

void frm_selecao_endereco_estoque::Form_Load() {
    // Lets the next activation fill the window again.
    ativado_ = false;
    regrasDeVendas_ = false;
    modo_ = Modo::Nenhum;
    parametros_.reset();
    ProtegeChamada(Origem("Form_Load"), [&] { parametros_ = janela_estoque::ParametrosDaLoja(empresa_); });
    // Without the store's parameters the numbers show in the general format.
    if (!parametros_) parametros_ = std::make_shared<cDPParametrosSistema>();
}

// The selection is not released, because it carries the answer back to the caller.
void frm_selecao_endereco_estoque::Form_Unload(int&) {
    ctrl_.reset();
    empresa_.reset();
}

void frm_selecao_endereco_estoque::Form_Activate() {
    // A window can be activated more than once while open, and filling it again would wipe out
    // what the user has typed.
    if (ativado_) return;
    ProtegeChamada(Origem("Form_Activate"), [&] {
        // Set before the filling, so a failure part of the way is not repeated at each later
        // activation.
        ativado_ = true;
        regrasDeVendas_ = false;
        auto& selecao = Selecao();
        auto produto = selecao.DPProduto();
        // The balance and price queries take the product code from this box, so it is filled
        // before ComportamentoTela.
        utxtCodigo.SetText(produto->Codigo);
        utxtDescricao.SetText(produto->Descricao);
        utxtUN.SetText(produto->DPUnidade()->Unidade);
        utxtQuantidade.SetText(rt::CStr(rt::Variant(selecao.Quantidade)));
        utxtPrecoUnitario.SetText(rt::Format(rt::Variant(0.0), MascaraVenda()));
        utxtValorTotal.SetText(rt::Format(rt::Variant(0.0), MascaraVenda()));
        ComportamentoTela();
        // A quantity already in the selection is put back after ComportamentoTela, so the stored
        // values replace whatever that step left in the boxes.
        if (selecao.QuantidadeMovimento > 0) {
            utxtQuantidadeMovimentacao.SetText(rt::Format(rt::Variant(selecao.QuantidadeMovimento), MascaraEstoque()));
            // The stored price returns only together with a price list; otherwise the price box
            // keeps what it has.
            if (selecao.CodListaMovimento > 0)
                utxtPrecoUnitario.SetText(rt::Format(rt::Variant(selecao.PrecoUnitarioMovimento), MascaraVenda()));
            if (NumeroDaCaixa(utxtPrecoUnitario.Text()) > 0) CalculaValorTotal();
        }
    });
}

void frm_selecao_endereco_estoque::ComportamentoTela() {
    ProtegeChamada(Origem("ComportamentoTela"), [&] {
        auto& selecao = Selecao();
        const uint8_t tipo = selecao.TipoMovimento;
        std::shared_ptr<rt::Collection> enderecos;
        if (ModoQuantidade(tipo)) {
            modo_ = Modo::Quantidade;
            lblQuantidade.SetCaption(Tipo(tipo, ETipoMovimento::Compras) ? "Quantidade Entrada" : "Quantidade Devolvida");
            // The two fields trade sides: the quantity now spans 120 to 2600 (120 + 2480) and the
            // address, 6600 wide, runs from 2930 to 9530, within the window's 9855.
            lblEnderecoEstoque.SetLeft(2930);
            ucboEnderecoEstoque.SetLeft(2930);
            lblQuantidade.SetLeft(120);
            utxtQuantidade.Move(120, utxtQuantidade.Top(), 2480, utxtQuantidade.Height());
            utxtQuantidade.SetEnabled(true);
            usgInformacoesMovimentacao.SetEnabled(false);
            usgInformacoesMovimentacao.SetVisible(false);
            // With the sale group hidden, the panel and the window's bottom edge both move up by
            // 1620: 4320 to 2700 and 5295 to 3675.
            ugbPainel.SetTop(2700);
            Move(Left(), Top(), Width(), 3675);
            // Shows the quantity in the stock mask; a product whose Fracionado is not 0 keeps the
            // text Form_Activate put there.
            if (selecao.DPProduto()->Fracionado == 0)
                utxtQuantidade.SetText(rt::Format(rt::Variant(NumeroDaCaixa(utxtQuantidade.Text())),
                                                  MascaraEstoque()));
            enderecos = Tipo(tipo, ETipoMovimento::DevolucaoCompras) ? Controlador().ObtenhaEnderecosEstoqueSaida()
                                                 : Controlador().ObtenhaEnderecosEstoqueEntrada();
        } else if (ModoVenda(tipo)) {
            modo_ = Modo::Venda;
            // Handed to ValidaCampos with the selection; it stays false in Quantidade mode.
            regrasDeVendas_ = true;
            lblQuantidade.SetCaption("Quantidade Disponível");
            usgInformacoesMovimentacao.SetCaption("Informações da Venda");
            // In a sale this box shows the balance available at the address, and the quantity
            // wanted is typed in utxtQuantidadeMovimentacao.
            utxtQuantidade.SetEnabled(false);
            enderecos = Controlador().ObtenhaEnderecosEstoqueSaida();
        } else {
            // For a type in neither group modo_ stays Nenhum and the address list is left
            // untouched.
            return;
        }
        // A null answer becomes an empty collection, because the next method reads its count
        // without a test.
        PreencheComboEnderecoEstoque(enderecos ? enderecos : std::make_shared<rt::Collection>());
    });
}

void frm_selecao_endereco_estoque::PreencheComboEnderecoEstoque(const std::shared_ptr<rt::Collection>& enderecos) {
    ProtegeChamada(Origem("PreencheComboEnderecoEstoque"), [&] {
        ucboEnderecoEstoque.Clear();
        for (int32_t i = 1; i <= enderecos->Count(); ++i) {
            auto e = enderecos->ItemAs<cDPEnderecoEstoque>(rt::Variant(i));
            if (e) ucboEnderecoEstoque.AddItem(std::to_string(e->Codigo) + " - " + e->Descricao, e->Codigo);
        }
        // With no address to offer nothing is selected, and EnderecoSelecionado returns 0.
        if (ucboEnderecoEstoque.ListCount() == 0) return;
        const int32_t codigo = Selecao().DPEnderecoEstoque()->Codigo;
        // A selection without an address starts on the first one. The focus is moved only if the
        // combo can take it at that moment.
        if (codigo <= 0) {
            ucboEnderecoEstoque.SetListIndex(0);
            if (ucboEnderecoEstoque.Visible() && ucboEnderecoEstoque.Enabled()) ucboEnderecoEstoque.SetFocus();
        } else {
            ucboEnderecoEstoque.SetListIndex(
                mdl_migrado::ObterIndiceComboPorItemDataUC(ucboEnderecoEstoque, std::to_string(codigo)));
        }
    });
}

void frm_selecao_endereco_estoque::ObtenhaSaldoEnderecoEstoque() {
    if (modo_ != Modo::Venda) return;
    ProtegeChamada(Origem("ObtenhaSaldoEnderecoEstoque"), [&] {
        std::string produto = utxtCodigo.Text();
        int32_t endereco = EnderecoSelecionado();
        // The balance is divided by the factor to express it in the movement's unit: 120 with a
        // factor of 12 shows 10. A product with no balance record at the address counts as 0.
        auto saldo = Controlador().ObtenhaSaldoDoProdutoNoEnderecoEstoque(produto, endereco);
        const double fator = Selecao().FatorConversao;
        // A balance in a unit that holds nothing cannot be converted: the
        // box keeps what it showed.
        if (fator == 0) rt::Raise(rt::errnum::DivisionByZero);
        utxtQuantidade.SetText(rt::Format(rt::Variant((saldo ? saldo->Saldo : 0.0) / fator), MascaraEstoque()));
    });
}

void frm_selecao_endereco_estoque::PreencheInformacoesDePreco() {
    ProtegeChamada(Origem("PreencheInformacoesDePreco"), [&] {
        // Emptied in every mode, so choices made for another address do not remain.
        ucboTipoPreco.Clear();
        if (modo_ != Modo::Venda) return;
        std::string produto = utxtCodigo.Text();
        // With 1 the lists depend on the product alone. With 2 and a VinculoListaPreco of 3 they
        // depend on the address as well, which is why an address click comes through here. Other
        // settings give a single entry with the price type's name and code 0.
        if (parametros_->UtilizaListaPreco == 1) {
            PreecheComboComListaDePrecos(Controlador().ObtenhaListaPrecoPorProduto(produto));
        } else if (parametros_->UtilizaListaPreco == 2 && parametros_->VinculoListaPreco == 3) {
            int32_t endereco = EnderecoSelecionado();
            PreecheComboComListaDePrecos(Controlador().ObtenhaListaPrecoPorEnderecoEstoqueEProduto(produto, endereco));
        } else {
            ucboTipoPreco.AddItem(Selecao().TipoPrecoMovimento, 0);
        }
        if (ucboTipoPreco.ListCount() > 0) ucboTipoPreco.SetListIndex(0);
    });
}

void frm_selecao_endereco_estoque::PreecheComboComListaDePrecos(const std::shared_ptr<rt::Collection>& listas) {
    ProtegeChamada(Origem("PreecheComboComListaDePrecos"), [&] {
        // The caller has already cleared the combo, so a null answer leaves it empty.
        if (!listas) return;
        for (int32_t i = 1; i <= listas->Count(); ++i) {
            auto l = listas->ItemAs<cDPListaPreco>(rt::Variant(i));
            if (l) ucboTipoPreco.AddItem(std::to_string(l->Codigo) + " - " + l->Descricao, l->Codigo);
        }
    });
}

void frm_selecao_endereco_estoque::ObtenhaPrecoProduto() {
    if (modo_ != Modo::Venda) return;
    ProtegeChamada(Origem("ObtenhaPrecoProduto"), [&] {
        auto& selecao = Selecao();
        // Remains 0 when lists are in use but none is selected, when the list has no price for the
        // product, or when the price type is neither "Varejo" nor "Atacado".
        double preco = 0;
        if (parametros_->UtilizaListaPreco != 0) {
            int32_t lista = ListaSelecionada();
            if (lista > 0) {
                std::string produto = utxtCodigo.Text();
                auto precos = Controlador().ObterPrecoDaListaPorProduto(produto, lista);
                // The list price is multiplied by the conversion factor: 2.50 with a factor of 12
                // gives 30.00 for the movement's unit.
                if (precos && selecao.TipoPrecoMovimento == "Varejo")
                    preco = selecao.FatorConversao * precos->PrecoVarejo;
                else if (precos && selecao.TipoPrecoMovimento == "Atacado")
                    preco = selecao.FatorConversao * precos->PrecoAtacado;
            }
        } else {
            // Without price lists the price in the selection is used as it stands, with no factor
            // applied.
            preco = selecao.PrecoUnitarioMovimento;
        }
        utxtPrecoUnitario.SetText(rt::Format(rt::Variant(preco), MascaraVenda()));
        CalculaValorTotal();
    });
}

void frm_selecao_endereco_estoque::CalculaValorTotal() {
    ProtegeChamada(Origem("CalculaValorTotal"), [&] {
        const std::string& quantidade = utxtQuantidadeMovimentacao.Text();
        // Without a positive quantity the total box keeps its previous text.
        if (!EhNumero(quantidade) || NumeroDaCaixa(quantidade) <= 0) return;
        // Multiplies by the price as displayed, so any rounding by the mask is carried into the
        // total: 3 at 12.50 gives 37.50.
        const double total = NumeroDaCaixa(quantidade) * NumeroDaCaixa(utxtPrecoUnitario.Text());
        utxtValorTotal.SetText(rt::Format(rt::Variant(total), MascaraVenda()));
    });
}

// Builds a new object and leaves the shared selection alone, so a refused entry changes nothing
// for the caller. A null result means that the typed quantity was refused or the reading failed.
std::shared_ptr<cDPSelecaoEnderecoEstoque> frm_selecao_endereco_estoque::PreencherDominioProblema() {
    return ProtegeChamada(Origem("PreencherDominioProblema"), std::shared_ptr<cDPSelecaoEnderecoEstoque>(), [&] {
        // The quantity typed, refused by name when it is no number: the
        // focus goes back to it and there is no selection.
        ui::TextBox& digitada = modo_ == Modo::Venda ? utxtQuantidadeMovimentacao : utxtQuantidade;
        // In Quantidade mode the refusal uses the label's current caption, such as "Quantidade
        // Entrada", the name the user sees.
        const std::string nome = modo_ == Modo::Venda ? std::string("Quantidade") : lblQuantidade.Caption();
        if (digitada.Enabled() && !numero_caixa::Le(digitada, numero_digitado::ValorComSinal(nome).Opcional()).Aceita())
            return std::shared_ptr<cDPSelecaoEnderecoEstoque>();
        auto novo = std::make_shared<cDPSelecaoEnderecoEstoque>();
        novo->TipoMovimento = Selecao().TipoMovimento;
        // In Venda mode this is the available balance on display, so validation receives it beside
        // the quantity wanted.
        novo->Quantidade = NumeroDaCaixa(utxtQuantidade.Text());
        if (modo_ == Modo::Venda) {
            // Brings the total box up to date with the typed quantity before it is read below.
            CalculaValorTotal();
            novo->QuantidadeMovimento = NumeroDaCaixa(utxtQuantidadeMovimentacao.Text());
            novo->PrecoUnitarioMovimento = NumeroDaCaixa(utxtPrecoUnitario.Text());
            novo->ValorTotalMovimento = NumeroDaCaixa(utxtValorTotal.Text());
            novo->CodListaMovimento = ListaSelecionada();
        }
        novo->DPEnderecoEstoque()->Codigo = EnderecoSelecionado();
        return novo;
    });
}

bool frm_selecao_endereco_estoque::ValidaQuantidadeMovimentacao() {
    // Only a sale has this quantity to check; the false returned here brings no message.
    if (modo_ != Modo::Venda) return false;
    return ProtegeChamada(Origem("ValidaQuantidadeMovimentacao"), false, [&] {
        // A box at 0 (or holding no number) has nothing to check: the user
        // may leave it, for "Cancelar" too; "Confirmar" checks everything.
        if (NumeroDaCaixa(utxtQuantidadeMovimentacao.Text()) <= 0) return true;
        auto novo = PreencherDominioProblema();
        if (!novo) return false;
        // A negative balance is allowed if either the selection or the store's parameters permit
        // it.
        bool negativo = Selecao().LiberaEstoque || parametros_->EstoqueNegativo;
        auto r = Controlador().ValidaCampos(novo, regrasDeVendas_, negativo);
        if (r && r->Resultado) {
            CalculaValorTotal();
            return true;
        }
        if (r) cErros().Alerta(r->Mensagem, 48);
        // Set to 0 before the focus returns: the next time the box is left, the test at the top
        // lets it go, and the user is not held there by the same message.
        utxtQuantidadeMovimentacao.SetText("0");
        utxtQuantidadeMovimentacao.SetFocus();
        return false;
    });
}

void frm_selecao_endereco_estoque::Confirmar() {
    ProtegeChamada(Origem("ubConfirmar_Click"), [&] {
        auto novo = PreencherDominioProblema();
        if (!novo) return;
        auto& selecao = Selecao();
        bool negativo = selecao.LiberaEstoque || parametros_->EstoqueNegativo;
        // Checked here as well, because the check on leaving the box lets a quantity of 0 through
        // and does not run for purchases and returns.
        auto r = Controlador().ValidaCampos(novo, regrasDeVendas_, negativo);
        // With no answer the window stays open and keeps what was typed.
        if (!r) return;
        if (!r->Resultado) {
            cErros().Alerta(r->Mensagem, 48);
            return;
        }
        // Each mode writes back only its own fields. In a sale Quantidade is left out, since its
        // box holds the available balance and not an entry.
        if (modo_ == Modo::Venda) {
            selecao.QuantidadeMovimento = novo->QuantidadeMovimento;
            selecao.PrecoUnitarioMovimento = novo->PrecoUnitarioMovimento;
            selecao.ValorTotalMovimento = novo->ValorTotalMovimento;
            selecao.CodListaMovimento = novo->CodListaMovimento;
        } else {
            selecao.Quantidade = novo->Quantidade;
        }
        selecao.DPEnderecoEstoque()->Codigo = novo->DPEnderecoEstoque()->Codigo;
        // Comes last, once the selection holds the whole answer for the caller.
        Unload();
    });
}

// Enter moves forward: quantity, address and Confirmar in Quantidade mode; address, quantity and
// Confirmar in a sale. On the price combo it moves nothing.
void frm_selecao_endereco_estoque::Enter(ui::Control& campo, int& KeyAscii) {
    if (KeyAscii != kEnter) return;
    ProtegeChamada(Origem((campo.Name() + "_KeyPress").c_str()), [&] {
        const uint8_t tipo = Selecao().TipoMovimento;
        if (&campo == &ucboEnderecoEstoque) {
            if (ModoQuantidade(tipo)) ubConfirmar.SetFocus();
            else utxtQuantidadeMovimentacao.SetFocus();
        } else if (&campo == &utxtQuantidade) {
            if (ModoQuantidade(tipo)) ucboEnderecoEstoque.SetFocus();
        } else if (&campo == &utxtQuantidadeMovimentacao) {
            ubConfirmar.SetFocus();
        }
    });
}

// Esc moves backward: from address to quantity to Cancelar for purchases and sales returns, and
// from price type to quantity to address in a sale. It only shifts the focus and does not close
// the window.
void frm_selecao_endereco_estoque::Esc(ui::Control& campo, int& KeyCode) {
    if (KeyCode != kEsc) return;
    ProtegeChamada(Origem((campo.Name() + "_KeyDown").c_str()), [&] {
        const uint8_t tipo = Selecao().TipoMovimento;
        if (&campo == &ucboEnderecoEstoque) {
            if (EntradaOuDevolucaoVenda(tipo)) utxtQuantidade.SetFocus();
        } else if (&campo == &utxtQuantidade) {
            if (EntradaOuDevolucaoVenda(tipo)) ubCancelar.SetFocus();
        } else if (&campo == &utxtQuantidadeMovimentacao) {
            ucboEnderecoEstoque.SetFocus();
        } else if (&campo == &ucboTipoPreco) {
            utxtQuantidadeMovimentacao.SetFocus();
        }
    });
}
