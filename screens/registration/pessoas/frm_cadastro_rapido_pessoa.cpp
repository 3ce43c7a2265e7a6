/*
 * Registers a person from a name and one role, and leaves the person in DPPessoa for the caller.
 * Form_Load turns the role of the incoming DPPessoa into the selected option. On a save,
 * ValidarDados writes the chosen role into DPPessoa, PreencherDPPessoa builds a new person from
 * that role and the typed name, and the controller stores it. That order matters, since the second
 * step reads what the first one wrote.
 */
#include <screens/registration/pessoas/frm_cadastro_rapido_pessoa.h>

#include <screens/registration/frame/mdl_migrado.h>
#include <controllers/cadastros/cCtrlCadastroPessoa.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/produtos/CamposDescontoProgressivo.h>
#include <screens/registration/frame/PainelRodape.h>

#include <rt/Strings.h>
#include <ui/Keys.h>

#include <utility>

namespace {
using Tipo = eTipoDefinicaoPessoa;
}  // namespace

frm_cadastro_rapido_pessoa::frm_cadastro_rapido_pessoa() : Form("frm_cadastro_rapido_pessoa", "Fenrow") {
    SetCaption("Cadastro de pessoa");
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    // The controls are members and exist before the constructor body runs, so this loop reaches
    // them all.
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    painel_rodape::Aplica(*this, fraCabecalho, lblTitulo, fraPrincipal, ugbPainel, 5940, 1800);
    lblTitulo.SetCaption("Cadastro de pessoa");
    lblNomePessoa.SetCaption("Nome da pessoa");
    lblNomePessoa.Move(120, 120, 5000, 255);
    utxt_NomePessoa.Move(120, 360, 5640, 315);
    utxt_NomePessoa.SetMaxLength(100);  // what the name columns of every role hold
    utxt_NomePessoa.SetCase(ui::CharCase::Upper);
    fraAtribuicoes.SetCaption("Atribuições da pessoa");
    fraAtribuicoes.Move(120, 780, 5640, 900);
    int x = 120;
    const struct {
        ui::OptionButton* opcao;
        const char* legenda;
        int largura;
    } opcoes[] = {{&uoptCliente, "Cliente", 1000},
                  {&uoptFornecedor, "Fornecedor", 1300},
                  {&uoptTransportadora, "Transportadora", 1700},
                  {&uoptFuncionario, "Funcionário", 1350}};
    // Each option starts 40 units after the end of the one before: 120, then 120 + 1000 + 40 =
    // 1160, then 2500 and 4240. The last ends at 4240 + 1350 = 5590, inside the 5640 of the frame;
    // a wider caption has to keep within that.
    for (const auto& o : opcoes) {
        o.opcao->SetCaption(o.legenda);
        o.opcao->Move(x, 360, o.largura, 255);
        x += o.largura + 40;
    }
    painel_rodape::Dispoe({{ubSalvar, lblF1, "Salvar", "F1"}, {ubtSair, lblF2, "Sair", "F2"}}, 1560);
    for (ui::Label* l : {&lblF1, &lblF2}) l->SetForeColor(ui::vbWhite);

    utxt_NomePessoa.KeyPress = [this](int& KeyAscii) {
        ProtegeChamada(Origem("utxt_NomePessoa_KeyPress"), [&] {
            // Enter moves on to the save button only once a name is typed. With a blank name the
            // key is left as it came and the focus stays.
            if (KeyAscii != ui::vbKeyReturn || rt::Trim(utxt_NomePessoa.Text()).empty()) return;
            KeyAscii = 0;
            ubSalvar.SetFocus();
        });
    };
    ubSalvar.Click = [this] { ubSalvar_Click(); };
    ubtSair.Click = [this] { Unload(); };
    teclas_.Bind(ui::vbKeyF1, ubSalvar, [this] { ubSalvar_Click(); }).Bind(ui::vbKeyF2, ubtSair, [this] {
        Unload();
    });
}

frm_cadastro_rapido_pessoa::~frm_cadastro_rapido_pessoa() = default;

void frm_cadastro_rapido_pessoa::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        // DPPessoa has to be set before the screen loads to have an effect. Without it the options
        // stay as they were, and a role outside these four selects none.
        if (!DPPessoa) return;
        const Tipo tipo = DPPessoa->TipoDefPessoa;
        uoptFornecedor.SetValue(tipo == Tipo::Fornecedor);
        uoptFuncionario.SetValue(tipo == Tipo::Funcionario);
        uoptTransportadora.SetValue(tipo == Tipo::Transportadora);
        uoptCliente.SetValue(tipo == Tipo::Cliente);
    });
}

void frm_cadastro_rapido_pessoa::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

// Only the controller is let go. DPPessoa stays, because the caller reads it after the screen has
// closed.
void frm_cadastro_rapido_pessoa::Form_Unload(int&) { ctrl_.reset(); }

// Returns false without a message when the name is blank or no option is selected, and DPPessoa is
// untouched in both cases.
bool frm_cadastro_rapido_pessoa::ValidarDados() {
    return ProtegeChamada(Origem("ValidarDados"), false, [&] {
        if (rt::Trim(utxt_NomePessoa.Text()).empty()) return false;
        Tipo tipo = Tipo::NaoDefinida;
        if (uoptFornecedor.Value())
            tipo = Tipo::Fornecedor;
        else if (uoptTransportadora.Value())
            tipo = Tipo::Transportadora;
        else if (uoptFuncionario.Value())
            tipo = Tipo::Funcionario;
        else if (uoptCliente.Value())
            tipo = Tipo::Cliente;
        if (tipo == Tipo::NaoDefinida) return false;
        // PreencherDPPessoa reads the role through this pointer, so one is made when the caller
        // gave none.
        if (!DPPessoa) DPPessoa = std::make_shared<cDPPessoa>();
        DPPessoa->TipoDefPessoa = tipo;
        return true;
    });
}

// Needs a DPPessoa that is not null, which ValidarDados provides. Only the name and the role go
// into the new object; other fields of the caller's person are not carried over.
std::shared_ptr<cDPPessoa> frm_cadastro_rapido_pessoa::PreencherDPPessoa() {
    return ProtegeChamada(Origem("PreencherDPPessoa"), std::shared_ptr<cDPPessoa>(), [&] {
        auto pessoa = std::make_shared<cDPPessoa>();
        pessoa->RazaoSocial = utxt_NomePessoa.Text();
        pessoa->TipoDefPessoa = DPPessoa->TipoDefPessoa;
        return pessoa;
    });
}

void frm_cadastro_rapido_pessoa::ubSalvar_Click() {
    ProtegeChamada(Origem("ubSalvar_Click"), [&] {
        if (!ValidarDados()) return;
        auto pessoa = PreencherDPPessoa();
        if (!pessoa) return;
        // Replaced before the save, so the object given to the controller is the same one the
        // caller reads afterwards.
        DPPessoa = pessoa;
        if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroPessoa>();
        auto r = ctrl_->SalvarCadastroPessoa(DPPessoa, false);
        // r is tested before its fields are read, here and for the message below. After a failure
        // the screen stays open with the typed name, ready for another try.
        if (r && r->Resultado) {
            cErros().Alerta("Cadastro realizado com sucesso!", 64);
            Unload();
        } else {
            cErros().Alerta(r ? r->Mensagem : std::string(), 48);
        }
    });
}
