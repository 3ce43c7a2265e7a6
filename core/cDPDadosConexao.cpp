#include <core/cDPDadosConexao.h>

#include <cstdio>
#include <string_view>

namespace {

// A value with ";", "{" or "}" would otherwise end its attribute early or
// open a new one (a password with ";UID=..." in it). The ODBC rule is to
// brace the value and double its closing braces; a plain value is written
// exactly as it is.
std::string ValorOdbc(std::string_view valor) {
    if (valor.find_first_of(";{}") == std::string_view::npos) return std::string(valor);
    std::string quoted = "{";
    for (char c : valor) {
        quoted += c;
        if (c == '}') quoted += '}';
    }
    quoted += '}';
    return quoted;
}

} // namespace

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
