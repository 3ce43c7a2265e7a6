// The recorder of the statements the persistence managers send: what a
// benchmark replays must be exactly what went to the server.
#include <core/testing/PersistenciaTest.h>

#include <core/InstrucoesEnviadas.h>

#include <vector>

namespace {

class InstrucoesEnviadas : public PersistenciaTest {};

TEST_F(InstrucoesEnviadas, GuardaConsultasEComandosComoEnviadosEnquantoVive) {
    cGerentePersistencia g;
    {
        GravadorInstrucoes gravador;
        auto rs = g.ExecutaQuery("SELECT 1 AS um", 1);
        ASSERT_NE(rs, nullptr);
        rs->Close();
        EXPECT_EQ(g.ExecutaNaoQuery("CREATE TEMP TABLE tb_gravada (codigo integer)"), 0);
        // Bound texts may be passwords: never kept.
        g.ConsultaComParametros("SELECT ? AS segredo", {"senha"})->Close();
        EXPECT_EQ(gravador.Instrucoes(),
                  (std::vector<std::string>{"SELECT 1 AS um\nLIMIT 1", "CREATE TEMP TABLE tb_gravada (codigo integer)"}));
        gravador.Limpa();
        EXPECT_TRUE(gravador.Instrucoes().empty());
    }
    // No recorder, nothing kept and nothing fails.
    auto rs = g.ExecutaQuery("SELECT 2 AS dois");
    ASSERT_NE(rs, nullptr);
    rs->Close();
    GravadorInstrucoes depois;
    EXPECT_TRUE(depois.Instrucoes().empty());
}

}  // namespace
