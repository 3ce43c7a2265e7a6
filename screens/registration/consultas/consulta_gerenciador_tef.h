#pragma once
// The TEF manager lookup, entry to the manager registration: a field
// ("Código" or "Descrição"), a criterion and a condition, the managers found
// in the grid, and the registration screen opened for a new manager or for
// the selected one (the row's cells handed over, the CNPJ as shown, masked).

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <memory>
#include <string>

class cCtrlCadastroGerenciadorTEF;
class cDPGerenciadorTEF;

class consulta_gerenciador_tef : public ui::Form {
public:
    consulta_gerenciador_tef();
    ~consulta_gerenciador_tef() override;

    // The search bar's captions, one over each box.
    ui::Label lblCampo{this, "lblCampo"};
    ui::Label lblCriterio{this, "lblCriterio"};
    ui::Label lblCondicao{this, "lblCondicao"};
    ui::ComboBox cbo_campo{this, "cbo_campo"};
    ui::ComboBox cbo_criterio{this, "cbo_criterio"};
    ui::TextBox txt_condicao{this, "txt_condicao"};
    ui::Grid grdOutlook{this, "grdOutlook", ui::GridFamily::List};
    ui::Frame fraBotoes{this, "fraBotoes"};
    ui::CommandButton btnNovo{this, "btnNovo", fraBotoes};
    ui::CommandButton btnEditar{this, "btnEditar", fraBotoes};
    ui::CommandButton btnPesquisar{this, "btnPesquisar", fraBotoes};
    ui::CommandButton btnLimpa{this, "btnLimpa", fraBotoes};
    ui::CommandButton ubSair{this, "ubSair", fraBotoes};

    // The manager of the selected row as the registration screen receives
    // it; none without a selected row.
    std::shared_ptr<cDPGerenciadorTEF> GerenciadorSelecionado() const;

protected:
    void Form_Load() override;

private:
    void PreencherComboCampo();
    void PreencherComboCriterio();
    void FormarGrid();
    void Pesquisar();
    bool CondicaoValida(const std::string& campo, const std::string& criterio, const std::string& condicao);
    void LimparTela();
    void EditarRegistro();
    void Novo();
    std::string Origem(const char* rotina) const;

    std::unique_ptr<cCtrlCadastroGerenciadorTEF> ctrl_;
};
