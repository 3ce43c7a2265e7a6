#pragma once
// The frame of the report screens that collect search filters: "Pesquisar
// Por", "Nome do campo", "Critério", the condition box and the list of the
// filters added, under the screen's title. Enter in the condition box adds
// a filter, Delete in the list removes the chosen one, and a change of
// search or field refills the lists after it; the screen says what each of
// these does, and the frame writes the steps they share: the lists' fills,
// the filter's line ("Fornecedor: 15 -|- ALFA") with its repeated-filter
// warning, the removal from the list and from the screen's collections, and
// the period filter.
//
//     class frm_x : public cTelaFiltroPesquisa {
//         void PreencherComboNomeCampo() override { PreencheCampos({"Código", "Descrição"}); }
//         ...
//     };

#include <reports/PesquisaCadastro.h>
#include <reports/cTelaFiltroRelatorio.h>

#include <rt/Collection.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class cTelaFiltroPesquisa : public cTelaFiltroRelatorio {
public:
    ui::Label lblTela{this, "lblTela"};
    ui::Frame ugbFiltros{this, "ugbFiltros"};
    ui::Label lblPesquisarPor{this, "lblPesquisarPor", ugbFiltros};
    ui::SuiteComboBox ucboPesquisarPor{this, "ucboPesquisarPor", ugbFiltros};
    ui::Label lblNomeCampo{this, "lblNomeCampo", ugbFiltros};
    ui::SuiteComboBox ucboNomeCampo{this, "ucboNomeCampo", ugbFiltros};
    ui::Label lblCriterio{this, "lblCriterio", ugbFiltros};
    ui::SuiteComboBox ucboCriterioPesquisa{this, "ucboCriterioPesquisa", ugbFiltros};
    ui::Label lblCondicao{this, "lblCondicao", ugbFiltros};
    ui::TextBox utxtCondicao{this, "utxtCondicao", ugbFiltros};
    ui::ListBox ulstPesquisa{this, "ulstPesquisa", ugbFiltros};

    // Refills the field list for the chosen search (the first field chosen)
    // and then the criteria.
    virtual void PreencherComboNomeCampo() = 0;
    virtual void PreencherComboCriterio() = 0;
    // Enter in the condition box.
    virtual void AdicionarFiltro() = 0;
    // Delete in the list.
    virtual void ExcluirFiltro() = 0;

protected:
    using Achado = pesquisa_cadastro::Achado;

    // The title as caption and title label, the search group laid out.
    cTelaFiltroPesquisa(std::string nome, const std::string& titulo);

    // The position of the combo's shown text (0 when none matches).
    int32_t Posicao(const ui::ComboBox& combo) const;
    // The texts, each with its position as item data.
    static void Preenche(ui::SuiteComboBox& combo, const std::vector<const char*>& itens);
    void PreenchePesquisas(const std::vector<const char*>& legendas);
    void PreencheCampos(const std::vector<const char*>& campos);
    // "..." for "Selecionar tudo..." (position 0), "Maior", "Igual" and
    // "Menor" for the first field, textos for any other; the first chosen.
    void PreencheCriterios(const std::vector<const char*>& textos);

    // "<search>: <code as ######0> -|- <description>".
    std::string LinhaPesquisa(const Achado& achado) const;
    // True, after warning "<search> de código: <code> já foi adicionado!",
    // when the collection holds the line already.
    bool JaAdicionado(const std::shared_ptr<rt::Collection>& filtros, const std::string& linha,
                      const Achado& achado) const;
    // The chosen line out of the list and, when it has 4 characters or
    // more, out of each collection that holds it; none chosen: nothing.
    void ExcluiLinhaEscolhida(std::initializer_list<rt::Collection*> colecoes);
    // The period of the two dates ("Entre" on the column, each written by
    // cUtlGeral::FormataData, IDColecao 0) under chave, replacing the one
    // there; nothing when either date is missing.
    static void SubstituiPeriodo(rt::Collection& filtros, const char* chave, const char* coluna,
                                 const ui::DatePicker& de, const ui::DatePicker& ate);

    bool preenchendo_ = false;  // the lists being filled: their changes refill nothing
};
