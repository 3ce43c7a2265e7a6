#pragma once
// The custom-group types: a type is a dimension (a region, a segment) whose
// groups classify the clients. Saved and deleted through the custom-group
// controller; the type last saved here is what the screen hands back.
//
//     auto tela = ui::New<cadastro_grupo_personalizado_tipo>();
//     tela->Show(ui::Modality::Modal);
//     auto tipo = tela->DPTipoGP;   // key 0 when nothing was saved

#include <ui/Controls.h>
#include <ui/Form.h>

#include <memory>
#include <string>

class cCtrlGrupoPersonalizado;
class cDPTipoGrupoPersonalizado;

class cadastro_grupo_personalizado_tipo : public ui::Form {
public:
    cadastro_grupo_personalizado_tipo();
    ~cadastro_grupo_personalizado_tipo() override;

    std::shared_ptr<cDPTipoGrupoPersonalizado> DPTipoGP;

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Label lblIdentificador{this, "lblIdentificador"};
    ui::TextBox utxtIdentificador{this, "utxtIdentificador"};
    ui::Label lblTipoGrupoPersonalizado{this, "lblTipoGrupoPersonalizado"};
    ui::TextBox utxtTipoGrupoPersonalizado{this, "utxtTipoGrupoPersonalizado"};
    ui::Frame fraBotoes{this, "fraBotoes"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", fraBotoes};
    ui::CommandButton ubSalvar{this, "ubSalvar", fraBotoes};
    ui::CommandButton ubExcluir{this, "ubExcluir", fraBotoes};
    ui::CommandButton ubtLimpar{this, "ubtLimpar", fraBotoes};
    ui::CommandButton ubtSair{this, "ubtSair", fraBotoes};
    ui::Label lblF1{this, "lblF1", fraBotoes};
    ui::Label lblF2{this, "lblF2", fraBotoes};
    ui::Label lblF3{this, "lblF3", fraBotoes};
    ui::Label lblF4{this, "lblF4", fraBotoes};
    ui::Label lblF5{this, "lblF5", fraBotoes};

protected:
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    void Pesquisar();
    void Salvar();
    void Excluir();
    void Limpar();
    // The groups still filed under the type keep it: true (told) when one
    // does, or when that could not be checked.
    bool TemGrupos(int32_t tipo);
    cCtrlGrupoPersonalizado& Controlador();

    std::unique_ptr<cCtrlGrupoPersonalizado> ctrl_;
    bool ativada_ = false;
};
