#pragma once
// What a command prints (its errors too): the exports' tests read their
// files back through outside readers.
#include <cstdio>
#include <string>

namespace exporta::testing {

inline std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

} // namespace exporta::testing
