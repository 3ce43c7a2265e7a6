#pragma once
// The movement display: the one entry through which the host and the other
// libraries open the movement screens and dialogs of this library, hand
// them the caller's arguments, read the dialogs' results after they closed,
// and close them all.
//
// Each member opens its screen modal or modeless, on a fresh instance or
// on the library's kept one, after the open-screen test of its row where it
// has one. A member whose screen is not in this build says so in a box
// (naming it) and answers its neutral value.

#include <domain/interfaces/cIDisplayMovimento.h>

#include <memory>
#include <string>

class cDisplayMovimentos : public cIDisplayMovimento {
public:
    void AnaliseDeCompras() override;
    void PedidoMercadoria() override;
    void ConsultaPedidoMercadoria() override;
    void ProcessamentoEstoque() override;
    void EncerramentoInventario() override;
    // Opens nothing when no mail sender can be made.
    void EnvioEmail(const std::shared_ptr<dtoDadosEnvioEmail>& dtoDadosEmail) override;
    void ParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda) override;
    // The last two arguments reach the screen crosswise: strSequencia
    // becomes its strStatus and strStatus its strSequencia.
    void ChamaTelaDadosLoteporProduto(const std::string& strCodProduto, const std::string& strDescricao,
                                      const std::string& strSequencia, const std::string& strStatus) override;
    void ChamaTelaPedidoCompraAberto(std::shared_ptr<cDPProduto>& DPProduto,
                                     std::shared_ptr<cDPEmpresas>& DPEmpresa) override;
    std::string selecaoUndCodBarras(std::shared_ptr<rt::Collection>& colCol) override;
    // The library's open screens, newest first, each asked once (one that
    // refuses stays open).
    void FechaTelas() override;
    void movimentoConsumo() override;
    void ChamaTelaAlteraFinanceiroReceber() override;
    void ChamaTelaConsultaSaldoEnderecoEstoque() override;
    void ChamaTelaSelecaoEnderecoEstoque(std::shared_ptr<cDPSelecaoEnderecoEstoque>& DPSelecaoEnderecoEstoque) override;
    void ChamaTelaConsultaMovEnderecoEstoque() override;
    std::shared_ptr<cDPFunRural> ChamaTelaResumoFunRural(std::shared_ptr<cDPFunRural>& DPFunRural) override;
    void ChamaTelaSaldoEnderecoEstoque(std::shared_ptr<cDPProduto>& Produto) override;
    void ChamaTelaCodigoBarrasProduto(std::shared_ptr<cDPProduto>& Produto) override;
    void ChamaTelaProcessaSaldoEnderecoEstoque() override;
    void ChamaTelaFechamentoCaixaConciliado() override;
    void ChamaTelaTransEspecieCaixa() override;
    void ChamaTelaImportarMovimentoCaixaFilial() override;
    void ChamaTelaFechamentoContabil() override;
    std::shared_ptr<dtoParcelamentoBaixaPagar> ChamaTelaParcelamentoBaixaPagar(
        std::shared_ptr<dtoParcelamentoBaixaPagar>& dtoParcelamento) override;
    void ChamaTelaMovimentoMetaVendas() override;
    void ChamaTelaMovimentoComissaoParticipantes() override;
    std::shared_ptr<cDPVendaItem> ChamaTelaManutencaoComissaoParticipantes(std::shared_ptr<cDPVendaItem>& DPItem,
                                                                          bool& bolAvulso) override;
    void ChamaTelaResumoMovimento(int32_t& lngSequencia, std::string& strTipo) override;
    rt::Currency ChamaTelaOportunidadeDesconto(rt::Currency& curQuantidadeAtual, rt::Currency& curValorUnitario,
                                               rt::Currency& curDefinicaoNoDesconto,
                                               rt::Currency& curPercentualDesconto) override;
    // Always a current quantity of 0: the threshold is on the sale's total.
    rt::Currency ChamaTelaOportunidadeDescontoTotalDaVenda(rt::Currency& curTotalDaVenda,
                                                           rt::Currency& curDefinicaoNoDesconto,
                                                           rt::Currency& curPercentualDesconto) override;
};
