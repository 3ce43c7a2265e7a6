#pragma once
// For tests: the number of the run-time error a call raises.
//
//     EXPECT_EQ(rt::test::ErrorNumberOf([&] { colecao.Item("x"); }), 5);
#include <cstdint>

#include <rt/Error.h>

namespace rt::test {

// The number of the rt::Error that f raises; 0 when it raises none. Any
// other exception passes through (and fails the test as such).
template <class F>
int32_t ErrorNumberOf(F&& f)
{
    try {
        f();
    } catch (const rt::Error& e) {
        return e.Number();
    }
    return 0;
}

} // namespace rt::test
