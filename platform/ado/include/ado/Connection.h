#pragma once
#include <ado/Types.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ado {

class Recordset;

namespace detail {
struct ConnectionHandles;
}

// One database connection through the unixODBC driver manager.
//
// ConnectionString() is always the caller's text, exactly as given. What the
// driver receives is that text with a few attributes of this layer's own
// (see DriverConnectionText in ConnectionString.h): UTF-8 client encoding,
// booleans as SQL_BIT, the driver's statement-level rollback on errors and
// its logs off. Statement-level rollback means that a failed statement inside
// BeginTrans undoes only itself: the transaction goes on and RollbackTrans or
// CommitTrans decides for everything else.
class Connection : public rt::Object {
public:
    Connection();
    explicit Connection(std::string connectionString);
    ~Connection() override;  // closes, rolling back an open transaction
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::string& ConnectionString() const { return connectionString_; }
    void SetConnectionString(std::string text);  // 3705 while open

    // Seconds a statement waits for a row or table lock another session
    // holds before it fails with kErrConcurrentChange (0: waits for ever);
    // 30 by default, the data layer's usual command timeout. Sent to the
    // server when the connection opens, and at once when set on an open one
    // (outside a transaction: a rollback would undo the setting).
    int CommandTimeout() const { return commandTimeout_; }
    void SetCommandTimeout(int seconds);

    int CursorLocation() const { return cursorLocation_; }
    void SetCursorLocation(int location) { cursorLocation_ = location; }

    // Opens with ConnectionString(), or with the given text (which then
    // becomes ConnectionString()). 3705 when already open.
    void Open(std::string_view connectionString = {});
    // Rolls back an open transaction, then disconnects. Closing a closed
    // connection does nothing.
    void Close();
    int State() const;  // adStateClosed / adStateOpen

    // Runs one statement text. With adExecuteNoRecords in options (129 is the
    // usual value) any rows are read and dropped and the result is null;
    // otherwise a statement that returns rows gives an open Recordset and any
    // other a closed one. rowsAffected receives the rows changed (summed over
    // the statements of the text), or -1 for a statement that returns rows.
    std::shared_ptr<Recordset> Execute(std::string_view sql, long* rowsAffected = nullptr,
                                       int options = adOptionUnspecified);
    // The same with texts bound in order to the "?" markers of the
    // statement (a command's parameters). A bound value never appears in the
    // statement text, so the server's error lines do not show it: for
    // secrets handed to a server function.
    std::shared_ptr<Recordset> Execute(std::string_view sql, std::span<const std::string> parameters,
                                       long* rowsAffected = nullptr, int options = adOptionUnspecified);

    // Not nested: BeginTrans inside an open transaction raises
    // kErrTransactionOpen; CommitTrans/RollbackTrans without one raise
    // kErrNoTransaction. RollbackTrans on a lost connection ends the
    // transaction quietly (the server has discarded it); CommitTrans raises.
    long BeginTrans();  // returns the level, 1
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const { return inTransaction_; }

    // Internal use by Recordset: the open handles (raises 3709 when closed,
    // the lost-connection error when lost).
    detail::ConnectionHandles& Handles();
    // Records that the driver reported a lost connection.
    void MarkLost() { lost_ = true; }
    // True once the driver has reported the connection lost, or when, between
    // statements, the server has closed its end or said goodbye on it (a
    // restart, a killed backend): nothing sent on it could run. False for a
    // closed connection. Only looks at the socket; sends nothing.
    bool Lost();

private:
    void EndTransaction(bool commit);
    void SendLockTimeout();

    std::string connectionString_;
    int cursorLocation_ = adUseServer;
    std::unique_ptr<detail::ConnectionHandles> handles_;
    bool inTransaction_ = false;
    bool lost_ = false;
    int commandTimeout_ = 30;
};

using ConnectionPtr = std::shared_ptr<Connection>;

// A transaction that rolls back when it leaves scope uncommitted, so an early
// return or an exception never leaves half a save behind.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();

private:
    Connection& connection_;
    bool done_ = false;
};

} // namespace ado
