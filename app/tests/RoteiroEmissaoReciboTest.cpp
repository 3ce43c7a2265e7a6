// Receipts from the host's main window, on the real database with the clock
// on 16/12/2026 and settled receivables of the test store: "Emissão de
// Recibo" opens the issuing screen, the search from 01/12 finds the three
// titles, the two of one client are ticked, "Imprimir" previews the simple
// receipt; in "Modelo Completo" (one receipt, the values summed) the
// preview's "Gerar PDF" writes the file the scripted save dialog names, and
// its text holds the values worked out by hand. Page 1 goes to screenshots/.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>
#include <ui/Input.h>

#include "RoteiroDoHost.h"

#include <regex>

namespace {

class RoteiroEmissaoRecibo : public RoteiroDoHost {
protected:
    RoteiroEmissaoRecibo() : RoteiroDoHost("roteiro_recibo") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        empresa->Cgc = "11222333000181";
        empresa->Logradouro = "RUA DAS PALMEIRAS, 100";
        empresa->Complemento = "SALA 2";
        empresa->CEP = "80010000";
        empresa->Estado = "PR";
        empresa->Telefone = "04133334444";
        empresa->Email = "contato@lojateste.com.br";
        // 100,00 and 250,50 paid by the first client, 80,00 by the second.
        Db().Exec(
            "DELETE FROM duplicatas_baixadas; DELETE FROM cliente; DELETE FROM empresas; DELETE FROM tipo_documento; "
            "DELETE FROM cadastro_cidades WHERE codigo = 9001; "
            "INSERT INTO empresas (codigo, nome, fantasia) VALUES (3, 'LOJA TESTE LTDA', 'LOJA TESTE'); "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (9001, 'SAO PAULO', 'SP'); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo, inativo) VALUES (2, '02-DUPLICATA', 5, 0); "
            "INSERT INTO cliente (codigo, razao_social, cgc, endereco, cep, cep_cobranca, codigo_cidade, inativo, empresa) "
            "VALUES "
            "(41, 'MERCADO BOA VISTA LTDA', '04252011000110', 'RUA DO COMERCIO, 45', '01002000', '01002000', 9001, 0, 3), "
            "(42, 'ARMAZEM SAO JOSE LTDA', '12345678909', 'AV. BRASIL, 900', '03001000', '03001000', 9001, 0, 3); "
            "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
            "data_de_entrada, data_de_emissao, numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, "
            "numero_nf, serie_nf, observacoes, data_do_pagamento, valor_pago, seq_duplicata_receber) VALUES "
            "(3, 450, 2, 41, '2026-11-02', '2026-11-02', 'A-1001', '2026-12-01', 100, 0, 1, '1', '', '2026-12-03', "
            "100, 45), "
            "(3, 451, 2, 42, '2026-11-02', '2026-11-02', 'B-2001', '2026-12-05', 80, 0, 1, '1', '', '2026-12-05', "
            "80, 46), "
            "(3, 452, 2, 41, '2026-11-02', '2026-11-02', 'A-1002', '2026-12-10', 250.5, 0, 1, '1', '', "
            "'2026-12-14', 250.5, 47)");
    }

    // The receipt preview "Imprimir" left open (modeless).
    static ui::Form* Previa() { return ui::FindOpenForm("Impressão de Recibos"); }

    rt::ScopedClock relogio{rt::DateFromParts(2026, 12, 16, 9, 0, 0)};
};

TEST_F(RoteiroEmissaoRecibo, TwoTitlesOfOneClientAsSimpleAndCompleteReceiptsFromTheMainWindow) {
    auto janela = AbreJanela();
    ui::user::Click(*janela->Botao("Emissão de Recibo"));
    ui::Form* tela = ui::FindOpenForm("Emissão de Recibo");
    ASSERT_NE(tela, nullptr);
    auto& barra = Controle<ui::Toolbar>(*tela, "Toolbar1");

    Controle<ui::DateBox>(*tela, "msk_data_i").UserSetText("01/12/2026");
    ui::user::ClickButton(barra, "Pesquisar");
    auto& grade = Controle<ui::Grid>(*tela, "grdOutlook");
    ASSERT_EQ(grade.DataRowCount(), 3);
    for (int r = grade.RowBase(); r < grade.RowBase() + 3; ++r)
        if (grade.CellText(r, "Cliente") == "MERCADO BOA VISTA LTDA") ui::user::ClickCell(grade, r, grade.ColBase());
    EXPECT_EQ(Controle<ui::TextBox>(*tela, "txt_total_itens").Text(), "2");
    EXPECT_EQ(Controle<ui::TextBox>(*tela, "txt_valor_total").Text(), "350,50");

    ui::user::ClickButton(barra, "Imprimir");
    ui::Form* simples = Previa();
    ASSERT_NE(simples, nullptr);
    EXPECT_EQ(simples->FormName(), "Visualizador");
    simples->Unload();
    EXPECT_EQ(Previa(), nullptr);

    ui::user::ChooseItem(Controle<ui::ComboBox>(*tela, "cbo_tiporecibos"), "Modelo Completo");
    ui::user::ClickButton(barra, "Imprimir");
    ui::Form* completo = Previa();
    ASSERT_NE(completo, nullptr);
    arquivos->ExpectSave((pastaPdf / "recibo_completo_roteiro").string());
    ui::user::ClickButton(Controle<ui::Toolbar>(*completo, "tbFerramentas"), "Gerar PDF");
    // pdftotext lays words out with runs of blanks: one blank is enough to compare.
    const std::string lido =
        std::regex_replace(PdfLido(pastaPdf / "recibo_completo_roteiro.pdf", "recibo_completo_roteiro"),
                           std::regex(" +"), " ");
    completo->Unload();
    for (const char* esperado :
         {"LOJA TESTE LTDA", "11.222.333/0001-81", "(041)3333-4444", "contato@lojateste.com.br",
          "RUA DAS PALMEIRAS, 100 SALA 2", "CEP: 80.010-000 - CURITIBA - PR", "Recibo: 452", "Valor R$: 350,50",
          "Recebemos de (a):", "MERCADO BOA VISTA LTDA", "04.252.011/0001-10", "RUA DO COMERCIO, 45",
          "CEP: 01.002-000 - SAO PAULO - SP", "Trezentos e Cinquenta Reais e Cinquenta Centavos.",
          "Receb. dos Titulos A-1001/A-1002",
          "Por ser verdade, firmamos o presente recibo em duas vias de igual teor e forma.",
          "CURITIBA, 16 de dezembro de 2026", "Assinatura"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    EXPECT_EQ(lido.find("ARMAZEM SAO JOSE LTDA"), std::string::npos) << "the unticked title's client";
    janela->Unload();
    EXPECT_EQ(ui::FindOpenForm("Emissão de Recibo"), nullptr);
}

} // namespace
