#pragma once
// The card acquirers (function-key frame, enabled variant): the company name
// and CNPJ of an acquirer of the logged-in store, searched through the
// acquirer lookup and saved or deleted through cCtrlCadastroCredenciadora,
// whose message the screen shows. Its keys act only while their button is
// enabled, as on every screen of the frame.

#include <screens/registration/frame/cTelaCadastroTeclas.h>

#include <memory>

class cCtrlCadastroCredenciadora;

class frm_cadastro_credenciadora : public cTelaCadastroTeclas {
public:
    frm_cadastro_credenciadora();
    ~frm_cadastro_credenciadora() override;

    ui::Label lblCodigo{this, "lblCodigo"};
    ui::TextBox utxtCodigo{this, "utxtCodigo"};
    ui::Label lblRazaoSocial{this, "lblRazaoSocial"};
    ui::TextBox utxtRazaoSocial{this, "utxtRazaoSocial"};
    ui::Label lblCnpj{this, "lblCnpj"};
    ui::MaskEdBox utxtCnpj{this, "utxtCnpj"};

protected:
    void Pesquisar() override;
    void Inserir() override;
    void Alterar() override;
    void Excluir() override;
    void Cancelar() override;
    void Salvar() override;
    void Form_Unload(int& Cancel) override;

private:
    cCtrlCadastroCredenciadora& Controlador();
    bool SemRegistro();
    void utxtRazaoSocial_LostFocus();

    std::unique_ptr<cCtrlCadastroCredenciadora> ctrl_;
};
