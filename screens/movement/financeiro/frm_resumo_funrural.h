#pragma once
// The rural contribution summary of an incoming invoice: the ledger account
// (the store's default one first), the rate, and the fund computed from the
// calculation base handed in. "Confirmar" hands back a new object with the
// four values as shown (an account typed and not looked up is looked up
// first, and one that names nothing is refused); "Cancelar" hands back
// nothing.

#include <screens/movement/FacesTelas.h>
#include <screens/registration/frame/CodigoComNome.h>

#include <ui/Controls.h>
#include <ui/FunctionKeys.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class cCtrlResumoFunRural;

class frm_resumo_funrural : public face::frm_resumo_funrural {
public:
    frm_resumo_funrural();
    ~frm_resumo_funrural() override;

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Label lblContaContabil{this, "lblContaContabil"};
    ui::TextBox utxtCodigoContaContabil{this, "utxtCodigoContaContabil"};
    ui::TextBox utxtDescricaoContaContabil{this, "utxtDescricaoContaContabil"};
    ui::Label lblAliquota{this, "lblAliquota"};
    ui::TextBox utxtAliquota{this, "utxtAliquota"};
    ui::Label lblBaseCalculo{this, "lblBaseCalculo"};
    ui::TextBox utxtBaseCalculo{this, "utxtBaseCalculo"};
    ui::Label lblValorFundo{this, "lblValorFundo"};
    ui::TextBox utxtValorFundo{this, "utxtValorFundo"};
    ui::Frame fraBotoes{this, "fraBotoes"};
    ui::CommandButton ubConfirmar{this, "ubConfirmar", fraBotoes};
    ui::CommandButton ubCancelar{this, "ubCancelar", fraBotoes};
    ui::Label lblF1{this, "lblF1", fraBotoes};
    ui::Label lblF2{this, "lblF2", fraBotoes};

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

private:
    std::string Origem(const char* rotina) const { return FormName() + " - " + rotina; }
    cCtrlResumoFunRural& Controlador();

    bool PesquisarContaContabil();  // whether the box names an account
    bool CalcularFundo();  // false: the rate was refused
    // The account code typed; nothing when it was refused.
    std::optional<int32_t> LeContaContabil();
    bool VerificarCampos();
    std::shared_ptr<::cDPFunRural> ObterObjetoTela();
    void Confirmar();
    void Cancelar();

    ui::FunctionKeys teclas_;
    std::unique_ptr<cCtrlResumoFunRural> ctrl_;
    // Enter on a refused rate or account: its release does not move on (the
    // leave would refuse the rate a second time).
    bool ficaAposRecusa_ = false;
    // The account handed back is the box's, looked up.
    CodigoComNome conta_{*this, utxtCodigoContaContabil, utxtDescricaoContaContabil,
                         [this] { return PesquisarContaContabil(); }, "Cadastro não encontrado!"};
};
