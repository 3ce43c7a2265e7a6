/*
 * Gives the host one set of virtual calls for screens, printouts, mail, invoice files and
 * remembered login data, which an implementing class replaces one by one. Control goes from the
 * caller through a pointer to this class into the override, or into the empty body here when there
 * is none. Data goes in through the arguments and comes back as the result or through the
 * arguments taken by plain reference, which an override may change and the bodies here leave
 * alone. The class keeps no state of its own, so no call here prepares another. A default answer
 * looks the same as an implementer's own empty answer, and pointer results need a null test before
 * use.
 */
#pragma once
// Contract of cChamadorDotNet (Nubrel), made by
// cCrdChamadoDotNet.CrieChamadorPontoNet. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/interfaces/RefOpcional.h>

namespace ado {
// Declared inside its namespace so that it names the same class as the full ado header. The
// declaration is enough for a reference to a shared_ptr; code that opens or reads the Recordset
// needs the full definition.
class Recordset;
}  // namespace ado

// These names are only declared, which suffices to pass and return shared_ptr to them, even in a
// vector. It keeps this header from pulling in theirs, but a caller that creates one of the
// objects or reads its fields must include its header. The first name begins with a capital D,
// unlike the dto classes below.
class DtolancamentoAutomaticolacres;
class cDPEnvioEmail;
class cDPFiltrosMovimentacoesContabeis;
class cDPImpressaoPedido;
class cDPParametrosSistema;
class cDPRetornoConsultaCadastro;
class dtoCnaeServico;
class dtoConsultaCNPJReceita;
class dtoRelatorioBalancete;

// rt::Object is a virtual base, so a class that reaches it through several contracts holds a
// single Object. The price is that a pointer to rt::Object cannot be turned into this type with
// static_cast; that takes dynamic_cast. Since the members have bodies, an implementer with a
// slightly different argument list still compiles and the default goes on being called; writing
// override makes the compiler report it.
class cIChamadorPontoNet : public virtual rt::Object {
public:
    virtual void AbrirTelaManutencaoImpostos() {}
    virtual void AbrirTelaCadastroCnaeServico() {}
    virtual void AbrirModuloOticas() {}
    virtual void AbrirSPED() {}
    // The pointer is const, the recordset behind it is not: an override cannot give the caller
    // another recordset, but it can move or change the one it received.
    virtual void ImprimirCarne(const std::shared_ptr<ado::Recordset>& recordSet) {}
    virtual void SalvarArquivoXmlNFe(const std::string& arquivoXml, const std::string& enderecoArquivo,
                                     const std::string& strNomeArquivoXML) {}
    // The level and the company are 16-bit here, while PreparaAutenticacaoPontoNet takes the
    // company in 32 bits. Values must stay between -32768 and 32767; 40000 converted to this type
    // becomes -25536.
    virtual void ExecutarGeradorRelatorios(const std::string& Usuario, int16_t nivel_acesso, int16_t empresa_logada) {}
    virtual void ExecutaEmissaoDanfe(const std::string& strCaminhoLogotipo, const std::string& strCaminhoPDF,
                                     const std::string& strTipoImpressao, const std::string& strXMLDistribuicao) {}
    // The password stands between the two user texts: nome_usuario, Senha, Usuario. All three have
    // the same type, so arguments given in another order compile without a warning.
    virtual void PreparaAutenticacaoPontoNet(const std::string& nome_usuario, const std::string& Senha,
                                             const std::string& Usuario, int32_t codigo_empresa,
                                             const std::shared_ptr<cDPParametrosSistema>& DPParamSist) {}
    virtual void TelaBalancoEstoque() {}
    virtual void TelaProcessamentoEstoque() {}
    virtual void TelaColetorEstoque() {}
    virtual void AbrirFormGeradorArquivoInteracao() {}
    virtual void AbrirFormsGeradorRelatorio() {}
    virtual void AbrirTelaCentralControleNfse() {}
    // Both texts are plain references, so the caller must pass string variables; a quoted literal
    // does not bind. Here the answer is empty and both variables keep their content.
    virtual std::string ObterParametroXml(std::string& strNomeParametro, std::string& strNomeValorParametro) {
        return {};
    }
    virtual void AbrirTelaEmailCliente(int32_t& lngCodigoCliente) {}
    virtual void AbrirTelaEmailFornecedor(int32_t& lngCodigoFornecedor) {}
    // The default is an empty list, not a null one, so a loop over the result simply runs zero
    // times. The code and the e-mail kind must be variables of exactly these types.
    virtual std::vector<std::string> ObtenhaEmailsDoFornecedor(int32_t& lngCodigoFornecedor,
                                                               eTipoEmailFornecedorCliente& TipoEmail) {
        return {};
    }
    virtual std::vector<std::string> ObtenhaEmailsDoCliente(int32_t& lngCodigoCliente,
                                                            eTipoEmailFornecedorCliente& TipoEmail) {
        return {};
    }
    virtual rt::Variant ApresenteTelaMunicipiosSetec() { return {}; }
    virtual std::vector<std::shared_ptr<dtoCnaeServico>> ObtenhaCnaesServicoCadastrados() { return {}; }
    virtual std::string ObtenhaRetencaoServico(int32_t& lngSequencia) { return {}; }
    virtual void CalculeRetencaoServico(int32_t& lngSequencia) {}
    virtual void AbrirFormRelatorioBorderoCobranca() {}
    // An override may put another object in the caller's pointer. The variable must be a
    // shared_ptr to exactly this class, because one to a derived class would convert to a
    // temporary, which a plain reference refuses.
    virtual bool LancamentoAutomaticoLacres(std::shared_ptr<DtolancamentoAutomaticolacres>& lancamentoLacres) {
        return false;
    }
    virtual bool AbrirFormsLancamentoLacres() { return false; }
    // Seven texts in a row, the port included, so only their order tells them apart.
    // ExcluirBancoCatalogo takes an identifier too, but by plain reference, so there it has to be
    // a variable.
    virtual void SalvarCatalagoBancoDeDados(const std::string& Identificador, const std::string& Descricao,
                                            const std::string& Banco, const std::string& Servidor,
                                            const std::string& Porta, const std::string& Usuario,
                                            const std::string& Senha) {}
    virtual std::string ObtenhaXMLNotaFiscalEletronica(const std::string& IdNfe) { return {}; }
    virtual std::string ObtenhaXMLbase64(const std::string& IdNfe) { return {}; }
    virtual std::string ObtenhaPDFbase64(const std::string& IdNfe) { return {}; }
    // The quantity may be left out: an override then reads 0 and Informado() is false, whereas a
    // variable holding 0 also reads 0 but gives true. A number written directly, such as 5, does
    // not compile because the argument binds only to an int32_t variable. The result here is null,
    // so test it before counting its items.
    virtual std::shared_ptr<rt::Collection> ChamarAnaliseCompras(int32_t& lngCodigoCliente,
                                                                 int32_t& lngAnaliseComprasQtsMes,
                                                                 RefOpcional<int32_t> lngQuantidade = {}) {
        return nullptr;
    }
    virtual void GerarPDFBoleto(std::string& strDiretorio, std::string& strHTML, std::string& strNumeroDocumento,
                                std::string& strMargemSuperior) {}
    virtual std::string EnviarEmail(std::shared_ptr<cDPEnvioEmail>& DPEmail) { return {}; }
    virtual void ExcluirBancoCatalogo(std::string& strIdentificador) {}
    virtual std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarCadastro(eConsultaCadastroNet& eTipo) {
        return nullptr;
    }
    virtual void AbrirCadastroMetasVendas() {}
    virtual void AbrirTelaMDFe() {}
    virtual void AbrirCadastroBemImobilizado() {}
    virtual void AbrirCadastroUtilizacaoBem() {}
    virtual void AbrirParcelamentoApropriacaoICMS() {}
    virtual void ImprimirPedidoImpressoraTermica(std::shared_ptr<cDPImpressaoPedido>& DPImpressao) {}
    virtual void ImprimirSeparacaoImpressoraTermica(std::shared_ptr<cDPImpressaoPedido>& DPImpressao) {}
    virtual void AbrirCadastroEstruturaDRE() {}
    virtual void AbrirRelatorioDRE() {}
    virtual void AbrirCadastroContasContabeis() {}
    virtual void AbrirCadastroCentrosCusto() {}
    virtual void AbrirConfiguracaoContasPadrao() {}
    // The message needs a string variable here and in the two members below; a quoted text does
    // not bind to a plain reference.
    virtual void ApresenteToasterInfo(std::string& strMensagem) {}
    virtual void ApresenteToasterAlerta(std::string& strMensagem) {}
    virtual void ApresenteToasterErro(std::string& strMensagem) {}
    virtual std::shared_ptr<dtoConsultaCNPJReceita> AbrirConsultaCNPJReceita(std::string& strCNPJ) { return nullptr; }
    virtual void ImprimirRelatorioBalancete(std::shared_ptr<dtoRelatorioBalancete>& dtoRelatorio) {}
    virtual void ImprimirResumoMovimentacoes(std::string& strDataInicial, std::string& strDataFinal,
                                             std::shared_ptr<rt::Collection>& colMovimentacoes) {}
    virtual void AbrirIntegracaoDominio() {}
    virtual void ImprimirLogDeSenhas(std::string& strDataInicial, std::string& strDataFinal,
                                     std::string& strComplementoHistorico, std::string& strCodigoUsuario,
                                     bool& bolAgrupamentoGeral) {}
    // The four switches are references to bool, so true or false cannot be written in the call,
    // and they are told apart only by position: goods, defects, reasons, print directly. The
    // decimal places travel as text, not as numbers.
    virtual void ImprimirOSTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos, bool& bolRazoes,
                                   bool& bolImprimirDireto, std::string& strImpressora,
                                   std::string& strCasasDecimaisVenda, std::string& strCasasDecimaisEstoque) {}
    virtual void AbrirCadastroConfigImpressao() {}
    virtual void ImprimirMovimentoContabil(std::shared_ptr<cDPFiltrosMovimentacoesContabeis>& DPFiltros) {}
    virtual void ImprimirVendasPorEnderecoEstoque(std::string& strDataInicial, std::string& strDataFinal,
                                                  std::string& strCliente, std::string& strProduto,
                                                  std::string& strEnderecoEstoque) {}
    // Adds lngTipoTitulo to the arguments of ImprimirOSTermica, between the printer and the
    // decimal places. Despite the lng prefix it is 16-bit, so an int32_t variable does not bind.
    // The two members below take the same list in the same order, so only the member's name
    // decides which printout is asked for.
    virtual void ImpressaoSeparacaoOSTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos, bool& bolRazoes,
                                             bool& bolImprimirDireto, std::string& strImpressora,
                                             int16_t& lngTipoTitulo, std::string& strCasasDecimaisVenda,
                                             std::string& strCasasDecimaisEstoque) {}
    virtual void ImpressaoEstornoSeparacaoTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos, bool& bolRazoes,
                                                  bool& bolImprimirDireto, std::string& strImpressora,
                                                  int16_t& lngTipoTitulo, std::string& strCasasDecimaisVenda,
                                                  std::string& strCasasDecimaisEstoque) {}
    virtual void ImpressaoAlteracaoSeparacaoTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos,
                                                    bool& bolRazoes, bool& bolImprimirDireto,
                                                    std::string& strImpressora, int16_t& lngTipoTitulo,
                                                    std::string& strCasasDecimaisVenda,
                                                    std::string& strCasasDecimaisEstoque) {}
    // Paired with AtualizarUltimaEmpresaLogada, but the defaults store nothing: after an update
    // with 5, which answers false, this still answers 0.
    virtual int32_t ObterUltimaEmpresaLogada() { return 0; }
    virtual bool AtualizarUltimaEmpresaLogada(int32_t& lngEmpresa) { return false; }
    virtual std::string ObterUltimoUsuarioLogado() { return {}; }
    virtual bool AtualizarUltimoUsuarioLogado(std::string& strUsuario) { return false; }
};
