// Dates typed in part, masks of codes, telephones and ledger accounts, and
// the keystroke filter.
#include <core/cUtlGeral.h>
#include <core/TelefoneMascarado.h>

#include <core/ProtegeChamada.h>

#include <core/TextoNumerico.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <string>

namespace {

std::string AnoAtual() { return std::to_string(rt::Year(rt::Today())); }

// The language's Format on a text with a date mask: a text that reads as a
// date is shown in the mask, any other text comes back as it is.
std::string FormataTextoData(const std::string& texto, std::string_view mascara) {
    rt::Variant v(texto);
    if (rt::IsDate(v)) return rt::Format(rt::Variant(rt::CDate(v)), mascara);
    return texto;
}

// "mm/yyyy" with a real month: a month and year typed in full.
bool EhMesAno(std::string_view t) {
    if (rt::Len(t) != 7 || t[2] != '/') return false;
    for (size_t i : {0u, 1u, 3u, 4u, 5u, 6u})
        if (t[i] < '0' || t[i] > '9') return false;
    int mes = (t[0] - '0') * 10 + (t[1] - '0');
    return mes >= 1 && mes <= 12;
}

using texto_numerico::Algarismos;

int16_t Nivel(std::string_view texto) { return rt::CInt(rt::Variant(texto)); }

}  // namespace

rt::Variant cUtlGeral::MascaraData(std::string_view Data) {
    if (!rt::IsDate(rt::Variant(Data)) && rt::Trim(Data) != "__/__/____")
        return FormataTextoData(rt::Left(Data, 6) + AnoAtual(), "dd/mm/yyyy");
    return std::string(Data);
}

rt::Variant cUtlGeral::MascaraMesAno(std::string_view Data) {
    if (EhMesAno(Data)) return std::string(Data);
    if (!rt::IsDate(rt::Variant(Data)) && rt::Trim(Data) != "__/____") {
        std::string mes = rt::Left(Data, 2);
        std::string texto = mes + "/" + AnoAtual();
        if (EhMesAno(texto)) return texto;
        std::string comDia = "01/" + texto;
        std::string r = FormataTextoData(comDia, "mm/yyyy");
        return r == comDia ? texto : r;
    }
    return std::string(Data);
}

std::string cUtlGeral::AutoCompletarDataComAno(std::string_view strData) {
    return ProtegeChamada("cUtlNFE - AutoCompletarDataComAno", std::string(), [&] {
        std::string aparado = rt::Trim(strData);
        int64_t n = rt::Len(aparado);
        bool completa = !aparado.empty() &&
                        (n == 5 || n == 6 || rt::Right(strData, 3) == "364" || rt::Right(strData, 3) == "365");
        if (!completa) return std::string(strData);
        std::string base = rt::Left(strData, 6);
        // "05/03" typed without its last bar still means 05/03.
        if (rt::Len(base) == 5 && base.back() != '/') base += "/";
        return FormataTextoData(base + AnoAtual(), "dd/mm/yyyy");
    });
}

rt::Date cUtlGeral::VerificaDataCompleta(std::string_view pData) {
    return ProtegeChamada(" - VerificaDataCompleta", rt::Date(), [&] {
        std::string texto(pData);
        std::string meio = rt::Mid(texto, 4, 7);
        if (meio == "  /    " || meio == "  /   ")
            texto = rt::Left(texto, 3) + rt::Format(rt::Variant(rt::Today()), "mm/yyyy");
        else if (rt::Mid(texto, 7, 4) == "    ")
            texto = rt::Left(texto, 6) + AnoAtual();
        return rt::CDate(rt::Variant(FormataTextoData(texto, "dd/mm/yyyy")));
    });
}

std::string cUtlGeral::MascaraGrupo(std::string_view strCodigo, std::string_view strNivel1,
                                    std::string_view strNivel2, std::string_view strNivel3) {
    return ProtegeChamada("cUtlGeral - MascaraGrupo", std::string(), [&] {
        int16_t n1 = Nivel(strNivel1), n2 = Nivel(strNivel2), n3 = Nivel(strNivel3);
        if (n1 < 0 || n2 < 0 || n3 < 0) rt::Raise(rt::errnum::InvalidProcedureCall);
        auto campo = [&](int64_t inicio, int16_t tamanho) {
            if (tamanho == 0) return std::string();
            std::string nivel = rt::Trim(rt::Mid(strCodigo, inicio, tamanho));
            return rt::Left(nivel + std::string(static_cast<size_t>(tamanho), '0'), tamanho);
        };
        std::string r = campo(1, n1);
        if (n2 > 0) r += "." + campo(n1 + 1, n2);
        if (n3 > 0) r += "." + campo(n1 + n2 + 1, n3);
        return r;
    });
}

std::string cUtlGeral::FormataTelefone(std::string_view strFormataTelefone, uint8_t strMskRelatorio) {
    return ProtegeChamada("cUtlGeral  - FormataTelefone", std::string(), [&] {
        int64_t n = rt::Len(strFormataTelefone);
        if (strMskRelatorio == 1) {
            // The box's mask reads the digits as the printed phone does: a
            // number that does not begin with the trunk zero has a two-digit
            // area code, and eight or nine digits none.
            const bool zero = n > 0 && strFormataTelefone.front() == '0';
            if (n == 12) return std::string("(###)#####-####");
            if (n == 11) return std::string(zero ? "(###)####-####" : "(##)#####-####");
            if (n == 10) return std::string(zero ? "(###)###-####" : "(##)####-####");
            if (n == 9) return std::string("#####-####");
            if (n == 8) return std::string("####-####");
            // A longer one (a foreign number, as an invoice may bring) prints
            // as stored: the box holds every digit, none refused or lost.
            if (n > 12) return std::string(static_cast<size_t>(n), '#');
            return std::string("(###)###-####");
        }
        if (strMskRelatorio == 2) return TelefoneMascarado(strFormataTelefone, 3);
        return std::string(strFormataTelefone);
    });
}

std::string cUtlGeral::fMascaraContaContabil(std::string_view nConta, std::string_view strNivelPlano,
                                             std::string_view strFormaPlano) {
    int32_t brancos = rt::CLng(rt::Variant(strNivelPlano));
    std::string mascarada =
        rt::Format(rt::Variant(std::string(nConta) + rt::Space(brancos < 0 ? 0 : brancos)), strFormaPlano);
    return ProtegeChamada("cUtlGeral - RetiraPonto", std::string(), [&] {
        std::string r = mascarada;
        if (auto p = r.find(' '); p != std::string::npos) r.resize(p);
        r = rt::Trim(r);
        if (!r.empty() && r.back() == '.') r.pop_back();
        return rt::Trim(r);
    });
}

std::string cUtlGeral::fDesmascaraContaContabil(std::string_view nConta) { return Algarismos(nConta); }

bool cUtlGeral::ValidaContaContabilPorContaBase(std::string_view strContaContabil, std::string_view strContaBase) {
    return ProtegeChamada("cUtlGeral - ValidaContaContabilPorContaBase", false, [&] {
        if (rt::Trim(strContaContabil).empty() || rt::Trim(strContaBase).empty()) return false;
        int64_t nb = rt::Len(strContaBase);
        if (nb <= 2 || nb >= rt::Len(strContaContabil)) return false;
        return rt::Left(strContaContabil, nb) == strContaBase;
    });
}

rt::Variant cUtlGeral::RetiraCaracter(const rt::Variant& x_inscricao) {
    return Algarismos(rt::CStr(x_inscricao));
}

rt::Variant cUtlGeral::RetiraCaracterIII(const rt::Variant& x_inscricao) {
    std::string s = rt::CStr(x_inscricao);
    for (char& c : s) {
        if (c == '\\') c = '/';
        else if (c == '/') c = '\\';
    }
    return s;
}

void cUtlGeral::ValidaInteiro(int16_t& tecla) {
    if (!((tecla >= '0' && tecla <= '9') || tecla == 8)) tecla = 0;
}
