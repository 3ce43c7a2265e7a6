/*
 * Sets the family lookup up for employees, passing the opener's category to the controller and
 * keeping the employee of the row taken.
 */
#include <screens/registration/consultas/consulta_funcionario.h>

#include <controllers/consultas/cCtrlConsultaFuncionario.h>
#include <domain/pessoas/cDPFuncionario.h>

#include <string>

// The leading :: is needed throughout this class: its member cDPFuncionario has the same name as
// the type and hides it.
consulta_funcionario::consulta_funcionario()
    : cTelaConsultaFamilia("consulta_funcionario", "Consulta Funcionário",
                           cTelaConsultaFamilia::Opcoes{.gradeDepois = true, .focoNaCondicao = true, .semNovoEditar = true},
                           {
        {"Código", "Codigo", 100, true,
         Celula<::cDPFuncionario>([](const ::cDPFuncionario& d) { return std::to_string(d.Codigo); })},
        {"Descrição", "", 300, false,
         Celula<::cDPFuncionario>([](const ::cDPFuncionario& d) { return d.DPPessoa()->RazaoSocial; })},
        {"Cargo", "", 200, false, Celula<::cDPFuncionario>([](const ::cDPFuncionario& d) { return d.Cargo; })},
        {"Cidade", "", 200, false,
         Celula<::cDPFuncionario>([](const ::cDPFuncionario& d) { return d.DPPessoa()->DPCidade()->Descricao; })},
                           }) {}

consulta_funcionario::~consulta_funcionario() = default;

cCtrlConsultaFamilia& consulta_funcionario::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaFuncionario>();
    // Copied at each call because the controller outlives a search, and strCategoria may be set
    // again after it was created.
    ctrl_->strCategoria = strCategoria;
    return *ctrl_;
}

// The cast gives null for an empty or different object, and the opener's employee is then kept.
void consulta_funcionario::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<::cDPFuncionario>(objeto)) cDPFuncionario = d;
}
