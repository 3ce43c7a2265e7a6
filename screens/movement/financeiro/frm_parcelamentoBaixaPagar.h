#pragma once
// "Parcelamento a pagar": the share of a payables settlement paid in one
// species with one carrier, split into installments (number, issue and due
// dates, value) that carry the carrier's bank account. A save that adds up
// to the amount rewrites this carrier's installments in the exchange
// object's list, keeping the other carriers' in their order; "Sair" leaves
// the list as it came. Nothing is written to the database.

#include <screens/movement/FacesTelas.h>

#include <ui/Controls.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <rt/Currency.h>

#include <memory>
#include <optional>
#include <string>

class frm_parcelamentoBaixaPagar : public face::frm_parcelamentoBaixaPagar {
public:
    frm_parcelamentoBaixaPagar();
    ~frm_parcelamentoBaixaPagar() override;

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Label lblPortador{this, "lblPortador"};
    ui::TextBox utxtCodigoPortador{this, "utxtCodigoPortador"};
    ui::Label lblDescricao{this, "lblDescricao"};
    ui::TextBox utxtDescricaoPortador{this, "utxtDescricaoPortador"};
    ui::Label lblEspecie{this, "lblEspecie"};
    ui::TextBox utxtEspecie{this, "utxtEspecie"};
    ui::Label lblValorEspecie{this, "lblValorEspecie"};
    ui::TextBox utxtValorEspecie{this, "utxtValorEspecie"};
    ui::Label lblBanco{this, "lblBanco"};
    ui::TextBox utxtBanco{this, "utxtBanco"};
    ui::Label lblAgencia{this, "lblAgencia"};
    ui::TextBox utxtAgencia{this, "utxtAgencia"};
    ui::Label lblContaCorrente{this, "lblContaCorrente"};
    ui::TextBox utxtContaCorrente{this, "utxtContaCorrente"};
    ui::Label lblNumero{this, "lblNumero"};
    ui::TextBox utxtNumero{this, "utxtNumero"};
    ui::Label lblEmissao{this, "lblEmissao"};
    ui::DateBox mskEmissao{this, "mskEmissao"};
    ui::Label lblVencimento{this, "lblVencimento"};
    ui::DateBox mskVencimento{this, "mskVencimento"};
    ui::Label lblValorParcela{this, "lblValorParcela"};
    ui::TextBox utxtValorParcela{this, "utxtValorParcela"};
    ui::Grid uGradeParcelamento{this, "uGradeParcelamento", ui::GridFamily::Data};
    ui::Label lblTotal{this, "lblTotal"};
    ui::TextBox txtTotal{this, "txtTotal"};
    ui::CommandButton ubtSalvar{this, "ubtSalvar"};
    ui::CommandButton ubSair{this, "ubSair"};
    // Each button's key, under it.
    ui::Label lblTeclaSalvar{this, "lblTeclaSalvar"};
    ui::Label lblTeclaSair{this, "lblTeclaSair"};

    // The running total of the grid as the dialog keeps it.
    rt::Currency Total() const noexcept { return total_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    std::string Origem(const char* rotina) const;

    bool ValidaCampos();
    bool ValidarUsoDoNumero(const std::string& numero);
    bool LancarParcela();
    std::optional<rt::Currency> ValorDaParcela() const;
    rt::Currency ObterValorTotalParcelas();
    bool CarregarParcelasPortador(const std::shared_ptr<rt::Collection>& lista);
    std::shared_ptr<rt::Collection> RemoverLancamentosAnteriores(const std::shared_ptr<rt::Collection>& lista);
    bool SalvarParcelamento();
    void MostraTotal();
    void EnterNoNumero();
    void EnterNoValor();
    void ExcluiLinha();

    ui::FunctionKeys keys_;
    bool ativado_ = false;
    rt::Currency total_;
};
