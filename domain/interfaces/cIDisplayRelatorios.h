/*
 * Gives calling code virtual entry points for report screens and for printing data it already
 * holds. Most calls end in an override, and the bodies here just return. The exception is the
 * streamed customer listing, which turns its rows into a collection and passes control to the
 * collection-based listing, so an implementer of that one method serves both. The class has no
 * data of its own; whatever a report needs arrives in the arguments.
 */
#pragma once
// Contract of cDisplaydeRelatorios (Gastiq), made by
// cCrdRelatorios.CrieDisplayRelatorio. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

// These can stay incomplete because the inline bodies just pass their pointers along;
// LinhasRelatorio is dereferenced below, hence its include.
class cDPEmpresas;
class cDPImpressaoPedido;
class cDPMovimentacaoConsumo;
class cDPRelatorio;
class dtoInventarioProduto;
class dtoListagemClientes;
class dtoRelBalanco;
class dtoRelComissaoParticipante;
class dtoRelVendaGeral;
class dtoRelatorioBalancete;
class dtoTelaEmissaoRecibo;
class dtoTelaListMovSaidas;
class dtoTelaRetornoBancario;

class cIDisplayRelatorios : public virtual rt::Object {
public:
    // Default arguments follow the static type of the call: ImpressaoPedidoMercadoria(7) made
    // through this interface passes false for bolImpObsFor, even if an override declares another
    // default.
    virtual bool ImpressaoPedidoMercadoria(int32_t lngNumeroPedido, bool bolImpObsFor = false) { return false; }
    virtual bool ChamaTelaRelPedidoCompra() { return false; }
    virtual bool ChamaTelaRelAnvisa() { return false; }
    virtual void chamaTelaRelControladoPF() {}
    virtual void RelatorioRetornoBancario(std::shared_ptr<dtoTelaRetornoBancario>& dtoTelaRetBancario) {}
    // colClientes must stay a const reference, since the streamed version below passes a temporary
    // pointer that a non-const one would refuse.
    virtual void RelatorioListagemCliente(std::shared_ptr<dtoListagemClientes>& IListagemCliente,
                                          const std::shared_ptr<rt::Collection>& colClientes) {}
    // The same listing over rows that stream as it prints; an object that
    // only takes the collection is handed them made into one.
    virtual void RelatorioListagemClienteEmLinhas(std::shared_ptr<dtoListagemClientes>& IListagemCliente,
                                                  const std::shared_ptr<LinhasRelatorio>& linhas) {
        // The call is virtual, so it reaches the implementer's listing. Null linhas becomes an
        // empty collection, so the listing gets a valid pointer with zero rows. Otherwise the rows
        // are gathered before printing starts, which gives up the memory saving of streaming;
        // override this method to keep it. An override of RelatorioListagemCliente must not
        // forward here unless this method is overridden too, or the two would call each other
        // endlessly.
        RelatorioListagemCliente(IListagemCliente,
                                 linhas ? ColecaoDasLinhas(*linhas) : std::make_shared<rt::Collection>());
    }
    virtual void ListagemNotasEmitidas(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaidas) {}
    virtual void ChamaTelaListagemNotasEmitidas() {}
    virtual void ChamaTelaRelPisCofins() {}
    virtual void ChamaTelaRelBalanco() {}
    virtual bool RelatorioBalanco(const std::shared_ptr<dtoRelBalanco>& RelBalanco) { return false; }
    virtual void ChamaTelaRelCurvaABCProdutos(uint8_t bytTipoModal) {}
    virtual void ChamaTelaExtratoFinanceiro() {}
    virtual void ChamaTelaRelVendaComissaoParticipantes() {}
    virtual void ChamaTelaRelEmissaoRecibo() {}
    virtual void ChamaTelaRelEmissaoDuplicata() {}
    virtual bool EmissaoRecibo(const std::shared_ptr<dtoTelaEmissaoRecibo>& dtoTelaRecibo, uint8_t bytModal = 0) {
        return false;
    }
    // The base hands back a default-made Variant and leaves bolTipoImpressao as it was, so check
    // what the result holds before using it.
    virtual rt::Variant ImpressaoConsumo(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo,
                                         bool& bolTipoImpressao) {
        return {};
    }
    virtual void ChamaListagemProdutos() {}
    // rsVendas binds to an existing Variant alone; a caller holding another type must first store
    // it in a Variant variable, which an override may then change.
    virtual void RelatorioVendaGeral(rt::Variant& rsVendas, std::shared_ptr<dtoRelVendaGeral>& dtoVenda) {}
    virtual void CentralRelatorios() {}
    virtual void FechaTelas() {}
    virtual void ChamaTelaRelInadimplenciaPorFaixa() {}
    virtual void ImprimirPedido(std::shared_ptr<cDPImpressaoPedido>& DPImpressao) {}
    virtual void ChamaRelatorioInventarioProdutoActive(std::shared_ptr<dtoInventarioProduto>& InventarioProduto) {}
    virtual void ImprimirMovimentacoesEnderecoEstoque(std::shared_ptr<cDPRelatorio>& DPRelatorio,
                                                      std::shared_ptr<rt::Collection>& colRegistros) {}
    virtual void ImprimirRelatorioBalancete(std::shared_ptr<dtoRelatorioBalancete>& dtoRelatorio) {}
    // Unlike lngNumeroPedido above, the number is taken by reference: a literal such as 5 does not
    // compile, and an override may alter the caller's variable.
    virtual void ImprimirEntradaMercadoria(int32_t& lngSequencia) {}
    virtual void ImprimirSeparacaoEntrada(int32_t& lngSequencia) {}
    virtual void ChamaTelaRelatorioMovimentoMetaVendas() {}
    virtual void ChamaTelaRelatorioComissaoParticipantes() {}
    virtual void ImprimirPrevisaoInsumo(std::shared_ptr<cDPEmpresas>& DPEmpresas,
                                        std::shared_ptr<rt::Collection>& colPrevisaoInsumo, std::string& strTipo) {}
    virtual void ChamaTelaRelatorioNotaFiscalEntrada() {}
    virtual void ChamaRelatorioMovimentoComissaoParticipante(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) {}
};
