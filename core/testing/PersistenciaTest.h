#pragma once
// The test support of everything that persists (library Utilitarios_testing):
// the fixture of the core, mapper, entity, controller and screen tests, and
// the set-up it is made of, for benchmarks that are no GoogleTest test.
//
// PersistenciaTest gives each test a fresh shared property group filled as
// the host fills it (this executable's database, company 3, no replication,
// the nesting counter), every box scripted, the system folder in a temporary
// directory, and the tables the core writes emptied. A test adds only its
// rows (mapper tests go through their area's fixture, which derives from
// this one and empties its own tables):
//
//     class Marcas : public PersistenciaTest {};
//
//     TEST_F(Marcas, ...) {
//         Db().Exec("INSERT INTO tb_marca (pk_marca, descricao) VALUES (1, 'Acme')");
//         ... the code under test ...
//         EXPECT_EQ(Valor("SELECT descricao FROM tb_marca WHERE pk_marca = 1"), "Acme");
//     }

#include <core/PastaSistema.h>
#include <core/cConn.h>
#include <core/cDPDadosConexao.h>
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cPilha.h>

#include <testsupport/TestDatabase.h>

#include <ado/Ado.h>
#include <dlg/testing/GTestDialogs.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The connection data of this executable's throwaway database, as the host
// shares it under DadosConexao.
std::shared_ptr<cDPDadosConexao> DadosDoBancoDeTeste();

// A fresh shared property group filled as the host fills it: the test
// database, the given company, replication off, a new nesting counter
// (returned).
std::shared_ptr<cPilha> CompartilhaComoOHost(int32_t empresa);

class PersistenciaTest : public ::testing::Test {
protected:
    // Out of line: inline, every test unit compiled the making and dropping
    // of the members below for each of its fixtures.
    PersistenciaTest();
    ~PersistenciaTest() override;

    static testsupport::TestDatabase& Db() { return testsupport::TestDatabase::Suite(); }

    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<cConn> Publicado() { return prps.ConexaoAtiva(); }

    int64_t Linhas(std::string_view tabela) { return Db().CountRows(tabela); }
    // One value of a query; "<NULL>" for Null or no row.
    std::string Valor(std::string_view sql) { return Db().QueryValue(sql).value_or("<NULL>"); }
    // The replication rows in the order they were written.
    std::vector<std::string> Descricoes(std::string_view tabela);

    dlg::test::ScriptedDialogsGuard caixas;
    cGerentePrpsCompartilhadas prps;
    std::shared_ptr<cDPDadosConexao> dados;
    std::shared_ptr<cPilha> pilha;
    std::filesystem::path pasta;
};
