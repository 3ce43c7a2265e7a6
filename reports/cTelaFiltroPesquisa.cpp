/*
 * Lays out the search group of a filter screen and turns its events into calls to the steps the
 * derived screen supplies. A click in the search list leads to the field refill and a click in the
 * field list to the criteria refill; preenchendo_ is up during a fill, so selections made by code
 * start neither. The line built by LinhaPesquisa is also the key that the repeat test and the
 * removal look for in the collections, so its format must stay the same for both.
 */
#include <reports/cTelaFiltroPesquisa.h>

#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Convert.h>

namespace {

constexpr int kTeclaDelete = 46;

// Leaves the fill flag down whatever the fill did.
class Preenchendo {
public:
    explicit Preenchendo(bool& flag) : flag_(flag) { flag_ = true; }
    // Sets false rather than the value found, so two guards on one flag must not nest: the end of
    // the inner one would leave the rest of the outer fill unprotected.
    ~Preenchendo() { flag_ = false; }
    Preenchendo(const Preenchendo&) = delete;
    Preenchendo& operator=(const Preenchendo&) = delete;

private:
    bool& flag_;
};

} // namespace

cTelaFiltroPesquisa::cTelaFiltroPesquisa(std::string nome, const std::string& titulo)
    : cTelaFiltroRelatorio(std::move(nome)) {
    SetCaption(titulo);
    lblTela.SetCaption(titulo);
    lblTela.SetFontBold(true);
    lblTela.SetFontSize(12);
    lblTela.Move(120, 60, 9200, 375);

    ugbFiltros.Move(120, 480, 9240, 3480);
    ColocaRotulados({{&lblPesquisarPor, "Pesquisar Por", &ucboPesquisarPor, 120, 120, 2200},
                     {&lblNomeCampo, "Nome do campo", &ucboNomeCampo, 2400, 120, 2000},
                     {&lblCriterio, "Critério", &ucboCriterioPesquisa, 4480, 120, 1500},
                     {&lblCondicao, "Condição", &utxtCondicao, 6060, 120, 3060}});
    utxtCondicao.SetToolTipText("Teclar [Enter] Para confirmar Pesquisa");
    ulstPesquisa.Move(120, 780, 9000, 2580);
    for (ui::SuiteComboBox* c : {&ucboPesquisarPor, &ucboNomeCampo, &ucboCriterioPesquisa})
        c->SetStyle(ui::ComboStyle::DropDownList);

    DeclaraRealce({&utxtCondicao});
    DeclaraEnter({{&utxtCondicao, nullptr, {}, [this] { AdicionarFiltro(); }}});
    ucboPesquisarPor.Click = [this] {
        if (!preenchendo_) Protege("ucboPesquisarPor_Change", [&] { PreencherComboNomeCampo(); });
    };
    ucboNomeCampo.Click = [this] {
        if (!preenchendo_) Protege("ucboNomeCampo_Change", [&] { PreencherComboCriterio(); });
    };
    ulstPesquisa.KeyDown = [this](int& tecla, int) {
        if (tecla == kTeclaDelete) Protege("ulstPesquisa_KeyDown", [&] { ExcluirFiltro(); });
    };
}

// Looks up the shown text instead of reading ListIndex, so a text that matches nothing gives 0
// just as the first entry does, and callers can't tell the two apart.
int32_t cTelaFiltroPesquisa::Posicao(const ui::ComboBox& combo) const {
    return mdl_migrado::ObterIndiceComboUC(combo, combo.Text());
}

void cTelaFiltroPesquisa::Preenche(ui::SuiteComboBox& combo, const std::vector<const char*>& itens) {
    combo.Clear();
    int32_t dado = 0;
    for (const char* i : itens) combo.AddItem(i, dado++);
}

void cTelaFiltroPesquisa::PreenchePesquisas(const std::vector<const char*>& legendas) {
    Preenchendo p(preenchendo_);
    Preenche(ucboPesquisarPor, legendas);
}

void cTelaFiltroPesquisa::PreencheCampos(const std::vector<const char*>& campos) {
    {
        // The guard ends with this block because a criteria fill through PreencheCriterios raises
        // and lowers the same flag. The call after it is explicit since choosing entry 0 under the
        // guard refills nothing.
        Preenchendo p(preenchendo_);
        Preenche(ucboNomeCampo, campos);
        ucboNomeCampo.SetListIndex(0);
    }
    PreencherComboCriterio();
}

void cTelaFiltroPesquisa::PreencheCriterios(const std::vector<const char*>& textos) {
    Preenchendo p(preenchendo_);
    // The search is tested before the field, so at search 0 the field doesn't matter. Search 2
    // with field 0 gives the three comparisons; search 2 with field 1 gives textos.
    if (Posicao(ucboPesquisarPor) == 0)
        Preenche(ucboCriterioPesquisa, {"..."});
    else if (Posicao(ucboNomeCampo) == 0)
        Preenche(ucboCriterioPesquisa, {"Maior", "Igual", "Menor"});
    else
        Preenche(ucboCriterioPesquisa, textos);
    ucboCriterioPesquisa.SetListIndex(0);
}

std::string cTelaFiltroPesquisa::LinhaPesquisa(const Achado& achado) const {
    return ucboPesquisarPor.Text() + ": " + pesquisa_cadastro::CodigoMostrado(achado.codigo) + " -|- " +
           achado.descricao;
}

bool cTelaFiltroPesquisa::JaAdicionado(const std::shared_ptr<rt::Collection>& filtros, const std::string& linha,
                                       const Achado& achado) const {
    if (!rt::CBool(cUtlGeral().KeyExistis(filtros, linha))) return false;
    cErros().Alerta(ucboPesquisarPor.Text() + " de código: " + achado.codigo + " já foi adicionado!", 0);
    return true;
}

void cTelaFiltroPesquisa::ExcluiLinhaEscolhida(std::initializer_list<rt::Collection*> colecoes) {
    const int i = ulstPesquisa.ListIndex();
    if (i < 0) return;
    // Copied before the entry goes, as it is the key for the collections. Each Remove is trapped
    // on its own, so an error in one stops neither the others nor the removal from the list.
    const std::string linha = ulstPesquisa.List(i);
    if (linha.size() >= 4)
        for (rt::Collection* c : colecoes)
            if (c->Exists(linha)) Protege("ExcluirItemColecao", [&] { c->Remove(rt::Variant(linha)); });
    ulstPesquisa.RemoveItem(i);
}

void cTelaFiltroPesquisa::SubstituiPeriodo(rt::Collection& filtros, const char* chave, const char* coluna,
                                           const ui::DatePicker& de, const ui::DatePicker& ate) {
    // With a date missing, a period stored earlier under chave stays as it was.
    if (de.Value().IsNull() || ate.Value().IsNull()) return;
    auto f = std::make_shared<cDPFiltroRelatorio>();
    f->IDColecao = 0;
    f->Criterio = "Entre";
    f->Filtro = coluna;
    f->Condicao = rt::CStr(cUtlGeral().FormataData(de.Value()));
    f->CondicaoSecundaria = rt::CStr(cUtlGeral().FormataData(ate.Value()));
    // The old filter goes first so that the key is free for Add.
    if (filtros.Exists(chave)) filtros.Remove(rt::Variant(chave));
    filtros.Add(rt::Variant(rt::ObjectPtr(f)), rt::Variant(chave));
}
