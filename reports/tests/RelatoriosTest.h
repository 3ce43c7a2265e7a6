#pragma once
// The base of the report library's tests: the mapper fixture (boxes
// scripted, user 5), the headless screens, the logged-in company 3 shared
// under "5" with its system parameters, and the report library's screens
// closed at the end.

#include <mappers/testing/MapeadoresTest.h>

#include <domain/empresa/cDPEmpresas.h>

#include <ui/Form.h>
#include <ui/testing/GTestScreens.h>

#include <memory>

class RelatoriosTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        empresa->Nome = "LOJA TESTE LTDA";
        empresa->Fantasia = "LOJA TESTE";
        empresa->NomeCidade = "CURITIBA";
        prps.CompartilharObj("5", empresa);
        Db().Exec("DELETE FROM dados_impressora; INSERT INTO dados_impressora (fk_empresa, formato_plano) VALUES (3, '9')");
    }
    void TearDown() override {
        ui::CloseForms("Gastiq");
        MapeadoresTest::TearDown();
    }

    ui::test::ScreensGuard telas;
    std::shared_ptr<cDPEmpresas> empresa;
};
