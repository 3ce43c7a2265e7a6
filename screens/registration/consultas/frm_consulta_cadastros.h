#pragma once
// The generic lookup: one screen for every kind of registration of
// eConsultaCadastro. The opener sets the kind (and whether inactive
// registrations count), shows it modally and reads DPRetorno after it has
// closed: the chosen row's code and description, both empty when nothing
// was chosen.
//
//     auto tela = ui::New<frm_consulta_cadastros>();
//     tela->eConsulta = eConsultaCadastro::ConsultaCidade;
//     tela->Show(ui::Modality::Modal);
//     auto escolha = tela->DPRetorno();

#include <core/Enumeracoes.h>
#include <domain/Propriedades.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <rt/Collection.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <memory>

class cCtrlConsultasCadastros;

class frm_consulta_cadastros : public ui::Form {
public:
    frm_consulta_cadastros();
    ~frm_consulta_cadastros() override;

    eConsultaCadastro eConsulta{};
    bool bolMostrarInativos = false;
    // Emptied each time the screen loads, so a showing left without a choice
    // never hands back the choice of an earlier one.
    prop::CriadoNaLeitura<cDPRetornoConsulta> DPRetorno;

    ui::Frame fraConsulta{this, "fraConsulta"};
    ui::Label lblCampo{this, "lblCampo", fraConsulta};
    ui::SuiteComboBox ucbCampo{this, "ucbCampo", fraConsulta};
    ui::Label lblCriterio{this, "lblCriterio", fraConsulta};
    ui::SuiteComboBox ucbCriterio{this, "ucbCriterio", fraConsulta};
    ui::Label lblCondicao{this, "lblCondicao", fraConsulta};
    ui::TextBox utxtCondicao{this, "utxtCondicao", fraConsulta};
    ui::CommandButton ubBuscar{this, "ubBuscar", fraConsulta};
    ui::CommandButton ubEscolher{this, "ubEscolher", fraConsulta};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Flex, fraConsulta};

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void ucbCampo_Click();
    void ucbCampo_LostFocus();
    void ubBuscar_Click();
    void ubEscolher_Click();
    void PreencheGrade(const std::shared_ptr<rt::Collection>& linhas);
    // The field at the list's position (the collection counts from 1).
    bool CampoTexto() const;

    std::unique_ptr<cCtrlConsultasCadastros> ctrl_;
    std::shared_ptr<rt::Collection> campos_;
    bool preenchendo_ = false;
    bool primeiraAtivacao_ = true;
};
