#pragma once
// A recorder of what the persistence managers send, for benchmarks that
// replay the very statements of a piece of work straight to the server, and
// for tests that look at a statement's text. While a GravadorInstrucoes
// lives, the text of every query and command a persistence manager of this
// process runs is kept in order, as sent (a LIMIT it appended included).
// Queries with bound texts (ConsultaComParametros) are never kept: they
// carry passwords. One recorder at a time, on the managers' one thread.

#include <string>
#include <string_view>
#include <vector>

class GravadorInstrucoes {
public:
    GravadorInstrucoes();
    ~GravadorInstrucoes();
    GravadorInstrucoes(const GravadorInstrucoes&) = delete;
    GravadorInstrucoes& operator=(const GravadorInstrucoes&) = delete;

    const std::vector<std::string>& Instrucoes() const { return instrucoes_; }
    void Limpa() { instrucoes_.clear(); }

    // The manager's side: keeps the text when a recorder lives.
    static void Anota(std::string_view texto);

private:
    std::vector<std::string> instrucoes_;
};
