// The commission sheet by portfolio.

#include "MapeadoresTitulosFixture.h"

#include <mappers/financeiro/cMapFinanceiro.h>

#include <core/cColecaoMetaDados.h>
#include <domain/comissao/dtoItensPlanComissao.h>
#include <domain/comissao/dtoTelaPlanilhaComissao.h>

#include <string>

#include <testsupport/TwoStores.h>

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

class ComissaoCarteira : public MapeadoresTitulosTest {
protected:
    void SetUp() override {
        MapeadoresTitulosTest::SetUp();
        // Settled 300 (paid 310 with 10 interest) on invoice 500 of seller 8
        // (total 1200, commission 36 booked, a returned line left out); a
        // cash sale settled (document 1); a pending title of invoice 501
        // that no invoice matches; a merged removed row linked to pending 20.
        Db().Exec(
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, codigo_do_vendedor, "
            "total_da_nota) VALUES (3, 500, 8, 1200), (3, 502, 8, 400); "
            "INSERT INTO comissao_funcionario (empresa, status, sequencia_nf, codigo_vendedor, valor_comissao) "
            "VALUES (3, 'V', 500, 8, 30), (3, NULL, 500, 8, 6), (3, 'D', 500, 8, 99); "
            "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
            "nome_do_cliente, data_de_entrada, numero_da_duplicata, valor_do_vencimento, numero_nf, vendedor, "
            "perdidos, liquidacao_titulos, numero_pedido, sequencia_nf, data_do_pagamento, valor_pago, "
            "valor_dos_juros, desconto, comissao, seq_duplicata_receber) VALUES "
            "(3, 60, 2, 41, 'Maria', '2024-02-01', 'D-1', 300, 1234, 8, '', 0, '77', 500, '2024-03-10', 310, 10, 0, "
            "'A', 46), "
            "(3, 61, 1, 41, 'Maria', '2024-02-01', 'V-1', 400, 1235, 8, NULL, 0, '78', 502, '2024-03-11', 400, 0, 0, "
            "'A', 47), "
            "(3, 62, 2, 41, 'Maria', '2024-02-01', 'D-9', 90, 1239, 8, '', 0, '79', 0, '2024-03-12', 90, 0, 0, 'A', "
            "20); "
            "INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, credito_ou_debito, "
            "valor, especie, seq_carteira) VALUES (3, 1, '2024-03-10', 'C', 100, 2, 60), (3, 2, '2024-03-10', 'C', "
            "210, 3, 60); "
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
            "nome_do_cliente, data_de_entrada, numero_da_duplicata, valor_do_vencimento, saldo, numero_da_nf, "
            "vendedor, liquidacao_titulos, numero_pedido, sequencia_nf, comissao) VALUES "
            "(3, 20, 2, 41, 'Maria', '2024-02-01', 'U-20', 150, 150, 1236, 8, 0, '80', 501, 'A'); "
            "INSERT INTO duplicata_receber_exclusao (empresa, numero_do_documento, tipo_de_documento, "
            "codigo_do_cliente, nome_do_cliente, data_de_entrada, numero_da_duplicata, valor_do_vencimento, saldo, "
            "numero_da_nf, vendedor, liquidacao_titulos, numero_pedido, sequencia_nf, comissao) VALUES "
            "(3, 19, 2, 41, 'Maria', '2024-01-15', 'X-19', 75, 75, 1230, 8, 0, '76', 500, 'A'); "
            "INSERT INTO tb_financeiro_unificados (fk_empresa, fk_receber_exclusao, fk_receber) VALUES (3, 19, 20);");
    }
    std::shared_ptr<dtoTelaPlanilhaComissao> Pedido(uint8_t tipo, int32_t vendedor = 8) {
        auto dto = std::make_shared<dtoTelaPlanilhaComissao>();
        dto->TipoPesquisa = tipo;
        dto->CodigoVendedor = vendedor;
        dto->DocAVista = 1;
        dto->DocCarteiras = cColecaoMetaDados::CondicaoFixa("DP.tipo_de_documento", Op::Igual, Como::Numero, "2");
        dto->DataIntervalo = cColecaoMetaDados::CondicaoFixa("DP.data_do_pagamento", Op::Entre, Como::Data,
                                                            "2024-03-01", "2024-03-31");
        return dto;
    }
    // "title:status:merged:value:total:share" of each row, in key order.
    static std::string Itens(const std::shared_ptr<dtoTelaPlanilhaComissao>& dto) {
        std::string r;
        auto c = dto->colItensPlan();
        for (int32_t i = 1; i <= c->Count(); ++i) {
            auto item = c->ItemAs<dtoItensPlanComissao>(rt::Variant(std::to_string(i)));
            r += (i > 1 ? " " : "") + std::to_string(item->DPFinanceiro()->IDFinanceiro) + ":" + item->Status + ":" +
                 item->Unificado + ":" + item->DPFinanceiro()->Saldo.ToString() + ":" + item->TotalNota.ToString() +
                 ":" + item->PorcSobreNota.ToString();
        }
        return r;
    }
};

TEST_F(ComissaoCarteira, DevidaSobreBaixadosPorEspecie) {
    cMapFinanceiro mapa;
    auto dto = Pedido(1);
    EXPECT_FALSE(mapa.ObtemItensComissaoPelaCarteira(dto));  // the answer is never set
    // 300 of 1200 is 25 %; the invoice of title 62 is not found: 0 and 0;
    // the merged row 19 (its replacement 20 settled by 62) counts as species 1.
    EXPECT_EQ(Itens(dto), "19:B:U:75:1200:6.25 60:B::300:1200:25 61:B::400:400:100 62:B::90:0:0");
    auto primeiro = dto->colItensPlan()->ItemAs<dtoItensPlanComissao>(rt::Variant("2"));
    EXPECT_EQ(primeiro->DPFinanceiro()->Comissao, "36,00");  // the returned line left out
    EXPECT_EQ(primeiro->DPFinanceiro()->NumeroPedido, 77);

    // Only the cheque species 3 (the highest credit species of title 60); the
    // cash sale counts as species 1.
    auto especie3 = Pedido(1);
    especie3->Especies = cColecaoMetaDados::CondicaoFixa("especie", Op::Igual, Como::Numero, "3");
    mapa.ObtemItensComissaoPelaCarteira(especie3);
    EXPECT_EQ(Itens(especie3), "60:B::300:1200:25");
    auto especie1 = Pedido(1);
    especie1->Especies = cColecaoMetaDados::CondicaoFixa("especie", Op::Igual, Como::Numero, "1");
    mapa.ObtemItensComissaoPelaCarteira(especie1);
    EXPECT_EQ(Itens(especie1), "19:B:U:75:1200:6.25 61:B::400:400:100");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Store 4 holds the same titles, invoices, commissions, cash entries and
// merged rows: the sheet is this store's alone.
TEST_F(ComissaoCarteira, OutraLojaComOsMesmosNumerosFicaDeFora) {
    testsupport::CopyStoreRows(Db(), {"movimento_cabecalho_nota_fiscal_saida", "comissao_funcionario",
                                      "duplicatas_baixadas", "movimento_caixa_geral", "duplicata_receber",
                                      "duplicata_receber_exclusao", "tb_financeiro_unificados"},
                               3, 4);
    cMapFinanceiro mapa;
    auto baixados = Pedido(1);
    mapa.ObtemItensComissaoPelaCarteira(baixados);
    EXPECT_EQ(Itens(baixados), "19:B:U:75:1200:6.25 60:B::300:1200:25 61:B::400:400:100 62:B::90:0:0");
    auto pendentes = Pedido(3);
    pendentes->DataIntervalo = nullptr;
    mapa.ObtemItensComissaoPelaCarteira(pendentes);
    EXPECT_EQ(Itens(pendentes), "19:P:U:75:1200:6.25 20:P::150:0:0");
}

TEST_F(ComissaoCarteira, PendentesETitulosUnificados) {
    cMapFinanceiro mapa;
    auto pendentes = Pedido(3);
    pendentes->DataIntervalo = nullptr;
    mapa.ObtemItensComissaoPelaCarteira(pendentes);
    EXPECT_NE(Itens(pendentes).find("20:P::150:0:0"), std::string::npos) << Itens(pendentes);
    EXPECT_NE(Itens(pendentes).find("19:P:U:75:1200:"), std::string::npos) << Itens(pendentes);

    // With seller 0 the merged parts list only rows of seller 0.
    auto todos = Pedido(3, 0);
    todos->DataIntervalo = nullptr;
    mapa.ObtemItensComissaoPelaCarteira(todos);
    EXPECT_EQ(Itens(todos), "20:P::150:0:0");

    // Kind 4 over the entry date: the settled merged row is listed when its
    // settlement (62, of 20) meets the date condition, the pending merged row
    // only when it meets it itself (19 was entered in January).
    auto geral = Pedido(4);
    geral->DataIntervalo = cColecaoMetaDados::CondicaoFixa("DP.data_de_entrada", Op::Entre, Como::Data, "2024-02-01",
                                                          "2024-02-28");
    mapa.ObtemItensComissaoPelaCarteira(geral);
    EXPECT_EQ(Itens(geral), "19:B:U:75:1200:6.25 60:B::300:1200:25 62:B::90:0:0 20:P::150:0:0");
}

// A settled title of invoice 500 (50,00 paid) written without its entry
// date, face value, interest, discount, order, invoice number or client
// name is a row of the sheet (no date, 0, empty texts), and the rows after
// it are still read.
TEST_F(ComissaoCarteira, UmTituloComColunasVaziasEntraNaPlanilha) {
    Db().Exec(
        "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
        "nome_do_cliente, data_de_entrada, numero_da_duplicata, valor_do_vencimento, numero_nf, vendedor, perdidos, "
        "liquidacao_titulos, numero_pedido, sequencia_nf, data_do_pagamento, valor_pago, valor_dos_juros, desconto, "
        "comissao, seq_duplicata_receber) VALUES "
        "(3, 59, 2, 41, NULL, NULL, 'D-0', NULL, NULL, 8, '', 0, NULL, 500, '2024-03-09', 50, NULL, NULL, 'A', 45)");
    cMapFinanceiro mapa;
    auto dto = Pedido(1);
    mapa.ObtemItensComissaoPelaCarteira(dto);
    const std::string itens = Itens(dto);
    EXPECT_NE(itens.find("59:B::50:1200:4.17"), std::string::npos) << itens;
    EXPECT_NE(itens.find("62:B::90:0:0"), std::string::npos) << itens;
    for (const auto& e : *dto->colItensPlan()) {
        auto t = e.AsObject<dtoItensPlanComissao>()->DPFinanceiro();
        if (t->IDFinanceiro != 59) continue;
        EXPECT_TRUE(t->DataEntrada.IsZero());
        EXPECT_EQ(t->NumeroNF, "");
        EXPECT_EQ(t->DPPessoa()->RazaoSocial, "");
        EXPECT_EQ(t->ValorVencimento.ToString(), "0");
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ComissaoCarteira, TipoDeListaDesconhecidoNaoRodaNada) {
    cMapFinanceiro mapa;
    for (uint8_t tipo : {uint8_t{0}, uint8_t{5}}) {
        auto dto = Pedido(tipo);
        EXPECT_FALSE(mapa.ObtemItensComissaoPelaCarteira(dto));
        EXPECT_EQ(dto->colItensPlan()->Count(), 0);
    }
    EXPECT_TRUE(caixas->Boxes().empty());  // no empty statement was run
}

}  // namespace
