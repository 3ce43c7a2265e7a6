/*
 * Turns a list of columns, each a name with a pointer to a member, into SQL and fills the same
 * members from a row that was read. Around this core stand the helpers for saving a record:
 * numbers from sequences, the audit row, retries after passing database errors and message boxes.
 * The functions ending in ComCaixa catch an error, show it and return a fallback, while their
 * plain counterparts let it reach the caller.
 */
#include <rules/EntidadeComum.h>

#include <rules/EstadoConexao.h>

#include <core/TravaCadastro.h>
#include <core/ProtegeChamada.h>
#include <core/UnidadeConexao.h>
#include <core/cUtlGeral.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <ado/Types.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <limits>

namespace entidade {

namespace {

std::string DataIso(const rt::Date& d) { return "'" + rt::Format(rt::Variant(d), "yyyy-mm-dd") + "'"; }

// Joins one lambda per member type into a single visitor for std::visit. A type added to Membro
// without a lambda in each visitor does not compile.
template <class... F>
struct Visita : F... {
    using F::operator()...;
};
template <class... F>
Visita(F...) -> Visita<F...>;

// The SQLSTATE at the head of a database error's description ("[40P01] ...").
std::string EstadoSql(const std::exception& erro) {
    // For "[40P01] ..." the brackets stand at positions 0 and 6 and the result is 40P01. Any other
    // shape gives an empty text, which ErroPassageiro does not retry.
    const std::string_view d = erro.what();
    if (d.size() >= 7 && d[0] == '[' && d[6] == ']') return std::string(d.substr(1, 5));
    return {};
}

} // namespace

// Reads the member when called, so the pointer must be valid then. Only a zero date becomes Null;
// a number 0 is written as 0.
std::string Literal(const Membro& membro) {
    return std::visit(Visita{
                          [](int32_t* v) { return std::to_string(*v); },
                          [](int16_t* v) { return std::to_string(*v); },
                          [](uint8_t* v) { return std::to_string(*v); },
                          [](bool* v) { return std::string(*v ? "True" : "False"); },
                          [](rt::Currency* v) { return cUtlGeral::LiteralDecimal(rt::Variant(*v)); },
                          [](double* v) { return cUtlGeral::LiteralDecimal(rt::Variant(*v)); },
                          [](rt::Date* v) { return v->IsZero() ? std::string("Null") : DataIso(*v); },
                          [](std::string* v) { return cUtlGeral().preparaTexto(*v); },
                      },
                      membro);
}

std::string ListaColunas(const Colunas& colunas) {
    std::string s;
    for (const auto& c : colunas) {
        if (!s.empty()) s += ", ";
        s += c.nome;
    }
    return s;
}

// Here condicao brings its own WHERE, unlike in SqlUpdate. When it is empty, Trim removes the
// space left at the end before LIMIT 1 is added.
std::string SqlSelect(const Colunas& colunas, std::string_view tabela, std::string_view condicao) {
    std::string s = "SELECT " + ListaColunas(colunas) + " FROM " + std::string(tabela) + " " + std::string(condicao);
    return rt::Trim(s) + " LIMIT 1";
}

namespace {

std::string ValorDaColuna(const Coluna& c, const Substituicoes& substituicoes) {
    // A substitute goes into the statement exactly as given, so it must already be valid SQL, with
    // its own quotes if it is text.
    if (auto it = substituicoes.find(c.nome); it != substituicoes.end()) return it->second;
    return Literal(c.membro);
}

} // namespace

// Names and values follow the same order of colunas, which keeps them matched. The last column
// also closes the parenthesis, so the list must not be empty.
std::string SqlInsert(std::string_view tabela, const Colunas& colunas, const Substituicoes& substituicoes) {
    std::string s = "INSERT INTO " + std::string(tabela) + " ( " + ListaColunas(colunas) + " ) VALUES ( ";
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        s += ValorDaColuna(colunas[i], substituicoes);
        s += i + 1 < colunas.size() ? ", " : " )";
    }
    return s;
}

std::string SqlUpdate(std::string_view tabela, const Colunas& colunas, std::string_view condicao,
                      const Substituicoes& substituicoes) {
    std::string s = "UPDATE " + std::string(tabela) + " SET ";
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        if (i) s += ", ";
        s += colunas[i].nome;
        s += " = ";
        s += ValorDaColuna(colunas[i], substituicoes);
    }
    // The word WHERE is written even for an empty condicao. The database then rejects the
    // statement instead of updating the whole table.
    s += " WHERE ";
    s += condicao;
    return s;
}

namespace {

void CopiaValor(const Coluna& coluna, const rt::Variant& v) {
    // This matters most for dates, where a NULL would otherwise become a zero date. In a copy that
    // is not strict, CopiaLinha catches this error and the member keeps its old value.
    if (coluna.nuloEhErro && v.IsNull()) rt::Raise(rt::errnum::InvalidUseOfNull);
    const Membro& membro = coluna.membro;
    std::visit(Visita{
                   [&](int32_t* p) { *p = rt::CLng(v); },
                   [&](int16_t* p) { *p = rt::CInt(v); },
                   [&](uint8_t* p) { *p = rt::CByte(v); },
                   [&](bool* p) { *p = rt::CBool(v); },
                   [&](rt::Currency* p) { *p = rt::CCur(v); },
                   [&](double* p) { *p = rt::CDbl(v); },
                   [&](rt::Date* p) { *p = v.IsNull() ? rt::Date() : rt::CDate(v); },
                   [&](std::string* p) { *p = rt::CStr(v); },
               },
               membro);
}

} // namespace

// A strict copy stops at the first error, with the columns before it already copied. Otherwise
// each column has its own try, so a 70000 that does not fit an int16_t leaves that member alone
// and the next columns are still read.
void CopiaLinha(ado::Recordset& rs, const Colunas& colunas, Copia copia) {
    for (const auto& c : colunas) {
        if (copia == Copia::Estrita) {
            CopiaValor(c, rs.Fields()[c.nome].Value());
            continue;
        }
        try {
            CopiaValor(c, rs.Fields()[c.nome].Value());
        } catch (const rt::Error& e) {
            // A NULL (or a value of another kind) in a number or text column:
            // the property keeps what it held.
            if (e.Number() != rt::errnum::InvalidUseOfNull && e.Number() != rt::errnum::TypeMismatch &&
                e.Number() != rt::errnum::Overflow)
                throw;
        }
    }
}

bool LeLinha(ado::Connection& conexao, std::string sql, const Colunas& colunas, Copia copia) {
    auto rs = lorvan::Abre(conexao, std::move(sql));
    // Closes the recordset on each way out, including the early return and an error thrown by
    // CopiaLinha.
    struct Fecha {
        ado::Recordset& rs;
        ~Fecha() { rs.Close(); }
    } fecha{*rs};
    if (rs->Eof()) return false;
    CopiaLinha(*rs, colunas, copia);
    return true;
}

bool LeLinhaComCaixa(Conector conector, const std::string& sql, const Colunas& colunas, Copia copia) {
    bool achou = false;
    try {
        // The connector is called inside the try, so a failure to connect is shown in the box as
        // well.
        auto rs = lorvan::Abre(conector(), sql);
        struct Fecha {
            ado::Recordset& rs;
            ~Fecha() { rs.Close(); }
        } fecha{*rs};
        if (rs->Eof()) return false;
        // Set before the copy: a row that was found but could not be copied shows the box and
        // still answers true.
        achou = true;
        CopiaLinha(*rs, colunas, copia);
    } catch (const std::exception& e) {
        CaixaNumeroDescricao(e);
    }
    return achou;
}

int32_t ProximoNumeroComCaixa(Conector conector, std::string_view sequencia, uint8_t central,
                              int16_t sequenciaCentral, int32_t padrao) {
    try {
        return NumeroDaSequencia(conector(), sequencia, central, sequenciaCentral);
    } catch (const std::exception& e) {
        CaixaNumeroDescricao(e);
        return padrao;
    }
}

int32_t NumeroDaSequencia(ado::Connection& conexao, std::string_view sequencia, uint8_t central,
                          int16_t sequenciaCentral) {
    auto rs = lorvan::Abre(conexao, "SELECT nextval('" + std::string(sequencia) + "') LIMIT 1");
    if (rs->Eof()) rt::Raise(rt::errnum::InvalidProcedureCall, "A sequência " + std::string(sequencia) + " não respondeu");
    const int64_t n = rt::CDec(rs->Fields()[0L].Value()).ToInt64();
    rs->Close();
    std::string digitos = std::to_string(n);
    // The prefix is joined as digits, not added: sequenciaCentral 12 and number 345 give 12345.
    // The result can outgrow int32_t, hence the range check below.
    if (central == 1) digitos = std::to_string(sequenciaCentral) + digitos;
    try {
        const long long numero = std::stoll(digitos);
        if (numero > std::numeric_limits<int32_t>::max() || numero < std::numeric_limits<int32_t>::min())
            rt::Raise(rt::errnum::Overflow);
        return static_cast<int32_t>(numero);
    } catch (const std::out_of_range&) {
        rt::Raise(rt::errnum::Overflow);
    }
}

// Gives what NumeroDaSequencia would build from a first value of 1: 12 becomes 121. The largest
// int16_t, 32767, gives 327671, which still fits.
int32_t NumeroPadraoPrefixado(int16_t sequenciaCentral) {
    if (sequenciaCentral == 0) return 1;
    return static_cast<int32_t>(std::stoll(std::to_string(sequenciaCentral) + "1"));
}

bool GravaAuditoria(ado::Connection& conexao, std::string_view codigoUsuario, std::string_view nomeUsuario,
                    std::string_view historico, std::string_view tela) {
    // The clock is read once, so that date and time belong together even around midnight.
    const rt::Date agora = rt::Now();
    std::string sql =
        "INSERT INTO log_senhas (data, hora, codigo_usuario, nome_usuario, historico, tela, observacoes, outros) "
        "VALUES (";
    sql += cUtlGeral::TextoCitado(rt::Format(rt::Variant(agora), "yyyy-mm-dd")) + ", ";
    sql += cUtlGeral::TextoCitado(rt::Format(rt::Variant(agora), "hh:mm:ss")) + ", ";
    sql += cUtlGeral::TextoCitado(codigoUsuario) + ", ";
    sql += cUtlGeral::TextoCitado(nomeUsuario) + ", ";
    sql += cUtlGeral::TextoCitado(historico) + ", ";
    sql += cUtlGeral::TextoCitado(tela) + ", ";
    sql += "'TELA PRINCIPAL', 'NF')";
    return lorvan::ExecutaAuxiliar(conexao, sql) > 0;
}

// The audit row comes first, and without it corpo does not run. The body puts its message into
// aviso instead of showing it, so the box appears only after ExecutaEmUnidade has returned and
// does not hold the unit open.
bool EscritaAuditada(ado::Connection& conexao, const DadosAuditoria& a, const std::function<bool(Aviso&)>& corpo) {
    if (!GravaAuditoria(conexao, a.codigoUsuario, a.nomeUsuario, a.historico, a.tela)) {
        AvisaFalhaAuditoria();
        return false;
    }
    Aviso aviso;
    const bool feito = ExecutaEmUnidade(conexao, [&] { return corpo(aviso); });
    if (!feito && !aviso.texto.empty()) {
        if (aviso.icone == 0 && aviso.titulo.empty())
            CaixaSimples(aviso.texto);
        else
            SemFalhaDeCaixa([&] { dlg::MsgBox(aviso.texto, aviso.icone, aviso.titulo); });
    }
    return feito;
}

bool CadastroExiste(ado::Connection& conexao, std::string_view tabela, int32_t codigo) {
    // A code of zero or less counts as no reference and passes without a query.
    return codigo <= 0 || trava_cadastro::ParaGravar(conexao, tabela, "codigo = " + std::to_string(codigo));
}

void AvisaFalhaAuditoria() { CaixaErro("Não foi possível incluir o log de senhas!", "Atenção"); }

std::string ValorHistorico(const rt::Currency& valor) { return rt::Format(rt::Variant(valor), "##,###,##0.00"); }

std::string ValorHistorico(std::string_view texto) {
    const rt::Variant v{std::string(texto)};
    // Text that is not a number is returned unchanged, since CCur would raise an error on it.
    if (!rt::IsNumeric(v)) return std::string(texto);
    return ValorHistorico(rt::CCur(v));
}

// These are PostgreSQL states. A deadlock (40P01) or an unavailable lock (55P03) is retried. A
// serialization failure (40001) is retried only outside a transaction, since inside one the whole
// transaction would have to start again. A duplicate key (23505) is retried only when the number
// comes from a sequence, where a new attempt can draw another.
bool ErroPassageiro(const std::exception& erro, bool emTransacao, bool numeroDaSequencia) {
    const std::string estado = EstadoSql(erro);
    if (estado == "40P01" || estado == "55P03") return true;
    if (estado == "40001") return !emTransacao;
    if (estado == "23505") return numeroDaSequencia;
    return false;
}

bool ComRetentativa(Retentativa& retentativa, const std::function<bool()>& tentativa,
                    const std::function<bool()>& emTransacao) {
    retentativa.contador = 0;
    for (;;) {
        try {
            return tentativa();
        } catch (const std::exception& e) {
            // The counter is tested before it grows, so six failures are retried and the seventh
            // shows the box. Only exceptions are retried; a false from tentativa is returned at
            // once.
            if (retentativa.contador > 5 || !ErroPassageiro(e, emTransacao(), retentativa.numeroDaSequencia)) {
                CaixaErro(retentativa.texto + "\n" + Descricao(e), retentativa.titulo);
                return false;
            }
            ++retentativa.contador;
        }
    }
}

void CaixaErro(std::string_view texto, std::string_view titulo) {
    SemFalhaDeCaixa([&] { dlg::MsgBox(texto, dlg::vbCritical, titulo); });
}

void CaixaSimples(std::string_view texto) {
    SemFalhaDeCaixa([&] { dlg::MsgBox(texto, dlg::vbOKOnly, ""); });
}

void CaixaNumeroDescricao(const std::exception& erro) {
    // Only rt::Error carries a number. Other exceptions are shown with InvalidProcedureCall in its
    // place.
    const auto* e = dynamic_cast<const rt::Error*>(&erro);
    const int32_t numero = e ? e->Number() : rt::errnum::InvalidProcedureCall;
    CaixaSimples(std::to_string(numero) + " - " + Descricao(erro));
}

std::string Descricao(const std::exception& erro) { return erro.what(); }

} // namespace entidade
