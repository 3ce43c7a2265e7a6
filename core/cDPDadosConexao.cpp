#include <core/cDPDadosConexao.h>

#include <ado/ConnectionString.h>

#include <cstdio>
#include <string_view>

namespace {

// A value with ";", "{", "}" or "=", or with blanks at either end, would
// otherwise end its attribute early, open a new one (a password with
// ";UID=..." in it) or lose its blanks; such a value goes in braces by the
// data-access layer's rule, a plain value exactly as it is.
std::string ValorOdbc(std::string_view valor) { return ado::QuoteConnectionValue(valor); }

}  // namespace

std::string cDPDadosConexao::FormataLoja(int32_t loja) {
    char texto[16];
    if (loja < 0)
        std::snprintf(texto, sizeof texto, "-%03lld", -static_cast<long long>(loja));
    else
        std::snprintf(texto, sizeof texto, "%03d", loja);
    return texto;
}

std::string cDPDadosConexao::StringConexao() const {
    std::string s = "DRIVER={PostGreSQL ANSI}";
    s += ";Port=" + ValorOdbc(Porta);
    s += ";SERVER=" + ValorOdbc(Servidor);
    s += ";DATABASE=" + ValorOdbc(NomeBaseDados + "_" + FormataLoja(Loja));
    s += ";UID=" + ValorOdbc(Usuario);
    s += ";PWD=" + ValorOdbc(Senha);
    s += ";OPTION=3";
    s += ";CursorType=1";
    return s;
}
