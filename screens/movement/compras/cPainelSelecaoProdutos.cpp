/*
 * Lets the user pick a kind of filter in a combo and gather values for it in a list, from which a
 * search condition is built. Values come from a lookup screen behind the button or, for the later
 * kinds, from the text box; both ways end in PreencheItemListFiltros. The list shows readable text
 * while valores_ keeps the bare value at the same position, so the two must change together.
 * PreencheComboPesquisa has to run first, since the kind selected is found through the combo. The
 * owning form adapts the panel through Opcoes, whose callbacks are optional.
 */
#include <screens/movement/compras/cPainelSelecaoProdutos.h>

#include <screens/registration/frame/mdl_migrado.h>

#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cDPMetaDados.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapMarca.h>
#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/produtos/cDPProduto.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cmath>
#include <utility>

// The other controls are built inside fraPainel, so it has to exist before them. Members are
// initialised in the order the class declares them, not in the order of this list, so the
// declaration must keep fraPainel ahead.
cPainelSelecaoProdutos::cPainelSelecaoProdutos(ui::Form* form, ui::Placement onde, Opcoes opcoes)
    : fraPainel(form, "fraPainelSelecao", onde),
      lbl_descricao(form, "lbl_descricao", fraPainel),
      cbo_selecionar(form, "cbo_selecionar", fraPainel),
      cmd_adiciona(form, "cmd_adiciona", fraPainel),
      txt_produto(form, "txt_produto", fraPainel),
      opt_inicial_final(form, "opt_inicial_final", fraPainel),
      opt_selecao(form, "opt_selecao", fraPainel),
      opt_omitir(form, "opt_omitir", fraPainel),
      list_filtros(form, "list_filtros", fraPainel),
      form_(form),
      opcoes_(std::move(opcoes)) {
    lbl_descricao.SetCaption("Pesquisar");
    lbl_descricao.SetVisible(opcoes_.titulo);
    cbo_selecionar.SetStyle(ui::ComboStyle::DropDownList);
    cmd_adiciona.SetCaption("Adiciona Item");
    txt_produto.SetToolTipText("Teclar [Enter] Para confirmar Pesquisa");
    txt_produto.SetVisible(false);
    opt_inicial_final.SetCaption(" Inicial e Final");
    opt_selecao.SetCaption("Por Seleção");
    opt_omitir.SetCaption("Omitir");
    opt_selecao.SetValue(true);
    lbl_descricao.SetFontName("Tahoma");
    lbl_descricao.SetFontSize(9);
    for (ui::TextBox* t : {&txt_produto}) {
        t->SetFontName("Tahoma");
        t->SetFontSize(9);
    }
    cbo_selecionar.SetFontName("Tahoma");
    cbo_selecionar.SetFontSize(9);

    // The button and the text box share one place; one of them shows.
    fraPainel.Move(120, 360, 6360, 1980);
    lbl_descricao.Move(120, 60, 2400, 240);
    cbo_selecionar.Move(120, 330, 3000, 315);
    cmd_adiciona.Move(3240, 300, 1800, 375);
    txt_produto.Move(3240, 330, 1800, 315);
    opt_inicial_final.Move(120, 780, 1800, 255);
    opt_selecao.Move(120, 1080, 1800, 255);
    opt_omitir.Move(120, 1380, 1800, 255);
    list_filtros.Move(2040, 780, 4200, 1080);

    // The handlers capture this, so the panel must stay at its address for as long as its controls
    // can raise events.
    cbo_selecionar.Click = [this] { cbo_selecionar_Click(); };
    cbo_selecionar.GotFocus = [this] { cbo_selecionar_GotFocus(); };
    // Enter goes on to whichever of the two shows.
    cbo_selecionar.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        ui::Control& alvo = cmd_adiciona.Visible() ? static_cast<ui::Control&>(cmd_adiciona) : txt_produto;
        if (mdl_migrado::ComponentePodeReceberFoco(alvo)) alvo.SetFocus();
    };
    mdl_migrado::PassaFoco(cbo_selecionar, ui::vbKeyEscape, cbo_selecionar);
    if (opcoes_.escVoltaDoAdiciona) mdl_migrado::PassaFoco(cmd_adiciona, ui::vbKeyEscape, cbo_selecionar);
    cmd_adiciona.Click = [this] { cmd_adiciona_Click(); };
    txt_produto.GotFocus = [this] { mdl_migrado::RealcarTextBox(txt_produto); };
    txt_produto.LostFocus = [this] { txt_produto.SetBackColor(ui::vbWindowBackground); };
    txt_produto.KeyPress = [this](int& KeyAscii) { txt_produto_KeyPress(KeyAscii); };
    mdl_migrado::PassaFoco(txt_produto, ui::vbKeyEscape, cbo_selecionar);
    list_filtros.KeyDown = [this](int& KeyCode, int) { list_filtros_KeyDown(KeyCode); };
    // A list gathered by selection can have any length and cannot be read as a first and a last
    // value, so choosing the range starts with an empty list.
    opt_inicial_final.Click = [this] { EsvaziaLista(); };
}

std::string cPainelSelecaoProdutos::Origem(const char* rotina) const { return form_->Caption() + " - " + rotina; }

// Tells the owning form whether its search may be used: true once an entry arrives, false when an
// addition begins or an entry is deleted.
void cPainelSelecaoProdutos::Habilita(bool pesquisar) {
    if (opcoes_.habilitaPesquisar) opcoes_.habilitaPesquisar(pesquisar);
}

void cPainelSelecaoProdutos::PreencheComboPesquisa() {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        cbo_selecionar.Clear();
        if (!colecao_) colecao_ = std::make_shared<cColecaoMetaDados>();
        if (opcoes_.tipos) opcoes_.tipos(colecao_, tipos_);
        for (size_t i = 0; i < tipos_.size(); ++i) {
            // An empty slot becomes a blank entry instead of being skipped, so positions do not
            // shift. The position is the number later compared with PorProduto, PorMarca and the
            // others, so the callback has to deliver the kinds in that order.
            if (!tipos_[i]) tipos_[i] = std::make_shared<cDPMetaDados>();
            cbo_selecionar.AddItem(tipos_[i]->ValorVisao);
            cbo_selecionar.SetItemData(cbo_selecionar.NewIndex(), static_cast<int32_t>(i));
        }
        if (cbo_selecionar.ListCount() > 0) cbo_selecionar.SetListIndex(0);
    });
}

void cPainelSelecaoProdutos::Limpa() {
    if (cbo_selecionar.ListCount() > 0) cbo_selecionar.SetListIndex(0);
    txt_produto.SetText("");
    EsvaziaLista();
}

// Both containers are emptied here together; clearing only one would leave the positions out of
// step.
void cPainelSelecaoProdutos::EsvaziaLista() {
    list_filtros.Clear();
    valores_.clear();
}

// Gives the position in tipos_ that was stored with the combo entry, or -1 when nothing is
// selected.
int cPainelSelecaoProdutos::TipoSelecionado() const {
    const int i = cbo_selecionar.ListIndex();
    return i < 0 ? -1 : cbo_selecionar.ItemData(i);
}

// The database side name of the selected kind; empty when nothing is selected or the slot does not
// exist.
std::string cPainelSelecaoProdutos::ColunaSelecionada() const {
    const int tipo = TipoSelecionado();
    if (tipo < 0 || tipo >= static_cast<int>(tipos_.size()) || !tipos_[tipo]) return {};
    return tipos_[tipo]->ValorPersistencia;
}

void cPainelSelecaoProdutos::cbo_selecionar_Click() {
    ProtegeChamada(Origem("cbo_selecionar_Click"), [&] {
        // Enabled first for every kind and disabled again only for products, so moving from
        // products to another kind gives the option back.
        opt_inicial_final.SetEnabled(true);
        const int tipo = TipoSelecionado();
        if (tipo < 0) return;
        // With primeiroDigitado at 5, for instance, kind 4 shows the button and kind 5 the text
        // box.
        const bool digitado = tipo >= opcoes_.primeiroDigitado;
        cmd_adiciona.SetVisible(!digitado);
        txt_produto.SetVisible(digitado);
        // Disabling leaves the option as it was: a range chosen before
        // stays in force for products.
        if (tipo == PorProduto && !opcoes_.intervaloSempreHabilitado) opt_inicial_final.SetEnabled(false);
    });
}

void cPainelSelecaoProdutos::cbo_selecionar_GotFocus() {
    ProtegeChamada(Origem("cbo_selecionar_GotFocus"), [&] {
        cbo_selecionar.ShowDropDown(true);
        // The values belong to the kind chosen so far, so returning to the combo, by Esc as well,
        // drops them.
        EsvaziaLista();
    });
}

void cPainelSelecaoProdutos::list_filtros_KeyDown(int& KeyCode) {
    if (KeyCode != ui::vbKeyDelete) return;
    ProtegeChamada(Origem("list_filtros_KeyDown"), [&] {
        const int i = list_filtros.ListIndex();
        if (i < 0) return;
        list_filtros.RemoveItem(i);
        if (i < static_cast<int>(valores_.size())) valores_.erase(valores_.begin() + i);
        // Any deletion switches the search off, even with entries left in the list; the next entry
        // switches it on again.
        Habilita(false);
    });
}

int32_t cPainelSelecaoProdutos::NumeroDoTexto() const {
    // The number at the start of the box, to the nearest whole number (a
    // half to the even neighbour); 0 when it starts with none.
    const double n = rt::Val(txt_produto.Text());
    const double inteiro = std::nearbyint(n);
    // The limit is tested before the cast, because converting a double outside the int32_t range
    // is undefined. 3000000000 gives 0, while 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(inteiro) || std::fabs(inteiro) > 2147483647.0) return 0;
    return static_cast<int32_t>(inteiro);
}

void cPainelSelecaoProdutos::cmd_adiciona_Click() {
    ProtegeChamada(Origem("cmd_adiciona_Click"), [&] {
        // Switched off before the lookup opens, so closing it without a choice leaves the search
        // off; PreencheItemListFiltros switches it on when something was chosen.
        Habilita(false);
        const int tipo = TipoSelecionado();
        if (tipo < PorProduto || tipo > PorFabricante || tipo >= opcoes_.primeiroDigitado) return;
        if (tipo == PorMarca) {
            std::shared_ptr<cIDisplayCadastros> cadastros = cCrdDisplayTelas().CrieDisplayTelasCadastro();
            // This lookup answers with a bare code, so the brand itself is fetched by ObterMarca.
            // The other lookups fill the object they are handed.
            const int32_t codigo = cadastros ? cadastros->ConsultaMarca() : 0;
            cadastros.reset();
            if (codigo != 0) ObterMarca(codigo);
            return;
        }
        auto cadastros = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (!cadastros) return;
        switch (tipo) {
            case PorProduto: {
                auto produto = std::make_shared<cDPProduto>();
                if (cadastros->ConsultaProdutos(false, produto, false, "") && produto && !produto->Codigo.empty())
                    PreencheItemListFiltros(produto);
                break;
            }
            case PorGrupo: {
                auto grupo = std::make_shared<cDPGrupo>();
                if (cadastros->ConsultaGrupoProduto(false, grupo) && grupo && !grupo->Codigo.empty())
                    PreencheItemListFiltros(grupo);
                break;
            }
            case PorFornecedor: {
                auto fornecedor = std::make_shared<cDPfornecedor>();
                // The lookup starts from whatever number the text box holds, 0 when it is empty.
                fornecedor->Codigo = NumeroDoTexto();
                if (!cadastros->ConsultaFornecedor(fornecedor).empty() && fornecedor) PreencheItemListFiltros(fornecedor);
                break;
            }
            case PorFabricante: {
                auto fabricante = std::make_shared<cDPFabricante>();
                fabricante->Codigo = NumeroDoTexto();
                if (cadastros->ConsultaFabricante(false, fabricante, false) && fabricante && fabricante->Codigo != 0)
                    PreencheItemListFiltros(fabricante);
                break;
            }
            default: break;
        }
    });
}

void cPainelSelecaoProdutos::ObterMarca(int32_t codigo) {
    ProtegeChamada(Origem("ObterMarca"), [&] {
        auto mapa = cCrdCadastros().CrieMapMarca();
        if (!mapa) return;
        // The mapper tells the user when the brand is not found; it then
        // answers an empty one.
        auto marca = mapa->ObterMarca(codigo);
        if (marca && marca->Codigo != 0) PreencheItemListFiltros(marca);
    });
}

void cPainelSelecaoProdutos::txt_produto_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    ProtegeChamada(Origem("txt_produto_KeyPress"), [&] {
        if (rt::Trim(txt_produto.Text()).empty()) return;
        txt_produto.SetText(rt::UCase(txt_produto.Text()));
        auto produto = std::make_shared<cDPProduto>();
        // The typed text travels as the Marca of a made-up product. Its code has to equal the key
        // "1" used below, since PreencheListFiltros finds the product again by its code.
        produto->Codigo = "1";
        produto->Marca = txt_produto.Text();
        auto colecao = std::make_shared<rt::Collection>();
        colecao->Add(rt::Variant(rt::ObjectPtr(produto)), rt::Variant("1"));
        // The form gets the collection before the list is filled, and the box is emptied only at
        // the end.
        if (opcoes_.guardaDigitado) opcoes_.guardaDigitado(colecao);
        PreencheListFiltros(colecao);
        txt_produto.SetText("");
    });
}

void cPainelSelecaoProdutos::PreencheListFiltros(const std::shared_ptr<rt::Collection>& colecao) {
    ProtegeChamada(Origem("PreencheListFiltros"), [&] {
        if (!colecao) return;
        for (const auto& elemento : *colecao) {
            auto produto = elemento.AsObject<cDPProduto>();
            // An element whose code is not a key of the collection is passed over. The search is
            // switched on afterwards even when nothing was added; only a null collection returns
            // earlier.
            if (produto && colecao->Exists(produto->Codigo))
                PreencheItemListFiltros(colecao->ItemAs<cDPProduto>(rt::Variant(produto->Codigo)));
        }
        Habilita(true);
    });
}

void cPainelSelecaoProdutos::Acrescenta(const std::string& texto, const std::string& valor) {
    list_filtros.AddItem(texto);
    valores_.push_back(valor);
}

void cPainelSelecaoProdutos::PreencheItemListFiltros(const std::shared_ptr<rt::Object>& objeto) {
    ProtegeChamada(Origem("PreencheItemListFiltros"), [&] {
        Habilita(true);
        const int tipo = TipoSelecionado();
        if (tipo >= opcoes_.primeiroDigitado) {
            // A typed value is one entry, standing for its whole text.
            auto produto = std::dynamic_pointer_cast<cDPProduto>(objeto);
            if (!produto) rt::Raise(rt::errnum::TypeMismatch);
            Acrescenta(produto->Marca, produto->Marca);
            return;
        }
        std::string codigo, descricao;
        // The class of the object, not the kind selected in the combo, decides where code and
        // description come from. A class not covered here raises a type mismatch and adds nothing.
        if (auto p = std::dynamic_pointer_cast<cDPProduto>(objeto)) {
            codigo = p->Codigo;
            descricao = p->Descricao;
        } else if (auto m = std::dynamic_pointer_cast<cDPMarca>(objeto)) {
            codigo = std::to_string(m->Codigo);
            descricao = m->Descricao;
        } else if (auto g = std::dynamic_pointer_cast<cDPGrupo>(objeto)) {
            codigo = g->Codigo;
            descricao = g->Nome;
        } else if (auto f = std::dynamic_pointer_cast<cDPfornecedor>(objeto)) {
            codigo = std::to_string(f->Codigo);
            descricao = f->DPPessoa()->RazaoSocial;
        } else if (auto fa = std::dynamic_pointer_cast<cDPFabricante>(objeto)) {
            codigo = std::to_string(fa->Codigo);
            descricao = fa->DPPessoa()->RazaoSocial;
        } else {
            rt::Raise(rt::errnum::TypeMismatch);
        }
        // A range holds its first and last value: a third starts a new one.
        if (opt_inicial_final.Value() && list_filtros.ListCount() == 2) EsvaziaLista();
        // For code 12 the list shows "12 - " and the description, while valores_ gets "12", the
        // part the condition is built from. In range mode, 10 and 20 followed by 30 leaves just
        // 30.
        Acrescenta(codigo + " - " + descricao, codigo);
    });
}

// Replaces whatever was gathered by a single entry, without looking at the range option or telling
// the form that the search may be used.
void cPainelSelecaoProdutos::SubstituiPorEntrada(const std::string& codigo, const std::string& descricao) {
    EsvaziaLista();
    Acrescenta(codigo + " - " + descricao, codigo);
}

std::shared_ptr<cCondicao> cPainelSelecaoProdutos::ObtenhaFiltroPrincipal(const std::string& coluna) const {
    // Built from the bare values, not the list's text. The column comes from the caller, so the
    // condition does not depend on the combo's current selection.
    return mdl_migrado::CondicaoListagem(valores_, opt_inicial_final.Value(), opt_selecao.Value(), opt_omitir.Value(),
                                         coluna);
}
