#pragma once
// The base of the movement screens' tests: the mapper fixture (boxes
// scripted, user 5), the headless screens, the logged-in company 3 shared
// under "5", and the open-window question answered by the screen model as
// the host plugs it in.

#include <mappers/testing/MapeadoresTest.h>

#include <core/IRegistroTelas.h>
#include <core/cUtlGeral.h>
#include <domain/empresa/cDPEmpresas.h>
#include <screens/movement/TelasMovimento.h>
#include <screens/registration/frame/Senha.h>

#include <ui/Form.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/Keys.h>
#include <ui/testing/GTestScreens.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class RegistroTelasDoModelo : public IRegistroTelas {
public:
    bool TelaAberta(std::string_view legenda) const override { return ui::FindOpenForm(legenda) != nullptr; }
};

// Over the mapper fixture of the screens' area (the cash screens: the one
// with both connections open).
template <class Base>
class TelasMovimentoSobre : public Base {
protected:
    // The build folder's screenshots/, made when missing: where a screen's
    // picture as a real window goes.
    static std::filesystem::path PastaFiguras() {
        const char* raiz = std::getenv("PROJECT_BINARY_DIR");
        auto pasta = std::filesystem::path(raiz ? raiz : ".") / "screenshots";
        std::filesystem::create_directories(pasta);
        return pasta;
    }

    void SetUp() override {
        Base::SetUp();
        empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        empresa->Nome = "LOJA TESTE LTDA";
        this->prps.CompartilharObj("5", empresa);
        IRegistroTelas::Define(std::make_shared<RegistroTelasDoModelo>());
    }
    void TearDown() override {
        ui::ResetForms();
        telas_movimento::SoltaTodas();
        IRegistroTelas::Define(nullptr);
        Base::TearDown();
    }

    // The password the supervisor types ("abc") as the user table keeps it.
    static std::string SenhaDoSupervisor() {
        std::string s = "abc";
        return cUtlGeral().Kriptografa(s);
    }
    // The supervisor dialog's next showing: the supervisor consents (code
    // 10, password abc, F1) or cancels.
    void Supervisor(bool consente) {
        telas->ExpectModal<Senha>("Senha", [consente](Senha& s) {
            if (!consente) return ui::user::Click(s.ubtCancelar);
            ui::user::Type(s.txt_codigo_responsavel, "10");
            ui::user::Keystroke(s, ui::vbKeyReturn);
            ui::user::Type(s.txt_senha, "abc");
            ui::user::Keystroke(s, ui::vbKeyReturn);
            ui::user::PressKey(s, ui::vbKeyF1);
        });
    }

    ui::test::ScreensGuard telas;
    std::shared_ptr<cDPEmpresas> empresa;
};

using TelasMovimentoTest = TelasMovimentoSobre<MapeadoresTest>;
