#pragma once
// The number of the run-time error a call raises, 0 when it raises none.

#include <cstdint>

#include <rt/Error.h>

template <class F>
int32_t NumeroDoErro(F&& f) {
    try {
        f();
    } catch (const rt::Error& e) {
        return e.Number();
    }
    return 0;
}
