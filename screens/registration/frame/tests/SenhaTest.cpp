// The supervisor dialog driven as a user drives it, through the
// registration display, over the real user, rights, employee and request
// tables: who is granted, who is refused, and that a consent always comes
// with its audit row.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <core/cUtlGeral.h>
#include <domain/empresa/dtoTelaSenha.h>
#include <screens/registration/frame/Senha.h>
#include <screens/registration/frame/cDisplayCadastros.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>

namespace {

// Drives the dialog from start to finish: SetUp fills the users and a fresh request, Abre
// registers the user's part as a modal handler and then makes the display call, and the test reads
// the answer, the request object and the tables afterwards. Consent is reached in two ways, by a
// code and password checked on the spot or by a filed request that is released elsewhere. Rights
// are not part of SetUp, so a test that needs one inserts it. A handler has to leave the dialog
// closed, or the display call would not return.
class SenhaTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        std::string senha = "abc";
        // The three users share the password abc, stored in its encrypted form; they differ in
        // code and in user 11 being inactive, so a refusal can be traced to one cause.
        const std::string gravada = cUtlGeral().Kriptografa(senha);
        Db().Exec("DELETE FROM usuario; INSERT INTO usuario (codigo, nome, senha, inativo, empresa) VALUES "
                  "(5, 'OPERADOR', '" + gravada + "', 0, 3), (10, 'SUPERVISOR', '" + gravada + "', 0, 3), "
                  "(11, 'INATIVO', '" + gravada + "', 1, 3)");
        pedido = std::make_shared<dtoTelaSenha>();
        pedido->Titulo = "Senha Para Alteração de Parâmetros";
        // Matched with the nome of a menu row, so Direito must be given this very text.
        pedido->Liberacao = "Liberação (Parâmetros)";
        pedido->Tela = "Parâmetros Sistema";
        pedido->Historico = "Alteração dos Parâmetros do Sistema 1";
    }

    // Opens the dialog through the display, runs the user's part, and
    // answers what the display answered.
    bool Abre(std::function<void(Senha&)> usuario) {
        telas->ExpectModal<Senha>("Senha", std::move(usuario));
        return cDisplayCadastros().Senha(pedido);
    }

    // Types the user code and password and leaves the password box, which
    // runs the local check.
    static void Identifica(Senha& s, const std::string& codigo, const std::string& senha,
                           const std::string& motivo = {}) {
        ui::user::Type(s.txt_codigo_responsavel, codigo);
        ui::user::Keystroke(s, ui::vbKeyReturn);
        ui::user::Type(s.txt_senha, senha);
        ui::user::Keystroke(s, ui::vbKeyReturn);  // to the reason: the check runs
        if (!motivo.empty()) ui::user::Type(s.txt_motivo, motivo);
    }

    void Direito(int usuario, const std::string& nome) {
        Db().Exec("INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (3, " + std::to_string(usuario) + ", '" +
                  nome + "', 1)");
    }

    // Held by the test and handed to the dialog: fields are changed before Abre, and Liberado is
    // read after it.
    std::shared_ptr<dtoTelaSenha> pedido;
};

TEST_F(SenhaTest, UserWithTheRightIsGrantedAndConfirmarWritesTheAuditRow) {
    Direito(10, "Liberação (Parâmetros)");
    bool liberado = Abre([](Senha& s) {
        EXPECT_EQ(s.lbl_titulo.Caption(), "Senha Para Alteração de Parâmetros");
        EXPECT_FALSE(s.ubtOK.Enabled());
        EXPECT_EQ(s.ActiveControl(), &s.txt_codigo_responsavel);
        Identifica(s, "10", "abc", "troca de margem");
        EXPECT_TRUE(s.ubtOK.Enabled());
        EXPECT_TRUE(s.pic_Liberado.Visible());
        EXPECT_FALSE(s.pic_Bloqueado.Visible());
        ui::user::PressKey(s, ui::vbKeyF1);
    });
    EXPECT_TRUE(liberado);
    EXPECT_TRUE(pedido->Liberado);
    // Code and name are those of the checked user, not of operator 5; history and screen come from
    // pedido, and the reason typed in small letters is stored in capitals.
    EXPECT_EQ(Linhas("SELECT codigo_usuario, nome_usuario, historico, tela, observacoes, outros FROM log_senhas"),
              "10,SUPERVISOR,Alteração dos Parâmetros do Sistema 1,Parâmetros Sistema,TROCA DE MARGEM,NF");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A release is the checked user's: a code typed over it after the check
// takes it back (Confirmar no longer available, nothing recorded), and the
// audit row names the user whose password was checked last.
TEST_F(SenhaTest, AnotherUserTypedAfterTheCheckTakesTheReleaseBack) {
    Direito(10, "Liberação (Parâmetros)");
    bool liberado = Abre([](Senha& s) {
        Identifica(s, "10", "abc");
        ASSERT_TRUE(s.ubtOK.Enabled());
        ui::user::Focus(s.txt_codigo_responsavel);
        // The code alone changes and no password is checked: the earlier release must fall at
        // once. User 5 holds no right here either.
        s.txt_codigo_responsavel.UserSetText("5");
        EXPECT_FALSE(s.ubtOK.Enabled());
        EXPECT_TRUE(s.pic_Bloqueado.Visible());
        ui::user::PressKey(s, ui::vbKeyF1);  // not available: nothing happens
        EXPECT_TRUE(s.IsLoaded());
        // Emptied so that the code Identifica types is not added to the 5.
        s.txt_codigo_responsavel.UserSetText("");
        Identifica(s, "10", "abc", "de novo");
        ASSERT_TRUE(s.ubtOK.Enabled());
        ui::user::PressKey(s, ui::vbKeyF1);
    });
    EXPECT_TRUE(liberado);
    EXPECT_EQ(Linhas("SELECT codigo_usuario, nome_usuario, observacoes FROM log_senhas"), "10,SUPERVISOR,DE NOVO");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(SenhaTest, RefusalsOfTheLocalCheck) {
    struct Caso {
        const char* nome;
        const char* codigo;
        const char* senha;
        const char* mensagem;
    };
    // Users 10 and 11 both hold the right, so the wrong password and the inactive account are what
    // refuses them; user 5 belongs to company 3 but has the right in company 4.
    Direito(10, "Liberação (Parâmetros)");
    Direito(11, "Liberação (Parâmetros)");
    Db().Exec("INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (4, 5, 'Liberação (Parâmetros)', 1)");
    // An unknown user, an inactive one and a wrong password get the same message; user 5 gets past
    // the password and is stopped at the right.
    const Caso casos[] = {
        {"wrong password", "10", "abd", "Senha inválida ou usuário não localizado!"},
        {"inactive user", "11", "abc", "Senha inválida ou usuário não localizado!"},
        {"no such user", "99", "abc", "Senha inválida ou usuário não localizado!"},
        {"right held in another company only", "5", "abc", "Permissão não liberada!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        caixas->Clear();
        caixas->ExpectMsgBox();
        Db().Exec("DELETE FROM log_senhas");
        bool liberado = Abre([&](Senha& s) {
            Identifica(s, c.codigo, c.senha);
            EXPECT_FALSE(s.ubtOK.Enabled());
            EXPECT_TRUE(s.pic_Bloqueado.Visible());
            ui::user::PressKey(s, ui::vbKeyF1);  // not available: nothing happens
            EXPECT_TRUE(s.IsLoaded());
            ui::user::Click(s.ubtCancelar);
        });
        EXPECT_FALSE(liberado);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_EQ(caixas->LastBox().title, "Atenção!");
        EXPECT_EQ(Db().CountRows("log_senhas"), 0);
    }
}

TEST_F(SenhaTest, SaleDiscountUpToTheEmployeesLimit) {
    struct Caso {
        const char* vistaPrazo;
        double desconto;
        bool liberado;
    };
    // With this Tela the discount decides: no right is granted in this test, yet amounts within
    // the limit pass.
    pedido->Tela = "Fechamento Vendas";
    Db().Exec("INSERT INTO funcionario (codigo, nome, relacao, desc_varejo, desc_atacado) "
              "VALUES (7, 'VENDEDOR', 10, 10.00, 4.50)");
    // The limit itself is still granted and one cent more is refused: for VistaPrazo 3 it is the
    // 10.00 of desc_varejo, for 1 the 4.50 of desc_atacado. An empty VistaPrazo refuses 4.51 as
    // well, so it does not get the 10.00.
    const Caso casos[] = {
        {"3", 10.00, true}, {"3", 10.01, false}, {"1", 4.50, true}, {"1", 4.51, false}, {"", 4.51, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.vistaPrazo) + " " + std::to_string(c.desconto));
        caixas->Clear();
        if (!c.liberado) caixas->ExpectMsgBox();
        pedido->VistaPrazo = c.vistaPrazo;
        pedido->TotalDesc = rt::CCur(rt::Variant(c.desconto));
        bool liberado = Abre([&](Senha& s) {
            Identifica(s, "10", "abc");
            // Presses whichever button the check allows, so a wrong decision shows in the answer
            // and the dialog closes in either case.
            if (s.ubtOK.Enabled())
                ui::user::Click(s.ubtOK);
            else
                ui::user::Click(s.ubtCancelar);
        });
        EXPECT_EQ(liberado, c.liberado);
        if (!c.liberado) EXPECT_EQ(caixas->LastBox().prompt, "Permissão não liberada!");
    }
    // A user without an employee record has the limit 0.
    Db().Exec("DELETE FROM funcionario");
    // A zero discount is within a limit of 0, so the grant still comes; Tela is unchanged from
    // above.
    pedido->TotalDesc = rt::Currency();
    EXPECT_TRUE(Abre([](Senha& s) {
        Identifica(s, "10", "abc");
        ui::user::Click(s.ubtOK);
    }));
}

TEST_F(SenhaTest, ClosingWithoutConfirmarGrantsNothing) {
    Direito(10, "Liberação (Parâmetros)");
    bool liberado = Abre([](Senha& s) {
        Identifica(s, "10", "abc");
        ASSERT_TRUE(s.ubtOK.Enabled());
        // The check has passed, but consent needs Confirmar: closing here leaves Liberado false
        // and writes no audit row.
        ui::user::CloseWindow(s);
    });
    EXPECT_FALSE(liberado);
    EXPECT_FALSE(pedido->Liberado);
    EXPECT_EQ(Db().CountRows("log_senhas"), 0);
}

TEST_F(SenhaTest, GrantWhoseAuditRowFailsIsRefused) {
    Direito(10, "Liberação (Parâmetros)");
    // The dialog writes a historico, so this rule makes its insert fail; NOT VALID leaves rows
    // already in the table unchecked when the rule is added.
    Db().Exec("ALTER TABLE log_senhas ADD CONSTRAINT sem_auditoria CHECK (historico IS NULL) NOT VALID");
    caixas->ExpectInputBox("");  // the report of the failed insert
    bool liberado = Abre([](Senha& s) {
        Identifica(s, "10", "abc");
        ui::user::Click(s.ubtOK);
        EXPECT_TRUE(s.IsLoaded());
        EXPECT_FALSE(s.ubtOK.Enabled());
        ui::user::Click(s.ubtCancelar);
    });
    // Dropped here because other tests write a history to the same table.
    Db().Exec("ALTER TABLE log_senhas DROP CONSTRAINT sem_auditoria");
    EXPECT_FALSE(liberado);
    EXPECT_EQ(Db().CountRows("log_senhas"), 0);
}

TEST_F(SenhaTest, RemoteRequestIsCollectedOnlyOnceReleased) {
    pedido->VistaPrazo = "3";
    pedido->TotalDesc = rt::CCur(rt::Variant(12.5));
    pedido->CodVendedor = 7;
    // Already released, so collecting it would be a grant: the first F4 must not take it. Its
    // number also makes the next request 42, one above the highest.
    Db().Exec("INSERT INTO log_senhas_tmp (codigo, status) VALUES (41, 'L')");  // another station's request
    caixas->ExpectMsgBox()   // Retorna Senha before any request
        .ExpectMsgBox()      // " === Senha Solicitada === "
        .ExpectMsgBox()      // the second Solicitar only waits
        .ExpectMsgBox();     // not released yet
    bool liberado = Abre([this](Senha& s) {
        ui::user::PressKey(s, ui::vbKeyF4);
        ui::user::Type(s.txt_motivo, "desconto especial");
        ui::user::PressKey(s, ui::vbKeyF3);
        EXPECT_EQ(s.NumeroSolicitacao(), 42);
        ui::user::PressKey(s, ui::vbKeyF3);
        ui::user::PressKey(s, ui::vbKeyF4);
        EXPECT_TRUE(s.IsLoaded());
        Db().Exec("UPDATE log_senhas_tmp SET status = 'L' WHERE codigo = 42");  // released elsewhere
        ui::user::PressKey(s, ui::vbKeyF4);
    });
    auto boxes = caixas->Boxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].prompt, "Não há nenhuma solicitação de senha externa!");
    EXPECT_EQ(boxes[1].prompt, " === Senha Solicitada === ");
    EXPECT_EQ(boxes[2].prompt, "Solicitação de senha já efetuada!\rAguardando confirmação!");
    EXPECT_EQ(boxes[3].prompt, "== SOLICITAÇÃO NÃO LIBERADA ==");
    EXPECT_TRUE(liberado);
    // No code was typed, so the row names user 5, who filed the request; the release above changed
    // its status alone.
    EXPECT_EQ(Linhas("SELECT codigo_usuario, nome_usuario, historico, tela, observacoes, outros FROM log_senhas"),
              "5,OPERADOR,Alteração dos Parâmetros do Sistema 1,Parâmetros Sistema,DESCONTO ESPECIAL,NF");
    EXPECT_EQ(Linhas("SELECT codigo::text FROM log_senhas_tmp"), "41");
}

TEST_F(SenhaTest, RequestRowHoldsWhatTheOperationAsked) {
    pedido->VistaPrazo = "3";
    pedido->TotalDesc = rt::CCur(rt::Variant(12.5));
    pedido->CodVendedor = 7;
    caixas->ExpectMsgBox();
    Abre([](Senha& s) {
        ui::user::PressKey(s, ui::vbKeyF3);
        EXPECT_EQ(s.NumeroSolicitacao(), 1);  // the first request of an empty table
        ui::user::CloseWindow(s);             // leaves the request filed
    });
    // Status starts as A, where L marks a released request; the 12.5 shows seven decimals because
    // the column keeps them, and the last value is the date comparison, t for true.
    EXPECT_EQ(Linhas("SELECT codigo, codigo_usuario, nome_usuario, tela, outros, status, vista_prazo, "
                     "total_desconto, liberacao, codigo_vendedor, data = current_date FROM log_senhas_tmp"),
              "1,5,OPERADOR,Parâmetros Sistema,NF,A,3,12.5000000,Liberação (Parâmetros),7,t");

    // Cancelar deletes the request this dialog filed, and only it.
    caixas->Clear();
    caixas->ExpectMsgBox();
    EXPECT_FALSE(Abre([](Senha& s) {
        // Request 1 is still on file, so this one gets number 2, and F2 removes 2 alone.
        ui::user::PressKey(s, ui::vbKeyF3);
        ui::user::PressKey(s, ui::vbKeyF2);
    }));
    EXPECT_EQ(Linhas("SELECT codigo::text FROM log_senhas_tmp"), "1");
}

TEST_F(SenhaTest, FailedRequestLeavesNoNumberBehind) {
    // Refuses each number the dialog would give, as these start at 1.
    Db().Exec("ALTER TABLE log_senhas_tmp ADD CONSTRAINT sem_pedidos CHECK (codigo < 0) NOT VALID");
    caixas->ExpectInputBox("");  // the report of the failed insert
    Abre([this](Senha& s) {
        ui::user::PressKey(s, ui::vbKeyF3);
        // Back to 0, meaning nothing filed: a number left here would make the next F3 answer that
        // a request is already waiting.
        EXPECT_EQ(s.NumeroSolicitacao(), 0);
        Db().Exec("ALTER TABLE log_senhas_tmp DROP CONSTRAINT sem_pedidos");
        caixas->ExpectMsgBox();
        ui::user::PressKey(s, ui::vbKeyF3);  // files it now
        EXPECT_EQ(s.NumeroSolicitacao(), 1);
        ui::user::PressKey(s, ui::vbKeyF2);
    });
    EXPECT_EQ(Db().CountRows("log_senhas_tmp"), 0);
}

} // namespace
