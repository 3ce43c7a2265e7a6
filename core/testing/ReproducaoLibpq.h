#pragma once
// PostgreSQL's own time for a piece of work, for the benchmarks: the
// statements the persistence managers sent (GravadorInstrucoes) replayed
// straight to the server through libpq, every value of every row fetched.
//
//     ReproducaoLibpq direto(testsupport::TestDatabase::Suite().LibpqConninfo());
//     const long linhas = direto.Reproduz(instrucoes);  // -1: direto.Erro() tells why

#include <libpq-fe.h>

#include <cstddef>
#include <string>
#include <vector>

class ReproducaoLibpq {
public:
    explicit ReproducaoLibpq(const std::string& conninfo) : conexao_(PQconnectdb(conninfo.c_str())) {
        if (PQstatus(conexao_) != CONNECTION_OK) erro_ = PQerrorMessage(conexao_);
    }
    ~ReproducaoLibpq() { PQfinish(conexao_); }
    ReproducaoLibpq(const ReproducaoLibpq&) = delete;
    ReproducaoLibpq& operator=(const ReproducaoLibpq&) = delete;

    bool Conectada() const { return erro_.empty(); }
    const std::string& Erro() const { return erro_; }

    // Each statement in order, each value read; the rows read, or -1 after
    // the first statement that failed (Erro() holds its message).
    long Reproduz(const std::vector<std::string>& instrucoes) {
        if (!Conectada()) return -1;
        long linhas = 0;
        for (const auto& sql : instrucoes) {
            PGresult* r = PQexec(conexao_, sql.c_str());
            const auto status = PQresultStatus(r);
            if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
                erro_ = PQresultErrorMessage(r);
                PQclear(r);
                return -1;
            }
            const int n = PQntuples(r), colunas = PQnfields(r);
            for (int l = 0; l < n; ++l)
                for (int c = 0; c < colunas; ++c) lido_ += PQgetlength(r, l, c) + (PQgetvalue(r, l, c)[0] != 0);
            linhas += n;
            PQclear(r);
        }
        return linhas;
    }

    // What was read, so the reads are not optimised away.
    std::size_t Lido() const { return lido_; }

private:
    PGconn* conexao_;
    std::string erro_;
    std::size_t lido_ = 0;
};
