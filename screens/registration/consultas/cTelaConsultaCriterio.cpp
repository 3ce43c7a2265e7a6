/*
 * Implements the shared flow of the criterion lookups, leaving the search, the row's cells and the
 * outputs to virtual methods. The constructor wires the controls, Form_Load fills the fields, and
 * ucbCampo_Change rebuilds the criteria for the selected one. PopularListagem passes the three
 * inputs to Busca, keeps the answer in linhas_ and draws it through Linha. The carregando_ flag
 * keeps focus moves out of the loading phase.
 */
#include <screens/registration/consultas/cTelaConsultaCriterio.h>

#include <core/ProtegeChamada.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Strings.h>
#include <ui/Keys.h>

// ufgListagem is declared before opcoes_, so opcoes.grade is read before the move; the body must
// use opcoes_, as the parameter has been moved from.
cTelaConsultaCriterio::cTelaConsultaCriterio(std::string nome, std::string legenda, Opcoes opcoes)
    : Form(std::move(nome), "Fenrow"), ufgListagem(this, "ufgListagem", opcoes.grade), opcoes_(std::move(opcoes)) {
    SetCaption(std::move(legenda));
    ui::WindowLook janela = Window();
    janela.minButton = false;
    janela.maxButton = false;
    janela.borderStyle = 1;
    SetWindow(janela);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);
    lblCampo.SetCaption("Campo");
    lblCriterio.SetCaption("Critério");
    lblCondicao.SetCaption("Condição");
    uBuscar.SetCaption("Buscar");
    ubSair.SetCaption("Sair");
    ucbCampo.SetStyle(ui::ComboStyle::DropDownList);
    ucbCriterio.SetStyle(ui::ComboStyle::DropDownList);
    ufgListagem.SetHeaderDefinition(opcoes_.colunas);
    ufgListagem.SetFullRowSelect(true);

    ucbCampo.Click = [this] { ucbCampo_Change(); };
    ucbCriterio.Click = [this] {
        if (!carregando_) utxtCondicao.SetFocus();
    };
    mdl_migrado::PassaFoco(ucbCampo, ui::vbKeyReturn, ucbCriterio);
    mdl_migrado::PassaFoco(ucbCriterio, ui::vbKeyReturn, utxtCondicao);
    if (opcoes_.esc) {
        mdl_migrado::PassaFoco(ucbCriterio, ui::vbKeyEscape, ucbCampo);
        mdl_migrado::PassaFoco(utxtCondicao, ui::vbKeyEscape, ucbCriterio);
    }
    utxtCondicao.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        // Called when the key is pressed, after construction, so a derived class's override is the
        // one that runs.
        CondicaoEnter();
    };
    // Enter only moves to "Sair"; the row is taken when that button is pressed.
    mdl_migrado::PassaFoco(ufgListagem, ui::vbKeyReturn, ubSair);
    // A double click on a row leaves with it, as Enter and then Sair do.
    ufgListagem.DblClick = [this] {
        ProtegeChamada(Origem("ufgListagem_DblClick"), [&] {
            int linha = 0;
            // linha serves only the check here; Sair takes no argument and has to find the current
            // row itself.
            if (LinhaComCodigo(linha)) Sair();
        });
    };
    uBuscar.Click = [this] {
        ProtegeChamada(Origem("uBuscar_Click"), [&] {
            // The focus moves only if the search answered, so a refused one leaves the user where
            // they were.
            if (PopularListagem() && opcoes_.buscaFocaGrade) ufgListagem.SetFocus();
        });
    };
    ubSair.Click = [this] { ProtegeChamada(Origem("ubSair_Click"), [&] { Sair(); }); };
}

std::string cTelaConsultaCriterio::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

void cTelaConsultaCriterio::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        carregando_ = true;
        for (const std::string& campo : opcoes_.campos) ucbCampo.AddItem(campo);
        // campoPadrao is a position in campos, so it must change if that list is reordered.
        ucbCampo.SetListIndex(opcoes_.campoPadrao);
        ucbCampo_Change();
        carregando_ = false;
    });
}

void cTelaConsultaCriterio::Form_Activate() { utxtCondicao.SetFocus(); }

void cTelaConsultaCriterio::ucbCampo_Change() {
    ProtegeChamada(Origem("ucbCampo_Change"), [&] {
        ucbCriterio.Clear();
        // The match is on the exact text: a member whose code field is spelled otherwise gets the
        // text criteria and no digit limit.
        const bool codigo = ucbCampo.Text() == "Código";
        for (const std::string& c : codigo ? opcoes_.criteriosCodigo : opcoes_.criteriosTexto) ucbCriterio.AddItem(c);
        utxtCondicao.SetDigitsOnly(codigo);
        // Loading selects the first criterion even when selecionaCriterio is false; later field
        // changes then select none here.
        if (carregando_ || opcoes_.selecionaCriterio) ucbCriterio.SetListIndex(0);
        // Runs after the list is rebuilt and before the focus moves, so the member can adjust its
        // controls first.
        CampoAlterado(carregando_);
        if (!carregando_ && opcoes_.campoMoveFoco) FocoAposCampo();
    });
}

bool cTelaConsultaCriterio::PopularListagem() {
    return ProtegeChamada(Origem("PopularListagem"), false, [&] {
        // Busca takes these by non-const reference, so it may alter the copies without touching
        // the boxes.
        std::string campo = ucbCampo.Text(), criterio = ucbCriterio.Text(), condicao = utxtCondicao.Text();
        auto linhas = Busca(campo, criterio, condicao);
        // Returning before linhas_ is replaced keeps it in step with the rows still in the grid.
        if (!linhas) return false;
        linhas_ = linhas;
        ufgListagem.SetRedraw(false);
        ufgListagem.RemoveAllRows();
        for (int32_t i = 1; i <= linhas->Count(); ++i)
            if (auto objeto = linhas->ItemAs<rt::Object>(rt::Variant(std::to_string(i)))) ufgListagem.AddRow(Linha(*objeto));
        ufgListagem.SetRedraw(true);
        return true;
    });
}

// linha is written even when the result is false, so use it only after true. The row check comes
// first so that CellText is read only for a data row; a code of blanks counts as empty.
bool cTelaConsultaCriterio::LinhaComCodigo(int& linha) const {
    linha = ufgListagem.SelectedRow();
    return ufgListagem.IsDataRow(linha) && !rt::Trim(ufgListagem.CellText(linha, 0)).empty();
}
