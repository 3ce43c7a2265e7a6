#pragma once
#include <gtest/gtest.h>
#include <rt/Error.h>

// Runs f and reports the run-time error number it raised (0 when none).
template <class F>
int32_t RaisedNumber(F&& f) {
    try {
        f();
    } catch (const rt::Error& e) {
        return e.Number();
    }
    return 0;
}
