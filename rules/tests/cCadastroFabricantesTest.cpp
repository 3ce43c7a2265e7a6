// Manufacturers on a real database: numbering per store from the last code
// and the retry of an insert that wrote no row.
#include "EntidadesFixture.h"

#include <rules/cCadastroFabricantes.h>

namespace {

// Checks how manufacturers get their codes and how an insert is repeated when the database
// silently drops the row. A trigger drops rows named 'pula' while a sequence is within a limit, so
// the same sequence both controls the failures and counts the attempts. The limit is a session
// setting and has to be set on the connection the entities write through, before the insert.
class CadastroFabricantes : public EntidadesTest {
protected:
    static void SetUpTestSuite() {
        // While the counter allows, an insert of 'pula' writes no row, as a
        // rule of the database that skips it would.
        Db().Exec(
            "CREATE SEQUENCE IF NOT EXISTS tentativas_fabricante;"
            "CREATE OR REPLACE FUNCTION pula_fabricante() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "IF NEW.nome_fabricante = 'pula' AND nextval('tentativas_fabricante') <= "
            "current_setting('teste.pulos', true)::int THEN RETURN NULL; END IF; RETURN NEW; END $$;"
            "DROP TRIGGER IF EXISTS pula_fabricante ON cadastro_fabricante;"
            "CREATE TRIGGER pula_fabricante BEFORE INSERT ON cadastro_fabricante FOR EACH ROW "
            "EXECUTE FUNCTION pula_fabricante();");
    }
    void SetUp() override {
        EntidadesTest::SetUp();
        // Without the restart, attempts made by an earlier test would use up the skips of the next
        // one.
        Db().Exec("DELETE FROM cadastro_fabricante; ALTER SEQUENCE tentativas_fabricante RESTART;");
    }
    bool Inclui(cCadastroFabricantes& f, int32_t empresa, const char* nome) {
        // The 50 is a code the insert is expected to ignore.
        return f.Incluir(empresa, 50, nome, 10, "Curitiba", "PR", "80000-000", "41 3333-3333", "");
    }
    void Pulos(int n) {
        // SET lasts for one session, so running it through Db() would not reach the trigger. With
        // the setting absent, current_setting gives NULL, the comparison is not true and the row
        // is written.
        lorvan::Executa(lorvan::Conexao(), "SET teste.pulos = '" + std::to_string(n) + "'");
    }
};

TEST_F(CadastroFabricantes, CodesFollowTheStoresLastCode) {
    cCadastroFabricantes f;
    EXPECT_EQ(f.ProximaSequencia(3), 1);
    ASSERT_TRUE(Inclui(f, 3, "Tok d'Água"));  // mCodigo 50 is not used
    Db().Exec("INSERT INTO cadastro_fabricante (empresa, codigo, nome_fabricante) VALUES (3, 2, 'b'), (3, 7, 'c'), (4, 90, 'd')");
    // One past the highest code of store 3, which is 7: the gap from 3 to 6 is not filled, and
    // store 4's 90 does not count.
    EXPECT_EQ(f.ProximaSequencia(3), 8);
    ASSERT_TRUE(Inclui(f, 3, "Outro"));
    EXPECT_EQ(Consulta("SELECT empresa, codigo, nome_fabricante, estado FROM cadastro_fabricante WHERE empresa = 3 ORDER BY 2"),
              (std::vector<std::string>{"3|1|Tok d'Água|PR", "3|2|b|<NULL>", "3|7|c|<NULL>", "3|8|Outro|PR"}));

    // The last two arguments pick the row, store 3 and code 1. The 0 near the front is not written
    // as a code, since the row is still found under 1.
    ASSERT_TRUE(f.Alterar(3, 0, "Tok", 11, "Londrina", "PR", "", "", "", 3, 1));
    EXPECT_EQ(Valor("SELECT nome_fabricante || '|' || nome_cidade FROM cadastro_fabricante WHERE codigo = 1"), "Tok|Londrina");
    EXPECT_FALSE(f.Alterar(3, 0, "Tok", 11, "Londrina", "PR", "", "", "", 3, 99));
}

TEST_F(CadastroFabricantes, AnInsertThatWritesNoRowIsTriedAgainUpToSixTimesPerCall) {
    Pulos(2);
    cCadastroFabricantes f;
    ASSERT_TRUE(Inclui(f, 3, "pula"));
    // Attempts 1 and 2 are dropped and the third is written.
    EXPECT_EQ(Valor("SELECT last_value FROM tentativas_fabricante"), "3");

    // Every call has its own six attempts.
    Pulos(100);
    Db().Exec("ALTER SEQUENCE tentativas_fabricante RESTART");
    EXPECT_FALSE(Inclui(f, 3, "pula"));
    // The limit of 100 is never reached, so the count stops only because the call gives up.
    EXPECT_EQ(Valor("SELECT last_value FROM tentativas_fabricante"), "6");
    Db().Exec("ALTER SEQUENCE tentativas_fabricante RESTART");
    EXPECT_FALSE(Inclui(f, 3, "pula"));
    // The same object again makes six attempts, so no count is carried over from the failed call.
    EXPECT_EQ(Valor("SELECT last_value FROM tentativas_fabricante"), "6");
    // Only the row from the first part; the failed calls left nothing.
    EXPECT_EQ(Linhas("cadastro_fabricante"), 1);
}

} // namespace
