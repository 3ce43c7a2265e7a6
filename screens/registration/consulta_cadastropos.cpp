/*
 * Defines a lookup grid of cDPCadastroPOS records on top of cTelaConsultaFamilia, handing it the
 * columns at construction and the controller on request.
 */
#include <screens/registration/consulta_cadastropos.h>

#include <controllers/consultas/cCtrlConsultaCadPOS.h>
#include <domain/cadastros/cDPCadastroPOS.h>

#include <string>

// The Opcoes initialisers must stay in the order in which the struct declares them; Codigo is a
// number, hence std::to_string.
consulta_cadastropos::consulta_cadastropos()
    : cTelaConsultaFamilia("consulta_cadastropos", "Consulta Cadastro POS",
                           cTelaConsultaFamilia::Opcoes{.gradeDepois = true, .contagemFixa = 2, .abreCampo = true,
                                                        .semCorpo = true},
                           {
        {"Código", "Codigo", 100, true,
         Celula<cDPCadastroPOS>([](const cDPCadastroPOS& d) { return std::to_string(d.Codigo); })},
        {"Descrição", "", 350, false, Celula<cDPCadastroPOS>([](const cDPCadastroPOS& d) { return d.Descricao; })},
        {"Localização", "", 350, false, Celula<cDPCadastroPOS>([](const cDPCadastroPOS& d) { return d.Localizacao; })},
        {"Sel.", "", 1, false, Celula<cDPCadastroPOS>([](const cDPCadastroPOS&) { return std::string(" "); })},
                           }) {}

consulta_cadastropos::~consulta_cadastropos() = default;

// Built on the first call and reused afterwards; the screen keeps ownership, so the reference must
// not outlive it.
cCtrlConsultaFamilia& consulta_cadastropos::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaCadPOS>();
    return *ctrl_;
}

// A null object or one of another type fails the cast and leaves cDPCadPOS as it was.
void consulta_cadastropos::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<cDPCadastroPOS>(objeto)) cDPCadPOS = d;
}

// The terminal registration screen is not in this build.
void consulta_cadastropos::ChamaTelaNovo(const std::string&, uint8_t) { TelaIndisponivel("cadastro_pos"); }
