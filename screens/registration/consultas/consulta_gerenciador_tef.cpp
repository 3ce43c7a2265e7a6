/*
 * Searches TEF managers, lists them in a grid that can be grouped, and opens the registration
 * screen for a new or a selected one. Choosing a field decides which criteria are offered, and
 * Pesquisar checks the three boxes before it asks the controller. Editing does not go back to the
 * search result: the manager is rebuilt from the cells of the selected row, so the grid itself
 * holds the data passed on.
 */
#include <screens/registration/consultas/consulta_gerenciador_tef.h>

#include <controllers/NumeroDigitado.h>
#include <controllers/cadastros/cCtrlCadastroGerenciadorTEF.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/financeiro/cDPGerenciadorTEF.h>
#include <screens/registration/cadastros/frm_cadastro_gerenciador_tef.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cstdint>
#include <string>

namespace {
// Each @ takes one character of the text, 14 in all, so leading zeros survive: "01234567000189"
// becomes "01.234.567/0001-89".
constexpr const char* kMascaraCNPJ = "@@.@@@.@@@/@@@@-@@";
}  // namespace

consulta_gerenciador_tef::consulta_gerenciador_tef() : Form("consulta_gerenciador_tef", "Fenrow") {
    SetCaption("Consulta Gerenciador TEF");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cbo_campo, &cbo_criterio, &txt_condicao})
        c->SetLibrary(ui::ControlLibrary::Suite);
    cbo_campo.SetStyle(ui::ComboStyle::DropDownList);
    cbo_criterio.SetStyle(ui::ComboStyle::DropDownList);
    // The three boxes side by side, each with its caption over it; the grid
    // and the buttons follow under them.
    cbo_campo.Move(120, 375, 2400, 330);
    // Each left edge is the previous box's left plus its width plus a gap of 120: 120 + 2400 + 120
    // = 2640, then 2640 + 2400 + 120 = 5160. Changing one width means moving the boxes after it.
    cbo_criterio.Move(2640, 375, 2400, 330);
    txt_condicao.Move(5160, 375, 3600, 330);
    pecas_tela::Legendas(
        {{lblCampo, "Campo", cbo_campo}, {lblCriterio, "Critério", cbo_criterio}, {lblCondicao, "Condição", txt_condicao}});
    grdOutlook.SetToolTipText("Efetue click duplo para editar registro");
    grdOutlook.SetGroupingAreaVisible(true);
    grdOutlook.SetGroupingAreaHint("Clique na coluna e arraste até aqui para agrupar.");
    btnNovo.SetCaption("Novo");
    btnEditar.SetCaption("Editar");
    btnPesquisar.SetCaption("Pesquisar");
    btnLimpa.SetCaption("Limpa Tela");
    ubSair.SetCaption("Sair");

    // The criteria depend on the field, so each choice of a field rebuilds their list and drops
    // the criterion chosen before.
    cbo_campo.Click = [this] {
        ProtegeChamada(Origem("cbo_campo_Click"), [&] { PreencherComboCriterio(); });
    };
    btnPesquisar.Click = [this] { Pesquisar(); };
    btnLimpa.Click = [this] { LimparTela(); };
    btnEditar.Click = [this] { EditarRegistro(); };
    btnNovo.Click = [this] { Novo(); };
    ubSair.Click = [this] { Unload(); };
    grdOutlook.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        // Marks Return as used before the edit screen opens.
        k = 0;
        EditarRegistro();
    };
    grdOutlook.DblClick = [this] {
        const int linha = grdOutlook.SelectedRow();
        // The row test comes first, so no cell is read for a header or group row. A double click
        // there does nothing, whereas Enter goes straight to EditarRegistro and gets its message.
        if (grdOutlook.IsDataRow(linha) && rt::CLng(rt::Variant(grdOutlook.CellText(linha, grdOutlook.ColumnIndex("Codigo")))) > 0)
            EditarRegistro();
    };
}

consulta_gerenciador_tef::~consulta_gerenciador_tef() = default;

std::string consulta_gerenciador_tef::Origem(const char* rotina) const {
    return std::string("consulta_gerenciador_tef - ") + rotina;
}

void consulta_gerenciador_tef::Form_Load() {
    // The criterion list is not filled here; it waits for the click that chooses a field.
    ProtegeChamada(Origem("Form_Load"), [&] {
        PreencherComboCampo();
        FormarGrid();
    });
}

void consulta_gerenciador_tef::PreencherComboCampo() {
    ProtegeChamada(Origem("PreencherComboCampo"), [&] {
        cbo_campo.Clear();
        cbo_campo.AddItem("Código");
        cbo_campo.AddItem("Descrição");
    });
}

void consulta_gerenciador_tef::PreencherComboCriterio() {
    ProtegeChamada(Origem("PreencherComboCriterio"), [&] {
        cbo_criterio.Clear();
        for (const char* c : {"Contém", "Inicia", "Termina", "Igual"}) cbo_criterio.AddItem(c);
        // Greater and smaller are offered for the code alone: "Código" gets six criteria,
        // "Descrição" four. CondicaoValida compares these same texts, so a wording changed here
        // must change there too.
        if (cbo_campo.Text() == "Código") {
            cbo_criterio.AddItem("Maior");
            cbo_criterio.AddItem("Menor");
        }
    });
}

void consulta_gerenciador_tef::FormarGrid() {
    ProtegeChamada(Origem("FormarGrid"), [&] {
        mdl_migrado::PropriedadesGridPesquisa(grdOutlook);
        grdOutlook.ClearColumns();
        // Pesquisar and GerenciadorSelecionado address the cells by these keys, so a key has to be
        // renamed in all three places; the titles are only shown.
        const struct {
            const char* chave;
            const char* titulo;
            int largura;
        } colunas[] = {{"Codigo", "Código", 70},
                       {"Descricao", "Descrição", 250},
                       {"EnderecoPastaPrincipal", "Endereço Pasta Principal", 500},
                       {"EnderecoExecutavel", "Nome Executavel", 250},
                       {"cnpj", "Cnpj", 150}};
        for (const auto& c : colunas) grdOutlook.AddColumn(c.chave, c.titulo, c.largura, ui::Alignment::Left);
    });
}

void consulta_gerenciador_tef::Pesquisar() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        // Created at the first search and kept for the later ones.
        if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroGerenciadorTEF>();
        std::string campo = cbo_campo.Text(), criterio = cbo_criterio.Text(), condicao = txt_condicao.Text();
        // A refused condition ends the search before the grid is touched, so the rows already
        // listed stay.
        if (!CondicaoValida(campo, criterio, condicao)) return;
        auto gerenciadores = ctrl_->ObterGerenciadores(campo, criterio, condicao);
        // Nothing found leaves the previous rows in the grid.
        if (!gerenciadores || gerenciadores->Count() == 0) return;
        mdl_migrado::PropriedadesGridPesquisa(grdOutlook);
        grdOutlook.RemoveAllRows();
        for (int32_t i = 1; i <= gerenciadores->Count(); ++i) {
            // The collection is read by text keys, "1" up to Count, in the order of the search.
            auto g = gerenciadores->ItemAs<cDPGerenciadorTEF>(rt::Variant(std::to_string(i)));
            // A null item is skipped before a row is added, so it leaves no blank line.
            if (!g) continue;
            const int linha = grdOutlook.AddRow();
            grdOutlook.SetCellText(linha, "Codigo", std::to_string(g->Codigo));
            grdOutlook.SetCellText(linha, "Descricao", g->Descricao);
            grdOutlook.SetCellText(linha, "EnderecoPastaPrincipal", g->EnderecoPastaPrincipal);
            grdOutlook.SetCellText(linha, "EnderecoExecutavel", g->EnderecoExecutavel);
            grdOutlook.SetCellText(linha, "cnpj", rt::Format(rt::Variant(g->CNPJ), kMascaraCNPJ));
        }
        grdOutlook.SetRedraw(true);
    });
}

// A condition typed needs its field and criterion chosen, and a code
// compared as a number ("Igual", "Maior", "Menor") a whole number: each is
// named here, never the search's error report. No condition lists them all.
bool consulta_gerenciador_tef::CondicaoValida(const std::string& campo, const std::string& criterio,
                                              const std::string& condicao) {
    // Spaces alone count as no condition, and the field and criterion then go unchecked.
    if (rt::Trim(condicao).empty()) return true;
    // The field is asked for first, since choosing it rebuilds the criteria; with both boxes empty
    // only the field is named.
    ui::Control* falta = campo.empty() ? &cbo_campo : criterio.empty() ? &cbo_criterio : nullptr;
    if (falta) {
        cErros().Alerta(falta == &cbo_campo ? "Selecione o campo da pesquisa!" : "Selecione o critério da pesquisa!",
                        48);
        // The focus moves only if the box can take it; the search is refused either way.
        if (falta->CanTakeFocus()) falta->SetFocus();
        return false;
    }
    // Conditions compared as text end here: "Código" with "Contém" and "12" passes at once, as
    // does any condition on "Descrição". "Código" with "Maior" and "12" goes on to the number
    // check.
    if (campo != "Código" || criterio == "Contém" || criterio == "Inicia" || criterio == "Termina") return true;
    // The bounds are those of a 32-bit integer, so 3000000000 lies above the upper limit of
    // 2147483647.
    return numero_caixa::Le(txt_condicao, numero_digitado::Inteiro("Condição", INT32_MIN, INT32_MAX)).Aceita();
}

// The origin is the one the screen has always reported for its clearing.
void consulta_gerenciador_tef::LimparTela() {
    ProtegeChamada("On Error GoTo Err_Pesquisar - LimparTela", [&] {
        PreencherComboCampo();
        // Follows the reset of the field list because it reads the field's text: with no field
        // chosen, "Maior" and "Menor" are left out.
        PreencherComboCriterio();
        txt_condicao.SetText("");
        grdOutlook.RemoveAllRows();
    });
}

// Builds a new object at each call, filled with just the five values the grid shows; the CNPJ
// comes back as displayed, with its punctuation. The result is null when the selection is not a
// data row, such as a group heading or an empty grid.
std::shared_ptr<cDPGerenciadorTEF> consulta_gerenciador_tef::GerenciadorSelecionado() const {
    const int linha = grdOutlook.SelectedRow();
    if (!grdOutlook.IsDataRow(linha)) return nullptr;
    auto g = std::make_shared<cDPGerenciadorTEF>();
    g->Codigo = rt::CLng(rt::Variant(grdOutlook.CellText(linha, grdOutlook.ColumnIndex("Codigo"))));
    g->Descricao = grdOutlook.CellText(linha, grdOutlook.ColumnIndex("Descricao"));
    g->EnderecoPastaPrincipal = grdOutlook.CellText(linha, grdOutlook.ColumnIndex("EnderecoPastaPrincipal"));
    g->EnderecoExecutavel = grdOutlook.CellText(linha, grdOutlook.ColumnIndex("EnderecoExecutavel"));
    g->CNPJ = grdOutlook.CellText(linha, grdOutlook.ColumnIndex("cnpj"));
    return g;
}

void consulta_gerenciador_tef::EditarRegistro() {
    ProtegeChamada(Origem("EditarRegistro"), [&] {
        auto g = GerenciadorSelecionado();
        if (!g) {
            dlg::MsgBox("Não há nenhum registro selecionado!", dlg::vbOKOnly, "Atenção");
            return;
        }
        // A screen of its own per manager: each loads the manager it was given.
        auto tela = ui::New<frm_cadastro_gerenciador_tef>();
        // Given before Show, because the screen loads the manager it finds here.
        tela->DPGerenciadorTEF = g;
        // Modeless, so the search stays usable and several managers can be open at once.
        tela->Show(ui::Modality::Modeless);
    });
}

void consulta_gerenciador_tef::Novo() {
    // Modal, unlike editing: the search waits until the new registration closes. The grid is not
    // searched again afterwards, so a manager just added appears only after the next Pesquisar.
    ProtegeChamada(Origem("Novo"), [&] { ui::New<frm_cadastro_gerenciador_tef>()->Show(ui::Modality::Modal); });
}
