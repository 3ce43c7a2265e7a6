/*
 * Builds the footer-panel window of the commission screens and routes its buttons and keys to the
 * actions that a derived screen supplies. A key calls its button's Click, and Click runs the
 * action inside the error trap. The first activation after opening calls PrimeiraAtivacao, and
 * unloading resets that state together with the controller. The static seller lookup reads a code
 * from a box, searches, and writes code and name back.
 */
#include <screens/registration/frame/cTelaComissao.h>

#include <screens/registration/frame/mdl_migrado.h>
#include <controllers/comissoes/cCtrlCadastroComissao.h>
#include <controllers/comum/ChamadasControlador.h>
#include <core/ProtegeChamada.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/produtos/CamposDescontoProgressivo.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PainelRodape.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cstdint>
#include <utility>

cTelaComissao::cTelaComissao(const char* nome, const char* titulo, Painel painel, int largura, int altura)
    : Form(nome, "Fenrow") {
    SetCaption(titulo);
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 1);

    painel_rodape::Aplica(*this, fraCabecalho, lblTitulo, fraPrincipal, ugbPainel, largura, altura);
    lblTitulo.SetCaption(titulo);
    const bool comPesquisa = painel == Painel::ComPesquisa;
    ubtPesquisar.SetVisible(comPesquisa);
    lblF4.SetVisible(comPesquisa);
    // Left edge that makes the row end at the window's right side, at 1440 a button: for a width
    // of 6000, 240 with four buttons and 1680 with three.
    const int x = largura - (comPesquisa ? 4 : 3) * 1440;
    if (comPesquisa)
        painel_rodape::Dispoe({{ubtPesquisar, lblF1, "Pesquisar", "F1"},
                                            {ubSalvar, lblF2, "Salvar", "F2"},
                                            {ubtLimpar, lblF3, "Limpar", "F3"},
                                            {ubtSair, lblF4, "Sair", "F4"}},
                                           x);
    else
        painel_rodape::Dispoe(
            {{ubSalvar, lblF1, "Salvar", "F1"}, {ubtLimpar, lblF2, "Limpar", "F2"}, {ubtSair, lblF3, "Sair", "F3"}},
            x);
    for (ui::Label* l : {&lblF1, &lblF2, &lblF3, &lblF4}) l->SetForeColor(ui::vbWhite);

    ubtPesquisar.Click = [this] { ProtegeChamada(Origem("ubtPesquisar_Click"), [&] { Pesquisar(); }); };
    ubSalvar.Click = [this] { ProtegeChamada(Origem("ubSalvar_Click"), [&] { Salvar(); }); };
    ubtLimpar.Click = [this] { ProtegeChamada(Origem("ubtLimpar_Click"), [&] { LimparTela(); }); };
    ubtSair.Click = [this] { ProtegeChamada(Origem("ubtSair_Click"), [&] { Unload(); }); };
    // The counter keeps the keys in line with the labels: without Pesquisar nothing takes F1
    // first, so Salvar gets F1 and Sair F3.
    int tecla = ui::vbKeyF1;
    if (comPesquisa) teclas_.Bind(tecla++, ubtPesquisar, [this] { ubtPesquisar.Click(); });
    teclas_.Bind(tecla++, ubSalvar, [this] { ubSalvar.Click(); });
    teclas_.Bind(tecla++, ubtLimpar, [this] { ubtLimpar.Click(); });
    teclas_.Bind(tecla, ubtSair, [this] { ubtSair.Click(); });
}

// Defined here because the header only forward-declares cCtrlCadastroComissao, and the unique_ptr
// needs the complete type to destroy it.
cTelaComissao::~cTelaComissao() = default;

void cTelaComissao::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (aberta_) return;
        // Set before the call, so a failing PrimeiraAtivacao is not repeated until the screen has
        // been unloaded.
        aberta_ = true;
        PrimeiraAtivacao();
    });
}

void cTelaComissao::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

void cTelaComissao::Form_Unload(int&) {
    aberta_ = false;
    ctrl_.reset();
}

// Created on first use. The reference is good only until Form_Unload, which destroys the
// controller.
cCtrlCadastroComissao& cTelaComissao::Ctrl() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroComissao>();
    return *ctrl_;
}

void cTelaComissao::Maiusculas(std::initializer_list<ui::TextBox*> caixas) {
    for (ui::TextBox* t : caixas) t->SetCase(ui::CharCase::Upper);
}

void cTelaComissao::Numericas(std::initializer_list<ui::TextBox*> caixas) {
    for (ui::TextBox* t : caixas) {
        t->SetMaskType(ui::TextMaskType::Numeric);
        t->SetAlignment(ui::Alignment::Right);
    }
}

// The range is tested on the double before CLng, which cannot hold more than 32 bits. "abc" gives
// 0, which leads to the generic lookup, while "3000000000" is above 2147483647 and gives nullopt,
// which stops the lookup.
std::optional<int32_t> cTelaComissao::CodigoDaCaixa(ui::TextBox& caixa, std::string_view nome) {
    const rt::Variant v(rt::Trim(caixa.Text()));
    if (!rt::IsNumeric(v)) return 0;
    if (!numero_caixa::Cabe(caixa, rt::CDbl(v), nome, INT32_MIN, INT32_MAX)) return std::nullopt;
    return rt::CLng(v);
}

bool cTelaComissao::ConsultarVendedor(int32_t lngId, ui::TextBox& codigo, ui::TextBox& nome, const char* origem) {
    return ProtegeChamada(origem, false, [&] {
        auto escolhido = chamadas_controlador::EscolhaCadastro<cDPFuncionario>(
            eConsultaCadastro::ConsultaVendedor, lngId > 0 ? std::to_string(lngId) : "", "Código", false,
            [](const cDPFuncionario& f) { return std::pair{std::to_string(f.Codigo), f.DPPessoa()->NomeFantasia}; });
        // Each test comes before the boxes are written, so a cancelled or empty choice leaves both
        // as they were. An error caught by the trap also answers false.
        if (!escolhido || rt::Trim(escolhido->Codigo).empty() || rt::Val(escolhido->Codigo) <= 0) return false;
        codigo.SetText(escolhido->Codigo);
        nome.SetText(escolhido->Descricao);
        return true;
    });
}

bool cTelaComissao::ConsultarVendedorDaCaixa(ui::TextBox& codigo, ui::TextBox& nome, std::string_view campo,
                                             const char* origem) {
    const auto lido = CodigoDaCaixa(codigo, campo);
    // The && keeps a refused number from being dereferenced or looked up; a code of 0 still goes
    // on.
    return lido && ConsultarVendedor(*lido, codigo, nome, origem);
}
