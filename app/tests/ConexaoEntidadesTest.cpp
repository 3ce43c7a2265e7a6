// The session's business-rule entities' connection as the host opens it:
// a receivable saved through its entity is stored, a cash-transfer mapper
// released on the way leaves the connection to the rest of the session,
// and a database that refuses the connection is said so, before the host
// exits.
#include <mappers/testing/MapeadoresTest.h>

#include <mappers/caixa/cMapTransEspecieCaixa.h>

#include <domain/financeiro/cDPPortador.h>
#include <domain/resultados/cDPRetorno.h>
#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/cDuplicataReceber.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Date.h>

#include "ConexaoEntidades.h"
#include "ConfiguracaoDoTeste.h"
#include "JanelaPrincipal.h"

namespace {

class ConexaoEntidadesTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM duplicata_receber; DELETE FROM tb_tipo_documento_titulo; DELETE FROM empresas; "
                  "INSERT INTO empresas (codigo, nome) VALUES (3, 'LOJA TRES'); "
                  "INSERT INTO usuario (codigo, nome, empresa, inativo) VALUES (5, 'ANA', 3, 0)");
    }
    void TearDown() override {
        lorvan::FechaConexao();
        MapeadoresTest::TearDown();
    }

    host::ConfiguracaoConexao Configuracao() const {
        auto c = ConfiguracaoDoTeste(*dados);
        c.empresa = 3;
        c.usuarioSistema = 5;
        return c;
    }

    static bool Recebivel(int32_t numero) {
        cDuplicataReceber t;
        t.Empresa = 3;
        t.TipoDocumento = 1;
        t.NomeDocumento = "DUPLICATA";
        t.CodigoCliente = 44;
        t.NomeCliente = "Maria";
        t.NumeroDuplicata = std::to_string(numero) + "/1";
        t.DataEmissao = rt::DateSerial(2024, 1, 15);
        t.DataVencimento = rt::DateSerial(2024, 2, 15);
        t.ValorVencimento = rt::Currency::Parse("150");
        t.Saldo = rt::Currency::Parse("150");
        t.NumeroNf = "55";
        t.CodigoUsuario = 5;
        t.NomeUsuario = "ANA";
        t.Time = "14:05:09";
        return t.Incluir(numero, "Contas a Receber");
    }
};

TEST_F(ConexaoEntidadesTest, SessaoDoHostGravaTitulosEOMapeadorDeCaixaNaoFechaAConexao) {
    std::string erro;
    ASSERT_TRUE(host::PreparaSessao(Configuracao(), erro)) << erro;
    auto entidades = host::AbreConexaoEntidades(Configuracao(), erro);
    ASSERT_NE(entidades, nullptr) << erro;
    EXPECT_TRUE(caixas->Boxes().empty());

    ASSERT_TRUE(Recebivel(101));
    {
        // Its own cConexao comes and goes with it: an empty transfer
        // writes only its audit row, on the entities' connection.
        cMapTransEspecieCaixa transferencia;
        auto titulos = std::make_shared<rt::Collection>();
        auto origem = std::make_shared<cDPPortador>();
        auto destino = std::make_shared<cDPPortador>();
        origem->Codigo = 1;
        destino->Codigo = 2;
        int16_t especie = 0;
        bool baixar = false;
        auto r = transferencia.TransferirEspecies(titulos, origem, destino, especie, baixar);
        ASSERT_TRUE(r && r->Resultado);
        EXPECT_EQ(Db().CountRows("log_senhas"), 2);  // the receivable's and the transfer's
    }
    ASSERT_NE(lorvan::Estado().conexao, nullptr);
    ASSERT_TRUE(Recebivel(102));
    EXPECT_EQ(Linhas("SELECT empresa, numero_do_documento, saldo FROM duplicata_receber ORDER BY 2"),
              "3,101,150.0000|3,102,150.0000");

    // The host's holder is the last: the session's end closes it.
    entidades.reset();
    EXPECT_EQ(lorvan::Estado().conexao, nullptr);
}

TEST_F(ConexaoEntidadesTest, BancoQueRecusaAConexaoEhDitoAntesDeSair) {
    auto config = Configuracao();
    config.base = "base_que_nao_existe";
    caixas->ExpectMsgBox(dlg::vbOK);  // the entities' own "TEXTO" box
    std::string erro;
    EXPECT_EQ(host::AbreConexaoEntidades(config, erro), nullptr);
    EXPECT_EQ(caixas->LastBox().prompt.rfind("TEXTO ", 0), 0u) << caixas->LastBox().prompt;
    EXPECT_EQ(lorvan::Estado().conexao, nullptr);
    EXPECT_EQ(host::TextoSemConexaoEntidades(erro),
              "Não foi possível abrir a conexão das regras de negócio: o banco de dados base_que_nao_existe_001 não "
              "aceitou a conexão.\nOs títulos e o caixa não podem ser gravados sem ela. A retaguarda será fechada.");
}

}  // namespace
