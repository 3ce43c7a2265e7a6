// A sales goal saved with its quotas and their items through the real goal
// mapper: every child under its parent's new key, the kinds that are not
// saved skipped, a failure anywhere leaving nothing of the save; the
// quota delete's question, the goal and unit picks, the totals by kind.
#include <controllers/metas/cCtrlMetaVendas.h>

#include <controllers/testing/ConsultaGenericaFalsa.h>
#include <mappers/testing/MapeadoresTest.h>

#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPMetaVendasCota.h>
#include <domain/metas/cDPMetaVendasCotaItem.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>

#include <string>
#include <vector>

namespace {

// Each test starts from goals 1 and 2, whose tipo_meta is 0 and 1, with no quota or item stored,
// and from units 5 (CX) and 7 (UN). The keys and counts expected below are read off this seed.
class MetaVendasTest : public MapeadoresTest {
protected:
    // Plays the generic lookup: Escolhe sets what the next dialog gives back, and
    // consulta->consultas keeps the kinds opened. With nothing set, it behaves as if the user had
    // left the dialog.
    ConsultaGenericaFalsa consulta;
    cCtrlMetaVendas ctrl;

    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec(
            "DELETE FROM tb_movimento_meta_vendas; DELETE FROM tb_movimento_meta_vendas_periodo; "
            "DELETE FROM tb_movimento_meta_vendas_periodo_item; DELETE FROM tb_movimento_meta_vendas_vendedor; "
            "DELETE FROM tb_movimento_meta_vendas_vendedor_item; DELETE FROM cadastro_unidades; "
            "INSERT INTO tb_movimento_meta_vendas (pk_movimento_meta_vendas, nome_meta, data_inicio, "
            "data_encerramento, status, tipo_ciclo, quantidade_ciclos, valor_meta, valor_apurado, tipo_meta) VALUES "
            "(1, 'Meta por produto', '2024-01-01', '2024-03-31', 1, 0, 3, 0, 0, 0), "
            "(2, 'Meta por grupo', '2024-01-01', '2024-03-31', 1, 0, 3, 0, 0, 1); "
            "INSERT INTO cadastro_unidades VALUES (5, 'Caixa', 'CX', 0), (7, 'Unidade', 'UN', 0)");
    }

    // The stored goal 1 with a period quota per name and a seller quota per
    // seller code, each with the items G1 and G2.
    static std::shared_ptr<cDPMetaVendas> Meta(const std::vector<std::string>& periodos,
                                              const std::vector<std::string>& vendedores) {
        // The goal carries key 1, so saving it updates the stored row; a test that wants a new
        // goal sets the key back to 0. No quota or item gets a key here, which lets the tests tell
        // from a non-zero key that one was saved.
        auto meta = std::make_shared<cDPMetaVendas>();
        meta->IdentificadorMeta = 1;
        meta->Nome = "Meta por produto";
        meta->DataInicio = rt::DateSerial(2024, 1, 1);
        meta->DataEncerramento = rt::DateSerial(2024, 3, 31);
        meta->QuantidadeCilcos = 3;
        meta->Status = 1;
        for (const auto& nome : periodos)
            meta->ColecaoCotaPeriodos()->Add(rt::Variant(rt::ObjectPtr(Cota(ETipoCota::CotaPeriodo, nome))));
        for (const auto& vendedor : vendedores)
            meta->ColecaoCotaVendedores()->Add(rt::Variant(rt::ObjectPtr(Cota(ETipoCota::CotaVendedor, vendedor))));
        return meta;
    }
    // Only a seller quota gets an IDCadastro, the seller's code that Filhos() later reads as
    // fk_vendedor; the other kinds are told apart by NomeCota alone. The quota's 100 is split over
    // the items G1 and G2 at 50 per cent, 50 each.
    static std::shared_ptr<cDPMetaVendasCota> Cota(ETipoCota tipo, const std::string& nome) {
        auto cota = std::make_shared<cDPMetaVendasCota>();
        cota->ETipoCota = tipo;
        cota->NomeCota = nome;
        cota->IDCadastro = tipo == ETipoCota::CotaVendedor ? nome : "";
        cota->DataInicio = rt::DateSerial(2024, 1, 1);
        cota->DataEncerramento = rt::DateSerial(2024, 1, 31);
        cota->ValorCota = rt::Currency(100);
        for (const char* cadastro : {"G1", "G2"}) {
            auto item = std::make_shared<cDPMetaVendasCotaItem>();
            item->IDCadastro = cadastro;
            item->PercentualMeta = rt::Currency(50);
            item->ValorCota = rt::Currency(50);
            cota->ColecaoItens()->Add(rt::Variant(rt::ObjectPtr(item)));
        }
        return cota;
    }

    // Every child row as "parent:own name or code", each table apart.
    std::string Filhos() {
        // Left joins keep an item whose parent row is missing as a row of its own, where an inner
        // join would hide the orphan. Rows follow their own keys and are joined with a bar, so a
        // period Jan of goal 1 with its two items reads 1:Jan / Jan:G1|Jan:G2, and four empty
        // tables leave just the three separators.
        return Linhas("SELECT fk_movimento_meta_vendas || ':' || nome_periodo FROM tb_movimento_meta_vendas_periodo "
                      "ORDER BY pk_meta_vendas_periodo") +
               " / " +
               Linhas("SELECT p.nome_periodo || ':' || i.fk_cadastro FROM tb_movimento_meta_vendas_periodo_item i "
                      "LEFT JOIN tb_movimento_meta_vendas_periodo p ON p.pk_meta_vendas_periodo = "
                      "i.fk_movimento_meta_vendas_periodo ORDER BY i.pk_movimento_meta_vendas_periodo_item") +
               " / " +
               Linhas("SELECT fk_movimento_meta_venda || ':' || fk_vendedor FROM tb_movimento_meta_vendas_vendedor "
                      "ORDER BY pk_movimento_meta_venda_vendedor") +
               " / " +
               Linhas("SELECT v.fk_vendedor || ':' || i.fk_cadastro FROM tb_movimento_meta_vendas_vendedor_item i "
                      "LEFT JOIN tb_movimento_meta_vendas_vendedor v ON v.pk_movimento_meta_venda_vendedor = "
                      "i.fk_movimento_meta_venda_vendedor ORDER BY i.pk_movimento_meta_venda_vendedor_item");
    }
};

TEST_F(MetaVendasTest, CadaFilhoComAChaveDoPai) {
    auto meta = Meta({"Jan", "Fev"}, {"41", "42"});
    // Kinds that are neither period nor seller quotas are not saved.
    for (ETipoCota tipo : {ETipoCota::CotaGrupoVendedor, ETipoCota::CotaGrupoProduto, ETipoCota::CotaProduto}) {
        // The extra quotas go in behind the valid ones, so positions 1 and 2 of the seller
        // collection stay 41 and 42, and position 3 is the first skipped quota. Each brings two
        // items, so an item saved without its quota would show up in Filhos() too.
        meta->ColecaoCotaPeriodos()->Add(rt::Variant(rt::ObjectPtr(Cota(tipo, "Outra"))));
        meta->ColecaoCotaVendedores()->Add(rt::Variant(rt::ObjectPtr(Cota(tipo, "43"))));
    }
    auto r = ctrl.SalvarMetaCompleta(meta);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado) << r->Mensagem;
    EXPECT_EQ(r->CodigoRegistro, 1) << "the goal's own result";
    EXPECT_EQ(Filhos(), "1:Jan|1:Fev / Jan:G1|Jan:G2|Fev:G1|Fev:G2 / 1:41|1:42 / 41:G1|41:G2|42:G1|42:G2");
    // Positions count from 1. The save writes the new keys into the caller's own quota objects,
    // while the skipped quota in position 3 must keep its 0.
    for (int32_t i = 1; i <= 2; ++i)
        EXPECT_GT(meta->ColecaoCotaVendedores()->ItemAs<cDPMetaVendasCota>(rt::Variant(i))->IdentificadorCota, 0);
    EXPECT_EQ(meta->ColecaoCotaVendedores()->ItemAs<cDPMetaVendasCota>(rt::Variant(3))->IdentificadorCota, 0);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// An empty seller collection must not replace the answer: the caller still has to receive the
// goal's key 1, and the two seller parts of Filhos() stay empty.
TEST_F(MetaVendasTest, SemCotasDeVendedorRespondeAMeta) {
    auto meta = Meta({"Jan"}, {});
    auto r = ctrl.SalvarMetaCompleta(meta);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 1);
    EXPECT_EQ(Filhos(), "1:Jan / Jan:G1|Jan:G2 /  / ");
}

// A quota or item refused by the database leaves nothing of the save: the
// stored goal as it was, no quota or item of it, a new goal not stored, and
// the objects with the keys they had; the same save after the fault is gone
// stores exactly one copy.
TEST_F(MetaVendasTest, FalhaDeUmaCotaOuItemNaoDeixaNadaDaMeta) {
    // The first case refuses the second of three periods, the other the second item of the only
    // seller quota, so rows accepted earlier have to be undone. The new goal expects JANEIRO,
    // FEVEREIRO and MARÇO without items instead of the period quotas built here, and key 3, the
    // next after 2, although a first attempt was refused.
    const struct {
        const char* nome;
        int32_t meta;  // 0: a new goal
        const char* tabela;
        const char* recusa;
        const char* depois;  // Filhos() once saved again
    } casos[] = {
        {"segundo período da meta gravada", 1, "tb_movimento_meta_vendas_periodo", "NEW.nome_periodo = 'Recusado'",
         "1:Jan|1:Recusado|1:Mar / Jan:G1|Jan:G2|Recusado:G1|Recusado:G2|Mar:G1|Mar:G2 / 1:41 / 41:G1|41:G2"},
        {"item de vendedor de uma meta nova", 0, "tb_movimento_meta_vendas_vendedor_item",
         "NEW.fk_cadastro = 'G2'",
         "3:JANEIRO|3:FEVEREIRO|3:MARÇO /  / 3:41 / 41:G1|41:G2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The first case ends with goal 1 stored as Nome novo and with quotas of its own, so the
        // name is put back and the child tables are cleared before the next one; the check for
        // Meta por produto after the failure depends on it.
        Db().Exec("DELETE FROM tb_movimento_meta_vendas WHERE pk_movimento_meta_vendas > 2; "
                  "UPDATE tb_movimento_meta_vendas SET nome_meta = 'Meta por produto' WHERE pk_movimento_meta_vendas = 1; "
                  "DELETE FROM tb_movimento_meta_vendas_periodo; DELETE FROM tb_movimento_meta_vendas_periodo_item; "
                  "DELETE FROM tb_movimento_meta_vendas_vendedor; DELETE FROM tb_movimento_meta_vendas_vendedor_item");
        // The trigger raises only for rows that meet the case's condition, so other rows are
        // accepted and the save has something to undo. It stays in force until SemFalha() below;
        // the function is replaced on each pass because its condition changes.
        Db().Exec(std::string("CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ "
                              "BEGIN IF ") + c.recusa + " THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; "
                  "END $$; CREATE TRIGGER falha_injetada BEFORE INSERT ON " + c.tabela +
                  " FOR EACH ROW EXECUTE FUNCTION falha_injetada()");
        auto meta = Meta({"Jan", "Recusado", "Mar"}, {"41"});
        meta->IdentificadorMeta = c.meta;
        meta->Nome = "Nome novo";
        // Keeps the collection's pointer, not a copy of its contents, so the later comparison
        // proves that a failed save leaves the very same collection on the goal. That matters most
        // for a new goal, whose stored periods differ from the ones built here.
        const auto periodos = meta->ColecaoCotaPeriodos();
        caixas->ExpectInputBox("");  // the mapper's own report
        auto r = ctrl.SalvarMetaCompleta(meta);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Resultado);
        EXPECT_EQ(Filhos(), " /  /  / ");
        EXPECT_EQ(Linhas("SELECT pk_movimento_meta_vendas, nome_meta FROM tb_movimento_meta_vendas ORDER BY 1"),
                  "1,Meta por produto|2,Meta por grupo");
        EXPECT_EQ(meta->IdentificadorMeta, c.meta);
        EXPECT_EQ(meta->ColecaoCotaPeriodos(), periodos);
        for (const auto& cotas : {meta->ColecaoCotaPeriodos(), meta->ColecaoCotaVendedores()})
            for (const rt::Variant& v : *cotas) {
                // Any key written during the failed attempt has to be back at 0: a key left behind
                // would name a row that no longer exists when the same objects are saved again.
                auto cota = v.AsObject<cDPMetaVendasCota>();
                EXPECT_EQ(cota->IdentificadorCota, 0) << cota->NomeCota;
                for (const rt::Variant& i : *cota->ColecaoItens())
                    EXPECT_EQ(i.AsObject<cDPMetaVendasCotaItem>()->IdentificadorCotaItem, 0) << cota->NomeCota;
            }

        SemFalha();
        // Saves the same objects again instead of a fresh goal, so anything the failure left in
        // them could show as a missing or doubled row. Goal 1 is updated in place and the table
        // keeps 2 goals; the new goal makes it 3.
        r = ctrl.SalvarMetaCompleta(meta);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->Resultado) << r->Mensagem;
        EXPECT_EQ(Filhos(), c.depois);
        EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas"), c.meta ? 2 : 3);
    }

    // The quotas saved alone: the same rule.
    Db().Exec("DELETE FROM tb_movimento_meta_vendas_periodo; DELETE FROM tb_movimento_meta_vendas_periodo_item");
    // The fault now sits on the items table, so a period row is accepted and must still be gone
    // once its first item is refused; the count of 0 at the end proves it.
    Falha("tb_movimento_meta_vendas_periodo_item", "INSERT");
    auto periodos = Meta({"Jan", "Fev"}, {})->ColecaoCotaPeriodos();
    int32_t id = 1;
    caixas->ExpectInputBox("");
    auto cotas = ctrl.SalvarMetaVendaCotas(periodos, id);
    ASSERT_TRUE(cotas);
    EXPECT_FALSE(cotas->Resultado);
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_periodo"), 0);
}

TEST_F(MetaVendasTest, ExcluirCotaSoComSim) {
    Db().Exec("INSERT INTO tb_movimento_meta_vendas_vendedor VALUES (9, 1, 41, 10, 100); "
              "INSERT INTO tb_movimento_meta_vendas_vendedor_item (pk_movimento_meta_venda_vendedor_item, "
              "fk_movimento_meta_venda_vendedor, fk_cadastro) VALUES (1, 9, 'G1')");
    int32_t cota = 9;
    caixas->ExpectMsgBox(dlg::vbNo);
    auto nao = ctrl.ExcluirCota(cota);
    ASSERT_TRUE(nao);
    EXPECT_FALSE(nao->Resultado);
    EXPECT_EQ(nao->Mensagem, "");
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Deseja realmente excluir a cota?");
    // The low four bits hold the button set, so the mask leaves out the icon and default-button
    // flags before the comparison with vbYesNo.
    EXPECT_EQ(caixas->LastBox().buttons & 0xF, dlg::vbYesNo);
    EXPECT_EQ(caixas->LastBox().buttons & dlg::vbDefaultButton2, 0) << "Yes is the default";
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_vendedor"), 1);

    // Two boxes are queued: Yes for the question, then the notice of success, which is the one
    // LastBox() returns.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    auto sim = ctrl.ExcluirCota(cota);
    ASSERT_TRUE(sim);
    EXPECT_TRUE(sim->Resultado);
    EXPECT_EQ(caixas->LastBox().prompt, "Cota excluida com sucesso!");
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_vendedor") +
                  Db().CountRows("tb_movimento_meta_vendas_vendedor_item"),
              0);
}

// A unit that is not found comes back as an object with blank code and description, so its
// expected text is just the space that joins them. The nome field becomes part of the test's name,
// which must be unique and free of spaces.
struct CasoUnidade {
    const char* nome;
    const char* digitado;
    const char* esperado;  // "code description"
};

class UnidadePeloTexto : public MetaVendasTest, public ::testing::WithParamInterface<CasoUnidade> {};

TEST_P(UnidadePeloTexto, CodigoOuAbreviatura) {
    std::string digitado = GetParam().digitado;
    auto u = ctrl.ObterUnidade(digitado);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Codigo + " " + u->Descricao, GetParam().esperado);
    EXPECT_TRUE(consulta->consultas.empty()) << "a typed text opens no dialog";
}

// 5 is looked up as a code and cx as an abbreviation whatever its case; both reach unit 5, whose
// Descricao is the abbreviation CX and not the name Caixa. 9 and KG match no unit.
INSTANTIATE_TEST_SUITE_P(Casos, UnidadePeloTexto,
                         ::testing::Values(CasoUnidade{"Abreviatura", "UN", "7 UN"},
                                           CasoUnidade{"AbreviaturaSemCaixa", "cx", "5 CX"},
                                           CasoUnidade{"Codigo", "5", "5 CX"},
                                           CasoUnidade{"CodigoAusente", "9", " "},
                                           CasoUnidade{"AbreviaturaAusente", "KG", " "}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MetaVendasTest, UnidadeVaziaAbreAConsulta) {
    consulta.Escolhe("7", "UN");
    std::string vazio;
    auto u = ctrl.ObterUnidade(vazio);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Codigo, "7");
    EXPECT_EQ(consulta->consultas, std::vector{eConsultaCadastro::ConsultaUnidade});
}

TEST_F(MetaVendasTest, MetaZeroPelaConsulta) {
    int32_t id = 0;
    auto nenhuma = ctrl.ObterMetaVendas(id);  // the user leaves the dialog
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(!nenhuma || nenhuma->IdentificadorMeta == 0);
    EXPECT_EQ(consulta->consultas, std::vector{eConsultaCadastro::ConsultaMetaVendas});

    consulta.Escolhe("2", "Meta por grupo");
    // id is still 0 after the abandoned lookup, so this second call opens the dialog again; the
    // chosen text 2 arrives in id as a number, and goal 2 is what comes back.
    auto escolhida = ctrl.ObterMetaVendas(id);
    EXPECT_EQ(id, 2) << "the caller's variable takes the key chosen";
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(escolhida->Nome, "Meta por grupo");
}

struct CasoTotal {
    const char* nome;
    int32_t meta;
    const char* cadastroVendedor;  // the seller item's product or presentation group
    const char* cadastroPeriodo;   // the period item's product group or presentation group
};

class TotalPeloTipo : public MetaVendasTest, public ::testing::WithParamInterface<CasoTotal> {};

TEST_P(TotalPeloTipo, PeriodoRecalculadoPeloTipoDaMeta) {
    // Each goal's rows pair up only in the computation of its own kind: the
    // other one would leave the period at 0.
    const auto& caso = GetParam();
    const std::string meta = std::to_string(caso.meta);
    // The period starts at 0, so the stored 50.00 can come only from the recomputation: it equals
    // 50 per cent of the seller item's 100.
    Db().Exec("DELETE FROM produto; DELETE FROM grupo; DELETE FROM tb_grupo_apresentacao; "
              "INSERT INTO grupo (codigo, nome) VALUES ('G1', 'Bebidas'); "
              "INSERT INTO produto (codigo, descricao, codigo_grupo) VALUES ('P1', 'Suco', 'G1'); "
              "INSERT INTO tb_grupo_apresentacao (pk_grupo_apresentacao, nome_grupo_apresentacao) VALUES (7, 'Sucos'); "
              "INSERT INTO tb_movimento_meta_vendas_periodo VALUES (3, " + meta +
              ", '2024-01-01', '2024-01-31', 0, 1, 'Jan', 0); "
              "INSERT INTO tb_movimento_meta_vendas_periodo_item VALUES (1, 3, '" + caso.cadastroPeriodo + "', 50); "
              "INSERT INTO tb_movimento_meta_vendas_vendedor VALUES (9, " + meta + ", 41, 0, 100); "
              "INSERT INTO tb_movimento_meta_vendas_vendedor_item (pk_movimento_meta_venda_vendedor_item, "
              "fk_movimento_meta_venda_vendedor, fk_cadastro, valor_cota) VALUES (1, 9, '" + caso.cadastroVendedor +
              "', 100)");
    int32_t id = caso.meta;
    auto r = ctrl.CalcularTotalMeta(id);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado) << r->Mensagem;
    EXPECT_EQ(Linhas("SELECT valor_cota::numeric(9,2) FROM tb_movimento_meta_vendas_periodo"), "50.00");
}

// Goal 1 pairs product P1 with product group G1 through the product's codigo_grupo; goal 2 pairs
// presentation group 7 with itself, so both of its columns hold the same key.
INSTANTIATE_TEST_SUITE_P(Casos, TotalPeloTipo,
                         ::testing::Values(CasoTotal{"PorProduto", 1, "P1", "G1"},
                                           CasoTotal{"PorGrupoApresentacao", 2, "7", "7"}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
