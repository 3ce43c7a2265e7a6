/*
 * Tests the brand mapper: numbering of new brands, change and deletion, reading by code, and the
 * search by label, criterion, text and inactive flag. Rows are prepared with plain SQL, the mapper
 * acts on them, and the outcome is read back from the table or from the returned objects. One test
 * uses a second connection to hold a lock while the mapper saves. The search cases form a
 * parameter table run by a single test body, in which <nothing> marks a search that must be
 * refused.
 */
#include "MapeadoresProdutoFixture.h"

#include <mappers/produtos/cMapMarca.h>

#include <ado/Connection.h>

#include <chrono>
#include <thread>

namespace {

class MarcaTest : public MapeadoresProdutoTest {
protected:
    // The text is pasted straight after VALUES, so it must hold complete rows in parentheses, with
    // quotes inside names doubled.
    void Marcas(std::string_view valores) { Db().Exec("INSERT INTO tb_marca (pk_marca, descricao, inativo) VALUES " + std::string(valores)); }

    // The codes and names of a search, in order.
    std::string Busca(const std::string& campo, const std::string& criterio, const std::string& filtro,
                      const std::string& inativo = "0") {
        // Codes alone are joined, with commas. A null collection becomes <nothing>, while a valid
        // search without a match gives the empty text.
        std::string c = campo, k = criterio, f = filtro, i = inativo;
        auto col = cMapMarca().ObterMarcas(c, k, f, i);
        if (!col) return "<nothing>";
        std::string r;
        for (int32_t i = 1; i <= col->Count(); ++i) {
            auto m = col->ItemAs<cDPMarca>(rt::Variant(std::to_string(i)));
            r += (r.empty() ? "" : ",") + std::to_string(m->Codigo);
        }
        return r;
    }
};

// A new code is the highest one plus one: an empty table gives 1, and codes 1, 2 and 7 give 8,
// leaving the gap from 3 to 6 unfilled.
TEST_F(MarcaTest, ProximoCodigoNaTabelaVaziaEDepoisDeLacunas) {
    cMapMarca mapa;
    std::string nome = "Primeira";
    ASSERT_TRUE(mapa.InserirMarca(nome));
    EXPECT_EQ(Linhas("SELECT pk_marca, descricao, inativo FROM tb_marca"), "1,Primeira,0");
    Db().Exec("DELETE FROM tb_marca");
    Marcas("(1, 'a', 0), (2, 'b', 0), (7, 'c', 0)");
    nome = "d'agua";
    ASSERT_TRUE(mapa.InserirMarca(nome));
    EXPECT_EQ(Linhas("SELECT pk_marca, descricao FROM tb_marca WHERE pk_marca > 2"), "7,c|8,d'agua");
    // A brand never reaches the registration-replication log.
    EXPECT_EQ(Linhas("SELECT count(*) FROM replicacao_cadastros"), "0");
}

// Another workstation is inserting a brand and has not committed yet: the
// second saver waits for it and takes the next code instead of the same one.
TEST_F(MarcaTest, DoisGravadoresAoMesmoTempoRecebemCodigosDistintos) {
    ado::Connection outra(Db().OdbcConnectionString());
    outra.Open();
    outra.BeginTrans();
    // A transaction-level advisory lock is held until the transaction ends, so another session
    // asking for the same key waits for the commit.
    outra.Execute("SELECT pg_advisory_xact_lock(hashtext('codigo:tb_marca'))");
    // Until the commit this row is invisible to other sessions, so a code computed too early would
    // be 1 again instead of 2.
    outra.Execute("INSERT INTO tb_marca (pk_marca, descricao) VALUES (1, 'da outra estação')");
    // The commit needs its own thread because InserirMarca is expected to block this one. The 400
    // ms give it time to reach the lock first.
    std::thread confirma([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        outra.CommitTrans();
    });
    std::string nome = "desta estação";
    // The result is kept and checked after the join, since leaving the test with a joinable thread
    // would terminate the program.
    const bool inseriu = cMapMarca().InserirMarca(nome);
    confirma.join();
    EXPECT_TRUE(inseriu);
    EXPECT_EQ(Linhas("SELECT pk_marca, descricao FROM tb_marca ORDER BY pk_marca"),
              "1,da outra estação|2,desta estação");
}

TEST_F(MarcaTest, AlteraEExcluiSemNivelProprio) {
    Marcas("(1, 'Velha', 0)");
    // The level is compared once the mapper is built and again after it is destroyed, hence the
    // inner block.
    const auto nivel = Nivel();
    {
        cMapMarca mapa;
        EXPECT_EQ(Nivel(), nivel);
        int32_t codigo = 1;
        int32_t inativo = 1, chave = 1;
        std::string nome = "O'Nova";
        EXPECT_TRUE(mapa.AlterarMarca(codigo, nome, inativo));
        EXPECT_EQ(Linhas("SELECT descricao, inativo FROM tb_marca"), "O'Nova,1");
        EXPECT_TRUE(mapa.ExcluirMarca(chave));
        EXPECT_TRUE(mapa.ExcluirMarca(chave));  // no row count asked: nothing to delete is no failure
    }
    EXPECT_EQ(Nivel(), nivel);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_marca"), "0");
}

// Brand 4 is inactive and is still found, without a box: the count of one box covers both reads.
// The missing brand 5 gives an object, not null.
TEST_F(MarcaTest, ObterMarcaInexistenteAvisaEDevolveCodigoZero) {
    Marcas("(4, 'Quatro', 1)");
    int32_t codigo = 4;
    auto m = cMapMarca().ObterMarca(codigo);
    EXPECT_EQ(m->Codigo, 4);
    EXPECT_EQ(m->Descricao, "Quatro");
    caixas->ExpectMsgBox();
    codigo = 5;
    m = cMapMarca().ObterMarca(codigo);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Codigo, 0);
    EXPECT_EQ(m->Descricao, "");
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Marca do produto não localizado ou inativo no sistema!");
}

struct CasoBusca {
    const char* campo;
    const char* criterio;
    const char* filtro;
    const char* inativo;
    const char* codigos;
};

class MarcaBusca : public MarcaTest, public ::testing::WithParamInterface<CasoBusca> {};

TEST_P(MarcaBusca, CriterioSobreTabela) {
    // Brand 3 is the inactive one; flag 0 leaves it out and flag 1 returns it alone. Code 12 tells
    // numeric from text comparison: as text it would fall under Menor 3 and miss Maior 5.
    Marcas("(1, 'Mesa Forte', 0), (2, 'CADEIRA mesa', 0), (3, 'Sofá', 1), (4, 'Mesa 50%', 0), (5, 'Mesa 500', 0), "
           "(6, 'Pé d''água', 0), (12, 'Armário', 0)");
    const auto& c = GetParam();
    const bool recusa = std::string(c.codigos) == "<nothing>";
    if (recusa) caixas->ExpectInputBox("");
    EXPECT_EQ(Busca(c.campo, c.criterio, c.filtro, c.inativo), c.codigos);
    if (recusa) {
        EXPECT_EQ(caixas->LastBox().title, "Suporte Técnico");
    }
}

// Text criteria ignore case, so mesa finds both Mesa Forte and CADEIRA mesa. Contém on the code
// looks at its digits: 2 finds 2 and 12.
INSTANTIATE_TEST_SUITE_P(
    Criterios, MarcaBusca,
    ::testing::Values(CasoBusca{"Descrição", "Contém", "mesa", "0", "1,2,4,5"},
                      CasoBusca{"Descrição", "Inicia", "mesa", "0", "1,4,5"},    // begins, as the word says
                      CasoBusca{"Descrição", "Termina", "MESA", "0", "2"},       // ends
                      CasoBusca{"Descrição", "Igual", "mesa forte", "0", "1"},
                      CasoBusca{"Descrição", "Contém", "50%", "0", "4"},         // a typed % is no wildcard
                      CasoBusca{"Descrição", "Contém", "d'água", "0", "6"},
                      CasoBusca{"Código", "Igual", "12", "0", "12"},
                      CasoBusca{"Código", "Maior", "5", "0", "6,12"},
                      CasoBusca{"Código", "Menor", "3", "0", "1,2"},
                      CasoBusca{"Código", "Contém", "2", "0", "2,12"},
                      CasoBusca{"Descrição", "Contém", "", "0", "1,2,4,5,6,12"},  // empty filter: every active brand
                      CasoBusca{"Descrição", "Contém", "", "1", "3"},
                      CasoBusca{"Descrição", "Contém", "nada", "0", ""},
                      CasoBusca{"descricao", "Contém", "mesa", "0", "<nothing>"},  // not a label of the list
                      CasoBusca{"Descrição", "ILIKE '%' OR 1=1 --", "x", "0", "<nothing>"},
                      CasoBusca{"Descrição", "Contém", "mesa", "0 OR 1=1", "<nothing>"},
                      CasoBusca{"Código", "Maior", "5 OR 1=1", "0", "<nothing>"}));

} // namespace
