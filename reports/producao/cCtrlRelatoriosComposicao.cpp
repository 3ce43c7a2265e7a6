/*
 * Takes the filters and the company through the mapper to the layout in a single guarded call, so
 * an error raised on the way ends in the report of ProtegeChamada and the caller still gets its
 * answer.
 */
#include <reports/producao/cCtrlRelatoriosComposicao.h>
#include <reports/producao/ar_ComposicaoProduto.h>

#include <com/Registry.h>
#include <core/ProtegeChamada.h>
#include <domain/interfaces/cIMapRelatoriosComposicaoProduto.h>
#include <domain/producao/cDPComposicaoProducao.h>

#include <report/Viewer.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlRelatoriosComposicao, "Gastiq.cCtrlRelatoriosComposicao");

bool cCtrlRelatoriosComposicao::ImprimeActive(std::shared_ptr<cDPComposicaoDados>& DPFiltros,
                                              std::shared_ptr<cDPEmpresas>& DPEmpresa) {
    ProtegeChamada(" cCtrlRelatoriosComposicao - ImprimeActive", [&] {
        if (!criador_) criador_ = std::make_unique<cCrdRelatorios>();
        if (!mapa_) mapa_ = criador_->CrieMapRelatoriosComposicaoProduto();
        // Stops before the empty pointer is used; mapa_ stays empty, so the next call asks the
        // creator again.
        if (!mapa_) rt::Raise(rt::errnum::ObjectNotSet);
        auto resultado = mapa_->ObterRelatorioComposicaoProduto(DPFiltros, DPEmpresa);
        if (!resultado) return;  // the mapper has said why
        auto layout = rpt::DefaultInstance<ar_ComposicaoProduto>();
        layout->cDPComposicaoProducao = resultado;
        rpt::Show(layout, ui::Modality::Modal);
    });
    return false;
}
