// The road of a report, end to end, on the real database with the clock
// fixed: the host's main window opens the report centre, its "Financeiro"
// button the financial report screen; receivables by client, analytic,
// pending, one client added by its code; "Gerar" shows the modal preview of
// the real mapper's rows, whose "Gerar PDF" writes the file the scripted
// save dialog names. The PDF's text holds the title, the period, the client
// and the totals worked out by hand; the other client's title is not there.
// Two clients of one name stay two groups and two lines; a title settled
// late, with interest and a discount, prints both and what was paid.
#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include "RoteiroDoHost.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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

    // The financial report screen from the main window's report centre.
    ui::Form& Tela(host::frm_principal& janela) {
        ui::user::Click(*janela.Botao("Central de Relatórios"));
        ui::Form* central = ui::FindOpenForm("Central de Relatórios");
        if (!central) throw std::runtime_error("sem a central de relatórios");
        ui::user::Click(Controle<ui::CommandButton>(*central, "ubFinanceiro"));
        ui::Form* tela = ui::FindOpenForm("Relatórios Financeiro");
        if (!tela) throw std::runtime_error("sem a tela do financeiro");
        return *tela;
    }
    // Receivables by client of March: "Gerar", the preview's pages (and,
    // with `pdf`, the text of its "Gerar PDF").
    rpt::Document Gera(ui::Form& tela, const char* tipo, const char* condicao, std::string* pdf = nullptr) {
        ui::user::ChooseItem(Controle<ui::ComboBox>(tela, "ucbFIReferencia"), "Cliente");
        ui::user::ChooseItem(Controle<ui::ComboBox>(tela, "ucbFITipo"), tipo);
        ui::user::ChooseItem(Controle<ui::ComboBox>(tela, "ucbFICondicaoTitulo"), condicao);
        Controle<ui::DateBox>(tela, "udpFIDataInicial").SetText("01/03/2024");
        Controle<ui::DateBox>(tela, "udpFIDataFinal").SetText("31/03/2024");
        std::optional<rpt::Document> doc;
        telas->ExpectModal("Visualizador", [&](ui::Form& preview) {
            doc = dynamic_cast<rpt::Viewer&>(preview).Doc();
            if (pdf) *pdf = GeraPdf(preview, "roteiro_financeiro_juros_desconto");
            preview.Unload();
        });
        ui::user::Click(Controle<ui::CommandButton>(tela, "ubFIGerar"));
        if (!doc) throw std::runtime_error("sem a visualização");
        return *doc;
    }
    static std::vector<std::string> Textos(const rpt::Document& doc, const char* controle) {
        std::vector<std::string> v;
        for (const auto& p : doc.Pages())
            for (const auto& t : p.Texts(controle)) v.push_back(t);
        return v;
    }

    rt::ScopedClock relogio{rt::Date(rt::DateSerial(2024, 3, 15).ToOle() + rt::TimeSerial(10, 30, 0).ToOle())};
};

// Clients 21 and 22 share a name; their titles' due dates interleave. Each
// client is a group of its own lines and footer, and a line of its own in
// the summary, client 21's two titles in one.
TEST_F(RoteiroRelatorioFinanceiro, TwoClientsOfOneNameStayApartInBothLayouts) {
    Db().Exec(
        "DELETE FROM duplicata_receber; "
        "INSERT INTO cliente (codigo, razao_social, telefone, cgc, juros, multa) VALUES "
        "(21, 'ANA COSTA', '4133330021', '11111111000111', 0, 0), "
        "(22, 'ANA COSTA', '4133330022', '22222222000122', 0, 0)");
    Titulo(21, 21, "ANA COSTA", "100", "2024-03-20");
    Titulo(22, 22, "ANA COSTA", "70", "2024-03-25");
    Titulo(23, 21, "ANA COSTA", "40", "2024-03-28");
    auto janela = AbreJanela();
    ui::Form& tela = Tela(*janela);

    const rpt::Document analitico = Gera(tela, "Analítico", "Pendentes");
    EXPECT_EQ(Textos(analitico, "txtCliente"), (std::vector<std::string>{"ANA COSTA", "ANA COSTA"}));
    EXPECT_EQ(Textos(analitico, "txtTelefone"), (std::vector<std::string>{"(041)3333-0021", "(041)3333-0022"}));
    EXPECT_EQ(Textos(analitico, "txtNumero"), (std::vector<std::string>{"DUP21", "DUP23", "DUP22"}));
    EXPECT_EQ(Textos(analitico, "txtTotalTitulo"), (std::vector<std::string>{"0002", "0001"}));
    EXPECT_EQ(Textos(analitico, "txtTotalValor"), (std::vector<std::string>{"140,00", "70,00"}));

    const rpt::Document sintetico = Gera(tela, "Sintético", "Pendentes");
    EXPECT_EQ(Textos(sintetico, "txtNomeCliente"), (std::vector<std::string>{"ANA COSTA", "ANA COSTA"}));
    EXPECT_EQ(Textos(sintetico, "txtQtdTitulo"), (std::vector<std::string>{"0002", "0001"}));
    EXPECT_EQ(Textos(sintetico, "txtValorTotal"), (std::vector<std::string>{"140,00", "70,00"}));
    EXPECT_EQ(Textos(sintetico, "txtTotalBrutoGeral"), std::vector<std::string>{"210,00"});
    janela->Unload();
}

// A title due on 01/03 and settled on 11/03 with 3,50 of interest and a
// discount of 1,25: the PDF holds the interest, the discount and what was
// paid, 100,00 + 3,50 - 1,25 = 102,25, on its line and in the totals.
TEST_F(RoteiroRelatorioFinanceiro, ALateTitleSettledWithInterestAndADiscount) {
    Db().Exec(
        "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, seq_duplicata_receber, tipo_de_documento, "
        "nome_documento, codigo_do_cliente, nome_do_cliente, codigo_portador, data_de_entrada, data_de_emissao, "
        "numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, data_do_pagamento, valor_pago, "
        "valor_dos_juros, desconto, numero_nf, perdidos, observacoes, descontados, liquidacao_titulos, "
        "numero_pedido) VALUES (3, 40, 40, 1, 'BOLETO', 12, 'MERCADO SILVA LTDA', 1, '2024-02-01', '2024-02-01', "
        "'DUP40', '2024-03-01', 100, 0, '2024-03-11', 102.25, 3.5, 1.25, 40, 'N', '', 0, 0, '')");
    auto janela = AbreJanela();
    ui::Form& tela = Tela(*janela);
    std::string pdf;
    const rpt::Document doc = Gera(tela, "Analítico", "Baixados", &pdf);
    EXPECT_EQ(Textos(doc, "txtValorJuros"), std::vector<std::string>{"3,50"});
    EXPECT_EQ(Textos(doc, "txtValorDesconto"), std::vector<std::string>{"1,25"});
    EXPECT_EQ(Textos(doc, "txtValorTotal"), std::vector<std::string>{"102,25"});
    const auto linhas = LinhasDoPdf(pdf);
    auto temLinha = [&](const std::string& trecho) {
        for (const auto& l : linhas)
            if (l.find(trecho) != std::string::npos) return true;
        return false;
    };
    // The title's line: document, number, dates, value, interest, discount, paid.
    EXPECT_TRUE(temLinha("BOLETO DUP40 01/02/2024 01/03/2024 100,00 3,50 1,25 102,25")) << pdf;
    EXPECT_TRUE(temLinha("TOTAL DE JUROS: 3,50")) << pdf;
    EXPECT_TRUE(temLinha("TOTAL DESCONTO: 1,25")) << pdf;
    EXPECT_TRUE(temLinha("TOTAL GERAL: 102,25")) << pdf;
    janela->Unload();
}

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
        EXPECT_EQ(preview.Caption(), "Contas a Receber por Cliente - Analítico");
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
