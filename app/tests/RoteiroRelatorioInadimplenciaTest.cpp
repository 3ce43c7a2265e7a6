// Overdue receivables by age band from the host's main window, on the real
// database with the clock on 31/01/2024: the report section's button opens
// the screen, "Imprimir" the modeless preview of the sample-like band set
// (1 day, 2 bands of 30 days), whose "Gerar PDF" writes the file the
// scripted save dialog names; its text holds the bands and the totals
// worked out by hand.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include "RoteiroDoHost.h"



namespace {

class RoteiroRelatorioInadimplencia : public RoteiroDoHost {
protected:
    RoteiroRelatorioInadimplencia() : RoteiroDoHost("roteiro_inadimplencia") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        // Band 1 (30/01 to 01/01/2024): 100,00; band 2: nothing; band 3
        // (from 01/12/2023 back): 150,00 and 50,00; due today is not overdue.
        Db().Exec(
            "DELETE FROM tb_cadastro_faixa_periodo; DELETE FROM duplicata_receber; "
            "INSERT INTO tb_cadastro_faixa_periodo (pk_cadastro_faixa_periodo, descricao_faixa, qtde_dias_inicial, "
            "qtde_faixas, qtde_dias_faixa) VALUES (1, 'ATRASO PADRAO', 1, 2, 30); "
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, saldo, data_prorrogado) VALUES "
            "(3, 1, 100, '2024-01-15'), (3, 2, 150, '2023-12-01'), (3, 3, 50, '2023-06-01'), "
            "(3, 4, 999, '2024-01-31')");
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 1, 31, 10, 30, 0)};
};

TEST_F(RoteiroRelatorioInadimplencia, FromTheMainWindowToThePdfOfTheBands) {
    auto janela = AbreJanela();
    ui::user::Click(*janela->Botao("Relatório por faixa período de inadimplência"));
    ui::Form* tela = ui::FindOpenForm("Relatório por faixa período de inadimplência");
    ASSERT_NE(tela, nullptr);
    auto* lista = tela->FindControlAs<ui::ComboBox>("cbo_faixaPeriodo");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->Text(), "1-ATRASO PADRAO");
    ui::user::Click(*tela->FindControlAs<ui::CommandButton>("ubImprimir"));

    ui::Form* preview = ui::FindOpenForm("Relatório Inadimplencia Por Faixa de Período");
    ASSERT_NE(preview, nullptr);
    auto* ferramentas = preview->FindControlAs<ui::Toolbar>("tbFerramentas");
    ASSERT_NE(ferramentas, nullptr);
    arquivos->ExpectSave((pastaPdf / "inadimplencia").string());
    ui::user::ClickButton(*ferramentas, "Gerar PDF");
    const std::string lido = PdfLido(pastaPdf / "inadimplencia.pdf");

    for (const char* esperado :
         {"Relatório Inadinplencia por Faixa de Periodo", "LOJA TESTE LTDA", "CURITIBA", "Faixa:", "1-ATRASO PADRAO",
          "30/01/2024", "01/01/2024", "31/12/2023", "02/12/2023", "01/12/2023", "33,33%", "66,67%", "100,00",
          "200,00", "Total Geral....:", "300,00", "100,00%"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    EXPECT_EQ(lido.find("999"), std::string::npos) << "due today is not overdue";
    janela->Unload();
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

} // namespace
