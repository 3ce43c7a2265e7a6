/*
 * Checks the bank and payment-condition mappers by inserting rows through SQL, calling a lookup
 * and comparing the objects it fills. The shared set-up gives three holders, two banks and one
 * current account, and the rate and condition tests add their own rows first. Results come back as
 * a collection inside a request object, as a collection passed in, or as a single object that may
 * be null. Several tests end by checking that no dialog was shown.
 */
#include "MapeadoresFinanceiroFixture.h"

#include <mappers/financeiro/cMapBanco.h>
#include <mappers/financeiro/cMapCondicaoPagamento.h>

#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/cadastros/cDPBanco.h>
#include <domain/financeiro/cDPCondicaoPagamento.h>
#include <domain/financeiro/cDPContaCorrente.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPTaxasFinanceiras.h>
#include <domain/financeiro/dtoParcelamentoBaixaPagar.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <string>

namespace {

class BancoTest : public MapeadoresFinanceiroTest {
protected:
    void SetUp() override {
        MapeadoresFinanceiroTest::SetUp();
        // Holders go in as 5, 3, 8 so that a sorted result differs from insertion order. Holder 3
        // alone points to an account: account 10, which belongs to the bank with key 1 and code
        // 341.
        Db().Exec("INSERT INTO tb_banco (pk_banco, codigo, nome) VALUES (1, 341, 'Banco Itaparica'), "
                  "(2, 1, 'Banco do Povo'); INSERT INTO tb_conta_corrente (pk_conta_corrente, fk_banco, "
                  "numero_agencia, dv_agencia, nome_agencia, conta_corrente, dv_conta_corrente) VALUES "
                  "(10, 1, '0123', '4', 'Centro', '45678', '9'); "
                  "INSERT INTO banco (codigo, nome, conta_contabil, fk_configuracao_boleto, portador_padrao, "
                  "fk_conta_corrente) VALUES (5, 'Caixa Loja', '11010001', NULL, 0, NULL), "
                  "(3, 'Itaparica C/C', NULL, 7, 1, 10), (8, 'Cofre', '11010003', NULL, 1, NULL)");
    }
    // "codigo:nome" of each holder of a lookup, in the collection's order.
    static std::string Portadores(const std::shared_ptr<rt::Collection>& c) {
        std::string r;
        for (int32_t i = 1; i <= c->Count(); ++i) {
            // The text key is the position in the result, "1" up to Count, not the holder's code.
            auto p = c->ItemAs<cDPPortador>(rt::Variant(std::to_string(i)));
            r += (i > 1 ? "|" : "") + std::to_string(p->Codigo) + ":" + p->NomeBanco;
        }
        return r;
    }
};

TEST_F(BancoTest, PortadoresPorPosicaoEPadrao) {
    cMapBanco mapa;
    auto dto = std::make_shared<dtoTelasConsulta>();
    ASSERT_TRUE(mapa.ObtemDadosPortador(dto));
    EXPECT_EQ(Portadores(dto->colecao()), "3:Itaparica C/C|5:Caixa Loja|8:Cofre");
    auto itaparica = dto->colecao()->ItemAs<cDPPortador>(rt::Variant("1"));
    // Null columns are read as defaults: holder 3 has no ledger account and gives "", holder 5 has
    // no slip configuration and gives 0.
    EXPECT_EQ(itaparica->CodigoConfiguracaoBoleto, 7);
    EXPECT_EQ(itaparica->ContaContabil, "");
    EXPECT_EQ(dto->colecao()->ItemAs<cDPPortador>(rt::Variant("2"))->CodigoConfiguracaoBoleto, 0);

    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> lista;
    // Both arguments are filled by the call; campos starts null and must be filled before it can
    // build a condition.
    mapa.PreencheComboPesquisa(campos, lista);
    auto porNome = std::make_shared<dtoTelasConsulta>();
    // The prefix match ignores case: "c" finds Caixa Loja and Cofre, while Itaparica C/C has its C
    // later in the name.
    porNome->Condicao = campos->CondicaoCriterio("Nome", "Inicia", "c");
    ASSERT_TRUE(mapa.ObtemDadosPortador(porNome));
    EXPECT_EQ(Portadores(porNome->colecao()), "5:Caixa Loja|8:Cofre");
    auto um = std::make_shared<dtoTelasConsulta>();
    // A code narrows the search to one row, and that row is again keyed "1".
    um->Codigo = "8";
    ASSERT_TRUE(mapa.ObtemDadosPortador(um));
    EXPECT_EQ(Portadores(um->colecao()), "8:Cofre");

    // Two default holders: the first row the database gives.
    auto padrao = mapa.ObterPortadorPadrao();
    ASSERT_NE(padrao, nullptr);
    EXPECT_TRUE(padrao->Codigo == 3 || padrao->Codigo == 8) << padrao->Codigo;
    // With no holder marked as default the answer is null, and the lookup stays silent.
    Db().Exec("UPDATE banco SET portador_padrao = 0");
    EXPECT_EQ(mapa.ObterPortadorPadrao(), nullptr);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(BancoTest, ContaCorrenteDoPortador) {
    cMapBanco mapa;
    auto pedido = std::make_shared<dtoParcelamentoBaixaPagar>();
    pedido->CodigoPortador = 3;
    auto conta = mapa.ObterDadosContaCorrente(pedido);
    ASSERT_NE(conta, nullptr);
    // Reached in steps: holder 3 has account 10, account 10 has bank key 1, and that bank has code
    // 341.
    EXPECT_EQ(conta->DPBanco()->CodigoBanco, 341);
    EXPECT_EQ(conta->DPBanco()->NomeBanco, "Banco Itaparica");
    EXPECT_EQ(conta->NumeroAgencia, "0123");
    EXPECT_EQ(conta->DvAgencia, "4");
    EXPECT_EQ(conta->NomeAgencia, "Centro");
    EXPECT_EQ(conta->ContaCorrente, "45678");
    EXPECT_EQ(conta->DvContaCorrente, "9");
    // The result is still an object, with empty text and bank code 0, so a null test does not tell
    // a caller that the account is absent.
    pedido->CodigoPortador = 5;  // a cash box has no bank account
    conta = mapa.ObterDadosContaCorrente(pedido);
    ASSERT_NE(conta, nullptr);
    EXPECT_EQ(conta->ContaCorrente, "");
    EXPECT_EQ(conta->DPBanco()->CodigoBanco, 0);
}

TEST_F(BancoTest, TaxasDaFinanceira) {
    Db().Exec("INSERT INTO financeira (pk_codigo, empresa, codigo, indice, parcelas, tac, taxas, prazo) VALUES "
              "(21, 3, 3, 1.0525, 6, 15.5, 2.99, 30), (4, 3, 3, 1.1, 12, 15.5, 3.49, 30), "
              "(9, 3, 8, 1, 1, 0, 0, 0), "
              // Another store's rates for the same holder are not this store's.
              "(30, 4, 3, 1.2, 6, 0, 4.99, 30), (31, 4, 8, 1, 1, 0, 0, 0)");
    cMapBanco mapa;
    auto col = std::make_shared<rt::Collection>();
    // Rate number 0 means no filter by number, so holder 3 gives rows 4 and 21.
    ASSERT_TRUE(mapa.ObtenhaDadosFinanceira(col, 0, 3));
    ASSERT_EQ(col->Count(), 2);
    // An integer index reads by position and a text index reads by key, so 1 is row 4 and "21" is
    // row 21.
    auto primeira = col->ItemAs<cDPTaxasFinanceiras>(rt::Variant(int32_t{1}));
    EXPECT_EQ(primeira->Codigo, 4);  // ordered by pk_codigo, keyed by it
    auto t = col->ItemAs<cDPTaxasFinanceiras>(rt::Variant("21"));
    EXPECT_EQ(t->FKBanco, 3);
    EXPECT_EQ(t->Parcelas, 6);
    EXPECT_EQ(t->Prazo, 30);
    EXPECT_EQ(t->Indice, rt::Currency::Parse("1.0525"));
    EXPECT_EQ(t->Tac, rt::Currency::Parse("15.5"));
    EXPECT_EQ(t->Taxa, rt::Currency::Parse("2.99"));

    std::shared_ptr<rt::Collection> uma;  // none handed in: one is made
    // Row 9 belongs to holder 8, yet one row is expected with holder 3 passed: a given rate number
    // is not combined with the holder.
    ASSERT_TRUE(mapa.ObtenhaDadosFinanceira(uma, 9, 3));
    EXPECT_EQ(uma->Count(), 1);
    auto todas = std::make_shared<rt::Collection>();
    // Both filters at 0 list the three rows of store 3.
    ASSERT_TRUE(mapa.ObtenhaDadosFinanceira(todas, 0, 0));
    EXPECT_EQ(todas->Count(), 3);
    auto nenhuma = std::make_shared<rt::Collection>();
    EXPECT_FALSE(mapa.ObtenhaDadosFinanceira(nenhuma, 0, 77));
    EXPECT_EQ(nenhuma->Count(), 0);
}

TEST_F(BancoTest, CondicaoDePagamento) {
    Db().Exec("INSERT INTO condicao_pagamento (codigo, descricao) VALUES (4, '30/60 dias')");
    cMapCondicaoPagamento mapa;
    int32_t codigo = 4;
    auto c = mapa.ObterDPCondicaoPagamento(codigo);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Descricao, "30/60 dias");
    EXPECT_EQ(c->Identificador, 4);
    // An unknown code gives null and no message.
    codigo = 5;
    EXPECT_EQ(mapa.ObterDPCondicaoPagamento(codigo), nullptr);
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
