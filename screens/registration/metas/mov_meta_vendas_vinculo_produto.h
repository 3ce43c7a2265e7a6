#pragma once
// Which products take part in the sales goals: the products listed (all,
// linked or unlinked, or one product), a tick per row, and the ticks saved
// as links through cCtrlMetaVendas. The registration display shows it
// modeless. The screen handles no function key (its panel only shows the
// labels). A save that fails keeps the rows and their ticks for another
// attempt; only a successful one empties the screen.

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

class mov_meta_vendas_vinculo_produto : public ui::Form {
public:
    mov_meta_vendas_vinculo_produto();
    ~mov_meta_vendas_vinculo_produto() override;

    ui::Frame fraCabecalho{this, "fraCabecalho"};
    ui::Label lblTitulo{this, "lblTitulo", fraCabecalho};
    ui::Frame fraPrincipal{this, "fraPrincipal"};
    ui::Label lblProduto{this, "lblProduto", fraPrincipal};
    ui::TextBox utxtIdProduto{this, "utxtIdProduto", fraPrincipal};
    ui::TextBox utxtNomeProduto{this, "utxtNomeProduto", fraPrincipal};
    ui::OptionButton uoptTodos{this, "uoptTodos", fraPrincipal};
    ui::OptionButton uoptVinculados{this, "uoptVinculados", fraPrincipal};
    ui::OptionButton uoptNaoVinculados{this, "uoptNaoVinculados", fraPrincipal};
    ui::CommandButton ubtSelecionaTudo{this, "ubtSelecionaTudo", fraPrincipal};
    ui::Grid uGradeVinculo;
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubtPesquisar{this, "ubtPesquisar", ugbPainel};
    ui::Label lblF1{this, "lblF1", ugbPainel};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::Label lblF2{this, "lblF2", ugbPainel};
    ui::CommandButton ubtLimpar{this, "ubtLimpar", ugbPainel};
    ui::Label lblF3{this, "lblF3", ugbPainel};
    ui::CommandButton ubtSair{this, "ubtSair", ugbPainel};
    ui::Label lblSair{this, "lblSair", ugbPainel};

protected:
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const { return std::string("mov_meta_vendas_vinculo_produto - ") + rotina; }
    void ConsultarProduto();
    void Pesquisar();
    void PreencherGradeVinculo(const std::shared_ptr<rt::Collection>& vinculos);
    std::shared_ptr<rt::Collection> PreencherColecaoComDadosDaGrade();
    void SalvarCadastro();
    void LimparTela();

    bool ativada_ = false;
    bool selecionaTudo_ = false;
};
