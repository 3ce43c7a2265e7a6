#include <screens/registration/cadastros/frm_cadastro_credenciadora.h>

#include <controllers/cadastros/cCtrlCadastroCredenciadora.h>
#include <domain/financeiro/cDPCredenciadora.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/consultas/consulta_credenciadora.h>
#include <screens/registration/frame/NumeroNaCaixa.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <rt/Variant.h>

#include <cstdint>

frm_cadastro_credenciadora::frm_cadastro_credenciadora()
    : cTelaCadastroTeclas("frm_cadastro_credenciadora", "Cadastro de Credenciadora", Variante::Habilitacao) {
    lblCodigo.SetCaption("Código");
    lblCodigo.Move(120, 120, 1000, 255);
    utxtCodigo.Move(120, 375, 1000, 315);
    lblRazaoSocial.SetCaption("Razão Social");
    lblRazaoSocial.Move(1260, 120, 1500, 255);
    utxtRazaoSocial.Move(1260, 375, 5000, 315);
    lblCnpj.SetCaption("CNPJ");
    lblCnpj.Move(6400, 120, 1000, 255);
    utxtCnpj.Move(6400, 375, 2400, 315);
    utxtCnpj.SetMask("##.###.###/####-##");
    utxtCnpj.SetMaxLength(18);
    fraBotoes.Move(0, 840, 9000, 780);
    fraBotoes.SetSpansWidth(true);
    Move(0, 0, 9120, 2100);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&utxtCodigo, &utxtRazaoSocial, &utxtCnpj})
        c->SetLibrary(ui::ControlLibrary::Suite);
    DeclaraCampos({{&utxtCodigo, Tipo::Texto, "", false}, {&utxtRazaoSocial}, {&utxtCnpj}});
    DeclaraEnter({{&utxtRazaoSocial, &utxtCnpj}});
    utxtRazaoSocial.LostFocus = [this] { utxtRazaoSocial_LostFocus(); };
}

frm_cadastro_credenciadora::~frm_cadastro_credenciadora() = default;

cCtrlCadastroCredenciadora& frm_cadastro_credenciadora::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroCredenciadora>();
    return *ctrl_;
}

void frm_cadastro_credenciadora::Form_Unload(int&) { ctrl_.reset(); }

void frm_cadastro_credenciadora::utxtRazaoSocial_LostFocus() {
    Protege("utxtRazaoSocial_LostFocus", [&] { utxtRazaoSocial.SetText(rt::UCase(utxtRazaoSocial.Text())); });
}

bool frm_cadastro_credenciadora::SemRegistro() {
    if (!rt::Trim(utxtCodigo.Text()).empty()) return false;
    Avisa("Primeiro busque uma Credenciadora para alterar!");  // the delete says "alterar" too, as it always did
    return true;
}

void frm_cadastro_credenciadora::Pesquisar() {
    auto& consulta = ui::DefaultInstance<consulta_credenciadora>();
    consulta.Show(ui::Modality::Modal);
    // A lookup left without a row hands back code 0: the boxes then show no acquirer.
    utxtCodigo.SetText(consulta.lngCodigo > 0 ? std::to_string(consulta.lngCodigo) : "");
    utxtRazaoSocial.SetText(consulta.strRazaoSocial);
    PoeTexto(utxtCnpj, consulta.strCNPJ);
}

void frm_cadastro_credenciadora::Inserir() {
    LimpaCampos();
    EntraModo(Modo::Edicao);
    utxtRazaoSocial.SetFocus();
}

void frm_cadastro_credenciadora::Alterar() {
    if (SemRegistro()) return;
    EntraModo(Modo::Edicao);
}

void frm_cadastro_credenciadora::Cancelar() { EntraModo(Modo::Navegacao); }

void frm_cadastro_credenciadora::Salvar() {
    // A code past its column or not a whole number is named, never an
    // overflow; blank is a new acquirer.
    const auto codigo = numero_caixa::Le(utxtCodigo, numero_digitado::Inteiro("Código", 0, INT32_MAX).Opcional());
    if (!codigo.Aceita()) return;
    auto credenciadora = std::make_shared<cDPCredenciadora>();
    if (codigo.valor) credenciadora->Codigo = static_cast<int32_t>(codigo.valor->ToInt64());
    credenciadora->RazaoSocial = utxtRazaoSocial.Text();
    credenciadora->CNPJ = utxtCnpj.ClipText();
    auto retorno = Controlador().InserirAlterarCredenciadora(credenciadora);
    if (!retorno) return;
    Avisa(retorno->Mensagem);
    if (!retorno->Resultado) return;
    LimpaCampos();
    EntraModo(Modo::Navegacao);
}

void frm_cadastro_credenciadora::Excluir() {
    if (SemRegistro()) return;
    const auto codigo = numero_caixa::Le(utxtCodigo, numero_digitado::Inteiro("Código", 0, INT32_MAX));
    if (!codigo.Aceita()) return;
    if (!Confirma("Deseja excluir este registro?")) return;
    auto retorno = Controlador().ExcluirCredenciadora(static_cast<int32_t>(codigo.valor->ToInt64()));
    if (!retorno) return;
    Avisa(retorno->Mensagem);
    if (retorno->Resultado) LimpaCampos();
}
