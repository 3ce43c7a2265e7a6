#pragma once
// What a shell command writes (its errors too), for the road tests that read
// their PDF back with pdftotext.

#include <cstdio>
#include <string>

inline std::string SaidaComando(const std::string& comando) {
    std::string out;
    if (FILE* p = popen((comando + " 2>&1").c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}
