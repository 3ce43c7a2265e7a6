/*
 * Serves the report display and the report mappers through one creator. The constructor publishes
 * each factory under its C++ name, and each factory forwards to Crie with the interface as
 * template argument plus a ProgID and a label. Mappers supply the report side that is reached
 * through a cIMap interface, while the display is a separate object with its own interface. This
 * code does not link the two, so a caller that needs both obtains them with two calls, in either
 * order.
 */
#include <creators/cCrdRelatorios.h>

#include <com/Registry.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapAnaliseVendas.h>
#include <domain/interfaces/cIMapPrevisaoInsumo.h>
#include <domain/interfaces/cIMapRelatorioEstoqueFinanceiro.h>
#include <domain/interfaces/cIMapRelatorioPosicaoEstoque.h>
#include <domain/interfaces/cIMapRelatoriosComposicaoProduto.h>
#include <domain/interfaces/cIMapRelatoriosEnderecoEstoque.h>
#include <domain/interfaces/cIMapRelatoriosEntradasDIFAL.h>
#include <domain/interfaces/cIMapRelatoriosEntradasFunRural.h>
#include <domain/interfaces/cIMapRelatoriosEstoquePorGrade.h>
#include <domain/interfaces/cIMapRelatoriosInventarioProduto.h>
#include <domain/interfaces/cIMapRelatoriosPedidoProducao.h>
#include <domain/interfaces/cIMapVariacaoVendas.h>

// Requests for this creator by string rely on this ProgID, so the text must stay in step with the
// code that asks for it.
COM_REGISTER_CLASS(cCrdRelatorios, "Pravik.cCrdRelatorios");

// The strings must be kept equal to the names that callers use, since only the member pointers are
// checked at compile time. Take care with singular and plural: CrieMapRelatorioPosicaoEstoque and
// CrieMapRelatoriosEnderecoEstoque are both correct as published, and a lookup with the other form
// would ask for a name that is not registered here.
cCrdRelatorios::cCrdRelatorios() {
    DispatchMember("CrieDisplayRelatorio", this, &cCrdRelatorios::CrieDisplayRelatorio);
    DispatchMember("CrieMapRelatoriosPedidosProducao", this, &cCrdRelatorios::CrieMapRelatoriosPedidosProducao);
    DispatchMember("CrieMapRelatoriosEstoquePorGrade", this, &cCrdRelatorios::CrieMapRelatoriosEstoquePorGrade);
    DispatchMember("CrieMapRelatoriosComposicaoProduto", this, &cCrdRelatorios::CrieMapRelatoriosComposicaoProduto);
    DispatchMember("CrieMapRelatoriosInventarioProduto", this, &cCrdRelatorios::CrieMapRelatoriosInventarioProduto);
    DispatchMember("CrieMapRelatorioAnaliseVendas", this, &cCrdRelatorios::CrieMapRelatorioAnaliseVendas);
    DispatchMember("CrieMapRelatorioPosicaoEstoque", this, &cCrdRelatorios::CrieMapRelatorioPosicaoEstoque);
    DispatchMember("CrieMapRelatorioEstoqueFinanceiro", this, &cCrdRelatorios::CrieMapRelatorioEstoqueFinanceiro);
    DispatchMember("CrieMapRelatorioVariacaoVendas", this, &cCrdRelatorios::CrieMapRelatorioVariacaoVendas);
    DispatchMember("CrieMapRelatoriosEnderecoEstoque", this, &cCrdRelatorios::CrieMapRelatoriosEnderecoEstoque);
    DispatchMember("CrieMapRelatoriosEntradasFunRural", this, &cCrdRelatorios::CrieMapRelatoriosEntradasFunRural);
    DispatchMember("CrieMapRelatoriosEntradasDIFAL", this, &cCrdRelatorios::CrieMapRelatoriosEntradasDIFAL);
    DispatchMember("CrieMapRelatoriosPrevisaoInsumo", this, &cCrdRelatorios::CrieMapRelatoriosPrevisaoInsumo);
}

// The one factory in this class whose ProgID has a different prefix from the rest, because it
// requests a display and not a mapper. Its class part is cDisplaydeRelatorios, with a lowercase de
// that the interface name lacks.
std::shared_ptr<cIDisplayRelatorios> cCrdRelatorios::CrieDisplayRelatorio() {
    return Crie<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios", "cCrdRelatorios - CrieDisplayRelatorio");
}

// Pedidos is plural in the member name and in the label, but singular in the interface and the
// ProgID. Follow the spelling that belongs to each place when copying this line.
std::shared_ptr<cIMapRelatoriosPedidoProducao> cCrdRelatorios::CrieMapRelatoriosPedidosProducao() {
    return Crie<cIMapRelatoriosPedidoProducao>("Jarnel.cMapRelatoriosPedidoProducao", "cCrdRelatorios - CrieMapRelatoriosPedidosProducao");
}

std::shared_ptr<cIMapRelatoriosEstoquePorGrade> cCrdRelatorios::CrieMapRelatoriosEstoquePorGrade() {
    return Crie<cIMapRelatoriosEstoquePorGrade>("Jarnel.cMapRelatoriosEstoquePorGrade", "cCrdRelatorios - CrieMapRelatoriosEstoquePorGrade ");
}

std::shared_ptr<cIMapRelatoriosComposicaoProduto> cCrdRelatorios::CrieMapRelatoriosComposicaoProduto() {
    return Crie<cIMapRelatoriosComposicaoProduto>("Jarnel.cMapRelatoriosComposicaoProduto", "cCrdRelatorios - CrieMapRelatoriosComposicaoProduto");
}

std::shared_ptr<cIMapRelatoriosInventarioProduto> cCrdRelatorios::CrieMapRelatoriosInventarioProduto() {
    return Crie<cIMapRelatoriosInventarioProduto>("Jarnel.cMapRelatoriosInventarioProduto", "cCrdRelatorios - CrieMapRelatoriosInventarioProduto");
}

// The member name contains Relatorio, while the interface and the class requested are plain
// AnaliseVendas. CrieMapRelatorioVariacaoVendas is built the same way.
std::shared_ptr<cIMapAnaliseVendas> cCrdRelatorios::CrieMapRelatorioAnaliseVendas() {
    return Crie<cIMapAnaliseVendas>("Jarnel.cMapAnaliseVendas", "cCrdRelatorios - CrieMapRelatorioAnaliseVendas");
}

std::shared_ptr<cIMapRelatorioPosicaoEstoque> cCrdRelatorios::CrieMapRelatorioPosicaoEstoque() {
    return Crie<cIMapRelatorioPosicaoEstoque>("Jarnel.cMapRelatorioPosicaoEstoque", "cCrdRelatorios - CrieMapRelatorioPosicaoEstoque");
}

std::shared_ptr<cIMapRelatorioEstoqueFinanceiro> cCrdRelatorios::CrieMapRelatorioEstoqueFinanceiro() {
    return Crie<cIMapRelatorioEstoqueFinanceiro>("Jarnel.cMapRelatorioEstoqueFinanceiro", "cCrdRelatorios - CrieMapRelatorioEstoqueFinanceiro");
}

std::shared_ptr<cIMapVariacaoVendas> cCrdRelatorios::CrieMapRelatorioVariacaoVendas() {
    return Crie<cIMapVariacaoVendas>("Jarnel.cMapVariacaoVendas", "cCrdRelatorios - CrieMapRelatorioVariacaoVendas");
}

std::shared_ptr<cIMapRelatoriosEnderecoEstoque> cCrdRelatorios::CrieMapRelatoriosEnderecoEstoque() {
    return Crie<cIMapRelatoriosEnderecoEstoque>("Jarnel.cMapRelatoriosEnderecoEstoque", "cCrdRelatorios - CrieMapRelatoriosEnderecoEstoque");
}

std::shared_ptr<cIMapRelatoriosEntradasFunRural> cCrdRelatorios::CrieMapRelatoriosEntradasFunRural() {
    return Crie<cIMapRelatoriosEntradasFunRural>("Jarnel.cMapRelatoriosEntradasFunRural", "cCrdRelatorios - CrieMapRelatoriosEntradasFunRural");
}

std::shared_ptr<cIMapRelatoriosEntradasDIFAL> cCrdRelatorios::CrieMapRelatoriosEntradasDIFAL() {
    return Crie<cIMapRelatoriosEntradasDIFAL>("Jarnel.cMapRelatoriosEntradasDIFAL", "cCrdRelatorios - CrieMapRelatoriosEntradasDIFAL");
}

// Each name takes its own form here: the member says RelatoriosPrevisaoInsumo, the ProgID says
// cMapRelatorioPrevisaoInsumo, and the interface is cIMapPrevisaoInsumo. A new report should
// likewise take its ProgID from the registered class and not from either of the other two names.
std::shared_ptr<cIMapPrevisaoInsumo> cCrdRelatorios::CrieMapRelatoriosPrevisaoInsumo() {
    return Crie<cIMapPrevisaoInsumo>("Jarnel.cMapRelatorioPrevisaoInsumo", "cCrdRelatorios - CrieMapRelatoriosPrevisaoInsumo");
}
