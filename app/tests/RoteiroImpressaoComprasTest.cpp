// The purchase printouts from the host's main window, on the real database
// with the clock fixed: "Impressão - Pedido de compra" opens the preview of
// order 1 beside the window; its "Gerar PDF" writes the file the scripted
// save dialog names, and the PDF's text holds the header, the items and the
// totals worked out by hand. "Impressão - Espelho entrada de mercadoria" and
// "Impressão - Separação entrada de mercadoria" show entry 1 modal. Page 1
// of each goes to screenshots/.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include "RoteiroDoHost.h"

#include <stdexcept>
#include <string>

namespace {

// Prints a purchase order and two slips of a goods entry, and compares the text read back from
// their PDFs with figures that follow from the seeded rows. SetUp fills the company object and the
// tables; the single test then goes through the three printouts in one window. The order's preview
// is modeless, so the test finds it, has its PDF written and unloads it itself, while the two
// entry slips go through ImprimeModal, which hands back their text. Contem does the comparing.
class RoteiroImpressaoCompras : public RoteiroDoHost {
protected:
    RoteiroImpressaoCompras() : RoteiroDoHost("roteiro_compras") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        // Document numbers, phone and CEP are given as bare digits, while the test expects them
        // punctuated: 11222333000181 as 11.222.333/0001-81, 80020310 as 80.020-310. The expected
        // texts therefore also cover the formatting.
        empresa->Fantasia = "LOJA TESTE";
        empresa->Estado = "PR";
        empresa->Cgc = "11222333000181";
        empresa->InscricaoEstadual = "1234567890";
        empresa->Logradouro = "RUA XV DE NOVEMBRO, 100";
        empresa->Bairro = "CENTRO";
        empresa->Telefone = "4133334444";
        empresa->CEP = "80020310";
        // Two separate documents share supplier 1 and product 1001. Order 1 hangs on movement 700,
        // which ties together its item, delivery date, buyer and payment terms; entry 1 has its
        // own header, item and payable NF5501. Both have 2000 units but different prices, 0.48 on
        // the order and 0.45 on the entry, so their totals of 960 and 900 cannot be confused.
        Db().Exec(
            "DELETE FROM dados_impressora; DELETE FROM fornecedor; DELETE FROM cadastro_cidades; "
            "DELETE FROM forma_faturamento; DELETE FROM produto; DELETE FROM grupo; DELETE FROM cadastro_unidades; "
            "DELETE FROM contas_apagar; DELETE FROM movimento_cabecalho_nota_fiscal_entrada; "
            "DELETE FROM movimento_nota_fiscal_entrada; DELETE FROM movimento_lote; DELETE FROM tb_movimentacao; "
            "DELETE FROM tb_pedido_compra; DELETE FROM tb_item_movimentacao; DELETE FROM tb_prazo_faturamento; "
            "DELETE FROM tb_tributo_itemmovimentacao; DELETE FROM tb_transporte; DELETE FROM estoque; "
            "DELETE FROM funcionario;"
            "INSERT INTO funcionario (codigo, nome) VALUES (4, 'JOAO COMPRADOR');"
            "INSERT INTO dados_impressora (fk_empresa, formato_plano, decimal_estoque, decimal_venda, decimal_custo) "
            "VALUES (3, '9', 3, 2, 4);"
            "INSERT INTO cadastro_cidades (codigo, cidade, estado, cep) VALUES (1, 'SAO PAULO', 'SP', '01501000');"
            "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, cgc, inscricao_estadual, codigo_cidade, "
            "endereco, bairro, cidade, uf, cep, telefone) VALUES (1, 'DISTRIBUIDORA ACO FORTE LTDA', 'ACO FORTE', "
            "'60701190000104', '110042490114', 1, 'AV DO ESTADO, 1500', 'CAMBUCI', 'SAO PAULO', 'SP', '01501000', "
            "'1132094400');"
            "INSERT INTO forma_faturamento (codigo, descricao) VALUES (1, 'COMPRA');"
            "INSERT INTO grupo (codigo, nome, empresa) VALUES ('01', 'FERRAGENS', 3);"
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo) VALUES (3, '1001', '01');"
            "INSERT INTO cadastro_unidades (codigo, unidade) VALUES (1, 'UN');"
            "INSERT INTO produto (codigo, descricao, codigo_grupo, codigo_unidade, marca, locacao_1, embalagem) VALUES "
            "('1001', 'PARAFUSO SEXTAVADO 1/4', '01', 1, 'ACO FORTE', 'A-01-03', 100);"
            "DELETE FROM fornecedor_produtos;"
            "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, codfornecedor, principal) "
            "VALUES ('1001', 3, 1, 'AF-1001', 1);"
            "INSERT INTO contas_apagar (empresa, sequencia, numero_do_documento, codigo, data_do_vencimento, valor, "
            "numero_nf) VALUES (3, 1, 'NF5501', 1, '2027-01-05', 900, 5501);"
            "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, serie, modelo_nf, "
            "data_de_emissao, data_de_entrada, tipo_do_documento, codigo_do_fornecedor, observacoes, "
            "base_calculo_do_icms, valor_do_icms, base_calculo_substituicao_icms, valor_icms_substituicao, "
            "valor_total_produtos, valor_ipi, frete, seguro, outras_despesas, valor_do_desconto, total_da_nota) "
            "VALUES (3, 1, 5501, '1', '55', '2026-12-05', '2026-12-05', 1, 1, 'CONFERIR EMBALAGENS', 900, 162, 0, 0, "
            "900, 0, 0, 0, 0, 0, 900);"
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "nome_do_produto, codificacao_fiscal, unidade, quantidade, fator_conversao, valor_unitario, valor_total, "
            "perc_icms, valor_icms, preco_custo) VALUES (1, 3, 1, '1001', 'PARAFUSO SEXTAVADO 1/4', 1102, 'UN', "
            "2000, 1, 0.45, 900, 18, 162, 0.45);"
            "INSERT INTO tb_movimentacao (pk_movimentacao, fk_empresa, fk_funcionario, data_criacao, data_entrega, "
            "observacoes) VALUES (700, 3, 4, '2026-12-01', '2026-12-20', 'ENTREGAR NO DEPOSITO');"
            "INSERT INTO tb_pedido_compra (numeropedido, fk_movimentacao, fk_empresa, fk_fornecedor, situacao) VALUES "
            "(1, 700, 3, 1, 1);"
            "INSERT INTO tb_item_movimentacao (pk_item_movimentacao, fk_movimentacao, fk_empresa, fk_produto, "
            "fk_unidade, ordem, quantidade, valor_bruto) VALUES (7001, 700, 3, '1001', 1, 1, 2000, 0.48);"
            "INSERT INTO tb_prazo_faturamento (fk_movimentacao, fk_empresa, quantidade_dias) VALUES (700, 3, 30), "
            "(700, 3, 60)");
    }

    // Looks for each expected piece anywhere in the text; its place on the page and the order of
    // the pieces are not checked. EXPECT is used so that one run reports every missing piece, each
    // with the whole text.
    static void Contem(const std::string& texto, std::initializer_list<const char*> esperados) {
        for (const char* e : esperados) EXPECT_NE(texto.find(e), std::string::npos) << e << " in:\n" << texto;
    }

    // An OLE date counts days, with the time as a fraction of a day, so adding the two gives the
    // moment: 46372 for 16/12/2026 plus 0.375 for 09:00. As a member it is built with the fixture,
    // before SetUp runs, so the seeding and the test body both see this time.
    rt::ScopedClock relogio{rt::Date(rt::DateSerial(2026, 12, 16).ToOle() + rt::TimeSerial(9, 0, 0).ToOle())};
};

TEST_F(RoteiroImpressaoCompras, PedidoEspelhoESeparacaoDaJanelaPrincipal) {
    auto janela = AbreJanela();

    // The order's preview stays open beside the window.
    Clica(*janela, "Impressão - Pedido de compra");
    // The preview is found by its caption, since the click returns with the form still open. The
    // ASSERT stops the test before a null pointer is dereferenced below.
    ui::Form* previa = ui::FindOpenForm("Relatório Pedido de Compra");
    ASSERT_NE(previa, nullptr);
    // The text is copied into a string here, so the checks can run after the preview has been
    // unloaded.
    const std::string pedido = GeraPdf(*previa, "impressao_pedido_compra");
    previa->Unload();
    // By hand: 2.000 × 0,48 = 960,00.
    // The buying company whole: its buyer, registration, address, phone and CEP.
    Contem(pedido, {"JOAO COMPRADOR", "1234567890", "RUA XV DE NOVEMBRO, 100", "CENTRO", "(041)3333-4444",
                    "80.020-310"});
    // The item with the supplier's own code and its packaging of 100.
    Contem(pedido, {"AF-1001", "100,000"});
    // "30 / 60" joins the two tb_prazo_faturamento rows, and "Aberto" is how situacao 1 is shown.
    // The quantity takes the 3 stock decimals, 2.000,000, and the unit price the 4 cost decimals,
    // 0,4800. "16/12/2026 - 09:00:00" is the fixed clock, which makes the printing time
    // predictable.
    Contem(pedido, {"Pedido de Compra", "Aberto", "LOJA TESTE LTDA", "11.222.333/0001-81", "01/12/2026",
                    "20/12/2026", "16/12/2026 - 09:00:00", "30 / 60", "DISTRIBUIDORA ACO FORTE LTDA",
                    "AV DO ESTADO, 1500", "PARAFUSO SEXTAVADO 1/4", "2.000,000", "0,4800", "960,00", "2.000,00",
                    "ENTREGAR NO DEPOSITO"});

    const std::string espelho = ImprimeModal(*janela, "Impressão - Espelho entrada de mercadoria", "espelho_entrada");
    // By hand: 2.000 × 0,45 = 900,00, and 18% of that is 162,00 of ICMS. Code and description are
    // printed as one text, as in "1 - COMPRA". The supplier's phone is expected as (11)3209-4400,
    // with a two-digit area code, whereas the order shows the company's as (041)3333-4444.
    Contem(espelho, {"ENTRADA DE MERCADORIA", "LOJA TESTE", "CURITIBA - PR", "5501", "1 - COMPRA",
                     "1 - DISTRIBUIDORA ACO FORTE LTDA", "60.701.190/0001-04", "(11)3209-4400", "NF5501",
                     "PARAFUSO SEXTAVADO 1/4", "2.000,00", "0,45", "900,00", "162,00",
                     "ESPELHO - ENTRADA DE MERCADORIAS", "110042490114", "01.501-000"});

    const std::string separacao =
        ImprimeModal(*janela, "Impressão - Separação entrada de mercadoria", "separacao_entrada");
    // ACO FORTE is the product's marca and A-01-03 its locacao_1, both taken from the product's
    // row and not from the entry's item.
    Contem(separacao, {"SEPARAÇÃO - ENTRADA DE MERCADORIAS", "PARAFUSO SEXTAVADO 1/4", "ACO FORTE", "A-01-03",
                       "2.000,00"});
    // 900,00 is the entry's total and also its item's total, so either one printed would be
    // caught. The quantity 2.000,00 does not contain that text and cannot trip the check.
    EXPECT_EQ(separacao.find("900,00"), std::string::npos) << "no prices on the slip";
    janela->Unload();
}

} // namespace
