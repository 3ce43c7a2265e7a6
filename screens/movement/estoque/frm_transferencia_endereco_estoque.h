#pragma once
// Moves part of one product's balance from an origin stock address to a
// destination address. The new origin balance, the new destination balance
// and the quantity moved are three linked boxes: editing one recomputes the
// other two so that the two balances keep their sum. "Confirmar" checks the
// figures, has the controller change both balances and shows its answer.

#include <screens/movement/estoque/JanelaEstoque.h>

#include <ui/Controls.h>
#include <ui/FunctionKeys.h>

#include <memory>
#include <string>

class cCtrlConsultaSalEndEstoque;
class cDPParametrosSistema;
class cDPRetorno;
class cDPSaldoEnderecoEstoque;

class frm_transferencia_endereco_estoque : public janela_estoque::DialogoEstoque {
public:
    frm_transferencia_endereco_estoque();
    ~frm_transferencia_endereco_estoque() override;

    // Set by the opener before showing.
    std::shared_ptr<cDPParametrosSistema> cDPParametros;
    double dblQtdOriginalOrigem = 0;  // the origin's balance before the transfer

    ui::Label lblTela{this, "lblTela"};
    ui::Label lblProduto{this, "lblProduto"};
    ui::TextBox utxtCodigoProduto{this, "utxtCodigoProduto"};
    ui::TextBox utxtDescricaoProduto{this, "utxtDescricaoProduto"};
    ui::Label lblOrigem{this, "lblOrigem"};
    ui::TextBox utxtCodigoEnderecoOrigem{this, "utxtCodigoEnderecoOrigem"};
    ui::TextBox utxtDescricaoEnderecoOrigem{this, "utxtDescricaoEnderecoOrigem"};
    ui::Label lblSaldoOrigem{this, "lblSaldoOrigem"};
    ui::TextBox utxtEstoqueOrigemOriginal{this, "utxtEstoqueOrigemOriginal"};
    ui::Label lblDestino{this, "lblDestino"};
    ui::TextBox utxtCodigoEnderecoDestino{this, "utxtCodigoEnderecoDestino"};
    ui::TextBox utxtDescricaoEnderecoDestino{this, "utxtDescricaoEnderecoDestino"};
    ui::Label lblSaldoDestino{this, "lblSaldoDestino"};
    ui::TextBox utxtEstoqueDestinoOriginal{this, "utxtEstoqueDestinoOriginal"};
    ui::Label lblQtdTransferencia{this, "lblQtdTransferencia"};
    ui::TextBox utxtQtdTransferencia{this, "utxtQtdTransferencia"};
    ui::Label lblEstoqueOrigem{this, "lblEstoqueOrigem"};
    ui::TextBox utxtEstoqueOrigem{this, "utxtEstoqueOrigem"};
    ui::Label lblEstoqueDestino{this, "lblEstoqueDestino"};
    ui::TextBox utxtEstoqueDestino{this, "utxtEstoqueDestino"};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubConfirmar{this, "ubConfirmar", ugbPainel};
    ui::CommandButton ubCancelar{this, "ubCancelar", ugbPainel};
    ui::Label lblTeclaConfirmar{this, "lblTeclaConfirmar", ugbPainel};
    ui::Label lblTeclaCancelar{this, "lblTeclaCancelar", ugbPainel};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    enum class Lado { Origem, Destino };

    cCtrlConsultaSalEndEstoque& Controlador();
    std::string Origem(const char* procedimento) const;
    std::string Formata(double valor) const;
    ui::TextBox& CodigoDo(Lado lado) { return lado == Lado::Origem ? utxtCodigoEnderecoOrigem : utxtCodigoEnderecoDestino; }
    // Both code boxes name the same address (two empty boxes do not).
    bool MesmoEndereco() const;

    void EnterNoCodigo(Lado lado);
    void PesquisarEnderecoEstoque(Lado lado);
    // The side's balance at the code in its box (none: the box is empty).
    std::shared_ptr<cDPSaldoEnderecoEstoque> SaldoNoCodigo(Lado lado);
    void PreencherEnderecoEstoque(Lado lado, const std::shared_ptr<cDPSaldoEnderecoEstoque>& registro);
    void CalcularValoresPelaOrigem();
    void CalcularValoresPeloDestino();
    void CalcularValoresPelaTransferencia();
    // A code typed and never looked up: its address and balance are read
    // now, and the quantity typed moves between those balances.
    void ReleCodigosDigitados();
    std::shared_ptr<cDPRetorno> VerificarCampos();
    std::string QuantidadeRecusada() const;
    void Transferir();

    double dblQtdOriginalDestino_ = 0;
    // The code each side's figures belong to (the box as last filled).
    std::string codigoLidoOrigem_, codigoLidoDestino_;
    bool ativado_ = false;
    std::unique_ptr<cCtrlConsultaSalEndEstoque> ctrl_;
};
