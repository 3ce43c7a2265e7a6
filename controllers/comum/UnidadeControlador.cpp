/*
 * Runs a caller's work as one unit: it opens the connection through a persistence manager, takes
 * it out of its holder and passes it with corpo to ExecutaEmUnidade. Without a connection it
 * raises before corpo has run, so nothing is half done.
 */
#include <controllers/comum/UnidadeControlador.h>

#include <core/UnidadeConexao.h>
#include <core/cConn.h>
#include <core/cGerentePersistencia.h>

#include <ado/Connection.h>
#include <rt/Error.h>

#include <memory>

namespace unidade_controlador {

bool EmUnidade(const std::function<bool()>& corpo) {
    cGerentePersistencia gerente;
    gerente.AbrirConexao(false);
    auto holder = gerente.Conexao();
    std::shared_ptr<ado::Connection> conexao = holder ? holder->Connection() : nullptr;
    if (!conexao) rt::Raise(rt::errnum::ObjectNotSet, "Não há conexão com o banco de dados.");
    return ExecutaEmUnidade(*conexao, corpo);
}

}  // namespace unidade_controlador
