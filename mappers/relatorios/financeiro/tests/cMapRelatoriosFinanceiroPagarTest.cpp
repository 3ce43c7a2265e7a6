// The payables report: the payee joins of the person kinds, the period on
// the extended due date, the registered bearers only, one row per title
// whatever its mixed-payment rows, the supplier's interest and the totals.
#include "RelatoriosFinanceiroFixture.h"

namespace {

// Five open payables, each different in payee kind, dates or bearer, so that every filter picks a
// recognisable set of document numbers.
class PagarTest : public RelatoriosFinanceiroTest {
protected:
    void SetUp() override {
        // Has to come first: the payees and payables below refer to the store and the city that
        // the base set-up provides.
        RelatoriosFinanceiroTest::SetUp();
        Db().Exec(
            "INSERT INTO tipo_documento_pagar (codigo, descricao) VALUES (1, 'DUPLICATA'); "
            "INSERT INTO fornecedor (codigo, razao_social, cgc, juros, empresa, codigo_cidade) VALUES "
            "(20, 'Fornecedor A', '11222333000144', 6, 1, 100); "
            "INSERT INTO funcionario (codigo, nome, cpf, empresa) VALUES (30, 'Bruno', '12345678901', 1); "
            "INSERT INTO transportadora (codigo, nome, cgc, empresa) VALUES (40, 'Transportes C', "
            "'99888777000166', 1); "
            "INSERT INTO cadastro_pos (pk_codigo, descricao) VALUES (1, 'POS A'), (2, 'POS B')");
        // Due 01/02/2025, extended to 05/03/2025: 200.00, 150.00 left.
        Pagar(1, 20, 2, "data_do_vencimento = '2025-03-01'");
        // Kinds 2, 3 and 4 are supplier, employee and carrier. NF4 belongs to no person and has no
        // bearer; NF5 is extended past the report's day, so it is not late yet.
        Pagar(2, 30, 3, "data_prorrogacao = '2025-03-02'");
        Pagar(3, 40, 4);
        Pagar(4, -1, 0, "codigo_portador = NULL");
        Pagar(5, 20, 2, "data_prorrogacao = '2025-04-01'");
    }
    // The payables by their document numbers, sorted: "NF1,NF3".
    std::string Documentos(std::shared_ptr<cDPConsultasFinanceiro>& f) {
        // Sorted here so that a case checks only which payables were chosen, not their order. A
        // null report reads as "<nada>", apart from the empty text of a report without rows.
        auto r = mapa.ObterRelatorioFinanceiroPagar(f);
        if (!r) return "<nada>";
        std::vector<std::string> v;
        for (const auto& l : Linhas(r)) v.push_back(l->NumeroDocumento);
        std::sort(v.begin(), v.end());
        std::string s;
        for (const auto& d : v) s += (s.empty() ? "" : ",") + d;
        return s;
    }
};

TEST_F(PagarTest, FavorecidoPeriodoEPortador) {
    // Each case is a name, a change to the filter and the documents expected. The city finds NF1
    // and NF5 because only the supplier was given one, and Valores compares the title's 200, not
    // the 150 still open.
    const std::vector<std::tuple<const char*, std::function<void(cDPConsultasFinanceiro&)>, const char*>> casos = {
        {"nenhum favorecido escolhido", [](auto&) {}, "NF1,NF2,NF3,NF4,NF5"},
        {"ApenasFornecedores: só o tipo 2", [](auto& f) { f.ApenasFornecedores = true; }, "NF1,NF5"},
        {"fornecedor escolhido", [](auto& f) { Adiciona(f.Fornecedores(), {"20"}); }, "NF1,NF5"},
        {"ApenasFuncionarios: só o tipo 3", [](auto& f) { f.ApenasFuncionarios = true; }, "NF2"},
        {"ApenasTransportadoras: só o tipo 4", [](auto& f) { f.ApenasTransportadoras = true; }, "NF3"},
        {"cidade do fornecedor", [](auto& f) { Adiciona(f.Cidade(), {"100"}); }, "NF1,NF5"},
        {"ApenasRecebiveis: portador cadastrado", [](auto& f) { f.ApenasRecebiveis = true; }, "NF1,NF2,NF3,NF5"},
        {"Vencimento",
         [](auto& f) {
             // The period includes its first day: NF1 is due exactly on 01/03, while the others
             // are due on 01/02.
             f.Periodo = "Vencimento";
             f.Inicial = "01/03/2025";
             f.Final = "03/03/2025";
         },
         "NF1"},
        {"Vencimento juntado ao prorrogado",
         [](auto& f) {
             // Now the extended date decides: NF2 comes in with 02/03, and NF1 drops out because
             // its own is 05/03.
             f.Periodo = "Vencimento";
             f.JuntarDataProrrogado = true;
             f.Inicial = "01/03/2025";
             f.Final = "03/03/2025";
         },
         "NF2"},
        {"palavra desconhecida sem juntar: sem período",
         [](auto& f) {
             // A word that is no period removes the date condition and leaves all five, whereas an
             // unknown grouping word is refused.
             f.Periodo = "Qualquer";
             f.Inicial = "01/03/2025";
             f.Final = "03/03/2025";
         },
         "NF1,NF2,NF3,NF4,NF5"},
        {"Valores pelo valor do título", [](auto& f) { Adiciona(f.Valores(), {"200"}); }, "NF1,NF2,NF3,NF4,NF5"},
    };
    // A new filter for each case keeps one choice from narrowing the next.
    for (const auto& [nome, ajusta, esperado] : casos) {
        auto f = Filtro(false);
        ajusta(*f);
        EXPECT_EQ(Documentos(f), esperado) << nome;
    }
}

TEST_F(PagarTest, LinhaJurosDoFornecedorETotais) {
    // Two mixed-payment rows of title 1 (by its sequence) and one of another
    // store's title with the same number.
    Db().Exec(
        "INSERT INTO tb_movimento_financeiro_misto (fk_empresa, fk_contasapagar, fk_pos) VALUES (1, 1, 1), "
        "(1, 1, 2), (2, 1, 1)");
    auto f = Filtro(false);
    // Choosing suppliers also changes where the interest comes from: the supplier's 6 % is used
    // instead of the amount stored in the title.
    f->ApenasFornecedores = true;
    auto r = mapa.ObterRelatorioFinanceiroPagar(f);
    auto l = Linhas(r);
    // Title 1 has two mixed-payment rows of its own store, and a plain join would print it once
    // for each and double its totals.
    ASSERT_EQ(l.size(), 2u);  // NF1 once, NF5
    // The two rows are told apart by number, so the test does not depend on their order.
    auto a = l[0]->NumeroDocumento == "NF1" ? l[0] : l[1];
    auto futuro = l[0]->NumeroDocumento == "NF1" ? l[1] : l[0];
    EXPECT_EQ(a->Banco, "1");
    EXPECT_EQ(a->CodigoFornecedor, 20);
    EXPECT_EQ(a->CpfCnpj, "11222333000144");
    // The name comes from the title, not from the supplier's record, which says Fornecedor A; the
    // CNPJ above does come from that record.
    EXPECT_EQ(a->Fornecedor, "Credor 1");
    EXPECT_EQ(a->Emissao, "10/01/2025");
    EXPECT_EQ(a->Vencimento, "01/03/2025");
    EXPECT_EQ(a->Ponto, "Loja Centro");
    EXPECT_EQ(a->Documento, "DUPLICATA");
    EXPECT_EQ(a->Nota, 71);
    EXPECT_EQ(a->ValorTitulo, 200);
    // The row shows the open balance without interest; only TotalBruto below adds it.
    EXPECT_EQ(a->ValorTotal, 150);
    // 6 % a month, five days after the extended due date, on 150.00.
    EXPECT_NEAR(a->ValorJuros, 1.5, 1e-9);
    // Extended to 01/04, so nothing is due on the report's day.
    EXPECT_EQ(futuro->ValorJuros, 0);
    const auto& t = *r->TotalizadorReceberAnalitico();
    EXPECT_NEAR(t.TotalJuros, 1.5, 1e-9);
    EXPECT_EQ(t.TotalTitulo, 400);
    // Two balances of 150 plus the 1.50 of interest.
    EXPECT_NEAR(t.TotalBruto, 301.5, 1e-9);
    EXPECT_EQ(t.TotalDesconto, 0);
    EXPECT_EQ(t.Quantidade, 2);

    // Without suppliers chosen the title's own interest, and a title of no
    // person shows code 0 and no document.
    f = Filtro(false);
    auto todos = Linhas(mapa.ObterRelatorioFinanceiroPagar(f));
    ASSERT_EQ(todos.size(), 5u);
    for (const auto& x : todos) {
        // The stored 0.70 is shown as it is, even for NF5, which is not late.
        EXPECT_NEAR(x->ValorJuros, 0.7, 1e-9) << x->NumeroDocumento;
        if (x->NumeroDocumento == "NF4") {
            // The title holds -1 as its code, which must not reach the printed row.
            EXPECT_EQ(x->CodigoFornecedor, 0);
            EXPECT_EQ(x->CpfCnpj, "");
        }
    }
    f = Filtro(false);
    f->ApenasFuncionarios = true;
    auto funcionario = Linhas(mapa.ObterRelatorioFinanceiroPagar(f));
    ASSERT_EQ(funcionario.size(), 1u);
    EXPECT_EQ(funcionario[0]->CpfCnpj, "12345678901");  // the employee's CPF

    // A settlement of title 1, whose open row stays in contas_apagar: the settled view has to find
    // this one row and none of the five open payables.
    Db().Exec(
        "INSERT INTO contas_pagas (empresa, sequencia, seq_contas_apagar, numero_do_documento, codigo, nome, "
        "tipo_pessoa, tipo_documento, nome_documento, data_de_emissao, data_do_vencimento, data_da_baixa, "
        "valor_a_pagar, valor_pago, desconto, valor_juros, codigo_portador) VALUES (1, 11, 1, 'NF1', 20, "
        "'Credor 1', 2, 1, 'DUPLICATA', '2025-01-10', '2025-03-01', '2025-02-20', 200, 190, 10, 0, 1)");
    f = Filtro(false, "Baixados");
    auto pagos = mapa.ObterRelatorioFinanceiroPagar(f);
    auto p = Linhas(pagos);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]->Baixa, "20/02/2025");
    EXPECT_EQ(p[0]->ValorTitulo, 200);
    EXPECT_EQ(p[0]->ValorTotal, 190);
    EXPECT_EQ(p[0]->ValorDesconto, 10);
    // The gross total of settled titles is what was paid, 200 less the discount of 10.
    EXPECT_EQ(pagos->TotalizadorReceberAnalitico()->TotalBruto, 190);
    EXPECT_EQ(pagos->TotalizadorReceberAnalitico()->TotalDesconto, 10);
}

// With no extended date the days count from the due date: 05/03 to 10/03 is five days, at 0.2 % a
// day on 150.00, or 1.50.
TEST_F(PagarTest, SemProrrogacaoOsJurosContamDoVencimento) {
    Db().Exec("UPDATE contas_apagar SET data_prorrogacao = NULL, data_do_vencimento = '2025-03-05' "
              "WHERE sequencia = 5");
    auto f = Filtro(false);
    f->ApenasFornecedores = true;
    auto l = Linhas(mapa.ObterRelatorioFinanceiroPagar(f));
    ASSERT_EQ(l.size(), 2u);
    auto sem = l[0]->NumeroDocumento == "NF5" ? l[0] : l[1];
    // If neither row were NF5, the choice above would still return the second one; this check
    // makes that case fail.
    EXPECT_EQ(sem->NumeroDocumento, "NF5");
    EXPECT_NEAR(sem->ValorJuros, 1.5, 1e-9);  // five days after its due date
}

TEST_F(PagarTest, AgrupadosEOrdemPorLoja) {
    auto f = Filtro(false, "Pendentes", "Sintético", "Fornecedor");
    auto l = Linhas(mapa.ObterRelatorioFinanceiroPagar(f));
    // NF1 and NF5 share supplier 20 but still form two groups, because the grouping goes by the
    // name written in the title.
    ASSERT_EQ(l.size(), 5u);  // one per creditor name
    EXPECT_EQ(l[0]->ValorTitulo, 200);
    EXPECT_EQ(l[0]->ValorTotal, 150);
    // In a grouped row this field holds the number of titles, not a document number.
    EXPECT_EQ(l[0]->NumeroDocumento, "1");
    f = Filtro(false, "Pendentes", "Sintético", "Data");
    l = Linhas(mapa.ObterRelatorioFinanceiroPagar(f));
    ASSERT_EQ(l.size(), 1u);
    // All five titles share this date, so they fall into one group of 5 x 200 = 1000.
    EXPECT_EQ(l[0]->Emissao, "10/01/2025");
    EXPECT_EQ(l[0]->NumeroDocumento, "5");
    EXPECT_EQ(l[0]->ValorTitulo, 1000);

    Db().Exec(
        "INSERT INTO empresas (codigo, nome) VALUES (2, 'Loja Bairro'); "
        "UPDATE contas_apagar SET empresa = 2 WHERE sequencia = 1");
    f = Filtro(false);
    // Orders the rows by store first. NF1, now in store 2, must therefore move behind the four
    // titles of store 1.
    f->AgruparEmpresa = true;
    l = Linhas(mapa.ObterRelatorioFinanceiroPagar(f));
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l.back()->NumeroDocumento, "NF1");
}

}  // namespace
