/*
 * Edits the layout by which a supplier's traceability file is read: supplier, file type,
 * separator, valid line size and a grid of fields with their order and positions. A layout read
 * through the controller fills the boxes and the grid; a save checks them, gathers them into a new
 * layout object, hands it to the controller and reads the stored layout back. The file type
 * selected decides which boxes are enabled and whether positions are checked. The key box holds 0
 * until a layout is loaded or saved, and deleting depends on it. Both combos have to be filled at
 * load before anything else reads their selection.
 */
#include <screens/registration/produtos/cadastro_layout_importacao_rastreabilidade.h>

#include <controllers/cadastros/cCtrlImportacaoRastLayout.h>
#include <core/Enumeracoes.h>
#include <core/ProtegeChamada.h>
#include <core/TextoNumerico.h>
#include <core/cErros.h>
#include <domain/produtos/cDPLayoutImportacaoRast.h>
#include <domain/produtos/cDPLayoutImportacaoRastCampo.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/frame/mdl_migrado.h>
#include <screens/registration/produtos/CamposDescontoProgressivo.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Shared by the edit of a grid cell and the check before the save, so a bad start position is
// refused with the same words in both places.
constexpr const char* kPosicaoInvalida =
    "Para os tipos de arquivo (Largura fixa e Misto) a posição inicial deve ser numérica e maior que zero!";


// A whole number read from a box or a cell; an empty text is 0, any other
// text that is no number stops the caller with the error report.
int32_t Inteiro(const std::string& texto) {
    // Trimmed first, so a cell holding just spaces counts as empty: "   " gives 0 and " 12 " gives
    // 12.
    const std::string t = rt::Trim(texto);
    return t.empty() ? 0 : rt::CLng(rt::Variant(t));
}

// Packs the outcome of a check with the message for the user. A success carries no message, so
// callers look at Resultado before using Mensagem.
std::shared_ptr<cDPRetorno> Resposta(bool resultado, std::string mensagem = {}) {
    auto r = std::make_shared<cDPRetorno>();
    r->Resultado = resultado;
    r->Mensagem = std::move(mensagem);
    return r;
}

}  // namespace

// Places the controls and wires their handlers. The combos stay empty here and are filled in
// Form_Load.
cadastro_layout_importacao_rastreabilidade::cadastro_layout_importacao_rastreabilidade()
    : Form("cadastro_layout_importacao_rastreabilidade", "Fenrow") {
    SetCaption("Cadastro Layout de importação de rastreabilidade");
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    painel_rodape::Aplica(*this, fraCabecalho, lblTitulo, fraPrincipal, ugbPainel, 9000, 5400);
    lblTitulo.SetCaption("Cadastro Layout de importação de rastreabilidade");
    lblIdentificadorLayout.SetCaption("Id. do Layout");
    lblIdentificadorLayout.Move(120, 120, 1400, 255);
    utxtIdentificadorLayout.Move(120, 360, 1400, 315);
    // The key is never typed: it comes from a loaded layout, from the answer to a save, or goes
    // back to 0 when the screen is cleared.
    utxtIdentificadorLayout.SetEnabled(false);
    utxtIdentificadorLayout.SetText("0");
    lblFornecedor.SetCaption("Fornecedor");
    lblFornecedor.Move(1680, 120, 4000, 255);
    utxtCodigoFornecedor.Move(1680, 360, 1200, 315);
    utxtCodigoFornecedor.SetAlignment(ui::Alignment::Right);
    utxt_NomeFornecedor.Move(3000, 360, 5880, 315);
    utxt_NomeFornecedor.SetEnabled(false);
    lblTipoArquivo.SetCaption("Tipo de arquivo");
    lblTipoArquivo.Move(120, 780, 2400, 255);
    ucboTipoArquivo.Move(120, 1020, 2400, 315);
    ucboTipoArquivo.SetStyle(ui::ComboStyle::DropDownList);
    lblSeparador.SetCaption("Separador");
    lblSeparador.Move(2640, 780, 1200, 255);
    utxtSeparador.Move(2640, 1020, 1200, 315);
    utxtSeparador.SetAlignment(ui::Alignment::Center);
    utxtSeparador.SetMaxLength(5);
    lblTamanhoLinhaValida.SetCaption("Tamanho da linha válida");
    lblTamanhoLinhaValida.Move(3960, 780, 2400, 255);
    utxtTamanhoLinhaValida.Move(3960, 1020, 2400, 315);
    utxtTamanhoLinhaValida.SetAlignment(ui::Alignment::Center);
    utxtTamanhoLinhaValida.SetDigitsOnly(true);
    // Nine digits at most, so the largest size typed is 999999999, which still fits the 32-bit
    // number read from this box at the save.
    utxtTamanhoLinhaValida.SetMaxLength(9);
    fraCampo.SetCaption("Campo");
    fraCampo.Move(120, 1440, 8760, 900);
    ucboTipoCampo.Move(120, 480, 2800, 315);
    ucboTipoCampo.SetStyle(ui::ComboStyle::DropDownList);
    lblNumeroOrdem.SetCaption("Numero Ordem");
    lblNumeroOrdem.Move(3040, 240, 1400, 255);
    utxtNumeroOrdem.Move(3040, 480, 1400, 315);
    lblPosicaoInicial.SetCaption("P. Inicial");
    lblPosicaoInicial.Move(4560, 240, 1400, 255);
    utxtPosicaoInicial.Move(4560, 480, 1400, 315);
    lblPosicaoFinal.SetCaption("P. Final");
    lblPosicaoFinal.Move(6080, 240, 1400, 255);
    utxtPosicaoFinal.Move(6080, 480, 1400, 315);
    // These boxes start at 0 and not blank because the check before the save wants a number in all
    // three, even when no field is being added.
    for (ui::TextBox* t : {&utxtNumeroOrdem, &utxtPosicaoInicial, &utxtPosicaoFinal}) {
        t->SetAlignment(ui::Alignment::Right);
        t->SetText("0");
    }
    ubtAdicionarCampo.SetCaption("Adic.");
    ubtAdicionarCampo.Move(7600, 465, 1000, 345);

    uGradeCampos.Move(120, 2460, 8760, 2820);
    // Both places that add rows give seven values in this same column order. A column moved or
    // inserted here has to be moved there and in the column constants as well.
    uGradeCampos.AddColumn("Sel", "Sel.", 500, ui::Alignment::Center, ui::ColumnKind::Check);
    uGradeCampos.AddColumn("ID", "ID", 700, ui::Alignment::Right);
    uGradeCampos.AddColumn("CodigoCampo", "Código Campo", 1500, ui::Alignment::Right);
    uGradeCampos.AddColumn("NomeCampo", "Nome Campo", 2100);
    uGradeCampos.AddColumn("NumeroOrdem", "Numero Ordem", 1500, ui::Alignment::Right);
    uGradeCampos.AddColumn("PosicaoInicial", "Pos. Inicial", 1200, ui::Alignment::Right);
    uGradeCampos.AddColumn("PosicaoFinal", "Pos. Final", 1200, ui::Alignment::Right);
    // The key belongs to the stored field and the name follows from the field code, so neither is
    // open to typing; the edit handler rewrites the name when the code changes.
    uGradeCampos.SetColumnEditable(kId, false);
    uGradeCampos.SetColumnEditable(kNomeCampo, false);
    uGradeCampos.SetEditable(true);
    // A deleted row needs no further handling here: the save sends the rows still in the grid, and
    // the deleted field is simply not among them.
    uGradeCampos.SetAllowDelete(true);

    painel_rodape::Dispoe({{ubPesquisar, lblF1, "Pesquisar", "F1"},
                                        {ubSalvar, lblF2, "Salvar", "F2"},
                                        {ubtLimpar, lblF3, "Limpar", "F3"},
                                        {ubExcluir, lblF4, "Excluir", "F4"},
                                        {ubtSair, lblF5, "Sair", "F5"}},
                                       1800);
    for (ui::Label* l : {&lblF1, &lblF2, &lblF3, &lblF4, &lblF5}) l->SetForeColor(ui::vbWhite);

    // This box has a handler of its own because Enter has to look the supplier up before the focus
    // moves on.
    utxtCodigoFornecedor.KeyPress = [this](int& KeyAscii) { utxtCodigoFornecedor_KeyPress(KeyAscii); };
    AvancaCom(utxt_NomeFornecedor, {&ucboTipoArquivo});
    // The order of the targets matters. With fixed width the separator is disabled, so Enter goes
    // on to the line size; with the other two types it stops at the separator.
    AvancaCom(ucboTipoArquivo, {&utxtSeparador, &utxtTamanhoLinhaValida});
    mdl_migrado::PassaFoco(ucboTipoArquivo, ui::vbKeyEscape, utxtCodigoFornecedor);
    AvancaCom(utxtSeparador, {&utxtTamanhoLinhaValida});
    AvancaCom(utxtTamanhoLinhaValida, {&ucboTipoCampo});
    // The same rule for a field: the order number comes first where it is enabled, and with fixed
    // width, where it is disabled, Enter lands on the start position.
    AvancaCom(ucboTipoCampo, {&utxtNumeroOrdem, &utxtPosicaoInicial, &ubtAdicionarCampo});
    AvancaCom(utxtNumeroOrdem, {&utxtPosicaoInicial, &ubtAdicionarCampo});
    AvancaCom(utxtPosicaoInicial, {&utxtPosicaoFinal, &ubtAdicionarCampo});
    AvancaCom(utxtPosicaoFinal, {&ubtAdicionarCampo});

    ucboTipoArquivo.Click = [this] { ucboTipoArquivo_ListIndexChange(); };
    ubtAdicionarCampo.Click = [this] { ubtAdicionarCampo_Click(); };
    // The text and the cancel flag are passed on by reference, so the handler's refusal reaches
    // the grid.
    uGradeCampos.AfterEdit = [this](int linha, int coluna, std::string& texto, bool& Cancel) {
        uGradeCampos_AfterEdit(linha, coluna, texto, Cancel);
    };
    ubPesquisar.Click = [this] { ProtegeChamada(Origem("ubPesquisar_Click"), [&] { Pesquisar(0); }); };
    ubSalvar.Click = [this] { ProtegeChamada(Origem("ubSalvar_Click"), [&] { Salvar(); }); };
    ubtLimpar.Click = [this] { ProtegeChamada(Origem("ubtLimpar_Click"), [&] { LimparTela(); }); };
    ubExcluir.Click = [this] { ProtegeChamada(Origem("ubExcluir_Click"), [&] { Excluir(); }); };
    ubtSair.Click = [this] { ProtegeChamada(Origem("ubtSair_Click"), [&] { Unload(); }); };
    // The keys run the buttons' own Click handlers, so a key and a click go through the same guard
    // and the same steps.
    teclas_.Bind(ui::vbKeyF1, ubPesquisar, [this] { ubPesquisar.Click(); })
        .Bind(ui::vbKeyF2, ubSalvar, [this] { ubSalvar.Click(); })
        .Bind(ui::vbKeyF3, ubtLimpar, [this] { ubtLimpar.Click(); })
        .Bind(ui::vbKeyF4, ubExcluir, [this] { ubExcluir.Click(); })
        .Bind(ui::vbKeyF5, ubtSair, [this] { ubtSair.Click(); });
}

cadastro_layout_importacao_rastreabilidade::~cadastro_layout_importacao_rastreabilidade() = default;

// Creates the controller on first use. Form_Unload drops it, so a call after that starts with a
// new one.
cCtrlImportacaoRastLayout& cadastro_layout_importacao_rastreabilidade::Ctrl() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlImportacaoRastLayout>();
    return *ctrl_;
}

// Makes Enter in one control move the focus to the first target able to take it. It sets the
// control's KeyPress, so a second call for the same control replaces the first.
void cadastro_layout_importacao_rastreabilidade::AvancaCom(ui::Control& de, std::initializer_list<ui::Control*> para) {
    // The targets are copied into a vector because the storage behind an initializer_list ends
    // with the call, while the handler runs much later. What is copied are pointers, so the
    // controls must live as long as the handler.
    de.KeyPress = [destinos = std::vector<ui::Control*>(para)](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        // The key is swallowed even when no target can take the focus.
        KeyAscii = 0;
        for (ui::Control* c : destinos)
            if (c->CanTakeFocus()) {
                c->SetFocus();
                return;
            }
    };
}

void cadastro_layout_importacao_rastreabilidade::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        // Filling the field kinds already needs the controller for their names, so this is where
        // it is normally created.
        PreencherComboTipoCampo();
        PreencherComboTipoArquivo();
    });
}

void cadastro_layout_importacao_rastreabilidade::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        // A form can be activated many times while open. Without this guard, coming back from
        // another window would set the key to 0, and a loaded layout would then be saved as a new
        // one.
        if (aberta_) return;
        aberta_ = true;
        if (utxtCodigoFornecedor.CanTakeFocus()) utxtCodigoFornecedor.SetFocus();
        utxtIdentificadorLayout.SetText("0");
    });
}

void cadastro_layout_importacao_rastreabilidade::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        // The key code is cleared just for a key that was handled; other keys go on to the control
        // with the focus.
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

void cadastro_layout_importacao_rastreabilidade::Form_Unload(int&) {
    // Lets the next activation set the first focus and the key again.
    aberta_ = false;
    ctrl_.reset();
}

void cadastro_layout_importacao_rastreabilidade::PreencherComboTipoArquivo() {
    ProtegeChamada(Origem("PreencherComboTipoArquivo"), [&] {
        ucboTipoArquivo.Clear();
        // The enum value travels as item data, and the rest of the screen reads that and not the
        // list position, so the entries could be reordered without changing what is stored.
        for (auto [texto, valor] : {std::pair{"0 - Delimitado", ETipoArquivoLayoutImpRast::Delimitado},
                                    std::pair{"1 - Largura fixa", ETipoArquivoLayoutImpRast::LarguraFixa},
                                    std::pair{"2 - Misto", ETipoArquivoLayoutImpRast::Misto}}) {
            ucboTipoArquivo.AddItem(texto);
            ucboTipoArquivo.SetItemData(ucboTipoArquivo.NewIndex(), static_cast<int32_t>(valor));
        }
        // Leaves a type selected from the start; building the layout for a save reads the item
        // data of the selection without testing for none.
        ucboTipoArquivo.SetListIndex(0);
    });
}

void cadastro_layout_importacao_rastreabilidade::PreencherComboTipoCampo() {
    ProtegeChamada(Origem("PreencherComboTipoCampo"), [&] {
        ucboTipoCampo.Clear();
        // Walks the enum as whole numbers, both ends included, so the kinds must stay consecutive.
        // A kind added after the last one named here is not offered until this bound is raised.
        for (int32_t tipo = static_cast<int32_t>(ETipoCampoLayoutImpRast::CodigoProduto);
             tipo <= static_cast<int32_t>(ETipoCampoLayoutImpRast::QtdeUnidade); ++tipo) {
            ucboTipoCampo.AddItem(std::to_string(tipo) + " - " + Ctrl().ObterNomeCampo(tipo));
            ucboTipoCampo.SetItemData(ucboTipoCampo.NewIndex(), tipo);
        }
        ucboTipoCampo.SetListIndex(0);
    });
}

// True also while no type is selected, which skips the position checks. The mixed type is not
// delimited in this sense: it uses the separator and the positions together.
bool cadastro_layout_importacao_rastreabilidade::Delimitado() const {
    return ucboTipoArquivo.ListIndex() < 0 ||
           ucboTipoArquivo.ItemData(ucboTipoArquivo.ListIndex()) ==
               static_cast<int32_t>(ETipoArquivoLayoutImpRast::Delimitado);
}

void cadastro_layout_importacao_rastreabilidade::ucboTipoArquivo_ListIndexChange() {
    ProtegeChamada(Origem("ucboTipoArquivo_ListIndexChange"), [&] {
        if (ucboTipoArquivo.ListIndex() < 0) return;
        const auto tipo = static_cast<ETipoArquivoLayoutImpRast>(ucboTipoArquivo.ItemData(ucboTipoArquivo.ListIndex()));
        // Delimited enables separator and order number, fixed width enables the two positions, and
        // mixed enables all four.
        const bool comSeparador = tipo != ETipoArquivoLayoutImpRast::LarguraFixa;
        const bool comPosicoes = tipo != ETipoArquivoLayoutImpRast::Delimitado;
        // Values typed under the former type are dropped, so a box about to be disabled can't
        // carry an old number into the next field added. The separator's text and the rows in the
        // grid are left alone.
        for (ui::TextBox* t : {&utxtNumeroOrdem, &utxtPosicaoInicial, &utxtPosicaoFinal}) t->SetText("0");
        utxtSeparador.SetEnabled(comSeparador);
        utxtNumeroOrdem.SetEnabled(comSeparador);
        utxtPosicaoInicial.SetEnabled(comPosicoes);
        utxtPosicaoFinal.SetEnabled(comPosicoes);
    });
}

void cadastro_layout_importacao_rastreabilidade::utxtCodigoFornecedor_KeyPress(int& KeyAscii) {
    ProtegeChamada(Origem("utxtCodigoFornecedor_KeyPress"), [&] {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        const std::string texto = rt::Trim(utxtCodigoFornecedor.Text());
        // A code past 32 bits is named and nothing is looked up.
        if (texto_numerico::Numerico(texto) && !numero_caixa::Cabe(utxtCodigoFornecedor, rt::CDbl(rt::Variant(texto)),
                                                  "Fornecedor", INT32_MIN, INT32_MAX))
            return;
        // The answer is not used: the text left in the box decides below whether the focus moves
        // on.
        fornecedor_.Procura();
        // Answered, the entry goes on; a lookup left without a choice
        // emptied the boxes and the focus stays.
        if (!rt::Trim(utxtCodigoFornecedor.Text()).empty() && ucboTipoArquivo.CanTakeFocus())
            ucboTipoArquivo.SetFocus();
    });
}

// Fills both supplier boxes from the controller's answer and tells whether a real supplier was
// found. An error inside counts as not found.
bool cadastro_layout_importacao_rastreabilidade::BuscaFornecedor() {
    return ProtegeChamada(Origem("BuscaFornecedor"), false, [&] {
        const std::string texto = rt::Trim(utxtCodigoFornecedor.Text());
        const bool numerico = texto_numerico::Numerico(texto);
        // Tested as a double before the conversion to 32 bits, where 3000000000 would not fit. The
        // boxes stay as typed. The limit is on the absolute value, so -2147483648 is turned away
        // as well.
        if (numerico && std::abs(rt::CDbl(rt::Variant(texto))) > INT32_MAX) return false;
        // Blank text or letters are sent as code 0.
        const int32_t codigo = numerico ? rt::CLng(rt::Variant(texto)) : 0;
        auto fornecedor = Ctrl().ConsultarFornecedor(codigo);
        if (fornecedor && !fornecedor->Codigo.empty()) {
            utxtCodigoFornecedor.SetText(fornecedor->Codigo);
            utxt_NomeFornecedor.SetText(fornecedor->Descricao);
            // A code that names no supplier comes back as supplier 0,
            // without a name.
            return !fornecedor_.SemCodigo();
        }
        // No answer, or one without a code, empties both boxes, so an old name can't remain beside
        // a code it does not belong to.
        utxtCodigoFornecedor.SetText("");
        utxt_NomeFornecedor.SetText("");
        return false;
    });
}

// Decides whether a field kind may go into the grid. It serves the add button and the edit of a
// code cell; the second passes its own row as the one to leave out.
std::shared_ptr<cDPRetorno> cadastro_layout_importacao_rastreabilidade::ValidarAdicaoCampo(int32_t tipoCampo,
                                                                                          int linhaIgnorada) {
    // The fallback is a null answer, so callers test the pointer before Resultado: null means the
    // check itself broke off, not that the field was refused.
    return ProtegeChamada(Origem("ValidarAdicaoCampo"), std::shared_ptr<cDPRetorno>(), [&] {
        if (!Delimitado()) {
            if (!texto_numerico::Numerico(utxtPosicaoInicial.Text()))
                return Resposta(false,
                                "Para os tipos de arquivo (Largura fixa e Misto) a posição inicial deve ser numérica!");
            // Positions count from 1, so 0 and negative numbers are refused.
            if (rt::Val(rt::Trim(utxtPosicaoInicial.Text())) < 1)
                return Resposta(
                    false, "Para os tipos de arquivo (Largura fixa e Misto) a posição inicial deve ser maior que zero!");
        }
        const std::string tipo = std::to_string(tipoCampo);
        for (int l = uGradeCampos.RowBase(); l < uGradeCampos.RowBase() + uGradeCampos.DataRowCount(); ++l) {
            // Without this, typing a row's own code again would be taken for a duplicate of
            // itself.
            if (l == linhaIgnorada) continue;
            const std::string celula = rt::Trim(uGradeCampos.CellText(l, kCodigoCampo));
            if (!celula.empty() && celula == tipo)
                return Resposta(false, "O campo " + Ctrl().ObterNomeCampo(tipoCampo) + " já foi lançado!");
        }
        return Resposta(true);
    });
}

void cadastro_layout_importacao_rastreabilidade::ubtAdicionarCampo_Click() {
    ProtegeChamada(Origem("ubtAdicionarCampo_Click"), [&] {
        if (ucboTipoCampo.ListIndex() < 0) return;
        const int32_t tipo = ucboTipoCampo.ItemData(ucboTipoCampo.ListIndex());
        // With -1 there is no row to leave out: the new field is compared with all those listed.
        auto r = ValidarAdicaoCampo(tipo, -1);
        if (!r) return;
        if (!r->Resultado) {
            cErros().Alerta(r->Mensagem, 48);
            return;
        }
        // Key 0 marks a field not stored yet; the real key appears when the layout is read back
        // after the save.
        uGradeCampos.AddRow({"", "0", std::to_string(tipo), Ctrl().ObterNomeCampo(tipo), utxtNumeroOrdem.Text(),
                             utxtPosicaoInicial.Text(), utxtPosicaoFinal.Text()});
        // Moves on to the next kind and wraps at the end, so fields can be entered one after
        // another: with 5 kinds, index 4 gives (4 + 1) % 5 = 0. The count can't be 0 here, since a
        // kind is selected.
        ucboTipoCampo.SetListIndex((ucboTipoCampo.ListIndex() + 1) % ucboTipoCampo.ListCount());
        for (ui::TextBox* t : {&utxtNumeroOrdem, &utxtPosicaoInicial, &utxtPosicaoFinal}) t->SetText("0");
        if (ucboTipoCampo.CanTakeFocus()) ucboTipoCampo.SetFocus();
    });
}

void cadastro_layout_importacao_rastreabilidade::uGradeCampos_AfterEdit(int linha, int coluna, std::string& texto,
                                                                        bool& Cancel) {
    ProtegeChamada(Origem("uGradeCampos_AfterEdit"), [&] {
        if (coluna == kCodigoCampo) {
            // A kind that names no field is no kind either.
            const std::string t = rt::Trim(texto);
            // The test for a number comes first, so letters never reach the conversion. A number
            // without a field name is treated as unknown.
            const bool conhecido = texto_numerico::Numerico(t) && !Ctrl().ObterNomeCampo(rt::CLng(rt::Variant(t))).empty();
            auto r = conhecido ? ValidarAdicaoCampo(rt::CLng(rt::Variant(t)), linha) : nullptr;
            if (!r || !r->Resultado) {
                Cancel = true;
                return;
            }
            // Keeps the name in step with the new code, since that column can't be edited by hand.
            uGradeCampos.SetCellText(linha, kNomeCampo, Ctrl().ObterNomeCampo(rt::CLng(rt::Variant(t))));
        } else if (coluna == kPosicaoInicial) {
            // Just numbers below 1 are refused at this point. Letters pass, and the check before
            // the save stops them, because Val reads them as 0.
            if (!Delimitado() && texto_numerico::Numerico(texto) && rt::Val(rt::Trim(texto)) < 1) {
                cErros().Alerta(kPosicaoInvalida, 48);
                Cancel = true;
            }
        }
    });
}

// The search button passes 0, which leaves the choice of the layout to the controller's lookup.
void cadastro_layout_importacao_rastreabilidade::Pesquisar(int32_t lngIdentificador) {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        auto layout = Ctrl().ObterLayoutImpRast(lngIdentificador);
        // A lookup left without a choice answers an empty layout: the screen
        // keeps what it shows.
        if (layout && layout->Identificador > 0) PreencherTela(*layout);
    });
}

void cadastro_layout_importacao_rastreabilidade::PreencherTela(const cDPLayoutImportacaoRast& layout) {
    ProtegeChamada(Origem("PreencherTela"), [&] {
        utxtIdentificadorLayout.SetText(std::to_string(layout.Identificador));
        utxtCodigoFornecedor.SetText(std::to_string(layout.Fornecedor()->Codigo));
        utxt_NomeFornecedor.SetText(layout.Fornecedor()->DPPessoa()->RazaoSocial);
        const int indice = ucboTipoArquivo.IndexOfItemData(layout.TipoArquivo);
        // A stored type that the combo does not list gives a negative index, and the type already
        // selected stays.
        if (indice >= 0) ucboTipoArquivo.SetListIndex(indice);
        utxtSeparador.SetText(layout.SeparadorCampos);
        utxtTamanhoLinhaValida.SetText(std::to_string(layout.TamanhoLinhaValida));
        PreencherGradeCampos(layout.Campos());
    });
}

void cadastro_layout_importacao_rastreabilidade::PreencherGradeCampos(const std::shared_ptr<rt::Collection>& campos) {
    ProtegeChamada(Origem("PreencherGradeCampos"), [&] {
        uGradeCampos.SetRedraw(false);
        uGradeCampos.RemoveAllRows();
        // The collection counts from 1. With no collection the loop does not run and the grid is
        // left empty.
        for (int32_t i = 1; campos && i <= campos->Count(); ++i) {
            auto c = campos->ItemAs<cDPLayoutImportacaoRastCampo>(rt::Variant(i));
            uGradeCampos.AddRow({"", std::to_string(c->Identificador), std::to_string(c->CodigoCampo),
                                 Ctrl().ObterNomeCampo(c->CodigoCampo), std::to_string(c->NumeroOrdem),
                                 std::to_string(c->PosicaoInicial), std::to_string(c->PosicaoFinal)});
        }
        uGradeCampos.SetRedraw(true);
        uGradeCampos.Refresh();
    });
}

// Turns each grid row into a field object, in grid order. It has no guard of its own: a cell with
// text that is no number raises an error that ends the save before the controller is called.
std::shared_ptr<rt::Collection> cadastro_layout_importacao_rastreabilidade::ObterColecaoCamposDaTela() {
    auto campos = std::make_shared<rt::Collection>();
    const int base = uGradeCampos.RowBase();
    for (int i = 1; i <= uGradeCampos.DataRowCount(); ++i) {
        // The collection key counts from 1 while grid rows start at the base: with base 2, the
        // third field is read from row 4.
        const int l = base + i - 1;
        auto c = std::make_shared<cDPLayoutImportacaoRastCampo>();
        c->Identificador = Inteiro(uGradeCampos.CellText(l, kId));
        c->CodigoCampo = Inteiro(uGradeCampos.CellText(l, kCodigoCampo));
        c->NomeCampo = uGradeCampos.CellText(l, kNomeCampo);
        c->NumeroOrdem = Inteiro(uGradeCampos.CellText(l, kNumeroOrdem));
        c->PosicaoInicial = Inteiro(uGradeCampos.CellText(l, kPosicaoInicial));
        c->PosicaoFinal = Inteiro(uGradeCampos.CellText(l, kPosicaoFinal));
        campos->Add(rt::Variant(rt::ObjectPtr(c)), rt::Variant(std::to_string(i)));
    }
    return campos;
}

// Builds a fresh layout from the screen. It expects ValidarCampos to have passed and a file type
// to be selected, and its conversion errors also go up to Salvar.
std::shared_ptr<cDPLayoutImportacaoRast> cadastro_layout_importacao_rastreabilidade::PreencherObjetoLayoutDaTela() {
    auto layout = std::make_shared<cDPLayoutImportacaoRast>();
    layout->Identificador = Inteiro(utxtIdentificadorLayout.Text());
    layout->Fornecedor()->Codigo = Inteiro(utxtCodigoFornecedor.Text());
    layout->Fornecedor()->DPPessoa()->RazaoSocial = utxt_NomeFornecedor.Text();
    layout->TipoArquivo = static_cast<int16_t>(ucboTipoArquivo.ItemData(ucboTipoArquivo.ListIndex()));
    layout->SeparadorCampos = utxtSeparador.Text();
    // A blank line size is stored as 0.
    layout->TamanhoLinhaValida = Inteiro(utxtTamanhoLinhaValida.Text());
    layout->Campos(ObterColecaoCamposDaTela());
    return layout;
}

// Stops at the first failing check, so the user sees one message at a time. An error during the
// checks counts as a refusal.
bool cadastro_layout_importacao_rastreabilidade::ValidarCampos() {
    return ProtegeChamada(Origem("ValidarCampos"), false, [&] {
        // Shows the message and gives back false, so each check below can refuse in a single
        // return.
        auto recusa = [](const char* texto) {
            cErros().Alerta(texto, 48);
            return false;
        };
        // The name is required too: its box is disabled, so a name there comes from a lookup or a
        // loaded layout and not from typing.
        if (!texto_numerico::Numerico(utxtCodigoFornecedor.Text()) || rt::Trim(utxt_NomeFornecedor.Text()).empty())
            return recusa("Fornecedor inválido!");
        if (rt::Trim(utxtIdentificadorLayout.Text()).empty()) return recusa("Identificador do layout inválido!");
        // The file is split by the separator wherever it is asked for.
        if (utxtSeparador.Enabled() && utxtSeparador.Text().empty()) return recusa("Separador inválido!");
        // The three entry boxes must hold numbers even though the layout is built from the grid
        // alone. Their resting value 0 passes.
        if (!texto_numerico::Numerico(utxtNumeroOrdem.Text())) return recusa("Numero ordem inválido!");
        if (!texto_numerico::Numerico(utxtPosicaoInicial.Text())) return recusa("Posição inicial inválida!");
        if (!texto_numerico::Numerico(utxtPosicaoFinal.Text())) return recusa("Posição final inválida!");
        if (uGradeCampos.DataRowCount() == 0) return recusa("Nenhum campo informado!");
        // Repeats the position check over the whole grid, because rows may have been added while
        // another file type was selected. A row added on screen has key "0", which is not blank,
        // so it is checked as well.
        if (!Delimitado())
            for (int l = uGradeCampos.RowBase(); l < uGradeCampos.RowBase() + uGradeCampos.DataRowCount(); ++l)
                if (!rt::Trim(uGradeCampos.CellText(l, kId)).empty() &&
                    rt::Val(rt::Trim(uGradeCampos.CellText(l, kPosicaoInicial))) < 1)
                    return recusa(kPosicaoInvalida);
        return true;
    });
}

void cadastro_layout_importacao_rastreabilidade::Salvar() {
    ProtegeChamada(Origem("Salvar"), [&] {
        // A supplier typed and not looked up is looked up now, as Enter does
        // (one that names nothing is refused), so the layout is stored under
        // a registered supplier. What is no supplier's code (blank, 0,
        // letters) opens no picker here: the field check refuses it.
        if (texto_numerico::Numerico(utxtCodigoFornecedor.Text()) && !fornecedor_.SemCodigo() &&
            !fornecedor_.Confirmado())
            return;
        if (!ValidarCampos()) return;
        auto layout = PreencherObjetoLayoutDaTela();
        auto r = Ctrl().SalvarLayoutImportacao(layout);
        // On a failed save the screen keeps what was typed, and the key box is not touched.
        if (!r || !r->Resultado) return;
        // Written before the read back, so if that finds nothing, the next save still carries the
        // key of the stored layout and not 0.
        utxtIdentificadorLayout.SetText(std::to_string(r->CodigoRegistro));
        // Read back, so the new fields show the keys they were stored under.
        int32_t chave = r->CodigoRegistro;
        if (auto lido = Ctrl().ObterLayoutImpRast(chave); lido && lido->Identificador > 0) PreencherTela(*lido);
    });
}

void cadastro_layout_importacao_rastreabilidade::Excluir() {
    ProtegeChamada(Origem("Excluir"), [&] {
        const std::string texto = rt::Trim(utxtIdentificadorLayout.Text());
        if (!texto_numerico::Numerico(texto)) {
            cErros().Alerta("Layout inválido!", 48);
            return;
        }
        const int32_t chave = rt::CLng(rt::Variant(texto));
        // Key 0 is a layout that was never stored, so there is nothing to delete.
        if (chave == 0) return;
        auto r = Ctrl().ExcluirLayout(chave);
        // The screen is cleared after a confirmed deletion; otherwise the layout stays in view
        // with its key.
        if (r && r->Resultado) LimparTela();
    });
}

// Returns the screen to a new layout. The file type is kept, so the boxes it enabled or disabled
// still match it.
void cadastro_layout_importacao_rastreabilidade::LimparTela() {
    ProtegeChamada(Origem("LimparTela"), [&] {
        utxtIdentificadorLayout.SetText("0");
        for (ui::TextBox* t : {&utxtCodigoFornecedor, &utxt_NomeFornecedor, &utxtSeparador, &utxtTamanhoLinhaValida})
            t->SetText("");
        // Back to 0 and not blank, as the check before the save needs numbers here.
        for (ui::TextBox* t : {&utxtNumeroOrdem, &utxtPosicaoInicial, &utxtPosicaoFinal}) t->SetText("0");
        // The guard covers a combo that was never filled, where there is no first entry to select.
        if (ucboTipoCampo.ListCount() > 0) ucboTipoCampo.SetListIndex(0);
        uGradeCampos.RemoveAllRows();
    });
}
