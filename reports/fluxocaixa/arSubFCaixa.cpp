/*
 * Prints the rows of the cash-flow blocks. A concrete block describes its columns once, in the
 * list it passes to cSubFCaixa, and that list yields both the text boxes and the fields behind
 * them. The master sets colRegistros after construction and before the run; ReportStart then
 * declares the fields and starts the cursor, and each FetchData call takes one row and fills the
 * fields by name. Names in a column list and in the matching FetchData have to agree.
 */
#include <reports/fluxocaixa/arSubFCaixa.h>

#include <domain/caixa/cDPRelatorioFCaixaRegistro.h>
#include <domain/financeiro/cDPPortador.h>

#include <rt/Convert.h>
#include <rt/Strings.h>

// The valor flag decides two things at once: an amount gets the number format and right alignment,
// a text gets neither. The names are kept in campos_ for ReportStart to declare as fields.
cSubFCaixa::cSubFCaixa(std::string nome, std::initializer_list<Coluna> colunas) : cLayoutRelatorio(std::move(nome)) {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 250);
    for (const Coluna& c : colunas) {
        Caixa(d, c.campo, c.left, 5, c.width, c.valor ? FormatoValor : "",
              c.valor ? rpt::Alignment::Right : rpt::Alignment::Left);
        campos_.emplace_back(c.campo);
    }
}

// The cursor can't be started in the constructor, since colRegistros is still unset then. An
// override has to call this one, or the block has neither fields nor rows.
void cSubFCaixa::ReportStart() {
    for (const std::string& c : campos_) Fields.Add(c);
    cursor_.Inicia(colRegistros);
}

arSubFCaixaCarteiraReceber::arSubFCaixaCarteiraReceber()
    : cSubFCaixa("arSubFCaixaCarteiraReceber", {{"txtTipoDocumento", 0, 2600, false},
                                                {"txtLancados", 2700, 1500, true},
                                                {"txtRecebidos", 4300, 1500, true},
                                                {"txtAtrasados", 5900, 1500, true},
                                                {"txtSaldo", 7500, 1500, true}}) {}

// At the end of the rows eof is left as the caller passed it. It is cleared on the last line, once
// all the fields of the row are filled; the other blocks follow the same pattern.
void arSubFCaixaCarteiraReceber::FetchData(bool& eof) {
    auto r = Proximo<cDPRelatorioFCaixaRegistro>();
    if (!r) return;
    Campo("txtTipoDocumento") = r->TipoDocumento;
    Campo("txtLancados") = r->Lancados;
    Campo("txtRecebidos") = r->Recebidos;
    Campo("txtAtrasados") = r->Atrasados;
    Campo("txtSaldo") = r->SaldoFinal;
    eof = false;
}

arSubFCaixaCarteiraPagar::arSubFCaixaCarteiraPagar()
    : cSubFCaixa("arSubFCaixaCarteiraPagar", {{"txtTipoDocumento", 0, 2600, false},
                                              {"txtLancados", 2700, 1500, true},
                                              {"txtPagos", 4300, 1500, true},
                                              {"txtAtrasados", 5900, 1500, true},
                                              {"txtSaldo", 7500, 1500, true}}) {}

// Reads the same row type as the receivables block but takes Pagos where that one takes Recebidos.
void arSubFCaixaCarteiraPagar::FetchData(bool& eof) {
    auto r = Proximo<cDPRelatorioFCaixaRegistro>();
    if (!r) return;
    Campo("txtTipoDocumento") = r->TipoDocumento;
    Campo("txtLancados") = r->Lancados;
    Campo("txtPagos") = r->Pagos;
    Campo("txtAtrasados") = r->Atrasados;
    Campo("txtSaldo") = r->SaldoFinal;
    eof = false;
}

arSubFCaixaAnaliticoPortadores::arSubFCaixaAnaliticoPortadores()
    : cSubFCaixa("arSubFCaixaAnaliticoPortadores", {{"txtPortador", 0, 6000, false}, {"txtSaldo", 7500, 1500, true}}) {}

void arSubFCaixaAnaliticoPortadores::FetchData(bool& eof) {
    auto p = Proximo<cDPPortador>();
    if (!p) return;
    Campo("txtPortador") = p->NomeBanco;
    // SaldoNormal is printed as the row holds it; the total under the list comes from the mapper's
    // SaldoTotal and is not summed here.
    Campo("txtSaldo") = p->SaldoNormal;
    eof = false;
}

arSubFCaixaPrevisao::arSubFCaixaPrevisao()
    : cSubFCaixa("arSubFCaixaPrevisao", {{"txtData", 0, 1400, false},
                                         {"txtRecebimentos", 2700, 1500, true},
                                         {"txtPagamentos", 4300, 1500, true},
                                         {"txtSaldo", 5900, 1500, true},
                                         {"txtSaldoFinal", 7500, 1500, true}}) {}

std::string arSubFCaixaPrevisao::ObterNomeMes(const std::string& vencimentoInicial) {
    static const char* const meses[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                        "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    // Positions count from 1, so "15/03/2024" gives "03" here, then meses[2] = "MAR", and the last
    // four characters complete "MAR/2024".
    const std::string mes = rt::Mid(vencimentoInicial, 4, 2);
    // Text that is no number becomes 0 and falls outside 1 to 12, as 13 does. The name is then
    // empty and the result reads "/2024", with no access outside the table.
    const int numero = rt::IsNumeric(rt::Variant(mes)) ? static_cast<int>(rt::Val(mes)) : 0;
    const std::string nome = numero >= 1 && numero <= 12 ? meses[numero - 1] : "";
    return nome + "/" + rt::Right(vencimentoInicial, 4);
}

void arSubFCaixaPrevisao::ReportStart() {
    cSubFCaixa::ReportStart();
    // Reset at each start, so a second run does not continue from the last balance of the first.
    saldo_ = dblTotalPortadores;
}

void arSubFCaixaPrevisao::FetchData(bool& eof) {
    auto r = Proximo<cDPRelatorioFCaixaRegistro>();
    if (!r) return;
    // Carries over from row to row, so the rows have to arrive in date order. Opening at 1000, a
    // month with 500 in and 200 out prints 300 and a final balance of 1300; the next with 100 in
    // and 400 out prints -300 and 1000.
    saldo_ += r->Receber - r->Pagar;
    Campo("txtData") = ObterNomeMes(r->VencimentoInicial);
    Campo("txtRecebimentos") = r->Receber;
    Campo("txtPagamentos") = r->Pagar;
    Campo("txtSaldo") = r->Receber - r->Pagar;
    Campo("txtSaldoFinal") = saldo_;
    eof = false;
}

arSubFCaixaAnaliticoSemDia::arSubFCaixaAnaliticoSemDia()
    : cSubFCaixa("arSubFCaixaAnaliticoSemDia", {{"txtDataVencimento", 0, 1600, false},
                                                {"txtReceber", 1700, 1300, true},
                                                {"txtPagar", 3100, 1300, true},
                                                {"txtVariacao", 4500, 1300, true},
                                                {"txtSubTotal", 5900, 1500, true},
                                                {"txtSaldoFinal", 7500, 1500, true}}) {}

std::string arSubFCaixaAnaliticoSemDia::RotuloPeriodo(const std::string& inicial, const std::string& final_) {
    // Without an end date the start is returned whole, year included if it has one.
    if (final_.empty()) return inicial;
    // Takes the day and then the slash with the month: "04/03/2024" gives "04" and "/03". The year
    // is dropped on both sides, so a week across the new year reads "30/12 A 05/01".
    return rt::Left(inicial, 2) + rt::Mid(inicial, 3, 3) + " A " + rt::Left(final_, 2) + rt::Mid(final_, 3, 3);
}

void arSubFCaixaAnaliticoSemDia::FetchData(bool& eof) {
    auto r = Proximo<cDPRelatorioFCaixaRegistro>();
    if (!r) return;
    Campo("txtDataVencimento") = RotuloPeriodo(r->VencimentoInicial, r->VencimentoFinal);
    Campo("txtReceber") = r->Receber;
    Campo("txtPagar") = r->Pagar;
    Campo("txtVariacao") = r->Variacao;
    Campo("txtSubTotal") = r->SubTotal;
    // Unlike the forecast block, the running balance is not built here: the row already holds it,
    // computed by the mapper from the opening balance it was given.
    Campo("txtSaldoFinal") = r->SaldoFinal;
    eof = false;
}
