#include <screens/registration/consultas/consulta_linhaproduto.h>

#include <controllers/consultas/cCtrlConsultaLinhaProduto.h>
#include <core/cErros.h>
#include <core/ProtegeChamada.h>
#include <domain/produtos/cDPLinhaProduto.h>
#include <screens/registration/produtos/cadastro_linha_produto.h>

#include <rt/Convert.h>
#include <rt/Strings.h>

#include <string>

consulta_linhaproduto::consulta_linhaproduto()
    : cTelaConsultaFamilia("consulta_linhaproduto", "Consulta Linha de Produtos",
                           cTelaConsultaFamilia::Opcoes{.abreCriterio = true, .enterEdita = true,
                                                        .colunaChave = "ID", .colunaCodigo = 1},
                           {
        {"Empresa", "", 0, false, Celula<cDPLinhaProduto>([](const cDPLinhaProduto& d) { return std::to_string(d.Empresa); })},
        {"Código", "", 100, true, Celula<cDPLinhaProduto>([](const cDPLinhaProduto& d) { return std::to_string(d.Codigo); })},
        {"Descrição", "", 350, false, Celula<cDPLinhaProduto>([](const cDPLinhaProduto& d) { return d.Descricao; })},
        {"SubGrupo", "", 350, false, Celula<cDPLinhaProduto>([](const cDPLinhaProduto& d) { return d.NomeGrupo; })},
        {"Sel.", "", 345, false, Celula<cDPLinhaProduto>([](const cDPLinhaProduto&) { return std::string(" "); })},
                           }) {}

consulta_linhaproduto::~consulta_linhaproduto() = default;

cCtrlConsultaFamilia& consulta_linhaproduto::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaLinhaProduto>();
    ctrl_->strCodGrupoPesq = strCodGrupoPesq;
    return *ctrl_;
}

void consulta_linhaproduto::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<cDPLinhaProduto>(objeto)) cDPLinhaProdutos = d;
}

// New (code "") and edit: the registration screen with the code to show,
// in the modality the action asks; modally over a lookup shown modally (a
// picker), which no modeless screen may be shown over.
void consulta_linhaproduto::ChamaTelaNovo(const std::string& codigo, uint8_t modal) {
    ProtegeChamada(Origem("ChamaTelaNovo"), [&] {
        auto tela = ui::New<cadastro_linha_produto>();
        const rt::Variant v(rt::Trim(codigo));
        tela->lngCodigo = rt::IsNumeric(v) ? rt::CLng(v) : 0;
        tela->Show(modal == 1 || IsShownModally() ? ui::Modality::Modal : ui::Modality::Modeless);
    });
}
