// Overdue receivables by age band on the real database, as the report
// display opens the screen: the band sets in the list (or the message when
// none is registered), and "Imprimir" on 31/01/2024 for a set of 1 day, 2
// bands of 30 days, whose preview shows the three bands, an empty band, the
// open one without end or days, and shares that add up to 100,00%; with no
// overdue title the shares are 0,00%.
#include <reports/tests/RelatoriosTest.h>

#include <reports/financeiro/lst_relatorioFaixaInadimplencia.h>

#include <com/Registry.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapCadFaixaPeriodo.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Input.h>

#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

class InadimplenciaPorFaixa : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        Db().Exec(
            "DELETE FROM tb_cadastro_faixa_periodo; DELETE FROM duplicata_receber; "
            "INSERT INTO tb_cadastro_faixa_periodo (pk_cadastro_faixa_periodo, descricao_faixa, qtde_dias_inicial, "
            "qtde_faixas, qtde_dias_faixa) VALUES (5, 'ATRASO CURTO', 1, 2, 30), (7, 'SEMESTRE', 0, 6, 30)");
    }
    lst_relatorioFaixaInadimplencia& Abre() {
        display->ChamaTelaRelInadimplenciaPorFaixa();
        auto* t = dynamic_cast<lst_relatorioFaixaInadimplencia*>(ui::FindOpenForm("Relatório por faixa período de inadimplência"));
        EXPECT_NE(t, nullptr);
        return *t;
    }
    // Imprimir, and the page of the preview it opened.
    rpt::Page Imprime(lst_relatorioFaixaInadimplencia& t) {
        ui::user::Click(t.ubImprimir);
        for (ui::Form* f : ui::OpenForms())
            if (auto* v = dynamic_cast<rpt::Viewer*>(f)) {
                visualizador = v;
                return v->Doc().Page(0);
            }
        ADD_FAILURE() << "no preview";
        return {};
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 1, 31, 9, 0, 0)};
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
    rpt::Viewer* visualizador = nullptr;
};

TEST_F(InadimplenciaPorFaixa, TheListHoldsTheRegisteredSetsOrSaysThereAreNone) {
    auto& t = Abre();
    ASSERT_EQ(t.cbo_faixaPeriodo.ListCount(), 2);
    EXPECT_EQ(t.cbo_faixaPeriodo.List(0), "5-ATRASO CURTO");
    EXPECT_EQ(t.cbo_faixaPeriodo.List(1), "7-SEMESTRE");
    EXPECT_EQ(t.cbo_faixaPeriodo.ItemData(1), 7);
    EXPECT_EQ(t.cbo_faixaPeriodo.ListIndex(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());
    ui::user::Click(t.ubSair);
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());

    // The registration mapper answers no collection for an empty table (the
    // list stays empty, silently); a mapper that answers an empty one
    // gets the message.
    Db().Exec("DELETE FROM tb_cadastro_faixa_periodo");
    auto& semRegistro = Abre();
    EXPECT_EQ(semRegistro.cbo_faixaPeriodo.ListCount(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());
    semRegistro.Unload();

    struct SemFaixas : cIMapCadFaixaPeriodo {
        std::shared_ptr<rt::Collection> retornaColecaoFaixaPeriodo() override {
            return std::make_shared<rt::Collection>();
        }
    };
    com::ScopedClassRegistration registro{"Jarnel.cMapCadFaixaPeriodoInadimplencia",
                                          [] { return rt::ObjectPtr(std::make_shared<SemFaixas>()); }};
    caixas->ExpectMsgBox();
    auto& vazia = Abre();
    EXPECT_EQ(caixas->LastBox().prompt, "Não há Faixas de períodos cadastradas!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    EXPECT_EQ(vazia.cbo_faixaPeriodo.ListCount(), 0);
}

TEST_F(InadimplenciaPorFaixa, ThreeBandsWithAnEmptyOneAndTheOpenOne) {
    // Band 1 (30/01 to 01/01): 100,00; band 2 (31/12 to 02/12): nothing;
    // band 3 (from 01/12/2023 back): 150,00 + 50,00. Due today is not overdue.
    Db().Exec(
        "INSERT INTO duplicata_receber (empresa, numero_do_documento, saldo, data_prorrogado) VALUES "
        "(3, 1, 100, '2024-01-15'), (3, 2, 150, '2023-12-01'), (3, 3, 50, '2023-06-01'), (3, 4, 999, '2024-01-31')");
    const rpt::Page p = Imprime(Abre());
    ASSERT_NE(visualizador, nullptr);
    EXPECT_EQ(visualizador->Layout()->DocumentName, "Relatório Inadimplencia Por Faixa de Período");
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Relatório Inadinplencia por Faixa de Periodo"});
    EXPECT_EQ(p.Texts("lbl_filtro"), Textos{"Faixa: \r\n"});
    EXPECT_EQ(p.Texts("lbl_filtronome"), Textos{"5-ATRASO CURTO\r\n"});

    EXPECT_EQ(p.Texts("Faixa"), (Textos{"1", "2", "3"}));
    EXPECT_EQ(p.Texts("DataInicioFaixa"), (Textos{"30/01/2024", "31/12/2023", "01/12/2023"}));
    EXPECT_EQ(p.Texts("DataFinalFaixa"), (Textos{"01/01/2024", "02/12/2023", ""}));
    EXPECT_EQ(p.Texts("QtdeDias"), (Textos{"30", "30", ""}));
    EXPECT_EQ(p.Texts("QtdeTitulos"), (Textos{"1", "0", "2"}));
    EXPECT_EQ(p.Texts("PercentualTitulos"), (Textos{"33,33%", "0,00%", "66,67%"}));
    EXPECT_EQ(p.Texts("ValorTitulos"), (Textos{"100,00", "0,00", "200,00"}));
    EXPECT_EQ(p.Texts("PercentualValor"), (Textos{"33,33%", "0,00%", "66,67%"}));

    EXPECT_EQ(p.Texts("lblTotalGeral"), Textos{"Total Geral....:"});
    EXPECT_EQ(p.Texts("txtTotalQtdeDias"), Textos{"60"});
    EXPECT_EQ(p.Texts("txtTotalQtdeTitulos"), Textos{"3"});
    EXPECT_EQ(p.Texts("txtTotalPercentualTitulos"), Textos{"100,00%"});
    EXPECT_EQ(p.Texts("txtTotalValorTitulos"), Textos{"300,00"});
    EXPECT_EQ(p.Texts("txtTotalPercentualValor"), Textos{"100,00%"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(InadimplenciaPorFaixa, NoOverdueTitleGivesNoShareRatherThanAnError) {
    Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, saldo, data_prorrogado) VALUES "
              "(3, 1, 80, '2024-02-10')");
    const rpt::Page p = Imprime(Abre());
    EXPECT_EQ(p.Texts("QtdeTitulos"), (Textos{"0", "0", "0"}));
    EXPECT_EQ(p.Texts("PercentualTitulos"), (Textos{"0,00%", "0,00%", "0,00%"}));
    EXPECT_EQ(p.Texts("PercentualValor"), (Textos{"0,00%", "0,00%", "0,00%"}));
    EXPECT_EQ(p.Texts("txtTotalPercentualValor"), Textos{"0,00%"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace
