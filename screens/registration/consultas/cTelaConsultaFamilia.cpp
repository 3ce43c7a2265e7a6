/*
 * Runs a lookup form from load to unload: the constructor lays out the controls and wires their
 * events, Form_Load builds the columns and lists, and Pesquisar turns the chosen field, criterion
 * and condition into a request whose rows PreencheGridOCX shows. The request in dtoTelasCons is
 * the shared state: the search fills its colecao, the grid is drawn from it, and Form_Unload finds
 * the selected row's object in it by key. The grid holds only text, so that key is what ties a row
 * to its object. New and edit actions end in ChamaTelaNovo, with the modality settled by Abertura.
 */
#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <controllers/consultas/cCtrlConsultaFamilia.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

// The grid takes its name from the parameter before opcoes is moved from, because grdOutlook is
// declared ahead of opcoes_ in the class; swapping those two declarations would read a moved-from
// name. The body must use opcoes_, not the parameter.
cTelaConsultaFamilia::cTelaConsultaFamilia(std::string nome, std::string legenda, Opcoes opcoes,
                                           std::vector<Coluna> colunas)
    : Form(std::move(nome), "Fenrow"),
      grdOutlook(this, opcoes.nomeGrade, ui::GridFamily::List),
      opcoes_(std::move(opcoes)),
      colunas_(std::move(colunas)) {
    SetCaption(std::move(legenda));
    SetKeyPreview(true);
    ui::WindowLook janela = Window();
    janela.maxButton = false;
    janela.startUpPosition = 2;
    SetWindow(janela);
    cbo_campo.SetStyle(ui::ComboStyle::DropDownList);
    cbo_campo.SetTag("Campo");
    cbo_criterio.SetStyle(ui::ComboStyle::DropDownList);
    txt_condicao.SetTag("Condição");
    for (ui::ComboBox* c : {&cbo_campo, &cbo_criterio}) c->SetFontName("Tahoma"), c->SetFontSize(9);
    txt_condicao.SetFontName("Tahoma");
    txt_condicao.SetFontSize(9);
    grdOutlook.SetToolTipText("Efetue click duplo para editar registro");
    grdOutlook.SetGroupingAreaVisible(true);
    grdOutlook.SetGroupingAreaHint("Clique na coluna e arraste até aqui para agrupar.");

    for (const std::string& botao : opcoes_.botoesBarra) Toolbar1.AddButton(botao);
    ubPesquisar.SetCaption("Pesquisar");
    ubLimpar.SetCaption("Limpar");
    ubSair.SetCaption("Sair");
    // The search bar across the top, under the toolbar when there is one:
    // the three boxes side by side, each with its caption over it; the grid
    // and the button panel follow under it.
    Toolbar1.Move(0, 0, 8880, 420);
    // Without the panel the boxes start at 735, which leaves 315 units under the toolbar (0 to
    // 420) for the captions; with the panel the toolbar is hidden and they move up to 375.
    const int topo = opcoes_.painel ? 375 : 735;
    cbo_campo.Move(120, topo, 2400, 330);
    cbo_criterio.Move(2640, topo, 2400, 330);
    txt_condicao.Move(5160, topo, 3600, 330);
    pecas_tela::Legendas(
        {{lblCampo, "Campo", cbo_campo}, {lblCriterio, "Critério", cbo_criterio}, {lblCondicao, "Condição", txt_condicao}});
    if (opcoes_.painel) {
        Toolbar1.SetVisible(false);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&ugbPainel, &ubPesquisar, &ubLimpar, &ubSair,
                                                                  &txt_condicao})
            c->SetLibrary(ui::ControlLibrary::Suite);
        // Only the three family buttons are hidden here; the panel stays for the member's own
        // buttons, which LigaPainel wires to the same actions.
        if (opcoes_.botoesDoMembro)
            for (ui::Control* c : std::initializer_list<ui::Control*>{&ubPesquisar, &ubLimpar, &ubSair})
                c->SetVisible(false);
    } else {
        ugbPainel.SetVisible(false);
    }

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) {
        ProtegeChamada(Origem("Toolbar1_ButtonClick"), [&] {
            // Spaces are removed before comparing, so the button "Limpa Tela" matches "LimpaTela".
            // The captions in botoesBarra are thus also the dispatch keys: renaming a button there
            // disconnects it from its action.
            const std::string legenda = rt::Replace(b.Caption(), " ", "");
            if (legenda == "Novo") {
                Novo(Acao::BotaoNovo, 1);
            } else if (legenda == "Editar") {
                Editar(Acao::BotaoEditar, 1);
            } else if (legenda == "Pesquisar") {
                Pesquisar();
            } else if (legenda == "LimpaTela") {
                LimpaTela();
            } else if (legenda == "Ajuda") {
                frm_help::Mostra();
            } else if (legenda == "Sair") {
                Fecha();
            }
        });
    };
    ubPesquisar.Click = [this] { Pesquisar(); };
    ubLimpar.Click = [this] { LimpaTela(); };
    ubSair.Click = [this] { Fecha(); };

    txt_condicao.GotFocus = [this] { mdl_migrado::RealcarTextBox(txt_condicao); };
    txt_condicao.LostFocus = [this] {
        // The condition is normalised only when the box is left: " são paulo " is stored trimmed
        // and in capitals.
        txt_condicao.SetText(rt::UCase(rt::Trim(txt_condicao.Text())));
        txt_condicao.SetBackColor(ui::vbWhite);
    };
    cbo_campo.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        // Zeroing the key marks it as consumed. Enter walks forward from field to criterion to
        // condition and then searches; Escape walks back the same way from the grid and closes
        // from the field list.
        k = 0;
        cbo_criterio.SetFocus();
    };
    cbo_campo.KeyDown = [this](int& k, int) {
        if (k != ui::vbKeyEscape) return;
        k = 0;
        Fecha();
    };
    cbo_criterio.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        txt_condicao.SetFocus();
    };
    cbo_criterio.KeyDown = [this](int& k, int) {
        if (k != ui::vbKeyEscape) return;
        k = 0;
        cbo_campo.SetFocus();
    };
    // Enter searches with the condition as typed: the box has not lost the
    // focus, so it is neither trimmed nor in capitals yet.
    txt_condicao.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        Pesquisar();
    };
    txt_condicao.KeyDown = [this](int& k, int) {
        if (k != ui::vbKeyEscape) return;
        k = 0;
        cbo_criterio.SetFocus();
    };
    if (opcoes_.abreCampo) cbo_campo.GotFocus = [this] { cbo_campo.ShowDropDown(true); };
    if (opcoes_.abreCriterio) cbo_criterio.GotFocus = [this] { cbo_criterio.ShowDropDown(true); };

    grdOutlook.ColumnClick = [this](int coluna) { mdl_migrado::OrdenaColunaPesquisa(coluna, grdOutlook); };
    grdOutlook.KeyDown = [this](int& k, int) {
        if (k != ui::vbKeyEscape) return;
        k = 0;
        txt_condicao.SetFocus();
    };
    grdOutlook.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        EnterNaGrade();
    };
    grdOutlook.DblClick = [this] {
        ProtegeChamada(Origem("grdOutlook_DblClick"), [&] {
            // Without editing on double click, the data-row test keeps a double click with no data
            // row selected from closing the form through EnterNaGrade.
            if (!EditaNoDuploClique()) {
                if (grdOutlook.IsDataRow(grdOutlook.SelectedRow())) EnterNaGrade();
                return;
            }
            const std::string codigo = CodigoSelecionado();
            // IsNumeric comes first so that CDbl converts only text it has accepted. A code of
            // "12" opens the registration, "0" or "ABC" opens nothing; Editar is less strict and
            // takes any code that is not empty.
            if (rt::IsNumeric(rt::Variant(codigo)) && rt::CDbl(rt::Variant(codigo)) > 0)
                ChamaTelaNovo(codigo, Abertura(Acao::DuploClique, 1));
        });
    };
}

// Closing is how a row is picked, since Form_Unload hands over the selected one. When editing, the
// 0 asks for a modeless screen, which Abertura raises to 1 if this lookup is itself shown modally.
void cTelaConsultaFamilia::EnterNaGrade() {
    if (opcoes_.enterEdita)
        Editar(Acao::EnterNaGrade, 0);
    else
        Fecha();
}

// The buttons are used only during the call; the handlers capture this form and a copy of
// modalAlterar. The member should not set its own Click on these buttons beforehand, as it is
// replaced here.
void cTelaConsultaFamilia::LigaPainel(ui::CommandButton& pesquisar, ui::CommandButton& novo,
                                      ui::CommandButton& alterar, ui::CommandButton& limpar, ui::CommandButton& sair,
                                      uint8_t modalAlterar) {
    pesquisar.SetCaption("Pesquisar");
    novo.SetCaption("Novo");
    alterar.SetCaption("Alterar");
    limpar.SetCaption("Limpar");
    sair.SetCaption("Sair");
    for (ui::CommandButton* b : {&pesquisar, &novo, &alterar, &limpar, &sair}) b->SetLibrary(ui::ControlLibrary::Suite);
    pesquisar.Click = [this] { Pesquisar(); };
    novo.Click = [this] { Novo(Acao::BotaoNovo, 1); };
    alterar.Click = [this, modalAlterar] { Editar(Acao::BotaoEditar, modalAlterar); };
    limpar.Click = [this] { LimpaTela(); };
    sair.Click = [this] { Fecha(); };
}

// The empty code is what tells ChamaTelaNovo to start a new record.
void cTelaConsultaFamilia::Novo(Acao acao, uint8_t padrao) { ChamaTelaNovo("", Abertura(acao, padrao)); }

// Without a selected row the code is "" and the call stops here; passing it on would open a new
// record instead of an edit.
void cTelaConsultaFamilia::Editar(Acao acao, uint8_t padrao) {
    const std::string codigo = CodigoSelecionado();
    if (!codigo.empty()) ChamaTelaNovo(codigo, Abertura(acao, padrao));
}

void cTelaConsultaFamilia::TelaIndisponivel(const std::string& tela) {
    cErros().Alerta("Esta tela ainda não está disponível nesta versão do sistema (" + tela + ").", 48);
}

cTelaConsultaFamilia::~cTelaConsultaFamilia() = default;

// Names the routine for ProtegeChamada: a form captioned "Cidades" gives "Cidades - Form_Load".
// The caption is read at each call, so a later change of caption shows up here too.
std::string cTelaConsultaFamilia::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// Resetting the flag makes a reloaded form go through its initial selection and focus again.
// gradeDepois only changes whether the columns are built before or after the lists are filled;
// they are built once either way.
void cTelaConsultaFamilia::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        primeiraAtivacao_ = 0;
        if (!opcoes_.gradeDepois) FormataGridPesquisa();
        mdl_migrado::PreencheCriteriosTelaPesquisa(*this, "cbo_criterio");
        PreencheComboPesquisa();
        if (opcoes_.gradeDepois) FormataGridPesquisa();
    });
}

// Sets the starting field and focus until the form has been deactivated once. After that, coming
// back from an edit screen or another window keeps the field and focus the user had.
void cTelaConsultaFamilia::Form_Activate() {
    if (primeiraAtivacao_ != 0) return;
    if (cbo_campo.ListCount() > 0) cbo_campo.SetListIndex(0);
    if (opcoes_.focoNaCondicao)
        txt_condicao.SetFocus();
    else
        cbo_campo.SetFocus();
}

void cTelaConsultaFamilia::Form_Deactivate() { primeiraAtivacao_ = 1; }

// Handles the form's function keys and zeroes the ones it knows, F2 and F3 included even when
// semNovoEditar makes them do nothing. Other keys leave through the default branch untouched, so
// Enter and Escape still reach the handlers of the focused control.
void cTelaConsultaFamilia::Form_KeyDown(int& KeyCode, int) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        switch (KeyCode) {
        case ui::vbKeyF2:
            if (!opcoes_.semNovoEditar) Novo(Acao::TeclaNovo, 0);
            break;
        case ui::vbKeyF3:
            if (!opcoes_.semNovoEditar) Editar(Acao::TeclaEditar, 0);
            break;
        case ui::vbKeyF7: LimpaTela(); break;
        case ui::vbKeyF10: Fecha(); break;
        default: return;
        }
        KeyCode = 0;
    });
}

void cTelaConsultaFamilia::PreencheComboPesquisa() {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        Controlador().PreencheComboPesquisa(campos_, metaDados_);
        cbo_campo.Clear();
        // With contagemFixa at -1 the list follows the array, and an empty array gives -1 and no
        // items. A fixed 4 over three fields gives five items, positions 3 and 4 blank; a fixed
        // value below the array's size cuts the list.
        const int ultimo = opcoes_.contagemFixa >= 0 ? opcoes_.contagemFixa : static_cast<int>(metaDados_.size()) - 1;
        for (int i = 0; i <= ultimo; ++i) {
            const auto campo = i < static_cast<int>(metaDados_.size()) ? metaDados_[i] : nullptr;
            cbo_campo.AddItem(campo ? campo->ValorVisao : std::string());
            // The item carries its position in metaDados_, which Pesquisar sends as IndexCampo.
            // Blank items are added rather than skipped so that the positions stay in step.
            cbo_campo.SetItemData(cbo_campo.NewIndex(), i);
        }
        if (cbo_campo.ListCount() > 0) cbo_campo.SetListIndex(0);
    });
}

// The member's columns must be added first and in the order of colunas_, since PreencheGridOCX and
// TextoSelecionado reach them as ColBase() plus their index. "ID" and "body" therefore come after
// them.
void cTelaConsultaFamilia::FormataGridPesquisa() {
    ProtegeChamada(Origem("FormataGridPesquisa"), [&] {
        mdl_migrado::PropriedadesGridPesquisa(grdOutlook);
        grdOutlook.ClearColumns();
        for (const Coluna& c : colunas_) {
            // An empty chave falls back to the header text, and this key is what colunaChave must
            // name. chave may be "" but not null, as it is dereferenced.
            const int col = grdOutlook.AddColumn(*c.chave ? c.chave : c.titulo, c.titulo, c.largura,
                                                 c.direita ? ui::Alignment::Right : ui::Alignment::Left);
            grdOutlook.SetColumnHeaderAlignment(col, ui::Alignment::Left);
            // A width of 0 hides the column but keeps its text readable, so a key or code can sit
            // in the grid unseen.
            if (c.largura == 0) grdOutlook.SetColumnVisible(col, false);
        }
        const int id = grdOutlook.AddColumn("ID", "", 0);
        grdOutlook.SetColumnVisible(id, false);
        if (!opcoes_.semCorpo) {
            const int corpo = grdOutlook.AddColumn("body", "", 758);
            grdOutlook.SetRowTextColumn(corpo);
        }
        grdOutlook.SetRedraw(true);
    });
}

void cTelaConsultaFamilia::Pesquisar() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        auto pedido = dtoTelasCons();
        const int indice = cbo_campo.ListIndex();
        // The field goes out as its stored position, the criterion as its list index; with nothing
        // selected both are 0. Both are narrowed to eight bits, so positions must stay within 255.
        pedido->IndexCampo = static_cast<uint8_t>(indice >= 0 ? cbo_campo.ItemData(indice) : 0);
        pedido->Campo = cbo_campo.Text();
        pedido->Criterio = static_cast<uint8_t>(cbo_criterio.ListIndex() >= 0 ? cbo_criterio.ListIndex() : 0);
        // A new collection for each search keeps earlier rows from mixing with the new ones. It
        // must be in place before the controller runs, and PreencheGridOCX then reads it back
        // through dtoTelasCons.
        pedido->colecao(std::make_shared<rt::Collection>());
        BuscaNoControlador(campos_, metaDados_, pedido, txt_condicao.Text());
        PreencheGridOCX();
    });
}

void cTelaConsultaFamilia::BuscaNoControlador(std::shared_ptr<cColecaoMetaDados>& campos,
                                              std::vector<std::shared_ptr<cDPMetaDados>>& metaDados,
                                              std::shared_ptr<dtoTelasConsulta>& pedido, const std::string& condicao) {
    Controlador().AtualizaGrid(campos, metaDados, pedido, condicao);
}

void cTelaConsultaFamilia::PreencheGridOCX() {
    ProtegeChamada(Origem("PreencheGridOCX"), [&] {
        mdl_migrado::PropriedadesGridPesquisa(grdOutlook);
        grdOutlook.RemoveAllRows();
        auto linhas = dtoTelasCons()->colecao();
        int numero = 0;
        for (const rt::Variant& item : *linhas) {
            auto objeto = item.AsObject<rt::Object>();
            // Items that hold no object get no row. The counter rises only for rows added, so
            // three items with an empty second one are numbered 1 and 2.
            if (!objeto) continue;
            const int linha = grdOutlook.AddRow();
            for (size_t c = 0; c < colunas_.size(); ++c) {
                const int col = grdOutlook.ColBase() + static_cast<int>(c);
                grdOutlook.SetCellText(linha, col, colunas_[c].celula(*objeto));
                if (!colunas_[c].direita) grdOutlook.SetCellEllipsis(linha, col, true);
            }
            grdOutlook.SetCellText(linha, "ID", std::to_string(++numero));
        }
        grdOutlook.SetRedraw(true);
        // Selecting the first row means that closing right after a search already hands it back.
        // With semSelecao this code selects nothing and leaves the focus alone.
        if (grdOutlook.DataRowCount() > 0 && !opcoes_.semSelecao) {
            grdOutlook.SetSelectedRow(grdOutlook.RowBase());
            grdOutlook.SetFocus();
        }
    });
}

// Removing the rows also drops the selection, so closing afterwards hands nothing over. The chosen
// field and criterion stay as they were.
void cTelaConsultaFamilia::LimpaTela() {
    txt_condicao.SetText("");
    grdOutlook.RemoveAllRows();
    txt_condicao.SetFocus();
}

void cTelaConsultaFamilia::Fecha() { Unload(); }

// The text returned must equal the key under which the object was stored in colecao, or
// Form_Unload finds nothing; members with composed keys override this.
std::string cTelaConsultaFamilia::ChaveDaLinha(int linha) const {
    return grdOutlook.CellText(linha, grdOutlook.ColumnIndex(opcoes_.colunaChave));
}

std::string cTelaConsultaFamilia::CodigoSelecionado() const { return TextoSelecionado(opcoes_.colunaCodigo); }

std::string cTelaConsultaFamilia::TextoSelecionado(int coluna) const {
    return mdl_migrado::MarcaCelulasGridPesquisa(grdOutlook, grdOutlook.ColBase() + coluna);
}

// Leaving with a data row selected counts as choosing it, whether by Enter, "Sair" or Escape. The
// object is fetched by key and not by row position, so sorting the grid does not change which one
// is handed over. An unknown key calls no Escolhido.
void cTelaConsultaFamilia::Form_Unload(int&) {
    ProtegeChamada(Origem("Form_Unload"), [&] {
        const int linha = grdOutlook.SelectedRow();
        if (!grdOutlook.IsDataRow(linha)) return;
        auto linhas = dtoTelasCons()->colecao();
        const std::string chave = ChaveDaLinha(linha);
        if (linhas->Exists(chave)) Escolhido(linhas->ItemAs<rt::Object>(rt::Variant(chave)));
    });
    // The return above leaves only the lambda, so the field data is released even when no row was
    // selected; the next Form_Load fetches it again.
    campos_.reset();
    metaDados_.clear();
}
