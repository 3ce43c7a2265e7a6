/*
 * Drives a lookup that filters, lists and returns one row, leaving the search, the row texts and
 * the output object to the member through virtual calls. Form_Load clears the output and the grid,
 * Pesquisar starts an empty output and fills the grid, and TomaLinhaAtual passes the current row
 * to TomaLinha and closes. The choice is read back from the grid's cells, not from the collection,
 * so the column order is a contract between Linha, the headers and TomaLinha.
 */
#include <screens/registration/consultas/cTelaConsultaFiltro.h>

#include <screens/registration/frame/PainelRodape.h>

#include <core/ProtegeChamada.h>

#include <rt/Convert.h>
#include <rt/Variant.h>
#include <ui/Keys.h>

// legenda serves the form caption, the title bar and the title label, and is moved only at its
// last use; a use added after that would find it emptied.
cTelaConsultaFiltro::cTelaConsultaFiltro(std::string nome, std::string legenda, Opcoes opcoes)
    : Form(std::move(nome), "Fenrow"), opcoes_(std::move(opcoes)) {
    SetCaption(legenda);
    SetKeyPreview(true);
    ui::WindowLook janela = Window();
    janela.controlBox = false;
    janela.minButton = false;
    janela.maxButton = false;
    janela.borderStyle = 0;
    janela.startUpPosition = 2;
    SetWindow(janela);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ucboFiltro, &utxtCondicao, &ubPesquisar, &ubSair})
        c->SetLibrary(ui::ControlLibrary::Suite);

    ulblForm.SetCaption(legenda);
    // As wide as the button panel at the bottom.
    painel_rodape::BarraDeTitulo(ulblForm, 9840);
    lblTela.SetCaption(std::move(legenda));
    lblTela.SetFontBold(true);
    lblTela.Move(120, 420, 6000, 300);
    lblFiltro.SetCaption("Filtro");
    lblFiltro.Move(120, 780, 2000, 255);
    ucboFiltro.SetStyle(ui::ComboStyle::DropDownList);
    ucboFiltro.Move(120, 1035, 2000, 315);
    lblCondicao.SetCaption("Condição");
    lblCondicao.Move(2280, 780, 1500, 255);
    utxtCondicao.SetMaxLength(250);
    utxtCondicao.Move(2280, 1035, 6000, 315);
    ubPesquisar.SetCaption("Pesquisar");
    ubPesquisar.Move(8400, 1005, 1215, 375);

    // The hidden "ID" takes column 0, which puts the member's two columns at 1 and 2, where
    // TomaLinhaAtual reads them.
    std::vector<ui::HeaderDef> colunas{{"ID", 500}};
    colunas.insert(colunas.end(), opcoes_.colunas.begin(), opcoes_.colunas.end());
    ufgListagem.SetHeaderDefinition(colunas);
    ufgListagem.SetColumnVisible(0, false);
    ufgListagem.SetFullRowSelect(true);
    ufgListagem.SetBuiltInHeaderSort(true);
    ufgListagem.Move(120, 1500, 9600, 4200);

    fraBotoes.SetCaption("");
    fraBotoes.Move(0, 5820, 9840, 780);
    fraBotoes.SetSpansWidth(true);
    ubSair.SetCaption("Sair");
    ubSair.Move(8505, 75, 1215, 375);
    lblSetimoBotao.SetCaption("F7");
    lblSetimoBotao.SetAlignment(ui::Alignment::Center);
    lblSetimoBotao.Move(8505, 465, 1215, 225);
    Move(0, 0, 9960, 6720);

    ubPesquisar.Click = [this] { Pesquisar(); };
    ubSair.Click = [this] { Unload(); };
    // A double click on a row takes it, as Enter does.
    ufgListagem.DblClick = [this] { ProtegeChamada(Origem("ufgListagem_DblClick"), [&] { TomaLinhaAtual(); }); };
    // F7 and a click on "Sair" do the same; the binding takes effect only because Form_KeyDown
    // passes F7 on to teclas_.
    teclas_.Bind(ui::vbKeyF7, ubSair, [this] { Unload(); });
}

// The filters are refilled here but none is selected until Form_Activate, which runs its setup
// again because ativada_ goes back to false.
void cTelaConsultaFiltro::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        ativada_ = false;
        SemSaida();
        ucboFiltro.Clear();
        for (const std::string& f : opcoes_.filtros) ucboFiltro.AddItem(f);
        ufgListagem.RemoveAllRows();
    });
}

void cTelaConsultaFiltro::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (ativada_) return;
        ativada_ = true;
        // Index 0 requires the member to supply at least one filter.
        ucboFiltro.SetListIndex(0);
        ucboFiltro.SetFocus();
    });
}

void cTelaConsultaFiltro::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (KeyCode == ui::vbKeyF7) {
            // F7 is tested before the Shift check, so teclas_ decides on its combinations too, and
            // the key is consumed only if it was handled.
            if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
            return;
        }
        // Enter and Escape act only without modifiers; a combination such as Shift+Enter goes on
        // to the control unchanged.
        if (Shift != 0) return;
        const ui::Control* atual = ActiveControl();
        if (atual == &ucboFiltro) {
            if (KeyCode == ui::vbKeyReturn) {
                KeyCode = 0;
                utxtCondicao.SetFocus();
            } else if (KeyCode == ui::vbKeyEscape) {
                KeyCode = 0;
                Unload();
            }
        } else if (atual == &utxtCondicao) {
            if (KeyCode == ui::vbKeyReturn) {
                KeyCode = 0;
                ubPesquisar.SetFocus();
            } else if (KeyCode == ui::vbKeyEscape) {
                KeyCode = 0;
                ucboFiltro.SetFocus();
            }
        } else if (atual == &ufgListagem && KeyCode == ui::vbKeyReturn) {
            KeyCode = 0;
            TomaLinhaAtual();
        }
    });
}

// The search reports its failures under the grid's redraw, as it always did.
void cTelaConsultaFiltro::Pesquisar() {
    ProtegeChamada(Origem("RecarregarValoresGrade"), [&] {
        // The output is created before the search, so a search without rows, or closing without
        // taking one, leaves an empty object rather than none.
        NovaSaida();
        auto linhas = Busca(ucboFiltro.Text(), utxtCondicao.Text(), kLimite);
        PreencherGrade(linhas);
        // With no rows the focus stays where it was, ready for another condition.
        if (ufgListagem.DataRowCount() == 0) return;
        ufgListagem.SetSelectedRow(ufgListagem.RowBase());  // the grid's current row is its first
        ufgListagem.SetFocus();
    });
}

void cTelaConsultaFiltro::PreencherGrade(const std::shared_ptr<rt::Collection>& linhas) {
    ProtegeChamada(Origem("PreencherGrade"), [&] {
        // Redrawing is held back while the rows are replaced, so the grid is not repainted for
        // each of them.
        ufgListagem.SetRedraw(false);
        ufgListagem.RemoveAllRows();
        // A null collection counts as no rows and simply leaves the grid empty.
        const int32_t total = linhas ? linhas->Count() : 0;
        // Rows are fetched by text key, not by position: a count of 3 asks for "0", "1" and "2".
        // The member's Busca must number its keys without gaps from zero.
        for (int32_t i = 0; i < total; ++i)
            if (auto objeto = linhas->ItemAs<rt::Object>(rt::Variant(std::to_string(i))))
                ufgListagem.AddRow(Linha(*objeto));
        ufgListagem.SetRedraw(true);
    });
}

void cTelaConsultaFiltro::TomaLinhaAtual() {
    const int linha = ufgListagem.SelectedRow();
    if (!ufgListagem.IsDataRow(linha)) return;  // an empty grid has no row to take
    // The hidden key must be text that converts to a 32-bit number. The cells are handed over
    // before Unload, while the grid still holds them.
    TomaLinha(rt::CLng(rt::Variant(ufgListagem.CellText(linha, 0))), ufgListagem.CellText(linha, 1),
              ufgListagem.CellText(linha, 2));
    Unload();
}
