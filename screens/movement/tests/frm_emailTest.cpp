// The e-mail dialog driven as a user drives it, over the real employee,
// user and mail-server tables, sending to the local test SMTP server: the
// fill on first activation, the checks, the message as it arrives, the
// stored password decoded for the login and shown nowhere.
#include "TelasMovimentoTest.h"

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/frm_email.h>

#include <core/SenhaEmail.h>
#include <domain/email/dtoDadosEnvioEmail.h>

#include <dlg/FileDialogs.h>
#include <email/testing/ServidorSmtp.h>
#include <ui/Input.h>

#ifdef HOLVEX_COM_QT
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>
#include <cstdlib>
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSenha = "s3nh@-Secreta";

class EmailTest : public TelasMovimentoTest {
protected:
    void SetUp() override {
        TelasMovimentoTest::SetUp();
        empresa->Telefone = "11987654321";
        pasta = fs::temp_directory_path() / ("holvex_email_" + std::to_string(getpid()));
        fs::create_directories(pasta);
        Db().Exec("DELETE FROM usuario; INSERT INTO usuario (codigo, nome, senha, inativo, empresa) VALUES "
                  "(5, 'OPERADOR', 'x', 0, 3); "
                  "DELETE FROM funcionario; INSERT INTO funcionario (codigo, nome, cargo, relacao, inativo, email) "
                  "VALUES (12, 'MARIA VENDAS', 'VENDEDORA', 5, 0, 'maria@loja.com.br')");
    }
    void TearDown() override {
        servidor.reset();
        fs::remove_all(pasta);
        TelasMovimentoTest::TearDown();
    }

    // The server on a port of its own, and account 1 pointing at it with
    // the password stored shifted.
    void Servidor(std::vector<std::string> opcoes = {}) {
        servidor = std::make_unique<email::teste::Servidor>(pasta / "smtp", std::move(opcoes));
        ASSERT_GT(servidor->Porta(), 0);
        Db().Exec("DELETE FROM cad_servidoremail; INSERT INTO cad_servidoremail (codigo, descricao, servidor, porta, "
                  "usuario, senha, ssl) VALUES (1, 'Compras', '127.0.0.1', '" + std::to_string(servidor->Porta()) +
                  "', 'loja@exemplo.com.br', " + Db().Literal(CriptografarSenhaEmail(kSenha, false)) + ", NULL)");
    }

    std::shared_ptr<dtoDadosEnvioEmail> Pedido(const std::string& anexo = {}) {
        auto p = std::make_shared<dtoDadosEnvioEmail>();
        p->NomeDestinatario = "Zeta Ferragens";
        p->Emaildestinatario = "compras@zeta.com.br";
        p->Assunto = "PEDIDO DE COMPRAS";
        p->LocalAnexo = anexo;
        return p;
    }
    // The dialog through the movement display, the user's part scripted.
    void Abre(const std::shared_ptr<dtoDadosEnvioEmail>& pedido, std::function<void(frm_email&)> usuario) {
        telas->ExpectModal<frm_email>("frm_email", [usuario = std::move(usuario)](frm_email& t) {
            usuario(t);
            if (t.IsLoaded()) ui::user::Click(t.cmd_sair);
        });
        cDisplayMovimentos().EnvioEmail(pedido);
    }
    fs::path Anexo() {
        const fs::path arquivo = pasta / "Pedido de Compra nº 7.pdf";
        std::ofstream(arquivo, std::ios::binary) << std::string("%PDF-1.4\n\x00\xff\x01 conteúdo\n", 22);
        return arquivo;
    }
    static std::string Sha256(const fs::path& arquivo) {
        return email::teste::Output("sha256sum '" + arquivo.string() + "' | cut -d' ' -f1").substr(0, 64);
    }

    fs::path pasta;
    std::unique_ptr<email::teste::Servidor> servidor;
};

TEST_F(EmailTest, FirstActivationFillsFromTheRequestTheEmployeeAndTheStore) {
    Servidor();
    const std::string anexo = Anexo().string();
    Abre(Pedido(anexo), [&](frm_email& t) {
        EXPECT_EQ(t.Caption(), "Envio de email");
        EXPECT_EQ(t.lbl_servidorsmtp.Caption(), "127.0.0.1");
        EXPECT_EQ(t.txtNomeDe.Text(), "OPERADOR");
        EXPECT_EQ(t.lblemailDe.Caption(), "maria@loja.com.br");
        EXPECT_EQ(t.txtNomePara.Text(), "Zeta Ferragens");
        EXPECT_EQ(t.txtEmailPara.Text(), "compras@zeta.com.br");
        EXPECT_EQ(t.txtAssunto.Text(), "PEDIDO DE COMPRAS");
        EXPECT_EQ(t.txt_anexo.Text(), anexo);
        EXPECT_EQ(t.txtCc.Text(), "");
        EXPECT_EQ(t.lblRetorno.Caption(), "");
        // An empty line, then the signature; an 11-digit phone not starting
        // with 0 gets one.
        EXPECT_EQ(t.txtMensagem.Text(), "\r\nMARIA VENDAS\r\nVENDEDORA\r\nLOJA TESTE LTDA\r\n(011)98765-4321");
        // A box in between does not fill the fields again.
        t.txtAssunto.SetText("PEDIDO 7");
        t.txtNomePara.SetText("");
        caixas->ExpectMsgBox();
        ui::user::Click(t.cmdEnviar);
        EXPECT_EQ(t.txtAssunto.Text(), "PEDIDO 7");
        EXPECT_EQ(t.txt_anexo.Text(), anexo);
    });
    EXPECT_EQ(caixas->LastBox().prompt, "Informe o nome do destinatário");
}

// The checks in order, each stopping the send with its box and icon.
TEST_F(EmailTest, EachMissingFieldStopsTheSend) {
    Servidor();
    struct Caso {
        ui::TextBox frm_email::*campo;
        const char* mensagem;
        int icone;
    };
    const Caso casos[] = {
        {&frm_email::txtNomePara, "Informe o nome do destinatário", dlg::vbInformation},
        {&frm_email::txtEmailPara, "Informe o email do destinatário", dlg::vbInformation},
        {&frm_email::txtAssunto, "Informe o assunto", dlg::vbInformation},
        {&frm_email::txtNomeDe, "Informe o nome do remetente!", dlg::vbExclamation},
    };
    Abre(Pedido(), [&](frm_email& t) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.mensagem);
            const std::string antes = (t.*c.campo).Text();
            (t.*c.campo).SetText("   ");
            caixas->ExpectMsgBox();
            ui::user::Click(t.cmdEnviar);
            EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
            EXPECT_EQ(caixas->LastBox().Icon(), c.icone);
            (t.*c.campo).SetText(antes);
        }
        EXPECT_EQ(t.ActiveControl(), &t.txtNomeDe);
    });
    EXPECT_EQ(email::teste::Contents(pasta / "smtp" / "1.eml"), "");
}

// A user without an employee: the controller's notice, no sender address,
// and every send refused.
TEST_F(EmailTest, UserWithoutEmployeeCannotSend) {
    Servidor();
    Db().Exec("DELETE FROM funcionario");
    caixas->ExpectMsgBox();  // the controller's notice at the fill
    Abre(Pedido(), [&](frm_email& t) {
        EXPECT_EQ(caixas->LastBox().prompt, "Usuário não relacionado em cadastro de funcionário");
        EXPECT_EQ(t.lblemailDe.Caption(), "");
        caixas->ExpectMsgBox();
        ui::user::Click(t.cmdEnviar);
        EXPECT_EQ(caixas->LastBox().prompt, "Você deve informar um e-mail em seu cadastro de funcionário!");
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);
        EXPECT_EQ(t.ActiveControl(), &t.cmd_sair);
    });
}

// The message as the server got it: To, From, Cc in the headers, the blind
// copy delivered in no header, the accents, the attachment's bytes; the
// stored password decoded for the login and in no text; a second send is
// a second message.
TEST_F(EmailTest, SendsTheMessageWithItsAttachmentTwice) {
    Servidor();
    const fs::path anexo = Anexo();
    Abre(Pedido(anexo.string()), [&](frm_email& t) {
        ui::user::Type(t.txtCc, "copia@loja.com.br");
        ui::user::Type(t.txtBcc, "oculta@loja.com.br");
        t.txtAssunto.SetText("Pedido de Compras nº 7 – urgência");
        t.txtMensagem.SetText("Olá, segue o pedido.\r\nAtenção ao prazo." + t.txtMensagem.Text());
        for (int vez = 1; vez <= 2; ++vez) {
            caixas->ExpectMsgBox();
            ui::user::Click(t.cmdEnviar);
            EXPECT_EQ(caixas->LastBox().prompt, " Email enviado com sucesso");
            EXPECT_EQ(t.lblRetorno.Caption(), "");
        }
    });
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        auto m = email::teste::Decodifica(servidor->Mensagem(n));
        EXPECT_EQ(m["para"], "compras@zeta.com.br");
        EXPECT_EQ(m["de"], "maria@loja.com.br");
        EXPECT_EQ(m["cc"], "copia@loja.com.br");
        EXPECT_EQ(m["cabecalhos"].find("bcc"), std::string::npos);
        EXPECT_EQ(m["assunto"], "Pedido de Compras nº 7 – urgência");
        EXPECT_EQ(m["corpo"].rfind("Olá, segue o pedido.\\nAtenção ao prazo.\\nMARIA VENDAS\\nVENDEDORA\\n", 0), 0u)
            << m["corpo"];
        EXPECT_EQ(m["anexo"], "Pedido de Compra nº 7.pdf|" + Sha256(anexo));
        EXPECT_EQ(servidor->Envelope(n),
                  "maria@loja.com.br\ncompras@zeta.com.br\ncopia@loja.com.br\noculta@loja.com.br\n");
        EXPECT_EQ(email::teste::Contents(servidor->Mensagem(n)).find(kSenha), std::string::npos);
    }
    EXPECT_EQ(email::teste::Contents(servidor->Mensagem(3)), "");
    for (const auto& caixa : caixas->Boxes()) EXPECT_EQ(caixa.prompt.find(kSenha), std::string::npos);
}

// A refused login: "Retorno: " and the sender's text, the fields kept, the
// password nowhere; the same with no server record shows the missing
// server's notice first.
TEST_F(EmailTest, RefusedLoginKeepsTheFieldsAndShowsTheReturn) {
    Servidor({"--senha", "outra"});
    Abre(Pedido(), [&](frm_email& t) {
        ui::user::Type(t.txtCc, "copia@loja.com.br");
        ui::user::Click(t.cmdEnviar);
        const std::string retorno = t.lblRetorno.Caption();
        EXPECT_EQ(retorno.rfind("Retorno: ", 0), 0u) << retorno;
        EXPECT_GT(retorno.size(), std::string("Retorno: ").size());
        EXPECT_EQ(retorno.find(kSenha), std::string::npos);
        EXPECT_EQ(t.txtCc.Text(), "copia@loja.com.br");
        EXPECT_EQ(t.txtAssunto.Text(), "PEDIDO DE COMPRAS");
    });
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(email::teste::Contents(servidor->Mensagem(1)), "");
}

// An account whose ssl is 1 asks the transport for an encrypted
// connection: a server that offers none gets nothing.
TEST_F(EmailTest, AccountWithSslRequiresEncryption) {
    Servidor();
    Db().Exec("UPDATE cad_servidoremail SET ssl = 1");
    Abre(Pedido(), [&](frm_email& t) {
        ui::user::Click(t.cmdEnviar);
        EXPECT_EQ(t.lblRetorno.Caption().rfind("Retorno: ", 0), 0u) << t.lblRetorno.Caption();
    });
    EXPECT_EQ(email::teste::Contents(servidor->Mensagem(1)), "");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// An empty attachment field sends the mail without attachment; a file
// chosen with "Adicionar Anexo" goes with it.
TEST_F(EmailTest, AttachmentOnlyWhenAPathIsGiven) {
    Servidor();
    const fs::path anexo = Anexo();
    auto arquivos = std::make_shared<dlg::ScriptedFileDialogs>();
    dlg::ScopedFileDialogService servico(arquivos);
    arquivos->ExpectCancel(dlg::FileDialogRequest::Kind::Open);
    arquivos->ExpectOpen(anexo.string());
    Abre(Pedido(), [&](frm_email& t) {
        EXPECT_EQ(t.txt_anexo.Text(), "");
        caixas->ExpectMsgBox();
        ui::user::Click(t.cmdEnviar);
        EXPECT_EQ(caixas->LastBox().prompt, " Email enviado com sucesso");
        ui::user::Click(t.cmdAnexo);
        EXPECT_EQ(t.txt_anexo.Text(), "");
        ui::user::Click(t.cmdAnexo);
        EXPECT_EQ(t.txt_anexo.Text(), anexo.string());
        caixas->ExpectMsgBox();
        ui::user::Click(t.cmdEnviar);
    });
    ASSERT_EQ(arquivos->Requests().size(), 2u);
    EXPECT_EQ(arquivos->Requests()[0].filter, "Todos os Arquivos|*.*");
    EXPECT_EQ(email::teste::Decodifica(servidor->Mensagem(1))["anexo"], "");
    EXPECT_EQ(email::teste::Decodifica(servidor->Mensagem(2))["anexo"], "Pedido de Compra nº 7.pdf|" + Sha256(anexo));
}

#ifdef HOLVEX_COM_QT
TEST_F(EmailTest, PictureOfTheDialog) {
    Servidor();
    uiqt::Platform qt;
    uiqt::test::PictureCheck verifica;
    auto t = ui::New<frm_email>();
    t->dtoDadosEmail = Pedido((pasta / "Pedido de Compra nº 7.pdf").string());
    t->Show();
    qt.ProcessEvents();
    const char* raiz = std::getenv("PROJECT_BINARY_DIR");
    const auto figuras = fs::path(raiz ? raiz : ".") / "screenshots";
    fs::create_directories(figuras);
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, figuras / "frm_email.png"));
    t->Unload();
    qt.ProcessEvents();
}
#endif

} // namespace
