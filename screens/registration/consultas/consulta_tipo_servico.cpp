#include <screens/registration/consultas/consulta_tipo_servico.h>

#include <controllers/cadastros/cCtrlTipoServico.h>
#include <domain/faturamento/cDPTipoServico.h>

consulta_tipo_servico::consulta_tipo_servico()
    : cTelaConsultaFiltro("consulta_tipo_servico", "Consulta - Tipo Serviço",
                          {.filtros = {"Código", "Descrição"},
                           .colunas = {{"Código Serviço", 2000}, {"Descrição", 7500}}}) {
    ulblForm.SetCaption("Consulta - Lista Serviço");
}

consulta_tipo_servico::~consulta_tipo_servico() = default;

void consulta_tipo_servico::Form_Unload(int&) { ctrl_.reset(); }

std::shared_ptr<rt::Collection> consulta_tipo_servico::Busca(const std::string& filtro, const std::string& condicao,
                                                             int32_t limite) {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlTipoServico>();
    return ctrl_->ObtenhaListaServico(filtro, condicao, limite);
}

std::vector<std::string> consulta_tipo_servico::Linha(const rt::Object& objeto) const {
    const auto& t = dynamic_cast<const cDPTipoServico&>(objeto);
    return {std::to_string(t.Codigo), t.CodigoListaServico, t.Descricao};
}

void consulta_tipo_servico::NovaSaida() { DPTipoServico = std::make_shared<cDPTipoServico>(); }

void consulta_tipo_servico::TomaLinha(int32_t codigo, const std::string& segunda, const std::string& descricao) {
    DPTipoServico = std::make_shared<cDPTipoServico>();
    DPTipoServico->Codigo = codigo;
    DPTipoServico->CodigoListaServico = segunda;
    DPTipoServico->Descricao = descricao;
}
