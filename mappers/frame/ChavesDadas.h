#pragma once
// The keys a save hands out before its writes. A save that does not commit
// (a failed write, a raise) puts every key back as it was, so saving the
// same objects again inserts again instead of updating rows that are gone:
//
//     ChavesDadas chaves;
//     chaves.Guarda(mov->Identificador);   // before the save may set it
//     TransacaoPersistencia transacao(Gerente());
//     ... the writes ...
//     transacao.Confirma();
//     chaves.Confirma();                   // else they go back as the scope ends
//
// The objects whose keys are kept must outlive the scope.

#include <functional>
#include <vector>

class ChavesDadas {
public:
    ChavesDadas() = default;
    ChavesDadas(const ChavesDadas&) = delete;
    ChavesDadas& operator=(const ChavesDadas&) = delete;
    ~ChavesDadas() { Devolve(); }

    // Remembers what the key holds now.
    template <class T>
    void Guarda(T& chave) {
        devolucoes_.push_back([&chave, antes = chave] { chave = antes; });
    }
    // The save committed: the keys it gave stay.
    void Confirma() { devolucoes_.clear(); }
    // Every key back to what it held, the last one kept first.
    void Devolve() {
        for (auto it = devolucoes_.rbegin(); it != devolucoes_.rend(); ++it) (*it)();
        devolucoes_.clear();
    }

private:
    std::vector<std::function<void()>> devolucoes_;
};
