#include <screens/registration/consultas/consulta_produtos.h>

#include <controllers/consultas/cCtrlConsultaProdutos.h>
#include <domain/produtos/cDPProduto.h>

#include <rt/Format.h>

#include <string>

namespace {

std::string Preco(const rt::Currency& valor) { return rt::Format(rt::Variant(valor), "##,###,##0.00"); }

} // namespace

consulta_produtos::consulta_produtos()
    : cTelaConsultaFamilia("consulta_produtos", "Consulta Produtos",
                           cTelaConsultaFamilia::Opcoes{.contagemFixa = 10, .colunaChave = "Código", .colunaCodigo = 1},
                           {
        {"Empresa", "", 0, false, Celula<::cDPProduto>([](const ::cDPProduto& d) { return std::to_string(d.Empresa); })},
        {"Código", "", 100, true, Celula<::cDPProduto>([](const ::cDPProduto& d) { return d.Codigo; })},
        {"Descrição", "", 300, false, Celula<::cDPProduto>([](const ::cDPProduto& d) { return d.Descricao; })},
        {"UN", "", 30, false, Celula<::cDPProduto>([](const ::cDPProduto& d) { return d.DPUnidade()->Unidade; })},
        {"Marca", "", 80, false, Celula<::cDPProduto>([](const ::cDPProduto& d) { return d.Marca; })},
        {"Preço Varejo", "", 100, true, Celula<::cDPProduto>([](const ::cDPProduto& d) { return Preco(d.PrecoVarejo); })},
        {"Preço Atacado", "", 100, true,
         Celula<::cDPProduto>([](const ::cDPProduto& d) { return Preco(d.PrecoAtacado); })},
                           }) {}

consulta_produtos::~consulta_produtos() = default;

cCtrlConsultaFamilia& consulta_produtos::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaProdutos>();
    ctrl_->bytStatus = bytStatus;
    return *ctrl_;
}

void consulta_produtos::Escolhido(const rt::ObjectPtr& objeto) {
    if (auto d = std::dynamic_pointer_cast<::cDPProduto>(objeto)) cDPProduto = d;
}
