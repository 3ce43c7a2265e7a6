#pragma once
// The supervisor authorization dialog. A user types a code and password
// here and the system checks the password and the right the operation
// needs; or the user files a request in log_senhas_tmp, a supervisor
// releases it at another workstation, and the dialog collects the release.
// Either way the consent is granted only together with its log_senhas row.
//
//     auto tela = ui::New<Senha>();
//     tela->TelaSenha = pedido;            // Titulo, Liberacao, Tela, Historico...
//     tela->Show(ui::Modality::Modal);
//     bool liberado = tela->TelaSenha->Liberado;
//
// or, for a screen that only needs the answer, Senha::Pede(titulo, liberacao, tela, historico).

#include <domain/empresa/dtoTelaSenha.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPEmpresas;
class cGerentePersistencia;

class Senha : public ui::Form {
public:
    Senha();
    ~Senha() override;

    // In: what the operation asks; out: Liberado. A dialog closed without a
    // recorded consent answers Liberado false.
    std::shared_ptr<dtoTelaSenha> TelaSenha = std::make_shared<dtoTelaSenha>();

    ui::Label ulblForm{this, "ulblForm"};
    ui::Label lbl_titulo{this, "lbl_titulo"};
    ui::Label lblUsuario{this, "lblUsuario"};
    ui::TextBox txt_codigo_responsavel{this, "txt_codigo_responsavel"};
    ui::Label lblSenha{this, "lblSenha"};
    ui::TextBox txt_senha{this, "txt_senha"};
    ui::Label lblMotivo{this, "lblMotivo"};
    ui::TextBox txt_motivo{this, "txt_motivo"};
    ui::PictureBox pic_Bloqueado{this, "pic_Bloqueado"};
    ui::PictureBox pic_Liberado{this, "pic_Liberado"};
    ui::CommandButton ubtOK{this, "ubtOK"};
    ui::CommandButton ubtCancelar{this, "ubtCancelar"};
    ui::CommandButton ubtSolicitaSenha{this, "ubtSolicitaSenha"};
    ui::CommandButton ubtRetornaSenha{this, "ubtRetornaSenha"};

    // The dialog shown modally for one operation: its title, the release it
    // asks for, the screen asking and the history line the consent is
    // recorded with. True only when the consent was recorded.
    static bool Pede(std::string titulo, std::string liberacao, std::string tela, std::string historico);

    // The request filed from this dialog (0: none).
    int32_t NumeroSolicitacao() const noexcept { return solicitacao_; }

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    void ubtOK_Click();
    void ubtCancelar_Click();
    void ubtSolicitaSenha_Click();
    void ubtRetornaSenha_Click();
    void txt_senha_LostFocus();
    void VerificaSenha();
    bool ValidaUsuario(int32_t codigo, const std::string& senhaGravada);
    bool VerificaLiberacaoRetornoSenha();
    bool DireitoConcedido(int32_t usuario);
    void MostraLiberacao(bool liberado);
    // Copies the released request into log_senhas and removes it, in one
    // transaction; false leaves the request as it was.
    bool ColetaLiberacao();
    bool ExcluiSolicitacao();
    int32_t EmpresaCodigo() const;
    std::string Origem(const char* procedimento) const;
    cGerentePersistencia& Gerente();

    ui::FunctionKeys keys_;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::unique_ptr<cGerentePersistencia> gerente_;
    int32_t solicitacao_ = 0;
    int32_t usuarioVerificado_ = 0;
    std::string nomeVerificado_;
    // Set only once the consent was recorded (audit row or collected
    // release).
    bool registrado_ = false;
};
