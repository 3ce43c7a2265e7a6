// The participants' commission layouts on rows built by hand, keyed "0",
// "1", ... as the commission mapper keys them: the share of a line only
// for a sale above 0, the group's share as the ratio of its sums, the
// report's totals, and the non-commissioned sales grouped by seller under
// their caption only when there are any.
#include "ComissoesTest.h"

#include <reports/comissoes/ar_RelMovComissaoParticipante.h>

#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/comissao/dtoRelComissaoParticipanteItem.h>
#include <domain/comissao/dtoRelVendaNaoComissionada.h>

#include <rt/Currency.h>
#include <rt/Date.h>

namespace {

using Moeda = rt::Currency;

// The first id and description head the group and the second pair prints on the line. The
// remaining fields are the same for each row, so a test varies just the grouping, the sale and the
// commission, and each line it builds prints 10/02/2024 as its date.
std::shared_ptr<dtoRelComissaoParticipanteItem> Item(const char* id1, const char* desc1, const char* id2,
                                                     const char* desc2, double venda, double comissao) {
    auto i = std::make_shared<dtoRelComissaoParticipanteItem>();
    i->IdAgrupador1 = id1;
    i->DescAgrupador1 = desc1;
    i->IdAgrupador2 = id2;
    i->DescAgrupador2 = desc2;
    i->ValorVenda = Moeda::FromDouble(venda);
    i->ValorComissaoParticipante = Moeda::FromDouble(comissao);
    i->QuantidadeVenda = Moeda::FromDouble(1);
    i->DataEmissao = rt::DateSerial(2024, 2, 10);
    i->GrupoProduto = "01";
    i->IdCliente = 7;
    i->NomeCliente = "MERCADO SILVA";
    i->Municipio = "CAMPINAS";
    i->UF = "SP";
    return i;
}

// Valor and Quantidade are plain numbers here, not the Currency that Item fills, so 12.5 goes in
// as it is and the layout has to format it as 12,50.
std::shared_ptr<dtoRelVendaNaoComissionada> SemComissao(int32_t vendedor, const char* nome, const char* nota,
                                                        double valor) {
    auto v = std::make_shared<dtoRelVendaNaoComissionada>();
    v->CodigoFuncionario = vendedor;
    v->NomeFuncionario = nome;
    v->NumeroNota = nota;
    v->Valor = valor;
    v->Quantidade = 2;
    v->CodigoProduto = "P9";
    v->DescricaoProduto = "ARRUELA";
    v->DataEmissao = rt::DateSerial(2024, 2, 11);
    return v;
}

// Keyed from "0", as the mapper does.
template <class T>
void Acrescenta(rt::Collection& c, const std::shared_ptr<T>& o) {
    // The count is read before the row goes in, so the first row gets the key "0", the second "1",
    // and no key repeats within a collection.
    c.Add(rt::Variant(rt::ObjectPtr(o)), rt::Variant(std::to_string(c.Count())));
}

class LayoutsComissao : public ComissoesTest {
protected:
    // Runs the layout over the request as the test has filled it, so rows must be added before
    // this call. The document stays in a member after the return. The page count is an EXPECT
    // because ASSERT needs a void function; with one page, page 0 holds whatever was printed.
    rpt::Page Imprime() {
        auto layout = rpt::New<ar_RelMovComissaoParticipante>();
        layout->dtoRelatorio = pedido;
        doc = std::make_unique<rpt::Document>(rpt::Run(*layout));
        EXPECT_EQ(doc->PageCount(), 1);
        return doc->Page(0);
    }
    // The period is the whole of February in a leap year, hence the 29th. Both row collections are
    // left untouched, which the test without rows depends on.
    void SetUp() override {
        ComissoesTest::SetUp();
        pedido = std::make_shared<dtoRelComissaoParticipante>();
        pedido->DataInicio = rt::DateSerial(2024, 2, 1);
        pedido->DataFinal = rt::DateSerial(2024, 2, 29);
    }

    std::shared_ptr<dtoRelComissaoParticipante> pedido;
    std::unique_ptr<rpt::Document> doc;
    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 1, 9, 0, 0)};
};

// De compares these with the last layout in a text's chain. They are needed where the report and
// its sub-report use the same control name, as with lblAgrupador and ValorVenda.
const std::string kComissao = "ar_RelMovComissaoParticipante", kSem = "ar_VendaNaoComissionada";

TEST_F(LayoutsComissao, SharesOfSalesReturnsAndAdjustmentsWithTheirTotals) {
    auto& itens = *pedido->Itens();
    // Ana: a sale of 200,00 paying 5,00 and a return of -50,00 taking back
    // 1,25; Bia: a manual adjustment of 3,00 (no sale).
    Acrescenta(itens, Item("10", "ANA", "P1", "PARAFUSO", 200, 5));
    // The return has the same group and product as the sale before it, yet it must stay a line of
    // its own with negative amounts instead of being netted into the sale.
    Acrescenta(itens, Item("10", "ANA", "P1", "PARAFUSO", -50, -1.25));
    Acrescenta(itens, Item("20", "BIA", "0", "AJUSTE COMISSÃO", 0, 3));
    const rpt::Page p = Imprime();

    EXPECT_EQ(De(p, "lbl_tiporelatorio"), Textos{"Relatório Comissão Participante"});
    EXPECT_EQ(De(p, "lblPeriodoInicio"), Textos{"De 01/02/2024"});
    EXPECT_EQ(De(p, "lblPeriodoFim"), Textos{"Até 29/02/2024"});
    // Three rows give two headings: ANA's two consecutive rows share one.
    EXPECT_EQ(De(p, "lblAgrupador"), (Textos{"10 - ANA", "20 - BIA"}));
    EXPECT_EQ(De(p, "Identificador"), (Textos{"P1", "P1", "0"}));
    EXPECT_EQ(De(p, "Descricao"), (Textos{"PARAFUSO", "PARAFUSO", "AJUSTE COMISSÃO"}));
    EXPECT_EQ(De(p, "DataEmissao"), (Textos{"10/02/2024", "10/02/2024", "10/02/2024"}));
    EXPECT_EQ(De(p, "ValorVenda"), (Textos{"200,00", "-50,00", "0,00"}));
    // The sale gives 5 / 200 = 2,50 %. The return would also give 2,50 % (-1,25 / -50), but its
    // sale is not above 0, so it prints 0,00, as does the adjustment, whose sale of 0 could not be
    // divided by.
    EXPECT_EQ(De(p, "PercentualComissao"), (Textos{"2,50", "0,00", "0,00"}));
    EXPECT_EQ(De(p, "ValorComissao"), (Textos{"5,00", "-1,25", "3,00"}));
    // Ana: 3,75 over 150,00; the adjustment's group has no sale.
    EXPECT_EQ(De(p, "txtTotalVendaGrupo"), (Textos{"150,00", "0,00"}));
    EXPECT_EQ(De(p, "txtTotalComissaoGrupo"), (Textos{"3,75", "3,00"}));
    // An average of ANA's line shares would give (2,50 + 0,00) / 2 = 1,25, so 2,50 shows that the
    // group divides its own sums.
    EXPECT_EQ(De(p, "txtPercentualGrupo"), (Textos{"2,50", "0,00"}));
    // The totals run over both groups: 3,75 + 3,00 = 6,75 of commission, and 200 - 50 + 0 = 150,00
    // of sales.
    EXPECT_EQ(De(p, "txtTotalComissao"), Textos{"6,75"});
    EXPECT_EQ(De(p, "txtTotalVendas"), Textos{"150,00"});
    EXPECT_TRUE(De(p, "lblVendasNaoComissionadas").empty());
    EXPECT_TRUE(De(p, "lblAgrupador", kSem).empty());
    EXPECT_TRUE(caixas->Boxes().empty());
}

// An empty request still prints one page with its title, and the totals come out as a formatted
// 0,00 instead of blank.
TEST_F(LayoutsComissao, NoRowsPrintZeroTotalsAndNoSubReport) {
    const rpt::Page p = Imprime();
    EXPECT_EQ(De(p, "lbl_tiporelatorio"), Textos{"Relatório Comissão Participante"});
    EXPECT_TRUE(De(p, "ValorVenda").empty());
    EXPECT_TRUE(De(p, "lblAgrupador").empty());
    EXPECT_EQ(De(p, "txtTotalComissao"), Textos{"0,00"});
    EXPECT_EQ(De(p, "txtTotalVendas"), Textos{"0,00"});
    EXPECT_TRUE(De(p, "lblVendasNaoComissionadas").empty());
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(LayoutsComissao, NonCommissionedSalesOfTwoSellersUnderTheirCaption) {
    Acrescenta(*pedido->Itens(), Item("10", "ANA", "P1", "PARAFUSO", 200, 5));
    auto& sem = *pedido->VendasNaoComissionadas();
    Acrescenta(sem, SemComissao(30, "CAIO", "501", 75));
    Acrescenta(sem, SemComissao(30, "CAIO", "502", 20));
    Acrescenta(sem, SemComissao(40, "DORA", "503", 12.5));
    const rpt::Page p = Imprime();
    EXPECT_EQ(De(p, "lblVendasNaoComissionadas"), Textos{"Vendas Não Comissionadas"});
    // Without the layout's name this would also pick up the heading "10 - ANA", which the main
    // report prints in a control of the same name.
    EXPECT_EQ(De(p, "lblAgrupador", kSem), (Textos{"30 - CAIO", "40 - DORA"}));
    EXPECT_EQ(De(p, "NumeroNota", kSem), (Textos{"501", "502", "503"}));
    EXPECT_EQ(De(p, "ValorVenda", kSem), (Textos{"75,00", "20,00", "12,50"}));
    EXPECT_EQ(De(p, "Produto", kSem), (Textos{"P9", "P9", "P9"}));
    // The sub-report's lines do not count in the report's totals.
    EXPECT_EQ(De(p, "txtTotalVendas", kComissao), Textos{"200,00"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A participant or a seller without its name heads its group with its code
// alone, with no dash after it.
TEST_F(LayoutsComissao, AGroupWithoutItsNameIsHeadedByItsCodeAlone) {
    Acrescenta(*pedido->Itens(), Item("10", "", "P1", "PARAFUSO", 200, 5));
    Acrescenta(*pedido->Itens(), Item("20", "BIA", "P1", "PARAFUSO", 100, 1));
    Acrescenta(*pedido->VendasNaoComissionadas(), SemComissao(30, "", "501", 75));
    const rpt::Page p = Imprime();
    // BIA's group, which has a name, shows that the dash is dropped group by group and not for the
    // whole report.
    EXPECT_EQ(De(p, "lblAgrupador", kComissao), (Textos{"10", "20 - BIA"}));
    EXPECT_EQ(De(p, "lblAgrupador", kSem), Textos{"30"});
}

} // namespace
