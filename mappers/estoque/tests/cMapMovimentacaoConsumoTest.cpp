#include "MapeadoresEstoqueFixture.h"

#include <mappers/estoque/cMapMovimentacaoConsumo.h>

#include <domain/estoque/cDPItemMovimentacaoConsumo.h>
#include <domain/estoque/cDPMovimentacaoConsumo.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <core/cColecaoMetaDados.h>

#include <ado/Connection.h>
#include <dlg/Dialogs.h>
#include <rt/Date.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

class ConsumoTest : public MapeadoresEstoqueTest {
protected:
    void SetUp() override {
        MapeadoresEstoqueTest::SetUp();
        Db().Exec("DELETE FROM log_senhas; DELETE FROM usuario; DELETE FROM cadastro_unidades; "
                  "INSERT INTO usuario (codigo, nome) VALUES (5, 'Marta'), (6, 'Caio'); "
                  "INSERT INTO cadastro_unidades (codigo, unidade) VALUES (1, 'UN')");
    }
    void ProdutoComUnidade(const std::string& codigo, const std::string& estoque) {
        Produto(codigo, 0, estoque);
        Db().Exec("UPDATE produto SET codigo_unidade = 1 WHERE codigo = " + Db().Literal(codigo));
    }
    static std::shared_ptr<cDPMovimentacaoConsumo> Movimento(
        const std::vector<std::pair<std::string, int>>& itens, int32_t usuario = 5) {
        auto mov = std::make_shared<cDPMovimentacaoConsumo>();
        mov->DataEmissao = rt::DateSerial(2024, 7, 2);
        mov->DPUsuario()->Codigo = usuario;
        mov->DPEmpresa()->Codigo = 3;
        mov->Observacao = "Limpeza d'loja";
        for (const auto& [codigo, quantidade] : itens) {
            auto item = std::make_shared<cDPItemMovimentacaoConsumo>();
            item->DPProduto()->Codigo = codigo;
            item->Quantidade = rt::Currency(quantidade);
            mov->ItemMovimentacaoConsumo()->Add(rt::Variant(rt::ObjectPtr(item)));
        }
        return mov;
    }
    std::string Tabelas() {
        return std::to_string(Db().CountRows("tb_movimentacao_consumo")) + " movimentos, " +
               std::to_string(Db().CountRows("tb_item_movimentacaoconsumo")) + " itens, " +
               std::to_string(Db().CountRows("log_senhas")) + " auditorias";
    }
};

TEST_F(ConsumoTest, SalvaBaixaOEstoqueEExcluiDevolvendoTudo) {
    ProdutoComUnidade("P1", "5");
    ProdutoComUnidade("P2", "10");
    const auto nivel = Nivel();
    auto mov = Movimento({{"P1", 5}, {"P2", 3}});
    cMapMovimentacaoConsumo mapa;
    ASSERT_TRUE(mapa.Inserir(mov));
    EXPECT_EQ(Nivel(), nivel);
    EXPECT_EQ(mov->Identificador, 1);
    EXPECT_EQ(Linhas("SELECT pk_movimentacaoconsumo, data_emissao, fk_usuario, fk_empresa, observacao FROM "
                     "tb_movimentacao_consumo"),
              "1,2024-07-02,5,3,Limpeza d'loja");
    EXPECT_EQ(Linhas("SELECT pk_item, fk_movimentacaoconsumo, fk_produto, quantidade FROM tb_item_movimentacaoconsumo "
                     "ORDER BY pk_item"),
              "1,1,P1,5.0000|2,1,P2,3.0000");
    // Exactly the stock leaves 0.
    EXPECT_EQ(Estoque(), "P1=0.0|P2=7.0");
    EXPECT_EQ(Linhas("SELECT historico || '/' || tela || '/' || codigo_usuario FROM log_senhas"),
              "Lanç. do Movimento Consumo N. 1/Movimento Consumo/5");

    // Item keys are unique over every movement.
    ProdutoComUnidade("P3", "4");
    auto segundo = Movimento({{"P3", 1}}, 6);
    ASSERT_TRUE(mapa.Inserir(segundo));
    EXPECT_EQ(segundo->Identificador, 2);
    EXPECT_EQ(segundo->ItemMovimentacaoConsumo()->ItemAs<cDPItemMovimentacaoConsumo>(rt::Variant(1))->Identificador, 3);

    // The stock changed since: the delete still gives back every quantity.
    Db().Exec("UPDATE estoque SET quantidade = 2 WHERE codigo_do_produto = 'P1'");
    auto carregado = std::make_shared<cDPMovimentacaoConsumo>();
    carregado->Identificador = 1;
    carregado->DPEmpresa()->Codigo = 3;
    carregado->DPUsuario()->Codigo = 5;
    carregado->ItemMovimentacaoConsumo(mapa.obtenhaItensConsumo(carregado));
    ASSERT_EQ(carregado->ItemMovimentacaoConsumo()->Count(), 2);
    ASSERT_TRUE(mapa.Excluir(carregado));
    EXPECT_EQ(Estoque(), "P1=7.0|P2=10.0|P3=3.0");
    EXPECT_EQ(Linhas("SELECT pk_movimentacaoconsumo FROM tb_movimentacao_consumo"), "2");
    EXPECT_EQ(Linhas("SELECT pk_item FROM tb_item_movimentacaoconsumo"), "3");
    EXPECT_EQ(Valor("SELECT historico FROM log_senhas WHERE historico LIKE 'Exclus%'"),
              "Exclusão do Movimento Consumo N. 1");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Store 4's movement (its stock and items replicated here) is neither
// listed nor deleted from store 3: a delete naming its number as store 3's
// fails whole, and no stock goes back to store 3.
TEST_F(ConsumoTest, OMovimentoDeOutraLojaNaoEListadoNemExcluido) {
    ProdutoComUnidade("P1", "10");
    CopiaParaOutraLoja({"estoque"});
    Db().Exec("INSERT INTO tb_movimentacao_consumo (pk_movimentacaoconsumo, fk_empresa, fk_usuario, data_emissao) "
              "VALUES (50, 4, 5, '2024-07-01'); INSERT INTO tb_item_movimentacaoconsumo (pk_item, "
              "fk_movimentacaoconsumo, fk_produto, quantidade) VALUES (500, 50, 'P1', 3)");
    testsupport::StoreChangeRecorder loja4(Db(), {"tb_movimentacao_consumo", "estoque"}, kOutraLoja);
    cMapMovimentacaoConsumo mapa;
    auto pedido = std::make_shared<dtoTelasConsulta>();
    EXPECT_EQ(mapa.obtenhaMovimentoConsumo(pedido), nullptr);

    auto alheio = Movimento({{"P1", 3}});
    alheio->Identificador = 50;
    alheio->ItemMovimentacaoConsumo()->ItemAs<cDPItemMovimentacaoConsumo>(rt::Variant(1))->Identificador = 500;
    EXPECT_FALSE(mapa.Excluir(alheio));
    EXPECT_EQ(Estoque(), "P1=10.0");
    EXPECT_EQ(Tabelas(), "1 movimentos, 1 itens, 0 auditorias");
    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
}

TEST_F(ConsumoTest, EstoqueMenorQueOConsumoNaoSalvaNada) {
    ProdutoComUnidade("P1", "10");
    ProdutoComUnidade("P2", "5");
    auto mov = Movimento({{"P1", 2}, {"P2", 6}});
    EXPECT_FALSE(cMapMovimentacaoConsumo().Inserir(mov));
    EXPECT_EQ(Estoque(), "P1=10.0|P2=5.0");
    EXPECT_EQ(Tabelas(), "0 movimentos, 0 itens, 0 auditorias");
    // The keys of the failed save go back, so saving again inserts again.
    EXPECT_EQ(mov->Identificador, 0);
    EXPECT_EQ(mov->ItemMovimentacaoConsumo()->ItemAs<cDPItemMovimentacaoConsumo>(rt::Variant(1))->Identificador, 0);
    // A product without a stock row is refused the same way.
    auto semLinha = Movimento({{"P9", 1}});
    EXPECT_FALSE(cMapMovimentacaoConsumo().Inserir(semLinha));
    EXPECT_EQ(Tabelas(), "0 movimentos, 0 itens, 0 auditorias");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ConsumoTest, FalhaEmQualquerEscritaDesfazTudo) {
    ProdutoComUnidade("P1", "10");
    auto salvo = Movimento({{"P1", 2}});
    ASSERT_TRUE(cMapMovimentacaoConsumo().Inserir(salvo));
    const std::string antes = Tabelas() + " " + Estoque();
    struct Caso {
        const char* tabela;
        const char* evento;
        bool exclusao;
    } casos[] = {
        {"tb_movimentacao_consumo", "INSERT", false}, {"tb_item_movimentacaoconsumo", "INSERT", false},
        {"estoque", "UPDATE", false},                 {"log_senhas", "INSERT", false},
        {"tb_item_movimentacaoconsumo", "DELETE", true}, {"estoque", "UPDATE", true},
        {"tb_movimentacao_consumo", "DELETE", true},  {"log_senhas", "INSERT", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.tabela) + " " + caso.evento);
        Falha(caso.tabela, caso.evento);
        caixas->ExpectInputBox("");
        cMapMovimentacaoConsumo mapa;
        if (caso.exclusao) {
            auto mov = Movimento({{"P1", 2}});
            mov->Identificador = salvo->Identificador;
            mov->ItemMovimentacaoConsumo()->ItemAs<cDPItemMovimentacaoConsumo>(rt::Variant(1))->Identificador =
                salvo->ItemMovimentacaoConsumo()->ItemAs<cDPItemMovimentacaoConsumo>(rt::Variant(1))->Identificador;
            EXPECT_FALSE(mapa.Excluir(mov));
        } else {
            auto mov = Movimento({{"P1", 3}});
            EXPECT_FALSE(mapa.Inserir(mov));
        }
        SemFalha();
        EXPECT_EQ(Tabelas() + " " + Estoque(), antes);
    }
}

TEST_F(ConsumoTest, DuasEstacoesAoMesmoTempoNuncaDeixamEstoqueNegativo) {
    ProdutoComUnidade("P1", "5");
    // The other workstation's consumption of 3 holds the row until it
    // commits; ours of 3 then finds only 2.
    ado::Connection outra(Db().OdbcConnectionString());
    outra.Open();
    outra.BeginTrans();
    outra.Execute("UPDATE estoque SET quantidade = quantidade - 3 WHERE empresa = 3 AND codigo_do_produto = 'P1' "
                  "AND quantidade >= 3");
    std::thread confirma([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        outra.CommitTrans();
    });
    auto mov = Movimento({{"P1", 3}});
    const bool salvou = cMapMovimentacaoConsumo().Inserir(mov);
    confirma.join();
    EXPECT_FALSE(salvou);
    EXPECT_EQ(Estoque(), "P1=2.0");
    EXPECT_EQ(Tabelas(), "0 movimentos, 0 itens, 0 auditorias");
}

TEST_F(ConsumoTest, DuasEstacoesSalvandoTomamChavesDistintas) {
    ProdutoComUnidade("P1", "50");
    // The other workstation is saving movement 1 with item 1 and holds the
    // next codes until it commits.
    ado::Connection outra(Db().OdbcConnectionString());
    outra.Open();
    outra.BeginTrans();
    outra.Execute("SELECT pg_advisory_xact_lock(hashtext('codigo:tb_movimentacao_consumo'))");
    outra.Execute("INSERT INTO tb_movimentacao_consumo (pk_movimentacaoconsumo, fk_empresa, fk_usuario) "
                  "VALUES (1, 3, 6)");
    outra.Execute("INSERT INTO tb_item_movimentacaoconsumo (pk_item, fk_movimentacaoconsumo, fk_produto, quantidade) "
                  "VALUES (1, 1, 'P1', 1)");
    std::thread confirma([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        outra.CommitTrans();
    });
    auto mov = Movimento({{"P1", 2}});
    const bool salvou = cMapMovimentacaoConsumo().Inserir(mov);
    confirma.join();
    EXPECT_TRUE(salvou);
    EXPECT_EQ(mov->Identificador, 2);
    EXPECT_EQ(Linhas("SELECT pk_item, fk_movimentacaoconsumo FROM tb_item_movimentacaoconsumo ORDER BY 1"),
              "1,1|2,2");
}

TEST_F(ConsumoTest, ListaPelaCondicaoDaTelaEItens) {
    ProdutoComUnidade("P1", "50");
    ProdutoComUnidade("P2", "50");
    cMapMovimentacaoConsumo mapa;
    for (int32_t usuario : {6, 5, 6}) {
        auto mov = Movimento({{"P2", 1}, {"P1", 2}}, usuario);
        ASSERT_TRUE(mapa.Inserir(mov));
    }
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metadados;
    mapa.preencheComboPesquisaMovimento(campos, metadados);
    ASSERT_EQ(metadados.size(), 3u);

    auto lista = [&](std::shared_ptr<cCondicao> condicao) {
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Condicao = std::move(condicao);
        auto colecao = mapa.obtenhaMovimentoConsumo(dto);
        if (!colecao) return std::string("<nada>");
        std::string r;
        for (int i = 1; i <= colecao->Count(); ++i) {
            auto m = colecao->ItemAs<cDPMovimentacaoConsumo>(rt::Variant(std::to_string(i)));
            r += (i > 1 ? "|" : "") + std::to_string(m->ChaveColecao) + ":" + std::to_string(m->Identificador) + "," +
                 m->DPUsuario()->Nome + "," + std::to_string(m->DPEmpresa()->Codigo);
        }
        return r;
    };
    EXPECT_EQ(lista(nullptr), "1:1,Caio,3|2:2,Marta,3|3:3,Caio,3");
    EXPECT_EQ(lista(campos->CondicaoCriterio("Responsável", "Igual", "6")), "1:1,Caio,3|2:3,Caio,3");
    EXPECT_EQ(lista(campos->CondicaoCriterio("Identificador", "Termina", "3")), "1:3,Caio,3");
    EXPECT_EQ(lista(campos->CondicaoCriterio("Data Emissão", "Igual", "03/07/2024")), "<nada>");
    // A condition over another table's column is refused before it runs.
    caixas->ExpectInputBox("");
    EXPECT_EQ(lista(cColecaoMetaDados::CondicaoFixa("US.senha", cCondicao::Operador::Igual,
                                                    cCondicao::Comparacao::Texto, "x")),
              "<nada>");

    // A movement whose user is no longer registered shows the code it keeps.
    Db().Exec("DELETE FROM usuario WHERE codigo = 5");
    {
        auto dto = std::make_shared<dtoTelasConsulta>();
        auto colecao = mapa.obtenhaMovimentoConsumo(dto);
        ASSERT_TRUE(colecao);
        ASSERT_EQ(colecao->Count(), 3);
        auto m = colecao->ItemAs<cDPMovimentacaoConsumo>(rt::Variant(std::string("2")));
        EXPECT_EQ(m->DPUsuario()->Codigo, 5);
        EXPECT_EQ(m->DPUsuario()->Nome, "");
    }

    auto mov = std::make_shared<cDPMovimentacaoConsumo>();
    mov->Identificador = 2;
    auto itens = mapa.obtenhaItensConsumo(mov);
    ASSERT_TRUE(itens);
    std::string lidos;
    for (int i = 1; i <= itens->Count(); ++i) {
        auto item = itens->ItemAs<cDPItemMovimentacaoConsumo>(rt::Variant(std::to_string(i)));
        lidos += std::to_string(item->Identificador) + "," + item->DPProduto()->Codigo + "," +
                 item->DPProduto()->Descricao + "," + item->DPProduto()->DPUnidade()->Unidade + "," +
                 rt::CStr(rt::Variant(item->Quantidade)) + " ";
    }
    EXPECT_EQ(lidos, "3,P2,Produto P2,UN,1 4,P1,Produto P1,UN,2 ");
    mov->Identificador = 99;
    EXPECT_FALSE(mapa.obtenhaItensConsumo(mov));
}

}  // namespace
