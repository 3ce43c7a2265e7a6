#include <controllers/consultas/cCtrlConsultaFamilia.h>

#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <creators/cCrdCadastros.h>
#include <domain/resultados/dtoTelasConsulta.h>

cCtrlConsultaFamilia::cCtrlConsultaFamilia(std::string classe) : classe_(std::move(classe)) {}

cCtrlConsultaFamilia::~cCtrlConsultaFamilia() = default;

cCrdCadastros& cCtrlConsultaFamilia::Criador() {
    if (!criador_) criador_ = std::make_unique<cCrdCadastros>();
    return *criador_;
}

void cCtrlConsultaFamilia::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                 std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    ProtegeChamada(classe_ + " - PreencheComboPesquisa", [&] {
        if (!colColecaoMetaDados) colColecaoMetaDados = std::make_shared<cColecaoMetaDados>();
        CamposDoMapeador(Criador(), colColecaoMetaDados, cDPMetaDado);
    });
}

bool cCtrlConsultaFamilia::AtualizaGrid(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                        std::vector<std::shared_ptr<cDPMetaDados>>&,
                                        std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                        const std::string& strCondicao) {
    try {
        if (!colColecaoMetaDados || !dtoTelaConsulta) return false;
        auto& pedido = *dtoTelaConsulta;
        std::shared_ptr<cCondicao> condicao;
        if (pedido.Criterio <= cColecaoMetaDados::Diferente)
            condicao = colColecaoMetaDados->CondicaoOpcao(pedido.IndexCampo, pedido.Criterio, strCondicao);
        if (auto extra = FiltroExtra()) condicao = cCondicao::E(condicao, extra);
        pedido.Condicao = condicao;
        return BuscaNoMapeador(Criador(), dtoTelaConsulta);
    } catch (const std::exception&) {
        RelataFalha(classe_ + " - AtualizaGrid", std::current_exception());
        return false;
    }
}

void cCtrlConsultaFamilia::RelataFalha(const std::string& origem, std::exception_ptr falha) {
    ReportaExcecao(origem, std::move(falha));
}
