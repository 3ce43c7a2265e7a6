#pragma once
// The statement buffer of the entities, their value appenders and their two
// replication writers. The literals are those of the core (cUtlGeral): one
// quoting procedure for the whole system. The buffer forms append to the
// process-wide statement buffer, the text forms to the caller's text.
//
// Mode 1: the value, then the second text (a separator such as ", ");
// mode 2: the second text, then the value (a key such as "codigo = ").

#include <rt/Date.h>
#include <rt/Variant.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ado {
class Connection;
}

namespace mFuncoesDiversas {

std::string& BufferSql();

// True, False or digits (never raw text: anything else raises 13); always
// the value first.
void sqlBoolean(int32_t modo, std::string_view segundo, const rt::Variant& valor);
void sqlBoolean1(std::string& alvo, int32_t modo, std::string_view segundo, const rt::Variant& valor);
void sqlNumero(int32_t modo, std::string_view segundo, const rt::Variant& valor);
void sqlNumero1(std::string& alvo, int32_t modo, std::string_view segundo, const rt::Variant& valor);
void sqlTexto(int32_t modo, std::string_view segundo, const rt::Variant& valor);
void sqlTexto1(std::string& alvo, int32_t modo, std::string_view segundo, const rt::Variant& valor);
// Any mode other than 1 counts as 2.
void sqlValor(int32_t modo, std::string_view segundo, const rt::Variant& valor);
void sqlValor1(std::string& alvo, int32_t modo, std::string_view segundo, const rt::Variant& valor);
void sqlData(int16_t modo, std::string_view segundo, const rt::Variant& data);
rt::Variant sqlData1(std::string& alvo, int16_t modo, std::string_view segundo, const rt::Variant& data);

std::string preparaTexto(std::string_view texto);
std::string FormataDataSql(const rt::Date& data);
// The value as text when it is a date, else "00:00:00".
std::string ChecaData(const rt::Variant& valor);
std::string DuplicaAspasSimples(std::string_view texto);

// The Replicacao row of a change: written only when the store replicates
// (central of the entity connection not 0) and the company is above 0.
// On the entity connection, inside the caller's unit; a failure shows its
// box, leaves its error row on a short connection of its own (so it
// survives the undoing of the change) and answers false.
bool GravaReplicacao(std::string statement, int32_t empresa);
// The same row on the connection an entity was handed (the caller's), so
// that it joins the caller's transaction.
bool GravaReplicacao(ado::Connection& conexao, std::string statement, int32_t empresa);
// The replicacao_cadastros row (no gate of its own) and, for an INSERT into
// a table with a company column, the row that remaps that column.
bool GravaReplicacaoCadastro(std::string statement, int32_t empresa);
bool GravaReplicacaoEmpresaDestino(std::string statement, int32_t empresa);
// The table's company column, "" when it has none (or the catalog failed,
// after its box).
std::string verificaCampoEmpresa(std::string_view tabela);

} // namespace mFuncoesDiversas
