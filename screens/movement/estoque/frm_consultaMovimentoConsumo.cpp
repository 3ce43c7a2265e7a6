/*
 * Searches own-consumption movements and shows the items of the selected one in a second grid. A
 * search puts the chosen field, criterion and condition into one request object, which the
 * controller fills with the result and the upper grid is built from. Selecting a row reads that
 * movement's items afresh by its identifier. New and existing movements open modally in the entry
 * screen, fetched by name and released when it closes. The controller and the request are created
 * on first use and dropped on unload.
 */
#include <screens/movement/estoque/frm_consultaMovimentoConsumo.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/estoque/GradeItensConsumo.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/consultas/cCtrlTelaConsultaMovConsumo.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <creators/cCrdMovimento.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/estoque/cDPItemMovimentacaoConsumo.h>
#include <domain/estoque/cDPMovimentacaoConsumo.h>
#include <domain/interfaces/cIMapMovimentacaoConsumo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cctype>
#include <limits>

HOLVEX_REGISTRA_TELA(frm_consultaMovimentoConsumo);

namespace {

// The entry screen is both fetched and released under this name; the two must agree or the release
// misses the screen that was shown.
constexpr const char* kEntrada = "movimento_consumo";

// A condition typed as a day/month/year date ("5/1/2024", "05/01/2024")
// goes to the search as "yyyy-mm-dd"; any other text as typed.
std::string CondicaoDaData(const std::string& texto) {
    // Trimming serves the date test alone: text that turns out not to be a date is returned
    // untrimmed.
    const std::string t = rt::Trim(texto);
    int partes[3] = {0, 0, 0};
    size_t digitos[3] = {0, 0, 0};
    int parte = 0;
    for (char c : t) {
        if (c == '/') {
            if (++parte > 2) return texto;
        } else if (std::isdigit(static_cast<unsigned char>(c)) && digitos[parte] < 4) {
            partes[parte] = partes[parte] * 10 + (c - '0');
            ++digitos[parte];
        } else {
            return texto;
        }
    }
    // Exactly two slashes, one or two digits for day and month and four for the year: "5/1/2024"
    // passes, while "5/1/24" and "1/2024" stay text.
    if (parte != 2 || digitos[0] == 0 || digitos[0] > 2 || digitos[1] == 0 || digitos[1] > 2 || digitos[2] != 4)
        return texto;
    const int dia = partes[0], mes = partes[1], ano = partes[2];
    if (mes < 1 || mes > 12 || dia < 1) return texto;
    const rt::Date data = rt::DateSerial(ano, mes, dia);
    // DateSerial rolls an impossible day into the next month. "31/2/2024" becomes 2 March, whose
    // day 2 differs from 31, so the text goes back as typed; "5/1/2024" survives and becomes
    // "2024-01-05".
    if (rt::Day(data) != dia) return texto;
    return rt::Format(rt::Variant(data), "yyyy-mm-dd");
}

}  // namespace

// Sets up the window and wires the events; no data is read here, that waits for Form_Load.
// KeyPreview is needed for Form_KeyDown to see the function keys while a control has the focus.
frm_consultaMovimentoConsumo::frm_consultaMovimentoConsumo()
    : TelaMovimento("frm_consultaMovimentoConsumo", "Consulta Movimentação Consumo Próprio") {
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    Move(0, 0, 11400, 8100);
    // Toolbar1_ButtonClick tells the buttons apart by these captions, so a changed text must be
    // changed there too.
    for (const char* botao : {"Novo", "Visualizar", "Pesquisar", "Limpa Tela", "Ajuda", "Sair"})
        Toolbar1.AddButton(botao);
    Toolbar1.SetImageList(&imgToolbar);
    Toolbar1.Move(0, 0, 11400, 840);

    lblCampo.SetCaption("Campo");
    lblCampo.Move(120, 900, 2400, 240);
    lblCriterio.SetCaption("Critério");
    lblCriterio.Move(2640, 900, 2000, 240);
    lblCondicao.SetCaption("Condição");
    lblCondicao.Move(4740, 900, 3000, 240);
    for (ui::ComboBox* c : {&cbo_campo, &cbo_criterio}) {
        c->SetStyle(ui::ComboStyle::DropDownList);
        c->SetFontName("Tahoma");
        c->SetFontSize(9);
    }
    cbo_campo.SetTag("Campo");
    cbo_campo.Move(120, 1140, 2400, 315);
    cbo_criterio.Move(2640, 1140, 2000, 315);
    txt_condicao.SetTag("Condição");
    txt_condicao.SetFontName("Tahoma");
    txt_condicao.SetFontSize(9);
    txt_condicao.Move(4740, 1140, 6500, 315);
    gradeMovimentacaoConsumo.SetToolTipText("Efetue click duplo para editar registro");
    gradeMovimentacaoConsumo.SetGroupingAreaHint("Clique na coluna e arraste até aqui para agrupar.");
    gradeMovimentacaoConsumo.Move(120, 1560, 11100, 3300);
    lblDetalhamento.SetCaption("Detalhamento dos Itens");
    lblDetalhamento.Move(120, 4920, 3000, 240);
    gradeProdutos.Move(120, 5160, 11100, 2500);

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
    cbo_campo.GotFocus = [this] { cbo_campo.ShowDropDown(true); };
    cbo_criterio.GotFocus = [this] { cbo_criterio.ShowDropDown(true); };
    // Enter leads from field to criterion to condition and there starts the search; Esc walks the
    // same way back, and from the field it closes the window.
    mdl_migrado::PassaFoco(cbo_campo, ui::vbKeyReturn, cbo_criterio);
    cbo_campo.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode != ui::vbKeyEscape) return;
        KeyCode = 0;
        Unload();
    };
    mdl_migrado::PassaFoco(cbo_criterio, ui::vbKeyReturn, txt_condicao);
    mdl_migrado::PassaFoco(cbo_criterio, ui::vbKeyEscape, cbo_campo);
    txt_condicao.GotFocus = [this] { mdl_migrado::RealcarTextBox(txt_condicao); };
    // The condition is trimmed and put in upper case when the focus leaves the box, not while
    // typing.
    txt_condicao.LostFocus = [this] {
        txt_condicao.SetText(rt::UCase(rt::Trim(txt_condicao.Text())));
        txt_condicao.SetBackColor(ui::vbWhite);
    };
    txt_condicao.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        // The key is consumed before searching, so the text box does not process the Enter as
        // well.
        KeyAscii = 0;
        Pesquisar();
    };
    mdl_migrado::PassaFoco(txt_condicao, ui::vbKeyEscape, cbo_criterio);
    gradeMovimentacaoConsumo.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) {
            KeyCode = 0;
            AbreLinhaSelecionada();
        } else if (KeyCode == ui::vbKeyEscape) {
            KeyCode = 0;
            if (mdl_migrado::ComponentePodeReceberFoco(txt_condicao)) txt_condicao.SetFocus();
        }
    };
    gradeMovimentacaoConsumo.DblClick = [this] { AbreLinhaSelecionada(); };
    gradeMovimentacaoConsumo.ColumnClick = [this](int coluna) {
        mdl_migrado::OrdenaColunaPesquisa(coluna, gradeMovimentacaoConsumo);
    };
    // Moving through the rows reloads the lower grid, which asks the database map for the items at
    // each change of selection.
    gradeMovimentacaoConsumo.SelectionChange = [this](int linha, int) { CarregaItensMovimento(linha); };
}

frm_consultaMovimentoConsumo::~frm_consultaMovimentoConsumo() = default;

// Builds the origin text handed to ProtegeChamada, for example "Consulta Movimentação Consumo
// Próprio - Pesquisar".
std::string frm_consultaMovimentoConsumo::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// Creates the controller on first use. The reference is good until Form_Unload resets the pointer,
// so do not keep it.
cCtrlTelaConsultaMovConsumo& frm_consultaMovimentoConsumo::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlTelaConsultaMovConsumo>();
    return *ctrl_;
}

// One request object serves all searches until unload, so whatever a search leaves in it is still
// there for the next one unless overwritten.
const std::shared_ptr<dtoTelasConsulta>& frm_consultaMovimentoConsumo::Requisicao() {
    if (!dto_) dto_ = std::make_shared<dtoTelasConsulta>();
    return dto_;
}

// The columns of both grids are defined before a search can fill them by key. Clearing ativado_
// lets the first activation place the focus.
void frm_consultaMovimentoConsumo::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        ativado_ = false;
        formataGradeProdutos();
        FormataGridPesquisa();
        mdl_migrado::PreencheCriteriosTelaPesquisa(*this, "cbo_criterio");
        PreencheComboPesquisa();
    });
}

void frm_consultaMovimentoConsumo::formataGradeProdutos() {
    ProtegeChamada(Origem("formataGradeProdutos"), [&] { FormataGradeItensConsumo(gradeProdutos); });
}

void frm_consultaMovimentoConsumo::FormataGridPesquisa() {
    ProtegeChamada(Origem("FormataGridPesquisa"), [&] {
        auto& g = gradeMovimentacaoConsumo;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.ClearColumns();
        g.AddColumn("DataEmissao", "Data Emissão", 100, ui::Alignment::Right);
        g.AddColumn("Identificador", "Identificador", 85);
        g.AddColumn("Responsavel", "Responsável", 85);
        g.AddColumn("NomeResponsavel", "Nome", 150);
        g.AddColumn("Empresa", "Empresa", 60);
        g.AddColumn("Observacao", "Observacao", 270);
        g.SetColumnVisible(g.AddColumn("ID", "ID", 0), false);
        for (int c = g.ColBase(); c < g.ColBase() + g.Cols(); ++c) g.SetColumnSortType(c, ui::SortType::Text);
        g.SetRedraw(true);
    });
}

// Offers at most the first three search fields. Each item carries its index in metaDados_, because
// skipped null entries shift the list: if entry 0 is null, entry 1 stands at list position 0 but
// keeps item data 1.
void frm_consultaMovimentoConsumo::PreencheComboPesquisa() {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        if (!campos_) campos_ = std::make_shared<cColecaoMetaDados>();
        Controlador().PreencheComboPesquisa(campos_, metaDados_);
        cbo_campo.Clear();
        for (int i = 0; i <= 2 && i < static_cast<int>(metaDados_.size()); ++i) {
            if (!metaDados_[i]) continue;
            cbo_campo.AddItem(metaDados_[i]->ValorVisao);
            cbo_campo.SetItemData(cbo_campo.NewIndex(), i);
        }
        if (cbo_campo.ListCount() > 0) cbo_campo.SetListIndex(0);
    });
}

// Until the window has been deactivated once, activation selects the first field and focuses it.
// After that ativado_ is true and returning to the window leaves field and focus as they were,
// unless AbreLinhaSelecionada has cleared the flag.
void frm_consultaMovimentoConsumo::Form_Activate() {
    if (ativado_) return;
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (cbo_campo.ListCount() > 0) cbo_campo.SetListIndex(0);
        if (mdl_migrado::ComponentePodeReceberFoco(cbo_campo)) cbo_campo.SetFocus();
    });
}

void frm_consultaMovimentoConsumo::Form_Deactivate() { ativado_ = true; }

void frm_consultaMovimentoConsumo::Pesquisar() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        // This call also makes sure that dto_ exists, which the controller call below passes on
        // directly.
        auto& pedido = *Requisicao();
        const int campo = cbo_campo.ListIndex();
        // The item data, not the list position, is the index into metaDados_. With no selection
        // ListIndex is -1, and 0 is sent instead of asking for the data of an item that is not
        // there.
        pedido.IndexCampo = static_cast<uint8_t>(campo < 0 ? 0 : cbo_campo.ItemData(campo));
        pedido.Campo = cbo_campo.Text();
        pedido.Criterio = static_cast<uint8_t>(cbo_criterio.ListIndex() < 0 ? 0 : cbo_criterio.ListIndex());
        // The previous result is dropped before the search, so that old movements are not taken
        // for its answer.
        pedido.colecao(nullptr);
        Controlador().obtemDadosMovimentoConsumo(campos_, metaDados_, dto_, CondicaoDaData(txt_condicao.Text()));
        PreencheGridOCX();
    });
}

// Rebuilds the upper grid from the request's collection, then selects the first row and loads its
// items, so both grids show the same movement after a search.
void frm_consultaMovimentoConsumo::PreencheGridOCX() {
    ProtegeChamada(Origem("PreencheGridOCX"), [&] {
        auto& g = gradeMovimentacaoConsumo;
        mdl_migrado::PropriedadesGridPesquisa(g);
        g.RemoveAllRows();
        auto movimentos = Requisicao()->colecao();
        for (int n = 1; n <= movimentos->Count(); ++n) {
            // The movements are stored under the text keys "1" to "n", hence the conversion; a
            // number would ask by position.
            auto m = movimentos->ItemAs<cDPMovimentacaoConsumo>(rt::Variant(std::to_string(n)));
            const int linha = g.AddRow();
            g.SetCellText(linha, "DataEmissao", rt::Format(rt::Variant(m->DataEmissao), "dd/mm/yyyy"));
            g.SetCellText(linha, "Identificador", std::to_string(m->Identificador));
            g.SetCellText(linha, "Responsavel", std::to_string(m->DPUsuario()->Codigo));
            g.SetCellText(linha, "NomeResponsavel", m->DPUsuario()->Nome);
            g.SetCellText(linha, "Empresa", std::to_string(m->DPEmpresa()->Codigo));
            g.SetCellText(linha, "Observacao", m->Observacao);
            g.SetCellText(linha, "ID", std::to_string(n));
            // Starts one past the base, so the date column is left out.
            for (int c = g.ColBase() + 1; c < g.ColBase() + g.Cols(); ++c) g.SetCellEllipsis(linha, c, true);
        }
        g.SetRedraw(true);
        if (g.DataRowCount() == 0) {
            // Without this the items of the movement selected before would stay on view under an
            // empty result.
            gradeProdutos.RemoveAllRows();
            return;
        }
        g.SetSelectedRow(g.RowBase());
        // Called directly, so the items appear whether or not setting the selection raised
        // SelectionChange.
        CarregaItensMovimento(g.RowBase());
        if (mdl_migrado::ComponentePodeReceberFoco(g)) g.SetFocus();
    });
}

// Reads the items through a new movement object on which just the identifier is set, taken from
// the row's cell. Going by the cell and not by the row's position keeps it right after the user
// sorts or groups the grid.
void frm_consultaMovimentoConsumo::CarregaItensMovimento(int linha) {
    ProtegeChamada(Origem("CarregaItensMovimento"), [&] {
        // A row that holds no movement, such as a group heading, is ignored and the lower grid
        // keeps its contents.
        if (!gradeMovimentacaoConsumo.IsDataRow(linha)) return;
        auto mapa = cCrdMovimento().CrieMapMovimentacaoConsumo();
        if (!mapa) return;
        auto movimento = std::make_shared<cDPMovimentacaoConsumo>();
        movimento->Identificador =
            rt::CLng(rt::Variant(gradeMovimentacaoConsumo.CellText(linha, "Identificador")));
        movimento->ItemMovimentacaoConsumo(mapa->obtenhaItensConsumo(movimento));
        preencheGradeProdutos(movimento->ItemMovimentacaoConsumo());
    });
}

void frm_consultaMovimentoConsumo::preencheGradeProdutos(const std::shared_ptr<rt::Collection>& itens) {
    ProtegeChamada(Origem("preencheGradeProdutos"), [&] {
        // Emptied before the null test, so a movement without a collection shows no items; that is
        // also why limpa is false below.
        gradeProdutos.RemoveAllRows();
        if (itens) PreencheGradeItensConsumo(gradeProdutos, *itens, 1, false);
    });
}

std::string frm_consultaMovimentoConsumo::IdentificadorSelecionado() const {
    const auto& g = gradeMovimentacaoConsumo;
    return mdl_migrado::MarcaCelulasGridPesquisa(g, g.ColumnIndex("Identificador"));
}

// Fetches the entry screen again by name and relies on getting the instance that AbreEntrada has
// just prepared. Show is modal, so it returns when the screen is closed, and the release must stay
// after it.
void frm_consultaMovimentoConsumo::ChamaTelaNovo(const std::string& strIdentificador) {
    ProtegeChamada(Origem("ChamaTelaNovo"), [&] {
        auto tela = telas_movimento::AtualComo<face::movimento_consumo>(kEntrada);
        if (!tela) return;
        const std::string id = rt::Trim(strIdentificador);
        // Blank text becomes 0 here because CLng raises an error on an empty string.
        tela->DPMovimentacaoConsumo()->Identificador = id.empty() ? 0 : rt::CLng(rt::Variant(id));
        tela->Show(ui::Modality::Modal);
        telas_movimento::Solta(kEntrada, tela.get());
    });
}

// Prepares the entry screen and hands over to ChamaTelaNovo, which shows it. For a new movement
// the callers pass "0" and the identifier box is left alone; for row "57" the box shows "57" and
// the screen's movement gets Identificador 57.
void frm_consultaMovimentoConsumo::AbreEntrada(bool inserir, const std::string& identificador) {
    ProtegeChamada(Origem("AbreEntrada"), [&] {
        auto tela = telas_movimento::AtualComo<face::movimento_consumo>(kEntrada);
        if (!tela) return;
        tela->bolInserir = inserir;
        if (!inserir) tela->txt_identificador.SetText(identificador);
        ChamaTelaNovo(identificador);
    });
}

void frm_consultaMovimentoConsumo::VisualizarMovimento() {
    ProtegeChamada(Origem("VisualizarMovimento"), [&] {
        const std::string id = IdentificadorSelecionado();
        if (id.empty()) return;
        AbreEntrada(false, id);
        // AbreEntrada returns after the modal screen has closed, so this search picks up what was
        // changed in it.
        Pesquisar();
    });
}

// Serves both the double click and Enter in the grid.
void frm_consultaMovimentoConsumo::AbreLinhaSelecionada() {
    ProtegeChamada(Origem("gradeMovimentacaoConsumo_DblClick"), [&] {
        const std::string id = IdentificadorSelecionado();
        const rt::Variant v(rt::Trim(id));
        // The order of the tests matters: CDbl is reached only for numeric text, as it would raise
        // an error on anything else. "12" opens the movement; "", "abc" and "0" do nothing.
        if (id.empty() || !rt::IsNumeric(v) || rt::CDbl(v) <= 0) return;
        AbreEntrada(false, id);
        // Lets the next activation select the first field and focus it again, as on opening.
        ativado_ = false;
        gradeMovimentacaoConsumo.RemoveAllRows();
        Pesquisar();
        if (mdl_migrado::ComponentePodeReceberFoco(txt_condicao)) txt_condicao.SetFocus();
    });
}

// Clears the condition and both grids but leaves the chosen field and criterion, so the next
// search can reuse them.
void frm_consultaMovimentoConsumo::LimpaTela() {
    ProtegeChamada(Origem("LimpaTela"), [&] {
        txt_condicao.SetText("");
        gradeMovimentacaoConsumo.RemoveAllRows();
        gradeProdutos.RemoveAllRows();
        if (mdl_migrado::ComponentePodeReceberFoco(txt_condicao)) txt_condicao.SetFocus();
    });
}

// Novo and Visualizar search again after the entry screen closes, to bring the grid up to date.
void frm_consultaMovimentoConsumo::Toolbar1_ButtonClick(const ui::ToolbarButton& botao) {
    ProtegeChamada(Origem("Toolbar1_ButtonClick"), [&] {
        const std::string& b = botao.Caption();
        if (b == "Novo") {
            AbreEntrada(true, "0");
            Pesquisar();
        } else if (b == "Visualizar") {
            VisualizarMovimento();
        } else if (b == "Pesquisar") {
            Pesquisar();
        } else if (b == "Limpa Tela") {
            LimpaTela();
        } else if (b == "Ajuda") {
            frm_help::Mostra();
        } else if (b == "Sair") {
            Unload();
        }
    });
}

// F2 and F3 open the entry screen without a new search, so the grid keeps the rows it had; F3 does
// nothing when no movement is selected.
void frm_consultaMovimentoConsumo::Form_KeyDown(int& KeyCode, int) {
    switch (KeyCode) {
        case ui::vbKeyF2: AbreEntrada(true, "0"); break;
        case ui::vbKeyF3: {
            const std::string id = IdentificadorSelecionado();
            if (!id.empty()) AbreEntrada(false, id);
            break;
        }
        case ui::vbKeyF7: LimpaTela(); break;
        case ui::vbKeyF10: Unload(); break;
        default: break;
    }
}

// The members are released before Solta, which is given this form; nothing here touches the object
// after that call.
void frm_consultaMovimentoConsumo::Form_Unload(int&) {
    ctrl_.reset();
    dto_.reset();
    telas_movimento::Solta(FormName(), this);
}
