#include <screens/movement/estoque/frm_insercao_endereco_estoque.h>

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
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

HOLVEX_REGISTRA_TELA(frm_insercao_endereco_estoque);

namespace {

// A quantity box read strictly; a text that is no number is 0 here (the
// quantity to insert is refused by name before anything reads it).
double Numero(const ui::TextBox& t) {
    const auto lida = numero_digitado::Le(t.Text(), numero_digitado::ValorComSinal("Quantidade"));
    return lida.Aceita() ? lida.valor->ToDouble() : 0.0;
}

}  // namespace

frm_insercao_endereco_estoque::frm_insercao_endereco_estoque()
    : DialogoEstoque("frm_insercao_endereco_estoque", "Inserir Produto no Endereço de Estoque") {
    SetKeyPreview(true);
    using janela_estoque::Rotulado;
    Rotulado(lblProduto, "Produto", utxtCodigoProduto, 120, 540, 1800);
    utxtDescricaoProduto.Move(1980, 795, 4680, 315);
    Rotulado(lblEstoque, "Estoque", utxtEstoque, 6780, 540, 2100);
    janela_estoque::RotuladoComDescricao(lblEnderecoEstoque, "Endereço de Estoque", utxtCodigoEnderecoEstoque,
                                         utxtDescricaoEnderecoEstoque, 120, 1230, 1200, 5280);
    Rotulado(lblSaldo, "Saldo", utxtSaldo, 6780, 1230, 2100);
    Rotulado(ulblQtdInserir, "Qtd para Inserir", utxtQtdInserir, 120, 1920, 2100);
    utxtCodigoProduto.SetMaxLength(20);
    for (ui::TextBox* t : {&utxtCodigoProduto, &utxtDescricaoProduto, &utxtEstoque, &utxtDescricaoEnderecoEstoque,
                           &utxtSaldo}) {
        t->SetLocked(true);
        t->SetTabStop(false);
    }
    for (ui::TextBox* t : {&utxtEstoque, &utxtCodigoEnderecoEstoque, &utxtSaldo, &utxtQtdInserir})
        t->SetAlignment(ui::Alignment::Right);

    ugbPainel.Move(0, 3840, 9000, 600);
    ugbPainel.SetSpansWidth(true);
    janela_estoque::BotaoComTecla(ubConfirmar, "Confirmar", lblTeclaConfirmar, "F1", 5760);
    janela_estoque::BotaoComTecla(ubCancelar, "Cancelar", lblTeclaCancelar, "F2", 7380);
    janela_estoque::SemBorda(*this, lblTela, 9000, 4560);

    utxtCodigoEnderecoEstoque.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) endereco_.Procura();
    };
    utxtCodigoEnderecoEstoque.LostFocus = [this] {
        if (utxtCodigoEnderecoEstoque.Text().empty()) utxtDescricaoEnderecoEstoque.SetText("");
    };
    utxtQtdInserir.LostFocus = [this] {
        ProtegeChamada(Origem("utxtQtdInserir_LostFocus"), [&] {
            // "12.5" is no quantity: refused by name, the focus back on it.
            if (!numero_caixa::Le(utxtQtdInserir, CampoQuantidade().Opcional()).Aceita()) return;
            utxtQtdInserir.SetText(Formata(utxtQtdInserir.Text().empty() ? 0.0 : Numero(utxtQtdInserir)));
        });
    };
    ubConfirmar.Click = [this] { Confirmar(); };
    ubCancelar.Click = [this] { Unload(); };
    teclas_.Bind(ui::vbKeyF1, ubConfirmar, [this] { Confirmar(); })
        .Bind(ui::vbKeyF2, ubCancelar, [this] { Unload(); });
}

frm_insercao_endereco_estoque::~frm_insercao_endereco_estoque() = default;

std::string frm_insercao_endereco_estoque::Origem(const char* procedimento) const {
    return std::string("frm_insercao_endereco_estoque - ") + procedimento;
}

cCtrlConsultaSalEndEstoque& frm_insercao_endereco_estoque::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaSalEndEstoque>();
    return *ctrl_;
}

std::string frm_insercao_endereco_estoque::Formata(double valor) const {
    return rt::Format(rt::Variant(valor), cDPParametros ? cDPParametros->FormatoDecimalEstoque : std::string());
}

void frm_insercao_endereco_estoque::Form_Activate() {
    if (ativado_) return;
    ativado_ = true;
    if (bolRetirar) ulblQtdInserir.SetCaption("Qtde para retirar");
    // An address handed in: its balance and the total as they are now.
    ProtegeChamada(Origem("Form_Activate"), [&] { LeSaldos(); });
}

void frm_insercao_endereco_estoque::Form_Unload(int&) {
    // The next opening starts in the mode its opener asks for.
    bolRetirar = false;
    saldo_ = total_ = 0;
    ctrl_.reset();
}

void frm_insercao_endereco_estoque::LeSaldos() {
    saldo_ = total_ = 0;
    const std::string texto = rt::Trim(utxtCodigoEnderecoEstoque.Text());
    if (!texto_numerico::Numerico(texto)) return;
    std::string produto = utxtCodigoProduto.Text();
    rt::Variant codigo(rt::CLng(rt::Variant(texto)));
    if (auto saldo = Controlador().ObterSaldoEnderecoEstoque(produto, codigo)) saldo_ = saldo->Saldo;
    total_ = Controlador().ObterSaldoTotalEnderecosEstoque(produto);
    utxtSaldo.SetText(Formata(saldo_));
}

bool frm_insercao_endereco_estoque::PesquisarEnderecoEstoque() {
    return ProtegeChamada(Origem("PesquisarEnderecoEstoque"), false, [&] {
        std::string produto = utxtCodigoProduto.Text();
        const std::string texto = utxtCodigoEnderecoEstoque.Text();
        if (texto.empty()) {
            auto escolha = Controlador().ConsultarEnderecoEstoque();
            if (escolha && !escolha->Codigo.empty()) {
                rt::Variant codigo(rt::CLng(rt::Variant(escolha->Codigo)));
                auto saldo = Controlador().ObterSaldoEnderecoEstoque(produto, codigo);
                total_ = Controlador().ObterSaldoTotalEnderecosEstoque(produto);
                PreencherEnderecoEstoque(escolha->Codigo, escolha->Descricao, saldo ? saldo->Saldo : 0);
                return true;
            }
            total_ = Controlador().ObterSaldoTotalEnderecosEstoque(produto);
            PreencherEnderecoEstoque("", "", 0);
            return false;
        }
        int32_t numero = rt::CLng(rt::Variant(texto));
        if (auto endereco = Controlador().ObterEnderecoEstoque(numero)) {
            rt::Variant codigo(numero);
            auto saldo = Controlador().ObterSaldoEnderecoEstoque(produto, codigo);
            total_ = Controlador().ObterSaldoTotalEnderecosEstoque(produto);
            PreencherEnderecoEstoque(std::to_string(endereco->Codigo), endereco->Descricao, saldo ? saldo->Saldo : 0);
            return true;
        }
        total_ = 0;
        PreencherEnderecoEstoque("", "", 0);
        return false;
    });
}

void frm_insercao_endereco_estoque::PreencherEnderecoEstoque(const std::string& codigo, const std::string& descricao,
                                                             double saldo) {
    saldo_ = saldo;
    utxtCodigoEnderecoEstoque.SetText(codigo);
    utxtDescricaoEnderecoEstoque.SetText(descricao);
    utxtSaldo.SetText(Formata(saldo));
}

// Either sign: the screen's own check names a quantity of 0 or less.
numero_digitado::Campo frm_insercao_endereco_estoque::CampoQuantidade() const {
    return numero_digitado::ValorComSinal(ulblQtdInserir.Caption());
}

std::shared_ptr<cDPRetorno> frm_insercao_endereco_estoque::VerificarCampos() {
    auto r = std::make_shared<cDPRetorno>();
    const bool semEndereco =
        utxtDescricaoEnderecoEstoque.Text().empty() && !texto_numerico::Numerico(utxtCodigoEnderecoEstoque.Text());
    if (semEndereco) {
        r->Mensagem = "O Endereço de Estoque deve ser informado!";
    } else if (utxtCodigoProduto.Text().empty() && utxtDescricaoProduto.Text().empty()) {
        r->Mensagem = "O Produto deve ser informado!";
    } else if (utxtQtdInserir.Text().empty()) {
        r->Mensagem = "A quantidade de inserção/retirada deve ser informada!";
    } else if (auto lida = numero_digitado::Le(utxtQtdInserir.Text(), CampoQuantidade()); !lida.Aceita()) {
        r->Mensagem = lida.recusa;
    } else {
        const double estoque = Numero(utxtEstoque), quantidade = Numero(utxtQtdInserir);
        if (!(quantidade > 0)) {
            r->Mensagem = "A quantidade de inserção/retirada deve ser maior que 0!";
        } else if (bolRetirar ? quantidade > saldo_ : estoque < saldo_ + quantidade) {
            // A withdrawal takes no more than the address holds.
            r->Mensagem = "A quantidade de inserção/retirada deve ser menor ou igual a quantidade do estoque!";
        } else if (!bolRetirar && estoque < quantidade + total_) {
            r->Mensagem = "A soma do saldo a ser inserido/Reridado com o total de saldo nos endereços de estoque deve "
                          "ser menor ou igual ao estoque do produto!";
        } else {
            r->Resultado = true;
        }
    }
    return r;
}

bool frm_insercao_endereco_estoque::ConfirmaEndereco() {
    // A code that names no address is emptied by its lookup, and the check
    // then names the missing address.
    return endereco_.Confirmado() || utxtCodigoEnderecoEstoque.Text().empty();
}

void frm_insercao_endereco_estoque::Confirmar() {
    if (bolRetirar)
        Retirar();
    else
        Inserir();
}

void frm_insercao_endereco_estoque::Inserir() {
    ProtegeChamada(Origem("Inserir"), [&] {
        if (!ConfirmaEndereco()) return;
        LeSaldos();
        auto verificacao = VerificarCampos();
        if (!verificacao->Resultado) {
            cErros().Alerta(verificacao->Mensagem, 0);
            return;
        }
        std::string produto = utxtCodigoProduto.Text();
        int32_t endereco = rt::CLng(rt::Variant(utxtCodigoEnderecoEstoque.Text()));
        double quantidade = Numero(utxtQtdInserir);
        if (auto resposta = Controlador().InserirSaldoEndereco(produto, endereco, quantidade))
            cErros().Alerta(resposta->Mensagem, 0);
        Unload();
    });
}

void frm_insercao_endereco_estoque::Retirar() {
    ProtegeChamada(Origem("Retirar"), [&] {
        if (!ConfirmaEndereco()) return;
        LeSaldos();
        auto verificacao = VerificarCampos();
        if (!verificacao->Resultado) {
            cErros().Alerta(verificacao->Mensagem, 0);
            return;
        }
        std::string produto = utxtCodigoProduto.Text();
        int32_t endereco = rt::CLng(rt::Variant(utxtCodigoEnderecoEstoque.Text()));
        double quantidade = -Numero(utxtQtdInserir);
        if (auto resposta = Controlador().RetirarSaldoEndereco(produto, endereco, quantidade))
            cErros().Alerta(resposta->Mensagem, 0);
        Unload();
    });
}
