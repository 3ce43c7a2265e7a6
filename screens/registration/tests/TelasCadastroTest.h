#pragma once
// The base of the registration screens' tests: the mapper fixture (shared
// group filled as the host fills it, boxes scripted, user 5), the headless
// screens, the logged-in company 3 shared under "5", and the tables these
// screens read or write emptied.

#include <mappers/testing/MapeadoresTest.h>

#include <core/IRegistroTelas.h>

#include <domain/empresa/cDPEmpresas.h>

#include <ui/Form.h>
#include <ui/Grid.h>
#include <ui/testing/GTestScreens.h>

#include <memory>
#include <string>
#include <string_view>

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

    // The texts of one column of a grid's data rows, in grid order, joined by ",".
    static std::string ColunaDaGrade(const ui::Grid& grade, int coluna) {
        std::string r;
        for (int l = grade.RowBase(); l < grade.RowBase() + grade.DataRowCount(); ++l)
            r += (r.empty() ? "" : ",") + grade.CellText(l, coluna);
        return r;
    }

    ui::test::ScreensGuard telas;
    std::shared_ptr<cDPEmpresas> empresa;
};

// The open-window question answered by the screen model, as the host plugs it in.
class RegistroDoModelo : public IRegistroTelas {
public:
    bool TelaAberta(std::string_view legenda) const override { return ui::FindOpenForm(legenda) != nullptr; }
};
