/*
 * Checks the list of codes against the filter mode, fetches the grid stock and shows it in the
 * shared ar_EstoqueGrades layout. ImprimeActive first asks VerificaLista for a refusal text; any
 * text ends the call before a service is created. After that the map service, made on first use
 * and kept in the object, answers the analytic or the synthetic data. The layout is filled from
 * that answer and from the screen's own arguments, and goes on view only if its lines were read
 * through to the end.
 */
#include <reports/estoque/cCtrlRelatoriosGrade.h>
#include <reports/estoque/ar_EstoqueGrades.h>

#include <com/Registry.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/estoque/cDPEstoqueGrade.h>
#include <domain/interfaces/cIMapRelatoriosEstoquePorGrade.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlRelatoriosGrade, "Gastiq.cCtrlRelatoriosGrade");

std::string cCtrlRelatoriosGrade::VerificaLista(const std::string& strFiltros, const std::string& TabelaFiltro,
                                                const rt::Collection* colProdutos) {
    const int32_t itens = colProdutos ? colProdutos->Count() : 0;
    // A range needs exactly two codes. Both counts are tested first because Item(1) and Item(2),
    // counted from one, are read right after.
    if (strFiltros == "INIFIN") {
        if (itens > 2) return "Apenas Dois produtos podem ser selecionados!";
        if (itens < 2) return "A lista deve ter pelo menos 2 itens ";
        // Equal codes are refused only for the tables "PRT" and "GRP". Codes "5" and "5" under
        // "PRT" give the product message, while under another table they pass.
        if (rt::CStr(colProdutos->Item(rt::Variant(int32_t{1}))) != rt::CStr(colProdutos->Item(rt::Variant(int32_t{2}))))
            return {};
        if (TabelaFiltro == "PRT") return "Os códigos dos Produtos devem ser diferentes!";
        if (TabelaFiltro == "GRP") return "Os códigos dos Grupos de Produtos devem ser diferentes!";
        return {};
    }
    if (strFiltros == "TODOS") return itens == 0 ? std::string() : "Não Devem existir produtos selecionados na lista!";
    return itens > 0 ? std::string() : "Preencha a lista para continuar";
}

rt::Variant cCtrlRelatoriosGrade::ImprimeActive(rt::Date& dtDataRelatorio, std::string& strOrdem,
                                                uint8_t& chkAnalitico, std::string& strNomeempresa,
                                                std::shared_ptr<cDPEmpresas>& DPEmpresas, uint8_t& optReferencia,
                                                std::string& TabelaFiltro, std::string& strMostraPreco,
                                                std::string& strEstoque, std::string& strFiltros,
                                                std::shared_ptr<rt::Collection>& colProdutos,
                                                std::string& strFiltrosTela) {
    ProtegeChamada(" cCtrlRelatoriosGrade - ImprimeActive", [&] {
        const std::string recusa = VerificaLista(strFiltros, TabelaFiltro, colProdutos.get());
        if (!recusa.empty()) {
            cErros().Alerta(recusa, 0);
            return;
        }
        // Both members are filled only while empty, so a creation that gave no service is tried
        // again on the next call.
        if (!criador_) criador_ = std::make_unique<cCrdRelatorios>();
        if (!mapa_) mapa_ = criador_->CrieMapRelatoriosEstoquePorGrade();
        if (!mapa_) rt::Raise(rt::errnum::ObjectNotSet);
        auto estoque =
            chkAnalitico != 0
                ? mapa_->ObterRelatorioAnaliticoEstoquePorGradeEmFluxo(dtDataRelatorio, strOrdem, strMostraPreco,
                                                                       strNomeempresa, DPEmpresas, TabelaFiltro,
                                                                       strEstoque, strFiltros, colProdutos)
                : mapa_->ObterRelatorioEstoquePorGradeEmFluxo(dtDataRelatorio, strOrdem, strNomeempresa, DPEmpresas,
                                                              TabelaFiltro, strEstoque, strFiltros, colProdutos);
        // This instance is shared between calls, so each field below is set on every print; one
        // left out would keep the previous report's value.
        auto layout = rpt::DefaultInstance<ar_EstoqueGrades>();
        layout->DPEstoqueGrade = estoque ? estoque : std::make_shared<cDPEstoqueGrade>();
        layout->strFiltros = strFiltrosTela;
        layout->byReferencia = optReferencia;
        layout->strMostraPreco = strMostraPreco;
        layout->chkAnalitico = chkAnalitico;
        // Either form's lines stream as they print; lines that stopped
        // coming leave no preview.
        MostraSeInteiro(layout, [&] { return layout->LeituraInterrompida(); }, ui::Modality::Modal);
    });
    return {};
}
