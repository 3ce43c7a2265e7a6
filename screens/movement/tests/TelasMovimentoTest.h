#pragma once
// The base of the movement screens' tests: the mapper fixture (boxes
// scripted, user 5), the headless screens, the logged-in company 3 shared
// under "5", and the open-window question answered by the screen model as
// the host plugs it in.

#include <mappers/testing/MapeadoresTest.h>

#include <core/IRegistroTelas.h>
#include <domain/empresa/cDPEmpresas.h>
#include <screens/movement/TelasMovimento.h>

#include <ui/Form.h>
#include <ui/Grid.h>
#include <ui/testing/GTestScreens.h>

#include <memory>
#include <string>
#include <string_view>

class RegistroTelasDoModelo : public IRegistroTelas {
public:
    bool TelaAberta(std::string_view legenda) const override { return ui::FindOpenForm(legenda) != nullptr; }
};

class TelasMovimentoTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        empresa->Nome = "LOJA TESTE LTDA";
        prps.CompartilharObj("5", empresa);
        IRegistroTelas::Define(std::make_shared<RegistroTelasDoModelo>());
    }
    void TearDown() override {
        ui::ResetForms();
        telas_movimento::SoltaTodas();
        IRegistroTelas::Define(nullptr);
        MapeadoresTest::TearDown();
    }

    ui::test::ScreensGuard telas;
    std::shared_ptr<cDPEmpresas> empresa;
};
