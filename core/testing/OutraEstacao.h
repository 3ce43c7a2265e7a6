#pragma once
// Another workstation in the middle of a save or a delete: its statements
// run in a transaction on a connection of its own, which commits 400 ms after
// acao began, while acao (this workstation's step, through the system) runs
// and may wait for it. What acao answers is handed back; acao's failure is
// thrown on once the other has committed.
//
//     const bool gravou = outra_estacao::ComTransacaoAberta(Db().OdbcConnectionString(),
//         {"SELECT 1 FROM grupo_clientes WHERE codigo = 2 FOR UPDATE", "DELETE FROM grupo_clientes WHERE codigo = 2"},
//         [&] { return Salva(); });

#include <ado/Connection.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace outra_estacao {

inline bool ComTransacaoAberta(const std::string& conexao, const std::vector<std::string>& instrucoes,
                               const std::function<bool()>& acao) {
    ado::Connection outra(conexao);
    outra.Open();
    outra.BeginTrans();
    for (const std::string& i : instrucoes) outra.Execute(i);
    std::thread confirma([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        outra.CommitTrans();
    });
    bool r = false;
    try {
        r = acao();
    } catch (...) {
        confirma.join();
        throw;
    }
    confirma.join();
    return r;
}

}  // namespace outra_estacao
