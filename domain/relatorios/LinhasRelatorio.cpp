/*
 * Keeps two process-wide settings in atomics, so threads can read and change them without a lock.
 */
#include <domain/relatorios/LinhasRelatorio.h>

#include <atomic>

namespace {

constexpr int32_t kLinhasPorBloco = 2000;
std::atomic<int32_t> linhasPorBloco{kLinhasPorBloco};
std::atomic<bool> linhasAdiante{true};

}  // namespace

int32_t LinhasPorBloco() { return linhasPorBloco.load(); }

// Zero or a negative count restores the default: -5 stores 2,000.
void LinhasPorBloco(int32_t linhas) { linhasPorBloco = linhas > 0 ? linhas : kLinhasPorBloco; }

bool LinhasFeitasAdiante() { return linhasAdiante.load(); }

void LinhasFeitasAdiante(bool adiante) { linhasAdiante = adiante; }
