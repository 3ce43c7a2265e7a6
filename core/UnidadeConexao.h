#pragma once
// A change and the rows that must go with it (its replication rows, a link
// row) as one unit on one connection: a savepoint inside the caller's open
// transaction, a transaction of its own outside one. The unit is kept when
// corpo answers true and undone when it answers false or raises, so a
// failed step never leaves half a save behind. Units nest (each opens its
// own savepoint).

#include <functional>

namespace ado { class Connection; }

bool ExecutaEmUnidade(ado::Connection& conexao, const std::function<bool()>& corpo);
