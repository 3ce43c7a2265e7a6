#include <mappers/movimentacao/cMapTransportes.h>

#include <mappers/frame/ChaveDaLoja.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/movimentacao/cDPTransportes.h>

cMapTransportes::cMapTransportes() : cMapeador("cMapTransportes", Nivel::Proprio) {}

bool cMapTransportes::PersisteDadosTransportes(const std::shared_ptr<cDPTransportes>& cDPTransportes, bool bolAlterar) {
    return Protege("PersisteDadosTransportes", false, [&] {
        auto& transporte = prop::Definido(cDPTransportes);
        const int32_t empresa = prop::Definido(transporte.Empresa).Codigo;
        ColunasSql valores;
        valores.Valor("valor_frete", transporte.ValorFrete)
            .Valor("valor_seguro", transporte.ValorSeguro)
            .Valor("valor_conhecimento_frete", transporte.ValorConhecimentoFrete)
            .Valor("valor_icms_conhecimento_frete", transporte.ValorICMSConhecimentoFrete)
            .CodigoOuNulo("fk_transportadora", transporte.Transportadora()->Codigo)
            .Numero("tipo_frete", transporte.TipoFrete);
        if (transporte.Identificador > 0 && bolAlterar)
            return Gerente().AlterarRecordset("tb_transporte", valores.Atribuicoes(),
                                              "pk_transporte = " + std::to_string(transporte.Identificador) +
                                                  " AND fk_empresa = " + std::to_string(empresa),
                                              empresa, false);
        transporte.Identificador = ProximaChaveDaLoja(Gerente(), Utl(), "tb_transporte_pk_transporte_seq");
        ColunasSql c;
        c.Numero("pk_transporte", transporte.Identificador).Numero("fk_empresa", empresa);
        return Gerente().InserirRecordset("tb_transporte", c.Colunas() + ", " + valores.Colunas(),
                                          c.Valores() + ", " + valores.Valores(), empresa, false);
    });
}

bool cMapTransportes::ExcluirDadosTransporte(const std::shared_ptr<cDPTransportes>& cDPTransportes) {
    return Protege("ExcluirDadosTransporte", false, [&] {
        auto& transporte = prop::Definido(cDPTransportes);
        const int32_t empresa = prop::Definido(transporte.Empresa).Codigo;
        return Gerente().DeleteSintetico("tb_transporte",
                                         "pk_transporte = " + std::to_string(transporte.Identificador) +
                                             " AND fk_empresa = " + std::to_string(empresa),
                                         empresa, false, false);
    });
}
