/*
 * Keeps the brand table: insert, change, delete, one read by key and a search by field and
 * criterion. Each operation on the table runs its body inside Protege, which is given the value to
 * answer when the body fails, so a raise ends as False or as nothing. The search takes its fields
 * from CamposPesquisa and builds one cDPMarca per row; the writes build their SQL pieces with
 * Utl() and hand them to Gerente(). Nothing is kept between calls apart from the fixed field list.
 */
#include <mappers/produtos/cMapMarca.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapMarca, "Jarnel.cMapMarca");

namespace {
constexpr const char* kTabelaMarca = "tb_marca";
}

cMapMarca::cMapMarca() : cMapeador("cMapMarca", Nivel::Nenhum) {}

// Built once, on the first call, and shared by later ones. The first text of an entry is the name
// ObterMarcas expects in strCampo and the second is its column, so renaming the first breaks the
// callers that pass it.
const cColecaoMetaDados& cMapMarca::CamposPesquisa() {
    static const cColecaoMetaDados campos = [] {
        cColecaoMetaDados c;
        c.Adicione("Código", "pk_marca", "Marca", eTipodeDados::Numerico, 0);
        c.Adicione("Descrição", "descricao", "Marca", eTipodeDados::Alfanumerico, 1);
        return c;
    }();
    return campos;
}

bool cMapMarca::InserirMarca(std::string& strDescricao) {
    return Protege("cIMapMarca_InserirMarca", false, [&] {
        // The next code and the insert in one unit, so that no other
        // workstation takes the same code in between.
        TransacaoPersistencia transacao(Gerente());
        const int32_t codigo = ProximoCodigo(kTabelaMarca, "pk_marca");
        // The values must follow the column list of the insert: for code 7, the number and its
        // comma come first, then sqlTexto1 appends the description. inativo is not in that list,
        // so a new row gets the column's default.
        std::string valores = Utl().sqlNumero("", 1, ", ", codigo);
        Utl().sqlTexto1(valores, 1, "", strDescricao);
        // Leaving here skips Confirma, so the unit stays unconfirmed.
        if (!Gerente().InserirRecordset(kTabelaMarca, "pk_marca, descricao", valores, EmpresaLogada(), false)) return false;
        transacao.Confirma();
        return true;
    });
}

bool cMapMarca::AlterarMarca(int32_t& lngCodigo, std::string& strDescricao, int32_t& lngInativo) {
    return Protege("cIMapMarca_AlterarMarca", false, [&] {
        // Both columns are written on each call: a caller that changes only the description must
        // still pass the brand's current lngInativo.
        std::string campos = Utl().sqlTexto("", 2, "descricao = ", strDescricao);
        Utl().sqlNumero1(campos, 2, ", inativo = ", lngInativo);
        return Gerente().AlterarRecordset(kTabelaMarca, campos, Utl().sqlNumero("", 2, "pk_marca = ", lngCodigo),
                                          EmpresaLogada(), false);
    });
}

bool cMapMarca::ExcluirMarca(int32_t& lngCodigo) {
    return Protege("cIMapMarca_ExcluirMarca", false, [&] {
        return Gerente().DeleteSintetico(kTabelaMarca, Utl().sqlNumero("", 2, "pk_marca = ", lngCodigo), EmpresaLogada(),
                                         false, false);
    });
}

std::shared_ptr<rt::Collection> cMapMarca::ObterMarcas(std::string& strCampo, std::string& strCriterio,
                                                       std::string& strFiltro, std::string& strInativo) {
    return Protege("cIMapMarca_ObterMarcas", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        // Only the exact texts "0" and "1" pass, checked before the text becomes a numeric
        // condition. The raise stays inside Protege, so the caller gets nothing.
        if (strInativo != "0" && strInativo != "1")
            rt::Raise(rt::errnum::InvalidProcedureCall, "Situação de marca inválida: " + strInativo);
        cColecaoMetaDados::RegrasCriterio regras;
        regras.Igual = cColecaoMetaDados::RegrasCriterio::IgualNumerico::SoCodigo;
        auto ativo = cColecaoMetaDados::CondicaoFixa("inativo", cCondicao::Operador::Igual,
                                                     cCondicao::Comparacao::Numero, strInativo);
        return BuscaPorCriterio(CamposPesquisa(), strCampo, strCriterio, strFiltro, regras, "SELECT * FROM tb_marca",
                                ativo, "pk_marca", [&](ado::Recordset& rs) {
                                    auto marca = std::make_shared<cDPMarca>();
                                    marca->Codigo = rt::CLng(rs("pk_marca"));
                                    marca->Descricao = rt::CStr(Utl().TrataNulos(rs("descricao"), false));
                                    marca->Inativo = rt::CLng(Utl().TrataNulos(rs("inativo"), false));
                                    return rt::ObjectPtr(marca);
                                });
    });
}

std::shared_ptr<cDPMarca> cMapMarca::ObterMarca(int32_t& lngCodigo) {
    return Protege("cIMapMarca_ObterMarca", std::shared_ptr<cDPMarca>(), [&]() -> std::shared_ptr<cDPMarca> {
        // Three outcomes: nothing when there is no recordset, an unfilled brand after the message
        // when no row has the key, the filled brand otherwise. The key is the only filter.
        auto rs = Consulta(Utl().sqlNumero("SELECT * FROM tb_marca WHERE ", 2, "pk_marca = ", lngCodigo));
        if (!rs) return nullptr;
        auto marca = std::make_shared<cDPMarca>();
        if (rs->Eof()) {
            rs->Close();
            Erros().Alerta("Marca do produto não localizado ou inativo no sistema!", 64);
            return marca;
        }
        marca->Codigo = rt::CLng((*rs)("pk_marca"));
        marca->Descricao = rt::CStr(Utl().TrataNulos((*rs)("descricao"), false));
        rs->Close();
        return marca;
    });
}
