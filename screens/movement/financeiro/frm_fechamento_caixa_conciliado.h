#pragma once
// The reconciled cash closing: the registers opened on a day, their
// operators and opening times; one opening's species rows, each confirmed in
// the row dialog (carrier and counted amount); the closing, which hands the
// opening and its transfers to the controller, and the undoing of a closing.
// Amounts are the shown texts read back, as the user sees them.

#include <screens/movement/financeiro/cTelaFinanceira.h>

#include <ui/Controls.h>
#include <ui/Grid.h>

#include <memory>
#include <string>

namespace rt {
class Collection;
}
class cCtrlFechamentoCaixaConciliado;
class cDPCaixa;

class frm_fechamento_caixa_conciliado : public cTelaFinanceira {
public:
    frm_fechamento_caixa_conciliado();
    ~frm_fechamento_caixa_conciliado() override;

    // The grid's columns.
    enum Coluna { cCodigoEspecie, cEspecie, cVendas, cEntradas, cSaidas, cConferencia, cCodigoPortador, cPortador };

    ui::Label lblData{this, "lblData"};
    ui::DateBox udpData{this, "udpData"};
    ui::Label lblCaixa{this, "lblCaixa"};
    ui::SuiteComboBox ucbCaixa{this, "ucbCaixa"};
    ui::Label lblUsuario{this, "lblUsuario"};
    ui::SuiteComboBox ucbUsuario{this, "ucbUsuario"};
    ui::TextBox utxtUsuario{this, "utxtUsuario"};
    ui::Label lblHoraAbertura{this, "lblHoraAbertura"};
    ui::SuiteComboBox ucbHoraAbertura{this, "ucbHoraAbertura"};
    ui::Label lblHoraFechamento{this, "lblHoraFechamento"};
    ui::TextBox utxtHoraFechamento{this, "utxtHoraFechamento"};
    ui::Label lblSaldoAnterior{this, "lblSaldoAnterior"};
    ui::TextBox utxtSaldoAnterior{this, "utxtSaldoAnterior"};
    ui::Label lblGaveta{this, "lblGaveta"};
    ui::TextBox utxtGaveta{this, "utxtGaveta"};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Data};
    ui::TextBox utxtTotal{this, "utxtTotal"};
    ui::TextBox utxtTotalVendas{this, "utxtTotalVendas"};
    ui::TextBox utxtTotalEntradas{this, "utxtTotalEntradas"};
    ui::TextBox utxtTotalSaidas{this, "utxtTotalSaidas"};
    ui::TextBox utxtTotalConferencias{this, "utxtTotalConferencias"};
    ui::TextBox utxtBranco{this, "utxtBranco"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", fraBotoes};
    ui::CommandButton ubFechar{this, "ubFechar", fraBotoes};
    ui::CommandButton ubExcluirFechamento{this, "ubExcluirFechamento", fraBotoes};
    ui::CommandButton ubSair{this, "ubSair", fraBotoes};
    ui::Label lblF1{this, "lblF1", fraBotoes};
    ui::Label lblF2{this, "lblF2", fraBotoes};
    ui::Label lblF3{this, "lblF3", fraBotoes};
    ui::Label lblF4{this, "lblF4", fraBotoes};

    // The opening loaded; nothing before the first load.
    const std::shared_ptr<cDPCaixa>& Caixa() const { return caixa_; }

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    cCtrlFechamentoCaixaConciliado& Controlador();
    std::string Data() const;
    bool DataValida() const;
    // The expected final balance of a grid row, from its texts and the two boxes.
    double SaldoEsperado(int linha) const;

    void ListarCaixasDia();
    void ListarUsuariosCaixa();
    void ListarAberturasUsuario();
    void MostrarNomeUsuario();
    void ObterCaixa();
    void PreencherGrade();
    void EditarLinha();
    bool VerificarConferencias();
    std::shared_ptr<rt::Collection> MontarTransferencias();
    void FecharCaixa();
    void ExcluirFechamentoCaixa();

    std::unique_ptr<cCtrlFechamentoCaixaConciliado> ctrl_;
    std::shared_ptr<cDPCaixa> caixa_;
    bool preenchendoHoras_ = false;
};
