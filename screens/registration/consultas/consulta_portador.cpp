#include <screens/registration/consultas/consulta_portador.h>

#include <controllers/consultas/cCtrlConsultaPortador.h>
#include <domain/financeiro/cDPPortador.h>

#include <string>

consulta_portador::consulta_portador()
    : cTelaConsultaFamilia("consulta_portador", "Consulta Portador",
                           cTelaConsultaFamilia::Opcoes{.gradeDepois = true, .semNovoEditar = true},
                           {
        {"Código", "Codigo", 100, true, Celula<::cDPPortador>([](const ::cDPPortador& d) { return std::to_string(d.Codigo); })},
        {"Descrição", "", 500, false, Celula<::cDPPortador>([](const ::cDPPortador& d) { return d.NomeBanco; })},
                           }) {}

consulta_portador::~consulta_portador() = default;

cCtrlConsultaFamilia& consulta_portador::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaPortador>();
    return *ctrl_;
}

void consulta_portador::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<::cDPPortador>(objeto)) cDPPortador = d;
}
