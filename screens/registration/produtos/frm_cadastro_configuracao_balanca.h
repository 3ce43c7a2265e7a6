#pragma once
// The scale configurations of the workstation: a description, the scale
// model (kept as its position in the driver's model list), the serial port
// and the speed, searched in the configuration lookup and saved or deleted
// through cCtrlCadConfiguracaoBalanca, whose message the screen shows.
// "Obter Peso" reads the weight once with the chosen model, port and speed.
// The lists are the scale driver's, in its order (empty without a driver).
// No shortcuts.

#include <screens/registration/frame/cTelaCadastroPainel.h>

#include <memory>

class cCtrlCadConfiguracaoBalanca;

class frm_cadastro_configuracao_balanca : public cTelaCadastroPainel {
public:
    frm_cadastro_configuracao_balanca();
    ~frm_cadastro_configuracao_balanca() override;

    ui::Label lblCodigo{this, "lblCodigo"};
    ui::TextBox utxtCodigo{this, "utxtCodigo"};
    ui::Label lblDescricao{this, "lblDescricao"};
    ui::TextBox utxtDescricao{this, "utxtDescricao"};
    ui::Label lblModelos{this, "lblModelos"};
    ui::ComboBox ucbModelos{this, "ucbModelos"};
    ui::Label lblPorta{this, "lblPorta"};
    ui::ComboBox ucbPorta{this, "ucbPorta"};
    ui::Label lblVelocidade{this, "lblVelocidade"};
    ui::ComboBox ucbVelocidade{this, "ucbVelocidade"};
    ui::Frame ugbTeste{this, "ugbTeste"};
    ui::Label lblPeso{this, "lblPeso", ugbTeste};
    ui::TextBox utxtPeso{this, "utxtPeso", ugbTeste};
    ui::CommandButton ubObterPeso{this, "ubObterPeso", ugbTeste};

    // Empties code and description and loads the three lists again.
    void LimparTela();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Pesquisar() override;
    void Inserir() override;
    void Alterar() override;
    void Excluir() override;
    void Salvar() override;
    void AoAlternarEdicao(bool editando) override;

private:
    cCtrlCadConfiguracaoBalanca& Controlador();
    void ObterPeso();

    std::unique_ptr<cCtrlCadConfiguracaoBalanca> ctrl_;
};
