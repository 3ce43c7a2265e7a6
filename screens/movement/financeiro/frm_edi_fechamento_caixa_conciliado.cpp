/*
 * Shows one record of a cash closing, takes the counted amounts and the carrier, and lets it be
 * confirmed only when the count equals the final balance. The record is cDPFechamento, which must
 * be set before the form loads: IniciarTela fills the boxes from it, CalcularValores refreshes
 * balance and difference as counts are entered, and Confimar writes carrier and counts back into
 * it. Balances are worked out anew from the record each time, with the drawer amount taken off for
 * cash only. Cancelling empties the pointer, which tells the two ways of closing apart.
 */
#include <screens/movement/financeiro/frm_edi_fechamento_caixa_conciliado.h>
#include <screens/registration/frame/NumeroNaCaixa.h>

#include <screens/movement/TelasMovimento.h>

#include <controllers/financeiro/cCtrlFechamentoCaixaConciliado.h>
#include <domain/caixa/cDPFechamentoCaixaConciliado.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cmath>

HOLVEX_REGISTRA_TELA(frm_edi_fechamento_caixa_conciliado);

frm_edi_fechamento_caixa_conciliado::frm_edi_fechamento_caixa_conciliado()
    : cTelaFinanceira("frm_edi_fechamento_caixa_conciliado", "Fechamento de Caixa Conciliado", 8055, 5655, 0, 64) {
    SetBackColor(ui::RGB(255, 255, 255));
    // The window's own header bar, its caption centred across the top.
    painel_rodape::BarraDeTitulo(lblTitulo, 8055);
    struct Campo {
        ui::Label* rotulo;
        const char* legenda;
        ui::TextBox* caixa;
    };
    // Two columns of boxes under the carrier line.
    const Campo campos[] = {
        {&lblEspecie, "Espécie", &utxtEspecie},
        {&lblValorVendas, "Valor das Vendas", &utxtValorVendas},
        {&lblValorEntradas, "Valor das Entradas", &utxtValorEntradas},
        {&lblValorSaidas, "Valor das Saídas", &utxtValorSaidas},
        {&lblSaldoInicial, "Saldo Inicial", &utxtSaldoInicial},
        {&lblSaldoFinal, "Saldo Final", &utxtSaldoFinal},
        {&lblDiferenca, "Diferença", &utxtDiferenca},
        {&lblGaveta, "Gaveta", &utxtGaveta},
        {&lblConferencia, "Conferência", &utxtConferencia},
    };
    lblPortador.SetCaption("Portador");
    lblPortador.Move(240, 600, 1800, 255);
    utxtCodigoPortador.Move(2100, 560, 900, 315);
    utxtDescricaoPortador.Move(3060, 560, 4700, 315);
    utxtDescricaoPortador.SetEnabled(false);
    int linha = 0;
    for (const Campo& c : campos) {
        // The first five fields go left, the rest right. "Diferença" is index 6: y = 1020 + 1 *
        // 420 = 1440, x = 4100, and its box starts at 5960.
        const int coluna = linha < 5 ? 0 : 1;
        const int y = 1020 + (coluna == 0 ? linha : linha - 5) * 420;
        const int x = coluna == 0 ? 240 : 4100;
        c.rotulo->SetCaption(c.legenda);
        c.rotulo->Move(x, y + 40, 1800, 255);
        c.caixa->Move(x + 1860, y, 1800, 315);
        // Every box starts disabled. The count box is enabled again after the loop, and the drawer
        // box in IniciarTela when the record is cash.
        c.caixa->SetEnabled(false);
        if (c.caixa != &utxtEspecie) c.caixa->SetAlignment(ui::Alignment::Right);
        ++linha;
    }
    utxtEspecie.Move(2100, 1020, 1800, 315);
    utxtConferencia.SetEnabled(true);
    // The drawer box is left out of the Tab order, and the count box comes first in it.
    utxtGaveta.SetTabStop(false);
    utxtConferencia.SetTabIndex(0);
    utxtCodigoPortador.SetTabIndex(1);
    DeclaraBotoes(4500, {{&ubConfirmar, &lblF1, "Confirmar", ui::vbKeyF1, [this] { Confimar(); }},
                         {&ubCancelar, &lblF2, "Cancelar", ui::vbKeyF2, [this] { Cancelar(); }}});
    // F3 leaves as "Cancelar" does: a row closed without confirming is no
    // confirmed row.
    DeclaraTecla(ui::vbKeyF3, "Cancelar", [this] { Cancelar(); });

    // Enter goes through portador_ and not straight to PesquisarPortador, because Confimar later
    // asks portador_ whether the typed code was confirmed.
    utxtCodigoPortador.KeyDown = NoEnter([this] { portador_.Procura(); });
    utxtConferencia.KeyDown = NoEnter([this] {
        if (!CalcularValores()) FicaAposRecusa();
    });
    // Leaving the box runs the same calculation as Enter but ignores its result; only Enter calls
    // FicaAposRecusa.
    utxtConferencia.LostFocus = [this] { CalcularValores(); };
    utxtGaveta.KeyDown = NoEnter([this] {
        if (!CalcularValores()) FicaAposRecusa();
    });
    utxtGaveta.LostFocus = [this] { CalcularValores(); };
}

frm_edi_fechamento_caixa_conciliado::~frm_edi_fechamento_caixa_conciliado() = default;

cCtrlFechamentoCaixaConciliado& frm_edi_fechamento_caixa_conciliado::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlFechamentoCaixaConciliado>();
    return *ctrl_;
}

void frm_edi_fechamento_caixa_conciliado::Form_Load() { IniciarTela(); }

// True when the record's CodigoEspecie reads as 1, and false when there is no record. It decides
// whether the previous balance and the drawer count at all.
bool frm_edi_fechamento_caixa_conciliado::Dinheiro() const {
    return cDPFechamento && Valor(cDPFechamento->CodigoEspecie()) == 1;
}

// The balance before the drawer is taken off; the record must exist. With sales 500, previous
// balance 100, entries 50 and exits 30, cash gives 620 and any other kind 520, since only cash
// carries the previous balance over.
double frm_edi_fechamento_caixa_conciliado::SaldoSemGaveta() const {
    const auto& r = *cDPFechamento;
    if (Dinheiro()) return r.ValorVendas + r.SaldoAnterior + r.ValorEntradas - r.ValorSaidas;
    return r.ValorEntradas + r.ValorVendas - r.ValorSaidas;
}

void frm_edi_fechamento_caixa_conciliado::IniciarTela() {
    Protege("IniciarTela", [&] {
        if (!cDPFechamento) return;
        const auto& r = *cDPFechamento;
        utxtCodigoPortador.SetText(std::to_string(r.CodigoPortador));
        utxtDescricaoPortador.SetText(r.Portador);
        utxtEspecie.SetText(r.Especie);
        utxtValorVendas.SetText(Moeda(r.ValorVendas));
        utxtValorEntradas.SetText(Moeda(r.ValorEntradas));
        utxtValorSaidas.SetText(Moeda(r.ValorSaidas));
        // Shown as zero for other kinds, in line with SaldoSemGaveta, which leaves the previous
        // balance out for them.
        utxtSaldoInicial.SetText(Dinheiro() ? Moeda(r.SaldoAnterior) : "0,00");
        // No drawer amount is taken off yet, because the drawer box starts at zero just below.
        utxtSaldoFinal.SetText(Moeda(SaldoSemGaveta()));
        utxtGaveta.SetEnabled(Dinheiro());
        // What was counted before is not shown: both boxes start again.
        utxtGaveta.SetText("0,00");
        utxtConferencia.SetText("0,00");
    });
}

// What was counted, read strictly: "12.5" is no count of 125. A refused box
// keeps its text and the focus; a blank one is 0.
bool frm_edi_fechamento_caixa_conciliado::LeContagens(double& gaveta, double& conferencia) {
    // The drawer is read first, so it is the one refused when both texts are bad. The two outputs
    // are set only after both reads are accepted.
    const auto lidaGaveta = numero_caixa::Le(utxtGaveta, numero_digitado::Valor("Gaveta").Opcional());
    if (!lidaGaveta.Aceita()) return false;
    const auto lidaConferencia =
        numero_caixa::Le(utxtConferencia, numero_digitado::ValorComSinal("Conferência").Opcional());
    if (!lidaConferencia.Aceita()) return false;
    gaveta = lidaGaveta.valor ? lidaGaveta.valor->ToDouble() : 0.0;
    conferencia = lidaConferencia.valor ? lidaConferencia.valor->ToDouble() : 0.0;
    return true;
}

// Returns false when a count is refused, before any box is rewritten. Without a record there is
// nothing to calculate and it returns true.
bool frm_edi_fechamento_caixa_conciliado::CalcularValores() {
    return Protege("CalcularValores", true, [&] {
        if (!cDPFechamento) return true;
        double gaveta = 0, conferencia = 0;
        if (!LeContagens(gaveta, conferencia)) return false;
        utxtSaldoFinal.SetText(Moeda(Dinheiro() ? SaldoSemGaveta() - gaveta : SaldoSemGaveta()));
        // Taken from the balance as displayed. With 620 in cash, a drawer of 100 and a count of
        // 500, the balance is 520,00 and the difference 20,00; a positive difference means the
        // count is short.
        utxtDiferenca.SetText(Moeda(Valor(utxtSaldoFinal.Text()) - conferencia));
        // Both counts are written back in money format, so a blank box becomes 0,00.
        utxtGaveta.SetText(Moeda(gaveta));
        utxtConferencia.SetText(Moeda(conferencia));
        return true;
    });
}

// Looks the carrier up by code and shows its NomeBanco. The result of PesquisaCodigo is passed on,
// so the caller can tell whether the lookup succeeded.
bool frm_edi_fechamento_caixa_conciliado::PesquisarPortador() {
    return Protege("PesquisarPortador", false, [&] {
        return PesquisaCodigo(
            utxtCodigoPortador, utxtDescricaoPortador, "Portador",
            [this](int32_t codigo) -> std::optional<std::string> {
                auto p = Controlador().ObterPortador(codigo);
                if (!p) return std::nullopt;
                return p->NomeBanco;
            },
            [this] { return Controlador().ConsultarPortador(); });
    });
}

// Checks in two stages: first that the boxes are filled, then that the amounts agree. At most one
// message is shown, for the first failure found.
bool frm_edi_fechamento_caixa_conciliado::VerificarCampos() {
    return Protege("VerificarCampos", false, [&] {
        const std::string codigo = rt::Trim(utxtCodigoPortador.Text());
        const char* falha = nullptr;
        if (codigo.empty() || codigo == "0")
            falha = "O código do Portador deve ser informado!";
        else if (utxtDescricaoPortador.Text().empty())
            falha = "O Portador deve ser informado!";
        else if (utxtConferencia.Text().empty())
            falha = "O valor de Conferência deve ser informado!";
        if (falha) {
            Avisa(falha);
            return false;
        }
        // The amounts as typed, read strictly, not the boxes' texts: "520"
        // confirmed before Enter wrote it "520,00" is the balance of 520,00,
        // and a drawer typed without Enter counts in the balance it is held
        // against. A count refused by the reader was named there.
        double gaveta = 0, conferencia = 0;
        if (!LeContagens(gaveta, conferencia)) return false;
        const double saldoFinal = Dinheiro() ? SaldoSemGaveta() - gaveta : SaldoSemGaveta();
        // Amounts are compared in whole cents, since sums of doubles seldom match exactly: 0.1 +
        // 0.2 differs from 0.3, yet both give 30.
        const auto centavos = [](double v) { return std::llround(v * 100.0); };
        // With a balance of 520,00, a count of 0 is reported as not informed and one of 510,00 as
        // not equal. A balance and a count of zero pass.
        if (centavos(saldoFinal) > 0 && centavos(conferencia) < 1)
            falha = "O valor de Conferência deve ser informado!";
        else if (centavos(conferencia) != centavos(saldoFinal))
            falha = "O valor de Conferência deve ser igual ao saldo final!";
        if (falha) Avisa(falha);
        return falha == nullptr;
    });
}

// Nothing is written to the record until the lookup, the field check and both reads have passed,
// so a refusal leaves it unchanged and the window open.
void frm_edi_fechamento_caixa_conciliado::Confimar() {
    Protege("Confimar", [&] {
        if (!cDPFechamento) return;
        // A carrier typed since the last lookup is looked up now, as Enter
        // does: a code that names nothing is refused with the lookup's
        // message, and the name handed back is the code's own, never the one
        // an earlier lookup left. An empty box or 0 is the field check's.
        if (!portador_.ConfirmadoSeHouver()) return;
        if (!VerificarCampos()) return;
        const auto portador = CodigoDaCaixa(utxtCodigoPortador, "Portador");
        if (!portador) return;
        double gaveta = 0, conferencia = 0;
        // Read again because VerificarCampos keeps the amounts it read to itself.
        if (!LeContagens(gaveta, conferencia)) return;
        cDPFechamento->CodigoPortador = *portador;
        cDPFechamento->Portador = utxtDescricaoPortador.Text();
        cDPFechamento->Conferencia = conferencia;
        cDPFechamento->Gaveta = gaveta;
        Unload();
    });
}

// Drops the form's hold on the record, so a null cDPFechamento after closing means nothing was
// confirmed. CalcularValores and Dinheiro both test for that null.
void frm_edi_fechamento_caixa_conciliado::Cancelar() {
    Protege("Cancelar", [&] {
        cDPFechamento.reset();
        Unload();
    });
}
