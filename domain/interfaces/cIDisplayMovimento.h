/*
 * Gives calling code a set of virtual calls for opening stock, purchasing, cash and sales screens
 * without including the classes that implement them. Control goes from the caller through the
 * virtual call into an override; with no override it returns at once. Data travels both ways
 * through the arguments, since many are non-const references that an override may rewrite, while a
 * few calls also return a result. No state is kept here and no order between calls is imposed.
 */
#pragma once
// Contract of cDisplayMovimentos (Holvex), made by
// cCrdDisplayTelas.CrieDisplayTelasMovimento. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

// Declarations are enough because these types appear here just inside shared_ptr references and
// results; code that creates or dereferences one must include its full header.
class cDPEmpresas;
class cDPFunRural;
class cDPParticipantesVenda;
class cDPProduto;
class cDPSelecaoEnderecoEstoque;
class cDPVendaItem;
class dtoDadosEnvioEmail;
class dtoParcelamentoBaixaPagar;

// No member is pure, so an implementer whose signature drifts from this one still compiles and the
// empty body runs instead; marking overrides with override exposes that. Virtual inheritance
// leaves a single rt::Object when a class combines several such contracts.
class cIDisplayMovimento : public virtual rt::Object {
public:
    virtual void AnaliseDeCompras() {}
    virtual void PedidoMercadoria() {}
    virtual void ConsultaPedidoMercadoria() {}
    virtual void ProcessamentoEstoque() {}
    virtual void EncerramentoInventario() {}
    virtual void EnvioEmail(const std::shared_ptr<dtoDadosEnvioEmail>& dtoDadosEmail) {}
    virtual void ParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda) {}
    virtual void ChamaTelaDadosLoteporProduto(const std::string& strCodProduto, const std::string& strDescricao,
                                              const std::string& strSequencia, const std::string& strStatus) {}
    // Non-const shared_ptr references need a named pointer of exactly this type: a temporary or a
    // shared_ptr to a derived class does not bind, and an override may point the caller's variable
    // at another object.
    virtual void ChamaTelaPedidoCompraAberto(std::shared_ptr<cDPProduto>& DPProduto,
                                             std::shared_ptr<cDPEmpresas>& DPEmpresa) {}
    virtual std::string selecaoUndCodBarras(std::shared_ptr<rt::Collection>& colCol) { return {}; }
    virtual void FechaTelas() {}
    virtual void movimentoConsumo() {}
    virtual void ChamaTelaAlteraFinanceiroReceber() {}
    virtual void ChamaTelaConsultaSaldoEnderecoEstoque() {}
    virtual void ChamaTelaSelecaoEnderecoEstoque(
        std::shared_ptr<cDPSelecaoEnderecoEstoque>& DPSelecaoEnderecoEstoque) {}
    virtual void ChamaTelaConsultaMovEnderecoEstoque() {}
    // The base result is null even when DPFunRural holds an object, so test the result before
    // dereferencing it.
    virtual std::shared_ptr<cDPFunRural> ChamaTelaResumoFunRural(std::shared_ptr<cDPFunRural>& DPFunRural) {
        return nullptr;
    }
    virtual void ChamaTelaSaldoEnderecoEstoque(std::shared_ptr<cDPProduto>& Produto) {}
    // A product's bar codes (its colCodigoBarras), shown as handed over.
    virtual void ChamaTelaCodigoBarrasProduto(std::shared_ptr<cDPProduto>& Produto) {}
    virtual void ChamaTelaProcessaSaldoEnderecoEstoque() {}
    virtual void ChamaTelaFechamentoCaixaConciliado() {}
    virtual void ChamaTelaTransEspecieCaixa() {}
    virtual void ChamaTelaImportarMovimentoCaixaFilial() {}
    virtual void ChamaTelaFechamentoContabil() {}
    virtual std::shared_ptr<dtoParcelamentoBaixaPagar> ChamaTelaParcelamentoBaixaPagar(
        std::shared_ptr<dtoParcelamentoBaixaPagar>& dtoParcelamento) {
        return nullptr;
    }
    virtual void ChamaTelaMovimentoMetaVendas() {}
    virtual void ChamaTelaMovimentoComissaoParticipantes() {}
    // Without an override bolAvulso keeps the value the caller gave it, so initialise it before
    // the call.
    virtual std::shared_ptr<cDPVendaItem> ChamaTelaManutencaoComissaoParticipantes(
        std::shared_ptr<cDPVendaItem>& DPItem, bool& bolAvulso) {
        return nullptr;
    }
    virtual void ChamaTelaResumoMovimento(int32_t& lngSequencia, std::string& strTipo) {}
    // The base ignores its inputs: a curPercentualDesconto of 10 stays 10, and the result is the
    // same default Currency as for 0.
    virtual rt::Currency ChamaTelaOportunidadeDesconto(rt::Currency& curQuantidadeAtual, rt::Currency& curValorUnitario,
                                                       rt::Currency& curDefinicaoNoDesconto,
                                                       rt::Currency& curPercentualDesconto) {
        return {};
    }
    virtual rt::Currency ChamaTelaOportunidadeDescontoTotalDaVenda(rt::Currency& curTotalDaVenda,
                                                                   rt::Currency& curDefinicaoNoDesconto,
                                                                   rt::Currency& curPercentualDesconto) {
        return {};
    }
};
