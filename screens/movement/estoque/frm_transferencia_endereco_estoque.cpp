/*
 * Runs a dialog that moves one product's balance between two stock addresses. Looking up a code
 * fills that side's description and original balance and restarts the transfer at zero; the three
 * quantity boxes are then recomputed from the two original balances kept as numbers. Confirming
 * first rereads any code box that differs from the one last looked up, then validates the figures,
 * and only then sends the signed change of each address to the controller. The original balances
 * must therefore be set before a calculation runs, and each side's last-read code must follow
 * whatever fills its box.
 */
#include <screens/movement/estoque/frm_transferencia_endereco_estoque.h>

#include <core/TextoNumerico.h>
#include <screens/movement/TelasMovimento.h>
#include <screens/movement/estoque/JanelaEstoque.h>
#include <screens/registration/frame/NumeroNaCaixa.h>

#include <controllers/estoque/cCtrlConsultaSalEndEstoque.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/produtos/cDPTransferenciaEndEstoque.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cmath>

HOLVEX_REGISTRA_TELA(frm_transferencia_endereco_estoque);

namespace {

// A quantity box read strictly, either sign (the screen's own checks name a
// negative balance); a text that is no number, or blank, is 0 here: the box
// was refused (or asked for) before a sum reads it.
double NumeroDaTransferencia(const ui::TextBox& t) {
    const auto lida = numero_digitado::Le(t.Text(), numero_digitado::ValorComSinal("Quantidade"));
    return lida.Aceita() ? lida.valor->ToDouble() : 0.0;
}

// A code box's text as an address code; nothing when it is not a number.
bool CodigoNumerico(const std::string& texto, int32_t& codigo) {
    // On refusal codigo keeps the value it had, so callers must test the result before using it.
    if (!texto_numerico::Numerico(texto)) return false;
    codigo = rt::CLng(rt::Variant(rt::Trim(texto)));
    return true;
}

}  // namespace

// Lays out the boxes and wires each event to the methods below. Enter in a code box looks the code
// up, Enter or leaving a quantity box recalculates, and F1 and F2 do what the two buttons do.
frm_transferencia_endereco_estoque::frm_transferencia_endereco_estoque()
    : DialogoEstoque("frm_transferencia_endereco_estoque", "Transferir Saldo de Endereço de Estoque") {
    // The form has to see keys before the focused box does, otherwise F1 and F2 would depend on
    // where the focus is.
    SetKeyPreview(true);
    using janela_estoque::Rotulado;
    using janela_estoque::RotuladoComDescricao;
    Rotulado(lblProduto, "Produto", utxtCodigoProduto, 120, 540, 1800);
    utxtDescricaoProduto.Move(1980, 795, 7560, 315);
    RotuladoComDescricao(lblOrigem, "Endereço de Origem", utxtCodigoEnderecoOrigem, utxtDescricaoEnderecoOrigem, 120,
                         1230, 1200, 5880);
    Rotulado(lblSaldoOrigem, "Saldo Original", utxtEstoqueOrigemOriginal, 7380, 1230, 2160);
    RotuladoComDescricao(lblDestino, "Endereço de Destino", utxtCodigoEnderecoDestino, utxtDescricaoEnderecoDestino,
                         120, 1920, 1200, 5880);
    Rotulado(lblSaldoDestino, "Saldo Original", utxtEstoqueDestinoOriginal, 7380, 1920, 2160);
    Rotulado(lblQtdTransferencia, "Qtd da Transferência", utxtQtdTransferencia, 120, 2610, 2880);
    Rotulado(lblEstoqueOrigem, "Novo Saldo Origem", utxtEstoqueOrigem, 3390, 2610, 2880);
    Rotulado(lblEstoqueDestino, "Novo Saldo Destino", utxtEstoqueDestino, 6660, 2610, 2880);
    utxtCodigoProduto.SetMaxLength(20);
    // These boxes show what the opener or a lookup supplied. They are locked because the
    // calculations use the stored balances, not this text, so an edit here would show a figure
    // that is not used.
    for (ui::TextBox* t : {&utxtCodigoProduto, &utxtDescricaoProduto, &utxtDescricaoEnderecoOrigem,
                           &utxtEstoqueOrigemOriginal, &utxtDescricaoEnderecoDestino, &utxtEstoqueDestinoOriginal}) {
        t->SetLocked(true);
        t->SetTabStop(false);
    }
    for (ui::TextBox* t : {&utxtCodigoEnderecoOrigem, &utxtCodigoEnderecoDestino, &utxtEstoqueOrigemOriginal,
                           &utxtEstoqueDestinoOriginal, &utxtQtdTransferencia, &utxtEstoqueOrigem, &utxtEstoqueDestino})
        t->SetAlignment(ui::Alignment::Right);

    ugbPainel.Move(0, 3330, 9660, 600);
    ugbPainel.SetSpansWidth(true);
    janela_estoque::BotaoComTecla(ubConfirmar, "Confirmar", lblTeclaConfirmar, "F1", 6420);
    janela_estoque::BotaoComTecla(ubCancelar, "Cancelar", lblTeclaCancelar, "F2", 8040);
    janela_estoque::SemBorda(*this, lblTela, 9660, 4050);

    // The handlers copy lado, since the loop variable is gone when they run; codigo refers to a
    // member box and lives as long as the form.
    for (Lado lado : {Lado::Origem, Lado::Destino}) {
        ui::TextBox& codigo = CodigoDo(lado);
        codigo.KeyDown = [this, lado](int& KeyCode, int) {
            if (KeyCode == ui::vbKeyReturn) EnterNoCodigo(lado);
        };
        // Leaving an emptied box clears its side. A code typed and left without Enter is not
        // looked up here; ReleCodigosDigitados reads it on confirming.
        codigo.LostFocus = [this, lado, &codigo] {
            if (codigo.Text().empty())
                ProtegeChamada(Origem("PreencherEnderecoEstoque"), [&] { PreencherEnderecoEstoque(lado, nullptr); });
        };
    }
    struct Calculo {
        ui::TextBox& caixa;
        void (frm_transferencia_endereco_estoque::*calcula)();
        const char* nome;
        const char* campo;
    };
    // The Calculo entries are temporaries that end with this loop, so the handler copies the
    // pointers out of them and refers to the member box directly, never to the entry.
    for (const Calculo& c : {Calculo{utxtEstoqueOrigem, &frm_transferencia_endereco_estoque::CalcularValoresPelaOrigem,
                                     "CalcularValoresPelaOrigem", "Novo Saldo Origem"},
                             Calculo{utxtEstoqueDestino, &frm_transferencia_endereco_estoque::CalcularValoresPeloDestino,
                                     "CalcularValoresPeloDestino", "Novo Saldo Destino"},
                             Calculo{utxtQtdTransferencia,
                                     &frm_transferencia_endereco_estoque::CalcularValoresPelaTransferencia,
                                     "CalcularValoresPelaTransferencia", "Qtd da Transferência"}}) {
        // A quantity that is no number as a Brazilian writes it ("12.5") is
        // refused by name, keeps the focus and calculates nothing.
        auto calcula = [this, f = c.calcula, nome = c.nome, campo = c.campo, &caixa = c.caixa] {
            ProtegeChamada(Origem(nome), [&] {
                if (!numero_caixa::Le(caixa, numero_digitado::ValorComSinal(campo).Opcional()).Aceita()) return;
                (this->*f)();
            });
        };
        // Enter and loss of focus share one handler, so a box is often calculated twice in a row.
        // That is harmless because the result depends on the stored originals and not on the
        // previous result.
        c.caixa.KeyDown = [calcula](int& KeyCode, int) {
            if (KeyCode == ui::vbKeyReturn) calcula();
        };
        c.caixa.LostFocus = calcula;
    }
    ubConfirmar.Click = [this] { Transferir(); };
    ubCancelar.Click = [this] { Unload(); };
    teclas_.Bind(ui::vbKeyF1, ubConfirmar, [this] { Transferir(); })
        .Bind(ui::vbKeyF2, ubCancelar, [this] { Unload(); });
}

frm_transferencia_endereco_estoque::~frm_transferencia_endereco_estoque() = default;

std::string frm_transferencia_endereco_estoque::Origem(const char* procedimento) const {
    return std::string("frm_transferencia_endereco_estoque - ") + procedimento;
}

// The controller is created on first use and dropped in Form_Unload, so each opening works with a
// new one.
cCtrlConsultaSalEndEstoque& frm_transferencia_endereco_estoque::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaSalEndEstoque>();
    return *ctrl_;
}

std::string frm_transferencia_endereco_estoque::Formata(double valor) const {
    return rt::Format(rt::Variant(valor), cDPParametros ? cDPParametros->FormatoDecimalEstoque : std::string());
}

// Only the destination's balance is reset here. The opener sets dblQtdOriginalOrigem before
// showing the form, and clearing it at this point would lose that value; Form_Unload clears it
// instead.
void frm_transferencia_endereco_estoque::Form_Load() {
    dblQtdOriginalDestino_ = 0;
    ativado_ = false;
}

// Runs its body on the first activation only. A later one, such as a return from another window,
// would otherwise mark a code typed meanwhile as already read, and its balance would never be
// fetched.
void frm_transferencia_endereco_estoque::Form_Activate() {
    if (ativado_) return;
    ativado_ = true;
    // The figures the opener handed in belong to the codes it wrote.
    codigoLidoOrigem_ = utxtCodigoEnderecoOrigem.Text();
    codigoLidoDestino_ = utxtCodigoEnderecoDestino.Text();
}

void frm_transferencia_endereco_estoque::Form_Unload(int&) {
    // Each opening starts from zero unless the opener hands a balance in.
    dblQtdOriginalOrigem = 0;
    dblQtdOriginalDestino_ = 0;
    ctrl_.reset();
}

// Compares as numbers when both texts are numeric, so "007" and "7" are the same address;
// otherwise it compares the trimmed texts.
bool frm_transferencia_endereco_estoque::MesmoEndereco() const {
    int32_t origem = 0, destino = 0;
    if (CodigoNumerico(utxtCodigoEnderecoOrigem.Text(), origem) &&
        CodigoNumerico(utxtCodigoEnderecoDestino.Text(), destino))
        return origem == destino;
    const std::string o = rt::Trim(utxtCodigoEnderecoOrigem.Text());
    return !o.empty() && o == rt::Trim(utxtCodigoEnderecoDestino.Text());
}

// Checks for equal codes before searching and clears only the side where Enter was pressed. A code
// picked in the search itself is compared later, in VerificarCampos.
void frm_transferencia_endereco_estoque::EnterNoCodigo(Lado lado) {
    ProtegeChamada(Origem("PesquisarEnderecoEstoque"), [&] {
        if (MesmoEndereco()) {
            cErros().Alerta("A origem não pode ser igual o destino!", 0);
            PreencherEnderecoEstoque(lado, nullptr);
            return;
        }
        PesquisarEnderecoEstoque(lado);
    });
}

std::shared_ptr<cDPSaldoEnderecoEstoque> frm_transferencia_endereco_estoque::SaldoNoCodigo(Lado lado) {
    const std::string texto = CodigoDo(lado).Text();
    if (texto.empty()) return nullptr;
    std::string produto = utxtCodigoProduto.Text();
    rt::Variant codigo(rt::CLng(rt::Variant(texto)));
    return Controlador().ObterSaldoEnderecoEstoque(produto, codigo);
}

// With an empty box, opens the address search first. If nothing is chosen the box stays empty,
// SaldoNoCodigo gives null and the side is cleared.
void frm_transferencia_endereco_estoque::PesquisarEnderecoEstoque(Lado lado) {
    utxtQtdTransferencia.SetText(Formata(0));
    ui::TextBox& codigo = CodigoDo(lado);
    if (codigo.Text().empty()) {
        auto escolha = Controlador().ConsultarEnderecoEstoque();
        codigo.SetText(escolha ? escolha->Codigo : std::string());
    }
    PreencherEnderecoEstoque(lado, SaldoNoCodigo(lado));
}

// Fills one side from a balance record; a null record clears it. The original balance is stored
// and the new balance set equal to it before the calculation runs, so the difference is zero and a
// transfer already typed is discarded.
void frm_transferencia_endereco_estoque::PreencherEnderecoEstoque(Lado lado,
                                                                  const std::shared_ptr<cDPSaldoEnderecoEstoque>& r) {
    const auto registro = r ? r : std::make_shared<cDPSaldoEnderecoEstoque>();
    if (lado == Lado::Origem) {
        // Code 0 stands for no address and shows as an empty box. Unlike the destination, an
        // origin without a balance record is not looked up as a plain address.
        utxtCodigoEnderecoOrigem.SetText(
            registro->CodigoEnderecoEstoque ? std::to_string(registro->CodigoEnderecoEstoque) : std::string());
        utxtDescricaoEnderecoOrigem.SetText(registro->DescricaoEnderecoEstoque);
        dblQtdOriginalOrigem = registro->Saldo;
        utxtEstoqueOrigemOriginal.SetText(Formata(registro->Saldo));
        utxtEstoqueOrigem.SetText(Formata(registro->Saldo));
        codigoLidoOrigem_ = utxtCodigoEnderecoOrigem.Text();
        CalcularValoresPelaOrigem();
        return;
    }
    std::string codigo, descricao;
    if (registro->CodigoEnderecoEstoque != 0) {
        codigo = std::to_string(registro->CodigoEnderecoEstoque);
        descricao = registro->DescricaoEnderecoEstoque;
    } else if (r && !utxtCodigoEnderecoDestino.Text().empty()) {
        // No balance there yet: the address itself, when it exists.
        int32_t digitado = rt::CLng(rt::Variant(utxtCodigoEnderecoDestino.Text()));
        // When the address is not found either, code and description stay empty, so the typed code
        // disappears and VerificarCampos will ask for a destination.
        if (auto endereco = Controlador().ObterEnderecoEstoque(digitado)) {
            codigo = std::to_string(endereco->Codigo);
            descricao = endereco->Descricao;
        }
    }
    utxtCodigoEnderecoDestino.SetText(codigo);
    utxtDescricaoEnderecoDestino.SetText(descricao);
    dblQtdOriginalDestino_ = registro->Saldo;
    utxtEstoqueDestinoOriginal.SetText(Formata(registro->Saldo));
    utxtEstoqueDestino.SetText(Formata(registro->Saldo));
    // Records the code these figures belong to, so that confirming does not read it again and
    // reset the typed quantity.
    codigoLidoDestino_ = codigo;
    CalcularValoresPeloDestino();
}

// Takes the new origin balance as given. With originals 100 and 20, typing 70 gives a quantity of
// 30 and a destination of 50. Typing 120 gives a difference of -20: the quantity shows 20 without
// its sign and the destination falls to 0, so the balance moves the other way.
void frm_transferencia_endereco_estoque::CalcularValoresPelaOrigem() {
    if (utxtEstoqueOrigem.Text().empty()) utxtEstoqueOrigem.SetText(Formata(0));
    if (utxtEstoqueDestino.Text().empty()) utxtEstoqueDestino.SetText(Formata(0));
    const double diferenca = dblQtdOriginalOrigem - NumeroDaTransferencia(utxtEstoqueOrigem);
    utxtQtdTransferencia.SetText(Formata(std::fabs(diferenca)));
    utxtEstoqueOrigem.SetText(Formata(NumeroDaTransferencia(utxtEstoqueOrigem)));
    utxtEstoqueDestino.SetText(Formata(diferenca + dblQtdOriginalDestino_));
}

// The mirror of the origin calculation: with originals 100 and 20, typing 50 gives a difference of
// -30, a quantity of 30 and an origin of 70.
void frm_transferencia_endereco_estoque::CalcularValoresPeloDestino() {
    if (utxtEstoqueOrigem.Text().empty()) utxtEstoqueOrigem.SetText(Formata(0));
    if (utxtEstoqueDestino.Text().empty()) utxtEstoqueDestino.SetText(Formata(0));
    const double diferenca = dblQtdOriginalDestino_ - NumeroDaTransferencia(utxtEstoqueDestino);
    utxtQtdTransferencia.SetText(Formata(std::fabs(diferenca)));
    utxtEstoqueOrigem.SetText(Formata(diferenca + dblQtdOriginalOrigem));
    utxtEstoqueDestino.SetText(Formata(NumeroDaTransferencia(utxtEstoqueDestino)));
}

void frm_transferencia_endereco_estoque::CalcularValoresPelaTransferencia() {
    // The text is formatted first and read back after, so both balances are computed from the
    // quantity as displayed.
    utxtQtdTransferencia.SetText(utxtQtdTransferencia.Text().empty() ? Formata(0)
                                                                      : Formata(NumeroDaTransferencia(utxtQtdTransferencia)));
    const double transferencia = NumeroDaTransferencia(utxtQtdTransferencia);
    // The sign is kept here: with originals 100 and 20, a quantity of 30 gives 70 and 50, while -5
    // gives 105 and 15, which VerificarCampos then refuses.
    utxtEstoqueOrigem.SetText(Formata(dblQtdOriginalOrigem - transferencia));
    utxtEstoqueDestino.SetText(Formata(transferencia + dblQtdOriginalDestino_));
}

// Does nothing when both codes are those last read, leaving the typed figures as they are.
void frm_transferencia_endereco_estoque::ReleCodigosDigitados() {
    const bool origem = utxtCodigoEnderecoOrigem.Text() != codigoLidoOrigem_;
    const bool destino = utxtCodigoEnderecoDestino.Text() != codigoLidoDestino_;
    if (!origem && !destino) return;
    // Saved before the refill, which sets the quantity to zero. With 30 typed, an origin of 100
    // and a new destination holding 5, the restored quantity gives 70 and 35.
    const std::string transferencia = utxtQtdTransferencia.Text();
    if (origem) PreencherEnderecoEstoque(Lado::Origem, SaldoNoCodigo(Lado::Origem));
    if (destino) PreencherEnderecoEstoque(Lado::Destino, SaldoNoCodigo(Lado::Destino));
    utxtQtdTransferencia.SetText(transferencia);
    CalcularValoresPelaTransferencia();
}

// The refusal of the first quantity box the strict reader refuses, or "".
std::string frm_transferencia_endereco_estoque::QuantidadeRecusada() const {
    // Blank boxes are not expected here, since VerificarCampos has already asked for them.
    const std::pair<const ui::TextBox*, const char*> caixas[] = {{&utxtQtdTransferencia, "Qtd da Transferência"},
                                                                 {&utxtEstoqueOrigem, "Novo Saldo Origem"},
                                                                 {&utxtEstoqueDestino, "Novo Saldo Destino"}};
    for (const auto& [caixa, campo] : caixas)
        if (auto lida = numero_digitado::Le(caixa->Text(), numero_digitado::ValorComSinal(campo)); !lida.Aceita())
            return lida.recusa;
    return {};
}

// Reports the first failed check in Mensagem; only the last branch sets Resultado. The order
// matters: presence and readability come before the sums, because an unreadable box would count as
// 0 in them.
std::shared_ptr<cDPRetorno> frm_transferencia_endereco_estoque::VerificarCampos() {
    auto r = std::make_shared<cDPRetorno>();
    int32_t codigo = 0;
    // Either a description or a numeric code is enough to count the side as given.
    const bool temOrigem = !utxtDescricaoEnderecoOrigem.Text().empty() ||
                           CodigoNumerico(utxtCodigoEnderecoOrigem.Text(), codigo);
    const bool temDestino = !utxtDescricaoEnderecoDestino.Text().empty() ||
                            CodigoNumerico(utxtCodigoEnderecoDestino.Text(), codigo);
    // The sums at the stock format's decimals, in whole units of the last one.
    const double escala = std::pow(10.0, cDPParametros ? cDPParametros->CasasDecimaisEstoque : 0);
    auto fixo = [escala](double v) { return std::llround(v * escala); };
    if (!temOrigem) {
        r->Mensagem = "O Endereço de origem deve ser informado!";
    } else if (!temDestino) {
        r->Mensagem = "O Endereço de destino deve ser informado!";
    } else if (MesmoEndereco()) {
        r->Mensagem = "A origem não pode ser igual o destino!";
    } else if (utxtEstoqueDestino.Text().empty() || utxtEstoqueOrigem.Text().empty() ||
               utxtQtdTransferencia.Text().empty()) {
        // Before the sums: an emptied box is asked for, not summed.
        r->Mensagem = "A quantidade de transfêrencia e as quantidades dos estoques devem ser informadas!";
    } else if (const auto recusa = QuantidadeRecusada(); !recusa.empty()) {
        r->Mensagem = recusa;
    } else if (fixo(NumeroDaTransferencia(utxtEstoqueOrigem)) + fixo(NumeroDaTransferencia(utxtEstoqueDestino)) !=
               fixo(dblQtdOriginalDestino_) + fixo(dblQtdOriginalOrigem)) {
        r->Mensagem = "Valor da soma dos endereços inválido!";
    } else if (!(NumeroDaTransferencia(utxtQtdTransferencia) > 0)) {
        r->Mensagem = "A quantidade da transferência deve ser maior que 0!";
    } else if (NumeroDaTransferencia(utxtEstoqueOrigem) < 0 || NumeroDaTransferencia(utxtEstoqueDestino) < 0) {
        // The sum check cannot catch this: moving 130 out of 100 into 20 gives -30 and 150, which
        // still add up to 120.
        r->Mensagem = "A quantidade dos estoques não podem ser menor que 0!";
    } else {
        r->Resultado = true;
    }
    return r;
}

// Codes are reread before the checks, so that the checks and the request both use the balances of
// the addresses now in the boxes.
void frm_transferencia_endereco_estoque::Transferir() {
    ProtegeChamada(Origem("Transferir"), [&] {
        ReleCodigosDigitados();
        auto verificacao = VerificarCampos();
        if (!verificacao->Resultado) {
            cErros().Alerta(verificacao->Mensagem, 0);
            return;
        }
        auto pedido = std::make_shared<cDPTransferenciaEndEstoque>();
        pedido->CodigoProduto = utxtCodigoProduto.Text();
        pedido->CodigoOrigem = rt::CLng(rt::Variant(utxtCodigoEnderecoOrigem.Text()));
        pedido->CodigoDestino = rt::CLng(rt::Variant(utxtCodigoEnderecoDestino.Text()));
        // Each side's change is taken from the other side, which works because the checked sum is
        // constant: what one gains the other loses. With 100 and 20 becoming 70 and 50, the
        // origin's change is 20 - 50 = -30 and the destination's is 100 - 70 = 30.
        pedido->QtdAlteradaOrigem = dblQtdOriginalDestino_ - NumeroDaTransferencia(utxtEstoqueDestino);
        pedido->QtdAlteradaDestino = dblQtdOriginalOrigem - NumeroDaTransferencia(utxtEstoqueOrigem);
        auto resposta = Controlador().TransferirSaldoEndereco(pedido);
        // The dialog closes after the controller answers, whatever the message says; a failed
        // check above leaves it open for correction, and an exception skips the Unload.
        if (resposta) cErros().Alerta(resposta->Mensagem, 0);
        Unload();
    });
}
