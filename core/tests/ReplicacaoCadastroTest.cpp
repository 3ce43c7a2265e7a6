// The replication switches and the call of the server function that starts
// the registration replication.
#include <core/testing/PersistenciaTest.h>

#include <core/cUtlGeral.h>

namespace {

class ReplicacaoCadastro : public PersistenciaTest {
protected:
    static void SetUpTestSuite() {
        // Records each call so the test sees the seven arguments exactly.
        Db().Exec(
            "CREATE TABLE IF NOT EXISTS tb_teste_chamadas (args text)");
    }
    void SetUp() override {
        PersistenciaTest::SetUp();
        Db().Exec("DELETE FROM tb_teste_chamadas");
    }
};

TEST_F(ReplicacaoCadastro, SemEmpresaQueEnviaCadastrosNaoChama) {
    Db().Exec("INSERT INTO empresas (codigo, numero_ip, porta, envia_cadastros) VALUES (1, '10.0.0.1', 5432, 0)");
    EXPECT_FALSE(cUtlGeral().DisparaReplicacaoCadastro());
}

TEST_F(ReplicacaoCadastro, ChamaAFuncaoComAsSeteTextosDaPrimeiraEmpresa) {
    Db().Exec("INSERT INTO empresas (codigo, numero_ip, porta, envia_cadastros) VALUES"
              " (4, 'srv''4', 5433, 1), (9, '10.0.0.9', 5439, 1)");
    Db().Exec("INSERT INTO replicacao_cadastros (empresa, descricao) VALUES (3, 'x'), (3, 'y')");
    // Wrap the function so that its arguments are kept for the check.
    Db().Exec("ALTER FUNCTION replica_cadastro(text,text,text,text,text,text,text) RENAME TO replica_cadastro_real;"
              "CREATE FUNCTION replica_cadastro(a text, b text, c text, d text, e text, f text, g text)"
              " RETURNS integer LANGUAGE plpgsql AS $$ BEGIN"
              " INSERT INTO tb_teste_chamadas VALUES (concat_ws('|', a, b, c, d, e, f, g));"
              " RETURN replica_cadastro_real(a, b, c, d, e, f, g); END $$;");
    const bool chamou = cUtlGeral().DisparaReplicacaoCadastro();
    Db().Exec("DROP FUNCTION replica_cadastro(text,text,text,text,text,text,text);"
              "ALTER FUNCTION replica_cadastro_real(text,text,text,text,text,text,text) RENAME TO replica_cadastro");
    EXPECT_TRUE(chamou);
    EXPECT_EQ(Valor("SELECT string_agg(args, ';') FROM tb_teste_chamadas"),
              Db().User() + "|" + Db().Password() + "|srv'4|5433|" + Db().BaseName() + "_004|" + std::to_string(Db().Store()) + "|4");
}

TEST_F(ReplicacaoCadastro, FalhaDaFuncaoNaoEhSucesso) {
    Db().Exec("INSERT INTO empresas (codigo, numero_ip, porta, envia_cadastros) VALUES (4, '', 5433, 1)");
    caixas->ExpectInputBox("");
    EXPECT_FALSE(cUtlGeral().DisparaReplicacaoCadastro());
    EXPECT_NE(caixas->LastBox().prompt.find("replica_cadastro: endereço ou base de destino"), std::string::npos);
    // The password is an argument of the call: neither the report nor the
    // error log may carry it.
    EXPECT_EQ(caixas->LastBox().prompt.find(Db().Password()), std::string::npos);
    EXPECT_EQ(Linhas("loginconsistencia"), 1);
    EXPECT_EQ(Valor("SELECT count(*) FROM loginconsistencia WHERE position(" + cUtlGeral::TextoCitado(Db().Password()) +
                    " in logi_descr) > 0"),
              "0");
}

TEST_F(ReplicacaoCadastro, ChavesDaReplicacao) {
    cUtlGeral utl;
    struct {
        rt::Variant chave3;
        bool trabalha;
    } casos[] = {{rt::Variant(), false}, {int32_t{1}, true}, {"1", true}, {int32_t{2}, false}, {int32_t{0}, false}};
    for (const auto& c : casos) {
        prps.CompartilharItem("3", c.chave3);
        EXPECT_EQ(utl.VerificaseTrabalhacomReplicacao(), c.trabalha) << c.chave3.TypeName();
    }
    EXPECT_EQ(utl.RetornaAcrescimoSeqReplicacao(), 0);
    prps.CompartilharItem("4", "3");
    EXPECT_EQ(utl.RetornaAcrescimoSeqReplicacao(), 3);
    prps.CompartilharItem("4", int32_t{300});
    caixas->ExpectInputBox("");
    EXPECT_EQ(utl.RetornaAcrescimoSeqReplicacao(), 0);  // overflow is reported
}

} // namespace
