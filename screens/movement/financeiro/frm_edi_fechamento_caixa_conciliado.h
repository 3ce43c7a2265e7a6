#pragma once
// The species row dialog of the reconciled cash closing: the carrier that
// receives the species, the counted conference amount, which must equal the
// species' final balance to the cent, and for cash the drawer amount left in
// the register. It stores nothing: "Confirmar" fills the row handed in
// (a carrier code typed and not looked up is looked up first, as Enter does),
// "Cancelar" (and F3) sets it to nothing.

#include <screens/movement/financeiro/cTelaFinanceira.h>
#include <screens/registration/frame/CodigoComNome.h>

#include <ui/Controls.h>

#include <memory>

class cCtrlFechamentoCaixaConciliado;
class cDPFechamentoCaixaConciliado;

class frm_edi_fechamento_caixa_conciliado : public cTelaFinanceira {
public:
    frm_edi_fechamento_caixa_conciliado();
    ~frm_edi_fechamento_caixa_conciliado() override;

    // Set by the caller before the modal show; nothing after a cancel.
    std::shared_ptr<cDPFechamentoCaixaConciliado> cDPFechamento;

    ui::Label lblPortador{this, "lblPortador"};
    ui::TextBox utxtCodigoPortador{this, "utxtCodigoPortador"};
    ui::TextBox utxtDescricaoPortador{this, "utxtDescricaoPortador"};
    ui::Label lblEspecie{this, "lblEspecie"};
    ui::TextBox utxtEspecie{this, "utxtEspecie"};
    ui::Label lblValorVendas{this, "lblValorVendas"};
    ui::TextBox utxtValorVendas{this, "utxtValorVendas"};
    ui::Label lblValorEntradas{this, "lblValorEntradas"};
    ui::TextBox utxtValorEntradas{this, "utxtValorEntradas"};
    ui::Label lblValorSaidas{this, "lblValorSaidas"};
    ui::TextBox utxtValorSaidas{this, "utxtValorSaidas"};
    ui::Label lblSaldoInicial{this, "lblSaldoInicial"};
    ui::TextBox utxtSaldoInicial{this, "utxtSaldoInicial"};
    ui::Label lblSaldoFinal{this, "lblSaldoFinal"};
    ui::TextBox utxtSaldoFinal{this, "utxtSaldoFinal"};
    ui::Label lblDiferenca{this, "lblDiferenca"};
    ui::TextBox utxtDiferenca{this, "utxtDiferenca"};
    ui::Label lblGaveta{this, "lblGaveta"};
    ui::TextBox utxtGaveta{this, "utxtGaveta"};
    ui::Label lblConferencia{this, "lblConferencia"};
    ui::TextBox utxtConferencia{this, "utxtConferencia"};
    ui::CommandButton ubConfirmar{this, "ubConfirmar", fraBotoes};
    ui::CommandButton ubCancelar{this, "ubCancelar", fraBotoes};
    ui::Label lblF1{this, "lblF1", fraBotoes};
    ui::Label lblF2{this, "lblF2", fraBotoes};

protected:
    void Form_Load() override;

private:
    cCtrlFechamentoCaixaConciliado& Controlador();
    bool Dinheiro() const;
    // Vendas + Saldo Anterior + Entradas - Saídas for cash, without the
    // drawer; Entradas + Vendas - Saídas for any other species.
    double SaldoSemGaveta() const;

    void IniciarTela();
    bool PesquisarPortador();  // whether the box names a carrier
    bool CalcularValores();  // false: a count was refused
    bool LeContagens(double& gaveta, double& conferencia);
    bool VerificarCampos();
    void Confimar();
    void Cancelar();

    std::unique_ptr<cCtrlFechamentoCaixaConciliado> ctrl_;
    // The carrier handed back is the code box's, with its own name.
    CodigoComNome portador_{*this, utxtCodigoPortador, utxtDescricaoPortador, [this] { return PesquisarPortador(); }};
};
