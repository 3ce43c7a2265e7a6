#pragma once
// The fixture of the persistence tests: a fresh shared property group filled
// as the host fills it (connection data of this executable's database under
// "0", company 3 under "1", the nesting counter under "8"), every box
// scripted, the system folder in a temporary directory, and the tables the
// core writes emptied.

#include "DadosBancoTeste.h"
#include <core/PastaSistema.h>
#include <core/cConn.h>
#include <core/cDPDadosConexao.h>
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cPilha.h>

#include <testsupport/TestDatabase.h>

#include <ado/Ado.h>
#include <dlg/testing/GTestDialogs.h>
#include <spm/SharedProperties.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class PersistenciaTest : public ::testing::Test {
protected:
    static testsupport::TestDatabase& Db() { return testsupport::TestDatabase::Suite(); }

    void SetUp() override {
        spm::ResetForTests();
        auto& db = Db();
        dados = DadosDoBancoDeTeste();
        pilha = std::make_shared<cPilha>();
        prps.CompartilharObj("0", dados);
        prps.CompartilharObj("8", pilha);
        prps.CompartilharItem("1", int32_t{3});
        prps.CompartilharItem("3", int32_t{0});

        pasta = std::filesystem::temp_directory_path() /
                ("retaguarda-core-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
        DefinePastaSistema(pasta);

        db.Exec("DELETE FROM replicacao; DELETE FROM replicacao_cadastros; DELETE FROM log_senhas; "
                "DELETE FROM loginconsistencia; DELETE FROM usuario; DELETE FROM empresas;");
    }

    void TearDown() override {
        // Releasing the group releases the published holder and with it the
        // connection, so no test leaves a session behind for the next.
        spm::ResetForTests();
        DefinePastaSistema({});
        std::error_code ec;
        std::filesystem::remove_all(pasta, ec);
    }

    std::shared_ptr<cConn> Publicado() { return prps.ObtenhaObjComo<cConn>("2"); }

    int64_t Linhas(std::string_view tabela) { return Db().CountRows(tabela); }
    std::string Valor(std::string_view sql) { return Db().QueryValue(sql).value_or("<NULL>"); }

    // The replication rows in the order they were written.
    std::vector<std::string> Descricoes(std::string_view tabela) {
        std::vector<std::string> r;
        for (auto& linha : Db().Query("SELECT descricao FROM " + std::string(tabela) + " ORDER BY codigo"))
            r.push_back(linha[0].value_or("<NULL>"));
        return r;
    }

    dlg::test::ScriptedDialogsGuard caixas;
    cGerentePrpsCompartilhadas prps;
    std::shared_ptr<cDPDadosConexao> dados;
    std::shared_ptr<cPilha> pilha;
    std::filesystem::path pasta;
};
