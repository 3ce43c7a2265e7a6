#pragma once
// The whole of a printed document as text: what the tests of reports whose
// rows stream compare between a streamed run and one made from a
// collection.

#include <report/Document.h>

#include <sstream>
#include <string>

// Every printed text of every page, with its layout chain, band and place.
// The header's and footer's clock (the workstation's date, and its time to
// the second) is left out: two runs a second apart print it differently.
inline std::string PaginasImpressas(const rpt::Document& doc) {
    std::ostringstream s;
    for (int p = 0; p < doc.PageCount(); ++p) {
        s << "page " << p + 1 << '\n';
        for (const auto& i : doc.Page(p).Items) {
            const bool relogio = i.Control == "lbl_datarodape" || i.Control == "lbl_data_atual";
            s << i.Chain << ' ' << i.Section << ' ' << i.Control << ' ' << i.Left << ',' << i.Top << ' '
              << (relogio ? "<relógio>" : i.Text) << '\n';
        }
    }
    return s.str();
}
