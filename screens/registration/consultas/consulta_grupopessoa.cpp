#include <screens/registration/consultas/consulta_grupopessoa.h>

#include <screens/registration/pessoas/cadastro_grupo_cliente.h>

#include <controllers/consultas/cCtrlConsultaGrupoPessoa.h>
#include <core/cErros.h>
#include <domain/pessoas/cDPGrupoPessoa.h>

#include <rt/Convert.h>

#include <string>

consulta_grupopessoa::consulta_grupopessoa()
    : cTelaConsultaFamilia("consulta_grupopessoa", "Consulta Grupo Pessoas",
                           cTelaConsultaFamilia::Opcoes{.abreCampo = true, .abreCriterio = true},
                           {
        {"Código", "Codigo", 100, true,
         Celula<cDPGrupoPessoa>([](const cDPGrupoPessoa& d) { return std::to_string(d.Codigo); })},
        {"Descrição", "", 350, false, Celula<cDPGrupoPessoa>([](const cDPGrupoPessoa& d) { return d.Descricao; })},
                           }) {
}

consulta_grupopessoa::~consulta_grupopessoa() = default;

cCtrlConsultaFamilia& consulta_grupopessoa::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaGrupoPessoa>();
    return *ctrl_;
}

void consulta_grupopessoa::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<cDPGrupoPessoa>(objeto)) cDPGrupoPessoas = d;
}

// Always modal, whatever the action asked: a fresh screen on the code, or
// empty for a new group.
void consulta_grupopessoa::ChamaTelaNovo(const std::string& codigo, uint8_t) {
    auto tela = ui::New<cadastro_grupo_cliente>();
    tela->strCodigo = codigo.empty() ? "0" : codigo;
    tela->Show(ui::Modality::Modal);
}
