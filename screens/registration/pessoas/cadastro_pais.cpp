/*
 * Takes a country's name and central-bank code and hands them to cCtrlCadastroPais to be saved.
 * Buttons and function keys end in the same Click handlers. SalvarPais checks that both numbers
 * fit, has PreencherObjeto build the country from the boxes and writes the returned key into the
 * identifier box, so another save carries that key until LimparTela sets it back to "0". aberta_
 * limits the clearing on activation to the first one after opening.
 */
#include <screens/registration/pessoas/cadastro_pais.h>

#include <controllers/cadastros/cCtrlCadastroPais.h>
#include <core/ProtegeChamada.h>
#include <domain/cadastros/cDPPais.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/produtos/CamposDescontoProgressivo.h>

#include <rt/Convert.h>
#include <ui/Keys.h>

#include <cstdint>
#include <utility>

cadastro_pais::cadastro_pais() : Form("cadastro_pais", "Fenrow") {
    SetCaption("Cadastro de País");
    SetKeyPreview(true);
    painel_rodape::JanelaSemBorda(*this);

    painel_rodape::Aplica(*this, fraCabecalho, lblTitulo, fraPrincipal, ugbPainel, 5400, 1500);
    lblTitulo.SetCaption("Cadastro de País");
    lblIdentificador.SetCaption("Código");
    lblIdentificador.Move(120, 120, 1200, 255);
    utxtIdentificador.Move(120, 360, 1200, 315);
    // Closed to typing: the key shown here is set by LimparTela or by a save that worked.
    utxtIdentificador.SetEnabled(false);
    utxtIdentificador.SetText("0");
    lblNomePais.SetCaption("País");
    lblNomePais.Move(1440, 120, 3800, 255);
    utxt_NomePais.Move(1440, 360, 3800, 315);
    utxt_NomePais.SetMaxLength(60);  // what the name column holds
    utxt_NomePais.SetCase(ui::CharCase::Upper);
    lblCodigoBacen.SetCaption("Código Bacen");
    lblCodigoBacen.Move(120, 780, 1800, 255);
    utxtCodigoBacen.Move(120, 1020, 1800, 315);
    utxtCodigoBacen.SetCase(ui::CharCase::Upper);
    utxtCodigoBacen.SetText("0");
    painel_rodape::Dispoe(
        {{ubSalvar, lblF1, "Salvar", "F1"}, {ubtLimpar, lblF2, "Limpar", "F2"}, {ubtSair, lblF3, "Sair", "F3"}},
        960);
    for (ui::Label* l : {&lblF1, &lblF2, &lblF3}) l->SetForeColor(ui::vbWhite);

    ubSalvar.Click = [this] { ProtegeChamada(Origem("ubSalvar_Click"), [&] { SalvarPais(); }); };
    ubtLimpar.Click = [this] { ProtegeChamada(Origem("ubtLimpar_Click"), [&] { LimparTela(); }); };
    ubtSair.Click = [this] { ProtegeChamada(Origem("ubtSair_Click"), [&] { Sair(); }); };
    // The keys call the buttons' Click handlers, so both ways in share the same ProtegeChamada and
    // error origin.
    teclas_.Bind(ui::vbKeyF1, ubSalvar, [this] { ubSalvar.Click(); })
        .Bind(ui::vbKeyF2, ubtLimpar, [this] { ubtLimpar.Click(); })
        .Bind(ui::vbKeyF3, ubtSair, [this] { ubtSair.Click(); });
}

cadastro_pais::~cadastro_pais() = default;

void cadastro_pais::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        // Later activations, such as a return from another window, keep what has been typed.
        if (aberta_) return;
        LimparTela();
        // Set after the clearing, so the flag goes up only once that call has returned.
        aberta_ = true;
    });
}

void cadastro_pais::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        // A key that teclas_ handled is used up; others go on to the focused box.
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

void cadastro_pais::Form_Unload(int&) {
    aberta_ = false;
    ctrl_.reset();
}

void cadastro_pais::LimparTela() {
    ProtegeChamada(Origem("LimparTela"), [&] {
        utxtIdentificador.SetText("0");
        utxt_NomePais.SetText("");
        utxtCodigoBacen.SetText("0");
    });
}

// The casts drop any fraction and have no range check of their own. A value outside int32_t has no
// defined result in C++, so SalvarPais must run its check before calling this.
std::shared_ptr<cDPPais> cadastro_pais::PreencherObjeto() {
    return ProtegeChamada(Origem("PreencherObjeto"), std::shared_ptr<cDPPais>(), [&] {
        auto pais = std::make_shared<cDPPais>();
        pais->Identificador = static_cast<int32_t>(rt::Val(utxtIdentificador.Text()));
        pais->NomePais = utxt_NomePais.Text();
        pais->CodigoBacen = static_cast<int32_t>(rt::Val(utxtCodigoBacen.Text()));
        return pais;
    });
}

void cadastro_pais::SalvarPais() {
    // The largest code accepted is 2147483647. A box with 2147483648 ends the save before a
    // country is built.
    ProtegeChamada(Origem("SalvarPais"), [&] {
        // A code past its column is named, never stored as whatever the
        // conversion made of it.
        for (const auto& [caixa, nome] : {std::pair<ui::TextBox*, const char*>{&utxtIdentificador, "Código"},
                                          std::pair<ui::TextBox*, const char*>{&utxtCodigoBacen, "Código Bacen"}})
            if (!numero_caixa::Cabe(*caixa, rt::Val(caixa->Text()), nome, INT32_MIN, INT32_MAX)) return;
        auto pais = PreencherObjeto();
        // The null pointer is the fallback PreencherObjeto gives to ProtegeChamada, so a fill that
        // failed stops here.
        if (!pais) return;
        // Made at the first save and used again by later ones, until Form_Unload lets it go.
        if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroPais>();
        auto r = ctrl_->SalvarPais(pais);
        // Without a result, or with one that reports failure, the identifier keeps its value and
        // the typed text stays for another try.
        if (r && r->Resultado) utxtIdentificador.SetText(std::to_string(r->CodigoRegistro));
    });
}

void cadastro_pais::Sair() {
    aberta_ = false;
    Unload();
}
