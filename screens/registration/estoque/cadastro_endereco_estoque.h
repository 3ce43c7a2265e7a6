#pragma once
// The stock addresses of the logged-in company (function-key frame,
// visibility variant): a description and the kinds of movement that may use
// the address. cCtrlEnderecoEstoque finds, checks, asks, saves and deletes,
// and shows every message; the key the store assigned shows in the code box.

#include <screens/registration/frame/cTelaCadastroTeclas.h>

#include <memory>

class cCtrlEnderecoEstoque;
class cDPEmpresas;
class cDPEnderecoEstoque;

class cadastro_endereco_estoque : public cTelaCadastroTeclas {
public:
    cadastro_endereco_estoque();
    ~cadastro_endereco_estoque() override;

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Label lblCodigo{this, "lblCodigo"};
    ui::TextBox txt_codigo{this, "txt_codigo"};
    ui::Label lblDescricao{this, "lblDescricao"};
    ui::TextBox txt_descricao{this, "txt_descricao"};
    ui::Frame usgTipoMovimentacao{this, "usgTipoMovimentacao"};
    ui::CheckBox chkEntrada{this, "chkEntrada", usgTipoMovimentacao};
    ui::CheckBox chkSaida{this, "chkSaida", usgTipoMovimentacao};
    ui::CheckBox chkOutras{this, "chkOutras", usgTipoMovimentacao};

    bool Inclusao() const noexcept { return inclusao_; }

protected:
    void Pesquisar() override;
    void Inserir() override;
    void Alterar() override;
    void Excluir() override;
    void Cancelar() override;
    void Salvar() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    cCtrlEnderecoEstoque& Controlador();
    void LimparCampos();
    void PreencherTela(const cDPEnderecoEstoque& endereco);
    std::shared_ptr<cDPEnderecoEstoque> PreencherDominioProblema();

    bool inclusao_ = false;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::unique_ptr<cCtrlEnderecoEstoque> ctrl_;
};
