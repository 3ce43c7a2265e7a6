// The screen loader over the real tables: the replication gate, the shared
// company, the parameters and the logged-in user.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/empresa/cDPUsuario.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>

namespace {

class cUtilitariosCadastrosTest : public TelasCadastroTest {};

TEST_F(cUtilitariosCadastrosTest, GateIsClosedOnlyForTheNamesItLists) {
    Db().Exec("INSERT INTO replicacao_libera_cadastro (nome) VALUES ('Fornecedor'), ('Grupo d''Água')");
    auto utl = cCrdCadastros().CrieUtilitariosCadastros();
    ASSERT_TRUE(utl);
    EXPECT_FALSE(utl->ConsultaValidaReplicacao("Fornecedor"));
    EXPECT_FALSE(utl->ConsultaValidaReplicacao("Grupo d'Água"));  // the quote is part of the name
    EXPECT_TRUE(utl->ConsultaValidaReplicacao("Grupos"));
    EXPECT_TRUE(utl->ConsultaValidaReplicacao("Fornecedor' OR '1'='1"));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(cUtilitariosCadastrosTest, CompanyIsTheSharedOne) {
    EXPECT_EQ(cUtilitariosCadastros().CarregaDominioProblemaEmpresa(), empresa);
}

TEST_F(cUtilitariosCadastrosTest, MissingCompanyIsReportedAndGivesNothing) {
    prps.CompartilharObj("5", nullptr);
    caixas->ExpectInputBox("");  // the error report
    EXPECT_EQ(cUtilitariosCadastros().CarregaDominioProblemaEmpresa(), nullptr);
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: cUtilitariosCadastros - CarregaDominioProblemaEmpresa"),
              std::string::npos)
        << caixas->LastBox().prompt;
}

TEST_F(cUtilitariosCadastrosTest, UserOfKeySevenOrNothing) {
    Db().Exec("DELETE FROM usuario; INSERT INTO usuario (codigo, nome, senha, inativo, empresa) "
              "VALUES (5, 'MARIA', 'X', 0, 3)");
    auto u = cUtilitariosCadastros().CarregaDominioProblemaUsuario();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Codigo, 5);
    EXPECT_EQ(u->Nome, "MARIA");
    prps.CompartilharItem("7", int32_t{77});
    EXPECT_EQ(cUtilitariosCadastros().CarregaDominioProblemaUsuario(), nullptr);
}

} // namespace
