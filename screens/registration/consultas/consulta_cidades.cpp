/*
 * Looks up cities and hands back the chosen one through cDPCidade. The base class runs the screen,
 * reading cells through the lambdas in the constructor and asking Controlador for the controller
 * that searches.
 */
#include <screens/registration/consultas/consulta_cidades.h>

#include <controllers/consultas/cCtrlConsultaCidade.h>
#include <core/cErros.h>
#include <domain/pessoas/cDPCidades.h>

#include <rt/Convert.h>

#include <string>

// Each cell lambda must return text, so numeric members are converted here. Distancia goes through
// rt::CStr, since std::to_string would give a floating-point value six fixed decimals.
consulta_cidades::consulta_cidades()
    : cTelaConsultaFamilia("consulta_cidades", "Consulta Cidades",
                           cTelaConsultaFamilia::Opcoes{.painel = true, .focoNaCondicao = true, .semNovoEditar = true},
                           {
        {"Código", "Codigo", 70, true, Celula<cDPCidades>([](const cDPCidades& d) { return std::to_string(d.Codigo); })},
        {"Cidade", "", 350, false, Celula<cDPCidades>([](const cDPCidades& d) { return d.Descricao; })},
        {"Estado", "", 50, false, Celula<cDPCidades>([](const cDPCidades& d) { return d.Estado; })},
        {"CEP", "", 70, false, Celula<cDPCidades>([](const cDPCidades& d) { return d.CEP(); })},
        {"DDD", "", 70, false, Celula<cDPCidades>([](const cDPCidades& d) { return std::to_string(d.DDD); })},
        {"Distância", "", 70, false,
         Celula<cDPCidades>([](const cDPCidades& d) { return rt::CStr(rt::Variant(d.Distancia)); })},
                           }) {
}

consulta_cidades::~consulta_cidades() = default;

cCtrlConsultaFamilia& consulta_cidades::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaCidade>();
    return *ctrl_;
}

// An object that is not a cDPCidades leaves the opener's cDPCidade untouched.
void consulta_cidades::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<cDPCidades>(objeto)) cDPCidade = d;
}
