// The financial report over two stores of one database: every option word,
// flag and list of the filter runs into a statement the database takes; the
// grouped view's words; the payee, invoice and interest settings read from
// the title's own kind and store; markers that are Null.
#include "RelatoriosFinanceiroFixture.h"

#include <domain/financeiro/dtoRelFinanceiroGrupoProduto.h>

namespace {

using Ajuste = std::function<void(cDPConsultasFinanceiro&)>;

// Adds a second store and records whose codes collide on purpose, so that a join lacking the store
// or the person kind shows up as a wrong row.
class OpcoesFinanceiroTest : public RelatoriosFinanceiroTest {
protected:
    void SetUp() override {
        // The base set-up runs first, because the rows below are added to the database it
        // prepares.
        RelatoriosFinanceiroTest::SetUp();
        Db().Exec(
            "INSERT INTO empresas (codigo, nome) VALUES (2, 'Loja Bairro'); "
            "INSERT INTO tipo_documento_pagar (codigo, descricao) VALUES (1, 'DUPLICATA'); "
            "INSERT INTO fornecedor (codigo, razao_social, cgc, juros, empresa, codigo_cidade) VALUES "
            "(20, 'Fornecedor A', '11222333000144', 6, 1, 100); "
            "INSERT INTO transportadora (codigo, nome, cgc, empresa, codigo_cidade) VALUES "
            "(20, 'Transportes C', '99888777000166', 1, 100); "
            "INSERT INTO funcionario (codigo, nome, cpf, empresa, codigo_cidade) VALUES (30, 'Bruno', "
            "'12345678901', 1, 100); "
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Bebidas'), ('02', 'Doces'); "
            "INSERT INTO produto (codigo, descricao, codigo_grupo) VALUES ('P1', 'Suco', '01'), ('P2', 'Bala', '02'); "
            // Invoice 500 of store 1 holds drinks; store 2's invoice 500
            // holds sweets.
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_nf, total_da_nota, "
            "codigo_cidade) VALUES (1, 500, 9001, 100, 100), (2, 500, 7001, 80, 100); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "codigo_do_grupo, valor_total) VALUES (1, 1, 500, 'P1', '01', 100), (2, 2, 500, 'P2', '02', 80)");
    }

    // Writes one paid payable of store 1: 200 owed, 190 paid, 10 of discount. The sequence also
    // becomes the number of the payable it settles and the document number, so 2 is listed as PG2.
    void Pago(int sequencia, int codigo, int tipoPessoa, const std::string& nome, const std::string& ajuste = {}) {
        const std::string n = std::to_string(sequencia);
        Db().Exec(
            "INSERT INTO contas_pagas (empresa, sequencia, seq_contas_apagar, numero_do_documento, codigo, nome, "
            "tipo_pessoa, tipo_documento, nome_documento, data_de_entrada, data_de_emissao, data_do_vencimento, "
            "data_da_baixa, valor_a_pagar, valor_pago, desconto, valor_juros, codigo_portador) VALUES (1, " +
            n + ", " + n + ", 'PG" + n + "', " + std::to_string(codigo) + ", '" + nome + "', " +
            std::to_string(tipoPessoa) +
            ", 1, 'DUPLICATA', '2025-01-10', '2025-01-10', '2025-02-01', '2025-02-20', 200, 190, 10, 0, 1)");
        // Applied as an UPDATE after the insert, so a test names only the columns it changes. The
        // row is found by sequence alone, which therefore must not repeat within a test.
        if (!ajuste.empty()) Db().Exec("UPDATE contas_pagas SET " + ajuste + " WHERE sequencia = " + n);
    }

    // The per-title payables as "document name", in the report's order.
    std::string Credores(std::shared_ptr<cDPConsultasFinanceiro>& f) {
        // A refused report reads as "<nada>" and one without rows as an empty string, so a case
        // expecting "" also proves that the report was produced.
        auto r = mapa.ObterRelatorioFinanceiroPagar(f);
        if (!r) return "<nada>";
        std::string s;
        for (const auto& l : Linhas(r)) s += (s.empty() ? "" : "|") + l->NumeroDocumento + " " + l->Fornecedor;
        return s;
    }
};

// Every single option on top of every view and grouping word of each side.
TEST_F(OpcoesFinanceiroTest, TodaOpcaoRodaSemErroDoBanco) {
    // Both sides get open and settled rows, including titles of both stores with the same invoice
    // number and markers that are Null, so the statements below run against data and not against
    // empty tables.
    Receber(1, "sequencia_nf = 500, perdidos = NULL");
    Receber(2, "empresa = 2, sequencia_nf = 500");
    Baixado(3, 1, "perdidos = NULL, sequencia_nf = 500");
    Pagar(1, 20, 2, "nome = 'Fornecedor A'");
    Pago(1, 20, 4, "Transportes C");
    Db().Exec("INSERT INTO tb_ponto_locacao (pk_pontolocacao, descricao) VALUES (1, 'Feira')");

    // Builds an option that sets the period word over two whole years. The lambda keeps only the
    // pointer to the word, which is enough because the callers pass string literals.
    const auto periodo = [](const char* palavra, bool juntar = false) -> Ajuste {
        return [=](cDPConsultasFinanceiro& f) {
            f.Periodo = palavra;
            f.JuntarDataProrrogado = juntar;
            f.Inicial = "01/01/2024";
            f.Final = "31/12/2025";
        };
    };
    // Takes the filter's list accessor as a member pointer and adds one code to that list. Codes
    // go in as text even where they are numbers, such as "100" for a city.
    const auto lista = [](auto membro, const char* codigo) -> Ajuste {
        return [=](cDPConsultasFinanceiro& f) { (f.*membro)()->Add(rt::Variant(std::string(codigo))); };
    };
    using F = cDPConsultasFinanceiro;
    // Each entry changes a new filter by one option, and "nenhuma" is the plain run to compare
    // with. Options of one side are also tried on the other, so a client list reaches the payables
    // too.
    const std::vector<std::pair<const char*, Ajuste>> opcoes = {
        {"nenhuma", [](F&) {}},
        {"Emissão", periodo("Emissão")},
        {"Remessa", periodo("Remessa")},
        {"Entrada", periodo("Entrada")},
        {"Vencimento", periodo("Vencimento")},
        {"Vencimento juntado", periodo("Vencimento", true)},
        {"Baixa", periodo("Baixa")},
        {"Alteração", periodo("Alteração")},
        {"Prorrogado", periodo("Prorrogado")},
        {"ApenasDevolucao", [](F& f) { f.ApenasDevolucao = true; }},
        {"ApenasCredito", [](F& f) { f.ApenasCredito = true; }},
        {"ApenasDescontados", [](F& f) { f.ApenasDescontados = true; }},
        {"ApenasLiqTitulos", [](F& f) { f.ApenasLiqTitulos = true; }},
        {"ApenasVendas", [](F& f) { f.ApenasVendas = true; }},
        {"ComPrevInativa", [](F& f) { f.ComPrevInativa = true; }},
        {"ComDescontado", [](F& f) { f.ComDescontado = true; }},
        {"ComLiquidada", [](F& f) { f.ComLiquidada = true; }},
        {"ComCredito", [](F& f) { f.ComCredito = true; }},
        {"BaixaDevolucao", [](F& f) { f.BaixaDevolucao = true; }},
        {"DadosPagamento", [](F& f) { f.DadosPagamento = true; }},
        {"AgruparEmpresa", [](F& f) { f.AgruparEmpresa = true; }},
        {"ApenasFornecedores", [](F& f) { f.ApenasFornecedores = true; }},
        {"ApenasTransportadoras", [](F& f) { f.ApenasTransportadoras = true; }},
        {"ApenasFuncionarios", [](F& f) { f.ApenasFuncionarios = true; }},
        {"ApenasRecebiveis", [](F& f) { f.ApenasRecebiveis = true; }},
        {"Ativa", [](F& f) { f.RelacaoPontoLocacao = "Ativa"; }},
        {"Inativa", [](F& f) { f.RelacaoPontoLocacao = "Inativa"; }},
        {"Clientes", lista(&F::Clientes, "10")},
        {"Vendedor", lista(&F::Vendedor, "1")},
        {"Documento", lista(&F::Documento, "1")},
        {"Cidade", lista(&F::Cidade, "100")},
        {"Portador", lista(&F::Portador, "1")},
        {"Usuario", lista(&F::Usuario, "1")},
        {"Regiao", lista(&F::Regiao, "5")},
        {"Convenio", lista(&F::Convenio, "0")},
        {"ObservacaoPesquisa", lista(&F::ObservacaoPesquisa, "obs")},
        {"NotaPesquisa", lista(&F::NotaPesquisa, "1")},
        {"Valores", lista(&F::Valores, "100")},
        {"GrupoProduto", lista(&F::GrupoProduto, "01")},
        {"Fornecedores", lista(&F::Fornecedores, "20")},
        {"Transportadoras", lista(&F::Transportadoras, "20")},
        {"Funcionario", lista(&F::Funcionario, "30")},
        {"CentroCusto", lista(&F::CentroCusto, "1")},
        {"ContaContabil", lista(&F::ContaContabil, "1")},
    };
    // One side and view of the report with the grouping words tried on it; receber false means the
    // payables.
    struct Visao {
        bool receber;
        const char* visao;
        std::vector<const char*> tipos;
    };
    // The two sides differ in their words: the payables take Fornecedor in both views, but
    // Transportadora, Funcionário and Tipo Documento are tried only in their grouped view.
    const std::vector<Visao> visoes = {
        {true, "Analítico", {"Geral", "Data", "Cliente", "Ponto Locação", "Tipo Documento"}},
        {true, "Sintético", {"Geral", "Data", "Cliente", "Ponto Locação", "Tipo Documento"}},
        {false, "Analítico", {"Geral", "Data", "Fornecedor"}},
        {false, "Sintético", {"Geral", "Data", "Fornecedor", "Transportadora", "Funcionário", "Tipo Documento"}},
    };
    // 19 pairs of view and grouping word, two states and 44 options make 1672 reports. A new entry
    // in any of the lists is combined with all the others without further code.
    for (const auto& v : visoes)
        for (const char* status : {"Pendentes", "Baixados"})
            for (const char* tipo : v.tipos)
                for (const auto& [nome, ajusta] : opcoes) {
                    // A new filter for each run, as options left over from the previous one would
                    // add up and hide which of them failed.
                    auto f = Filtro(v.receber, status, v.visao, tipo);
                    ajusta(*f);
                    // Only a null result counts as failure here; which rows each option selects is
                    // checked by the tests further down.
                    const auto r = v.receber ? mapa.ObterRelatorioFinanceiroReceber(f)
                                             : mapa.ObterRelatorioFinanceiroPagar(f);
                    EXPECT_NE(r, nullptr) << (v.receber ? "receber " : "pagar ") << status << " " << v.visao << " "
                                          << tipo << " " << nome;
                }
    // The split by product group is a separate report for receivables, so it gets its own pass
    // over the same 44 options, 88 runs in all.
    for (const char* status : {"Pendentes", "Baixados"})
        for (const auto& [nome, ajusta] : opcoes) {
            auto f = Filtro(true, status);
            ajusta(*f);
            EXPECT_NE(mapa.ObterRelatorioFinanceiroPorGrupoProdutos(f), nullptr) << "grupos " << status << " " << nome;
        }
}

// Geral in the grouped view does not merge anything: two titles give two rows on either side. A
// word that is no grouping is refused with a message and a null report.
TEST_F(OpcoesFinanceiroTest, AgrupamentoGeralListaPorTituloEPalavraDesconhecidaERecusada) {
    Receber(1);
    Receber(2, "saldo = 40");
    for (bool receber : {true, false}) {
        // The payables are added only for the second pass; the receivables of the first stay in
        // their own table and do not affect it.
        if (!receber) {
            Pagar(1, 20, 2, "nome = 'Fornecedor A'");
            Pagar(2, 30, 3, "nome = 'Bruno'");
        }
        auto f = Filtro(receber, "Pendentes", "Sintético", "Geral");
        auto r = receber ? mapa.ObterRelatorioFinanceiroReceber(f) : mapa.ObterRelatorioFinanceiroPagar(f);
        ASSERT_NE(r, nullptr) << receber;
        // Reading the rows comes before the totals below, which are complete only once all rows
        // were read.
        const auto l = Linhas(r);
        ASSERT_EQ(l.size(), 2u) << receber;
        if (receber) {
            EXPECT_EQ(Titulos(r), "1,2");
            // 100 + 40. The sum still holds after both Linhas and Titulos have gone over the
            // report, so it is not added up twice.
            EXPECT_EQ(r->TotalizadorReceberAnalitico()->TotalTitulo, 140);  // the open balances, title by title
        } else {
            EXPECT_EQ(l[0]->NumeroDocumento + "," + l[1]->NumeroDocumento, "NF1,NF2");
            EXPECT_NEAR(r->TotalizadorReceberAnalitico()->TotalBruto, 301.4, 1e-9);  // 150.00 + 0.70 each
        }
        // Vendedor is a list of the filter but not a grouping word, which makes it a likely
        // mix-up. The same filter is used again, so the word is the only difference from the run
        // that worked.
        f->tipo = "Vendedor";
        // The answer to the message has to be queued before the call that shows it.
        caixas->ExpectInputBox("");
        EXPECT_EQ(receber ? mapa.ObterRelatorioFinanceiroReceber(f) : mapa.ObterRelatorioFinanceiroPagar(f), nullptr);
        EXPECT_NE(caixas->LastBox().prompt.find("Agrupamento do relatório inválido: Vendedor."), std::string::npos);
    }
}

TEST_F(OpcoesFinanceiroTest, PagarPeloTipoDoFavorecidoEPeriodosDaTabela) {
    // Supplier 20 and carrier 20 share a code.
    Pagar(1, 20, 2, "nome = 'Fornecedor A'");
    // Without an extended date, this payable can be told from the other two when a period looks at
    // that column.
    Pagar(2, 20, 4, "nome = 'Transportes C', data_prorrogacao = NULL");
    Pagar(3, 30, 3, "nome = 'Bruno'");
    // The two paid rows have opposite dates: PG1 is settled in January but due in February, PG2 is
    // due in January but settled in February. Each period word below can thus match only one of
    // them.
    Pago(1, 20, 2, "Fornecedor A", "data_da_baixa = '2025-01-15'");
    Pago(2, 30, 3, "Bruno", "data_do_vencimento = '2025-01-20'");

    // No kind of payee is chosen here, so the three kinds come together and the join on the
    // supplier has to check the kind itself: by code alone, carrier 20 would show the CNPJ of
    // supplier 20.
    auto f = Filtro(false);
    auto l = Linhas(mapa.ObterRelatorioFinanceiroPagar(f));
    ASSERT_EQ(l.size(), 3u);
    std::string documentos;
    for (const auto& x : l) documentos += x->NumeroDocumento + ":" + x->CpfCnpj + ";";
    // Only the supplier's payable shows the supplier's CNPJ.
    EXPECT_EQ(documentos, "NF1:11222333000144;NF2:;NF3:;");

    // January 2025 only, unlike the wide range of the previous test, so the period now decides
    // which rows remain.
    const auto periodo = [](const char* palavra, bool juntar = false) -> Ajuste {
        return [=](cDPConsultasFinanceiro& f) {
            f.Periodo = palavra;
            f.JuntarDataProrrogado = juntar;
            f.Inicial = "01/01/2025";
            f.Final = "31/01/2025";
        };
    };
    // The expected text is in the form Credores returns, so a case checks the order of the rows as
    // well as their choice.
    struct Caso {
        const char* nome;
        const char* status;
        const char* tipo;
        Ajuste ajusta;
        const char* esperado;
    };
    // Fornecedor sorts by name, hence Bruno before Fornecedor A, while Geral keeps the titles'
    // order. In "Prorrogado nos abertos" the period does apply: NF2 has no extended date and those
    // of the others lie outside January, which leaves an empty report. For paid titles the joined
    // due date falls back to the plain one, so PG2, due on 20/01, is found.
    const std::vector<Caso> casos = {
        {"por nome, transportadoras", "Pendentes", "Fornecedor", [](auto& f) { f.ApenasTransportadoras = true; },
         "NF2 Transportes C"},
        {"por nome, funcionários", "Pendentes", "Fornecedor", [](auto& f) { f.ApenasFuncionarios = true; },
         "NF3 Bruno"},
        {"por nome, todos", "Pendentes", "Fornecedor", [](auto&) {}, "NF3 Bruno|NF1 Fornecedor A|NF2 Transportes C"},
        {"por nome, pagos a funcionários", "Baixados", "Fornecedor", [](auto& f) { f.ApenasFuncionarios = true; },
         "PG2 Bruno"},
        // An open payable has no settlement date, a paid one no extended
        // due date: the period is left out there.
        {"Baixa nos abertos", "Pendentes", "Geral", periodo("Baixa"), "NF1 Fornecedor A|NF2 Transportes C|NF3 Bruno"},
        {"Baixa nos pagos", "Baixados", "Geral", periodo("Baixa"), "PG1 Fornecedor A"},
        {"Prorrogado nos abertos", "Pendentes", "Geral", periodo("Prorrogado"), ""},
        {"Prorrogado nos pagos", "Baixados", "Geral", periodo("Prorrogado"), "PG1 Fornecedor A|PG2 Bruno"},
        {"Vencimento juntado nos pagos", "Baixados", "Geral", periodo("Vencimento", true), "PG2 Bruno"},
    };
    // Credores takes the filter by reference, so each case builds its own.
    for (const auto& c : casos) {
        auto filtro = Filtro(false, c.status, "Analítico", c.tipo);
        c.ajusta(*filtro);
        EXPECT_EQ(Credores(filtro), c.esperado) << c.nome;
    }
}

TEST_F(OpcoesFinanceiroTest, GrupoDeProdutoENotaDaPropriaLoja) {
    // Titles 1 and 2 carry the same invoice sequence and differ only in the store.
    Receber(1, "sequencia_nf = 500");                // store 1's invoice: drinks
    Receber(2, "empresa = 2, sequencia_nf = 500");   // store 2's invoice: sweets
    Receber(3);                                      // no invoice
    Baixado(4, 1, "sequencia_nf = 500");
    // The group codes to choose and the titles expected, separated by commas; an empty text means
    // no title.
    struct Caso {
        const char* nome;
        const char* status;
        std::vector<const char*> grupos;
        const char* titulos;
    };
    // Title 3 has no invoice, so it appears only while no group is chosen. Choosing both groups
    // joins their titles instead of asking for one title that has both.
    const std::vector<Caso> casos = {
        {"sem grupos", "Pendentes", {}, "1,2,3"},
        {"bebidas", "Pendentes", {"01"}, "1"},
        {"doces", "Pendentes", {"02"}, "2"},
        {"os dois", "Pendentes", {"01", "02"}, "1,2"},
        {"grupo sem nota", "Pendentes", {"99"}, ""},
        {"bebidas, baixados", "Baixados", {"01"}, "4"},
    };
    // Both views have to select the same titles, so each case runs through the two.
    for (const auto& c : casos)
        for (const char* visao : {"Analítico", "Sintético"}) {
            auto f = Filtro(true, c.status, visao, "Cliente");
            for (const char* g : c.grupos) f->GrupoProduto()->Add(rt::Variant(std::string(g)));
            auto r = mapa.ObterRelatorioFinanceiroReceber(f);
            ASSERT_NE(r, nullptr) << c.nome << " " << visao;
            // Made into a std::string because comparing two char pointers would compare addresses,
            // not text.
            if (std::string(visao) == "Analítico") {
                EXPECT_EQ(Titulos(r), c.titulos) << c.nome;
            } else {
                int32_t quantos = 0;
                // A grouped row holds its number of titles in NumeroDocumento, as text. Their sum
                // is compared rather than the number of rows, so a title repeated by the invoice
                // join would raise it.
                for (const auto& l : Linhas(r)) quantos += rt::CLng(rt::Variant(l->NumeroDocumento));
                const std::string t = c.titulos;
                // One more than the commas: "1,2" has one comma and two titles. The empty text
                // needs its own branch, since it would otherwise count as one.
                EXPECT_EQ(quantos, t.empty() ? 0 : static_cast<int32_t>(std::count(t.begin(), t.end(), ',') + 1))
                    << c.nome;
            }
        }

    // The split: each title with the lines of its own store's invoice.
    auto f = Filtro(true, "Pendentes");
    auto partes = mapa.ObterRelatorioFinanceiroPorGrupoProdutos(f);
    ASSERT_NE(partes, nullptr);
    std::string s;
    // The collection counts from 1, so the loop includes Count() itself.
    for (int32_t i = 1; i <= partes->Count(); ++i) {
        auto g = partes->ItemAs<dtoRelFinanceiroGrupoProduto>(rt::Variant(i));
        s += (s.empty() ? "" : "|") + g->NumeroTitulo + " " + g->NotaFiscal + " " + g->Agrupador + " " +
             g->ValorGrupoTitulo.ToString();
    }
    // D2 shows 100, the value of the title, although its invoice line is 80: the invoice has a
    // single group, which takes the whole title. Title 3 has no invoice line to split by, and
    // title 4 is settled, so neither appears.
    EXPECT_EQ(s, "D1 9001 01 - Bebidas 100|D2 7001 02 - Doces 100");
}

// The settings of one store must not reach the report of another when both have a row.
TEST_F(OpcoesFinanceiroTest, JurosPelaConfiguracaoDaLojaDoRelatorio) {
    // Store 2's row first: 10 % a month and a 5 % fine would give 15.00.
    Db().Exec(
        "INSERT INTO dados_impressora (fk_empresa, juros_composto, juros_carteira, multa) VALUES (2, 0, 10, 5), "
        "(1, 0, 3, 2)");
    Receber(1, "data_do_vencimento = '2025-02-08'");  // 30 days late on 100.00: 3.00 + 2.00
    auto f = Filtro();
    auto l = Linhas(mapa.ObterRelatorioFinanceiroReceber(f));
    ASSERT_EQ(l.size(), 1u);
    // 3 % a month over 30 days is 3.00, plus the fine of 2.00. Any other result would mean that a
    // rate or the fine came from store 2.
    EXPECT_NEAR(l[0]->ValorJuros, 5.0, 1e-9);
}

// In SQL a comparison such as perdidos <> 'D' is neither true nor false for Null, so a plain
// condition would drop the unmarked titles. Titles 1 and 4 guard against that among the settled
// and the open ones.
TEST_F(OpcoesFinanceiroTest, MarcadorNuloNaoSomeDosBaixados) {
    Baixado(1, 101, "perdidos = NULL");
    Baixado(2, 102, "perdidos = 'D'");
    Baixado(3, 103, "perdidos = 'G'");
    Receber(4, "perdidos = NULL");
    Receber(5, "perdidos = 'G'");
    struct Caso {
        const char* nome;
        const char* status;
        Ajuste ajusta;
        const char* titulos;
    };
    // 'D' marks what the filter treats as a return: settled titles leave it out unless
    // BaixaDevolucao is set. 'G' stays in the ordinary lists but is left out by ApenasVendas,
    // which keeps the Null marker.
    const std::vector<Caso> casos = {
        {"baixados sem devolução", "Baixados", [](auto&) {}, "1,3"},
        {"baixados com devolução", "Baixados", [](auto& f) { f.BaixaDevolucao = true; }, "1,2,3"},
        {"só devolução", "Baixados", [](auto& f) { f.BaixaDevolucao = f.ApenasDevolucao = true; }, "2"},
        {"só vendas, baixados", "Baixados", [](auto& f) { f.ApenasVendas = true; }, "1"},
        {"só vendas, abertos", "Pendentes", [](auto& f) { f.ApenasVendas = true; }, "4"},
        {"abertos", "Pendentes", [](auto&) {}, "4,5"},
    };
    // The titles are compared as one text, so a missing title, an extra one and a changed order
    // all fail.
    for (const auto& c : casos) {
        auto f = Filtro(true, c.status);
        c.ajusta(*f);
        EXPECT_EQ(Titulos(mapa.ObterRelatorioFinanceiroReceber(f)), c.titulos) << c.nome;
    }
}

}  // namespace
