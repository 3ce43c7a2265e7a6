// The stock report screens as real windows and the first page of each
// stock layout family (position, count sheet, stock value, stock-address
// movements) drawn by the Qt renderer, as pictures in the build folder's
// screenshots/.
#include <reports/qt/tests/FigurasQt.h>
#include <reports/qt/tests/TintaImpressa.h>

#include <reports/compras/ar_RelPedidoMercadoriaAnalitico.h>
#include <reports/compras/lst_pedido_compra.h>
#include <reports/estoque/arEstoqueFinanceiro.h>
#include <reports/estoque/arMovimentacaoEndEstoque.h>
#include <reports/estoque/arPosicaoEstoque.h>
#include <reports/estoque/ar_RelatorioBalanco.h>
#include <reports/estoque/lst_balanco.h>
#include <reports/estoque/frm_relatorios_estoque.h>
#include <reports/cRelatorios.h>

#include <app/tests/SaidaComando.h>

#include <mappers/testing/MapeadoresTest.h>

#include <domain/compras/dtoTelaRelPedidosCompra.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPPrazos.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/estoque/cDPBalanco.h>
#include <domain/estoque/cDPItemBalanco.h>
#include <domain/estoque/dtoRelBalanco.h>
#include <domain/estoque/cDPEstoqueFinanceiroAgrupador.h>
#include <domain/estoque/cDPEstoqueFinanceiroItem.h>
#include <domain/produtos/cDPAgrupadorEnderecoEstoque.h>
#include <domain/estoque/cDPPosicaoEstoqueAgrupador.h>
#include <domain/estoque/cDPPosicaoEstoqueItem.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPResultadoMovEndEstoque.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <report/Document.h>
#include <reportqt/Render.h>
#include <rt/Date.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <cstring>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using figuras::Fotografa;
using figuras::Pasta;

// Puts the given objects into a new collection under the keys "1", "2", "3" and so on, in the
// vector's order. The pointers are shared, not cloned, so a later change to an object shows in
// each collection that holds it. Callers that pass a braced list must name T, since it can't be
// deduced from one; those that pass a vector need not.
template <class T>
std::shared_ptr<rt::Collection> ColecaoFigura(const std::vector<std::shared_ptr<T>>& linhas) {
    auto c = std::make_shared<rt::Collection>();
    int i = 0;
    for (const auto& l : linhas) c->Add(rt::Variant(rt::ObjectPtr(l)), rt::Variant(std::to_string(++i)));
    return c;
}

// Diferenca is worked out here rather than passed in, so it agrees with the other two figures:
// 1234.5 less 1200 gives 34.5 for the screw, 300 less 310 gives -10 for the plug, which puts a
// negative difference among the rows.
std::shared_ptr<cDPPosicaoEstoqueItem> ItemFigura(const char* codigo, const char* descricao, double estoque,
                                                  double movimentacao) {
    auto p = std::make_shared<cDPPosicaoEstoqueItem>();
    p->Codigo = codigo;
    p->Descricao = descricao;
    p->Unidade = "UN";
    p->Estoque = estoque;
    p->Movimentacao = movimentacao;
    p->Diferenca = estoque - movimentacao;
    return p;
}

// Returns a new header at each call, so no two reports share one and a test may change its own
// freely. The period is fixed text that ends on the day the fixture's clock is set to.
std::shared_ptr<cDPRelatorio> CabecalhoFigura(const char* titulo) {
    auto c = std::make_shared<cDPRelatorio>();
    c->Relatorio = titulo;
    c->Empresa = "LOJA EXEMPLO LTDA";
    c->Versao = "Retaguarda 1.0";
    c->Periodo = "01/03/2024 até 15/03/2024";
    return c;
}

// Prepares what the screens and reports look up about the current company: a shared company object
// and one settings row. The code 3 ties them together, and the stock-taking rows the tests insert
// use it as fk_empresa too, so change it in all of these places at once.
class FigurasRelatoriosEstoqueQt : public MapeadoresTest {
protected:
    void SetUp() override {
        // The base set-up goes first, as the lines below already use the shared objects and the
        // database.
        MapeadoresTest::SetUp();
        auto empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        empresa->Nome = "LOJA EXEMPLO LTDA";
        empresa->NomeCidade = "CURITIBA";
        prps.CompartilharObj("5", empresa);
        // Emptying the table first leaves this as its one row. Its three stock decimals match the
        // Mascara(3) that the tests hand to the layouts.
        Db().Exec("DELETE FROM dados_impressora; INSERT INTO dados_impressora (fk_empresa, decimal_estoque) VALUES (3, 3)");
    }
    // A member is built before SetUp runs and destroyed after the test body, so the fixed date
    // holds for the whole test and the pictures don't change with the day they are taken.
    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
};

// Takes the screen's picture first, then builds one small set of data by hand for each layout and
// draws it. Some objects are reused from one report to the next, so a change to the screw's item
// or its addresses shows in several pictures.
TEST_F(FigurasRelatoriosEstoqueQt, TheScreenAndAPageOfEachStockLayoutFamily) {
    // Declared before the form, so it is destroyed after it, and the window's last events are
    // still handled on this platform.
    uiqt::test::PicturePlatform telas;
    reportqt::EnsureApplication();

    auto tela = ui::New<frm_relatorios_estoque>();
    // Modeless, so that Show returns and the test can go on to take the picture.
    tela->Show(ui::Modality::Modeless);
    // Lets the window handle its pending layout and paint events before it is pictured.
    telas.ProcessEvents();
    const fs::path figura = Pasta() / "relatorios_estoque.png";
    // Removes an earlier run's picture, so that a failed save can't leave an old one behind to be
    // taken for new. Removing a file that isn't there is no error.
    fs::remove(figura);
    EXPECT_TRUE(uiqt::SaveFormPicture(*tela, figura));
    // The form is closed and its events handled before the reports are built, so that nothing of
    // the window is still pending while they are drawn.
    tela->Unload();
    telas.ProcessEvents();

    const std::string mascara = cLayoutEstoque::Mascara(3);
    auto parafuso = ItemFigura("0042", "PARAFUSO SEXTAVADO 8MM", 1234.5, 1200);
    auto endereco = std::make_shared<cDPSaldoEnderecoEstoque>();
    endereco->CodigoEnderecoEstoque = 7;
    endereco->DescricaoEnderecoEstoque = "PRATELEIRA A";
    // The address holds 1000 of the item's 1234.5 units. The two figures differ, so one printed in
    // the other's place would be seen in the picture.
    endereco->Saldo = 1000;
    endereco->ValorFinanceiro = 0.35;
    parafuso->Enderecos = ColecaoFigura<cDPSaldoEnderecoEstoque>({endereco});
    auto bucha = ItemFigura("0043", "BUCHA NYLON 8MM", 300, 310);
    // A layout is filled in before it is handed on to be run: header, rows, switches and the
    // number mask all have to be in place by then.
    auto posicao = rpt::New<arPosicaoEstoque>();
    posicao->DPRelatorio = CabecalhoFigura("Posição de Estoque");
    posicao->colItens = ColecaoFigura<cDPPosicaoEstoqueItem>({parafuso, bucha});
    posicao->bolMovimentacao = true;
    posicao->strCasasDecimais = mascara;
    Fotografa(*posicao, "posicao_estoque");

    auto grupo = std::make_shared<cDPPosicaoEstoqueAgrupador>();
    grupo->Codigo = "01";
    grupo->Descricao = "FERRAGENS";
    grupo->Itens = ColecaoFigura<cDPPosicaoEstoqueItem>({parafuso, bucha});
    // The sum of the two items, 1234.5 + 300, typed by hand. Nothing here adds it up, so it must
    // be changed along with the items.
    grupo->EstoqueTotal = 1534.5;
    auto agrupado = rpt::New<arPosicaoEstoqueAgrupado>();
    agrupado->DPRelatorio = CabecalhoFigura("Posição de Estoque");
    agrupado->colItens = ColecaoFigura<cDPPosicaoEstoqueAgrupador>({grupo});
    agrupado->strCasasDecimais = mascara;
    Fotografa(*agrupado, "posicao_estoque_agrupado");

    // An item with five batches, L2024-01 to L2024-05, each made on the 10th of its month in 2024
    // and due on the same day and month of 2026. The loop index serves as the month, so it can't
    // go past 12.
    auto comLotes = ItemFigura("0050", "COLA INSTANTANEA 20G", 12, 0);
    std::vector<std::shared_ptr<cDPLote>> lotes;
    for (int i = 1; i <= 5; ++i) {
        auto l = std::make_shared<cDPLote>();
        l->NumeroLote = "L2024-0" + std::to_string(i);
        l->DataFabricacao = rt::DateSerial(2024, i, 10);
        l->DataVencimento = rt::DateSerial(2026, i, 10);
        lotes.push_back(l);
    }
    comLotes->Lotes(ColecaoFigura(lotes));
    auto conferencia = rpt::New<arPosicaoEstoqueConferencia>();
    conferencia->DPRelatorio = CabecalhoFigura("Conferência de Estoque");
    // One item without batches beside one with five, so the count sheet is drawn for both cases.
    conferencia->colItens = ColecaoFigura<cDPPosicaoEstoqueItem>({parafuso, comLotes});
    conferencia->strCasasDecimais = mascara;
    // Run here instead of being passed to Fotografa, because the checks below need the document
    // itself. The picture and the checks then come from the same run.
    const rpt::Document folha = rpt::Run(*conferencia);
    figuras::FotografaDocumento(folha, "conferencia_estoque");
    // The batches' boxes and texts between the ends of the page's heading
    // rule, the lot numbers and dates of a row two blanks apart.
    for (const rpt::Page& p : folha.Pages()) {
        // The heading rule gives the limits for the batches on its page, X1 as the left end and X2
        // as the right, so the check follows the layout if its width changes.
        const auto regua = std::find_if(p.Items.begin(), p.Items.end(),
                                        [](const rpt::Item& i) { return i.Control == "linColunas"; });
        // Must stop the test here, since the rule is dereferenced below. It also means that every
        // page of the sheet has to carry the heading rule.
        ASSERT_NE(regua, p.Items.end());
        int lotesNaPagina = 0;
        for (const rpt::Item& i : p.Items) {
            // Chain tells which report an item was printed by; items from outside the batches' own
            // report are passed over.
            if (i.Chain.find("arPosicaoEstoqueLote") == std::string::npos) continue;
            // Adds one for each box and nothing for a text or a line. It is boxes that are
            // counted, not batches.
            lotesNaPagina += i.Kind == rpt::ItemKind::Box;
            EXPECT_GE(i.Left, regua->X1) << figuras::Nomeado(i);
            EXPECT_LE(i.Left + i.Width, regua->X2) << figuras::Nomeado(i);
            // Measured with the renderer's own font widths, as a text can start and end inside the
            // rule by its box and still be wider than the box.
            if (i.Kind == rpt::ItemKind::Text)
                EXPECT_LE(reportqt::TextWidth(i.Font, i.Text), i.Width) << figuras::Nomeado(i);
        }
        // The five batches are drawn with eight boxes, all of them on the first page; any later
        // page must have none.
        EXPECT_EQ(lotesNaPagina, p.Number == 1 ? 8 : 0);
        // Compares the batches' texts with one another, leaving out those that end in a colon.
        // Each pair found is a failure of its own and the loop goes on, so one run names them all.
        for (const std::string& junta : figuras::ColunasJuntas(p, [](const rpt::Item& i) {
                 return i.Chain.find("arPosicaoEstoqueLote") != std::string::npos && i.Text.back() != ':';
             }))
            ADD_FAILURE() << "página " << p.Number << ", colunas juntas: " << junta;
    }

    // The totals are the quantity times the unit figures: 1234.5 x 0.2 = 246.9 and 1234.5 x 0.35 =
    // 432.075. They are typed in, so a new quantity needs new totals. The last has three decimals,
    // so the picture shows how the column deals with the third.
    auto item = std::make_shared<cDPEstoqueFinanceiroItem>();
    item->Codigo = "0042";
    item->Descricao = "PARAFUSO SEXTAVADO 8MM";
    item->Unidade = "UN";
    item->Qtd = 1234.5;
    item->CustoUnitario = 0.2;
    item->CustoTotal = 246.9;
    item->VlrUnitario = 0.35;
    item->VlrTotal = 432.075;
    // The same collection object as the screw's in the position report, not a copy.
    item->Enderecos = parafuso->Enderecos;
    auto financeiro = rpt::New<arEstoqueFinanceiro>();
    financeiro->DPRelatorio = CabecalhoFigura("Estoque Financeiro");
    financeiro->colItens = ColecaoFigura<cDPEstoqueFinanceiroItem>({item});
    financeiro->strCasasDecimais = mascara;
    financeiro->strTipoPreco = "Varejo";
    Fotografa(*financeiro, "estoque_financeiro");
    auto ferragens = std::make_shared<cDPEstoqueFinanceiroAgrupador>();
    ferragens->Codigo = "0001";
    ferragens->Descricao = "FERRAGENS";
    ferragens->Itens = ColecaoFigura<cDPEstoqueFinanceiroItem>({item});
    // With a single item in the group its figures serve as the group's totals, the unit ones
    // included. A second item would need real sums here.
    ferragens->QtdTotal = item->Qtd;
    ferragens->CustoUnitarioTotal = item->CustoUnitario;
    ferragens->CustoGeralTotal = item->CustoTotal;
    ferragens->VlrUnitarioTotal = item->VlrUnitario;
    ferragens->VlrTotalGeral = item->VlrTotal;
    auto financeiroAgrupado = rpt::New<arEstoqueFinanceiroAgrupado>();
    financeiroAgrupado->DPRelatorio = CabecalhoFigura("Estoque Financeiro");
    financeiroAgrupado->colItens = ColecaoFigura<cDPEstoqueFinanceiroAgrupador>({ferragens});
    financeiroAgrupado->strCasasDecimais = mascara;
    financeiroAgrupado->strTipoPreco = "Varejo";
    Fotografa(*financeiroAgrupado, "estoque_financeiro_agrupado");

    std::vector<std::shared_ptr<cDPResultadoMovEndEstoque>> movimentos;
    // The sign decides the kind: 40 and 3 go in as ENTRADA, -12.5 as SAIDA, and the quantity keeps
    // its minus. A zero would be taken for a SAIDA.
    for (double q : {40.0, -12.5, 3.0}) {
        auto m = std::make_shared<cDPResultadoMovEndEstoque>();
        m->NumeroDocumento = 1201;
        m->CodigoProduto = "0042";
        m->DescricaoProduto = "PARAFUSO SEXTAVADO 8MM";
        m->Unidade = "UN";
        m->CodigoEndereco = 7;
        m->DescricaoEndereco = "PRATELEIRA A";
        m->Quantidade = q;
        m->TipoMovimentacao = q > 0 ? "ENTRADA" : "SAIDA";
        // The date is given as text here, not as a date value, so it is already in the form to be
        // printed.
        m->Data = "05/03/2024";
        movimentos.push_back(m);
    }
    auto analitico = rpt::New<arMovimentacaoEndEstoqueAnalitico>();
    // These two layouts name their members differently from the ones above: cDPRelatorio for the
    // header and colRegistros for the rows.
    analitico->cDPRelatorio = CabecalhoFigura("Movimentações de Endereço de Estoque - Analítico");
    analitico->colRegistros = ColecaoFigura(movimentos);
    Fotografa(*analitico, "movimentacao_endereco_estoque");
    auto bloco = std::make_shared<cDPAgrupadorEnderecoEstoque>();
    bloco->Codigo = "0042";
    bloco->Descricao = "PARAFUSO SEXTAVADO 8MM";
    // The totals of the three movements above: 40 + 3 in and 12.5 out, the outgoing one now
    // without its minus.
    bloco->TotalEntradas = 43;
    bloco->TotalSaidas = 12.5;
    std::vector<std::shared_ptr<cDPResultadoMovEndEstoque>> enderecos;
    // The two addresses add up to the block's totals, 40 + 3 and 12.5 + 0. The amounts are written
    // with a decimal point so that both tuples have the same type; with a plain 0 the list would
    // not compile.
    for (const auto& [codigo, nome, entradas, saidas] :
         {std::tuple{7, "PRATELEIRA A", 40.0, 12.5}, std::tuple{8, "DEPOSITO FUNDOS CORREDOR 12", 3.0, 0.0}}) {
        auto e = std::make_shared<cDPResultadoMovEndEstoque>();
        e->CodigoEndereco = codigo;
        e->DescricaoEndereco = nome;
        e->TotalEntradas = entradas;
        e->TotalSaidas = saidas;
        enderecos.push_back(e);
    }
    bloco->Itens = ColecaoFigura(enderecos);
    auto sintetico = rpt::New<arMovimentacaoEndEstoqueSintetico>();
    sintetico->cDPRelatorio = CabecalhoFigura("Movimentações de Endereço de Estoque - Sintético");
    sintetico->colRegistros = ColecaoFigura<cDPAgrupadorEnderecoEstoque>({bloco});
    sintetico->strReferencia = "Produto";
    Fotografa(*sintetico, "movimentacao_endereco_estoque_sintetico");
}

// Pictures the stock-taking screen with a record in the database, then draws its report from items
// built by hand. The report's figures do not come from the inserted row.
TEST_F(FigurasRelatoriosEstoqueQt, TheStockTakingScreenAndItsReport) {
    // Inserted before the form is made, so that the record is there from the first moment the form
    // can read it. It belongs to company 3, the fixture's own.
    Db().Exec("DELETE FROM tb_balanco; INSERT INTO tb_balanco (pk_balanco, fk_empresa, descricao, data_inicial, "
              "data_final, situacao) VALUES (7, 3, 'BALANÇO ANUAL', '2024-03-01', '2024-03-02', 2)");
    uiqt::test::PicturePlatform telas;
    reportqt::EnsureApplication();
    auto tela = ui::New<lst_balanco>();
    tela->Show(ui::Modality::Modeless);
    // The filter is added by hand after Show and before the events are handled, so the list is
    // painted with it in the picture.
    tela->list_filtros.AddItem("01 - FERRAGENS");
    telas.ProcessEvents();
    const fs::path figura = Pasta() / "relatorio_balanco.png";
    fs::remove(figura);
    EXPECT_TRUE(uiqt::SaveFormPicture(*tela, figura));
    tela->Unload();
    telas.ProcessEvents();

    auto pedido = std::make_shared<dtoRelBalanco>();
    pedido->DPParamSistema = std::make_shared<cDPParametrosSistema>();
    // This report takes its number mask from the system parameters in the request, not from a
    // strCasasDecimais member, so the parameters object has to be made first.
    pedido->DPParamSistema->FormatoDecimalEstoque = cLayoutEstoque::Mascara(3);
    pedido->TipoAgrupamento = "Por Grupo";
    struct Contado {
        const char *codigo, *descricao, *grupo, *nomeGrupo;
        double antes, diferenca;
    };
    // The three cases of a difference: below zero, zero and above zero. Rows of one group stand
    // together, two for 01 and then one for 02, so the report grouped by "Por Grupo" changes group
    // once.
    for (const Contado& c : {Contado{"0042", "PARAFUSO SEXTAVADO 8MM", "01", "FERRAGENS", 1234.5, -4.5},
                             Contado{"0043", "BUCHA NYLON 8MM", "01", "FERRAGENS", 300, 0},
                             Contado{"0107", "REFRIGERANTE LATA 350ML", "02", "BEBIDAS", 48, 2}}) {
        auto item = std::make_shared<cDPItemBalanco>();
        item->DPProduto()->Codigo = c.codigo;
        // Joins a fixed prefix to the item's code, so that each bar code is different: 0042 gives
        // 7891000042.
        item->DPProduto()->CodigoBarras = std::string("789100") + c.codigo;
        item->DPProduto()->Descricao = c.descricao;
        item->DPProduto()->DPUnidade()->Unidade = "UN";
        item->DPProduto()->DPGrupo()->Codigo = c.grupo;
        item->DPProduto()->DPGrupo()->Nome = c.nomeGrupo;
        item->EstoqueDia = rt::Currency::FromDouble(c.antes);
        item->DiferencaEstoque = rt::Currency::FromDouble(c.diferenca);
        pedido->DPBalanco()->AdicioneItemBalanco(item);
    }
    auto balanco = rpt::New<ar_RelatorioBalanco>();
    balanco->dtoRelBalanco = pedido;
    Fotografa(*balanco, "relatorio_balanco_pagina");
}

// The header's filters as the PDF prints them: each caption on the line
// where its value starts, a value that wraps (the stock-taking's name with
// its period) or holds several lines (the groups picked) keeping its lines
// under its own caption, above the next caption, and the two column pairs
// of a row starting level. Read from the words pdftotext finds in each
// filter box's column.
TEST_F(FigurasRelatoriosEstoqueQt, TheStockTakingHeaderPrintsEachCaptionLevelWithItsValue) {
    // The name is long enough to wrap in its box, and the two dates have to appear in the filter's
    // text as 20/12/2026 - 21/12/2026, which is checked below before anything is measured.
    Db().Exec("DELETE FROM tb_balanco; INSERT INTO tb_balanco (pk_balanco, fk_empresa, descricao, data_inicial, "
              "data_final, situacao) VALUES (7, 3, 'BALANÇO ANUAL DO DEPÓSITO CENTRAL', '2026-12-20', '2026-12-21', 2)");
    uiqt::test::PicturePlatform telas;
    reportqt::EnsureApplication();
    auto tela = ui::New<lst_balanco>();
    tela->Show(ui::Modality::Modeless);
    // Two groups, so that the groups' filter holds more than one line.
    tela->list_filtros.AddItem("01 - FERRAGENS");
    tela->list_filtros.AddItem("02 - BEBIDAS");
    telas.ProcessEvents();
    auto filtros = std::make_shared<rt::Collection>();
    // Reads the filters off the form, so it has to come before Unload. The collection is held by
    // the test and outlives the window.
    cRelatorios().VerificaFiltrosSelecionados(*tela, filtros);
    tela->Unload();
    telas.ProcessEvents();

    auto pedido = std::make_shared<dtoRelBalanco>();
    pedido->DPParamSistema = std::make_shared<cDPParametrosSistema>();
    pedido->DPParamSistema->FormatoDecimalEstoque = cLayoutEstoque::Mascara(3);
    pedido->TipoAgrupamento = "Por Grupo";
    pedido->colFiltros(filtros);
    // One item is enough, as what is measured is the header.
    auto item = std::make_shared<cDPItemBalanco>();
    item->DPProduto()->Codigo = "0042";
    item->DPProduto()->Descricao = "PARAFUSO SEXTAVADO 8MM";
    item->DPProduto()->DPUnidade()->Unidade = "UN";
    item->DPProduto()->DPGrupo()->Codigo = "01";
    item->DPProduto()->DPGrupo()->Nome = "FERRAGENS";
    item->EstoqueDia = rt::Currency::FromDouble(10);
    pedido->DPBalanco()->AdicioneItemBalanco(item);
    auto balanco = rpt::New<ar_RelatorioBalanco>();
    balanco->dtoRelBalanco = pedido;
    // One run serves for the whole test: the boxes are read from this document, and the words from
    // the PDF written for the same document in the next step.
    const rpt::Document doc = rpt::Run(*balanco);
    figuras::FotografaDocumento(doc, "relatorio_balanco_filtros");

    // The entries as the header deals them: odd ones to the left pair.
    struct Entrada {
        std::string legenda, valor;
    };
    // Turns each run of blanks and line breaks into one space and drops those at both ends,
    // because the printed words are joined by single spaces further down. A value "01 -
    // FERRAGENS", line break, "02 - BEBIDAS" becomes "01 - FERRAGENS 02 - BEBIDAS".
    const auto normal = [](const std::string& t) {
        std::string r;
        for (char c : t) {
            const bool branco = c == ' ' || c == '\r' || c == '\n';
            if (branco && (r.empty() || r.back() == ' ')) continue;
            r += branco ? ' ' : c;
        }
        while (!r.empty() && r.back() == ' ') r.pop_back();
        return r;
    };
    std::vector<Entrada> pares[2];
    bool nomeLongo = false;
    for (const rt::Variant& v : *filtros) {
        auto f = v.AsObject<cDPFiltroRelatorio>();
        // The number of entries dealt so far picks the side: 0 goes left, 1 right, 2 left again.
        // The left list is therefore as long as the right one or one longer.
        pares[(pares[0].size() + pares[1].size()) % 2].push_back({normal(f->Filtro), normal(f->Condicao)});
        // Stays true once one filter matched. It looks at the text before normal, so the period
        // must stand there unbroken; the line breaks come from the printing.
        nomeLongo = nomeLongo || f->Condicao.find("20/12/2026 - 21/12/2026") != std::string::npos;
    }
    ASSERT_TRUE(nomeLongo) << "the stock-taking's name and period are a filter";
    // Two on the left means at least three filters, so at least one caption is checked against the
    // value above it.
    ASSERT_GE(pares[0].size(), 2u);

    // The words of page 1, in points from the sheet's top left.
    struct Palavra {
        double x, y;
        std::string texto;
    };
    std::vector<Palavra> palavras;
    {
        // The -bbox option writes one word element with its corners for each word, and the final
        // dash sends it to the standard output. The first page is enough, as it carries the header
        // being measured.
        const std::string html = SaidaComando("pdftotext -f 1 -l 1 -bbox '" +
                                              (Pasta() / "relatorio_balanco_filtros.pdf").string() + "' -");
        // Captures the left and top edges and the text. The right and bottom edges are skipped,
        // since words are placed by where they start.
        const std::regex palavra(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
        for (auto it = std::sregex_iterator(html.begin(), html.end(), palavra); it != std::sregex_iterator(); ++it) {
            std::string t = (*it)[3];
            // The words come escaped for markup while the filters are plain text, so an ampersand
            // has to be turned back before the two can be compared.
            for (const auto& [de, para] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}})
                for (auto at = t.find(de); at != std::string::npos; at = t.find(de)) t.replace(at, std::strlen(de), para);
            palavras.push_back({std::stod((*it)[1]), std::stod((*it)[2]), t});
        }
    }
    // Without words the checks below would have nothing to measure, so the test ends here if the
    // PDF or the tool gave none.
    ASSERT_FALSE(palavras.empty());
    // A filter box's printed lines top to bottom: the words inside its
    // column, a line's words those within a point of its top.
    struct Linha {
        double y;
        std::string texto;
    };
    // A copy kept for the rest of the test, because pointers to its items are taken further down.
    const rpt::Page pagina = doc.Page(0);
    // Box measures are in twips, 20 to the point, so a Left of 1440 is 72 points in the PDF. The
    // box is widened by a point to the left and two above for rounding and for glyph tops that
    // reach over it. A word counts by its start, so one that runs past the right edge is still
    // read.
    const auto linhas = [&](const char* caixa) {
        std::vector<Linha> r;
        for (const rpt::Item& it : pagina.Items) {
            if (it.Control != caixa) continue;
            std::vector<const Palavra*> dentro;
            for (const Palavra& p : palavras)
                if (p.x >= it.Left / 20.0 - 1 && p.x < (it.Left + it.Width) / 20.0 && p.y >= it.Top / 20.0 - 2 &&
                    p.y < (it.Top + it.Height) / 20.0)
                    dentro.push_back(&p);
            // Tops up to a point apart count as one line and are ordered from left to right; a
            // greater distance orders by height. Tops of 100 and 100.4 are one line, 100 and 109.7
            // are two.
            std::sort(dentro.begin(), dentro.end(), [](const Palavra* a, const Palavra* b) {
                return std::abs(a->y - b->y) > 1 ? a->y < b->y : a->x < b->x;
            });
            for (const Palavra* p : dentro) {
                // A line keeps the top of its first word, and the following words are measured
                // against that.
                if (r.empty() || std::abs(p->y - r.back().y) > 1) r.push_back({p->y, p->texto});
                else r.back().texto += " " + p->texto;
            }
        }
        return r;
    };
    // Where each entry's caption starts, caption by caption of the pair.
    const auto confere = [&](const std::vector<Entrada>& entradas, const char* legendas, const char* valores) {
        SCOPED_TRACE(legendas);
        const std::vector<Linha> l = linhas(legendas), v = linhas(valores);
        std::vector<double> inicios;
        size_t il = 0, iv = 0;
        for (const Entrada& e : entradas) {
            SCOPED_TRACE(e.legenda + " " + e.valor);
            // Stops at the first entry with no line left, since the lines below are read without a
            // further check. The tops found so far are still returned.
            if (il >= l.size() || iv >= v.size()) {
                ADD_FAILURE() << "a caption or a value not printed";
                break;
            }
            const double topo = l[il].y;
            // From the second entry on, iv - 1 is the last line of the value above, as each entry
            // has taken at least one. The caption must start more than a point below it.
            if (!inicios.empty()) EXPECT_GT(topo, v[iv - 1].y + 1) << "the caption beside the value above's lines";
            inicios.push_back(topo);
            // Lines are joined until the text is as long as expected, and only then compared. A
            // caption or value may thus wrap anywhere, and one that lost words fails on the
            // comparison.
            std::string legenda = l[il++].texto;
            while (legenda.size() < e.legenda.size() && il < l.size()) legenda += " " + l[il++].texto;
            EXPECT_EQ(legenda, e.legenda);
            EXPECT_NEAR(v[iv].y, topo, 1) << "\"" << v[iv].texto << "\" beside \"" << e.legenda << "\"";
            std::string valor = v[iv++].texto;
            while (valor.size() < e.valor.size() && iv < v.size()) valor += " " + v[iv++].texto;
            EXPECT_EQ(valor, e.valor);
        }
        return inicios;
    };
    const std::vector<double> esquerda = confere(pares[0], "lbl_filtro", "lbl_filtronome");
    const std::vector<double> direita = confere(pares[1], "lbl_filtro1", "lbl_filtronome1");
    // Goes by the shorter list, as the left pair may have one entry more and either may have
    // stopped early.
    for (size_t i = 0; i < direita.size() && i < esquerda.size(); ++i)
        EXPECT_NEAR(direita[i], esquerda[i], 1) << "row " << i + 1 << " of the two pairs";

    // The stock-taking's name wraps a line of its face under the other (the
    // face's hhea ascent and descent, 2049 + 423 of 2048 units of its em, at
    // 8 pt): the cedilla of "BALANÇO" clear of the "A" of "CENTRAL" under
    // it. Its first line stands where a one-line text on the box's top
    // stands, level with the caption "Filtros:".
    const std::vector<Linha> nome = linhas("lbl_filtronome");
    const auto nomeLido = std::find_if(nome.begin(), nome.end(), [](const Linha& l) { return l.texto.starts_with("BALANÇO"); });
    ASSERT_NE(nomeLido, nome.end());
    // Makes sure that the second and third lines read below exist.
    ASSERT_GE(nome.end() - nomeLido, 3);
    // Fixes where the name breaks: its last word moves down and shares a line with the start of
    // the period.
    EXPECT_EQ(nomeLido[1].texto, "CENTRAL 20/12/2026 -");
    // 2472 / 2048 x 8 comes to 9.65625 points from one line to the next. The tolerance of 0.05 is
    // far tighter than the one point used to gather words into lines.
    constexpr double linhaDaFace = (2049.0 + 423.0) / 2048 * 8;
    EXPECT_NEAR(nomeLido[1].y - nomeLido[0].y, linhaDaFace, 0.05);
    EXPECT_NEAR(nomeLido[2].y - nomeLido[1].y, linhaDaFace, 0.05);
    const rpt::Item* rotulo = nullptr;
    const rpt::Item* caixa = nullptr;
    for (const rpt::Item& it : pagina.Items) {
        if (it.Kind == rpt::ItemKind::Text && it.Text == "Filtros:") rotulo = &it;
        if (it.Control == "lbl_filtronome") caixa = &it;
    }
    ASSERT_TRUE(rotulo && caixa);
    // The two boxes must start at the same height first; otherwise comparing their printed tops
    // below would say nothing about how the text is set in the box.
    ASSERT_EQ(rotulo->Top, caixa->Top) << "the caption and the name's box start level";
    const auto legenda = std::find_if(palavras.begin(), palavras.end(), [](const Palavra& p) { return p.texto == "Filtros:"; });
    ASSERT_NE(legenda, palavras.end());
    // Checks the first line to 0.05 of a point, where the general check above allows a whole one.
    EXPECT_NEAR(nomeLido[0].y, legenda->y, 0.05);
}

// Pictures the purchase order screen, then feeds one request to both the report by order and the
// summary, so the two print the same two items and can be read against each other.
TEST_F(FigurasRelatoriosEstoqueQt, ThePurchaseOrderScreenAndItsReports) {
    uiqt::test::PicturePlatform telas;
    reportqt::EnsureApplication();
    auto tela = ui::New<lst_pedido_compra>();
    tela->Show(ui::Modality::Modeless);
    telas.ProcessEvents();
    const fs::path figura = Pasta() / "relatorio_pedidos_compra.png";
    fs::remove(figura);
    EXPECT_TRUE(uiqt::SaveFormPicture(*tela, figura));
    tela->Unload();
    telas.ProcessEvents();

    auto pedido = std::make_shared<dtoTelaRelPedidosCompra>();
    // One movement shared by both items, so they belong to the same order, number 10, with the
    // same supplier and dates.
    auto mov = std::make_shared<cDPMovimentacao>();
    mov->DataCriacao = rt::DateSerial(2024, 3, 1);
    mov->DataEntrega = rt::DateSerial(2024, 3, 20);
    mov->Observacao = "Entregar pela manhã";
    for (int16_t dias : {30, 60, 90}) {
        auto prazo = std::make_shared<cDPPrazos>();
        prazo->Prazo = dias;
        // The terms are keyed by their days, "30", "60" and "90", not by position, so two equal
        // terms would ask for the same key.
        mov->ColecaoPrazos()->Add(rt::Variant(rt::ObjectPtr(prazo)), rt::Variant(std::to_string(dias)));
    }
    mov->PedidoCompra()->NumeroPedido = 10;
    mov->PedidoCompra()->DPFornecedor()->DPPessoa()->RazaoSocial = "ZETA FERRAGENS";
    struct Linha {
        const char *codigo, *descricao;
        double quantidade, recebida, valor;
    };
    int posicao = 0;
    // One item partly received and one complete: 1000 less 400 leaves 600 to come, 300 less 300
    // leaves none.
    for (const Linha& l : {Linha{"0042", "PARAFUSO SEXTAVADO 8MM", 1000, 400, 0.2},
                           Linha{"0043", "BUCHA NYLON 8MM", 300, 300, 0.15}}) {
        auto item = std::make_shared<cDPItemMovimentacao>();
        item->cDPProduto()->Codigo = l.codigo;
        item->cDPProduto()->Descricao = l.descricao;
        item->Quantidade = rt::Currency::FromDouble(l.quantidade);
        item->DPItemPedidoCompra()->QuantidadeRecebida = rt::Currency::FromDouble(l.recebida);
        item->DPItemPedidoCompra()->SituacaoItem = eTipoSituacaoPedido::Confirmado;
        item->ValorLiquido = rt::Currency::FromDouble(l.valor);
        // The whole ordered value, 200 and 45, in contrast to the pending value set below, which
        // is 600 x 0.2 = 120 for the first item and 0 for the second.
        item->SubTotal = rt::Currency::FromDouble(l.valor * l.quantidade);
        // What the loader sums for the product: what is still to come, at
        // its price.
        item->DPItemPedidoCompra()->ValorPendente = rt::Currency::FromDouble((l.quantidade - l.recebida) * l.valor);
        item->Movimentacao(mov);
        pedido->colGeral()->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(++posicao)));
    }
    auto analitico = rpt::New<ar_RelPedidoMercadoriaAnalitico>();
    analitico->dtoTelaPC = pedido;
    const rpt::Document porPedido = rpt::Run(*analitico);
    figuras::FotografaDocumento(porPedido, "relatorio_pedido_compra_por_pedido");
    // The orders start at the listing's rule, each value under its heading.
    const auto esquerda = [&](const std::string& controle) {
        for (const rpt::Item& i : porPedido.Page(0).Items)
            if (i.Control == controle) return i.Kind == rpt::ItemKind::Line ? std::min(i.X1, i.X2) : i.Left;
        return -1;
    };
    EXPECT_EQ(esquerda("linPedido"), esquerda("linColunas"));
    EXPECT_EQ(esquerda("lblPedido"), esquerda("linColunas"));
    // A heading is named after its column with "lbl" in front, lblDescricao for Descricao, and the
    // loop relies on that.
    for (const char* coluna : {"Descricao", "QuantidadePedida", "QuantidadeRecebida", "QuantidadePendente",
                               "PrecoUnitario", "TotalPendente", "Status"})
        EXPECT_EQ(esquerda(coluna), esquerda(std::string("lbl") + coluna)) << coluna;
    auto sintetico = rpt::New<ar_RelatorioPedidosMercadoriaSintetico>();
    sintetico->dtoTelaRelatorio = pedido;
    const rpt::Document resumo = rpt::Run(*sintetico);
    figuras::FotografaDocumento(resumo, "relatorio_pedidos_compra_sintetico");
    // Beside its 600 pending units, the product's pending value.
    EXPECT_EQ(resumo.Page(0).Texts("QuantidadePendente"), (std::vector<std::string>{"600,000", "0,000"}));
    EXPECT_EQ(resumo.Page(0).Texts("TotalPendente"), (std::vector<std::string>{"120,00", "0,00"}));
    // The grand total adds the quantities and the pending value, each with
    // its column's decimals, and no unit price (0,20 + 0,15).
    const struct {
        const char* total;
        std::vector<std::string> texto;
    } kTotais[] = {{"txtTotalQuantidadePedida", {"1.300,000"}},
                   {"txtTotalQuantidadeRecebida", {"700,000"}},
                   {"txtTotalQuantidadePendente", {"600,000"}},
                   {"txtTotalPrecoUnitario", {}},
                   {"txtTotalTotalPendente", {"120,00"}}};
    for (const auto& t : kTotais) EXPECT_EQ(resumo.Page(0).Texts(t.total), t.texto) << t.total;
}

} // namespace
