/*
 * Looks up rows of the aliquota table and hands them back as cDPAliquotas objects in a keyed
 * collection. BuscaDadosAliquota settles the condition, runs one SELECT and passes each row to
 * PreencheObjeto, which builds the object and adds it. Both bodies run inside Protege with false
 * as the fallback result.
 */
#include <mappers/tributacao/cMapAliquotas.h>

#include <mappers/frame/Campos.h>

#include <domain/faturamento/cDPAliquotas.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Format.h>

COM_REGISTER_CLASS(cMapAliquotas, "Jarnel.cMapAliquotas");

cMapAliquotas::cMapAliquotas() : cMapeador("cMapAliquotas", Nivel::Proprio) {}

bool cMapAliquotas::BuscaDadosAliquota(int32_t& lngPKCodigo, bool& bolPreencheVetor,
                                       std::shared_ptr<rt::Collection>& colColecao,
                                       RefOpcional<std::shared_ptr<cCondicao>> strCondicao) {
    return Protege("BuscaDadosAliquota", false, [&] {
        static const std::vector<CampoPesquisa> campos = {
            {"Código", "AL.codigo", "aliquota", eTipodeDados::Numerico},
            {"Nome", "AL.nome", "aliquota", eTipodeDados::Alfanumerico},
            {"Alíquota", "AL.aliquota_do_imposto", "aliquota", eTipodeDados::Valor},
        };
        auto& condicao = strCondicao();
        // A caller's condition may use the columns listed above plus AL.empresa; a null or empty
        // one is replaced by a match on lngPKCodigo, such as AL.codigo = 7.
        if (condicao && !condicao->Vazia()) ExigeColunasProprias(*condicao, campos, {"AL.empresa"});
        else
            condicao = cColecaoMetaDados::CondicaoFixa("AL.codigo", cCondicao::Operador::Igual,
                                                       cCondicao::Comparacao::Numero, std::to_string(lngPKCodigo));
        // False here is not an error: the condition was checked or built, but no read was asked
        // for and no box is shown.
        if (!bolPreencheVetor) return false;
        auto rs = Consulta("SELECT AL.* FROM aliquota AL WHERE " + condicao->Sql() + " ORDER BY AL.codigo");
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            Erros().Alerta("Registro não localizado para este filtro", 64);
            return false;
        }
        auto linhas = rs->Clone();
        rs->Close();
        if (!colColecao) colColecao = std::make_shared<rt::Collection>();
        int32_t chave = 0;
        // Keys restart at 1 on each call, even when the caller's collection already holds items. A
        // rate of 17.125 enters its object as 17.13.
        for (; !linhas->Eof(); linhas->MoveNext()) {
            ++chave;
            int32_t codigo = campo::Longo(*linhas, "codigo");
            std::string nome = campo::Texto(*linhas, "nome");
            // Rates to two decimals, halves away from zero.
            rt::Currency taxa = rt::RoundHalfAway(campo::Moeda(*linhas, "aliquota_do_imposto"), 2);
            int32_t empresa = campo::Longo(*linhas, "empresa");
            // The named locals are needed because PreencheObjeto takes non-const references. A
            // failed add ends the search with false, and the objects added before it stay in the
            // collection.
            if (!PreencheObjeto(colColecao, chave, codigo, nome, taxa, empresa)) return false;
        }
        return true;
    });
}

bool cMapAliquotas::PreencheObjeto(std::shared_ptr<rt::Collection>& colColecao, int32_t& lngKey, int32_t& lngCodigo,
                                   std::string& strNome, rt::Currency& curAliquotaImposto, int32_t& lngEmpresa) {
    return Protege("PreencheObjeto", false, [&] {
        auto a = std::make_shared<cDPAliquotas>();
        a->Codigo = lngCodigo;
        a->Nome = strNome;
        a->AliquotaImposto = curAliquotaImposto;
        a->Empresa = lngEmpresa;
        a->ChaveColecao = lngKey;
        if (!colColecao) colColecao = std::make_shared<rt::Collection>();
        colColecao->Add(rt::Variant(rt::ObjectPtr(a)), rt::Variant(std::to_string(lngKey)));
        return true;
    });
}
