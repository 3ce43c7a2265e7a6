/*
 * Declares the form that registers NCM codes, taking its behaviour from the shared rate screen and
 * adding its own fields and lookup.
 */
#pragma once
// The NCM codes with their IBPT rates: national, international and state.

#include <screens/registration/frame/cTelaCadastroAliquotas.h>

#include <controllers/cadastros/cCtrlCadastroNCM.h>
#include <domain/faturamento/cDPNCM.h>

class cadastro_ncm : public cTelaCadastroAliquotas<cDPNCM, cCtrlCadastroNCM> {
public:
    cadastro_ncm();

    // The base constructor receives the addresses of these controls before they are constructed,
    // so it may only store them.
    ui::Label lblNcm{this, "lblNcm"};
    ui::TextBox txt_ncm{this, "txt_ncm"};
    ui::Label lblAliquotaEstadual{this, "lblAliquotaEstadual", usgAliquotasIBPT};
    ui::TextBox txt_AliquotaEstadual{this, "txt_AliquotaEstadual", usgAliquotasIBPT};

protected:
    std::shared_ptr<cDPNCM> Consulta() override;
};
