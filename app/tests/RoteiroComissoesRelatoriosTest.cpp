// The commission and goal reports reached from the host's main window, on
// the real database with the clock fixed. February 2024 in the store: sale
// 501 of 2 x P1 for 200,00 paying 10,00 shared ANA 50 % and BIA 50 %, and a
// manual adjustment of 3,00 to BIA. The commission report screen prints it
// by participant in a modeless preview whose "Gerar PDF" writes the file the
// scripted save dialog names; the commission consultation's "Imprimir"
// previews the same report; the goal and participant screens open. No
// inventory is closed, so the main window opens with its notice.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include "RoteiroDoHost.h"

#include <string>
#include <vector>

namespace {

// Puts one shared sale and one adjustment in the store, then works the screens through the main
// window's buttons. A click opens a form, ui::FindOpenForm fetches it by name, and its controls
// are set and clicked in turn. The two report tests then go through Previas, which picks out the
// open preview, and Pdf, which saves it and hands back its text to be searched. The save name has
// to be scripted before "Gerar PDF" is pressed, and the main window is unloaded last.
class RoteiroComissoesRelatorios : public RoteiroDoHost {
protected:
    RoteiroComissoesRelatorios() : RoteiroDoHost("roteiro_comissoes_relatorios") {}
    void SetUp() override {
        // Runs first because it sets up the company 3 that the rows below belong to, the PDF
        // folder and the scripted save dialog that Pdf relies on.
        RoteiroDoHost::SetUp();
        // Movement 1 hangs on sale item 100: 5 % of 200 is 10, split into 5 for participant 40 and
        // 5 for 41. Movement 2 has no item, so it carries its own date, 25/02, and gives its whole
        // 3 to participant 41. It adds commission but no sales, which is why 41's rate rises while
        // the sales stay at 200. Keep the percentages, the shares and the totals the first test
        // looks for in step.
        Db().Exec(
            "DELETE FROM tb_cadastro_comissao_grupo_participantes; DELETE FROM tb_movimento_comissao; "
            "DELETE FROM tb_movimento_comissao_participante; DELETE FROM funcionario; DELETE FROM produto; "
            "DELETE FROM movimento_nota_fiscal_saida; DELETE FROM movimento_cabecalho_nota_fiscal_saida; "
            "DELETE FROM tb_inventario; DELETE FROM empresas; INSERT INTO empresas (codigo, nome) VALUES (3, 'LOJA TESTE LTDA'); "
            "INSERT INTO funcionario (codigo, nome, inativo) VALUES (40, 'ANA', 0), (41, 'BIA', 0); "
            "INSERT INTO tb_cadastro_comissao_grupo_participantes (pk_grupo_participante, fk_vendedor_principal, "
            "nome_grupo_participantes) VALUES (1, 41, 'SUL'); "
            "INSERT INTO produto (codigo, descricao, codigo_grupo, unidade) VALUES ('P1', 'PARAFUSO', '01', 'UN'); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_nf, codigo_do_cliente, "
            "nome_do_cliente, cidade, uf, data_de_emissao, venda, saida_dev, codigo_do_vendedor, nome_do_vendedor) "
            "VALUES (3, 1, 501, 7, 'MERCADO SILVA', 'CAMPINAS', 'SP', '2024-02-10', 'V', 'S', 41, 'BIA'); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, "
            "codigo_do_produto, codigo_do_vendedor, quantidade, valor_total, data_de_emissao) VALUES "
            "(100, 3, 1, 501, 'P1', 41, 2, 200, '2024-02-10'); "
            "INSERT INTO tb_movimento_comissao (pk_movimento_comissao, fk_empresa, fk_grupo_participante, "
            "fk_item_venda, fk_item_dev, percentual_comissao, valor_comissao, tipo_movimento, data_movimento) VALUES "
            "(1, 3, 1, 100, NULL, 5, 10, 0, NULL), (2, 3, 1, NULL, NULL, 0, 3, 3, '2024-02-25'); "
            "INSERT INTO tb_movimento_comissao_participante (pk_movimento_comissao_participante, "
            "fk_movimento_comissao, fk_participante, percentual_participacao, valor_comissao_participante) VALUES "
            "(1, 1, 40, 50, 5), (2, 1, 41, 50, 5), (3, 2, 41, 100, 3)");
    }
    // The previews open now.
    static std::vector<ui::Form*> Previas() {
        std::vector<ui::Form*> r;
        // The main window and the report's screen are open too, so the form name filters them out.
        // The pointers are borrowed from the list of open forms: use them before the form is
        // unloaded.
        for (ui::Form* f : ui::OpenForms())
            if (f->FormName() == "Visualizador") r.push_back(f);
        return r;
    }
    // The text of the PDF a preview's "Gerar PDF" writes as `nome`.pdf.
    std::string Pdf(ui::Form& previa, const char* nome, const char* figura = nullptr) {
        // Queued before the click, since the save dialog is asked for while the button is being
        // handled. The name goes in without an extension, and the file is read back as `nome`.pdf.
        arquivos->ExpectSave((pastaPdf / nome).string());
        ui::user::ClickButton(Controle<ui::Toolbar>(previa, "tbFerramentas"), "Gerar PDF");
        // Besides giving the text, this fails the test when the file was not written by the report
        // rendering. With `figura` null no picture of page 1 is made.
        return PdfLido(pastaPdf / (std::string(nome) + ".pdf"), figura);
    }
    // As a member it is built with the fixture, so the clock already stands at 04/03/2024 10:30
    // when SetUp runs, and it is released only after TearDown.
    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 4, 10, 30, 0)};
};

TEST_F(RoteiroComissoesRelatorios, FromTheMainWindowToThePdfOfTheCommissionsByParticipant) {
    auto janela = AbreJanela();
    ASSERT_NE(janela->Botao("Relatório Movimento Comissão"), nullptr);
    ui::user::Click(*janela->Botao("Relatório Movimento Comissão"));
    ui::Form* tela = ui::FindOpenForm("Relatório Movimento Comissão");
    ASSERT_NE(tela, nullptr);
    // 2024 is a leap year, so the range runs to the 29th. It covers both the sale of 10/02 and the
    // adjustment of 25/02.
    Controle<ui::DatePicker>(*tela, "udpDataInicio").SetValue(rt::Variant(rt::DateSerial(2024, 2, 1)));
    Controle<ui::DatePicker>(*tela, "udpDataFinal").SetValue(rt::Variant(rt::DateSerial(2024, 2, 29)));
    ui::user::Click(Controle<ui::CommandButton>(*tela, "ubtImprimir"));
    // The preview is modeless, so the click has returned with it still open and it can be looked
    // up here. A modal one would need its script registered before the click.
    auto previas = Previas();
    ASSERT_EQ(previas.size(), 1u);
    ui::Form& previa = *previas.front();
    EXPECT_FALSE(previa.IsShownModally());
    // The 400,00 sought below is the one sale of 200,00 counted once for each of its two
    // participants.
    const std::string lido = Pdf(previa, "comissoes", "roteiro_comissao_participante");
    // ANA: 5,00 over 200,00 (2,50 %); BIA: the same and the adjustment,
    // 8,00 over 200,00 (4,00 %); 13,00 paid over 400,00 of sales.
    for (const char* esperado : {"Relatório Comissão Participante", "De 01/02/2024", "Até 29/02/2024",
                                 "LOJA TESTE LTDA", "40 - ANA", "41 - BIA", "MERCADO SILVA", "AJUSTE", "200,00",
                                 "2,50", "5,00", "4,00", "8,00", "13,00", "400,00"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    previa.Unload();
    janela->Unload();
}

TEST_F(RoteiroComissoesRelatorios, TheConsultationsImprimirPreviewsTheSameReport) {
    auto janela = AbreJanela();
    ui::user::Click(*janela->Botao("Movimento comissão dos participantes"));
    ui::Form* consulta = ui::FindOpenForm("Movimento comissão dos participantes");
    ASSERT_NE(consulta, nullptr);
    // These are date boxes filled with day/month/year text, where the report's own screen takes
    // date values. The period is the same, so the totals 13,00 and 400,00 must come out again.
    Controle<ui::DateBox>(*consulta, "udpDataInicial").SetText("01/02/2024");
    Controle<ui::DateBox>(*consulta, "udpDataFinal").SetText("29/02/2024");
    ui::user::Click(Controle<ui::CommandButton>(*consulta, "ubImprimir"));
    auto previas = Previas();
    ASSERT_EQ(previas.size(), 1u);
    // No picture is asked for here, but the check for cut texts on page 1 still runs.
    const std::string lido = Pdf(*previas.front(), "comissoes_consulta");
    for (const char* esperado : {"Relatório Comissão Participante", "40 - ANA", "41 - BIA", "13,00", "400,00"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    previas.front()->Unload();
    consulta->Unload();
    janela->Unload();
}

TEST_F(RoteiroComissoesRelatorios, EachGoalAndParticipantScreenOpens) {
    auto janela = AbreJanela();
    for (const char* entrada : {"Relatório Meta de Vendas", "Relatório Vendas/Comissão Participantes"}) {
        // Names the entry in a failure message, as both passes share the same lines.
        SCOPED_TRACE(entrada);
        ui::CommandButton* botao = janela->Botao(entrada);
        ASSERT_NE(botao, nullptr);
        ui::user::Click(*botao);
        ui::Form* tela = ui::FindOpenForm(entrada);
        ASSERT_NE(tela, nullptr);
        // Closed within its own pass, so the next entry does not start with this screen open.
        tela->Unload();
    }
    ui::user::Click(*janela->Botao("Central de Relatórios"));
    ui::Form* central = ui::FindOpenForm("Central de Relatórios");
    ASSERT_NE(central, nullptr);
    // The goals screen is reached in two steps, main window to report centre to "ubMetas", and the
    // forms are unloaded in the reverse order.
    ui::user::Click(Controle<ui::CommandButton>(*central, "ubMetas"));
    ui::Form* metas = ui::FindOpenForm("Relatórios de Metas");
    ASSERT_NE(metas, nullptr);
    metas->Unload();
    central->Unload();
    janela->Unload();
}

} // namespace
