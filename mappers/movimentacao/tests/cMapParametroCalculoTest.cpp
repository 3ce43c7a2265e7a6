#include "MapeadoresMovimentacaoFixture.h"

#include <mappers/movimentacao/cMapItemPedidoCompra.h>
#include <mappers/movimentacao/cMapNotasFiscais.h>
#include <mappers/movimentacao/cMapParametroCalculo.h>
#include <mappers/movimentacao/cMapPedidoCompra.h>
#include <mappers/movimentacao/cMapPrazo.h>
#include <mappers/movimentacao/cMapTributoItem.h>

#include <core/cColecaoMetaDados.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>

#include <string>

#include <gmock/gmock.h>

namespace {

class PartesDoMovimentoTest : public MapeadoresMovimentacaoTest {
protected:
    // "chave:tributo/parametro=valor" of a parameter collection, in order.
    static std::string Parametros(const rt::Collection& c) {
        std::string r;
        for (int32_t i = 1; i <= c.Count(); ++i) {
            auto p = c.ItemAs<cDPParametrosCalculo>(rt::Variant(i));
            r += (i > 1 ? "|" : "") + std::to_string(p->Identificador) + ":" +
                 std::to_string(static_cast<int>(p->DPTributo()->tipoTributo)) + "/" +
                 std::to_string(static_cast<int>(p->TipoParametroCalculo)) + "=" + std::to_string(p->Valor);
        }
        return r;
    }
};

TEST_F(PartesDoMovimentoTest, CatalogoDeParametrosPeloCriadorEPelasCondicoes) {
    auto mapa = com::CreateObjectAs<cIMapParametrosCalculo>("Jarnel.cMapParametroCalculo");
    ASSERT_NE(mapa, nullptr);
    auto todos = std::make_shared<dtoTelasConsulta>();
    todos->Codigo = "0";
    ASSERT_TRUE(mapa->ObtemDadosParamCalculo(todos));
    EXPECT_EQ(Parametros(*todos->colecao()), "10:1/1=1|11:1/6=0|12:2/4=1");
    EXPECT_TRUE(todos->colecao()->Exists("16"));
    EXPECT_EQ(todos->Condicao->Sql(), "pk_parametro_calculo > 0");

    auto um = std::make_shared<dtoTelasConsulta>();
    um->Codigo = "12";
    ASSERT_TRUE(mapa->ObtemDadosParamCalculo(um));
    EXPECT_EQ(Parametros(*um->colecao()), "12:2/4=1");
    auto nenhum = std::make_shared<dtoTelasConsulta>();
    nenhum->Condicao = cColecaoMetaDados::CondicaoFixa("fk_tributo", cCondicao::Operador::Igual,
                                                       cCondicao::Comparacao::Numero, "4");
    EXPECT_FALSE(mapa->ObtemDadosParamCalculo(nenhum));

    // Two parameters of the same kinds: the second cannot be filed.
    Db().Exec("INSERT INTO tb_parametro_calculo VALUES (13, 3, 4, 0)");
    caixas->ExpectInputBox("");
    auto repetido = std::make_shared<dtoTelasConsulta>();
    EXPECT_FALSE(mapa->ObtemDadosParamCalculo(repetido));
    EXPECT_EQ(Parametros(*repetido->colecao()), "10:1/1=1|11:1/6=0|12:2/4=1");
}

TEST_F(PartesDoMovimentoTest, MarcasDoMovimentoOuAsDoCatalogo) {
    auto pedido = Pedido(1);
    bool alterar = false;
    ASSERT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
    cMapParametroCalculo mapa;
    auto lido = std::make_shared<cDPMovimentacao>();
    lido->Empresa()->Codigo = 3;
    lido->Identificador = pedido->Movimentacao()->Identificador;
    EXPECT_FALSE(mapa.ObtemDadosParamRelMovimentacao(lido));
    EXPECT_EQ(Parametros(*lido->PararametrosCalculo()), "10:1/1=1|11:1/6=1");

    // Saved without marks: the catalog's defaults.
    auto semMarcas = Pedido(1);
    semMarcas->Movimentacao()->UtilizaParamCalcCadastro = false;
    ASSERT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(semMarcas, alterar));
    auto padrao = std::make_shared<cDPMovimentacao>();
    padrao->Empresa()->Codigo = 3;
    padrao->Identificador = semMarcas->Movimentacao()->Identificador;
    mapa.ObtemDadosParamRelMovimentacao(padrao);
    EXPECT_EQ(Parametros(*padrao->PararametrosCalculo()), "10:1/1=1|11:1/6=0|12:2/4=1");
}

TEST_F(PartesDoMovimentoTest, PrazosPorDiasENotaDoMovimento) {
    auto pedido = Pedido(1);
    auto mov = pedido->Movimentacao();
    mov->ColecaoPrazos()->Clear();
    for (int16_t dias : {90, 15, 45}) {
        auto prazo = std::make_shared<cDPPrazos>();
        prazo->Prazo = dias;
        mov->AdicioneItemPrazos(prazo);
    }
    mov->DPNotas()->DataEmissao = rt::DateSerial(2024, 3, 5);
    mov->DPNotas()->TotalICMS = rt::Currency::FromRaw(123456);
    bool alterar = false;
    ASSERT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));

    auto lido = std::make_shared<cDPMovimentacao>();
    lido->Empresa()->Codigo = 3;
    lido->Identificador = mov->Identificador;
    EXPECT_FALSE(cMapPrazo().ObtemPrazos(lido));
    std::string dias;
    for (const auto& p : *lido->ColecaoPrazos()) dias += std::to_string(p.AsObject<cDPPrazos>()->Prazo) + " ";
    EXPECT_EQ(dias, "15 45 90 ");
    EXPECT_FALSE(cMapNotasFiscais().ObtemNotasFiscais(lido->DPNotas()));
    EXPECT_EQ(lido->DPNotas()->Identificador, mov->DPNotas()->Identificador);
    EXPECT_EQ(lido->DPNotas()->TotalICMS, rt::Currency::FromRaw(123456));
    EXPECT_EQ(rt::Year(lido->DPNotas()->DataEmissao), 2024);

    // No terms at all still saves.
    auto semPrazos = Pedido(1);
    semPrazos->Movimentacao()->ColecaoPrazos()->Clear();
    EXPECT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(semPrazos, alterar));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM tb_prazo_faturamento WHERE fk_movimentacao = " +
                    std::to_string(semPrazos->Movimentacao()->Identificador)),
              "0");
}

TEST_F(PartesDoMovimentoTest, MovimentoDeOutraTelaNaoTemItemDePedidoETributoSemCatalogoFalha) {
    auto pedido = Pedido(2);
    pedido->Movimentacao()->TelaOrigem = eTipoTela::Entrada;
    bool alterar = false;
    ASSERT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
    EXPECT_EQ(Db().CountRows("tb_item_movimentacao"), 2);
    EXPECT_EQ(Db().CountRows("tb_item_pedidocompra"), 0);

    // A tax figure whose kinds the catalog lacks (COFINS amount).
    Db().Exec("DELETE FROM tb_item_movimentacao; DELETE FROM tb_tributo_itemmovimentacao");
    auto item = pedido->Movimentacao()->ObtenhaItemPeloCodigoDoProduto("P1");
    auto figura = std::make_shared<cDPValorTributo>();
    figura->Tributo()->tipoTributo = eTipoTributo::COFINS;
    figura->Tributo()->TipoValor = eTipoValor::Valor;
    item->AdicioneTributo(figura);
    caixas->ExpectInputBox("");
    EXPECT_FALSE(cMapTributoItem().PersisteDadosTributoMovimentacao(item, false));
    EXPECT_NE(caixas->LastBox().prompt.find("cMapTributoItem - PersisteDadosTributoMovimentacao"), std::string::npos);
}

TEST_F(PartesDoMovimentoTest, QuantidadeADeReceberEDataDeEntrega) {
    auto pedido = Pedido(1);
    bool alterar = false;
    ASSERT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));  // P1: 4 on 20/03
    auto outro = Pedido(1);
    outro->Movimentacao()->DataEntrega = rt::DateSerial(2024, 4, 2);
    ASSERT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(outro, alterar));
    Db().Exec("UPDATE tb_item_pedidocompra SET quantidade_recebida = 1.5 WHERE fk_movimentacao = " +
              std::to_string(outro->Movimentacao()->Identificador));

    auto consulta = Item("P1", 1);
    auto mov = std::make_shared<cDPMovimentacao>();
    mov->Empresa()->Codigo = 3;
    mov->AdicioneItemMovimentacao(consulta);
    auto itemPedido = consulta->DPItemPedidoCompra();
    cMapItemPedidoCompra mapa;
    EXPECT_TRUE(mapa.VerificaQuantidadeDataEntrega(itemPedido, false).IsEmpty());
    EXPECT_EQ(rt::Month(mov->DataEntrega), 4);
    EXPECT_EQ(consulta->Quantidade, rt::Currency::FromRaw(25000));

    // Fully received: nothing changes.
    Db().Exec("UPDATE tb_item_pedidocompra SET quantidade_recebida = 4 WHERE fk_movimentacao = " +
              std::to_string(outro->Movimentacao()->Identificador));
    mov->DataEntrega = rt::Date();
    consulta->Quantidade = rt::Currency::FromRaw(70000);
    mapa.VerificaQuantidadeDataEntrega(itemPedido, false);
    EXPECT_TRUE(mov->DataEntrega.IsZero());
    EXPECT_EQ(consulta->Quantidade, rt::Currency::FromRaw(70000));
}

}  // namespace
