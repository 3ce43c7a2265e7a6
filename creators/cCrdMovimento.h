/*
 * Declares the creator for movement mappers as a class derived publicly from cCriador, with one
 * argument-free factory per interface. Each result comes back as a std::shared_ptr typed to an
 * interface, so callers depend on the interface headers and not on the classes that implement
 * them. The class adds no data members, which leaves the lifetime of a mapper to whoever holds the
 * returned pointer.
 */
#pragma once
// The movement creator: the mappers of sales, purchases, stock, cash,
// finance, accounting, goals and commissions.
//
// Every member creates its class by ProgID and hands it back through its
// interface, or reports the failure and returns no object.
#include <creators/cCriador.h>

#include <memory>

// Keeping these as bare declarations spares every includer from pulling in the full set of
// interface headers, and a change inside one interface does not force all users of this header to
// rebuild. The price is that a caller must include the header of the interface it actually uses.
class cIMapBalanco;
class cIMapCategoriaProdEcom;
class cIMapComissaoVenda;
class cIMapConsertaEstoque;
class cIMapEnvioCobrancaAut;
class cIMapEstoque;
class cIMapFechamentoCaixa;
class cIMapFechamentoContabil;
class cIMapFinanceiro;
class cIMapFotoProdutoEcom;
class cIMapImportarMovimentoCaixa;
class cIMapInventario;
class cIMapItemAlteracaoInventario;
class cIMapItemBalanco;
class cIMapItemInventario;
class cIMapItemMovimentacao;
class cIMapItemPedidoCompra;
class cIMapMetaVendas;
class cIMapMovimentacaoConsumo;
class cIMapMovimentacaoContabil;
class cIMapMovimentoCaixaDiario;
class cIMapMovimentoCaixaGeral;
class cIMapMovimentoComissao;
class cIMapMovimentoEntradas;
class cIMapMovimentoSaidas;
class cIMapNFSe;
class cIMapParametrosCalculo;
class cIMapParametrosMDB;
class cIMapParticipantesVenda;
class cIMapPedidoCompra;
class cIMapRelatoriosCompra;
class cIMapRelatoriosFinanceiro;
class cIMapRelatoriosFluxoCaixa;
class cIMapRelatoriosVenda;
class cIMapResumoMovimentacao;
class cIMapServidorEmail;
class cIMapTransEspecieCaixa;

class cCrdMovimento : public cCriador {
public:
    // Publishes the factories by name for this particular instance, so a constructed creator is
    // ready for use with no further setup call.
    cCrdMovimento();

    // Test the pointer before use, here and for the members below, since a failed creation yields
    // no object to call.
    std::shared_ptr<cIMapMovimentoCaixaDiario> CrieMapMovimentoCaixaDiario();
    std::shared_ptr<cIMapMovimentoSaidas> CrieMapMovimentoSaidas();
    std::shared_ptr<cIMapMovimentoEntradas> CrieMapMovimentoEntradas();
    std::shared_ptr<cIMapFinanceiro> CrieMapFinanceiro();
    std::shared_ptr<cIMapPedidoCompra> CrieMapPedidoCompra();
    std::shared_ptr<cIMapParametrosCalculo> CrieMapParametrosCalculo();
    std::shared_ptr<cIMapItemMovimentacao> CrieMapItemMovimentacao();
    std::shared_ptr<cIMapInventario> CrieMapInventario();
    std::shared_ptr<cIMapConsertaEstoque> CrieMapConsertaEstoque();
    // Same signature as the member on cCrdCadastros, so exchanging one creator for the other
    // compiles without complaint. Check which creator a call site holds before changing it.
    std::shared_ptr<cIMapEstoque> CrieMapEstoque();
    std::shared_ptr<cIMapItemAlteracaoInventario> CrieMapItemAlteracaoInventario();
    std::shared_ptr<cIMapItemInventario> CrieMapItemInventario();
    std::shared_ptr<cIMapBalanco> CrieMapBalanco();
    std::shared_ptr<cIMapItemBalanco> CrieMapItemBalanco();
    std::shared_ptr<cIMapItemPedidoCompra> CrieMapItemPedidoCompra();
    std::shared_ptr<cIMapEnvioCobrancaAut> CrieMapEnvioCobrancaAut();
    std::shared_ptr<cIMapServidorEmail> CrieMapServidorEmail();
    std::shared_ptr<cIMapParticipantesVenda> CrieMapParticipantesVenda();
    std::shared_ptr<cIMapComissaoVenda> CrieMapComissaoVenda();
    std::shared_ptr<cIMapCategoriaProdEcom> CrieMapCategoriaProdEcom();
    std::shared_ptr<cIMapFotoProdutoEcom> CrieMapFotoProdutoEcom();
    std::shared_ptr<cIMapMovimentacaoConsumo> CrieMapMovimentacaoConsumo();
    std::shared_ptr<cIMapNFSe> CrieMapNFSe();
    std::shared_ptr<cIMapRelatoriosVenda> CrieMapRelatoriosVenda();
    std::shared_ptr<cIMapRelatoriosFinanceiro> CrieMapRelatoriosFinanceiro();
    std::shared_ptr<cIMapRelatoriosFluxoCaixa> CrieMapRelatoriosFluxoCaixa();
    std::shared_ptr<cIMapParametrosMDB> CrieMapParametrosMDB();
    std::shared_ptr<cIMapFechamentoCaixa> CrieMapFechamentoCaixa();
    std::shared_ptr<cIMapTransEspecieCaixa> CrieMapTransEspecieCaixa();
    // The only factory here whose name departs from its interface: the member says
    // ImportarMovCaixaFilial and the type says ImportarMovimentoCaixa.
    std::shared_ptr<cIMapImportarMovimentoCaixa> CrieMapImportarMovCaixaFilial();
    std::shared_ptr<cIMapMovimentacaoContabil> CrieMapMovimentacaoContabil();
    std::shared_ptr<cIMapFechamentoContabil> CrieMapFechamentoContabil();
    std::shared_ptr<cIMapResumoMovimentacao> CrieMapResumoMovimentacao();
    std::shared_ptr<cIMapRelatoriosCompra> CrieMapRelatoriosCompra();
    std::shared_ptr<cIMapMovimentoCaixaGeral> CrieMapMovimentoCaixaGeral();
    std::shared_ptr<cIMapMetaVendas> CrieMapMetaVendas();
    std::shared_ptr<cIMapMovimentoComissao> CrieMapMovimentoComissao();
};
