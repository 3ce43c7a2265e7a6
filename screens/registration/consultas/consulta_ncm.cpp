#include <screens/registration/consultas/consulta_ncm.h>

#include <controllers/cadastros/cCtrlCadastroNCM.h>
#include <domain/faturamento/cDPNCM.h>

consulta_ncm::consulta_ncm()
    : cTelaConsultaFiltro("consulta_ncm", "Consulta - NCM",
                          {.filtros = {"NCM", "Descrição"}, .colunas = {{"NCM", 2000}, {"Descrição", 7500}}}) {}

consulta_ncm::~consulta_ncm() = default;

void consulta_ncm::Form_Unload(int&) { ctrl_.reset(); }

std::shared_ptr<rt::Collection> consulta_ncm::Busca(const std::string& filtro, const std::string& condicao,
                                                    int32_t limite) {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroNCM>();
    return ctrl_->ObtenhaNCM(filtro, condicao, limite);
}

std::vector<std::string> consulta_ncm::Linha(const rt::Object& objeto) const {
    const auto& n = dynamic_cast<const cDPNCM&>(objeto);
    return {std::to_string(n.Codigo), n.NCM, n.Descricao};
}

void consulta_ncm::NovaSaida() { dpNCM = std::make_shared<cDPNCM>(); }

void consulta_ncm::TomaLinha(int32_t codigo, const std::string& segunda, const std::string& descricao) {
    dpNCM = std::make_shared<cDPNCM>();
    dpNCM->Codigo = codigo;
    dpNCM->NCM = segunda;
    dpNCM->Descricao = descricao;
}
