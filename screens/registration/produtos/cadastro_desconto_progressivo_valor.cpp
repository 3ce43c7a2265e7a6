/*
 * Keeps a table of discount tiers by sale total in a grid and sends it to the controller as one
 * collection. The constructor wires the controls, Form_Load fetches the company, and the first
 * Form_Activate runs Pesquisar, which fills the grid. From then on the grid is the working copy:
 * the three boxes feed it through faixas_, and Delete takes rows out. ubSalvar_Click reads the
 * cells back into objects, has them validated and only then saves them. Handler bodies mostly run
 * inside ProtegeChamada under a name built by Origem.
 */
#include <screens/registration/produtos/cadastro_desconto_progressivo_valor.h>

#include <controllers/cadastros/cCtrlDescontoProgressivo.h>
#include <core/ProtegeChamada.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/produtos/cDPDescontoProgressivoValor.h>
#include <screens/registration/produtos/CamposDescontoProgressivo.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <ui/Keys.h>

using namespace desconto_progressivo;

namespace {
// Grid columns.
constexpr int kColId = 0, kColValor = 1, kColDesconto = 2, kColApresentacao = 3;
}  // namespace

// faixas_ ties each box to its grid column and to the format its text takes. Both percentages
// share one format and the sale value has its own; the lambdas return constants here, so a format
// does not depend on the data shown.
cadastro_desconto_progressivo_valor::cadastro_desconto_progressivo_valor()
    : Form("cadastro_desconto_progressivo_valor", "Fenrow"),
      ufgListagem(this, "ufgListagem", ui::GridFamily::Data),
      // A changed row is written with key 0: the save replaces the whole table.
      faixas_(ufgListagem, cmdAdicionar,
              {{{txt_ValorVenda, kColValor, [] { return std::string(kFormatoTotal); }},
                {txt_PercentualDesconto, kColDesconto, [] { return std::string(kFormatoPercentual); }},
                {txt_PercentualApresentacao, kColApresentacao, [] { return std::string(kFormatoPercentual); }}}},
              {kColId, false}) {
    SetCaption("Desconto progressivo - Total da Venda");
    // Key preview lets Form_KeyDown see F6 and F7 while a box or the grid holds the focus.
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    Move(0, 0, 7200, 6600);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    lblTitulo.SetCaption("Desconto progressivo - Total da Venda");
    lblTitulo.SetFontBold(true);
    lblTitulo.Move(120, 120, 6800, 300);
    lblValorVenda.SetCaption("Valor da venda R$");
    lblValorVenda.Move(120, 540, 2100, 255);
    lblPercentualDesconto.SetCaption("% Desconto a liberar");
    lblPercentualDesconto.Move(2280, 540, 2100, 255);
    lblPercentualApresentacao.SetCaption("% Apresentação");
    lblPercentualApresentacao.Move(4440, 540, 1500, 255);
    DispoeCamposValor({&txt_ValorVenda, &txt_PercentualDesconto, &txt_PercentualApresentacao}, 120, 780);
    for (ui::TextBox* t : {&txt_ValorVenda, &txt_PercentualDesconto, &txt_PercentualApresentacao}) t->SetText("0,00");
    txt_PercentualApresentacao.SetWidth(1400);
    cmdAdicionar.SetCaption("Adicionar");
    cmdAdicionar.Move(5940, 760, 1080, 360);
    ufgListagem.Move(120, 1260, 6900, 3900);
    // The order of these headers must match the kCol constants and the values given to AddRow in
    // PreencherTela, since cells are read back by column number.
    ufgListagem.SetHeaderDefinition(std::vector<ui::HeaderDef>{{"Identificador", 0},
                                                                {"Valor da Venda R$", 2300, ui::Alignment::Right},
                                                                {"% Desconto Liberado", 2200, ui::Alignment::Right},
                                                                {"% Apresentação", 2000, ui::Alignment::Right}});
    ufgListagem.SetColumnVisible(kColId, false);
    // Cells cannot be typed into directly, so a new or changed tier has to pass through the boxes
    // and their checks.
    ufgListagem.SetEditable(false);
    ufgListagem.SetFullRowSelect(true);
    ugbPainel.Move(0, 5340, 7200, 900);
    ugbPainel.SetSpansWidth(true);
    painel_rodape::Dispoe({{ubSalvar, lblF6, "Salvar", "F6"}, {ubSair, lblF7, "Sair", "F7"}}, 4200);

    // Checked as each box is left: the sale value has no upper limit, while both percentages must
    // lie between 0 and 100.
    ConfereAoSair(txt_ValorVenda, Faixa::ZeroOuMais, "Valor da venda inválido!", kFormatoTotal);
    ConfereAoSair(txt_PercentualDesconto, Faixa::ZeroACem, "Percentual inválido!", kFormatoPercentual);
    ConfereAoSair(txt_PercentualApresentacao, Faixa::ZeroACem, "Percentual inválido!", kFormatoPercentual);
    // Enter walks from value to discount to presentation and then to the add button; Escape walks
    // back one box at a time and stops at the value.
    mdl_migrado::PassaFoco(txt_ValorVenda, ui::vbKeyReturn, txt_PercentualDesconto);
    mdl_migrado::PassaFoco(txt_PercentualDesconto, ui::vbKeyReturn, txt_PercentualApresentacao);
    mdl_migrado::PassaFoco(txt_PercentualApresentacao, ui::vbKeyReturn, cmdAdicionar);
    mdl_migrado::PassaFoco(txt_PercentualDesconto, ui::vbKeyEscape, txt_ValorVenda);
    mdl_migrado::PassaFoco(txt_PercentualApresentacao, ui::vbKeyEscape, txt_PercentualDesconto);

    cmdAdicionar.Click = [this] { cmdAdicionar_Click(); };
    ubSalvar.Click = [this] { ubSalvar_Click(); };
    ubSair.Click = [this] { Unload(); };
    ufgListagem.DblClick = [this] { PreencherCamposComValordaGrade(); };
    // Enter on a row does the same as a double-click. The key is zeroed so that the grid does not
    // also act on it.
    ufgListagem.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        PreencherCamposComValordaGrade();
    };
    ufgListagem.KeyDown = [this](int& k, int) { ufgListagem_KeyDown(k); };
    teclas_.Bind(ui::vbKeyF6, ubSalvar, [this] { ubSalvar_Click(); }).Bind(ui::vbKeyF7, ubSair, [this] { Unload(); });
}

cadastro_desconto_progressivo_valor::~cadastro_desconto_progressivo_valor() = default;

std::string cadastro_desconto_progressivo_valor::Origem(const char* rotina) const {
    return Caption() + " - " + rotina;
}

// Created on first use and kept until Form_Unload drops it; a call after that builds a new one.
cCtrlDescontoProgressivo& cadastro_desconto_progressivo_valor::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlDescontoProgressivo>();
    return *ctrl_;
}

// Clearing ativado_ makes a form that is loaded again read its tiers on the next activation. The
// company is fetched here, before any save can need its code.
void cadastro_desconto_progressivo_valor::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        ativado_ = false;
        empresa_ = cUtilitariosCadastros().CarregaDominioProblemaEmpresa();
    });
}

// Loads the grid on the first activation only. The flag is set before Pesquisar, so a message
// shown during the load that reactivates the form cannot start a second load.
void cadastro_desconto_progressivo_valor::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (ativado_) return;
        ativado_ = true;
        Pesquisar();
        txt_ValorVenda.SetFocus();
    });
}

// A box or another window coming back does not reload the grid.
void cadastro_desconto_progressivo_valor::Form_Deactivate() { ativado_ = true; }

void cadastro_desconto_progressivo_valor::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

void cadastro_desconto_progressivo_valor::Form_Unload(int&) {
    ctrl_.reset();
    empresa_.reset();
}

// Rereads the stored tiers and drops whatever was in the grid. faixas_ forgets its row before the
// rows go, so it is not left pointing at one that no longer exists. A null or empty answer leaves
// the grid empty.
void cadastro_desconto_progressivo_valor::Pesquisar() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        faixas_.Esquece();
        LimparCampoValores();
        ufgListagem.RemoveAllRows();
        auto passos = Controlador().ObtenhaTodosDescontoProgressivoValor();
        if (passos && passos->Count() > 0) PreencherTela(passos);
    });
}

// Replaces the rows with the given tiers; passos must not be null, which Pesquisar checks.
// Redrawing is off during the loop so the grid paints once at the end.
void cadastro_desconto_progressivo_valor::PreencherTela(const std::shared_ptr<rt::Collection>& passos) {
    ProtegeChamada(Origem("PreencherTela"), [&] {
        faixas_.Esquece();
        LimparCampoValores();
        ufgListagem.SetRedraw(false);
        ufgListagem.RemoveAllRows();
        // Items are fetched by the text keys "0" up to Count - 1, so the collection must be keyed
        // from zero without gaps. PreencherDominioProblema numbers its own collection the same
        // way.
        for (int32_t i = 0; i < passos->Count(); ++i) {
            auto p = passos->ItemAs<cDPDescontoProgressivoValor>(rt::Variant(std::to_string(i)));
            // The save reads these formatted texts back, not the original numbers, so decimals
            // that a format drops here are not kept.
            ufgListagem.AddRow({std::to_string(p->Identificador), Formata(p->Valor, kFormatoTotal),
                                Formata(p->PercentualDesconto, kFormatoPercentual),
                                Formata(p->PercentualApresentacao, kFormatoPercentual)});
        }
        ufgListagem.SetRedraw(true);
    });
}

void cadastro_desconto_progressivo_valor::PreencherCamposComValordaGrade() {
    ProtegeChamada(Origem("PreencherCamposComValordaGrade"), [&] { faixas_.Edita(); });
}

// ConfereLancamento must accept the boxes before faixas_ writes them to the grid; when it refuses,
// the rows stay untouched.
void cadastro_desconto_progressivo_valor::cmdAdicionar_Click() {
    ProtegeChamada(Origem("cmdAdicionar_Click"), [&] {
        if (ConfereLancamento(txt_ValorVenda, "Valor da venda inválida!", "Informe o valor da venda!", true,
                              txt_PercentualDesconto, txt_PercentualApresentacao))
            faixas_.Lanca();
    });
}

// Builds one object per grid row, in grid order. A failure inside gives a null collection, which
// stops the save; an empty grid gives an empty collection, which is still passed to the
// validation.
std::shared_ptr<rt::Collection> cadastro_desconto_progressivo_valor::PreencherDominioProblema() {
    return ProtegeChamada(Origem("PreencherDominioProblema"), std::shared_ptr<rt::Collection>(), [&] {
        auto passos = std::make_shared<rt::Collection>();
        for (int k = 0; k < ufgListagem.DataRowCount(); ++k) {
            // k counts data rows from zero, while cell calls need the grid's own row number. With
            // a RowBase of 1, the third tier has k = 2 and is read from row 3.
            const int linha = ufgListagem.RowBase() + k;
            auto p = std::make_shared<cDPDescontoProgressivoValor>();
            // Without a loaded company the tiers go out with the code that a new object starts
            // with.
            if (empresa_) p->DPEmpresa()->Codigo = empresa_->Codigo;
            // The identifier is the row's position, not the value in the hidden column, so
            // removing a row renumbers those below it: after the first of three goes, the others
            // are sent as 0 and 1.
            p->Identificador = k;
            p->Valor = ComoDouble(ufgListagem.CellText(linha, kColValor));
            p->PercentualDesconto = ComoDouble(ufgListagem.CellText(linha, kColDesconto));
            p->PercentualApresentacao = ComoDouble(ufgListagem.CellText(linha, kColApresentacao));
            passos->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(k)));
        }
        return passos;
    });
}

// The controller asks and shows its outcome; the grid stays as it is.
void cadastro_desconto_progressivo_valor::ubSalvar_Click() {
    // Validation sees the same collection that is then saved, so both work on one snapshot of the
    // grid. A null collection or a refusal ends here with nothing sent.
    ProtegeChamada(Origem("ubSalvar_Click"), [&] {
        auto passos = PreencherDominioProblema();
        if (!passos || !Controlador().ValidaCamposDescontoProgressivoValor(passos)) return;
        Controlador().SalvarDescontoValor(passos);
    });
}

void cadastro_desconto_progressivo_valor::LimparCampoValores() {
    ProtegeChamada(Origem("LimparCampoValores"), [&] { faixas_.LimpaCampos(); });
}

// Delete takes the row out of the grid only: the stored table changes with
// the next save.
void cadastro_desconto_progressivo_valor::ufgListagem_KeyDown(int& KeyCode) {
    // Keys other than Delete pass through unchanged. The removal goes through faixas_ rather than
    // straight to the grid, because faixas_ also keeps track of the row being edited.
    ProtegeChamada(Origem("ufgListagem_KeyDown"), [&] {
        if (KeyCode != ui::vbKeyDelete) return;
        faixas_.Remove(ufgListagem.SelectedRow());
    });
}
