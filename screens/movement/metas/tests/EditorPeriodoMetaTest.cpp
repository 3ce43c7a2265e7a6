// The quota editor by period, opened from the goal screen's "Adicionar
// Periodo Por Item" over the real goal tables: the goal's periods listed
// with the group's shares, the lookup following the group entered, Clonar,
// the save that updates the group's item of each period and keeps the
// period's status, and what a refusal or a bad cell leaves.
#include "MetaVendasTelasTest.h"

#include <dlg/Dialogs.h>

namespace {

class EditorPeriodoMetaTest : public MetaVendasTelasTest {
protected:
    using Editor = movimentoMetaVendasPeriodo;

    void SetUp() override {
        MetaVendasTelasTest::SetUp();
        meta = MetaGuardada("Trimestre", 1, 2025, 3, 1, 1000);
        CotaVendedor(meta, 10, 1000, {"1:10:1000"});
        goal = AbreMeta();
        Pesquisa(*goal, meta);
    }
    // The share of a group in the goal's period n (1, 2, ...).
    void Parte(const std::string& grupo, int periodo, double percentual) {
        Db().Exec("INSERT INTO tb_movimento_meta_vendas_periodo_item (pk_movimento_meta_vendas_periodo_item, "
                  "fk_movimento_meta_vendas_periodo, fk_cadastro, percentual_periodo) VALUES ((SELECT "
                  "coalesce(max(pk_movimento_meta_vendas_periodo_item), 0) + 1 FROM "
                  "tb_movimento_meta_vendas_periodo_item), " + std::to_string(meta * 100 + periodo) + ", '" + grupo +
                  "', " + std::to_string(percentual) + ")");
    }
    // The stored shares of a group, period by period.
    std::string Partes(const std::string& grupo) {
        return Linhas("SELECT fk_movimento_meta_vendas_periodo - " + std::to_string(meta * 100) +
                      " || ':' || percentual_periodo::float FROM tb_movimento_meta_vendas_periodo_item WHERE "
                      "fk_cadastro = '" + grupo + "' ORDER BY 1");
    }
    // The editor shown by the goal screen, the script run in it.
    void Edita(const std::function<void(Editor&)>& script) {
        telas->ExpectModal<Editor>("movimentoMetaVendasPeriodo", script);
        ui::user::Click(goal->ubtAdicionarPeriodoPorItem);
    }
    static void Grupo(Editor& e, const char* codigo) {
        e.utxtIdentificador.SetText("");
        ui::user::Type(e.utxtIdentificador, codigo);
        ui::user::PressKey(e, ui::vbKeyReturn);
    }

    int32_t meta = 0;
    std::shared_ptr<MovimentoMetaVendas> goal;
};

TEST_F(EditorPeriodoMetaTest, TheGoalsPeriodsAreListedWithTheEnteredGroupsShares) {
    Parte("1", 1, 30);
    Edita([&](Editor& e) {
        EXPECT_EQ(e.lblTitulo.Caption(), "Movimento Meta de Vendas Período");
        EXPECT_EQ(e.utxtIdentificadorMeta.Text(), std::to_string(meta));
        EXPECT_EQ(e.utxtNomeMeta.Text(), "Trimestre");
        EXPECT_EQ(e.utxtValorMeta.Text(), "1.000,00");
        EXPECT_EQ(e.ucboTipoCota.Text(), "Cota Período");
        Grupo(e, "1");
        EXPECT_EQ(e.utxtNomeCadastro.Text(), "Kits");
        EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kDescricao), "Mes 1|Mes 2|Mes 3");
        EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kPercentual), "30|0|0");
        EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kValor), "300|0|0");
        // A second group in the same showing lists its own shares.
        Grupo(e, "2");
        EXPECT_EQ(e.utxtNomeCadastro.Text(), "Caixas");
        EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kPercentual), "0|0|0");
        ui::user::Click(e.ubtSair);
    });
    EXPECT_FALSE(ui::DefaultInstance<Editor>().bolConfirmar);
}

TEST_F(EditorPeriodoMetaTest, SavingTwiceLeavesOneItemPerPeriodAndGroupAndThePeriodsStatus) {
    for (const char* primeiro : {"40", "50"}) {
        SCOPED_TRACE(primeiro);
        Edita([&](Editor& e) {
            Grupo(e, "1");
            ui::user::EditCell(e.uGradeCotaItens, 0, Editor::kPercentual, primeiro);
            ui::user::EditCell(e.uGradeCotaItens, 1, Editor::kPercentual, "35");
            ui::user::EditCell(e.uGradeCotaItens, 2, Editor::kPercentual, "25");
            ui::user::Click(e.ubSalvar);
            EXPECT_FALSE(e.IsLoaded());  // edit mode: closed after the save
        });
        EXPECT_TRUE(ui::DefaultInstance<Editor>().bolConfirmar);
    }
    EXPECT_EQ(Partes("1"), std::string("1:50|2:35|3:25"));
    EXPECT_EQ(Linhas("SELECT DISTINCT status FROM tb_movimento_meta_vendas_periodo"), "1");
    // The goal's totals were recomputed from the shares: 50 % of 1.000.
    EXPECT_EQ(goal->uGradeCotaPeriodo.CellText(0, MovimentoMetaVendas::kPerValor), "500");
}

TEST_F(EditorPeriodoMetaTest, ClonarGivesTheCurrentGroupTheSourcesShares) {
    Parte("2", 1, 10);
    Parte("2", 2, 20);
    Parte("2", 3, 30);
    Edita([&](Editor& e) {
        Grupo(e, "1");
        consulta.Escolhe("2", "Caixas");
        ui::user::Click(e.ubtClonar);
        EXPECT_EQ(consulta->consultas.back(), eConsultaCadastro::ConsultaGrupoApresentacao);
        EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kPercentual), "10|20|30");
        EXPECT_EQ(e.utxtIdentificador.Text(), "1");
        EXPECT_EQ(e.utxtNomeCadastro.Text(), "Kits");
        // Left without a choice, the rows stay.
        consulta.Escolhe("", "");
        ui::user::Click(e.ubtClonar);
        EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kPercentual), "10|20|30");
        ui::user::Click(e.ubSalvar);
    });
    EXPECT_EQ(Partes("1"), "1:10|2:20|3:30");
    EXPECT_EQ(Partes("2"), "1:10|2:20|3:30");
}

TEST_F(EditorPeriodoMetaTest, AGoalWithoutPeriodsListsNothingAndSavesNothing) {
    Db().Exec("DELETE FROM tb_movimento_meta_vendas_periodo");
    Edita([&](Editor& e) {
        Grupo(e, "1");
        EXPECT_EQ(e.uGradeCotaItens.Rows(), 0);
        ui::user::Click(e.ubSalvar);
        EXPECT_FALSE(e.IsLoaded());
    });
    EXPECT_FALSE(ui::DefaultInstance<Editor>().bolConfirmar);
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_periodo_item"), 0);
}

// A group key that names nothing, typed and left by Tab, is refused at the
// save and leaves the box empty; the next save is refused too, naming the
// box, where it stored every period with no group. The editor stays open
// with its rows.
TEST_F(EditorPeriodoMetaTest, ASaveWithoutAGroupIsRefusedNamingTheBox) {
    Edita([&](Editor& e) {
        Grupo(e, "1");
        ui::user::EditCell(e.uGradeCotaItens, 0, Editor::kPercentual, "40");
        ui::user::Focus(e.utxtIdentificador);
        e.utxtIdentificador.SetText("");
        ui::user::Type(e.utxtIdentificador, "987654");
        ui::user::Tab(e);
        for (const char* recusa :
             {"Grupo de apresentação não localizado!", "Grupo de apresentação não informado no campo IDCadastro!"}) {
            SCOPED_TRACE(recusa);
            caixas->Clear();
            caixas->ExpectMsgBox();
            ui::user::Click(e.ubSalvar);
            EXPECT_EQ(caixas->LastBox().prompt, recusa);
            EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
            EXPECT_TRUE(e.IsLoaded());
            EXPECT_EQ(e.ActiveControl(), &e.utxtIdentificador);
        }
        EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kPercentual), "40|0|0");
        EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_periodo_item"), 0);
        ui::user::Click(e.ubtSair);
    });
    EXPECT_FALSE(ui::DefaultInstance<Editor>().bolConfirmar);
}

TEST_F(EditorPeriodoMetaTest, ARefusalIsShownAndABadCellKeepsTheRowsUnsaved) {
    Db().Exec("DELETE FROM tb_movimento_meta_vendas_periodo WHERE pk_meta_vendas_periodo <> " +
              std::to_string(meta * 100 + 1));
    Edita([&](Editor& e) {
        Grupo(e, "1");
        ui::user::EditCell(e.uGradeCotaItens, 0, Editor::kPercentual, "abc");
        caixas->ExpectInputBox("");
        ui::user::Click(e.ubSalvar);
        EXPECT_NE(caixas->LastBox().prompt.find("Tipos incompatíveis"), std::string::npos);
        EXPECT_TRUE(e.IsLoaded());
        EXPECT_EQ(Coluna(e.uGradeCotaItens, Editor::kPercentual), "abc");
        EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_periodo_item"), 0);

        ui::user::EditCell(e.uGradeCotaItens, 0, Editor::kPercentual, "60");
        Falha("tb_movimento_meta_vendas_periodo_item", "INSERT");
        caixas->Clear();
        caixas->ExpectInputBox("").ExpectMsgBox();
        ui::user::Click(e.ubSalvar);
        EXPECT_EQ(caixas->LastBox().prompt,
                  "Ocorreu um problema ao Criar os dados na tabela tb_movimento_meta_vendas_periodo_item!");
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    });
    EXPECT_FALSE(ui::DefaultInstance<Editor>().bolConfirmar);
}

}  // namespace
