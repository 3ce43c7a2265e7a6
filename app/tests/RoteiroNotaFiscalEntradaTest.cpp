// The incoming-invoice report from the host's main window, on the real
// database: the report section's button opens the screen; a supplier filter
// typed by code, then the print grouped by billing form in the analytic
// presentation, into the modeless preview whose "Gerar PDF" writes the file
// the scripted save dialog names. By hand: invoices 101 (ALFA, 100,00) and
// 102 (BETA, 50,00) bought as COMPRA A PRAZO, return 900 to ALFA (20,00) as
// DEVOLUCAO; 170,00 in all, 120,00 of ALFA's alone.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include "RoteiroDoHost.h"

#include <reports/entradas/tests/NotasEntradaMarco.h>

#include <string>

namespace {

class RoteiroNotaFiscalEntrada : public RoteiroDoHost {
protected:
    RoteiroNotaFiscalEntrada() : RoteiroDoHost("roteiro_nota_fiscal_entrada") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        Db().Exec("DELETE FROM tb_inventario; DELETE FROM empresas; "
                  "INSERT INTO empresas (codigo, nome) VALUES (3, 'LOJA TESTE LTDA')");
        Db().Exec(kNotasEntradaMarco);
    }
    // "Gerar PDF" of the newest preview, its text.
    std::string Pdf(const char* nome, const char* figura = nullptr) {
        ui::Form* previa = nullptr;
        for (ui::Form* f : ui::OpenForms())
            if (f->FormName() == "Visualizador") previa = f;
        EXPECT_NE(previa, nullptr);
        if (!previa) return {};
        EXPECT_FALSE(previa->IsShownModally());
        arquivos->ExpectSave((pastaPdf / nome).string());
        ui::user::ClickButton(Controle<ui::Toolbar>(*previa, "tbFerramentas"), "Gerar PDF");
        return PdfLido(pastaPdf / (std::string(nome) + ".pdf"), figura);
    }
    static void Contem(const std::string& lido, std::initializer_list<const char*> textos) {
        for (const char* t : textos) EXPECT_NE(lido.find(t), std::string::npos) << t << " in:\n" << lido;
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 20, 10, 30, 0)};
};

TEST_F(RoteiroNotaFiscalEntrada, FromTheMainWindowToThePdfByBillingForm) {
    auto janela = AbreJanela();
    ASSERT_NE(janela->Botao("Relatório Nota Fiscal Entrada"), nullptr);
    ui::user::Click(*janela->Botao("Relatório Nota Fiscal Entrada"));
    ui::Form* tela = ui::FindOpenForm("Relatório Nota Fiscal Entrada");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Library(), "Gastiq");
    EXPECT_FALSE(tela->IsShownModally());
    Controle<ui::DatePicker>(*tela, "udpDataInicio").SetValue(rt::Variant(rt::DateSerial(2024, 2, 1)));
    Controle<ui::DatePicker>(*tela, "udpDataFinal").SetValue(rt::Variant(rt::DateSerial(2024, 3, 31)));
    auto& agrupador = Controle<ui::ComboBox>(*tela, "ucboAgrupador");
    agrupador.SetListIndex(agrupador.IndexOfText("Faturamento"));
    ui::user::Click(Controle<ui::CommandButton>(*tela, "ubtImprimir"));
    const std::string todas = Pdf("notas_entrada", "roteiro_nota_fiscal_entrada");
    Contem(todas, {"LOJA TESTE LTDA", "Relatório Nota Fiscal Entrada", "Fornecedor", "COMPRA A PRAZO", "DEVOLUCAO",
                   "ALFA DISTRIBUIDORA", "BETA COMERCIO", "101", "102", "900", "ARROZ", "BALA", "150,00", "170,00"});

    // ALFA's alone, typed by code: its invoice and its return.
    auto& pesquisa = Controle<ui::ComboBox>(*tela, "ucboPesquisarPor");
    pesquisa.SetListIndex(pesquisa.IndexOfText("Fornecedor"));
    auto& criterio = Controle<ui::ComboBox>(*tela, "ucboCriterioPesquisa");
    criterio.SetListIndex(criterio.IndexOfText("Igual"));
    auto& condicao = Controle<ui::TextBox>(*tela, "utxtCondicao");
    ui::user::Focus(condicao);
    condicao.SetText("15");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    ui::user::Click(Controle<ui::CommandButton>(*tela, "ubtImprimir"));
    const std::string alfa = Pdf("notas_entrada_alfa");
    Contem(alfa, {"Fornecedor: 15 -|- ALFA DISTRIBUIDORA", "101", "900", "120,00"});
    EXPECT_EQ(alfa.find("BETA COMERCIO"), std::string::npos) << alfa;
    janela->Unload();
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

} // namespace
