#include <screens/movement/frm_email.h>

#include <screens/movement/TelasMovimento.h>

#include <controllers/financeiro/cCtrlEnvioEmail.h>
#include <core/ProtegeChamada.h>
#include <core/SenhaEmail.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <domain/email/cDPServidoremail.h>
#include <domain/email/dtoDadosEnvioEmail.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/empresa/cDPUsuario.h>

#include <dlg/FileDialogs.h>
#include <email/Remetente.h>
#include <rt/Strings.h>

#include <exception>

HOLVEX_REGISTRA_TELA(frm_email);

namespace {

constexpr const char* kCRLF = "\r\n";

// Every line of the body ends in CR LF, however the box broke it.
std::string LinhasCrLf(const std::string& texto) {
    std::string r;
    r.reserve(texto.size() + 16);
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r') {
            r += kCRLF;
            if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            r += kCRLF;
        } else {
            r += c;
        }
    }
    return r;
}

// A sender's failure text with the password taken out, should a server
// have echoed it back.
std::string SemSenha(std::string texto, const std::string& senha) {
    if (senha.empty()) return texto;
    for (size_t p; (p = texto.find(senha)) != std::string::npos;) texto.replace(p, senha.size(), "****");
    return texto;
}

}  // namespace

frm_email::frm_email() {
    lblServidor.SetCaption("Servidor:");
    lblDe.SetCaption("De:");
    lblEmail.SetCaption("E-mail:");
    lblPara.SetCaption("Para:");
    lblCc.SetCaption("Cópia:");
    lblBcc.SetCaption("Cópia oculta:");
    lblAssunto.SetCaption("Assunto:");
    lblMensagem.SetCaption("Mensagem:");
    fraRetorno.SetCaption("Status da Mensagem");
    cmdAnexo.SetCaption("Adicionar Anexo");
    cmdEnviar.SetCaption("&Enviar Mensagem");
    cmd_sair.SetCaption("SAIR");
    txtMensagem.SetMultiLine(true);

    lblServidor.Move(120, 150, 1300, 255);
    lbl_servidorsmtp.Move(1500, 150, 6600, 255);
    lblDe.Move(120, 540, 1300, 255);
    txtNomeDe.Move(1500, 500, 3200, 315);
    lblEmail.Move(4800, 540, 700, 255);
    lblemailDe.Move(5520, 540, 2600, 255);
    lblPara.Move(120, 930, 1300, 255);
    txtNomePara.Move(1500, 890, 3200, 315);
    txtEmailPara.Move(4800, 890, 3300, 315);
    lblCc.Move(120, 1320, 1300, 255);
    txtCc.Move(1500, 1280, 6600, 315);
    lblBcc.Move(120, 1710, 1300, 255);
    txtBcc.Move(1500, 1670, 6600, 315);
    lblAssunto.Move(120, 2100, 1300, 255);
    txtAssunto.Move(1500, 2060, 6600, 315);
    cmdAnexo.Move(120, 2440, 1600, 360);
    txt_anexo.Move(1800, 2460, 6300, 315);
    lblMensagem.Move(120, 2900, 1300, 255);
    txtMensagem.Move(120, 3180, 7980, 2400);
    fraRetorno.Move(120, 5700, 7980, 600);
    lblRetorno.Move(120, 240, 7700, 255);
    cmdEnviar.Move(4500, 6420, 2000, 420);
    cmd_sair.Move(6600, 6420, 1500, 420);
    Move(0, 0, 8340, 7300);

    cmdEnviar.Click = [this] { cmdEnviar_Click(); };
    cmdAnexo.Click = [this] { cmdAnexo_Click(); };
    cmd_sair.Click = [this] { Unload(); };
}

frm_email::~frm_email() = default;

cCtrlEnvioEmail& frm_email::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlEnvioEmail>();
    return *ctrl_;
}

void frm_email::Form_Load() {
    ProtegeChamada(Caption() + " - Form_Load", [&] {
        preenchido_ = false;
        if (auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros())
            empresa_ = utilitarios->CarregaDominioProblemaEmpresa();
        if (auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros())
            usuario_ = utilitarios->CarregaDominioProblemaUsuario();
    });
}

void frm_email::Form_Activate() {
    if (preenchido_) return;
    ProtegeChamada(Caption() + " - Form_Activate", [&] { PreencheCampos(); });
}

// Coming back from a box or another window keeps what the user typed.
void frm_email::Form_Deactivate() { preenchido_ = true; }

void frm_email::Form_Unload(int&) {
    empresa_.reset();
    usuario_.reset();
    dtoDadosEmail.reset();
    ctrl_.reset();
    servidor_.reset();
    telas_movimento::Solta(FormName(), this);
}

void frm_email::PreencheCampos() {
    auto pedido = dtoDadosEmail ? dtoDadosEmail : std::make_shared<dtoDadosEnvioEmail>();
    txtNomeDe.SetText("");
    lblemailDe.SetCaption("");
    txtNomePara.SetText(pedido->NomeDestinatario);
    txtEmailPara.SetText(pedido->Emaildestinatario);
    txtCc.SetText("");
    txtBcc.SetText("");
    txtAssunto.SetText(pedido->Assunto);
    txt_anexo.SetText("");
    txtMensagem.SetText("");
    lblRetorno.SetCaption("");
    if (!pedido->LocalAnexo.empty()) txt_anexo.SetText(pedido->LocalAnexo);

    servidor_ = std::make_shared<cDPServidoremail>();
    servidor_->Identificador = 1;
    Controlador().BuscaDadoServidorEmail(servidor_);
    lbl_servidorsmtp.SetCaption(servidor_ ? servidor_->Servidor : std::string());

    auto funcionario = std::make_shared<cDPFuncionario>();
    funcionario->IDUsuario = usuario_ ? usuario_->Codigo : 0;
    Controlador().BuscaDadosFuncionario(funcionario);
    lblemailDe.SetCaption(funcionario->DPPessoa()->Email);
    txtNomeDe.SetText(usuario_ ? usuario_->Nome : std::string());

    const std::string telefone = empresa_ ? cUtlGeral().FormataTelefone(empresa_->Telefone, 2) : std::string();
    txtMensagem.SetText(txtMensagem.Text() + kCRLF + funcionario->DPPessoa()->RazaoSocial + kCRLF +
                        funcionario->Cargo + kCRLF + (empresa_ ? empresa_->Nome : std::string()) + kCRLF + telefone);
}

bool frm_email::Valida() {
    struct Regra {
        const ui::TextBox* campo;
        const ui::Label* rotulo;
        const char* mensagem;
        int icone;
        ui::Control* foco;
    };
    const Regra regras[] = {
        {&txtNomePara, nullptr, "Informe o nome do destinatário", 0, nullptr},
        {&txtEmailPara, nullptr, "Informe o email do destinatário", 0, nullptr},
        {&txtAssunto, nullptr, "Informe o assunto", 0, nullptr},
        {&txtNomeDe, nullptr, "Informe o nome do remetente!", 48, &txtNomeDe},
        {nullptr, &lblemailDe, "Você deve informar um e-mail em seu cadastro de funcionário!", 16, &cmd_sair},
    };
    for (const Regra& r : regras) {
        const std::string texto = r.campo ? r.campo->Text() : r.rotulo->Caption();
        if (!rt::Trim(texto).empty()) continue;
        cErros().Alerta(r.mensagem, r.icone);
        if (r.foco && r.foco->Enabled() && r.foco->Visible() && Visible()) r.foco->SetFocus();
        return false;
    }
    return true;
}

void frm_email::cmdEnviar_Click() {
    if (!Valida()) return;
    std::string senha;
    try {
        email::Mensagem m;
        auto& s = m.servidor;
        s.servidor = lbl_servidorsmtp.Caption();
        if (servidor_) {
            s.porta = servidor_->Porta;
            s.conta = servidor_->Usuario;
            // Stored shifted; the transport needs it in clear, nothing else does.
            senha = CriptografarSenhaEmail(servidor_->Senha, true);
            s.senha = senha;
            if (servidor_->ssl == 1) s.ssl = "1";
        }
        s.timeoutSegundos = 60;
        m.destinatarios = {txtEmailPara.Text()};
        m.de = lblemailDe.Caption();
        m.assunto = txtAssunto.Text();
        if (!rt::Trim(txtCc.Text()).empty()) m.copias = {txtCc.Text()};
        if (!rt::Trim(txtBcc.Text()).empty()) m.copiasOcultas = {txtBcc.Text()};
        m.corpo = LinhasCrLf(txtMensagem.Text());
        // Only a path typed or chosen is attached: an empty one would stop
        // every mail without an attachment.
        if (!rt::Trim(txt_anexo.Text()).empty()) m.anexos = {txt_anexo.Text()};

        lblRetorno.SetCaption("Aguarde enviando email ...");
        Refresh();
        auto remetente = email::CriaRemetente(0);
        if (!remetente) throw email::ErroEnvio("Nenhum componente de envio de e-mail disponível.");
        remetente->Envia(m);
        cErros().Alerta(" Email enviado com sucesso", 0);
        lblRetorno.SetCaption("");
    } catch (const std::exception& e) {
        lblRetorno.SetCaption("Retorno: " + SemSenha(e.what(), senha));
    }
}

void frm_email::cmdAnexo_Click() {
    try {
        dlg::CommonDialog dialogo;
        dialogo.Filter = "Todos os Arquivos|*.*";
        dialogo.CancelError = true;
        if (dialogo.ShowOpen()) txt_anexo.SetText(dialogo.FileName);
    } catch (const rt::Error&) {
        // A cancelled or failed picker leaves the attachment as it was.
    }
}
