#pragma once
// A client, supplier, carrier or employee registered by name alone
// (footer-panel look, shown modal). The controller completes the record;
// the saved person is handed back in DPPessoa, and the screen closes only
// after a save that worked, by "Sair" or by F2.
//
//     auto tela = ui::New<frm_cadastro_rapido_pessoa>();
//     tela->DPPessoa = pessoa;            // its role selects the option
//     tela->Show(ui::Modality::Modal);
//     pessoa = tela->DPPessoa;

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <memory>
#include <string>

class cCtrlCadastroPessoa;
class cDPPessoa;

class frm_cadastro_rapido_pessoa : public ui::Form {
public:
    frm_cadastro_rapido_pessoa();
    ~frm_cadastro_rapido_pessoa() override;

    std::shared_ptr<cDPPessoa> DPPessoa;

    ui::Frame fraCabecalho{this, "fraCabecalho"};
    ui::Label lblTitulo{this, "lblTitulo", fraCabecalho};
    ui::Frame fraPrincipal{this, "fraPrincipal"};
    ui::Label lblNomePessoa{this, "lblNomePessoa", fraPrincipal};
    ui::TextBox utxt_NomePessoa{this, "utxt_NomePessoa", fraPrincipal};
    ui::Frame fraAtribuicoes{this, "fraAtribuicoes", fraPrincipal};
    ui::OptionButton uoptCliente{this, "uoptCliente", fraAtribuicoes};
    ui::OptionButton uoptFornecedor{this, "uoptFornecedor", fraAtribuicoes};
    ui::OptionButton uoptTransportadora{this, "uoptTransportadora", fraAtribuicoes};
    ui::OptionButton uoptFuncionario{this, "uoptFuncionario", fraAtribuicoes};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::Label lblF1{this, "lblF1", ugbPainel};
    ui::CommandButton ubtSair{this, "ubtSair", ugbPainel};
    ui::Label lblF2{this, "lblF2", ugbPainel};

    // A name typed and one role chosen; the role goes into DPPessoa.
    bool ValidarDados();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const { return Caption() + " - " + rotina; }
    std::shared_ptr<cDPPessoa> PreencherDPPessoa();
    void ubSalvar_Click();

    std::unique_ptr<cCtrlCadastroPessoa> ctrl_;
    ui::FunctionKeys teclas_;
};
