/*
 * Looks up card terminals and opens their registration screen for new and edit actions. The column
 * table in the constructor tells the base class how to read each cell from a cDPCadastroPOS,
 * Controlador supplies the search controller, and Escolhido keeps the object of the chosen row in
 * cDPCadPOS.
 */
#include <screens/registration/consultas/consulta_cadastropos.h>

#include <controllers/consultas/cCtrlConsultaCadPOS.h>
#include <core/ProtegeChamada.h>
#include <domain/cadastros/cDPCadastroPOS.h>
#include <screens/registration/cadastros/cadastro_pos.h>

#include <rt/Convert.h>
#include <rt/Strings.h>

#include <string>

consulta_cadastropos::consulta_cadastropos()
    : cTelaConsultaFamilia("consulta_cadastropos", "Consulta Cadastro POS",
                           cTelaConsultaFamilia::Opcoes{.gradeDepois = true, .contagemFixa = 2, .abreCampo = true,
                                                        .semCorpo = true},
                           {
        {"Código", "Codigo", 100, true,
         Celula<cDPCadastroPOS>([](const cDPCadastroPOS& d) { return std::to_string(d.Codigo); })},
        {"Descrição", "", 350, false, Celula<cDPCadastroPOS>([](const cDPCadastroPOS& d) { return d.Descricao; })},
        {"Localização", "", 350, false, Celula<cDPCadastroPOS>([](const cDPCadastroPOS& d) { return d.Localizacao; })},
        {"Sel.", "", 345, false, Celula<cDPCadastroPOS>([](const cDPCadastroPOS&) { return std::string(" "); })},
                           }) {}

consulta_cadastropos::~consulta_cadastropos() = default;

// The controller is created on first use and then reused for the screen's lifetime.
cCtrlConsultaFamilia& consulta_cadastropos::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaCadPOS>();
    return *ctrl_;
}

// Shares the row's object rather than copying it; an object of another type fails the cast and
// leaves cDPCadPOS as it was.
void consulta_cadastropos::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<cDPCadastroPOS>(objeto)) cDPCadPOS = d;
}

// New (code "") and edit: the registration screen with the code to show,
// in the modality the action asks; modally over a lookup shown modally (a
// picker), which no modeless screen may be shown over.
void consulta_cadastropos::ChamaTelaNovo(const std::string& codigo, uint8_t modal) {
    ProtegeChamada(Origem("ChamaTelaNovo"), [&] {
        auto tela = ui::New<cadastro_pos>();
        const rt::Variant v(rt::Trim(codigo));
        // A code of " 15 " gives 15, while blank or non-numeric text gives 0. It is set before
        // Show, because a modal Show returns only after the screen closes.
        tela->lngCodigo = rt::IsNumeric(v) ? rt::CLng(v) : 0;
        tela->Show(modal == 1 || IsShownModally() ? ui::Modality::Modal : ui::Modality::Modeless);
    });
}
