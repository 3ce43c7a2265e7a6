#pragma once
// The report display: the one entry through which the host and the other
// libraries open the report screens, layouts and printouts of this library,
// the report centre among them, and close them all.
//
// A member whose screen or layout is not in this build says so in a box
// (naming it) and answers its neutral value; its Boolean members answer
// False in every case.

#include <domain/interfaces/cIDisplayRelatorios.h>

#include <memory>
#include <string>

class cDisplaydeRelatorios : public cIDisplayRelatorios {
public:
    bool ImpressaoPedidoMercadoria(int32_t lngNumeroPedido, bool bolImpObsFor) override;
    bool ChamaTelaRelPedidoCompra() override;
    bool ChamaTelaRelAnvisa() override;
    void chamaTelaRelControladoPF() override;
    void RelatorioRetornoBancario(std::shared_ptr<dtoTelaRetornoBancario>& dtoTelaRetBancario) override;
    void RelatorioListagemCliente(std::shared_ptr<dtoListagemClientes>& IListagemCliente,
                                  const std::shared_ptr<rt::Collection>& colClientes) override;
    // The listing shown only when its rows came whole.
    void RelatorioListagemClienteEmLinhas(std::shared_ptr<dtoListagemClientes>& IListagemCliente,
                                          const std::shared_ptr<LinhasRelatorio>& linhas) override;
    void ListagemNotasEmitidas(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaidas) override;
    void ChamaTelaListagemNotasEmitidas() override;
    void ChamaTelaRelPisCofins() override;
    void ChamaTelaRelBalanco() override;
    bool RelatorioBalanco(const std::shared_ptr<dtoRelBalanco>& RelBalanco) override;
    void ChamaTelaRelCurvaABCProdutos(uint8_t bytTipoModal) override;
    void ChamaTelaExtratoFinanceiro() override;
    void ChamaTelaRelVendaComissaoParticipantes() override;
    void ChamaTelaRelEmissaoRecibo() override;
    void ChamaTelaRelEmissaoDuplicata() override;
    bool EmissaoRecibo(const std::shared_ptr<dtoTelaEmissaoRecibo>& dtoTelaRecibo, uint8_t bytModal) override;
    rt::Variant ImpressaoConsumo(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo,
                                 bool& bolTipoImpressao) override;
    void ChamaListagemProdutos() override;
    void RelatorioVendaGeral(rt::Variant& rsVendas, std::shared_ptr<dtoRelVendaGeral>& dtoVenda) override;
    void CentralRelatorios() override;
    // The library's screens, newest first, each once (a refusal stays
    // open), and the report previews still open.
    void FechaTelas() override;
    void ChamaTelaRelInadimplenciaPorFaixa() override;
    void ImprimirPedido(std::shared_ptr<cDPImpressaoPedido>& DPImpressao) override;
    void ChamaRelatorioInventarioProdutoActive(std::shared_ptr<dtoInventarioProduto>& InventarioProduto) override;
    void ImprimirMovimentacoesEnderecoEstoque(std::shared_ptr<cDPRelatorio>& DPRelatorio,
                                              std::shared_ptr<rt::Collection>& colRegistros) override;
    void ImprimirRelatorioBalancete(std::shared_ptr<dtoRelatorioBalancete>& dtoRelatorio) override;
    void ImprimirEntradaMercadoria(int32_t& lngSequencia) override;
    void ImprimirSeparacaoEntrada(int32_t& lngSequencia) override;
    void ChamaTelaRelatorioMovimentoMetaVendas() override;
    void ChamaTelaRelatorioComissaoParticipantes() override;
    void ImprimirPrevisaoInsumo(std::shared_ptr<cDPEmpresas>& DPEmpresas,
                                std::shared_ptr<rt::Collection>& colPrevisaoInsumo, std::string& strTipo) override;
    void ChamaTelaRelatorioNotaFiscalEntrada() override;
    void ChamaRelatorioMovimentoComissaoParticipante(std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio) override;
};
