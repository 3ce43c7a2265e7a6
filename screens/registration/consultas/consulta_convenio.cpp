/*
 * Looks up agreement holders and hands back the chosen one through DPConveniado. The base class
 * drives the search and the grid, while this class supplies the columns, the controller and a row
 * key made of two codes.
 */
#include <screens/registration/consultas/consulta_convenio.h>

#include <controllers/consultas/cCtrlConsultaConvenio.h>
#include <domain/pessoas/cDPConveniado.h>

#include <string>

consulta_convenio::consulta_convenio()
    : cTelaConsultaFamilia("consulta_convenio", "Consulta Convênio",
                           cTelaConsultaFamilia::Opcoes{.gradeDepois = true, .abreCampo = true, .abreCriterio = true, .semNovoEditar = true},
                           {
        {"Código", "Codigo", 100, true,
         Celula<cDPConveniado>([](const cDPConveniado& d) { return std::to_string(d.IDEmpConveniada); })},
        {"Emp.Conveniada", "", 300, false, Celula<cDPConveniado>([](const cDPConveniado& d) { return d.NomeEmpConveniada; })},
        {"Func.Conv.", "", 100, true,
         Celula<cDPConveniado>([](const cDPConveniado& d) { return std::to_string(d.CodigoFuncConveniado); })},
        {"Conveniado", "", 500, false, Celula<cDPConveniado>([](const cDPConveniado& d) { return d.NomeFuncConveniado; })},
                           }) {}

consulta_convenio::~consulta_convenio() = default;

cCtrlConsultaFamilia& consulta_convenio::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaConvenio>();
    return *ctrl_;
}

void consulta_convenio::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<cDPConveniado>(objeto)) DPConveniado = d;
}

// Company 12 and employee 345 give the key "12345", with no separator and the company first. The
// columns are found by the key "Codigo" and the caption "Func.Conv.", so renaming either in the
// constructor must be repeated here.
std::string consulta_convenio::ChaveDaLinha(int linha) const {
    return grdOutlook.CellText(linha, grdOutlook.ColumnIndex("Codigo")) +
           grdOutlook.CellText(linha, grdOutlook.ColumnIndex("Func.Conv."));
}
