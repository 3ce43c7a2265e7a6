// Trade bills and promissory notes from the host's main window, on the real
// database with the clock on 16/12/2026 and the sample data's receivables:
// "Emissão De Duplicata" opens the issuing screen, the search from 01/12
// finds the three open titles, two are ticked, "Imprimir" shows the bill's
// modal preview, whose "Gerar PDF" writes the file the scripted save dialog
// names; its text holds the values worked out by hand, amounts in words
// included. The same two titles then print as promissory notes. Page 1 of
// each goes to screenshots/.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>
#include <ui/Input.h>

#include "RoteiroDoHost.h"

#include <regex>

namespace {

// Gives the session's company its address data, replaces the receivables in the store and prints
// two of three titles in two formats. The ticks made in the grid once serve both printings;
// between them just the format box changes. Imprime does each one: it registers the script of the
// modal preview, presses the button, and the script saves the PDF, reads it and closes the
// preview. The text comes back with its blanks squeezed, so the expected strings can be written
// with single spaces.
class RoteiroEmissaoDuplicata : public RoteiroDoHost {
protected:
    RoteiroEmissaoDuplicata() : RoteiroDoHost("roteiro_duplicata") {}
    void SetUp() override {
        // `empresa` is created in the base SetUp, so the fields below can be filled only after it.
        // The city set there, CURITIBA, is replaced here.
        RoteiroDoHost::SetUp();
        empresa->Fantasia = "LOJA TESTE";
        // Tax number, postcode and telephone are stored as bare digits and the print adds the
        // punctuation: 11222333000181 is looked for as 11.222.333/0001-81, 01001000 as 01.001-000
        // and 01130000000 as (011)3000-0000.
        empresa->Cgc = "11222333000181";
        empresa->Logradouro = "RUA DAS PALMEIRAS, 100";
        empresa->CEP = "01001000";
        empresa->NomeCidade = "SAO PAULO";
        empresa->Estado = "SP";
        empresa->Telefone = "01130000000";
        // The sample receivables, in the test store: 350,00 twice for the
        // first client, 128,90 for the second.
        Db().Exec(
            "DELETE FROM duplicata_receber; DELETE FROM cliente; DELETE FROM empresas; DELETE FROM tipo_documento; "
            "DELETE FROM banco; DELETE FROM funcionario; DELETE FROM cadastro_cidades WHERE codigo = 9001; "
            "INSERT INTO funcionario (codigo, nome, empresa, inativo, categoria) VALUES "
            "(1, 'TECNICO EXEMPLO', 3, 0, '1'); "
            "INSERT INTO empresas (codigo, nome, fantasia) VALUES (3, 'LOJA TESTE LTDA', 'LOJA TESTE'); "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (9001, 'SAO PAULO', 'SP'); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo, inativo) VALUES (1, 'BOLETO', 0, 0); "
            "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'CAIXA LOJA', 0); "
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, telefone, endereco, bairro, cep, "
            "codigo_cidade, juros, multa, inativo, empresa) VALUES "
            "(1, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', '04252011000110', '1132221111', 'RUA DO COMERCIO, 45', "
            "'CENTRO', '01002000', 9001, 0, 0, 0, 3), "
            "(2, 'PADARIA SAO JORGE LTDA', 'SAO JORGE', '45997418000153', '1133332222', 'AV. SAO JOAO, 300', "
            "'REPUBLICA', '01035000', 9001, 0, 0, 0, 3); "
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, nome_do_documento, "
            "codigo_do_cliente, nome_do_cliente, codigo_portador, data_de_entrada, data_de_emissao, "
            "numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, valor_juros, perdidos, "
            "observacoes, descontados, liquidacao_titulos, data, vendedor, codigo_usuario, codigo_conveniado, "
            "numero_da_nf, numero_pedido, data_prorrogado, nome_portador, serie_nf, nome_usuario, impresso, "
            "nosso_numero, sequencia_nf) VALUES "
            "(3, 1, 1, 'BOLETO', 1, 'MERCADO BOA VISTA LTDA', 1, '2026-12-10', '2026-12-10', '1001-1', "
            "'2027-01-10', 350.00, 350.00, 0, 'N', '', 0, 0, '2026-12-10', 1, 1, 0, 1001, '0', '2027-01-10', "
            "'CAIXA LOJA', '1', 'ADMINISTRADOR', '', '', 0), "
            "(3, 2, 1, 'BOLETO', 1, 'MERCADO BOA VISTA LTDA', 1, '2026-12-10', '2026-12-10', '1001-2', "
            "'2027-01-25', 350.00, 350.00, 0, 'N', '', 0, 0, '2026-12-10', 1, 1, 0, 1001, '0', '2027-01-25', "
            "'CAIXA LOJA', '1', 'ADMINISTRADOR', '', '', 0), "
            "(3, 3, 1, 'BOLETO', 2, 'PADARIA SAO JORGE LTDA', 1, '2026-12-12', '2026-12-12', '1002-1', "
            "'2027-01-12', 128.90, 128.90, 0, 'N', '', 0, 0, '2026-12-12', 1, 1, 0, 1002, '0', '2027-01-12', "
            "'CAIXA LOJA', '1', 'ADMINISTRADOR', '', '', 0)");
    }

    // "Imprimir" on the screen: the preview's caption, and its PDF's text;
    // page 1 kept as screenshots/<figura>.png.
    std::string Imprime(ui::Form& tela, const char* legenda, const char* figura) {
        // Filled by the script during the click below. It stays empty if the preview never opens,
        // and the searches in the test then fail as well.
        std::string lido;
        telas->ExpectModal("Visualizador", [&](ui::Form& preview) {
            // Both formats use the same preview form, so the caption is what tells the bill from
            // the note.
            EXPECT_EQ(preview.Caption(), legenda);
            // `figura` names the PDF as well as the picture, so each call in a test needs its own
            // or the second would overwrite the first.
            arquivos->ExpectSave((pastaPdf / figura).string());
            ui::user::ClickButton(Controle<ui::Toolbar>(preview, "tbFerramentas"), "Gerar PDF");
            lido = PdfLido(pastaPdf / (std::string(figura) + ".pdf"), figura);
            // The preview is modal: until it is unloaded the click on "ubImprimir" does not
            // return.
            preview.Unload();
        });
        ui::user::Click(Controle<ui::CommandButton>(tela, "ubImprimir"));
        // pdftotext lays words out with runs of blanks: one blank is enough to compare.
        return std::regex_replace(lido, std::regex(" +"), " ");
    }

    // None of the seeded rows carries 16/12/2026, so finding that date in the bill shows that it
    // was taken from this clock.
    rt::ScopedClock relogio{rt::DateFromParts(2026, 12, 16, 9, 0, 0)};
};

TEST_F(RoteiroEmissaoDuplicata, TheSampleReceivablesAsBillsAndNotesFromTheMainWindow) {
    auto janela = AbreJanela();
    ui::user::Click(*janela->Botao("Emissão De Duplicata"));
    ui::Form* tela = ui::FindOpenForm("Emissão De Duplicata");
    ASSERT_NE(tela, nullptr);

    auto* inicial = tela->FindControlAs<ui::DateBox>("utxtPeriodoInicial");
    ASSERT_NE(inicial, nullptr);
    // Only the start is typed; the end of the period stays as the screen set it. The titles were
    // entered and issued on 10/12 and 12/12 and fall due in January 2027.
    inicial->UserSetText("01/12/2026");
    ui::user::Click(*tela->FindControlAs<ui::CommandButton>("ubPesquisar"));
    auto* grade = tela->FindControlAs<ui::Grid>("ufgListagemClientes");
    // Stops the test unless there are three rows, because the loop below reads rows 0 to 2. It
    // picks them by the number in column 3 and not by position, so the grid's order does not
    // matter.
    ASSERT_EQ(grade->DataRowCount(), 3);
    // The first client's 1001-1 and the second client's title.
    for (int r = 0; r < 3; ++r)
        if (grade->CellText(r, 3) != "1001-2") ui::user::ClickCell(*grade, r, 1);
    // Two ticked titles, 350,00 + 128,90 = 478,90. With 1001-2 ticked as well the total would be
    // 828,90.
    EXPECT_EQ(tela->FindControlAs<ui::TextBox>("utxtQuantidade")->Text(), "2");
    EXPECT_EQ(tela->FindControlAs<ui::TextBox>("utxtTotal")->Text(), "478,90");

    // The addresses and tax numbers of both clients are looked for, so each ticked title must have
    // printed its own bill.
    const std::string duplicatas = Imprime(*tela, "Impressão Duplicata", "duplicata_meia_folha");
    for (const char* esperado : {"LOJA TESTE LTDA", "11.222.333/0001-81", "(011)3000-0000",
                                 "CEP: 01.001-000 , SAO PAULO , SP", "Fatura", "Para uso da Instituição Financeira",
                                 "1001", "10/12/2026", "350,00", "10/01/2027", "128,90", "12/01/2027",
                                 "MERCADO BOA VISTA LTDA", "PADARIA SAO JORGE LTDA", "RUA DO COMERCIO, 45",
                                 "CEP: 01.002-000 , SAO PAULO , SP", "04.252.011/0001-10", "45.997.418/0001-53",
                                 "Trezentos e Cinquenta Reais.", "Cento e Vinte e Oito Reais e Noventa Centavos.",
                                 "DUPLICATA DE VENDA MERCATIL/PRESTAÇÃO DE SERVIÇOS", "16/12/2026", "Data do Aceite",
                                 "Assinatura"})
        EXPECT_NE(duplicatas.find(esperado), std::string::npos) << esperado << " in:\n" << duplicatas;
    // The receivables hold just the seller's code, 1. The name has to be fetched from the employee
    // row of that code.
    EXPECT_NE(duplicatas.find("Vendedor: TECNICO EXEMPLO"), std::string::npos) << duplicatas;
    // The due date is what gives the unticked title away: its amount, 350,00, and its client are
    // the same as those of 1001-1, so finding either would prove nothing.
    EXPECT_EQ(duplicatas.find("25/01/2027"), std::string::npos) << "the unticked title 1001-2";

    auto* formato = tela->FindControlAs<ui::ComboBox>("ucbFormato");
    // Nothing is searched or ticked again, so the notes must come from the selection made for the
    // bills.
    ui::user::ChooseItem(*formato, "Nota Promissoria");
    // The caption has no accent while the printed heading does. The due dates are now looked for
    // in words: 10/01/2027 as "Dez dias do mês de JANEIRO de Dois Mil e Vinte e Sete", 12/01/2027
    // with "Doze".
    const std::string notas = Imprime(*tela, "Nota Promissoria", "nota_promissoria");
    for (const char* esperado : {"NOTA PROMISSÓRIA", "1001-1", "1002-1", "350,00", "128,90",
                                 "Dez dias do mês de JANEIRO de Dois Mil e Vinte e Sete",
                                 "Doze dias do mês de JANEIRO de Dois Mil e Vinte e Sete",
                                 "Pagarei por esta única via de Nota Promissória a", "LOJA TESTE LTDA",
                                 "Trezentos e Cinquenta Reais.", "Pagável em: SAO PAULO",
                                 "CEP: 01.035-000 , REPUBLICA, SAO PAULO , SP", "Emitente: PADARIA SAO JORGE LTDA"})
        EXPECT_NE(notas.find(esperado), std::string::npos) << esperado << " in:\n" << notas;
    janela->Unload();
    // The test never unloads the issuing screen itself: closing the main window has to take it
    // along. It is looked up by name because `tela` may no longer be used after that.
    EXPECT_EQ(ui::FindOpenForm("Emissão De Duplicata"), nullptr);
}

} // namespace
