#pragma once
// A presentation group with its reference units, through
// cCtrlCadastroGrupoApresentacao. Opened modally by the product screen's
// "Novo", which then reads the group this dialog saved last.
//
//     auto tela = ui::New<cadastro_grupo_apresentacao>();
//     tela->Show(ui::Modality::Modal);
//     if (tela->IdentificadorCompartilhado > 0) ... tela->NomeCompartilhado
//
// The removed stored units belong to the group shown: the list is emptied
// whenever another group is shown, on "Limpar" and after a save. "+"
// refuses an empty or repeated unit. After a save the group is read back,
// so the grid holds the stored keys and a second save inserts nothing
// again.

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <rt/Collection.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cCtrlCadastroGrupoApresentacao;
class cDPGrupoApresentacao;

class cadastro_grupo_apresentacao : public ui::Form {
public:
    cadastro_grupo_apresentacao();
    ~cadastro_grupo_apresentacao() override;

    // The key and name of the group saved last here (0 and "" before).
    int32_t IdentificadorCompartilhado = 0;
    std::string NomeCompartilhado;

    ui::Frame fraCabecalho{this, "fraCabecalho"};
    ui::Label lblTitulo{this, "lblTitulo", fraCabecalho};
    ui::Frame fraPrincipal{this, "fraPrincipal"};
    ui::Label lblIdentificador{this, "lblIdentificador", fraPrincipal};
    ui::TextBox utxtIdentificador{this, "utxtIdentificador", fraPrincipal};
    ui::Label lblNome{this, "lblNome", fraPrincipal};
    ui::TextBox utxt_Nome{this, "utxt_Nome", fraPrincipal};
    ui::Label lblUnidade{this, "lblUnidade", fraPrincipal};
    ui::TextBox utxtCodigoUnidade{this, "utxtCodigoUnidade", fraPrincipal};
    ui::TextBox utxtSiglaUnidade{this, "utxtSiglaUnidade", fraPrincipal};
    ui::CommandButton ubtAdicionarUnidade{this, "ubtAdicionarUnidade", fraPrincipal};
    ui::Grid uGradeUnidades;
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", ugbPainel};
    ui::Label lblF1{this, "lblF1", ugbPainel};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::Label lblF2{this, "lblF2", ugbPainel};
    ui::CommandButton ubtLimpar{this, "ubtLimpar", ugbPainel};
    ui::Label lblF3{this, "lblF3", ugbPainel};
    ui::CommandButton ubtSair{this, "ubtSair", ugbPainel};
    ui::Label lblF4{this, "lblF4", ugbPainel};

    // The keys of the stored units removed from the grid, in order.
    const std::vector<std::string>& UnidadesRemovidas() const noexcept { return removidas_; }

protected:
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const { return std::string("cadastro_grupo_apresentacao - ") + rotina; }
    cCtrlCadastroGrupoApresentacao& Controlador();
    void BuscaUnidade();
    void ubtAdicionarUnidade_Click();
    void ubPesquisar_Click();
    void PreencherTela(const cDPGrupoApresentacao& grupo);
    bool ValidarCampos();
    std::shared_ptr<rt::Collection> ObterColecaoUnidadesDaTela();
    void ubSalvar_Click();
    void LimparTela();

    bool ativada_ = false;
    // The text the unit lookup wrote last: leaving the box with it does not
    // look it up again.
    std::string unidadeBuscada_;
    std::vector<std::string> removidas_;
    std::unique_ptr<cCtrlCadastroGrupoApresentacao> ctrl_;
    ui::FunctionKeys teclas_;
};
