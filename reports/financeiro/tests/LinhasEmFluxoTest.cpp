// The receivables reports over the rows as they stream from the real
// mapper (a cursor on a connection of its own, in blocks of 2,000): the
// same pages, group footers and totals as over the rows made first into a
// collection, across a block's end; and a stream cut in the middle
// (its server session ended) reported, with no preview of the rows before.
// The payables rows, made a block ahead on the fetching thread, print as
// the ones made on the printing thread. The pending summaries, by client
// and by date, print what is still owed, as the per-title report does.
#include "FinanceiroTest.h"

#include <reports/financeiro/arFinanceiroGenerico.h>
#include <reports/financeiro/arSubFinanceiroReceberClienteAnalitico.h>
#include <reports/financeiro/arSubFinanceiroReceberDataSintetico.h>
#include <reports/financeiro/arSubFinanceiroReceberGrupoProdutos.h>
#include <reports/financeiro/cLayoutFinanceiro.h>
#include <reports/tests/PaginasImpressas.h>

#include <creators/cCrdMovimento.h>
#include <domain/financeiro/dtoRelFinanceiro.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <report/Document.h>

#include <gmock/gmock.h>

#include <functional>

namespace {

constexpr int kTitulos = 4600;  // three blocks of the cursor
constexpr int kClientes = 230;  // 20 titles each

// The texts one control printed, from the first page to the last.
std::vector<std::string> TextosEmFluxo(const rpt::Document& doc, const std::string& controle) {
    std::vector<std::string> v;
    for (int p = 0; p < doc.PageCount(); ++p)
        for (const auto& t : doc.Page(p).Texts(controle)) v.push_back(t);
    return v;
}

// A pending receivables request of the view and grouping, run by the
// real mapper, and a layout over its rows as the report screen hands them.
std::shared_ptr<cDPConsultasFinanceiro> Filtro(const char* visualizacao, const char* tipo) {
    auto f = std::make_shared<cDPConsultasFinanceiro>();
    f->Receber = true;
    f->Status = "Pendentes";
    f->Visualizacao = visualizacao;
    f->tipo = tipo;
    f->RelacaoPontoLocacao = "Geral";
    return f;
}
std::shared_ptr<cDPRelatorioFinanceiro> Consulta(std::shared_ptr<cDPConsultasFinanceiro> f) {
    auto mapa = cCrdMovimento().CrieMapRelatoriosFinanceiro();
    return mapa ? mapa->ObterRelatorioFinanceiroReceber(f) : nullptr;
}

template <class L>
std::shared_ptr<L> Layout(int16_t tipo, std::shared_ptr<cDPRelatorioFinanceiro> r, bool emFluxo) {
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
        EXPECT_EQ(PaginasImpressas(a), PaginasImpressas(b));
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
    EncerraCursores();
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

// The payables over blocks of 3: twenty open titles of four creditor names
// (two suppliers, one of them charging 6 % a month), a third of them
// extended, most late on 15/03/2024; fourteen paid ones.
class PagarEmFluxo : public FinanceiroTest {
protected:
    void SetUp() override {
        FinanceiroTest::SetUp();
        LinhasPorBloco(3);
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{1});
        Db().Exec(
            "DELETE FROM contas_apagar; DELETE FROM contas_pagas; DELETE FROM tipo_documento_pagar; "
            "DELETE FROM fornecedor; DELETE FROM banco; DELETE FROM tb_movimento_financeiro_misto; "
            "DELETE FROM cadastro_pos; DELETE FROM empresas WHERE codigo = 1; "
            "INSERT INTO empresas (codigo, nome) VALUES (1, 'Loja Centro'); "
            "INSERT INTO tipo_documento_pagar (codigo, descricao) VALUES (1, 'DUPLICATA'); "
            "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'CAIXA', 0); "
            "INSERT INTO fornecedor (codigo, razao_social, cgc, juros, empresa, codigo_cidade) VALUES "
            "(20, 'Fornecedor A', '11222333000144', 6, 1, 100), (21, 'Fornecedor B', '55666777000188', 0, 1, 100); "
            "INSERT INTO contas_apagar (empresa, sequencia, numero_do_documento, codigo, nome, tipo_pessoa, "
            "tipo_documento, nome_documento, data_de_entrada, data_de_emissao, data_do_vencimento, "
            "data_prorrogacao, valor, valor_restante, valor_juros, desconto, codigo_portador, numero_nf) "
            "SELECT 1, i, 'NF' || i, 20 + i % 2, 'CREDOR ' || i % 4, 2, 1, 'DUPLICATA', DATE '2024-01-01' + i, "
            "DATE '2024-01-01' + i, DATE '2024-02-20' + 2 * i, "
            "CASE WHEN i % 3 = 0 THEN DATE '2024-03-01' + i END, 100 + i, 50 + i, 0.5, 0, 1, 700 + i "
            "FROM generate_series(1, 20) i; "
            "INSERT INTO contas_pagas (empresa, sequencia, seq_contas_apagar, numero_do_documento, codigo, nome, "
            "tipo_pessoa, tipo_documento, nome_documento, data_de_emissao, data_do_vencimento, data_da_baixa, "
            "valor_a_pagar, valor_pago, desconto, valor_juros, codigo_portador) "
            "SELECT 1, 100 + i, i, 'NF' || i, 20 + i % 2, 'CREDOR ' || i % 4, 2, 1, 'DUPLICATA', "
            "DATE '2024-01-01' + i, DATE '2024-02-01' + i, DATE '2024-02-10' + i % 5, 100 + i, 90 + i, 10, i % 3, "
            "1 FROM generate_series(1, 14) i");
    }
    void TearDown() override {
        LinhasFeitasAdiante(true);
        LinhasPorBloco(0);
        FinanceiroTest::TearDown();
    }
    struct Caso {
        int16_t tipo;
        const char* visualizacao;
        const char* agrupamento;
        const char* status;
        bool apenasFornecedores;
        std::function<std::shared_ptr<cLayoutFinanceiro>()> cria;
        int linhas;
    };
    static std::shared_ptr<cDPRelatorioFinanceiro> Consulta(const Caso& c) {
        auto f = std::make_shared<cDPConsultasFinanceiro>();
        f->Status = c.status;
        f->Visualizacao = c.visualizacao;
        f->tipo = c.agrupamento;
        f->RelacaoPontoLocacao = "Geral";
        f->ApenasFornecedores = c.apenasFornecedores;
        auto mapa = cCrdMovimento().CrieMapRelatoriosFinanceiro();
        return mapa ? mapa->ObterRelatorioFinanceiroPagar(f) : nullptr;
    }
    // As the report screen hands the rows: the general layout takes them
    // from the result itself.
    static rpt::Document Imprime(const Caso& c, const std::shared_ptr<cDPRelatorioFinanceiro>& r) {
        auto l = c.cria();
        l->DPRelatorio = std::make_shared<cDPRelatorio>();
        l->DPRelatorio->Relatorio = "Contas a Pagar";
        l->DPRelatorio->Periodo = "01/01/2024 A 31/12/2024";
        l->DPRelatorio->Versao = c.status;
        l->DPRelatorioFinanceiro = r;
        if (c.tipo != 8) l->linhasFinanceiro = r->Linhas();
        l->eRelatorio = c.tipo;
        return rpt::Run(*l);
    }
};

TEST_F(PagarEmFluxo, RowsMadeAheadPrintAsTheOnesMadeOnThePrintingThread) {
    const Caso casos[] = {
        {8, "Analítico", "Geral", "Pendentes", true, [] { return rpt::New<arFinanceiroGenerico>(); }, 20},
        {11, "Analítico", "Fornecedor", "Pendentes", false,
         [] { return rpt::New<arSubFinanceiroReceberClienteAnalitico>(); }, 20},
        {12, "Sintético", "Fornecedor", "Pendentes", false,
         [] { return rpt::New<arSubFinanceiroReceberClienteSintetico>(); }, 4},
        {9, "Analítico", "Data", "Baixados", false, [] { return rpt::New<arSubFinanceiroReceberDataAnalitico>(); },
         14},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        LinhasFeitasAdiante(false);
        auto leitor = Consulta(c);
        LinhasFeitasAdiante(true);
        auto adiante = Consulta(c);
        ASSERT_TRUE(leitor && leitor->Linhas());
        ASSERT_TRUE(adiante && adiante->Linhas());
        EXPECT_EQ(adiante->Linhas()->Count(), c.linhas);  // before the first row
        const rpt::Document a = Imprime(c, adiante);
        const rpt::Document b = Imprime(c, leitor);
        EXPECT_FALSE(adiante->Linhas() && adiante->Linhas()->Falhou());
        EXPECT_FALSE(leitor->Linhas() && leitor->Linhas()->Falhou());
        EXPECT_EQ(PaginasImpressas(a), PaginasImpressas(b));
        const auto& ta = *adiante->TotalizadorReceberAnalitico();
        const auto& tb = *leitor->TotalizadorReceberAnalitico();
        EXPECT_EQ(ta.Quantidade, c.linhas);
        EXPECT_EQ(ta.Quantidade, tb.Quantidade);
        EXPECT_DOUBLE_EQ(ta.TotalTitulo, tb.TotalTitulo);
        EXPECT_DOUBLE_EQ(ta.TotalJuros, tb.TotalJuros);
        EXPECT_DOUBLE_EQ(ta.TotalBruto, tb.TotalBruto);
        EXPECT_DOUBLE_EQ(ta.TotalDesconto, tb.TotalDesconto);
    }
    // Only suppliers asked for: the interest is the supplier's rate from the
    // extended (else the first) due date, on what is left, made ahead as well.
    const auto esperado = Db().QueryValue(
        "SELECT sum(round(6.0 / 30 * (DATE '2024-03-15' - coalesce(data_prorrogacao, data_do_vencimento)::date) * "
        "valor_restante / 100, 3)) FROM contas_apagar WHERE codigo = 20 "
        "AND coalesce(data_prorrogacao, data_do_vencimento)::date < DATE '2024-03-15'");
    ASSERT_TRUE(esperado);
    auto r = Consulta(casos[0]);
    ASSERT_TRUE(r && r->Linhas());
    Imprime(casos[0], r);
    EXPECT_NEAR(r->TotalizadorReceberAnalitico()->TotalJuros, std::stod(*esperado) + 0.5 * 10, 1e-6);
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
    EXPECT_EQ(PaginasImpressas(a), PaginasImpressas(b));
    // Every row printed once: nine titles in each group, 2/3 and 1/3 of each.
    const auto titulos = TextosEmFluxo(a, "txtNumeroTitulo");
    EXPECT_EQ(titulos.size(), 18u);
    EXPECT_EQ(TextosEmFluxo(a, "txtTotalComissao"), std::vector<std::string>{"855,00"});
}

// What a client still owes, on paper: a 350,00 title with 100,00 paid and a
// 100,00 title, both not yet due, are 350,00 in the per-title report and
// in the summaries by client and by date alike, each line and each total.
TEST_F(FinanceiroTest, PendingSummariesPrintTheBalanceStillOwed) {
    prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{1});
    Db().Exec(
        "DELETE FROM duplicata_receber; DELETE FROM tipo_documento; DELETE FROM banco; DELETE FROM dados_impressora; "
        "DELETE FROM empresas WHERE codigo = 1; "
        "INSERT INTO empresas (codigo, nome) VALUES (1, 'Loja Centro'); "
        "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (1, 'BOLETO', 0); "
        "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'CAIXA', 0); "
        "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, nome_do_documento, "
        "codigo_do_cliente, nome_do_cliente, codigo_portador, data_de_entrada, data_de_emissao, "
        "numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, valor_juros, perdidos, observacoes, "
        "descontados, liquidacao_titulos, vendedor, numero_da_nf, numero_pedido) VALUES "
        "(1, 1, 1, 'BOLETO', 12, 'MERCADO SILVA', 1, '2024-03-01', '2024-03-01', 'D1', '2024-04-30', 350, 250, 0, "
        "'N', '', 0, 0, 1, 1, ''), "
        "(1, 2, 1, 'BOLETO', 12, 'MERCADO SILVA', 1, '2024-03-01', '2024-03-01', 'D2', '2024-04-30', 100, 100, 0, "
        "'N', '', 0, 0, 1, 2, '')");
    using Textos = std::vector<std::string>;
    const rpt::Document analitico =
        rpt::Run(*Layout<arSubFinanceiroReceberClienteAnalitico>(3, Consulta(Filtro("Analítico", "Cliente")), true));
    EXPECT_EQ(TextosEmFluxo(analitico, "txtValorTitulo"), (Textos{"250,00", "100,00"}));
    EXPECT_EQ(TextosEmFluxo(analitico, "txtTotalTitulos"), Textos{"350,00"});

    const rpt::Document cliente = rpt::Run(
        *Layout<arSubFinanceiroReceberClienteSintetico>(6, Consulta(Filtro("Sintético", "Cliente")), true));
    for (const char* controle : {"txtSubTotal", "txtValorTotal", "txtSubTotalGeral", "txtTotalBrutoGeral"})
        EXPECT_EQ(TextosEmFluxo(cliente, controle), Textos{"350,00"}) << controle;

    const rpt::Document data =
        rpt::Run(*Layout<arSubFinanceiroReceberDataSintetico>(5, Consulta(Filtro("Sintético", "Data")), true));
    for (const char* controle : {"txtSubTotal", "txtValorGeral", "txtTotalTitulos", "txtTotalBrutoGeral"})
        EXPECT_EQ(TextosEmFluxo(data, controle), Textos{"350,00"}) << controle;
}

} // namespace
