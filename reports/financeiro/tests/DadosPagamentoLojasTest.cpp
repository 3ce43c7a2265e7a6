// The payment lines of the financial report over the real mapper, as its
// screen generates it: the report lists every store's settled titles, and
// two stores settle their own title 20 the same day with 80,00 in cash
// each. Every title's payment line is its own store's 80,00, not the
// 160,00 of both stores' cash entries of that number.
#include "FinanceiroTest.h"

#include <reports/financeiro/frm_relatorios_financeiro.h>

#include <report/Viewer.h>
#include <ui/Input.h>

#include <testsupport/TwoStores.h>

#include <string>
#include <vector>

namespace {

class DadosPagamentoLojas : public FinanceiroTest {
protected:
    void SetUp() override {
        FinanceiroTest::SetUp();
        Db().Exec(
            "DELETE FROM duplicata_receber; DELETE FROM duplicatas_baixadas; DELETE FROM tipo_documento; "
            "DELETE FROM banco; DELETE FROM movimento_caixa; DELETE FROM movimento_caixa_geral; "
            "DELETE FROM tb_movimento_financeiro_misto; DELETE FROM tb_financeiro_pontolocacao; "
            "DELETE FROM empresas WHERE codigo IN (3, 4); "
            "INSERT INTO empresas (codigo, nome) VALUES (3, 'LOJA TESTE LTDA'), (4, 'LOJA BAIRRO LTDA'); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (1, 'BOLETO', 0); "
            "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'CAIXA LOJA', 0); "
            // Title 20 of store 3, due 100,00, paid 80,00 with 20,00 off on 10/03/2024, in cash.
            "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, seq_duplicata_receber, "
            "tipo_de_documento, nome_documento, codigo_do_cliente, nome_do_cliente, codigo_portador, "
            "data_de_entrada, data_de_emissao, numero_da_duplicata, data_do_vencimento, valor_do_vencimento, "
            "saldo, data_do_pagamento, valor_pago, valor_dos_juros, desconto, numero_nf, perdidos, observacoes, "
            "descontados, liquidacao_titulos, numero_pedido) VALUES (3, 20, 20, 1, 'BOLETO', 12, "
            "'MERCADO SILVA LTDA', 1, '2024-02-01', '2024-02-01', 'D20', '2024-03-05', 100, 0, '2024-03-10', 80, "
            "0, 20, 20, 'N', '', 0, 0, ''); "
            "INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, codigo_banco, "
            "credito_ou_debito, valor, especie, seq_carteira) VALUES (3, 1, '2024-03-10', 1, 'C', 80, 1, 20)");
        // Store 4 numbers its titles and cash entries from the same
        // sequences: its own title 20, settled the same way.
        testsupport::CopyStoreRows(Db(), {"duplicatas_baixadas", "movimento_caixa_geral"}, 3, 4);
        tela = ui::New<frm_relatorios_financeiro>();
        tela->Show();
    }
    void TearDown() override {
        if (tela && tela->IsLoaded()) tela->Unload();
        FinanceiroTest::TearDown();
    }

    // The texts of one control over every page of the preview "Gerar" opens.
    std::vector<std::string> Gera(const std::string& controle) {
        std::vector<std::string> textos;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            const auto& doc = dynamic_cast<rpt::Viewer&>(f).Doc();
            for (int p = 0; p < doc.PageCount(); ++p)
                for (const auto& t : doc.Page(p).Texts(controle)) textos.push_back(t);
            f.Unload();
        });
        ui::user::Click(tela->ubFIGerar);
        return textos;
    }

    std::shared_ptr<frm_relatorios_financeiro> tela;
};

TEST_F(DadosPagamentoLojas, EachSettledTitleShowsItsOwnStoresPayment) {
    ui::user::ChooseItem(tela->ucbFICondicaoTitulo, "Baixados");
    ui::user::ChooseItem(tela->ucbFIPeriodo, "Baixa");
    tela->udpFIDataInicial.SetText("01/03/2024");
    tela->udpFIDataFinal.SetText("31/03/2024");
    ui::user::Click(tela->chkFIdadospagamento);
    ASSERT_TRUE(tela->chkFIdadospagamento.IsChecked());

    // Both stores' titles of 100,00, each followed by its one cash line of
    // its own store's 80,00.
    EXPECT_EQ(Gera("txtEspecie"), (std::vector<std::string>{"DINHEIRO", "DINHEIRO"}));
    EXPECT_EQ(Gera("txtValorTitulo"), (std::vector<std::string>{"100,00", "80,00", "100,00", "80,00"}));
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
