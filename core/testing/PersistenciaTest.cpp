/*
 * Sets up the shared state the persistence code reads before a test and drops it afterwards.
 * DadosDoBancoDeTeste supplies the connection data that CompartilhaComoOHost publishes; SetUp
 * publishes first and only then reads it back, and TearDown releases the group and the folder.
 */
#include <core/testing/PersistenciaTest.h>

#include <core/PastaSistema.h>

#include <spm/SharedProperties.h>

#include <unistd.h>

std::shared_ptr<cDPDadosConexao> DadosDoBancoDeTeste() {
    auto& db = testsupport::TestDatabase::Suite();
    auto d = std::make_shared<cDPDadosConexao>();
    d->Servidor = db.Host();
    d->Porta = db.Port();
    d->NomeBaseDados = db.BaseName();
    d->Loja = db.Store();
    d->Usuario = db.User();
    d->Senha = db.Password();
    return d;
}

std::shared_ptr<cPilha> CompartilhaComoOHost(int32_t empresa) {
    // The reset comes first, as clearing the group later would drop what the lines below share.
    spm::ResetForTests();
    cGerentePrpsCompartilhadas prps;
    auto pilha = std::make_shared<cPilha>();
    prps.CompartilharObj(PropriedadesCompartilhadas::DadosConexao, DadosDoBancoDeTeste());
    prps.CompartilharObj(PropriedadesCompartilhadas::PilhaConexoes, pilha);
    prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, empresa);
    prps.CompartilharItem(PropriedadesCompartilhadas::UtilizaReplicacao, int32_t{0});
    return pilha;
}

PersistenciaTest::PersistenciaTest() = default;
PersistenciaTest::~PersistenciaTest() = default;

void PersistenciaTest::SetUp() {
    pilha = CompartilhaComoOHost(3);
    dados = prps.DadosConexao();

    pasta = std::filesystem::temp_directory_path() /
            ("retaguarda-teste-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run with the same process id would otherwise bring its files
    // into this test.
    std::filesystem::remove_all(pasta);
    // A parameterised test's name holds a slash, as in "Caso/0", so the path can be several levels
    // deep.
    std::filesystem::create_directories(pasta);
    DefinePastaSistema(pasta);

    Db().Exec("DELETE FROM replicacao; DELETE FROM replicacao_cadastros; DELETE FROM log_senhas; "
              "DELETE FROM loginconsistencia; DELETE FROM usuario; DELETE FROM empresas;");
}

void PersistenciaTest::TearDown() {
    // Releasing the group releases the published holder and with it the
    // connection, so no test leaves a session behind for the next.
    spm::ResetForTests();
    DefinePastaSistema({});
    std::error_code ec;
    // With the error code a failed removal does not throw out of TearDown.
    std::filesystem::remove_all(pasta, ec);
}

std::vector<std::string> PersistenciaTest::Descricoes(std::string_view tabela) {
    std::vector<std::string> r;
    for (auto& linha : Db().Query("SELECT descricao FROM " + std::string(tabela) + " ORDER BY codigo"))
        r.push_back(linha[0].value_or("<NULL>"));
    return r;
}
