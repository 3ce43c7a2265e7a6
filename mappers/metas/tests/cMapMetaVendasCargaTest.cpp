// Loading goals, their periods and period items, seller quotas and their
// item quotas, and the deletion of a seller quota.
#include "MapeadoresMetasFixture.h"

#include <rt/Format.h>

namespace {

std::string DataCarga(const rt::Date& d) {
    return rt::Format(rt::Variant(d), "dd/mm/yyyy");
}

class MetaVendasCargaTest : public MapeadoresMetasTest {
protected:
    void SetUp() override {
        MapeadoresMetasTest::SetUp();
        Db().Exec("INSERT INTO funcionario (codigo, nome) VALUES (10, 'Ana'), (11, 'Beto'); "
                  "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'), "
                  "(2, 'Caixa', 'CX'); "
                  "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Bebidas'), ('02', 'Doces'); "
                  "INSERT INTO produto (codigo, descricao, codigo_grupo, codigo_unidade) VALUES "
                  "('P1', 'Suco', '01', 1), ('P2', 'Bala', '02', 1); "
                  "INSERT INTO tb_grupo_apresentacao (pk_grupo_apresentacao, nome_grupo_apresentacao, fk_unidade) "
                  "VALUES (7, 'Kits', 1)");
    }
    // A saved goal of three periods from January 2025 (key 1).
    std::shared_ptr<cDPMetaVendas> MetaSalva() {
        auto meta = Meta("Verão", Dia(1, 1, 2025), 3);
        EXPECT_TRUE(mapa.SalvarMetaVendas(meta)->Resultado);
        return meta;
    }
};

TEST_F(MetaVendasCargaTest, MetaComCotasEPeriodos) {
    auto salva = MetaSalva();
    int32_t chave = salva->IdentificadorMeta;
    const int32_t ana = CotaSalva(chave, 10, 600);
    CotaSalva(chave, 11, 400);
    ItemSalvo(ana, "P1", 1, 5, 600);

    auto meta = mapa.ObterMetaVendas(chave);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->IdentificadorMeta, 1);
    EXPECT_EQ(meta->Nome, "Verão");
    EXPECT_EQ(DataCarga(meta->DataInicio) + "-" + DataCarga(meta->DataEncerramento), "01/01/2025-31/03/2025");
    EXPECT_EQ(meta->QuantidadeCilcos, 3);
    EXPECT_EQ(meta->ETipoPeriodoMeta, ETipoPeriodoMeta::Mensal);
    EXPECT_EQ(Cada<cDPMetaVendasCota>(meta->ColecaoCotaVendedores(),
                                      [](const cDPMetaVendasCota& c) {
                                          return std::to_string(c.IdentificadorCota) + "," + c.IDCadastro + "," +
                                                 c.NomeCota + "," + c.ValorCota.ToString() + "," +
                                                 std::to_string(c.ColecaoItens()->Count());
                                      }),
              "1,10,Ana,600,0|2,11,Beto,400,0");  // the items are loaded apart
    EXPECT_EQ(Cada<cDPMetaVendasCota>(meta->ColecaoCotaPeriodos(),
                                      [](const cDPMetaVendasCota& p) {
                                          return p.NomeCota + " " + DataCarga(p.DataInicio) + "-" +
                                                 DataCarga(p.DataEncerramento) + " " + std::to_string(p.Status);
                                      }),
              "JANEIRO 01/01/2025-31/01/2025 1|FEVEREIRO 01/02/2025-28/02/2025 1|MARÇO 01/03/2025-31/03/2025 1");

    int32_t nenhuma = 99;
    auto vazia = mapa.ObterMetaVendas(nenhuma);
    ASSERT_NE(vazia, nullptr);
    EXPECT_EQ(vazia->IdentificadorMeta, 0);
    EXPECT_EQ(vazia->ColecaoCotaVendedores()->Count(), 0);
    EXPECT_EQ(vazia->ColecaoCotaPeriodos()->Count(), 0);
}

TEST_F(MetaVendasCargaTest, LinhasDeCadastrosRemovidosNaoSaoListadas) {
    auto meta = MetaSalva();
    int32_t chave = meta->IdentificadorMeta;
    const int32_t ana = CotaSalva(chave, 10, 600);
    CotaSalva(chave, 11, 400);
    ItemSalvo(ana, "P1", 1, 5, 100);
    ItemSalvo(ana, "P2", 1, 5, 100);
    ItemSalvo(ana, "P1", 2, 0, 0);  // quantity 0: stored, never listed
    ItemSalvo(ana, "7", 2, 3, 90);
    Db().Exec("DELETE FROM funcionario WHERE codigo = 11; DELETE FROM produto WHERE codigo = 'P2'");
    auto cotaAna = std::make_shared<cDPMetaVendasCota>();
    cotaAna->IdentificadorCota = ana;

    EXPECT_EQ(Cada<cDPMetaVendasCota>(mapa.ObterColecaoCotaVendedor(meta),
                                      [](const cDPMetaVendasCota& c) { return c.NomeCota; }),
              "Ana");
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_vendedor_item"), 4);
    EXPECT_EQ(Cada<cDPMetaVendasCotaItem>(mapa.ObterMetaVendaVendedorProduto(cotaAna),
                                          [](const cDPMetaVendasCotaItem& i) {
                                              return i.IDCadastro + "," + i.NomeCadastro + "," + i.NomeUnidade + "," +
                                                     i.Quantidade.ToString() + "," + i.ValorUnitario.ToString() +
                                                     "," + i.ValorCota.ToString();
                                          }),
              "P1,Suco,UN,5,20,100");
    EXPECT_EQ(Cada<cDPMetaVendasCotaItem>(mapa.ObterMetaVendaVendedorItem(cotaAna),
                                          [](const cDPMetaVendasCotaItem& i) {
                                              return i.IDCadastro + "," + i.NomeCadastro + "," + i.NomeUnidade;
                                          }),
              "7,Kits,CX");
    Db().Exec("DELETE FROM cadastro_unidades WHERE codigo = 2");
    EXPECT_EQ(mapa.ObterMetaVendaVendedorItem(cotaAna)->Count(), 0);

    // A period item whose group is gone is not listed, and still counts for
    // the periods as one item sees them.
    int32_t janeiro = 1;
    ItemDePeriodo(janeiro, "01", 10);
    ItemDePeriodo(janeiro, "02", 30);
    Db().Exec("DELETE FROM grupo WHERE codigo = '02'");
    auto periodo = std::make_shared<cDPMetaVendasCota>();
    periodo->IdentificadorCota = janeiro;
    ETipoMetaVenda produto = ETipoMetaVenda::produto;
    EXPECT_EQ(Cada<cDPMetaVendasCotaItem>(mapa.ObterMetaVendasPeriodoItem(periodo, produto),
                                          [](const cDPMetaVendasCotaItem& i) {
                                              return std::to_string(i.IdentificadorCotaItem) + "," + i.IDCadastro +
                                                     "," + i.NomeCadastro + "," + i.PercentualMeta.ToString();
                                          }),
              "1,01,Bebidas,10");
    std::string dois = "02";
    EXPECT_EQ(Cada<cDPMetaVendasCota>(mapa.ObterMetaVendasPeriodoPorItem(dois, chave),
                                      [](const cDPMetaVendasCota& p) { return p.PercentualMeta.ToString(); }),
              "30|0|0");
}

TEST_F(MetaVendasCargaTest, ItensDePeriodoDeGrupoDeApresentacao) {
    MetaSalva();
    ItemDePeriodo(2, "7", 25);
    ItemDePeriodo(2, "8", 5);  // a presentation group that does not exist
    auto periodo = std::make_shared<cDPMetaVendasCota>();
    periodo->IdentificadorCota = 2;
    ETipoMetaVenda tipo = ETipoMetaVenda::GrupoApresentacao;
    EXPECT_EQ(Cada<cDPMetaVendasCotaItem>(mapa.ObterMetaVendasPeriodoItem(periodo, tipo),
                                          [](const cDPMetaVendasCotaItem& i) {
                                              return i.IDCadastro + "," + i.NomeCadastro + "," +
                                                     i.PercentualMeta.ToString();
                                          }),
              "7,Kits,25");
}

TEST_F(MetaVendasCargaTest, PeriodosVistosPorUmItem) {
    auto meta = MetaSalva();
    int32_t chave = meta->IdentificadorMeta;
    const int32_t ana = CotaSalva(chave, 10, 1000);
    const int32_t beto = CotaSalva(chave, 11, 500);
    ItemSalvo(ana, "7", 1, 10, 1000);
    ItemSalvo(beto, "7", 1, 5, 500);
    ItemSalvo(beto, "9", 1, 5, 800);  // another item: not counted
    ItemDePeriodo(1, "7", 10);
    ItemDePeriodo(2, "7", 20);
    ItemDePeriodo(2, "9", 50);
    std::string sete = "7";
    EXPECT_EQ(Cada<cDPMetaVendasCota>(mapa.ObterMetaVendasPeriodoPorItem(sete, chave),
                                      [](const cDPMetaVendasCota& p) {
                                          return p.NomeCota + "," + p.PercentualMeta.ToString() + "," +
                                                 p.ValorCota.ToString();
                                      }),
              "JANEIRO,10,150|FEVEREIRO,20,300|MARÇO,0,0");
}

TEST_F(MetaVendasCargaTest, ExclusaoDaCotaComSeusItensNumaUnidade) {
    auto meta = MetaSalva();
    int32_t chave = meta->IdentificadorMeta;
    const int32_t ana = CotaSalva(chave, 10, 600);
    ItemSalvo(ana, "P1", 1, 5, 100);
    ItemSalvo(ana, "P2", 1, 5, 100);

    // The seller row refused: its items stay too.
    Falha("tb_movimento_meta_vendas_vendedor", "DELETE");
    caixas->ExpectInputBox("");
    int32_t cota = ana;
    auto r = mapa.ExcluirMetaVendasCota(cota);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao excluir a cota chave n.: 1");
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_vendedor_item"), 2);
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_vendedor"), 1);

    SemFalha();
    Falha("tb_movimento_meta_vendas_vendedor_item", "DELETE");
    caixas->ExpectInputBox("");
    r = mapa.ExcluirMetaVendasCota(cota);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao excluir os produtos do vendedor! Chave n.: 1");
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_vendedor_item"), 2);

    SemFalha();
    r = mapa.ExcluirMetaVendasCota(cota);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 1);
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_vendedor_item"), 0);
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_vendedor"), 0);

    // A key no row holds: success with that key.
    int32_t nenhuma = 42;
    r = mapa.ExcluirMetaVendasCota(nenhuma);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 42);
}

}  // namespace
