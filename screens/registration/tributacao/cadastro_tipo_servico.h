#pragma once
// The service types of the municipal service list with their IBPT rates:
// national, international and municipal.

#include <screens/registration/frame/cTelaCadastroAliquotas.h>

#include <controllers/cadastros/cCtrlTipoServico.h>
#include <domain/faturamento/cDPTipoServico.h>

class cadastro_tipo_servico : public cTelaCadastroAliquotas<cDPTipoServico, cCtrlTipoServico> {
public:
    cadastro_tipo_servico();

    ui::Label lblCodigoServico{this, "lblCodigoServico"};
    ui::TextBox txt_codigo_servico{this, "txt_codigo_servico"};
    ui::Label lblAliquotaMunicipal{this, "lblAliquotaMunicipal", usgAliquotasIBPT};
    ui::TextBox txt_AliquotaMunicipal{this, "txt_AliquotaMunicipal", usgAliquotasIBPT};

protected:
    std::shared_ptr<cDPTipoServico> Consulta() override;
};
