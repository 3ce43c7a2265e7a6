#pragma once
#include <string_view>
#include <vector>

namespace ado {

class Connection;

// Runs the statements of one text in one round trip to the server and
// appends to rows what each changed, in order (-1 for one that returns rows,
// which are dropped unread). When one fails its error is raised and rows is
// left as it was: the driver does not tell which statement was refused.
// Inside a transaction the failed text is undone whole (the driver's
// savepoint is taken before it) and the transaction goes on.
void ExecuteEach(Connection& connection, std::string_view sql, std::vector<long>& rows);

}  // namespace ado
