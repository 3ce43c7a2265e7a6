// The e-mail dialog's lookups over the real employee and SMTP server tables:
// a record found replaces the caller's object, anything else shows the
// notice and leaves the caller's object as it was.
#include <controllers/financeiro/cCtrlEnvioEmail.h>

#include <domain/email/cDPServidoremail.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPPessoa.h>

#include <mappers/testing/MapeadoresTest.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Checks two lookups that take the caller's shared_ptr as both question and answer: the test fills
// in the key, keeps a second pointer to the same object, calls the controller and sees which
// object the first pointer now holds. A found record means a new object and no box; otherwise one
// notice appears and pointer and contents stay the same. The notice must be announced on `caixas`
// before the call.
class EnvioEmailTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        // The tables are emptied first so that only these rows can answer. Employee 13 has relacao
        // 0 and employee 14 is inactive, each there to be wrongly picked. Both servers share one
        // host, so only usuario and porta tell them apart.
        Db().Exec(
            "DELETE FROM funcionario; INSERT INTO funcionario (codigo, nome, cargo, relacao, inativo, email) "
            "VALUES (12, 'MARIA VENDAS', 'VENDEDORA', 7, 0, 'maria@loja.com.br'), "
            "(13, 'JOSE SEM USUARIO', 'CAIXA', 0, 0, 'jose@loja.com.br'), "
            "(14, 'ANA INATIVA', 'CAIXA', 9, 1, 'ana@loja.com.br'); "
            "DELETE FROM cad_servidoremail; INSERT INTO cad_servidoremail (codigo, descricao, servidor, porta, "
            "usuario) VALUES (2, 'Vendas', 'smtp.loja.com.br', '587', 'vendas@loja.com.br'), "
            "(5, 'Compras', 'smtp.loja.com.br', '465', 'compras@loja.com.br')");
    }
};

// The expected employee code doubles as the switch between the two outcomes.
struct CasoFuncionario {
    const char* nome;
    int32_t usuario;
    int32_t funcionario;  // 0: not found, the notice and the caller's object kept
};

class FuncionarioDoUsuario : public EnvioEmailTest, public ::testing::WithParamInterface<CasoFuncionario> {};

TEST_P(FuncionarioDoUsuario, ReplacesOnlyWhenFound) {
    const auto& caso = GetParam();
    auto dado = std::make_shared<cDPFuncionario>();
    dado->IDUsuario = caso.usuario;
    // A marker that no seeded employee has, so an overwritten object is noticed.
    dado->Cargo = "DO CHAMADOR";
    // Copies the pointer, not the employee: it keeps the caller's object reachable after `dado` is
    // made to point elsewhere.
    const auto original = dado;
    if (caso.funcionario == 0) caixas->ExpectMsgBox();

    cCtrlEnvioEmail().BuscaDadosFuncionario(dado);

    if (caso.funcionario == 0) {
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, "Usuário não relacionado em cadastro de funcionário");
        EXPECT_EQ(caixas->LastBox().title, "Atenção!");
        // Compares addresses; the two lines below then show that the object's contents were not
        // touched either.
        EXPECT_EQ(dado, original);
        EXPECT_EQ(dado->Cargo, "DO CHAMADOR");
        EXPECT_EQ(dado->IDUsuario, caso.usuario);
    } else {
        EXPECT_TRUE(caixas->Boxes().empty());
        EXPECT_EQ(dado->Codigo, caso.funcionario);
        EXPECT_EQ(dado->IDUsuario, caso.usuario);
        EXPECT_EQ(original->Cargo, "DO CHAMADOR") << "the caller's object itself is not written";
    }
}

// User 7 belongs to employee 12 and user 8 to nobody. User 9 does have a row, employee 14, but an
// inactive employee counts as not found.
INSTANTIATE_TEST_SUITE_P(
    Casos, FuncionarioDoUsuario,
    ::testing::Values(CasoFuncionario{"UsuarioComFuncionario", 7, 12}, CasoFuncionario{"UsuarioSemFuncionario", 8, 0},
                      // the mapper reads user 0 as "any user": the first employee must not answer for it
                      CasoFuncionario{"UsuarioZero", 0, 0}, CasoFuncionario{"FuncionarioInativo", 9, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EnvioEmailTest, FoundEmployeeCarriesTheSenderData) {
    auto dado = std::make_shared<cDPFuncionario>();
    dado->IDUsuario = 7;
    cCtrlEnvioEmail().BuscaDadosFuncionario(dado);
    // The employee's name is read from RazaoSocial of the nested person object, and the address
    // from the same object, so both must be filled by the lookup.
    EXPECT_EQ(dado->DPPessoa()->RazaoSocial, "MARIA VENDAS");
    EXPECT_EQ(dado->DPPessoa()->Email, "maria@loja.com.br");
}

// A null usuario marks the case as not found.
struct CasoServidor {
    const char* nome;
    int32_t identificador;
    const char* usuario;  // nullptr: not found
};

class ServidorDoDialogo : public EnvioEmailTest, public ::testing::WithParamInterface<CasoServidor> {};

TEST_P(ServidorDoDialogo, ReplacesOnlyWhenFound) {
    const auto& caso = GetParam();
    auto servidor = std::make_shared<cDPServidoremail>();
    servidor->Identificador = caso.identificador;
    // Differs from the host in the table, so the field shows whether the object was replaced or
    // kept.
    servidor->Servidor = "do chamador";
    const auto original = servidor;
    if (!caso.usuario) caixas->ExpectMsgBox();

    cCtrlEnvioEmail().BuscaDadoServidorEmail(servidor);

    if (!caso.usuario) {
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, "Servidor de email SMTP não localizado");
        EXPECT_EQ(caixas->LastBox().title, "Atenção!");
        // Still the same object, so a caller that goes on after the notice works with its own
        // data.
        EXPECT_EQ(servidor, original);
        EXPECT_EQ(servidor->Servidor, "do chamador");
    } else {
        EXPECT_TRUE(caixas->Boxes().empty());
        EXPECT_EQ(servidor->Identificador, caso.identificador);
        // The decisive check, as the host is the same for both servers: only code 5 has this user.
        EXPECT_EQ(servidor->Usuario, caso.usuario);
        EXPECT_EQ(servidor->Servidor, "smtp.loja.com.br");
    }
}

// Code 5 is the second row, so a lookup that simply took the first server, code 2, would fail.
INSTANTIATE_TEST_SUITE_P(Casos, ServidorDoDialogo,
                         ::testing::Values(CasoServidor{"Existente", 5, "compras@loja.com.br"},
                                           CasoServidor{"Inexistente", 9, nullptr},
                                           // code 0 makes the mapper list every server: none is "server 0"
                                           CasoServidor{"IdentificadorZero", 0, nullptr}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
