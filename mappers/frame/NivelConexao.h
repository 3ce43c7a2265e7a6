#pragma once
// One level of the shared connection held for the length of an operation
// that transacts on it, so that an inner mapper closing its own level (the
// company lookup) never takes the connection, and the transaction on it,
// down. Given back when the operation ends, also when it raised.

#include <core/cGerentePersistencia.h>

#include <exception>

class NivelConexao {
public:
    explicit NivelConexao(cGerentePersistencia& gerente) : gerente_(gerente) { gerente_.AbrirConexao(true); }
    ~NivelConexao() {
        try {
            gerente_.FechaConexao();
        } catch (const std::exception&) {
            // Leaving scope must not throw; the level is gone with the connection.
        }
    }
    NivelConexao(const NivelConexao&) = delete;
    NivelConexao& operator=(const NivelConexao&) = delete;

private:
    cGerentePersistencia& gerente_;
};
