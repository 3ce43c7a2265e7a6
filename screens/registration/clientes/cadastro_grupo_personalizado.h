#pragma once
// The custom groups of one type, edited as a list: the type is looked up by
// its code, its groups listed; rows are added and renamed in the grid and
// the grid saved whole through the custom-group controller. The Delete key
// deletes a stored group at once, unless a client uses it.
//
//     auto tela = ui::New<cadastro_grupo_personalizado>();
//     tela->Show(ui::Modality::Modal);

#include <screens/registration/frame/CodigoComNome.h>
#include <screens/registration/frame/cTelaGrupoPersonalizado.h>

#include <ui/Grid.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlGrupoPersonalizado;

class cadastro_grupo_personalizado : public cTelaGrupoPersonalizado {
public:
    cadastro_grupo_personalizado();
    ~cadastro_grupo_personalizado() override;

    ui::Label lblIdentificador{this, "lblIdentificador"};
    ui::TextBox utxtIdentificador{this, "utxtIdentificador"};
    ui::TextBox utxtTipoGrupoPersonalizado{this, "utxtTipoGrupoPersonalizado"};
    ui::Label lblGrupoPersonalizado{this, "lblGrupoPersonalizado"};
    ui::TextBox utxtIdGrupoPersonalizado{this, "utxtIdGrupoPersonalizado"};
    ui::TextBox utxtGrupoPersonalizado{this, "utxtGrupoPersonalizado"};
    ui::CommandButton ubtAdicionarGPersonalizado{this, "ubtAdicionarGPersonalizado"};
    ui::Grid uGradeGruposPersonalizado{this, "uGradeGruposPersonalizado", ui::GridFamily::List};
    ui::CommandButton ubSalvar{this, "ubSalvar", fraBotoes};
    ui::CommandButton ubtLimpar{this, "ubtLimpar", fraBotoes};
    ui::CommandButton ubtSair{this, "ubtSair", fraBotoes};
    ui::Label lblF1{this, "lblF1", fraBotoes};
    ui::Label lblF2{this, "lblF2", fraBotoes};
    ui::Label lblF3{this, "lblF3", fraBotoes};

    // 1 while a picked grid row is being changed in the boxes.
    int Editando() const noexcept { return editando_; }

protected:
    void Form_Activate() override;
    void Form_Deactivate() override { reativacao_ = true; }
    void AoDescarregar() override;

private:
    // Enter in the type box, and after a save: the type looked up (the
    // lookup list for a text that is no number) and its groups listed.
    void ObterTipoGrupoPersonalizado();
    // The type of the number in the box, by its code, into the boxes;
    // whether it was found ("não Encontrado" said otherwise).
    bool ProcuraTipo();
    // The groups of the type, listed in the grid as the grid's type.
    void ListaGrupos(int32_t tipo);
    bool ValidaCampos();
    void AdicionarDadosDaTelaNaGrade();
    void SalvarGruposPersonalizados();
    // The group deleted unless a client uses it (told); a check that fails
    // counts as in use.
    bool ExclusaoGrupoPersonalizado(int32_t grupo, int32_t tipo);
    void EscolheLinha(int linha);
    void LimpaCampos();
    void LimpaGrupo();
    cCtrlGrupoPersonalizado& Controlador();

    std::unique_ptr<cCtrlGrupoPersonalizado> ctrl_;
    int editando_ = 0;
    bool reativacao_ = false;
    // The type whose groups the grid lists (0: none). Stored groups are
    // saved only under it: a save with another type in the box stores
    // nothing, so no group (with its clients) moves to another type.
    int32_t tipoListado_ = 0;
    // The groups are saved under the type the box names: a type typed and
    // not looked up is looked up first, and the grid keeps its rows.
    CodigoComNome tipo_{*this, utxtIdentificador, utxtTipoGrupoPersonalizado, [this] { return ProcuraTipo(); }};
};
