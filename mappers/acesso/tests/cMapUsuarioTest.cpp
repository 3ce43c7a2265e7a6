/*
 * Tests saving, listing and deleting users and checking their rights, mostly by comparing table
 * contents with the text Linhas returns. In that text a comma parts the columns, a bar parts the
 * rows and a null shows as <NULL>. Audit rows and right checks run under user 5, whichever user is
 * being edited. Every box a call should raise is queued on caixas before the call, with its answer
 * where one matters.
 */
#include "MapeadoresAcessoFixture.h"

#include <mappers/acesso/cMapUsuario.h>

#include <domain/empresa/cDPMenuSistema.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/empresa/dtoCadastroUsuario.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>

namespace {

class UsuarioTest : public MapeadoresAcessoTest {
protected:
    // TipoAcesso 4 and Empresa 3 are fixed here and reappear as "4" and "3" in the expected rows.
    // Inativo keeps its default, which is stored as 0.
    static std::shared_ptr<cDPUsuario> Usuario(int32_t codigo, const std::string& nome, const std::string& senha) {
        auto u = std::make_shared<cDPUsuario>();
        u->Codigo = codigo;
        u->Nome = nome;
        u->Senha = senha;
        u->TipoAcesso = 4;
        u->Empresa = 3;
        return u;
    }
    // Alterar chooses between insert and change for the request as a whole. The collection holds
    // the same object as the caller, so a code assigned by Salvar can be read from the caller's
    // pointer. A new user still has code 0 and is keyed "0".
    static std::shared_ptr<dtoCadastroUsuario> Pedido(std::shared_ptr<cDPUsuario> u, bool alterar) {
        auto dto = std::make_shared<dtoCadastroUsuario>();
        dto->Alterar = alterar;
        dto->colecao()->Add(rt::Variant(rt::ObjectPtr(u)), rt::Variant(std::to_string(u->Codigo)));
        return dto;
    }
};

TEST_F(UsuarioTest, InsercaoComProximoCodigoESenhaComoGuardada) {
    cMapUsuario mapa;
    // The percent sign and the apostrophe must reach the column unchanged, neither read as a
    // pattern nor ending the SQL literal.
    auto ana = Usuario(0, "Ana", "Q%r'x");
    caixas->ExpectMsgBox();
    ASSERT_TRUE(mapa.Salvar(Pedido(ana, false)));
    EXPECT_EQ(ana->Codigo, 1);
    // A gap is made on purpose: with codes 1 and 5 stored, the next one is 6, so the highest code
    // counts and not the first free one or the number of rows.
    Db().Exec("INSERT INTO usuario (codigo, nome) VALUES (5, 'Cinco')");
    auto bia = Usuario(0, "Bia", "abc");
    caixas->ExpectMsgBox();
    ASSERT_TRUE(mapa.Salvar(Pedido(bia, false)));
    EXPECT_EQ(bia->Codigo, 6);
    EXPECT_EQ(Linhas("SELECT codigo, nome, senha, tipo_de_acesso, inativo, empresa FROM usuario ORDER BY codigo"),
              "1,Ana,Q%r'x,4,0,3|5,Cinco,<NULL>,<NULL>,0,<NULL>|6,Bia,abc,4,0,3");
    // The audit row names the user, never the password.
    EXPECT_EQ(Linhas("SELECT historico, tela, codigo_usuario FROM log_senhas ORDER BY historico"),
              "Inserido Cadastro Usuário Ana,Cadastro Usuário,5|Inserido Cadastro Usuário Bia,Cadastro Usuário,5");

    // ana still carries code 1 from the insert, and the change finds her row by it.
    ana->Nome = "Ana Maria";
    ana->Senha = "nova";
    ana->Inativo = 1;
    caixas->ExpectMsgBox();
    ASSERT_TRUE(mapa.Salvar(Pedido(ana, true)));
    EXPECT_EQ(Linhas("SELECT nome, senha, inativo FROM usuario WHERE codigo = 1"), "Ana Maria,nova,1");
}

TEST_F(UsuarioTest, ConsultaTodosComDireitosDaPropriaEmpresa) {
    // Bia is inserted before Ana, so finding code 1 at position 1 shows that the list is ordered
    // by code and not by insertion.
    Db().Exec("INSERT INTO usuario (codigo, nome, senha, tipo_de_acesso, inativo, empresa) VALUES "
              "(2, 'Bia', 's2', 7, 1, 3), (1, 'Ana', 's1', 4, 0, 3); "
              "INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (3, 1, 'Cadastro Cliente', 1), "
              "(3, 1, 'Cadastro Cliente', 1), (3, 1, 'Caixa', 2), (4, 1, 'Compras', 1), (3, 2, 'Vendas', 1)");
    cMapUsuario mapa;
    auto dto = std::make_shared<dtoTelasConsulta>();
    // Code "0" sets no filter, so both users come back, the inactive one included.
    dto->Codigo = "0";
    ASSERT_TRUE(mapa.ObtemDadosUsuario(dto));
    auto col = dto->colecao();
    ASSERT_EQ(col->Count(), 2);
    // A number looks up by position and a text by key; the two agree here only because the codes
    // are 1 and 2.
    EXPECT_EQ(col->ItemAs<cDPUsuario>(rt::Variant(1))->Codigo, 1);
    auto ana = col->ItemAs<cDPUsuario>(rt::Variant("1"));
    EXPECT_EQ(ana->Senha, "s1");
    EXPECT_EQ(ana->colMenuAcessos()->Count(), 2);  // the repeated row once, company 4 not loaded
    EXPECT_TRUE(ana->RetornaLiberacaodeAcesso("Cadastro Cliente", eTipoModulosSistema::ModuloSistema01));
    EXPECT_FALSE(ana->RetornaLiberacaodeAcesso("Cadastro Cliente", eTipoModulosSistema::ModuloSistema02));
    EXPECT_FALSE(ana->RetornaLiberacaodeAcesso("Compras", eTipoModulosSistema::ModuloSistema01));
    // A right is keyed by screen name, a dot and the system number, so the same screen can be held
    // separately in two systems. The repeated 'Cadastro Cliente' rows share one key, which leaves
    // two rights out of three rows for company 3.
    auto direito = ana->colMenuAcessos()->ItemAs<cDPMenuSistema>(rt::Variant("Caixa.2"));
    EXPECT_EQ(direito->DPEmpresa()->Codigo, 3);
    EXPECT_EQ(direito->DPUsuario()->Codigo, 1);
    EXPECT_EQ(col->ItemAs<cDPUsuario>(rt::Variant("2"))->Inativo, 1);

    // Only the code is set; the rest has to come from the row.
    auto semDireitos = std::make_shared<cDPUsuario>();
    semDireitos->Codigo = 2;
    ASSERT_TRUE(mapa.PreencheDPUsuario(semDireitos));
    EXPECT_EQ(semDireitos->Nome, "Bia");
    auto ninguem = std::make_shared<cDPUsuario>();
    ninguem->Codigo = 9;
    // The second pointer reveals whether the call replaced the object: without a row for code 9 it
    // must return false and leave the pointer as it was.
    auto antes = ninguem;
    EXPECT_FALSE(mapa.PreencheDPUsuario(ninguem));
    EXPECT_EQ(ninguem, antes);
}

TEST_F(UsuarioTest, ExclusaoDeUsuarioComMovimentacaoNaoApaga) {
    Db().Exec("INSERT INTO usuario (codigo, nome, empresa) VALUES (1, 'Ana', 3), (2, 'Bia', 3); "
              "INSERT INTO log_senhas (codigo_usuario, historico) VALUES (1, 'antigo')");
    cMapUsuario mapa;
    // The boxes are used in order: yes to the question, then the notice that movement exists.
    // LastBox therefore holds the refusal.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EXPECT_FALSE(mapa.ChamaExclusaoRegistro(Usuario(1, "Ana", "")));
    EXPECT_EQ(caixas->LastBox().prompt, "Usuário com movimentação no sistema");
    // One row means that the old entry survived and that the refused delete wrote no audit row.
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "1");

    // After a no only one box appears, and both users remain.
    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(mapa.ChamaExclusaoRegistro(Usuario(2, "Bia", "")));
    EXPECT_EQ(Linhas("SELECT codigo FROM usuario ORDER BY codigo"), "1|2");

    caixas->ExpectMsgBox(dlg::vbYes);
    EXPECT_TRUE(mapa.ChamaExclusaoRegistro(Usuario(2, "Bia", "")));
    EXPECT_EQ(Linhas("SELECT codigo FROM usuario"), "1");
    // Filtering on user 5 leaves out the older row, which belongs to user 1.
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas WHERE codigo_usuario = 5"),
              "Exclusão Cadastro Usuário Bia,Cadastro de Usuário");
}

// The delete through the interface asks first, and the delete, its
// replication row and its audit row stand or fall together.
TEST_F(UsuarioTest, ExcluirPerguntaEApagaNumaUnidadeComAuditoria) {
    prps.CompartilharItem("3", int32_t{1});
    // Replication rows left from the setup are removed so that the later 0/0 count concerns this
    // delete alone.
    Db().Exec("INSERT INTO usuario (codigo, nome, empresa) VALUES (3, 'Caio', 3); DELETE FROM replicacao");
    cMapUsuario mapa;
    const auto caio = Usuario(3, "Caio", "");
    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(mapa.Excluir(caio));
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma exclusão do registro?");
    EXPECT_EQ(Linhas("SELECT codigo FROM usuario"), "3");

    // The audit insert is made to fail after the user has confirmed. The user row must still be
    // there and the replication count must be 0, which shows that the delete was undone along with
    // its audit.
    Falha("log_senhas", "INSERT");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectInputBox("");
    EXPECT_FALSE(mapa.Excluir(caio));
    EXPECT_EQ(Linhas("SELECT codigo FROM usuario"), "3");
    EXPECT_EQ(Linhas("SELECT (SELECT count(*) FROM replicacao) || '/' || (SELECT count(*) FROM log_senhas)"), "0/0");

    // The same object is deleted again once the failure is lifted, so the failed attempt must
    // leave nothing behind that blocks a retry.
    SemFalha();
    caixas->ExpectMsgBox(dlg::vbYes);
    EXPECT_TRUE(mapa.Excluir(caio));
    EXPECT_EQ(Linhas("SELECT count(*) FROM usuario"), "0");
    EXPECT_EQ(Linhas("SELECT descricao FROM replicacao WHERE descricao LIKE 'DELETE%'"),
              "DELETE FROM usuario WHERE codigo = 3");
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas"), "Exclusão Cadastro Usuário Caio");
}

TEST_F(UsuarioTest, DireitoVerificadoNaEmpresaPedida) {
    Db().Exec("INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (3, 5, 'Cadastro Cliente', 1), "
              "(4, 5, 'Compras', 1), (3, 6, 'Caixa', 1), (3, 5, 'Caixa', 2)");
    cMapParametrosAcessos acessos;
    // Company, system, screen and user must all match one menu row. 'Caixa' in system 1 is refused
    // because user 6 holds it there, while user 5 holds it in system 2 only. Letter case counts,
    // and the quoted name must be compared as plain text.
    struct Caso {
        int32_t empresa;
        uint8_t sistema;
        const char* tela;
        bool liberado;
    } casos[] = {
        {3, 1, "Cadastro Cliente", true},
        {4, 1, "Cadastro Cliente", false},  // held in company 3 only
        {3, 1, "Compras", false},           // held in company 4 only
        {4, 1, "Compras", true},
        {3, 1, "Caixa", false},             // another user's right, or another system's
        {3, 2, "Caixa", true},
        {3, 1, "cadastro cliente", false},
        {3, 1, "x' OR '1'='1", false},
    };
    for (const auto& c : casos) {
        // The box count is taken per case because the list grows through the loop: a refusal must
        // add exactly one box and a granted right none.
        const auto antes = caixas->Boxes().size();
        if (!c.liberado) caixas->ExpectMsgBox();
        std::string tela = c.tela;
        EXPECT_EQ(acessos.VerificaAcesso(c.empresa, c.sistema, tela), c.liberado) << c.tela << c.empresa;
        EXPECT_EQ(caixas->Boxes().size(), antes + (c.liberado ? 0 : 1));
        if (!c.liberado) EXPECT_EQ(caixas->LastBox().prompt, std::string("Acesso a ") + c.tela + " não liberado!");
    }
}

}  // namespace
