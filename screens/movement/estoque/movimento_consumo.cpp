/*
 * Drives the entry and viewing of one own-consumption movement. In insert mode a typed code is
 * looked up, checked with its quantity and appended to the grid, and saving turns header and grid
 * into a domain object that the controller checks and stores, then prints it and clears the
 * screen. In view mode each activation reloads the movement named by the identifier box, which can
 * then be printed or deleted. The grid is the only store of the launched items until
 * preencheColecaoItens reads them back. The flag bolInserir separates the two modes, and
 * encontrado_ ties the product boxes to the last successful lookup.
 */
#include <screens/movement/estoque/movimento_consumo.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/estoque/GradeItensConsumo.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/NumeroDigitado.h>
#include <controllers/estoque/cCtrlMovimentacaoConsumo.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdRelatorios.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/estoque/cDPItemMovimentacaoConsumo.h>
#include <domain/estoque/cDPMovimentacaoConsumo.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cctype>
#include <limits>

HOLVEX_REGISTRA_TELA(movimento_consumo);

namespace {

// Four decimal places, shared by the available stock and the typed quantity so that both read
// alike: 12 is shown with four zeros after the decimal separator.
constexpr const char* kQuantidade = "##,###,##0.0000";
// The text of an untouched date mask. It has to agree with the mask and prompt character set in
// the constructor.
constexpr const char* kDataVazia = "__/__/____";

// A typed quantity in the workstation's number format; none when it is no number.
// Read strictly ("12.5" is no quantity, never 125); either sign, so that the
// screen's own check names a quantity of zero or less.
bool LeQuantidade(const std::string& texto, double& valor) {
    // The value is dereferenced only after Aceita, and a refused text leaves valor untouched,
    // which is why callers start it at 0.
    const auto lida = numero_digitado::Le(texto, numero_digitado::ValorComSinal("Quantidade"));
    if (!lida.Aceita()) return false;
    valor = lida.valor->ToDouble();
    return true;
}

// "dd/mm/yyyy" as a calendar date; false for an incomplete text or one
// that names no day (31/02/2024).
bool LeData(const std::string& texto, rt::Date& data) {
    // Length and separators are tested first, so the fixed positions used below exist. An
    // incomplete mask still has ten characters and both slashes, and falls at the digit test
    // because of its prompts.
    if (texto.size() != 10 || texto[2] != '/' || texto[5] != '/') return false;
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(texto[i]))) return false;
    // With digits alone in these positions, stoi cannot throw here.
    const int dia = std::stoi(texto.substr(0, 2)), mes = std::stoi(texto.substr(3, 2)),
              ano = std::stoi(texto.substr(6));
    // Years below 100 are refused, so 0024 is not taken as a year. The upper limit of the day is
    // left to the comparison below.
    if (mes < 1 || mes > 12 || dia < 1 || ano < 100) return false;
    // The serial date is taken apart again to prove the day exists: 31/02 does not come back as
    // day 31 of month 2, so it is refused. By then data has been written, so a caller may use it
    // only when the result is true.
    data = rt::DateSerial(ano, mes, dia);
    return rt::Day(data) == dia && rt::Month(data) == mes;
}

}  // namespace

movimento_consumo::movimento_consumo() {
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 11400, 7800);
    // Each string serves as both key and caption. ativaControles and Toolbar1_ButtonClick find the
    // buttons by these exact keys, so a renamed key must change there too.
    for (const char* botao : {"Excluir", "Imprimir", "Salvar", "Limpa Tela", "Sair"})
        Toolbar1.AddButton(botao, botao);
    Toolbar1.SetImageList(&imgToolbar);
    Toolbar1.Move(0, 0, 11400, 840);

    fraIdentificacao.SetCaption("Identificação");
    fraIdentificacao.Move(120, 900, 11100, 1380);
    txt_identificador.SetContainer(fraIdentificacao);
    lblMovimento.SetCaption("Movimento");
    lblMovimento.Move(120, 255, 1200, 240);
    // The user cannot type here, but the text matters: Form_Activate reads it as the movement to
    // load, and preencheObjeto as the movement's identifier, with empty meaning 0.
    txt_identificador.SetEnabled(false);
    txt_identificador.SetAlignment(ui::Alignment::Right);
    txt_identificador.Move(120, 495, 1200, 315);
    lblResponsavel.SetCaption("Responsável");
    lblResponsavel.Move(1440, 255, 1200, 240);
    txt_codigoResponsavel.SetEnabled(false);
    txt_codigoResponsavel.SetAlignment(ui::Alignment::Right);
    txt_codigoResponsavel.Move(1440, 495, 900, 315);
    txt_nomeResponsavel.SetEnabled(false);
    txt_nomeResponsavel.Move(2400, 495, 3600, 315);
    lblDataEmissao.SetCaption("Data de Emissão");
    lblDataEmissao.Move(6120, 255, 1500, 240);
    msk_dataEmissao.SetMask("##/##/####");
    msk_dataEmissao.SetPromptChar("_");
    msk_dataEmissao.SetFormat("dd/MM/yyyy");
    msk_dataEmissao.Move(6120, 495, 1300, 315);
    lblObservacoes.SetCaption("Observações");
    lblObservacoes.Move(120, 840, 1500, 240);
    txt_observacoes.Move(1440, 840, 9500, 315);

    fraItens.SetCaption("Itens");
    fraItens.Move(120, 2340, 11100, 1080);
    lblProduto.SetCaption("Produto");
    lblProduto.Move(120, 255, 1200, 240);
    txt_codigoProduto.SetAlignment(ui::Alignment::Right);
    txt_codigoProduto.Move(120, 495, 1500, 315);
    txt_nomeProduto.SetEnabled(false);
    txt_nomeProduto.Move(1680, 495, 4500, 315);
    lblUnidade.SetCaption("UN");
    lblUnidade.Move(6240, 255, 600, 240);
    txt_unidade.SetEnabled(false);
    txt_unidade.SetAlignment(ui::Alignment::Center);
    txt_unidade.Move(6240, 495, 600, 315);
    lblQuantidade.SetCaption("Quantidade");
    lblQuantidade.Move(6900, 255, 1300, 240);
    txt_quantidade.SetAlignment(ui::Alignment::Right);
    txt_quantidade.Move(6900, 495, 1300, 315);
    lbl_informacaoQuantidade.SetCaption("Quantidade Disponível:");
    lbl_informacaoQuantidade.SetFontBold(true);
    lbl_informacaoQuantidade.SetAlignment(ui::Alignment::Right);
    lbl_informacaoQuantidade.Move(8280, 780, 2700, 240);
    cmd_lancar.SetPicture("ADICIONAR");  // a picture, no caption
    cmd_lancar.Move(8280, 420, 500, 375);
    gradeProdutos.Move(120, 3480, 11100, 3900);

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
    cmd_lancar.Click = [this] { lancaProdutoNaGrade(); };
    // The pointers are to members of this form and are captured by value, so each handler keeps
    // its own control after the loop ends.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&msk_dataEmissao, &txt_codigoResponsavel, &txt_observacoes,
                                                              &txt_codigoProduto, &txt_quantidade}) {
        c->GotFocus = [this, c] { mudaCorCampo(*c, true); };
        c->LostFocus = [this, c] { mudaCorCampo(*c, false); };
    }
    // This and the next handler replace the ones the loop has just set, so they must come after it
    // and restore the colour themselves.
    txt_observacoes.LostFocus = [this] {
        mudaCorCampo(txt_observacoes, false);
        txt_observacoes.SetText(rt::UCase(txt_observacoes.Text()));
    };
    txt_quantidade.LostFocus = [this] {
        mudaCorCampo(txt_quantidade, false);
        double valor = 0;
        // A text that is no quantity stays as typed, so the user can correct it when the later
        // checks refuse it.
        if (LeQuantidade(txt_quantidade.Text(), valor)) txt_quantidade.SetText(rt::Format(rt::Variant(valor), kQuantidade));
    };
    // Enter walks through the header from the date to the observation and on to the product code.
    mdl_migrado::PassaFoco(msk_dataEmissao, ui::vbKeyReturn, txt_observacoes);
    mdl_migrado::PassaFoco(txt_codigoResponsavel, ui::vbKeyReturn, msk_dataEmissao);
    mdl_migrado::PassaFoco(txt_observacoes, ui::vbKeyReturn, txt_codigoProduto);
    txt_codigoProduto.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        // Zeroing the key consumes the Enter. Procura then leads to localizaProduto, the function
        // given to produto_ in its declaration.
        KeyAscii = 0;
        produto_.Procura();
    };
    txt_quantidade.KeyPress = [this](int& KeyAscii) { txt_quantidade_KeyPress(KeyAscii); };
}

movimento_consumo::~movimento_consumo() = default;

// Builds the label each guarded routine passes to ProtegeChamada: the form's caption, a dash and
// the routine's name.
std::string movimento_consumo::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// The controller is created on first use and kept, so all operations of the open screen share one.
// Form_Unload drops it, and a call after that would build another.
cCtrlMovimentacaoConsumo& movimento_consumo::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlMovimentacaoConsumo>();
    return *ctrl_;
}

// The user has to be fetched before preencheUsuario shows it. ativaControles comes last because
// formataGradeProdutos turns row deletion off, and the mode then decides whether it is allowed.
void movimento_consumo::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        empresa_ = Controlador().carregaDPEmpresa();
        usuario_ = Controlador().carregaDPUsuario();
        formataGradeProdutos();
        preencheUsuario();
        ativaControles(bolInserir);
    });
}

void movimento_consumo::formataGradeProdutos() {
    ProtegeChamada(Origem("formataGradeProdutos"), [&] {
        FormataGradeItensConsumo(gradeProdutos);
        gradeProdutos.SetAllowDelete(false);
    });
}

void movimento_consumo::preencheUsuario() {
    // Without a user the boxes are not filled. An empty code box later makes validaMovimento
    // refuse the movement.
    if (!usuario_) return;
    txt_codigoResponsavel.SetText(std::to_string(usuario_->Codigo));
    txt_nomeResponsavel.SetText(usuario_->Nome);
}

// True opens the screen for entry: saving, both frames and the deletion of grid rows. False leaves
// deleting and printing instead, so a stored movement cannot be edited. Clearing and leaving stay
// possible in both modes. The buttons are dereferenced without a test, so each key must be one
// added in the constructor.
void movimento_consumo::ativaControles(bool bolAtivar) {
    ProtegeChamada(Origem("ativaControles"), [&] {
        Toolbar1.ButtonByKey("Excluir")->SetEnabled(!bolAtivar);
        Toolbar1.ButtonByKey("Imprimir")->SetEnabled(!bolAtivar);
        Toolbar1.ButtonByKey("Salvar")->SetEnabled(bolAtivar);
        Toolbar1.ButtonByKey("Limpa Tela")->SetEnabled(true);
        Toolbar1.ButtonByKey("Sair")->SetEnabled(true);
        fraIdentificacao.SetEnabled(bolAtivar);
        fraItens.SetEnabled(bolAtivar);
        gradeProdutos.SetAllowDelete(bolAtivar);
    });
}

// Gives the focused field a yellow background and selects its text, so that typing replaces it; on
// leaving, the window colour returns. Only text boxes and masked boxes are handled, and another
// kind of control passes through unchanged.
void movimento_consumo::mudaCorCampo(ui::Control& Campo, bool bolfoco) {
    const ui::Color cor = bolfoco ? ui::RGB(255, 255, 0) : ui::vbWindowBackground;
    if (auto* texto = dynamic_cast<ui::TextBox*>(&Campo)) {
        texto->SetBackColor(cor);
        if (bolfoco) texto->SelectAll();
    } else if (auto* mascara = dynamic_cast<ui::MaskEdBox*>(&Campo)) {
        mascara->SetBackColor(cor);
        if (bolfoco) mascara->SelectAll();
    }
}

// In view mode every activation reads the movement again (the return from
// the printout included).
void movimento_consumo::Form_Activate() {
    // Insert mode and an empty identifier both leave the screen as it is, so rows launched but not
    // yet saved survive a new activation.
    if (bolInserir || rt::Trim(txt_identificador.Text()).empty()) return;
    ProtegeChamada(Origem("Form_Activate"), [&] { carregaMovimento(rt::CLng(rt::Variant(txt_identificador.Text()))); });
}

// Fills header and grid from the stored movement. When none is found it returns before touching a
// field, so the date can stay empty, a case validaMovimento allows for when it moves the focus.
void movimento_consumo::carregaMovimento(int32_t identificador) {
    ProtegeChamada(Origem("carregaMovimento"), [&] {
        auto movimento = Controlador().obtenhaMovimentoConsumo(identificador);
        if (!movimento) return;
        txt_codigoResponsavel.SetText(std::to_string(movimento->DPUsuario()->Codigo));
        txt_nomeResponsavel.SetText(movimento->DPUsuario()->Nome);
        msk_dataEmissao.SetText(rt::Format(rt::Variant(movimento->DataEmissao), "dd/mm/yyyy"));
        txt_observacoes.SetText(movimento->Observacao);
        // The old rows go before the items are fetched, so a movement without an item collection
        // shows an empty grid and not the previous rows.
        gradeProdutos.RemoveAllRows();
        auto itens = Controlador().obtenhaItensConsumo(movimento);
        if (!itens) return;
        preencheGradeProdutos(itens, 1, true);
    });
}

// Serves two callers: carregaMovimento replaces the content starting at 1, and lancaProdutoNaGrade
// appends after the existing rows. A null collection adds nothing, though limpa still empties the
// grid.
void movimento_consumo::preencheGradeProdutos(const std::shared_ptr<rt::Collection>& itens, int primeiraLinha,
                                              bool limpa) {
    ProtegeChamada(Origem("preencheGradeProdutos"), [&] {
        if (limpa) gradeProdutos.RemoveAllRows();
        if (itens) PreencheGradeItensConsumo(gradeProdutos, *itens, primeiraLinha, false);
    });
}

// On success the box takes the code as the product holds it, and encontrado_ takes the same
// string, so verificaIntegridadeItem can compare the two exactly. On failure encontrado_ keeps the
// earlier code, and a different typed code then fails that comparison.
bool movimento_consumo::localizaProduto() {
    return ProtegeChamada(Origem("localizaProduto"), false, [&] {
        const std::string digitado = txt_codigoProduto.Text();
        // The lookup gets its own string, so the alert below quotes the text exactly as typed.
        std::string codigo = digitado;
        auto produto = Controlador().obtenhaProdutoConsumo(codigo);
        if (produto && !produto->Codigo.empty()) {
            encontrado_ = produto->Codigo;
            txt_codigoProduto.SetText(produto->Codigo);
            txt_nomeProduto.SetText(produto->Descricao);
            txt_unidade.SetText(produto->DPUnidade()->Unidade);
            lbl_informacaoQuantidade.SetCaption(
                "Quantidade Disponível: " + rt::Format(rt::Variant(produto->DPEstoque()->Quantidade), kQuantidade));
            if (mdl_migrado::ComponentePodeReceberFoco(txt_quantidade)) txt_quantidade.SetFocus();
            return true;
        }
        cErros().Alerta("Produto Código: " + digitado + " não localizado como Consumo!", dlg::vbExclamation);
        if (mdl_migrado::ComponentePodeReceberFoco(txt_codigoProduto)) txt_codigoProduto.SetFocus();
        return false;
    });
}

// Enter goes on to the launch button only with a quantity above zero; otherwise the focus returns
// to the box. This merely guides the keyboard: the button can also be clicked directly, so
// lancaProdutoNaGrade checks the quantity again.
void movimento_consumo::txt_quantidade_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    ProtegeChamada(Origem("txt_quantidade_KeyPress"), [&] {
        double valor = 0;
        if (LeQuantidade(txt_quantidade.Text(), valor) && valor > 0) {
            if (mdl_migrado::ComponentePodeReceberFoco(cmd_lancar)) cmd_lancar.SetFocus();
            return;
        }
        cErros().Alerta("Informe uma quantidade válida para o produto!", dlg::vbCritical);
        if (mdl_migrado::ComponentePodeReceberFoco(txt_quantidade)) txt_quantidade.SetFocus();
    });
}

bool movimento_consumo::verificaIntegridadeItem() {
    double valor = 0;
    if (!LeQuantidade(txt_quantidade.Text(), valor)) {
        cErros().Alerta("Informe uma quantidade válida!", dlg::vbCritical);
        if (mdl_migrado::ComponentePodeReceberFoco(txt_quantidade)) txt_quantidade.SetFocus();
        return false;
    }
    // A quantity of zero or less would put stock back instead of taking it
    // out. A code that is not the consumption product found last (not
    // found, or typed over it) would launch another product under its
    // description.
    const bool semQuantidade = valor <= 0;
    // The empty text needs its own test: after limpaCamposProduto encontrado_ is empty as well,
    // and the two would compare as equal.
    const bool semProduto = txt_codigoProduto.Text().empty() || txt_codigoProduto.Text() != encontrado_;
    if (semProduto || semQuantidade) {
        cErros().Alerta("Dados Inválidos para o lançamento do produto!", dlg::vbCritical);
        if (mdl_migrado::ComponentePodeReceberFoco(txt_codigoProduto)) txt_codigoProduto.SetFocus();
        return false;
    }
    return true;
}

// Keeps each product to one row, so a second launch of the same code is refused rather than added
// to the first quantity. The comparison is of exact text. Rows are counted from RowBase, since the
// first index need not be 0, and rows without data are skipped.
bool movimento_consumo::verificaProdutoJaLancado() {
    const std::string codigo = txt_codigoProduto.Text();
    auto& g = gradeProdutos;
    for (int l = g.RowBase(); l < g.RowBase() + g.Rows(); ++l) {
        if (g.IsDataRow(l) && g.CellText(l, "Codigo") == codigo) {
            cErros().Alerta("Produto código: " + codigo + " já lançado na grade!", dlg::vbExclamation);
            return true;
        }
    }
    return false;
}

void movimento_consumo::lancaProdutoNaGrade() {
    ProtegeChamada(Origem("lancaProdutoNaGrade"), [&] {
        // The order matters. Confirmado comes first because it may still run the lookup that fills
        // encontrado_ and the description, which the integrity check and the new item rely on. The
        // search for a duplicate comes last, once the code is known to be good.
        if (!produto_.Confirmado() || !verificaIntegridadeItem() || verificaProdutoJaLancado()) return;
        auto item = std::make_shared<cDPItemMovimentacaoConsumo>();
        item->Identificador = 0;
        item->DPProduto()->Codigo = txt_codigoProduto.Text();
        item->DPProduto()->Descricao = txt_nomeProduto.Text();
        item->DPProduto()->DPUnidade()->Unidade = txt_unidade.Text();
        // Checked above: the exact typed value, as an amount of four places.
        item->Quantidade =
            numero_digitado::Le(txt_quantidade.Text(), numero_digitado::ValorComSinal("Quantidade")).valor->ToCurrency();
        // With two rows already in the grid, n is 2: the new item gets key "3" and goes in at 3,
        // and the false keeps the first two rows.
        const int n = gradeProdutos.DataRowCount();
        auto itens = std::make_shared<rt::Collection>();
        itens->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(n + 1)));
        preencheGradeProdutos(itens, n + 1, false);
        limpaCamposProduto();
    });
}

// Forgets the product found along with its boxes, so the next launch needs a lookup of its own.
// The focus goes back to the code, ready for the next product.
void movimento_consumo::limpaCamposProduto() {
    encontrado_.clear();
    txt_codigoProduto.SetText("");
    txt_nomeProduto.SetText("");
    txt_unidade.SetText("");
    txt_quantidade.SetText("");
    lbl_informacaoQuantidade.SetCaption("");
    if (mdl_migrado::ComponentePodeReceberFoco(txt_codigoProduto)) txt_codigoProduto.SetFocus();
}

// Guards both saving and deleting. The checks run in order and the first failure ends them, so the
// user sees one alert at a time.
bool movimento_consumo::validaMovimento() {
    return ProtegeChamada(Origem("validaMovimento"), false, [&] {
        cErros erros;
        // In view mode the fields' frames are disabled (a movement that was
        // not found leaves its date empty): the alert alone says why.
        auto foco = [](ui::Control& c) {
            if (mdl_migrado::ComponentePodeReceberFoco(c) && c.EffectiveEnabled()) c.SetFocus();
        };
        // No focus is moved here, because the constructor disables the code box.
        if (rt::Trim(txt_codigoResponsavel.Text()).empty()) {
            erros.Alerta("Informe o código do responsável!", dlg::vbExclamation);
            return false;
        }
        // A date that names no day is as good as none.
        rt::Date data;
        if (msk_dataEmissao.Text() == kDataVazia || !LeData(msk_dataEmissao.Text(), data)) {
            erros.Alerta("Informe a data de emissão!", dlg::vbExclamation);
            foco(msk_dataEmissao);
            return false;
        }
        // LeData has filled data in the condition above. Today itself is accepted; only a later
        // day is refused.
        if (data > rt::Today()) {
            erros.Alerta("Data de emissão maior que a data atual!", dlg::vbExclamation);
            foco(msk_dataEmissao);
            return false;
        }
        if (gradeProdutos.DataRowCount() == 0) {
            erros.Alerta("Não existem produtos lançados!", dlg::vbExclamation);
            foco(txt_codigoProduto);
            return false;
        }
        return true;
    });
}

// Rebuilds the items from the grid alone, so rows the user deleted are simply absent. The counter
// r advances on data rows only, which keeps the keys running from "1" without gaps even when other
// rows lie between.
std::shared_ptr<rt::Collection> movimento_consumo::preencheColecaoItens() {
    auto itens = std::make_shared<rt::Collection>();
    auto& g = gradeProdutos;
    int r = 0;
    for (int l = g.RowBase(); l < g.RowBase() + g.Rows(); ++l) {
        if (!g.IsDataRow(l)) continue;
        // Row 32767 is the last one accepted; the next raises an overflow error and no collection
        // is returned.
        if (++r > std::numeric_limits<int16_t>::max()) rt::Raise(rt::errnum::Overflow);
        auto item = std::make_shared<cDPItemMovimentacaoConsumo>();
        item->Identificador = rt::CLng(g.CellValue(l, "IDItem"));
        item->DPProduto()->Codigo = g.CellText(l, "Codigo");
        item->DPProduto()->Descricao = g.CellText(l, "Descricao");
        item->Quantidade = rt::CCur(g.CellValue(l, "Quantidade"));
        item->DPProduto()->DPUnidade()->Unidade = g.CellText(l, "UN");
        // Each item carries the company's code through its own movement object, apart from the one
        // preencheObjeto sets in the header. Without a loaded company both are 0.
        item->DPMovimentacaoConsumo()->DPEmpresa()->Codigo = empresa_ ? empresa_->Codigo : 0;
        itens->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(r)));
    }
    return itens;
}

// Takes everything from the screen's fields, for a new movement as for a stored one. An empty
// identifier becomes 0, which is what a movement in entry carries.
std::shared_ptr<cDPMovimentacaoConsumo> movimento_consumo::preencheObjeto() {
    auto movimento = std::make_shared<cDPMovimentacaoConsumo>();
    const std::string identificador = rt::Trim(txt_identificador.Text());
    movimento->Identificador = identificador.empty() ? 0 : rt::CLng(rt::Variant(identificador));
    rt::Date data;
    // Saving and deleting have validated the date already, but printing from the toolbar comes
    // here directly, so an unreadable date must stop with an error instead of passing on an unset
    // value.
    if (!LeData(msk_dataEmissao.Text(), data)) rt::Raise(rt::errnum::TypeMismatch);
    movimento->DataEmissao = data;
    movimento->DPEmpresa()->Codigo = empresa_ ? empresa_->Codigo : 0;
    const std::string responsavel = rt::Trim(txt_codigoResponsavel.Text());
    movimento->DPUsuario()->Codigo = responsavel.empty() ? 0 : rt::CLng(rt::Variant(responsavel));
    movimento->DPUsuario()->Nome = txt_nomeResponsavel.Text();
    movimento->Observacao = txt_observacoes.Text();
    movimento->ItemMovimentacaoConsumo(preencheColecaoItens());
    return movimento;
}

// Each refusal returns with the screen untouched, so nothing typed is lost. The slip is printed
// from the same object that was saved, and before limpaTela empties the fields.
void movimento_consumo::salvaMovimento() {
    ProtegeChamada(Origem("salvaMovimento"), [&] {
        if (!validaMovimento()) return;
        auto movimento = preencheObjeto();
        if (!Controlador().validaUltimoInventario(movimento)) return;
        if (!Controlador().Salvar(movimento)) return;
        imprimeMovimento(movimento, true);
        limpaTela();
    });
}

// Follows the same path as saving, including the check against the last inventory, with the object
// rebuilt from the loaded fields. The screen is cleared only after Excluir succeeds, which also
// returns it to insert mode.
void movimento_consumo::excluiMovimento() {
    ProtegeChamada(Origem("excluiMovimento"), [&] {
        if (!validaMovimento()) return;
        auto movimento = preencheObjeto();
        if (!Controlador().validaUltimoInventario(movimento)) return;
        if (!Controlador().Excluir(movimento)) return;
        limpaTela();
    });
}

// The flag is true for the slip that follows a save and false for the Imprimir button. Without a
// report display nothing is printed.
void movimento_consumo::imprimeMovimento(std::shared_ptr<cDPMovimentacaoConsumo>& movimento, bool bolTipoImpressao) {
    ProtegeChamada(Origem("imprimeMovimento"), [&] {
        auto relatorios = cCrdRelatorios().CrieDisplayRelatorio();
        if (relatorios) relatorios->ImpressaoConsumo(movimento, bolTipoImpressao);
    });
}

void movimento_consumo::limpaTela() {
    ProtegeChamada(Origem("limpaTela"), [&] {
        // Set before the fields are emptied, so that an activation from here on no longer tries to
        // load a movement.
        bolInserir = true;
        gradeProdutos.RemoveAllRows();
        txt_identificador.SetText("");
        msk_dataEmissao.SetText("");
        txt_observacoes.SetText("");
        // The frames must be enabled before the focus is set, since their fields cannot take it
        // while disabled. limpaCamposProduto moves it to the product code, so the date field
        // claims it afterwards, at the start of the entry.
        ativaControles(true);
        limpaCamposProduto();
        if (mdl_migrado::ComponentePodeReceberFoco(msk_dataEmissao)) msk_dataEmissao.SetFocus();
    });
}

void movimento_consumo::Toolbar1_ButtonClick(const ui::ToolbarButton& botao) {
    ProtegeChamada(Origem("Toolbar1_ButtonClick"), [&] {
        const std::string& b = botao.Key();
        if (b == "Excluir") {
            excluiMovimento();
        } else if (b == "Imprimir") {
            // The printout is built from what the screen shows, not from a new reading of the
            // stored movement.
            auto movimento = preencheObjeto();
            imprimeMovimento(movimento, false);
        } else if (b == "Salvar") {
            salvaMovimento();
        } else if (b == "Limpa Tela") {
            limpaTela();
        } else if (b == "Sair") {
            Unload();
        }
    });
}

// The form sees these keys before the focused control because of the key preview set in the
// constructor. Shortcuts bypass the enabled state of the buttons, so F4 and F6 test the mode
// themselves: deleting only in view mode, saving only in insert mode.
void movimento_consumo::Form_KeyDown(int& KeyCode, int) {
    switch (KeyCode) {
        case ui::vbKeyF4:
            if (!bolInserir) excluiMovimento();
            break;
        case ui::vbKeyF6:
            if (bolInserir) salvaMovimento();
            break;
        case ui::vbKeyF7: limpaTela(); break;
        case ui::vbKeyF10: Unload(); break;
        default: break;
    }
}

// Solta receives this form's own pointer, so it stays the last step, after the controller and the
// company are released.
void movimento_consumo::Form_Unload(int&) {
    ctrl_.reset();
    empresa_.reset();
    telas_movimento::Solta(FormName(), this);
}
