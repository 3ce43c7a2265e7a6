#pragma once

#include <string>

namespace host {

struct ResultadoConexao {
    bool conectado = false;
    std::string versaoServidor;  // "15.x" when connected
    long tabelas = 0;            // tables of the public schema
    std::string mensagem;        // the driver's diagnostics on failure
};

// Opens the connection string through the ODBC driver manager, the way the
// system connects, reads what the database holds and closes it again.
ResultadoConexao VerificarConexao(const std::string& stringConexao);

}  // namespace host
