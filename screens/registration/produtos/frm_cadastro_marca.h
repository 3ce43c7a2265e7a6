#pragma once
// The product brands: a description and the inactive status, searched in
// the brand lookup and saved or deleted through cCtrlCadastroMarca, whose
// message the screen shows. A brand that a product uses is not deleted.
// Only a user with the right "Cadastro de Marca" in the logged-in company
// may use the screen; it is checked at every activation. No shortcuts.

#include <screens/registration/frame/cTelaCadastroPainel.h>

#include <cstdint>
#include <memory>

class cCtrlCadastroMarca;
class cGerentePersistencia;

class frm_cadastro_marca : public cTelaCadastroPainel {
public:
    frm_cadastro_marca();
    ~frm_cadastro_marca() override;

    ui::Frame fraMarcas{this, "fraMarcas"};
    ui::Label lblCodigo{this, "lblCodigo", fraMarcas};
    ui::TextBox utxtCodigo{this, "utxtCodigo", fraMarcas};
    ui::Label lblDescricao{this, "lblDescricao", fraMarcas};
    ui::TextBox utxtDescricao{this, "utxtDescricao", fraMarcas};
    ui::Frame fraStatus{this, "fraStatus"};
    ui::CheckBox chk_inativo{this, "chk_inativo", fraStatus};

    // 1 inactive, 0 active: always what the box shows.
    int32_t StatusInativo() const noexcept { return status_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    void Pesquisar() override;
    void Inserir() override;
    void Alterar() override;
    void Excluir() override;
    void Salvar() override;
    void AoAlternarEdicao(bool editando) override;

private:
    cCtrlCadastroMarca& Controlador();
    bool TemDireito();
    // Whether no product uses the brand shown; a check that fails counts
    // as a use, so the brand stays.
    bool ValidaCampos();

    int32_t status_ = 0;
    std::unique_ptr<cCtrlCadastroMarca> ctrl_;
    std::unique_ptr<cGerentePersistencia> gerente_;
};
