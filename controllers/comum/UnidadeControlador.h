#pragma once
// A save that a controller makes of several mapper calls (a commission and
// its shares, a goal with its quotas and items) as one unit on the shared
// connection: a transaction of its own, or a savepoint inside the caller's.
// The mappers' own units nest inside it, so a step that fails undoes every
// step before it, not only its own.

#include <cstdint>
#include <functional>
#include <vector>

namespace unidade_controlador {

// corpo as one unit: kept when it answers true, undone when it answers false
// or raises (the error goes on to the caller's trap).
bool EmUnidade(const std::function<bool()>& corpo);

// The keys a save writes into its objects, put back as they were when the
// save does not hold: the objects then say what is stored, and saving them
// again inserts what the rollback removed instead of updating rows that are
// gone.
class ChavesGuardadas {
public:
    void Guarda(int32_t& chave) { chaves_.push_back({&chave, chave}); }
    void Devolve() {
        for (auto it = chaves_.rbegin(); it != chaves_.rend(); ++it) *it->chave = it->valor;
    }

private:
    struct Chave {
        int32_t* chave;
        int32_t valor;
    };
    std::vector<Chave> chaves_;
};

}  // namespace unidade_controlador
