/*
 * Loads bar-code layouts from the database and turns the digits read for a field into a number
 * text. CarregaConfiguracaoCodigoBarras fills the layout shared by the process, while
 * CarregaInformacoesCodigoBarras fills an array owned by the caller. The caller then puts the
 * digits of a decoded code in ValorLido, and ExtraiValorCodigoBarras finds the field by table and
 * column and scales it through Escala.
 */
#include <rules/ModuloDeTipos.h>

#include <rules/EstadoConexao.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Locale.h>

#include <cctype>
#include <cmath>

namespace ModuloDeTipos {

namespace {

// The leading numeric part of a text as Val reads it ("." as the point).
double ParteNumerica(const rt::Variant& v) { return rt::Val(rt::CStr(v)); }

// The position and decimal columns may hold text: its leading number is taken first and then
// converted to 16 bits, so "12 " gives 12.
int16_t Inteiro16(const rt::Variant& v) { return rt::CInt(rt::Variant(ParteNumerica(v))); }

// A NULL column becomes an empty text.
std::string Texto(const rt::Variant& v) { return v.IsNull() ? std::string() : rt::CStr(v); }

// The leading digits of the text (with one point and a sign) moved k places
// to the right of the decimal point, without passing through binary
// fractions: "001250" with 3 places is "1.25", never 1.2500000000000002.
std::string Escala(const std::string& lido, int casas) {
    std::size_t i = 0;
    while (i < lido.size() && lido[i] == ' ') ++i;
    bool negativo = false;
    if (i < lido.size() && (lido[i] == '-' || lido[i] == '+')) negativo = lido[i++] == '-';
    std::string inteira, fracao;
    while (i < lido.size() && std::isdigit(static_cast<unsigned char>(lido[i]))) inteira += lido[i++];
    if (i < lido.size() && lido[i] == '.') {
        ++i;
        while (i < lido.size() && std::isdigit(static_cast<unsigned char>(lido[i]))) fracao += lido[i++];
    }
    // From here the number is a plain string of digits plus a count of those after the point;
    // moving the point changes the count, not the digits.
    std::string digitos = inteira + fracao;
    int pontos = static_cast<int>(fracao.size()) + casas;  // digits after the point
    // A negative number of places moves the point to the right: "1.5" with -2 gives digits "15"
    // and count -1, so one zero is added and the result is "150".
    if (pontos < 0) {
        digitos.append(static_cast<std::size_t>(-pontos), '0');
        pontos = 0;
    }
    // Pads on the left so that at least one digit stays before the point: "5" with 3 places
    // becomes "0005", split into "0" and "005". A text with no digits becomes "0" here when no
    // places are asked for.
    if (static_cast<int>(digitos.size()) <= pontos) digitos.insert(0, static_cast<std::size_t>(pontos) - digitos.size() + 1, '0');
    std::string parteInteira = digitos.substr(0, digitos.size() - static_cast<std::size_t>(pontos));
    std::string parteFracao = digitos.substr(digitos.size() - static_cast<std::size_t>(pontos));
    while (parteInteira.size() > 1 && parteInteira[0] == '0') parteInteira.erase(0, 1);
    while (!parteFracao.empty() && parteFracao.back() == '0') parteFracao.pop_back();
    std::string r = parteInteira;
    if (!parteFracao.empty()) r += rt::CurrentLocale().decimalSeparator + parteFracao;
    // A zero never carries a sign: "-000" gives "0".
    if (negativo && r != "0") r = "-" + r;
    return r;
}

} // namespace

std::vector<TCampoCodigoBarras>& CamposCodigoBarras() {
    static std::vector<TCampoCodigoBarras> campos;
    return campos;
}

TConfiguracaoCodigoBarras& ConfiguracaoAtual() {
    static TConfiguracaoCodigoBarras configuracao;
    return configuracao;
}

void CarregaCamposCodigoBarras() {
    // The assignment replaces the whole list, so loading it again does not duplicate entries.
    CamposCodigoBarras() = {
        {"produto", "codigo", "Código do Produto"},
        {"produto", "quantidade", "Peso Líquido"},
        {"produto", "preco_varejo", "Valor Total"},
    };
}

void CarregaConfiguracaoCodigoBarras(std::string& codigo) {
    auto rs = lorvan::Abre(
        lorvan::Conexao(),
        "SELECT config_codigo_barras.codigo AS codigo, config_codigo_barras.descricao AS DescricaoConf, "
        "tipo_codigo_barras.codigo AS CodTipo, tipo_codigo_barras.descricao AS DescricaoTipo, "
        "tipo_codigo_barras.numero_digitos AS NroDigitos, config_codigo_barras.identificadores AS dgtIdt "
        "FROM config_codigo_barras INNER JOIN tipo_codigo_barras ON config_codigo_barras.codigo_tipo = "
        "tipo_codigo_barras.codigo WHERE config_codigo_barras.codigo = " +
            std::to_string(rt::CLng(rt::Variant(codigo))));
    // The INNER JOIN means that a layout whose type row does not exist also gives no row, and the
    // current layout is then left as it was.
    if (rs->RecordCount() > 0) {
        auto& c = ConfiguracaoAtual();
        c.codigo = rt::CInt((*rs)("codigo"));
        c.descricao = Texto((*rs)("DescricaoConf"));
        c.TipoCodigo.codigo = rt::CInt((*rs)("CodTipo"));
        c.TipoCodigo.descricao = Texto((*rs)("DescricaoTipo"));
        c.TipoCodigo.numero_digitos = Texto((*rs)("NroDigitos"));
        c.identificadores = Texto((*rs)("dgtIdt"));
    }
    rs->Close();
}

void CarregaInformacoesCodigoBarras(int16_t& codigoConfiguracao, std::vector<TInformacaoCodigoBarras>& campos) {
    auto rs = lorvan::Abre(lorvan::Conexao(), "SELECT * FROM informacao_codigo_barras WHERE codigo_configuracao = " +
                                                  std::to_string(codigoConfiguracao) + " ORDER BY descricao");
    // The row count is known before the loop because Abre opens a client-side cursor. Three rows
    // give four entries, the last one left empty; with no rows the array still has that one entry.
    // Earlier contents, ValorLido included, are discarded.
    campos.assign(static_cast<std::size_t>(rs->RecordCount()) + 1, TInformacaoCodigoBarras{});
    std::size_t i = 0;
    for (const ado::Row& linha : *rs) {
        auto& c = campos[i++];
        c.campo_referencia = rt::CStr(linha("campo_referencia"));
        c.codigo = rt::CInt(linha("codigo"));
        c.codigo_configuracao = rt::CStr(linha("codigo_configuracao"));
        c.descricao = rt::CStr(linha("descricao"));
        c.posicao_final = Inteiro16(linha("posicao_final"));
        c.posicao_inicial = Inteiro16(linha("posicao_inicial"));
        c.tabela_referencia = rt::CStr(linha("tabela_referencia"));
        c.casas_decimais = Inteiro16(linha("casas_decimais"));
        // The description is compared exactly, accents and case included: "Valor Total" gives 1
        // and other descriptions 0, the product code keeping the 0 set by assign.
        if (c.descricao != "Código do Produto") c.IndicadorValorTotal = c.descricao == "Valor Total" ? 1 : 0;
    }
    rs->Close();
}

std::string ExtraiValorCodigoBarras(std::string& padrao, std::vector<TInformacaoCodigoBarras>& campos,
                                    std::string& tabela, std::string& campo) {
    // The last entry is the spare one and is never searched.
    for (std::size_t i = 0; i + 1 < campos.size(); ++i) {
        const auto& c = campos[i];
        if (c.tabela_referencia != tabela || c.campo_referencia != campo) continue;
        // The first entry that matches decides: when its digits are empty the default is returned
        // and later entries are not looked at.
        if (c.ValorLido.empty()) return padrao;
        return Escala(c.ValorLido, c.casas_decimais);
    }
    return padrao;
}

} // namespace ModuloDeTipos
