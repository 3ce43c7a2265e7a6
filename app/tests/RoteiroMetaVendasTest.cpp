// A sales goal from the host's main window, on the real database: the
// Movimentos section's "Movimento Meta de Vendas" opens the goal screen
// through the movement display, a new goal is typed and saved, and the goal
// with its monthly periods is found in PostgreSQL and shown under its key.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include "RoteiroDoHost.h"

namespace {

class RoteiroMetaVendas : public RoteiroDoHost {
protected:
    RoteiroMetaVendas() : RoteiroDoHost("roteiro_meta_vendas") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        Db().Exec("DELETE FROM tb_movimento_meta_vendas; DELETE FROM tb_movimento_meta_vendas_periodo; "
                  "DELETE FROM tb_movimento_meta_vendas_vendedor;");
    }
};

TEST_F(RoteiroMetaVendas, TheMainWindowOpensTheGoalScreenAndAGoalIsSaved) {
    auto janela = AbreJanela();
    ui::CommandButton* botao = janela->Botao("Movimento Meta de Vendas");
    ASSERT_NE(botao, nullptr);
    ui::user::Click(*botao);
    ui::Form* tela = ui::FindOpenForm("Movimento Meta de Vendas");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Library(), "Holvex");

    ui::user::Type(Controle<ui::TextBox>(*tela, "utxtNomeMeta"), "Meta do semestre");
    ui::user::PickDate(Controle<ui::DatePicker>(*tela, "udpDataInicial"), rt::Variant(rt::DateSerial(2025, 1, 1)));
    auto& final = Controle<ui::DatePicker>(*tela, "udpDataFinal");
    ui::user::PickDate(final, rt::Variant(rt::DateSerial(2025, 6, 30)));
    ui::user::Focus(final);
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    ui::user::Type(Controle<ui::TextBox>(*tela, "utxtValorMeta"), "12000");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(Controle<ui::CommandButton>(*tela, "ubtSalvar"));
    EXPECT_EQ(caixas->LastBox().prompt, "Meta de vendas salva com sucesso!");

    EXPECT_EQ(Valor("SELECT nome_meta || ',' || quantidade_ciclos || ',' || valor_meta::int FROM "
                    "tb_movimento_meta_vendas"),
              "Meta do semestre,6,12000");
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_periodo"), 6);
    EXPECT_EQ(Controle<ui::TextBox>(*tela, "utxtIdentificador").Text(),
              Valor("SELECT pk_movimento_meta_vendas FROM tb_movimento_meta_vendas"));
    EXPECT_EQ(Controle<ui::Grid>(*tela, "uGradeCotaPeriodo").Rows(), 6);
    janela->Unload();
    EXPECT_EQ(ui::FindOpenForm("Movimento Meta de Vendas"), nullptr);
}

}  // namespace
