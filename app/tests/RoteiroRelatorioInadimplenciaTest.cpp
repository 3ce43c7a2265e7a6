// Overdue receivables by age band from the host's main window, on the real
// database with the clock on 31/01/2024: the report section's button opens
// the screen, "Imprimir" the modeless preview of the sample-like band set
// (1 day, 2 bands of 30 days), whose "Gerar PDF" writes the file the
// scripted save dialog names; its text holds the bands and the totals
// worked out by hand.
#include <mappers/testing/MapeadoresTest.h>

#include <domain/empresa/cDPEmpresas.h>

#include <dlg/FileDialogs.h>
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

#include "JanelaPrincipal.h"
#include "SaidaComando.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class RoteiroRelatorioInadimplencia : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        auto empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        empresa->Nome = "LOJA TESTE LTDA";
        empresa->NomeCidade = "CURITIBA";
        prps.CompartilharObj("5", empresa);
        // Band 1 (30/01 to 01/01/2024): 100,00; band 2: nothing; band 3
        // (from 01/12/2023 back): 150,00 and 50,00; due today is not overdue.
        Db().Exec(
            "DELETE FROM tb_cadastro_faixa_periodo; DELETE FROM duplicata_receber; "
            "INSERT INTO tb_cadastro_faixa_periodo (pk_cadastro_faixa_periodo, descricao_faixa, qtde_dias_inicial, "
            "qtde_faixas, qtde_dias_faixa) VALUES (1, 'ATRASO PADRAO', 1, 2, 30); "
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, saldo, data_prorrogado) VALUES "
            "(3, 1, 100, '2024-01-15'), (3, 2, 150, '2023-12-01'), (3, 3, 50, '2023-06-01'), "
            "(3, 4, 999, '2024-01-31')");
        pastaPdf = fs::temp_directory_path() / ("roteiro_inadimplencia_" + std::to_string(getpid()));
        fs::remove_all(pastaPdf);
        fs::create_directories(pastaPdf);
        setenv("RETAGUARDA_RELATORIOS", (pastaPdf / "Relatorios").c_str(), 1);
        arquivos = std::make_shared<dlg::ScriptedFileDialogs>();
        arquivos->SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
        escopoArquivos = std::make_unique<dlg::ScopedFileDialogService>(arquivos);
    }
    void TearDown() override {
        escopoArquivos.reset();
        unsetenv("RETAGUARDA_RELATORIOS");
        fs::remove_all(pastaPdf);
        MapeadoresTest::TearDown();
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 1, 31, 10, 30, 0)};
    ui::test::ScreensGuard telas;
    fs::path pastaPdf;
    std::shared_ptr<dlg::ScriptedFileDialogs> arquivos;
    std::unique_ptr<dlg::ScopedFileDialogService> escopoArquivos;
};

TEST_F(RoteiroRelatorioInadimplencia, FromTheMainWindowToThePdfOfTheBands) {
    auto janela = ui::New<host::frm_principal>(nullptr);
    caixas->ExpectMsgBox();  // the main window's open-inventory notice
    janela->Show();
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
    const fs::path pdf = pastaPdf / "inadimplencia.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    const std::string lido = SaidaComando("pdftotext -layout '" + pdf.string() + "' -");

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
