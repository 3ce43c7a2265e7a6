#pragma once
// The bridge to the outside components: their screens, lookups, printing,
// documents, e-mail, catalog, seals, Java programs and notices. Each member
// creates the outside object it needs, copies its arguments into it, calls
// one operation and turns the answer into its result; a failure is reported
// with the member's origin text and the member answers its empty value.
// The outside objects named in the slots below are kept until the member's
// next call (the screens they opened stay open either way); every other one
// lives only for the call.
#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <vector>

namespace ado {
class Recordset;
}  // namespace ado

class DtolancamentoAutomaticolacres;
class cDPEnvioEmail;
class cDPFiltrosMovimentacoesContabeis;
class cDPParametrosSistema;
class cDPRetornoConsultaCadastro;
class dtoCnaeServico;
class dtoConsultaCNPJReceita;
class dtoRelatorioBalancete;

#include <bridge/PontoNet.h>

#include <memory>
#include <string>

class cDPImpressaoPedido;

class cChamadorDotNet : public virtual rt::Object {
public:
    cChamadorDotNet();
    ~cChamadorDotNet() override;

    void AbrirTelaManutencaoImpostos();
    void AbrirTelaCadastroCnaeServico();
    void AbrirModuloOticas();
    void AbrirSPED();
    void ImprimirCarne(const std::shared_ptr<ado::Recordset>& recordSet);
    void SalvarArquivoXmlNFe(const std::string& arquivoXml, const std::string& enderecoArquivo,
                             const std::string& strNomeArquivoXML);
    void ExecutarGeradorRelatorios(const std::string& Usuario, int16_t nivel_acesso, int16_t empresa_logada);
    void ExecutaEmissaoDanfe(const std::string& strCaminhoLogotipo, const std::string& strCaminhoPDF,
                             const std::string& strTipoImpressao, const std::string& strXMLDistribuicao);
    void PreparaAutenticacaoPontoNet(const std::string& nome_usuario, const std::string& Senha,
                                     const std::string& Usuario, int32_t codigo_empresa,
                                     const std::shared_ptr<cDPParametrosSistema>& DPParamSist);
    void TelaBalancoEstoque();
    void TelaProcessamentoEstoque();
    void TelaColetorEstoque();
    void AbrirFormGeradorArquivoInteracao();
    void AbrirFormsGeradorRelatorio();
    void AbrirTelaCentralControleNfse();
    std::string ObterParametroXml(std::string& strNomeParametro, std::string& strNomeValorParametro);
    void AbrirTelaEmailCliente(int32_t& lngCodigoCliente);
    void AbrirTelaEmailFornecedor(int32_t& lngCodigoFornecedor);
    std::vector<std::string> ObtenhaEmailsDoFornecedor(int32_t& lngCodigoFornecedor,
                                                       eTipoEmailFornecedorCliente& TipoEmail);
    std::vector<std::string> ObtenhaEmailsDoCliente(int32_t& lngCodigoCliente,
                                                    eTipoEmailFornecedorCliente& TipoEmail);
    rt::Variant ApresenteTelaMunicipiosSetec();
    std::vector<std::shared_ptr<dtoCnaeServico>> ObtenhaCnaesServicoCadastrados();
    std::string ObtenhaRetencaoServico(int32_t& lngSequencia);
    void CalculeRetencaoServico(int32_t& lngSequencia);
    void AbrirFormRelatorioBorderoCobranca();
    bool LancamentoAutomaticoLacres(std::shared_ptr<DtolancamentoAutomaticolacres>& lancamentoLacres);
    bool AbrirFormsLancamentoLacres();
    void SalvarCatalagoBancoDeDados(const std::string& Identificador, const std::string& Descricao,
                                    const std::string& Banco, const std::string& Servidor, const std::string& Porta,
                                    const std::string& Usuario, const std::string& Senha);
    std::string ObtenhaXMLNotaFiscalEletronica(const std::string& IdNfe);
    std::string ObtenhaXMLbase64(const std::string& IdNfe);
    std::string ObtenhaPDFbase64(const std::string& IdNfe);
    std::shared_ptr<rt::Collection> ChamarAnaliseCompras(int32_t& lngCodigoCliente, int32_t& lngAnaliseComprasQtsMes);
    std::shared_ptr<rt::Collection> ChamarAnaliseCompras(int32_t& lngCodigoCliente, int32_t& lngAnaliseComprasQtsMes,
                                                         int32_t& lngQuantidade);
    void GerarPDFBoleto(std::string& strDiretorio, std::string& strHTML, std::string& strNumeroDocumento,
                        std::string& strMargemSuperior);
    std::string EnviarEmail(std::shared_ptr<cDPEnvioEmail>& DPEmail);
    void ExcluirBancoCatalogo(std::string& strIdentificador);
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarCadastro(eConsultaCadastroNet& eTipo);
    void AbrirCadastroMetasVendas();
    void AbrirTelaMDFe();
    void AbrirCadastroBemImobilizado();
    void AbrirCadastroUtilizacaoBem();
    void AbrirParcelamentoApropriacaoICMS();
    void ImprimirPedidoImpressoraTermica(std::shared_ptr<cDPImpressaoPedido>& DPImpressao);
    void ImprimirSeparacaoImpressoraTermica(std::shared_ptr<cDPImpressaoPedido>& DPImpressao);
    void AbrirCadastroEstruturaDRE();
    void AbrirRelatorioDRE();
    void AbrirCadastroContasContabeis();
    void AbrirCadastroCentrosCusto();
    void AbrirConfiguracaoContasPadrao();
    void ApresenteToasterInfo(std::string& strMensagem);
    void ApresenteToasterAlerta(std::string& strMensagem);
    void ApresenteToasterErro(std::string& strMensagem);
    std::shared_ptr<dtoConsultaCNPJReceita> AbrirConsultaCNPJReceita(std::string& strCNPJ);
    void ImprimirRelatorioBalancete(std::shared_ptr<dtoRelatorioBalancete>& dtoRelatorio);
    void ImprimirResumoMovimentacoes(std::string& strDataInicial, std::string& strDataFinal,
                                     std::shared_ptr<rt::Collection>& colMovimentacoes);
    void AbrirIntegracaoDominio();
    void ImprimirLogDeSenhas(std::string& strDataInicial, std::string& strDataFinal,
                             std::string& strComplementoHistorico, std::string& strCodigoUsuario,
                             bool& bolAgrupamentoGeral);
    void ImprimirOSTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos, bool& bolRazoes,
                           bool& bolImprimirDireto, std::string& strImpressora, std::string& strCasasDecimaisVenda,
                           std::string& strCasasDecimaisEstoque);
    void AbrirCadastroConfigImpressao();
    void ImprimirMovimentoContabil(std::shared_ptr<cDPFiltrosMovimentacoesContabeis>& DPFiltros);
    void ImprimirVendasPorEnderecoEstoque(std::string& strDataInicial, std::string& strDataFinal,
                                          std::string& strCliente, std::string& strProduto,
                                          std::string& strEnderecoEstoque);
    void ImpressaoSeparacaoOSTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos, bool& bolRazoes,
                                     bool& bolImprimirDireto, std::string& strImpressora, int16_t& lngTipoTitulo,
                                     std::string& strCasasDecimaisVenda, std::string& strCasasDecimaisEstoque);
    void ImpressaoEstornoSeparacaoTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos, bool& bolRazoes,
                                          bool& bolImprimirDireto, std::string& strImpressora, int16_t& lngTipoTitulo,
                                          std::string& strCasasDecimaisVenda,
                                          std::string& strCasasDecimaisEstoque);
    void ImpressaoAlteracaoSeparacaoTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos, bool& bolRazoes,
                                            bool& bolImprimirDireto, std::string& strImpressora,
                                            int16_t& lngTipoTitulo, std::string& strCasasDecimaisVenda,
                                            std::string& strCasasDecimaisEstoque);
    int32_t ObterUltimaEmpresaLogada();
    bool AtualizarUltimaEmpresaLogada(int32_t& lngEmpresa);
    std::string ObterUltimoUsuarioLogado();
    bool AtualizarUltimoUsuarioLogado(std::string& strUsuario);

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
    std::shared_ptr<rt::Collection> AnaliseCompras(int32_t lngCodigoCliente, int32_t lngAnaliseComprasQtsMes,
                                                   int32_t lngQuantidade);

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
