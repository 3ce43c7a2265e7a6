#pragma once
// Hands seals to a technician or takes them back: "Vincular" lists the
// seals of nobody that were never used, "Desvincular" the unused seals of
// the technician typed; the ticked ones are linked or unlinked through
// cCtrlTelaVinculoLacre, all or none.
//
// The grid always belongs to the mode and technician it was loaded for: a
// mode change empties it, and so does another technician in "Desvincular",
// so one technician's seals cannot be saved under another.
//
//     auto tela = ui::New<frm_vincula_lacre>();
//     tela->Show(ui::Modality::Modal);

#include <screens/registration/frame/CodigoComNome.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <memory>
#include <string>

namespace rt {
class Collection;
}
class cCtrlTelaVinculoLacre;

class frm_vincula_lacre : public ui::Form {
public:
    frm_vincula_lacre();
    ~frm_vincula_lacre() override;

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Frame fra_opcoes{this, "fra_opcoes"};
    ui::OptionButton opt_vincular{this, "opt_vincular", fra_opcoes};
    ui::OptionButton opt_desvincular{this, "opt_desvincular", fra_opcoes};
    ui::Label lbl_codigoFuncionario{this, "lbl_codigoFuncionario"};
    ui::Label lbl_funcionario{this, "lbl_funcionario"};
    ui::TextBox txt_codigoFuncionario{this, "txt_codigoFuncionario"};
    ui::TextBox txt_nomeFuncionario{this, "txt_nomeFuncionario"};
    ui::ImageList ilsIcons{this, "ilsIcons"};
    ui::Grid gradeLacre{this, "gradeLacre", ui::GridFamily::List};

    // The record routines.
    void FormataGridPesquisa();
    void Pesquisar();
    void PreencheGridPesquisa(const std::shared_ptr<rt::Collection>& lacres);
    bool validacampos();
    bool salvar();
    void LimpaTela();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlTelaVinculoLacre& Controlador();
    std::shared_ptr<rt::Collection> preencheColecaoPesquisa();
    // Whether the code typed names a technician.
    bool ConsultaFuncionario();
    void EsvaziaGrade();
    int32_t CodigoFuncionario() const;

    std::unique_ptr<cCtrlTelaVinculoLacre> ctrl_;
    int32_t intIconeDesmarcado_ = 0;
    // The code whose seals "Desvincular" loaded into the grid.
    std::string codigoCarregado_;
    // The technician typed and not looked up is looked up before the save.
    CodigoComNome funcionario_{*this, txt_codigoFuncionario, txt_nomeFuncionario,
                               [this] { return ConsultaFuncionario(); }};
};
