#pragma once
// The custom groups of one client: for each group type the client belongs
// to at most one of its groups. Pairs of type and group are added to the
// grid and the grid saved whole through the custom-group controller; the
// Delete key deletes a stored link at once, "." takes a row off the grid
// only.
//
//     auto tela = ui::New<grupo_personalizado_cliente>();
//     tela->lngIdCliente = 12;
//     tela->bolBloquearMudancaDoCliente = true;   // the client cannot be changed
//     tela->Show(ui::Modality::Modal);

#include <screens/registration/frame/CodigoComNome.h>
#include <screens/registration/frame/cTelaGrupoPersonalizado.h>

#include <ui/Grid.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlGrupoPersonalizado;

class grupo_personalizado_cliente : public cTelaGrupoPersonalizado {
public:
    grupo_personalizado_cliente();
    ~grupo_personalizado_cliente() override;

    // The client shown at once (0 or less: none), and whether it may be
    // changed once found.
    int32_t lngIdCliente = 0;
    bool bolBloquearMudancaDoCliente = false;

    ui::Label lblCliente{this, "lblCliente"};
    ui::TextBox utxtIdCliente{this, "utxtIdCliente"};
    ui::TextBox utxtNomeCliente{this, "utxtNomeCliente"};
    ui::Label lblTipoGrupoPersonalizado{this, "lblTipoGrupoPersonalizado"};
    ui::TextBox utxtIdTipoGrupoPersonalizado{this, "utxtIdTipoGrupoPersonalizado"};
    ui::TextBox utxtTipoGrupoPersonalizado{this, "utxtTipoGrupoPersonalizado"};
    ui::CommandButton ubtCadastroTipoGrupoPersonalizado{this, "ubtCadastroTipoGrupoPersonalizado"};
    ui::Label lblGrupoPersonalizado{this, "lblGrupoPersonalizado"};
    ui::SuiteComboBox ucboGrupoPersonalizado{this, "ucboGrupoPersonalizado"};
    ui::CommandButton ubtCadastroGrupoPersonalizado{this, "ubtCadastroGrupoPersonalizado"};
    ui::CommandButton ubtAdicionarGPersonalizado{this, "ubtAdicionarGPersonalizado"};
    ui::Grid uGradeGrupoPersonalizado{this, "uGradeGrupoPersonalizado", ui::GridFamily::List};
    ui::CommandButton ubSalvar{this, "ubSalvar", fraBotoes};
    ui::CommandButton ubtLimpar{this, "ubtLimpar", fraBotoes};
    ui::CommandButton ubtSair{this, "ubtSair", fraBotoes};
    ui::Label lblF1{this, "lblF1", fraBotoes};
    ui::Label lblF2{this, "lblF2", fraBotoes};
    ui::Label lblF3{this, "lblF3", fraBotoes};

protected:
    void Form_Activate() override;
    void AoDescarregar() override;

private:
    // The client of the code, looked up and its links listed; whether found.
    bool ObterCliente(const std::string& codigo);
    // The client of the box's code into the boxes, its links not listed
    // (lista: a text that is no number opens the lookup list, as Enter
    // does); one not found gives the boxes back the client listed.
    bool ProcuraCliente(bool lista);
    // The links of the client in the box, listed in the grid.
    void ListaVinculos();
    // The client the box names is the one whose links the grid lists: one
    // typed over it is looked up and its links listed, and the step goes no
    // further (false); one that names nothing is refused.
    bool ClienteDaGrade();
    // Whether the type was found (its groups then fill the list: Enter
    // chooses the first, a lookup before a step leaves the choice to the
    // clerk unless the group chosen is one of them).
    bool ObterTipoGrupoPersonalizado(const std::string& codigo);
    // The groups of the type into the list; the group `manter` stays chosen
    // when it is one of them (whether it did).
    bool ListaGrupos(int32_t tipo, int32_t manter);
    // The group chosen in the list (0: none).
    int32_t Escolhido() const;
    bool ValidaCampos();
    // True when no row of the grid holds the type in the type box.
    bool VerificaDadosGrade();
    void AdicionarDadosDaTelaNaGrade();
    void SalvarVinculo();
    bool ExclusaoGrupoPersonalizado(int32_t grupo, int32_t cliente);
    void CadastroTipo();
    void CadastroGrupo();
    void LimpaCampos();
    cCtrlGrupoPersonalizado& Controlador();

    std::unique_ptr<cCtrlGrupoPersonalizado> ctrl_;
    // The client whose links the grid lists (0: none): the box is compared
    // with it before a link is added or saved, and the Delete key deletes
    // the link of the row shown.
    int32_t cliente_ = 0;
    std::string nomeCliente_;
    // The type whose groups the list holds (0: none yet).
    int32_t tipoDaLista_ = 0;
    // A lookup before a step listed groups the clerk has not chosen from.
    bool aEscolher_ = false;
    CodigoComNome clienteCaixa_{*this, utxtIdCliente, utxtNomeCliente, [this] { return ProcuraCliente(false); },
                                "Cliente não localizado ou inativo no sistema!"};
    // A type typed and not looked up is looked up before "Adicionar" adds
    // its group; the type "+" saves comes back through it.
    CodigoComNome tipo_{*this, utxtIdTipoGrupoPersonalizado, utxtTipoGrupoPersonalizado,
                        [this] { return ObterTipoGrupoPersonalizado(utxtIdTipoGrupoPersonalizado.Text()); }};
};
