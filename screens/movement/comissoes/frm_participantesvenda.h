#pragma once
// Who takes part in a sale besides its main seller, and the company's
// commission percentage that applies to them. The dialog edits the
// caller's object in place: each insertion and each removal has changed it
// already, and there is nothing to cancel. The main seller (the object's
// employee when the dialog opens) is never a participant, nor is anyone
// twice. The grid always ends in an empty row, where the next participant
// goes; that row is never removed.
//
//     auto venda = std::make_shared<cDPParticipantesVenda>();
//     venda->DPFuncionario()->Codigo = 7;   // the main seller
//     cDisplayMovimentos().ParticipantesVenda(venda);

#include <screens/movement/FacesTelas.h>
#include <screens/registration/frame/CodigoComNome.h>

#include <ui/Controls.h>
#include <ui/Grid.h>

#include <cstdint>
#include <memory>

class cCtrlParticipantesVenda;

class frm_participantesvenda : public face::frm_participantesvenda {
public:
    frm_participantesvenda();
    ~frm_participantesvenda() override;

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Label lblComissao{this, "lblComissao"};
    ui::TextBox txt_comissao{this, "txt_comissao"};
    ui::Label lblParticipantes{this, "lblParticipantes"};
    ui::TextBox txt_codtecnico{this, "txt_codtecnico"};
    ui::Label lbl_nometecnico{this, "lbl_nometecnico"};
    ui::CommandButton cmd_inserir{this, "cmd_inserir"};
    ui::Grid grd_tecnico{this, "grd_tecnico", ui::GridFamily::Flex};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const { return Caption() + " - " + rotina; }
    void Cabecalho();
    void LimpaParticipante();
    void PreencheGrid();
    bool ValidaDados();
    // Whether the code typed names a participant.
    bool ConsultaParticipante();
    void cmd_inserir_Click();
    void grd_tecnico_KeyDown(int& KeyCode);

    int32_t vendedorPrincipal_ = 0;
    bool iniciado_ = false;
    std::unique_ptr<cCtrlParticipantesVenda> ctrl_;
    // A participant typed and not looked up is looked up before the insert.
    CodigoComNome participante_{*this, txt_codtecnico, lbl_nometecnico, [this] { return ConsultaParticipante(); }};
};
