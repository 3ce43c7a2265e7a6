#include "AdoTestSupport.h"

#include <ado/ExecuteEach.h>

#include <libpq-fe.h>
#include <sql.h>
#include <sqlext.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

using adotest::Db;
using adotest::ErrorOf;
using adotest::Open;

namespace {

// Each test works on tables of its own name, made afresh.
void FreshTable(const std::string& name, const std::string& columns) {
    Db().Exec("DROP TABLE IF EXISTS " + name + "; CREATE TABLE " + name + " (" + columns + ")");
}

long Count(ado::Connection& cn, const std::string& table) {
    auto rs = cn.Execute("SELECT count(*) AS n FROM " + table);
    return rs->Fields().Item("n").Value().ToLong();
}

TEST(Connection, OpensWithTheSystemsConnectionStringAndKeepsItExact) {
    const std::string cs = Db().OdbcConnectionString();
    ASSERT_NE(cs.find("DRIVER={PostGreSQL ANSI};Port="), std::string::npos);
    ado::Connection cn(cs);
    EXPECT_EQ(cn.State(), ado::adStateClosed);
    cn.Open();
    EXPECT_EQ(cn.State(), ado::adStateOpen);
    EXPECT_EQ(cn.ConnectionString(), cs);
    auto rs = cn.Execute("SELECT current_database() AS db, current_setting('standard_conforming_strings') AS scs");
    EXPECT_EQ(rs->Fields().Item("db").Value().ToString(), Db().DatabaseName());
    EXPECT_EQ(rs->Fields().Item("scs").Value().ToString(), "on");

    EXPECT_EQ(ErrorOf([&] { cn.Open(); }).Number(), ado::kErrObjectOpen);
    EXPECT_EQ(ErrorOf([&] { cn.SetConnectionString("x"); }).Number(), ado::kErrObjectOpen);
    cn.Close();
    EXPECT_EQ(cn.State(), ado::adStateClosed);
    cn.Close();  // closing twice is harmless
    auto e = ErrorOf([&] { cn.Execute("SELECT 1"); });
    EXPECT_EQ(e.Number(), ado::kErrInvalidConnection);
    EXPECT_NE(e.Description().find("Ela está fechada ou é inválida neste contexto"), std::string::npos);
    cn.Open();  // and it opens again
    EXPECT_EQ(cn.State(), ado::adStateOpen);
}

TEST(Connection, AWrongPasswordFailsToOpen) {
    std::string cs = Db().OdbcConnectionString();
    cs.replace(cs.find("PWD=") + 4, Db().Password().size(), "errada");
    ado::Connection cn(cs);
    auto e = ErrorOf([&] { cn.Open(); });
    EXPECT_EQ(e.Number(), ado::kErrProvider);
    EXPECT_NE(e.Description().find("password authentication failed"), std::string::npos) << e.Description();
    EXPECT_EQ(e.Source(), ado::kErrorSource);
    EXPECT_EQ(cn.State(), ado::adStateClosed);
}

bool ExecAsSuperuser(const std::string& sql) { return adotest::TestDatabase::ExecAsSuperuser(sql); }

// Passwords as the connection data writes them: plainly, or brace-quoted
// when they hold ';' or '}'. The driver would read a plain '+' as a blank and
// "%41" as an 'A'.
struct PasswordCase {
    const char* name;
    const char* password;  // as the server holds it
    const char* written;   // as it stands after "PWD=" in the connection text
};

void PrintTo(const PasswordCase& c, std::ostream* os) { *os << c.name; }

class PasswordTest : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordTest, OpensWithThePasswordAsWritten) {
    const PasswordCase& c = GetParam();
    const std::string role = std::string("ado_senha_") + c.name + "_" + std::to_string(getpid());
    std::string literal = "'";
    for (const char* p = c.password; *p; ++p) literal += *p == '\'' ? std::string("''") : std::string(1, *p);
    literal += "'";
    if (!ExecAsSuperuser("DROP ROLE IF EXISTS " + role + "; CREATE ROLE " + role + " LOGIN PASSWORD " + literal))
        GTEST_SKIP() << "no superuser access to the test cluster to create a role";
    const std::string base = "DRIVER={PostGreSQL ANSI};Port=" + Db().Port() + ";SERVER=" + Db().Host() +
                             ";DATABASE=" + Db().DatabaseName() + ";UID=" + role + ";PWD=";
    {
        auto cn = Open(base + c.written + ";OPTION=3;CursorType=1");
        auto rs = cn->Execute("SELECT current_user AS u");
        EXPECT_EQ(rs->Fields().Item("u").Value().ToString(), role);
    }
    ExecAsSuperuser("DROP ROLE " + role);
}

INSTANTIATE_TEST_SUITE_P(Passwords, PasswordTest,
                         ::testing::Values(PasswordCase{"chave", "a;b}c", "{a;b}}c}"},
                                           PasswordCase{"mais", "a+b", "a+b"},
                                           PasswordCase{"porcento", "50%41x", "50%41x"},
                                           PasswordCase{"aspas", "d'a\"b", "d'a\"b"},
                                           PasswordCase{"acento", "senhaçã", "senhaçã"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Connection, APasswordWithASemicolonUnquotedIsCutAndRefused) {
    const std::string role = "ado_cortada_" + std::to_string(getpid());
    if (!ExecAsSuperuser("DROP ROLE IF EXISTS " + role + "; CREATE ROLE " + role + " LOGIN PASSWORD 'a;b'"))
        GTEST_SKIP() << "no superuser access to the test cluster to create a role";
    ado::Connection wrong("DRIVER={PostGreSQL ANSI};Port=" + Db().Port() + ";SERVER=" + Db().Host() +
                          ";DATABASE=" + Db().DatabaseName() + ";UID=" + role + ";PWD=a;b;OPTION=3");
    EXPECT_EQ(ErrorOf([&] { wrong.Open(); }).Number(), ado::kErrProvider);
    ExecAsSuperuser("DROP ROLE " + role);
}

TEST(Connection, ExecuteReportsRowsAffected) {
    FreshTable("ado_linhas", "codigo int primary key, nome text");
    auto cn = Open();
    long rows = -99;
    EXPECT_EQ(cn->Execute("INSERT INTO ado_linhas VALUES (1,'a'),(2,'b'),(3,'c')", &rows, 129), nullptr);
    EXPECT_EQ(rows, 3);
    cn->Execute("UPDATE ado_linhas SET nome = 'x' WHERE codigo >= 2", &rows, 129);
    EXPECT_EQ(rows, 2);
    cn->Execute("UPDATE ado_linhas SET nome = 'x' WHERE codigo = 99", &rows, 129);
    EXPECT_EQ(rows, 0);
    cn->Execute("DELETE FROM ado_linhas WHERE codigo = 1; DELETE FROM ado_linhas WHERE codigo = 2", &rows, 129);
    EXPECT_EQ(rows, 2);

    // 129 takes a SELECT as well and drops its rows.
    EXPECT_EQ(cn->Execute("SELECT * FROM ado_linhas", &rows, 129), nullptr);
    // Without it, a statement with rows gives an open recordset and one
    // without rows a closed one.
    auto rs = cn->Execute("SELECT * FROM ado_linhas", &rows);
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->State(), ado::adStateOpen);
    EXPECT_EQ(rs->RecordCount(), 1);
    auto none = cn->Execute("UPDATE ado_linhas SET nome = 'y'", &rows);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->State(), ado::adStateClosed);
    EXPECT_EQ(rows, 1);
}

TEST(Connection, ExecuteEachTellsTheRowsOfEveryStatementOfOneText) {
    FreshTable("ado_cada", "codigo int primary key, nome text");
    FreshTable("ado_cada_linha", "descricao text CHECK (descricao <> 'recusada')");
    auto cn = Open();
    cn->Execute("INSERT INTO ado_cada VALUES (1, 'a'), (2, 'b')", nullptr, 129);
    struct Caso {
        const char* texto;
        std::vector<long> linhas;  // empty: refused
    } casos[] = {
        {"UPDATE ado_cada SET nome = 'x'\n;\nINSERT INTO ado_cada_linha VALUES ('1')", {2, 1}},
        {"UPDATE ado_cada SET nome = 'x' WHERE codigo = 9\n;\nINSERT INTO ado_cada_linha VALUES ('2')", {0, 1}},
        // A closing "--" comment ends at the line break.
        {"UPDATE ado_cada SET nome = 'y' WHERE codigo = 1 -- comentário\n;\nINSERT INTO ado_cada_linha VALUES ('3')", {1, 1}},
        {"SELECT * FROM ado_cada\n;\nDELETE FROM ado_cada_linha WHERE descricao = '2'", {-1, 1}},
        {"UPDATE ado_cada SET nome = 'z' WHERE codigo = 2\n;\nINSERT INTO ado_cada_linha VALUES ('recusada')", {}},
        {"UPDATE ado_cada SET codigo = 'z'\n;\nINSERT INTO ado_cada_linha VALUES ('4')", {}},
    };
    for (bool emTransacao : {false, true}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.texto) + (emTransacao ? " (transação)" : ""));
            if (emTransacao) cn->BeginTrans();
            std::vector<long> linhas{7};
            if (c.linhas.empty()) {
                const long antesDaFalha = Count(*cn, "ado_cada_linha");
                auto e = ErrorOf([&] { ado::ExecuteEach(*cn, c.texto, linhas); });
                EXPECT_EQ(e.Number(), ado::kErrProvider);
                EXPECT_EQ(linhas, std::vector<long>{7});
                // Nothing of the refused text stays, and a transaction goes on.
                EXPECT_EQ(Count(*cn, "ado_cada_linha"), antesDaFalha);
                EXPECT_EQ(Count(*cn, "ado_cada WHERE nome = 'z'"), 0);
                EXPECT_EQ(cn->InTransaction(), emTransacao);
            } else {
                ado::ExecuteEach(*cn, c.texto, linhas);
                std::vector<long> esperadas{7};
                esperadas.insert(esperadas.end(), c.linhas.begin(), c.linhas.end());
                EXPECT_EQ(linhas, esperadas);
            }
            if (emTransacao) cn->CommitTrans();
        }
    }
}

TEST(Connection, CommitAndRollbackAsSeenFromAnotherConnection) {
    FreshTable("ado_transacao", "codigo int primary key");
    auto cn = Open();
    auto other = Open();

    EXPECT_EQ(cn->BeginTrans(), 1);
    cn->Execute("INSERT INTO ado_transacao VALUES (1)", nullptr, 129);
    EXPECT_EQ(Count(*other, "ado_transacao"), 0);
    cn->CommitTrans();
    EXPECT_EQ(Count(*other, "ado_transacao"), 1);

    cn->BeginTrans();
    cn->Execute("INSERT INTO ado_transacao VALUES (2)", nullptr, 129);
    EXPECT_EQ(Count(*cn, "ado_transacao"), 2);
    cn->RollbackTrans();
    EXPECT_EQ(Count(*other, "ado_transacao"), 1);

    // Back in autocommit: a lone statement is seen at once.
    cn->Execute("INSERT INTO ado_transacao VALUES (3)", nullptr, 129);
    EXPECT_EQ(Count(*other, "ado_transacao"), 2);
}

// The driver rolls back only the failed statement (a savepoint before each
// one): the transaction goes on, and the caller's RollbackTrans still
// removes everything it did. At the transaction level the driver would have
// dropped the first insert and run the rest outside any transaction.
TEST(Connection, AFailedStatementLeavesTheTransactionUsable) {
    FreshTable("ado_savepoint", "codigo int primary key");
    auto cn = Open();
    auto other = Open();
    cn->BeginTrans();
    cn->Execute("INSERT INTO ado_savepoint VALUES (1)", nullptr, 129);
    auto e = ErrorOf([&] { cn->Execute("INSERT INTO ado_savepoint VALUES (1)", nullptr, 129); });
    EXPECT_EQ(e.Number(), ado::kErrProvider);
    EXPECT_NE(e.Description().find("[23505]"), std::string::npos) << e.Description();
    cn->Execute("INSERT INTO ado_savepoint VALUES (2)", nullptr, 129);
    EXPECT_TRUE(cn->InTransaction());
    EXPECT_EQ(Count(*cn, "ado_savepoint"), 2);
    EXPECT_EQ(Count(*other, "ado_savepoint"), 0);
    cn->RollbackTrans();
    EXPECT_EQ(Count(*other, "ado_savepoint"), 0);

    // And a commit after a failed statement keeps the statements that worked.
    cn->BeginTrans();
    cn->Execute("INSERT INTO ado_savepoint VALUES (5)", nullptr, 129);
    ErrorOf([&] { cn->Execute("INSERT INTO ado_sem_tabela VALUES (1)", nullptr, 129); });
    cn->CommitTrans();
    EXPECT_EQ(Count(*other, "ado_savepoint"), 1);
}

TEST(Connection, TransactionCallsOutOfPlaceAreErrors) {
    auto cn = Open();
    EXPECT_EQ(ErrorOf([&] { cn->CommitTrans(); }).Number(), ado::kErrNoTransaction);
    EXPECT_EQ(ErrorOf([&] { cn->RollbackTrans(); }).Number(), ado::kErrNoTransaction);
    cn->BeginTrans();
    EXPECT_EQ(ErrorOf([&] { cn->BeginTrans(); }).Number(), ado::kErrTransactionOpen);
    cn->RollbackTrans();
    ado::Connection closed;
    EXPECT_EQ(ErrorOf([&] { closed.BeginTrans(); }).Number(), ado::kErrInvalidConnection);
    EXPECT_EQ(ErrorOf([&] { closed.CommitTrans(); }).Number(), ado::kErrInvalidConnection);
}

TEST(Connection, ClosingOrDroppingInsideATransactionRollsItBack) {
    FreshTable("ado_fecha", "codigo int primary key");
    auto other = Open();
    {
        auto cn = Open();
        cn->BeginTrans();
        cn->Execute("INSERT INTO ado_fecha VALUES (1)", nullptr, 129);
        cn->Close();
        EXPECT_FALSE(cn->InTransaction());
    }
    {
        auto cn = Open();
        ado::Transaction t(*cn);
        cn->Execute("INSERT INTO ado_fecha VALUES (2)", nullptr, 129);
        // leaves scope uncommitted
    }
    {
        auto cn = Open();
        ado::Transaction t(*cn);
        cn->Execute("INSERT INTO ado_fecha VALUES (3)", nullptr, 129);
        t.Commit();
    }
    auto rs = other->Execute("SELECT codigo FROM ado_fecha");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields().Item(0L).Value().ToLong(), 3);
}

void TerminateBackendOf(ado::Connection& cn) {
    auto rs = cn.Execute("SELECT pg_backend_pid() AS pid");
    const std::string pid = rs->Fields().Item("pid").Value().ToString();
    Db().Exec("SELECT pg_terminate_backend(" + pid + ")");
}

bool IsRecognisedAsLost(const rt::Error& e) {
    return e.Number() == ado::kErrConnectionLost &&
           e.Description().find("Could not send Query(connection dead)") != std::string::npos;
}

TEST(Connection, AKilledBackendIsALostConnectionUntilReopened) {
    auto cn = Open();
    TerminateBackendOf(*cn);
    auto first = ErrorOf([&] { cn->Execute("SELECT 1"); });
    EXPECT_TRUE(IsRecognisedAsLost(first)) << first.Number() << " " << first.Description();
    EXPECT_EQ(first.Source(), ado::kErrorSource);
    // Every later call says the same, recordsets and transactions included.
    EXPECT_TRUE(IsRecognisedAsLost(ErrorOf([&] { cn->Execute("SELECT 1", nullptr, 129); })));
    ado::Recordset rs;
    EXPECT_TRUE(IsRecognisedAsLost(ErrorOf([&] { rs.Open("SELECT 1", *cn); })));
    EXPECT_TRUE(IsRecognisedAsLost(ErrorOf([&] { cn->BeginTrans(); })));
    EXPECT_EQ(cn->State(), ado::adStateOpen);

    cn->Close();
    cn->Open();
    EXPECT_EQ(cn->Execute("SELECT 7 AS n")->Fields().Item("n").Value().ToLong(), 7);
}

// Once the driver has seen the loss it would answer a commit with success;
// the commit must fail instead, and a rollback just ends the transaction.
TEST(Connection, ACommitOnALostConnectionFails) {
    FreshTable("ado_perdida", "codigo int primary key");
    for (bool touchFirst : {false, true}) {
        SCOPED_TRACE(touchFirst ? "loss seen before the commit" : "loss seen by the commit");
        auto cn = Open();
        cn->BeginTrans();
        cn->Execute("INSERT INTO ado_perdida VALUES (1)", nullptr, 129);
        TerminateBackendOf(*cn);
        if (touchFirst) ErrorOf([&] { cn->Execute("SELECT 1"); });
        auto e = ErrorOf([&] { cn->CommitTrans(); });
        EXPECT_TRUE(IsRecognisedAsLost(e)) << e.Number() << " " << e.Description();
        EXPECT_FALSE(cn->InTransaction());
        EXPECT_EQ(Db().CountRows("ado_perdida"), 0);
    }
    auto cn = Open();
    cn->BeginTrans();
    TerminateBackendOf(*cn);
    ErrorOf([&] { cn->Execute("SELECT 1"); });
    cn->RollbackTrans();
    EXPECT_FALSE(cn->InTransaction());
}

std::string BackendOf(ado::Connection& cn) {
    return cn.Execute("SELECT pg_backend_pid() AS pid")->Fields().Item("pid").Value().ToString();
}

// A connection closed in good order leaves its session for the next Open of
// the same text: that Open gets a session as a fresh one would be, with
// nothing of the last user's left on it.
TEST(Connection, ANewOpenTakesTheSessionACloseLeftIdleAsIfItWereFresh) {
    FreshTable("ado_ociosa", "codigo int primary key");
    auto cn = Open();
    const std::string pid = BackendOf(*cn);
    cn->SetCommandTimeout(5);
    cn->Execute("SELECT pg_advisory_lock(4242)", nullptr, 129);  // a session lock
    cn->Close();

    auto again = Open();
    EXPECT_EQ(BackendOf(*again), pid);
    EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND objid = 4242"), "0");
    EXPECT_EQ(again->Execute("SELECT current_setting('lock_timeout') AS t")->Fields().Item("t").Value().ToString(),
              "30s");
    EXPECT_EQ(Db().QueryValue("SELECT state FROM pg_stat_activity WHERE pid = " + pid), "idle");
    // A transaction and its savepoints work on it as on a new session.
    again->BeginTrans();
    again->Execute("INSERT INTO ado_ociosa VALUES (1)", nullptr, 129);
    ErrorOf([&] { again->Execute("INSERT INTO ado_ociosa VALUES (1)", nullptr, 129); });
    again->Execute("INSERT INTO ado_ociosa VALUES (2)", nullptr, 129);
    again->CommitTrans();
    EXPECT_EQ(Db().CountRows("ado_ociosa"), 2);

    // Two open at once are two sessions; another text never shares one.
    auto second = Open();
    EXPECT_NE(BackendOf(*second), pid);
    again->Close();
    auto third = Open(Db().OdbcConnectionString() + ";ApplicationName=outra");
    EXPECT_NE(BackendOf(*third), pid);

    // A transaction begun by statement text and left open ends with its
    // session: it is not kept, and nothing of it stays.
    const std::string inBlock = BackendOf(*second);
    second->Execute("BEGIN; INSERT INTO ado_ociosa VALUES (3)", nullptr, 129);
    second->Close();
    auto fourth = Open();
    EXPECT_NE(BackendOf(*fourth), inBlock);
    EXPECT_EQ(Db().CountRows("ado_ociosa"), 2);
}

TEST(Connection, AnIdleSessionTheServerEndedIsNotHandedOut) {
    auto cn = Open();
    const std::string pid = BackendOf(*cn);
    cn->Close();
    Db().Exec("SELECT pg_terminate_backend(" + pid + ")");
    for (int i = 0; i < 200 && Db().QueryValue("SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid) != "0"; ++i)
        usleep(10000);

    auto again = Open();
    EXPECT_NE(BackendOf(*again), pid);
    EXPECT_EQ(again->Execute("SELECT 7 AS n")->Fields().Item("n").Value().ToLong(), 7);
    EXPECT_FALSE(again->Lost());

    // A lost connection's session is not kept either.
    const std::string lost = BackendOf(*again);
    TerminateBackendOf(*again);
    ErrorOf([&] { again->Execute("SELECT 1"); });
    again->Close();
    auto fresh = Open();
    EXPECT_NE(BackendOf(*fresh), lost);
}

struct StateCase {
    const char* sqlstate;
    int32_t number;
};

class ErrorNumberTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(ErrorNumberTest, ServerErrorsGetTheirNumber) {
    static auto cn = Open();
    const std::string state = GetParam().sqlstate;
    auto e = ErrorOf([&] {
        cn->Execute("DO $$ BEGIN RAISE EXCEPTION 'falha de teste' USING ERRCODE = '" + state + "'; END $$", nullptr,
                    129);
    });
    EXPECT_EQ(e.Number(), GetParam().number);
    EXPECT_NE(e.Description().find("[" + state + "]"), std::string::npos) << e.Description();
    EXPECT_NE(e.Description().find("falha de teste"), std::string::npos) << e.Description();
    EXPECT_EQ(e.Source(), ado::kErrorSource);
}

INSTANTIATE_TEST_SUITE_P(Table, ErrorNumberTest,
                         ::testing::Values(StateCase{"40001", ado::kErrConcurrentChange},
                                           StateCase{"40P01", ado::kErrConcurrentChange},
                                           StateCase{"55P03", ado::kErrConcurrentChange},
                                           StateCase{"23505", ado::kErrProvider},
                                           StateCase{"22012", ado::kErrProvider}));

TEST(Connection, ARowLockedByAnotherUserIsAConcurrentChange) {
    FreshTable("ado_trava", "codigo int primary key");
    Db().Exec("INSERT INTO ado_trava VALUES (1)");
    auto a = Open();
    auto b = Open();
    a->BeginTrans();
    a->Execute("SELECT * FROM ado_trava WHERE codigo = 1 FOR UPDATE", nullptr, 129);
    b->BeginTrans();
    auto e = ErrorOf([&] { b->Execute("SELECT * FROM ado_trava WHERE codigo = 1 FOR UPDATE NOWAIT"); });
    EXPECT_EQ(e.Number(), ado::kErrConcurrentChange);
    b->RollbackTrans();
    a->RollbackTrans();
}

std::vector<std::filesystem::path> DriverLogsOf(pid_t pid) {
    std::vector<std::filesystem::path> found;
    const std::string tail = std::to_string(pid) + ".log";
    for (const auto& entry : std::filesystem::directory_iterator("/tmp")) {
        const std::string name = entry.path().filename().string();
        if ((name.starts_with("psqlodbc_") || name.starts_with("mylog_")) && name.ends_with(tail))
            found.push_back(entry.path());
    }
    return found;
}

// Run only inside the child process of NoDriverLogFileAppears: a raw driver
// connection that asks for the communication log.
TEST(DISABLED_DriverLogProbe, ConnectsAskingForTheLog) {
    SQLHENV env;
    SQLHDBC dbc;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    std::string logged = Db().OdbcConnectionString() + ";CommLog=1";
    SQLRETURN rc =
        SQLDriverConnect(dbc, nullptr, (SQLCHAR*)logged.c_str(), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    ASSERT_TRUE(SQL_SUCCEEDED(rc));
    SQLDisconnect(dbc);
}

// The driver's logs would hold the password and every statement. A fresh
// process that asks the driver for its log shows where the file would
// appear (the driver names it after the process when it loads); this
// process, going through the layer, never gets one, even when the caller's
// text asks for it.
TEST(Connection, NoDriverLogFileAppears) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl("/proc/self/exe", "ado_tests", "--gtest_also_run_disabled_tests",
              "--gtest_filter=DISABLED_DriverLogProbe.*", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the probe process failed";
    auto childLogs = DriverLogsOf(child);
    EXPECT_FALSE(childLogs.empty()) << "the driver wrote no log even when asked: this test would prove nothing";
    for (const auto& p : childLogs) std::filesystem::remove(p);

    const std::string cs = Db().OdbcConnectionString();
    for (const std::string& text : {cs, cs + ";CommLog=1;Debug=1", cs + ";B3=1;B2=1"}) {
        auto cn = Open(text);
        cn->Execute("SELECT 1", nullptr, 129);
        cn->BeginTrans();
        cn->Execute("SELECT 2", nullptr, 129);
        cn->RollbackTrans();
        cn->Close();
    }
    // Between two connections the driver falls back to the log setting of
    // its odbcinst.ini entry (Debian ships CommLog=1): scripts/setup-odbc.sh
    // turns it off on the machine.
    EXPECT_TRUE(DriverLogsOf(getpid()).empty()) << "the driver's odbcinst.ini entry has its log on";
}

} // namespace
