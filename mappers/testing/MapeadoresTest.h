#pragma once
// The base of every mapper test: the persistence fixture with the
// logged-in user 5 and the registration-replication flag off. An area's
// fixture derives from it and only empties its own tables.

#include <core/testing/PersistenciaTest.h>

#include <testsupport/TwoStores.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
    // Another store in the same database with the logged-in store's codes:
    // the rows of store 3 (the logged-in one) of the tables, parents first,
    // copied as store 4's (testsupport::CopyStoreRows).
    static constexpr int kOutraLoja = 4;
    void CopiaParaOutraLoja(const std::vector<std::string>& tabelas) {
        testsupport::CopyStoreRows(Db(), tabelas, 3, kOutraLoja);
    }
    // The same for a table whose key is unique without the store (a line's
    // pk_codigo, a movement's key): the columns named move by 1,000,000 in
    // the copy, the key and the columns that point to a moved key alike. A
    // table without a store column (the participants of a movement) has
    // every row copied with its columns moved.
    void CopiaParaOutraLoja(const std::string& tabela, const std::vector<std::string>& deslocadas, int de = 3,
                            int para = kOutraLoja) {
        testsupport::CopyStoreRowsMoved(Db(), tabela, deslocadas, de, para);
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
