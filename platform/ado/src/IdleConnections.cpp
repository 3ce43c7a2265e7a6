#include "Odbc.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>

namespace ado::detail {

namespace {

using Clock = std::chrono::steady_clock;

struct Idle {
    std::unique_ptr<ConnectionHandles> handles;
    Clock::time_point since;
};

// What a session may carry over from its last user: a transaction opened by
// statement text ("BEGIN; LOCK TABLE ...") and session-level advisory locks.
// Neither would outlive a disconnect, so neither may outlive the list: the
// locks are released, and a session inside a transaction block (its
// transaction began before this statement) is not kept. No ROLLBACK is sent:
// the driver keeps its own account of the transaction and its savepoints,
// and a rollback behind its back would leave that account wrong.
// Sent straight to the driver: it is no statement of the caller's.
bool Reset(ConnectionHandles& h) {
    SQLHSTMT st = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, h.dbc, &st))) return false;
    static constexpr char kReset[] =
        "SELECT count(*)::int FROM (SELECT pg_advisory_unlock_all()) AS u "
        "WHERE statement_timestamp() = transaction_timestamp()";
    bool clean = false;
    if (SQL_SUCCEEDED(SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(kReset)), SQL_NTS)) &&
        SQL_SUCCEEDED(SQLFetch(st))) {
        SQLINTEGER outside = 0;
        SQLLEN length = 0;
        clean = SQL_SUCCEEDED(SQLGetData(st, 1, SQL_C_SLONG, &outside, 0, &length)) && outside == 1;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, st);
    return clean;
}

class IdleList;
std::atomic<IdleList*> list{nullptr};
std::atomic<bool> ended{false};

class IdleList {
public:
    IdleList() { list = this; }
    ~IdleList() {
        // A connection closed later in the exit (a static one) disconnects.
        list = nullptr;
        ended = true;
    }

    std::unique_ptr<ConnectionHandles> Take(const std::string& text) {
        for (;;) {
            std::unique_ptr<ConnectionHandles> h;
            std::vector<std::unique_ptr<ConnectionHandles>> expired;
            {
                std::lock_guard lock(mutex_);
                expired = DropExpired();
                for (auto it = idle_.rbegin(); it != idle_.rend(); ++it) {
                    if (it->handles->text != text) continue;
                    h = std::move(it->handles);
                    idle_.erase(std::next(it).base());
                    break;
                }
            }
            // Disconnects happen outside the lock: each is a round trip.
            expired.clear();
            if (!h) return nullptr;
            if (!ServerHungUp(h->socket)) return h;
        }
    }

    void Keep(std::unique_ptr<ConnectionHandles> h) {
        std::vector<std::unique_ptr<ConnectionHandles>> dropped;
        std::lock_guard lock(mutex_);
        dropped = DropExpired();
        std::size_t same = 0;
        for (const Idle& i : idle_) same += i.handles->text == h->text;
        if (same >= kIdlePerText) {
            for (auto it = idle_.begin(); it != idle_.end(); ++it) {
                if (it->handles->text != h->text) continue;
                dropped.push_back(std::move(it->handles));
                idle_.erase(it);
                break;
            }
        }
        idle_.push_back({std::move(h), Clock::now()});
    }

private:
    std::vector<std::unique_ptr<ConnectionHandles>> DropExpired() {
        std::vector<std::unique_ptr<ConnectionHandles>> out;
        const auto limit = Clock::now() - std::chrono::seconds(kIdleSeconds);
        while (!idle_.empty() && idle_.front().since < limit) {
            out.push_back(std::move(idle_.front().handles));
            idle_.pop_front();
        }
        return out;
    }

    std::mutex mutex_;
    std::deque<Idle> idle_;  // oldest first
};

// Made on the first session kept, so after the driver and its libraries have
// set up what they tear down at exit: the list is destroyed first, and its
// sessions say goodbye to the server while the driver still can.
IdleList& List() {
    static IdleList instance;
    return instance;
}

} // namespace

std::unique_ptr<ConnectionHandles> TakeIdle(const std::string& text) {
    IdleList* l = list;
    return l ? l->Take(text) : nullptr;
}

void KeepIdle(std::unique_ptr<ConnectionHandles> handles) {
    if (!handles || !handles->connected || handles->socket < 0 || ended) return;
    if (ServerHungUp(handles->socket) || !Reset(*handles) || ServerHungUp(handles->socket)) return;
    List().Keep(std::move(handles));
}

} // namespace ado::detail
