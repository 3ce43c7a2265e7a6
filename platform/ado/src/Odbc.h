#pragma once
// Internal: ODBC handles, diagnostics and the fetched rows.
#include <ado/Connection.h>
#include <rt/Variant.h>

#include <sql.h>
#include <sqlext.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ado::detail {

// Every statement text ExecuteText sends (ado::StatementsSent).
inline std::atomic<uint64_t> statementsSent{0};

SQLHENV Environment();

struct ConnectionHandles {
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    int socket = -1;  // the driver's socket to the server, when it could be told apart
    std::string text;  // what the driver was given to connect, the key of the idle list
    ~ConnectionHandles();
};

// Sessions closed in good order wait a while on an idle list, and the next
// Open of the same text takes the newest of them instead of starting a new
// server session (each costs the server a process, nearly a tenth of a
// second). A session goes on the list only when it is known alive, outside
// any transaction block, and with its session locks released; it
// is taken only while it is younger than kIdleSeconds and the server has not
// closed it meanwhile. The list is process-wide and thread-safe.
inline constexpr int kIdleSeconds = 60;
inline constexpr std::size_t kIdlePerText = 4;
// The newest idle session opened with `text`, or null.
std::unique_ptr<ConnectionHandles> TakeIdle(const std::string& text);
// Puts a closed connection's open session on the list, or disconnects it
// when it cannot be kept (unknown socket, server gone, reset refused).
void KeepIdle(std::unique_ptr<ConnectionHandles> handles);

// The sockets the process holds, as file descriptors.
std::vector<int> OpenSockets();
// The one socket in after that is not in before, or -1.
int NewSocket(const std::vector<int>& before, const std::vector<int>& after);
// True when an idle connection's socket shows the server closed it or sent
// an error on its own (the goodbye of a terminated session).
bool ServerHungUp(int socket);

// A statement handle freed on every way out.
class Statement {
public:
    explicit Statement(Connection& connection);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    SQLHSTMT get() const { return stmt_; }
    Connection& connection() const { return connection_; }

private:
    Connection& connection_;
    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
};

bool IsConnectionLostState(std::string_view sqlstate);
int32_t ErrorNumberFor(std::string_view sqlstate);

// Raises the diagnostics of a failed call as an rt::Error; marks the
// connection lost when the SQLSTATE says so.
[[noreturn]] void RaiseDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle, Connection* connection);
[[noreturn]] void RaiseConnectionLost(std::string_view detail = {});
// A field asked for by a name or an ordinal the result does not have.
[[noreturn]] void RaiseItemNotFound(std::string_view nameOrOrdinal);
// Raises when rc is not a success.
inline void Check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle, Connection* connection) {
    if (!SQL_SUCCEEDED(rc)) RaiseDiagnostics(handleType, handle, connection);
}

enum class Kind : uint8_t { Int16, Int32, Int64, Single, Double, Bit, Date, Time, Timestamp, Numeric, Text, Binary };

// One column of a fetched result. Fixed-size kinds keep the driver's C
// values back to back; the others keep their bytes in one arena with row
// offsets. Nothing is turned into a Variant until it is read.
struct ColumnData {
    std::string name;
    Kind kind = Kind::Text;
    int adoType = adVarChar;
    SQLSMALLINT sqlType = 0;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    std::size_t width = 0;          // bytes per row of a fixed kind
    std::vector<unsigned char> fixed;
    std::string arena;
    std::vector<std::size_t> offsets;  // rows + 1 entries, variable kinds
    std::vector<uint8_t> nulls;

    bool IsVariable() const { return kind == Kind::Numeric || kind == Kind::Text || kind == Kind::Binary; }
    std::string_view Bytes(std::size_t row) const {
        return std::string_view(arena).substr(offsets[row], offsets[row + 1] - offsets[row]);
    }
};

struct ResultData {
    std::vector<ColumnData> columns;
    std::size_t rows = 0;
    std::unordered_map<std::string, int> byName;  // folded name -> first column of that name
    // A name as the driver gave it -> the same column as its folded name:
    // callers mostly ask so, and folding each name of each row is the
    // larger part of reading a value.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> byExactName;

    int Find(std::string_view name) const;  // -1 when absent
    int FindOrRaise(std::string_view name) const;
    int ColumnOrRaise(long index) const;  // the ordinal, checked
    rt::Variant Value(std::size_t row, int column) const;
    bool IsNull(std::size_t row, int column) const { return columns[column].nulls[row] != 0; }
};

// Runs a statement text; returns the number of columns of its first result
// (0 for a statement without rows).
SQLSMALLINT ExecuteText(Statement& statement, std::string_view sql);
// The same with the texts bound, in order, to the statement's "?" markers:
// they travel apart from the statement text, which is all an error line of
// the server shows.
SQLSMALLINT ExecuteText(Statement& statement, std::string_view sql, std::span<const std::string> parameters);

// Fetches every row of the current result of an executed statement.
std::shared_ptr<ResultData> FetchAll(Statement& statement, SQLSMALLINT columnCount);

} // namespace ado::detail
