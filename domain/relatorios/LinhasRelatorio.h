#pragma once
// The rows a report layout walks, first to last, once: what the layouts'
// keyed cursor reads from. Two kinds stand behind it:
//
// - LinhasDaColecao: a collection already made, keyed "1" ... "n" (or read
//   by position), as most mappers hand their rows;
// - a mapper's open result (LinhasEmCursor in the mapper frame): it knows
//   its count before the first row, makes each row object from the result
//   when the layout asks for it and keeps none, so a report of a million
//   titles holds one at a time.
//
// A layout reads the count and then the rows in order; none reads back an
// earlier row (the next one, for a look-ahead, is the caller's to keep).

#include <rt/Collection.h>
#include <rt/Error.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>

// The rows a mapper's cursor asks of the server at a time: 2,000, unless a
// test made it small so that a fixture of a few rows crosses several
// blocks' ends (0 puts the 2,000 back).
int32_t LinhasPorBloco();
void LinhasPorBloco(int32_t linhas);
// Whether a cursor makes the rows its mapper lets it make on the fetching
// thread there (true, unless a test asked every row made on the reader's
// thread as it is read, to compare the two).
bool LinhasFeitasAdiante();
void LinhasFeitasAdiante(bool adiante);

// An object, so that a walk rides a variant where a recordset would.
class LinhasRelatorio : public virtual rt::Object {
public:
    virtual ~LinhasRelatorio() = default;
    // How many rows the walk gives, known before the first.
    virtual int32_t Count() = 0;
    // The next row (its object), or Empty once every row was given. A row
    // that cannot be read raises; the walk is then over (Falhou).
    virtual rt::Variant Proxima() = 0;
    // The walk ended on a failure: what was printed is not the whole report.
    virtual bool Falhou() const { return false; }
};

class LinhasDaColecao : public LinhasRelatorio {
public:
    explicit LinhasDaColecao(std::shared_ptr<rt::Collection> colecao, bool porPosicao = false)
        : colecao_(std::move(colecao)), porPosicao_(porPosicao) {}
    int32_t Count() override { return colecao_ ? colecao_->Count() : 0; }
    rt::Variant Proxima() override {
        if (!colecao_ || posicao_ >= colecao_->Count()) return {};
        ++posicao_;
        if (porPosicao_) return colecao_->Item(rt::Variant(posicao_));
        return colecao_->Item(rt::Variant(std::to_string(posicao_)));
    }

private:
    std::shared_ptr<rt::Collection> colecao_;
    int32_t posicao_ = 0;
    bool porPosicao_;
};

// The rest of a walk as a collection keyed "1" ... "n" (for the callers
// that want every row at once: a count, a look over all of them).
inline std::shared_ptr<rt::Collection> ColecaoDasLinhas(LinhasRelatorio& linhas) {
    auto colecao = std::make_shared<rt::Collection>();
    int32_t n = 0;
    for (rt::Variant v = linhas.Proxima(); !v.IsEmpty(); v = linhas.Proxima())
        colecao->Add(std::move(v), rt::Variant(std::to_string(++n)));
    return colecao;
}
