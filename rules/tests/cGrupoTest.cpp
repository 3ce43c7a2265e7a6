// Product groups on a real database: navigation over text codes, and
// writes whose replication row follows the change (or, for a delete, goes
// before it in one unit).
#include "EntidadesFixture.h"

#include <rules/cGrupo.h>

namespace {

class Grupo : public EntidadesTest {
protected:
    void SetUp() override {
        EntidadesTest::SetUp();
        Db().Exec("DELETE FROM grupo; INSERT INTO grupo (codigo, nome) VALUES ('01', 'Bebidas'), ('0101', 'Sucos'), "
                  "('02', 'Limpeza'), ('99999', 'Diversos'), ('9', 'Nove')");
    }
};

TEST_F(Grupo, NavigationComparesCodesAsTexts) {
    cGrupo g;
    ASSERT_TRUE(g.LocalizarPrimeiro());
    EXPECT_EQ(g.codigo, "01");
    std::vector<std::string> ordem{g.codigo};
    while (g.LocalizarProximo()) ordem.push_back(g.codigo);
    EXPECT_EQ(ordem, (std::vector<std::string>{"01", "0101", "02", "9", "99999"}));
    EXPECT_EQ(g.codigo, "99999");  // the last move found nothing and left it
    EXPECT_EQ(g.Nome, "Diversos");

    ASSERT_TRUE(g.LocalizarUltimo());  // never 99999 or above
    EXPECT_EQ(g.codigo, "9");
    ASSERT_TRUE(g.LocalizarAnterior());
    EXPECT_EQ(g.codigo, "02");
    ASSERT_TRUE(g.LocalizarNome("Sucos"));
    EXPECT_EQ(g.codigo, "0101");
    ASSERT_TRUE(g.LocalizarCodigo("01"));
    EXPECT_EQ(g.Nome, "Bebidas");
    EXPECT_FALSE(g.LocalizarCodigo("1"));
    EXPECT_EQ(g.codigo, "01");

    // A NULL name: the box, and the code loaded all the same.
    Db().Exec("UPDATE grupo SET nome = NULL WHERE codigo = '02'");
    caixas->ExpectMsgBox();
    EXPECT_TRUE(g.LocalizarCodigo("02"));
    EXPECT_EQ(g.codigo, "02");
    EXPECT_EQ(caixas->LastBox().prompt.rfind("94 - ", 0), 0u);
}

TEST_F(Grupo, WritesReplicateOnlyWhatChanged) {
    LigaReplicacao(3);
    cGrupo g;
    g.codigo = "03";
    g.Nome = "Padaria d'Ouro";
    ASSERT_TRUE(g.Incluir(3));
    EXPECT_EQ(Descricoes("replicacao"),
              std::vector<std::string>{"INSERT INTO grupo ( codigo, nome ) VALUES ( '03', 'Padaria d''Ouro' )"});

    // An insert that fails leaves no row to be replayed in other stores.
    Db().Exec("DELETE FROM replicacao");
    EXPECT_FALSE(g.Incluir(3));
    EXPECT_EQ(Linhas("replicacao"), 0);

    g.codigo = "04";
    ASSERT_TRUE(g.Alterar("03", 3));
    EXPECT_EQ(Valor("SELECT nome FROM grupo WHERE codigo = '04'"), "Padaria d'Ouro");
    EXPECT_FALSE(g.Alterar("77", 3));
    EXPECT_EQ(Linhas("replicacao"), 1);

    ASSERT_TRUE(g.Excluir("04", 3));
    EXPECT_FALSE(g.Excluir("04", 3));
    EXPECT_EQ(Descricoes("replicacao").back(), "DELETE FROM grupo WHERE codigo = '04'");
    EXPECT_EQ(Linhas("replicacao"), 2);
}

} // namespace
