// Goals with their monthly periods, the keys of the goal tables and the
// saves of periods, period items and quotas.
#include "MapeadoresMetasFixture.h"

#include <com/Registry.h>
#include <rt/Format.h>

#include <chrono>
#include <thread>

namespace {

class MetaVendasTest : public MapeadoresMetasTest {
protected:
    std::string Periodos() {
        return Linhas("SELECT fk_movimento_meta_vendas, to_char(data_inicio, 'DD/MM/YYYY'), "
                      "to_char(data_encerramento, 'DD/MM/YYYY'), nome_periodo FROM tb_movimento_meta_vendas_periodo "
                      "ORDER BY pk_meta_vendas_periodo");
    }
};

TEST_F(MetaVendasTest, RegistradoPeloProgId) {
    auto objeto = com::CreateObject("Jarnel.cMapMetaVendas");
    EXPECT_NE(std::dynamic_pointer_cast<cIMapMetaVendas>(objeto), nullptr);
}

struct CasoPeriodos {
    rt::Date inicio;
    int16_t ciclos;
    ETipoPeriodoMeta tipo;
    const char* periodos;  // "inicio-fim NOME|..."
};

class PeriodosMensais : public MetaVendasTest, public ::testing::WithParamInterface<CasoPeriodos> {};

TEST_P(PeriodosMensais, UmPorCicloSemDiaForaDeTodos) {
    const auto& caso = GetParam();
    auto meta = Meta("Meta", caso.inicio, caso.ciclos, caso.tipo);
    auto r = mapa.SalvarMetaVendas(meta);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 1);
    EXPECT_EQ(meta->IdentificadorMeta, 1);
    EXPECT_EQ(Linhas("SELECT to_char(data_inicio, 'DD/MM/YYYY') || '-' || to_char(data_encerramento, 'DD/MM/YYYY') "
                     "|| ' ' || nome_periodo FROM tb_movimento_meta_vendas_periodo ORDER BY pk_meta_vendas_periodo"),
              caso.periodos);
    // The goal holds the periods it saved, with their keys.
    EXPECT_EQ(Cada<cDPMetaVendasCota>(meta->ColecaoCotaPeriodos(),
                                      [](const cDPMetaVendasCota& p) { return std::to_string(p.IdentificadorCota); }),
              Linhas("SELECT pk_meta_vendas_periodo FROM tb_movimento_meta_vendas_periodo ORDER BY 1"));
}

INSTANTIATE_TEST_SUITE_P(
    Metas, PeriodosMensais,
    ::testing::Values(
        CasoPeriodos{rt::DateSerial(2025, 1, 1), 12, ETipoPeriodoMeta::Mensal,
                     "01/01/2025-31/01/2025 JANEIRO|01/02/2025-28/02/2025 FEVEREIRO|01/03/2025-31/03/2025 MARÇO|"
                     "01/04/2025-30/04/2025 ABRIL|01/05/2025-31/05/2025 MAIO|01/06/2025-30/06/2025 JUNHO|"
                     "01/07/2025-31/07/2025 JULHO|01/08/2025-31/08/2025 AGOSTO|01/09/2025-30/09/2025 SETEMBRO|"
                     "01/10/2025-31/10/2025 OUTUBRO|01/11/2025-30/11/2025 NOVEMBRO|01/12/2025-31/12/2025 DEZEMBRO"},
        // Each period ends the day before the next starts: 28/03 to 30/03
        // belong to February's.
        CasoPeriodos{rt::DateSerial(2025, 1, 31), 3, ETipoPeriodoMeta::Mensal,
                     "31/01/2025-27/02/2025 JANEIRO|28/02/2025-30/03/2025 FEVEREIRO|31/03/2025-29/04/2025 MARÇO"},
        CasoPeriodos{rt::DateSerial(2025, 3, 15), 1, ETipoPeriodoMeta::Mensal, "15/03/2025-14/04/2025 MARÇO"},
        // Periods are monthly whatever the cycle kind says.
        CasoPeriodos{rt::DateSerial(2025, 1, 1), 4, ETipoPeriodoMeta::Trimestral,
                     "01/01/2025-31/01/2025 JANEIRO|01/02/2025-28/02/2025 FEVEREIRO|01/03/2025-31/03/2025 MARÇO|"
                     "01/04/2025-30/04/2025 ABRIL"},
        CasoPeriodos{rt::DateSerial(2025, 1, 1), 0, ETipoPeriodoMeta::Mensal, ""}));

TEST_F(MetaVendasTest, CabecalhoGravadoEAtualizadoSemTocarOsPeriodos) {
    auto meta = Meta("Meta d'água", Dia(1, 1, 2025), 2, ETipoPeriodoMeta::Semestral);
    meta->Meta = 1500.5;
    meta->ValorApurado = Moeda(10.25);
    meta->TipoMeta = 1;
    ASSERT_TRUE(mapa.SalvarMetaVendas(meta)->Resultado);
    EXPECT_EQ(Linhas("SELECT pk_movimento_meta_vendas, nome_meta, data_inicio, data_encerramento, status, tipo_ciclo, "
                     "quantidade_ciclos, valor_meta, valor_apurado, tipo_meta FROM tb_movimento_meta_vendas"),
              "1,Meta d'água,2025-01-01,2025-02-28,1,2,2,1500.5,10.2500,1");
    EXPECT_EQ(Linhas("SELECT status, percentual_meta, valor_cota FROM tb_movimento_meta_vendas_periodo"),
              "1,0.0000,0.0000|1,0.0000,0.0000");

    meta->Nome = "Outra";
    meta->QuantidadeCilcos = 5;
    auto r = mapa.SalvarMetaVendas(meta);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 1);
    EXPECT_EQ(Linhas("SELECT nome_meta, quantidade_ciclos FROM tb_movimento_meta_vendas"), "Outra,5");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_movimento_meta_vendas_periodo"), "2");

    // An update of a goal no row holds is refused.
    meta->IdentificadorMeta = 9;
    r = mapa.SalvarMetaVendas(meta);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Ocorreu um problema ao atualizar os dados na tabela tb_meta_vendas!");
    EXPECT_EQ(meta->IdentificadorMeta, 9);
}

TEST_F(MetaVendasTest, ChaveSeguinteDeCadaTabela) {
    for (const char* tabela : {"tb_movimento_meta_vendas", "tb_movimento_meta_vendas_periodo",
                               "tb_movimento_meta_vendas_vendedor_item", "tb_movimento_meta_vendas_vendedor",
                               "tb_movimento_meta_vendas_periodo_item", "tb_movimento_meta_vendas_vinculo"})
        EXPECT_EQ(mapa.ObterNovoIdTabelasMetaVendas(tabela), 1) << tabela;
    Db().Exec("INSERT INTO tb_movimento_meta_vendas_vinculo (pk_meta_vendas_vinculo, fk_produto) VALUES (41, 'A')");
    EXPECT_EQ(mapa.ObterNovoIdTabelasMetaVendas("tb_movimento_meta_vendas_vinculo"), 42);

    caixas->ExpectInputBox("");
    EXPECT_EQ(mapa.ObterNovoIdTabelasMetaVendas("produto"), 0);
    EXPECT_NE(caixas->LastBox().prompt.find("cMapMetaVendas - ObterNovoIdTabelasMetaVendas"), std::string::npos);
}

TEST_F(MetaVendasTest, InsercaoRecusadaDeixaChaveZeroENenhumaLinha) {
    Falha("tb_movimento_meta_vendas", "INSERT");
    caixas->ExpectInputBox("");  // the refusal reported
    auto meta = Meta("Meta", Dia(1, 1, 2025), 3);
    auto r = mapa.SalvarMetaVendas(meta);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Ocorreu um problema ao salvar os dados na tabela tb_meta_vendas!");
    EXPECT_EQ(caixas->LastBox().title, "Suporte Técnico");
    EXPECT_EQ(meta->IdentificadorMeta, 0);
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas"), 0);

    // Saved again once the table takes it, it inserts.
    SemFalha();
    ASSERT_TRUE(mapa.SalvarMetaVendas(meta)->Resultado);
    EXPECT_EQ(meta->IdentificadorMeta, 1);
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_periodo"), 3);
}

TEST_F(MetaVendasTest, PeriodoRecusadoNaoDeixaMeta) {
    Db().Exec("CREATE FUNCTION recusa_terceiro() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.pk_meta_vendas_periodo = 3 THEN RAISE EXCEPTION 'recusado'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER recusa_terceiro BEFORE INSERT ON tb_movimento_meta_vendas_periodo FOR EACH ROW "
              "EXECUTE FUNCTION recusa_terceiro()");
    caixas->ExpectInputBox("");
    auto meta = Meta("Meta", Dia(1, 1, 2025), 12);
    auto r = mapa.SalvarMetaVendas(meta);
    Db().Exec("DROP FUNCTION recusa_terceiro() CASCADE");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Ocorreu um problema ao Criar os dados na tabela tb_meta_vendas_cotas!");
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas"), 0);
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_periodo"), 0);
    EXPECT_EQ(meta->IdentificadorMeta, 0);
    EXPECT_EQ(Cada<cDPMetaVendasCota>(meta->ColecaoCotaPeriodos(),
                                      [](const cDPMetaVendasCota& p) { return std::to_string(p.IdentificadorCota); }),
              "0|0|0|0|0|0|0|0|0|0|0|0");
}

TEST_F(MetaVendasTest, DuasEstacoesAoMesmoTempoTomamChavesDistintas) {
    // Another workstation has read the same highest key and inserted it, not
    // yet committed: this save's insert waits for it, is refused by the
    // primary key once it commits, and takes the next key.
    Db().Exec("BEGIN; INSERT INTO tb_movimento_meta_vendas (pk_movimento_meta_vendas, nome_meta) VALUES (1, 'Outra')");
    std::thread outra([] {
        // Commits once this save's insert waits for it.
        const char* esperando = "SELECT count(*) FROM pg_locks WHERE NOT granted AND pg_backend_pid() = "
                                "ANY (pg_blocking_pids(pid))";
        for (int i = 0; i < 200 && Db().QueryValue(esperando) == "0"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Db().Exec("COMMIT");
    });
    caixas->ExpectInputBox("");  // the refused insert reported
    auto meta = Meta("Esta", Dia(1, 1, 2025), 2);
    std::shared_ptr<cDPRetorno> r;
    try {
        r = mapa.SalvarMetaVendas(meta);
    } catch (...) {
        outra.join();
        throw;
    }
    outra.join();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(meta->IdentificadorMeta, 2);
    EXPECT_EQ(Linhas("SELECT pk_movimento_meta_vendas, nome_meta FROM tb_movimento_meta_vendas ORDER BY 1"),
              "1,Outra|2,Esta");
    EXPECT_EQ(Linhas("SELECT DISTINCT fk_movimento_meta_vendas FROM tb_movimento_meta_vendas_periodo"), "2");
}

TEST_F(MetaVendasTest, PeriodoEItemDePeriodoCriadosEAtualizados) {
    auto periodo = std::make_shared<cDPMetaVendasCota>();
    periodo->DataInicio = Dia(1, 1, 2025);
    periodo->DataEncerramento = Dia(31, 1, 2025);
    periodo->PercentualMeta = Moeda(10);
    periodo->Status = 1;
    periodo->NomeCota = "JANEIRO";
    int32_t meta = 7;
    auto r = mapa.SalvarMetaVendasPeriodo(periodo, meta);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 1);
    periodo->ValorCota = Moeda(250);
    ASSERT_TRUE(mapa.SalvarMetaVendasPeriodo(periodo, meta)->Resultado);
    EXPECT_EQ(Linhas("SELECT pk_meta_vendas_periodo, fk_movimento_meta_vendas, percentual_meta, valor_cota "
                     "FROM tb_movimento_meta_vendas_periodo"),
              "1,7,10.0000,250.0000");

    auto item = std::make_shared<cDPMetaVendasCotaItem>();
    item->IDCadastro = "01'2";
    item->PercentualMeta = Moeda(12.5);
    int32_t chavePeriodo = periodo->IdentificadorCota;
    ASSERT_TRUE(mapa.SalvarMetaVendasPeriodoItem(item, chavePeriodo)->Resultado);
    EXPECT_EQ(item->IdentificadorCotaItem, 1);
    item->PercentualMeta = Moeda(20);
    ASSERT_TRUE(mapa.SalvarMetaVendasPeriodoItem(item, chavePeriodo)->Resultado);
    EXPECT_EQ(Linhas("SELECT * FROM tb_movimento_meta_vendas_periodo_item"), "1,1,01'2,20.0000");

    // Updates of rows that are gone are refused; the period item reports the
    // text of its insert.
    periodo->IdentificadorCota = 5;
    r = mapa.SalvarMetaVendasPeriodo(periodo, meta);
    EXPECT_EQ(r->Mensagem, "Ocorreu um problema ao atualizar os dados na tabela tb_meta_vendas_cotas!");
    item->IdentificadorCotaItem = 5;
    r = mapa.SalvarMetaVendasPeriodoItem(item, chavePeriodo);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Ocorreu um problema ao Criar os dados na tabela tb_movimento_meta_vendas_periodo_item!");
}

TEST_F(MetaVendasTest, CotaDeVendedorESeusItensGravados) {
    auto vendedor = Vendedor(12, 600);
    vendedor->PercentualMeta = Moeda(60);
    int32_t meta = 3;
    auto r = mapa.SalvarMetaVendasVendedor(vendedor, meta);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(vendedor->IdentificadorCota, 1);
    int32_t chave = vendedor->IdentificadorCota;
    auto item = Item("P1", 2, 10, 600);
    ASSERT_TRUE(mapa.SalvarMetaVendaVendedorItem(item, chave)->Resultado);
    item->Quantidade = Moeda(12);
    ASSERT_TRUE(mapa.SalvarMetaVendaVendedorItem(item, chave)->Resultado);
    EXPECT_EQ(Linhas("SELECT * FROM tb_movimento_meta_vendas_vendedor"), "1,3,12,60.0000,600.0000");
    EXPECT_EQ(Linhas("SELECT * FROM tb_movimento_meta_vendas_vendedor_item"),
              "1,1,P1,2,1.0000,12.0000,60.0000,600.0000");

    vendedor->IdentificadorCota = 8;
    r = mapa.SalvarMetaVendasVendedor(vendedor, meta);
    EXPECT_EQ(r->Mensagem, "Ocorreu um problema ao atualizar os dados na tabela tb_movimento_meta_vendas_vendedor!");
    Falha("tb_movimento_meta_vendas_vendedor_item", "INSERT");
    caixas->ExpectInputBox("");
    auto outro = Item("P2", 2, 1, 1);
    r = mapa.SalvarMetaVendaVendedorItem(outro, chave);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Ocorreu um problema ao Criar os dados na tabela tb_movimento_meta_vendas_vendedor_item!");
    EXPECT_EQ(outro->IdentificadorCotaItem, 0);
}

}  // namespace
