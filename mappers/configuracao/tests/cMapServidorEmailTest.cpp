/*
 * Reads e-mail server accounts from cad_servidoremail into the collection of a dtoTelasConsulta,
 * whose Codigo selects one account or all of them. SetUp stores two known rows, one fully filled
 * and one with blanks. The tests then tell apart three outcomes: rows found, no row (false without
 * a box) and a failed read (false with one reported box).
 */
#include "MapeadoresConfiguracaoFixture.h"

#include <mappers/configuracao/cMapServidorEmail.h>

#include <domain/email/cDPServidoremail.h>
#include <domain/resultados/dtoTelasConsulta.h>

namespace {

class ServidorEmailTest : public MapeadoresConfiguracaoTest {
protected:
    void SetUp() override {
        MapeadoresConfiguracaoTest::SetUp();
        // The delete makes the expected counts exact whatever the table held before. Row 5 uses
        // empty texts rather than Null because a Null text makes the read fail; its ssl is Null,
        // which is accepted.
        Db().Exec("DELETE FROM cad_servidoremail; INSERT INTO cad_servidoremail (codigo, descricao, servidor, porta, "
                  "usuario, senha, url_logotipo, titulo_email, mensagem, email_responsavel, ssl) VALUES "
                  "(2, 'Vendas', 'smtp.loja.com.br', '587', 'vendas@loja.com.br', 'x{z|', 'http://loja/logo.png', "
                  "'Loja Modelo', 'Segue o pedido', 'gerente@loja.com.br', 1), "
                  "(5, 'Compras', 'smtp.loja.com.br', '465', 'compras@loja.com.br', '', '', '', '', '', NULL)");
    }
};

TEST_F(ServidorEmailTest, ContasPorCodigo) {
    cMapServidorEmail mapa;
    auto todas = std::make_shared<dtoTelasConsulta>();
    // Code "0" means no filter, so both accounts come back.
    todas->Codigo = "0";
    ASSERT_TRUE(mapa.ObtemDadosServidorEmail(todas));
    ASSERT_EQ(todas->colecao()->Count(), 2);
    // The key is the account's code as text, so "2" finds code 2 and not the second item.
    auto vendas = todas->colecao()->ItemAs<cDPServidoremail>(rt::Variant("2"));
    EXPECT_EQ(vendas->Identificador, 2);
    EXPECT_EQ(vendas->Descricao, "Vendas");
    EXPECT_EQ(vendas->Servidor, "smtp.loja.com.br");
    EXPECT_EQ(vendas->Porta, "587");
    EXPECT_EQ(vendas->Usuario, "vendas@loja.com.br");
    EXPECT_EQ(vendas->Senha, "x{z|");  // the stored form, as it is
    EXPECT_EQ(vendas->url_logotipo, "http://loja/logo.png");
    EXPECT_EQ(vendas->titulo_email, "Loja Modelo");
    EXPECT_EQ(vendas->Mensagem, "Segue o pedido");
    EXPECT_EQ(vendas->email_responsavel, "gerente@loja.com.br");
    EXPECT_EQ(vendas->ssl, 1);
    EXPECT_EQ(todas->colecao()->ItemAs<cDPServidoremail>(rt::Variant("5"))->Porta, "465");
    EXPECT_EQ(todas->colecao()->ItemAs<cDPServidoremail>(rt::Variant("5"))->ssl, 0);  // Null

    auto uma = std::make_shared<dtoTelasConsulta>();
    uma->Codigo = "5";
    ASSERT_TRUE(mapa.ObtemDadosServidorEmail(uma));
    EXPECT_EQ(uma->colecao()->Count(), 1);
    auto nenhuma = std::make_shared<dtoTelasConsulta>();
    nenhuma->Codigo = "9";
    // A code without an account is an ordinary answer, not an error, so no box may appear.
    EXPECT_FALSE(mapa.ObtemDadosServidorEmail(nenhuma));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ServidorEmailTest, TextoNuloFalhaALeitura) {
    // Only row 5 is spoiled, yet the whole read fails: one bad row is enough to lose the good one
    // too.
    Db().Exec("UPDATE cad_servidoremail SET mensagem = NULL WHERE codigo = 5");
    cMapServidorEmail mapa;
    auto dto = std::make_shared<dtoTelasConsulta>();
    caixas->ExpectInputBox("");
    EXPECT_FALSE(mapa.ObtemDadosServidorEmail(dto));
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    // The report names the class and the routine, which is how a user's message is traced back to
    // this read.
    EXPECT_NE(caixas->LastBox().prompt.find("cMapServidorEmail - cIMapServidorEmail_ObtemDadosServidorEmail"),
              std::string::npos)
        << caixas->LastBox().prompt;
}

}  // namespace
