// The host program itself, started as scripts/run.sh starts it on a machine
// without a display, on the test database: it opens the session only for
// the company and the system user the settings file names when the store
// has both and the user is active, and says which one it lacks (or that the
// user is inactive) otherwise, with the status the README lists.
#include <core/testing/PersistenciaTest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct Saida {
    int status = -1;
    std::string texto;  // what it wrote, its errors too
};

// The program with nothing of this process's display or settings
// variables, which would give it a display or override the file.
Saida Executa(const std::filesystem::path& configuracao) {
    const std::string comando =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u RETAGUARDA_CONFIG -u RETAGUARDA_SERVIDOR "
        "-u RETAGUARDA_PORTA -u RETAGUARDA_BASE -u RETAGUARDA_LOJA -u RETAGUARDA_USUARIO -u RETAGUARDA_SENHA '" +
        std::string(RETAGUARDA_PROGRAMA) + "' --config '" + configuracao.string() + "' </dev/null 2>&1";
    Saida s;
    if (FILE* p = popen(comando.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) s.texto.append(buf, n);
        const int rc = pclose(p);
        if (rc != -1 && WIFEXITED(rc)) s.status = WEXITSTATUS(rc);
    }
    return s;
}

class ProgramaRetaguardaTest : public PersistenciaTest {
protected:
    void SetUp() override {
        PersistenciaTest::SetUp();
        Db().Exec("INSERT INTO empresas (codigo, nome) VALUES (1, 'LOJA EXEMPLO LTDA'); "
                  "INSERT INTO usuario (codigo, nome, senha, tipo_de_acesso, inativo, empresa) "
                  "VALUES (1, 'ADMINISTRADOR', ';<=>', 1, 0, 1), (3, 'CAIXA', '', 0, 1, 1)");
    }

    std::filesystem::path Configuracao(const std::string& base, int empresa, int usuario) const {
        const auto arquivo = pasta / "retaguarda.conf";
        std::ofstream f(arquivo);
        f << "servidor=" << dados->Servidor << "\nporta=" << dados->Porta << "\nbase=" << base
          << "\nloja=" << dados->Loja << "\nusuario=" << dados->Usuario << "\nsenha=" << dados->Senha
          << "\nempresa=" << empresa << "\nusuario_sistema=" << usuario << "\n";
        return arquivo;
    }
};

TEST_F(ProgramaRetaguardaTest, OpensTheSessionOnlyForACompanyAndAnActiveUserTheStoreHas) {
    struct Caso {
        const char* oque;
        bool baseDoTeste;
        int empresa, usuario, status;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"both stored: no display, status 3", true, 1, 1, 3,
         "Não há tela gráfica para abrir a janela principal (DISPLAY não definido)."},
        {"an inactive user opens no session", true, 1, 3, 4,
         "Não foi possível abrir a sessão: o usuário 3 (chave \"usuario_sistema\") está inativo no banco de "
         "dados.\n"},
        {"a user the store does not have", true, 1, 2, 4,
         "Não foi possível abrir a sessão: o usuário 2 (chave \"usuario_sistema\") não está cadastrado no banco de "
         "dados.\n"},
        {"a company the store does not have", true, 9, 1, 4,
         "Não foi possível abrir a sessão: a empresa 9 (chave \"empresa\") não está cadastrada no banco de dados.\n"},
        {"a database that does not answer keeps 1", false, 1, 1, 1, "Não foi possível conectar: "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.oque);
        const auto s =
            Executa(Configuracao(c.baseDoTeste ? dados->NomeBaseDados : "base_que_nao_existe", c.empresa, c.usuario));
        EXPECT_EQ(s.status, c.status) << s.texto;
        EXPECT_NE(s.texto.find(c.mensagem), std::string::npos) << s.texto;
        if (c.status != 3) EXPECT_EQ(s.texto.find("Sessão:"), std::string::npos) << s.texto;
    }
}

}  // namespace
