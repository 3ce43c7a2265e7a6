#pragma once
// The whole of a printed document as text: what the tests of reports whose
// rows stream compare between a streamed run and one made from a
// collection.

#include <report/Document.h>

#include <sstream>
#include <string>

// Every printed text of every page, with its band and place.
inline std::string PaginasImpressas(const rpt::Document& doc) {
    std::ostringstream s;
    for (int p = 0; p < doc.PageCount(); ++p) {
        s << "page " << p + 1 << '\n';
        for (const auto& i : doc.Page(p).Items)
            s << i.Section << ' ' << i.Control << ' ' << i.Left << ',' << i.Top << ' ' << i.Text << '\n';
    }
    return s.str();
}
