#include <screens/registration/tributacao/cadastro_ncm.h>

#include <screens/registration/consultas/consulta_ncm.h>

cadastro_ncm::cadastro_ncm()
    : cTelaCadastroAliquotas("cadastro_ncm", "Cadastro NCM",
                             {&lblNcm, &txt_ncm, 8, true, &cDPNCM::NCM, &lblAliquotaEstadual, &txt_AliquotaEstadual,
                              &cDPNCM::AliquotaEstadual}) {
    lblNcm.SetCaption("NCM");
    lblAliquotaEstadual.SetCaption("% Aliq. Estadual");
    Monta();
}

// The lookup is kept between showings; it drops its output at each one.
std::shared_ptr<cDPNCM> cadastro_ncm::Consulta() {
    auto& consulta = ui::DefaultInstance<consulta_ncm>();
    consulta.Show(ui::Modality::Modal);
    return consulta.dpNCM;
}
