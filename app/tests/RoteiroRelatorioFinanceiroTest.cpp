// The road of a report, end to end, on the real database with the clock
// fixed: the host's main window opens the report centre, its "Financeiro"
// button the financial report screen; receivables by client, analytic,
// pending, one client added by its code; "Gerar" shows the modal preview of
// the real mapper's rows, whose "Gerar PDF" writes the file the scripted
// save dialog names. The PDF's text holds the title, the period, the client
// and the totals worked out by hand; the other client's title is not there.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include "RoteiroDoHost.h"

#include <string>

namespace {

class RoteiroRelatorioFinanceiro : public RoteiroDoHost {
protected:
    RoteiroRelatorioFinanceiro() : RoteiroDoHost("roteiro_financeiro") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        Db().Exec(
            "DELETE FROM duplicata_receber; DELETE FROM duplicatas_baixadas; DELETE FROM cliente; "
            "DELETE FROM tipo_documento; DELETE FROM banco; DELETE FROM empresas; "
            "INSERT INTO empresas (codigo, nome) VALUES (3, 'LOJA TESTE LTDA'); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (1, 'BOLETO', 0); "
            "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'CAIXA', 0); "
            "INSERT INTO cliente (codigo, razao_social, telefone, cgc, juros, multa) VALUES "
            "(12, 'MERCADO SILVA LTDA', '4133334444', '12345678000199', 0, 0), "
            "(13, 'PADARIA SOUZA', NULL, '98765432000111', 0, 0)");
        // Titles of the store, due at the end of the month (nothing overdue
        // on the fixed day, so no interest): client 12 owes 100,00 and
        // 50,25, client 13 owes 30,00.
        Titulo(1, 12, "MERCADO SILVA LTDA", "100", "2024-03-31");
        Titulo(2, 12, "MERCADO SILVA LTDA", "50.25", "2024-03-20");
        Titulo(3, 13, "PADARIA SOUZA", "30", "2024-03-25");
    }

    void Titulo(int numero, int cliente, const std::string& nome, const std::string& valor,
                const std::string& vencimento) {
        const std::string n = std::to_string(numero);
        Db().Exec(
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, nome_do_documento, "
            "codigo_do_cliente, nome_do_cliente, codigo_portador, data_de_entrada, data_de_emissao, "
            "numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, valor_juros, perdidos, "
            "observacoes, descontados, liquidacao_titulos, data, vendedor, codigo_usuario, codigo_conveniado, "
            "numero_da_nf, numero_pedido) VALUES (3, " +
            n + ", 1, 'BOLETO', " + std::to_string(cliente) + ", '" + nome +
            "', 1, '2024-03-01', '2024-03-01', 'DUP" + n + "', '" + vencimento + "', " + valor + ", " + valor +
            ", 0, 'N', '', 0, 0, '2024-03-01', 1, 1, 0, " + n + ", '')");
    }

    rt::ScopedClock relogio{rt::Date(rt::DateSerial(2024, 3, 15).ToOle() + rt::TimeSerial(10, 30, 0).ToOle())};
};

TEST_F(RoteiroRelatorioFinanceiro, FromTheMainWindowToThePdfOfReceivablesByClient) {
    auto janela = AbreJanela();
    ui::user::Click(*janela->Botao("Central de Relatórios"));
    ui::Form* central = ui::FindOpenForm("Central de Relatórios");
    ASSERT_NE(central, nullptr);
    ui::user::Click(Controle<ui::CommandButton>(*central, "ubFinanceiro"));
    ui::Form* tela = ui::FindOpenForm("Relatórios Financeiro");
    ASSERT_NE(tela, nullptr);

    ui::user::ChooseItem(Controle<ui::ComboBox>(*tela, "ucbFIReferencia"), "Cliente");
    ui::user::ChooseItem(Controle<ui::ComboBox>(*tela, "ucbFITipo"), "Analítico");
    ui::user::ChooseItem(Controle<ui::ComboBox>(*tela, "ucbFICondicaoTitulo"), "Pendentes");
    Controle<ui::DateBox>(*tela, "udpFIDataInicial").SetText("01/03/2024");
    Controle<ui::DateBox>(*tela, "udpFIDataFinal").SetText("31/03/2024");
    ui::user::ChooseItem(Controle<ui::ComboBox>(*tela, "ucbFIPesquisarPor"), "Cliente");
    ui::user::ChooseItem(Controle<ui::ComboBox>(*tela, "ucbFICampo"), "Código");
    auto& condicao = Controle<ui::TextBox>(*tela, "utxtFICondicao");
    ui::user::Focus(condicao);
    ui::user::Type(condicao, "12");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    ASSERT_EQ(Controle<ui::ListBox>(*tela, "lblFIPesquisa").List(0), "Cliente: 12 -|- MERCADO SILVA LTDA");

    std::string lido;
    telas->ExpectModal("Visualizador", [&](ui::Form& preview) {
        EXPECT_EQ(preview.Caption(), "arSubFinanceiroReceberClienteAnalitico");
        EXPECT_FALSE(tela->Enabled()) << "the screen waits under its preview";
        arquivos->ExpectSave((pastaPdf / "contas_a_receber").string());
        ui::user::ClickButton(Controle<ui::Toolbar>(preview, "tbFerramentas"), "Gerar PDF");
        lido = PdfLido(pastaPdf / "contas_a_receber.pdf", "roteiro_contas_receber_cliente");
        preview.Unload();
    });
    ui::user::Click(Controle<ui::CommandButton>(*tela, "ubFIGerar"));
    EXPECT_TRUE(tela->Enabled());

    for (const char* esperado : {"Contas a Receber por Cliente - Analítico", "01/03/2024 A 31/03/2024", "Pendentes",
                                 "LOJA TESTE LTDA", "CURITIBA", "15/03/2024", "MERCADO SILVA LTDA", "DUP1", "DUP2",
                                 "100,00", "50,25", "0002", "150,25", "QUANTIDADE TOTAL DE TITULOS:",
                                 "VALOR TOTAL DE TITULOS:", "TOTAL GERAL:"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    EXPECT_EQ(lido.find("PADARIA SOUZA"), std::string::npos) << "only the client chosen";
    EXPECT_EQ(lido.find("30,00"), std::string::npos);
    janela->Unload();
}

} // namespace
