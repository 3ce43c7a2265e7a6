#pragma once
// The base of every mapper test: the persistence fixture with the
// logged-in user 5 and the registration-replication flag off. An area's
// fixture derives from it and only empties its own tables.

#include <core/testing/PersistenciaTest.h>

#include <string>
#include <string_view>

class MapeadoresTest : public PersistenciaTest {
protected:
    void SetUp() override {
        PersistenciaTest::SetUp();
        prps.CompartilharItem(PropriedadesCompartilhadas::Usuario, int32_t{5});
        prps.CompartilharItem(PropriedadesCompartilhadas::GravaReplCad, false);
    }

    int16_t Nivel() const { return pilha->Profundidade(); }
    // The rows of a query as "a,b|c,d", Null as "<NULL>".
    std::string Linhas(std::string_view sql) {
        std::string r;
        for (auto& linha : Db().Query(sql)) {
            if (!r.empty()) r += "|";
            for (size_t i = 0; i < linha.size(); ++i) r += (i ? "," : "") + linha[i].value_or("<NULL>");
        }
        return r;
    }
};
