// The sample quote printed from the host's main window, on the real
// database with the clock fixed: "Impressão - Orçamento" shows the modal
// preview of the sale the real mapper read, whose "Gerar PDF" writes the file
// the scripted save dialog names; its text holds the title, the customer and
// the totals worked out by hand. "Impressão - Separação de estoque" shows the
// picking slip of the same quote. Page 1 of each goes to screenshots/.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include "RoteiroDoHost.h"

#include <regex>
#include <stdexcept>
#include <string>

namespace {

// A code 0 printed before its dash, "0 - " as the PDF's text gives it back
// ("0-" when nothing follows), anywhere on the line.
bool TemCodigoZero(const std::string& linha) {
    static const std::regex zero(R"((^|\s)0 ?-)");
    return std::regex_search(linha, zero);
}

class RoteiroImpressaoPedido : public RoteiroDoHost {
protected:
    RoteiroImpressaoPedido() : RoteiroDoHost("roteiro_pedido") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        empresa->Cgc = "11222333000181";
        // The sample data's quote, in the test store.
        Db().Exec(
            "DELETE FROM movimento_cabecalho_orcamento; DELETE FROM movimento_orcamento; DELETE FROM cliente; "
            "DELETE FROM empresas; DELETE FROM dados_impressora; "
            "INSERT INTO empresas (codigo, nome, cgc, logradouro, bairro) VALUES "
            "(3, 'LOJA TESTE LTDA', '11222333000181', 'RUA DAS PALMEIRAS', 'CENTRO'); "
            "INSERT INTO dados_impressora (fk_empresa, formato_plano, decimal_estoque, decimal_venda) VALUES "
            "(3, '9', 3, 2); "
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, telefone, juros, multa, inativo, empresa) "
            "VALUES (1, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', '04252011000110', '1132221111', 0, 0, 0, 3); "
            "INSERT INTO movimento_cabecalho_orcamento (empresa, sequencia, numero_pedido, status, "
            "codigo_do_cliente, nome_do_cliente, pessoa, cgc, endereco, bairro, cidade, uf, cep, endereco_entrega, "
            "entrega, codigo_do_vendedor, nome_do_vendedor, tipo_do_documento, nome_documento, data_de_emissao, "
            "hora, total_icmssubstituicao, outras_despesas, frete, total_da_nota, observacoes) VALUES "
            "(3, 1, 1, 'A', 1, 'MERCADO BOA VISTA LTDA', '2', '04252011000110', 'RUA DO COMERCIO, 45', 'CENTRO', "
            "'SAO PAULO', 'SP', '01002000', 'RUA DO COMERCIO, 45 - DOCA 2', 'S', 2, 'COMPRADOR EXEMPLO', 1, "
            "'A VISTA', '2026-12-15', '10:30:00', 0, 0, 12.50, 180.50, 'ENTREGAR PELA MANHA'); "
            "INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, ordem_item, "
            "codigo_do_produto, nome_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, "
            "valor_ipi, desconto_produto, desconto_pe, locacao) VALUES "
            "(1, 3, 1, 1, 1, '000001', 'ARROZ TIPO 1 5KG', 'UN', 6, 1, 24.50, 147.00, 0, 0, 0, 'A1'), "
            "(2, 3, 1, 1, 2, '000002', 'FEIJAO CARIOCA 1KG', 'UN', 3, 1, 7.00, 21.00, 0, 0, 0, 'A2')");
    }

    rt::ScopedClock relogio{rt::Date(rt::DateSerial(2026, 12, 16).ToOle() + rt::TimeSerial(9, 0, 0).ToOle())};
};

TEST_F(RoteiroImpressaoPedido, TheSampleQuoteAndItsSlipFromTheMainWindow) {
    auto janela = AbreJanela();

    const std::string orcamento = ImprimeModal(*janela, "Impressão - Orçamento", "impressao_orcamento");
    // By hand: 6 × 24,50 + 3 × 7,00 = 168,00 of products, freight 12,50, total 180,50.
    for (const char* esperado : {"Orçamento", "LOJA TESTE LTDA", "11.222.333/0001-81", "1 - MERCADO BOA VISTA LTDA",
                                 "BOA VISTA", "ARROZ TIPO 1 5KG", "6,000", "24,50", "147,00", "FEIJAO CARIOCA 1KG",
                                 "21,00", "2,000", "9,000", "12,50", "168,00", "180,50", "ENTREGAR PELA MANHA",
                                 "RUA DO COMERCIO, 45 - DOCA 2", "RECEBEMOS A MERCADORIA CORRETA E APTA PARA USO",
                                 "NÃO É VÁLIDO COMO DOCUMENTO FISCAL E GARANTIA DE MERCADORIA"})
        EXPECT_NE(orcamento.find(esperado), std::string::npos) << esperado << " in:\n" << orcamento;
    // The quote has no carrier: its box shows none, not "0 - ".
    bool pagamento = false;
    for (const std::string& linha : LinhasDoPdf(orcamento))
        if (linha.find("1 - A VISTA") != std::string::npos) {
            pagamento = true;
            EXPECT_FALSE(TemCodigoZero(linha)) << linha;
        }
    EXPECT_TRUE(pagamento) << orcamento;

    const std::string separacao = ImprimeModal(*janela, "Impressão - Separação de estoque", "impressao_separacao");
    for (const char* esperado : {"Pedido de separação de estoque", "ARROZ TIPO 1 5KG", "A1", "A2", "6,000"})
        EXPECT_NE(separacao.find(esperado), std::string::npos) << esperado << " in:\n" << separacao;
    EXPECT_EQ(separacao.find("24,50"), std::string::npos) << "no prices on the slip";
    janela->Unload();
}

// The same quote taken with no seller and no payment (and, as before, no
// carrier): on the quote and on its slip, which print the same customer
// block, the seller's line (the one of the CPF/CNPJ) and the payment's line
// (the one of "Entregar") show those boxes empty, not "0 - " (read back "0-").
TEST_F(RoteiroImpressaoPedido, NoSellerNoPaymentPrintEmpty) {
    Db().Exec(
        "UPDATE movimento_cabecalho_orcamento SET codigo_do_vendedor = NULL, nome_do_vendedor = NULL, "
        "tipo_do_documento = NULL, nome_documento = NULL");
    auto janela = AbreJanela();
    const struct {
        const char* botao;
        const char* figura;
    } kDocumentos[] = {
        {"Impressão - Orçamento", "impressao_orcamento_sem_vendedor"},
        {"Impressão - Separação de estoque", "impressao_separacao_sem_vendedor"},
    };
    for (const auto& documento : kDocumentos) {
        const std::string texto = ImprimeModal(*janela, documento.botao, documento.figura);
        EXPECT_EQ(texto.find("COMPRADOR EXEMPLO"), std::string::npos) << documento.botao;
        // The line of each box, found by the box printed beside it.
        for (const char* vizinho : {"04.252.011/0001-10", "SIM"}) {
            bool achada = false;
            for (const std::string& linha : LinhasDoPdf(texto))
                if (linha.find(vizinho) != std::string::npos) {
                    achada = true;
                    EXPECT_FALSE(TemCodigoZero(linha)) << documento.botao << ": " << linha;
                }
            EXPECT_TRUE(achada) << documento.botao << " without " << vizinho << " in:\n" << texto;
        }
    }
    janela->Unload();
}

} // namespace
