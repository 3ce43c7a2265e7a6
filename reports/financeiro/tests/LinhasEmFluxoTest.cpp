// The receivables reports over the rows as they stream from the real
// mapper (a cursor on a connection of its own, in blocks of 2,000): the
// same pages, group footers and totals as over the rows made first into a
// collection, across a block's end; and a stream cut in the middle
// (its server session ended) reported, with no preview of the rows before.
#include "FinanceiroTest.h"

#include <reports/financeiro/arFinanceiroGenerico.h>
#include <reports/financeiro/arSubFinanceiroReceberClienteAnalitico.h>
#include <reports/financeiro/arSubFinanceiroReceberDataSintetico.h>
#include <reports/financeiro/arSubFinanceiroReceberGrupoProdutos.h>
#include <reports/financeiro/cLayoutFinanceiro.h>

#include <creators/cCrdMovimento.h>
#include <domain/financeiro/dtoRelFinanceiro.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <report/Document.h>

#include <gmock/gmock.h>

#include <functional>
#include <sstream>

namespace {

constexpr int kTitulos = 4600;  // three blocks of the cursor
constexpr int kClientes = 230;  // 20 titles each

// Every item of every page, one line each.
std::string PaginasEmFluxo(const rpt::Document& doc) {
    std::ostringstream s;
    for (int p = 0; p < doc.PageCount(); ++p) {
        s << "page " << p + 1 << '\n';
        for (const auto& i : doc.Page(p).Items)
            s << i.Section << ' ' << i.Control << ' ' << i.Left << ',' << i.Top << ' ' << i.Text << '\n';
    }
    return s.str();
}
std::vector<std::string> TextosEmFluxo(const rpt::Document& doc, const std::string& controle) {
    std::vector<std::string> v;
    for (int p = 0; p < doc.PageCount(); ++p)
        for (const auto& t : doc.Page(p).Texts(controle)) v.push_back(t);
    return v;
}

class LinhasEmFluxo : public FinanceiroTest {
protected:
    void SetUp() override {
        FinanceiroTest::SetUp();
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{1});
        const std::string n = std::to_string(kTitulos), c = std::to_string(kClientes);
        Db().Exec(
            "DELETE FROM duplicata_receber; DELETE FROM tipo_documento; DELETE FROM banco; DELETE FROM cliente; "
            "DELETE FROM tb_ponto_locacao; DELETE FROM tb_financeiro_pontolocacao; "
            "DELETE FROM tb_movimento_financeiro_misto; DELETE FROM dados_impressora; "
            "DELETE FROM empresas WHERE codigo = 1; "
            "INSERT INTO empresas (codigo, nome) VALUES (1, 'Loja Centro'); "
            "INSERT INTO dados_impressora (fk_empresa, juros_composto, juros_carteira, multa) VALUES (1, 0, 3, 2); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (1, 'BOLETO', 0), (2, 'CHEQUE', 0); "
            "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'CAIXA', 0); "
            "INSERT INTO cliente (codigo, razao_social, telefone, cgc, juros, multa, codigo_regiao, codigo_cidade) "
            "SELECT k, 'CLIENTE ' || (1000 + k), '4133334444', lpad(k::text, 14, '0'), 0, 0, 1, 1 "
            "FROM generate_series(1, " + c + ") k; "
            // Twenty titles a client, some late (interest and fine), some not yet due.
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, nome_do_documento, "
            "codigo_do_cliente, nome_do_cliente, codigo_portador, data_de_entrada, data_de_emissao, "
            "numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, valor_juros, perdidos, "
            "observacoes, descontados, liquidacao_titulos, vendedor, numero_da_nf, numero_pedido) "
            "SELECT 1, i, 1 + i % 2, CASE WHEN i % 2 = 0 THEN 'BOLETO' ELSE 'CHEQUE' END, (i - 1) / 20 + 1, "
            "'CLIENTE ' || (1000 + (i - 1) / 20 + 1), 1, DATE '2024-01-01' + i % 60, DATE '2024-01-01' + i % 60, "
            "'D' || i, DATE '2024-02-01' + i % 90, 100 + i % 900, 100 + i % 900, 0, 'N', 'obs ' || i, 0, 0, 1, i, '' "
            "FROM generate_series(1, " + n + ") i");
    }

    static std::shared_ptr<cDPConsultasFinanceiro> Filtro(const char* visualizacao, const char* tipo) {
        auto f = std::make_shared<cDPConsultasFinanceiro>();
        f->Receber = true;
        f->Status = "Pendentes";
        f->Visualizacao = visualizacao;
        f->tipo = tipo;
        f->RelacaoPontoLocacao = "Geral";
        return f;
    }
    static std::shared_ptr<cDPRelatorioFinanceiro> Consulta(std::shared_ptr<cDPConsultasFinanceiro> f) {
        auto mapa = cCrdMovimento().CrieMapRelatoriosFinanceiro();
        return mapa ? mapa->ObterRelatorioFinanceiroReceber(f) : nullptr;
    }

    template <class L>
    static std::shared_ptr<L> Layout(int16_t tipo, std::shared_ptr<cDPRelatorioFinanceiro> r, bool emFluxo) {
        auto l = rpt::New<L>();
        l->DPRelatorio = std::make_shared<cDPRelatorio>();
        l->DPRelatorio->Relatorio = "Contas a Receber";
        l->DPRelatorio->Periodo = "01/01/2024 A 31/12/2024";
        l->DPRelatorio->Versao = "Pendentes";
        l->DPRelatorioFinanceiro = r;
        // The general layout takes its rows from the result itself.
        if (tipo != 1) {
            if (emFluxo)
                l->linhasFinanceiro = r->Linhas();
            else
                l->colFinanceiro = r->Financeiro();
        } else if (!emFluxo) {
            r->Financeiro();  // made whole before the run
        }
        l->eRelatorio = tipo;
        return l;
    }

};

TEST_F(LinhasEmFluxo, StreamedRowsPrintTheSamePagesAsTheCollection) {
    struct Caso {
        int16_t tipo;
        const char* visualizacao;
        const char* agrupamento;
        std::function<rpt::Document(std::shared_ptr<cDPRelatorioFinanceiro>, bool)> roda;
        const char* quantidade;  // the report footer's count
    };
    const Caso casos[] = {
        {3, "Analítico", "Cliente",
         [](auto r, bool f) { return rpt::Run(*Layout<arSubFinanceiroReceberClienteAnalitico>(3, r, f)); },
         "txtQuantidadeTitulo"},
        {1, "Analítico", "Geral", [](auto r, bool f) { return rpt::Run(*Layout<arFinanceiroGenerico>(1, r, f)); },
         "txtQuantidadeTitulo"},
        {5, "Sintético", "Data",
         [](auto r, bool f) { return rpt::Run(*Layout<arSubFinanceiroReceberDataSintetico>(5, r, f)); },
         "txtQuantidadeTitulo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto fluxo = Consulta(Filtro(c.visualizacao, c.agrupamento));
        auto colecao = Consulta(Filtro(c.visualizacao, c.agrupamento));
        ASSERT_TRUE(fluxo && fluxo->Linhas());
        ASSERT_TRUE(colecao);
        const rpt::Document a = c.roda(fluxo, true);
        const rpt::Document b = c.roda(colecao, false);
        EXPECT_FALSE(fluxo->Linhas() && fluxo->Linhas()->Falhou());
        ASSERT_GT(a.PageCount(), 1);
        EXPECT_EQ(PaginasEmFluxo(a), PaginasEmFluxo(b));
        // Every title counted once in the footer, the streamed sums whole.
        const auto total = TextosEmFluxo(a, c.quantidade);
        ASSERT_EQ(total.size(), 1u);
        EXPECT_EQ(std::stoi(total[0]), kTitulos);
        EXPECT_EQ(fluxo->TotalizadorReceberAnalitico()->Quantidade, colecao->Financeiro()->Count());
        EXPECT_DOUBLE_EQ(fluxo->TotalizadorReceberAnalitico()->TotalTitulo,
                         colecao->TotalizadorReceberAnalitico()->TotalTitulo);
    }
    // The client groups: a header and a "Qtd Titulo" footer of 20 each.
    auto r = Consulta(Filtro("Analítico", "Cliente"));
    const auto doc = rpt::Run(*Layout<arSubFinanceiroReceberClienteAnalitico>(3, r, true));
    const auto qtd = TextosEmFluxo(doc, "txtTotalTitulo");
    ASSERT_EQ(qtd.size(), static_cast<std::size_t>(kClientes));
    EXPECT_EQ(qtd.front(), "0020");
    EXPECT_EQ(qtd.back(), "0020");
    EXPECT_EQ(TextosEmFluxo(doc, "txtCliente").back(), "CLIENTE " + std::to_string(1000 + kClientes));
}

TEST_F(LinhasEmFluxo, AStreamCutInTheMiddleIsReportedAndNoPreviewShows) {
    auto r = Consulta(Filtro("Analítico", "Cliente"));
    ASSERT_TRUE(r && r->Linhas());
    // The first block came over with the count and the second is on its
    // way (or came); the server session that holds the cursor ends before
    // the third is asked for.
    Db().Exec(
        "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
        "WHERE datname = current_database() AND state IN ('idle in transaction', 'active') "
        "AND pid <> pg_backend_pid()");
    auto l = Layout<arSubFinanceiroReceberClienteAnalitico>(3, r, true);
    caixas->ExpectInputBox("");  // the error report's request for what the user was doing
    // A preview would be an unexpected modal form and fail the test.
    MostraSeInteiro(l, r->Linhas());
    EXPECT_TRUE(r->Linhas()->Falhou());
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    const std::string& texto = caixas->LastBox().prompt;
    EXPECT_NE(texto.find("arSubFinanceiroReceberClienteAnalitico - ActiveReport_FetchData"), std::string::npos)
        << texto;
    EXPECT_THAT(texto, ::testing::ContainsRegex("A leitura do relatório foi interrompida na linha (2001|4001) de "
                                                "4600: a conexão com o banco de dados foi perdida\\."));
    // Nothing more comes from a failed stream.
    EXPECT_TRUE(r->Linhas()->Proxima().IsEmpty());
}

// Receivables by product group (kind 18) over blocks of 4: nine titles of
// invoice 500, each split over its two groups, 18 rows in five blocks.
class GrupoProdutosEmFluxo : public FinanceiroTest {
protected:
    void SetUp() override {
        FinanceiroTest::SetUp();
        LinhasPorBloco(4);
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{1});
        Db().Exec(
            "DELETE FROM duplicata_receber; DELETE FROM tipo_documento; DELETE FROM produto; "
            "DELETE FROM movimento_nota_fiscal_saida; DELETE FROM movimento_cabecalho_nota_fiscal_saida; "
            "DELETE FROM empresas WHERE codigo = 1; "
            "INSERT INTO empresas (codigo, nome) VALUES (1, 'Loja Centro'); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (1, 'BOLETO', 0); "
            "INSERT INTO produto (codigo, descricao, codigo_grupo) VALUES ('P1', 'Suco', '01'), ('P2', 'Sabão', '02'); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_nf, total_da_nota, "
            "codigo_cidade) VALUES (1, 500, 9001, 300, 100); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "codigo_do_grupo, valor_total) VALUES (1, 1, 500, 'P1', '01', 200), (2, 1, 500, 'P2', '02', 100); "
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, nome_do_documento, "
            "codigo_do_cliente, nome_do_cliente, codigo_portador, data_de_entrada, data_de_emissao, "
            "numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, valor_juros, perdidos, "
            "observacoes, descontados, liquidacao_titulos, data, vendedor, codigo_usuario, codigo_conveniado, "
            "numero_da_nf, numero_pedido, sequencia_nf) "
            "SELECT 1, i, 1, 'BOLETO', 12 + i % 3, 'CLIENTE ' || (12 + i % 3), 1, DATE '2024-03-01', "
            "DATE '2024-03-01' + i, 'D' || i, DATE '2024-03-31', 90 + i, 90 + i, 0, 'N', '', 0, 0, "
            "DATE '2024-03-01', 1, 1, 0, 9001, '', 500 FROM generate_series(1, 9) i");
    }
    void TearDown() override {
        LinhasPorBloco(0);
        FinanceiroTest::TearDown();
    }
    static std::shared_ptr<arSubFinanceiroReceberGrupoProdutos> Layout() {
        auto l = rpt::New<arSubFinanceiroReceberGrupoProdutos>();
        l->dtoRelatorio = std::make_shared<dtoRelFinanceiro>();
        l->dtoRelatorio->DataInicio = rt::DateSerial(2024, 3, 1);
        l->dtoRelatorio->DataFinal = rt::DateSerial(2024, 3, 31);
        l->dtoRelatorio->Status = "Pendentes";
        return l;
    }
};

TEST_F(GrupoProdutosEmFluxo, StreamedRowsPrintTheSamePagesAsTheCollection) {
    auto f = std::make_shared<cDPConsultasFinanceiro>();
    f->Receber = true;
    f->Status = "Pendentes";
    f->Visualizacao = "Analítico";
    f->tipo = "Grupo de Produtos";
    f->RelacaoPontoLocacao = "Geral";
    auto mapa = cCrdMovimento().CrieMapRelatoriosFinanceiro();
    ASSERT_TRUE(mapa);
    auto fluxo = Layout();
    fluxo->linhas = mapa->ObterLinhasFinanceiroPorGrupoProdutos(f);
    ASSERT_TRUE(fluxo->linhas);
    EXPECT_EQ(fluxo->linhas->Count(), 18);
    auto colecao = Layout();
    colecao->dtoRelatorio->Itens(mapa->ObterRelatorioFinanceiroPorGrupoProdutos(f));
    ASSERT_EQ(colecao->dtoRelatorio->Itens()->Count(), 18);
    const rpt::Document a = rpt::Run(*fluxo);
    const rpt::Document b = rpt::Run(*colecao);
    EXPECT_FALSE(fluxo->linhas->Falhou());
    EXPECT_EQ(PaginasEmFluxo(a), PaginasEmFluxo(b));
    // Every row printed once: nine titles in each group, 2/3 and 1/3 of each.
    const auto titulos = TextosEmFluxo(a, "txtNumeroTitulo");
    EXPECT_EQ(titulos.size(), 18u);
    EXPECT_EQ(TextosEmFluxo(a, "txtTotalComissao"), std::vector<std::string>{"855,00"});
}

} // namespace
