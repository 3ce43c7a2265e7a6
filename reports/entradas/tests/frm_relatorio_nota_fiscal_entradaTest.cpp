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

#include <string>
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
    // Imprimir: "group/detail:number" per row the request received.
    static std::string Imprime(Tela& t) {
        ui::user::Click(t.ubtImprimir);
        const auto& pedido = t.UltimoPedido();
        if (!pedido) return "<nenhum>";
        std::string r;
        const auto notas = pedido->NotasFiscais();
        for (int32_t i = 1; i <= notas->Count(); ++i) {
            auto nf = notas->ItemAs<dtoRelNotaFiscalEntrada>(rt::Variant(i));
            r += (r.empty() ? "" : "|") + nf->IdAgrupador + "/" + nf->IdApresentacao + ":" +
                 std::to_string(static_cast<int>(nf->NumeroNF));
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
    const auto notas = t.UltimoPedido()->NotasFiscais();
    std::string nomes;
    for (int32_t i = 1; i <= notas->Count(); ++i) {
        auto nf = notas->ItemAs<dtoRelNotaFiscalEntrada>(rt::Variant(i));
        nomes += (i > 1 ? "|" : "") + nf->NomeAgrupador + "/" + nf->NomeApresentacao;
    }
    EXPECT_EQ(nomes, "COMPRA A PRAZO/ALFA DISTRIBUIDORA|/GAMA ANTIGO|/DELTA ANTIGO|/ALFA DISTRIBUIDORA");
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace
