#pragma once
// Shared pieces of the data-access tests: a connection to this executable's
// test database and a way to look at the error a call raises.
#include <ado/Ado.h>
#include <rt/Error.h>
#include <testsupport/TestDatabase.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace adotest {

using testsupport::TestDatabase;

inline TestDatabase& Db() { return TestDatabase::Suite(); }

inline std::shared_ptr<ado::Connection> Open(const std::string& connectionString = Db().OdbcConnectionString()) {
    auto cn = std::make_shared<ado::Connection>(connectionString);
    cn->Open();
    return cn;
}

// The rt::Error that f raises; a test failure when it raises none.
inline rt::Error ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::Error& e) {
        return e;
    }
    ADD_FAILURE() << "no error was raised";
    return rt::Error(0);
}

} // namespace adotest
