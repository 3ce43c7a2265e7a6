// The recalculation of a goal's target, its periods' values and shares and
// its sellers' shares.
#include "MapeadoresMetasFixture.h"

namespace {

// Each test starts from one saved goal with three periods and no sellers. A test adds quotas with
// Cota, runs a recalculation on the mapper and compares whole columns read back as text, so a row
// that should not have changed is checked too.
class MetaVendasTotaisTest : public MapeadoresMetasTest {
protected:
    void SetUp() override {
        MapeadoresMetasTest::SetUp();
        // P1 and P3 share group 'A' while P2 is alone in 'B'; the period test relies on this split
        // to add two products into one group total.
        Db().Exec("INSERT INTO funcionario (codigo, nome) VALUES (10, 'Ana'), (11, 'Beto'); "
                  "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'); "
                  "INSERT INTO grupo (codigo, nome) VALUES ('A', 'Bebidas'), ('B', 'Doces'); "
                  "INSERT INTO produto (codigo, descricao, codigo_grupo, codigo_unidade) VALUES "
                  "('P1', 'Suco', 'A', 1), ('P2', 'Bala', 'B', 1), ('P3', 'Chá', 'A', 1); "
                  "INSERT INTO tb_grupo_apresentacao (pk_grupo_apresentacao, nome_grupo_apresentacao, fk_unidade) "
                  "VALUES (7, 'Kits', 1)");
        auto meta = Meta("Meta", Dia(1, 1, 2025), 3);
        ASSERT_TRUE(mapa.SalvarMetaVendas(meta)->Resultado);
        // The key is read after the save, which fills it in; the quotas added later hang off it.
        id = meta->IdentificadorMeta;
    }
    // Saves a seller's quota and then its items under the key the quota got. The quota's own value
    // and the sum of its items are independent here, which lets a test make them disagree.
    void Cota(int vendedor, double valor, std::initializer_list<std::pair<const char*, double>> itens) {
        const int32_t chave = CotaSalva(id, vendedor, valor);
        for (auto [cadastro, v] : itens) ItemSalvo(chave, cadastro, 1, 1, v);
    }
    // Columns are joined by a comma and rows by a bar, in key order, so the first pair is the
    // first period's value and share.
    std::string Periodos() {
        return Linhas("SELECT valor_cota, percentual_meta FROM tb_movimento_meta_vendas_periodo "
                      "ORDER BY pk_meta_vendas_periodo");
    }
    std::string Alvo() { return Valor("SELECT valor_meta FROM tb_movimento_meta_vendas"); }
    std::string Partes() {
        return Linhas("SELECT percentual_meta FROM tb_movimento_meta_vendas_vendedor "
                      "ORDER BY pk_movimento_meta_venda_vendedor");
    }
    int32_t id = 0;
};

// The target is 350 + 250 + 400 = 1000, and the sellers' shares are 600 / 1000 and 400 / 1000.
TEST_F(MetaVendasTotaisTest, AlvoEPartesDosVendedores) {
    Cota(10, 600, {{"P1", 350}, {"P2", 250}});
    Cota(11, 400, {{"P3", 400}});
    auto r = mapa.CalcularTotalMeta(id);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->tipo, eTipoRetorno::Sucesso);
    EXPECT_EQ(Alvo(), "1000");
    EXPECT_EQ(Partes(), "60.0000|40.0000");
}

// Group 'A' sums to 600 + 400 = 1000, so its 10 percent gives the first period 100, a 10 percent
// share of the target. February's 20 percent of 1000 gives 200.
TEST_F(MetaVendasTotaisTest, PeriodosPelosItensDosGrupos) {
    Cota(10, 1000, {{"P1", 600}, {"P3", 400}});
    ItemDePeriodo(1, "A", 10);
    ItemDePeriodo(1, "B", 50);  // no quota of that group: nothing
    // February has no item: it keeps its share and takes its value from it.
    Db().Exec("UPDATE tb_movimento_meta_vendas_periodo SET percentual_meta = 20 WHERE pk_meta_vendas_periodo = 2");
    auto r = mapa.CalcularTotalMeta(id);
    ASSERT_TRUE(r && r->Resultado);
    EXPECT_EQ(Alvo(), "1000");
    EXPECT_EQ(Periodos(), "100.0000,10.0000|200.0000,20.0000|0.0000,0.0000");
    EXPECT_EQ(Partes(), "100.0000");
}

TEST_F(MetaVendasTotaisTest, PorGrupoDeApresentacao) {
    Cota(10, 500, {{"7", 500}});
    Cota(11, 300, {{"8", 300}});  // a presentation group that does not exist: in the target only
    // 40 percent of the group's 500 is 200, and the share is taken over the whole target: 200 /
    // 800 = 25 percent. The next period gets 50, or 6.25 percent.
    ItemDePeriodo(1, "7", 40);
    ItemDePeriodo(2, "07", 10);  // read as a number, the same group
    auto r = mapa.CalcularMetaPorGrupoApresentacao(id);
    ASSERT_TRUE(r && r->Resultado);
    EXPECT_EQ(Alvo(), "800");
    EXPECT_EQ(Periodos(), "200.0000,25.0000|50.0000,6.2500|0.0000,0.0000");
}

// The quotas say 600 and 400 but their items add up to 0, so the target follows the items. Shares
// over a zero target must come out as 0 and not as a division error.
TEST_F(MetaVendasTotaisTest, AlvoZeroDaPartesZeroSemFalhar) {
    Cota(10, 600, {});
    Cota(11, 400, {{"P1", 0}});
    ItemDePeriodo(1, "A", 10);
    auto r = mapa.CalcularTotalMeta(id);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(Alvo(), "0");
    EXPECT_EQ(Partes(), "0.0000|0.0000");
    EXPECT_EQ(Periodos(), "0.0000,0.0000|0.0000,0.0000|0.0000,0.0000");
}

TEST_F(MetaVendasTotaisTest, SemVendedoresAlerta) {
    auto r = mapa.CalcularTotalMeta(id);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->tipo, eTipoRetorno::Alerta);
    EXPECT_EQ(r->Mensagem, "Não foi possível atualizar os totalizadores da meta!");
}

TEST_F(MetaVendasTotaisTest, ComandosSimplesSemReplicacaoENumaUnidade) {
    Cota(10, 600, {{"P1", 600}});
    // The 5 is a marker: if the target's update were kept after the later refusal, it would read
    // 600.
    Db().Exec("UPDATE tb_movimento_meta_vendas SET valor_meta = 5");
    prps.CompartilharItem(PropriedadesCompartilhadas::UtilizaReplicacao, int32_t{1});
    // Emptied here so that the final count of 0 speaks for the recalculations alone, even with
    // replication switched on.
    Db().Exec("DELETE FROM replicacao");

    // A refused statement fails the call and undoes the ones before it.
    Falha("tb_movimento_meta_vendas_vendedor", "UPDATE");
    caixas->ExpectInputBox("");
    EXPECT_EQ(mapa.CalcularTotalMeta(id), nullptr);
    EXPECT_NE(caixas->LastBox().prompt.find("cMapMetaVendas - CalcularTotalMeta"), std::string::npos);
    EXPECT_EQ(Alvo(), "5");

    SemFalha();
    ASSERT_TRUE(mapa.CalcularTotalMeta(id)->Resultado);
    EXPECT_EQ(Alvo(), "600");
    EXPECT_EQ(Db().CountRows("replicacao"), 0);
}

}  // namespace
