#pragma once
// The CNAE codes (function-key frame, enabled variant): the code and its
// description, searched through the CNAE lookup, checked here and saved or
// deleted through cCtrlCadastroCNAE, whose message the screen shows.

#include <screens/registration/frame/cTelaCadastroTeclas.h>

#include <cstdint>
#include <memory>

class cCtrlCadastroCNAE;

class frm_cadastro_cnae : public cTelaCadastroTeclas {
public:
    frm_cadastro_cnae();
    ~frm_cadastro_cnae() override;

    ui::Label lblCodigo{this, "lblCodigo"};
    ui::TextBox utxtCodigo{this, "utxtCodigo"};
    ui::Label lblDescricao{this, "lblDescricao"};
    ui::TextBox utxtDescricao{this, "utxtDescricao"};

    // The key of the code on the screen: -1 for a new one, 0 before any choice.
    int32_t ChaveSelecionada() const noexcept { return lngPKCodigoSelecionado_; }

protected:
    void Pesquisar() override;
    void Inserir() override;
    void Alterar() override;
    void Excluir() override;
    void Cancelar() override;
    void Salvar() override;
    void Form_Unload(int& Cancel) override;

private:
    cCtrlCadastroCNAE& Controlador();
    bool SemRegistro();
    void Esvazia();

    int32_t lngPKCodigoSelecionado_ = 0;
    std::unique_ptr<cCtrlCadastroCNAE> ctrl_;
};
