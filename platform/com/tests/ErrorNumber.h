#pragma once
#include <cstdint>

#include <rt/Error.h>

// The number of the run-time error that f raises (0 when it raises none).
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
