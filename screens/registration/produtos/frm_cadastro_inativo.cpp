/*
 * Lists products under one work mode and writes the marks of the rows back to the product switch
 * that the mode stands for. Form_Load must run first: it creates the two request objects that the
 * search and the save dereference. Pesquisar has the controller fill a collection of products and
 * PreencheGridOCX draws it. Marks changed after that live in the grid alone, until Salvar reads
 * them into the same product objects, found by code. reativacao_ decides whether an activation
 * empties the screen or leaves it as it is.
 */
#include <screens/registration/produtos/frm_cadastro_inativo.h>

#include <controllers/cadastros/cCtrlInativaProdutos.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPProdutoEcommerce.h>
#include <domain/produtos/dtoTelaConsultaProdutos.h>
#include <domain/resultados/dtoTelasConsulta.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Collection.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

// Named once because the text is both a list entry and what VisibilidadeDeCamposTela compares
// with. Two spellings would leave the quantity box visible in the scale mode.
constexpr const char* kBalancaAutomatica = "Balança Automática";

// Pairs the text of a list entry with its mode. The mode travels as the entry's item data, so the
// order of the table can change without changing what an entry means; the first entry is the one
// Ativa selects.
struct ModoDaLista {
    const char* texto;
    eTipoModoTrabalho modo;
};
// The e-commerce mode comes last, and only for a store that works with it.
constexpr ModoDaLista kModos[] = {{"Inativar/Ativar produtos", eTipoModoTrabalho::Inativo},
                                  {"Enviar produtos p/ Pocket", eTipoModoTrabalho::EnviaPocket},
                                  {"Bloqueio da Movimentacao", eTipoModoTrabalho::BloqueioMovimentacao},
                                  {kBalancaAutomatica, eTipoModoTrabalho::BalancaAutomatica}};
constexpr ModoDaLista kModoEcommerce{"Disponibilizar e-commerce", eTipoModoTrabalho::AtivosEcommerce};

// The product's switch of a work mode, as the grid's mark shows it.
bool Ligado(const cDPProduto& p, eTipoModoTrabalho modo) {
    // A mode without a case here ends in the false below, and its rows are drawn unmarked. A new
    // mode needs a case both here and in Liga.
    switch (modo) {
        case eTipoModoTrabalho::Inativo: return p.Inativo == 1;
        case eTipoModoTrabalho::EnviaPocket: return p.EnviaPocket == 1;
        case eTipoModoTrabalho::BloqueioMovimentacao: return p.BloqueioMovimentacao == 1;
        case eTipoModoTrabalho::AtivosEcommerce: return p.DPEcommercce()->DisponivelEcommerce == 1;
        case eTipoModoTrabalho::BalancaAutomatica: return p.BalancaAutomatica;
    }
    return false;
}

// Writes a mark to the switch of the mode, as the counterpart of Ligado. Both must pair a mode
// with the same member, or a saved mark would show differently at the next search. A mode without
// a case changes nothing.
void Liga(cDPProduto& p, eTipoModoTrabalho modo, bool marcado) {
    const uint8_t valor = marcado ? 1 : 0;
    switch (modo) {
        case eTipoModoTrabalho::Inativo: p.Inativo = valor; break;
        case eTipoModoTrabalho::EnviaPocket: p.EnviaPocket = valor; break;
        case eTipoModoTrabalho::BloqueioMovimentacao: p.BloqueioMovimentacao = valor; break;
        case eTipoModoTrabalho::AtivosEcommerce: p.DPEcommercce()->DisponivelEcommerce = valor; break;
        case eTipoModoTrabalho::BalancaAutomatica: p.BalancaAutomatica = marcado; break;
    }
}


}  // namespace

// Lays out the controls and wires the events. The lists stay without entries until Form_Load fills
// them, and the handlers that touch the request objects count on a loaded form.
frm_cadastro_inativo::frm_cadastro_inativo()
    : Form("frm_cadastro_inativo", "Fenrow"), grdOutlook(this, "grdOutlook", ui::GridFamily::List) {
    SetCaption("Liberações/Bloqueios de Produtos");
    // The form gets the keys before the focused control does, so the function keys bound below
    // work wherever the focus is.
    SetKeyPreview(true);
    ui::WindowLook janela = Window();
    janela.maxButton = false;
    janela.startUpPosition = 2;
    SetWindow(janela);
    Move(0, 0, 11400, 7800);

    // The icons are found again by these keys when the grid is drawn, marked and saved, so a key
    // must change in all those places together.
    for (const char* chave : {"CHECK", "UNCHECK", "CHECKHEADER"}) ilsIcons.Add(chave);
    // The caption is also the button's identity: Toolbar1_ButtonClick compares it, and Form_Load
    // finds the e-commerce button by it.
    for (const char* botao : {"Marcar", "Desmarcar", "Salvar", "Limpar Tela", "S.e-commerce", "Ajuda", "Sair"})
        Toolbar1.AddButton(botao);
    Toolbar1.Move(0, 0, 11400, 600);

    Frame1.Move(120, 660, 11100, 1500);
    lblModo.SetCaption("Modo de Trabalho");
    lblModo.Move(120, 240, 2400, 255);
    cboModoTrabalho.SetStyle(ui::ComboStyle::DropDownList);
    cboModoTrabalho.Move(120, 480, 3300, 315);
    chk_quantidade.SetCaption("Apenas produtos Qtd. zerada");
    chk_quantidade.SetToolTipText("Filtra todos produtos com quantidades zeradas.");
    chk_quantidade.Move(3600, 480, 3000, 315);
    chk_apenasprodutosmarcados.SetCaption("Apenas produtos marcados");
    chk_apenasprodutosmarcados.SetToolTipText("Filtra apenas produtos marcados");
    chk_apenasprodutosmarcados.Move(6720, 480, 3000, 315);
    lblCampo.SetCaption("Campo");
    lblCampo.Move(120, 840, 2400, 255);
    cbo_campo.SetStyle(ui::ComboStyle::DropDownList);
    cbo_campo.Move(120, 1080, 2800, 315);
    lblCriterio.SetCaption("Critério");
    lblCriterio.Move(3000, 840, 2000, 255);
    cbo_criterio.SetStyle(ui::ComboStyle::DropDownList);
    cbo_criterio.Move(3000, 1080, 2000, 315);
    lblCondicao.SetCaption("Condição");
    lblCondicao.Move(5100, 840, 2000, 255);
    txt_condicao.Move(5100, 1080, 5800, 315);
    grdOutlook.Move(120, 2280, 11100, 5000);

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
    cboModoTrabalho.Click = [this] { grdOutlook.RemoveAllRows(); };
    // The mode reaches the request when the focus leaves the list. PreencheObjeto copies it again
    // before a search or a save, so those do not depend on this event.
    cboModoTrabalho.LostFocus = [this] {
        const int i = cboModoTrabalho.ListIndex();
        if (i >= 0) dtoConsultaProd_->ModoTrabalho = static_cast<eTipoModoTrabalho>(cboModoTrabalho.ItemData(i));
        VisibilidadeDeCamposTela();
    };
    cboModoTrabalho.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        // Zero marks the key as handled, so the control does not act on Enter as well.
        k = 0;
        cbo_campo.SetFocus();
        VisibilidadeDeCamposTela();
    };
    cboModoTrabalho.KeyDown = [this](int& k, int) {
        if (k != ui::vbKeyEscape) return;
        k = 0;
        VisibilidadeDeCamposTela();
    };
    mdl_migrado::PassaFoco(cbo_campo, ui::vbKeyReturn, cbo_criterio);
    mdl_migrado::PassaFoco(cbo_criterio, ui::vbKeyReturn, txt_condicao);
    mdl_migrado::PassaFoco(cbo_criterio, ui::vbKeyEscape, cbo_campo);
    mdl_migrado::PassaFoco(txt_condicao, ui::vbKeyEscape, cbo_criterio);
    cbo_criterio.GotFocus = [this] { cbo_criterio.ShowDropDown(true); };
    txt_condicao.GotFocus = [this] { mdl_migrado::RealcarTextBox(txt_condicao); };
    txt_condicao.LostFocus = [this] {
        txt_condicao.SetText(rt::UCase(rt::Trim(txt_condicao.Text())));
        txt_condicao.SetBackColor(ui::vbWhite);
    };
    txt_condicao.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        Pesquisar();
    };
    grdOutlook.ColumnClick = [this](int coluna) {
        mdl_migrado::OrdenaColunaPesquisa(coluna, grdOutlook);
        // Sorting moves the rows, so the selection goes back to the first one. An empty grid has
        // no such row, hence the count.
        if (grdOutlook.DataRowCount() > 0) grdOutlook.SetSelectedRow(grdOutlook.RowBase());
    };
    grdOutlook.RequestEdit = [this](int linha, int coluna, bool& Cancel) {
        mdl_migrado::EditaMarcacaoCheckBoxnaGrid(grdOutlook, coluna, Cancel, linha, ColunaMarca(), ilsIcons);
    };

    teclas_.Bind(ui::vbKeyF6, [this] { Salvar(); })
        .Bind(ui::vbKeyF7, [this] {
            // The flag must drop before the call: once the form has been deactivated it is true,
            // and Ativa would return without clearing anything.
            reativacao_ = false;
            Ativa();
        })
        .Bind(ui::vbKeyF10, [this] { Unload(); })
        .Bind(ui::vbKeyF1, [] { frm_help::Mostra(); });
}

frm_cadastro_inativo::~frm_cadastro_inativo() = default;

std::string frm_cadastro_inativo::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// Creates the controller at its first use and keeps it until Form_Unload drops it; a later call
// builds a new one.
cCtrlInativaProdutos& frm_cadastro_inativo::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlInativaProdutos>();
    return *ctrl_;
}

// Both columns are looked up by key, so FormataGridPesquisa can insert or move columns without
// breaking the code that reads marks and product codes.
int frm_cadastro_inativo::ColunaMarca() const { return grdOutlook.ColumnIndex("Complete"); }
int frm_cadastro_inativo::ColunaCodigo() const { return grdOutlook.ColumnIndex("Codigo"); }

// Prepares what a search needs: the request objects, the company with its parameters, the lists
// and the grid columns. The parameters are asked for only when a company was found.
void frm_cadastro_inativo::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        reativacao_ = false;
        dtoTelasCons_ = std::make_shared<dtoTelasConsulta>();
        dtoConsultaProd_ = std::make_shared<dtoTelaConsultaProdutos>();
        cUtilitariosCadastros utilitarios;
        empresa_ = utilitarios.CarregaDominioProblemaEmpresa();
        if (empresa_) parametros_ = utilitarios.CarregaDominioProblemaParametrosSistema(empresa_);
        // Without parameters the store counts as one that does not work with e-commerce: the mode
        // is left out of the list and the button is disabled.
        const bool ecommerce = parametros_ && parametros_->IntegracaoEcommerce == 1;
        cboModoTrabalho.Clear();
        for (const ModoDaLista& m : kModos) {
            cboModoTrabalho.AddItem(m.texto);
            // NewIndex is the position of the entry just added, so the mode is attached to that
            // entry and can be read back from the selection.
            cboModoTrabalho.SetItemData(cboModoTrabalho.NewIndex(), static_cast<int32_t>(m.modo));
        }
        if (ecommerce) {
            cboModoTrabalho.AddItem(kModoEcommerce.texto);
            cboModoTrabalho.SetItemData(cboModoTrabalho.NewIndex(), static_cast<int32_t>(kModoEcommerce.modo));
        }
        mdl_migrado::PreencheCriteriosTelaPesquisa(*this, "cbo_criterio");
        PreencheComboPesquisa();
        // The button has no action of its own: only whether it can be pressed.
        if (auto* botao = Toolbar1.ButtonByCaption("S.e-commerce")) botao->SetEnabled(ecommerce);
        FormataGridPesquisa();
    });
}

void frm_cadastro_inativo::Form_Activate() { ProtegeChamada(Origem("Form_Activate"), [&] { Ativa(); }); }

// Coming back from the help, a box or another window keeps the search and
// the marks; the first activation and "Limpar Tela" start afresh.
void frm_cadastro_inativo::Ativa() {
    // True from the first Form_Deactivate on, so a plain return to the window ends here. The
    // clearing commands set it to false before they call.
    if (reativacao_) return;
    txt_condicao.SetText("");
    if (cboModoTrabalho.ListCount() > 0) cboModoTrabalho.SetListIndex(0);
    cboModoTrabalho.SetFocus();
    grdOutlook.RemoveAllRows();
}

void frm_cadastro_inativo::Form_Deactivate() {
    ProtegeChamada(Origem("Form_Deactivate"), [&] { reativacao_ = true; });
}

// A key that teclas_ took is zeroed, so the focused control does not receive it too; other keys go
// on to the control.
void frm_cadastro_inativo::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

// Drops the controller, the request objects and the loaded data. From here until the next
// Form_Load, Pesquisa() returns null and no search or save may run.
void frm_cadastro_inativo::Form_Unload(int&) {
    ProtegeChamada(Origem("Form_Unload"), [&] {
        ctrl_.reset();
        empresa_.reset();
        parametros_.reset();
        dtoTelasCons_.reset();
        dtoConsultaProd_.reset();
        campos_.reset();
        metaDados_.clear();
    });
}

void frm_cadastro_inativo::Toolbar1_ButtonClick(const ui::ToolbarButton& botao) {
    ProtegeChamada(Origem("Toolbar1_ButtonClick"), [&] {
        // Blanks are removed before the comparison, so "Limpar Tela" is tested as "LimparTela". A
        // caption without a branch does nothing.
        const std::string legenda = rt::Replace(botao.Caption(), " ", "");
        if (legenda == "Marcar") {
            MarcarDesmarcar("CHECK");
        } else if (legenda == "Desmarcar") {
            MarcarDesmarcar("UNCHECK");
        } else if (legenda == "Salvar") {
            Salvar();
        } else if (legenda == "LimparTela") {
            reativacao_ = false;
            Ativa();
        } else if (legenda == "Ajuda") {
            frm_help::Mostra();
        } else if (legenda == "Sair") {
            Unload();
        }
    });
}

void frm_cadastro_inativo::PreencheComboPesquisa() {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        Controlador().PreencheComboPesquisa(campos_, metaDados_);
        cbo_campo.Clear();
        for (size_t i = 0; i < metaDados_.size(); ++i) {
            // A null entry becomes an empty line instead of being skipped. The item data is the
            // index in metaDados_, which Pesquisar sends as the number of the field.
            cbo_campo.AddItem(metaDados_[i] ? metaDados_[i]->ValorVisao : std::string());
            cbo_campo.SetItemData(cbo_campo.NewIndex(), static_cast<int32_t>(i));
        }
        if (cbo_campo.ListCount() > 0) cbo_campo.SetListIndex(0);
    });
}

void frm_cadastro_inativo::FormataGridPesquisa() {
    ProtegeChamada(Origem("FormataGridPesquisa"), [&] {
        mdl_migrado::PropriedadesGridPesquisa(grdOutlook);
        // The old columns go first, so formatting the grid again does not add the same keys twice.
        grdOutlook.ClearColumns();
        const int marca = grdOutlook.AddColumn("Complete", "", 20, ui::Alignment::Left, ui::ColumnKind::Icon);
        grdOutlook.SetColumnHeaderImage(marca, ilsIcons.Index("CHECKHEADER"));
        grdOutlook.SetColumnSortType(marca, ui::SortType::Icon);
        grdOutlook.AddColumn("Codigo", "Código", 90);
        grdOutlook.AddColumn("Descricao", "Descrição", 380);
        grdOutlook.AddColumn("UN", "UN", 50);
        grdOutlook.AddColumn("Marca", "Marca", 160);
        const int id = grdOutlook.AddColumn("ID", "", 0);
        grdOutlook.SetColumnVisible(id, false);
        const int corpo = grdOutlook.AddColumn("body", "", 0);
        grdOutlook.SetRowTextColumn(corpo);
        // A click edits nothing: only the mark column answers, by flipping.
        for (int c = grdOutlook.ColBase(); c < grdOutlook.ColBase() + grdOutlook.Cols(); ++c)
            grdOutlook.SetColumnEditable(c, c == marca);
        grdOutlook.SetEditable(true);
        grdOutlook.SetImageList(&ilsIcons);
        grdOutlook.SetRedraw(true);
    });
}

// The zero-quantity filter means nothing for the scale list: hidden there
// (its tick still counts, as it stands).
void frm_cadastro_inativo::VisibilidadeDeCamposTela() {
    ProtegeChamada(Origem("VisibilidadeDeCamposTela"),
                   [&] { chk_quantidade.SetVisible(cboModoTrabalho.Text() != kBalancaAutomatica); });
}

// The switches of the search and the save. The mode is the one the list
// shows, so the marks of the grid are always saved under the mode they were
// searched in (a mode click empties the grid).
void frm_cadastro_inativo::PreencheObjeto() {
    ProtegeChamada(Origem("PreencheObjeto"), [&] {
        auto& f = *dtoConsultaProd_;
        const int i = cboModoTrabalho.ListIndex();
        // With nothing selected the index is -1 and the request keeps the mode it had.
        if (i >= 0) f.ModoTrabalho = static_cast<eTipoModoTrabalho>(cboModoTrabalho.ItemData(i));
        f.ApenasComEstoque = chk_quantidade.IsChecked();
        // Derived from the mode at each call, so it turns off again by itself when another mode is
        // chosen.
        f.AtivoEcommerce = f.ModoTrabalho == eTipoModoTrabalho::AtivosEcommerce;
        f.Apenasprodutosmarcados = chk_apenasprodutosmarcados.IsChecked();
    });
}

// Copies the screen into the request, lets the controller fill it with products and draws the
// result. The grid is drawn from the request's collection, so it must come last.
void frm_cadastro_inativo::Pesquisar() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        PreencheObjeto();
        auto& pedido = *dtoTelasCons_;
        const int campo = cbo_campo.ListIndex();
        // The field goes as its index in metaDados_, or 0 when nothing is selected. The eight-bit
        // type holds indexes up to 255.
        pedido.IndexCampo = static_cast<uint8_t>(campo >= 0 ? cbo_campo.ItemData(campo) : 0);
        pedido.Campo = cbo_campo.Text();
        // The criterion goes as its position in the list, so the order in which the list was
        // filled is part of what the request means.
        pedido.Criterio = static_cast<uint8_t>(cbo_criterio.ListIndex() >= 0 ? cbo_criterio.ListIndex() : 0);
        // Each search gets an empty collection of its own, so its products do not join those of
        // the search before.
        pedido.colecao(std::make_shared<rt::Collection>());
        Controlador().AtualizaGrid(campos_, metaDados_, dtoTelasCons_, dtoConsultaProd_, txt_condicao.Text());
        PreencheGridOCX();
    });
}

void frm_cadastro_inativo::PreencheGridOCX() {
    ProtegeChamada(Origem("PreencheGridOCX"), [&] {
        // Painting is held back while the rows are replaced and switched on again after the last
        // one.
        grdOutlook.SetRedraw(false);
        grdOutlook.RemoveAllRows();
        const int marcado = mdl_migrado::ObterIndiceIcone("CHECK", ilsIcons);
        const int desmarcado = mdl_migrado::ObterIndiceIcone("UNCHECK", ilsIcons);
        int numero = 0;
        for (const rt::Variant& item : *dtoTelasCons_->colecao()) {
            auto p = item.AsObject<cDPProduto>();
            // An item that gives no product gets no row.
            if (!p) continue;
            const int linha = grdOutlook.AddRow();
            // The mark starts from the product's present switch, so a row that nobody touches is
            // saved with the same state.
            grdOutlook.SetCellIcon(linha, ColunaMarca(), Ligado(*p, dtoConsultaProd_->ModoTrabalho) ? marcado : desmarcado);
            grdOutlook.SetCellText(linha, "Codigo", p->Codigo);
            grdOutlook.SetCellText(linha, "Descricao", p->Descricao);
            grdOutlook.SetCellText(linha, "UN", p->DPUnidade()->Unidade);
            grdOutlook.SetCellText(linha, "Marca", p->Marca);
            // Numbers the drawn rows from 1 in the order of the result. Skipped items use no
            // number: for a product, an empty item and a product, the rows get 1 and 2.
            grdOutlook.SetCellText(linha, "ID", std::to_string(++numero));
        }
        grdOutlook.SetRedraw(true);
    });
}

// Gives the icon named by chave to the rows that have a code. The products themselves stay as they
// are until Salvar reads the icons.
void frm_cadastro_inativo::MarcarDesmarcar(const char* chave) {
    ProtegeChamada(Origem("MarcarDesmarcar"), [&] {
        const int icone = mdl_migrado::ObterIndiceIcone(chave, ilsIcons);
        // Row numbers start at RowBase(), not necessarily at 0: with a base of 1 and three data
        // rows the loop visits 1, 2 and 3.
        for (int l = grdOutlook.RowBase(); l < grdOutlook.RowBase() + grdOutlook.DataRowCount(); ++l)
            if (!rt::Trim(grdOutlook.CellText(l, ColunaCodigo())).empty())
                grdOutlook.SetCellIcon(l, ColunaMarca(), icone);
    });
}

// Reads the marks into the products of the last search and hands the whole collection to the
// controller. PreencheObjeto runs first, because the mode it sets decides which switch is written.
void frm_cadastro_inativo::Salvar() {
    ProtegeChamada(Origem("Salvar"), [&] {
        PreencheObjeto();
        auto produtos = dtoTelasCons_->colecao();
        const int marcado = mdl_migrado::ObterIndiceIcone("CHECK", ilsIcons);
        const auto modo = dtoConsultaProd_->ModoTrabalho;
        for (int l = grdOutlook.RowBase(); l < grdOutlook.RowBase() + grdOutlook.DataRowCount(); ++l) {
            const std::string codigo = grdOutlook.CellText(l, ColunaCodigo());
            // The collection is asked before the product is fetched, so a row without a code or
            // with an unknown one is passed over.
            if (rt::Trim(codigo).empty() || !produtos->Exists(codigo)) continue;
            auto p = produtos->ItemAs<cDPProduto>(rt::Variant(codigo));
            // Any icon other than CHECK counts as off. In the Inativo mode a row showing CHECK
            // gives Inativo = 1, and one showing UNCHECK gives 0.
            Liga(*p, modo, grdOutlook.CellIcon(l, ColunaMarca()) == marcado);
            // Without a loaded company the product keeps the company it came with.
            if (empresa_) p->Empresa = empresa_->Codigo;
        }
        // The scale mode has its own save in the controller; the other modes share one.
        const bool gravou = modo == eTipoModoTrabalho::BalancaAutomatica
                                ? Controlador().SalvarItensBalancaAutomatica(produtos, dtoConsultaProd_)
                                : Controlador().Salvar(produtos, dtoConsultaProd_);
        // After a failed save the rows and their marks stay, so the user can save again. The
        // products in the collection already carry the new values by then.
        if (!gravou) return;
        grdOutlook.RemoveAllRows();
        txt_condicao.SetFocus();
    });
}
