#pragma once
// What every entity class shares: its columns mapped to its properties,
// the SELECT / INSERT / UPDATE texts built from that map with the literals
// of the core, the two ways of copying a row into the properties, key
// numbering with the store's prefix, the audit row before a financial
// write, and the retry of an insert. Every step takes the connection it
// runs on, so nothing here knows which connection that is.

#include <rt/Currency.h>
#include <rt/Date.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ado {
class Connection;
class Recordset;
} // namespace ado

namespace entidade {

using Membro = std::variant<int32_t*, int16_t*, uint8_t*, bool*, rt::Currency*, double*, rt::Date*, std::string*>;

struct Coluna {
    std::string_view nome;
    Membro membro;
    bool nuloEhErro = false;  // a date read straight: NULL does not give the zero date
};
using Colunas = std::vector<Coluna>;

// A column whose literal is not the plain form of its property (a text
// written as a whole number, a history cut to 100 characters).
using Substituicoes = std::map<std::string_view, std::string>;

// The literal of a property: digits, True/False, a quoted text (the exact
// text "Null" bare), "#######0.0000000" with a point, 'yyyy-mm-dd' or Null
// for the zero date.
std::string Literal(const Membro& membro);

std::string ListaColunas(const Colunas& colunas);
// SELECT <columns> FROM <table> <condition>, trimmed, then " LIMIT 1".
std::string SqlSelect(const Colunas& colunas, std::string_view tabela, std::string_view condicao);
// INSERT INTO <table> ( <columns> ) VALUES ( <v1>, <v2>, ... )
std::string SqlInsert(std::string_view tabela, const Colunas& colunas, const Substituicoes& substituicoes = {});
// UPDATE <table> SET c1 = v1, c2 = v2 ... WHERE <condition>
std::string SqlUpdate(std::string_view tabela, const Colunas& colunas, std::string_view condicao,
                      const Substituicoes& substituicoes = {});

enum class Copia {
    Estrita,    // the first column that does not convert stops the copy (its error reaches the caller)
    Tolerante,  // such a column is skipped, its property keeps its value
};
// Copies the current row into the properties, by column name; a NULL date
// column gives the zero date.
void CopiaLinha(ado::Recordset& rs, const Colunas& colunas, Copia copia);
// Reads the first row of the statement into the properties; false when
// there is none. The properties copied before a failing column keep their
// new values, and the error reaches the caller.
bool LeLinha(ado::Connection& conexao, std::string sql, const Colunas& colunas, Copia copia);

// The connection an entity works on, asked for inside each method's trap
// (a closed connection is that method's failure).
using Conector = ado::Connection& (*)();

// The message-box style of a read: the first row into the properties; a
// failure shows the plain box "<number> - <description>" and the answer is
// whether a row had been found.
bool LeLinhaComCaixa(Conector conector, const std::string& sql, const Colunas& colunas, Copia copia);

// The next key: nextval of the sequence, behind the digits of the store's
// sequencia_central when central is 1. No row, or digits beyond a 32-bit
// integer, raise (an insert must never fall back on a default number).
int32_t NumeroDaSequencia(ado::Connection& conexao, std::string_view sequencia, uint8_t central,
                          int16_t sequenciaCentral);
// The default number of the title, cash and invoice-item classes: the
// digits of sequencia_central followed by 1 (1 when it is 0).
int32_t NumeroPadraoPrefixado(int16_t sequenciaCentral);

// The public numbering method: the next key, or after the plain box the
// default number.
int32_t ProximoNumeroComCaixa(Conector conector, std::string_view sequencia, uint8_t central,
                              int16_t sequenciaCentral, int32_t padrao);

// The log_senhas row written before a financial write; true when it went in.
bool GravaAuditoria(ado::Connection& conexao, std::string_view codigoUsuario, std::string_view nomeUsuario,
                    std::string_view historico, std::string_view tela);
// "Não foi possível incluir o log de senhas!" (error icon, title "Atenção").
void AvisaFalhaAuditoria();

// The message of a step that failed (a link row that was not written, a
// title not found); shown once the unit has been undone. No title and no
// icon make the plain box.
struct Aviso {
    std::string texto;
    std::string titulo;
    int icone = 0;
    void Define(std::string t, std::string tit = {}, int ic = 0) {
        texto = std::move(t);
        titulo = std::move(tit);
        icone = ic;
    }
};

struct DadosAuditoria {
    std::string codigoUsuario;
    std::string nomeUsuario;
    std::string historico;
    std::string tela;
};

// A financial write: its audit row first (nothing is written when the row
// did not go in), then corpo (the write, its replication row, its link
// rows) as one unit, undone whole when a step answers false or raises.
// The audit row stays as the record of the attempt.
bool EscritaAuditada(ado::Connection& conexao, const DadosAuditoria& auditoria,
                     const std::function<bool(Aviso&)>& corpo);

// True when codigo names none (0 or less) or a row of tabela (its column
// codigo), read FOR SHARE in the unit open on conexao: a registration that
// a screen deletes only while nothing names it (a supplier) is stored only
// while it exists, and its delete, coming later, waits for this write.
bool CadastroExiste(ado::Connection& conexao, std::string_view tabela, int32_t codigo);

// An amount of a history text: "##,###,##0.00" in the regional format; a
// text that does not read as a number stays as it is.
std::string ValorHistorico(const rt::Currency& valor);
std::string ValorHistorico(std::string_view texto);

// Whether an insert that failed with this error may succeed when run again:
// a deadlock or a lock not granted; a serialization failure only outside a
// transaction (inside one the whole transaction must be redone); a
// duplicate key only when the number came from the sequence (the next
// attempt draws a fresh one). Never a lost connection, a conversion or any
// other data error: those fail the same way every time.
bool ErroPassageiro(const std::exception& erro, bool emTransacao, bool numeroDaSequencia);

// Runs tentativa until it answers, retrying (at most six more times per
// call from outside) only errors that may pass. A failure that is not
// retried shows texto, a line feed and the error's description (error
// icon, titulo) and answers false. The audit row each attempt writes stays.
struct Retentativa {
    int16_t contador = 0;   // attempts repeated in the current call
    bool numeroDaSequencia = true;
    std::string texto;
    std::string titulo;
};
// emTransacao tells, after a failure, whether the caller's transaction is
// open on the connection.
bool ComRetentativa(Retentativa& retentativa, const std::function<bool()>& tentativa,
                    const std::function<bool()>& emTransacao);

// The boxes of the entities: with the error icon and a title; the plain box
// ("<number> - <description>", no icon, the default title).
void CaixaErro(std::string_view texto, std::string_view titulo);
void CaixaSimples(std::string_view texto);
void CaixaNumeroDescricao(const std::exception& erro);
// The description of an error for a box.
std::string Descricao(const std::exception& erro);

// The message-box style of a write: a run-time error shows texto, the
// separator and the error's description (error icon, titulo) and answers
// false.
template <class F>
bool ProtegeComCaixa(std::string_view texto, std::string_view separador, std::string_view titulo, F&& corpo) {
    try {
        return corpo();
    } catch (const std::exception& e) {
        CaixaErro(std::string(texto) + std::string(separador) + Descricao(e), titulo);
        return false;
    }
}

} // namespace entidade
