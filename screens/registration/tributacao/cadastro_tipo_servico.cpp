/*
 * Fits the shared rate screen to service types: it supplies the code box, the municipal rate box
 * and the record fields both edit, and Consulta returns the record the lookup was left with.
 */
#include <screens/registration/tributacao/cadastro_tipo_servico.h>

#include <screens/registration/consultas/consulta_tipo_servico.h>

// The base is built before these member controls exist, so it only receives their addresses;
// setting captions and calling Monta must wait for the body.
cadastro_tipo_servico::cadastro_tipo_servico()
    : cTelaCadastroAliquotas("cadastro_tipo_servico", "Cadastro - Tipo Serviço",
                             {&lblCodigoServico, &txt_codigo_servico, 10, false, &cDPTipoServico::CodigoListaServico,
                              &lblAliquotaMunicipal, &txt_AliquotaMunicipal, &cDPTipoServico::AliquotaMunicipal}) {
    lblCodigoServico.SetCaption("Código Serviço");
    lblAliquotaMunicipal.SetCaption("% Aliq. Municipal");
    Monta();
}

// The lookup is kept between showings; it drops its output at each one.
std::shared_ptr<cDPTipoServico> cadastro_tipo_servico::Consulta() {
    auto& consulta = ui::DefaultInstance<consulta_tipo_servico>();
    consulta.Show(ui::Modality::Modal);
    return consulta.DPTipoServico;
}
