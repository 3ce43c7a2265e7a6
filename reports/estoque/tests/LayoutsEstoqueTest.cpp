// The stock position, stock value and stock-address movement layouts on
// rows built by hand, read back by control name: the mask's decimals and
// separators, captions by the movement switch, address balances before
// traceability, group and grand totals carried as shown, the batches four
// to a row, address values, whole numbers with no stock decimals, the
// movement sums without sign and the reference captions.
#include <reports/tests/RelatoriosTest.h>

#include <reports/estoque/arEstoqueFinanceiro.h>
#include <reports/estoque/arMovimentacaoEndEstoque.h>
#include <reports/estoque/arPosicaoEstoque.h>

#include <domain/estoque/cDPEstoqueFinanceiroAgrupador.h>
#include <domain/estoque/cDPEstoqueFinanceiroItem.h>
#include <domain/estoque/cDPPosicaoEstoqueAgrupador.h>
#include <domain/estoque/cDPPosicaoEstoqueItem.h>
#include <domain/produtos/cDPAgrupadorEnderecoEstoque.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPRastreabilidade.h>
#include <domain/produtos/cDPResultadoMovEndEstoque.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <com/Registry.h>
#include <domain/interfaces/cIDisplayRelatorios.h>

#include <report/Document.h>
#include <report/Viewer.h>
#include <rt/Date.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

// Gathers a control's texts from every page in page order. An empty list means the control was not
// printed at all, while a list holding "" means it was printed with no text; the tests rely on
// this difference.
Textos TodosEstoque(const rpt::Document& doc, const char* controle) {
    Textos v;
    for (const auto& p : doc.Pages())
        for (const auto& t : p.Texts(controle)) v.push_back(t);
    return v;
}

template <class T>
std::shared_ptr<rt::Collection> Chaveada(const std::vector<std::shared_ptr<T>>& linhas) {
    // Puts rows into a collection under the keys "1", "2", "3" in the order given; the increment
    // comes before the conversion, so no key is "0". The rows are shared, not cloned, so the same
    // objects can serve several layouts. A braced list needs the type spelled out at the call,
    // since T cannot be deduced from it; a ready vector does not.
    auto c = std::make_shared<rt::Collection>();
    int i = 0;
    for (const auto& l : linhas) c->Add(rt::Variant(rt::ObjectPtr(l)), rt::Variant(std::to_string(++i)));
    return c;
}

// One row of the stock position. The movement defaults to 0 for tests that don't look at it, and
// the difference then equals the stock.
std::shared_ptr<cDPPosicaoEstoqueItem> Produto(const char* codigo, double estoque, double movimentacao = 0) {
    auto p = std::make_shared<cDPPosicaoEstoqueItem>();
    p->Codigo = codigo;
    p->Descricao = std::string("PRODUTO ") + codigo;
    p->Unidade = "UN";
    p->Estoque = estoque;
    p->Movimentacao = movimentacao;
    // Worked out here, not by the layout: 0,1236 - 1 = -0,8764, which the three-decimal mask shows
    // as -0,876.
    p->Diferenca = estoque - movimentacao;
    return p;
}

// An address balance. The last argument is a value per unit: the stock value report multiplies it
// by the balance, so 2,5 at 4 prints 10,00.
std::shared_ptr<cDPSaldoEnderecoEstoque> Saldo(int32_t codigo, const char* descricao, double saldo, double valor = 0) {
    auto s = std::make_shared<cDPSaldoEnderecoEstoque>();
    s->CodigoEnderecoEstoque = codigo;
    s->DescricaoEnderecoEstoque = descricao;
    s->Saldo = saldo;
    s->ValorFinanceiro = valor;
    return s;
}

// Base for the layouts that take their number mask from the caller. The movement layouts further
// down use the fixture too, but build their own layout object, since their decimals come from the
// database.
class LayoutsEstoque : public RelatoriosTest {
protected:
    template <class L>
    std::shared_ptr<L> Layout(const std::string& mascara = "##,###,##0.000") {
        // Gives a new layout with its header filled in. The mask decides the decimals of what it
        // prints, three unless a test asks otherwise; colItens is left for the test to set before
        // the run.
        auto l = rpt::New<L>();
        l->DPRelatorio = std::make_shared<cDPRelatorio>();
        l->DPRelatorio->Relatorio = "Posição de Estoque";
        l->DPRelatorio->Empresa = "LOJA TESTE LTDA";
        l->DPRelatorio->Versao = "Versão 1.0";
        l->strCasasDecimais = mascara;
        return l;
    }
    // Fixes today at 15 March 2024 for as long as the fixture lives, so that txtDataAtual can be
    // compared with a constant.
    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
};

TEST_F(LayoutsEstoque, ThePlainListInTheMaskWithTheMovementColumnsOnlyWithTheAnalysis) {
    for (bool movimentacao : {false, true}) {
        SCOPED_TRACE(movimentacao);
        auto l = Layout<arPosicaoEstoque>();
        l->bolMovimentacao = movimentacao;
        // The first stock passes a thousand, to show the separator, and the second has a fourth
        // decimal, to show rounding: 0,1236 prints as 0,124.
        l->colItens = Chaveada<cDPPosicaoEstoqueItem>({Produto("10", 1234.5, 1200), Produto("20", 0.1236, 1)});
        const rpt::Document doc = rpt::Run(*l);
        EXPECT_EQ(TodosEstoque(doc, "txtEstoque"), (Textos{"1.234,500", "0,124"}));
        EXPECT_EQ(TodosEstoque(doc, "txtCodigo"), (Textos{"10", "20"}));
        // Each sum carried as shown: 1.234,500 + 0,124.
        EXPECT_EQ(TodosEstoque(doc, "txtEstoqueTotal"), Textos{"1.234,624"});
        EXPECT_EQ(TodosEstoque(doc, "txtEmpresa"), Textos{"LOJA TESTE LTDA"});
        EXPECT_EQ(TodosEstoque(doc, "txtRelatorio"), Textos{"Posição de Estoque"});
        EXPECT_EQ(TodosEstoque(doc, "txtRodape"), Textos{"Versão 1.0"});
        EXPECT_EQ(TodosEstoque(doc, "txtDataAtual"), Textos{"15/03/2024"});
        if (movimentacao) {
            EXPECT_EQ(TodosEstoque(doc, "lblMovimentacao"), Textos{"Movimentação"});
            EXPECT_EQ(TodosEstoque(doc, "txtMovimentacao"), (Textos{"1.200,000", "1,000"}));
            EXPECT_EQ(TodosEstoque(doc, "txtDiferenca"), (Textos{"34,500", "-0,876"}));
            EXPECT_EQ(TodosEstoque(doc, "txtDiferencaTotal"), Textos{"33,624"});
        } else {
            // With the switch off the columns are blanked, not removed: each control still prints
            // once per row, with empty text. That is why two empty strings are expected for two
            // products, and not an empty list.
            EXPECT_EQ(TodosEstoque(doc, "lblMovimentacao"), Textos{""});
            EXPECT_EQ(TodosEstoque(doc, "lblDiferenca"), Textos{""});
            EXPECT_EQ(TodosEstoque(doc, "txtMovimentacao"), (Textos{"", ""}));
            EXPECT_EQ(TodosEstoque(doc, "txtMovimentacaoTotal"), Textos{""});
            EXPECT_EQ(TodosEstoque(doc, "txtDiferencaTotal"), Textos{""});
        }
        // The stock caption belongs to both modes and must not be blanked along with the movement
        // ones.
        EXPECT_EQ(TodosEstoque(doc, "lblEstoque"), Textos{"Estoque"});
    }
}

TEST_F(LayoutsEstoque, AProductShowsItsAddressesBeforeItsTraceabilityAndNothingOfTheRowBefore) {
    auto ambos = Produto("1", 5);
    // The first product has an address and a traceability, the second a traceability only, the
    // third neither. Their order matters: each one would expose details left over from the row
    // before it.
    ambos->Enderecos = Chaveada<cDPSaldoEnderecoEstoque>({Saldo(7, "PRATELEIRA A", 2.5)});
    auto rastro = std::make_shared<cDPRastreabilidade>();
    rastro->Identificador = "RAST-01";
    rastro->Descricao = "SERIE 1";
    ambos->Rastreabilidades = Chaveada<cDPRastreabilidade>({rastro});
    auto soRastro = Produto("2", 1);
    // The same traceability object as the first product's. Had the first printed it as well,
    // RAST-01 would appear twice in the list checked below.
    soRastro->Rastreabilidades = Chaveada<cDPRastreabilidade>({rastro});
    auto nada = Produto("3", 1);
    auto l = Layout<arPosicaoEstoque>();
    l->colItens = Chaveada<cDPPosicaoEstoqueItem>({ambos, soRastro, nada});
    const rpt::Document doc = rpt::Run(*l);
    EXPECT_EQ(TodosEstoque(doc, "txtDescricaoEndereco"), Textos{"PRATELEIRA A"});
    EXPECT_EQ(TodosEstoque(doc, "txtSaldo"), Textos{"2,500"});
    EXPECT_EQ(TodosEstoque(doc, "lblEnderecoEstoque"), Textos{"Endereço de Estoque"});
    // The traceability of the second product only.
    EXPECT_EQ(TodosEstoque(doc, "txtIdentificador"), Textos{"RAST-01"});
}

TEST_F(LayoutsEstoque, GroupsGiveTheirTotalsAndTheGrandTotalOfTheGroups) {
    std::vector<std::shared_ptr<cDPPosicaoEstoqueAgrupador>> grupos;
    // Group totals are given by hand and match the one product inside each group. The grand totals
    // follow from them: 10 + 20 + 5 = 35,00 in stock and 1 + 1 + 1 = 3,00 in difference.
    for (auto [codigo, total] : {std::pair{"01", 10.0}, std::pair{"02", 20.0}, std::pair{"03", 5.0}}) {
        auto g = std::make_shared<cDPPosicaoEstoqueAgrupador>();
        g->Codigo = codigo;
        g->Descricao = std::string("GRUPO ") + codigo;
        g->EstoqueTotal = total;
        g->MovimentacaoTotal = total - 1;
        g->DiferencaTotal = 1;
        g->Itens = Chaveada<cDPPosicaoEstoqueItem>({Produto(codigo, total, total - 1)});
        grupos.push_back(g);
    }
    for (bool movimentacao : {false, true}) {
        SCOPED_TRACE(movimentacao);
        auto l = Layout<arPosicaoEstoqueAgrupado>("##,###,##0.00");
        l->bolMovimentacao = movimentacao;
        // The same group objects go into both runs, so the two printouts differ by the movement
        // switch alone.
        l->colItens = Chaveada(grupos);
        const rpt::Document doc = rpt::Run(*l);
        EXPECT_EQ(TodosEstoque(doc, "txtAgrupador"), (Textos{"GRUPO 01", "GRUPO 02", "GRUPO 03"}));
        EXPECT_EQ(TodosEstoque(doc, "txtEstoqueTotal"), (Textos{"10,00", "20,00", "5,00"}));
        EXPECT_EQ(TodosEstoque(doc, "txtEstoqueTotalGeral"), Textos{"35,00"});
        EXPECT_EQ(TodosEstoque(doc, "txtEstoque"), (Textos{"10,00", "20,00", "5,00"}));
        EXPECT_EQ(TodosEstoque(doc, "txtDiferencaTotalGeral"), Textos{movimentacao ? "3,00" : ""});
        // The column captions repeat with each group, hence three of them. Parentheses are needed
        // here: they build three copies of one text, where braces would try to list elements.
        EXPECT_EQ(TodosEstoque(doc, "lblDiferenca"), (Textos(3, movimentacao ? "Diferença" : "")));
    }
}

TEST_F(LayoutsEstoque, TheCountSheetPrintsBoxesTheFiltersAndTheBatchesFourToARow) {
    // Batch number i is made on day i of January 2024 and expires on day i of January 2025, so a
    // date found in a cell tells which batch it came from. The number must stay within the days of
    // January.
    auto lotes = [](int n) {
        std::vector<std::shared_ptr<cDPLote>> v;
        for (int i = 1; i <= n; ++i) {
            auto l = std::make_shared<cDPLote>();
            l->NumeroLote = "L" + std::to_string(i);
            l->DataFabricacao = rt::DateSerial(2024, 1, i);
            l->DataVencimento = rt::DateSerial(2025, 1, i);
            v.push_back(l);
        }
        return Chaveada(v);
    };
    struct Caso {
        int lotes;
        size_t linhas;
    };
    // The rows expected are not simply the batches divided by four and rounded up: two batches
    // give two rows, and eight give three, the last of them blank. One batch gives one row and
    // five give two.
    for (Caso c : {Caso{1, 1}, Caso{5, 2}, Caso{8, 3}, Caso{2, 2}}) {
        SCOPED_TRACE(c.lotes);
        auto p = Produto("1", 3);
        // Lotes is a method that takes the collection, unlike the address and traceability
        // members, which are assigned.
        p->Lotes(lotes(c.lotes));
        auto l = Layout<arPosicaoEstoqueConferencia>();
        l->DPRelatorio->Relatorio = "Conferência de Estoque";
        auto filtro = std::make_shared<cDPFiltroRelatorio>();
        filtro->Filtro = "Por:\r\n";
        filtro->Condicao = "Marca: 4 -|- COCA-COLA\r\n";
        filtro->IDColecao = 2;
        // The filter is stored under the key "2", the same number as its IDColecao. Its condition
        // must come out in lbl_filtronome exactly as written, line break included.
        l->DPRelatorio->ColecaoFiltros()->Add(rt::Variant(rt::ObjectPtr(filtro)), rt::Variant("2"));
        l->colItens = Chaveada<cDPPosicaoEstoqueItem>({p});
        const rpt::Document doc = rpt::Run(*l);
        EXPECT_EQ(doc.Title(), "Conferência de Posição de Estoque ");
        EXPECT_EQ(TodosEstoque(doc, "lbl_tiporelatorio"), Textos{"Conferência de Estoque"});
        EXPECT_EQ(TodosEstoque(doc, "lbl_filtronome"), Textos{"Marca: 4 -|- COCA-COLA\r\n"});
        EXPECT_EQ(TodosEstoque(doc, "txtCodigo"), Textos{"1"});
        // The counting sheet leaves the system's stock out altogether: the control is absent, not
        // printed empty, even though the product has a stock of 3.
        EXPECT_TRUE(TodosEstoque(doc, "txtEstoque").empty());
        EXPECT_EQ(TodosEstoque(doc, "NumeroLote1").size(), c.linhas);
        Textos primeiros = TodosEstoque(doc, "NumeroLote1");
        EXPECT_EQ(primeiros.front(), "L1");
        const Textos venc = TodosEstoque(doc, "Vencimento4");
        // Eight batches fill two rows, L1 to L4 and L5 to L8, so the fourth column holds the
        // expiry dates of L4 and L8. The blank third row prints a space for the number and bare
        // slashes for the dates.
        if (c.lotes == 8) {
            EXPECT_EQ(primeiros, (Textos{"L1", "L5", " "}));
            EXPECT_EQ(venc, (Textos{"04/01/2025", "08/01/2025", "  /  /    "}));
        }
        // The fifth batch stands alone in the second row, so the second column has L2 and then a
        // blank cell, with the date shown as bare slashes.
        if (c.lotes == 5) {
            EXPECT_EQ(TodosEstoque(doc, "NumeroLote2"), (Textos{"L2", " "}));
            EXPECT_EQ(TodosEstoque(doc, "Fabricacao2"), (Textos{"02/01/2024", "  /  /    "}));
        }
        // The box for the counted quantity goes with each batch row, a blank one included.
        EXPECT_EQ(TodosEstoque(doc, "lblQtde1").size(), c.linhas);
    }
}

TEST_F(LayoutsEstoque, StockValueInTheMaskWithAddressValuesAndItsTwoCostCaptions) {
    // The unit price has three decimals on purpose: under the two-decimal mask 3,333 prints as
    // 3,33. Quantity, cost and totals are consistent with each other, 4 × 2,5 = 10.
    auto item = std::make_shared<cDPEstoqueFinanceiroItem>();
    item->Codigo = "10";
    item->Descricao = "PARAFUSO";
    item->Unidade = "CX";
    item->Qtd = 4;
    item->CustoUnitario = 2.5;
    item->CustoTotal = 10;
    item->VlrUnitario = 3.333;
    item->VlrTotal = 13.332;
    item->Enderecos = Chaveada<cDPSaldoEnderecoEstoque>({Saldo(3, "DEPOSITO", 2.5, 4)});
    // A product with most fields unset: its cost prints as 0,00 and it brings no address line. The
    // price 1,005 is held in binary slightly below that value, yet 1,01 is expected, so the
    // formatting must round the decimal number and not the raw bits.
    auto semEndereco = std::make_shared<cDPEstoqueFinanceiroItem>();
    semEndereco->Codigo = "11";
    semEndereco->VlrUnitario = 1.005;
    struct Caso {
        const char* tipoPreco;
        const char* legenda;
    };
    // "Custo" alone changes the price caption; the other two price types share "Preço Lista".
    for (Caso c : {Caso{"Varejo", "Preço Lista"}, Caso{"Atacado", "Preço Lista"}, Caso{"Custo", "Preço Custo"}}) {
        SCOPED_TRACE(c.tipoPreco);
        auto l = Layout<arEstoqueFinanceiro>("##,###,##0.00");
        l->strTipoPreco = c.tipoPreco;
        l->colItens = Chaveada<cDPEstoqueFinanceiroItem>({item, semEndereco});
        const rpt::Document doc = rpt::Run(*l);
        EXPECT_EQ(TodosEstoque(doc, "lblCustoUnitario"), Textos{"Custo Unt."});
        EXPECT_EQ(TodosEstoque(doc, "CustoUnitario"), (Textos{"2,50", "0,00"}));
        EXPECT_EQ(TodosEstoque(doc, "txtVlrUnitario"), (Textos{"3,33", "1,01"}));
        // One address line, under the first product only: 2,5 x 4.
        EXPECT_EQ(TodosEstoque(doc, "txtValorTotal"), Textos{"10,00"});
        EXPECT_EQ(TodosEstoque(doc, "lblValorUnitario"), Textos{c.legenda});
        // A unit cost or a sale price added over products adds up to
        // nothing: the total line leaves both columns empty (it printed
        // 3,33 + 1,01 = 4,34 as a price).
        EXPECT_EQ(TodosEstoque(doc, "txtVlrUnitarioTotal"), Textos{});
        EXPECT_EQ(TodosEstoque(doc, "TotalizadorCustoUnitario"), Textos{});
        // Total cost, unlike a unit cost, can be added over products: 10 from the first and 0 from
        // the second.
        EXPECT_EQ(TodosEstoque(doc, "TotalizadorCustoTotal"), Textos{"10,00"});
    }
}

TEST_F(LayoutsEstoque, StockValueGroupsAddUpAndZeroDecimalsPrintWholeMoney) {
    std::vector<std::shared_ptr<cDPEstoqueFinanceiroAgrupador>> grupos;
    // One group has a whole amount and the other has cents, so the second printing below can show
    // the cents being dropped.
    for (auto [codigo, valor] : {std::pair{"01", 100.0}, std::pair{"02", 50.25}}) {
        auto g = std::make_shared<cDPEstoqueFinanceiroAgrupador>();
        g->Codigo = codigo;
        g->Descricao = std::string("MARCA ") + codigo;
        g->VlrTotalGeral = valor;
        g->QtdTotal = 1;
        auto item = std::make_shared<cDPEstoqueFinanceiroItem>();
        item->Codigo = codigo;
        item->VlrTotal = valor;
        item->VlrUnitario = valor;
        // The group does carry a sum of unit prices. It is filled in so that a layout still
        // printing it would be caught by the empty list expected for txtVlrUnitarioTotal.
        g->VlrUnitarioTotal = valor;
        g->Itens = Chaveada<cDPEstoqueFinanceiroItem>({item});
        grupos.push_back(g);
    }
    auto l = Layout<arEstoqueFinanceiroAgrupado>("##,###,##0.00");
    l->strTipoPreco = "Varejo";
    // The grand totals are added up from the groups: 100 + 50,25 = 150,25 in value and 1 + 1 =
    // 2,00 in quantity.
    l->colItens = Chaveada(grupos);
    rpt::Document doc = rpt::Run(*l);
    EXPECT_EQ(TodosEstoque(doc, "txtAgrupador"), (Textos{"MARCA 01", "MARCA 02"}));
    EXPECT_EQ(TodosEstoque(doc, "lblCustoUnitario"), (Textos{"Custo Unit.", "Custo Unit."}));
    EXPECT_EQ(TodosEstoque(doc, "txtVlrTotalGeral"), Textos{"150,25"});
    EXPECT_EQ(TodosEstoque(doc, "txtQtdTotal"), Textos{"2,00"});
    // The sale price prints on each product's line, in no group's total
    // nor in the grand total.
    EXPECT_EQ(TodosEstoque(doc, "txtVlrUnitario"), (Textos{"100,00", "50,25"}));
    EXPECT_EQ(TodosEstoque(doc, "txtVlrUnitarioTotal"), Textos{});

    // No stock decimals: the money columns print whole too.
    l = Layout<arEstoqueFinanceiroAgrupado>(cLayoutEstoque::Mascara(0));
    l->colItens = Chaveada(grupos);
    doc = rpt::Run(*l);
    // Two texts per group, because the amount appears under this control name on the product's
    // line and again for its group, and each group has a single product.
    EXPECT_EQ(TodosEstoque(doc, "txtVlrTotal"), (Textos{"100,", "100,", "50,", "50,"}));
    EXPECT_EQ(TodosEstoque(doc, "txtVlrTotalGeral"), Textos{"150,"});
}

// One movement row, always of the same product, address and document. The analytic layout reads
// the signed quantity, positive for an entry and negative for an exit; the synthetic one reads the
// separate totals of entries and exits.
std::shared_ptr<cDPResultadoMovEndEstoque> Movimento(double quantidade, double entradas = 0, double saidas = 0) {
    auto m = std::make_shared<cDPResultadoMovEndEstoque>();
    m->NumeroDocumento = 120;
    m->CodigoProduto = "0042";
    m->DescricaoProduto = "PARAFUSO";
    m->CodigoEndereco = 7;
    m->DescricaoEndereco = "PRATELEIRA A";
    m->Quantidade = quantidade;
    m->Data = "05/03/2024";
    m->TotalEntradas = entradas;
    m->TotalSaidas = saidas;
    return m;
}

TEST_F(LayoutsEstoque, AnalyticMovementsSumEntriesAndExitsWithoutSign) {
    // The movement layouts take their decimals from this setting of company 3, not from a mask on
    // the layout, so it has to be in place before the layout is made and run. Two decimals give
    // 5,00.
    Db().Exec("UPDATE dados_impressora SET decimal_estoque = 2 WHERE fk_empresa = 3");
    auto l = rpt::New<arMovimentacaoEndEstoqueAnalitico>();
    l->cDPRelatorio = std::make_shared<cDPRelatorio>();
    l->cDPRelatorio->Relatorio = "Movimentações de Endereço de Estoque - Analítico";
    l->cDPRelatorio->Periodo = "01/03/2024 até 15/03/2024";
    // One entry, one exit and one row of zero: entries come to 5, exits to 3 without the minus
    // sign, and the final balance is 5 - 3 = 2. The zero row prints but changes neither sum.
    l->colRegistros = Chaveada<cDPResultadoMovEndEstoque>({Movimento(5), Movimento(-3), Movimento(0)});
    const rpt::Document doc = rpt::Run(*l);
    EXPECT_EQ(doc.Title(), "Movimentações de Endereço de Estoque Analítico");
    EXPECT_EQ(TodosEstoque(doc, "txtQuantidade"), (Textos{"5,00", "-3,00", "0,00"}));
    EXPECT_EQ(TodosEstoque(doc, "txtTotalEntradas"), Textos{"5,00"});
    EXPECT_EQ(TodosEstoque(doc, "txtTotalSaidas"), Textos{"3,00"});
    EXPECT_EQ(TodosEstoque(doc, "txtSaldoFinal"), Textos{"2,00"});
    EXPECT_EQ(TodosEstoque(doc, "txtNumeroDocumento"), (Textos{"120", "120", "120"}));
    // A movement of no document number (a sale by coupon) prints it empty, not 0.
    auto semNumero = Movimento(1);
    semNumero->NumeroDocumento = 0;
    // The same layout is run again with other rows. The first document is a finished result of its
    // own, so the checks on doc after this still see the three original movements.
    l->colRegistros = Chaveada<cDPResultadoMovEndEstoque>({semNumero, Movimento(1)});
    EXPECT_EQ(TodosEstoque(rpt::Run(*l), "txtNumeroDocumento"), (Textos{"", "120"}));
    EXPECT_EQ(TodosEstoque(doc, "txtCodigoProduto").front(), "0042");
    EXPECT_EQ(TodosEstoque(doc, "txtPeriodo"), Textos{"01/03/2024 até 15/03/2024"});
}

TEST_F(LayoutsEstoque, SyntheticMovementsNameTheOtherSideUnderEachBlock) {
    // Three decimals here, against two in the analytic test, which shows that the setting is
    // followed and not a fixed format.
    Db().Exec("UPDATE dados_impressora SET decimal_estoque = 3 WHERE fk_empresa = 3");
    auto bloco = std::make_shared<cDPAgrupadorEnderecoEstoque>();
    bloco->Codigo = "0042";
    bloco->Descricao = "PARAFUSO";
    // The block's totals agree with its two rows: entries 5 + 3 = 8, exits 2,5 + 0 = 2,5. The
    // balances are then 2,5 and 3, adding up to 5,5.
    bloco->TotalEntradas = 8;
    bloco->TotalSaidas = 2.5;
    bloco->Itens = Chaveada<cDPResultadoMovEndEstoque>({Movimento(0, 5, 2.5), Movimento(0, 3, 0)});
    struct Caso {
        const char* referencia;
        const char* legenda;
        const char* codigo;
        const char* descricao;
    };
    // The reference names what the blocks are grouped by, and the rows show the opposite side:
    // grouped by product they list the address 7, grouped by address they list the product 0042.
    // The same block serves both cases because its rows carry both sides.
    for (Caso c : {Caso{"Produto", "Endereço de Estoque", "7", "PRATELEIRA A"},
                   Caso{"Endereço de Estoque", "Produto", "0042", "PARAFUSO"}}) {
        SCOPED_TRACE(c.referencia);
        auto l = rpt::New<arMovimentacaoEndEstoqueSintetico>();
        l->cDPRelatorio = std::make_shared<cDPRelatorio>();
        l->strReferencia = c.referencia;
        l->colRegistros = Chaveada<cDPAgrupadorEnderecoEstoque>({bloco});
        const rpt::Document doc = rpt::Run(*l);
        EXPECT_EQ(TodosEstoque(doc, "txtReferencia"), Textos{c.referencia});
        EXPECT_EQ(TodosEstoque(doc, "lblReferencia"), Textos{c.legenda});
        EXPECT_EQ(TodosEstoque(doc, "txtCodigo"), (Textos{c.codigo, c.codigo}));
        EXPECT_EQ(TodosEstoque(doc, "txtDescricao").front(), c.descricao);
        EXPECT_EQ(TodosEstoque(doc, "txtSaldoFinal"), (Textos{"2,500", "3,000"}));
        EXPECT_EQ(TodosEstoque(doc, "txtSomaSaldo"), Textos{"5,500"});
        EXPECT_EQ(TodosEstoque(doc, "txtSaldoTotal"), Textos{"5,500"});
        // Three texts for two rows: the exits of each row and then the block's total under the
        // same control name.
        EXPECT_EQ(TodosEstoque(doc, "txtTotalSaidas"), (Textos{"2,500", "0,000", "2,500"}));
    }
}

TEST_F(LayoutsEstoque, EmptyCollectionsPrintTheHeadersAndEmptyTotals) {
    auto l = Layout<arPosicaoEstoque>();
    // An empty collection, not a null one. The captions still print, no product row appears, and
    // the total is a zero in the mask, not a blank.
    l->colItens = std::make_shared<rt::Collection>();
    const rpt::Document doc = rpt::Run(*l);
    EXPECT_TRUE(TodosEstoque(doc, "txtCodigo").empty());
    EXPECT_EQ(TodosEstoque(doc, "lblCodigo"), Textos{"Código"});
    EXPECT_EQ(TodosEstoque(doc, "txtEstoqueTotal"), Textos{"0,000"});
}

} // namespace

namespace {

// The movement lookup's printout: the rows it already has, in the analytic
// layout, previewed modal.
TEST_F(LayoutsEstoque, TheDisplayPrintsTheMovementsItIsHandedModal) {
    // Obtained by its registered class name and used through the interface, as a caller elsewhere
    // in the program would do. The pointer is asserted because the test goes on to call through
    // it.
    auto display = com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
    ASSERT_TRUE(display);
    auto cabecalho = std::make_shared<cDPRelatorio>();
    cabecalho->Relatorio = "Movimentações de Endereço de Estoque";
    cabecalho->Periodo = "01/03/2024 até 15/03/2024";
    auto linhas = Chaveada<cDPResultadoMovEndEstoque>({Movimento(4), Movimento(-1)});
    // Filled inside the handler and checked after the call returns, since the viewer and its
    // document exist only while the preview is open.
    Textos saldo, titulo;
    telas->ExpectModal("Visualizador", [&](ui::Form& f) {
        // The first page is copied, so its texts can be read without depending on the form. With
        // two movements the whole printout fits on it.
        const rpt::Page p = dynamic_cast<rpt::Viewer&>(f).Doc().Page(0);
        saldo = p.Texts("txtSaldoFinal");
        titulo = p.Texts("txtRelatorio");
        f.Unload();
    });
    display->ImprimirMovimentacoesEnderecoEstoque(cabecalho, linhas);
    EXPECT_EQ(titulo, Textos{"Movimentações de Endereço de Estoque"});
    // Checks that the analytic layout printed its single final balance; the figure itself is left
    // to the analytic test above, where the number of decimals is set.
    EXPECT_EQ(saldo.size(), 1u);
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace
