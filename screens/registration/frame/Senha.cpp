/*
 * Runs the authorization dialog from opening to answer. Consent comes by one of two paths: leaving
 * the password box checks the typed user and the right the operation needs, after which confirming
 * writes the audit row; or a request row is filed, and once released it is copied into the
 * permanent log. TelaSenha carries the question in and Liberado out, while registrado_ decides
 * what Liberado says when the form unloads. solicitacao_ ties together the filing, collecting and
 * cancelling of one request.
 */
#include <screens/registration/frame/Senha.h>

#include <core/ProtegeChamada.h>
#include <core/TransacaoPersistencia.h>
#include <core/cErros.h>
#include <core/cGerentePersistencia.h>
#include <core/cMapLogSenhas.h>
#include <core/cUtlGeral.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPUsuario.h>
#include <screens/registration/frame/LeituraCampos.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <utility>
#include <vector>

namespace {

// Shared by the insert and the delete of a request. The LOCK statement and the queries spell the
// table's name out in their own SQL, so a change of name has to reach those as well.
constexpr const char* kTabelaSolicitacoes = "log_senhas_tmp";

} // namespace

// The request object is shared with the dialog, and the answer is read after the modal Show
// returns. Only four texts are filled here: TotalDesc, VistaPrazo and CodVendedor keep their
// defaults, so an operation judged by them has to open the dialog with its own dtoTelaSenha.
bool Senha::Pede(std::string titulo, std::string liberacao, std::string tela, std::string historico) {
    auto pedido = std::make_shared<dtoTelaSenha>();
    pedido->Titulo = std::move(titulo);
    pedido->Liberacao = std::move(liberacao);
    pedido->Tela = std::move(tela);
    pedido->Historico = std::move(historico);
    auto dialogo = ui::New<Senha>();
    dialogo->TelaSenha = pedido;
    dialogo->Show(ui::Modality::Modal);
    return dialogo->TelaSenha && dialogo->TelaSenha->Liberado;
}

Senha::Senha() : Form("Senha", "Fenrow") {
    SetCaption("Senha");
    // Key preview lets the form see keys before the focused control, which Form_KeyDown needs to
    // serve F1 to F4 while the cursor stands in a text box.
    SetKeyPreview(true);
    ui::WindowLook janela = Window();
    janela.controlBox = false;
    janela.minButton = false;
    janela.maxButton = false;
    janela.borderStyle = 0;
    janela.startUpPosition = 2;
    SetWindow(janela);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&txt_codigo_responsavel, &txt_senha, &txt_motivo, &ubtOK,
                                                              &ubtCancelar, &ubtSolicitaSenha, &ubtRetornaSenha})
        c->SetLibrary(ui::ControlLibrary::Suite);

    ulblForm.SetCaption("Solicitação de senha de autorização");
    // The window's own title bar, above the fields laid out under it.
    painel_rodape::BarraDeTitulo(ulblForm, 5670);
    lbl_titulo.SetCaption("Solicitação de senha");
    lblUsuario.SetCaption("Usuário:");
    lblSenha.SetCaption("Senha:");
    lblMotivo.SetCaption("Motivo:");
    txt_codigo_responsavel.SetDigitsOnly(true);
    // VerificaSenha applies UCase again before encoding the password, so the comparison never
    // depends on the case typed.
    for (ui::TextBox* t : {&txt_codigo_responsavel, &txt_senha, &txt_motivo}) t->SetCase(ui::CharCase::Upper);
    txt_senha.SetPasswordChar("*");
    ubtOK.SetCaption("Confirmar");
    ubtCancelar.SetCaption("Cancelar");
    ubtSolicitaSenha.SetCaption("Solicitar Senha");
    ubtRetornaSenha.SetCaption("Retorna Senha");
    // The lock stands beside the three fields, locked or released, one
    // picture in the place of the other.
    pic_Bloqueado.SetPictureKey("NAOAUTORIZADO");
    pic_Liberado.SetPictureKey("AUTORIZADO");

    // The title line, the three fields with the lock at their right, and the
    // four buttons in a row under them.
    Move(0, 0, 5670, 2940);
    lbl_titulo.Move(120, 480, 5430, 255);
    const struct {
        ui::Label& rotulo;
        ui::TextBox& caixa;
    } campos[] = {{lblUsuario, txt_codigo_responsavel}, {lblSenha, txt_senha}, {lblMotivo, txt_motivo}};
    // Each pass moves 420 down, so the boxes stand at 860, 1280 and 1700. The last one ends at
    // 1700 + 315 = 2015, exactly where the lock picture ends (860 + 1155); a fourth field would
    // need that height and the button row moved.
    int topo = 860;
    for (const auto& c : campos) {
        c.rotulo.Move(120, topo + 40, 1000, 255);
        c.caixa.Move(1200, topo, 3300, 315);
        topo += 420;
    }
    for (ui::PictureBox* p : {&pic_Bloqueado, &pic_Liberado}) p->Move(4620, 860, 900, 1155);
    int esquerda = 120;
    // Each button starts 60 after the previous one ends: 120, 1380, 2640 and 4080. The last ends
    // at 5460, inside the window's 5670, which leaves no room for a fifth in this row.
    for (auto [botao, largura] : {std::pair<ui::CommandButton*, int>{&ubtOK, 1200}, {&ubtCancelar, 1200},
                                  {&ubtSolicitaSenha, 1380}, {&ubtRetornaSenha, 1380}}) {
        botao->Move(esquerda, 2280, largura, 420);
        esquerda += largura + 60;
    }

    txt_codigo_responsavel.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        txt_senha.SetFocus();
    };
    txt_codigo_responsavel.LostFocus = [this] { txt_codigo_responsavel.SetBackColor(ui::vbWhite); };
    // The release belongs to the user whose password was checked: another
    // code typed takes it back until that user's password is checked too.
    txt_codigo_responsavel.Change = [this] {
        // MostraLiberacao turns only the flag and the display; usuarioVerificado_ keeps the code
        // checked earlier. That is why confirming tests Liberado first and does not judge by that
        // field.
        if (TelaSenha && TelaSenha->Liberado) MostraLiberacao(false);
    };
    txt_senha.GotFocus = [this] {
        txt_senha.SetBackColor(ui::vbYellow);
        txt_senha.SelectAll();
    };
    txt_senha.LostFocus = [this] { txt_senha_LostFocus(); };
    txt_senha.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            k = 0;
            txt_motivo.SetFocus();
        } else if (k == ui::vbKeyEscape) {
            k = 0;
            txt_codigo_responsavel.SetFocus();
        }
    };
    txt_motivo.GotFocus = [this] {
        txt_motivo.SetBackColor(ui::vbYellow);
        txt_motivo.SelectAll();
    };
    txt_motivo.LostFocus = [this] { txt_motivo.SetBackColor(ui::vbWhite); };
    txt_motivo.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            k = 0;
            if (ui::ButtonAvailable(ubtOK)) ubtOK.SetFocus();
        } else if (k == ui::vbKeyEscape) {
            k = 0;
            txt_senha.SetFocus();
        }
    };

    ubtOK.Click = [this] { ubtOK_Click(); };
    ubtCancelar.Click = [this] { ubtCancelar_Click(); };
    ubtSolicitaSenha.Click = [this] { ubtSolicitaSenha_Click(); };
    ubtRetornaSenha.Click = [this] { ubtRetornaSenha_Click(); };
    keys_.Bind(ui::vbKeyF1, ubtOK, [this] { ubtOK_Click(); })
        .Bind(ui::vbKeyF2, ubtCancelar, [this] { ubtCancelar_Click(); })
        .Bind(ui::vbKeyF3, ubtSolicitaSenha, [this] { ubtSolicitaSenha_Click(); })
        .Bind(ui::vbKeyF4, ubtRetornaSenha, [this] { ubtRetornaSenha_Click(); });
}

Senha::~Senha() = default;

std::string Senha::Origem(const char* procedimento) const { return Caption() + " - " + procedimento; }

// Made on first use, so a dialog that never touches the database makes no manager. Form_Unload
// drops it, so the reference must not be kept past the unload.
cGerentePersistencia& Senha::Gerente() {
    if (!gerente_) gerente_ = std::make_unique<cGerentePersistencia>();
    return *gerente_;
}

int32_t Senha::EmpresaCodigo() const { return empresa_ ? empresa_->Codigo : 0; }

// Clears what an earlier showing left behind. A null TelaSenha is replaced first because the lines
// after it dereference the pointer, and a Liberado that came in true is cleared, since the answer
// has to come from this showing.
void Senha::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        if (!TelaSenha) TelaSenha = std::make_shared<dtoTelaSenha>();
        txt_senha.SetText("");
        TelaSenha->Liberado = false;
        registrado_ = false;
        solicitacao_ = 0;
        usuarioVerificado_ = 0;
        nomeVerificado_.clear();
        MostraLiberacao(false);
        lbl_titulo.SetCaption(TelaSenha->Titulo);
        empresa_ = cUtilitariosCadastros().CarregaDominioProblemaEmpresa();
        // On showing, the focus goes to the first tab stop: the user code.
    });
}

void Senha::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada("Senha.frm - Form_KeyDown", [&] {
        if (keys_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

void Senha::Form_Unload(int&) {
    // However the dialog is closed, it answers a consent only when one was
    // recorded: a successful check alone grants nothing.
    if (TelaSenha) TelaSenha->Liberado = registrado_;
    gerente_.reset();
    empresa_.reset();
}

// Keeps the flag, the lock picture and the confirm button in step, with exactly one picture
// visible. Elsewhere Liberado is set alone only in Form_Load just before this call, or on the way
// to closing.
void Senha::MostraLiberacao(bool liberado) {
    if (TelaSenha) TelaSenha->Liberado = liberado;
    pic_Liberado.SetVisible(liberado);
    pic_Bloqueado.SetVisible(!liberado);
    ubtOK.SetEnabled(liberado);
}

void Senha::txt_senha_LostFocus() {
    ProtegeChamada(Origem("txt_senha_LostFocus"), [&] { VerificaSenha(); });
}

// Starts from refusal: each early return inside the protected call leaves liberado false and still
// reaches MostraLiberacao at the end. It runs each time the password box loses the focus, so a
// later check replaces an earlier one, and a wrong password after a good one closes the lock
// again.
void Senha::VerificaSenha() {
    bool liberado = false;
    ProtegeChamada(Origem("VerificaSenha"), [&] {
        txt_senha.SetBackColor(ui::vbWhite);
        std::string senha = rt::UCase(txt_senha.Text());
        const std::string gravada = cUtlGeral().Kriptografa(senha);
        const std::string codigo = txt_codigo_responsavel.Text();
        // A code that is not a number ends the check without a message and with the lock closed;
        // CLng below needs a numeric text.
        if (!numero_caixa::Numerico(codigo)) return;
        if (!ValidaUsuario(rt::CLng(rt::Variant(codigo)), gravada)) {
            cErros().Alerta("Senha inválida ou usuário não localizado!");
            txt_codigo_responsavel.SetFocus();
            return;
        }
        liberado = DireitoConcedido(usuarioVerificado_);
    });
    // A check that failed with an error counts as not granted.
    MostraLiberacao(liberado);
}

// One query matches code, encoded password and active flag together, so an unknown code, a wrong
// password and an inactive user give the same false. The row's code is kept only on a match, and
// both the right's check and the audit row use it in place of the box's text.
bool Senha::ValidaUsuario(int32_t codigo, const std::string& senhaGravada) {
    return ProtegeChamada(Origem("ValidaUsuario"), false, [&] {
        cUtlGeral utl;
        std::string sql = utl.sqlNumero("SELECT codigo, nome FROM usuario WHERE ", 2, "codigo = ", codigo);
        utl.sqlTexto1(sql, 2, " AND senha = ", senhaGravada);
        sql += " AND inativo = 0";
        auto rs = Gerente().ExecutaQuery(sql);
        if (!rs || rs->Eof()) return false;
        usuarioVerificado_ = leitura::Longo(*rs, "codigo");
        nomeVerificado_ = leitura::Texto(*rs, "nome");
        rs->Close();
        return true;
    });
}

// Tela is judged before Liberacao: closing a sale compares discount limits, a merchandise
// reservation is refused outright, and any other screen needs a menu row for this company, user
// and release name. It runs inside VerificaSenha's protected call, so an error here ends as a
// refusal.
bool Senha::DireitoConcedido(int32_t usuario) {
    cUtlGeral utl;
    const dtoTelaSenha& pedido = *TelaSenha;
    if (pedido.Tela == "Fechamento Vendas") {
        auto rs = Gerente().ExecutaQuery(
            utl.sqlNumero("SELECT desc_varejo, desc_atacado FROM funcionario WHERE ", 2, "relacao = ", usuario));
        if (!rs) return false;
        rt::Currency limite;
        if (!rs->Eof()) {
            // A VistaPrazo equal to 3 selects desc_varejo; another number, or text that is not a
            // number, selects desc_atacado. The numeric test stands first because CDbl needs a
            // text it can convert.
            const bool varejo =
                numero_caixa::Numerico(pedido.VistaPrazo) && rt::CDbl(rt::Variant(pedido.VistaPrazo)) == 3;
            limite = leitura::Moeda(*rs, varejo ? "desc_varejo" : "desc_atacado");
        }
        rs->Close();
        // The limit itself is still allowed: with a limit of 10, a discount of 10 passes and 10.01
        // is refused.
        if (limite < pedido.TotalDesc) {
            cErros().Alerta("Permissão não liberada!");
            return false;
        }
        return true;
    }
    // Only a release from another workstation satisfies this screen.
    if (pedido.Tela == "Reserva Mercadoria") return false;

    std::string sql = utl.sqlNumero("SELECT 1 FROM menu WHERE ", 2, "empresa = ", EmpresaCodigo());
    utl.sqlNumero1(sql, 2, " AND usuario = ", usuario);
    utl.sqlTexto1(sql, 2, " AND nome = ", pedido.Liberacao);
    auto rs = Gerente().ExecutaQuery(sql);
    if (!rs) return false;
    const bool temDireito = !rs->Eof();
    rs->Close();
    if (temDireito) return true;
    // Second chance for a user without the menu row: the employee linked to that user must be the
    // seller of the operation. With CodVendedor 12, linked employee 12 passes, while 15 falls
    // through to the refusal message.
    if (pedido.Liberacao == "Compartilhar Vendedores") {
        auto func = Gerente().ExecutaQuery(
            utl.sqlNumero("SELECT codigo FROM funcionario WHERE ", 2, "relacao = ", usuario));
        if (!func) return false;
        const bool mesmoVendedor = !func->Eof() && leitura::Longo(*func, "codigo") == pedido.CodVendedor;
        func->Close();
        if (mesmoVendedor) return true;
    }
    cErros().Alerta("Permissão não liberada!");
    return false;
}

void Senha::ubtOK_Click() {
    ProtegeChamada(Origem("ubtOK_Click"), [&] {
        if (!numero_caixa::Numerico(txt_codigo_responsavel.Text())) {
            cErros().Alerta("Código do usuário inválido!");
            return;
        }
        if (!TelaSenha->Liberado) return;
        // The inner protected call turns a database error into false, so an error and a refused
        // insert take the same branch: the lock closes and the window stays open. registrado_ must
        // be set before Unload, because Form_Unload copies it into Liberado.
        bool gravado = ProtegeChamada(Origem("AtualTabe"), false, [&] {
            return cMapLogSenhas().PersistiDadosLogSenha(TelaSenha->Historico, TelaSenha->Tela, EmpresaCodigo(),
                                                         usuarioVerificado_, txt_motivo.Text());
        });
        if (!gravado) {
            // No consent without its audit row.
            MostraLiberacao(false);
            return;
        }
        registrado_ = true;
        Unload();
    });
}

void Senha::ubtCancelar_Click() {
    ProtegeChamada(Origem("ubtCancelar_Click"), [&] {
        // A request still on file goes away with its dialog; otherwise it would stay in
        // log_senhas_tmp with no window left to collect it.
        if (solicitacao_ > 0) ExcluiSolicitacao();
        registrado_ = false;
        TelaSenha->Liberado = false;
        Unload();
    });
}

void Senha::ubtSolicitaSenha_Click() {
    ProtegeChamada(Origem("ubtSolicitaSenha_Click"), [&] {
        auto usuario = cUtilitariosCadastros().CarregaDominioProblemaUsuario();
        // One request per dialog: a number other than 0 blocks a second one. The requester written
        // to the row is the user loaded above, not the code typed in the box, so filing needs no
        // password check.
        if (solicitacao_ != 0) {
            cErros().Alerta(std::string("Solicitação de senha já efetuada!") + '\r' + "Aguardando confirmação!");
            return;
        }
        cUtlGeral utl;
        const dtoTelaSenha& pedido = *TelaSenha;
        // Taken once, so date and hour come from the same instant; two readings around midnight
        // could pair one day's date with the next day's hour.
        const rt::Date agora = rt::Now();
        auto& g = Gerente();
        bool inserido = false;
        {
            // Workstations filing at the same moment take their numbers one
            // after the other: the table stays locked until the commit.
            TransacaoPersistencia transacao(g);
            g.ExecutaNaoQuery("LOCK TABLE log_senhas_tmp IN SHARE ROW EXCLUSIVE MODE");
            auto rs = g.ExecutaQuery("SELECT MAX(codigo) AS maior FROM log_senhas_tmp");
            if (!rs) return;
            // With 41 as the highest number on file, this request becomes 42. The number is read
            // under the lock, and is put back to 0 below when the insert fails, since a number
            // left standing would make the next press report a request already filed.
            solicitacao_ = leitura::Longo(*rs, "maior") + 1;
            rs->Close();

            rt::Variant desconto(pedido.TotalDesc);
            // Fourteen values in the order of the column list below, the last one without a comma.
            // A new column has to enter both lists at the same position.
            std::string valores = utl.sqlNumero("", 1, ", ", solicitacao_);
            utl.sqlTexto1(valores, 1, ", ", rt::Format(rt::Variant(agora), "yyyy-mm-dd"));
            utl.sqlTexto1(valores, 1, ", ", rt::Format(rt::Variant(agora), "hh:nn:ss"));
            utl.sqlNumero1(valores, 1, ", ", usuario ? usuario->Codigo : 0);
            utl.sqlTexto1(valores, 1, ", ", usuario ? usuario->Nome : std::string());
            utl.sqlTexto1(valores, 1, ", ", pedido.Historico);
            utl.sqlTexto1(valores, 1, ", ", pedido.Tela);
            utl.sqlTexto1(valores, 1, ", ", txt_motivo.Text());
            utl.sqlTexto1(valores, 1, ", ", "NF");
            // The request starts with status A. VerificaLiberacaoRetornoSenha waits for L, which
            // nothing in this class writes.
            utl.sqlTexto1(valores, 1, ", ", "A");
            utl.sqlTexto1(valores, 1, ", ", pedido.VistaPrazo);
            utl.sqlValor1(valores, 1, ", ", desconto);
            utl.sqlTexto1(valores, 1, ", ", pedido.Liberacao);
            utl.sqlNumero1(valores, 1, "", pedido.CodVendedor);
            inserido = g.InserirRecordset(
                kTabelaSolicitacoes,
                "codigo, data, hora, codigo_usuario, nome_usuario, historico, tela, observacoes, outros, status, "
                "vista_prazo, total_desconto, liberacao, codigo_vendedor",
                valores, EmpresaCodigo(), false);
            if (inserido) transacao.Confirma();
        }
        if (!inserido) {
            // Nothing was filed: the next press tries again.
            solicitacao_ = 0;
            return;
        }
        cErros().Alerta(" === Senha Solicitada === ");
    });
}

bool Senha::VerificaLiberacaoRetornoSenha() {
    return ProtegeChamada(Origem("VerificaLiberacaoRetornoSenha"), false, [&] {
        cUtlGeral utl;
        std::string sql = utl.sqlNumero("SELECT 1 FROM log_senhas_tmp WHERE ", 2, "codigo = ", solicitacao_);
        utl.sqlTexto1(sql, 2, " AND status = ", "L");
        auto rs = Gerente().ExecutaQuery(sql);
        if (!rs) return false;
        const bool liberada = !rs->Eof();
        rs->Close();
        return liberada;
    });
}

// Each press asks the table once; nothing polls in between. Both flags are set only after
// ColetaLiberacao has committed, so a failed collection leaves the dialog open and the request
// number standing for another try.
void Senha::ubtRetornaSenha_Click() {
    ProtegeChamada(Origem("ubtRetornaSenha_Click"), [&] {
        if (solicitacao_ == 0) {
            cErros().Alerta("Não há nenhuma solicitação de senha externa!");
            return;
        }
        if (!VerificaLiberacaoRetornoSenha()) {
            cErros().Alerta("== SOLICITAÇÃO NÃO LIBERADA ==");
            return;
        }
        if (!ColetaLiberacao()) return;
        registrado_ = true;
        TelaSenha->Liberado = true;
        Unload();
    });
}

bool Senha::ColetaLiberacao() {
    cUtlGeral utl;
    auto& g = Gerente();
    TransacaoPersistencia transacao(g);
    auto rs = g.ExecutaQuery(
        utl.sqlNumero("SELECT data, hora, codigo_usuario, nome_usuario, historico, tela, observacoes, outros "
                      "FROM log_senhas_tmp WHERE ",
                      2, "codigo = ", solicitacao_) +
        " ORDER BY data, hora");
    if (!rs) return false;
    std::vector<std::string> linhas;
    // The rows are turned into value lists before the first insert, so the recordset is closed by
    // the time the same manager starts writing.
    for (; !rs->Eof(); rs->MoveNext()) {
        const rt::Date data = leitura::Data(*rs, "data");
        std::string valores = utl.sqlTexto("", 1, ", ", rt::Format(rt::Variant(data), "yyyy-mm-dd"));
        utl.sqlTexto1(valores, 1, ", ", leitura::Texto(*rs, "hora"));
        utl.sqlNumero1(valores, 1, ", ", leitura::Longo(*rs, "codigo_usuario"));
        for (const char* coluna : {"nome_usuario", "historico", "tela", "observacoes"})
            utl.sqlTexto1(valores, 1, ", ", leitura::Texto(*rs, coluna));
        utl.sqlTexto1(valores, 1, "", leitura::Texto(*rs, "outros"));
        linhas.push_back(std::move(valores));
    }
    rs->Close();
    // No row means that the request vanished after its status was checked; with nothing to record,
    // there is no consent.
    if (linhas.empty()) return false;
    for (const std::string& valores : linhas)
        if (!g.InserirRecordset("log_senhas",
                                "data, hora, codigo_usuario, nome_usuario, historico, tela, observacoes, outros",
                                valores, EmpresaCodigo(), false))
            return false;
    if (!ExcluiSolicitacao()) return false;
    transacao.Confirma();
    return true;
}

// Within ColetaLiberacao the delete shares the manager that carries the open transaction, so it
// belongs to the same commit as the copied rows; on cancel it stands alone.
bool Senha::ExcluiSolicitacao() {
    return Gerente().DeleteSintetico(kTabelaSolicitacoes, cUtlGeral().sqlNumero("", 2, "codigo = ", solicitacao_),
                                     EmpresaCodigo(), false, false);
}
