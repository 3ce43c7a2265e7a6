// The receivables report: which titles each option word and list keeps,
// the row of a title as the report shows it, the grouped rows, and the
// values that refuse the report.
#include "RelatoriosFinanceiroFixture.h"

#include <core/InstrucoesEnviadas.h>
#include <domain/financeiro/cDPFinanceiro.h>

namespace {

// Seeds one portfolio in which a title differs from title 1 by a trait, so an expected list of
// numbers shows which condition of the report let a title through. The tests that do not need that
// portfolio add their own few titles instead.
class ReceberTest : public RelatoriosFinanceiroTest {
protected:
    // Open titles 1 to 19, one trait each; 20 to 25 each with one date of
    // January 2025 (emission, entry, due, remittance, change, extension).
    void TitulosDasOpcoes() {
        // Title 1 has no trait. It shows up wherever an option does not narrow the report to a
        // trait, and its absence from a list means the option is a restriction.
        Receber(1);
        Receber(2, "tipo_de_documento = 8");
        Receber(3, "tipo_de_documento = 12");
        Receber(4, "descontados = 1");
        Receber(5, "liquidacao_titulos = 1");
        Receber(6, "codigo_portador = 2");
        Receber(7, "perdidos = 'G'");
        // The doubled quote is SQL's way to write one quote inside a text, so the stored value is
        // O'Brien. The search case gives the plain form, and the report has to double the quote
        // itself.
        Receber(8, "observacoes = 'O''Brien'");
        Receber(9, "codigo_do_cliente = 11, nome_do_cliente = 'Beto'");
        // Several traits sit on this one title because the list cases for seller, user, agreement,
        // invoice and value all expect title 10 alone.
        Receber(10,
                "vendedor = 7, codigo_usuario = 3, codigo_conveniado = 4, numero_da_nf = 555, "
                "valor_do_vencimento = 150.5");
        Receber(11);                            // linked to rental point 1, the client's link active
        Receber(12, "codigo_do_cliente = 11");  // linked to rental point 1, the client's link inactive
        // Both titles hang on the same rental point. Only the client's own link tells them apart:
        // client 10 has inativo '0' and client 11 has '1', so "Ativa" must keep 11 and "Inativa"
        // 12.
        Db().Exec(
            "INSERT INTO tb_ponto_locacao (pk_pontolocacao, descricao) VALUES (1, 'Feira'); "
            "INSERT INTO tb_financeiro_pontolocacao (pk_empresa, fk_financeiro, fk_pontolocacao) VALUES "
            "(1, 11, 1), (1, 12, 1); "
            "INSERT INTO tb_cliente_pontolocacao (fk_cliente, fk_pontolocacao, inativo) VALUES (10, 1, '0'), "
            "(11, 1, '1')");
        // From here each title has just one of its dates in January 2025. A period word that read
        // the wrong date column would return a neighbour's number, for example 21 instead of 20.
        Receber(20, "data_de_emissao = '2025-01-10'");
        Receber(21, "data_de_entrada = '2025-01-10'");
        Receber(22, "data_do_vencimento = '2025-01-10'");
        Receber(23, "data_remessa = '2025-01-10'");
        Receber(24, "data = '2025-01-10'");
        Receber(25, "data_prorrogado = '2025-01-10'");
    }
};

// One row of the option table: the label printed on failure, the change made to a new filter, and
// the title numbers expected, in ascending order and joined by commas.
struct Caso {
    const char* nome;
    std::function<void(cDPConsultasFinanceiro&)> ajusta;
    const char* titulos;
};

// The titles kept when nothing is asked for. Numbers 2 and 3 are missing because their types, 8
// and 12, are left out by default; 13 to 19 are never created.
constexpr const char* kTodos = "1,4,5,6,7,8,9,10,11,12,20,21,22,23,24,25";

TEST_F(ReceberTest, CadaOpcaoEListaMantemSeusTitulos) {
    TitulosDasOpcoes();
    // Returns a filter change for the given period word. The inner lambda copies only the pointer,
    // which stays valid because the words passed in are string literals.
    const auto janeiro = [](const char* palavra) {
        return [palavra](cDPConsultasFinanceiro& f) {
            f.Periodo = palavra;
            f.Inicial = "01/01/2025";
            f.Final = "31/01/2025";
        };
    };
    // Options with similar names act in different ways here. ApenasDescontados leaves only title
    // 4, while ComDescontado alone removes title 4. ComPrevInativa removes title 6, whose bearer
    // is 2, and keeps 4 and 5 even with ComDescontado and ComLiquidada set.
    const std::vector<Caso> casos = {
        {"sem opção: nem tipo 8 nem tipo 12", [](auto&) {}, kTodos},
        {"ComCredito deixa passar o tipo 12", [](auto& f) { f.ComCredito = true; },
         "1,3,4,5,6,7,8,9,10,11,12,20,21,22,23,24,25"},
        {"ApenasCredito", [](auto& f) { f.ApenasCredito = true; }, "3"},
        {"ApenasDescontados", [](auto& f) { f.ApenasDescontados = true; }, "4"},
        {"ComDescontado deixa os descontados de fora", [](auto& f) { f.ComDescontado = true; },
         "1,5,6,7,8,9,10,11,12,20,21,22,23,24,25"},
        {"ComDescontado com ApenasDescontados", [](auto& f) { f.ComDescontado = f.ApenasDescontados = true; }, "4"},
        {"ApenasLiqTitulos", [](auto& f) { f.ApenasLiqTitulos = true; }, "5"},
        {"ComLiquidada deixa os liquidados de fora", [](auto& f) { f.ComLiquidada = true; },
         "1,4,6,7,8,9,10,11,12,20,21,22,23,24,25"},
        {"ComPrevInativa: só portadores da previsão, sem as outras exclusões",
         [](auto& f) { f.ComPrevInativa = f.ComDescontado = f.ComLiquidada = true; },
         "1,4,5,7,8,9,10,11,12,20,21,22,23,24,25"},
        {"Ativa", [](auto& f) { f.RelacaoPontoLocacao = "Ativa"; }, "11"},
        {"Inativa", [](auto& f) { f.RelacaoPontoLocacao = "Inativa"; }, "12"},
        {"Emissão", janeiro("Emissão"), "20"},
        {"Entrada", janeiro("Entrada"), "21"},
        {"Vencimento", janeiro("Vencimento"), "22"},
        {"Remessa", janeiro("Remessa"), "23"},
        {"Alteração", janeiro("Alteração"), "24"},
        {"Prorrogado", janeiro("Prorrogado"), "25"},
        {"palavra desconhecida: sem período", janeiro("Qualquer"), kTodos},
        {"período em forma ISO",
         [](auto& f) {
             // The period starts and ends on the very day title 20 was issued, so this case also
             // fixes that both ends of a period are included.
             f.Periodo = "Emissão";
             f.Inicial = "2025-01-10";
             f.Final = "2025-01-10";
         },
         "20"},
        {"Clientes", [](auto& f) { Adiciona(f.Clientes(), {"11"}); }, "9,12"},
        {"Regiao pelo sub-select dos clientes",
         [](auto& f) {
             // Region 6 leads to client 11 and so to titles 9 and 12. The extra code 99 adds no
             // title and must not empty the result either.
             Adiciona(f.Regiao(), {"6", "99"});
         },
         "9,12"},
        {"Cidade do cliente", [](auto& f) { Adiciona(f.Cidade(), {"200"}); }, "9,12"},
        {"Documento",
         [](auto& f) {
             // Asking for types 12 and 8 by code does not lift their default exclusion. The two
             // conditions meet and nothing is left, hence the empty text.
             Adiciona(f.Documento(), {"12", "8"});
         },
         ""},
        {"Portador", [](auto& f) { Adiciona(f.Portador(), {"2"}); }, "6"},
        {"Vendedor, Usuario e Convenio",
         [](auto& f) {
             Adiciona(f.Vendedor(), {"7"});
             Adiciona(f.Usuario(), {"3"});
             Adiciona(f.Convenio(), {"4"});
         },
         "10"},
        {"NotaPesquisa", [](auto& f) { Adiciona(f.NotaPesquisa(), {"555"}); }, "10"},
        {"Valores como números",
         [](auto& f) {
             // The decimal comma must be read as a number: "150,5" has to find the stored 150.5.
             // The 7 matches no title and shows that a list may hold values without a hit.
             Adiciona(f.Valores(), {"150,5", "7"});
         },
         "10"},
        {"observação com aspas", [](auto& f) { Adiciona(f.ObservacaoPesquisa(), {"O'Brien"}); }, "8"},
        {"listas vazias não restringem",
         [](auto& f) {
             // The lists are asked for but nothing is put in them. The report must leave the
             // condition out, since a list condition without codes would keep no title at all.
             f.Documento();
             f.Portador();
         },
         kTodos},
    };
    for (const auto& c : casos) {
        // A new filter for each case keeps the options of one case out of the next. The titles are
        // seeded once and shared by the whole table.
        auto f = Filtro();
        c.ajusta(*f);
        // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the label
        // says which one failed.
        EXPECT_EQ(Titulos(mapa.ObterRelatorioFinanceiroReceber(f)), c.titulos) << c.nome;
    }
}

// The steps build on one another: the same filter is changed in place, so an option set early
// still holds later until it is cleared or the filter is replaced.
TEST_F(ReceberTest, BaixadosDeixamDeForaOsDevolvidosSalvoPedido) {
    Baixado(1, 101);
    Baixado(2, 102, "perdidos = 'D'");
    Baixado(3, 103, "data_do_pagamento = '2025-01-10'");
    auto f = Filtro(true, "Baixados");
    EXPECT_EQ(Titulos(mapa.ObterRelatorioFinanceiroReceber(f)), "1,3");
    // This option widens the result. The returned title 2, marked 'D', joins 1 and 3 instead of
    // replacing them.
    f->BaixaDevolucao = true;
    EXPECT_EQ(Titulos(mapa.ObterRelatorioFinanceiroReceber(f)), "1,2,3");
    f->ApenasDevolucao = true;
    EXPECT_EQ(Titulos(mapa.ObterRelatorioFinanceiroReceber(f)), "2");
    f->ApenasVendas = true;  // the first option set wins
    EXPECT_EQ(Titulos(mapa.ObterRelatorioFinanceiroReceber(f)), "2");
    // With ApenasDevolucao cleared, the ApenasVendas set above takes effect for the first time.
    // BaixaDevolucao is still on at this point.
    f->ApenasDevolucao = false;
    // A sale's title has no marker the system gives (or "EC" once the
    // species transfer settled it); a generated one and a returned one are
    // no sale.
    Baixado(4, 104, "perdidos = NULL");
    Baixado(5, 105, "perdidos = 'G'");
    Baixado(6, 106, "perdidos = 'EC'");
    // Title 4 has a NULL marker and must stay. In SQL a comparison with NULL is not true, so a
    // condition that only compares the marker with 'D' and 'G' would lose it.
    EXPECT_EQ(Titulos(mapa.ObterRelatorioFinanceiroReceber(f)), "1,3,4,6");
    // Sales already leave out the returned title 2, so turning BaixaDevolucao off must not change
    // the list.
    f->BaixaDevolucao = false;
    EXPECT_EQ(Titulos(mapa.ObterRelatorioFinanceiroReceber(f)), "1,3,4,6");
    f = Filtro(true, "Baixados");
    // "Baixa" goes by the settlement date. Only title 3 was paid in January; the default date of a
    // settled title is 5 February 2025, as the row test below expects.
    f->Periodo = "Baixa";
    f->Inicial = "01/01/2025";
    f->Final = "31/01/2025";
    EXPECT_EQ(Titulos(mapa.ObterRelatorioFinanceiroReceber(f)), "3");
    Adiciona(f->NotaPesquisa(), {"3"});  // the settled title's invoice number column
    EXPECT_EQ(Titulos(mapa.ObterRelatorioFinanceiroReceber(f)), "3");
}

TEST_F(ReceberTest, LinhaDoTituloAbertoEBaixado) {
    // The overrides prepare three checks: the extended date must replace the original due date, a
    // NULL invoice number must come out as 0, and the note must reach the row unchanged.
    Receber(1, "data_prorrogado = '2025-04-01', numero_da_nf = NULL, observacoes = 'ver'");
    // A title of type 4 is stored with a positive balance of 30. The row must show it as -30.
    Receber(2, "codigo_do_cliente = 11, tipo_de_documento = 4, nome_do_documento = 'DEVOLUCAO', saldo = 30");
    Db().Exec(
        "INSERT INTO tb_movimento_financeiro_misto (fk_empresa, fk_contasareceber, fk_pos) VALUES (1, 1, 1), "
        "(1, 1, 2); INSERT INTO cadastro_pos (pk_codigo, descricao) VALUES (1, 'POS A'), (2, 'POS B')");
    auto filtro = Filtro();
    auto r = mapa.ObterRelatorioFinanceiroReceber(filtro);
    // A null report must stop the test here, because the totals are read through this pointer
    // further down.
    ASSERT_NE(r, nullptr);
    auto l = Linhas(r);
    ASSERT_EQ(l.size(), 2u);  // two mixed-payment rows of title 1 still make one row
    // The rows are picked by title number, so this test does not depend on the order in which the
    // report returns them.
    auto a = l[0]->Identificador == 1 ? l[0] : l[1];
    auto b = l[0]->Identificador == 1 ? l[1] : l[0];
    EXPECT_EQ(a->Banco, "1");
    EXPECT_EQ(a->NumeroDocumento, "D1");
    EXPECT_EQ(a->CodigoCliente, 10);
    EXPECT_EQ(a->Cliente, "Ana");
    EXPECT_EQ(a->Telefone, "(067)3333-4444");  // stored "6733334444"
    EXPECT_EQ(a->CpfCnpj, "123.456.789-01");
    EXPECT_EQ(a->Emissao, "01/12/2024");
    EXPECT_EQ(a->Vencimento, "01/04/2025");  // the extended due date
    EXPECT_EQ(a->Ponto, "Loja Centro");
    EXPECT_EQ(a->Documento, "BOLETO");
    EXPECT_EQ(a->Nota, 0);
    EXPECT_EQ(a->ValorTitulo, 100);
    EXPECT_EQ(a->ValorJuros, 0);  // not late yet
    EXPECT_EQ(a->ValorTotal, 100);
    EXPECT_EQ(a->Observacoes, "ver");
    EXPECT_EQ(a->Status, "Pendentes");
    EXPECT_EQ(b->CpfCnpj, "12.345.678/0001-99");
    EXPECT_EQ(b->ValorTitulo, -30);  // a customer credit
    EXPECT_EQ(b->ValorTotal, -30);
    // The credit lowers the totals, 100 - 30 = 70, yet it still counts as a title in Quantidade.
    const auto& t = *r->TotalizadorReceberAnalitico();
    EXPECT_EQ(t.TotalTitulo, 70);
    EXPECT_EQ(t.TotalBruto, 70);
    EXPECT_EQ(t.Quantidade, 2);

    Baixado(5, 1, "valor_dos_juros = 2.5, numero_nf = NULL");
    auto f = Filtro(true, "Baixados");
    auto baixado = Linhas(mapa.ObterRelatorioFinanceiroReceber(f));
    ASSERT_EQ(baixado.size(), 1u);
    EXPECT_EQ(baixado[0]->Identificador, 5);
    EXPECT_EQ(baixado[0]->Vencimento, "01/02/2025");
    EXPECT_EQ(baixado[0]->Baixa, "05/02/2025");
    EXPECT_EQ(baixado[0]->ValorTitulo, 100);
    EXPECT_EQ(baixado[0]->ValorJuros, 2.5);
    EXPECT_EQ(baixado[0]->ValorDesconto, 10);
    // The total is the amount paid. Worked out from the columns above it would be 100 + 2.5 - 10 =
    // 92.5, so the 90 shows that the report does not compute it that way.
    EXPECT_EQ(baixado[0]->ValorTotal, 90);
    EXPECT_EQ(baixado[0]->Nota, 0);
    // Without DadosPagamento the collection is still there to be asked, but empty.
    EXPECT_EQ(baixado[0]->ColecaoDadosPagamento()->Count(), 0);

    // With the payment data: the cash entry of the title's store that
    // settled title 5 that day (store 3's entry for its own title 5 is not).
    Db().Exec(
        "INSERT INTO movimento_caixa (empresa, data, numero_identificador, credito_ou_debito, valor, especie, "
        "codigo_historico, relacao_pagar_receber) VALUES (1, '2025-02-05', 1, 'C', 90, 1, 1, 5), "
        "(3, '2025-02-05', 1, 'C', 90, 1, 1, 5)");
    // Only this flag changes, so the payment entry that now appears is its effect alone. Both cash
    // entries carry title number 5, and only the store tells them apart.
    f->DadosPagamento = true;
    baixado = Linhas(mapa.ObterRelatorioFinanceiroReceber(f));
    ASSERT_EQ(baixado.size(), 1u);
    ASSERT_EQ(baixado[0]->ColecaoDadosPagamento()->Count(), 1);
    EXPECT_EQ(baixado[0]->ColecaoDadosPagamento()->ItemAs<cDPFinanceiro>(rt::Variant("1"))->ValorPago,
              rt::Currency(90));
}

TEST_F(ReceberTest, OrdemPorLojaEPorCliente) {
    // The second store's name sorts before "Loja Centro", while the orders expected below put
    // store 1 first. Sorting the stores by name would therefore fail the test.
    Db().Exec("INSERT INTO empresas (codigo, nome) VALUES (2, 'Loja Bairro')");
    Receber(1, "empresa = 2, data_do_vencimento = '2025-01-01'");
    Receber(2, "data_do_vencimento = '2025-01-05'");
    Receber(3, "codigo_do_cliente = 11, nome_do_cliente = 'Beto', data_do_vencimento = '2025-01-03'");
    // Joins the title numbers in report order. The text is unambiguous only while the numbers used
    // here have a single digit.
    const auto ordem = [&](std::shared_ptr<cDPConsultasFinanceiro>& f) {
        std::string s;
        for (const auto& l : Linhas(mapa.ObterRelatorioFinanceiroReceber(f))) s += std::to_string(l->Identificador);
        return s;
    };
    auto f = Filtro();
    // Without grouping the due dates decide across the stores: 1, 3 and 5 January give titles 1,
    // 3, 2.
    EXPECT_EQ(ordem(f), "132");
    f->AgruparEmpresa = true;
    // Store 1 comes first with its titles by due date, 3 then 2, and store 2's title 1 follows
    // although it is due earliest.
    EXPECT_EQ(ordem(f), "321");
    f->tipo = "Cliente";
    // Within store 1 the client's name now goes before the due date: Ana's title 2, then Beto's
    // title 3, then store 2.
    EXPECT_EQ(ordem(f), "231");
}

TEST_F(ReceberTest, LinhasAgrupadas) {
    Receber(1, "saldo = 40");
    Receber(2, "saldo = 60, valor_do_vencimento = 80");
    Receber(3, "codigo_do_cliente = 11, nome_do_cliente = 'Beto'");
    auto f = Filtro(true, "Pendentes", "Sintético", "Cliente");
    auto l = Linhas(mapa.ObterRelatorioFinanceiroReceber(f));
    ASSERT_EQ(l.size(), 2u);
    auto ana = l[0]->Cliente == "Ana" ? l[0] : l[1];
    // In a grouped row NumeroDocumento carries the number of titles in the group, here Ana's
    // titles 1 and 2.
    EXPECT_EQ(ana->NumeroDocumento, "2");
    EXPECT_EQ(ana->ValorTitulo, 100);  // what is still owed, not the face values 100 + 80
    EXPECT_EQ(ana->ValorTotal, 100);
    EXPECT_EQ(ana->ValorJuros, 0);

    f->tipo = "Tipo Documento";
    l = Linhas(mapa.ObterRelatorioFinanceiroReceber(f));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0]->Documento, "BOLETO");
    // The three titles share the default document type, so they fall into one group that counts 3.
    EXPECT_EQ(l[0]->NumeroDocumento, "3");

    // Settled: the discount is the recorded one while a balance is left or
    // more than face value and interest was paid, else the shortfall.
    Baixado(11, 1, "valor_do_vencimento = 100, saldo = 0, valor_pago = 90, desconto = 3");  // shortfall 10
    // The 120 paid exceeds the face value of 100, so there is no shortfall to take as the discount
    // and the recorded 4 is shown.
    Baixado(12, 2,
            "valor_do_vencimento = 100, saldo = 0, valor_pago = 120, desconto = 4, "
            "codigo_do_cliente = 11, nome_do_cliente = 'Beto'");  // recorded 4
    // With 20 still open, the group's title value is the settled part, 100 - 20 = 80, as the
    // expected text below shows.
    Baixado(13, 3,
            "valor_do_vencimento = 100, saldo = 20, valor_pago = 50, desconto = 5, "
            "codigo_do_cliente = 12, nome_do_cliente = 'Caio'");  // recorded 5
    // Settled with no balance and no interest written (NULL): its face
    // value and its shortfall 10 still count.
    Baixado(14, 4,
            "valor_do_vencimento = 100, saldo = NULL, valor_pago = 90, valor_dos_juros = NULL, desconto = 3, "
            "codigo_do_cliente = 13, nome_do_cliente = 'Davi'");
    f = Filtro(true, "Baixados", "Sintético", "Cliente");
    l = Linhas(mapa.ObterRelatorioFinanceiroReceber(f));
    ASSERT_EQ(l.size(), 4u);
    // The groups are sorted here by client, so the check covers their values and not the order in
    // which the report returns them.
    std::sort(l.begin(), l.end(), [](const auto& x, const auto& y) { return x->Cliente < y->Cliente; });
    std::string descontos;
    for (const auto& g : l)
        descontos += g->Cliente + " " + std::to_string(static_cast<int>(g->ValorDesconto)) + " " +
                     std::to_string(static_cast<int>(g->ValorTitulo)) + " " +
                     std::to_string(static_cast<int>(g->ValorTotal)) + ";";
    // Each group reads client, discount, title value and total. Ana's recorded discount of 3 gives
    // way to the shortfall 100 - 90 = 10, and Davi's NULL balance and interest lead to the same
    // figures.
    EXPECT_EQ(descontos, "Ana 10 100 90;Beto 4 100 120;Caio 5 80 50;Davi 10 100 90;");
}

TEST_F(ReceberTest, DataOuValorQueNaoEOQueDizRecusaORelatorio) {
    Receber(1);
    // The recorder starts after the title is inserted, so the check at the end sees only what the
    // two refused reports would have sent.
    GravadorInstrucoes gravador;
    auto f = Filtro();
    f->Periodo = "Emissão";
    f->Inicial = "01/01/2025";
    // The text begins with a valid date. The report has to refuse it as a whole and not use the
    // part that can be read.
    f->Final = "2025-01-31' OR '1'='1";
    // The answer to the message box is queued before the call, because the report shows the box
    // while it runs.
    caixas->ExpectInputBox("");
    EXPECT_EQ(mapa.ObterRelatorioFinanceiroReceber(f), nullptr);
    EXPECT_NE(caixas->LastBox().prompt.find("Data inválida no filtro"), std::string::npos);
    f = Filtro();
    // One bad value refuses the report even beside a good one. Dropping "cem" and searching for
    // 100 alone would show a result the user did not ask for.
    Adiciona(f->Valores(), {"100", "cem"});
    caixas->ExpectInputBox("");
    EXPECT_EQ(mapa.ObterRelatorioFinanceiroReceber(f), nullptr);
    EXPECT_NE(caixas->LastBox().prompt.find("Valor inválido: cem"), std::string::npos);
    EXPECT_TRUE(gravador.Instrucoes().empty());  // nothing reached the database
}

}  // namespace
