// The financial layouts on small hand-computed fixtures, read back by
// control name: the general report's party caption and totals, the groups
// and sums of the grouped analytic reports, the rental point's balance, the
// synthetic lines and their footers, the product-group split, the reports
// with no rows, the lines under a title and a fetch that fails.
#include "FinanceiroTest.h"

#include <reports/financeiro/arFinanceiroGenerico.h>
#include <reports/financeiro/arSubFinanceiroReceberClienteAnalitico.h>
#include <reports/financeiro/arSubFinanceiroReceberDataSintetico.h>
#include <reports/financeiro/arSubFinanceiroReceberGrupoProdutos.h>

#include <domain/financeiro/cDPFinanceiro.h>

#include <report/Document.h>

namespace {

using Textos = std::vector<std::string>;

// Every text of a control over all pages.
Textos Todos(const rpt::Document& doc, const char* controle) {
    // Texts are gathered page by page, so the vector follows the report from first page to last. A
    // control that printed nowhere gives an empty vector, which the tests below use to assert
    // absence; a control printed blank still counts as one empty string.
    Textos v;
    for (const auto& p : doc.Pages())
        for (const auto& t : p.Texts(controle)) v.push_back(t);
    return v;
}
// For controls that must print exactly once in the whole document. Any other count returns a
// marker such as "<2 textos>" or "<0 textos>", so a failed comparison shows how many were found
// and a missing control is not mistaken for a blank one.
std::string Um(const rpt::Document& doc, const char* controle) {
    auto v = Todos(doc, controle);
    return v.size() == 1 ? v.front() : "<" + std::to_string(v.size()) + " textos>";
}

class LayoutsFinanceiro : public FinanceiroTest {
protected:
    // Wires a layout of type L by hand, ready for rpt::Run. tipo picks the kind of report within
    // the layout, and condicao fills only Versao: each row carries its own status from Titulo, so
    // a test may print settled rows under "Pendentes". resultado is dereferenced here and must not
    // be null.
    template <class L>
    std::shared_ptr<L> Layout(int16_t tipo, std::shared_ptr<cDPRelatorioFinanceiro> resultado,
                              const std::string& condicao = "Pendentes") {
        auto l = rpt::New<L>();
        // Each layout gets its own cDPRelatorio, so a flag such as Observacoes or DadosPagamento
        // set on one does not reach another built from the same rows.
        l->DPRelatorio = std::make_shared<cDPRelatorio>();
        l->DPRelatorio->Relatorio = "Relatório de Teste";
        l->DPRelatorio->Periodo = "01/03/2024 A 31/03/2024";
        l->DPRelatorio->Versao = condicao;
        l->DPRelatorioFinanceiro = resultado;
        l->colFinanceiro = resultado->Financeiro();
        l->eRelatorio = tipo;
        return l;
    }
};

TEST_F(LayoutsFinanceiro, GeneralReportPartyCaptionColumnsAndTotals) {
    // The total is given on its own and does not follow from the other amounts (200,00 + 0,70 is
    // 200,70), so the 150,70 expected below can come only from the last argument.
    auto pagar = Titulo("", "NF7", 200, 0.7, 0, 150.7);
    // A decoy: the payables kind must print the supplier's code and name even though the row has a
    // client name too.
    pagar->Cliente = "NINGUEM";
    pagar->CodigoFornecedor = 40;
    pagar->Fornecedor = "DISTRIBUIDORA NORTE";
    auto receber = Titulo("MERCADO SILVA LTDA", "D1", 100, 5, 0, 105);
    receber->CodigoCliente = 12;
    struct Caso {
        int16_t tipo;
        std::shared_ptr<cDPFinanceiroRelatorio> linha;
        const char* legenda;
        const char* codigo;
        const char* nome;
    };
    for (const Caso& c : {Caso{1, receber, "Cliente", "12", "MERCADO SILVA LTDA"},
                          Caso{8, pagar, "Pessoa", "40", "DISTRIBUIDORA NORTE"}}) {
        SCOPED_TRACE(c.legenda);
        auto l = Layout<arFinanceiroGenerico>(c.tipo, Resultado({c.linha}));
        // Printed as the caption of the date column, lblVencimentoBaixa; the next test sets
        // "Baixa" on settled rows and expects the other date under it.
        l->strTipoPeriodo = "Vencimento";
        const rpt::Document doc = rpt::Run(*l);
        EXPECT_EQ(Um(doc, "lblClienteFornecedor"), c.legenda);
        EXPECT_EQ(Um(doc, "txtCodigoCliente"), c.codigo);
        EXPECT_EQ(Um(doc, "txtCliente"), c.nome);
        EXPECT_EQ(Um(doc, "lblVencimentoBaixa"), "Vencimento");
        EXPECT_EQ(Um(doc, "lbl_saldo"), "Saldo");
        EXPECT_EQ(Um(doc, "txtVencimento"), "31/03/2024");
        EXPECT_EQ(Um(doc, "txtFiltroPeriodo"), "01/03/2024 A 31/03/2024");
        EXPECT_EQ(Um(doc, "txtFiltroRelatorio"), "Pendentes");
        EXPECT_EQ(Um(doc, "lbl_tiporelatorio"), "Relatório de Teste");
        EXPECT_EQ(Um(doc, "lblempresa"), "LOJA TESTE LTDA");
        EXPECT_EQ(Um(doc, "txtQuantidadeTitulo"), "1");
        // Receivable: 100,00 + 5,00 interest. Payable: the total passed in, as it stands.
        EXPECT_EQ(Um(doc, "txtValorGeral"), c.tipo == 1 ? "105,00" : "150,70");
    }
}

TEST_F(LayoutsFinanceiro, GeneralReportSettledTotalsAndTheSettlementPeriod) {
    // Two settled titles: paid 95,00 (interest 5,00) and 80,00 (discount 20,00).
    auto a = Titulo("ANA", "B1", 90, 5, 0, 95, "Baixados");
    // Both rows are consistent, which the totals below rely on: 90 + 5 - 0 = 95 and 100 + 0 - 20 =
    // 80.
    auto b = Titulo("BETO", "B2", 100, 0, 20, 80, "Baixados");
    auto l = Layout<arFinanceiroGenerico>(1, Resultado({a, b}), "Baixados");
    l->strTipoPeriodo = "Baixa";
    const rpt::Document doc = rpt::Run(*l);
    // 175,00 - 5,00 + 20,00
    EXPECT_EQ(Um(doc, "txtTotalTitulos"), "190,00");
    EXPECT_EQ(Um(doc, "txtTotalBrutoJuros"), "5,00");
    EXPECT_EQ(Um(doc, "txtTotalBrutoDescontados"), "20,00");
    // What was paid: 95,00 + 80,00.
    EXPECT_EQ(Um(doc, "txtTotalBrutoGeral"), "175,00");
    EXPECT_EQ(Um(doc, "txtQuantidadeTitulo"), "2");
    EXPECT_EQ(Um(doc, "lblVencimentoBaixa"), "Baixa");
    // The caption is "Valor" under "Baixados", where the pending report of the previous test has
    // "Saldo".
    EXPECT_EQ(Um(doc, "lbl_saldo"), "Valor");
    // Settled rows show 20/03/2024 in this column, against the 31/03/2024 of the pending row in
    // the previous test.
    EXPECT_EQ(Todos(doc, "txtVencimento"), (Textos{"20/03/2024", "20/03/2024"}));
    // The same titles pending show the sum of the title values.
    auto p = Layout<arFinanceiroGenerico>(1, Resultado({a, b}));
    // 90,00 + 100,00. It equals the settled figure because taking interest out of the amounts paid
    // and putting discount back gives the title values again.
    EXPECT_EQ(Um(rpt::Run(*p), "txtTotalTitulos"), "190,00");
    auto c = Titulo("ANA", "P1", 300, 0, 0, 300);
    auto q = Layout<arFinanceiroGenerico>(1, Resultado({c}));
    EXPECT_EQ(Um(rpt::Run(*q), "txtTotalTitulos"), "300,00");
}

// A title that came from no invoice prints its "Nota" empty, not 0, beside
// one that did.
TEST_F(LayoutsFinanceiro, GeneralReportTitleWithoutInvoicePrintsNoInvoiceNumber) {
    auto comNota = Titulo("ANA", "D1", 100, 0, 0, 100);
    comNota->Nota = 345;
    auto semNota = Titulo("BETO", "D2", 50, 0, 0, 50);
    auto l = Layout<arFinanceiroGenerico>(1, Resultado({comNota, semNota}));
    l->strTipoPeriodo = "Vencimento";
    // The blank entry matters: the control prints for the second row with no text, so the list
    // still has one item per title.
    EXPECT_EQ(Todos(rpt::Run(*l), "txtNota"), (Textos{"345", ""}));
}

// With no rows the detail controls print nowhere, but the footer still runs and must show
// formatted zeros rather than blanks.
TEST_F(LayoutsFinanceiro, NoRowsPrintTheHeadersAndZeroTotals) {
    auto geral = Layout<arFinanceiroGenerico>(1, Resultado({}));
    const rpt::Document d1 = rpt::Run(*geral);
    EXPECT_TRUE(Todos(d1, "txtCliente").empty());
    EXPECT_EQ(Um(d1, "txtTotalBrutoGeral"), "0,00");
    // The general report prints its count unpadded, while the grouped layout below pads to four
    // digits: "0" here, "0000" there.
    EXPECT_EQ(Um(d1, "txtQuantidadeTitulo"), "0");
    auto cliente = Layout<arSubFinanceiroReceberClienteAnalitico>(3, Resultado({}));
    const rpt::Document d2 = rpt::Run(*cliente);
    EXPECT_TRUE(Todos(d2, "txtDocumento").empty());
    EXPECT_EQ(Um(d2, "txtQuantidadeTitulo"), "0000");
    EXPECT_EQ(Um(d2, "txtTotalBrutoGeral"), "0,00");
    auto sintetico = Layout<arSubFinanceiroReceberDataSintetico>(5, Resultado({}));
    EXPECT_EQ(Um(rpt::Run(*sintetico), "txtTotalBrutoGeral"), "0,00");
}

TEST_F(LayoutsFinanceiro, PartyGroupsCountAndSumTheirTitles) {
    // Three rows for ANA and then two for BETO, with interest only in the first group and discount
    // only in the second, so a sum that leaks from one group into the next shows up.
    auto l = Layout<arSubFinanceiroReceberClienteAnalitico>(
        3, Resultado({Titulo("ANA", "1", 100, 1, 0, 101), Titulo("ANA", "2", 50, 0, 0, 50),
                      Titulo("ANA", "3", 10.5, 0.5, 0, 11), Titulo("BETO", "4", 200, 0, 2, 198),
                      Titulo("BETO", "5", 20, 0, 0, 20)}));
    const rpt::Document doc = rpt::Run(*l);
    EXPECT_EQ(Todos(doc, "txtCliente"), (Textos{"ANA", "BETO"}));
    EXPECT_EQ(Todos(doc, "lblClienteFornecedor"), (Textos{"Cliente", "Cliente"}));
    EXPECT_EQ(Todos(doc, "txtTotalTitulo"), (Textos{"0003", "0002"}));
    // Title values without interest or discount: 100 + 50 + 10,50 = 160,50 and 200 + 20 = 220,00.
    EXPECT_EQ(Todos(doc, "txtTotalGeralTitulo"), (Textos{"160,50", "220,00"}));
    EXPECT_EQ(Todos(doc, "txtTotalJuros"), (Textos{"1,50", "0,00"}));
    EXPECT_EQ(Todos(doc, "txtTotalDesconto"), (Textos{"0,00", "2,00"}));
    // Balances: 101 + 50 + 11 = 162,00 and 198 + 20 = 218,00. Each also equals its group's titles
    // plus interest less discount, as in 160,50 + 1,50.
    EXPECT_EQ(Todos(doc, "txtTotalValor"), (Textos{"162,00", "218,00"}));
    EXPECT_EQ(Um(doc, "txtQuantidadeTitulo"), "0005");
    EXPECT_EQ(Um(doc, "txtTotalTitulos"), "380,50");
    EXPECT_EQ(Um(doc, "txtTotalBrutoJuros"), "1,50");
    EXPECT_EQ(Um(doc, "txtTotalDescontoGeral"), "2,00");
    // 162,00 + 218,00, which agrees with 380,50 + 1,50 - 2,00 from the three totals above.
    EXPECT_EQ(Um(doc, "txtTotalBrutoGeral"), "380,00");
    EXPECT_EQ(Todos(doc, "txtValorTotal"), (Textos{"101,00", "50,00", "11,00", "198,00", "20,00"}));
    // The footer text is the condition passed to Layout, not a figure taken from the rows.
    EXPECT_EQ(Um(doc, "txtRodape"), "Pendentes");
}

TEST_F(LayoutsFinanceiro, PartyCaptionAndNameByKind) {
    struct Caso {
        int16_t tipo;
        const char* legenda;
    };
    // One row with both names filled, so the kind alone decides which of them prints.
    auto linha = Titulo("", "1", 10, 0, 0, 10);
    linha->Cliente = "CLIENTE X";
    linha->Fornecedor = "TRANSPORTES Y";
    for (Caso c : {Caso{3, "Cliente"}, Caso{11, "Fornecedor"}, Caso{14, "Transp:"}, Caso{16, "Cliente:"}}) {
        SCOPED_TRACE(c.tipo);
        auto l = Layout<arSubFinanceiroReceberClienteAnalitico>(c.tipo, Resultado({linha}));
        const rpt::Document doc = rpt::Run(*l);
        EXPECT_EQ(Um(doc, "lblClienteFornecedor"), c.legenda);
        // The caption is no guide to the field: kind 16 is labelled "Cliente:" but takes its name
        // from Fornecedor, as kinds 11 and 14 do. Only kind 3 in this list reads Cliente.
        EXPECT_EQ(Um(doc, "txtCliente"), c.tipo == 3 ? "CLIENTE X" : "TRANSPORTES Y");
    }
    // By date: the payables kind shows each supplier's code and name.
    auto pagar = Titulo("", "1", 10, 0, 0, 10);
    pagar->CodigoFornecedor = 40;
    pagar->Fornecedor = "DISTRIBUIDORA NORTE";
    auto data = Layout<arSubFinanceiroReceberDataAnalitico>(9, Resultado({pagar}));
    const rpt::Document doc = rpt::Run(*data);
    EXPECT_EQ(Um(doc, "lblClienteFornecedor"), "Fornecedor");
    EXPECT_EQ(Um(doc, "txtCodigoCliente"), "40");
    EXPECT_EQ(Um(doc, "txtCliente"), "DISTRIBUIDORA NORTE");
    EXPECT_EQ(Um(doc, "txtDataEmissao"), "01/03/2024");
    EXPECT_EQ(Um(doc, "txtQtdTitulos"), "0001");
}

TEST_F(LayoutsFinanceiro, RentalPointBalanceIsTheMappersBalanceWithItsInterest) {
    // Pending: balance 100,00 and interest 5,00 come as ValorTotal 105,00.
    auto pendente = Titulo("ANA", "1", 100, 5, 0, 105);
    pendente->Ponto = "PONTO CENTRO";
    // Settled row at the same point: 100,00 + 2,00 interest, given as 102,00.
    auto baixado = Titulo("BETO", "2", 100, 2, 0, 102, "Baixados");
    baixado->Ponto = "PONTO CENTRO";
    auto l = Layout<arSubFinanceiroReceberLocacaoAnalitico>(4, Resultado({pendente, baixado}));
    const rpt::Document doc = rpt::Run(*l);
    EXPECT_EQ(Um(doc, "txtPontoLocacao"), "PONTO CENTRO");
    // ValorTotal already includes the interest, so the layout must print it unchanged; adding the
    // interest again would give 110,00 and 104,00.
    EXPECT_EQ(Todos(doc, "txtValorTotal"), (Textos{"105,00", "102,00"}));
    EXPECT_EQ(Um(doc, "txtTotalValor"), "207,00");
    EXPECT_EQ(Um(doc, "txtTotalBrutoGeral"), "207,00");
    // Empty, not "0,00": the control must not print at all in this layout.
    EXPECT_TRUE(Todos(doc, "txtTotalDescontoGeral").empty()) << "no discount total";
}

TEST_F(LayoutsFinanceiro, SyntheticLinesAndFootersThatAddThemUp) {
    // Groups as the mapper makes them: name, count as text, subtotal,
    // interest, discount, balance.
    auto grupo = [](const std::string& nome, const char* qtd, double sub, double juros, double desc, double total,
                    const std::string& status) {
        auto r = Titulo(nome, qtd, sub, juros, desc, total, status);
        r->Emissao = r->Empresa = r->Documento = nome;
        return r;
    };
    // The layouts use different control names for the same figure, so each case lists the names to
    // read next to the layout and kind to build.
    struct Caso {
        const char* layout;
        int16_t tipo;
        const char* status;
        const char* nome;
        const char* quantidade;
        const char* desconto;
        const char* saldo;
        const char* totalQuantidade;
        const char* totalSub;
        const char* totalDesconto;  // nullptr: no discount total
    };
    const Caso casos[] = {
        {"data", 5, "Pendentes", "txtData", "txtQuantidadesTitulos", "txtDesconto", "txtValorGeral",
         "txtQuantidadeTitulo", "txtTotalTitulos", "txtTotalBrutoDescontados"},
        {"data", 10, "Baixados", "txtData", "txtQuantidadesTitulos", "txtDesconto", "txtValorGeral",
         "txtQuantidadeTitulo", "txtTotalTitulos", "txtTotalBrutoDescontados"},
        {"parte", 6, "Baixados", "txtNomeCliente", "txtQtdTitulo", "txtValorDesconto", "txtValorTotal",
         "txtQuantidadeTitulo", "txtSubTotalGeral", "txtTotalDesconto"},
        {"documento", 0, "Baixados", "txtNomeDocumento", "txtQtdTitulo", "txtValorDesconto", "txtValorTotal",
         "txtQuantidadeTitulo", "txtSubTotalGeral", "txtTotalDesconto"},
        {"ponto", 7, "Baixados", "txtPonto", "txtQtdTitulo", "txtValorDesconto", "txtValorTotal",
         "txtQuantidadeTitulo", "txtSubTotalGeral", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.status);
        // Balances follow from the other amounts: 300 + 3 - 30 = 273 and 150,25 + 0 - 5 = 145,25.
        auto r = Resultado({grupo("A", "3", 300, 3, 30, 273, c.status), grupo("B", "2", 150.25, 0, 5, 145.25, c.status)});
        std::shared_ptr<cLayoutFinanceiro> l;
        // A std::string, so that the comparisons below match text and not pointers.
        const std::string k = c.layout;
        // Exactly one of these four branches must match. A new case whose layout name has no
        // branch here would leave l null, and it is dereferenced just below.
        if (k == "data") l = Layout<arSubFinanceiroReceberDataSintetico>(c.tipo, r, c.status);
        if (k == "parte") l = Layout<arSubFinanceiroReceberClienteSintetico>(c.tipo, r, c.status);
        if (k == "documento") l = Layout<arSubFinanceiroReceberTipoDocSintetico>(c.tipo, r, c.status);
        if (k == "ponto") l = Layout<arSubFinanceiroReceberLocacaoSintetico>(c.tipo, r, c.status);
        const rpt::Document doc = rpt::Run(*l);
        EXPECT_EQ(Todos(doc, c.nome), (Textos{"A", "B"}));
        EXPECT_EQ(Todos(doc, c.quantidade), (Textos{"0003", "0002"}));
        EXPECT_EQ(Todos(doc, "txtSubTotal"), (Textos{"300,00", "150,25"}));
        EXPECT_EQ(Todos(doc, "txtJuros"), (Textos{"3,00", "0,00"}));
        // The discount column prints zero for the pending case and for the rental point even when
        // settled, although the rows do carry 30 and 5.
        const bool semDesconto = std::string(c.status) == "Pendentes" || k == "ponto";
        EXPECT_EQ(Todos(doc, c.desconto), semDesconto ? (Textos{"0,00", "0,00"}) : (Textos{"30,00", "5,00"}));
        // The balance is the row's own and is not recomputed from the printed columns: it stays
        // 273,00 even where the discount shows 0,00.
        EXPECT_EQ(Todos(doc, c.saldo), (Textos{"273,00", "145,25"}));
        // The counts arrive as the texts "3" and "2" and must be added as numbers, then padded to
        // four digits.
        EXPECT_EQ(Um(doc, c.totalQuantidade), "0005");
        EXPECT_EQ(Um(doc, c.totalSub), "450,25");
        EXPECT_EQ(Um(doc, "txtTotalBrutoJuros"), "3,00");
        EXPECT_EQ(Um(doc, "txtTotalBrutoGeral"), "418,25");
        // The rental point has no discount total, so its case holds a null name that must not
        // reach Um.
        if (c.totalDesconto) {
            EXPECT_EQ(Um(doc, c.totalDesconto), semDesconto ? "0,00" : "35,00");
        }
    }
}

TEST_F(LayoutsFinanceiro, SyntheticCaptionsByKindAndCondition) {
    auto linha = Titulo("A", "1", 1, 0, 0, 1, "Baixados");
    auto data = Layout<arSubFinanceiroReceberDataSintetico>(5, Resultado({linha}), "Baixados");
    EXPECT_EQ(Um(rpt::Run(*data), "lbl_saldoGeral"), "Valor Baixa");
    // Same settled row, but the layout's condition is now the default "Pendentes": the caption
    // follows the condition and not the status of the row.
    auto pendente = Layout<arSubFinanceiroReceberDataSintetico>(5, Resultado({linha}));
    EXPECT_EQ(Um(rpt::Run(*pendente), "lbl_saldoGeral"), "Saldo Geral");
    struct Caso {
        int16_t tipo;
        const char* legenda;
    };
    auto pagar = Titulo("", "1", 1, 0, 0, 1);
    pagar->Cliente = "CLIENTE";
    pagar->Fornecedor = "TRANSPORTES Y";
    for (Caso c : {Caso{6, "Cliente"}, Caso{12, "Fornecedor"}, Caso{15, "Transportadora"}, Caso{17, "Nome do Cliente"}}) {
        SCOPED_TRACE(c.tipo);
        auto l = Layout<arSubFinanceiroReceberClienteSintetico>(c.tipo, Resultado({pagar}));
        const rpt::Document doc = rpt::Run(*l);
        EXPECT_EQ(Um(doc, "lblClienteFornecedor"), c.legenda);
        // As in the analytic layout, only the first kind reads Cliente. Kind 17 prints the
        // Fornecedor field under "Nome do Cliente".
        EXPECT_EQ(Um(doc, "txtNomeCliente"), c.tipo == 6 ? "CLIENTE" : "TRANSPORTES Y");
    }
}

TEST_F(LayoutsFinanceiro, DocumentKindHeaderRepeatsOnEveryPage) {
    std::vector<std::shared_ptr<cDPFinanceiroRelatorio>> linhas;
    auto r = std::make_shared<cDPRelatorioFinanceiro>();
    // Enough rows to overflow one page, each with its own document name and collection key.
    for (int i = 1; i <= 120; ++i) {
        auto l = Titulo("", "1", 1, 0, 0, 1);
        l->Documento = "DOC " + std::to_string(i);
        r->Financeiro()->Add(rt::Variant(rt::ObjectPtr(l)), rt::Variant(std::to_string(i)));
    }
    auto l = Layout<arSubFinanceiroReceberTipoDocSintetico>(0, r);
    const rpt::Document doc = rpt::Run(*l);
    // Fatal on purpose: with a single page the loop below would pass without showing that anything
    // repeats.
    ASSERT_GT(doc.PageCount(), 1);
    for (const auto& p : doc.Pages()) {
        // Comparing with a one-item list requires the header exactly once on each page, neither
        // missing nor doubled.
        EXPECT_EQ(p.Texts("lblDescricaoDocumento"), Textos{"Descrição do documento"});
        EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Relatório de Teste"});
    }
    // No row is lost or printed twice at a page break.
    EXPECT_EQ(Todos(doc, "txtNomeDocumento").size(), 120u);
}

TEST_F(LayoutsFinanceiro, ObservationsOrPaymentLinesUnderATitle) {
    // The two titles are opposites: this one has an observation and no payment, the next has a
    // payment and no observation, so each option can be seen to reach only its own data.
    auto com = Titulo("ANA", "1", 100, 0, 0, 100, "Baixados");
    com->Observacoes = "Pago em cheque";
    auto sem = Titulo("ANA", "2", 50, 0, 0, 50, "Baixados");
    auto pagamento = std::make_shared<cDPFinanceiro>();
    pagamento->DPTipoDocumento()->Descricao("DINHEIRO");
    pagamento->NumeroDuplicata = "D2-1";
    pagamento->DataProrrogado = rt::DateSerial(2024, 3, 25);
    pagamento->ValorPago = rt::Currency(50);
    pagamento->DPPortador()->NomeBanco = "CAIXA";
    sem->ColecaoDadosPagamento()->Add(rt::Variant(rt::ObjectPtr(pagamento)), rt::Variant("1"));
    // Observations asked: only the title that has one gets them.
    auto obs = Layout<arSubFinanceiroReceberClienteAnalitico>(3, Resultado({com, sem}), "Baixados");
    obs->DPRelatorio->Observacoes = true;
    rpt::Document doc = rpt::Run(*obs);
    EXPECT_EQ(Todos(doc, "lblObservacoes"), Textos{"Pago em cheque"});
    // The second title does have a payment line, but DadosPagamento was not set on this layout.
    EXPECT_TRUE(Todos(doc, "txtEspecie").empty());
    // Payment data asked: each settled line is followed by its payment lines.
    auto pgto = Layout<arSubFinanceiroReceberClienteAnalitico>(3, Resultado({com, sem}), "Baixados");
    pgto->DPRelatorio->DadosPagamento = true;
    doc = rpt::Run(*pgto);
    EXPECT_EQ(Todos(doc, "txtEspecie"), Textos{"DINHEIRO"});
    // This date is the payment's DataProrrogado, set above.
    EXPECT_EQ(Todos(doc, "txtVencimento"), Textos{"25/03/2024"});
    // The two titles, then the payment of the second one: 100,00, 50,00 and its 50,00.
    EXPECT_EQ(Todos(doc, "txtValorTitulo"), (Textos{"100,00", "50,00", "50,00"}));
    // The header prints under the first title too, although it has no payment lines.
    EXPECT_EQ(Todos(doc, "lblDadosPagamento").size(), 2u) << "a header per settled title";
    EXPECT_TRUE(Todos(doc, "lblObservacoes").empty());
    // Pending titles never get payment lines.
    auto pend = Titulo("ANA", "3", 50, 0, 0, 50);
    // Shares the payment collection of the settled title, so the absence of lines cannot be put
    // down to missing data.
    pend->ColecaoDadosPagamento(sem->ColecaoDadosPagamento());
    auto nunca = Layout<arSubFinanceiroReceberClienteAnalitico>(3, Resultado({pend}));
    nunca->DPRelatorio->DadosPagamento = true;
    EXPECT_TRUE(Todos(rpt::Run(*nunca), "txtEspecie").empty());
    // The general report with payment data.
    auto geral = Layout<arFinanceiroGenerico>(1, Resultado({com, sem}), "Baixados");
    geral->DPRelatorio->DadosPagamento = true;
    doc = rpt::Run(*geral);
    EXPECT_EQ(Todos(doc, "txtEspecie"), Textos{"DINHEIRO"});
    // The bearer column takes the bank name of the payment's DPPortador.
    EXPECT_EQ(Todos(doc, "txtPortador"), Textos{"CAIXA"});
}

TEST_F(LayoutsFinanceiro, ProductGroupSharesAddUpToTheGrandTotal) {
    // Title D1 (100,00) split 60/40 between the two groups.
    auto pedido = PedidoGrupoProdutos({{"01 - BEBIDAS", "D1", "ANA", 60, 100},
                                       {"01 - BEBIDAS", "D2", "BETO", 25.5, 25.5},
                                       {"02 - LIMPEZA", "D1", "ANA", 40, 100}});
    auto l = rpt::New<arSubFinanceiroReceberGrupoProdutos>();
    // This layout reads everything, period and condition included, from the one dtoRelatorio, so
    // the Layout helper is not used.
    l->dtoRelatorio = pedido;
    const rpt::Document doc = rpt::Run(*l);
    EXPECT_EQ(Todos(doc, "lblGhAgrupador"), (Textos{"01 - BEBIDAS", "02 - LIMPEZA"}));
    // D1 shows its full 100,00 in both groups; only the share column below is split.
    EXPECT_EQ(Todos(doc, "txtValorTitulo"), (Textos{"100,00", "25,50", "100,00"}));
    EXPECT_EQ(Todos(doc, "txtValorGrupoTitulo"), (Textos{"60,00", "25,50", "40,00"}));
    EXPECT_EQ(Todos(doc, "txtTotalVendaGrupo"), (Textos{"85,50", "40,00"}));
    // Sum of the shares, 85,50 + 40,00, which equals the two distinct titles, 100,00 + 25,50.
    // Adding the title column instead would count D1 twice and give 225,50.
    EXPECT_EQ(Um(doc, "txtTotalComissao"), "125,50");
    EXPECT_EQ(Um(doc, "lbl_tiporelatorio"), "Relatório Financeiro por grupo de produtos");
    EXPECT_EQ(Um(doc, "lbl_data_inicial"), "De 01/03/2024");
    EXPECT_EQ(Um(doc, "lbl_data_final"), "Até 31/03/2024");
    EXPECT_EQ(Um(doc, "lblStatus"), "Pendentes");
    EXPECT_EQ(Todos(doc, "txtEmissao").front(), "01/03/2024");

    // A request object with nothing filled in must still print: no group headers and a zero total.
    auto vazio = rpt::New<arSubFinanceiroReceberGrupoProdutos>();
    vazio->dtoRelatorio = std::make_shared<dtoRelFinanceiro>();
    const rpt::Document nada = rpt::Run(*vazio);
    EXPECT_TRUE(Todos(nada, "lblGhAgrupador").empty());
    EXPECT_EQ(Um(nada, "txtTotalComissao"), "0,00");
}

TEST_F(LayoutsFinanceiro, AFailingFetchIsReportedWithTheLayoutsOriginAndThePrintedLinesStay) {
    // A valid row comes first, so there is already a printed line when the fetch of the second row
    // fails.
    auto r = Resultado({Titulo("ANA", "1", 10, 0, 0, 10)});
    // Row 2 is no title row.
    r->Financeiro()->Add(rt::Variant(std::string("lixo")), rt::Variant("2"));
    auto l = Layout<arSubFinanceiroReceberClienteAnalitico>(3, r);
    // Has to be set before the run, because the error box opens while rpt::Run is still working.
    caixas->ExpectInputBox("");
    const rpt::Document doc = rpt::Run(*l);
    // The failure ends neither the run nor the document: the line fetched before it is still
    // there.
    EXPECT_EQ(Todos(doc, "txtNumero"), Textos{"1"});
    // Only the origin is looked for, by substring, so the rest of the message can vary. It must
    // name this layout and the event that failed.
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: arSubFinanceiroReceberClienteAnalitico - ActiveReport_FetchData"),
              std::string::npos)
        << caixas->LastBox().prompt;
}

} // namespace
