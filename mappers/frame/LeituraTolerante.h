#pragma once
// The read of a row from a table whose columns vary between versions of
// the database: a column the row does not have leaves the property as it
// was, and the read goes on with the next one. A Null reads as the empty
// value of the property's type (an empty text, 0, False, no date).
//
//     LeituraTolerante le(rs);
//     le.Texto("fuso_horario", c.FusoHorario).Inteiro("codigo_uf", c.CodigoUF);

#include <ado/Recordset.h>
#include <ado/Types.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Variant.h>

#include <cstdint>
#include <string>

namespace campo {

// The column's value, or false when the row has no column of that name.
inline bool SeExiste(ado::Recordset& rs, const char* nome, rt::Variant& valor) {
    try {
        valor = rs(nome);
        return true;
    } catch (const rt::Error& e) {
        if (e.Number() == ado::kErrItemNotFound) return false;
        throw;
    }
}

}  // namespace campo

class LeituraTolerante {
public:
    explicit LeituraTolerante(ado::Recordset& rs) : rs_(rs) {}

    LeituraTolerante& Texto(const char* coluna, std::string& destino) {
        rt::Variant v;
        if (Le(coluna, v)) destino = Vazio(v) ? std::string() : rt::CStr(v);
        return *this;
    }
    template <class T>
    LeituraTolerante& Inteiro(const char* coluna, T& destino) {
        rt::Variant v;
        if (Le(coluna, v)) destino = Vazio(v) ? T{0} : static_cast<T>(rt::CLng(v));
        return *this;
    }
    LeituraTolerante& Duplo(const char* coluna, double& destino) {
        rt::Variant v;
        if (Le(coluna, v)) destino = Vazio(v) ? 0.0 : rt::CDbl(v);
        return *this;
    }
    LeituraTolerante& Logico(const char* coluna, bool& destino) {
        rt::Variant v;
        if (Le(coluna, v)) destino = Vazio(v) ? false : rt::CBool(v);
        return *this;
    }
    LeituraTolerante& Data(const char* coluna, rt::Date& destino) {
        rt::Variant v;
        if (Le(coluna, v)) destino = Vazio(v) ? rt::Date() : rt::CDate(v);
        return *this;
    }
    // The raw value when the row has the column.
    bool Le(const char* coluna, rt::Variant& valor) { return campo::SeExiste(rs_, coluna, valor); }

private:
    static bool Vazio(const rt::Variant& v) { return v.IsNull() || v.IsEmpty(); }
    ado::Recordset& rs_;
};
