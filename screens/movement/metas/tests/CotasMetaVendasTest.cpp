// The goal screen's quota tabs against the real goal tables: the period
// grid's kinds, the drill-downs by the goal's kind, the share and value
// recalculated in the grids, the row deletes, the cycle check before a new
// period and the editors opened once per ticked row.
#include "MetaVendasTelasTest.h"

#include <cstring>

#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPMetaVendasCota.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>

namespace {

// Adds just an in-memory quota builder to the shared screen fixture. Tests that call Cota hand the
// goal object straight to PreencherTela; the others store rows first with MetaGuardada and
// CotaVendedor and load them through Pesquisa.
class CotasMetaVendasTest : public MetaVendasTelasTest {
protected:
    using Tela = MovimentoMetaVendas;
    // Every quota built here gets the same January dates, so rows can be told apart by key and
    // name alone. Share and value are left as the class sets them.
    static std::shared_ptr<cDPMetaVendasCota> Cota(ETipoCota tipo, int32_t chave, const std::string& nome) {
        auto c = std::make_shared<cDPMetaVendasCota>();
        c->ETipoCota = tipo;
        c->IdentificadorCota = chave;
        c->NomeCota = nome;
        c->DataInicio = rt::DateSerial(2025, 1, 1);
        c->DataEncerramento = rt::DateSerial(2025, 1, 31);
        return c;
    }
};

TEST_F(CotasMetaVendasTest, ThePeriodGridListsOnlyPeriodQuotas) {
    auto meta = std::make_shared<cDPMetaVendas>();
    // Period quotas are mixed with other kinds, and all four carry key 1. The two names expected
    // below therefore show that the grid filters by kind, keeps the collection's order and does
    // not merge rows with equal keys. The first element spells out std::pair because the braced
    // ones take their type from it.
    for (auto [tipo, nome] : {std::pair{ETipoCota::CotaPeriodo, "Janeiro"}, {ETipoCota::CotaVendedor, "Ana"},
                              {ETipoCota::CotaGrupoProduto, "Bebidas"}, {ETipoCota::CotaPeriodo, "Fevereiro"}})
        meta->ColecaoCotaPeriodos()->Add(rt::Variant(rt::ObjectPtr(Cota(tipo, 1, nome))));
    auto t = AbreMeta();
    t->PreencherTela(meta);
    EXPECT_EQ(Coluna(t->uGradeCotaPeriodo, Tela::kPerNome), "Janeiro|Fevereiro");
    EXPECT_EQ(Coluna(t->uGradeCotaPeriodo, Tela::kPerInicio), "01/01/2025|01/01/2025");
}

TEST_F(CotasMetaVendasTest, ASellerClickShowsProductsOrPresentationGroupsByTheGoalsKind) {
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        // The fifth argument is the goal's kind: 0 drills down to products, 1 to presentation
        // groups.
        const int32_t meta = MetaGuardada(tipo ? "Por grupo" : "Por produto", 1, 2025, 2, tipo);
        // An item is written key:quantity:value, so "7:3:300" is 3 units of product 7 worth 300.
        // The key is read as a product or as a group depending on the goal's kind.
        CotaVendedor(meta, 10, 300, {tipo ? "1:3:300" : "7:3:300"});
        auto t = AbreMeta();
        Pesquisa(*t, meta);
        ui::user::SelectTab(t->uTabCotas, 1);
        EXPECT_EQ(Coluna(t->uGradeCotaVendedores, Tela::kVenNome), "Ana");
        ui::user::ClickCell(t->uGradeCotaVendedores, 0, Tela::kVenNome);
        EXPECT_EQ(Coluna(t->uGradeCotaProdutos, Tela::kProNome), tipo ? "Kits" : "Suco");
        EXPECT_EQ(Coluna(t->uGradeCotaProdutos, Tela::kProValor), "300");
        t->Unload();
    }
}

TEST_F(CotasMetaVendasTest, ShareAndValueFollowEachOtherAgainstTheGoalsValue) {
    // The last argument is the goal's value, 5000, the base of each share and value below.
    const int32_t meta = MetaGuardada("Meta", 1, 2025, 2, 0, 5000);
    CotaVendedor(meta, 10, 0);
    auto t = AbreMeta();
    Pesquisa(*t, meta);
    ui::user::SelectTab(t->uTabCotas, 1);
    // 10 % of 5000 gives 500. The next edit goes the other way: 1250 / 5000 gives 25 %.
    ui::user::EditCell(t->uGradeCotaVendedores, 0, Tela::kVenPercentual, "10");
    EXPECT_EQ(t->uGradeCotaVendedores.CellText(0, Tela::kVenValor), "500");
    ui::user::EditCell(t->uGradeCotaVendedores, 0, Tela::kVenValor, "1250");
    EXPECT_EQ(t->uGradeCotaVendedores.CellText(0, Tela::kVenPercentual), "25");
    ui::user::SelectTab(t->uTabCotas, 0);
    // The period grid follows the same rule: 12,5 % of 5000 is 625.
    ui::user::EditCell(t->uGradeCotaPeriodo, 1, Tela::kPerPercentual, "12,5");
    EXPECT_EQ(t->uGradeCotaPeriodo.CellText(1, Tela::kPerValor), "625");
    ui::user::SelectTab(t->uTabCotas, 1);
    // Nothing of it is stored.
    EXPECT_EQ(Valor("SELECT valor_cota::int FROM tb_movimento_meta_vendas_vendedor"), "0");

    // A goal of 0: the share of a value is the division error, reported; the
    // typed value stays and the share is not touched.
    t->utxtValorMeta.SetText("R$ 0,00");
    // An error raised inside an event handler is reported through an input box whose prompt names
    // the handler, while a refusal of typed data uses a message box. The expectation has to be
    // queued before the edit that triggers it.
    caixas->ExpectInputBox("");
    ui::user::EditCell(t->uGradeCotaVendedores, 0, Tela::kVenValor, "300");
    EXPECT_NE(caixas->LastBox().prompt.find("uGradeCotaVendedores_AfterEdit"), std::string::npos);
    EXPECT_EQ(t->uGradeCotaVendedores.CellText(0, Tela::kVenValor), "300");
    // 25 is left over from the 1250 typed earlier, which shows that the failed division wrote
    // nothing.
    EXPECT_EQ(t->uGradeCotaVendedores.CellText(0, Tela::kVenPercentual), "25");
}

// A share or value typed into a quota cell is read strictly: refused, the
// cell keeps what it showed, its partner is not recomputed and the quota
// later edited from the row is the one shown.
TEST_F(CotasMetaVendasTest, ATypedShareOrValueIsReadAsABrazilianWritesIt) {
    const int32_t meta = MetaGuardada("Meta", 1, 2025, 2, 0, 5000);
    CotaVendedor(meta, 10, 0);
    // One edit and the state of the row after it. The message is a prefix of the expected text,
    // and an empty one also marks the edit as accepted.
    struct Caso {
        int coluna;
        const char* digitado;
        const char* percentual;  // the row afterwards
        const char* valor;
        const char* mensagem;    // "" when accepted
    };
    // Starts with the quote that closes the typed text, because the message repeats the input
    // before explaining it.
    const char* invalido =
        "\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os milhares: 1.234,56).";
    // The order matters, since all cases edit the same row. The first leaves 12,5 and 625, which
    // the next three refusals must preserve; "1.250" is then read as 1250, giving 25 %, and the
    // refusals after it must keep that pair. "2.50" is refused because a dot must be followed by a
    // full group of three digits.
    const Caso casos[] = {
        {Tela::kVenPercentual, "12,5", "12,5", "625", ""},
        {Tela::kVenPercentual, "12.5", "12,5", "625", "Percentual da meta: \"12.5"},
        {Tela::kVenPercentual, "101", "12,5", "625", "Percentual da meta: valor maior que o permitido (máximo 100)."},
        {Tela::kVenPercentual, "-1", "12,5", "625", "Percentual da meta: o valor não pode ser negativo."},
        {Tela::kVenValor, "1.250", "25", "1.250", ""},
        {Tela::kVenValor, "2.50", "25", "1.250", "Valor da cota: \"2.50"},
        {Tela::kVenValor, "1,2,3", "25", "1.250", "Valor da cota: \"1,2,3"},
        {Tela::kVenValor, "12345678901234567890", "25", "1.250", "Valor da cota: valor maior que o permitido"},
        {Tela::kVenValor, "", "25", "1.250", "Valor da cota: informe um valor."},
    };
    auto t = AbreMeta();
    Pesquisa(*t, meta);
    ui::user::SelectTab(t->uTabCotas, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        // Drops the previous case's boxes, otherwise the count of exactly one box below would not
        // hold.
        caixas->Clear();
        if (*c.mensagem) caixas->ExpectMsgBox();
        // EditCell answers whether the edit was accepted, which must be true exactly when no
        // message is expected.
        EXPECT_EQ(ui::user::EditCell(t->uGradeCotaVendedores, 0, c.coluna, c.digitado), !*c.mensagem);
        EXPECT_EQ(t->uGradeCotaVendedores.CellText(0, Tela::kVenPercentual), c.percentual);
        EXPECT_EQ(t->uGradeCotaVendedores.CellText(0, Tela::kVenValor), c.valor);
        if (*c.mensagem) {
            ASSERT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_EQ(Mensagens().substr(0, std::strlen(c.mensagem)), c.mensagem);
            // A quote appears only in the number format refusals, so the limit, sign and empty
            // messages skip the check of the closing text.
            if (Mensagens().find('"') != std::string::npos)
                EXPECT_NE(Mensagens().find(invalido), std::string::npos);
        } else {
            EXPECT_TRUE(caixas->Boxes().empty());
        }
    }
    EXPECT_EQ(Valor("SELECT valor_cota::int FROM tb_movimento_meta_vendas_vendedor"), "0");

    // A goal value pasted as "12.5" is named before any share is worked out.
    t->utxtValorMeta.SetText("R$ 12.5");
    caixas->Clear();
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ui::user::EditCell(t->uGradeCotaVendedores, 0, Tela::kVenPercentual, "10"));
    // The 22 characters run up to the space after the closing quote. The quoted text has no "R$",
    // so the currency sign is removed before the number is read.
    EXPECT_EQ(Mensagens().substr(0, 22), "Valor da meta: \"12.5\" ");
    EXPECT_EQ(t->uGradeCotaVendedores.CellText(0, Tela::kVenPercentual), "25");
}

TEST_F(CotasMetaVendasTest, DeletingASellerRowAsksForAStoredQuotaOnly) {
    const int32_t meta = MetaGuardada("Meta", 1, 2025, 2);
    CotaVendedor(meta, 10, 100, {"7:1:100"});
    CotaVendedor(meta, 11, 200);
    auto t = AbreMeta();
    Pesquisa(*t, meta);
    ui::user::SelectTab(t->uTabCotas, 1);
    // A row never stored goes without a question.
    const int nova = t->uGradeCotaVendedores.AddRow();
    // Key 0 marks a row with no stored quota, which is why the delete asks nothing.
    t->uGradeCotaVendedores.SetCellText(nova, Tela::kVenIdentificador, "0");
    EXPECT_TRUE(ui::user::DeleteRow(t->uGradeCotaVendedores, nova));
    EXPECT_TRUE(caixas->Boxes().empty());

    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(ui::user::DeleteRow(t->uGradeCotaVendedores, 0));
    EXPECT_EQ(Mensagens(), "Deseja realmente excluir a cota?");
    EXPECT_EQ(Coluna(t->uGradeCotaVendedores, Tela::kVenNome), "Ana|Beto");

    caixas->Clear();
    // Two boxes are queued in order: the question, answered Yes, and then the success notice.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EXPECT_TRUE(ui::user::DeleteRow(t->uGradeCotaVendedores, 0));
    EXPECT_EQ(Mensagens(), "Deseja realmente excluir a cota?|Cota excluida com sucesso!");
    EXPECT_EQ(Coluna(t->uGradeCotaVendedores, Tela::kVenNome), "Beto");
    EXPECT_EQ(Linhas("SELECT fk_vendedor FROM tb_movimento_meta_vendas_vendedor"), "11");
    // The deleted seller owned the single stored item, so zero here shows that a quota's items go
    // with it.
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_vendedor_item"), 0);
}

TEST_F(CotasMetaVendasTest, AStoredPeriodIsNotDeletedThroughTheSellerQuotaDelete) {
    const int32_t meta = MetaGuardada("Meta", 1, 2025, 2);
    // The seller quota whose key is the period's number in its own table.
    Db().Exec("UPDATE tb_movimento_meta_vendas_periodo SET pk_meta_vendas_periodo = pk_meta_vendas_periodo - 100");
    CotaVendedor(meta, 10, 100);
    auto t = AbreMeta();
    Pesquisa(*t, meta);
    // Stored period keys are the goal's key * 100 + n, so for goal 1 the first period drops from
    // 101 to 1 and collides with the seller quota's key. Without that collision the checks below
    // would prove nothing, hence the assertion.
    ASSERT_EQ(t->uGradeCotaPeriodo.CellText(0, Tela::kPerIdentificador), "1");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ui::user::DeleteRow(t->uGradeCotaPeriodo, 0));
    EXPECT_EQ(Mensagens(), "Os períodos da meta não podem ser excluídos!");
    EXPECT_EQ(t->uGradeCotaPeriodo.Rows(), 2);
    // A delete sent to the seller table with key 1 would bring this count to 0.
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_vendedor"), 1);
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas_periodo"), 2);
}

TEST_F(CotasMetaVendasTest, ANewPeriodOpensUpToTwoRowsBeyondTheCycleCount) {
    struct Caso {
        int linhas;
        bool abre;
    };
    // With a cycle count of 3, a new period opens while the grid has fewer than 3 + 2 rows: 4 rows
    // still open the editor, 5 are refused.
    for (const Caso& c : {Caso{3, true}, Caso{4, true}, Caso{5, false}}) {
        SCOPED_TRACE(c.linhas);
        auto meta = std::make_shared<cDPMetaVendas>();
        meta->QuantidadeCilcos = 3;
        for (int i = 0; i < c.linhas; ++i)
            meta->ColecaoCotaPeriodos()->Add(rt::Variant(rt::ObjectPtr(Cota(ETipoCota::CotaPeriodo, i + 1, "P"))));
        auto t = AbreMeta();
        t->PreencherTela(meta);
        caixas->Clear();
        if (c.abre) {
            // The script runs while the click below is still in progress, because the editor is
            // modal. It must be queued first and must close the editor itself.
            telas->ExpectModal<MovimentoMetaVendasVendedor>("MovimentoMetaVendasVendedor",
                                                            [](MovimentoMetaVendasVendedor& e) {
                                                                EXPECT_EQ(e.ucboTipoCota.Text(), "Cota Período");
                                                                ui::user::Click(e.ubtSair);
                                                            });
        } else {
            caixas->ExpectMsgBox();
        }
        ui::user::Click(t->ubtAdicionarCotaPeriodo);
        EXPECT_EQ(Mensagens(), c.abre ? "" : "A quantidade de ciclos já foi atingida!");
        t->Unload();
    }
}

TEST_F(CotasMetaVendasTest, AConfirmedEditReloadsTheGoalSoTheNextTickedRowIsNotOpened) {
    const int32_t meta = MetaGuardada("Meta", 1, 2025, 3);
    CotaVendedor(meta, 10, 100, {"7:1:100"});
    // The confirming pass has to come first: it renames the stored "Mes 1", and the cancelling
    // pass then expects to open "Primeiro mes".
    for (bool confirma : {true, false}) {
        SCOPED_TRACE(confirma);
        auto t = AbreMeta();
        Pesquisa(*t, meta);
        // Ticks the first and third of three periods, so the unticked middle one must be skipped.
        ui::user::ClickCell(t->uGradeCotaPeriodo, 0, Tela::kPerSel);
        ui::user::ClickCell(t->uGradeCotaPeriodo, 2, Tela::kPerSel);
        std::vector<std::string> abertos;
        telas->ExpectModal<MovimentoMetaVendasVendedor>(
            "MovimentoMetaVendasVendedor", [&](MovimentoMetaVendasVendedor& e) {
                abertos.push_back(e.utxtNomeCadastro.Text());
                if (confirma) {
                    e.utxtNomeCadastro.SetText("Primeiro mes");
                    ui::user::Click(e.ubSalvar);
                } else {
                    ui::user::Click(e.ubtCancelar);
                }
            });
        // A second editor is expected only after a cancel. A confirmed edit reloads the grid,
        // which clears the ticks and ends the round after one row.
        if (!confirma)
            telas->ExpectModal<MovimentoMetaVendasVendedor>(
                "MovimentoMetaVendasVendedor", [&](MovimentoMetaVendasVendedor& e) {
                    abertos.push_back(e.utxtNomeCadastro.Text());
                    ui::user::Click(e.ubtCancelar);
                });
        ui::user::Click(t->ubtAlterarCotaPeriodo);
        const std::vector<std::string> esperados =
            confirma ? std::vector<std::string>{"Mes 1"} : std::vector<std::string>{"Primeiro mes", "Mes 3"};
        EXPECT_EQ(abertos, esperados);
        // Three rows joined by bars: "||" means no tick survived the reload, "True||True" that
        // cancelling kept both.
        EXPECT_EQ(Coluna(t->uGradeCotaPeriodo, Tela::kPerSel), confirma ? "||" : "True||True");
        t->Unload();
    }
    EXPECT_EQ(Linhas("SELECT nome_periodo FROM tb_movimento_meta_vendas_periodo ORDER BY 1"),
              "Mes 2|Mes 3|Primeiro mes");
    // The period edited keeps its stored status.
    EXPECT_EQ(Linhas("SELECT DISTINCT status FROM tb_movimento_meta_vendas_periodo"), "1");
}

}  // namespace
