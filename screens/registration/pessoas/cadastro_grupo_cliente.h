#pragma once
// The person groups (grupo_clientes), the groups clients and suppliers
// belong to. A toolbar screen that writes its own SQL: the questions come
// first, then one transaction holds the group row, its audit row and, on a
// rename, the name copied into the group's clients and suppliers.
//
//     auto tela = ui::New<cadastro_grupo_cliente>();
//     tela->strCodigo = "12";   // "0" or empty: a new group
//     tela->Show(ui::Modality::Modal);

#include <ui/Controls.h>
#include <ui/Form.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPEmpresas;
class cGerentePersistencia;

class cadastro_grupo_cliente : public ui::Form {
public:
    cadastro_grupo_cliente();
    ~cadastro_grupo_cliente() override;

    // The group shown at the next activation; any text worth 0 for none.
    std::string strCodigo = "0";

    // The record routines.
    void LimpaTela();
    bool ValidaCampos();
    bool AtualTabe();
    bool validacamposii(bool& usado);
    void ExcluirRegistro();

    // 1 a new group, 2 a stored group shown.
    uint8_t Estado() const noexcept { return estado_; }

    ui::Frame frm_dados{this, "frm_dados"};
    ui::Label Label1{this, "Label1", frm_dados};
    ui::Label lbl_descricao{this, "lbl_descricao", frm_dados};
    ui::TextBox txt_codigo{this, "txt_codigo", frm_dados};
    ui::TextBox txt_descricao{this, "txt_descricao", frm_dados};
    ui::Toolbar Toolbar1{this, "Toolbar1"};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override { reativacao_ = true; }
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    void ToolbarClick(ui::ToolbarButton& botao);
    void Salvar();
    bool AtualizaCadastros(const std::string& codigo, const std::string& descricao);
    // Cleared and activated again, as after every answered question.
    void Recomeca();
    cGerentePersistencia& Gerente();
    int32_t Empresa() const;
    bool ReplicaCadastro() const;

    std::unique_ptr<cGerentePersistencia> gerente_;
    std::shared_ptr<cDPEmpresas> empresa_;
    uint8_t estado_ = 1;
    bool reativacao_ = false;
};
