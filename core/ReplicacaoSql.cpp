#include <core/ReplicacaoSql.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <rt/Convert.h>

#include <cctype>

namespace replicacao {

namespace {

bool EhBranco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool ComecaComPalavra(std::string_view texto, std::size_t pos, std::string_view palavra) {
    if (texto.size() < pos + palavra.size()) return false;
    for (std::size_t i = 0; i < palavra.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(texto[pos + i])) != palavra[i]) return false;
    const std::size_t fim = pos + palavra.size();
    return fim == texto.size() || (!std::isalnum(static_cast<unsigned char>(texto[fim])) && texto[fim] != '_');
}

std::size_t PulaBrancos(std::string_view texto, std::size_t pos) {
    while (pos < texto.size() && EhBranco(texto[pos])) ++pos;
    return pos;
}

// A row of Replicacao or, for a registration, of replicacao_cadastros, whose
// time column is called "tempo".
std::string Linha(bool cadastro, std::string_view empresa, std::string_view descricaoDobrada) {
    std::string s = cadastro ? "INSERT INTO replicacao_cadastros (empresa,descricao,status,tempo"
                             : "INSERT INTO Replicacao (empresa,descricao,status,time";
    s += ") VALUES ('";
    s += empresa;
    s += "','";
    s += descricaoDobrada;
    s += "','A',(SELECT LOCALTIMESTAMP))";
    return s;
}

} // namespace

std::string DobraAspas(std::string_view texto) {
    std::string s;
    s.reserve(texto.size() + 8);
    for (char c : texto) {
        s += c;
        if (c == '\'') s += '\'';
    }
    return s;
}

std::string SqlLinhaReplicacao(int32_t empresa, std::string_view statement) {
    return Linha(false, std::to_string(empresa), DobraAspas(statement));
}

std::string SqlLinhaReplicacaoCadastro(int32_t empresa, std::string_view statement) {
    return Linha(true, std::to_string(empresa), DobraAspas(statement));
}

std::string SqlLinhaErroReplicacao(bool cadastro, std::string_view descricaoErro) {
    std::string semAspasDuplas;
    for (char c : descricaoErro)
        if (c != '"') semAspasDuplas += c;
    const std::string descricao = "Erro:" + DobraAspas(semAspasDuplas);
    return Linha(cadastro, "0", descricao);
}

std::string SqlInsertComChave(std::string_view tabela, std::string_view campos, std::string_view valores,
                              std::string_view colunaChave, int64_t chave) {
    return "INSERT INTO " + std::string(tabela) + " (" + std::string(colunaChave) + ", " + std::string(campos) +
           ") VALUES (" + std::to_string(chave) + ", " + std::string(valores) + ")";
}

std::optional<std::string> TabelaDoInsert(std::string_view statement) {
    std::size_t pos = PulaBrancos(statement, 0);
    if (!ComecaComPalavra(statement, pos, "insert")) return std::nullopt;
    pos = PulaBrancos(statement, pos + 6);
    if (!ComecaComPalavra(statement, pos, "into")) return std::nullopt;
    pos = PulaBrancos(statement, pos + 4);
    std::size_t fim = pos;
    while (fim < statement.size() && !EhBranco(statement[fim]) && statement[fim] != '(') ++fim;
    if (fim == pos) return std::nullopt;
    return std::string(statement.substr(pos, fim - pos));
}

std::string SqlCampoEmpresa(std::string_view tabela) {
    std::string s = " SELECT (c.relname) as tabela, (a.attname) as Coluna";
    s += " FROM pg_catalog.pg_attribute a";
    s += " INNER JOIN pg_stat_user_tables c on a.attrelid = c.relid";
    s += " WHERE";
    s += " a.attnum > 0 AND NOT a.attisdropped AND c.relname = '" + DobraAspas(tabela) + "'";
    s += " and (a.attname = 'empresa' or a.attname = 'fk_empresa' or  a.attname = 'codigo_empresa'or a.attname = "
         "'pk_empresa')";
    s += " ORDER BY c.relname, a.attname";
    return s;
}

std::string CampoEmpresa(ado::Connection& conexao, std::string_view tabela) {
    // A recordset of its own: the caller may still be reading another one.
    ado::Recordset catalogo;
    catalogo.SetCursorLocation(ado::adUseClient);
    catalogo.Open(SqlCampoEmpresa(tabela), conexao, ado::adOpenForwardOnly, ado::adLockReadOnly);
    std::string coluna;
    if (!catalogo.Eof()) coluna = rt::CStr(catalogo("coluna"));
    catalogo.Close();
    return coluna;
}

std::string SqlLinhaEmpresaDestino(int32_t empresa, std::string_view tabela, std::string_view coluna) {
    std::string update = "UPDATE ";
    update += tabela;
    update += " SET ";
    update += coluna;
    update += " = empresa_destino WHERE ";
    update += coluna;
    update += " = empresa_origem";
    return Linha(true, std::to_string(empresa), DobraAspas(update));
}

} // namespace replicacao
