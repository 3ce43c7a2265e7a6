#pragma once
// The countries with their central-bank code (footer-panel look). The
// controller shows every message of the save; a new country's key shows in
// the identifier box afterwards. The key labels under the buttons act as
// the buttons: F1 saves, F2 clears, F3 leaves.

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <memory>
#include <string>

class cCtrlCadastroPais;
class cDPPais;

class cadastro_pais : public ui::Form {
public:
    cadastro_pais();
    ~cadastro_pais() override;

    ui::Frame fraCabecalho{this, "fraCabecalho"};
    ui::Label lblTitulo{this, "lblTitulo", fraCabecalho};
    ui::Frame fraPrincipal{this, "fraPrincipal"};
    ui::Label lblIdentificador{this, "lblIdentificador", fraPrincipal};
    ui::TextBox utxtIdentificador{this, "utxtIdentificador", fraPrincipal};
    ui::Label lblNomePais{this, "lblNomePais", fraPrincipal};
    ui::TextBox utxt_NomePais{this, "utxt_NomePais", fraPrincipal};
    ui::Label lblCodigoBacen{this, "lblCodigoBacen", fraPrincipal};
    ui::TextBox utxtCodigoBacen{this, "utxtCodigoBacen", fraPrincipal};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::Label lblF1{this, "lblF1", ugbPainel};
    ui::CommandButton ubtLimpar{this, "ubtLimpar", ugbPainel};
    ui::Label lblF2{this, "lblF2", ugbPainel};
    ui::CommandButton ubtSair{this, "ubtSair", ugbPainel};
    ui::Label lblF3{this, "lblF3", ugbPainel};

    void LimparTela();
    void SalvarPais();

protected:
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const { return std::string("cadastro_pais - ") + rotina; }
    std::shared_ptr<cDPPais> PreencherObjeto();
    void Sair();

    bool aberta_ = false;
    std::unique_ptr<cCtrlCadastroPais> ctrl_;
    ui::FunctionKeys teclas_;
};
