#include <mappers/relatorios/analise/cMapVariacaoVendas.h>

#include "MapeadoresAnaliseFixture.h"

#include <mappers/caixa/ValoresCaixa.h>

#include <domain/relatorios/cDPFiltrosVariacaoVendas.h>
#include <domain/relatorios/cDPVariacaoVendasAgrupador.h>
#include <domain/relatorios/cDPVariacaoVendasItem.h>

#include <rt/Date.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Six clients; the sales are days back from today ('S' unless said):
//   1 Ana    seller 7, group 2, Curitiba PR, region 4, route 8, "  centro "   -10: 300, -100: 500
//   2 Bruno  no seller, group, city, region or route, SP, district ""       -60: 200
//   3 Carla  seller 7, group 2, Londrina PR, region 4, "Centro"              never
//   4 Davi   inactive, seller 7, Curitiba PR, route 8, no district           -5: 50
//   5 Edu    seller 9, group 2, SC, region 4, route 8, "Vila Nova"           -3: 80 ('D'), -90: 40
//   6 Fábio  inactive, seller 9, SC, "Vila Nova"                            never
class VariacaoVendasTest : public MapeadoresAnaliseTest {
protected:
    void SetUp() override {
        MapeadoresAnaliseTest::SetUp();
        Db().Exec(
            "INSERT INTO funcionario (codigo, nome) VALUES (7, 'Carlos'), (9, 'Zeca'); "
            "INSERT INTO grupo_clientes (codigo, descricao) VALUES (2, 'Atacado'); "
            "INSERT INTO cadastro_cidades (codigo, cidade) VALUES (100, 'Curitiba'), (101, 'Londrina'); "
            "INSERT INTO cadastro_regioes (codigo, descricao) VALUES (4, 'Sul'); "
            "INSERT INTO cadastro_rotas (codigo, descricao) VALUES (8, 'rota norte'); "
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, contatos, telefone, data_nascimento, "
            "codigo_vendedor, codigo_grupo_cliente, codigo_cidade, uf, codigo_regiao, codigo_rota, bairro, "
            "inativo, cgc) VALUES "
            "(1, 'Ana', 'Ana Modas', 'falar com Ana', '4133330000', '1980-07-09', 7, 2, 100, 'PR', 4, 8, "
            "'  centro ', 0, '333'), "
            "(2, 'Bruno', 'Bruno', '', '', NULL, 0, 0, 0, 'SP', 0, 0, '', 0, '111'), "
            "(3, 'Carla', 'Carla', '', '', NULL, 7, 2, 101, 'PR', 4, 0, 'Centro', 0, '222'), "
            "(4, 'Davi', 'Davi', '', '', NULL, 7, 0, 100, 'PR', 0, 8, NULL, 1, '444'), "
            "(5, 'Edu', 'Edu', '', '', NULL, 9, 2, 0, 'SC', 4, 8, 'Vila Nova', 0, '000'), "
            "(6, 'Fábio', 'Fábio', '', '', NULL, 9, 0, 0, 'SC', 0, 0, 'Vila Nova', 1, '555')");
        Compra(1, 1, -10, 300);
        Compra(2, 1, -100, 500);
        Compra(3, 2, -60, 200);
        Compra(4, 4, -5, 50);
        Compra(5, 5, -3, 80, "D");
        Compra(6, 5, -90, 40);
    }
    void Compra(int sequencia, int cliente, int dias, double total, const std::string& saidaDev = "S") {
        Db().Exec(
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, codigo_do_cliente, "
            "data_de_emissao, total_da_nota, saida_dev) VALUES (3, " +
            N(sequencia) + ", " + N(cliente) + ", current_date + " + N(dias) + ", " + N(total) + ", '" + saidaDev +
            "')");
    }
    static std::string DiaAtras(int dias) { return DataCurta(rt::DateAdd("d", -dias, rt::Today())); }

    std::shared_ptr<cDPFiltrosVariacaoVendas> Filtro(int16_t analise, const std::string& agrupar) {
        auto f = std::make_shared<cDPFiltrosVariacaoVendas>();
        f->Analise = analise;
        f->QtdDias = 30;
        f->DataInicial = DiaAtras(45);
        f->DataFinal = DiaAtras(0);
        f->AgruparPor = agrupar;
        f->OrdenarPor = "Código";
        return f;
    }
    // The groups as "key:Codigo:Nome[clients]".
    std::string Grupos(std::shared_ptr<cDPFiltrosVariacaoVendas> f) {
        auto r = cMapVariacaoVendas().ObterVariacaoVendas(f);
        if (!r) return "<nada>";
        // The keys are row numbers of the group list, in order.
        std::string s;
        int achados = 0;
        for (int chave = 1; chave <= 20; ++chave) {
            if (!r->Exists(std::to_string(chave))) continue;
            auto g = r->ItemAs<cDPVariacaoVendasAgrupador>(rt::Variant(std::to_string(chave)));
            s += (achados++ ? " " : "") + std::to_string(chave) + ":" + g->Codigo + ":" + g->Nome + "[" +
                 Clientes(g->Itens) + "]";
        }
        EXPECT_EQ(achados, r->Count());
        return s;
    }
    static std::string Clientes(const std::shared_ptr<rt::Collection>& itens) {
        std::string s;
        for (int j = 1; j <= itens->Count(); ++j)
            s += (j > 1 ? "," : "") + std::to_string(Item<cDPVariacaoVendasItem>(itens, j)->Codigo);
        return s;
    }
    std::shared_ptr<cDPVariacaoVendasItem> ClienteDoGrupo(std::shared_ptr<cDPFiltrosVariacaoVendas> f, int grupo,
                                                          int i) {
        auto r = cMapVariacaoVendas().ObterVariacaoVendas(f);
        return Item<cDPVariacaoVendasItem>(r->ItemAs<cDPVariacaoVendasAgrupador>(rt::Variant(grupo))->Itens, i);
    }
};

// Clients who did not buy in the last 30 days (a 'D' header is no
// purchase) under every grouping, each with its "SEM ..." group; groups
// are keyed by their row in the group list, the dropped ones skipped.
TEST_F(VariacaoVendasTest, AgrupamentosComGrupoSem) {
    struct {
        const char* agrupar;
        const char* esperado;
    } casos[] = {
        {"Vendedor", "1:0:SEM VENDEDOR[2] 3:9:Zeca[5]"},
        {"Grupo de Clientes", "1:0:SEM GRUPO[2] 2:2:Atacado[5]"},
        {"Cidade", "1:0:SEM CIDADE[2,5]"},
        {"Estado", "2::SC[5] 3::SP[2]"},
        {"Região", "1:0:SEM REGIÃO[2] 2:4:Sul[5]"},
        {"Rota", "1:0:SEM ROTA[2] 2:8:ROTA NORTE[5]"},
        {"Bairro", "2::SEM BAIRRO[2] 3::VILA NOVA[5]"},
    };
    for (const auto& c : casos) {
        auto f = Filtro(3, c.agrupar);
        f->MostrarInativos = true;
        EXPECT_EQ(Grupos(f), c.esperado) << c.agrupar;
    }
}

// Analysis 0: the buyers of the period (every header counts); inactive
// clients on request only.
TEST_F(VariacaoVendasTest, CompraramNoPeriodo) {
    auto f = Filtro(0, "Vendedor");
    EXPECT_EQ(Grupos(f), "2:7:Carlos[1] 3:9:Zeca[5]");
    auto ana = ClienteDoGrupo(f, 1, 1);
    EXPECT_EQ(ana->Nome, "Ana");
    EXPECT_EQ(ana->Telefone, "4133330000");
    EXPECT_EQ(ana->Aniversario, "09/07");
    EXPECT_TRUE(ana->Ativo);
    EXPECT_EQ(ana->ValorMaiorCompra, 300);  // the sale of -100 days is outside the period
    EXPECT_EQ(ana->ValorUltimaCompra, 300);
    EXPECT_EQ(ana->DataUltimaCompra, DiaAtras(10));
    EXPECT_EQ(ana->QtdDias, 10);
    EXPECT_EQ(ana->NomeFantasia, "");
    EXPECT_EQ(ClienteDoGrupo(f, 2, 1)->ValorMaiorCompra, 80);
    f->MostrarInativos = true;
    EXPECT_EQ(Grupos(f), "2:7:Carlos[1,4] 3:9:Zeca[5]");
    EXPECT_FALSE(ClienteDoGrupo(f, 1, 2)->Ativo);
    f->MostrarDadosAdicionais = true;
    EXPECT_EQ(ClienteDoGrupo(f, 1, 1)->NomeFantasia, "Ana Modas");
    EXPECT_EQ(ClienteDoGrupo(f, 1, 1)->Observacoes, "falar com Ana");
}

// Analysis 1: active clients who never bought, whatever MostrarInativos;
// a header without a client (a counter sale) hides nobody.
TEST_F(VariacaoVendasTest, NuncaCompraram) {
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, codigo_do_cliente, "
              "data_de_emissao, total_da_nota, saida_dev) VALUES (3, 99, NULL, current_date, 10, 'S')");
    auto f = Filtro(1, "Cidade");
    f->MostrarInativos = true;
    EXPECT_EQ(Grupos(f), "3:101:Londrina[3]");
    auto carla = ClienteDoGrupo(f, 1, 1);
    EXPECT_EQ(carla->ValorMaiorCompra, 0);
    EXPECT_EQ(carla->DataUltimaCompra, "");
    EXPECT_EQ(carla->QtdDias, 0);
}

// Analysis 2 by district: "  centro " is the group "CENTRO"; largest and
// last purchase over all the client's headers.
TEST_F(VariacaoVendasTest, CompraramNosUltimosDiasPorBairro) {
    auto f = Filtro(2, "Bairro");
    EXPECT_EQ(Grupos(f), "1::CENTRO[1]");
    auto ana = ClienteDoGrupo(f, 1, 1);
    EXPECT_EQ(ana->ValorMaiorCompra, 500);
    EXPECT_EQ(ana->ValorUltimaCompra, 300);
    EXPECT_EQ(ana->QtdDias, 10);
    f->MostrarInativos = true;
    EXPECT_EQ(Grupos(f), "1::CENTRO[1] 2::SEM BAIRRO[4]");
    // A state list by city: only the states of those cities.
    auto estados = Filtro(2, "Estado");
    estados->MostrarInativos = true;
    estados->Cidades->Add(rt::Variant("100"));
    EXPECT_EQ(Grupos(estados), "1::PR[1,4]");
}

TEST_F(VariacaoVendasTest, Ordenacoes) {
    auto f = Filtro(3, "Cidade");
    const std::pair<const char*, const char*> casos[] = {{"Código", "1:0:SEM CIDADE[2,5]"},
                                                         {"Razão Social", "1:0:SEM CIDADE[2,5]"},
                                                         {"CNPJ/CPF", "1:0:SEM CIDADE[5,2]"}};
    for (auto [ordem, esperado] : casos) {
        f->OrdenarPor = ordem;
        EXPECT_EQ(Grupos(f), esperado) << ordem;
    }
}

// The simplified form: every client of the analysis, no groups, no last
// purchase value.
TEST_F(VariacaoVendasTest, Simplificado) {
    auto f = Filtro(2, "Vendedor");
    f->ConsultaBasica = true;
    f->MostrarInativos = true;
    auto r = cMapVariacaoVendas().ObterVariacaoVendasSimplificado(f);
    ASSERT_TRUE(r);
    EXPECT_EQ(Clientes(r), "1,4");
    EXPECT_EQ(Item<cDPVariacaoVendasItem>(r, 1)->ValorUltimaCompra, 0);
    EXPECT_EQ(Item<cDPVariacaoVendasItem>(r, 1)->ValorMaiorCompra, 500);
}

// A grouping word outside the seven or a period that is no date: nothing,
// reported.
// Another store of the database keeps sales of the same clients under the
// same sequences: who bought, when last, for how much and who never bought
// are the logged-in store's.
TEST_F(VariacaoVendasTest, OutraLojaNaoMudaQuemCompraNemQuando) {
    const auto analises = [&] {
        std::string r;
        for (int16_t analise : {0, 1, 2, 3}) {
            auto f = Filtro(analise, "Vendedor");
            r += std::to_string(analise) + ": " + Grupos(f);
            auto itens = cMapVariacaoVendas().ObterVariacaoVendasSimplificado(f);
            for (int i = 1; itens && i <= itens->Count(); ++i) {
                auto c = Item<cDPVariacaoVendasItem>(itens, i);
                r += " " + std::to_string(c->Codigo) + "/" + c->DataUltimaCompra + "/" + F(c->ValorMaiorCompra) +
                     "/" + F(c->ValorUltimaCompra);
            }
            r += "\n";
        }
        return r;
    };
    const std::string soDaLoja = analises();
    CopiaParaOutraLoja({"movimento_cabecalho_nota_fiscal_saida"});
    // And a sale of the other store alone: to Carla, who never bought here.
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, codigo_do_cliente, "
              "data_de_emissao, total_da_nota, saida_dev) VALUES (4, 9, 3, current_date - 2, 900, 'S')");
    EXPECT_EQ(analises(), soDaLoja);
}

TEST_F(VariacaoVendasTest, RecusasRelatadas) {
    caixas->ExpectInputBox("");
    EXPECT_EQ(Grupos(Filtro(0, "Bairros")), "<nada>");
    auto f = Filtro(0, "Vendedor");
    f->DataInicial = "30/02/2024";
    caixas->ExpectInputBox("");
    EXPECT_EQ(Grupos(f), "<nada>");
}

// Every grouping word, analysis, order, flag and list, with store 4's sale
// headers beside store 3's: a result, and no statement refused by the
// database.
TEST_F(VariacaoVendasTest, TodaOpcaoRodaSemErroDoBanco) {
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, codigo_do_cliente, "
              "data_de_emissao, total_da_nota, saida_dev) VALUES (4, 1, 3, current_date - 2, 70, 'S'), "
              "(4, 6, 5, current_date - 90, 45, 'D')");
    using F = cDPFiltrosVariacaoVendas;
    const std::vector<std::pair<const char*, std::function<void(F&)>>> opcoes = {
        {"nenhuma", [](F&) {}},
        {"MostrarInativos", [](F& f) { f.MostrarInativos = true; }},
        {"MostrarDadosAdicionais", [](F& f) { f.MostrarDadosAdicionais = true; }},
        {"ConsultaBasica", [](F& f) { f.ConsultaBasica = true; }},
        {"todas as marcas",
         [](F& f) {
             f.MostrarInativos = true;
             f.MostrarDadosAdicionais = true;
             f.ConsultaBasica = true;
         }},
        {"Vendedores", [](F& f) { f.Vendedores->Add(rt::Variant("7")); }},
        {"GruposClientes", [](F& f) { f.GruposClientes->Add(rt::Variant("2")); }},
        {"Cidades", [](F& f) { f.Cidades->Add(rt::Variant("100")); }},
        {"Estados", [](F& f) { f.Estados->Add(rt::Variant("PR")); }},
        {"Regioes", [](F& f) { f.Regioes->Add(rt::Variant("4")); }},
        {"QtdDias 0", [](F& f) { f.QtdDias = 0; }},
    };
    for (const char* agrupar : {"Vendedor", "Grupo de Clientes", "Cidade", "Estado", "Região", "Rota", "Bairro"})
        for (int16_t analise = 0; analise <= 3; ++analise)
            for (const char* ordem : {"Código", "Razão Social", "CNPJ/CPF", ""})
                for (const auto& [nome, ajusta] : opcoes) {
                    auto f = Filtro(analise, agrupar);
                    f->OrdenarPor = ordem;
                    ajusta(*f);
                    const std::string caso =
                        std::string(agrupar) + " " + std::to_string(analise) + " '" + ordem + "' " + nome;
                    caixas->Clear();
                    EXPECT_NE(cMapVariacaoVendas().ObterVariacaoVendas(f), nullptr) << caso;
                    EXPECT_NE(cMapVariacaoVendas().ObterVariacaoVendasSimplificado(f), nullptr) << caso;
                    EXPECT_EQ(caixas->Boxes().size(), 0u) << caso;
                }
}

class InativarClientesTest : public VariacaoVendasTest {
protected:
    int32_t Inativar(std::initializer_list<const char*> codigos, bool inativar) {
        auto c = std::make_shared<rt::Collection>();
        for (auto codigo : codigos) c->Add(rt::Variant(codigo));
        rt::Variant v(inativar);
        return cMapVariacaoVendas().InativarClientes(c, v);
    }
    std::string Inativos() { return Linhas("SELECT codigo FROM cliente WHERE inativo = 1 ORDER BY codigo"); }
};

// The count of codes whose row changed; a code that is no number refuses
// the whole call before anything changes; a failed statement undoes all.
TEST_F(InativarClientesTest, Contagens) {
    EXPECT_EQ(Inativar({}, true), 0);
    EXPECT_EQ(Inativar({"1", "3", "999"}, true), 2);
    EXPECT_EQ(Inativos(), "1|3|4|6");
    caixas->ExpectInputBox("");
    EXPECT_EQ(Inativar({"4", "abc"}, false), 0);
    EXPECT_EQ(Inativos(), "1|3|4|6");
    EXPECT_EQ(Inativar({"1", "3", "4"}, false), 3);
    EXPECT_EQ(Inativos(), "6");
    // The update of client 3 fails at the database.
    Db().Exec(
        "CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.codigo = 3 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$; "
        "CREATE TRIGGER falha_injetada BEFORE UPDATE ON cliente FOR EACH ROW EXECUTE FUNCTION falha_injetada()");
    caixas->ExpectInputBox("");
    EXPECT_EQ(Inativar({"1", "3"}, true), 0);
    EXPECT_EQ(Inativos(), "6");
}

}  // namespace
