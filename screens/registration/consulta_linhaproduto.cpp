/*
 * Defines a lookup grid of cDPLinhaProduto records on top of cTelaConsultaFamilia, with a group
 * filter that is passed on to the controller.
 */
#include <screens/registration/consulta_linhaproduto.h>

#include <controllers/consultas/cCtrlConsultaLinhaProduto.h>
#include <core/cErros.h>
#include <domain/produtos/cDPLinhaProduto.h>

#include <string>

// Counted from zero, "Código" is column 1, the value given to colunaCodigo, because "Empresa"
// comes first; putting a column before it means changing that number too. The "SubGrupo" heading
// shows NomeGrupo.
consulta_linhaproduto::consulta_linhaproduto()
    : cTelaConsultaFamilia("consulta_linhaproduto", "Consulta Linha de Produtos",
                           cTelaConsultaFamilia::Opcoes{.abreCriterio = true, .enterEdita = true,
                                                        .colunaChave = "ID", .colunaCodigo = 1},
                           {
        {"Empresa", "", 0, false, Celula<cDPLinhaProduto>([](const cDPLinhaProduto& d) { return std::to_string(d.Empresa); })},
        {"Código", "", 100, true, Celula<cDPLinhaProduto>([](const cDPLinhaProduto& d) { return std::to_string(d.Codigo); })},
        {"Descrição", "", 350, false, Celula<cDPLinhaProduto>([](const cDPLinhaProduto& d) { return d.Descricao; })},
        {"SubGrupo", "", 350, false, Celula<cDPLinhaProduto>([](const cDPLinhaProduto& d) { return d.NomeGrupo; })},
        {"Sel.", "", 1, false, Celula<cDPLinhaProduto>([](const cDPLinhaProduto&) { return std::string(" "); })},
                           }) {}

consulta_linhaproduto::~consulta_linhaproduto() = default;

// The controller is created once, but the filter is copied on every call, so a strCodGrupoPesq
// changed after the first call still reaches it at the next one.
cCtrlConsultaFamilia& consulta_linhaproduto::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaLinhaProduto>();
    ctrl_->strCodGrupoPesq = strCodGrupoPesq;
    return *ctrl_;
}

// cDPLinhaProdutos changes only when the cast succeeds; a null object or another type keeps the
// earlier choice.
void consulta_linhaproduto::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<cDPLinhaProduto>(objeto)) cDPLinhaProdutos = d;
}

// The product-line registration screen is not in this build: the user is
// told, and nothing opens.
void consulta_linhaproduto::ChamaTelaNovo(const std::string&, uint8_t) { TelaIndisponivel("cadastro_linha_produto"); }
