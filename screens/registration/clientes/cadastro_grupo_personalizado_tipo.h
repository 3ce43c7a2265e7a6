#pragma once
// The custom-group types: a type is a dimension (a region, a segment) whose
// groups classify the clients. Saved and deleted through the custom-group
// controller; the type last saved here is what the screen hands back.
//
//     auto tela = ui::New<cadastro_grupo_personalizado_tipo>();
//     tela->Show(ui::Modality::Modal);
//     auto tipo = tela->DPTipoGP;   // key 0 when nothing was saved

#include <screens/registration/frame/cTelaGrupoPersonalizado.h>

#include <memory>
#include <string>

class cCtrlGrupoPersonalizado;
class cDPTipoGrupoPersonalizado;

class cadastro_grupo_personalizado_tipo : public cTelaGrupoPersonalizado {
public:
    cadastro_grupo_personalizado_tipo();
    ~cadastro_grupo_personalizado_tipo() override;

    std::shared_ptr<cDPTipoGrupoPersonalizado> DPTipoGP;

    ui::Label lblIdentificador{this, "lblIdentificador"};
    ui::TextBox utxtIdentificador{this, "utxtIdentificador"};
    ui::Label lblTipoGrupoPersonalizado{this, "lblTipoGrupoPersonalizado"};
    ui::TextBox utxtTipoGrupoPersonalizado{this, "utxtTipoGrupoPersonalizado"};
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
    void AoDescarregar() override;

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
};
