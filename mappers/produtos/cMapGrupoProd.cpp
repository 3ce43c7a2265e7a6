#include <mappers/produtos/cMapGrupoProd.h>

#include <domain/produtos/cDPGrupo.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cMapGrupoProd, "Jarnel.cMapGrupoProd");

namespace {
const std::vector<cMapeador::CampoPesquisa>& Campos() {
    static const std::vector<cMapeador::CampoPesquisa> campos = {
        {"Nome", "GP.nome", "grupo", eTipodeDados::Alfanumerico},
        {"Código", "GP.codigo", "grupo", eTipodeDados::Alfanumerico}};
    return campos;
}
} // namespace

cMapGrupoProd::cMapGrupoProd() : cMapeador("cMapGrupoProd", Nivel::Proprio) {}

bool cMapGrupoProd::ObtemDadosGrupo(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, uint8_t bytStatus) {
    return Protege("cIMapGrupoProd_ObtemDadosGrupo", false, [&] {
        auto& dto = *dtoTelaConsulta;
        std::shared_ptr<cCondicao> condicao;
        if (rt::Val(dto.Codigo) > 0) {
            // The code is text of digits: compared as the text given, so
            // "002000" keeps its zeros.
            condicao = cColecaoMetaDados::CondicaoFixa("GP.codigo", cCondicao::Operador::Igual,
                                                       cCondicao::Comparacao::Texto, rt::Trim(dto.Codigo));
        } else if (!dto.Condicao || dto.Condicao->Vazia()) {
            condicao = cCondicao::E(cColecaoMetaDados::CondicaoFixa("GP.empresa", cCondicao::Operador::Maior,
                                                                    cCondicao::Comparacao::Numero, "0"),
                                    dto.Condicao);
        } else {
            ExigeColunasProprias(*dto.Condicao, Campos(), {"GP.empresa", "GP.status"});
            condicao = dto.Condicao;
        }
        if (!condicao) return false;
        if (bytStatus != 0)
            condicao = cCondicao::E(condicao, cColecaoMetaDados::CondicaoFixa("GP.status", cCondicao::Operador::Igual,
                                                                              cCondicao::Comparacao::Numero,
                                                                              std::to_string(bytStatus)));
        dto.Condicao = condicao;
        auto rs = Consulta("SELECT * FROM grupo GP WHERE " + condicao->Sql() + " ORDER BY GP.codigo");
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        auto colecao = dto.colecao();
        for (; !rs->Eof(); rs->MoveNext()) {
            auto grupo = std::make_shared<cDPGrupo>();
            grupo->Codigo = rt::CStr(Utl().TrataNulos((*rs)("codigo"), false));
            grupo->Nome = rt::CStr(Utl().TrataNulos((*rs)("nome"), false));
            grupo->Status = rt::CByte(Utl().TrataNulos((*rs)("status"), false));
            grupo->Empresa = rt::CLng(Utl().TrataNulos((*rs)("empresa"), false));
            colecao->Add(rt::Variant(rt::ObjectPtr(grupo)), rt::Variant(grupo->Codigo));  // a repeated code raises
        }
        rs->Close();
        return true;
    });
}

void cMapGrupoProd::PreencheComboPesquisaGrupoProd(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                   std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("cIMapGrupoProd_PreencheComboPesquisaGrupoProd", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado, Campos());
        return 0;
    });
}

bool cMapGrupoProd::VerificarExistenciaGrupo(std::string& strCodigo) {
    return Protege("cIMapGrupoProd_VerificarExistenciaGrupo", false, [&] {
        auto rs = Consulta(Utl().sqlTexto("SELECT * FROM grupo WHERE ", 2, "codigo = ", strCodigo));
        if (!rs) return false;
        const bool existe = rs->RecordCount() > 0;
        rs->Close();
        return existe;
    });
}
