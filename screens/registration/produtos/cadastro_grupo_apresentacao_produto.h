#pragma once
// One product placed in a presentation group, with the conversion factor of
// each unit it is presented in, through cCtrlCadastroGrupoApresentacao.
// The registration display shows it modeless.
//
// The place saved is always the product's own: choosing a group takes that
// group's membership of the product on screen, or a new one (key 0), never
// another product's. After a save the group stays for the next product.

#include <screens/registration/frame/CodigoComNome.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <rt/Collection.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlCadastroGrupoApresentacao;

class cadastro_grupo_apresentacao_produto : public ui::Form {
public:
    cadastro_grupo_apresentacao_produto();
    ~cadastro_grupo_apresentacao_produto() override;

    ui::Frame fraCabecalho{this, "fraCabecalho"};
    ui::Label lblTitulo{this, "lblTitulo", fraCabecalho};
    ui::Frame fraPrincipal{this, "fraPrincipal"};
    ui::Label lblGrupo{this, "lblGrupo", fraPrincipal};
    ui::TextBox utxtIdGrupoApresentacao{this, "utxtIdGrupoApresentacao", fraPrincipal};
    ui::TextBox utxt_NomeGrupoApresentacao{this, "utxt_NomeGrupoApresentacao", fraPrincipal};
    ui::CommandButton ubtAdicionarGrupoApresentacao{this, "ubtAdicionarGrupoApresentacao", fraPrincipal};
    ui::Label lblProduto{this, "lblProduto", fraPrincipal};
    ui::TextBox utxtCodigoProduto{this, "utxtCodigoProduto", fraPrincipal};
    ui::TextBox utxtNomeProduto{this, "utxtNomeProduto", fraPrincipal};
    ui::CommandButton ubtAdicionarUnidade{this, "ubtAdicionarUnidade", fraPrincipal};
    ui::Grid uGradeUnidades;
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", ugbPainel};
    ui::Label lblF1{this, "lblF1", ugbPainel};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::Label lblF2{this, "lblF2", ugbPainel};
    ui::CommandButton ubLimparTela{this, "ubLimparTela", ugbPainel};
    ui::Label lblF3{this, "lblF3", ugbPainel};
    ui::CommandButton ubtSair{this, "ubtSair", ugbPainel};
    ui::Label lblF4{this, "lblF4", ugbPainel};

    // The key of the product's place in the group (0: a new place).
    int32_t IdentificadorItem() const noexcept { return item_; }

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const {
        return std::string("cadastro_grupo_apresentacao_produto - ") + rotina;
    }
    cCtrlCadastroGrupoApresentacao& Controlador();
    void PreencherCamposProduto(const std::string& codigo);
    void PreencherTelaPeloProduto(const std::string& codigo);
    void BuscaGrupo();
    // The group of the key typed (the lookup for none) into the boxes;
    // whether one was found.
    bool ProcuraGrupo();
    void PreencherTelaPeloGrupoApresentacao();
    void ubtAdicionarGrupoApresentacao_Click();
    void ubtAdicionarUnidade_Click();
    // True with the stored code of the product typed.
    bool ValidarCamposParaSalvar(std::string& produto);
    // With comChaves false every unit goes as a new row.
    std::shared_ptr<rt::Collection> ObterColecaoUnidadesDaTela(bool comChaves);
    void Salvar();
    void LimparTela();
    void EsvaziaProduto();

    int32_t item_ = 0;
    // The product whose place item_ is and whose stored units the grid
    // shows: a save under another product takes neither.
    std::string produtoDoItem_;
    std::unique_ptr<cCtrlCadastroGrupoApresentacao> ctrl_;
    ui::FunctionKeys teclas_;
    // The group typed and not looked up is looked up before the save and
    // before the units' "+"; the units typed in the grid stay as they are.
    CodigoComNome grupo_{*this, utxtIdGrupoApresentacao, utxt_NomeGrupoApresentacao, [this] { return ProcuraGrupo(); },
                         CodigoComNome::kGrupoApresentacaoNaoLocalizado};
};
