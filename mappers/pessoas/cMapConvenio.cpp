/*
 * Looks up agreement members in cadastro_conveniado, either as a list for a screen or as one
 * member found by code. The single fill reuses the list lookup: it builds a dto from the member
 * code, runs the query and takes the first row, so the ordering by company name decides which row
 * that is. The search-field list relies on the alias CC of that same query.
 */
#include <mappers/pessoas/cMapConvenio.h>

#include <mappers/frame/Campos.h>

#include <domain/pessoas/cDPConveniado.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapConvenio, "Jarnel.cMapConvenio");

cMapConvenio::cMapConvenio() : cMapeador("cMapConvenio", Nivel::Proprio) {}

bool cMapConvenio::ObtemDadosConvenio(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("cIMapCadConveniado_ObtemDadosConvenio", false, [&] {
        auto& dto = *dtoTelaConsulta;
        auto condicao = CondicaoDaConsulta(dto, "CC.codigo_cliente");
        // PreencheDPConvenio depends on this ordering; another order column would change which
        // company it picks for a member of several.
        return PreencheColecao(
            "SELECT CC.* FROM cadastro_conveniado CC", condicao, "nome_convenio",
            *dto.colecao(), [&](ado::Recordset& rs, std::string& chave) {
                auto membro = std::make_shared<cDPConveniado>();
                membro->IDEmpConveniada = campo::Longo(rs, "codigo");
                membro->NomeEmpConveniada = campo::Texto(rs, "nome_convenio");
                membro->CodigoFuncConveniado = campo::Longo(rs, "codigo_cliente");
                membro->NomeFuncConveniado = campo::Texto(rs, "nome_cliente");
                membro->Inativo = static_cast<uint8_t>(campo::Longo(rs, "inativo"));
                // The member code alone would repeat for someone registered with two companies, so
                // the company code goes in front of it.
                chave = std::to_string(membro->IDEmpConveniada) + std::to_string(membro->CodigoFuncConveniado);
                return rt::ObjectPtr(membro);
            });
    });
}

void cMapConvenio::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                         std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("cIMapCadConveniado_PreencheComboPesquisa", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Empresa Conveniada", "CC.nome_convenio", "cadastro_conveniado", eTipodeDados::Alfanumerico},
                        {"Func.Conveniado", "CC.nome_cliente", "cadastro_conveniado", eTipodeDados::Alfanumerico},
                        {"Código do Conveniado", "CC.codigo_cliente", "cadastro_conveniado",
                         eTipodeDados::Numerico}});
        return 0;
    });
}

// On success the caller's pointer is moved to a new object and the old one is not altered; on
// false the pointer stays as it was.
bool cMapConvenio::PreencheDPConvenio(std::shared_ptr<cDPConveniado>& DPConvenio, bool bolBuscaInativo) {
    return Protege("cIMapCadConveniado_PreencheDPConvenio", false, [&] {
        if (!DPConvenio) return false;
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Codigo = std::to_string(DPConvenio->CodigoFuncConveniado);
        dto->BuscaInativos = bolBuscaInativo;
        if (!ObtemDadosConvenio(dto)) return false;
        auto colecao = dto->colecao();
        // A code of 0 lists every member: that is no member of its own.
        if (DPConvenio->CodigoFuncConveniado <= 0 || colecao->Count() == 0) return false;
        // The number 1 in the Variant asks for the first position, not for a member whose key is
        // the text "1".
        DPConvenio = colecao->ItemAs<cDPConveniado>(rt::Variant(int32_t{1}));
        return true;
    });
}
