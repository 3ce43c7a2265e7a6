// The sales analysis, end to end, on the real database with the clock fixed:
// the host's main window opens the report centre, its "Vendas" button the
// sales report screen; "Análise de Vendas" for March by client previews the
// real mapper's rows, modeless, whose "Gerar PDF" writes the file the scripted
// save dialog names. The PDF holds the title, the period, each client's gross,
// discount, net and cost worked out by hand and the totals; the April sale is
// not there.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include "RoteiroDoHost.h"

#include <string>

namespace {

class RoteiroRelatorioVendas : public RoteiroDoHost {
protected:
    RoteiroRelatorioVendas() : RoteiroDoHost("roteiro_vendas") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        Db().Exec(
            "DELETE FROM movimento_nota_fiscal_saida; DELETE FROM movimento_cabecalho_nota_fiscal_saida; "
            "DELETE FROM cliente; DELETE FROM produto; DELETE FROM empresas; DELETE FROM dados_impressora; "
            "DELETE FROM condicao_pagamento; INSERT INTO condicao_pagamento (codigo, descricao) VALUES (1, 'A VISTA'); "
            "INSERT INTO empresas (codigo, nome) VALUES (3, 'LOJA TESTE LTDA'); "
            "INSERT INTO dados_impressora (fk_empresa, decimal_estoque, decimal_venda) VALUES (3, 3, 2); "
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, inativo) VALUES "
            "(12, 'MERCADO SILVA LTDA', 'MERCADO SILVA', 0), (13, 'PADARIA SOUZA', 'PADARIA', 0); "
            "INSERT INTO produto (codigo, descricao) VALUES ('P1', 'PARAFUSO')");
        // Client 12: 2 at 50,00 (cost 60,00) and 1 at 50,00 less 5,00
        // (cost 30,00); client 13: 1 at 30,00 (cost 10,00) in March and a
        // sale of 999,00 in April.
        Venda(1, "2024-03-05", 12, "MERCADO SILVA", 2, "100", "0", "60");
        Venda(2, "2024-03-12", 12, "MERCADO SILVA", 1, "45", "5", "30");
        Venda(3, "2024-03-20", 13, "PADARIA", 1, "30", "0", "10");
        Venda(4, "2024-04-02", 13, "PADARIA", 1, "999", "0", "1");
    }

    void Venda(int sequencia, const std::string& data, int cliente, const std::string& nome, int quantidade,
               const std::string& total, const std::string& desconto, const std::string& custo) {
        const std::string s = std::to_string(sequencia);
        Db().Exec(
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "codigo_do_cliente, nome_do_cliente, forma_pagamento, total_da_nota, saida_dev, venda) VALUES (3, " +
            s + ", '" + data + "', " + std::to_string(500 + sequencia) + ", " + std::to_string(cliente) + ", '" + nome +
            "', 1, " + total + ", 'S', 'V'); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
            "codigo_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, "
            "desconto_produto, preco_custo, valor_do_icms, preco_ipi, preco_pis, preco_cofins) VALUES (" +
            s + ", 3, " + s + ", '" + data + "', 'P1', 'UN', " + std::to_string(quantidade) + ", 1, 50, " + total +
            ", " + desconto + ", " + custo + ", 0, 0, 0, 0)");
    }

    rt::ScopedClock relogio{rt::DateSerial(2024, 4, 10)};
};

TEST_F(RoteiroRelatorioVendas, FromTheMainWindowToThePdfOfTheSalesAnalysisByClient) {
    auto janela = AbreJanela();
    ui::user::Click(*janela->Botao("Central de Relatórios"));
    ui::Form* central = ui::FindOpenForm("Central de Relatórios");
    ASSERT_NE(central, nullptr);
    ui::user::Click(Controle<ui::CommandButton>(*central, "ubVendas"));
    ui::Form* tela = ui::FindOpenForm("Relatórios de Vendas");
    ASSERT_NE(tela, nullptr);

    ui::user::Click(Controle<ui::CommandButton>(*tela, "ubAnaliseVendas"));
    Controle<ui::DateBox>(*tela, "udpDataInicial").SetText("01/03/2024");
    Controle<ui::DateBox>(*tela, "udpDataFinal").SetText("31/03/2024");
    ui::user::Click(Controle<ui::CommandButton>(*tela, "ubGerar"));
    ui::Form* previa = nullptr;
    for (ui::Form* f : ui::OpenForms())
        if (f->FormName() == "Visualizador") previa = f;
    ASSERT_NE(previa, nullptr);
    EXPECT_FALSE(previa->IsShownModally());
    EXPECT_TRUE(tela->Enabled());
    arquivos->ExpectSave((pastaPdf / "analise").string());
    ui::user::ClickButton(Controle<ui::Toolbar>(*previa, "tbFerramentas"), "Gerar PDF");
    const std::string lido = PdfLido(pastaPdf / "analise.pdf", "roteiro_analise_vendas");
    // Client 12: gross 150,00, discount 5,00, net 145,00, cost 90,00;
    // client 13: 30,00 gross and net, 10,00 cost; totals 180,00, 175,00, 100,00.
    for (const char* esperado :
         {"Empresas", "Análise de Vendas - Cliente", "01/03/2024 até 31/03/2024", "LOJA TESTE LTDA", "MERCADO SILVA LTDA",
          "PADARIA SOUZA", "150,00", "5,00", "145,00", "90,00", "30,00", "10,00", "180,00", "175,00", "100,00"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    EXPECT_EQ(lido.find("999,00"), std::string::npos) << "the April sale is outside the period";
    previa->Unload();
    janela->Unload();
}

} // namespace
