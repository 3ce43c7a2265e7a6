#include <screens/registration/consultas/consulta_planocontas.h>

#include <controllers/consultas/cCtrlConsultaPlanoContas.h>
#include <core/cErros.h>
#include <domain/contabil/cDPPlanoConta.h>

#include <rt/Convert.h>

#include <string>

consulta_planocontas::consulta_planocontas()
    : cTelaConsultaFamilia("consulta_planocontas", "Consulta Plano de Contas",
                           cTelaConsultaFamilia::Opcoes{.colunaChave = "ID Conta", .colunaCodigo = 1},
                           {
        {"Conta", "", 130, false, Celula<::cDPPlanoConta>([](const ::cDPPlanoConta& d) { return d.ContaContabil; })},
        {"Conta Reduzida", "", 100, true,
         Celula<::cDPPlanoConta>([](const ::cDPPlanoConta& d) { return std::to_string(d.ContaReduzida); })},
        {"Descrição", "", 350, false, Celula<::cDPPlanoConta>([](const ::cDPPlanoConta& d) { return d.Descricao; })},
        {"ID Conta", "", 0, false, Celula<::cDPPlanoConta>([](const ::cDPPlanoConta& d) { return std::to_string(d.IDConta); })},
                           }) {
    ui::WindowLook janela = Window();
    janela.maxButton = true;
    janela.startUpPosition = 0;
    SetWindow(janela);
}

consulta_planocontas::~consulta_planocontas() = default;

cCtrlConsultaFamilia& consulta_planocontas::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaPlanoContas>();
    return *ctrl_;
}

void consulta_planocontas::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<::cDPPlanoConta>(objeto)) cDPPlanoConta = d;
}
