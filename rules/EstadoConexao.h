#pragma once
// The process-wide state of the business-rule entities: their one
// connection (apart from the persistence core's), the statement buffer, the
// replication state read when the connection opened, and how many
// cConexao objects are alive. One copy per process, shared by every object
// of the library; all calls come from the host's one thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ado {
class Connection;
class Recordset;
} // namespace ado

namespace lorvan {

struct EstadoConexao {
    std::shared_ptr<ado::Connection> conexao;  // none before the first opening and after a closing
    std::string sql;                           // the last statement built (the statement buffer)
    uint8_t central = 0;
    int16_t sequenciaCentral = 0;
    int titulares = 0;                         // live cConexao objects
};

EstadoConexao& Estado();

// The open connection; error 91 when it is closed.
ado::Connection& Conexao();

// Whether a transaction of the caller is open on the connection.
bool EmTransacao();

// Closes and drops the connection, errors ignored.
void FechaConexao() noexcept;

// Runs a statement that returns no rows and answers the rows it changed.
// The text is taken by value and also left in the statement buffer.
int64_t Executa(ado::Connection& conexao, std::string sql);

// The same for a row that goes with a statement (its replication row, its
// audit row): the statement buffer keeps the statement itself.
int64_t ExecutaAuxiliar(ado::Connection& conexao, const std::string& sql);

// A client-side, forward-only, read-only recordset of the text (" LIMIT n"
// appended when n > 0), owned by the caller.
std::shared_ptr<ado::Recordset> Abre(ado::Connection& conexao, std::string sql, int32_t limite = 0);

} // namespace lorvan
