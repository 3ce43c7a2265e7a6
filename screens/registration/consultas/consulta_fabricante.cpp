/*
 * Sets the family lookup up for manufacturers: the constructor describes the columns with a reader
 * for each cell, Controlador supplies the searching object, and Escolhido keeps the row taken.
 */
#include <screens/registration/consultas/consulta_fabricante.h>

#include <controllers/consultas/cCtrlConsultaFabricante.h>
#include <domain/pessoas/cDPFabricante.h>

#include <string>

// A listed manufacturer needs its DPPessoa() and that person's DPCidade(), because the cells read
// through both.
consulta_fabricante::consulta_fabricante()
    : cTelaConsultaFamilia("consulta_fabricante", "Consulta Fabricante",
                           cTelaConsultaFamilia::Opcoes{.abreCampo = true, .abreCriterio = true},
                           {
        {"Codigo", "", 100, true, Celula<cDPFabricante>([](const cDPFabricante& d) { return std::to_string(d.Codigo); })},
        {"Razão Social", "", 350, false,
         Celula<cDPFabricante>([](const cDPFabricante& d) { return d.DPPessoa()->RazaoSocial; })},
        {"Cidade", "", 150, false,
         Celula<cDPFabricante>([](const cDPFabricante& d) { return d.DPPessoa()->DPCidade()->Descricao; })},
        {"UF", "", 30, false,
         Celula<cDPFabricante>([](const cDPFabricante& d) { return d.DPPessoa()->DPCidade()->Estado; })},
        {"Telefone", "", 100, false,
         Celula<cDPFabricante>([](const cDPFabricante& d) { return d.DPPessoa()->Telefone(); })},
                           }) {}

// Defined here because destroying the unique_ptr needs the complete controller type, which the
// header only forward-declares.
consulta_fabricante::~consulta_fabricante() = default;

cCtrlConsultaFamilia& consulta_fabricante::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaFabricante>();
    return *ctrl_;
}

// Null or an object of another type leaves the opener's object in place.
void consulta_fabricante::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<cDPFabricante>(objeto)) DPFabricante = d;
}
