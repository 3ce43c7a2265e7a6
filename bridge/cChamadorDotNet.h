#pragma once
// The bridge to the outside components: their screens, lookups, printing,
// documents, e-mail, catalog, seals, Java programs and notices. Each member
// creates the outside object it needs, copies its arguments into it, calls
// one operation and turns the answer into its result; a failure is reported
// with the member's origin text and the member answers its empty value.
// The outside objects named in the slots below are kept until the member's
// next call (the screens they opened stay open either way); every other one
// lives only for the call.
#include <domain/interfaces/cIChamadorPontoNet.h>

#include <bridge/PontoNet.h>

#include <memory>
#include <string>

class cDPImpressaoPedido;

class cChamadorDotNet : public cIChamadorPontoNet {
public:
    cChamadorDotNet();
    ~cChamadorDotNet() override;

    void AbrirTelaManutencaoImpostos() override;
    void AbrirTelaCadastroCnaeServico() override;
    void AbrirModuloOticas() override;
    void AbrirSPED() override;
    void ImprimirCarne(const std::shared_ptr<ado::Recordset>& recordSet) override;
    void SalvarArquivoXmlNFe(const std::string& arquivoXml, const std::string& enderecoArquivo,
                             const std::string& strNomeArquivoXML) override;
    void ExecutarGeradorRelatorios(const std::string& Usuario, int16_t nivel_acesso, int16_t empresa_logada) override;
    void ExecutaEmissaoDanfe(const std::string& strCaminhoLogotipo, const std::string& strCaminhoPDF,
                             const std::string& strTipoImpressao, const std::string& strXMLDistribuicao) override;
    void PreparaAutenticacaoPontoNet(const std::string& nome_usuario, const std::string& Senha,
                                     const std::string& Usuario, int32_t codigo_empresa,
                                     const std::shared_ptr<cDPParametrosSistema>& DPParamSist) override;
    void TelaBalancoEstoque() override;
    void TelaProcessamentoEstoque() override;
    void TelaColetorEstoque() override;
    void AbrirFormGeradorArquivoInteracao() override;
    void AbrirFormsGeradorRelatorio() override;
    void AbrirTelaCentralControleNfse() override;
    std::string ObterParametroXml(std::string& strNomeParametro, std::string& strNomeValorParametro) override;
    void AbrirTelaEmailCliente(int32_t& lngCodigoCliente) override;
    void AbrirTelaEmailFornecedor(int32_t& lngCodigoFornecedor) override;
    std::vector<std::string> ObtenhaEmailsDoFornecedor(int32_t& lngCodigoFornecedor,
                                                       eTipoEmailFornecedorCliente& TipoEmail) override;
    std::vector<std::string> ObtenhaEmailsDoCliente(int32_t& lngCodigoCliente,
                                                    eTipoEmailFornecedorCliente& TipoEmail) override;
    rt::Variant ApresenteTelaMunicipiosSetec() override;
    std::vector<std::shared_ptr<dtoCnaeServico>> ObtenhaCnaesServicoCadastrados() override;
    std::string ObtenhaRetencaoServico(int32_t& lngSequencia) override;
    void CalculeRetencaoServico(int32_t& lngSequencia) override;
    void AbrirFormRelatorioBorderoCobranca() override;
    bool LancamentoAutomaticoLacres(std::shared_ptr<DtolancamentoAutomaticolacres>& lancamentoLacres) override;
    bool AbrirFormsLancamentoLacres() override;
    void SalvarCatalagoBancoDeDados(const std::string& Identificador, const std::string& Descricao,
                                    const std::string& Banco, const std::string& Servidor, const std::string& Porta,
                                    const std::string& Usuario, const std::string& Senha) override;
    std::string ObtenhaXMLNotaFiscalEletronica(const std::string& IdNfe) override;
    std::string ObtenhaXMLbase64(const std::string& IdNfe) override;
    std::string ObtenhaPDFbase64(const std::string& IdNfe) override;
    std::shared_ptr<rt::Collection> ChamarAnaliseCompras(int32_t& lngCodigoCliente, int32_t& lngAnaliseComprasQtsMes,
                                                         RefOpcional<int32_t> lngQuantidade = {}) override;
    void GerarPDFBoleto(std::string& strDiretorio, std::string& strHTML, std::string& strNumeroDocumento,
                        std::string& strMargemSuperior) override;
    std::string EnviarEmail(std::shared_ptr<cDPEnvioEmail>& DPEmail) override;
    void ExcluirBancoCatalogo(std::string& strIdentificador) override;
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarCadastro(eConsultaCadastroNet& eTipo) override;
    void AbrirCadastroMetasVendas() override;
    void AbrirTelaMDFe() override;
    void AbrirCadastroBemImobilizado() override;
    void AbrirCadastroUtilizacaoBem() override;
    void AbrirParcelamentoApropriacaoICMS() override;
    void ImprimirPedidoImpressoraTermica(std::shared_ptr<cDPImpressaoPedido>& DPImpressao) override;
    void ImprimirSeparacaoImpressoraTermica(std::shared_ptr<cDPImpressaoPedido>& DPImpressao) override;
    void AbrirCadastroEstruturaDRE() override;
    void AbrirRelatorioDRE() override;
    void AbrirCadastroContasContabeis() override;
    void AbrirCadastroCentrosCusto() override;
    void AbrirConfiguracaoContasPadrao() override;
    void ApresenteToasterInfo(std::string& strMensagem) override;
    void ApresenteToasterAlerta(std::string& strMensagem) override;
    void ApresenteToasterErro(std::string& strMensagem) override;
    std::shared_ptr<dtoConsultaCNPJReceita> AbrirConsultaCNPJReceita(std::string& strCNPJ) override;
    void ImprimirRelatorioBalancete(std::shared_ptr<dtoRelatorioBalancete>& dtoRelatorio) override;
    void ImprimirResumoMovimentacoes(std::string& strDataInicial, std::string& strDataFinal,
                                     std::shared_ptr<rt::Collection>& colMovimentacoes) override;
    void AbrirIntegracaoDominio() override;
    void ImprimirLogDeSenhas(std::string& strDataInicial, std::string& strDataFinal,
                             std::string& strComplementoHistorico, std::string& strCodigoUsuario,
                             bool& bolAgrupamentoGeral) override;
    void ImprimirOSTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos, bool& bolRazoes,
                           bool& bolImprimirDireto, std::string& strImpressora, std::string& strCasasDecimaisVenda,
                           std::string& strCasasDecimaisEstoque) override;
    void AbrirCadastroConfigImpressao() override;
    void ImprimirMovimentoContabil(std::shared_ptr<cDPFiltrosMovimentacoesContabeis>& DPFiltros) override;
    void ImprimirVendasPorEnderecoEstoque(std::string& strDataInicial, std::string& strDataFinal,
                                          std::string& strCliente, std::string& strProduto,
                                          std::string& strEnderecoEstoque) override;
    void ImpressaoSeparacaoOSTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos, bool& bolRazoes,
                                     bool& bolImprimirDireto, std::string& strImpressora, int16_t& lngTipoTitulo,
                                     std::string& strCasasDecimaisVenda, std::string& strCasasDecimaisEstoque) override;
    void ImpressaoEstornoSeparacaoTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos, bool& bolRazoes,
                                          bool& bolImprimirDireto, std::string& strImpressora, int16_t& lngTipoTitulo,
                                          std::string& strCasasDecimaisVenda,
                                          std::string& strCasasDecimaisEstoque) override;
    void ImpressaoAlteracaoSeparacaoTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos, bool& bolRazoes,
                                            bool& bolImprimirDireto, std::string& strImpressora,
                                            int16_t& lngTipoTitulo, std::string& strCasasDecimaisVenda,
                                            std::string& strCasasDecimaisEstoque) override;
    int32_t ObterUltimaEmpresaLogada() override;
    bool AtualizarUltimaEmpresaLogada(int32_t& lngEmpresa) override;
    std::string ObterUltimoUsuarioLogado() override;
    bool AtualizarUltimoUsuarioLogado(std::string& strUsuario) override;

    // The thermal order print of one request, on the class's own interface.
    void ImpressaoTermica(std::shared_ptr<cDPImpressaoPedido>& DPImpressao);
    void ImpresaoTermicaViaCaixa(std::shared_ptr<cDPImpressaoPedido>& DPImpressao);
    void ImpresaoTermicaViaCliente(std::shared_ptr<cDPImpressaoPedido>& DPImpressao);

    // Makes strEmpresa the logged company of the outside context. Not
    // trapped: the caller reports.
    void InformeEmpresaContexto(const std::string& strEmpresa);

private:
    // The outside order print model of one request; no object (the failure
    // reported) when it cannot be built.
    pontonet::Externo AdapteImpressaoPedido(const std::shared_ptr<cDPImpressaoPedido>& DPImpressao);

    void MostraTela(std::string_view classe, pontonet::Externo* slot);
    void ImpressaoSeparacaoOS(std::string_view operacao, int32_t& lngNumero, bool& bolBens, bool& bolDefeitos,
                              bool& bolRazoes, bool& bolImprimirDireto, std::string& strImpressora,
                              int16_t& lngTipoTitulo, std::string& strCasasDecimaisVenda,
                              std::string& strCasasDecimaisEstoque);
    pontonet::Externo& ServicoCadastros();

    // The outside objects kept between calls.
    pontonet::Externo telaGeradorArquivoInteracao_;
    pontonet::Externo telaGeradorRelatorio_;
    pontonet::Externo telaRelatorioBorderoCobranca_;
    pontonet::Externo telaCadastroCnaeServico_;
    pontonet::Externo telaSped_;
    pontonet::Externo telaCentralControleNfse_;
    pontonet::Externo telaModuloOticas_;
    pontonet::Externo telaManutencaoImpostos_;
    pontonet::Externo telasEmail_;      // the client's and the supplier's e-mail screens
    pontonet::Externo telasMDFe_;
    pontonet::Externo servicoCadastros_;  // retention, e-mail lists and CNAEs
    pontonet::Externo leitorParametroXml_;
    pontonet::Externo telaMunicipios_;
    pontonet::Externo servicoLacres_;
    pontonet::Externo lancamentoLacre_;
    pontonet::Externo lancadorLacres_;
    pontonet::Externo catalogoBanco_;
    pontonet::Externo entradaCatalogo_;
    pontonet::Externo servicoXmlNFe_;  // the NF-e's XML and PDF
};
