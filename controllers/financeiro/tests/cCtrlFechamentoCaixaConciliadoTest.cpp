// The cash closing screen's round through its controller over the real cash
// mapper and tables: the day's register, its user and opening, the opening
// read, the register closed with its species moved to a carrier, then the
// closing undone; both audit rows name the session's user, not the
// register's operator.
#include <controllers/financeiro/cCtrlFechamentoCaixaConciliado.h>

#include <mappers/testing/MapeadoresCaixaTest.h>

#include <domain/caixa/cDPCaixa.h>
#include <domain/caixa/cDPFechamentoCaixaConciliado.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/resultados/cDPRetorno.h>

#include <rt/Convert.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Takes one register through its whole life in a single test, where each step uses what the
// previous one returned or stored. SetUp writes an opening by user 5 and one open sale of 300 tied
// to it by key. The test reads these back through the controller, closes the register, looks at
// the opening, the general cash and the audit log, then undoes the closing with the same objects
// and looks again. The steps cannot be reordered: the undo needs the stored closing time.
class FechamentoCaixaConciliado : public MapeadoresCaixaTest {
protected:
    void SetUp() override {
        MapeadoresCaixaTest::SetUp();
        // User 5 operates the register and user 7 is the session's. dados_impressora refers to
        // accounts by conta_reduzida, so its 12 means account 1120, while carrier 1 names its
        // account in full, 1110, and is marked as the default carrier.
        Db().Exec(
            "INSERT INTO usuario (codigo, nome) VALUES (5, 'Ana'), (7, 'Bruno'); "
            "INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, tipo_conta) VALUES "
            "('1110', '5', 'COFRE', 'D', 11, 'A'), ('1120', '3', 'CAIXA DIÁRIO', 'D', 12, 'A'); "
            "INSERT INTO banco (codigo, nome, conta_contabil, portador_padrao) VALUES (1, 'Cofre', '1110', 1); "
            "INSERT INTO dados_impressora (fk_empresa, controlar_contabil, conta_fechamento_caixa, "
            "conta_caixa_diario) VALUES (3, 1, 12, 12)");
        // The key is generated by the database and has to be read back, because the movement below
        // refers to it.
        pk = std::stoi(*Db().QueryValue(
            "INSERT INTO abertura_caixa (caixa, codigo, empresa, data_abertura, hora_abertura, gaveta_inicial) "
            "VALUES (4, 5, 3, '2024-01-15', '08:00:00', 50) RETURNING pk_aberturacaixa"));
        // A credit of 300 still marked open ('A'); this is the amount that must reach the general
        // cash.
        Db().Exec(
            "INSERT INTO movimento_caixa (empresa, data, numero_identificador, caixa, codigo_historico, especie, "
            "valor, credito_ou_debito, fk_aberturacaixa, caixa_fechado) VALUES (3, '2024-01-15', 90001, 4, 9, "
            "100, 300, 'C', " +
            std::to_string(pk) + ", 'A')");
    }
    int32_t pk = 0;
};

TEST_F(FechamentoCaixaConciliado, ClosesAndUndoesTheRegisterOfTheDay) {
    // Set before the controller is used and different from the operator, so the audit rows show
    // whose code was taken.
    prps.CompartilharItem(PropriedadesCompartilhadas::Usuario, int32_t{7});
    cCtrlFechamentoCaixaConciliado ctrl;
    std::string dia = "15/01/2024", abertura = "08:00:00";
    int32_t caixa = 4, operador = 5;
    ASSERT_EQ(ctrl.ObterCaixasDia(dia)->Count(), 1);
    // The lists are keyed by position as text, so "0" is the first entry.
    EXPECT_EQ(rt::CStr(ctrl.ObterUsuariosCaixa(dia, caixa)->Item(rt::Variant("0"))), "5");
    EXPECT_EQ(rt::CStr(ctrl.ObterAberturasUsuario(dia, caixa, operador)->Item(rt::Variant("0"))), "08:00:00");
    EXPECT_EQ(ctrl.ObterNomeUsuario(operador), "Ana");
    // Day, register, operator and opening time together pick the opening; the key comparison below
    // confirms it is the seeded one.
    auto aberto = ctrl.ObterCaixa(dia, caixa, operador, abertura);
    ASSERT_TRUE(aberto);
    EXPECT_EQ(aberto->PK, pk);
    EXPECT_FALSE(aberto->CaixaFechado);
    ASSERT_TRUE(ctrl.ObterMovimentacoesCaixa(aberto));
    auto padrao = ctrl.ObterPortadorPadrao();
    ASSERT_TRUE(padrao);
    EXPECT_EQ(padrao->Codigo, 1);

    // The transfer line for one species: sales and counted amount are both 300, so there is no
    // difference to settle, and the default carrier receives it.
    auto dinheiro = std::make_shared<cDPFechamentoCaixaConciliado>();
    dinheiro->CodigoEspecie("1");
    dinheiro->Especie = "DINHEIRO";
    dinheiro->CodigoPortador = padrao->Codigo;
    dinheiro->Portador = padrao->NomeBanco;
    dinheiro->ValorVendas = 300;
    dinheiro->Conferencia = 300;
    auto transferencias = std::make_shared<rt::Collection>();
    // Keyed by the species code, the same "1" given to CodigoEspecie.
    transferencias->Add(rt::Variant(rt::ObjectPtr(dinheiro)), rt::Variant("1"));
    aberto->CodigoFuncionario = 5;
    aberto->GavetaFinal = 80;
    bool proximo = false;
    auto fechado = ctrl.FecharCaixa(aberto, transferencias, proximo);
    // On failure the controller's own message is printed, and a null result does not crash the
    // output.
    ASSERT_TRUE(fechado && fechado->Resultado) << (fechado ? fechado->Mensagem : "");
    EXPECT_EQ(Linhas("SELECT fechamento_conciliado, gaveta_final FROM abertura_caixa"), "t,80.0000");
    // One row only: the 300 counted, now held by carrier 1.
    EXPECT_EQ(Linhas("SELECT valor, codigo_banco FROM movimento_caixa_geral"), "300.0000,1");
    EXPECT_EQ(Linhas("SELECT codigo_usuario, nome_usuario FROM log_senhas WHERE tela = "
                     "'Fechamento de Caixa conciliado'"),
              "7,Bruno");

    // The closing time is read from the database instead of assumed, and put in the opening handed
    // to the undo.
    aberto->HoraFechamento =
        Valor("SELECT hora_fechamento FROM abertura_caixa WHERE pk_aberturacaixa = " + std::to_string(pk));
    // The same transfer collection is given again, describing what the closing moved.
    auto desfeito = ctrl.ExcluirFechamentoCaixa(aberto, transferencias);
    ASSERT_TRUE(desfeito && desfeito->Resultado) << (desfeito ? desfeito->Mensagem : "");
    // The opening is open again and its closing date is NULL, not merely flagged.
    EXPECT_EQ(Linhas("SELECT fechamento_conciliado, data_fechamento FROM abertura_caixa"), "f,<NULL>");
    EXPECT_EQ(Valor("SELECT count(*) FROM movimento_caixa_geral"), "0");
    // The undo writes an audit row of its own under another screen name, again for the session's
    // user 7.
    EXPECT_EQ(Linhas("SELECT codigo_usuario, nome_usuario FROM log_senhas WHERE tela = "
                     "'Exclusão de Fechamento de Caixa conciliado'"),
              "7,Bruno");
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
