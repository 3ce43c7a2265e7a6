#include <mappers/financeiro/cMapBanco.h>

#include <mappers/frame/Campos.h>

#include <domain/cadastros/cDPBanco.h>
#include <domain/financeiro/cDPContaCorrente.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPTaxasFinanceiras.h>
#include <domain/financeiro/dtoParcelamentoBaixaPagar.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapBanco, "Jarnel.cMapBanco");

cMapBanco::cMapBanco() : cMapeador("cMapBanco", Nivel::Proprio) {}

bool cMapBanco::ObtenhaDadosFinanceira(std::shared_ptr<rt::Collection>& colColecao, int32_t lngCodigo,
                                       int32_t lngCodBanco) {
    return Protege("cIMapBancos_ObtenhaDadosFinanceira", false, [&] {
        std::string onde;
        if (lngCodigo > 0) onde = Utl().sqlNumero("", 2, "pk_codigo = ", lngCodigo);
        else if (lngCodBanco > 0) onde = Utl().sqlNumero("", 2, "codigo = ", lngCodBanco);
        else onde = "pk_codigo > 0";
        // Each store keeps its own rates for a holder: the lists are the
        // logged-in store's (one row asked by its key stays that row).
        if (lngCodigo <= 0) onde += Utl().sqlNumero("", 2, " AND empresa = ", EmpresaLogada());
        auto rs = Consulta("SELECT FI.* FROM financeira FI WHERE " + onde + " ORDER BY pk_codigo");
        if (!rs) return false;
        if (!colColecao) colColecao = std::make_shared<rt::Collection>();
        bool achou = false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto taxa = std::make_shared<cDPTaxasFinanceiras>();
            taxa->Codigo = campo::Longo(*rs, "pk_codigo");
            taxa->Empresa = campo::Longo(*rs, "empresa");
            taxa->FKBanco = campo::Longo(*rs, "codigo");
            taxa->Indice = campo::Moeda(*rs, "indice");
            taxa->Parcelas = campo::Longo(*rs, "parcelas");
            taxa->Tac = campo::Moeda(*rs, "tac");
            taxa->Taxa = campo::Moeda(*rs, "taxas");
            taxa->Prazo = campo::Longo(*rs, "prazo");
            colColecao->Add(rt::Variant(rt::ObjectPtr(taxa)), rt::Variant(std::to_string(taxa->Codigo)));
            achou = true;
        }
        rs->Close();
        return achou;
    });
}

void cMapBanco::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                      std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("cIMapBancos_PreencheComboPesquisa", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Nome", "BC.nome", "banco", eTipodeDados::Alfanumerico},
                        {"Código", "BC.codigo", "banco", eTipodeDados::Numerico}});
        return 0;
    });
}

bool cMapBanco::ObtemDadosPortador(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("cIMapBancos_ObtemDadosPortador", false, [&] {
        auto& dto = *dtoTelaConsulta;
        auto condicao = CondicaoDaConsulta(dto, "BC.codigo");
        int32_t posicao = 0;
        return PreencheColecao("SELECT BC.* FROM banco BC", condicao, "BC.codigo",
                                *dto.colecao(), [&](ado::Recordset& rs, std::string& chave) {
                                    auto portador = std::make_shared<cDPPortador>();
                                    portador->Codigo = campo::Longo(rs, "codigo");
                                    portador->NomeBanco = campo::Texto(rs, "nome");
                                    portador->ContaContabil = campo::Texto(rs, "conta_contabil");
                                    const rt::Variant boleto = rs("fk_configuracao_boleto");
                                    if (!boleto.IsNull()) portador->CodigoConfiguracaoBoleto = rt::CLng(boleto);
                                    chave = std::to_string(++posicao);
                                    return rt::ObjectPtr(portador);
                                });
    });
}

std::shared_ptr<cDPPortador> cMapBanco::ObterPortadorPadrao() {
    return Protege("cIMapBancos_ObterPortadorPadrao", std::shared_ptr<cDPPortador>(),
                   [&]() -> std::shared_ptr<cDPPortador> {
                       auto rs = Consulta("SELECT codigo, nome FROM banco WHERE portador_padrao = 1");
                       if (!rs) return nullptr;
                       if (rs->Eof()) {
                           rs->Close();
                           return nullptr;
                       }
                       auto portador = std::make_shared<cDPPortador>();
                       portador->Codigo = campo::Longo(*rs, "codigo");
                       portador->NomeBanco = campo::Texto(*rs, "nome");
                       rs->Close();
                       return portador;
                   });
}

std::shared_ptr<cDPContaCorrente> cMapBanco::ObterDadosContaCorrente(
    std::shared_ptr<dtoParcelamentoBaixaPagar>& dtoParcelamento) {
    return Protege("cIMapBancos_ObterDadosContaCorrente", std::shared_ptr<cDPContaCorrente>(),
                   [&]() -> std::shared_ptr<cDPContaCorrente> {
                       auto conta = std::make_shared<cDPContaCorrente>();
                       if (!dtoParcelamento) return conta;
                       auto rs = Consulta(
                           Utl().sqlNumero("SELECT tbc.codigo AS codigo_banco, tbc.nome AS nome_banco, tcc.* FROM "
                                           "tb_banco tbc INNER JOIN tb_conta_corrente tcc ON tbc.pk_banco = "
                                           "tcc.fk_banco INNER JOIN banco bnc ON bnc.fk_conta_corrente = "
                                           "tcc.pk_conta_corrente WHERE ",
                                           2, "bnc.codigo = ", rt::Variant(int32_t{dtoParcelamento->CodigoPortador})) +
                           " ORDER BY bnc.codigo");
                       if (!rs) return nullptr;
                       if (!rs->Eof()) {
                           auto banco = conta->DPBanco();
                           banco->CodigoBanco = static_cast<int16_t>(campo::Longo(*rs, "codigo_banco"));
                           banco->NomeBanco = campo::Texto(*rs, "nome_banco");
                           conta->ContaCorrente = campo::Texto(*rs, "conta_corrente");
                           conta->DvContaCorrente = campo::Texto(*rs, "dv_conta_corrente");
                           conta->NomeAgencia = campo::Texto(*rs, "nome_agencia");
                           conta->NumeroAgencia = campo::Texto(*rs, "numero_agencia");
                           conta->DvAgencia = campo::Texto(*rs, "dv_agencia");
                       }
                       rs->Close();
                       return conta;
                   });
}
