// The delinquency-band controller over the real band mapper: only Yes to the
// Yes/No/Cancel question writes, and the outcome is shown either way.
#include "CadastrosMenoresTest.h"

#include <controllers/cadastros/cCtrlTelaFaixaPeriodo.h>

#include <core/cColecaoMetaDados.h>
#include <domain/financeiro/cDPFaixaPeriodoInadimplencia.h>
#include <domain/financeiro/dtoRelInadimplenciaPorFaixa.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Date.h>

namespace {

// Every write in these tests goes through a question first, so a test scripts the answer, then any
// error report, then the outcome box, in the order they will appear. The fixture stores one band
// definition under key 5, and Faixa builds the object that is written over it, deleted or inserted
// beside it. The stored rows are read back to confirm what the answer led to. Completing a
// definition with receivables is a separate path that asks nothing and fills the object it was
// given.
class FaixaPeriodoTest : public CadastrosMenoresTest {
protected:
    void SetUp() override {
        CadastrosMenoresTest::SetUp();
        Db().Exec(
            "DELETE FROM tb_cadastro_faixa_periodo; DELETE FROM log_senhas; "
            "INSERT INTO tb_cadastro_faixa_periodo (pk_cadastro_faixa_periodo, descricao_faixa, "
            "qtde_dias_inicial, qtde_faixas, qtde_dias_faixa) VALUES (5, 'ATRASO CURTO', 1, 3, 30)");
    }
    // The numbers 10, 4 and 15 differ from the stored 1, 3 and 30, so a row that was really
    // written can be recognised. An id of 0 is used for a definition not stored yet.
    static std::shared_ptr<cDPFaixaPeriodoInadimplencia> Faixa(double id, const std::string& descricao) {
        auto f = std::make_shared<cDPFaixaPeriodoInadimplencia>();
        f->Identificador = id;
        f->Descricao = descricao;
        f->QtdeInicial = 10;
        f->QtdeFaixas = 4;
        f->QtdeDiasFaixa = 15;
        f->Empresa = 3;
        return f;
    }
    cCtrlTelaFaixaPeriodo ctrl;
};

// `excluido` sets three expectations at once: the returned value, whether a second box follows,
// and whether 0 or 1 rows remain.
struct CasoResposta {
    int resposta;
    bool excluido;
    const char* caixas;
};

class ExclusaoPorResposta : public FaixaPeriodoTest, public ::testing::WithParamInterface<CasoResposta> {};

TEST_P(ExclusaoPorResposta, OnlyYesDeletesAndEveryAnswerIsAskedWithCancel) {
    const auto& caso = GetParam();
    // The first box takes the answer under test. A second one is announced only for Yes, because
    // No and Cancel end without an outcome message.
    caixas->ExpectMsgBox(caso.resposta);
    if (caso.excluido) caixas->ExpectMsgBox();
    auto faixa = Faixa(5, "ATRASO CURTO");

    EXPECT_EQ(ctrl.Excluir(faixa), caso.excluido);

    EXPECT_EQ(Caixas(), caso.caixas);
    // The question is the first box; after a Yes the last one would be the success message, which
    // has other buttons.
    EXPECT_EQ(caixas->Boxes().front().ButtonSet(), dlg::vbYesNoCancel);
    EXPECT_EQ(Db().CountRows("tb_cadastro_faixa_periodo"), caso.excluido ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Respostas, ExclusaoPorResposta,
                         ::testing::Values(CasoResposta{dlg::vbCancel, false, "32:Deseja excluir o registro?"},
                                           CasoResposta{dlg::vbNo, false, "32:Deseja excluir o registro?"},
                                           CasoResposta{
                                               dlg::vbYes, true,
                                               "32:Deseja excluir o registro?|64:Registro excluido com sucesso!"}));

TEST_F(FaixaPeriodoTest, IncludeAndChangeWriteAndSayIt) {
    auto nova = Faixa(0, "ATRASO LONGO");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EXPECT_TRUE(ctrl.incluir(nova));
    EXPECT_EQ(Caixas(), "32:Deseja incluir o registro?|64:Registro incluido com sucesso!");
    // The new key is written back into the object. Key 5 is already stored, so anything above it
    // shows that a fresh key replaced the 0.
    EXPECT_GT(nova->Identificador, 5);
    EXPECT_EQ(Linhas("SELECT descricao_faixa, qtde_dias_inicial, qtde_faixas, qtde_dias_faixa FROM "
                     "tb_cadastro_faixa_periodo WHERE pk_cadastro_faixa_periodo <> 5"),
              "ATRASO LONGO,10,4,15");

    caixas->Clear();
    auto alterada = Faixa(5, "ATRASO MEDIO");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EXPECT_TRUE(ctrl.alterar(alterada));
    EXPECT_EQ(Caixas(), "32:Deseja alterar o registro?|64:Registro alterado com sucesso!");
    // Row 5 keeps its key and gets the new description, so the change went to the existing row.
    EXPECT_EQ(Valor("SELECT descricao_faixa FROM tb_cadastro_faixa_periodo WHERE pk_cadastro_faixa_periodo = 5"),
              "ATRASO MEDIO");
}

TEST_F(FaixaPeriodoTest, AFailedWriteSaysItCouldNotAndAnswersFalse) {
    // Inserts into the band table are made to fail, so the refusal comes from the database after
    // the user has already said Yes.
    Falha("tb_cadastro_faixa_periodo", "INSERT");
    auto nova = Faixa(0, "ATRASO LONGO");
    // The mapper's error report comes before the controller says so.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectInputBox("").ExpectMsgBox();
    EXPECT_FALSE(ctrl.incluir(nova));
    EXPECT_EQ(caixas->LastBox().prompt, "Não foi possível incluir o registro!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    // Only the row from SetUp is left, so the failed insert stored nothing.
    EXPECT_EQ(Db().CountRows("tb_cadastro_faixa_periodo"), 1);
}

TEST_F(FaixaPeriodoTest, ADefinitionIsCompletedWithTheReceivablesOfEachBand) {
    // Today 15/06/2026; bands from 1 day overdue, two of 30 days, then the rest.
    rt::ScopedClock relogio{rt::DateFromParts(2026, 6, 15, 9, 0, 0)};
    // Days overdue on 15/06/2026: title 1 has 5 and title 2 has 14, so both fall in days 1 to 30
    // and add up to 150. Title 3 has 45 and falls in days 31 to 60. Title 4 is far older and goes
    // to the last band, and title 5 is due today with 0 days.
    Db().Exec(
        "DELETE FROM duplicata_receber; INSERT INTO duplicata_receber (empresa, numero_do_documento, saldo, "
        "data_prorrogado) VALUES (3, 1, 100, '2026-06-10'), (3, 2, 50, '2026-06-01'), (3, 3, 70, '2026-05-01'), "
        "(3, 4, 30, '2025-01-01'), (3, 5, 999, '2026-06-15')");
    auto faixa = Faixa(5, "ATRASO CURTO");
    // These replace the values set by Faixa in memory only; the stored definition 5 is not
    // updated, and the bands follow the object.
    faixa->QtdeInicial = 1;
    faixa->QtdeFaixas = 2;
    faixa->QtdeDiasFaixa = 30;
    ctrl.obtenhaDPFaixaPeriodoCompleto(faixa);
    auto bandas = faixa->colPeriodosFaixa();
    // Two bands of 30 days plus the open one at the end make three.
    ASSERT_EQ(bandas->Count(), 3);
    std::string r;
    for (int32_t i = 1; i <= bandas->Count(); ++i) {
        // Bands are found by the text keys "1", "2" and "3", not by position, so the controller
        // must add them under those keys.
        auto b = bandas->ItemAs<dtoRelInadimplenciaPorFaixa>(rt::Variant(std::to_string(i)));
        r += (i > 1 ? "|" : "") + std::to_string(b->QtdeTitulos) + ":" + rt::CStr(rt::Variant(b->ValorTitulos));
    }
    // Due today is not overdue; the last band takes everything older.
    EXPECT_EQ(r, "2:150|1:70|1:30");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(FaixaPeriodoTest, TheGridHasNoSearch) {
    auto metadados = std::make_shared<cColecaoMetaDados>();
    std::vector<std::shared_ptr<cDPMetaDados>> campos;
    auto faixa = Faixa(5, "ATRASO CURTO");
    std::string grupo = "1";
    // False is the normal answer here and not an error, which is why no box may appear.
    EXPECT_FALSE(ctrl.AtualizaGrid(metadados, campos, faixa, grupo));
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
