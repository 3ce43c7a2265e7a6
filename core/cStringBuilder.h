#pragma once
// Collects pieces of text and joins them; the mappers build most of their
// SQL with it.

#include <rt/Object.h>
#include <rt/Variant.h>

#include <string>
#include <string_view>
#include <vector>

class cStringBuilder : public rt::Object {
public:
    rt::Variant AppEnd(std::string_view strText);
    void Clear();
    // Each piece followed by CR LF when bolQuebrarLinhas (the text then ends
    // with one), else the pieces joined directly.
    std::string ToString(bool bolQuebrarLinhas);

private:
    std::string MontarStringDaColecao(bool bolQuebrarLinhas) const;
    std::vector<std::string> pedacos_;
};
