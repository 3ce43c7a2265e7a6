#pragma once
// Holds one database connection: either one it opened itself from a
// connection string, or one handed in from outside, which it then never
// opens nor closes.

#include <rt/Object.h>

#include <memory>
#include <string_view>

namespace ado { class Connection; }

class cConn : public rt::Object {
public:
    bool UtilizaConexaoGlobal() const { return utilizaConexaoGlobal_; }

    const std::shared_ptr<ado::Connection>& Connection() const { return connection_; }
    // Hands in a connection from outside; from then on Conectar is a no-op.
    void SetConnection(std::shared_ptr<ado::Connection> conexao);

    // Opens a new connection (server-side cursor) unless one was handed in.
    // A failure shows the "TEXTO <n> - <descrição>" box and leaves the
    // holder as it was; it never reaches the caller. While the server stays
    // out of reach, the holder's later attempts (the persistence manager
    // tries again before each statement) fail without a new box.
    void Conectar(std::string_view pStringConexao);

    // Closes and drops the connection when it is open.
    void FechaConexao();

private:
    std::shared_ptr<ado::Connection> connection_;
    bool utilizaConexaoGlobal_ = false;
    bool falhaMostrada_ = false;
};
