/*
 * Copies the product in DPProduto to disabled boxes and lists its balances by address through the
 * controller. DPProduto has to be set before Form_Load, the one place that reads it. The
 * parameters are obtained before the grid is filled, since the mask for the balances comes from
 * them.
 */
#include <screens/movement/estoque/frm_saldo_endereco_estoque.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/estoque/SaldosEndereco.h>
#include <screens/movement/estoque/JanelaEstoque.h>

#include <controllers/estoque/cCtrlConsultaSalEndEstoque.h>
#include <core/ProtegeChamada.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>

#include <rt/Strings.h>
#include <ui/Keys.h>

HOLVEX_REGISTRA_TELA(frm_saldo_endereco_estoque);

namespace {
// saldos_endereco::PreencheGrade fills these columns, so their order has to agree with what it
// writes.
constexpr const char* kColunasSaldoProduto =
    "Código;1500;6;1;;;4;0;0;-1;-1|Descrição;5000;4;0;;;4;0;0;-1;-1|Estoque;1800;6;1;;;4;0;0;-1;-1";
}  // namespace

frm_saldo_endereco_estoque::frm_saldo_endereco_estoque() {
    // Lets the form see F1 before the control that has the focus, so that Form_KeyDown can pass it
    // to teclas_.
    SetKeyPreview(true);
    using janela_estoque::Rotulado;
    // The grid's height is derived from these: were kGrade 1200, it would be 4470 - 120 - 1200 =
    // 3150, ending at 4350 and leaving 120 above the panel.
    constexpr int kProduto = janela_estoque::kSobBarra, kGrade = kProduto + 690, kPainel = 4470;
    Rotulado(lblProduto, "Produto", utxtCodigoProduto, 120, kProduto, 1800);
    Rotulado(lblDescricao, "Descrição", utxtDescricaoProduto, 2040, kProduto, 5400);
    Rotulado(lblUnidade, "Unidade", utxtUnidade, 7560, kProduto, 1560);
    for (ui::TextBox* t : {&utxtCodigoProduto, &utxtDescricaoProduto, &utxtUnidade}) t->SetEnabled(false);

    ufgListagemEnderecos.SetColumnDefinitions(kColunasSaldoProduto);
    ufgListagemEnderecos.SetEditable(false);
    ufgListagemEnderecos.SetBuiltInHeaderSort(true);
    // The grid gives the title strip its room: the window keeps its size.
    ufgListagemEnderecos.Move(120, kGrade, 9045, kPainel - 120 - kGrade);

    ugbPainel.Move(0, kPainel, 9285, 600);
    ugbPainel.SetSpansWidth(true);
    janela_estoque::BotaoComTecla(ubSair, "Sair", lblTeclaSair, "F1", 7665);
    janela_estoque::SemBordaComBarra(*this, lblBarraTitulo, lblTela, 9285, 5430);

    ubSair.Click = [this] { Unload(); };
    teclas_.Bind(ui::vbKeyF1, ubSair, [this] { Unload(); });
}

frm_saldo_endereco_estoque::~frm_saldo_endereco_estoque() = default;

cCtrlConsultaSalEndEstoque& frm_saldo_endereco_estoque::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaSalEndEstoque>();
    return *ctrl_;
}

void frm_saldo_endereco_estoque::Form_Load() {
    parametros_.reset();
    ProtegeChamada("frm_saldo_endereco_estoque - Form_Load", [&] {
        // Without a product the boxes are left as they are, and the test on the code below decides
        // whether anything is searched.
        if (DPProduto) {
            utxtCodigoProduto.SetText(DPProduto->Codigo);
            utxtDescricaoProduto.SetText(DPProduto->Descricao);
            utxtUnidade.SetText(DPProduto->DPUnidade()->Unidade);
        }
        std::shared_ptr<cDPEmpresas> empresa;
        parametros_ = janela_estoque::ParametrosDaLoja(empresa);
        // Must come before the grid is filled, which dereferences parametros_.
        if (!parametros_) parametros_ = std::make_shared<cDPParametrosSistema>();
        // A code that is empty or all spaces starts no query, and the grid stays without balances.
        if (!rt::Trim(utxtCodigoProduto.Text()).empty()) PreencherGradeEnderecosEstoque();
    });
}

// Only the controller goes here; parametros_ stays until the next Form_Load resets it.
void frm_saldo_endereco_estoque::Form_Unload(int&) { ctrl_.reset(); }

void frm_saldo_endereco_estoque::Form_KeyDown(int& KeyCode, int Shift) { teclas_.Handle(KeyCode, Shift); }

void frm_saldo_endereco_estoque::PreencherGradeEnderecosEstoque() {
    ProtegeChamada("frm_saldo_endereco_estoque - PreencherGradeEnderecosEstoque", [&] {
        // The code is read back from the box, so the balances belong to the product on display.
        std::string codigo = utxtCodigoProduto.Text();
        saldos_endereco::PreencheGrade(ufgListagemEnderecos, Controlador().ObterSaldosEnderecoEstoque(codigo),
                                       parametros_->FormatoDecimalEstoque);
    });
}
