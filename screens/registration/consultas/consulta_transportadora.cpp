#include <screens/registration/consultas/consulta_transportadora.h>

#include <controllers/consultas/cCtrlConsultaTransportadora.h>
#include <core/cErros.h>
#include <domain/pessoas/cDPTransportadora.h>

#include <rt/Convert.h>

#include <string>

consulta_transportadora::consulta_transportadora()
    : cTelaConsultaFamilia("consulta_transportadora", "Consulta Transportadora",
                           cTelaConsultaFamilia::Opcoes{.gradeDepois = true, .semNovoEditar = true},
                           {
        {"Código", "Codigo", 100, true,
         Celula<cDPTransportadora>([](const cDPTransportadora& d) { return std::to_string(d.Codigo); })},
        {"Nome", "", 300, false, Celula<cDPTransportadora>([](const cDPTransportadora& d) { return d.Nome; })},
        {"Nome Fantasia", "", 200, false,
         Celula<cDPTransportadora>([](const cDPTransportadora& d) { return d.NomeFantasia; })},
                           }) {
}

consulta_transportadora::~consulta_transportadora() = default;

cCtrlConsultaFamilia& consulta_transportadora::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaTransportadora>();
    return *ctrl_;
}

void consulta_transportadora::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<cDPTransportadora>(objeto)) cDPTransportadoras = d;
}
