/*
 * Finds one registration and returns its code and description as text. PeloTexto sends the typed
 * text to the lookup and converts the first row through DoCadastro; PelaConsulta takes the user's
 * choice from the lookup screen. An empty code is the common sign for no result. CodigoMostrado
 * prepares a code for display.
 */
#include <reports/PesquisaCadastro.h>

#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapConsultasCadastros.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/cDPConsultasCadastros.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>

namespace pesquisa_cadastro {

Achado PeloTexto(const Busca& busca) {
    auto consultas = cCrdCadastros().CrieMapConsultasCadastros();
    if (!consultas) rt::Raise(rt::errnum::ObjectNotSet);
    auto pedido = std::make_shared<cDPConsultasCadastros>();
    pedido->Consulta = busca.consulta;
    pedido->Campo = busca.campo;
    pedido->Criterio = busca.criterio;
    pedido->Filtro = busca.filtro;
    pedido->TipoString = busca.texto;
    eConsultaCadastro tipo = busca.consulta;
    auto linhas = consultas->ObterCadastros(tipo, pedido);
    if (!linhas || linhas->Count() == 0) return {};
    // A row of a class DoCadastro does not know comes back as empty strings, which the caller sees
    // as nothing found.
    auto [codigo, descricao] = DoCadastro(linhas->Item(rt::Variant(1)));
    return {std::move(codigo), std::move(descricao), false};
}

Achado PelaConsulta(eConsultaCadastro consulta) {
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    if (!display) rt::Raise(rt::errnum::ObjectNotSet);
    bool inativos = false;
    auto escolhido = display->ConsultasCadastros(consulta, inativos);
    if (!escolhido || escolhido->Codigo.empty()) return {};
    return {escolhido->Codigo, escolhido->Descricao, true};
}

// Tries the classes one after another; a null object fails each cast and ends in the empty pair.
// Numeric codes become decimal text, while product and product group codes pass unchanged. A class
// derived from another one tested here would have to come before it.
std::pair<std::string, std::string> DoCadastro(const rt::Variant& linha) {
    // The row's class tells the kind (an object of another class is no error here).
    const rt::ObjectPtr o = linha.AsObject();
    if (auto p = std::dynamic_pointer_cast<cDPProduto>(o)) return {p->Codigo, p->Descricao};
    if (auto f = std::dynamic_pointer_cast<cDPfornecedor>(o))
        return {std::to_string(f->Codigo), f->DPPessoa()->RazaoSocial};
    if (auto f = std::dynamic_pointer_cast<cDPFuncionario>(o))
        return {std::to_string(f->Codigo), f->DPPessoa()->NomeFantasia};
    if (auto f = std::dynamic_pointer_cast<cDPFormaFaturamento>(o)) return {std::to_string(f->Codigo), f->Descricao};
    if (auto g = std::dynamic_pointer_cast<cDPComissaoGrupoParticipante>(o))
        return {std::to_string(g->Identificador), g->NomeGrupoParticipante};
    if (auto g = std::dynamic_pointer_cast<cDPGrupo>(o)) return {g->Codigo, g->Nome};
    return {};
}

// "00015" gives "15", "000" gives "0" and "12A" comes back as it is. The number passes through a
// double, which holds whole numbers of up to 15 digits exactly.
std::string CodigoMostrado(const std::string& codigo) {
    if (codigo.empty() || !rt::IsNumeric(rt::Variant(codigo))) return codigo;
    return rt::Format(rt::Variant(rt::CDbl(rt::Variant(codigo))), "######0");
}

} // namespace pesquisa_cadastro
