#pragma once
// A registration that other rows name by its key (a supplier's person
// group, a product's tax group, a seal's authorization) held against the
// other side for the rest of the caller's transaction, so that a delete
// that asks whether the registration is in use and a save that stores its
// key never pass each other:
//
//     // the delete, in its transaction: the row first, then the users, then the delete
//     trava_cadastro::ParaExcluir(g, "tb_cadastro_tributacao", "pk_codigo = 4");
//     if (EmUso(...)) return false;                    // a later statement: sees a save that committed
//     g.DeleteSintetico("tb_cadastro_tributacao", "pk_codigo = 4", ...);
//
//     // the save, in its transaction, before it stores the key
//     if (!trava_cadastro::ParaGravar(g, "tb_cadastro_tributacao", "pk_codigo = 4")) return false;
//
// Whichever side comes second waits for the other's commit and then sees
// its row: the delete finds the user and refuses, or the save finds no
// registration and refuses. A check and a delete in two statements with no
// lock, or one DELETE ... WHERE NOT EXISTS (...), do not: on PostgreSQL each
// side reads with a snapshot that misses the other's uncommitted row.
//
// The condition is text made by the quoting procedures (cUtlGeral's sql…,
// cCondicao::Sql), as for the manager's builders. Both raise when no
// transaction is open on the shared connection (a lock outside one ends
// with its own statement) or when the statement fails, so the caller's trap
// reports it and its transaction is undone; a lock wait ends as every wait
// does (ado::Connection::CommandTimeout).

#include <string_view>

class cGerentePersistencia;
namespace ado {
class Connection;
}

namespace trava_cadastro {

// The rows of tabela that condicao names, locked FOR UPDATE until the
// transaction ends. True when there was one (a delete of a row another
// workstation removed first deletes nothing, as before).
bool ParaExcluir(cGerentePersistencia& gerente, std::string_view tabela, std::string_view condicao);

// The same rows read FOR SHARE: a delete that comes later waits for this
// transaction. False when no row meets condicao (the registration is gone):
// the save refuses.
bool ParaGravar(cGerentePersistencia& gerente, std::string_view tabela, std::string_view condicao);
// The same on a connection of its own (the business-rule entities'), in the
// transaction open on it.
bool ParaGravar(ado::Connection& conexao, std::string_view tabela, std::string_view condicao);

}  // namespace trava_cadastro
