/*
 * Runs the stock-address movement reports against a seeded test database and compares what they
 * return with literal text. SetUp stores products, two addresses and the March movements; a test
 * then builds a filter, hands it to the mapper and gets a collection back, or null when the report
 * is refused. Static helpers flatten the analytic or synthetic collection into strings, so one
 * comparison covers the rows, their quantities and their grouping. The expected texts depend on
 * the seeded rows, so a change to the seed reaches the expectations of several tests.
 */
#include "RelatoriosEstoqueFixture.h"
#include "MovimentosEnderecoDeMarco.h"

#include <mappers/relatorios/estoque/cMapRelatoriosEnderecoEstoque.h>

#include <domain/produtos/cDPAgrupadorEnderecoEstoque.h>
#include <domain/produtos/cDPFiltrosEnderecoEstoque.h>
#include <domain/produtos/cDPResultadoMovEndEstoque.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The helpers fetch rows by the text keys "1" up to Count(), so they rely on the mapper keying its
// rows from 1 without gaps. They are static and hold no state between calls.
class EnderecoEstoqueMovimentos : public RelatoriosEstoqueTest {
protected:
    // March 2026 at addresses 1 and 2: one movement of each type, an order
    // line that is not open ('O') and a cancelled one ('C', of P4 alone);
    // P3 moved only in April.
    void SetUp() override {
        RelatoriosEstoqueTest::SetUp();
        // P2 alone is in group 02. The filters by group below depend on this: a list with "02"
        // must bring the movements of P2 and no others.
        Produto("P1", 1, "", "01");
        Produto("P2", 2, "", "02");
        Produto("P3", 3, "", "01");
        Produto("P4", 4, "", "01");
        // Both addresses belong to store 3, and their descriptions come back in the rows as
        // "1/Loja" and "2/Deposito". They go in before the movements, which refer to them and to
        // the products.
        Db().Exec("INSERT INTO tb_endereco_estoque (fk_empresa, pk_endereco_estoque, descricao) VALUES (3, 1, "
                  "'Loja'), (3, 2, 'Deposito')");
        Db().Exec(kMovimentosEnderecoDeMarco);
    }

    // Gives a new filter at each call, over the whole of March 2026 as day/month/year text. A test
    // overwrites the fields it needs without touching the filter of another case.
    static std::shared_ptr<cDPFiltrosEnderecoEstoque> Filtro(const std::string& tipo = "ANALÍTICO") {
        auto f = std::make_shared<cDPFiltrosEnderecoEstoque>();
        f->DataInicial = "01/03/2026";
        f->DataFinal = "31/03/2026";
        f->TipoRelatorio = tipo;
        return f;
    }

    // The analytic rows as "type doc date product address quantity",
    // sorted (the list keeps the database's order).
    static std::vector<std::string> Analitico(const rt::Collection& c) {
        std::vector<std::string> r;
        for (int32_t i = 1; i <= c.Count(); ++i) {
            auto m = c.ItemAs<cDPResultadoMovEndEstoque>(rt::Variant(std::to_string(i)));
            // The fields are joined into one line, so a single wrong field shows as one differing
            // string in the failure message. Quantity comes last with its sign, as in "SAIDA ...
            // 1/Loja -3".
            r.push_back(m->TipoMovimentacao + " " + std::to_string(m->NumeroDocumento) + " " + m->Data + " " +
                        m->CodigoProduto + "/" + m->DescricaoProduto + "/" + m->Unidade + " " +
                        std::to_string(m->CodigoEndereco) + "/" + m->DescricaoEndereco + " " + Num(m->Quantidade));
        }
        // Sorting makes the comparison independent of the order the database chose. It also means
        // that this text says nothing about row order or keys.
        std::sort(r.begin(), r.end());
        return r;
    }
    // The types of the analytic rows, sorted and joined.
    static std::string Tipos(const std::shared_ptr<rt::Collection>& c) {
        // A null collection reads "<nada>" and an empty one "", so a test can tell a report that
        // was refused or failed from one that found no movement.
        if (!c) return "<nada>";
        std::vector<std::string> r;
        for (int32_t i = 1; i <= c->Count(); ++i)
            r.push_back(c->ItemAs<cDPResultadoMovEndEstoque>(rt::Variant(std::to_string(i)))->TipoMovimentacao);
        std::sort(r.begin(), r.end());
        std::string t;
        // Repeated types are kept, not merged: two exits would read "SAIDA,SAIDA". The joined text
        // therefore checks the number of rows as well as their types.
        for (const auto& x : r) t += (t.empty() ? "" : ",") + x;
        return t;
    }
    // "codigo descricao (entradas/saidas): item entradas/saidas; …" by key.
    static std::string Sintetico(const rt::Collection& c) {
        std::string r;
        for (int32_t i = 1; i <= c.Count(); ++i) {
            auto g = c.ItemAs<cDPAgrupadorEnderecoEstoque>(rt::Variant(std::to_string(i)));
            if (!r.empty()) r += " | ";
            r += g->Codigo + " " + g->Descricao + " (" + Num(g->TotalEntradas) + "/" + Num(g->TotalSaidas) + "):";
            // The items of a group have keys of their own, starting at "1" again in each group.
            for (int32_t j = 1; j <= g->Itens->Count(); ++j) {
                auto item = g->Itens->ItemAs<cDPResultadoMovEndEstoque>(rt::Variant(std::to_string(j)));
                // An item without a product code comes from the report by product and is shown by
                // its address, as in "1Loja 4/8". With a product code it comes from the report by
                // address, as in "P1Produto P1 4/8".
                r += " " + (item->CodigoProduto.empty() ? std::to_string(item->CodigoEndereco) + item->DescricaoEndereco
                                                         : item->CodigoProduto + item->DescricaoProduto) +
                     " " + Num(item->TotalEntradas) + "/" + Num(item->TotalSaidas);
            }
        }
        return r;
    }
};

// With the period as its one condition, the report must bring one row for each of the seven
// movement types, each with its own document number, date and sign.
TEST_F(EnderecoEstoqueMovimentos, AnaliticoPorTipo) {
    cMapRelatoriosEnderecoEstoque mapa;
    auto filtro = Filtro();
    auto movimentos = mapa.ObterMovimentacoesAnalitico(filtro);
    ASSERT_NE(movimentos, nullptr);
    // Exits negative, an order line in the stock unit (2 x 12); the line not
    // open and the cancelled one never, nor April's entry.
    EXPECT_EQ(Analitico(*movimentos), (std::vector<std::string>{
                                          "ACERTO DE ENDEREÇO 50 05/03/2026 P1/Produto P1/UN 1/Loja -5",
                                          "DEVOLUÇÃO DE COMPRA 200 07/03/2026 P1/Produto P1/UN 2/Deposito -1",
                                          "DEVOLUÇÃO DE VENDA 300 08/03/2026 P2/Produto P2/UN 2/Deposito 2",
                                          "ENTRADA 100 06/03/2026 P1/Produto P1/UN 1/Loja 4",
                                          "PEDIDO ABERTO 400 09/03/2026 P2/Produto P2/UN 2/Deposito -24",
                                          "RESERVA 400 09/03/2026 P2/Produto P2/UN 1/Loja -6",
                                          "SAIDA 200 07/03/2026 P1/Produto P1/UN 1/Loja -3",
                                      }));
    // The sorted text hides the keys, so they are checked apart: seven rows must be keyed 1 to 7
    // in the order the mapper added them.
    EXPECT_EQ(Chaves(*movimentos), "1,2,3,4,5,6,7");
}

// Another store of the database logged the same movements at the same
// addresses: the analytic and both synthetic views are the logged-in
// store's.
TEST_F(EnderecoEstoqueMovimentos, OutraLojaComOsMesmosMovimentosFicaFora) {
    // Joins the analytic rows and both synthetic reports into one text, with new filters and a new
    // mapper at each call. Comparing two such texts covers the three reports at once.
    const auto tudo = [&] {
        cMapRelatoriosEnderecoEstoque mapa;
        auto analitico = Filtro();
        std::string r;
        for (const auto& linha : Analitico(*mapa.ObterMovimentacoesAnalitico(analitico))) r += linha + "\n";
        for (const char* tipo : {"SINTÉTICO POR PRODUTO", "SINTÉTICO POR ENDEREÇO"}) {
            auto f = Filtro(tipo);
            r += Sintetico(*mapa.ObterMovimentacoesSintetico(f)) + "\n";
        }
        return r;
    };
    // This reading must come before the copy. Taken after it, both texts would hold the other
    // store's rows and be equal even if the reports mixed the stores.
    const std::string soDaLoja = tudo();
    CopiaParaOutraLoja({"tb_movimento_endereco_estoque"});
    EXPECT_EQ(tudo(), soDaLoja);
}

// An order line without a conversion factor (or with 0) counts in the
// stock unit as factor 1, instead of dropping its quantity.
TEST_F(EnderecoEstoqueMovimentos, PedidoSemFatorContaComoUm) {
    // Item 5 has a NULL factor and is logged as type 'V', item 6 has factor 0 and is logged as
    // 'R'. They must come out as PEDIDO ABERTO with 3 x 1 = 3 and RESERVA with 2 x 1 = 2, both
    // negative because they are exits.
    Db().Exec("INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, data_de_emissao, "
              "codigo_do_produto, quantidade, fator_conversao) VALUES (5, 3, 403, '2026-03-11', 'P3', 3, NULL), "
              "(6, 3, 404, '2026-03-11', 'P3', 2, 0); "
              "INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_produto, fk_endereco_estoque, "
              "tipo_movimentacao, fk_item_orcamento) VALUES (3, 'P3', 2, 'V', 5), (3, 'P3', 2, 'R', 6)");
    cMapRelatoriosEnderecoEstoque mapa;
    auto filtro = Filtro();
    // The seeded movement of P3 is in April, so in March this filter leaves just the two lines
    // inserted above.
    filtro->CodigoProduto = "P3";
    auto movimentos = mapa.ObterMovimentacoesAnalitico(filtro);
    ASSERT_NE(movimentos, nullptr);
    EXPECT_EQ(Analitico(*movimentos), (std::vector<std::string>{
                                          "PEDIDO ABERTO 403 11/03/2026 P3/Produto P3/UN 2/Deposito -3",
                                          "RESERVA 404 11/03/2026 P3/Produto P3/UN 2/Deposito -2",
                                      }));
}

// Each kind of report and of movement, with and without a document number
// and with each list, runs into a statement the database takes.
TEST_F(EnderecoEstoqueMovimentos, TodaOpcaoRodaSemErroDoBanco) {
    // The empty text stands for no movement type chosen. With it there are eight types, which with
    // eight options and three reports make 192 runs.
    const char* tipos[] = {"", "ACERTO DE ENDEREÇO", "ENTRADA", "SAIDA", "DEVOLUÇÃO DE VENDA", "DEVOLUÇÃO DE COMPRA",
                           "PEDIDO ABERTO", "RESERVA"};
    using Ajuste = std::function<void(cDPFiltrosEnderecoEstoque&)>;
    // Each option changes one field of the filter, or none in the first entry. Its index is
    // printed on failure, so the position in this list tells which option broke.
    const std::vector<Ajuste> opcoes = {
        [](auto&) {},
        [](auto& f) { f.NumeroDocumento = "200"; },
        [](auto& f) { f.CodigoGrupoProduto = "0%"; },
        [](auto& f) { f.CodigoEnderecoEstoque = 1; },
        [](auto& f) { f.CodigoProduto = "P%"; },
        [](auto& f) { f.Produtos->Add(rt::Variant(std::string("P1"))); },
        [](auto& f) { f.Grupos->Add(rt::Variant(std::string("01"))); },
        [](auto& f) { f.Enderecos->Add(rt::Variant(std::string("2"))); },
    };
    for (const char* relatorio : {"ANALÍTICO", "SINTÉTICO POR PRODUTO", "SINTÉTICO POR ENDEREÇO"})
        for (const char* tipo : tipos)
            for (size_t i = 0; i < opcoes.size(); ++i) {
                // Mapper and filter are made anew in each pass, so a list filled by one option
                // does not narrow the next.
                cMapRelatoriosEnderecoEstoque mapa;
                auto filtro = Filtro(relatorio);
                filtro->TipoMovimentacao = tipo;
                opcoes[i](*filtro);
                // One method serves the analytic report and the other serves both synthetic ones,
                // which differ by the filter's TipoRelatorio. The std::string makes this a
                // comparison of text and not of pointers.
                auto r = std::string(relatorio) == "ANALÍTICO" ? mapa.ObterMovimentacoesAnalitico(filtro)
                                                               : mapa.ObterMovimentacoesSintetico(filtro);
                // Null is the sign of failure here. An option that matches no movement returns an
                // empty collection and still passes, because the rows are checked by other tests.
                EXPECT_NE(r, nullptr) << relatorio << " " << tipo << " " << i;
            }
}

// The movement type decides where the number is looked up and does not narrow the rows by itself.
// Number 200 under SAIDA also brings the DEVOLUÇÃO DE COMPRA of that number, and the reverse holds
// too. Number 999 gives an empty collection, not null. Without a number the type is ignored: SAIDA
// with "" brings all seven rows.
TEST_F(EnderecoEstoqueMovimentos, DocumentoPelaTabelaDeOrigem) {
    struct Caso {
        const char* tipo;
        const char* numero;
        const char* tipos;
    } casos[] = {
        {"SAIDA", "200", "DEVOLUÇÃO DE COMPRA,SAIDA"},
        {"DEVOLUÇÃO DE COMPRA", "200", "DEVOLUÇÃO DE COMPRA,SAIDA"},
        {"PEDIDO ABERTO", "400", "PEDIDO ABERTO,RESERVA"},
        {"ENTRADA", "100", "ENTRADA"},
        {"DEVOLUÇÃO DE VENDA", "300", "DEVOLUÇÃO DE VENDA"},
        {"ACERTO DE ENDEREÇO", "50", "ACERTO DE ENDEREÇO"},
        {"ENTRADA", "999", ""},
        // No document condition: the whole period.
        {"VENDA CANCELADA", "200",
         "ACERTO DE ENDEREÇO,DEVOLUÇÃO DE COMPRA,DEVOLUÇÃO DE VENDA,ENTRADA,PEDIDO ABERTO,RESERVA,SAIDA"},
        {"SAIDA", "", "ACERTO DE ENDEREÇO,DEVOLUÇÃO DE COMPRA,DEVOLUÇÃO DE VENDA,ENTRADA,PEDIDO ABERTO,RESERVA,SAIDA"},
    };
    for (const auto& caso : casos) {
        // The cases share one assertion, so the type and number are put in the trace to tell which
        // of them failed.
        SCOPED_TRACE(std::string(caso.tipo) + " " + caso.numero);
        cMapRelatoriosEnderecoEstoque mapa;
        auto filtro = Filtro();
        filtro->TipoMovimentacao = caso.tipo;
        filtro->NumeroDocumento = caso.numero;
        EXPECT_EQ(Tipos(mapa.ObterMovimentacoesAnalitico(filtro)), caso.tipos);
    }
}

// The four cases are a number with other text after its digits, one with a minus sign, a day that
// does not exist in February, and a date in year-month-day order. The last has no document number,
// so the period must be checked even when there is no number to refuse.
TEST_F(EnderecoEstoqueMovimentos, NumeroQueNaoEDigitosEPeriodoInvalidoSaoRecusados) {
    struct Caso {
        const char* numero;
        const char* inicio;
    } casos[] = {{"200 OR 1=1", "01/03/2026"}, {"-1", "01/03/2026"}, {"200", "31/02/2026"}, {"", "2026-03-01"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.numero) + " " + caso.inicio);
        for (const char* tipo : {"ANALÍTICO", "SINTÉTICO POR ENDEREÇO"}) {
            cMapRelatoriosEnderecoEstoque mapa;
            auto filtro = Filtro(tipo);
            filtro->TipoMovimentacao = "SAIDA";
            filtro->NumeroDocumento = caso.numero;
            filtro->DataInicial = caso.inicio;
            // Clearing drops the boxes of the previous pass, so the count of one below speaks of
            // this pass alone. The mapper's message is then met by the empty answer queued here.
            caixas->Clear();
            caixas->ExpectInputBox("");
            EXPECT_EQ(std::string(tipo) == "ANALÍTICO" ? mapa.ObterMovimentacoesAnalitico(filtro)
                                                      : mapa.ObterMovimentacoesSintetico(filtro),
                      nullptr);
            // An ASSERT and not an EXPECT, because the lines below read the last box and need one
            // to be there.
            ASSERT_EQ(caixas->Boxes().size(), 1u);  // reported once, before any query
            EXPECT_EQ(caixas->LastBox().title, "Suporte Técnico");
            // The searched text stops at "ObterMovimentacoes", the part that the names of both
            // methods share, so it fits the analytic and the synthetic message alike.
            EXPECT_NE(caixas->LastBox().prompt.find(std::string("cMapRelatoriosEnderecoEstoque - ObterMovimentacoes")),
                      std::string::npos);
        }
    }
}

// The single codes are matched as patterns: "%2" finds P2, and "0_" finds groups 01 and 02 and so
// all seven rows. A quote inside the pattern stays part of the value, which gives an empty
// collection and neither an error nor the whole period. The lists take exact codes, and the list
// of addresses holds them as text.
TEST_F(EnderecoEstoqueMovimentos, PadroesEListasDoAnalitico) {
    struct Caso {
        const char* nome;
        std::function<void(cDPFiltrosEnderecoEstoque&)> prepara;
        const char* tipos;
    } casos[] = {
        {"produto como padrão", [](cDPFiltrosEnderecoEstoque& f) { f.CodigoProduto = "%2"; },
         "DEVOLUÇÃO DE VENDA,PEDIDO ABERTO,RESERVA"},
        {"padrão com aspa", [](cDPFiltrosEnderecoEstoque& f) { f.CodigoProduto = "P' OR ''='"; }, ""},
        {"grupo como padrão", [](cDPFiltrosEnderecoEstoque& f) { f.CodigoGrupoProduto = "0_"; },
         "ACERTO DE ENDEREÇO,DEVOLUÇÃO DE COMPRA,DEVOLUÇÃO DE VENDA,ENTRADA,PEDIDO ABERTO,RESERVA,SAIDA"},
        {"um endereço", [](cDPFiltrosEnderecoEstoque& f) { f.CodigoEnderecoEstoque = 2; },
         "DEVOLUÇÃO DE COMPRA,DEVOLUÇÃO DE VENDA,PEDIDO ABERTO"},
        {"lista de produtos", [](cDPFiltrosEnderecoEstoque& f) { Adiciona(*f.Produtos, "P1"); },
         "ACERTO DE ENDEREÇO,DEVOLUÇÃO DE COMPRA,ENTRADA,SAIDA"},
        {"lista de grupos", [](cDPFiltrosEnderecoEstoque& f) { Adiciona(*f.Grupos, "02"); },
         "DEVOLUÇÃO DE VENDA,PEDIDO ABERTO,RESERVA"},
        {"lista de endereços", [](cDPFiltrosEnderecoEstoque& f) { Adiciona(*f.Enderecos, "1"); },
         "ACERTO DE ENDEREÇO,ENTRADA,RESERVA,SAIDA"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        cMapRelatoriosEnderecoEstoque mapa;
        auto filtro = Filtro();
        // The case changes one condition of a fresh filter, so the expected types follow from that
        // condition and the March period alone.
        caso.prepara(*filtro);
        EXPECT_EQ(Tipos(mapa.ObterMovimentacoesAnalitico(filtro)), caso.tipos);
    }
}

// At address 1, P1 has 4 in and 5 + 3 = 8 out, and P2 has 1 out, which makes the group's 4/9. At
// address 2, P1 has 1 out and P2 has 2 in and 2 out, which makes 2/3. The report by product adds
// the same figures the other way: P1 is 4/8 plus 0/1, again 4/9.
TEST_F(EnderecoEstoqueMovimentos, SinteticoPorEnderecoEPorProduto) {
    cMapRelatoriosEnderecoEstoque mapa;
    // Exits positive: the adjustment of -5 is an exit of 5, an order line in
    // its own unit (2, not 24); the cancelled line of P4 makes an item of
    // zeros.
    auto filtro = Filtro("SINTÉTICO POR ENDEREÇO");
    auto grupos = mapa.ObterMovimentacoesSintetico(filtro);
    ASSERT_NE(grupos, nullptr);
    EXPECT_EQ(Sintetico(*grupos), "1 Loja (4/9): P1Produto P1 4/8 P2Produto P2 0/1 P4Produto P4 0/0 | "
                                  "2 Deposito (2/3): P1Produto P1 0/1 P2Produto P2 2/2");
    // P3 moved only outside the period: not there, and the keys run on.
    filtro = Filtro("SINTÉTICO POR PRODUTO");
    // The same mapper serves the second report, whose keys must start at 1 again instead of going
    // on from the first.
    grupos = mapa.ObterMovimentacoesSintetico(filtro);
    ASSERT_NE(grupos, nullptr);
    EXPECT_EQ(Sintetico(*grupos), "P1 Produto P1 (4/9): 1Loja 4/8 2Deposito 0/1 | "
                                  "P2 Produto P2 (2/3): 1Loja 0/1 2Deposito 2/2 | P4 Produto P4 (0/0): 1Loja 0/0");
    EXPECT_EQ(Chaves(*grupos), "1,2,3");
    // The document and list conditions hold here too.
    filtro->TipoMovimentacao = "PEDIDO ABERTO";
    // Number 400 belongs to an order line at address 2 and a reservation at address 1, both of P2.
    // The list of addresses then drops the reservation, which leaves one group with one item, 0/2.
    filtro->NumeroDocumento = "400";
    Adiciona(*filtro->Enderecos, "2");
    EXPECT_EQ(Sintetico(*mapa.ObterMovimentacoesSintetico(filtro)), "P2 Produto P2 (0/2): 2Deposito 0/2");
}

}  // namespace
