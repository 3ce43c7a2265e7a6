/*
 * Stores, changes, deletes and searches the rows of tb_cnae_servico through cDPCNAE objects. The
 * three writes build their SQL pieces here and pass them to Gerente(), whose result is the answer.
 * ObterRegistros leaves the condition to BuscaPorCriterio, which works from the field list of
 * CamposPesquisa, and supplies the function that turns a row into an object.
 */
#include <mappers/tributacao/cMapCNAE.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/faturamento/cDPCNAE.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapCNAE, "Jarnel.cMapCNAE");

namespace {
constexpr const char* kTabela = "tb_cnae_servico";
}

cMapCNAE::cMapCNAE() : cMapeador("cMapCNAE", Nivel::Nenhum) {}

// Built once, on the first call, and shared by later ones. The labels are what strCampo is matched
// against in ObterRegistros, so renaming one changes what callers must pass.
const cColecaoMetaDados& cMapCNAE::CamposPesquisa() {
    static const cColecaoMetaDados campos = [] {
        cColecaoMetaDados c;
        c.Adicione("Código", "codigo_cnae", kTabela, eTipodeDados::Alfanumerico, 0);
        c.Adicione("Descrição", "descricao_atividade", kTabela, eTipodeDados::Alfanumerico, 1);
        return c;
    }();
    return campos;
}

// pk_cnae_servico is not among the columns sent, and dpCNAE->PKCodigo is not filled in afterwards:
// a caller that needs the new key has to look the row up.
bool cMapCNAE::InserirRegistro(std::shared_ptr<cDPCNAE>& dpCNAE) {
    return Protege("cIMapCNAE_InserirRegistro", false, [&] {
        ColunasSql c;
        c.Texto("codigo_cnae", dpCNAE->CodigoCNAE).Texto("descricao_atividade", dpCNAE->Descricao);
        return Gerente().InserirRecordset(kTabela, c.Colunas(), c.Valores(), EmpresaLogada(), false);
    });
}

// The row is found by PKCodigo, so CodigoCNAE itself can be changed; both text columns are
// rewritten, whichever of them differs.
bool cMapCNAE::AlterarRegistro(std::shared_ptr<cDPCNAE>& dpCNAE) {
    return Protege("cIMapCNAE_AlterarRegistro", false, [&] {
        ColunasSql c;
        c.Texto("codigo_cnae", dpCNAE->CodigoCNAE).Texto("descricao_atividade", dpCNAE->Descricao);
        return Gerente().AlterarRecordset(kTabela, c.Atribuicoes(), Igual("pk_cnae_servico", dpCNAE->PKCodigo)->Sql(),
                                          EmpresaLogada(), false);
    });
}

bool cMapCNAE::ExcluirRegistro(int32_t& lngCodigo) {
    return Protege("cIMapCNAE_ExcluirRegistro", false, [&] {
        return Gerente().DeleteSintetico(kTabela, Igual("pk_cnae_servico", lngCodigo)->Sql(), EmpresaLogada(), false,
                                         false);
    });
}

std::shared_ptr<rt::Collection> cMapCNAE::ObterRegistros(std::string& strCampo, std::string& strCriterio,
                                                         std::string& strFiltro) {
    return Protege("cIMapCNAE_ObterRegistros", std::shared_ptr<rt::Collection>(), [&] {
        // CNAE codes are text, so greater and less compare as text too: "10" comes before "9".
        cColecaoMetaDados::RegrasCriterio regras;
        regras.SensivelCaixa = true;
        regras.MaiorMenorComoTexto = true;
        return BuscaPorCriterio(CamposPesquisa(), strCampo, strCriterio, strFiltro, regras,
                                std::string("SELECT * FROM ") + kTabela, nullptr, "", [](ado::Recordset& rs) {
                                    auto c = std::make_shared<cDPCNAE>();
                                    c->PKCodigo = campo::Longo(rs, "pk_cnae_servico");
                                    c->CodigoCNAE = campo::Texto(rs, "codigo_cnae");
                                    c->Descricao = campo::Texto(rs, "descricao_atividade");
                                    return rt::ObjectPtr(c);
                                });
    });
}
