/*
 * Splits one payable amount into installments, edited in a grid and written to dtoParcelamento on
 * saving. Form_Load shows the carrier's data and the installments it already has; from there Enter
 * moves box by box until EnterNoValor checks the entry and adds a row, and Delete takes one out.
 * The dto's list stays untouched until SalvarParcelamento, which wants the rows to add up to the
 * amount exactly, replaces this carrier's installments and closes the form. The checks add up the
 * grid anew, while total_ feeds the total box, so code that adds or removes rows must update both.
 */
#include <screens/movement/financeiro/frm_parcelamentoBaixaPagar.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/NumeroDigitado.h>
#include <controllers/financeiro/cCtrlParcelamentoBaixaPagar.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <domain/cadastros/cDPBanco.h>
#include <domain/financeiro/cDPContaCorrente.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/financeiro/dtoParcelamentoBaixaPagar.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <utility>
#include <vector>

HOLVEX_REGISTRA_TELA(frm_parcelamentoBaixaPagar);

namespace {

constexpr const char* kValorParcelamento = "##,###,##0.00";
// Column indexes, which have to follow the order of the AddColumn calls in the constructor.
constexpr int kNumero = 0, kEmissao = 1, kVencimento = 2, kValorParcela = 3;

// Rules out an empty box first and then tests the text itself, since that text is what
// LancarParcela copies into the grid.
bool DataValidaParcelamento(const ui::DateBox& caixa) { return !caixa.IsEmpty() && rt::IsDate(rt::Variant(caixa.Text())); }

// Selects the whole text when a box gets the focus, so that typing replaces the old content.
void SelecionaTudo(ui::TextBox& caixa) {
    caixa.SetSelStart(0);
    caixa.SetSelLength(static_cast<int>(caixa.Text().size()));
}
void SelecionaTudo(ui::DateBox& caixa) {
    caixa.SetSelStart(0);
    caixa.SetSelLength(static_cast<int>(caixa.Text().size()));
}

}  // namespace

frm_parcelamentoBaixaPagar::frm_parcelamentoBaixaPagar() {
    // Lets the form see keys before the focused control does, so F6 and F1 work from whichever box
    // the user is in.
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 0);
    for (ui::DateBox* d : {&mskEmissao, &mskVencimento}) d->SetLibrary(ui::ControlLibrary::Suite);
    uGradeParcelamento.SetLibrary(ui::ControlLibrary::Suite);

    lblTitulo.SetCaption("Parcelamento baixa a pagar");
    lblPortador.SetCaption("Portador");
    lblDescricao.SetCaption("Descrição");
    lblEspecie.SetCaption("Espécie");
    lblValorEspecie.SetCaption("Valor da espécie");
    lblBanco.SetCaption("Banco");
    lblAgencia.SetCaption("Agência");
    lblContaCorrente.SetCaption("Conta corrente");
    lblNumero.SetCaption("Numero");
    lblEmissao.SetCaption("Emissão");
    lblVencimento.SetCaption("Vencimento");
    lblValorParcela.SetCaption("Valor");
    lblTotal.SetCaption("Total");
    ubtSalvar.SetCaption("Salvar");
    ubSair.SetCaption("Sair");
    // These show what came with the dto or was added up and are not for typing. The amount in
    // utxtValorEspecie is nevertheless read back as the limit when installments are added and
    // saved.
    for (ui::TextBox* t : {&utxtCodigoPortador, &utxtDescricaoPortador, &utxtEspecie, &utxtValorEspecie, &txtTotal})
        t->SetEnabled(false);
    utxtValorEspecie.SetAlignment(ui::Alignment::Right);
    utxtValorParcela.SetAlignment(ui::Alignment::Right);
    txtTotal.SetAlignment(ui::Alignment::Right);
    txtTotal.SetMaskType(ui::TextMaskType::Numeric);
    txtTotal.SetCurrencySymbol("R$ ");

    uGradeParcelamento.AddColumn("Número", "Número", 1500, ui::Alignment::Center);
    uGradeParcelamento.AddColumn("Emissão", "Emissão", 1500, ui::Alignment::Center);
    uGradeParcelamento.AddColumn("Vencimento", "Vencimento", 1500, ui::Alignment::Center);
    uGradeParcelamento.AddColumn("Valor", "Valor", 2500, ui::Alignment::Right);
    // Cells cannot be edited, so an installment is corrected by deleting its row and entering it
    // again; both ways keep total_ in step.
    for (int c = 0; c < 4; ++c) uGradeParcelamento.SetColumnEditable(c, false);
    uGradeParcelamento.SetColumnSortType(kValorParcela, ui::SortType::Numeric);
    // The date cells hold dd/mm/yyyy text. Sorted as text, 02/01/2025 would come before
    // 15/12/2024.
    uGradeParcelamento.SetColumnSortType(kEmissao, ui::SortType::Date);
    uGradeParcelamento.SetColumnSortType(kVencimento, ui::SortType::Date);
    uGradeParcelamento.SetBuiltInHeaderSort(true);

    // Heading, the carrier and species line, the account line, the
    // installment line, the grid with its total and the button bar.
    lblTitulo.Move(120, 60, 8000, 300);
    // Places a label with its box 240 below it: for y = 420 the box starts at 660 and ends at 975,
    // clear of the next line at 1080.
    const auto campo = [](ui::Label& l, ui::Control& c, int x, int y, int w) {
        l.Move(x, y, w, 225);
        c.Move(x, y + 240, w, 315);
    };
    campo(lblPortador, utxtCodigoPortador, 120, 420, 900);
    campo(lblDescricao, utxtDescricaoPortador, 1120, 420, 3000);
    campo(lblEspecie, utxtEspecie, 4220, 420, 2000);
    campo(lblValorEspecie, utxtValorEspecie, 6320, 420, 1800);
    campo(lblBanco, utxtBanco, 120, 1080, 900);
    campo(lblAgencia, utxtAgencia, 1120, 1080, 1500);
    campo(lblContaCorrente, utxtContaCorrente, 2720, 1080, 2000);
    campo(lblNumero, utxtNumero, 120, 1740, 1800);
    campo(lblEmissao, mskEmissao, 2020, 1740, 1300);
    campo(lblVencimento, mskVencimento, 3420, 1740, 1300);
    campo(lblValorParcela, utxtValorParcela, 4820, 1740, 1500);
    uGradeParcelamento.Move(120, 2460, 8000, 2600);
    lblTotal.Move(4820, 5160, 1000, 225);
    txtTotal.Move(6120, 5130, 2000, 315);
    ubtSalvar.Move(120, 5580, 1500, 420);
    ubSair.Move(1740, 5580, 1500, 420);
    pecas_tela::Legendas({{lblTeclaSalvar, "F6", ubtSalvar}, {lblTeclaSair, "F1", ubSair}}, pecas_tela::Lado::Sob, 225);
    Move(0, 0, 8360, 6450);

    ubtSalvar.Click = [this] { ProtegeChamada(Origem("ubtSalvar_Click"), [&] { SalvarParcelamento(); }); };
    ubSair.Click = [this] { Unload(); };
    keys_.Bind(ui::vbKeyF6, ubtSalvar, [this] { SalvarParcelamento(); })
        .Bind(ui::vbKeyF1, ubSair, [this] { Unload(); });

    const std::pair<ui::TextBox*, const char*> caixas[] = {
        {&utxtBanco, "utxtBanco_GotFocus"},   {&utxtAgencia, "utxtAgencia_GotFocus"},
        {&utxtContaCorrente, "utxtContaCorrente_GotFocus"}, {&utxtNumero, "utxtNumero_GotFocus"},
        {&utxtValorParcela, "utxtValorParcela_GotFocus"}};
    // The handler keeps its own copies of the pointer and the routine name, because the table is
    // local to the constructor and is gone when the focus event arrives.
    for (const auto& [caixa, rotina] : caixas)
        caixa->GotFocus = [this, c = caixa, r = rotina] { ProtegeChamada(Origem(r), [&] { SelecionaTudo(*c); }); };
    mskEmissao.GotFocus = [this] { ProtegeChamada(Origem("mskEmissao_GotFocus"), [&] { SelecionaTudo(mskEmissao); }); };
    mskVencimento.GotFocus = [this] {
        ProtegeChamada(Origem("mskVencimento_GotFocus"), [&] { SelecionaTudo(mskVencimento); });
    };

    // Enter and Esc box by box.
    mdl_migrado::PassaFoco(utxtBanco, ui::vbKeyReturn, utxtAgencia);
    mdl_migrado::PassaFoco(utxtAgencia, ui::vbKeyReturn, utxtContaCorrente);
    mdl_migrado::PassaFoco(utxtAgencia, ui::vbKeyEscape, utxtBanco);
    mdl_migrado::PassaFoco(utxtContaCorrente, ui::vbKeyReturn, utxtNumero);
    mdl_migrado::PassaFoco(utxtContaCorrente, ui::vbKeyEscape, utxtAgencia);
    utxtNumero.KeyPress = [this](int& KeyAscii) {
        ProtegeChamada(Origem("utxtNumero_KeyPress"), [&] {
            if (KeyAscii != ui::vbKeyReturn) return;
            // Zero uses the key up, so the box does not process the Enter as well after the focus
            // has moved.
            KeyAscii = 0;
            EnterNoNumero();
        });
    };
    utxtNumero.KeyDown = [this](int& KeyCode, int) {
        // With the account box disabled the key is left alone, as there is nowhere to go back to.
        if (KeyCode != ui::vbKeyEscape || !utxtContaCorrente.Enabled()) return;
        KeyCode = 0;
        utxtContaCorrente.SetFocus();
    };
    mskEmissao.KeyPress = [this](int& KeyAscii) {
        ProtegeChamada(Origem("mskEmissao_KeyPress"), [&] {
            if (KeyAscii != ui::vbKeyReturn) return;
            KeyAscii = 0;
            mskVencimento.SetFocus();
        });
    };
    mdl_migrado::PassaFoco(mskEmissao, ui::vbKeyEscape, utxtNumero);
    mskVencimento.KeyPress = [this](int& KeyAscii) {
        ProtegeChamada(Origem("mskVencimento_KeyPress"), [&] {
            if (KeyAscii != ui::vbKeyReturn) return;
            KeyAscii = 0;
            utxtValorParcela.SetFocus();
        });
    };
    mdl_migrado::PassaFoco(mskVencimento, ui::vbKeyEscape, mskEmissao);
    // Enter in the value box ends an entry: this is where an installment gets into the grid.
    utxtValorParcela.KeyPress = [this](int& KeyAscii) {
        ProtegeChamada(Origem("utxtValorParcela_KeyPress"), [&] {
            if (KeyAscii != ui::vbKeyReturn) return;
            KeyAscii = 0;
            EnterNoValor();
        });
    };
    mdl_migrado::PassaFoco(utxtValorParcela, ui::vbKeyEscape, mskVencimento);
    uGradeParcelamento.KeyDown = [this](int& KeyCode, int) {
        ProtegeChamada(Origem("uGradeParcelamento_KeyDown"), [&] {
            if (KeyCode != ui::vbKeyDelete) return;
            KeyCode = 0;
            ExcluiLinha();
        });
    };
}

frm_parcelamentoBaixaPagar::~frm_parcelamentoBaixaPagar() = default;

// Puts the window caption in front of the routine name, to tell ProtegeChamada where a call comes
// from.
std::string frm_parcelamentoBaixaPagar::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// Shows total_ without working it out again, so it has to be called after each change to that
// field.
void frm_parcelamentoBaixaPagar::MostraTotal() { txtTotal.SetText(rt::Format(rt::Variant(total_), "\"R$ \"#,##0.00")); }

// Fills the form from the dto, which is expected to be set before the load. The carrier, species
// and amount come from it directly, and the account is looked up through the controller.
void frm_parcelamentoBaixaPagar::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        // Without a dto from outside, an empty one is created so that the reads below have an
        // object to work on.
        if (!dtoParcelamento) dtoParcelamento = std::make_shared<dtoParcelamentoBaixaPagar>();
        // Must come before the stored installments are loaded, because CarregarParcelasPortador
        // adds to the total.
        total_ = rt::Currency();
        MostraTotal();
        auto& d = *dtoParcelamento;
        std::shared_ptr<cDPContaCorrente> conta;
        {
            // The inner block lets the controller go as soon as the account has been read.
            cCtrlParcelamentoBaixaPagar controlador;
            conta = controlador.ObterContaCorrente(dtoParcelamento);
        }
        // No account found is not an error: a new object stands in, and the bank, agency and
        // account boxes show its initial values.
        if (!conta) conta = std::make_shared<cDPContaCorrente>();
        utxtCodigoPortador.SetText(std::to_string(d.CodigoPortador));
        utxtDescricaoPortador.SetText(d.NomePortador);
        utxtEspecie.SetText(d.NomeEspecie);
        utxtValorEspecie.SetText(rt::Format(rt::Variant(d.ValorEspecie), kValorParcelamento));
        utxtBanco.SetText(std::to_string(conta->DPBanco()->CodigoBanco));
        // The check digit is joined with a hyphen only when there is one: "1234" and "5" give
        // "1234-5", while an empty digit leaves "1234".
        utxtAgencia.SetText(conta->NumeroAgencia + (conta->DvAgencia.empty() ? "" : "-" + conta->DvAgencia));
        utxtContaCorrente.SetText(conta->ContaCorrente +
                                  (conta->DvContaCorrente.empty() ? "" : "-" + conta->DvContaCorrente));
        if (d.ListaParcelamento()->Count() > 0) CarregarParcelasPortador(d.ListaParcelamento());
        utxtNumero.SetText("");
        utxtValorParcela.SetText("");
        mskEmissao.SetText("");
        mskVencimento.SetText("");
    });
}

void frm_parcelamentoBaixaPagar::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        // The number box gets the focus on the first activation only; afterwards the focus stays
        // where the user left it.
        if (ativado_) return;
        ativado_ = true;
        if (utxtNumero.Enabled()) utxtNumero.SetFocus();
    });
}

void frm_parcelamentoBaixaPagar::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] { keys_.Handle(KeyCode, Shift); });
}

// Adds a row for each installment of this carrier and its value to total_. The list may hold other
// carriers' installments too; they are neither shown nor counted here, and saving keeps them.
bool frm_parcelamentoBaixaPagar::CarregarParcelasPortador(const std::shared_ptr<rt::Collection>& lista) {
    return ProtegeChamada(Origem("LancarParcela"), false, [&] {
        uGradeParcelamento.SetRedraw(false);
        // Positions in the collection start at 1, unlike the grid rows, which start at 0.
        for (int32_t i = 1; i <= lista->Count(); ++i) {
            const auto parcela = lista->ItemAs<cDPFinanceiro>(rt::Variant(i));
            if (!parcela || parcela->DPPortador()->Codigo != dtoParcelamento->CodigoPortador) continue;
            const int linha = uGradeParcelamento.AddRow();
            uGradeParcelamento.SetCellText(linha, kNumero, parcela->NumeroDuplicata);
            uGradeParcelamento.SetCellText(linha, kEmissao, rt::Format(rt::Variant(parcela->DataEmissao), "dd/mm/yyyy"));
            uGradeParcelamento.SetCellText(linha, kVencimento,
                                           rt::Format(rt::Variant(parcela->DataVencimento), "dd/mm/yyyy"));
            uGradeParcelamento.SetCellText(linha, kValorParcela,
                                           rt::Format(rt::Variant(parcela->ValorVencimento), kValorParcelamento));
            total_ = total_ + parcela->ValorVencimento;
        }
        uGradeParcelamento.SetRedraw(true);
        MostraTotal();
        return true;
    });
}

// True means the number is still free. The comparison is on the exact text, so "1" and "001" are
// two different numbers.
bool frm_parcelamentoBaixaPagar::ValidarUsoDoNumero(const std::string& numero) {
    return ProtegeChamada(Origem("ValidarUsoDoNumero"), false, [&] {
        for (int l = 0; l < uGradeParcelamento.DataRowCount(); ++l)
            if (uGradeParcelamento.CellText(l, kNumero) == numero) return false;
        return true;
    });
}

// The early check, made before the user fills in the remaining boxes. Whether the number is empty
// is not asked here but in ValidaCampos.
void frm_parcelamentoBaixaPagar::EnterNoNumero() {
    if (!ValidarUsoDoNumero(utxtNumero.Text())) {
        cErros().Alerta("Você já utilizou esse número!", 48);
        utxtNumero.SetFocus();
        return;
    }
    mskEmissao.SetFocus();
}

// Checks the boxes in the order they are filled in, stops at the first one that is wrong and moves
// the focus there, so one message appears at a time.
bool frm_parcelamentoBaixaPagar::ValidaCampos() {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        cErros erros;
        if (utxtNumero.Text().empty()) {
            erros.Alerta("Número Documento Incorreto!", 64);
            utxtNumero.SetFocus();
            return false;
        }
        if (!DataValidaParcelamento(mskEmissao)) {
            erros.Alerta("Data de Emissão Incorreta!", 64);
            mskEmissao.SetFocus();
            return false;
        }
        if (!DataValidaParcelamento(mskVencimento)) {
            erros.Alerta("Data de Vencimento Incorreta!", 64);
            mskVencimento.SetFocus();
            return false;
        }
        // Read strictly: "12.5" is no installment of 125,00.
        const auto valor = ValorDaParcela();
        // Unreadable text and a value of zero or less are refused alike. The pointer-like result
        // is tested first, as there may be no value to compare.
        if (!valor || *valor <= rt::Currency()) {
            erros.Alerta("Valor Documento Incorreta!", 64);
            utxtValorParcela.SetFocus();
            return false;
        }
        return true;
    });
}

// Adds the typed installment as a row, provided its number is free and the sum stays within the
// amount. On false no row has been added and the boxes keep what was typed.
bool frm_parcelamentoBaixaPagar::LancarParcela() {
    return ProtegeChamada(Origem("LancarParcela"), false, [&] {
        // A number already in the grid is refused here too: the one typed
        // and left with the mouse never went through the Enter check.
        if (!ValidarUsoDoNumero(utxtNumero.Text())) {
            cErros().Alerta("Você já utilizou esse número!", 48);
            utxtNumero.SetFocus();
            return false;
        }
        const auto lido = ValorDaParcela();
        if (!lido) return false;
        const rt::Currency valor = *lido;
        // Reaching the amount exactly is allowed: with 1.000,00 to split and 700,00 in the grid,
        // 300,00 goes in and 300,01 is refused.
        if (ObterValorTotalParcelas() + valor > rt::CCur(rt::Variant(utxtValorEspecie.Text()))) {
            cErros().Alerta("Valor do Parcelamento maior que o valor a parcelar!", 48);
            return false;
        }
        const int linha = uGradeParcelamento.AddRow();
        uGradeParcelamento.SetCellText(linha, kNumero, utxtNumero.Text());
        // Both dates go in as the text of their boxes and are converted to dates only on saving,
        // which is why ValidaCampos has to run before this method.
        uGradeParcelamento.SetCellText(linha, kEmissao, mskEmissao.Text());
        uGradeParcelamento.SetCellText(linha, kVencimento, mskVencimento.Text());
        uGradeParcelamento.SetCellText(linha, kValorParcela, rt::Format(rt::Variant(valor), kValorParcelamento));
        total_ = total_ + valor;
        MostraTotal();
        uGradeParcelamento.Refresh();
        // Prepares the boxes for the next installment, with today in both dates. The value goes
        // back to zero, which ValidaCampos refuses, so pressing Enter through the boxes cannot add
        // a row by itself.
        utxtNumero.SetText("");
        mskEmissao.SetValue(rt::Variant(rt::Today()));
        mskVencimento.SetValue(rt::Variant(rt::Today()));
        utxtValorParcela.SetText(rt::Format(rt::Variant(0.0), kValorParcelamento));
        return true;
    });
}

// Returns no value when the text is not accepted as a number, so callers can tell that apart from
// a typed zero. The sign is not judged here; ValidaCampos does that.
std::optional<rt::Currency> frm_parcelamentoBaixaPagar::ValorDaParcela() const {
    const auto lido = numero_digitado::Le(utxtValorParcela.Text(), numero_digitado::ValorComSinal("Valor"));
    if (!lido.Aceita()) return std::nullopt;
    return lido.valor->ToCurrency();
}

void frm_parcelamentoBaixaPagar::EnterNoValor() {
    // The order of the conditions is the sequence of work: the row is added only after the checks
    // have passed, and the focus returns to the number only after the row is in. After a failed
    // check it stays where that check put it.
    if (ValidaCampos() && LancarParcela() && utxtNumero.Enabled()) utxtNumero.SetFocus();
}

// Adds up the value cells afresh instead of using total_, so the limit on adding and the test on
// saving rest on the rows themselves.
rt::Currency frm_parcelamentoBaixaPagar::ObterValorTotalParcelas() {
    return ProtegeChamada(Origem("ObterValorTotalParcelas"), rt::Currency(), [&] {
        rt::Currency soma;
        for (int l = 0; l < uGradeParcelamento.DataRowCount(); ++l)
            soma = soma + rt::CCur(rt::Variant(uGradeParcelamento.CellText(l, kValorParcela)));
        return soma;
    });
}

void frm_parcelamentoBaixaPagar::ExcluiLinha() {
    const int linha = uGradeParcelamento.SelectedRow();
    if (!uGradeParcelamento.IsDataRow(linha)) return;
    // The value has to be read before the row is removed, since the total is reduced by exactly
    // what the row showed.
    const double valor = rt::CDbl(rt::Variant(uGradeParcelamento.CellText(linha, kValorParcela)));
    // The subtraction is done in double, and CCur brings the result back to Currency before it is
    // stored.
    total_ = rt::CCur(rt::Variant(rt::CDbl(rt::Variant(total_)) - valor));
    uGradeParcelamento.RemoveRow(linha);
    uGradeParcelamento.Refresh();
    MostraTotal();
}

// Takes this carrier's installments out of the list in place and returns the same list; other
// carriers' entries stay. SalvarParcelamento treats an empty pointer as a failure.
std::shared_ptr<rt::Collection> frm_parcelamentoBaixaPagar::RemoverLancamentosAnteriores(
    const std::shared_ptr<rt::Collection>& lista) {
    return ProtegeChamada(Origem("RemoverLancamentosAnteriores"), std::shared_ptr<rt::Collection>(), [&] {
        // Runs from the end because a removal shifts the later entries down: with 2 removed out of
        // 3, the old third becomes the second, and a forward loop would step over it.
        for (int32_t i = lista->Count(); i >= 1; --i) {
            const auto parcela = lista->ItemAs<cDPFinanceiro>(rt::Variant(i));
            if (parcela && parcela->DPPortador()->Codigo == dtoParcelamento->CodigoPortador)
                lista->Remove(rt::Variant(i));
        }
        return lista;
    });
}

// Replaces the carrier's installments in the dto with the rows of the grid. False leaves the form
// open; true comes after the form has been told to close.
bool frm_parcelamentoBaixaPagar::SalvarParcelamento() {
    return ProtegeChamada(Origem("SalvarParcelamento"), false, [&] {
        auto& d = *dtoParcelamento;
        // Adding rows only keeps the sum from going over the amount; here it must be equal, so
        // 999,99 against 1.000,00 is refused.
        if (ObterValorTotalParcelas() != rt::CCur(rt::Variant(utxtValorEspecie.Text()))) {
            cErros().Alerta("Valor do parcelamento não bate com valor a parcelar!", 48);
            return false;
        }
        // Two rows of one number would store one of them only, and the
        // stored installments would fall short of the amount.
        const int linhas = uGradeParcelamento.DataRowCount();
        // Compares each row with those after it. LancarParcela already refuses repeated numbers,
        // but rows loaded by CarregarParcelasPortador come in without that check.
        for (int l = 0; l < linhas; ++l)
            for (int outra = l + 1; outra < linhas; ++outra)
                if (uGradeParcelamento.CellText(l, kNumero) == uGradeParcelamento.CellText(outra, kNumero)) {
                    cErros().Alerta("Você já utilizou esse número!", 48);
                    return false;
                }
        // Every installment is built before the list is touched.
        std::vector<std::pair<std::shared_ptr<cDPFinanceiro>, std::string>> novas;
        // A cell that cannot be converted to a date or a value fails in this loop, while the dto
        // still holds the earlier installments.
        for (int l = 0; l < linhas; ++l) {
            auto p = std::make_shared<cDPFinanceiro>();
            p->DPPessoa()->Codigo = d.CodigoPessoa;
            p->DPPessoa()->RazaoSocial = d.NomePessoa;
            p->DPPortador()->Codigo = d.CodigoPortador;
            p->DPPortador()->NomeBanco = d.NomePortador;
            p->DPTipoDocumento()->Codigo = 4;
            p->NumeroDuplicata = uGradeParcelamento.CellText(l, kNumero);
            p->DataEmissao = rt::CDate(rt::Variant(uGradeParcelamento.CellText(l, kEmissao)));
            p->DataVencimento = rt::CDate(rt::Variant(uGradeParcelamento.CellText(l, kVencimento)));
            // The extended date starts out equal to the due date.
            p->DataProrrogado = p->DataVencimento;
            p->ValorVencimento = rt::CCur(rt::Variant(uGradeParcelamento.CellText(l, kValorParcela)));
            // Taken from the boxes as they stand now, so changes typed by the user count, and the
            // agency and account include their check digit.
            p->Banco = utxtBanco.Text();
            p->Agencia = utxtAgencia.Text();
            p->ContaCorrente = utxtContaCorrente.Text();
            // Carrier 12 and number "001" give the key "12-001", so two carriers can use the same
            // number. The key is made before p is moved into the vector, after which p is empty.
            std::string chave = std::to_string(d.CodigoPortador) + "-" + p->NumeroDuplicata;
            novas.emplace_back(std::move(p), std::move(chave));
        }
        auto lista = d.ListaParcelamento();
        // The old installments must go before the new ones are added: an old "12-001" still in the
        // list would make the loop below pass over the new one. If the removal fails, nothing is
        // added.
        if (lista->Count() > 0 && !RemoverLancamentosAnteriores(lista)) return false;
        cUtlGeral utl;
        for (auto& [parcela, chave] : novas) {
            if (rt::CBool(utl.KeyExistis(lista, chave))) continue;
            lista->Add(rt::Variant(rt::ObjectPtr(parcela)), rt::Variant(chave));
        }
        // Comes last, when the list is complete, so whoever holds the dto finds the finished
        // installments once the form closes.
        Unload();
        return true;
    });
}
