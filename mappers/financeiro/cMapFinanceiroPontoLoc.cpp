#include <mappers/financeiro/cMapFinanceiroPontoLoc.h>

#include <mappers/frame/ColunasSql.h>

#include <domain/financeiro/cDPFinanceiro.h>

// Made only by the title mapper, never by ProgID: no registration.

cMapFinanceiroPontoLoc::cMapFinanceiroPontoLoc() : cMapeador("cMapFinanceiroPontoLoc", Nivel::Proprio) {}

bool cMapFinanceiroPontoLoc::PersisteDadosnaTabela(const std::shared_ptr<cDPFinanceiro>& DPFinanceiro) {
    return Protege("PersisteDadosnaTabela", false, [&] {
        const auto& titulo = prop::Definido(DPFinanceiro);
        // A link that could not be removed fails the title: the save is
        // rolled back instead of keeping the old rental point.
        if (!Excuir(DPFinanceiro)) return false;
        const auto ponto = titulo.DPPontoLocacao();
        if (ponto->Identificador <= 0) return true;
        const int32_t empresa = titulo.DPEmpresa()->Codigo;
        ColunasSql c;
        c.Numero("pk_empresa", empresa)
            .Numero("fk_financeiro", titulo.IDFinanceiro)
            .Numero("fk_pontolocacao", ponto->Identificador)
            .Numero("tipo_movimento", ponto->TipoMovimento);
        return Gerente().InserirRecordset("tb_financeiro_pontolocacao", c.Colunas(), c.Valores(), empresa, false);
    });
}

bool cMapFinanceiroPontoLoc::Excuir(const std::shared_ptr<cDPFinanceiro>& DPFinanceiro) {
    return Protege("Excuir", false, [&] {
        const auto& titulo = prop::Definido(DPFinanceiro);
        const int32_t empresa = titulo.DPEmpresa()->Codigo;
        const std::string condicao = Utl().sqlNumero("", 2, "fk_financeiro = ", titulo.IDFinanceiro) +
                                     Utl().sqlNumero("", 2, " AND pk_empresa = ", empresa);
        // DeleteSintetico answers False only when the statement failed.
        return Gerente().DeleteSintetico("tb_financeiro_pontolocacao", condicao, empresa, false, false);
    });
}
