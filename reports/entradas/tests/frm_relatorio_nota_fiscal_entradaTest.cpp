// The incoming-invoice report screen on the real database, opened as the
// report display opens it: its lists, the search filters kept twice (on the
// incoming invoices and on the returns), repeated, deleted and chosen in the
// lookup screen, and the rows each print asks for by period kind.
//
// March 2024 in store 3: invoice 101 of ALFA DISTRIBUIDORA (15) issued
// 01/03 and entered 05/03; invoice 102 of BETA COMERCIO (16) issued 28/02
// and entered 02/03; return 900 to ALFA issued 27/02, dated 03/03.
#include <reports/tests/RelatoriosTest.h>
#include <reports/tests/TelasFiltroTeste.h>

#include "NotasEntradaMarco.h"

#include <reports/entradas/frm_relatorio_nota_fiscal_entrada.h>

#include <com/Registry.h>
#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIMapMovimentoEntradas.h>
#include <domain/relatorios/LinhasRelatorio.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/dtoRelNotaFiscalEntrada.h>
#include <domain/relatorios/dtoRelatorioEntrada.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <chrono>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Tela = frm_relatorio_nota_fiscal_entrada;


class TelaNotaFiscalEntrada : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        Db().Exec(kNotasEntradaMarco);
    }
    Tela& Abre() {
        display->ChamaTelaRelatorioNotaFiscalEntrada();
        auto* t = dynamic_cast<Tela*>(ui::FindOpenForm("Relatório Nota Fiscal Entrada"));
        EXPECT_NE(t, nullptr);
        EXPECT_FALSE(t->IsShownModally());
        return *t;
    }
    static void Periodo(Tela& t, rt::Date de, rt::Date ate) {
        t.udpDataInicio.SetValue(rt::Variant(de));
        t.udpDataFinal.SetValue(rt::Variant(ate));
    }
    // Imprimir: "group/detail:number" per invoice line printed (with the
    // names, "group name/detail name"), or "<nenhum>" without a preview.
    static std::string Imprime(Tela& t, bool nomes = false) {
        ui::user::Click(t.ubtImprimir);
        rpt::Viewer* v = UltimaPrevia();
        return v ? Notas(v->Doc(), nomes) : "<nenhum>";
    }
    static std::string Notas(const rpt::Document& doc, bool nomes) {
        std::string r, grupo, nomeGrupo, numero, detalhe;
        for (int i = 0; i < doc.PageCount(); ++i)
            for (const rpt::Item& it : doc.Page(i).Items) {
                if (it.Chain != "ar_RelNotaFiscalEntrada") continue;
                if (it.Control == "IdAgrupador") grupo = it.Text;
                if (it.Control == "NomeAgrupador") nomeGrupo = it.Text;
                if (it.Control == "NumeroNF") numero = it.Text;
                if (it.Control == "IdApresentacao") detalhe = it.Text;
                if (it.Control != "NomeApresentacao") continue;
                r += (r.empty() ? "" : "|") +
                     (nomes ? nomeGrupo + "/" + it.Text : grupo + "/" + detalhe + ":" + numero);
            }
        return r;
    }
    static std::shared_ptr<cDPFiltroRelatorio> Filtro(const std::shared_ptr<rt::Collection>& c, const std::string& k) {
        return c->Exists(k) ? c->ItemAs<cDPFiltroRelatorio>(rt::Variant(k)) : nullptr;
    }
    static std::string Descreve(const std::shared_ptr<cDPFiltroRelatorio>& f) {
        return f ? f->Filtro + " " + f->Criterio + " " + f->Condicao : "<nenhum>";
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 20, 9, 0, 0)};
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

TEST_F(TelaNotaFiscalEntrada, TheListsOfEachSearchAndTheDefaults) {
    auto& t = Abre();
    EXPECT_EQ(Itens(t.ucboPesquisarPor), "Selecionar tudo...|Produto|Fornecedor|Faturamento");
    EXPECT_EQ(t.ucboPesquisarPor.ListIndex(), -1);
    EXPECT_EQ(Itens(t.ucboNomeCampo), "...");
    EXPECT_EQ(Itens(t.ucboCriterioPesquisa), "...");
    EXPECT_EQ(Itens(t.ucboTipoData), "Emissão|Entrada");
    EXPECT_EQ(t.ucboTipoData.Text(), "Emissão");
    EXPECT_EQ(Itens(t.ucboApresentacao), "Analítico|Sintético");
    EXPECT_EQ(t.ucboApresentacao.Text(), "Analítico");
    EXPECT_EQ(Itens(t.ucboAgrupador), "Fornecedor|Faturamento");
    EXPECT_EQ(t.ucboAgrupador.Text(), "Fornecedor");
    EXPECT_EQ(rt::CDate(t.udpDataInicio.Value()), rt::DateSerial(2024, 3, 20));
    EXPECT_EQ(rt::CDate(t.udpDataFinal.Value()), rt::DateSerial(2024, 3, 20));
    struct Caso {
        const char* por;
        const char* campos;
    } casos[] = {{"Produto", "Código|Descrição"},
                 {"Fornecedor", "Código|Razão Social|Nome Fantasia"},
                 {"Faturamento", "Código|Descrição"},
                 {"Selecionar tudo...", "..."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        t.ucboPesquisarPor.SetListIndex(t.ucboPesquisarPor.IndexOfText(c.por));
        EXPECT_EQ(Itens(t.ucboNomeCampo), c.campos);
        const bool tudo = std::string(c.por) == "Selecionar tudo...";
        EXPECT_EQ(Itens(t.ucboCriterioPesquisa), tudo ? "..." : "Maior|Igual|Menor");
        if (tudo) continue;
        t.ucboNomeCampo.SetListIndex(t.ucboNomeCampo.ListCount() - 1);
        EXPECT_EQ(Itens(t.ucboCriterioPesquisa), "Inicia|Igual|Contém");
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Each filter twice, under its line; a repeated one warned and kept once;
// "Selecionar tudo..." adds nothing; Delete takes both out.
TEST_F(TelaNotaFiscalEntrada, SearchFiltersKeptForTheInvoicesAndTheReturns) {
    auto& t = Abre();
    Pesquisa(t, "Selecionar tudo...", "...", "...");
    Enter(t, "");
    EXPECT_EQ(t.ulstPesquisa.ListCount(), 0);

    Pesquisa(t, "Fornecedor", "Código", "Igual");
    Enter(t, "15");
    const std::string alfa = "Fornecedor: 15 -|- ALFA DISTRIBUIDORA";
    EXPECT_EQ(Itens(t.ulstPesquisa), alfa);
    EXPECT_EQ(Descreve(Filtro(t.Filtros(), alfa)), "MCN.codigo_do_fornecedor Igual 15");
    EXPECT_EQ(Descreve(Filtro(t.FiltrosDev(), alfa)), "MCNS.codigo_do_cliente Igual 15");
    EXPECT_EQ(Filtro(t.Filtros(), alfa)->IDColecao, 1);
    caixas->ExpectMsgBox();
    Enter(t, "15");
    EXPECT_EQ(caixas->LastBox().prompt, "Fornecedor de código: 15 já foi adicionado!");
    EXPECT_EQ(t.ulstPesquisa.ListCount(), 1);
    EXPECT_EQ(t.Filtros()->Count(), 1);
    EXPECT_EQ(t.FiltrosDev()->Count(), 1);

    // By trade name as by company name: the name columns of either header.
    Pesquisa(t, "Fornecedor", "Nome Fantasia", "Inicia");
    Enter(t, "BE");
    const std::string beta = "Fornecedor: 16 -|- BETA COMERCIO";
    EXPECT_EQ(Itens(t.ulstPesquisa), alfa + "|" + beta);
    EXPECT_EQ(Descreve(Filtro(t.Filtros(), beta)), "MCN.nome_fornecedor Inicia BE");
    EXPECT_EQ(Descreve(Filtro(t.FiltrosDev(), beta)), "MCNS.nome_do_cliente Inicia BE");
    EXPECT_EQ(Filtro(t.FiltrosDev(), beta)->IDColecao, 2);

    Pesquisa(t, "Produto", "Descrição", "Contém");
    Enter(t, "RRO");
    EXPECT_EQ(Descreve(Filtro(t.Filtros(), "Produto: A -|- ARROZ")), "PD.descricao Contém RRO");

    Apaga(t, 1);
    EXPECT_EQ(Itens(t.ulstPesquisa), alfa + "|Produto: A -|- ARROZ");
    EXPECT_FALSE(t.Filtros()->Exists(beta));
    EXPECT_FALSE(t.FiltrosDev()->Exists(beta));
    EXPECT_EQ(t.Filtros()->Count(), 2);
    EXPECT_EQ(t.FiltrosDev()->Count(), 2);
    EXPECT_EQ(caixas->Boxes().size(), 1u);
}

// A text that finds nothing opens the lookup screen; closed without a
// choice nothing is added; a choice restricts by its code, on the invoices
// and on the returns.
TEST_F(TelaNotaFiscalEntrada, AChoiceInTheLookupScreenRestrictsByItsCode) {
    auto consulta = std::make_shared<ConsultaFalsa>();
    com::ScopedClassRegistration registro{"Fenrow.cDisplayCadastros", [consulta] { return rt::ObjectPtr(consulta); }};
    auto& t = Abre();
    Periodo(t, rt::DateSerial(2024, 2, 1), rt::DateSerial(2024, 3, 31));
    Pesquisa(t, "Fornecedor", "Razão Social", "Contém");
    Enter(t, "GAMA");
    EXPECT_EQ(consulta->tipos, std::vector<int>{static_cast<int>(eConsultaCadastro::ConsultaFornecedor)});
    EXPECT_EQ(t.ulstPesquisa.ListCount(), 0);
    EXPECT_EQ(t.utxtCondicao.Text(), "");

    consulta->codigo = "15";
    consulta->descricao = "ALFA DISTRIBUIDORA";
    Enter(t, "");
    const std::string alfa = "Fornecedor: 15 -|- ALFA DISTRIBUIDORA";
    EXPECT_EQ(Itens(t.ulstPesquisa), alfa);
    EXPECT_EQ(Descreve(Filtro(t.Filtros(), alfa)), "MCN.codigo_do_fornecedor Igual 15");
    EXPECT_EQ(Descreve(Filtro(t.FiltrosDev(), alfa)), "MCNS.codigo_do_cliente Igual 15");
    EXPECT_EQ(Imprime(t), "15/5:101|15/6:900");

    // "Selecionar tudo..." opens nothing.
    Pesquisa(t, "Selecionar tudo...", "...", "...");
    Enter(t, "");
    EXPECT_EQ(consulta->tipos.size(), 2u);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The incoming invoices by issue or entry date, the returns always by
// issue date; each print replaces the period and keeps the search filters.
TEST_F(TelaNotaFiscalEntrada, ThePeriodByIssueOrEntryDate) {
    auto& t = Abre();
    Periodo(t, rt::DateSerial(2024, 3, 1), rt::DateSerial(2024, 3, 31));
    EXPECT_EQ(Imprime(t), "15/5:101");
    EXPECT_EQ(Descreve(Filtro(t.Filtros(), "0")), "MCN.data_de_emissao Entre '2024-03-01'");
    EXPECT_EQ(Filtro(t.Filtros(), "0")->CondicaoSecundaria, "'2024-03-31'");
    EXPECT_EQ(Descreve(Filtro(t.FiltrosDev(), "0")), "MCNS.data_de_emissao Entre '2024-03-01'");

    // By entry date the return dated 03/03 stays out: it was issued in February.
    t.ucboTipoData.SetListIndex(1);
    EXPECT_EQ(Imprime(t), "15/5:101|16/5:102");
    EXPECT_EQ(Descreve(Filtro(t.Filtros(), "0")), "MCN.data_de_entrada Entre '2024-03-01'");
    EXPECT_EQ(Descreve(Filtro(t.FiltrosDev(), "0")), "MCNS.data_de_emissao Entre '2024-03-01'");
    EXPECT_EQ(t.Filtros()->Count(), 1);

    Periodo(t, rt::DateSerial(2024, 2, 1), rt::DateSerial(2024, 3, 31));
    t.ucboAgrupador.SetListIndex(1);
    t.ucboApresentacao.SetListIndex(1);
    EXPECT_EQ(Imprime(t), "5/15:101|5/16:102|6/15:900");
    const auto& pedido = *t.UltimoPedido();
    EXPECT_EQ(pedido.Agrupador, "Faturamento");
    EXPECT_EQ(pedido.TipoRelatorio, "Sintético");
    EXPECT_EQ(pedido.NomeRelatorio, "Relatório Nota Fiscal Entrada");
    EXPECT_EQ(pedido.DataInicial, rt::DateSerial(2024, 2, 1));

    // The header's lines: the tagged controls, the search lines among them.
    Pesquisa(t, "Fornecedor", "Código", "Igual");
    Enter(t, "16");
    EXPECT_EQ(Imprime(t), "5/16:102");
    std::string cabecalho;
    const auto linhas = t.UltimoPedido()->FiltrosTela();
    for (int32_t i = 1; i <= linhas->Count(); ++i) {
        auto f = linhas->ItemAs<cDPFiltroRelatorio>(rt::Variant(i));
        cabecalho += f->Filtro + f->Condicao;
    }
    for (const char* esperado : {"Filtros: \r\nFornecedor: 16 -|- BETA COMERCIO\r\n", "Tipo de data: \r\nEntrada\r\n",
                                 "Data inicial:\r\n01/02/2024\r\n", "Data Final:\r\n31/03/2024\r\n",
                                 "Tipo: \r\nSintético\r\n", "Agrupar Por:\r\nFaturamento\r\n"})
        EXPECT_NE(cabecalho.find(esperado), std::string::npos) << esperado << " in " << cabecalho;
    EXPECT_TRUE(caixas->Boxes().empty());
}

// An invoice without a billing form, one whose billing form and supplier
// rows are gone, and a return whose rows are gone too are listed under
// their own codes, by supplier and by billing form; the empty form last.
TEST_F(TelaNotaFiscalEntrada, InvoicesWhoseBillingFormOrSupplierIsMissingAreListed) {
    Db().Exec(
        "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, data_de_emissao, "
        "data_de_entrada, codigo_do_fornecedor, nome_fornecedor, tipo_do_documento, total_da_nota) VALUES "
        "(3, 3, 103, '2024-03-06', '2024-03-06', 15, 'ALFA DISTRIBUIDORA', NULL, 30), "
        "(3, 4, 104, '2024-03-07', '2024-03-07', 17, 'GAMA ANTIGO', 8, 40);"
        "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
        "nome_do_produto, unidade, quantidade, valor_unitario, valor_total) VALUES "
        "(3, 3, 3, 103, 'A', 'ARROZ', 'KG', 3, 10, 30), (4, 3, 4, 104, 'Z', 'EXCLUIDO', 'UN', 4, 10, 40);"
        "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_nf, data_de_emissao, "
        "data, saida_dev, codigo_do_cliente, nome_do_cliente, fk_forma_faturamento, total_da_nota) VALUES "
        "(3, 8, 901, '2024-03-08', '2024-03-08', 'D', 18, 'DELTA ANTIGO', 9, 10);"
        "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
        "valor_unitario, valor_total) VALUES (701, 3, 8, 'A', 1, 10, 10)");
    auto& t = Abre();
    Periodo(t, rt::DateSerial(2024, 3, 1), rt::DateSerial(2024, 3, 31));
    EXPECT_EQ(Imprime(t), "15/5:101|15/:103|17/8:104|18/9:901");
    t.ucboAgrupador.SetListIndex(1);
    EXPECT_EQ(Imprime(t), "5/15:101|8/17:104|9/18:901|/15:103");
    const std::string nomes = Notas(UltimaPrevia()->Doc(), true);
    EXPECT_EQ(nomes, "COMPRA A PRAZO/ALFA DISTRIBUIDORA|/GAMA ANTIGO|/DELTA ANTIGO|/ALFA DISTRIBUIDORA");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// An invoice entered on 06/03 by another program without its issue date,
// its amounts or its item's figures, and the return's item without its
// IPI: listed with the others, the missing date empty, the missing amounts
// 0, the totals those of the others.
TEST_F(TelaNotaFiscalEntrada, AnInvoiceWithEmptyDatesAndAmountsIsListedWithTheOthers) {
    Db().Exec(
        "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, data_de_emissao, "
        "data_de_entrada, codigo_do_fornecedor, nome_fornecedor, tipo_do_documento, total_da_nota, frete, "
        "outras_despesas, seguro, base_calculo_do_icms, valor_do_icms, valor_ipi, total_custo, prazo_medio) VALUES "
        "(3, 5, 105, NULL, '2024-03-06', 15, 'ALFA DISTRIBUIDORA', 5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL);"
        "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
        "nome_do_produto, unidade, quantidade, valor_unitario, porc_desconto, valor_icms, base_calculo_icms, "
        "valor_do_ipi, preco_custo, valor_total) VALUES "
        "(5, 3, 5, 105, 'B', 'BALA', 'UN', 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
        "UPDATE movimento_nota_fiscal_saida SET valor_do_ipi = NULL, preco_custo = NULL WHERE pk_codigo = 700");
    auto& t = Abre();
    t.ucboTipoData.SetListIndex(t.ucboTipoData.IndexOfText("Entrada"));
    t.ucboApresentacao.SetListIndex(t.ucboApresentacao.IndexOfText("Analítico"));
    Periodo(t, rt::DateSerial(2024, 2, 1), rt::DateSerial(2024, 3, 31));
    EXPECT_EQ(Imprime(t), "15/5:101|15/5:105|15/6:900|16/5:102");
    const rpt::Document& doc = UltimaPrevia()->Doc();
    std::vector<std::string> emissoes, produtos, totais;
    for (int i = 0; i < doc.PageCount(); ++i)
        for (const rpt::Item& it : doc.Page(i).Items) {
            if (it.Control == "DataEmissao" && it.Chain == "ar_RelNotaFiscalEntrada") emissoes.push_back(it.Text);
            if (it.Control == "DescricaoProduto") produtos.push_back(it.Text);
            if (it.Control == "txtTotalGeralValorTotal") totais.push_back(it.Text);
        }
    EXPECT_EQ(emissoes, (std::vector<std::string>{"01/03/2024", "", "27/02/2024", "28/02/2024"}));
    EXPECT_EQ(produtos, (std::vector<std::string>{"ARROZ", "BALA", "ARROZ", "BALA"}));
    EXPECT_EQ(totais, std::vector<std::string>{"170,00"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Eight more invoices of March 2024, 203 to 210 entered from 04/03 on, the
// odd ones of BETA (16), the even of ALFA (15), each with 3 ARROZ and 1 BALA, the last four as DEVOLUCAO (6), over
// blocks of three rows: with the three of the base, eleven invoice lines
// in four blocks.
class NotasEmFluxo : public TelaNotaFiscalEntrada {
protected:
    void SetUp() override {
        TelaNotaFiscalEntrada::SetUp();
        LinhasPorBloco(3);
        Db().Exec(
            "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, data_de_emissao, "
            "data_de_entrada, codigo_do_fornecedor, nome_fornecedor, tipo_do_documento, total_da_nota, "
            "valor_do_icms) SELECT 3, s, 200 + s, DATE '2024-03-01' + s, DATE '2024-03-01' + s, 15 + s % 2, "
            "CASE s % 2 WHEN 0 THEN 'ALFA DISTRIBUIDORA' ELSE 'BETA COMERCIO' END, CASE WHEN s > 6 THEN 6 ELSE 5 "
            "END, 10 * s, s FROM generate_series(3, 10) s;"
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
            "nome_do_produto, unidade, quantidade, valor_unitario, valor_total) SELECT 10 * s + k, 3, s, 200 + s, "
            "CASE k WHEN 1 THEN 'A' ELSE 'B' END, CASE k WHEN 1 THEN 'ARROZ' ELSE 'BALA' END, CASE k WHEN 1 "
            "THEN 'KG' ELSE 'UN' END, 4 - 2 * k + 1, 10, 10 * (4 - 2 * k + 1) FROM generate_series(3, 10) s, "
            "generate_series(1, 2) k");
        tela = &Abre();
        Periodo(*tela, rt::DateSerial(2024, 2, 1), rt::DateSerial(2024, 3, 31));
    }
    void TearDown() override {
        LinhasPorBloco(0);
        TelaNotaFiscalEntrada::TearDown();
    }
    Tela* tela = nullptr;
};

// The real mapper with the invoices made first, as a collection.
class NotasMaterializadas : public cIMapMovimentoEntradas {
public:
    explicit NotasMaterializadas(std::shared_ptr<cIMapMovimentoEntradas> real) : real_(std::move(real)) {}
    std::shared_ptr<rt::Collection> ObterMovimentoNotaFiscalEntrada(std::shared_ptr<dtoRelatorioEntrada>& d) override {
        return real_->ObterMovimentoNotaFiscalEntrada(d);
    }

private:
    std::shared_ptr<cIMapMovimentoEntradas> real_;
};

// Each grouping and presentation prints from the stream the pages the
// collection printed: the invoices in order under their groups, the items
// under each in the analytic form only, the group and grand sums.
TEST_F(NotasEmFluxo, EachChoicePrintsThePagesItsCollectionPrinted) {
    auto real = cCrdMovimento().CrieMapMovimentoEntradas();
    struct Caso {
        const char* agrupador;
        const char* apresentacao;
        const char* notas;
        int itens;  // item lines printed
    } casos[] = {
        {"Fornecedor", "Analítico",
         "15/5:101|15/5:204|15/5:206|15/6:900|15/6:208|15/6:210|16/5:102|16/5:203|16/5:205|16/6:207|16/6:209", 19},
        {"Fornecedor", "Sintético",
         "15/5:101|15/5:204|15/5:206|15/6:900|15/6:208|15/6:210|16/5:102|16/5:203|16/5:205|16/6:207|16/6:209", 0},
        {"Faturamento", "Analítico",
         "5/15:101|5/15:204|5/15:206|5/16:102|5/16:203|5/16:205|6/15:900|6/15:208|6/15:210|6/16:207|6/16:209", 19},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.agrupador) + " " + c.apresentacao);
        tela->ucboAgrupador.SetListIndex(tela->ucboAgrupador.IndexOfText(c.agrupador));
        tela->ucboApresentacao.SetListIndex(tela->ucboApresentacao.IndexOfText(c.apresentacao));
        EXPECT_EQ(Imprime(*tela), c.notas);
        rpt::Viewer* v = UltimaPrevia();
        ASSERT_NE(v, nullptr);
        const auto fluxo = PaginasImpressas(v->Doc());
        int itens = 0;
        for (int i = 0; i < v->Doc().PageCount(); ++i)
            itens += static_cast<int>(v->Doc().Page(i).Texts("DescricaoProduto").size());
        EXPECT_EQ(itens, c.itens);
        const rpt::Page ultima = v->Doc().Page(v->Doc().PageCount() - 1);
        EXPECT_EQ(ultima.Texts("txtTotalGeralValorTotal"), std::vector<std::string>{"690,00"});
        EXPECT_EQ(tela->UltimoPedido()->Linhas, nullptr) << "the request keeps no cursor";
        {
            com::ScopedClassRegistration registro(
                "Jarnel.cMapMovimentoEntradas",
                [real] { return rt::ObjectPtr(std::make_shared<NotasMaterializadas>(real)); });
            ui::user::Click(tela->ubtImprimir);
        }
        ASSERT_NE(UltimaPrevia(), nullptr);
        EXPECT_EQ(fluxo, PaginasImpressas(UltimaPrevia()->Doc()));
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A period without invoices: the count, known before the first row, says
// so, and the preview is empty.
TEST_F(NotasEmFluxo, APeriodWithoutInvoicesSaysSo) {
    Periodo(*tela, rt::DateSerial(2023, 1, 1), rt::DateSerial(2023, 1, 31));
    caixas->ExpectMsgBox();
    EXPECT_EQ(Imprime(*tela), "");
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Não há dados a serem exibidos!");
}

// The real mapper, its stream cut as the fourth invoice is asked for.
class NotasCortadas : public cIMapMovimentoEntradas {
public:
    NotasCortadas(std::shared_ptr<cIMapMovimentoEntradas> real, std::function<void()> corta)
        : real_(std::move(real)), corta_(std::move(corta)) {}
    std::shared_ptr<LinhasRelatorio> LinhasMovimentoNotaFiscalEntrada(std::shared_ptr<dtoRelatorioEntrada>& d) override {
        auto linhas = real_->LinhasMovimentoNotaFiscalEntrada(d);
        return linhas ? std::make_shared<LinhasCortadas>(linhas, 4, corta_) : nullptr;
    }

private:
    std::shared_ptr<cIMapMovimentoEntradas> real_;
    std::function<void()> corta_;
};

// The invoices stop coming mid-way (the cursor's server session ended
// between two blocks, the items read on the shared connection meanwhile):
// no preview of the invoices before, the cut reported.
TEST_F(NotasEmFluxo, InvoicesThatStopComingShowNoPreview) {
    auto real = cCrdMovimento().CrieMapMovimentoEntradas();
    com::ScopedClassRegistration cortadas("Jarnel.cMapMovimentoEntradas", [&] {
        return rt::ObjectPtr(std::make_shared<NotasCortadas>(real, [this] { EncerraCursores(); }));
    });
    caixas->ExpectInputBox("");  // the error report's request for what the user was doing
    EXPECT_EQ(Imprime(*tela), "<nenhum>");
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    const std::string& texto = caixas->LastBox().prompt;
    EXPECT_NE(texto.find("ar_RelNotaFiscalEntrada - ActiveReport_FetchData"), std::string::npos) << texto;
    EXPECT_TRUE(std::regex_search(texto, std::regex("A leitura do relatório foi interrompida na linha (4|7) de 11: a "
                                                    "conexão com o banco de dados foi perdida\\.")))
        << texto;
    EXPECT_TRUE(tela->Enabled());
}

} // namespace
