#pragma once
// The product groups and their sub-groups, rows of grupo told apart by
// status (1 group, 2 sub-group, whose code begins with its group's first
// level). The screen proposes the next free codes, writes its own SQL
// through one persistence manager and audits updates and deletes; every
// question comes before the transaction.
//
//     auto tela = ui::New<Cadastro_grupo>();
//     tela->strCodigo = "002000";   // "0" or empty: no group shown
//     tela->Show(ui::Modality::Modal);

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPEmpresas;
class cDPParametrosSistema;
class cGerentePersistencia;
namespace ado {
class Recordset;
}

class Cadastro_grupo : public ui::Form {
public:
    Cadastro_grupo();
    ~Cadastro_grupo() override;

    // The group shown at the next activation; any text worth 0 for none.
    std::string strCodigo = "0";

    // The record routines.
    void LimpaCamposGrupo();
    void ProximoCodigoGrupo();
    void ProximoCodigoSubGrupo();
    bool ValidaCampos();
    bool AtualTabe();
    bool validacamposii(const std::string& codigo);
    void Excluir();

    // 1 the group boxes, 2 the sub-group boxes.
    uint8_t Nivel() const noexcept { return nivel_; }
    // 1 the boxes hold a new row (a save inserts), 2 a stored one.
    uint8_t ModoGrupo() const noexcept { return modoGrupo_; }
    uint8_t ModoSubGrupo() const noexcept { return modoSubGrupo_; }

    ui::Frame fraGrupo{this, "fraGrupo"};
    ui::Label lblCodigo{this, "lblCodigo", fraGrupo};
    ui::TextBox txt_codigo{this, "txt_codigo", fraGrupo};
    ui::Label lblNome{this, "lblNome", fraGrupo};
    ui::TextBox txt_nome{this, "txt_nome", fraGrupo};
    ui::CommandButton usbAddGrupo{this, "usbAddGrupo", fraGrupo};
    ui::Grid grid1{this, "grid1", ui::GridFamily::List, fraGrupo};
    ui::CommandButton usbSalvarGrupo{this, "usbSalvarGrupo", fraGrupo};
    ui::CommandButton usbExcluirGrupo{this, "usbExcluirGrupo", fraGrupo};
    ui::Frame usgSubGrupo{this, "usgSubGrupo"};
    ui::Label lblCodigoSubGrupo{this, "lblCodigoSubGrupo", usgSubGrupo};
    ui::TextBox txtCodigoSubGrupo{this, "txtCodigoSubGrupo", usgSubGrupo};
    ui::Label lblNomeSubGrupo{this, "lblNomeSubGrupo", usgSubGrupo};
    ui::TextBox txtNomeSubGrupo{this, "txtNomeSubGrupo", usgSubGrupo};
    ui::CommandButton usbAddSubGrupo{this, "usbAddSubGrupo", usgSubGrupo};
    ui::Grid grid2{this, "grid2", ui::GridFamily::List, usgSubGrupo};
    ui::CommandButton usbSalvarSubGrupo{this, "usbSalvarSubGrupo", usgSubGrupo};
    ui::CommandButton usbExcluirSubGrupo{this, "usbExcluirSubGrupo", usgSubGrupo};
    ui::Frame fraBotoes{this, "fraBotoes"};
    ui::CommandButton ubCancelar{this, "ubCancelar", fraBotoes};
    ui::CommandButton ubSair{this, "ubSair", fraBotoes};
    ui::Label lblF5{this, "lblF5", fraBotoes};
    ui::Label lblF8{this, "lblF8", fraBotoes};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override { reativacao_ = true; }
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    void AddGrupo();
    void AddSubGrupo();
    void Salvar(uint8_t nivel);
    void ExcluirNivel(uint8_t nivel);
    bool ExcluirRegistro(const std::string& codigo, const std::string& nome);
    void AtualizaGrid();
    void FlexCores(ui::Color par, ui::Color impar);
    void BuscaCodigos();
    // The stored group of these digits in the group boxes and its sub-groups
    // listed; false when there is none.
    bool MostraGrupo(const std::string& digitos);
    void AtualTela(ado::Recordset& rs);
    void AtualizaGrid2();
    void ObtenhaSubGrupoSelecionadoNaGrid();
    void NomeAoSair();
    // After a save or delete: the group list again (groups) or the shown
    // group with its sub-groups.
    void Recarrega(uint8_t nivel);
    // The first row of grupo of that status whose code is these digits.
    std::shared_ptr<ado::Recordset> LeGrupo(const std::string& digitos, int status);

    std::string Mascara(const std::string& codigo) const;
    int Nivel1() const;
    int Nivel2() const;
    int32_t Empresa() const;
    cGerentePersistencia& Gerente();

    std::unique_ptr<cGerentePersistencia> gerente_;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    uint8_t nivel_ = 0;
    uint8_t modoGrupo_ = 1;
    uint8_t modoSubGrupo_ = 1;
    bool reativacao_ = false;
    bool carregando_ = false;
};
