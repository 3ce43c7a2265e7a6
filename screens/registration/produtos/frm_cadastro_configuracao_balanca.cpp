#include <screens/registration/produtos/frm_cadastro_configuracao_balanca.h>

#include <controllers/NumeroDigitado.h>
#include <controllers/cadastros/cCtrlCadConfiguracaoBalanca.h>
#include <core/ProtegeChamada.h>
#include <domain/fiscal/cDPConfiguracaoBalanca.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/consultas/consulta_configuracao_bal.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <rt/Variant.h>

#include <cstdint>
#include <initializer_list>

namespace {

constexpr const char* kSemRegistro = "Primeiro busque uma Marca para alterar!";

int32_t CodigoInteiro(const std::string& texto) { return rt::CLng(rt::Variant(texto)); }

// The speed chosen in its list; 0 when none is (the list is empty without
// the scale driver), which the controller names.
int32_t Velocidade(const std::string& texto) {
    const auto lida = numero_digitado::Le(texto, numero_digitado::Inteiro("Velocidade", 1, INT32_MAX));
    return lida.valor ? static_cast<int32_t>(lida.valor->ToInt64()) : 0;
}

}  // namespace

frm_cadastro_configuracao_balanca::frm_cadastro_configuracao_balanca()
    : cTelaCadastroPainel("frm_cadastro_configuracao_balanca", "Cadastro de Configuração de Balança") {
    lblCodigo.SetCaption("Código");
    lblCodigo.Move(120, 120, 1200, 255);
    utxtCodigo.Move(120, 375, 1200, 315);
    utxtCodigo.SetLocked(true);
    utxtCodigo.SetEnabled(false);
    lblDescricao.SetCaption("Descrição");
    lblDescricao.Move(1440, 120, 1500, 255);
    utxtDescricao.Move(1440, 375, 7440, 315);
    struct Lista {
        ui::Label& rotulo;
        ui::ComboBox& lista;
        const char* legenda;
        int x, largura;
    };
    for (const Lista& l : {Lista{lblModelos, ucbModelos, "Marca", 120, 3600}, Lista{lblPorta, ucbPorta, "Porta", 3840, 2400},
                           Lista{lblVelocidade, ucbVelocidade, "Velocidade", 6360, 2520}}) {
        l.rotulo.SetCaption(l.legenda);
        l.rotulo.Move(l.x, 840, l.largura, 255);
        l.lista.Move(l.x, 1095, l.largura, 315);
        l.lista.SetStyle(ui::ComboStyle::DropDownList);
    }
    ugbTeste.SetCaption("Teste de Comunicação");
    ugbTeste.Move(120, 1560, 8760, 855);
    lblPeso.SetCaption("Peso");
    lblPeso.Move(120, 360, 600, 255);
    utxtPeso.Move(780, 330, 2400, 315);
    utxtPeso.SetLocked(true);
    utxtPeso.SetEnabled(false);
    utxtPeso.SetAlignment(ui::Alignment::Right);
    ubObterPeso.SetCaption("Obter Peso");
    ubObterPeso.Move(3360, 300, 1500, 375);
    ubObterPeso.Click = [this] { ProtegeChamada(Origem("ubObterPeso_Click"), [&] { ObterPeso(); }); };
    PosicionaPainel(60, 2520);
    Move(0, 0, 9120, 3600);
    ControlesDaSuite();
}

frm_cadastro_configuracao_balanca::~frm_cadastro_configuracao_balanca() = default;

cCtrlCadConfiguracaoBalanca& frm_cadastro_configuracao_balanca::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadConfiguracaoBalanca>();
    return *ctrl_;
}

void frm_cadastro_configuracao_balanca::Form_Load() {
    LimparTela();
    ProtegeChamada(Origem("Form_Load"), [&] { HabilitaEdicao(false); });
}

void frm_cadastro_configuracao_balanca::Form_Unload(int&) { ctrl_.reset(); }

void frm_cadastro_configuracao_balanca::LimparTela() {
    ProtegeChamada(Origem("LimparTela"), [&] {
        utxtCodigo.SetText("");
        utxtDescricao.SetText("");
        ucbModelos.Clear();
        for (const std::string& m : Controlador().ObterModelos()) ucbModelos.AddItem(m);
        ucbPorta.Clear();
        for (const std::string& p : Controlador().ObterPortas()) ucbPorta.AddItem(p);
        ucbVelocidade.Clear();
        for (int32_t v : Controlador().ObterVelocidades()) ucbVelocidade.AddItem(std::to_string(v));
    });
}

void frm_cadastro_configuracao_balanca::AoAlternarEdicao(bool editando) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&utxtDescricao, &ucbModelos, &ucbPorta, &ucbVelocidade})
        c->SetEnabled(editando);
}

void frm_cadastro_configuracao_balanca::Pesquisar() {
    auto consulta = ui::New<consulta_configuracao_bal>();
    consulta->Show(ui::Modality::Modal);
    auto c = consulta->dpConfiguracaoBalanca;
    if (!c || c->Codigo == 0 || c->Descricao.empty()) return;
    utxtCodigo.SetText(std::to_string(c->Codigo));
    utxtDescricao.SetText(c->Descricao);
    if (c->Modelo >= 0 && c->Modelo < ucbModelos.ListCount()) ucbModelos.SetListIndex(c->Modelo);
    // A port or speed the list lacks selects its first entry.
    if (ucbPorta.ListCount() > 0) ucbPorta.SetListIndex(mdl_migrado::ObterIndiceItemCombo(ucbPorta, c->Porta));
    if (ucbVelocidade.ListCount() > 0)
        ucbVelocidade.SetListIndex(mdl_migrado::ObterIndiceItemCombo(ucbVelocidade, std::to_string(c->TaxaBps)));
    consulta->dpConfiguracaoBalanca.reset();
}

void frm_cadastro_configuracao_balanca::Inserir() {
    LimparTela();
    HabilitaEdicao(true);
    utxtDescricao.SetFocus();
}

void frm_cadastro_configuracao_balanca::Alterar() {
    if (rt::Trim(utxtCodigo.Text()).empty()) {
        dlg::MsgBox(kSemRegistro);
        return;
    }
    HabilitaEdicao(true);
}

void frm_cadastro_configuracao_balanca::Excluir() {
    const std::string codigo = rt::Trim(utxtCodigo.Text());
    if (codigo.empty()) {
        dlg::MsgBox(kSemRegistro);
        return;
    }
    if (dlg::MsgBox("Deseja excluir este registro?", dlg::vbYesNo) != dlg::vbYes) return;
    auto retorno = Controlador().ExcluirConfiguracao(CodigoInteiro(codigo));
    if (!retorno) return;
    dlg::MsgBox(retorno->Mensagem);
    if (retorno->Resultado) LimparTela();
}

// No speed chosen is named by the controller; a code that is none, or past
// its column, by the screen: nothing is saved.
void frm_cadastro_configuracao_balanca::Salvar() {
    const auto codigo = numero_caixa::Le(utxtCodigo, numero_digitado::Inteiro("Código", 0, INT32_MAX).Opcional());
    if (!codigo.Aceita()) return;
    auto c = std::make_shared<cDPConfiguracaoBalanca>();
    c->Codigo = codigo.valor ? static_cast<int32_t>(codigo.valor->ToInt64()) : 0;
    c->Descricao = utxtDescricao.Text();
    c->Modelo = ucbModelos.ListIndex();
    c->Porta = ucbPorta.Text();
    c->TaxaBps = Velocidade(ucbVelocidade.Text());
    auto retorno = Controlador().InserirAlterarConfiguracao(c);
    if (!retorno) return;
    dlg::MsgBox(retorno->Mensagem);
    if (!retorno->Resultado) return;
    LimparTela();
    HabilitaEdicao(false);
}

void frm_cadastro_configuracao_balanca::ObterPeso() {
    if (ucbModelos.ListIndex() < 0) return;
    const double peso =
        Controlador().ObterPeso(ucbModelos.ListIndex(), ucbPorta.Text(), Velocidade(ucbVelocidade.Text()));
    utxtPeso.SetText(rt::Format(rt::Variant(peso), "#,###0.000;(#,###0.000)"));
}
