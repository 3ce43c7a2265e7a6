// Connection data, the nesting counter and the shared property gateway.
#include <core/cDPDadosConexao.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cPilha.h>

#include <ado/ConnectionString.h>
#include <spm/SharedProperties.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct CasoLoja {
    int16_t loja;
    const char* base;
};

class StringConexaoLoja : public ::testing::TestWithParam<CasoLoja> {};

TEST_P(StringConexaoLoja, SufixoDaBaseTemPeloMenosTresDigitos) {
    cDPDadosConexao d;
    d.Loja = GetParam().loja;
    d.Servidor = "srv";
    d.NomeBaseDados = "base";
    d.Usuario = "u";
    d.Senha = "segredo";
    d.Porta = "5432";
    EXPECT_EQ(d.StringConexao(), std::string("DRIVER={PostGreSQL ANSI};Port=5432;SERVER=srv;DATABASE=") +
                                     GetParam().base + ";UID=u;PWD=segredo;OPTION=3;CursorType=1");
}

INSTANTIATE_TEST_SUITE_P(Lojas, StringConexaoLoja,
                         ::testing::Values(CasoLoja{0, "base_000"}, CasoLoja{1, "base_001"},
                                           CasoLoja{7, "base_007"}, CasoLoja{12, "base_012"},
                                           CasoLoja{123, "base_123"}, CasoLoja{1234, "base_1234"},
                                           CasoLoja{-5, "base_-005"}));

TEST(StringConexao, InstanciaNovaTemValoresVazios) {
    EXPECT_EQ(cDPDadosConexao().StringConexao(),
              "DRIVER={PostGreSQL ANSI};Port=;SERVER=;DATABASE=_000;UID=;PWD=;OPTION=3;CursorType=1");
}

// A password with ";" must not be able to add attributes of its own.
TEST(StringConexao, ValorComPontoEVirgulaOuChavesVaiEntreChaves) {
    cDPDadosConexao d;
    d.Loja = 1;
    d.NomeBaseDados = "base";
    d.Usuario = "u";
    d.Senha = "a;UID=postgres}";
    d.Porta = "5432";
    d.Servidor = "srv";
    const std::string s = d.StringConexao();
    EXPECT_NE(s.find(";PWD={a;UID=postgres}}};OPTION=3"), std::string::npos) << s;

    const auto atributos = ado::ParseConnectionString(s);
    int uids = 0;
    std::string senha;
    for (const auto& a : atributos) {
        if (a.key == "UID") ++uids;
        if (a.key == "PWD") senha = a.value;
    }
    EXPECT_EQ(uids, 1);
    EXPECT_EQ(senha, "a;UID=postgres}");
}

TEST(Pilha, PushPushPopPopPop) {
    cPilha p;
    EXPECT_TRUE(p.PilhaVazia());
    p.Push("x");
    p.Push("y");
    EXPECT_FALSE(p.PilhaVazia());
    EXPECT_EQ(p.Pop(), "2");
    EXPECT_EQ(p.Pop(), "1");
    EXPECT_EQ(p.Pop(), "");
    EXPECT_EQ(p.Profundidade(), 0);
    EXPECT_TRUE(p.PilhaVazia());
    p.Push();
    EXPECT_EQ(p.Pop(), "1");  // counting starts afresh
}

class PropriedadesCompartilhadasTest : public ::testing::Test {
protected:
    void SetUp() override { spm::ResetForTests(); }
    void TearDown() override { spm::ResetForTests(); }
};

TEST_F(PropriedadesCompartilhadasTest, ValorLidoPorOutroGateway) {
    cGerentePrpsCompartilhadas().CompartilharItem("3", int32_t{1});
    EXPECT_EQ(cGerentePrpsCompartilhadas().ObtenhaItem("3"), rt::Variant(int32_t{1}));
    cGerentePrpsCompartilhadas().CompartilharItem("3", "2");
    EXPECT_EQ(cGerentePrpsCompartilhadas().ObtenhaItem("3"), rt::Variant("2"));
}

TEST_F(PropriedadesCompartilhadasTest, ObjetoEhAMesmaInstancia) {
    auto d = std::make_shared<cDPDadosConexao>();
    cGerentePrpsCompartilhadas().CompartilharObj("0", d);
    auto lido = cGerentePrpsCompartilhadas().ObtenhaObjComo<cDPDadosConexao>("0");
    ASSERT_EQ(lido, d);
    lido->ExtraNet = true;
    EXPECT_TRUE(cGerentePrpsCompartilhadas().ObtenhaObjComo<cDPDadosConexao>("0")->ExtraNet);
}

TEST_F(PropriedadesCompartilhadasTest, ChaveNuncaEscritaEhVaziaOuSemObjeto) {
    cGerentePrpsCompartilhadas g;
    EXPECT_EQ(g.ObtenhaObj("6"), nullptr);
    EXPECT_TRUE(g.ObtenhaItem("1").IsEmpty());
    // Any other name simply makes another property.
    g.CompartilharItem("qualquer", "x");
    EXPECT_EQ(g.ObtenhaItem("qualquer"), rt::Variant("x"));
    // Storing no object clears the key.
    g.CompartilharObj("2", std::make_shared<cPilha>());
    g.CompartilharObj("2", nullptr);
    EXPECT_EQ(g.ObtenhaObj("2"), nullptr);
}

} // namespace
