/*
 * Connects names, factories and ProgIDs for the movement mappers. Constructing the creator
 * publishes every factory through DispatchMember, under a string equal to its C++ name, so that it
 * can be reached by name as well as by a direct call. Either way control arrives at a one-line
 * member that passes a ProgID and a label to Crie, inherited from cCriador, and returns the
 * resulting shared_ptr unchanged. The factories share no state and may be called in any order. The
 * interface headers are included here because the class header only forward declares those types.
 */
#include <creators/cCrdMovimento.h>

#include <com/Registry.h>
#include <domain/interfaces/cIMapBalanco.h>
#include <domain/interfaces/cIMapCategoriaProdEcom.h>
#include <domain/interfaces/cIMapComissaoVenda.h>
#include <domain/interfaces/cIMapConsertaEstoque.h>
#include <domain/interfaces/cIMapEnvioCobrancaAut.h>
#include <domain/interfaces/cIMapEstoque.h>
#include <domain/interfaces/cIMapFechamentoCaixa.h>
#include <domain/interfaces/cIMapFechamentoContabil.h>
#include <domain/interfaces/cIMapFinanceiro.h>
#include <domain/interfaces/cIMapFotoProdutoEcom.h>
#include <domain/interfaces/cIMapImportarMovimentoCaixa.h>
#include <domain/interfaces/cIMapInventario.h>
#include <domain/interfaces/cIMapItemAlteracaoInventario.h>
#include <domain/interfaces/cIMapItemBalanco.h>
#include <domain/interfaces/cIMapItemInventario.h>
#include <domain/interfaces/cIMapItemMovimentacao.h>
#include <domain/interfaces/cIMapItemPedidoCompra.h>
#include <domain/interfaces/cIMapMetaVendas.h>
#include <domain/interfaces/cIMapMovimentacaoConsumo.h>
#include <domain/interfaces/cIMapMovimentacaoContabil.h>
#include <domain/interfaces/cIMapMovimentoCaixaDiario.h>
#include <domain/interfaces/cIMapMovimentoCaixaGeral.h>
#include <domain/interfaces/cIMapMovimentoComissao.h>
#include <domain/interfaces/cIMapMovimentoEntradas.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>
#include <domain/interfaces/cIMapNFSe.h>
#include <domain/interfaces/cIMapParametrosCalculo.h>
#include <domain/interfaces/cIMapParametrosMDB.h>
#include <domain/interfaces/cIMapParticipantesVenda.h>
#include <domain/interfaces/cIMapPedidoCompra.h>
#include <domain/interfaces/cIMapRelatoriosCompra.h>
#include <domain/interfaces/cIMapRelatoriosFinanceiro.h>
#include <domain/interfaces/cIMapRelatoriosFluxoCaixa.h>
#include <domain/interfaces/cIMapRelatoriosVenda.h>
#include <domain/interfaces/cIMapResumoMovimentacao.h>
#include <domain/interfaces/cIMapServidorEmail.h>
#include <domain/interfaces/cIMapTransEspecieCaixa.h>

// Ties the class to the ProgID under which the creator itself is requested. Code that asks for it
// by string depends on this exact text, and the compiler cannot notice a mismatch, so renaming the
// C++ class does not by itself call for changing the string.
COM_REGISTER_CLASS(cCrdMovimento, "Pravik.cCrdMovimento");

// Each line pairs a public name with this instance and a pointer to the member that serves it. The
// compiler checks the member pointer but not the string: after a C++ rename the pointer has to be
// updated before the code builds, while the old string would still compile and stay the name seen
// by callers. Adding a factory therefore takes a declaration in the header, a definition below and
// a line here. Without that line, direct C++ calls still work, but the member is not published by
// this constructor.
cCrdMovimento::cCrdMovimento() {
    DispatchMember("CrieMapMovimentoCaixaDiario", this, &cCrdMovimento::CrieMapMovimentoCaixaDiario);
    DispatchMember("CrieMapMovimentoSaidas", this, &cCrdMovimento::CrieMapMovimentoSaidas);
    DispatchMember("CrieMapMovimentoEntradas", this, &cCrdMovimento::CrieMapMovimentoEntradas);
    DispatchMember("CrieMapFinanceiro", this, &cCrdMovimento::CrieMapFinanceiro);
    DispatchMember("CrieMapPedidoCompra", this, &cCrdMovimento::CrieMapPedidoCompra);
    DispatchMember("CrieMapParametrosCalculo", this, &cCrdMovimento::CrieMapParametrosCalculo);
    DispatchMember("CrieMapItemMovimentacao", this, &cCrdMovimento::CrieMapItemMovimentacao);
    DispatchMember("CrieMapInventario", this, &cCrdMovimento::CrieMapInventario);
    DispatchMember("CrieMapConsertaEstoque", this, &cCrdMovimento::CrieMapConsertaEstoque);
    DispatchMember("CrieMapEstoque", this, &cCrdMovimento::CrieMapEstoque);
    DispatchMember("CrieMapItemAlteracaoInventario", this, &cCrdMovimento::CrieMapItemAlteracaoInventario);
    DispatchMember("CrieMapItemInventario", this, &cCrdMovimento::CrieMapItemInventario);
    DispatchMember("CrieMapBalanco", this, &cCrdMovimento::CrieMapBalanco);
    DispatchMember("CrieMapItemBalanco", this, &cCrdMovimento::CrieMapItemBalanco);
    DispatchMember("CrieMapItemPedidoCompra", this, &cCrdMovimento::CrieMapItemPedidoCompra);
    DispatchMember("CrieMapEnvioCobrancaAut", this, &cCrdMovimento::CrieMapEnvioCobrancaAut);
    DispatchMember("CrieMapServidorEmail", this, &cCrdMovimento::CrieMapServidorEmail);
    DispatchMember("CrieMapParticipantesVenda", this, &cCrdMovimento::CrieMapParticipantesVenda);
    DispatchMember("CrieMapComissaoVenda", this, &cCrdMovimento::CrieMapComissaoVenda);
    DispatchMember("CrieMapCategoriaProdEcom", this, &cCrdMovimento::CrieMapCategoriaProdEcom);
    DispatchMember("CrieMapFotoProdutoEcom", this, &cCrdMovimento::CrieMapFotoProdutoEcom);
    DispatchMember("CrieMapMovimentacaoConsumo", this, &cCrdMovimento::CrieMapMovimentacaoConsumo);
    DispatchMember("CrieMapNFSe", this, &cCrdMovimento::CrieMapNFSe);
    DispatchMember("CrieMapRelatoriosVenda", this, &cCrdMovimento::CrieMapRelatoriosVenda);
    DispatchMember("CrieMapRelatoriosFinanceiro", this, &cCrdMovimento::CrieMapRelatoriosFinanceiro);
    DispatchMember("CrieMapRelatoriosFluxoCaixa", this, &cCrdMovimento::CrieMapRelatoriosFluxoCaixa);
    DispatchMember("CrieMapParametrosMDB", this, &cCrdMovimento::CrieMapParametrosMDB);
    DispatchMember("CrieMapFechamentoCaixa", this, &cCrdMovimento::CrieMapFechamentoCaixa);
    DispatchMember("CrieMapTransEspecieCaixa", this, &cCrdMovimento::CrieMapTransEspecieCaixa);
    // The published name follows the factory, CrieMapImportarMovCaixaFilial, and not the interface
    // it returns, cIMapImportarMovimentoCaixa. Callers by name need the former spelling.
    DispatchMember("CrieMapImportarMovCaixaFilial", this, &cCrdMovimento::CrieMapImportarMovCaixaFilial);
    DispatchMember("CrieMapMovimentacaoContabil", this, &cCrdMovimento::CrieMapMovimentacaoContabil);
    DispatchMember("CrieMapFechamentoContabil", this, &cCrdMovimento::CrieMapFechamentoContabil);
    DispatchMember("CrieMapResumoMovimentacao", this, &cCrdMovimento::CrieMapResumoMovimentacao);
    DispatchMember("CrieMapRelatoriosCompra", this, &cCrdMovimento::CrieMapRelatoriosCompra);
    DispatchMember("CrieMapMovimentoCaixaGeral", this, &cCrdMovimento::CrieMapMovimentoCaixaGeral);
    DispatchMember("CrieMapMetaVendas", this, &cCrdMovimento::CrieMapMetaVendas);
    DispatchMember("CrieMapMovimentoComissao", this, &cCrdMovimento::CrieMapMovimentoComissao);
}

// The pattern used by the factories below: the template argument fixes the static return type, the
// first string selects the class to create, and the second identifies the creator and member in
// text. Only the first of these has to agree with a registration made elsewhere. Nothing is stored
// in this class between calls, so a caller that wants to keep using one mapper should hold on to
// the pointer rather than call the factory again.
std::shared_ptr<cIMapMovimentoCaixaDiario> cCrdMovimento::CrieMapMovimentoCaixaDiario() {
    return Crie<cIMapMovimentoCaixaDiario>("Jarnel.cMapMovimentoCaixaDiario", "cCrdMovimento - CrieMapMovimentoCaixaDiario");
}

std::shared_ptr<cIMapMovimentoSaidas> cCrdMovimento::CrieMapMovimentoSaidas() {
    return Crie<cIMapMovimentoSaidas>("Jarnel.cMapMovimentoSaidas", "cCrdMovimento - CrieMapMovimentoSaidas");
}

std::shared_ptr<cIMapMovimentoEntradas> cCrdMovimento::CrieMapMovimentoEntradas() {
    return Crie<cIMapMovimentoEntradas>("Jarnel.cMapMovimentoEntradas", "cCrdMovimento - CrieMapMovimentoEntradas");
}

std::shared_ptr<cIMapFinanceiro> cCrdMovimento::CrieMapFinanceiro() {
    return Crie<cIMapFinanceiro>("Jarnel.cMapFinanceiro", "cCrdMovimento - CrieMapFinanceiro");
}

std::shared_ptr<cIMapPedidoCompra> cCrdMovimento::CrieMapPedidoCompra() {
    return Crie<cIMapPedidoCompra>("Jarnel.cMapPedidoCompra", "cCrdMovimento - CrieMapPedidoCompra");
}

// The class part of this ProgID is cMapParametroCalculo, with a singular Parametro, although the
// member and the interface both say Parametros. Correcting one to look like the other would change
// which class is requested, and that would show only at run time.
std::shared_ptr<cIMapParametrosCalculo> cCrdMovimento::CrieMapParametrosCalculo() {
    return Crie<cIMapParametrosCalculo>("Jarnel.cMapParametroCalculo", "cCrdMovimento - CrieMapParametrosCalculo");
}

std::shared_ptr<cIMapItemMovimentacao> cCrdMovimento::CrieMapItemMovimentacao() {
    return Crie<cIMapItemMovimentacao>("Jarnel.cMapItemMovimentacao", "cCrdMovimento - CrieMapItemMovimentacao");
}

std::shared_ptr<cIMapInventario> cCrdMovimento::CrieMapInventario() {
    return Crie<cIMapInventario>("Jarnel.cMapInventario", "cCrdMovimento - CrieMapInventario");
}

std::shared_ptr<cIMapConsertaEstoque> cCrdMovimento::CrieMapConsertaEstoque() {
    return Crie<cIMapConsertaEstoque>("Jarnel.cMapConsertaEstoque", "cCrdMovimento - CrieMapConsertaEstoque");
}

// This member asks for cMapEstoque under the same prefix as the other movement mappers. Changing
// the string here affects only callers that go through cCrdMovimento; the member of the same name
// on cCrdCadastros is a separate function with its own body.
std::shared_ptr<cIMapEstoque> cCrdMovimento::CrieMapEstoque() {
    return Crie<cIMapEstoque>("Jarnel.cMapEstoque", "cCrdMovimento - CrieMapEstoque");
}

std::shared_ptr<cIMapItemAlteracaoInventario> cCrdMovimento::CrieMapItemAlteracaoInventario() {
    return Crie<cIMapItemAlteracaoInventario>("Jarnel.cMapItemAlteracaoInventario", "cCrdMovimento - CrieMapItemAlteracaoInventario");
}

std::shared_ptr<cIMapItemInventario> cCrdMovimento::CrieMapItemInventario() {
    return Crie<cIMapItemInventario>("Jarnel.cMapItemInventario", "cCrdMovimento - CrieMapItemInventario");
}

std::shared_ptr<cIMapBalanco> cCrdMovimento::CrieMapBalanco() {
    return Crie<cIMapBalanco>("Jarnel.cMapBalanco", "cCrdMovimento - CrieMapBalanco");
}

std::shared_ptr<cIMapItemBalanco> cCrdMovimento::CrieMapItemBalanco() {
    return Crie<cIMapItemBalanco>("Jarnel.cMapItemBalanco", "cCrdMovimento - CrieMapItemBalanco");
}

// Item mappers have factories of their own, apart from the mapper of the document they belong to.
// CrieMapPedidoCompra and this member make two separate Crie calls, so code that needs both must
// obtain and test both pointers.
std::shared_ptr<cIMapItemPedidoCompra> cCrdMovimento::CrieMapItemPedidoCompra() {
    return Crie<cIMapItemPedidoCompra>("Jarnel.cMapItemPedidoCompra", "cCrdMovimento - CrieMapItemPedidoCompra");
}

std::shared_ptr<cIMapEnvioCobrancaAut> cCrdMovimento::CrieMapEnvioCobrancaAut() {
    return Crie<cIMapEnvioCobrancaAut>("Jarnel.cMapEnvioCobrancaAut", "cCrdMovimento - CrieMapEnvioCobrancaAut");
}

std::shared_ptr<cIMapServidorEmail> cCrdMovimento::CrieMapServidorEmail() {
    return Crie<cIMapServidorEmail>("Jarnel.cMapServidorEmail", "cCrdMovimento - CrieMapServidorEmail");
}

std::shared_ptr<cIMapParticipantesVenda> cCrdMovimento::CrieMapParticipantesVenda() {
    return Crie<cIMapParticipantesVenda>("Jarnel.cMapParticipantesVenda", "cCrdMovimento - CrieMapParticipantesVenda");
}

// The names diverge here: a call to CrieMapComissaoVenda requests the class cMapComissao and
// returns it as cIMapComissaoVenda. Searching for the interface name alone will not lead to the
// ProgID.
std::shared_ptr<cIMapComissaoVenda> cCrdMovimento::CrieMapComissaoVenda() {
    return Crie<cIMapComissaoVenda>("Jarnel.cMapComissao", "cCrdMovimento - CrieMapComissaoVenda");
}

// The ProgID spells out Produto where the member and interface shorten it to Prod, so the string
// cannot be built by putting the prefix in front of the interface name.
std::shared_ptr<cIMapCategoriaProdEcom> cCrdMovimento::CrieMapCategoriaProdEcom() {
    return Crie<cIMapCategoriaProdEcom>("Jarnel.cMapCategoriaProdutoEcom", "cCrdMovimento - CrieMapCategoriaProdEcom");
}

std::shared_ptr<cIMapFotoProdutoEcom> cCrdMovimento::CrieMapFotoProdutoEcom() {
    return Crie<cIMapFotoProdutoEcom>("Jarnel.cMapFotoProdutoEcom", "cCrdMovimento - CrieMapFotoProdutoEcom");
}

std::shared_ptr<cIMapMovimentacaoConsumo> cCrdMovimento::CrieMapMovimentacaoConsumo() {
    return Crie<cIMapMovimentacaoConsumo>("Jarnel.cMapMovimentacaoConsumo", "cCrdMovimento - CrieMapMovimentacaoConsumo");
}

std::shared_ptr<cIMapNFSe> cCrdMovimento::CrieMapNFSe() {
    return Crie<cIMapNFSe>("Jarnel.cMapNFSe", "cCrdMovimento - CrieMapNFSe");
}

// The label reads CrieRelatoriosVenda, without Map, and the financial and purchase report
// factories follow the same form. When tracing a reported label back to its code, search for the
// part after Crie. The label has no influence on which class is created or on the name published
// by the constructor.
std::shared_ptr<cIMapRelatoriosVenda> cCrdMovimento::CrieMapRelatoriosVenda() {
    return Crie<cIMapRelatoriosVenda>("Jarnel.cMapRelatoriosVenda", "cCrdMovimento - CrieRelatoriosVenda");
}

std::shared_ptr<cIMapRelatoriosFinanceiro> cCrdMovimento::CrieMapRelatoriosFinanceiro() {
    return Crie<cIMapRelatoriosFinanceiro>("Jarnel.cMapRelatoriosFinanceiro", "cCrdMovimento - CrieRelatoriosFinanceiro");
}

// Unlike the neighbouring sales and financial report factories, this one has a label that matches
// the member name in full.
std::shared_ptr<cIMapRelatoriosFluxoCaixa> cCrdMovimento::CrieMapRelatoriosFluxoCaixa() {
    return Crie<cIMapRelatoriosFluxoCaixa>("Jarnel.cMapRelatoriosFluxoCaixa", "cCrdMovimento - CrieMapRelatoriosFluxoCaixa");
}

std::shared_ptr<cIMapParametrosMDB> cCrdMovimento::CrieMapParametrosMDB() {
    return Crie<cIMapParametrosMDB>("Jarnel.cMapParametrosMDB", "cCrdMovimento - CrieMapParametrosMDB");
}

std::shared_ptr<cIMapFechamentoCaixa> cCrdMovimento::CrieMapFechamentoCaixa() {
    return Crie<cIMapFechamentoCaixa>("Jarnel.cMapFechamentoCaixa", "cCrdMovimento - CrieMapFechamentoCaixa");
}

std::shared_ptr<cIMapTransEspecieCaixa> cCrdMovimento::CrieMapTransEspecieCaixa() {
    return Crie<cIMapTransEspecieCaixa>("Jarnel.cMapTransEspecieCaixa", "cCrdMovimento - CrieMapTransEspecieCaixa");
}

// Three names meet in this member. Callers use CrieMapImportarMovCaixaFilial, the ProgID asks for
// cMapImportarMovimentoCaixa, and the result is typed as cIMapImportarMovimentoCaixa. The word
// Filial appears only in the member name and the label, and no branch is passed on from here, so
// any choice of branch has to be made through the returned interface.
std::shared_ptr<cIMapImportarMovimentoCaixa> cCrdMovimento::CrieMapImportarMovCaixaFilial() {
    return Crie<cIMapImportarMovimentoCaixa>("Jarnel.cMapImportarMovimentoCaixa", "cCrdMovimento - CrieMapImportarMovCaixaFilial");
}

std::shared_ptr<cIMapMovimentacaoContabil> cCrdMovimento::CrieMapMovimentacaoContabil() {
    return Crie<cIMapMovimentacaoContabil>("Jarnel.cMapMovimentacaoContabil", "cCrdMovimento - CrieMapMovimentacaoContabil");
}

std::shared_ptr<cIMapFechamentoContabil> cCrdMovimento::CrieMapFechamentoContabil() {
    return Crie<cIMapFechamentoContabil>("Jarnel.cMapFechamentoContabil", "cCrdMovimento - CrieMapFechamentoContabil");
}

// Returned to the caller exactly as Crie produced it. No factory in this class checks, configures
// or initialises the object first, so whatever preparation a mapper needs is up to the code that
// receives it.
std::shared_ptr<cIMapResumoMovimentacao> cCrdMovimento::CrieMapResumoMovimentacao() {
    return Crie<cIMapResumoMovimentacao>("Jarnel.cMapResumoMovimentacao", "cCrdMovimento - CrieMapResumoMovimentacao");
}

std::shared_ptr<cIMapRelatoriosCompra> cCrdMovimento::CrieMapRelatoriosCompra() {
    return Crie<cIMapRelatoriosCompra>("Jarnel.cMapRelatoriosCompra", "cCrdMovimento - CrieRelatoriosCompra");
}

std::shared_ptr<cIMapMovimentoCaixaGeral> cCrdMovimento::CrieMapMovimentoCaixaGeral() {
    return Crie<cIMapMovimentoCaixaGeral>("Jarnel.cMapMovimentoCaixaGeral", "cCrdMovimento - CrieMapMovimentoCaixaGeral");
}

// Meta is singular in the member, the interface and the ProgID alike. The plural form,
// cIMapMetasVendas, belongs to cCrdCadastros and names another interface.
std::shared_ptr<cIMapMetaVendas> cCrdMovimento::CrieMapMetaVendas() {
    return Crie<cIMapMetaVendas>("Jarnel.cMapMetaVendas", "cCrdMovimento - CrieMapMetaVendas");
}

// Not interchangeable with CrieMapComissaoVenda: this one requests cMapMovimentoComissao and that
// one requests cMapComissao, and each returns its own interface type.
std::shared_ptr<cIMapMovimentoComissao> cCrdMovimento::CrieMapMovimentoComissao() {
    return Crie<cIMapMovimentoComissao>("Jarnel.cMapMovimentoComissao", "cCrdMovimento - CrieMapMovimentoComissao");
}
