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
    // A fault injected into the real database: every later statement of
    // that kind (INSERT, UPDATE or DELETE) on the table fails there, until
    // SemFalha or the end of the test.
    void Falha(const std::string& tabela, const std::string& evento) {
        Db().Exec("CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                  "RAISE EXCEPTION 'falha injetada'; END $$; "
                  "CREATE TRIGGER falha_injetada BEFORE " + evento + " ON " + tabela +
                  " FOR EACH ROW EXECUTE FUNCTION falha_injetada()");
    }
    void SemFalha() { Db().Exec("DROP FUNCTION IF EXISTS falha_injetada() CASCADE"); }
    void TearDown() override {
        SemFalha();
        PersistenciaTest::TearDown();
    }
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
