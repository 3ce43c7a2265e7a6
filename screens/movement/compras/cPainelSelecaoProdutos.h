#pragma once
// The product selection panel of the purchase screens: a kind (product,
// brand, group, supplier, manufacturer, or one of five typed kinds), the
// values chosen through the registration lookups or typed, and how they
// count (" Inicial e Final", "Por Seleção", "Omitir"), turned into one
// condition on the kind's column when a search starts.
//
// Each entry keeps the value it stands for (the chosen code, or the whole
// typed text) beside the text shown, so a typed "AB-12" filters on "AB-12"
// and a quote inside a value is only ever a literal.
//
//     cPainelSelecaoProdutos painel{this, SSTab1.Page(0), opcoes};
//     dto->Condicao = painel.ObtenhaFiltroPrincipal(painel.ColunaSelecionada());
//
// The screens that carry the panel differ in a few points; Opcoes holds
// them, with the purchase analysis' behaviour as the default.

#include <ui/Controls.h>
#include <ui/Form.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cCondicao;
class cDPMetaDados;

namespace rt {
class Collection;
class Object;
}  // namespace rt

class cPainelSelecaoProdutos {
public:
    // The kinds by position, as the controllers list them.
    enum Tipo : int {
        PorProduto = 0,
        PorMarca,
        PorGrupo,
        PorFornecedor,
        PorFabricante,
        PorCodProdFornecedor,
        PorReferencia,
        PorModelo,
        PorLocalizacao1,
        PorLocalizacao2,
    };

    struct Opcoes {
        // The heading label "Pesquisar" over the panel (the suggestion
        // screen's frame caption heads it instead).
        bool titulo = true;
        // From this position on the kinds are typed, before it looked up.
        int primeiroDigitado = PorCodProdFornecedor;
        // " Inicial e Final" disabled for products (analysis) or never.
        bool intervaloSempreHabilitado = false;
        // Esc on "Adiciona Item" goes back to the kind combo.
        bool escVoltaDoAdiciona = false;
        // The kinds: fills the collection and the array (a controller's
        // PreencheComboPesquisa).
        std::function<void(std::shared_ptr<cColecaoMetaDados>&, std::vector<std::shared_ptr<cDPMetaDados>>&)> tipos;
        // The screen's search button: disabled when a lookup starts or an
        // entry is removed, enabled when an entry is added. None: untouched.
        std::function<void(bool)> habilitaPesquisar;
        // Where a typed value travels (the request's colGeral); none: kept
        // to the panel.
        std::function<void(const std::shared_ptr<rt::Collection>&)> guardaDigitado;
    };

    cPainelSelecaoProdutos(ui::Form* form, ui::Placement onde, Opcoes opcoes);

    ui::Frame fraPainel;
    ui::Label lbl_descricao;
    ui::ComboBox cbo_selecionar;
    ui::CommandButton cmd_adiciona;
    ui::TextBox txt_produto;
    ui::OptionButton opt_inicial_final;
    ui::OptionButton opt_selecao;
    ui::OptionButton opt_omitir;
    ui::ListBox list_filtros;

    // Empties the kind combo and fills it with the kinds (item data: the
    // position); the first is selected.
    void PreencheComboPesquisa();
    // The first kind, an empty text box and an empty list.
    void Limpa();
    // Empties the list.
    void EsvaziaLista();
    // The one entry "code - description" in place of the list (the quick
    // analysis of one product).
    void SubstituiPorEntrada(const std::string& codigo, const std::string& descricao);
    // The selected position (-1 none) and its column ("" none).
    int TipoSelecionado() const;
    std::string ColunaSelecionada() const;
    // The list as a condition on the column (empty for an empty list); no
    // condition (nullptr) when it cannot be built, reported by the caller.
    std::shared_ptr<cCondicao> ObtenhaFiltroPrincipal(const std::string& coluna) const;
    // For each object of the collection the member under its code is added
    // as an entry of the kind selected now.
    void PreencheListFiltros(const std::shared_ptr<rt::Collection>& colecao);
    // One entry of the kind selected now, from a product, brand, group,
    // supplier or manufacturer.
    void PreencheItemListFiltros(const std::shared_ptr<rt::Object>& objeto);
    // The brand of that code, when it exists, as an entry.
    void ObterMarca(int32_t codigo);
    // The value each entry stands for, in list order.
    const std::vector<std::string>& Valores() const { return valores_; }

private:
    std::string Origem(const char* rotina) const;
    void Habilita(bool pesquisar);
    void Acrescenta(const std::string& texto, const std::string& valor);
    void cbo_selecionar_Click();
    void cbo_selecionar_GotFocus();
    void cmd_adiciona_Click();
    void txt_produto_KeyPress(int& KeyAscii);
    void list_filtros_KeyDown(int& KeyCode);
    int32_t NumeroDoTexto() const;

    ui::Form* form_;
    Opcoes opcoes_;
    std::shared_ptr<cColecaoMetaDados> colecao_;
    std::vector<std::shared_ptr<cDPMetaDados>> tipos_;
    std::vector<std::string> valores_;  // beside list_filtros, entry by entry
};
