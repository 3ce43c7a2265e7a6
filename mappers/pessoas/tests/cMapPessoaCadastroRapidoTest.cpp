#include "MapeadoresPessoaFixture.h"

#include <mappers/clientes/cMapCliente.h>
#include <mappers/pessoas/cMapPessoa.h>

#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Connection.h>
#include <rt/Date.h>

#include <chrono>
#include <thread>

namespace {

class CadastroRapidoTest : public MapeadoresPessoaTest {
protected:
    void SetUp() override {
        MapeadoresPessoaTest::SetUp();
        Db().Exec("DELETE FROM cliente; INSERT INTO cadastro_cidades (codigo, cidade, estado, cep) VALUES "
                  "(10, 'Maringá', 'PR', '87000000')");
        prps.CompartilharItem(PropriedadesCompartilhadas::GravaReplCad, false);  // the quick saves replicate anyway
    }
    // The screen's person: name, address, city, CPF, identity, e-mail.
    template <class T>
    static std::shared_ptr<T> Papel(std::string nome, int32_t codigo = 0) {
        auto papel = std::make_shared<T>();
        papel->Codigo = codigo;
        auto p = papel->DPPessoa();
        p->RazaoSocial = std::move(nome);
        p->Endereco = "Rua A, 1";
        p->Bairro = "Centro";
        p->CNPJ("12345678901");
        p->Identidade = "RG 9";
        p->Email = "x@y";
        auto cidade = p->DPCidade();
        cidade->Codigo = 10;
        cidade->Descricao = "Maringá";
        cidade->Estado = "PR";
        cidade->CEP("87000000");
        return papel;
    }
    int32_t Salva(rt::ObjectPtr papel) {
        cMapPessoa mapa;
        auto pessoa = mapa.SalvarCadastroPessoaSimplificado(papel);
        return pessoa ? pessoa->CodigoDefVinculado : -1;
    }
    rt::ScopedClock relogio{rt::DateSerial(2026, 3, 10)};
};

// A quick client takes the next code, is inactive with the registration's
// defaults, and no lookup of active clients finds it.
TEST_F(CadastroRapidoTest, ClienteInativoComOsPadroes) {
    Db().Exec("INSERT INTO cliente (codigo, razao_social) VALUES (4, 'Antigo')");
    auto cliente = Papel<cDPCliente>("Ana d'Ávila");
    cliente->ContaContabil = "21001";
    cMapPessoa mapa;
    rt::ObjectPtr objeto = cliente;
    auto pessoa = mapa.SalvarCadastroPessoaSimplificado(objeto);
    ASSERT_TRUE(pessoa);
    EXPECT_EQ(pessoa, cliente->DPPessoa());
    EXPECT_EQ(pessoa->CodigoDefVinculado, 5);
    EXPECT_EQ(cliente->Codigo, 5);
    EXPECT_EQ(Linhas("SELECT razao_social, nome_fantasia, endereco, bairro, cgc, identidade, cidade, uf, cep, "
                     "codigo_cidade, conta_contabil, empresa, data_cadastro, data_alteracao, pais, pessoa, inativo, "
                     "restricao, nome_regiao, nome_grupo_cliente, nome_rota, codigo_regiao, codigo_grupo_cliente, "
                     "codigo_rota, novo, alterar, super_simples, data_admissao, data_nascimento, limite_credito, "
                     "email, telefone, cid FROM cliente WHERE codigo = 5"),
              "Ana d'Ávila,Ana d'Ávila,Rua A, 1,Centro,12345678901,RG 9,Maringá,PR,87000000,10,21001,3,"
              "2026-03-10,<NULL>,BRASIL,1,1,CADASTRO RAPIDO,SEM REGIAO,SEM GRUPO,SEM ROTA,0,0,0,S,N,0,1900-01-01,"
              "1900-01-01,0.0000,,,<NULL>");
    EXPECT_EQ(Linhas("SELECT observacoes FROM cliente WHERE codigo = 5"),
              "CLIENTE CADASTRADO DE FORMA SIMPLIFICADA, NAO EFETUAR VENDAS SEM A MANUTENÇÃO!");
    EXPECT_EQ(Linhas("SELECT historico, tela, codigo_usuario FROM log_senhas"),
              "Inclusão no cadastro de clientes: 5 - Ana d'Ávila,Cadastro rápido,5");
    // Replicated as a registration although the store's switch is off.
    EXPECT_NE(Linhas("SELECT count(*) FROM replicacao_cadastros WHERE descricao LIKE 'INSERT INTO cliente%'"), "0");

    cMapCliente clientes;
    auto dp = std::make_shared<cDPCliente>();
    dp->Codigo = 5;
    EXPECT_FALSE(clientes.PreencheDPCliente(dp, false));
}

// The other roles: the supplier active and occasional, the carrier with
// the account it was given, the employee inactive with no dates; each with
// its audit row. CPF/CNPJ as digits, as the full registrations store them.
TEST_F(CadastroRapidoTest, FornecedorTransportadoraEFuncionario) {
    EXPECT_EQ(Salva(Papel<cDPfornecedor>("Fornece")), 1);
    EXPECT_EQ(Linhas("SELECT razao_social, email, inativo, eventual, pessoa, prazo_entrega, retem_funrural, "
                     "data_cadastro, data_alteracao, observacoes, nome_grupo, cgc FROM fornecedor"),
              "Fornece,x@y,0,1,1,0,f,2026-03-10 00:00:00,1900-01-01 00:00:00,CADASTRO SIMPLIFICADO,SEM GRUPO,"
              "12345678901");
    auto leva = Papel<cDPTransportadora>("Leva");
    leva->ContaContabil = "2130001";
    EXPECT_EQ(Salva(leva), 1);
    EXPECT_EQ(Linhas("SELECT nome, fantasia, e_mail, conta_contabil, pessoa, inativo, cpf, cgc FROM transportadora"),
              "Leva,Leva,x@y,2130001,1,0,,12345678901");
    Db().Exec("INSERT INTO funcionario (codigo, nome) VALUES (7, 'Antigo')");
    EXPECT_EQ(Salva(Papel<cDPFuncionario>("Fulano")), 8);
    EXPECT_EQ(Linhas("SELECT nome, inativo, desconto_somente_logado, data_cadastro, categoria, observacoes, endereco "
                     "FROM funcionario WHERE codigo = 8"),
              "Fulano,1,t,<NULL>,0,,");
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas ORDER BY historico"),
              "Inclusão no cadastro de fornecedor: 1 - Fornece,Cadastro rápido|"
              "Inclusão no cadastro de funcionário: 8 - Fulano,Cadastro rápido|"
              "Inclusão no cadastro de transportadora: 1 - Leva,Cadastro rápido");
}

// A code the object brings is kept; when it exists the insert fails and the
// answer is an empty person; a plain person is no role and is not saved.
TEST_F(CadastroRapidoTest, CodigoDadoRepetidoEObjetoSemPapel) {
    EXPECT_EQ(Salva(Papel<cDPCliente>("Quarenta", 40)), 40);
    caixas->ExpectInputBox("");  // the key's error report
    auto repetido = Papel<cDPCliente>("Outro", 40);
    EXPECT_EQ(Salva(repetido), 0);
    EXPECT_EQ(repetido->Codigo, 40);
    EXPECT_EQ(Linhas("SELECT codigo, razao_social FROM cliente"), "40,Quarenta");
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "1");

    auto pessoa = std::make_shared<cDPPessoa>();
    pessoa->RazaoSocial = "Sem papel";
    EXPECT_EQ(Salva(pessoa), 0);
    EXPECT_EQ(Linhas("SELECT count(*) FROM cliente"), "1");
}

// Another workstation is saving a quick client at the same moment and has
// taken the next code: this save waits for it and goes in under the code
// after, with no failure shown.
TEST_F(CadastroRapidoTest, CodigoQueOutraEstacaoTomouNaoMostraFalha) {
    ado::Connection outra(Db().OdbcConnectionString());
    outra.Open();
    outra.BeginTrans();
    outra.Execute("SELECT pg_advisory_xact_lock(hashtext('codigo:cliente'))", nullptr, ado::adExecuteNoRecords);
    outra.Execute("INSERT INTO cliente (codigo, razao_social) VALUES (1, 'Outra estação')", nullptr,
                  ado::adExecuteNoRecords);
    int32_t codigo = -1;
    std::thread salva([&] { codigo = Salva(Papel<cDPCliente>("Esta estação")); });
    // Until this save waits for the other one.
    for (int i = 0; i < 600 && Valor("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND "
                                     "datname = current_database()") == "0";
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    outra.CommitTrans();
    salva.join();
    EXPECT_EQ(codigo, 2);
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(Linhas("SELECT codigo, razao_social FROM cliente ORDER BY codigo"), "1,Outra estação|2,Esta estação");
}

}  // namespace
