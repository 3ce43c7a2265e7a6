// The fiscal, statement and controlled-product report screens as real windows, and the first
// page of their layouts drawn by the Qt renderer, as pictures in the build
// folder's screenshots/.
#include <reports/qt/tests/FigurasQt.h>
#include <reports/qt/tests/TintaImpressa.h>
#include <reports/tests/RelatoriosTest.h>

#include <reports/contabil/frm_ImpressaoBalancete.h>
#include <reports/estoque/SqlProdutosControlados.h>
#include <reports/estoque/ar_anvisa_entorpecente.h>
#include <reports/estoque/ar_movimento_produto_controlado.h>
#include <reports/estoque/lst_anvisa_entorpecente.h>
#include <reports/estoque/lst_produto_controlado_pf.h>
#include <reports/financeiro/ar_ListInadimplenciaPorFaixa.h>
#include <reports/financeiro/ar_ExtratoFinanceiro.h>
#include <reports/financeiro/lst_extratopessoa.h>
#include <reports/financeiro/lst_relatorioFaixaInadimplencia.h>
#include <reports/fiscal/ar_ListNotasEmiContr.h>
#include <reports/fiscal/ar_ListNotasSaidas.h>
#include <reports/fiscal/ar_RelPisCofins.h>
#include <reports/fiscal/lst_nota_emitida.h>
#include <reports/fiscal/lst_pisccofins.h>

#include <creators/cCrdMovimento.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoExtratoFinanceiro.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>
#include <domain/listagens/dtoTelaListMovSaidas.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>

#include <domain/contabil/dtoRelatorioBalancete.h>
#include <domain/financeiro/cDPFaixaPeriodoInadimplencia.h>
#include <domain/financeiro/dtoRelInadimplenciaPorFaixa.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <report/Document.h>
#include <report/TextLines.h>
#include <reportqt/Render.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/Captions.h>
#include <uiqt/testing/PicturePlatform.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using figuras::Fotografa;
using figuras::Pasta;

// Each test opens its screens as windows and builds its layouts from rows seeded through Db() or
// from objects filled by hand, then passes both to the figuras helpers under a fixed picture name.
// Where a picture alone would not show a mistake, the test runs the layout itself with rpt::Run
// and checks the boxes, widths and texts of the resulting document. Data must be in place before
// the layout is run or the screen is shown, and the window helper takes the fixture's picture
// platform.
class FigurasRelatoriosFiscaisQt : public RelatoriosTest {
protected:
    void SetUp() override {
        // The override replaces the base SetUp, so the base has to be called by hand or its
        // preparation would be skipped.
        RelatoriosTest::SetUp();
        // Qt needs its application object before a widget is created or a font is measured, so
        // this comes before any test body runs.
        reportqt::EnsureApplication();
    }
    // The screen, shown modeless, as a picture.
    void FotografaTela(ui::Form& tela, const char* nome) { figuras::FotografaTela(tela, nome, plataforma); }

    // GoogleTest builds a new fixture for each test, so no test sees the platform of another. As a
    // member it is constructed before SetUp, and therefore before EnsureApplication.
    uiqt::test::PicturePlatform plataforma;
};

TEST_F(FigurasRelatoriosFiscaisQt, TrialBalancePrintScreen) {
    auto tela = ui::New<frm_ImpressaoBalancete>();
    // The screen gets its report object between creation and display; FotografaTela shows it, so
    // anything the screen should start from has to be set by then.
    tela->dtoRelatorio = std::make_shared<dtoRelatorioBalancete>();
    tela->dtoRelatorio->RelatorioPorMovimentacao = true;
    FotografaTela(*tela, "impressao_balancete");
}

TEST_F(FigurasRelatoriosFiscaisQt, AgeBandScreenAndLayout) {
    // The table is emptied first, leaving one row to choose from: two bands of 30 days, counted
    // from day 1. It serves the screen; the bands of the layout further down are written by hand.
    Db().Exec(
        "DELETE FROM tb_cadastro_faixa_periodo; INSERT INTO tb_cadastro_faixa_periodo (pk_cadastro_faixa_periodo, "
        "descricao_faixa, qtde_dias_inicial, qtde_faixas, qtde_dias_faixa) VALUES (5, 'ATRASO CURTO', 1, 2, 30)");
    // The temporary returned by New lives until the end of the whole statement, so the screen
    // outlasts the call that draws it.
    FotografaTela(*ui::New<lst_relatorioFaixaInadimplencia>(), "relatorio_faixa_inadimplencia");

    auto faixa = std::make_shared<cDPFaixaPeriodoInadimplencia>();
    auto filtro = std::make_shared<cDPFiltroRelatorio>();
    filtro->IDColecao = 1;
    // Label and condition are parallel texts, one line per filter, each closed by its own line
    // break. A second filter line would need a line in both to stay level.
    filtro->Filtro = "Faixa: \r\n";
    filtro->Condicao = "5-ATRASO CURTO\r\n";
    faixa->colFiltros()->Add(rt::Variant(rt::ObjectPtr(filtro)), rt::Variant("1"));
    // A band runs backwards in time: inicio is its most recent day and fim its oldest.
    struct Banda {
        rt::Date inicio, fim;
        int32_t titulos;
        double valor;
    };
    // The bands meet without gap or overlap. 30 January back to 1 January is 30 days counting both
    // ends, the next starts the day before, 31 December, and reaches 2 December, again 30 days.
    // The last takes everything older, down to 1900. The middle one has no titles, so the layout
    // is also drawn with an empty band.
    const Banda bandas[] = {{rt::DateSerial(2024, 1, 30), rt::DateSerial(2024, 1, 1), 1, 100},
                            {rt::DateSerial(2023, 12, 31), rt::DateSerial(2023, 12, 2), 0, 0},
                            {rt::DateSerial(2023, 12, 1), rt::DateSerial(1900, 1, 1), 2, 200}};
    int32_t n = 0;
    for (const Banda& b : bandas) {
        auto d = std::make_shared<dtoRelInadimplenciaPorFaixa>();
        // The counter goes up here and is reused as the collection key below, so the bands get
        // identifiers 1, 2, 3 and the keys "1", "2", "3" in printing order.
        d->Identificador = ++n;
        d->DataInicial = b.inicio;
        d->DataFinal = b.fim;
        d->QtdeDias = 30;
        d->QtdeTitulos = b.titulos;
        d->ValorTitulos = rt::Currency::FromDouble(b.valor);
        faixa->colPeriodosFaixa()->Add(rt::Variant(rt::ObjectPtr(d)), rt::Variant(std::to_string(n)));
    }
    auto layout = rpt::New<ar_ListInadimplenciaPorFaixa>();
    layout->DPFaixaPeriodo = faixa;
    Fotografa(*layout, "inadimplencia_por_faixa");
}

TEST_F(FigurasRelatoriosFiscaisQt, IssuedInvoiceStatementAndPisCofinsScreens) {
    using uiqt::test::CaptionOver;
    // The period's (and the document kind's) captions, each over its box.
    auto notas = ui::New<lst_nota_emitida>();
    // The screen is held in a variable because the checks read its boxes. CaptionOver answers with
    // a text, and an empty one means the caption is in place; anything else is shown in the
    // failure. The fourth argument is the neighbouring box that follows, left out for the last box
    // of the row.
    figuras::FotografaTela(*notas, "emissao_nota_fiscal_emitida", plataforma, [&] {
        EXPECT_EQ(CaptionOver(*notas, "Data Inicial", notas->msk_data_i, &notas->msk_data_f), "");
        EXPECT_EQ(CaptionOver(*notas, "Data Final", notas->msk_data_f, &notas->cbo_tipodocumento), "");
        EXPECT_EQ(CaptionOver(*notas, "Tipo de Documento", notas->cbo_tipodocumento), "");
    });
    FotografaTela(*ui::New<lst_extratopessoa>(), "extrato_financeiro_pessoa");
    auto pis = ui::New<lst_pisccofins>();
    figuras::FotografaTela(*pis, "relatorio_pis_cofins", plataforma, [&] {
        EXPECT_EQ(CaptionOver(*pis, "Data Inicial", pis->msk_data_i, &pis->msk_data_f), "");
        EXPECT_EQ(CaptionOver(*pis, "Data Final", pis->msk_data_f), "");
    });
}

TEST_F(FigurasRelatoriosFiscaisQt, IssuedInvoiceListingLayouts) {
    // Company 3 gets two issued invoices in March 2024: 101 with 100 of goods plus 4 of freight,
    // 104 in total, and 102 with 50 and no freight. Invoice 103 sits in the cancelled table,
    // issued on the 2nd and cancelled on the 3rd. The returned table stays empty. Only invoice 101
    // has an item line, with 12% ICMS on a base of 100, which gives 12.
    Db().Exec(
        "DELETE FROM cadastro_cidades; DELETE FROM cliente; DELETE FROM produto; "
        "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
        "DELETE FROM movimento_cabecalho_nota_fiscal_cancelada; DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; "
        "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (2, 'PALMAS', 'TO');"
        "INSERT INTO cliente (codigo, razao_social, pessoa, codigo_cidade, inscricao_estadual) VALUES "
        "(1, 'MERCADO ALFA', 2, 2, '123');"
        "INSERT INTO produto (codigo, descricao, servico_produto) VALUES ('A', 'ARROZ', 'Produto');"
        "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, serie_nf, "
        "modelo_nf, saida_dev, status_nfe, codigo_do_cliente, nome_do_cliente, codigo_cidade, numero_orcamento, "
        "codificacao_fiscal, tipo_do_documento, valor_total_produtos, frete, total_da_nota) VALUES "
        "(3, 1, '2024-03-05', 101, '1', '55', 'S', 'S', 1, 'MERCADO ALFA', 2, 11, 6102, 1, 100, 4, 104), "
        "(3, 2, '2024-03-06', 102, '1', '55', 'S', 'S', 1, 'MERCADO ALFA', 2, 12, 6102, 2, 50, 0, 50);"
        "INSERT INTO movimento_cabecalho_nota_fiscal_cancelada (empresa, sequencia, data_de_emissao, "
        "data_cancelamento, numero_nf, serie_nf, status_nfe, codigo_do_cliente, tipo_do_documento, "
        "valor_total_produtos, total_da_nota) VALUES (3, 20, '2024-03-02', '2024-03-03', 103, '1', 'S', 1, 1, 30, 30);"
        "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
        "codificacao_fiscal, porcentagem_do_icms, valor_total, base_calculo_icms, valor_do_icms, perc_red_icms) "
        "VALUES (1, 3, 1, 'A', 6102, 12, 100, 100, 12, 0)");
    // Builds the request for one report kind and has the movement mapper load the listing into
    // that same object, so the caller gets request and rows together. Each call makes a new
    // object, which keeps the rows of the two layouts apart.
    auto pedido = [](uint8_t tipo) {
        auto dto = std::make_shared<dtoTelaListMovSaidas>();
        dto->Empresa = std::make_shared<cDPEmpresas>();
        dto->DataInicial = rt::DateSerial(2024, 3, 1);
        dto->DataFinal = rt::DateSerial(2024, 3, 31);
        dto->TipoRelatorio = tipo;
        dto->TipoDocumento = 1;
        dto->DescricaoDocumento = "Todos";
        // The four document kinds are all switched on, so the cancelled invoice can be listed next
        // to the issued ones.
        dto->Saidas = dto->Canceladas = dto->Devolvidas = dto->Denegadas = 1;
        dto->NotasAjuste = true;
        dto->Porcentagem = 3;
        // Only kind 3, used for the ar_ListCredOutorgado layout, sets a person type; kind 1 keeps
        // the default of the object.
        if (tipo == 3) dto->TipoPessoa = 5;
        cCrdMovimento().CrieMapMovimentoSaidas()->ObtemDadosListagemNotasEmitidas(dto);
        return dto;
    };
    auto notas = rpt::New<ar_ListNotasSaidas>();
    notas->dtoTelaListSaidas = pedido(1);
    Fotografa(*notas, "listagem_notas_saidas");
    auto credito = rpt::New<ar_ListCredOutorgado>();
    credito->dtoTelaListSaidas = pedido(3);
    Fotografa(*credito, "listagem_credito_outorgado");
}

// The PIS/COFINS sections read as columns on every line: each heading over
// its column (the same box as its values), each value and heading whole in
// it, and two columns' texts at least two blanks of their type apart, the
// headings among themselves as the values of a line and the totals.
void ColunasDoPisCofins(const rpt::Document& doc) {
    // An item's Chain names the reports it is nested in. Searching for the name inside it, instead
    // of comparing the whole, accepts the section wherever it hangs.
    const auto daSecao = [](const rpt::Item& i) { return i.Chain.find("ar_SubRelPisCofins") != std::string::npos; };
    int valores = 0;
    for (const rpt::Page& p : doc.Pages()) {
        // Each pair of columns found too close is one text in the result. ADD_FAILURE does not
        // stop the loop, so one run reports all of them.
        for (const std::string& junta : figuras::ColunasJuntas(p, daSecao))
            ADD_FAILURE() << "página " << p.Number << ", colunas juntas: " << junta;
        for (const rpt::Item& v : p.Items) {
            // Only the values of detail lines are followed from here; each one then looks up its
            // own heading.
            if (v.Kind != rpt::ItemKind::Text || !daSecao(v) || v.Band != rpt::SectionKind::Detail) continue;
            // The heading printed last above the value, in the same section.
            const std::string rotulo = v.Control == "NCM" ? "lbl_ncm" : "lbl" + v.Control;
            // The heading's name comes from the value's: Descricao looks for lblDescricao, while
            // NCM is the one exception, lbl_ncm. A column renamed in the layout without its
            // heading ends in the assertion below.
            const rpt::Item* h = nullptr;
            // Headings repeat for each group, so the nearest one above counts. With headings at
            // heights 100 and 500, a value at 300 takes the first and a value at 620 the second.
            // The search stays on the value's page, so a group continued on a new page needs its
            // headings printed there again.
            for (const rpt::Item& i : p.Items)
                if (i.Control == rotulo && i.Chain == v.Chain && i.Top < v.Top && (!h || i.Top > h->Top)) h = &i;
            // The assertion leaves this function before the null pointer is used, but not the
            // calling test, which goes on with its own checks.
            ASSERT_NE(h, nullptr) << v.Control;
            ++valores;
            EXPECT_EQ(std::pair(h->Left, h->Width), std::pair(v.Left, v.Width)) << v.Control;
            EXPECT_LE(reportqt::TextWidth(h->Font, h->Text), h->Width) << figuras::Nomeado(*h);
            // A value that may wrap can be wider than its box when measured as one line, so only
            // single-line values are held to the width.
            if (!v.MultiLine) EXPECT_LE(reportqt::TextWidth(v.Font, v.Text), v.Width) << figuras::Nomeado(v);
        }
    }
    // Four sold items with twelve values each, 48 in all. Without this count the loop would pass
    // even if the section printed nothing. It is tied to the number of rows in vendidos, so a row
    // added there changes it.
    EXPECT_EQ(valores, 4 * 12);
}

TEST_F(FigurasRelatoriosFiscaisQt, StatementAndPisCofinsLayouts) {
    // Client 41 is the person that the titles below point to by code, and city 2 is the one the
    // client's address refers to.
    Db().Exec("DELETE FROM cliente; DELETE FROM cadastro_cidades; "
              "INSERT INTO cadastro_cidades (codigo, cidade, estado, cep) VALUES (2, 'PALMAS', 'TO', '77000000'); "
              "INSERT INTO cliente (codigo, razao_social, nome_fantasia, endereco, bairro, codigo_cidade, uf, cep, cgc) VALUES "
              "(41, 'MARIA DAVILA', 'ATELIE MARIA', 'RUA DAS FLORES, 12', 'CENTRO', 2, 'TO', '77000000', '12345678901')");
    // The clock stands at 15 March 2024, 9:00, until the end of the test, so the picture does not
    // change with the day of the build. Against that date the title due on the 5th is ten days
    // late and the one due on the 25th is not yet due.
    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 15, 9, 0, 0)};
    auto extrato = std::make_shared<dtoExtratoFinanceiro>();
    extrato->DPParamSistema = std::make_shared<cDPParametrosSistema>();
    struct Linha {
        const char* tipo;
        eTipoStatusTitFin situacao;
        int dia;
        double valor, pago, saldo;
    };
    // One title for each situation: 100 fully open, 80 with 30 paid and 50 left, and 70 settled
    // with 72, which is 2 more than its value and leaves no balance.
    const Linha linhas[] = {{"P", eTipoStatusTitFin::Pendentes, 5, 100, 0, 100},
                            {"PA", eTipoStatusTitFin::BaixadosParcialmente, 25, 80, 30, 50},
                            {"B", eTipoStatusTitFin::Baixados, 1, 70, 72, 0}};
    int32_t n = 0;
    for (const Linha& l : linhas) {
        auto t = std::make_shared<cDPFinanceiro>();
        t->Impresso = l.tipo;
        t->SituacaoTit = l.situacao;
        t->DataProrrogado = rt::DateSerial(2024, 3, l.dia);
        t->DataEntrada = rt::DateSerial(2024, 2, 1);
        t->ValorVencimento = rt::Currency::FromDouble(l.valor);
        t->ValorPago = rt::Currency::FromDouble(l.pago);
        t->Saldo = rt::Currency::FromDouble(l.saldo);
        // The counter moves here, before the key is made from it, so title D-1 is stored under
        // "1". The settled title becomes D-3 under "3", which is how it is fetched later.
        t->NumeroDuplicata = "D-" + std::to_string(++n);
        t->DPTipoDocumento()->Sigla = "DP";
        t->DPPessoa()->Codigo = 41;
        t->DPPessoa()->TipoDefPessoa = eTipoDefinicaoPessoa::Cliente;
        // The title's store, as the loader gives it: its payments are looked
        // up there.
        t->DPEmpresa()->Codigo = 3;
        extrato->colTitulos()->Add(rt::Variant(rt::ObjectPtr(t)), rt::Variant(std::to_string(n)));
    }
    auto layout = rpt::New<ar_ExtratoFinanceiro>();
    layout->dtoTelaExtratoFin = extrato;
    // This first picture has to be taken before the payment is added: the titles and the statement
    // object are changed afterwards and used again for the second layout.
    Fotografa(*layout, "extrato_financeiro");
    // With the payment lines under the settled title, as the cash book holds
    // them, an amount of seven digits.
    Db().Exec("DELETE FROM movimento_caixa; INSERT INTO movimento_caixa (empresa, data, numero_identificador, "
              "credito_ou_debito, valor, especie, codigo_historico, relacao_pagar_receber) VALUES "
              "(3, '2024-03-01', 1, 'C', 1234567.89, 1, 1, 903)");
    // Key "3" is the settled title. Its IDFinanceiro must equal the 903 in relacao_pagar_receber
    // of the cash row, and its company 3 that row's empresa, for the payment to be found.
    auto baixado = extrato->colTitulos()->ItemAs<cDPFinanceiro>(rt::Variant(std::string("3")));
    baixado->IDFinanceiro = 903;
    baixado->DataPagamento = rt::DateSerial(2024, 3, 1);
    extrato->Comdadospgto = true;
    extrato->Receber = true;
    auto comPagamento = rpt::New<ar_ExtratoFinanceiro>();
    comPagamento->dtoTelaExtratoFin = extrato;
    // The document is run once and serves both the picture and the checks, so what is checked is
    // what was drawn.
    const rpt::Document doc = rpt::Run(*comPagamento);
    figuras::FotografaDocumento(doc, "extrato_financeiro_dados_pagamento");
    // The payment line itself under the settled title, not its headings
    // alone, inside the statement's margin, not from the sheet's edge.
    std::vector<std::string> pagamentos;
    // Matching the end of the chain takes the items printed by the payment subreport itself and
    // leaves out those of the statement around it.
    for (const rpt::Item& i : doc.Page(0).Items)
        if (i.Chain.ends_with("ar_SubFinanceiroDadosPgto") && i.Kind == rpt::ItemKind::Text) {
            pagamentos.push_back(i.Text);
            EXPECT_GE(i.Left, comPagamento->PageSettings.LeftMargin) << i.Control;
        }
    // Failing here prints all the payment texts collected, which tells a missing line apart from
    // an amount in another format.
    EXPECT_NE(std::find(pagamentos.begin(), pagamentos.end(), "1.234.567,89"), pagamentos.end())
        << ::testing::PrintToString(pagamentos);

    auto pis = std::make_shared<dtoRelPisCofins>();
    pis->NomeRelatorio = "Relatório Pis/Cofins";
    // Three of the four items share NCM 17019900, so the second group adds up to 999,000 + 250,000
    // + 312 = 1,249,312.
    pis->TipoAgrupamento = "Por NCM";
    // A description of a real product's length (the invoice column after it
    // must not cut it), one of three lines; amounts as wide as the columns
    // print them, whose sums pass a million in the second NCM.
    const struct {
        // The tax amounts follow from the value at 1.65% and 7.6%, rounded to cents: 999,000 gives
        // 16,483.50 and 75,924.00, and 312 gives 5.15 and 23.71. They are typed in, not
        // calculated, so a changed value needs its two amounts changed as well.
        const char *codigo, *descricao, *ncm;
        double quantidade, valor, pis, cofins;
    } vendidos[] = {{"A", "ARROZ", "10063021", 2, 20, 0.33, 1.52},
                    {"0000012345", "ACUCAR CRISTAL UNIAO PACOTE 5KG", "17019900", 1234, 999000, 16483.5, 75924},
                    {"0000012346", "ACUCAR REFINADO 1KG", "17019900", 98765, 250000, 4125, 19000},
                    {"0000012347", "ACUCAR MASCAVO ORGANICO PACOTE 500G CAIXA 24", "17019900", 24, 312,
                     5.15, 23.71}};
    int vendido = 0;
    for (const auto& l : vendidos) {
        auto item = std::make_shared<cDPItemMovimentacao>();
        item->cDPProduto()->Codigo = l.codigo;
        item->cDPProduto()->Descricao = l.descricao;
        item->cDPProduto()->CodigoNCM = l.ncm;
        item->Movimentacao()->DPNotas()->NumeroNota = 10;
        item->CFOP = "5102";
        item->CSTPIS = item->CstCofins = "01";
        item->Quantidade = rt::Currency::FromDouble(l.quantidade);
        item->ValorFinal = rt::Currency::FromDouble(l.valor);
        // Rate and amount are stored by separate calls for each tax.
        item->PreencheValorTributacao(eTipoTributo::PIS, eTipoValor::Percentual, rt::Currency::FromDouble(1.65));
        item->PreencheValorTributacao(eTipoTributo::PIS, eTipoValor::Valor, rt::Currency::FromDouble(l.pis));
        item->PreencheValorTributacao(eTipoTributo::COFINS, eTipoValor::Percentual, rt::Currency::FromDouble(7.6));
        item->PreencheValorTributacao(eTipoTributo::COFINS, eTipoValor::Valor, rt::Currency::FromDouble(l.cofins));
        pis->colRelPisCofins()->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(++vendido)));
    }
    auto relatorio = rpt::New<ar_RelPisCofins>();
    relatorio->dtoRelPisCofins = pis;
    const rpt::Document pagina = rpt::Run(*relatorio);
    figuras::FotografaDocumento(pagina, "relatorio_pis_cofins_ncm");
    ColunasDoPisCofins(pagina);
    // The long description wraps over three lines, each of them printed.
    bool tresLinhas = false;
    // The item keeps the whole description even when it is printed over several lines, so it can
    // be found by its full text. The flag proves that it was found, since otherwise the line count
    // would never be checked.
    for (const rpt::Item& i : pagina.Page(0).Items)
        if (i.Control == "Descricao" && i.Text == vendidos[3].descricao) {
            EXPECT_EQ(rpt::WrappedLines(i.Font, i.Width, i.Text), 3);
            tresLinhas = true;
        }
    EXPECT_TRUE(tresLinhas);
}

TEST_F(FigurasRelatoriosFiscaisQt, ControlledSubstanceScreenAndLayout) {
    FotografaTela(*ui::New<lst_anvisa_entorpecente>(), "relatorio_anvisa");

    // One sale of 3 THINNER on 6 March 2024, inside the period asked for below. Invoice header and
    // item line are joined by company 3 and sequence 1.
    Db().Exec(
        "DELETE FROM cliente; DELETE FROM movimento_cabecalho_nota_fiscal_saida; "
        "DELETE FROM movimento_nota_fiscal_saida; "
        "INSERT INTO cliente (codigo, razao_social, pessoa) VALUES (1, 'OFICINA BETA', 2);"
        "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
        "numero_do_cupom, codigo_do_cliente, nome_do_cliente, nome_do_vendedor, pessoa, cgc, endereco, bairro, "
        "cidade, uf) VALUES (3, 1, '2024-03-06', 456, 0, 1, 'OFICINA BETA', 'PEDRO', 'J', '12345678000195', "
        "'AV B, 2', 'BATEL', 'CURITIBA', 'PR');"
        "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
        "nome_do_produto, quantidade, codigo_fiscal_nacional, data_de_emissao) VALUES "
        "(1, 3, 1, 'T', 'THINNER', 3, '38140090', '2024-03-06')");
    // Makes a fresh layout on each call, so a change made to empresa between two calls shows in
    // the next document. Nothing is captured: the company's data reaches the layout without
    // passing through here.
    auto imprime = [] {
        auto layout = rpt::New<ar_anvisa_entorpecente>();
        layout->bolEntrada = false;
        layout->Inicio = rt::DateSerial(2024, 3, 1);
        layout->Fim = rt::DateSerial(2024, 3, 31);
        // The query is built from the layout's own dates, so these are set first. Its first
        // argument repeats bolEntrada, and the two have to agree.
        layout->SqlQuery = controlados::SqlAnvisa(false, 3, layout->Inicio, layout->Fim);
        return rpt::Run(*layout);
    };
    // The company's heading: name, CNPJ, address, and the CEP parted from
    // the city by the blanks; without a CEP the city starts its line.
    empresa->Cgc = "11222333000181";
    empresa->Logradouro = "RUA XV DE NOVEMBRO, 100";
    // The formatted CEP takes 10 characters and 39 blanks follow, so the city starts at the 50th.
    // The row with a CEP stays last, because its value remains in empresa for the picture taken
    // after the loop.
    const struct {
        const char* cep;
        std::string cidade;
    } ceps[] = {{"", "CURITIBA"}, {"80020310", "80.020-310" + std::string(39, ' ') + "CURITIBA"}};
    for (const auto& c : ceps) {
        SCOPED_TRACE(c.cep);
        empresa->CEP = c.cep;
        const rpt::Document doc = imprime();
        // Header texts by control name. Asking for a control that was not printed gives an empty
        // text, so the comparison fails with a message instead of breaking off.
        std::map<std::string, std::string> cabecalho;
        for (const rpt::Item& i : doc.Page(0).Items)
            if (i.Band == rpt::SectionKind::ReportHeader) cabecalho[i.Control] = i.Text;
        EXPECT_EQ(cabecalho["CNPJ"], "11.222.333/0001-81");
        EXPECT_EQ(cabecalho["EnderecoEmpresa"], "RUA XV DE NOVEMBRO, 100");
        EXPECT_EQ(cabecalho["CidadeEmpresa"], c.cidade);
    }
    const rpt::Document paginas = imprime();
    figuras::FotografaDocumento(paginas, "anvisa_entorpecente");
    // The columns of a sale and their headings two blanks apart ("3,00" and
    // "PEDRO" read as one).
    for (const rpt::Page& p : paginas.Pages())
        for (const std::string& junta : figuras::ColunasJuntas(p, [](const rpt::Item& i) {
                 return i.Band == rpt::SectionKind::Detail || i.Band == rpt::SectionKind::PageHeader;
             }))
            ADD_FAILURE() << "página " << p.Number << ", colunas juntas: " << junta;
}

TEST_F(FigurasRelatoriosFiscaisQt, FederalPoliceScreenAndLayout) {
    FotografaTela(*ui::New<lst_produto_controlado_pf>(), "relatorio_produtos_controlados_pf");

    // Product 100 needs its whole chain of rows: the controlled-product entry in LT, a secondary
    // unit with factor 5 over unit 10, and the link of both to company 3. The purchase of 25 is
    // dated 31 March, the last day of the period, so the line prints only if the end date is
    // included.
    Db().Exec(
        "DELETE FROM produto; DELETE FROM cadastro_unidades; DELETE FROM tb_produto_controlado_pf; "
        "DELETE FROM tb_unidade_secundaria; DELETE FROM tb_unidadesecundaria_codigobarras; "
        "DELETE FROM fornecedor; DELETE FROM movimento_cabecalho_nota_fiscal_entrada; "
        "DELETE FROM movimento_nota_fiscal_entrada; "
        "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (10, 'LITRO', 'LT');"
        "INSERT INTO produto (codigo, descricao, codificacao_fiscal) VALUES ('100', 'COLA', '35061090');"
        "INSERT INTO tb_produto_controlado_pf (pk_codigo, fk_produto, unidade) VALUES (1, '100', 'LT');"
        "INSERT INTO tb_unidade_secundaria (pk_codigo, fk_unidade_secundaria, fator_conversao) VALUES (1, 10, 5);"
        "INSERT INTO tb_unidadesecundaria_codigobarras (fk_produto, fk_unidade_secundaria, fk_empresa) VALUES "
        "('100', 1, 3);"
        "INSERT INTO fornecedor (codigo, razao_social, endereco, cidade, uf) VALUES "
        "(1, 'QUIMICA SUL LTDA', 'RUA F, 9', 'CURITIBA', 'PR');"
        "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, data_de_entrada, "
        "codigo_do_fornecedor, nome_fornecedor, cgc) VALUES (3, 1, 30, '2024-03-31', 1, 'QUIMICA SUL LTDA', "
        "'11222333000181');"
        "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
        "quantidade, data_de_entrada) VALUES (1, 3, 1, 30, '100', 25, '2024-03-31')");
    empresa->Cgc = "11222333000181";
    auto layout = rpt::New<ar_movimento_produto_controlado>();
    layout->Inicio = rt::DateSerial(2024, 3, 1);
    layout->Fim = rt::DateSerial(2024, 3, 31);
    // Inicio and Fim are read back from the layout, so they must be assigned before the query is
    // built.
    layout->SqlQuery = controlados::SqlControladoPF(true, false, 3, layout->Inicio, layout->Fim);
    const rpt::Document doc = rpt::Run(*layout);
    figuras::FotografaDocumento(doc, "movimento_produto_controlado");
    // Each heading stands over its column's values: the return goes to the
    // Federal Police, read column by column.
    const rpt::Page pagina = doc.Page(0);
    // Gives the first item printed by a control, or null if there is none. The pointer leads into
    // pagina, which therefore has to stay alive as long as the result is used.
    auto item = [&](const std::string& controle) -> const rpt::Item* {
        for (const rpt::Item& it : pagina.Items)
            if (it.Control == controle) return &it;
        return nullptr;
    };
    // A heading is looked up by its printed text and a value by its control name, hence "Dia"
    // twice in the first pair. A heading reworded in the layout has to be reworded here.
    const struct {
        const char* titulo;
        const char* valor;
    } colunas[] = {{"Dia", "Dia"},           {"N.Fiscal", "NotaFiscal"}, {"Razão Social", "razaosocial"},
                   {"Endereço", "Endereco"}, {"Cidade", "Cidade"},       {"UF", "UF"},
                   {"CNPJ/CPF", "CNPJCPF"},  {"Quantidade", "Quantidade"}};
    for (const auto& c : colunas) {
        SCOPED_TRACE(c.titulo);
        const rpt::Item* titulo = nullptr;
        for (const rpt::Item& it : pagina.Items)
            if (it.Kind == rpt::ItemKind::Text && it.Text == c.titulo) titulo = &it;
        const rpt::Item* valor = item(c.valor);
        // Both pointers are used right below, so a missing heading or value ends the test here.
        ASSERT_NE(titulo, nullptr);
        ASSERT_NE(valor, nullptr);
        EXPECT_EQ(titulo->Left, valor->Left);
        EXPECT_EQ(titulo->Width, valor->Width);
        EXPECT_EQ(titulo->Alignment, valor->Alignment);
    }
    // Cidade and UF need no null check of their own, as the loop has already required both. The
    // company's CNPJ was not among its columns and gets one.
    EXPECT_EQ(item("Cidade")->Text, "CURITIBA");
    EXPECT_EQ(item("UF")->Text, "PR");
    ASSERT_NE(item("txt_cnpj_empresa"), nullptr);
    EXPECT_EQ(item("txt_cnpj_empresa")->Text, "11.222.333/0001-81");
}

} // namespace
