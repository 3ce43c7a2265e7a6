#pragma once
// The small field-criterion lookups (consulta_empresa, consulta_fornecedor,
// ...): a field list, a criterion list and a condition box, the rows the
// search answers in a grid, and the member's outputs set from the row the
// user leaves with. The flow is the family's: loading fills the fields and
// selects the member's default one; a field change rebuilds the criteria
// (the code takes digits only) and moves to the criterion list, a criterion
// change to the condition box; Enter in the condition goes to "Buscar",
// Enter in the grid to "Sair"; every activation focuses the condition box.
// A member gives its fields, criteria, grid, search and row, and changes
// the steps where it differs.

#include <rt/Collection.h>
#include <rt/Object.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <memory>
#include <string>
#include <vector>

class cTelaConsultaCriterio : public ui::Form {
public:
    ui::Label lblCampo{this, "lblCampo"};
    ui::SuiteComboBox ucbCampo{this, "ucbCampo"};
    ui::Label lblCriterio{this, "lblCriterio"};
    ui::SuiteComboBox ucbCriterio{this, "ucbCriterio"};
    ui::Label lblCondicao{this, "lblCondicao"};
    ui::TextBox utxtCondicao{this, "utxtCondicao"};
    ui::CommandButton uBuscar{this, "uBuscar"};
    ui::CommandButton ubSair{this, "ubSair"};
    ui::Grid ufgListagem;

protected:
    struct Opcoes {
        std::vector<std::string> campos;  // in the list's order
        int campoPadrao = 0;               // selected at loading
        std::vector<std::string> criteriosCodigo = {"Igual", "Maior", "Menor"};
        std::vector<std::string> criteriosTexto = {"Igual", "Contém", "Inicia", "Termina"};
        bool selecionaCriterio = false;    // a field change after loading selects the first criterion too
        bool campoMoveFoco = true;         // a field change after loading moves to the criterion list
        bool esc = false;                  // Esc in the condition and the criterion goes one box back
        bool buscaFocaGrade = true;        // "Buscar" gives the grid the focus
        ui::GridFamily grade = ui::GridFamily::Data;
        std::vector<ui::HeaderDef> colunas;
    };
    cTelaConsultaCriterio(std::string nome, std::string legenda, Opcoes opcoes);

    // The rows found for the field, criterion and condition, stored under
    // "1", "2", ...; none when the search was refused (the grid stays).
    virtual std::shared_ptr<rt::Collection> Busca(std::string& campo, std::string& criterio,
                                                  std::string& condicao) = 0;
    // The cells of one row's object.
    virtual std::vector<std::string> Linha(const rt::Object& objeto) const = 0;
    // Enter in the condition box: to "Buscar".
    virtual void CondicaoEnter() { uBuscar.SetFocus(); }
    // "Sair": the member sets its outputs from the current row, then the screen closes.
    virtual void Sair() { Unload(); }
    // After a field change has rebuilt the criteria: what the member shows
    // for that field (nothing by default).
    virtual void CampoAlterado(bool carregando) {}
    // Where a field change after loading moves the focus: the criterion list.
    virtual void FocoAposCampo() { ucbCriterio.SetFocus(); }

    void Form_Load() override;
    void Form_Activate() override;

    // Fills the grid from the search; true when the search answered.
    bool PopularListagem();
    // The current row when it is a data row whose code (column 0) is not empty.
    bool LinhaComCodigo(int& linha) const;
    std::string Origem(const char* rotina) const;

    // The rows of the last search.
    std::shared_ptr<rt::Collection> linhas_;

private:
    void ucbCampo_Change();

    Opcoes opcoes_;
    bool carregando_ = false;
};
