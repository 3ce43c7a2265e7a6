#pragma once
// Puts a quantity of one product on one stock address, or takes it off
// (bolRetirar). The quantity is checked against the product's stock, the
// address's balance and the total the product holds on every address, all
// read again when the clerk confirms; the controller writes the change and
// its answer is shown. An address code typed and left without Enter is
// looked up at the confirmation as Enter does: one that names no address
// empties the box and the check names it, nothing written.

#include <controllers/NumeroDigitado.h>
#include <screens/movement/estoque/JanelaEstoque.h>
#include <screens/registration/frame/CodigoComNome.h>

#include <ui/Controls.h>
#include <ui/FunctionKeys.h>

#include <memory>
#include <string>

class cCtrlConsultaSalEndEstoque;
class cDPParametrosSistema;
class cDPRetorno;

class frm_insercao_endereco_estoque : public janela_estoque::DialogoEstoque {
public:
    frm_insercao_endereco_estoque();
    ~frm_insercao_endereco_estoque() override;

    // Set by the opener before showing.
    std::shared_ptr<cDPParametrosSistema> cDPParametros;
    bool bolRetirar = false;

    ui::Label lblTela{this, "lblTela"};
    ui::Label lblProduto{this, "lblProduto"};
    ui::TextBox utxtCodigoProduto{this, "utxtCodigoProduto"};
    ui::TextBox utxtDescricaoProduto{this, "utxtDescricaoProduto"};
    ui::Label lblEstoque{this, "lblEstoque"};
    ui::TextBox utxtEstoque{this, "utxtEstoque"};
    ui::Label lblEnderecoEstoque{this, "lblEnderecoEstoque"};
    ui::TextBox utxtCodigoEnderecoEstoque{this, "utxtCodigoEnderecoEstoque"};
    ui::TextBox utxtDescricaoEnderecoEstoque{this, "utxtDescricaoEnderecoEstoque"};
    ui::Label lblSaldo{this, "lblSaldo"};
    ui::TextBox utxtSaldo{this, "utxtSaldo"};
    ui::Label ulblQtdInserir{this, "ulblQtdInserir"};
    ui::TextBox utxtQtdInserir{this, "utxtQtdInserir"};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubConfirmar{this, "ubConfirmar", ugbPainel};
    ui::CommandButton ubCancelar{this, "ubCancelar", ugbPainel};
    ui::Label lblTeclaConfirmar{this, "lblTeclaConfirmar", ugbPainel};
    ui::Label lblTeclaCancelar{this, "lblTeclaCancelar", ugbPainel};

protected:
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    cCtrlConsultaSalEndEstoque& Controlador();
    std::string Origem(const char* procedimento) const;
    std::string Formata(double valor) const;

    // Enter in the address box: whether the box names an address after it.
    bool PesquisarEnderecoEstoque();
    void PreencherEnderecoEstoque(const std::string& codigo, const std::string& descricao, double saldo);
    // The balance at the address in the box and the total over every
    // address, as the database holds them now (0 and 0 without an address).
    void LeSaldos();
    std::shared_ptr<cDPRetorno> VerificarCampos();
    numero_digitado::Campo CampoQuantidade() const;
    // An address code typed since the last lookup is looked up now; false
    // when the lookup could not answer (its error reported).
    bool ConfirmaEndereco();
    void Confirmar();
    void Inserir();
    void Retirar();

    double saldo_ = 0;  // B: the product's balance at the address
    double total_ = 0;  // T: its balances over every address
    bool ativado_ = false;
    std::unique_ptr<cCtrlConsultaSalEndEstoque> ctrl_;
    CodigoComNome endereco_{*this, utxtCodigoEnderecoEstoque, utxtDescricaoEnderecoEstoque,
                            [this] { return PesquisarEnderecoEstoque(); }};
};
