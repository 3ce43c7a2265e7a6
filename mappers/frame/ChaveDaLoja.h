#pragma once
// Keys of tables whose rows every store writes and replicates to the others
// (movement items, order items, transports, inventories): the next value of
// the table's sequence with the store's key prefix (shared property "4") in
// front of its digits while the store replicates, so two stores never give
// the same key. Prefix 7 and value 15 give 715; prefix 0, or replication
// off, give the value itself.

#include <cstdint>
#include <string_view>

class ColunasSql;
class cGerentePersistencia;
class cUtlGeral;

// The prefixed key. A key whose digits do not fit a 32-bit integer, or that
// comes out 0, raises (Overflow) with a clear text, so the save fails
// instead of writing key 0 or a cut key.
int32_t ChaveComPrefixo(uint8_t prefixo, int64_t valor);

// nextval of the sequence on the manager (inside the caller's transaction),
// prefixed as above. No row or a failed query raises as well.
int32_t ProximaChaveDaLoja(cGerentePersistencia& gerente, cUtlGeral& utl, std::string_view sequencia);

// The insert of a row under the store's next key of the sequence, written
// in colunaChave ahead of the other columns, so the statement the other
// stores replay carries it: the key, or 0 when the insert did not go in (it
// has reported). A key that cannot be made raises, as above.
int32_t InsereComChaveDaLoja(cGerentePersistencia& gerente, cUtlGeral& utl, std::string_view tabela,
                             std::string_view colunaChave, std::string_view sequencia, const ColunasSql& colunas,
                             int32_t empresa);
