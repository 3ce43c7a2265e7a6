#include <core/cColecaoMetaDados.h>

#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>

#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

void cColecaoMetaDados::Adicione(const std::string& strValorVisao, const std::string& strValorPersistencia,
                                 const std::string& strEntidade, eTipodeDados enTipoDados, int32_t lngPosicao) {
    ProtegeChamada("cColecaoMetaDados - Adicione", [&] {
        if (lngPosicao < 0) rt::Raise(rt::errnum::SubscriptOutOfRange);
        auto campo = std::make_shared<cDPMetaDados>();
        campo->ValorVisao = strValorVisao;
        campo->ValorPersistencia = strValorPersistencia;
        campo->Entidade = strEntidade;
        campo->TipodeDados = enTipoDados;
        metaDados_.resize(static_cast<size_t>(lngPosicao) + 1);
        metaDados_[static_cast<size_t>(lngPosicao)] = std::move(campo);
    });
}

std::string cColecaoMetaDados::FormataCamposdaPesquisa(const std::string& strTipoCampo, std::string& strValorcondicao) {
    return ProtegeChamada("cColecaoMetaDados - FormataCamposdaPesquisa", std::string(), [&] {
        cUtlGeral utl;
        if (strTipoCampo == "4") {
            if (!rt::IsDate(rt::Variant(strValorcondicao))) strValorcondicao = "00:00:00";
            if (strValorcondicao == "00:00:00") return std::string("Null");
            std::string data = rt::Format(rt::Variant(rt::CDate(rt::Variant(strValorcondicao))), "dd/mm/yyyy");
            std::string literal = rt::CStr(utl.FormataData(rt::Variant(data)));
            return rt::Replace(literal, "'", "");
        }
        if (strTipoCampo == "5") {
            rt::Variant valor(strValorcondicao);
            return rt::CStr(utl.fValidaValor2(valor));
        }
        if (strTipoCampo == "2") return cUtlGeral::TextoNumeroLido(strValorcondicao);
        return strValorcondicao;
    });
}

std::string cColecaoMetaDados::ValidaCriteriosTelaPesquisa(const std::string& strCampo, int16_t intOpcao,
                                                           std::string_view strCondicao) {
    return ProtegeChamada("cColecaoMetaDados - ValidaCriteriosTelaPesquisa", std::string(), [&] {
        cUtlGeral utl;
        const std::string v = rt::UCase(strCondicao);
        // The one quoting procedure writes every literal, wildcards inside it.
        // (In capitals a value can never be the exact text "Null" that the
        // procedure writes bare.)
        auto texto = [&](const std::string& s) { return utl.preparaTexto(s); };
        const std::string comoTexto = "cast(" + strCampo + " as character varying)";
        switch (intOpcao) {
            case Contem: return comoTexto + " LIKE " + texto("%" + v + "%");
            case ComecaCom: return comoTexto + " LIKE " + texto(v + "%");
            case Maior: return strCampo + " > " + texto(v);
            case Menor: return strCampo + " < " + texto(v);
            case Igual: return strCampo + " = " + texto(v);
            case Diferente: return strCampo + " <> " + texto(v);
            default: return std::string();
        }
    });
}
