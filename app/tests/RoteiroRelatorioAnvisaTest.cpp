// The health-authority map from the host's main window, on the real
// database: the report section's button opens the screen, "Imprime" with
// "Saida" for March 2024 the modeless preview, whose "Gerar PDF" writes the
// file the scripted save dialog names; its text holds the sale by coupon,
// the sale by invoice to a company and the footer's regulation.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include "RoteiroDoHost.h"

namespace {

class RoteiroRelatorioAnvisa : public RoteiroDoHost {
protected:
    RoteiroRelatorioAnvisa() : RoteiroDoHost("roteiro_anvisa") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        Db().Exec(
            "DELETE FROM cliente; DELETE FROM movimento_cabecalho_nota_fiscal_saida; "
            "DELETE FROM movimento_nota_fiscal_saida; "
            "INSERT INTO cliente (codigo, razao_social, pessoa) VALUES (1, 'JOAO', 1), (2, 'OFICINA BETA', 2);"
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "numero_do_cupom, codigo_do_cliente, nome_do_cliente, nome_do_vendedor, pessoa, cgc, endereco, bairro, "
            "cidade, uf) VALUES "
            "(3, 1, '2024-03-05', 0, 123, 1, 'JOAO', 'MARIA', 'F', '12345678901', 'RUA A', 'CENTRO', 'PALMAS', 'TO'), "
            "(3, 2, '2024-03-06', 456, 0, 2, 'OFICINA BETA', 'PEDRO', 'J', '12345678000195', 'AV B', 'NORTE', "
            "'PALMAS', 'TO');"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "nome_do_produto, quantidade, codigo_fiscal_nacional, data_de_emissao) VALUES "
            "(1, 3, 1, 'C', 'COLA DE CONTATO', 2, '35061090', '2024-03-05'), "
            "(2, 3, 2, 'T', 'THINNER', 3, '38140090', '2024-03-06')");
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 15, 10, 30, 0)};
};

TEST_F(RoteiroRelatorioAnvisa, FromTheMainWindowToThePdfOfTheExits) {
    auto janela = AbreJanela();
    ui::user::Click(*janela->Botao("Relatório Anvisa"));
    ui::Form* tela = ui::FindOpenForm("Relatório Anvisa");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Library(), "Gastiq");
    tela->FindControlAs<ui::OptionButton>("opt_saida")->SetValue(true);
    ui::user::ClickButton(*tela->FindControlAs<ui::Toolbar>("Toolbar1"), "Imprime");

    ui::Form* preview = ui::FindOpenForm("Relatório Anvisa - Venda de produtos entorpecentes");
    ASSERT_NE(preview, nullptr);
    auto* ferramentas = preview->FindControlAs<ui::Toolbar>("tbFerramentas");
    ASSERT_NE(ferramentas, nullptr);
    arquivos->ExpectSave((pastaPdf / "anvisa").string());
    ui::user::ClickButton(*ferramentas, "Gerar PDF");
    const std::string lido = PdfLido(pastaPdf / "anvisa.pdf", "roteiro_anvisa");

    for (const char* esperado :
         {"LOJA TESTE LTDA", "01/03/2024 a 31/03/2024 SAÍDA", "Nota Saída", "Data Venda", "NF456", "CF123",
          "12.345.678/0001-95", "123.456.789-01", "OFICINA BETA", "AV B NORTE", "PALMAS-TO", "THINNER", "COLA DE CONTATO",
          "ANVISA - Portaria nº 1.274 , de 26 de agosto de 2003"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    janela->Unload();
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

// The Federal Police map's screen opens modeless from the same section and
// closes with the main window.
TEST_F(RoteiroRelatorioAnvisa, TheFederalPoliceScreenOpensFromTheMainWindow) {
    auto janela = AbreJanela();
    ui::user::Click(*janela->Botao("Relatório Produtos Controlados PF"));
    ui::Form* tela = ui::FindOpenForm("Relatório Produtos Controlados PF");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Library(), "Gastiq");
    janela->Unload();
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

} // namespace
