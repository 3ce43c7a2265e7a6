#pragma once
// The function-key lookups of the NCM and service-type screens: a filter
// list and a condition box, "Pesquisar", and a grid of at most 500 rows
// whose first column, the key, is hidden; "Sair" (F7) closes. The member
// gives its filters, its two visible columns, the search and its output.
//
// The flow: the first activation selects the first filter and focuses the
// list (a later one, after a box or another window, keeps what the user
// chose); Enter in the list goes to the condition, Escape there closes;
// Enter in the condition goes to "Pesquisar", Escape back to the list.
// "Pesquisar" starts a new empty output, fills the grid from the search
// (keys "0" .. count - 1) and focuses a grid with rows. Enter in the grid
// takes the current row and closes; in an empty grid it does nothing.
//
// The output is dropped at every loading, so a showing closed without a
// search hands back nothing, never an earlier showing's choice.

#include <rt/Collection.h>
#include <rt/Object.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cTelaConsultaFiltro : public ui::Form {
public:
    static constexpr int32_t kLimite = 500;

    // The window's own title bar (it has no system one) and the title label.
    ui::Label ulblForm{this, "ulblForm"};
    ui::Label lblTela{this, "lblTela"};
    ui::Label lblFiltro{this, "lblFiltro"};
    ui::SuiteComboBox ucboFiltro{this, "ucboFiltro"};
    ui::Label lblCondicao{this, "lblCondicao"};
    ui::TextBox utxtCondicao{this, "utxtCondicao"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar"};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Flex};
    ui::Frame fraBotoes{this, "fraBotoes"};
    ui::CommandButton ubSair{this, "ubSair", fraBotoes};
    ui::Label lblSetimoBotao{this, "lblSetimoBotao", fraBotoes};

protected:
    struct Opcoes {
        std::vector<std::string> filtros;
        std::vector<ui::HeaderDef> colunas;  // after the hidden "ID"
    };
    cTelaConsultaFiltro(std::string nome, std::string legenda, Opcoes opcoes);

    // The rows for the filter's caption and the condition, keyed "0", "1", ...
    virtual std::shared_ptr<rt::Collection> Busca(const std::string& filtro, const std::string& condicao,
                                                  int32_t limite) = 0;
    // The row's key, its second column and its description.
    virtual std::vector<std::string> Linha(const rt::Object& objeto) const = 0;
    // The output: a new empty object, or nothing.
    virtual void NovaSaida() = 0;
    virtual void SemSaida() = 0;
    // The output from a grid row: the key, the second column, the description.
    virtual void TomaLinha(int32_t codigo, const std::string& segunda, const std::string& descricao) = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override { ativada_ = true; }
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void Pesquisar();
    void PreencherGrade(const std::shared_ptr<rt::Collection>& linhas);
    void TomaLinhaAtual();
    std::string Origem(const char* rotina) const { return Caption() + " - " + rotina; }

    Opcoes opcoes_;
    bool ativada_ = false;
    ui::FunctionKeys teclas_;
};
