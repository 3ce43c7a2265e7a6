/*
 * Runs SQL text through ODBC and copies the complete result into memory, turning driver failures
 * into rt errors. A Statement is built on an open connection, ExecuteText sends the text and gives
 * the column count, and FetchAll then drains the rows into a ResultData that no longer needs the
 * statement. ODBC calls whose result matters go through Check, which leads to RaiseDiagnostics,
 * where SQLSTATEs become error numbers and a broken session is marked lost. Cells stay as raw
 * driver bytes until ResultData::Value makes a Variant of one. The socket helpers stand apart:
 * they find the driver's connection among the process's descriptors and tell whether the server
 * has ended it.
 */
#include "Odbc.h"

#include <rt/Error.h>
#include <rt/Strings.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <cstring>
#include <mutex>

#include <poll.h>
#include <sys/socket.h>

namespace ado::detail {

// One ODBC environment serves the whole process. The static's initializer runs once even when
// threads race to it; if it raises, the static stays unset and the next call tries again.
SQLHENV Environment() {
    static SQLHENV env = [] {
        SQLHENV h = SQL_NULL_HENV;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h)))
            rt::Raise(kErrProvider, "Não foi possível iniciar o gerenciador de drivers ODBC.", kErrorSource);
        // ODBC wants the version declared before any connection handle is allocated from the
        // environment. It also decides that SQLSTATEs and date type codes come in their ODBC 3
        // form.
        SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return h;
    }();
    return env;
}

// Each entry of /proc/self/fd is a link named after a descriptor, and sockets read as
// "socket:[inode]". A descriptor that closes during the walk gives a link error and is skipped.
// The result is sorted because NewSocket's set_difference needs ordered input.
std::vector<int> OpenSockets() {
    std::vector<int> fds;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code link;
        const auto target = std::filesystem::read_symlink(entry.path(), link);
        if (link || !target.native().starts_with("socket:")) continue;
        fds.push_back(std::atoi(entry.path().filename().c_str()));
    }
    std::sort(fds.begin(), fds.end());
    return fds;
}

// Two snapshots taken around a connect give the driver's socket only if exactly one descriptor was
// added. With before {3, 5} and after {3, 5, 8} the answer is 8; with after {3, 5, 8, 9} another
// thread may have opened one of them, so the answer is -1 rather than a guess.
int NewSocket(const std::vector<int>& before, const std::vector<int>& after) {
    std::vector<int> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    return added.size() == 1 ? added.front() : -1;
}

// Never blocks: poll has a zero timeout and recv does not wait. An unknown socket (-1) answers
// false, which means "no sign of a hang-up" and not "known alive".
bool ServerHungUp(int socket) {
    if (socket < 0) return false;
    pollfd p{socket, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
    // Between statements the server sends nothing of its own accord except
    // notices and status reports; an error message ('E') is the FATAL of a
    // session being ended, and no byte at all is the closed end.
    char first = 0;
    // MSG_PEEK leaves the byte in the queue, so the driver still reads its protocol stream whole.
    // A recv that fails gives n = -1 and counts as not hung up.
    const ssize_t n = ::recv(socket, &first, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n == 1 && first == 'E');
}

// ODBC refuses to free a connection handle that is still connected, so the disconnect comes first.
// A handle that was allocated but never connected is only freed.
ConnectionHandles::~ConnectionHandles() {
    if (dbc != SQL_NULL_HDBC) {
        if (connected) SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    }
}

Statement::Statement(Connection& connection) : connection_(connection) {
    ConnectionHandles& h = connection.Handles();
    // When the allocation fails there is no statement handle to ask, so the diagnostics are read
    // from the connection handle.
    Check(SQLAllocHandle(SQL_HANDLE_STMT, h.dbc, &stmt_), SQL_HANDLE_DBC, h.dbc, &connection);
}

Statement::~Statement() {
    if (stmt_ != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

SQLSMALLINT ExecuteText(Statement& st, std::string_view sql) { return ExecuteText(st, sql, {}); }


// Parameters are bound by address and the driver reads them only during SQLExecDirect, so the
// strings and `lengths` must stay put until then. That is why `lengths` gets its full size before
// the first bind and never grows. The count goes up before sending, so failed statements are
// counted too.
SQLSMALLINT ExecuteText(Statement& st, std::string_view sql, std::span<const std::string> parameters) {
    statementsSent.fetch_add(1, std::memory_order_relaxed);
    SQLHSTMT h = st.get();
    std::vector<SQLLEN> lengths(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        lengths[i] = static_cast<SQLLEN>(parameters[i].size());
        // ODBC numbers markers from 1. The column size is raised to at least 1 because a VARCHAR
        // parameter of size 0 can be refused, while lengths[i] still says 0 and an empty string
        // arrives empty.
        Check(SQLBindParameter(h, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                               std::max<SQLULEN>(parameters[i].size(), 1), 0,
                               const_cast<char*>(parameters[i].data()), lengths[i], &lengths[i]),
              SQL_HANDLE_STMT, h, &st.connection());
    }
    SQLRETURN rc = SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.data())),
                                 static_cast<SQLINTEGER>(sql.size()));
    // SQL_NO_DATA: a statement that changed no row.
    if (rc != SQL_NO_DATA) Check(rc, SQL_HANDLE_STMT, h, &st.connection());
    SQLSMALLINT columns = 0;
    Check(SQLNumResultCols(h, &columns), SQL_HANDLE_STMT, h, &st.connection());
    return columns;
}

// Class 08 is the standard's connection exception; the 57P0x codes are PostgreSQL's for a server
// shutting down, crashed or not yet accepting sessions. Other codes of class 57, such as a
// cancelled query (57014), leave the session usable and are not matched.
bool IsConnectionLostState(std::string_view s) {
    return s.starts_with("08") || s == "57P01" || s == "57P02" || s == "57P03";
}

// Serialization failure (40001), deadlock (40P01) and lock not available (55P03) share one number,
// so callers can tell a clash with another session from other provider errors. The lost states are
// tested first.
int32_t ErrorNumberFor(std::string_view s) {
    if (IsConnectionLostState(s)) return kErrConnectionLost;
    if (s == "40001" || s == "40P01" || s == "55P03") return kErrConcurrentChange;
    return kErrProvider;
}

namespace {

struct DiagRecord {
    std::string state;
    std::string message;
};

// The server details a refused row with every value it holds ("Failing row
// contains (...)"), passwords of a user's row included; such a detail would
// reach message boxes, the error log and the replication error rows. The
// error line above it already names the table, column and constraint. What
// follows the detail is dropped with it: the values may hold any text.
void DropFailingRow(std::string& text) {
    const std::size_t at = text.find("Failing row contains");
    if (at == std::string::npos) return;
    std::size_t cut = at;
    const std::size_t lineStart = text.rfind('\n', at);
    const std::size_t detail = text.rfind("DETAIL:", at);
    // The cut moves back to "DETAIL:" only when that label is on the same line as the phrase.
    // "ERROR: x\nDETAIL: Failing row contains (1, a)" becomes "ERROR: x\n", and ReadDiagnostics
    // trims the newline left behind.
    if (detail != std::string::npos && (lineStart == std::string::npos || detail > lineStart)) cut = detail;
    text.erase(cut);
}

// Reads the records of a handle, numbered from 1, until the driver has no more. They belong to the
// last call on that handle, so no other ODBC call on it may come between the failure and this
// read.
std::vector<DiagRecord> ReadDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle) {
    std::vector<DiagRecord> records;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        std::vector<SQLCHAR> message(1024);
        SQLRETURN rc = SQLGetDiagRec(handleType, handle, i, state, &native, message.data(),
                                     static_cast<SQLSMALLINT>(message.size()), &length);
        // `length` is the full message length without its terminator. 1023 bytes fit the 1024-byte
        // buffer, but 1024 do not, so the same record is read again into length + 1 bytes.
        if (rc == SQL_SUCCESS_WITH_INFO && length >= static_cast<SQLSMALLINT>(message.size())) {
            message.resize(static_cast<std::size_t>(length) + 1);
            rc = SQLGetDiagRec(handleType, handle, i, state, &native, message.data(),
                               static_cast<SQLSMALLINT>(message.size()), &length);
        }
        if (!SQL_SUCCEEDED(rc)) break;
        std::string text(reinterpret_cast<char*>(message.data()),
                         std::min<std::size_t>(static_cast<std::size_t>(std::max<SQLSMALLINT>(length, 0)),
                                               message.size() - 1));
        DropFailingRow(text);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == ';'))
            text.pop_back();
        records.push_back({reinterpret_cast<char*>(state), std::move(text)});
    }
    return records;
}

} // namespace

void RaiseConnectionLost(std::string_view detail) {
    std::string description = kConnectionLostText;
    if (!detail.empty()) {
        description += ": ";
        description += detail;
    }
    rt::Raise(kErrConnectionLost, std::move(description), kErrorSource);
}

// Joins all records into one text but picks a single number: a lost connection outranks
// everything, otherwise the first record with a specific number decides. HY000 followed by 40P01
// therefore raises kErrConcurrentChange.
void RaiseDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle, Connection* connection) {
    std::vector<DiagRecord> records = ReadDiagnostics(handleType, handle);
    std::string joined;
    int32_t number = kErrProvider;
    bool lost = false;
    for (const DiagRecord& r : records) {
        if (!joined.empty()) joined += "; ";
        joined += "[" + r.state + "] " + r.message;
        int32_t n = ErrorNumberFor(r.state);
        if (IsConnectionLostState(r.state)) lost = true;
        else if (n != kErrProvider && number == kErrProvider) number = n;
    }
    if (records.empty()) joined = "Erro do driver ODBC sem diagnóstico.";
    if (lost) {
        // Before the connection is up, class 08 means it could not be made.
        if (connection && connection->State() == adStateOpen) {
            // Marked before raising, since nothing after the raise runs, and whoever catches the
            // error must already see the connection as lost.
            connection->MarkLost();
            RaiseConnectionLost(joined);
        }
        rt::Raise(kErrProvider, "could not establish connection: " + joined, kErrorSource);
    }
    rt::Raise(number, std::move(joined), kErrorSource);
}

// Tries the name exactly as given, then its folded form. Both maps point at the first column of a
// folded name: with columns "Id" and "ID", every spelling gives column 0.
int ResultData::Find(std::string_view name) const {
    if (auto exact = byExactName.find(name); exact != byExactName.end()) return exact->second;
    auto it = byName.find(rt::FoldCase(name));
    return it == byName.end() ? -1 : it->second;
}

void RaiseItemNotFound(std::string_view nameOrOrdinal) {
    rt::Raise(kErrItemNotFound,
              "O item não pode ser encontrado na coleção correspondente ao nome ou ao ordinal solicitado: " +
                  std::string(nameOrOrdinal),
              "ado.Recordset");
}

int ResultData::FindOrRaise(std::string_view name) const {
    int index = Find(name);
    if (index < 0) RaiseItemNotFound(name);
    return index;
}

int ResultData::ColumnOrRaise(long index) const {
    if (index < 0 || index >= static_cast<long>(columns.size())) RaiseItemNotFound(std::to_string(index));
    return static_cast<int>(index);
}

namespace {

// The driver writes numerics as plain "-123.4500": read those digits
// straight into the mantissa; anything else (NaN, very long values) goes
// through the general parser, which raises what cannot be held.
rt::Decimal NumericValue(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    __int128 mantissa = 0;
    int digits = 0, scale = 0;
    bool point = false, any = false;
    for (; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch >= '0' && ch <= '9') {
            if (digits > 0 || ch != '0') ++digits;
            if (digits > 36) return rt::Decimal::Parse(s);
            mantissa = mantissa * 10 + (ch - '0');
            if (point) ++scale;
            any = true;
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            return rt::Decimal::Parse(s);
        }
    }
    if (!any || scale > rt::Decimal::MaxScale) return rt::Decimal::Parse(s);
    return rt::Decimal::FromParts(negative ? -mantissa : mantissa, scale);
}

template <class T>
T Load(const ColumnData& c, std::size_t row) {
    T v;
    // Copying the bytes out avoids alignment and aliasing trouble in the byte vector. T must be
    // the C type that Classify chose for the kind, as its size has to equal c.width.
    std::memcpy(&v, c.fixed.data() + row * c.width, sizeof v);
    return v;
}

} // namespace

// Row and column are not checked here; callers bring a valid pair, for instance from FindOrRaise
// or ColumnOrRaise. The null flag is looked at first because the stored bytes of a null cell mean
// nothing.
rt::Variant ResultData::Value(std::size_t row, int column) const {
    const ColumnData& c = columns[column];
    if (c.nulls[row]) return rt::Variant::Null();
    switch (c.kind) {
    case Kind::Int16: return rt::Variant(Load<int16_t>(c, row));
    case Kind::Int32: return rt::Variant(Load<int32_t>(c, row));
    case Kind::Int64: {
        auto v = Load<int64_t>(c, row);
        // The Variant's type follows the value, not the column: 2147483647 comes out as an
        // int32_t, 2147483648 as a Decimal.
        if (std::in_range<int32_t>(v)) return rt::Variant(static_cast<int32_t>(v));
        return rt::Variant(rt::Decimal::FromInt64(v));
    }
    case Kind::Single: return rt::Variant(Load<float>(c, row));
    case Kind::Double: return rt::Variant(Load<double>(c, row));
    case Kind::Bit: return rt::Variant(Load<unsigned char>(c, row) != 0);
    case Kind::Date: {
        auto d = Load<SQL_DATE_STRUCT>(c, row);
        return rt::Variant(rt::DateFromParts(d.year, d.month, d.day));
    }
    case Kind::Time: {
        auto t = Load<SQL_TIME_STRUCT>(c, row);
        return rt::Variant(rt::TimeSerial(t.hour, t.minute, t.second));
    }
    case Kind::Timestamp: {
        auto t = Load<SQL_TIMESTAMP_STRUCT>(c, row);
        // Only whole seconds are passed on; the fraction member of the timestamp is left out.
        return rt::Variant(rt::DateFromParts(t.year, t.month, t.day, t.hour, t.minute, t.second));
    }
    case Kind::Numeric: return rt::Variant(NumericValue(c.Bytes(row)));
    case Kind::Text:
    case Kind::Binary: return rt::Variant(std::string(c.Bytes(row)));
    }
    return rt::Variant::Null();
}

namespace {

struct TypeInfo {
    Kind kind;
    int adoType;
    SQLSMALLINT cType;
    std::size_t width;
};

// Maps an SQL type to how it is stored, reported and fetched. Width 0 goes with the kinds for
// which ColumnData::IsVariable is true, and the two must agree, since FetchAll takes the stride of
// the other kinds from width. Numerics are fetched as characters so no digit is lost, and unknown
// types fall back to text.
TypeInfo Classify(SQLSMALLINT sqlType) {
    switch (sqlType) {
    case SQL_SMALLINT:
    case SQL_TINYINT: return {Kind::Int16, adSmallInt, SQL_C_SSHORT, sizeof(int16_t)};
    case SQL_INTEGER: return {Kind::Int32, adInteger, SQL_C_SLONG, sizeof(int32_t)};
    case SQL_BIGINT: return {Kind::Int64, adBigInt, SQL_C_SBIGINT, sizeof(int64_t)};
    case SQL_REAL: return {Kind::Single, adSingle, SQL_C_FLOAT, sizeof(float)};
    case SQL_FLOAT:
    case SQL_DOUBLE: return {Kind::Double, adDouble, SQL_C_DOUBLE, sizeof(double)};
    case SQL_BIT: return {Kind::Bit, adBoolean, SQL_C_BIT, sizeof(unsigned char)};
    case SQL_TYPE_DATE:
    case SQL_DATE: return {Kind::Date, adDBDate, SQL_C_TYPE_DATE, sizeof(SQL_DATE_STRUCT)};
    case SQL_TYPE_TIME:
    case SQL_TIME: return {Kind::Time, adDBTime, SQL_C_TYPE_TIME, sizeof(SQL_TIME_STRUCT)};
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP: return {Kind::Timestamp, adDBTimeStamp, SQL_C_TYPE_TIMESTAMP, sizeof(SQL_TIMESTAMP_STRUCT)};
    case SQL_NUMERIC:
    case SQL_DECIMAL: return {Kind::Numeric, adNumeric, SQL_C_CHAR, 0};
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR: return {Kind::Text, adText, SQL_C_CHAR, 0};
    case SQL_GUID: return {Kind::Text, adGUID, SQL_C_CHAR, 0};
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: return {Kind::Binary, adLongVarBinary, SQL_C_BINARY, 0};
    default: return {Kind::Text, adVarChar, SQL_C_CHAR, 0};
    }
}

// Row buffers of a variable column. Values longer than this are not lost:
// the driver cuts them with only a warning, so every cut value is read again
// whole (text is described as 8,190 characters and unsized varchar as 255,
// whatever the rows really hold).
constexpr std::size_t kMaxInlineBytes = 1024;
// Memory aimed at for one block of rows; FetchAll divides it by the row size to choose how many
// rows to fetch at once.
constexpr std::size_t kBlockBytes = 2u << 20;

std::size_t InlineBytes(const ColumnData& c) {
    std::size_t want;
    switch (c.kind) {
    case Kind::Numeric: want = c.size + 4; break;           // sign, point, leading zero
    case Kind::Text: want = c.size * 4; break;              // characters of up to four UTF-8 bytes
    default: want = c.size; break;
    }
    // A varchar(50) gets 50 * 4 + 1 = 201 bytes, a numeric(10) is raised from 14 to 32 + 1, and a
    // text of 8190 is held at 1024 + 1. The lower bound also covers a size reported as 0.
    return std::clamp<std::size_t>(want, 32, kMaxInlineBytes) + 1;  // + terminator
}

// The driver writes straight into these two vectors after SQLBindCol, so neither may be resized or
// moved while the column is bound.
struct Binding {
    std::vector<unsigned char> buffer;
    std::vector<SQLLEN> indicators;
    std::size_t stride = 0;  // bytes per row in buffer
    SQLSMALLINT cType = SQL_C_CHAR;
};

// Reads one value whole with SQLGetData, after the row-array buffer cut it.
void ReadWhole(Statement& st, SQLUSMALLINT column, SQLUSMALLINT rowInBlock, SQLSMALLINT cType, SQLLEN knownLength,
               std::string& out) {
    SQLHSTMT h = st.get();
    // SQLGetData works on the cursor's current row, so the cursor is first put on the wanted row
    // of the block, counted from 1. Reading a bound column out of a block is optional in ODBC, and
    // the driver has to support it.
    Check(SQLSetPos(h, rowInBlock, SQL_POSITION, SQL_LOCK_NO_CHANGE), SQL_HANDLE_STMT, h, &st.connection());
    const std::size_t terminator = cType == SQL_C_CHAR ? 1 : 0;
    std::size_t chunk = knownLength > 0 ? static_cast<std::size_t>(knownLength) + terminator : 64 * 1024;
    std::vector<char> buffer(chunk + terminator);
    for (;;) {
        SQLLEN ind = 0;
        SQLRETURN rc = SQLGetData(h, column, cType, buffer.data(), static_cast<SQLLEN>(buffer.size()), &ind);
        if (rc == SQL_NO_DATA) break;
        Check(rc, SQL_HANDLE_STMT, h, &st.connection());
        if (ind == SQL_NULL_DATA) break;
        const std::size_t room = buffer.size() - terminator;
        // The indicator tells what was left before this call, not what was delivered. With an
        // unknown length and 150000 bytes of text, the passes append 65536, 65536 and 18928 bytes;
        // SQL_SUCCESS on the last one ends the loop.
        std::size_t got = (ind == SQL_NO_TOTAL || static_cast<std::size_t>(ind) > room) ? room
                                                                                        : static_cast<std::size_t>(ind);
        out.append(buffer.data(), got);
        if (rc == SQL_SUCCESS) break;
    }
}

} // namespace

std::shared_ptr<ResultData> FetchAll(Statement& st, SQLSMALLINT columnCount) {
    SQLHSTMT h = st.get();
    Connection* cn = &st.connection();
    auto data = std::make_shared<ResultData>();
    data->columns.resize(columnCount);
    std::vector<Binding> bindings(columnCount);
    std::size_t rowBytes = 0;
    for (SQLSMALLINT i = 0; i < columnCount; ++i) {
        ColumnData& c = data->columns[i];
        SQLCHAR name[512] = {};
        SQLSMALLINT nameLength = 0, nullable = 0;
        Check(SQLDescribeCol(h, static_cast<SQLUSMALLINT>(i + 1), name, sizeof name, &nameLength, &c.sqlType, &c.size,
                             &c.digits, &nullable),
              SQL_HANDLE_STMT, h, cn);
        c.name.assign(reinterpret_cast<char*>(name));
        // try_emplace keeps an index already there, so `first` is the earliest column with this
        // folded name and the exact name is tied to the same one.
        const int first = data->byName.try_emplace(rt::FoldCase(c.name), i).first->second;
        data->byExactName.try_emplace(c.name, first);
        TypeInfo t = Classify(c.sqlType);
        c.kind = t.kind;
        c.adoType = t.adoType;
        c.width = t.width;
        bindings[i].cType = t.cType;
        bindings[i].stride = c.IsVariable() ? InlineBytes(c) : t.width;
        // The leading 0 gives offsets its rows + 1 entries, so Bytes can always subtract a row's
        // start from the next one.
        if (c.IsVariable()) c.offsets.push_back(0);
        rowBytes += bindings[i].stride + sizeof(SQLLEN);
    }

    // One int column takes 4 + 8 bytes a row and is held at 1024 rows; rows of 50000 bytes give 41
    // to a block; very wide rows still come 16 at a time.
    const std::size_t arraySize = std::clamp<std::size_t>(kBlockBytes / std::max<std::size_t>(rowBytes, 1), 16, 1024);
    SQLULEN fetched = 0;
    std::vector<SQLUSMALLINT> status(arraySize);
    Check(SQLSetStmtAttr(h, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0),
          SQL_HANDLE_STMT, h, cn);
    Check(SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(arraySize), 0), SQL_HANDLE_STMT, h,
          cn);
    Check(SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0), SQL_HANDLE_STMT, h, cn);
    Check(SQLSetStmtAttr(h, SQL_ATTR_ROW_STATUS_PTR, status.data(), 0), SQL_HANDLE_STMT, h, cn);
    for (SQLSMALLINT i = 0; i < columnCount; ++i) {
        Binding& b = bindings[i];
        b.buffer.resize(b.stride * arraySize);
        b.indicators.resize(arraySize);
        Check(SQLBindCol(h, static_cast<SQLUSMALLINT>(i + 1), b.cType, b.buffer.data(), static_cast<SQLLEN>(b.stride),
                         b.indicators.data()),
              SQL_HANDLE_STMT, h, cn);
    }

    SQLLEN expected = 0;
    // The row count is only a hint for reserving memory. Drivers may report -1 for a query, and
    // the fetch loop does not rely on it.
    if (SQL_SUCCEEDED(SQLRowCount(h, &expected)) && expected > 0) {
        for (ColumnData& c : data->columns) {
            c.nulls.reserve(static_cast<std::size_t>(expected));
            if (c.IsVariable()) c.offsets.reserve(static_cast<std::size_t>(expected) + 1);
            else c.fixed.reserve(static_cast<std::size_t>(expected) * c.width);
        }
    }

    for (;;) {
        SQLRETURN rc = SQLFetchScroll(h, SQL_FETCH_NEXT, 0);
        if (rc == SQL_NO_DATA) break;
        Check(rc, SQL_HANDLE_STMT, h, cn);
        // A block with some bad rows can still return success with info, so each row's status is
        // checked before its bytes are used.
        for (SQLULEN r = 0; r < fetched; ++r)
            if (status[r] == SQL_ROW_ERROR) RaiseDiagnostics(SQL_HANDLE_STMT, h, cn);
        for (SQLSMALLINT i = 0; i < columnCount; ++i) {
            ColumnData& c = data->columns[i];
            Binding& b = bindings[i];
            const std::size_t oldNulls = c.nulls.size();
            c.nulls.resize(oldNulls + fetched);
            if (!c.IsVariable()) {
                const std::size_t oldBytes = c.fixed.size();
                c.fixed.resize(oldBytes + fetched * c.width);
                // For fixed kinds the stride equals the width, so the block is already packed as
                // `fixed` wants it and goes over in one copy, null rows included.
                std::memcpy(c.fixed.data() + oldBytes, b.buffer.data(), fetched * c.width);
                for (SQLULEN r = 0; r < fetched; ++r) c.nulls[oldNulls + r] = b.indicators[r] == SQL_NULL_DATA;
                continue;
            }
            // A text of exactly `room` bytes fits beside its terminator; one byte more was cut and
            // is read again. Binary values have no terminator and may fill the whole stride.
            const std::size_t room = b.stride - (b.cType == SQL_C_CHAR ? 1 : 0);
            for (SQLULEN r = 0; r < fetched; ++r) {
                const SQLLEN ind = b.indicators[r];
                if (ind == SQL_NULL_DATA) {
                    c.nulls[oldNulls + r] = 1;
                } else if (ind == SQL_NO_TOTAL || static_cast<std::size_t>(ind) > room) {
                    ReadWhole(st, static_cast<SQLUSMALLINT>(i + 1), static_cast<SQLUSMALLINT>(r + 1), b.cType,
                              ind == SQL_NO_TOTAL ? 0 : ind, c.arena);
                } else {
                    c.arena.append(reinterpret_cast<const char*>(b.buffer.data() + r * b.stride),
                                   static_cast<std::size_t>(ind));
                }
                // Pushed for null rows too, which repeats the previous offset. Without it, all
                // later rows of the column would read their neighbour's bytes.
                c.offsets.push_back(c.arena.size());
            }
        }
        if (data->rows == 0 && expected > static_cast<SQLLEN>(fetched)) {
            // The first block tells how long the texts run: size the arenas once.
            for (ColumnData& c : data->columns)
                if (c.IsVariable() && fetched > 0)
                    c.arena.reserve(c.arena.size() / fetched * static_cast<std::size_t>(expected) * 9 / 8 + 64);
        }
        data->rows += fetched;
    }
    // The buffers die with this frame: unbind before anything else touches the statement.
    SQLFreeStmt(h, SQL_UNBIND);
    // `fetched` and `status` are locals as well, and SQL_UNBIND releases only the columns, so the
    // statement's pointers to them are cleared separately.
    SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
    SQLSetStmtAttr(h, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
    return data;
}

} // namespace ado::detail
