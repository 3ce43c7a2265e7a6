#include <ado/Connection.h>
#include <ado/StatementsSent.h>
#include <ado/ConnectionString.h>
#include <ado/ExecuteEach.h>
#include <ado/Recordset.h>

#include "Odbc.h"

#include <rt/Error.h>

namespace ado {

namespace {

constexpr const char* kSource = "ado.Connection";

[[noreturn]] void RaiseClosed() {
    rt::Raise(kErrInvalidConnection,
              "A conexão não pode ser usada para executar esta operação. Ela está fechada ou é inválida neste "
              "contexto.",
              kSource);
}

SQLRETURN SetAutocommit(detail::ConnectionHandles& h, bool on) {
    return SQLSetConnectAttr(h.dbc, SQL_ATTR_AUTOCOMMIT,
                             reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF)),
                             SQL_IS_UINTEGER);
}

} // namespace

Connection::Connection() = default;

Connection::Connection(std::string connectionString) : connectionString_(std::move(connectionString)) {}

Connection::~Connection() {
    try {
        Close();
    } catch (...) {
        // Nothing may leave a destructor; the server drops the session anyway.
    }
}

void Connection::SetConnectionString(std::string text) {
    if (handles_) rt::Raise(kErrObjectOpen, {}, kSource);
    connectionString_ = std::move(text);
}

int Connection::State() const { return handles_ && handles_->connected ? adStateOpen : adStateClosed; }

void Connection::Open(std::string_view connectionString) {
    if (handles_) rt::Raise(kErrObjectOpen, {}, kSource);
    if (!connectionString.empty()) connectionString_ = std::string(connectionString);
    std::string text = DriverConnectionText(connectionString_);
    inTransaction_ = false;
    lost_ = false;
    // A session left idle by an earlier Close of the same text serves as a
    // new one; should it fail its first statement, a new one is opened.
    if ((handles_ = detail::TakeIdle(text))) {
        try {
            SendLockTimeout();
            return;
        } catch (...) {
            handles_.reset();
            lost_ = false;
        }
    }

    auto h = std::make_unique<detail::ConnectionHandles>();
    SQLHENV env = detail::Environment();
    detail::Check(SQLAllocHandle(SQL_HANDLE_DBC, env, &h->dbc), SQL_HANDLE_ENV, env, nullptr);
    // The driver does not tell its socket; the one that appears while it
    // connects is it (the user-interface thread is the only one connecting).
    const std::vector<int> before = detail::OpenSockets();
    SQLRETURN rc = SQLDriverConnect(h->dbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())),
                                    SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) detail::RaiseDiagnostics(SQL_HANDLE_DBC, h->dbc, nullptr);
    h->connected = true;
    h->socket = detail::NewSocket(before, detail::OpenSockets());
    h->text = std::move(text);
    handles_ = std::move(h);
    try {
        SendLockTimeout();
    } catch (...) {
        handles_.reset();
        throw;
    }
}

void Connection::SetCommandTimeout(int seconds) {
    if (seconds < 0) rt::Raise(kErrInvalidArgument, "O tempo de espera não pode ser negativo.", kSource);
    commandTimeout_ = seconds;
    if (State() == adStateOpen && !lost_) SendLockTimeout();
}

void Connection::SendLockTimeout() {
    Execute("SET lock_timeout = " + std::to_string(static_cast<long long>(commandTimeout_) * 1000), nullptr,
            adCmdText | adExecuteNoRecords);
}

bool Connection::Lost() {
    if (!handles_) return false;
    if (!lost_ && detail::ServerHungUp(handles_->socket)) lost_ = true;
    return lost_;
}

void Connection::Close() {
    if (!handles_) return;
    if (inTransaction_ && !lost_) {
        // Closing in the middle of a save keeps nothing of it; back in
        // autocommit the driver has nothing pending to refuse a disconnect for.
        SQLEndTran(SQL_HANDLE_DBC, handles_->dbc, SQL_ROLLBACK);
        SetAutocommit(*handles_, true);
    }
    // A session in good order waits for the next Open of the same text.
    if (!lost_) detail::KeepIdle(std::move(handles_));
    handles_.reset();
    inTransaction_ = false;
    lost_ = false;
}

detail::ConnectionHandles& Connection::Handles() {
    if (!handles_) RaiseClosed();
    if (lost_) detail::RaiseConnectionLost();
    return *handles_;
}

uint64_t StatementsSent() { return detail::statementsSent.load(std::memory_order_relaxed); }

void ExecuteEach(Connection& connection, std::string_view sql, std::vector<long>& rows) {
    detail::Statement st(connection);
    SQLHSTMT h = st.get();
    SQLSMALLINT columns = detail::ExecuteText(st, sql, {});
    for (;;) {
        SQLLEN count = -1;
        if (columns == 0 && !SQL_SUCCEEDED(SQLRowCount(h, &count))) count = -1;
        rows.push_back(columns == 0 ? static_cast<long>(count) : -1L);
        SQLRETURN rc = SQLMoreResults(h);
        if (rc == SQL_NO_DATA) break;
        detail::Check(rc, SQL_HANDLE_STMT, h, &connection);
        detail::Check(SQLNumResultCols(h, &columns), SQL_HANDLE_STMT, h, &connection);
    }
}

std::shared_ptr<Recordset> Connection::Execute(std::string_view sql, long* rowsAffected, int options) {
    return Execute(sql, {}, rowsAffected, options);
}

std::shared_ptr<Recordset> Connection::Execute(std::string_view sql, std::span<const std::string> parameters,
                                               long* rowsAffected, int options) {
    if (rowsAffected) *rowsAffected = 0;
    detail::Statement st(*this);
    SQLHSTMT h = st.get();
    SQLSMALLINT columns = detail::ExecuteText(st, sql, parameters);
    const bool noRecords = options != adOptionUnspecified && (options & adExecuteNoRecords) != 0;

    if (!noRecords && columns > 0) {
        auto rs = std::make_shared<Recordset>();
        rs->Attach(detail::FetchAll(st, columns), std::string(sql));
        if (rowsAffected) *rowsAffected = -1;
        return rs;
    }

    // Rows changed by every statement of the text; rows a SELECT would
    // return are dropped unread.
    long total = 0;
    bool any = false;
    for (;;) {
        if (columns == 0) {
            SQLLEN count = 0;
            if (SQL_SUCCEEDED(SQLRowCount(h, &count)) && count >= 0) {
                total += static_cast<long>(count);
                any = true;
            }
        }
        SQLRETURN rc = SQLMoreResults(h);
        if (rc == SQL_NO_DATA) break;
        detail::Check(rc, SQL_HANDLE_STMT, h, this);
        detail::Check(SQLNumResultCols(h, &columns), SQL_HANDLE_STMT, h, this);
    }
    if (rowsAffected) *rowsAffected = any ? total : -1;
    if (noRecords) return nullptr;
    return std::make_shared<Recordset>();
}

long Connection::BeginTrans() {
    detail::ConnectionHandles& h = Handles();
    if (inTransaction_)
        rt::Raise(kErrTransactionOpen, "Só pode haver uma transação ativa nesta conexão.", kSource);
    detail::Check(SetAutocommit(h, false), SQL_HANDLE_DBC, h.dbc, this);
    inTransaction_ = true;
    return 1;
}

void Connection::CommitTrans() { EndTransaction(true); }

void Connection::RollbackTrans() { EndTransaction(false); }

void Connection::EndTransaction(bool commit) {
    if (!handles_) RaiseClosed();
    if (!inTransaction_) rt::Raise(kErrNoTransaction, "Nenhuma transação está ativa.", kSource);
    if (lost_) {
        // The server has already thrown the transaction away: a rollback has
        // happened; a commit has not, and must not look as if it had.
        inTransaction_ = false;
        if (commit) detail::RaiseConnectionLost();
        return;
    }
    detail::ConnectionHandles& h = *handles_;
    SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, h.dbc, commit ? SQL_COMMIT : SQL_ROLLBACK);
    // Whatever the outcome, the transaction is over on the server side.
    inTransaction_ = false;
    if (!SQL_SUCCEEDED(rc)) {
        try {
            detail::RaiseDiagnostics(SQL_HANDLE_DBC, h.dbc, this);
        } catch (...) {
            if (!lost_) SetAutocommit(h, true);
            throw;
        }
    }
    SetAutocommit(h, true);
}

Transaction::Transaction(Connection& connection) : connection_(connection) { connection_.BeginTrans(); }

Transaction::~Transaction() {
    if (done_) return;
    try {
        connection_.RollbackTrans();
    } catch (...) {
        // Rolling back on the way out of a failure must not hide that failure.
    }
}

void Transaction::Commit() {
    done_ = true;
    connection_.CommitTrans();
}

void Transaction::Rollback() {
    done_ = true;
    connection_.RollbackTrans();
}

} // namespace ado
