// A report's rows made a block ahead on the fetching thread, over blocks of
// 4 on the real database: handed in order, each seen once on the reader's
// thread by entrega, and the row the fetching thread declines or fails on
// made by the reader, with the rest of its block.
#include <mappers/testing/MapeadoresTest.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>

#include <core/cDPDadosConexao.h>
#include <core/cGerentePrpsCompartilhadas.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <rt/Error.h>

#include <set>
#include <thread>
#include <vector>

namespace {

class LinhasEmCursorTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        LinhasPorBloco(4);
    }
    void TearDown() override {
        LinhasPorBloco(0);
        MapeadoresTest::TearDown();
    }
};

struct Linha : rt::Object {
    int32_t n = 0;
    std::thread::id feitaPor;
};

rt::ObjectPtr Faz(ado::Recordset& rs) {
    auto l = std::make_shared<Linha>();
    l->n = campo::Longo(rs, "n");
    l->feitaPor = std::this_thread::get_id();
    return l;
}

TEST_F(LinhasEmCursorTest, RowsMadeAheadComeInOrderAndTheReaderMakesTheOnesDeclined) {
    const auto leitor = std::this_thread::get_id();
    std::vector<int32_t> entregues;
    bool entregaNoLeitor = true;
    LinhasEmCursor::Adiante adiante;
    adiante.adiante = [](ado::Recordset& rs) -> rt::ObjectPtr {
        const int32_t n = campo::Longo(rs, "n");
        if (n % 5 == 0) return nullptr;                                   // declined
        if (n == 13) rt::Raise(rt::errnum::Overflow, "falhou adiante");  // failed ahead
        return Faz(rs);
    };
    adiante.entrega = [&](const rt::ObjectPtr& o) {
        entregues.push_back(dynamic_cast<Linha&>(*o).n);
        entregaNoLeitor = entregaNoLeitor && std::this_thread::get_id() == leitor;
    };
    LinhasEmCursor linhas("SELECT n FROM generate_series(1, 23) AS n ORDER BY n", Faz, 0, adiante);
    ASSERT_EQ(linhas.Count(), 23);

    std::vector<int32_t> lidas, esperadas;
    std::set<int32_t> foraDoLeitor;
    for (rt::Variant v = linhas.Proxima(); !v.IsEmpty(); v = linhas.Proxima()) {
        auto l = v.AsObject<Linha>();
        ASSERT_TRUE(l);
        lidas.push_back(l->n);
        if (l->feitaPor != leitor) foraDoLeitor.insert(l->n);
    }
    for (int32_t n = 1; n <= 23; ++n) esperadas.push_back(n);
    EXPECT_EQ(lidas, esperadas);
    EXPECT_EQ(entregues, esperadas);
    EXPECT_TRUE(entregaNoLeitor);
    EXPECT_FALSE(linhas.Falhou());
    // Blocks 1-4 (with the count, on the reader's thread), 5-8 (5 declined:
    // all four by the reader), 9-12 (10 declined), 13-16 (13 failed ahead),
    // 17-20 (20 declined), 21-23.
    EXPECT_EQ(foraDoLeitor, (std::set<int32_t>{9, 17, 18, 19, 21, 22, 23}));
}

TEST_F(LinhasEmCursorTest, ARowTheReaderCannotMakeEitherEndsTheWalkAtItsPlace) {
    LinhasEmCursor::Adiante adiante;
    const auto preenche = [](ado::Recordset& rs) -> rt::ObjectPtr {
        if (campo::Longo(rs, "n") == 7) rt::Raise(rt::errnum::Overflow, "valor grande demais");
        return Faz(rs);
    };
    // Made ahead, row 7 never reaches the reader's fill; declined, it does.
    adiante.adiante = [](ado::Recordset& rs) -> rt::ObjectPtr {
        return campo::Longo(rs, "n") == 7 ? nullptr : Faz(rs);
    };
    LinhasEmCursor linhas("SELECT n FROM generate_series(1, 10) AS n ORDER BY n", preenche, 0, adiante);
    int32_t lidas = 0;
    try {
        for (rt::Variant v = linhas.Proxima(); !v.IsEmpty(); v = linhas.Proxima()) ++lidas;
        FAIL() << "the walk went past row 7";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Description(), "A leitura do relatório foi interrompida na linha 7 de 10: valor grande demais");
    }
    EXPECT_EQ(lidas, 6);
    EXPECT_TRUE(linhas.Falhou());
    EXPECT_TRUE(linhas.Proxima().IsEmpty());
}

// The cursor's server session is named after it for as long as it reads,
// whatever it ran last, and the name never reaches the host: a session the
// report gave back serves the next report, not the host's connection.
TEST_F(LinhasEmCursorTest, TheCursorsSessionIsNamedAndKeepsTheNameFromTheHost) {
    const std::string nomeadas =
        "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
        "application_name = 'linhas_relatorio' AND xact_start IS NOT NULL";
    {
        LinhasEmCursor linhas("SELECT n FROM generate_series(1, 10) AS n ORDER BY n", Faz);
        EXPECT_EQ(Db().QueryValue(nomeadas), "1");
        while (!linhas.Proxima().IsEmpty()) {}
    }
    ado::Connection host;
    host.Open(cGerentePrpsCompartilhadas().DadosConexao()->StringConexao());
    EXPECT_NE(host.Execute("SELECT current_setting('application_name') AS a")->Fields().Item("a").Value().ToString(),
              "linhas_relatorio");
    LinhasEmCursor outra("SELECT n FROM generate_series(1, 10) AS n ORDER BY n", Faz);
    EXPECT_EQ(Db().QueryValue(nomeadas), "1");
}

}  // namespace
