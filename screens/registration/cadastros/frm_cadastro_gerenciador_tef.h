#pragma once
// One TEF manager: description, main folder, executable and the CNPJ of its
// provider, saved or deleted through cCtrlCadastroGerenciadorTEF, whose
// message the screen shows. It edits whatever manager it was handed (none:
// a new one); there are no modes and no function keys.
//
// The code box takes no typing: it shows the key handed in, or the key the
// insert gave, so a second "Salvar" changes the same manager and a typed
// code can never rewrite another one.
//
//     auto tela = ui::New<frm_cadastro_gerenciador_tef>();
//     tela->DPGerenciadorTEF = gerenciador;   // nothing: a new manager
//     tela->Show(ui::Modality::Modal);

#include <ui/Controls.h>
#include <ui/Form.h>

#include <memory>
#include <string>

class cCtrlCadastroGerenciadorTEF;
class cDPGerenciadorTEF;

class frm_cadastro_gerenciador_tef : public ui::Form {
public:
    frm_cadastro_gerenciador_tef();
    ~frm_cadastro_gerenciador_tef() override;

    std::shared_ptr<cDPGerenciadorTEF> DPGerenciadorTEF;

    ui::Label lblCodigo{this, "lblCodigo"};
    ui::TextBox txt_codigo{this, "txt_codigo"};
    ui::Label lblDescricao{this, "lblDescricao"};
    ui::TextBox txt_descricao{this, "txt_descricao"};
    ui::Label lblPastaPrincipal{this, "lblPastaPrincipal"};
    ui::TextBox txt_endereco_pasta_principal{this, "txt_endereco_pasta_principal"};
    ui::Label lblExecutavel{this, "lblExecutavel"};
    ui::TextBox txt_executavel_gerenciador{this, "txt_executavel_gerenciador"};
    ui::Label lblCnpj{this, "lblCnpj"};
    ui::MaskEdBox txt_cnpj_credenciadora{this, "txt_cnpj_credenciadora"};
    ui::Panel pnlBotoes{this, "pnlBotoes"};
    ui::CommandButton btnExcluir{this, "btnExcluir", pnlBotoes};
    ui::CommandButton btnSalvar{this, "btnSalvar", pnlBotoes};
    ui::CommandButton btnLimpaTela{this, "btnLimpaTela", pnlBotoes};
    ui::CommandButton ubSair{this, "ubSair", pnlBotoes};

    // The manager as the boxes hold it: only the boxes with text are set,
    // the CNPJ as its digits.
    std::shared_ptr<cDPGerenciadorTEF> ObterInformacoesTela();
    void Salvar();
    void Excluir();
    void LimparTela();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    cCtrlCadastroGerenciadorTEF& Controlador();

    std::unique_ptr<cCtrlCadastroGerenciadorTEF> ctrl_;
};
