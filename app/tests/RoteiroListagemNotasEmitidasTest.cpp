// The issued-invoice listing from the host's main window, on the real
// database: the report section's button opens the screen, "Imprimir" for
// March 2024 the modeless preview of the listing, whose "Gerar PDF" writes
// the file the scripted save dialog names; its text holds the two sales and
// the cancelled invoice with the totals worked out by hand.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include "RoteiroDoHost.h"

namespace {

class RoteiroListagemNotasEmitidas : public RoteiroDoHost {
protected:
    RoteiroListagemNotasEmitidas() : RoteiroDoHost("roteiro_notas") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        // Sales 101 (100,00 + 20,00 services - 7,00 discounts + 3,00 + 4,00
        // freight = 120,00) and 102 (200,00); cancelled 103 (51,00).
        Db().Exec(
            "DELETE FROM cadastro_cidades; DELETE FROM cliente; DELETE FROM movimento_cabecalho_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_cancelada; DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (2, 'PALMAS', 'TO');"
            "INSERT INTO cliente (codigo, razao_social, pessoa, codigo_cidade) VALUES (1, 'MERCADO ALFA', 2, 2);"
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "serie_nf, modelo_nf, saida_dev, status_nfe, codigo_do_cliente, nome_do_cliente, codigo_cidade, "
            "numero_orcamento, codificacao_fiscal, tipo_do_documento, valor_total_produtos, "
            "valor_do_desconto_produtos, valor_total_servico, valor_do_desconto_servico, outras_despesas, frete, "
            "total_da_nota) VALUES "
            "(3, 1, '2024-03-05', 101, '1', '55', 'S', 'S', 1, 'MERCADO ALFA', 2, 11, 6102, 1, 100, 5, 20, 2, 3, 4, 120), "
            "(3, 2, '2024-03-06', 102, '1', '55', 'S', 'S', 1, 'MERCADO ALFA', 2, 12, 6102, 7, 200, 0, 0, 0, 0, 0, 200);"
            "INSERT INTO movimento_cabecalho_nota_fiscal_cancelada (empresa, sequencia, data_de_emissao, "
            "data_cancelamento, numero_nf, serie_nf, status_nfe, codigo_do_cliente, tipo_do_documento, "
            "valor_total_produtos, total_da_nota) VALUES (3, 20, '2024-03-02', '2024-03-03', 103, '1', 'S', 1, 2, 51, 51)");
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 15, 10, 30, 0)};
};

TEST_F(RoteiroListagemNotasEmitidas, FromTheMainWindowToThePdfOfTheListing) {
    auto janela = AbreJanela();
    ui::user::Click(*janela->Botao("Emissão de Nota Fiscal Emitida"));
    ui::Form* tela = ui::FindOpenForm("Emissão de Nota Fiscal Emitida");
    ASSERT_NE(tela, nullptr);
    tela->FindControlAs<ui::DateBox>("msk_data_i")->SetText("01/03/2024");
    tela->FindControlAs<ui::DateBox>("msk_data_f")->SetText("31/03/2024");
    tela->FindControlAs<ui::ComboBox>("cbo_tipodocumento")->SetListIndex(0);
    ui::user::Click(*tela->FindControlAs<ui::CommandButton>("ubImprimir"));

    ui::Form* preview = ui::FindOpenForm("Listagem de Notas de Saidas");
    ASSERT_NE(preview, nullptr);
    auto* ferramentas = preview->FindControlAs<ui::Toolbar>("tbFerramentas");
    ASSERT_NE(ferramentas, nullptr);
    arquivos->ExpectSave((pastaPdf / "notas").string());
    ui::user::ClickButton(*ferramentas, "Gerar PDF");
    const std::string lido = PdfLido(pastaPdf / "notas.pdf");

    for (const char* esperado :
         {"Listagem de Notas de Saidas", "LOJA TESTE LTDA", "Documentos fiscais:", "Todos", "NOTAS DE SAIDAS", "101",
          "102", "05/03/2024", "À Vista", "Outros", "7,00", "300,00", "320,00", "*Outras/Imp:", "NOTAS DE CANCELADAS",
          "103", "51,00", "Total Geral:"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    janela->Unload();
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

// The statement and the PIS/COFINS screens open modeless from the same
// section and close with the main window.
TEST_F(RoteiroListagemNotasEmitidas, TheStatementAndPisCofinsScreensOpenFromTheMainWindow) {
    auto janela = AbreJanela();
    for (const char* legenda : {"Extrato Financeiro por Pessoa", "Relatório Pis/Cofins"}) {
        SCOPED_TRACE(legenda);
        ui::user::Click(*janela->Botao(legenda));
        ui::Form* tela = ui::FindOpenForm(legenda);
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela->Library(), "Gastiq");
    }
    janela->Unload();
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

} // namespace
