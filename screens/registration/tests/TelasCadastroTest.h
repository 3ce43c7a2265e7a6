#pragma once
// The base of the registration screens' tests: the mapper fixture (shared
// group filled as the host fills it, boxes scripted, user 5), the headless
// screens, the logged-in company 3 shared under "5", and the tables these
// screens read or write emptied.

#include <mappers/testing/MapeadoresTest.h>

#include <domain/empresa/cDPEmpresas.h>

#include <ui/Form.h>
#include <ui/testing/GTestScreens.h>

#include <memory>

class TelasCadastroTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        empresa->Nome = "LOJA TESTE LTDA";
        prps.CompartilharObj("5", empresa);
        Db().Exec("DELETE FROM log_senhas_tmp; DELETE FROM menu; DELETE FROM funcionario; "
                  "DELETE FROM replicacao_libera_cadastro;");
    }
    void TearDown() override {
        ui::CloseForms("Fenrow");
        MapeadoresTest::TearDown();
    }

    ui::test::ScreensGuard telas;
    std::shared_ptr<cDPEmpresas> empresa;
};
