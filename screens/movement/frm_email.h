#pragma once
// The e-mail dialog: one message with its attachment through the store's
// SMTP server (account 1). The recipient, subject and attachment come from
// the request, the sender from the logged user's employee, a signature from
// the employee and the store; every field may be changed before a send, and
// any number of sends may follow.

#include <screens/movement/FacesTelas.h>

#include <ui/Controls.h>

#include <memory>
#include <string>

class cCtrlEnvioEmail;
class cDPEmpresas;
class cDPServidoremail;
class cDPUsuario;

class frm_email : public face::frm_email {
public:
    frm_email();
    ~frm_email() override;

    ui::Label lblServidor{this, "lblServidor"};
    ui::Label lbl_servidorsmtp{this, "lbl_servidorsmtp"};
    ui::Label lblDe{this, "lblDe"};
    ui::TextBox txtNomeDe{this, "txtNomeDe"};
    ui::Label lblEmail{this, "lblEmail"};
    ui::Label lblemailDe{this, "lblemailDe"};
    ui::Label lblPara{this, "lblPara"};
    ui::TextBox txtNomePara{this, "txtNomePara"};
    ui::TextBox txtEmailPara{this, "txtEmailPara"};
    ui::Label lblCc{this, "lblCc"};
    ui::TextBox txtCc{this, "txtCc"};
    ui::Label lblBcc{this, "lblBcc"};
    ui::TextBox txtBcc{this, "txtBcc"};
    ui::Label lblAssunto{this, "lblAssunto"};
    ui::TextBox txtAssunto{this, "txtAssunto"};
    ui::TextBox txt_anexo{this, "txt_anexo"};
    ui::CommandButton cmdAnexo{this, "cmdAnexo"};
    ui::Label lblMensagem{this, "lblMensagem"};
    ui::TextBox txtMensagem{this, "txtMensagem"};
    ui::Frame fraRetorno{this, "fraRetorno"};
    ui::Label lblRetorno{this, "lblRetorno", fraRetorno};
    ui::CommandButton cmdEnviar{this, "cmdEnviar"};
    ui::CommandButton cmd_sair{this, "cmd_sair"};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& Cancel) override;

private:
    cCtrlEnvioEmail& Controlador();
    void PreencheCampos();
    // The first failing check's box; false when one failed.
    bool Valida();
    void cmdEnviar_Click();
    void cmdAnexo_Click();

    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPUsuario> usuario_;
    std::shared_ptr<cDPServidoremail> servidor_;
    std::unique_ptr<cCtrlEnvioEmail> ctrl_;
    bool preenchido_ = false;
};
