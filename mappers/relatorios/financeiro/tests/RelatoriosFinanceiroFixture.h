/*
 * Gives the financial report tests a small known database and the helpers to fill it, ask for a
 * report and read the answer back as short text. SetUp runs before each test; the test then adds
 * titles with Receber, Baixado or Pagar, takes a filter from Filtro, hands it to mapa and compares
 * the rows. The row builders and the mapper meet only in the database, so a title has to be stored
 * before the report is asked for. Receivables, settlements and payables go to three separate
 * tables, and the filter's Receber and Status fields say which kind is wanted.
 */
#pragma once
// The mapper test base with the title tables and what the financial report
// joins emptied, the clock fixed on 10/03/2025, one store, and the titles
// the tests build: a base row adjusted by an UPDATE of the columns that
// matter to the case. Store 1 is the logged-in store.

#include <mappers/relatorios/financeiro/cMapRelatoriosFinanceiro.h>
#include <mappers/testing/MapeadoresTest.h>

#include <domain/financeiro/cDPConsultasFinanceiro.h>
#include <domain/financeiro/cDPFinanceiroRelatorio.h>
#include <domain/financeiro/cDPRelatorioFinanceiro.h>
#include <domain/relatorios/cDPFinRelatorioTotalizadores.h>

#include <rt/Collection.h>
#include <rt/Date.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Googletest builds a new object for each test, so the clock and the mapper are not carried from
// one case to the next. A derived fixture that overrides SetUp has to call this one before it
// inserts its own rows, because the deletes here would wipe them.
class RelatoriosFinanceiroTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{1});
        // The seed rows come in contrasting pairs, so that a filter can keep one and drop the
        // other: client 10 is in region 5 and city 100, client 11 in region 6 and city 200, and
        // bearer 2 differs from bearer 1 in previsao_inativa. Of the tables filled here, empresas
        // is the one not emptied first, so its insert depends on what the base SetUp leaves there.
        Db().Exec(
            "DELETE FROM duplicata_receber; DELETE FROM duplicatas_baixadas; DELETE FROM contas_apagar; "
            "DELETE FROM contas_pagas; DELETE FROM tipo_documento; DELETE FROM tipo_documento_pagar; "
            "DELETE FROM banco; DELETE FROM cliente; DELETE FROM fornecedor; DELETE FROM transportadora; "
            "DELETE FROM funcionario; DELETE FROM tb_movimento_financeiro_misto; DELETE FROM cadastro_pos; "
            "DELETE FROM tb_financeiro_pontolocacao; DELETE FROM tb_ponto_locacao; "
            "DELETE FROM tb_cliente_pontolocacao; DELETE FROM cadastro_regioes; DELETE FROM dados_impressora; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM produto; DELETE FROM grupo; DELETE FROM movimento_caixa; DELETE FROM movimento_caixa_geral; "
            "INSERT INTO empresas (codigo, nome) VALUES (1, 'Loja Centro'); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (1, 'BOLETO', 0), (8, 'VALE', 0), "
            "(12, 'CREDITO', 4), (4, 'DEVOLUCAO', 4); "
            "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'CAIXA', 0), (2, 'RESERVA', 1); "
            "INSERT INTO cliente (codigo, razao_social, telefone, cgc, juros, multa, codigo_regiao, "
            "codigo_cidade) VALUES (10, 'Ana', '6733334444', '12345678901', 0, 0, 5, 100), "
            "(11, 'Beto', NULL, '12345678000199', 0, 0, 6, 200); "
            "INSERT INTO cadastro_regioes (codigo, descricao) VALUES (5, 'Norte'), (6, 'Sul')");
    }

    // A receivable of store 1: client 10, BOLETO, bearer 1, issued and
    // entered 01/12/2024, due 01/02/2025, 100.00 open of 100.00.
    void Receber(int numero, const std::string& ajuste = {}) {
        const std::string n = std::to_string(numero);
        // The number gives the title its other identifiers: Receber(1) stores document 1,
        // duplicate 'D1' and numero_da_nf 1. The insert does not set sequencia_nf, so a case that
        // needs the title tied to an invoice sets it through ajuste.
        Db().Exec(
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, nome_do_documento, "
            "codigo_do_cliente, nome_do_cliente, codigo_portador, data_de_entrada, data_de_emissao, "
            "numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, valor_juros, perdidos, "
            "observacoes, descontados, liquidacao_titulos, data, vendedor, codigo_usuario, codigo_conveniado, "
            "numero_da_nf, numero_pedido) VALUES (1, " +
            n +
            ", 1, 'BOLETO', 10, 'Ana', 1, '2024-12-01', "
            "'2024-12-01', 'D" +
            n + "', '2025-02-01', 100, 100, 0, 'N', 'obs', 0, 0, '2024-12-01', 1, 1, 0, " + n + ", '')");
        // ajuste is pasted as it stands into the SET list, so the caller writes plain SQL and
        // quotes its own text values. The row is found by document number alone, without the
        // store, so rows of another store with that number would change too.
        if (!ajuste.empty()) Db().Exec("UPDATE duplicata_receber SET " + ajuste + " WHERE numero_do_documento = " + n);
    }
    // A settled receivable of store 1 (settlement numero of the open title
    // aberto): 100.00 due, paid 90.00 with 10.00 discount on 05/02/2025.
    void Baixado(int numero, int aberto, const std::string& ajuste = {}) {
        const std::string n = std::to_string(numero);
        // The B prefix tells a settlement from the open title's D in the expected texts:
        // Baixado(11, 1) stores 'B11' with seq_duplicata_receber 1. Only the settlement is
        // inserted; the open title, if there is one, keeps its row and its balance.
        Db().Exec(
            "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, seq_duplicata_receber, "
            "tipo_de_documento, nome_documento, codigo_do_cliente, nome_do_cliente, codigo_portador, "
            "data_de_entrada, data_de_emissao, numero_da_duplicata, data_do_vencimento, valor_do_vencimento, "
            "saldo, data_do_pagamento, valor_pago, valor_dos_juros, desconto, numero_nf, perdidos, observacoes, "
            "descontados, liquidacao_titulos, numero_pedido) VALUES (1, " +
            n + ", " + std::to_string(aberto) + ", 1, 'BOLETO', 10, 'Ana', 1, '2024-12-01', '2024-12-01', 'B" + n +
            "', '2025-02-01', 100, 0, "
            "'2025-02-05', 90, 0, 10, " +
            n + ", 'N', 'obs', 0, 0, '')");
        if (!ajuste.empty())
            Db().Exec("UPDATE duplicatas_baixadas SET " + ajuste + " WHERE numero_do_documento = " + n);
    }

    // A payable of store 1 (code -1: of no person): due 01/02/2025,
    // extended to 05/03/2025, 200.00 with 150.00 left, named "Credor n".
    void Pagar(int sequencia, int codigo, int tipoPessoa, const std::string& ajuste = {}) {
        const std::string n = std::to_string(sequencia);
        // A negative codigo is written as NULL, not as the number. The 7 is put in front of the
        // sequence as text, so Pagar(3, ...) gives document 'NF3' and numero_nf 73.
        Db().Exec(
            "INSERT INTO contas_apagar (empresa, sequencia, numero_do_documento, codigo, nome, tipo_pessoa, "
            "tipo_documento, nome_documento, data_de_entrada, data_de_emissao, data_do_vencimento, "
            "data_prorrogacao, valor, valor_restante, valor_juros, desconto, codigo_portador, numero_nf) VALUES "
            "(1, " +
            n + ", 'NF" + n + "', " + (codigo < 0 ? std::string("NULL") : std::to_string(codigo)) + ", 'Credor " + n +
            "', " + std::to_string(tipoPessoa) +
            ", 1, 'DUPLICATA', '2025-01-10', "
            "'2025-01-10', '2025-02-01', '2025-03-05', 200, 150, 0.7, 0, 1, 7" +
            n + ")");
        if (!ajuste.empty()) Db().Exec("UPDATE contas_apagar SET " + ajuste + " WHERE sequencia = " + n);
    }

    // The defaults ask for the pending receivables in the analytic view. RelacaoPontoLocacao is
    // set to "Geral" in every filter, and a test changes that or any other field on the returned
    // object before the call.
    std::shared_ptr<cDPConsultasFinanceiro> Filtro(bool receber = true, const std::string& status = "Pendentes",
                                                   const std::string& visao = "Analítico",
                                                   const std::string& tipo = "Geral") {
        auto f = std::make_shared<cDPConsultasFinanceiro>();
        f->Receber = receber;
        f->Status = status;
        f->Visualizacao = visao;
        f->tipo = tipo;
        f->RelacaoPontoLocacao = "Geral";
        return f;
    }

    static std::vector<std::shared_ptr<cDPFinanceiroRelatorio>> Linhas(
        const std::shared_ptr<cDPRelatorioFinanceiro>& r) {
        // A null report gives an empty vector, the same as a report without rows; a caller that
        // must tell them apart checks the pointer first, as Titulos does.
        std::vector<std::shared_ptr<cDPFinanceiroRelatorio>> v;
        if (!r) return v;
        // Positions run from 1 to Count() inclusive, and each is passed as text, "1", "2" and so
        // on.
        for (int32_t i = 1; i <= r->Financeiro()->Count(); ++i)
            v.push_back(r->Financeiro()->ItemAs<cDPFinanceiroRelatorio>(rt::Variant(std::to_string(i))));
        return v;
    }
    // The titles of a per-title report by their numbers, sorted: "1,4,7";
    // "<nada>" when the report failed.
    static std::string Titulos(const std::shared_ptr<cDPRelatorioFinanceiro>& r) {
        if (!r) return "<nada>";
        std::vector<int32_t> ids;
        for (const auto& l : Linhas(r)) ids.push_back(l->Identificador);
        // Sorting the numbers frees the comparison from the order of the report's rows, and puts
        // 10 after 2 as text sorting would not. Repeated titles stay in, so a title listed twice
        // shows as "1,1".
        std::sort(ids.begin(), ids.end());
        std::string s;
        for (auto id : ids) s += (s.empty() ? "" : ",") + std::to_string(id);
        return s;
    }

    static void Adiciona(const std::shared_ptr<rt::Collection>& c, std::initializer_list<const char*> valores) {
        // The literal is turned into a std::string first, so the Variant is built from text and
        // not from a bare pointer.
        for (const char* v : valores) c->Add(rt::Variant(std::string(v)));
    }

    // Declared before mapa, so the date is already fixed when the mapper is built and stays fixed
    // until it is destroyed. Against this date the base receivable, due 01/02/2025, is 37 days
    // late, and the payable's extended date is 5 days past.
    rt::ScopedClock relogio{rt::DateSerial(2025, 3, 10)};
    cMapRelatoriosFinanceiro mapa;
};
