// The participant commission report and the sales without commission, on a
// small fixture whose figures are worked out by hand.
#include "MapeadoresComissoesFixture.h"

#include <mappers/comissoes/cMapMovimentoComissao.h>

#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/comissao/dtoRelComissaoParticipanteItem.h>
#include <domain/comissao/dtoRelVendaNaoComissionada.h>

#include <rt/Date.h>
#include <rt/Format.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Checks the two reports that the commission mapper builds for one store: commissions per
// participant or per product, and sales without commission. SetUp stores one sale, one return and
// one manual adjustment; the tests then flatten the returned collections into text with one "|"
// between rows and compare it with figures worked out by hand. Requests start from Pedido and
// filters are added to them before the mapper is called. Refusals come back as a null collection
// plus a message box, which a test must announce on caixas before the call. The later tests add
// rows of a second store and expect the output to stay the same.
class RelatorioComissaoTest : public MapeadoresComissoesTest {
protected:
    // Sale 1 (client 7, Campinas, 10/03/2025): item 100 of P1 (2 x, 100.00)
    // with a commission of 100.00 shared 40 % Ana, 60 % Bia (group 1);
    // item 101 of P2 (50.00) with a commission of 0 (Ana 50 %); item 102
    // of P1 without commission. Return 2 (client 8, 12/03/2025): item 200
    // of P2 (1 x, 30.00) with a commission of -1.50, Ana 100 % (group 2).
    // Adjustment 3 (20/03/2025, group 2): 10.00 to Bia.
    void SetUp() override {
        // This override replaces the base SetUp, so the base one is called explicitly, ahead of
        // the first insert.
        MapeadoresComissoesTest::SetUp();
        Funcionario(10, "Ana");
        Funcionario(20, "Bia");
        Funcionario(30, "Caio");
        Grupo(1, 30, "Sul");
        Grupo(2, 30, "Norte");
        Produto("P1", "Parafuso", "01");
        // The percent sign is part of the name: it gives the "100%" filter case a literal text to
        // find.
        Produto("P2", "Porca 100%", "02");
        // Items 102 (3 x, 75.00) and 201 (4 x, 40.00, on the return) get no movement below, which
        // makes them the two lines of the sales without commission. The return's header has a NULL
        // city and seller 20, while the sale has seller 30, so filters on city or seller can tell
        // the two apart.
        Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, codigo_do_cliente, "
                  "nome_do_cliente, cidade, uf, data_de_emissao, venda, saida_dev, codigo_do_vendedor, "
                  "nome_do_vendedor) VALUES (3, 1, 7, 'Cliente A', 'Campinas', 'SP', '2025-03-10', 'V', 'S', 30, "
                  "'Caio'); "
                  "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, "
                  "codigo_do_produto, codigo_do_vendedor, quantidade, valor_total, data_de_emissao) VALUES "
                  "(100, 3, 1, 501, 'P1', 30, 2, 100, '2025-03-10'), (101, 3, 1, 501, 'P2', 30, 1, 50, '2025-03-10'), "
                  "(102, 3, 1, 501, 'P1', 30, 3, 75, '2025-03-10'); "
                  "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, codigo_do_cliente, "
                  "nome_do_cliente, cidade, uf, data_de_emissao, venda, codigo_do_vendedor) VALUES (3, 2, 8, "
                  "'Cliente B', NULL, 'MG', '2025-03-12', 'A', 20); "
                  "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, numero, "
                  "codigo_do_produto, codigo_do_vendedor, quantidade, valor_total, data_de_emissao) VALUES "
                  "(200, 3, 2, 900, 'P2', 20, 1, 30, '2025-03-12'), (201, 3, 2, 900, 'P1', 20, 4, 40, '2025-03-12')");
        // Arguments are movement, group, sold item, returned item, percentage, value and kind,
        // with an optional date; items and date are SQL text, hence "NULL" in quotes. The 5 % and
        // the 100.00 do not follow from each other on a sale of 100.00, so the expected "c5%100"
        // shows that the report passes both through as stored.
        Movimento(1, 1, "100", "NULL", 5, 100, 0);
        Participa(1, 1, 10, 40, 40);
        Participa(2, 1, 20, 60, 60);
        Movimento(2, 1, "101", "NULL", 0, 0, 0);
        // The stored share is 50 % but the report is expected to print "p0%0": the printed share
        // follows the commission values, not this column.
        Participa(3, 2, 10, 50, 0);
        Movimento(3, 2, "NULL", "200", 5, -1.5, 1);
        Participa(4, 3, 10, 100, -1.5);
        // With neither a sold nor a returned item, the adjustment has just its own date, which the
        // report prints and the period filter compares.
        Movimento(4, 2, "NULL", "NULL", 0, 10, 3, "'2025-03-20'");
        Participa(5, 4, 20, 100, 10);
    }

    // Type 0 groups by participant and then product, type 1 by product and then participant; other
    // types are refused. A new request is built on each call, so filters added to one do not leak
    // into the next.
    std::shared_ptr<dtoRelComissaoParticipante> Pedido(int16_t tipo = 0) {
        auto p = std::make_shared<dtoRelComissaoParticipante>();
        p->TipoRelatorio = tipo;
        return p;
    }
    // Flattens a report row into one line so that a mismatch shows the whole row. Fields are
    // separated by one space and an empty one is not marked, so the NULL city of the return
    // appears as two spaces in "Cliente B  MG". The letters q, v, c and p introduce quantity, sale
    // value, the group's commission and the participant's share of it.
    static std::string Linha(const dtoRelComissaoParticipanteItem& i) {
        return i.IdAgrupador1 + " " + i.DescAgrupador1 + " " + i.IdAgrupador2 + " " + i.DescAgrupador2 + " " +
               std::to_string(i.IdCliente) + " " + i.NomeCliente + " " + i.Municipio + " " + i.UF + " " +
               (i.DataEmissao.IsZero() ? std::string("-") : rt::Format(rt::Variant(i.DataEmissao), "dd/mm/yyyy")) +
               " " + i.GrupoProduto + " q" + Num(i.QuantidadeVenda.ToDouble()) + " v" + Num(i.ValorVenda.ToDouble()) +
               " c" + Num(i.PercentualComissao.ToDouble()) + "%" + Num(i.ValorComissaoGeral.ToDouble()) + " p" +
               Num(i.PercentualParticipacao.ToDouble()) + "%" + Num(i.ValorComissaoParticipante.ToDouble());
    }
    // Hands the mapper a local copy of the pointer, so the caller's own pointer cannot be changed
    // by the call.
    std::string Relatorio(const std::shared_ptr<dtoRelComissaoParticipante>& pedido) {
        auto p = pedido;
        auto itens = mapa.ObterRelatorioComissao(p);
        // Keyed "0", "1", ...
        return Cada<dtoRelComissaoParticipanteItem>(itens, Linha, 0);
    }

    // Google Test builds a new fixture object for each test, so the mapper is not carried from one
    // test to the next.
    cMapMovimentoComissao mapa;
};

TEST_F(RelatorioComissaoTest, PorParticipanteComAsContasAMao) {
    // Shares come from the values: Ana has 40 of 100, so 40 %; on the return she has -1.5 of -1.5,
    // so 100 %, with both negatives cancelling out. The adjustment is shown under the made-up
    // product "0 AJUSTE COMISSÃO" and client "0 AJUSTE INTERNO", with no quantity or sale value.
    EXPECT_EQ(Relatorio(Pedido(0)),
              "10 Ana P1 Parafuso 7 Cliente A Campinas SP 10/03/2025 01 q2 v100 c5%100 p40%40|"
              // A group whose commission sums to 0 shows a share of 0.
              "10 Ana P2 Porca 100% 7 Cliente A Campinas SP 10/03/2025 02 q1 v50 c0%0 p0%0|"
              // A return counts against the sales, its quantity stays positive.
              "10 Ana P2 Porca 100% 8 Cliente B  MG 12/03/2025 02 q1 v-30 c5%-1.5 p100%-1.5|"
              "20 Bia 0 AJUSTE COMISSÃO 0 AJUSTE INTERNO NC 20/03/2025 0000 q0 v0 c0%10 p100%10|"
              "20 Bia P1 Parafuso 7 Cliente A Campinas SP 10/03/2025 01 q2 v100 c5%100 p60%60");
}

// The same five rows as in the report by participant, with the two grouping levels swapped on the
// sale and return rows. The adjustment has no product to put first and keeps "20 Bia" there, so
// code that reads the first level of this type must not take it for a product code.
TEST_F(RelatorioComissaoTest, PorProdutoOAjusteGuardaOParticipanteNoPrimeiroNivel) {
    EXPECT_EQ(Relatorio(Pedido(1)),
              "20 Bia 0 AJUSTE COMISSÃO 0 AJUSTE INTERNO NC 20/03/2025 0000 q0 v0 c0%10 p100%10|"
              "P1 Parafuso 10 Ana 7 Cliente A Campinas SP 10/03/2025 01 q2 v100 c5%100 p40%40|"
              "P1 Parafuso 20 Bia 7 Cliente A Campinas SP 10/03/2025 01 q2 v100 c5%100 p60%60|"
              "P2 Porca 100% 10 Ana 7 Cliente A Campinas SP 10/03/2025 02 q1 v50 c0%0 p0%0|"
              "P2 Porca 100% 10 Ana 8 Cliente B  MG 12/03/2025 02 q1 v-30 c5%-1.5 p100%-1.5");
}

TEST_F(RelatorioComissaoTest, OutroTipoDeRelatorioRecusado) {
    // Announced before the call because the mapper reports the refusal in a box while it runs, and
    // then returns null.
    caixas->ExpectInputBox("");
    auto p = Pedido(2);
    EXPECT_EQ(mapa.ObterRelatorioComissao(p), nullptr);
    EXPECT_NE(caixas->LastBox().prompt.find("cMapMovimentoComissao - ObterSqlRelatorioComissao"), std::string::npos);
}

// Each filter of the screen, as the rows it leaves (participant, product,
// kind of movement); the adjustments take only what they have.
struct CasoFiltro {
    const char* criterio;
    // Column name with the table alias used by the report's statement; "Municipio" goes without
    // one.
    const char* coluna;
    // Given as the filter expects it: dates carry their own SQL quotes, names and codes do not.
    const char* valor;
    // Upper bound, filled in just for the "Entre" cases.
    const char* valor2;
    const char* linhas;  // "" for none; "<nothing>" for a refused filter
};

// Joins the report fixture to the case table, so SetUp runs again for each case and the filters
// are tried on the same five rows.
class FiltrosDoRelatorio : public RelatorioComissaoTest, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(FiltrosDoRelatorio, TermoDaCondicao) {
    const auto& caso = GetParam();
    auto pedido = Pedido(0);
    Acrescenta(*pedido->Filtros(), Filtro(caso.criterio, caso.coluna, caso.valor, caso.valor2));
    // The expected text decides whether a box is announced, so a case needs no separate flag for
    // refusal.
    const bool recusado = std::string(caso.linhas) == "<nothing>";
    if (recusado) caixas->ExpectInputBox("");
    auto itens = mapa.ObterRelatorioComissao(pedido);
    EXPECT_EQ(Cada<dtoRelComissaoParticipanteItem>(itens,
                                                   [](const dtoRelComissaoParticipanteItem& i) {
                                                       // Three parts are enough to tell the five rows
                                                       // apart: the return has a negative value and the
                                                       // adjustment has product 0 and value 0.
                                                       return i.DescAgrupador1 + "/" + i.IdAgrupador2 + "/" +
                                                              Num(i.ValorVenda.ToDouble());
                                                   },
                                                   0),
              caso.linhas);
    // Nothing left pending proves that the announced box was really shown, not merely that no rows
    // came back.
    EXPECT_EQ(caixas->Pending(), 0u);
}

// Bounds, traced on the data: "Entre" takes in both ends, as 01 to 10 March keeps the sale of the
// 10th, while "Maior" is strict, as group above 1 leaves group 2. Text matches ignore case: "par"
// finds Parafuso and "nor" finds Norte. An unknown word adds no condition whatever the column, but
// a known word on an unknown column is refused, as the last three cases show.
INSTANTIATE_TEST_SUITE_P(
    Relatorio, FiltrosDoRelatorio,
    ::testing::Values(
        CasoFiltro{"Contém", "PD.descricao", "100%", "", "Ana/P2/50|Ana/P2/-30|Bia/0/0"},
        // A typed _ matches only itself; the product filter leaves the adjustment.
        CasoFiltro{"Inicia", "PD.descricao", "Par_", "", "Bia/0/0"},
        CasoFiltro{"Começa com", "PD.descricao", "par", "", "Ana/P1/100|Bia/0/0|Bia/P1/100"},
        CasoFiltro{"Termina", "PD.codigo", "2", "", "Ana/P2/50|Ana/P2/-30|Bia/0/0"},
        CasoFiltro{"Igual", "CCP.nome", "Ana", "", "Ana/P1/100|Ana/P2/50|Ana/P2/-30"},
        CasoFiltro{"Igual", "CCP.codigo", "20", "", "Bia/0/0|Bia/P1/100"},
        // Quoted against the items, a number against the adjustments.
        CasoFiltro{"Maior", "MCOM.fk_grupo_participante", "1", "", "Ana/P2/-30|Bia/0/0"},
        CasoFiltro{"Menor", "MCOM.fk_grupo_participante", "2", "", "Ana/P1/100|Ana/P2/50|Bia/P1/100"},
        CasoFiltro{"Maior", "MCOM.fk_grupo_participante", "1 OR 1=1", "", "<nothing>"},
        // The period is the movement's date for the adjustments.
        CasoFiltro{"Entre", "MN.data_de_emissao", "'2025-03-11'", "'2025-03-31'", "Ana/P2/-30|Bia/0/0"},
        CasoFiltro{"Entre", "MN.data_de_emissao", "'2025-03-01'", "'2025-03-10'", "Ana/P1/100|Ana/P2/50|Bia/P1/100"},
        CasoFiltro{"Contém", "CCG.nome_grupo_participantes", "nor", "", "Ana/P2/-30|Bia/0/0"},
        // The adjustments have no sale, hence no city: the filter leaves them.
        CasoFiltro{"Igual", "Municipio", "Campinas", "", "Ana/P1/100|Ana/P2/50|Bia/0/0|Bia/P1/100"},
        // The participant's code restricts the adjustments too.
        CasoFiltro{"Igual", "CCP.codigo", "10", "", "Ana/P1/100|Ana/P2/50|Ana/P2/-30"},
        // A name compared with a text, in the adjustments as in the items.
        CasoFiltro{"Maior", "CCP.nome", "Az", "", "Bia/0/0|Bia/P1/100"},
        CasoFiltro{"Contém", "MC.nome_do_vendedor", "Cai", "", "Ana/P1/100|Ana/P2/50|Bia/0/0|Bia/P1/100"},
        // The header's seller: the return is Bia's sale; the adjustments have no seller.
        CasoFiltro{"Igual", "MC.codigo_do_vendedor", "20", "", "Ana/P2/-30|Bia/0/0"},
        // Words the report does not know add nothing.
        CasoFiltro{"Diferente", "CCP.nome", "Ana", "", "Ana/P1/100|Ana/P2/50|Ana/P2/-30|Bia/0/0|Bia/P1/100"},
        CasoFiltro{"Parecido", "XX.qualquer", "x", "", "Ana/P1/100|Ana/P2/50|Ana/P2/-30|Bia/0/0|Bia/P1/100"},
        CasoFiltro{"Contém", "XX.qualquer", "x", "", "<nothing>"}));

// Every label of the screen with every word, on each statement of the
// commission reports: a label the statement takes runs, one it does not
// take is refused by name; none reaches the database as a faulty statement.
TEST_F(RelatorioComissaoTest, TodoFiltroDaTelaRodaOuERecusado) {
    struct Rotulo {
        const char* rotulo;
        const char* valor;
        const char* valor2;
    };
    // Two values are given for each label because each one is also run with "Entre".
    const std::vector<Rotulo> rotulos = {
        {"CCP.codigo", "10", "20"},           {"CCP.nome", "Ana", "Bia"},
        {"MC.nome_do_vendedor", "Caio", "Z"}, {"MC.codigo_do_vendedor", "30", "40"},
        {"MCOM.fk_grupo_participante", "1", "2"}, {"CCG.nome_grupo_participantes", "Sul", "Z"},
        {"PD.codigo", "P1", "P2"},            {"PD.codigo_grupo", "01", "02"},
        {"PD.descricao", "Par", "Z"},         {"Municipio", "Campinas", "Z"},
        {"MN.data_de_emissao", "'2025-03-01'", "'2025-03-31'"},
    };
    const char* palavras[] = {"Contém", "Inicia", "Começa com", "Termina", "Maior", "Menor", "Igual", "Entre"};
    using Chamada = std::function<std::shared_ptr<rt::Collection>(const std::shared_ptr<cDPFiltroRelatorio>&)>;
    // Inside this test the name hides the fixture's Relatorio method; the calls go through chama
    // instead.
    struct Relatorio {
        const char* nome;
        Chamada chama;
        // Labels this statement refuses; an empty list means that it takes all eleven.
        std::vector<std::string> recusados;
    };
    // Builds a request holding just the one filter under test, so an earlier combination cannot
    // affect the result.
    const auto pedido = [this](int16_t tipo, const std::shared_ptr<cDPFiltroRelatorio>& filtro) {
        auto p = Pedido(tipo);
        Acrescenta(*p->Filtros(), filtro);
        return p;
    };
    const std::vector<Relatorio> relatorios = {
        {"participantes",
         [&](const auto& f) {
             auto p = pedido(0, f);
             return mapa.ObterRelatorioComissao(p);
         },
         {}},
        {"produtos",
         [&](const auto& f) {
             auto p = pedido(1, f);
             return mapa.ObterRelatorioComissao(p);
         },
         {}},
        {"sem comissão",
         [&](const auto& f) {
             auto p = pedido(0, f);
             return mapa.ObterVendasNaoComissionadas(p);
         },
         {"MCOM.fk_grupo_participante", "CCG.nome_grupo_participantes"}},
        {"listagem",
         [&](const auto& f) {
             // The listing takes the bare collection of filters, not a request that contains one.
             auto c = std::make_shared<rt::Collection>();
             Acrescenta(*c, f);
             return mapa.ObterComissaoVendas(c);
         },
         {"CCP.codigo", "CCP.nome"}},
        {"exportação",
         [&](const auto& f) {
             auto p = pedido(0, f);
             return mapa.ObterDadosVendasComissaoParaArquivo(p);
         },
         {"CCP.codigo", "CCP.nome", "MCOM.fk_grupo_participante", "CCG.nome_grupo_participantes"}},
    };
    // 5 statements x 11 labels x 8 words make 440 calls; the refused labels (2 + 2 + 4) account
    // for 64 of them, the other 376 must run.
    for (const auto& r : relatorios)
        for (const auto& rot : rotulos)
            for (const char* palavra : palavras) {
                const auto filtro = Filtro(palavra, rot.rotulo, rot.valor, rot.valor2);
                const bool recusado =
                    std::find(r.recusados.begin(), r.recusados.end(), rot.rotulo) != r.recusados.end();
                if (recusado) caixas->ExpectInputBox("");
                const auto itens = r.chama(filtro);
                // Names the combination in a failure message, since one test body covers them all.
                const std::string caso = std::string(r.nome) + " " + palavra + " " + rot.rotulo;
                if (recusado) {
                    EXPECT_EQ(itens, nullptr) << caso;
                    // The text must name the label, which tells a deliberate refusal from an error
                    // raised by the database.
                    EXPECT_NE(caixas->LastBox().prompt.find("Filtro não aceito por este relatório: " +
                                                            std::string(rot.rotulo)),
                              std::string::npos)
                        << caso;
                } else {
                    // An accepted filter that matches nothing must still give a collection: null
                    // is kept for refusals and errors.
                    EXPECT_NE(itens, nullptr) << caso;
                }
                EXPECT_EQ(caixas->Pending(), 0u) << caso;
            }
}

// Another store of the same database numbers its sales and returns from 1
// too: its headers never join this store's items.
TEST_F(RelatorioComissaoTest, CabecalhoDeOutraLojaComOMesmoNumero) {
    // Taken before the second store's headers exist, to serve as the reference afterwards.
    const std::string participantes = Relatorio(Pedido(0));
    auto p = Pedido(0);
    // A lambda because the list is read twice, before and after the insert, with the same
    // unfiltered request.
    const auto semComissao = [&] {
        return Cada<dtoRelVendaNaoComissionada>(
            mapa.ObterVendasNaoComissionadas(p),
            [](const dtoRelVendaNaoComissionada& v) {
                return v.NomeCliente + " " + v.Municipio + " q" + Num(v.Quantidade) + " v" + Num(v.Valor);
            },
            0);
    };
    const std::string vendas = semComissao();
    // Pinned to literal rows, so the later comparison cannot pass on two empty lists.
    EXPECT_EQ(vendas, "Cliente B  q4 v40|Cliente A Campinas q3 v75");
    // Headers alone, with the numbers 1 and 2 already used by store 3. A join on the number
    // without the store would find two headers per item and either repeat the rows or show "Outra
    // Loja".
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, codigo_do_cliente, "
              "nome_do_cliente, cidade, uf, data_de_emissao, venda) VALUES (4, 1, 9, 'Outra Loja', 'Santos', 'SP', "
              "'2025-03-10', 'V'); "
              "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, codigo_do_cliente, "
              "nome_do_cliente, cidade, uf, data_de_emissao, venda, codigo_do_vendedor) VALUES (4, 2, 9, "
              "'Outra Loja', 'Santos', 'SP', '2025-03-12', 'A', 20)");
    EXPECT_EQ(Relatorio(Pedido(0)), participantes);
    EXPECT_EQ(semComissao(), vendas);
}

// The other store made the same sales, returns and commissions: none of its
// lines, shares or adjustments reaches this store's report.
TEST_F(RelatorioComissaoTest, OutraLojaComAsMesmasComissoesFicaFora) {
    auto p = Pedido(0);
    // Puts both groupings and the sales without commission into one text, so a single comparison
    // covers the three results.
    const auto tudo = [&] {
        return Relatorio(Pedido(0)) + "\n" + Relatorio(Pedido(1)) + "\n" +
               Cada<dtoRelVendaNaoComissionada>(
                   mapa.ObterVendasNaoComissionadas(p),
                   [](const dtoRelVendaNaoComissionada& v) { return v.NomeCliente + " v" + Num(v.Valor); }, 0);
    };
    // Must be read before the copy below; the figures themselves are pinned by the tests above.
    const std::string soDaLoja = tudo();
    CopiaVendasEComissoesParaOutraLoja();
    EXPECT_EQ(tudo(), soDaLoja);
}

// The return's item 201 is listed as q4 v40, with a positive value, whereas the commission report
// turns the value of a return negative (v-30).
TEST_F(RelatorioComissaoTest, VendasSemComissaoPositivasPorVendedor) {
    auto p = Pedido();
    auto itens = mapa.ObterVendasNaoComissionadas(p);
    EXPECT_EQ(Cada<dtoRelVendaNaoComissionada>(
                  itens,
                  [](const dtoRelVendaNaoComissionada& v) {
                      return std::to_string(v.CodigoFuncionario) + " " + v.NomeFuncionario + " " + v.CodigoProduto +
                             " " + v.DescricaoProduto + " " + v.GrupoProduto + " " + std::to_string(v.CodigoCliente) +
                             " " + v.NomeCliente + " " + v.Municipio + " " + v.UF + " " +
                             rt::Format(rt::Variant(v.DataEmissao), "dd/mm/yyyy") + " " + v.NumeroNota + " q" +
                             Num(v.Quantidade) + " v" + Num(v.Valor);
                  },
                  0),
              "20 Bia P1 Parafuso 01 8 Cliente B  MG 12/03/2025 900 q4 v40|"
              "30 Caio P1 Parafuso 01 7 Cliente A Campinas SP 10/03/2025 501 q3 v75");

    // This list has no participants, so the participant's code is compared with the seller's: 30
    // leaves Caio's line. The filter stays in the request for the next call.
    Acrescenta(*p->Filtros(), Filtro("Igual", "CCP.codigo", "30"));
    EXPECT_EQ(mapa.ObterVendasNaoComissionadas(p)->Count(), 1);
    // No movement in this list: a group filter is refused.
    Acrescenta(*p->Filtros(), Filtro("Igual", "MCOM.fk_grupo_participante", "1"));
    // One refused filter is enough to refuse the whole request, even beside the one accepted just
    // before.
    caixas->ExpectInputBox("");
    EXPECT_EQ(mapa.ObterVendasNaoComissionadas(p), nullptr);
}

}  // namespace
