#pragma once
#include <cstdint>

namespace ado {

// Statement texts sent to a server by every connection of the process so
// far (transaction ends are not statements): what a benchmark prints as the
// statements a piece of work costs.
uint64_t StatementsSent();

}  // namespace ado
