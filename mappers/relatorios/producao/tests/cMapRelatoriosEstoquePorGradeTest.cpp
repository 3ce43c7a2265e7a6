#include "EstoqueDeGrades.h"
#include "MapeadoresProducaoFixture.h"

#include <mappers/relatorios/producao/cMapRelatoriosEstoquePorGrade.h>

#include <domain/estoque/cDPDetGrade.h>
#include <domain/estoque/cDPEstoqueGrade.h>
#include <domain/estoque/cDPGradeDadosDetCores.h>
#include <domain/estoque/cDPGradeDadosDetCoresItens.h>
#include <domain/estoque/cDPGradeItens.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Date.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The synthetic form of store 3, every grid product listed.
constexpr const char* kGradesDaLoja3 =
    "ADULTO PMG:102 G AZUL -2,103 8 VERDE 0,103 M AZUL 4,101 G AZUL 0,101 M AZUL 3,101 M VERDE 5"
    "|INFANTIL:103 8 VERDE 1,103 M AZUL 0";

// The grid stock of EstoqueDeGrades.h.
class EstoquePorGradeTest : public MapeadoresProducaoTest {
protected:
    void SetUp() override {
        MapeadoresProducaoTest::SetUp();
        Db().Exec(kEstoqueDeGrades);
    }

    struct Pedido {
        std::string tabela = "GRP", filtros = "TODOS", estoque = "TODOS", ordem = "NUMERIC", preco = "ATAC";
        std::vector<std::string> codigos;
        int32_t empresa = 3;
        std::string Caso() const {
            return tabela + " " + filtros + " " + estoque + " " + ordem + " " + preco + " " + std::to_string(empresa);
        }
    };
    // Every list of the stream tests with every stock word, order, company
    // and price of precos.
    static std::vector<Pedido> Pedidos(const std::vector<const char*>& precos) {
        struct Lista {
            const char* tabela;
            const char* filtros;
            std::vector<std::string> codigos;
        };
        const Lista listas[] = {{"GRP", "TODOS", {}},
                                {"GRP", "SELEC", {"1"}},
                                {"GRP", "OMIT", {"1"}},
                                {"PRT", "INIFIN", {"103", "101"}},
                                {"PRT", "SELEC", {"101", "103"}}};
        std::vector<Pedido> pedidos;
        for (const Lista& l : listas)
            for (const char* estoque : {"COM", "SEM", "TODOS", "OUTRA"})
                for (const char* ordem : {"ALFA", "NUMERIC"})
                    for (const char* preco : precos)
                        for (int32_t empresa : {3, 4}) {
                            Pedido p;
                            p.tabela = l.tabela;
                            p.filtros = l.filtros;
                            p.codigos = l.codigos;
                            p.estoque = estoque;
                            p.ordem = ordem;
                            p.preco = preco;
                            p.empresa = empresa;
                            pedidos.push_back(p);
                        }
        return pedidos;
    }
    static std::shared_ptr<rt::Collection> Codigos(const std::vector<std::string>& codigos) {
        auto c = std::make_shared<rt::Collection>();
        for (const auto& codigo : codigos) c->Add(rt::Variant(codigo));
        return c;
    }
    std::shared_ptr<cDPEstoqueGrade> Analitico(cMapRelatoriosEstoquePorGrade& mapa, const Pedido& p,
                                               bool emFluxo = false) {
        rt::Date dia = rt::DateSerial(2024, 7, 1);
        std::string ordem = p.ordem, preco = p.preco, cidade = "Curitiba", tabela = p.tabela, estoque = p.estoque,
                    filtros = p.filtros;
        auto empresa = Empresa();
        empresa->Codigo = p.empresa;
        auto codigos = Codigos(p.codigos);
        return emFluxo ? mapa.ObterRelatorioAnaliticoEstoquePorGradeEmFluxo(dia, ordem, preco, cidade, empresa, tabela,
                                                                            estoque, filtros, codigos)
                       : mapa.ObterRelatorioAnaliticoEstoquePorGrade(dia, ordem, preco, cidade, empresa, tabela,
                                                                     estoque, filtros, codigos);
    }
    // The streamed form from a mapper gone before the report is read.
    std::shared_ptr<cDPEstoqueGrade> AnaliticoEmFluxo(const Pedido& p) {
        cMapRelatoriosEstoquePorGrade mapa;
        return Analitico(mapa, p, true);
    }
    // Every product of the analytic form with all it prints, read as its
    // layout reads a stream: the count first.
    static std::string ProdutosInteiros(const cDPEstoqueGrade& r) {
        std::ostringstream s;
        std::shared_ptr<rt::Collection> produtos = r.Grades();
        if (r.Produtos) {
            const int32_t contados = r.Produtos->Count();
            produtos = ColecaoDasLinhas(*r.Produtos);
            if (contados != produtos->Count()) s << "<contados " << contados << ">";
        }
        for (int32_t i = 1; i <= produtos->Count(); ++i) {
            auto d = produtos->ItemAs<cDPGradeDadosDetCores>(rt::Variant(std::to_string(i)));
            auto p = d->Produto();
            s << (i > 1 ? "|" : "") << p->CodigoProduto << " " << p->DescricaoProduto << " " << p->ReferenciaProduto
              << " " << p->MarcaProduto << " " << p->Categoria << " " << p->QuantidadeTotal << " " << p->PrecoAtacado
              << " " << p->PrecoVarejo << ":";
            for (int32_t j = 1; j <= d->Itens()->Count(); ++j) {
                auto t = d->Itens()->ItemAs<cDPGradeDadosDetCoresItens>(rt::Variant(std::to_string(j)));
                s << (j > 1 ? "," : "") << t->Tamanho << "/" << t->Cor << "=" << t->Quantidade << "/" << t->ValorTotal;
            }
        }
        return s.str();
    }
    std::shared_ptr<cDPEstoqueGrade> Sintetico(const Pedido& p, bool emFluxo = false) {
        rt::Date dia = rt::DateSerial(2024, 7, 1);
        std::string ordem = p.ordem, cidade = "Curitiba", tabela = p.tabela, estoque = p.estoque, filtros = p.filtros;
        auto empresa = Empresa();
        empresa->Codigo = p.empresa;
        auto codigos = Codigos(p.codigos);
        cMapRelatoriosEstoquePorGrade mapa;
        return emFluxo ? mapa.ObterRelatorioEstoquePorGradeEmFluxo(dia, ordem, cidade, empresa, tabela, estoque,
                                                                   filtros, codigos)
                       : mapa.ObterRelatorioEstoquePorGrade(dia, ordem, cidade, empresa, tabela, estoque, filtros,
                                                            codigos);
    }
    // "101:G/AZUL=0,M/AZUL=3|..." per product of the analytic form.
    static std::string Produtos(const cDPEstoqueGrade& r, bool comTamanhos = true) {
        std::ostringstream s;
        for (int32_t i = 1; i <= r.Grades()->Count(); ++i) {
            auto d = r.Grades()->ItemAs<cDPGradeDadosDetCores>(rt::Variant(std::to_string(i)));
            s << (i > 1 ? "|" : "") << d->Produto()->CodigoProduto;
            if (!comTamanhos) continue;
            s << ":";
            for (int32_t j = 1; j <= d->Itens()->Count(); ++j) {
                auto t = d->Itens()->ItemAs<cDPGradeDadosDetCoresItens>(rt::Variant(std::to_string(j)));
                s << (j > 1 ? "," : "") << t->Tamanho << "/" << t->Cor << "=" << t->Quantidade;
            }
        }
        return s.str();
    }
    // "ADULTO PMG:102 G AZUL -2,...|INFANTIL:..." per grade of the synthetic form.
    static std::string Grades(const cDPEstoqueGrade& r) {
        std::ostringstream s;
        for (int32_t i = 1; i <= r.Grades()->Count(); ++i) {
            auto g = r.Grades()->ItemAs<cDPDetGrade>(rt::Variant(std::to_string(i)));
            s << (i > 1 ? "|" : "") << g->DescricaoGrade << ":";
            // A streamed grid's lines, read as its layout reads them: the
            // count first.
            std::shared_ptr<rt::Collection> itens = g->Itens();
            if (g->Linhas) {
                auto linhas = g->Linhas();
                if (!linhas) return "<não abriu>";
                const int32_t contadas = linhas->Count();
                itens = ColecaoDasLinhas(*linhas);
                if (contadas != itens->Count()) s << "<contadas " << contadas << ">";
            }
            for (int32_t j = 1; j <= itens->Count(); ++j) {
                auto t = itens->ItemAs<cDPGradeItens>(rt::Variant(std::to_string(j)));
                s << (j > 1 ? "," : "") << t->CodigoProduto << " " << t->TamanhoProduto << " " << t->CorProduto << " "
                  << t->QuantidadeProduto;
            }
        }
        return s.str();
    }
};

// The list restricts the grid products by group or product code: only
// listed, all but listed, the range (for products the range of their
// subcodes, whichever product is listed first), or none; grid products
// only; by subcode or by name.
TEST_F(EstoquePorGradeTest, FiltrosDaLista) {
    struct Caso {
        const char* tabela;
        const char* filtros;
        std::vector<std::string> codigos;
        const char* ordem;
        const char* esperado;
    };
    for (const Caso& c :
         {Caso{"GRP", "SELEC", {"1"}, "NUMERIC", "102|101"}, Caso{"GRP", "OMIT", {"1"}, "NUMERIC", "103"},
          Caso{"GRP", "INIFIN", {"1", "2"}, "NUMERIC", "102|103|101"},
          Caso{"GRP", "TODOS", {"1"}, "NUMERIC", "102|103|101"},
          Caso{"PRT", "SELEC", {"101", " ", "103"}, "NUMERIC", "103|101"},
          Caso{"PRT", "OMIT", {"101"}, "NUMERIC", "102|103"},
          Caso{"PRT", "INIFIN", {"101", "103"}, "NUMERIC", "103|101"},
          Caso{"PRT", "INIFIN", {"102", "103"}, "NUMERIC", "102|103"},
          Caso{"PRT", "TODOS", {}, "ALFA", "103|102|101"}}) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.filtros);
        cMapRelatoriosEstoquePorGrade mapa;
        Pedido p;
        p.tabela = c.tabela;
        p.filtros = c.filtros;
        p.codigos = c.codigos;
        p.ordem = c.ordem;
        auto r = Analitico(mapa, p);
        ASSERT_TRUE(r);
        EXPECT_EQ(Produtos(*r, false), c.esperado);
    }
}

// Products are written by other programs: 103 (the only one of grade
// INFANTIL) has no group, 102's group 77 is not registered. Both are
// listed, and INFANTIL with them, in both forms; a group listed still
// selects its own products alone.
TEST_F(EstoquePorGradeTest, ProdutoSemGrupoCadastradoEhListado) {
    Db().Exec("UPDATE produto SET codigo_grupo = NULL WHERE codigo = '103'; "
              "UPDATE produto SET codigo_grupo = '77' WHERE codigo = '102'");
    Pedido p;
    auto sintetico = Sintetico(p);
    ASSERT_TRUE(sintetico);
    EXPECT_EQ(Grades(*sintetico), kGradesDaLoja3);
    cMapRelatoriosEstoquePorGrade mapa;
    auto analitico = Analitico(mapa, p);
    ASSERT_TRUE(analitico);
    EXPECT_EQ(Produtos(*analitico, false), "102|103|101");
    p.filtros = "SELEC";
    p.codigos = {"1"};
    auto doGrupo = Analitico(mapa, p);
    ASSERT_TRUE(doGrupo);
    EXPECT_EQ(Produtos(*doGrupo, false), "101");
}

// Each colour of a size shows its own stock in the report's company; 3
// units at wholesale price 10 are valued 30; the product's totals are the
// listed quantity (8) and price x quantity; a second call on the same
// mapper gives the same result.
TEST_F(EstoquePorGradeTest, AnaliticoPorCorETamanho) {
    cMapRelatoriosEstoquePorGrade mapa;
    Pedido p;
    p.tabela = "PRT";
    p.filtros = "SELEC";
    p.codigos = {"101"};
    for (int chamada = 1; chamada <= 2; ++chamada) {
        SCOPED_TRACE(chamada);
        auto r = Analitico(mapa, p);
        ASSERT_TRUE(r);
        EXPECT_EQ(Produtos(*r), "101:G/AZUL=0,M/AZUL=3,M/VERDE=5");
        auto d = r->Grades()->ItemAs<cDPGradeDadosDetCores>(rt::Variant("1"));
        auto azul = d->Itens()->ItemAs<cDPGradeDadosDetCoresItens>(rt::Variant("2"));
        EXPECT_DOUBLE_EQ(azul->ValorTotal, 30);
        EXPECT_DOUBLE_EQ(d->Produto()->QuantidadeTotal, 8);
        EXPECT_DOUBLE_EQ(d->Produto()->PrecoAtacado, 80);
        EXPECT_DOUBLE_EQ(d->Produto()->PrecoVarejo, 120);
        EXPECT_EQ(d->Produto()->Categoria, "ROUPA ADULTA");
        EXPECT_EQ(d->Produto()->DescricaoProduto, "CAMISA");
        EXPECT_EQ(d->Produto()->ReferenciaProduto, "REF1");
        EXPECT_EQ(d->Produto()->MarcaProduto, "ACME");
        EXPECT_EQ(r->CidadeEmpresa, "Curitiba");
        EXPECT_EQ(r->DataRelatorio, rt::DateSerial(2024, 7, 1));
    }
    p.preco = "VAR";
    auto varejo = Analitico(mapa, p);
    ASSERT_TRUE(varejo);
    EXPECT_DOUBLE_EQ(varejo->Grades()
                         ->ItemAs<cDPGradeDadosDetCores>(rt::Variant("1"))
                         ->Itens()
                         ->ItemAs<cDPGradeDadosDetCoresItens>(rt::Variant("2"))
                         ->ValorTotal,
                     45);
    p.empresa = 4;
    auto outra = Analitico(mapa, p);
    ASSERT_TRUE(outra);
    EXPECT_EQ(Produtos(*outra), "101:G/AZUL=0,M/AZUL=50,M/VERDE=0");
}

// The stock word: with stock, without (negative included), every size, and
// any other word none (the product is then left out).
TEST_F(EstoquePorGradeTest, PalavraDoEstoque) {
    struct Caso {
        const char* estoque;
        const char* esperado;
    };
    for (const Caso& c :
         {Caso{"COM", "103:8/VERDE=1,M/AZUL=4|101:M/AZUL=3,M/VERDE=5"}, Caso{"SEM", "102:G/AZUL=-2|101:G/AZUL=0"},
          Caso{"TODOS", "102:G/AZUL=-2|103:8/VERDE=1,M/AZUL=4|101:G/AZUL=0,M/AZUL=3,M/VERDE=5"}, Caso{"com", ""}}) {
        SCOPED_TRACE(c.estoque);
        cMapRelatoriosEstoquePorGrade mapa;
        Pedido p;
        p.estoque = c.estoque;
        auto r = Analitico(mapa, p);
        ASSERT_TRUE(r);
        EXPECT_EQ(Produtos(*r), c.esperado);
    }
}

// The synthetic form lists grade by grade the products that moved in it
// with their sizes; a size the product has only in another grade shows 0
// there; every grade of the company is listed, also without items.
TEST_F(EstoquePorGradeTest, SinteticoPorGrade) {
    Pedido p;
    auto r = Sintetico(p);
    ASSERT_TRUE(r);
    EXPECT_EQ(Grades(*r), kGradesDaLoja3);
    auto adulto = r->Grades()->ItemAs<cDPDetGrade>(rt::Variant("1"));
    EXPECT_EQ(adulto->CategoriaGrade, "ROUPA ADULTA");
    auto item = adulto->Itens()->ItemAs<cDPGradeItens>(rt::Variant("1"));
    EXPECT_EQ(item->DescricaoProduto, "BERMUDA");
    EXPECT_EQ(item->ReferenciaProduto, "REF2");
    EXPECT_DOUBLE_EQ(item->PrecoAtacado, 20);
    EXPECT_DOUBLE_EQ(item->PrecoVarejo, 30);

    p.estoque = "OUTRA";
    auto vazio = Sintetico(p);
    ASSERT_TRUE(vazio);
    EXPECT_EQ(Grades(*vazio), "ADULTO PMG:|INFANTIL:");

    p.estoque = "TODOS";
    p.empresa = 4;
    auto outra = Sintetico(p);
    ASSERT_TRUE(outra);
    EXPECT_EQ(outra->Grades()->Count(), 1);
}

// Each grid's lines streamed from one statement are the lines the
// collection lists, in its order, counted before the first, over blocks of
// two lines: for every list, stock word, order and company.
TEST_F(EstoquePorGradeTest, SinteticoEmFluxoListaAsLinhasDaColecao) {
    LinhasPorBloco(2);
    for (const Pedido& p : Pedidos({"ATAC"})) {
        SCOPED_TRACE(p.Caso());
        auto colecao = Sintetico(p);
        auto fluxo = Sintetico(p, true);
        ASSERT_TRUE(colecao && fluxo);
        EXPECT_EQ(Grades(*fluxo), Grades(*colecao));
        EXPECT_EQ(fluxo->Grades()->ItemAs<cDPDetGrade>(rt::Variant("1"))->Itens()->Count(), 0);
    }
    Pedido todos;
    EXPECT_EQ(Grades(*Sintetico(todos, true)), kGradesDaLoja3);
    LinhasPorBloco(0);
}

// The analytic products streamed from one statement are the products the
// collection lists, with their totals, categories and lines in its order,
// counted before the first, over blocks of two lines (a product's lines
// across two blocks): for every list, stock word, order, price and company.
TEST_F(EstoquePorGradeTest, AnaliticoEmFluxoListaOsProdutosDaColecao) {
    LinhasPorBloco(2);
    const auto compara = [&](const Pedido& p) {
        SCOPED_TRACE(p.Caso());
        cMapRelatoriosEstoquePorGrade mapa;
        auto colecao = Analitico(mapa, p);
        auto fluxo = AnaliticoEmFluxo(p);
        ASSERT_TRUE(colecao && fluxo);
        ASSERT_TRUE(fluxo->Produtos);
        EXPECT_EQ(fluxo->Grades()->Count(), 0);
        EXPECT_EQ(ProdutosInteiros(*fluxo), ProdutosInteiros(*colecao));
        EXPECT_EQ(fluxo->CidadeEmpresa, "Curitiba");
    };
    for (const Pedido& p : Pedidos({"ATAC", "VAR", "NAO"})) compara(p);
    Pedido todos;
    EXPECT_EQ(ProdutosInteiros(*AnaliticoEmFluxo(todos)),
              "102 BERMUDA REF2 ACME ROUPA ADULTA -2 -40 -60:G/AZUL=-2/-40"
              "|103 AGASALHO REF3 KIDS ROUPA INFANTIL 5 200 250:8/VERDE=1/40,M/AZUL=4/160"
              "|101 CAMISA REF1 ACME ROUPA ADULTA 8 80 120:G/AZUL=0/0,M/AZUL=3/30,M/VERDE=5/50");
    // The category is the product's first size's even where the stock word
    // leaves that size out; the total is the listed sizes' alone.
    Db().Exec("UPDATE estoque_tamanho SET quantidade = 0 WHERE id_cadtamanhocaracteristica = 3001");
    Pedido com;
    com.estoque = "COM";
    compara(com);
    EXPECT_EQ(ProdutosInteiros(*AnaliticoEmFluxo(com)),
              "103 AGASALHO REF3 KIDS ROUPA INFANTIL 4 160 200:M/AZUL=4/160"
              "|101 CAMISA REF1 ACME ROUPA ADULTA 8 80 120:M/AZUL=3/30,M/VERDE=5/50");
    LinhasPorBloco(0);
}

// A range of products needs two products found; otherwise no result.
TEST_F(EstoquePorGradeTest, FaixaSemDoisProdutos) {
    caixas->ExpectInputBox("");
    cMapRelatoriosEstoquePorGrade mapa;
    Pedido p;
    p.tabela = "PRT";
    p.filtros = "INIFIN";
    p.codigos = {"101", "999"};
    EXPECT_FALSE(Analitico(mapa, p));
    EXPECT_NE(caixas->LastBox().prompt.find("Os dois produtos da faixa não foram encontrados."), std::string::npos);
}

// Every list table, list filter, stock word, order and price, for both
// stores and both forms: a result, and no statement refused by the
// database.
TEST_F(EstoquePorGradeTest, TodaOpcaoRodaSemErroDoBanco) {
    const std::pair<const char*, std::vector<std::string>> tabelas[] = {{"GRP", {"1", "2"}}, {"PRT", {"101", "103"}}};
    for (const auto& [tabela, codigos] : tabelas)
        for (const char* filtros : {"SELEC", "OMIT", "INIFIN", "TODOS"})
            for (const char* estoque : {"COM", "SEM", "TODOS"})
                for (const char* ordem : {"ALFA", "NUMERIC"})
                    for (const char* preco : {"ATAC", "VAR"})
                        for (int32_t empresa : {3, 4}) {
                            Pedido p;
                            p.tabela = tabela;
                            p.filtros = filtros;
                            p.estoque = estoque;
                            p.ordem = ordem;
                            p.preco = preco;
                            p.codigos = codigos;
                            p.empresa = empresa;
                            const std::string caso = std::string(tabela) + " " + filtros + " " + estoque + " " +
                                                     ordem + " " + preco + " " + std::to_string(empresa);
                            caixas->Clear();
                            cMapRelatoriosEstoquePorGrade mapa;
                            EXPECT_TRUE(Analitico(mapa, p)) << caso;
                            EXPECT_TRUE(Sintetico(p)) << caso;
                            EXPECT_EQ(caixas->Boxes().size(), 0u) << caso;
                        }
}

}  // namespace
