/*
 * Looks up clients and hands back the chosen one through DPCliente. The base class drives the
 * search and the grid, while this class supplies the columns, the controller and the sort rule of
 * the code column.
 */
#include <screens/registration/consultas/consulta_cliente.h>

#include <controllers/consultas/cCtrlConsultaCliente.h>
#include <domain/pessoas/cDPCliente.h>

#include <string>

// Apart from the code, the cells read through DPPessoa(), and the city through DPCidade() as well.
// Neither pointer is tested, so both must be non-null for each client listed.
consulta_cliente::consulta_cliente()
    : cTelaConsultaFamilia("consulta_cliente", "Consulta Cliente", cTelaConsultaFamilia::Opcoes{},
                           {
        {"Código", "Codigo", 70, true, Celula<cDPCliente>([](const cDPCliente& d) { return std::to_string(d.Codigo); })},
        {"Razão Social", "", 200, false,
         Celula<cDPCliente>([](const cDPCliente& d) { return d.DPPessoa()->RazaoSocial; })},
        {"Nome Fantasia", "", 200, false,
         Celula<cDPCliente>([](const cDPCliente& d) { return d.DPPessoa()->NomeFantasia; })},
        {"Cidade", "", 150, false,
         Celula<cDPCliente>([](const cDPCliente& d) { return d.DPPessoa()->DPCidade()->Descricao; })},
        {"CNPJ", "", 100, false, Celula<cDPCliente>([](const cDPCliente& d) { return d.DPPessoa()->CNPJ(); })},
        {"Bairro", "", 100, false, Celula<cDPCliente>([](const cDPCliente& d) { return d.DPPessoa()->Bairro; })},
        {"Telefone", "", 100, false,
         Celula<cDPCliente>([](const cDPCliente& d) { return d.DPPessoa()->Telefone(); })},
                           }) {}

consulta_cliente::~consulta_cliente() = default;

// The cells hold text, and as text "10" would sort before "9". The column is found by its key
// "Codigo", not its caption "Código", so the key here must match the constructor's.
void consulta_cliente::Form_Load() {
    cTelaConsultaFamilia::Form_Load();
    // Codes are compared as numbers, so 9 comes before 10.
    if (grdOutlook.HasColumn("Codigo"))
        grdOutlook.SetColumnSortType(grdOutlook.ColumnIndex("Codigo"), ui::SortType::Numeric);
}

cCtrlConsultaFamilia& consulta_cliente::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaCliente>();
    return *ctrl_;
}

void consulta_cliente::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<cDPCliente>(objeto)) DPCliente = d;
}
