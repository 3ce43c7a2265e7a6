/*
 * Gives each domain interface a do-nothing implementation, so code written against those
 * interfaces can be compiled and called in tests without the real services behind them. The
 * template Falso is declared without a body, and one full specialization per interface derives
 * from it and fills in its members. Every member function body is empty or a bare return {}, so
 * arguments go unread and unwritten, no state passes between calls, and call order has no effect.
 * TodasAsInterfaces, at the end, lists the same interfaces for GoogleTest, so a typed suite can go
 * from a type T to Falso<T> and its Nome.
 */
#pragma once
// One stand-in per interface that overrides every member. It compiles only
// while each member of the interface is virtual with exactly this
// signature, and the build refuses an override left unmarked.

#include <gtest/gtest.h>

#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cICobrancaPontoNet.h>
#include <domain/interfaces/cICtrlRelatoriosComposicao.h>
#include <domain/interfaces/cICtrlRelatoriosProducao.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIDisplayMovimento.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIForcaVendaPontoNet.h>
#include <domain/interfaces/cIMapAliquotas.h>
#include <domain/interfaces/cIMapAlturaLarguraItem.h>
#include <domain/interfaces/cIMapAnaliseVendas.h>
#include <domain/interfaces/cIMapBalanco.h>
#include <domain/interfaces/cIMapBancos.h>
#include <domain/interfaces/cIMapBemImobilizado.h>
#include <domain/interfaces/cIMapCadastroPOS.h>
#include <domain/interfaces/cIMapCadastroRegiao.h>
#include <domain/interfaces/cImapCadastroRotas.h>
#include <domain/interfaces/cIMapCadastroUsuario.h>
#include <domain/interfaces/cIMapCadConveniado.h>
#include <domain/interfaces/cIMapCadEmpresas.h>
#include <domain/interfaces/cIMapCadFaixaPeriodo.h>
#include <domain/interfaces/cIMapCadReplicacao.h>
#include <domain/interfaces/cIMapCadTributacao.h>
#include <domain/interfaces/cIMapCategoriaProdEcom.h>
#include <domain/interfaces/cIMapCidades.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/interfaces/cIMapCNAE.h>
#include <domain/interfaces/cIMapComissaoParticipantes.h>
#include <domain/interfaces/cIMapComissaoVenda.h>
#include <domain/interfaces/cIMapCondicaoPagamento.h>
#include <domain/interfaces/cIMapConfiguracaoBalanca.h>
#include <domain/interfaces/cIMapConfiguracaoDocFiscal.h>
#include <domain/interfaces/cIMapConsertaEstoque.h>
#include <domain/interfaces/cIMapConsultasCadastros.h>
#include <domain/interfaces/cIMapCredenciadora.h>
#include <domain/interfaces/cIMapDadosProduto.h>
#include <domain/interfaces/cIMapDescontoProgressivo.h>
#include <domain/interfaces/cIMapEmpresaDataAt.h>
#include <domain/interfaces/cIMapEnderecoEstoque.h>
#include <domain/interfaces/cIMapEnvioCobrancaAut.h>
#include <domain/interfaces/cIMapEstoque.h>
#include <domain/interfaces/cIMapFabricanteProdutos.h>
#include <domain/interfaces/cIMapFechamentoCaixa.h>
#include <domain/interfaces/cIMapFechamentoContabil.h>
#include <domain/interfaces/cIMapFinanceiro.h>
#include <domain/interfaces/cIMapFormaFaturamento.h>
#include <domain/interfaces/cIMapFornecedor.h>
#include <domain/interfaces/cIMapFornecedProdutos.h>
#include <domain/interfaces/cIMapFotoProdutoEcom.h>
#include <domain/interfaces/cIMapGerenciadorTEF.h>
#include <domain/interfaces/cIMapGrupoApresentacao.h>
#include <domain/interfaces/cIMapGrupoPersonalizado.h>
#include <domain/interfaces/cIMapGrupoPessoa.h>
#include <domain/interfaces/cIMapGrupoProd.h>
#include <domain/interfaces/cIMapImportacaoRastLayout.h>
#include <domain/interfaces/cIMapImportarMovimentoCaixa.h>
#include <domain/interfaces/cIMapInformacoesLiberacaoSenha.h>
#include <domain/interfaces/cIMapInventario.h>
#include <domain/interfaces/cIMapItemAlteracaoInventario.h>
#include <domain/interfaces/cIMapItemBalanco.h>
#include <domain/interfaces/cIMapItemInventario.h>
#include <domain/interfaces/cIMapItemMovimentacao.h>
#include <domain/interfaces/cIMapItemMovimentacaoConsumo.h>
#include <domain/interfaces/cIMapItemPedidoCompra.h>
#include <domain/interfaces/cIMapLacre.h>
#include <domain/interfaces/cIMapLicencaProdutoPF.h>
#include <domain/interfaces/cIMapLinhaProduto.h>
#include <domain/interfaces/cIMapListaPreco.h>
#include <domain/interfaces/cIMapLotes.h>
#include <domain/interfaces/cIMapMarca.h>
#include <domain/interfaces/cIMapMenuAcessos.h>
#include <domain/interfaces/cIMapMetasVendas.h>
#include <domain/interfaces/cIMapMetaVendas.h>
#include <domain/interfaces/cIMapMovimentacaoConsumo.h>
#include <domain/interfaces/cIMapMovimentacaoContabil.h>
#include <domain/interfaces/cIMapMovimentoCaixaDiario.h>
#include <domain/interfaces/cIMapMovimentoCaixaGeral.h>
#include <domain/interfaces/cIMapMovimentoComissao.h>
#include <domain/interfaces/cIMapMovimentoConsignacao.h>
#include <domain/interfaces/cIMapMovimentoEntradas.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>
#include <domain/interfaces/cIMapNCM.h>
#include <domain/interfaces/cIMapNFSe.h>
#include <domain/interfaces/cIMapPais.h>
#include <domain/interfaces/cIMapParametroImpressoraZebra.h>
#include <domain/interfaces/cIMapParametrosAcesso.h>
#include <domain/interfaces/cIMapParametrosCalculo.h>
#include <domain/interfaces/cIMapParametrosMDB.h>
#include <domain/interfaces/cIMapParametrosSistema.h>
#include <domain/interfaces/cIMapParticipantesVenda.h>
#include <domain/interfaces/cIMapPedidoCompra.h>
#include <domain/interfaces/cIMapPessoa.h>
#include <domain/interfaces/cIMapPlanoContas.h>
#include <domain/interfaces/cIMapPrevisaoInsumo.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/interfaces/cIMapPropTributacao.h>
#include <domain/interfaces/cIMapRelatorioEstoqueFinanceiro.h>
#include <domain/interfaces/cIMapRelatorioPosicaoEstoque.h>
#include <domain/interfaces/cIMapRelatoriosComposicaoProduto.h>
#include <domain/interfaces/cIMapRelatoriosCompra.h>
#include <domain/interfaces/cIMapRelatoriosEnderecoEstoque.h>
#include <domain/interfaces/cIMapRelatoriosEntradasDIFAL.h>
#include <domain/interfaces/cIMapRelatoriosEntradasFunRural.h>
#include <domain/interfaces/cIMapRelatoriosEstoquePorGrade.h>
#include <domain/interfaces/cIMapRelatoriosFinanceiro.h>
#include <domain/interfaces/cIMapRelatoriosFluxoCaixa.h>
#include <domain/interfaces/cIMapRelatoriosInventarioProduto.h>
#include <domain/interfaces/cIMapRelatoriosPedidoProducao.h>
#include <domain/interfaces/cIMapRelatoriosVenda.h>
#include <domain/interfaces/cIMapResumoMovimentacao.h>
#include <domain/interfaces/cIMapServidorEmail.h>
#include <domain/interfaces/cIMapTipoDocumento.h>
#include <domain/interfaces/cIMapTipoServico.h>
#include <domain/interfaces/cIMapTransEspecieCaixa.h>
#include <domain/interfaces/cIMapTransportadora.h>
#include <domain/interfaces/cIMapUnidadeSecundaria.h>
#include <domain/interfaces/cIMapVariacaoVendas.h>
#include <domain/interfaces/cINfsePontoNet.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>

// Declared and left undefined, so Falso<X> is an incomplete type unless X has a specialization;
// creating one then fails at compile time instead of producing an empty object. This declaration
// has to stand before the specializations. Covering a new interface takes three edits: include its
// header, write its specialization, and add it to TodasAsInterfaces. Missing the third raises no
// error: the new double just stays outside any suite driven by that list.
template <class Interface>
class Falso;

// A full specialization is an ordinary class, so its members are checked as soon as the header is
// included, even when no test creates the object. A changed interface signature therefore stops
// each source file that includes this header. Functions defined inside the class are implicitly
// inline, which lets several test sources include it without duplicate definitions at link time.
template <>
class Falso<cIChamadorPontoNet> : public cIChamadorPontoNet {
public:
    // Typed by hand: nothing ties the text to the template argument, so renaming the interface
    // leaves an outdated string that still compiles. Being static, it is read as Falso<T>::Nome
    // with no object, which suits generic code that knows just T. It is not part of the interface,
    // so it cannot be reached through an interface pointer or reference.
    static constexpr const char* Nome = "cIChamadorPontoNet";
    void AbrirTelaManutencaoImpostos() override {}
    void AbrirTelaCadastroCnaeServico() override {}
    void AbrirModuloOticas() override {}
    void AbrirSPED() override {}
    // Parameters stay unnamed throughout, which avoids unused-parameter warnings and shows that
    // nothing is read. The const here covers the smart pointer, not the recordset it points to: an
    // override may not make the pointer refer elsewhere, yet could still move through the records.
    // Here the recordset stays at whatever position the caller left it.
    void ImprimirCarne(const std::shared_ptr<ado::Recordset>&) override {}
    void SalvarArquivoXmlNFe(const std::string&, const std::string&, const std::string&) override {}
    void ExecutarGeradorRelatorios(const std::string&, int16_t, int16_t) override {}
    void ExecutaEmissaoDanfe(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    // The port-like int32_t position matters more than its meaning: it is taken by value, while
    // many other members of this class take int32_t&. The two forms are different signatures, so
    // adding or dropping the ampersand here breaks the override. The last argument is a const
    // reference to a shared_ptr, so no extra owner of the parameter object is created by the call.
    void PreparaAutenticacaoPontoNet(const std::string&, const std::string&, const std::string&, int32_t,
                                     const std::shared_ptr<cDPParametrosSistema>&) override {}
    void TelaBalancoEstoque() override {}
    void TelaProcessamentoEstoque() override {}
    void TelaColetorEstoque() override {}
    void AbrirFormGeradorArquivoInteracao() override {}
    void AbrirFormsGeradorRelatorio() override {}
    void AbrirTelaCentralControleNfse() override {}
    // Takes both strings as non-const references, so a caller needs two named std::string
    // variables; a literal or a temporary does not bind. The variables come back unchanged, and
    // the returned string is a fresh empty one, unrelated to either argument.
    std::string ObterParametroXml(std::string&, std::string&) override { return {}; }
    void AbrirTelaEmailCliente(int32_t&) override {}
    void AbrirTelaEmailFornecedor(int32_t&) override {}
    // return {} builds an empty vector here, so a range-for over the result runs zero times and
    // size() is 0. Contrast this with the members that return a shared_ptr to a collection, where
    // the same two braces give a null pointer that must be tested before any loop.
    std::vector<std::string> ObtenhaEmailsDoFornecedor(int32_t&, eTipoEmailFornecedorCliente&) override { return {}; }
    std::vector<std::string> ObtenhaEmailsDoCliente(int32_t&, eTipoEmailFornecedorCliente&) override { return {}; }
    // The braces ask for a default-built rt::Variant. This compiles only while that type can be
    // created from empty braces without an explicit constructor, a condition shared by the other
    // members in this header that return rt types by value.
    rt::Variant ApresenteTelaMunicipiosSetec() override { return {}; }
    std::vector<std::shared_ptr<dtoCnaeServico>> ObtenhaCnaesServicoCadastrados() override { return {}; }
    std::string ObtenhaRetencaoServico(int32_t&) override { return {}; }
    void CalculeRetencaoServico(int32_t&) override {}
    void AbrirFormRelatorioBorderoCobranca() override {}
    // For bool, return {} means value-initialization, hence false and not an indeterminate value.
    // A consumer that tests the result takes its false branch with this double; a test of the true
    // branch needs a different double or a class derived from this one that overrides the member.
    bool LancamentoAutomaticoLacres(std::shared_ptr<DtolancamentoAutomaticolacres>&) override { return {}; }
    bool AbrirFormsLancamentoLacres() override { return {}; }
    void SalvarCatalagoBancoDeDados(const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&, const std::string&, const std::string&) override {}
    std::string ObtenhaXMLNotaFiscalEletronica(const std::string&) override { return {}; }
    std::string ObtenhaXMLbase64(const std::string&) override { return {}; }
    std::string ObtenhaPDFbase64(const std::string&) override { return {}; }
    // The result is a null pointer, not a collection with zero items. Code that asks for its count
    // or iterates straight away would dereference null, so a path exercised with this double needs
    // a null test first. The third argument is a RefOpcional taken by value, unlike the two plain
    // references before it.
    std::shared_ptr<rt::Collection> ChamarAnaliseCompras(int32_t&, int32_t&, RefOpcional<int32_t>) override {
        return {};
    }
    void GerarPDFBoleto(std::string&, std::string&, std::string&, std::string&) override {}
    // Another class here, the double of cINfsePontoNet, has a member of the same name that takes a
    // different message type. The two are unrelated overrides; changing one interface does not
    // call for a change in the other.
    std::string EnviarEmail(std::shared_ptr<cDPEnvioEmail>&) override { return {}; }
    void ExcluirBancoCatalogo(std::string&) override {}
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarCadastro(eConsultaCadastroNet&) override { return {}; }
    void AbrirCadastroMetasVendas() override {}
    void AbrirTelaMDFe() override {}
    void AbrirCadastroBemImobilizado() override {}
    void AbrirCadastroUtilizacaoBem() override {}
    void AbrirParcelamentoApropriacaoICMS() override {}
    void ImprimirPedidoImpressoraTermica(std::shared_ptr<cDPImpressaoPedido>&) override {}
    void ImprimirSeparacaoImpressoraTermica(std::shared_ptr<cDPImpressaoPedido>&) override {}
    void AbrirCadastroEstruturaDRE() override {}
    void AbrirRelatorioDRE() override {}
    void AbrirCadastroContasContabeis() override {}
    void AbrirCadastroCentrosCusto() override {}
    void AbrirConfiguracaoContasPadrao() override {}
    // The three toaster members share one signature, so pasting a name into the wrong place would
    // still compile as long as each name appears once. Their std::string& parameter rejects
    // literals: a call such as ApresenteToasterInfo("ok") does not compile, while passing a named
    // std::string does.
    void ApresenteToasterInfo(std::string&) override {}
    void ApresenteToasterAlerta(std::string&) override {}
    void ApresenteToasterErro(std::string&) override {}
    std::shared_ptr<dtoConsultaCNPJReceita> AbrirConsultaCNPJReceita(std::string&) override { return {}; }
    // The double of cIDisplayRelatorios declares a member with this same name and parameter list.
    // Each overrides its own base, and neither forwards to the other, so a test that follows a
    // balance report has to know through which interface the consumer prints.
    void ImprimirRelatorioBalancete(std::shared_ptr<dtoRelatorioBalancete>&) override {}
    void ImprimirResumoMovimentacoes(std::string&, std::string&, std::shared_ptr<rt::Collection>&) override {}
    void AbrirIntegracaoDominio() override {}
    void ImprimirLogDeSenhas(std::string&, std::string&, std::string&, std::string&, bool&) override {}
    // Eight parameters: one int32_t&, four bool&, three std::string&. It differs from the three
    // separation members below, which insert an int16_t& after the first string and so take nine.
    // The four flags in a row have the same type, so the compiler cannot notice two of them being
    // swapped by a caller.
    void ImprimirOSTermica(int32_t&, bool&, bool&, bool&, bool&, std::string&, std::string&, std::string&) override {}
    void AbrirCadastroConfigImpressao() override {}
    void ImprimirMovimentoContabil(std::shared_ptr<cDPFiltrosMovimentacoesContabeis>&) override {}
    void ImprimirVendasPorEnderecoEstoque(std::string&, std::string&, std::string&, std::string&,
                                          std::string&) override {}
    // This member and the two after it, for the reversal and the alteration, have identical
    // nine-argument lists. A call to the wrong one of the three therefore compiles, and with empty
    // bodies it also leaves no trace, so a test built on this double cannot tell which of them was
    // called.
    void ImpressaoSeparacaoOSTermica(int32_t&, bool&, bool&, bool&, bool&, std::string&, int16_t&, std::string&,
                                     std::string&) override {}
    void ImpressaoEstornoSeparacaoTermica(int32_t&, bool&, bool&, bool&, bool&, std::string&, int16_t&, std::string&,
                                          std::string&) override {}
    void ImpressaoAlteracaoSeparacaoTermica(int32_t&, bool&, bool&, bool&, bool&, std::string&, int16_t&, std::string&,
                                            std::string&) override {}
    // Nothing is remembered between calls. If a test calls AtualizarUltimaEmpresaLogada with a
    // variable holding 7, it gets false, the variable still holds 7, and this member still answers
    // 0. The pair for the last user behaves the same way with a string.
    int32_t ObterUltimaEmpresaLogada() override { return {}; }
    bool AtualizarUltimaEmpresaLogada(int32_t&) override { return {}; }
    std::string ObterUltimoUsuarioLogado() override { return {}; }
    bool AtualizarUltimoUsuarioLogado(std::string&) override { return {}; }
};

// The members that open a screen return void and take no arguments, so with this double they
// amount to an empty virtual call. The ones that return something fall into two groups: strings,
// which come back empty, and shared_ptr<cDPRetorno>, which comes back null.
template <>
class Falso<cICobrancaPontoNet> : public cICobrancaPontoNet {
public:
    static constexpr const char* Nome = "cICobrancaPontoNet";
    void AbrirCadBanco() override {}
    void AbrirCadBeneficiario() override {}
    void AbrirCadConfiguracaoBoleto() override {}
    void AbrirCadContaCorrente() override {}
    void AbrirGeracaoBoletos() override {}
    void AbrirGeracaoRemessa() override {}
    void AbrirRelatorioRemessa() override {}
    void AbrirBaixaRetorno() override {}
    void AbrirReimpressaoBoletos() override {}
    std::string ConsultarConfiguracaoBoleto() override { return {}; }
    // Returns a null cDPRetorno, not one describing an error. A consumer that reads a field of the
    // outcome right after the call dereferences null, so it must test the pointer before looking
    // inside. The bool& flag keeps the value it had on entry.
    std::shared_ptr<cDPRetorno> GerarBoletosDaVenda(int32_t&, int32_t&, bool&) override { return {}; }
    // Differs from GerarBoletosDaVenda only in its third argument, a collection in place of a
    // flag. The collection pointer is taken by non-const reference, which would allow an
    // implementation to replace it; here the caller keeps the same collection with the same items.
    std::shared_ptr<cDPRetorno> GerarBoletosDeServico(int32_t&, int32_t&, std::shared_ptr<rt::Collection>&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> ReimprimirBoletosDeServico(int32_t&) override { return {}; }
    std::string ConsultarContaCorrente() override { return {}; }
    void AbrirCadNotificacaoCobranca() override {}
    void AbrirGeradorBoletosOnline() override {}
};

// Its single member has the same two parameters, composition data and company, as
// ObterRelatorioComposicaoProduto in the double of cIMapRelatoriosComposicaoProduto. The two
// doubles are not connected: printing here does not go through that mapper, and yields false
// whatever the mapper double would return.
template <>
class Falso<cICtrlRelatoriosComposicao> : public cICtrlRelatoriosComposicao {
public:
    static constexpr const char* Nome = "cICtrlRelatoriosComposicao";
    bool ImprimeActive(std::shared_ptr<cDPComposicaoDados>&, std::shared_ptr<cDPEmpresas>&) override { return {}; }
};

// Both members have parameter lists that match, type by type, the two members of the double of
// cIMapRelatoriosPedidoProducao. The difference is in the results: bool here, a shared_ptr to
// report data there. If one list changes, it is worth looking at the other, although the compiler
// checks each against its own interface alone.
template <>
class Falso<cICtrlRelatoriosProducao> : public cICtrlRelatoriosProducao {
public:
    static constexpr const char* Nome = "cICtrlRelatoriosProducao";
    bool ImprimeActive(std::shared_ptr<cDPPedidoDados>&, std::shared_ptr<cDPEmpresas>&, int16_t&, int16_t&) override {
        return {};
    }
    // Dates travel as rt::Date& here, so the caller must own a date variable. The two int32_t&
    // arguments sit side by side and share a type; exchanging them in a call compiles, and this
    // double would not reveal it, since it reads neither.
    bool ImprimeControleExpedicao(std::string&, rt::Date&, std::shared_ptr<cDPEmpresas>&, int32_t&, int32_t&,
                                  std::string&) override {
        return {};
    }
};

// Most lookups here return bool and hand the record back through a RefOpcional parameter. Since
// the double leaves that wrapper alone, a test sees false together with whatever record pointer it
// had beforehand. The lookups that return an identifier, a string or a shared_ptr directly give 0,
// an empty string or null.
template <>
class Falso<cIDisplayCadastros> : public cIDisplayCadastros {
public:
    static constexpr const char* Nome = "cIDisplayCadastros";
    // Four arguments, where most of the sibling lookups have two or three: the last is a const
    // std::string&, which does accept a literal or a temporary. ConsultaProdutos has the same
    // shape with a product record. No default arguments are written in this class, so a call made
    // on the double itself has to spell out all four.
    bool ConsultaFuncionario(bool, RefOpcional<std::shared_ptr<cDPFuncionario>>, bool, const std::string&) override {
        return {};
    }
    // Default arguments follow the static type of the object, not the override that runs. A call
    // through the interface can use any defaults the interface declares, while the same call on a
    // variable of type Falso<cIDisplayCadastros> gets none, because none are repeated here.
    bool ConsultaLinhaProduto(bool, RefOpcional<std::shared_ptr<cDPLinhaProduto>>, bool) override { return {}; }
    void CadastroLinhaProduto(uint8_t) override {}
    bool ConsultaProdutos(bool, RefOpcional<std::shared_ptr<cDPProduto>>, bool, const std::string&) override {
        return {};
    }
    bool ConsultaGrupoProduto(bool, RefOpcional<std::shared_ptr<cDPGrupo>>) override { return {}; }
    bool ConsultaPortador(bool, RefOpcional<std::shared_ptr<cDPPortador>>) override { return {}; }
    bool ConsultaPlanoContas(bool, RefOpcional<std::shared_ptr<cDPPlanoConta>>, bool) override { return {}; }
    bool ConsultaGrupoPessoa(bool, RefOpcional<std::shared_ptr<cDPGrupoPessoa>>, bool) override { return {}; }
    // Has two trailing bool parameters by value, where the neighbouring lookups have one or none.
    // Because bool converts freely from integers and pointers, a misplaced argument may still
    // compile at the call; with this double it has no visible effect either.
    bool ConsultaCidade(bool, RefOpcional<std::shared_ptr<cDPCidades>>, bool, bool) override { return {}; }
    bool ConsultaFabricante(bool, RefOpcional<std::shared_ptr<cDPFabricante>>, bool) override { return {}; }
    bool ConsultaEmpresa(bool, RefOpcional<std::shared_ptr<cDPEmpresas>>, bool) override { return {}; }
    bool ConsultaFormaFat(bool, RefOpcional<std::shared_ptr<cDPFormaFaturamento>>, bool) override { return {}; }
    bool ConsultaTransportadora(bool, RefOpcional<std::shared_ptr<cDPTransportadora>>, bool) override { return {}; }
    bool ParametrosSistema() override { return {}; }
    bool InativacaoProdutos() override { return {}; }
    // Answers false whatever the dto contains, so consumer steps guarded by a true result do not
    // run under this double. The dto is passed as a shared_ptr by reference and comes back
    // untouched, including any field the consumer expects to be filled.
    bool Senha(std::shared_ptr<dtoTelaSenha>&) override { return {}; }
    bool ConsultaCliente(bool, RefOpcional<std::shared_ptr<cDPCliente>>, bool) override { return {}; }
    bool ObtemDadosPorDefinicaoPessoa(bool, RefOpcional<std::shared_ptr<cDPPessoa>>, bool) override { return {}; }
    bool ConsultaConvenio(bool, RefOpcional<std::shared_ptr<cDPConveniado>>, bool) override { return {}; }
    bool cadastroLicencaProdutoPF(int32_t&, std::string&, std::string&) override { return {}; }
    void cadastroGerenciadorTEF(std::shared_ptr<cDPGerenciadorTEF>&, int16_t&) override {}
    void ConsultaGerenciadorTEF() override {}
    void cadastroMarca() override {}
    void cadastroConfiguracaoBalanca() override {}
    void cadastroEmpresa() override {}
    // Gives the identifier itself as int32_t rather than a bool plus a record, so the result is 0.
    // If a consumer treats 0 as a usable key it would carry on with it; a test that needs a chosen
    // brand must override this member to return, for example, 12.
    int32_t ConsultaMarca() override { return {}; }
    void CadastroLacre(uint8_t) override {}
    void cadastroConfiguracaoDocumentoFiscal() override {}
    void cadastroCNAE() override {}
    bool PesquisaLacrePelaOS(std::shared_ptr<dtoLacre>&, int32_t, int32_t) override { return {}; }
    // Declared separately in the doubles of cIDisplayCadastros, cIDisplayMovimento and
    // cIDisplayRelatorios. Each overrides its own base, so closing through one has no effect on
    // the others, and code holding the three interfaces makes three distinct calls.
    void FechaTelas() override {}
    bool chamaTelaCadastroFornecedorPeloXMLEntrada(bool&, std::shared_ptr<cDPfornecedor>&) override { return {}; }
    bool CadastroFornecedor() override { return {}; }
    // Returns a string where the other lookups that take an optional record return bool. Testing
    // it as a condition does not compile; a consumer has to check for an empty string instead. The
    // record type is spelled cDPfornecedor with a lower-case f, and that spelling must be kept
    // wherever it is used.
    std::string ConsultaFornecedor(RefOpcional<std::shared_ptr<cDPfornecedor>>) override { return {}; }
    // Selects by an eConsultaCadastro taken as a reference, so the caller needs an enum variable
    // and cannot pass an enumerator directly. The double does not branch on it: each value leads
    // to the same null pointer. The similar member of cIChamadorPontoNet uses another enum,
    // eConsultaCadastroNet.
    std::shared_ptr<cDPRetornoConsulta> ConsultasCadastros(eConsultaCadastro&, RefOpcional<bool>) override {
        return {};
    }
    void CadastroGrupoProduto() override {}
    void CadastroFormaFaturamento() override {}
    void CadastroFaixaPeriodoInadimplencia() override {}
    void CadastroPOS() override {}
    void CadastroCredenciadora() override {}
    void CadastroBemImobilizado() override {}
    void CadastroEnderecoEstoque() override {}
    // The shared_ptr arrives by non-const reference, which would let an implementation create the
    // person and store it in the caller's variable. This body does not, so a pointer that was null
    // before the call is null after it, and the false result agrees with that.
    bool CadastroRapidoPessoa(std::shared_ptr<cDPPessoa>&) override { return {}; }
    void CadastroGrupoApresentacao() override {}
    void CadastroPais() override {}
    void CadastroGrupoPersonalizado() override {}
    void CadastroGrupoPersonalizadoCliente(int32_t&, RefOpcional<bool>) override {}
    // The three members starting here combine a registration with a returned object of its own
    // type. Though the bodies look alike, the types differ, and shared_ptr results do not enjoy
    // the covariance that raw pointers have: each return type must match its interface exactly.
    std::shared_ptr<cDPTipoGrupoPersonalizado> CadastroTipoGrupoPersonalizado() override { return {}; }
    std::shared_ptr<cDPComissaoFuncaoParticipante> CadastroComissaoFuncaoParticipantes() override { return {}; }
    std::shared_ptr<cDPComissaoGrupoParticipante> CadastroComissaoGrupoParticipante() override { return {}; }
    // The rt::Currency is passed by reference, so a constant or an arithmetic expression cannot be
    // given directly. A test that passes a variable holding some rate reads the same rate
    // afterwards, because the empty body assigns nothing.
    void CadastroComissaoDefinicao(int32_t&, rt::Currency&) override {}
    void CadastroMetaVendasVinculoProduto() override {}
    void CadastroDescontoProgressivoValor() override {}
    void ConsultaDescontoProgressivoProduto() override {}
    std::shared_ptr<cDPListaPrecoCliente> ConsultaListaPrecoCliente() override { return {}; }
    void CadastroLayoutImportacaoRastreabilidade() override {}
    // Same parameters as ObtemDadosPorDefinicaoPessoa above, with a name that asks for the
    // complete data. As both answer false and leave the optional person alone, this double cannot
    // distinguish a consumer that calls the short form from one that calls the full form.
    bool ObtemDadosCompletoPorDefinicaoPessoa(bool, RefOpcional<std::shared_ptr<cDPPessoa>>, bool) override {
        return {};
    }
    void CadastroNCM() override {}
    void CadastroTipoServico() override {}
};

// Several members here pass a shared_ptr in and also return one of the same type. The two are
// independent in this double: the argument survives, while the returned pointer is null. A
// consumer that assigns the result back over its own variable therefore loses its last reference
// to the object if it was the sole owner.
template <>
class Falso<cIDisplayMovimento> : public cIDisplayMovimento {
public:
    static constexpr const char* Nome = "cIDisplayMovimento";
    void AnaliseDeCompras() override {}
    void PedidoMercadoria() override {}
    void ConsultaPedidoMercadoria() override {}
    void ProcessamentoEstoque() override {}
    void EncerramentoInventario() override {}
    // Accepts a const reference to the shared_ptr, so a temporary made with std::make_shared can
    // be passed in the call itself. With the empty body it is destroyed at the end of the full
    // expression, as no copy of the pointer is kept.
    void EnvioEmail(const std::shared_ptr<dtoDadosEnvioEmail>&) override {}
    void ParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>&) override {}
    // The four strings have one type and no names, so neither the compiler nor this declaration
    // can show their order. Look it up in the interface header before writing a call; a swapped
    // pair compiles and passes unnoticed through the empty body.
    void ChamaTelaDadosLoteporProduto(const std::string&, const std::string&, const std::string&,
                                      const std::string&) override {}
    void ChamaTelaPedidoCompraAberto(std::shared_ptr<cDPProduto>&, std::shared_ptr<cDPEmpresas>&) override {}
    std::string selecaoUndCodBarras(std::shared_ptr<rt::Collection>&) override { return {}; }
    void FechaTelas() override {}
    void movimentoConsumo() override {}
    void ChamaTelaAlteraFinanceiroReceber() override {}
    void ChamaTelaConsultaSaldoEnderecoEstoque() override {}
    void ChamaTelaSelecaoEnderecoEstoque(std::shared_ptr<cDPSelecaoEnderecoEstoque>&) override {}
    void ChamaTelaConsultaMovEnderecoEstoque() override {}
    // An example of argument and result sharing a type: with a call such as x =
    // ChamaTelaResumoFunRural(x), x is null afterwards even though the argument itself was not
    // altered. Keeping the result in a second variable preserves the original object for later
    // assertions.
    std::shared_ptr<cDPFunRural> ChamaTelaResumoFunRural(std::shared_ptr<cDPFunRural>&) override { return {}; }
    void ChamaTelaSaldoEnderecoEstoque(std::shared_ptr<cDPProduto>&) override {}
    void ChamaTelaProcessaSaldoEnderecoEstoque() override {}
    void ChamaTelaFechamentoCaixaConciliado() override {}
    void ChamaTelaTransEspecieCaixa() override {}
    void ChamaTelaImportarMovimentoCaixaFilial() override {}
    void ChamaTelaFechamentoContabil() override {}
    // Follows the same in-and-out pattern for instalment data. The double hands back null rather
    // than the object it was given, so it models a call that produced nothing; a test that wants
    // the data echoed must override the member and return its argument.
    std::shared_ptr<dtoParcelamentoBaixaPagar> ChamaTelaParcelamentoBaixaPagar(
        std::shared_ptr<dtoParcelamentoBaixaPagar>&) override {
        return {};
    }
    void ChamaTelaMovimentoMetaVendas() override {}
    void ChamaTelaMovimentoComissaoParticipantes() override {}
    // The bool& beside the item is a possible second output. Since it is not assigned, a consumer
    // that reads it after the call sees its own initial value, so it should be initialised before
    // the call rather than trusted to be set by it.
    std::shared_ptr<cDPVendaItem> ChamaTelaManutencaoComissaoParticipantes(std::shared_ptr<cDPVendaItem>&,
                                                                           bool&) override {
        return {};
    }
    void ChamaTelaResumoMovimento(int32_t&, std::string&) override {}
    // Returns an rt::Currency built from empty braces, not one of its four arguments. It and the
    // next member differ in name and in the count of amounts, four here and three there, so a call
    // with the wrong number of amounts is refused instead of reaching the other screen.
    rt::Currency ChamaTelaOportunidadeDesconto(rt::Currency&, rt::Currency&, rt::Currency&, rt::Currency&) override {
        return {};
    }
    rt::Currency ChamaTelaOportunidadeDescontoTotalDaVenda(rt::Currency&, rt::Currency&, rt::Currency&) override {
        return {};
    }
};

// The arguments vary between const and non-const references to shared_ptr, and the difference is
// part of each signature. RelatorioBalanco takes a const one, ImprimirRelatorioBalancete a plain
// one; making them uniform in this class alone would stop the overrides from matching.
template <>
class Falso<cIDisplayRelatorios> : public cIDisplayRelatorios {
public:
    static constexpr const char* Nome = "cIDisplayRelatorios";
    // Both parameters are by value, so this member can be called with plain constants, for
    // instance ImpressaoPedidoMercadoria(15, true), which here yields false.
    // ImprimirEntradaMercadoria, further down, takes its int32_t by reference and needs a variable
    // holding 15 instead.
    bool ImpressaoPedidoMercadoria(int32_t, bool) override { return {}; }
    bool ChamaTelaRelPedidoCompra() override { return {}; }
    bool ChamaTelaRelAnvisa() override { return {}; }
    void chamaTelaRelControladoPF() override {}
    void RelatorioRetornoBancario(std::shared_ptr<dtoTelaRetornoBancario>&) override {}
    // Mixes the two reference styles: the dto pointer may be reseated by an implementation, the
    // collection pointer may not. The items in the collection remain reachable and modifiable
    // through the const reference, because const applies to the pointer and not to what it owns.
    void RelatorioListagemCliente(std::shared_ptr<dtoListagemClientes>&,
                                  const std::shared_ptr<rt::Collection>&) override {}
    void ListagemNotasEmitidas(std::shared_ptr<dtoTelaListMovSaidas>&) override {}
    void ChamaTelaListagemNotasEmitidas() override {}
    void ChamaTelaRelPisCofins() override {}
    void ChamaTelaRelBalanco() override {}
    bool RelatorioBalanco(const std::shared_ptr<dtoRelBalanco>&) override { return {}; }
    // The report variant arrives as a uint8_t, so larger integers are narrowed at the call:
    // passing a variable with the value 256 arrives as 0. The double ignores the number, and thus
    // would not expose such a loss.
    void ChamaTelaRelCurvaABCProdutos(uint8_t) override {}
    void ChamaTelaExtratoFinanceiro() override {}
    void ChamaTelaRelVendaComissaoParticipantes() override {}
    void ChamaTelaRelEmissaoRecibo() override {}
    void ChamaTelaRelEmissaoDuplicata() override {}
    bool EmissaoRecibo(const std::shared_ptr<dtoTelaEmissaoRecibo>&, uint8_t) override { return {}; }
    // Returns an rt::Variant even though its neighbours return bool or void, so a consumer has to
    // interpret the type of the result. Under this double it gets a default-built variant, and the
    // bool& argument keeps its earlier value.
    rt::Variant ImpressaoConsumo(std::shared_ptr<cDPMovimentacaoConsumo>&, bool&) override { return {}; }
    void ChamaListagemProdutos() override {}
    // Receives the filter as rt::Variant&, which lets the caller pass differently typed content
    // without a change of signature. The compiler therefore cannot check what is inside, and
    // neither does this double.
    void RelatorioVendaGeral(rt::Variant&, std::shared_ptr<dtoRelVendaGeral>&) override {}
    void CentralRelatorios() override {}
    void FechaTelas() override {}
    void ChamaTelaRelInadimplenciaPorFaixa() override {}
    void ImprimirPedido(std::shared_ptr<cDPImpressaoPedido>&) override {}
    void ChamaRelatorioInventarioProdutoActive(std::shared_ptr<dtoInventarioProduto>&) override {}
    void ImprimirMovimentacoesEnderecoEstoque(std::shared_ptr<cDPRelatorio>&,
                                              std::shared_ptr<rt::Collection>&) override {}
    void ImprimirRelatorioBalancete(std::shared_ptr<dtoRelatorioBalancete>&) override {}
    void ImprimirEntradaMercadoria(int32_t&) override {}
    void ImprimirSeparacaoEntrada(int32_t&) override {}
    void ChamaTelaRelatorioMovimentoMetaVendas() override {}
    void ChamaTelaRelatorioComissaoParticipantes() override {}
    void ImprimirPrevisaoInsumo(std::shared_ptr<cDPEmpresas>&, std::shared_ptr<rt::Collection>&,
                                std::string&) override {}
    void ChamaTelaRelatorioNotaFiscalEntrada() override {}
    void ChamaRelatorioMovimentoComissaoParticipante(std::shared_ptr<dtoRelComissaoParticipante>&) override {}
};

// All six members are parameterless and return void. There is nothing to observe after a call, so
// a test with this double can show that the consumer runs through without a crash, but not that it
// opened a particular screen; for that, derive from it and count the calls.
template <>
class Falso<cIForcaVendaPontoNet> : public cIForcaVendaPontoNet {
public:
    static constexpr const char* Nome = "cIForcaVendaPontoNet";
    void AbrirTelaConfiguracao() override {}
    void AbrirTelaCadAparelho() override {}
    void AbrirTelaCadEquipe() override {}
    void AbrirTelaCadMotivoNaoVenda() override {}
    void AbrirTelaAgenda() override {}
    void AbrirTelaDefinicaoVendedor() override {}
};

// Both members report through a bool while their collection travels by reference. Under the double
// the result is false and the collection pointer is as the caller left it, so a consumer should
// not take a non-null collection as evidence that rates were loaded.
template <>
class Falso<cIMapAliquotas> : public cIMapAliquotas {
public:
    static constexpr const char* Nome = "cIMapAliquotas";
    bool BuscaDadosAliquota(int32_t&, bool&, std::shared_ptr<rt::Collection>&,
                            RefOpcional<std::shared_ptr<cCondicao>>) override {
        return {};
    }
    // A mixed list of six references: collection, two integers, a string, an amount and a further
    // integer. Members called PreencheObjeto also exist in the doubles for regions, routes,
    // billing forms and tax properties, each with its own list; they share a name, not an
    // interface.
    bool PreencheObjeto(std::shared_ptr<rt::Collection>&, int32_t&, int32_t&, std::string&, rt::Currency&,
                        int32_t&) override {
        return {};
    }
};

// Offers insertion and removal with no way to read back. Insertion takes the whole object, removal
// just an int32_t& key, so a removal call needs a variable for the key. Both answer false.
template <>
class Falso<cIMapAlturaLarguraItem> : public cIMapAlturaLarguraItem {
public:
    static constexpr const char* Nome = "cIMapAlturaLarguraItem";
    bool InserirRegistro(std::shared_ptr<cDPAlturaLarguraItem>&) override { return {}; }
    bool ExcluirRegistro(int32_t&) override { return {}; }
};

// Its one member takes two shared_ptr references, the reference data and the sales filter, and
// returns a pointer to a level object. With the double that pointer is null, so a consumer that
// walks down through levels must stop before the first one.
template <>
class Falso<cIMapAnaliseVendas> : public cIMapAnaliseVendas {
public:
    static constexpr const char* Nome = "cIMapAnaliseVendas";
    std::shared_ptr<cDPAnaliseVendasNivel> ObterRegistrosAnaliseVendas(std::shared_ptr<cDPAnaliseVendasReferencias>&,
                                                                       std::shared_ptr<cDPFiltrosVendas>&) override {
        return {};
    }
};

// Groups balance lookups with two members that prepare combo boxes for different screens. The
// combo members have identical parameters, so a consumer that calls the report version in place of
// the search version compiles and behaves the same under this double.
template <>
class Falso<cIMapBalanco> : public cIMapBalanco {
public:
    static constexpr const char* Nome = "cIMapBalanco";
    bool ObtemBalanco(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    // Two containers come in: a shared_ptr to a cColecaoMetaDados and a vector of cDPMetaDados
    // pointers. Neither is cleared or extended, so a vector holding 3 entries before the call
    // holds the same 3 afterwards, and one that was empty gives a combo box no choices. The other
    // combo-filling members in this header follow the same signature.
    void PreencheComboPesquisaBalanco(std::shared_ptr<cColecaoMetaDados>&,
                                      std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool ObtemDadosItemBalanco(std::shared_ptr<cDPBalanco>&) override { return {}; }
    void PreencheCBOPesqRelBalanco(std::shared_ptr<cColecaoMetaDados>&,
                                   std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool ConcatenaDadosRelBalanco(std::shared_ptr<dtoRelBalanco>&) override { return {}; }
};

// Combines searches that answer bool with two members that return the object itself, which come
// back null. The last member takes a dtoParcelamentoBaixaPagar, the same type used by
// ChamaTelaParcelamentoBaixaPagar in the movement display double, yet no data flows from one
// double to the other.
template <>
class Falso<cIMapBancos> : public cIMapBancos {
public:
    static constexpr const char* Nome = "cIMapBancos";
    bool ObtenhaDadosFinanceira(std::shared_ptr<rt::Collection>&, int32_t, int32_t) override { return {}; }
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>&,
                               std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool ObtemDadosPortador(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    // Has no arguments through which a caller could indicate a fallback, and returns null here.
    // Code that assumes a default bearer exists and reads its fields at once will dereference null
    // under this double.
    std::shared_ptr<cDPPortador> ObterPortadorPadrao() override { return {}; }
    std::shared_ptr<cDPContaCorrente> ObterDadosContaCorrente(std::shared_ptr<dtoParcelamentoBaixaPagar>&) override {
        return {};
    }
};

// InserirRegistro followed by ObterRegistro does not form a round trip: the insert reports false
// and stores nothing, and the lookup then gives null for any key. Tests that need a saved record
// to come back must hold it themselves in a derived class.
template <>
class Falso<cIMapBemImobilizado> : public cIMapBemImobilizado {
public:
    static constexpr const char* Nome = "cIMapBemImobilizado";
    bool InserirRegistro(std::shared_ptr<cDPBemImobilizado>&) override { return {}; }
    bool AlterarRegistro(std::shared_ptr<cDPBemImobilizado>&) override { return {}; }
    bool ExcluirRegistro(int32_t&) override { return {}; }
    std::shared_ptr<cDPBemImobilizado> ObterRegistro(int32_t&) override { return {}; }
    // Three std::string& search arguments and a collection result, a shape shared with several
    // other registration doubles in this header. The strings are references to non-const, so even
    // a fixed filter text must first be placed in a variable.
    std::shared_ptr<rt::Collection> ObterRegistros(std::string&, std::string&, std::string&) override { return {}; }
};

// Saving and deleting take different types: Salvar wants a dtoCadastroPOS, while the two deletion
// members want a cDPCadastroPOS. Passing the wrong one is a compile error unless the types are
// related by conversion. Const references here mean the caller's pointers cannot be replaced.
template <>
class Falso<cIMapCadastroPOS> : public cIMapCadastroPOS {
public:
    static constexpr const char* Nome = "cIMapCadastroPOS";
    bool ObtemDadosPOS(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    bool Excluir(const std::shared_ptr<cDPCadastroPOS>&) override { return {}; }
    bool Salvar(const std::shared_ptr<dtoCadastroPOS>&) override { return {}; }
    // Has the same parameter and result as Excluir in this class, under a second name. The double
    // does not route one to the other: each returns false by itself, so overriding Excluir in a
    // derived class leaves ChamaExclusaoRegistro answering false.
    bool ChamaExclusaoRegistro(const std::shared_ptr<cDPCadastroPOS>&) override { return {}; }
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>&,
                               std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
};

// Mirrors the route double that follows, member for member, with dtoCadastroRegiao in place of
// dtoCadastroRotas. When one interface changes, comparing the two classes is a quick way to see
// whether the other was meant to change as well.
template <>
class Falso<cIMapCadastroRegiao> : public cIMapCadastroRegiao {
public:
    static constexpr const char* Nome = "cIMapCadastroRegiao";
    bool ObtemDadosCadastroRegiao(int32_t, std::shared_ptr<rt::Collection>&,
                                  const std::shared_ptr<cCondicao>&) override {
        return {};
    }
    // Takes the recordset first, then an integer by value and the collection to be filled. In this
    // double no link exists between it and ObtemDadosCadastroRegiao: the lookup does not call it,
    // and the recordset is not advanced.
    bool PreencheObjeto(const std::shared_ptr<ado::Recordset>&, int32_t, std::shared_ptr<rt::Collection>&) override {
        return {};
    }
    bool Excluir(const std::shared_ptr<dtoCadastroRegiao>&) override { return {}; }
    // Here both pointers are non-const references, although Excluir and ChamaExclusaoRegistro in
    // this class accept const ones. A caller must therefore pass two named shared_ptr variables,
    // and passing the result of std::make_shared directly does not compile.
    bool Salvar(std::shared_ptr<rt::Collection>&, std::shared_ptr<dtoCadastroRegiao>&) override { return {}; }
    bool ChamaExclusaoRegistro(const std::shared_ptr<dtoCadastroRegiao>&) override { return {}; }
};

// The interface name is spelled with a lower-case m, cImap, unlike the cIMap prefix of the others.
// The template argument, the base class, the text in Nome, the include path and the entry in
// TodasAsInterfaces follow that spelling; C++ is case-sensitive, and so are some file systems.
template <>
class Falso<cImapCadastroRotas> : public cImapCadastroRotas {
public:
    static constexpr const char* Nome = "cImapCadastroRotas";
    bool ObtemDadosCadastroRotas(int32_t, std::shared_ptr<rt::Collection>&,
                                 const std::shared_ptr<cCondicao>&) override {
        return {};
    }
    bool PreencheObjeto(const std::shared_ptr<ado::Recordset>&, int32_t, std::shared_ptr<rt::Collection>&) override {
        return {};
    }
    bool Excluir(const std::shared_ptr<dtoCadastroRotas>&) override { return {}; }
    bool Salvar(std::shared_ptr<rt::Collection>&, std::shared_ptr<dtoCadastroRotas>&) override { return {}; }
    bool ChamaExclusaoRegistro(const std::shared_ptr<dtoCadastroRotas>&) override { return {}; }
};

// Uses two user types in parallel: dtoCadastroUsuario for saving, cDPUsuario for deleting and
// filling. PreencheDPUsuario takes its pointer by plain reference and leaves it alone, so a user
// object created with default fields still has those defaults afterwards, and the result is false.
template <>
class Falso<cIMapCadastroUsuario> : public cIMapCadastroUsuario {
public:
    static constexpr const char* Nome = "cIMapCadastroUsuario";
    bool ObtemDadosUsuario(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    bool Excluir(const std::shared_ptr<cDPUsuario>&) override { return {}; }
    bool Salvar(const std::shared_ptr<dtoCadastroUsuario>&) override { return {}; }
    bool ChamaExclusaoRegistro(const std::shared_ptr<cDPUsuario>&) override { return {}; }
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>&,
                               std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool PreencheDPUsuario(std::shared_ptr<cDPUsuario>&) override { return {}; }
};

// The bool at the end of PreencheDPConvenio is by value, and is an input alone. Other members with
// the PreencheDP prefix vary in whether they have it, so the signatures cannot be copied from one
// double to the next without looking at each interface.
template <>
class Falso<cIMapCadConveniado> : public cIMapCadConveniado {
public:
    static constexpr const char* Nome = "cIMapCadConveniado";
    bool ObtemDadosConvenio(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>&,
                               std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool PreencheDPConvenio(std::shared_ptr<cDPConveniado>&, bool) override { return {}; }
};

// Excluir takes an int32_t& and a std::string&, and Salvar a collection with two bool& flags.
// These flags could carry information back, but keep their entry values here; a consumer that
// initialises both to true still sees true next to a false result.
template <>
class Falso<cIMapCadEmpresas> : public cIMapCadEmpresas {
public:
    static constexpr const char* Nome = "cIMapCadEmpresas";
    bool ObtemDadosEmpresa(std::shared_ptr<dtoTelasConsulta>&, uint8_t) override { return {}; }
    bool Excluir(int32_t&, std::string&) override { return {}; }
    bool Salvar(std::shared_ptr<rt::Collection>&, bool&, bool&) override { return {}; }
    bool PreencheDPEmpresa(std::shared_ptr<cDPEmpresas>&) override { return {}; }
    void PreencheComboPesquisaEmpresa(std::shared_ptr<cColecaoMetaDados>&,
                                      std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    std::shared_ptr<rt::Collection> ObterEmpresas(std::string&, std::string&, std::string&) override { return {}; }
};

// Differs from most registration doubles by splitting creation and change into Incluir and
// Alterar. Incluir and Alterar take a replaceable pointer, Excluir a const one. The three answer
// false, so a consumer that tries Incluir and then falls back on Alterar gets through both
// attempts.
template <>
class Falso<cIMapCadFaixaPeriodo> : public cIMapCadFaixaPeriodo {
public:
    static constexpr const char* Nome = "cIMapCadFaixaPeriodo";
    bool Incluir(std::shared_ptr<cDPFaixaPeriodoInadimplencia>&) override { return {}; }
    bool Excluir(const std::shared_ptr<cDPFaixaPeriodoInadimplencia>&) override { return {}; }
    std::shared_ptr<rt::Collection> retornaColecaoFaixaPeriodo() override { return {}; }
    // Takes a faixa object and returns another of the same type. The returned pointer is null and
    // does not alias the argument, so comparing the two pointers for equality gives false unless
    // the argument was null as well.
    std::shared_ptr<cDPFaixaPeriodoInadimplencia> retornaDPFaixaPeriodo(
        std::shared_ptr<cDPFaixaPeriodoInadimplencia>&) override {
        return {};
    }
    bool Alterar(std::shared_ptr<cDPFaixaPeriodoInadimplencia>&) override { return {}; }
};

// Its one answer is false for any text, so code that asks permission before editing a registration
// is refused under this double. A test of the permitted path must override this member to return
// true.
template <>
class Falso<cIMapCadReplicacao> : public cIMapCadReplicacao {
public:
    static constexpr const char* Nome = "cIMapCadReplicacao";
    bool LiberaCadastrocomReplicacao(const std::string&) override { return {}; }
};

// Deletion is exposed twice: Excluir takes its three arguments by reference, IniciaExclusao takes
// two integers by value and a const string. IniciaExclusao can hence be called with constants, for
// example IniciaExclusao(1, 20, "x"), whereas Excluir needs variables. Neither calls the other
// here.
template <>
class Falso<cIMapCadTributacao> : public cIMapCadTributacao {
public:
    static constexpr const char* Nome = "cIMapCadTributacao";
    bool ObtemDadosCadTributacao(std::shared_ptr<dtoTelasConsulta>&, bool, bool) override { return {}; }
    bool Excluir(int16_t&, int32_t&, std::string&) override { return {}; }
    bool Salvar(std::shared_ptr<rt::Collection>&, bool&, int32_t&) override { return {}; }
    bool IniciaExclusao(int16_t, int32_t, const std::string&) override { return {}; }
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>&,
                               std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    // The name joins two questions, deactivating and deleting, in a single bool. With false for
    // every input, a consumer cannot find out from this double which of the two was refused.
    bool validaInativarExcluir(std::shared_ptr<cDPCadastroTributacao>&) override { return {}; }
};

// The product category object is both the query and the place for results, since the member
// returns just a bool. With this double the object stays as the caller prepared it, so an
// assertion on its contents checks the test's own setup.
template <>
class Falso<cIMapCategoriaProdEcom> : public cIMapCategoriaProdEcom {
public:
    static constexpr const char* Nome = "cIMapCategoriaProdEcom";
    bool ObtenhaCategoriasProduto(std::shared_ptr<cDPCategoriaProdutoEcom>&) override { return {}; }
};

// Contains a validation, a search, a combo filler and a reverse lookup. The validation takes its
// code by value, the reverse lookup two strings by reference. Both kinds of answer are zero-like:
// false from the first, 0 from the second.
template <>
class Falso<cIMapCidades> : public cIMapCidades {
public:
    static constexpr const char* Nome = "cIMapCidades";
    bool ValidaCodigoObrigatorioNFE(int32_t) override { return {}; }
    bool ObtemDadosCidades(std::shared_ptr<dtoTelasConsulta>&, bool) override { return {}; }
    void PreencheComboPesquisaCidade(std::shared_ptr<cColecaoMetaDados>&,
                                     std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    // Any pair of strings yields 0. If a consumer stores that number as the city code, later steps
    // work with 0; feeding it to ValidaCodigoObrigatorioNFE in this same double gives false, so
    // the two answers do not contradict each other.
    int32_t ObtenhaCodigoCidadePelaDescricao(std::string&, std::string&) override { return {}; }
};

// The largest group of results in this class are credit and contact queries keyed by int32_t
// references. They are independent: ObterCreditoRestante answers 0.0,
// VerificarExistenciaSaldoCredito false and ObterTitulosCredito null, which together describe a
// client without credit, though each comes from its own return {} and not from shared data.
template <>
class Falso<cIMapCliente> : public cIMapCliente {
public:
    static constexpr const char* Nome = "cIMapCliente";
    bool ObtemDadoCliente(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    bool PreencheDPCliente(std::shared_ptr<cDPCliente>&, bool) override { return {}; }
    bool MontaConsultaFormaFaturamentoCliente(std::shared_ptr<dtoTelaFaturamentoCliente>&) override { return {}; }
    bool Salvar(std::shared_ptr<rt::Collection>&, bool) override { return {}; }
    // Eight parameters, two of them easy to confuse: the second is int16_t&, the third int16_t by
    // value. The fifth and sixth are strings, the first plain and the second const. The final
    // bool* may be null as far as this double is concerned, because it is not dereferenced.
    bool ObtenhaDadosParaDtoRelatorioCliente(std::shared_ptr<rt::Collection>&, int16_t&, int16_t,
                                             std::shared_ptr<cCondicao>&, std::string&, const std::string&, bool,
                                             bool*) override {
        return {};
    }
    void PreencheComboPesquisaCliente(std::shared_ptr<cColecaoMetaDados>&,
                                      std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    std::shared_ptr<rt::Collection> obtenhaEmailsCliente(int32_t&) override { return {}; }
    std::string ObterEmailsCliente(int32_t&) override { return {}; }
    std::string ObterDocumentosComLimiteCredito(int32_t&) override { return {}; }
    // Value-initializing a double gives 0.0. With a purchase of 50.0, a check such as remaining >=
    // 50.0 is false, while one for a purchase of 0.0 is true. A test of an approved sale has to
    // override this member with a sufficient amount.
    double ObterCreditoRestante(int32_t&, int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterTitulosCredito(int32_t&, int32_t&) override { return {}; }
    bool VerificarExistenciaSaldoCredito(int32_t&, int32_t&) override { return {}; }
    std::string ObterContaContabilCliente(std::string&, int16_t&) override { return {}; }
    // Returns the client directly, in contrast to PreencheDPCliente, which fills one supplied by
    // the caller and reports a bool. Under this double the first gives null and the second leaves
    // the supplied object alone, so the two styles fail in different ways and need different
    // checks.
    std::shared_ptr<cDPCliente> ObterCliente(int32_t&) override { return {}; }
    std::shared_ptr<cDPParametrosAdicionaisCliente> ObterParametrosAdicionais(int32_t&) override { return {}; }
    // Insertion takes the parameter object, but removal takes two integer references and no
    // object. Adding parameters and then calling ObterParametrosAdicionais still gives null,
    // because nothing is stored in between.
    bool InserirParametrosAdicionais(std::shared_ptr<cDPParametrosAdicionaisCliente>&) override { return {}; }
    bool ExcluirParametrosAdicionais(int32_t&, int32_t&) override { return {}; }
};

// Follows the insert, alter, delete and list pattern, without a member that fetches one record by
// key. A consumer wanting a single entry has to search the collection, which is null under this
// double.
template <>
class Falso<cIMapCNAE> : public cIMapCNAE {
public:
    static constexpr const char* Nome = "cIMapCNAE";
    bool InserirRegistro(std::shared_ptr<cDPCNAE>&) override { return {}; }
    bool AlterarRegistro(std::shared_ptr<cDPCNAE>&) override { return {}; }
    bool ExcluirRegistro(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterRegistros(std::string&, std::string&, std::string&) override { return {}; }
};

// Save and delete operations return cDPRetorno pointers, and queries return collections; both
// sorts are null here. The element type inside a collection is not visible in the signature, so
// the compiler does not help a consumer that casts an item to the wrong commission type.
template <>
class Falso<cIMapComissaoParticipantes> : public cIMapComissaoParticipantes {
public:
    static constexpr const char* Nome = "cIMapComissaoParticipantes";
    std::shared_ptr<cDPRetorno> SalvarFuncaoParticipante(std::shared_ptr<cDPComissaoFuncaoParticipante>&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> SalvarGrupoParticipantes(std::shared_ptr<cDPComissaoGrupoParticipante>&) override {
        return {};
    }
    // Takes a commission object, while the next member, for the definition, takes a whole
    // collection. As the pointer types differ, mixing up the two names is caught at the call,
    // unlike the query members below that share a single int32_t& parameter.
    std::shared_ptr<cDPRetorno> SalvarCadastroComissaoParticipante(std::shared_ptr<cDPComissaoParticipante>&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> SalvarCadastroComissaoDefinicao(std::shared_ptr<rt::Collection>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterCadastroComissaoFuncaoParticipante(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterCadastroComissaoParticipante(int32_t&) override { return {}; }
    // Has an extra RefOpcional<bool> that its sibling queries lack. When called through the
    // double's own type, that argument has to be supplied, since no default is declared here.
    std::shared_ptr<rt::Collection> ObterCadastroComissaoGrupoParticipante(int32_t&, RefOpcional<bool>) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterCadastroComissaoDefinicao(int32_t&) override { return {}; }
    std::shared_ptr<cDPRetorno> ExcluirParticipanteDaDefinicao(int32_t&) override { return {}; }
    // Looks up by an int32_t&, as does ObterCadastroComissaoDefinicao, so the two can be exchanged
    // by mistake without a compile error. Both return null under this double and so do not help to
    // find such a mix-up.
    std::shared_ptr<rt::Collection> ObterDefinicaoPelaComissaoDiferenciada(int32_t&) override { return {}; }
};

// Takes the participants object and the movement as two separate references. Neither is updated
// here, so commission values the test has set on the movement are the ones it will read after the
// call.
template <>
class Falso<cIMapComissaoVenda> : public cIMapComissaoVenda {
public:
    static constexpr const char* Nome = "cIMapComissaoVenda";
    bool AtualizaComissaoPartVenda(std::shared_ptr<cDPParticipantesVenda>&,
                                   std::shared_ptr<cDPMovimentacao>&) override {
        return {};
    }
};

// A single lookup by key with a null result. A consumer that computes due dates from the payment
// terms has to handle the missing object before it reads the first term.
template <>
class Falso<cIMapCondicaoPagamento> : public cIMapCondicaoPagamento {
public:
    static constexpr const char* Nome = "cIMapCondicaoPagamento";
    std::shared_ptr<cDPCondicaoPagamento> ObterDPCondicaoPagamento(int32_t&) override { return {}; }
};

// Insert, alter and delete answer false and the query gives null. The names match those of the
// fiscal document double that follows, but there the query takes an integer key and returns one
// object, while here it takes three strings and returns a collection.
template <>
class Falso<cIMapConfiguracaoBalanca> : public cIMapConfiguracaoBalanca {
public:
    static constexpr const char* Nome = "cIMapConfiguracaoBalanca";
    bool InserirConfiguracao(std::shared_ptr<cDPConfiguracaoBalanca>&) override { return {}; }
    bool AlterarConfiguracao(std::shared_ptr<cDPConfiguracaoBalanca>&) override { return {}; }
    bool ExcluirConfiguracao(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterConfiguracao(std::string&, std::string&, std::string&) override { return {}; }
};

// Has no delete member, unlike the scale configuration above. The lookup returns one configuration
// by key, so a consumer needs a null test instead of a count.
template <>
class Falso<cIMapConfiguracaoDocFiscal> : public cIMapConfiguracaoDocFiscal {
public:
    static constexpr const char* Nome = "cIMapConfiguracaoDocFiscal";
    bool InserirConfiguracao(std::shared_ptr<cDPConfiguracaoDocumentoFiscal>&) override { return {}; }
    bool AlterarConfiguracao(std::shared_ptr<cDPConfiguracaoDocumentoFiscal>&) override { return {}; }
    std::shared_ptr<cDPConfiguracaoDocumentoFiscal> ObterConfiguracao(int32_t&) override { return {}; }
};

// PersisteDadosnaTabela gives back an rt::Variant here and for cIMapDadosProduto, yet a bool for
// cIMapEmpresaDataAt and cIMapParticipantesVenda. The name alone does not tell how a consumer
// should read the outcome; the interface in use does.
template <>
class Falso<cIMapConsertaEstoque> : public cIMapConsertaEstoque {
public:
    static constexpr const char* Nome = "cIMapConsertaEstoque";
    rt::Variant PersisteDadosnaTabela(std::shared_ptr<rt::Collection>&, RefOpcional<bool>) override { return {}; }
};

// One query takes general filters, the other financial filters, and both are steered by an
// eConsultaCadastro&. The enum is shared with ConsultasCadastros in the registration display
// double, so adding an enumerator concerns users of both interfaces, though these doubles need no
// change for it.
template <>
class Falso<cIMapConsultasCadastros> : public cIMapConsultasCadastros {
public:
    static constexpr const char* Nome = "cIMapConsultasCadastros";
    std::shared_ptr<rt::Collection> ObterCadastros(eConsultaCadastro&,
                                                   std::shared_ptr<cDPConsultasCadastros>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterCadastrosFinanceiro(eConsultaCadastro&,
                                                             std::shared_ptr<cDPConsultasFinanceiro>&) override {
        return {};
    }
};

// Offers two ways of reading: a list by three strings and a single object by key. Both give null
// here; in the first case that means no collection object at all, in the second no acquirer.
template <>
class Falso<cIMapCredenciadora> : public cIMapCredenciadora {
public:
    static constexpr const char* Nome = "cIMapCredenciadora";
    bool Inserir(std::shared_ptr<cDPCredenciadora>&) override { return {}; }
    bool Alterar(std::shared_ptr<cDPCredenciadora>&) override { return {}; }
    bool Excluir(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterCredenciadoras(std::string&, std::string&, std::string&) override {
        return {};
    }
    std::shared_ptr<cDPCredenciadora> Obter(int32_t&) override { return {}; }
};

// Takes the product data through a const shared_ptr reference and a mode flag by value, and
// answers with a variant. Because the argument is const at pointer level, the caller can be sure
// that its variable refers to the same object after the call, whichever implementation runs.
template <>
class Falso<cIMapDadosProduto> : public cIMapDadosProduto {
public:
    static constexpr const char* Nome = "cIMapDadosProduto";
    rt::Variant PersisteDadosnaTabela(const std::shared_ptr<cDPDadosProduto>&, bool) override { return {}; }
};

// Mixes operations on whole collections with operations on a single product discount. The write
// operations return a cDPRetorno pointer, the queries a collection or a discount object, and with
// every one of them null, a consumer meets its no-discount path and its no-outcome path together.
template <>
class Falso<cIMapDescontoProgressivo> : public cIMapDescontoProgressivo {
public:
    static constexpr const char* Nome = "cIMapDescontoProgressivo";
    std::shared_ptr<cDPRetorno> CriarDescontoValor(std::shared_ptr<rt::Collection>&) override { return {}; }
    std::shared_ptr<rt::Collection> ObtenhaTodosDescontoProgressivoValor() override { return {}; }
    std::shared_ptr<rt::Collection> ObtenhaProdutosDescontoProgressivo(std::string&, std::string&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObtenhaDescontoProgressivoPorProduto(std::string&, int32_t&, bool&,
                                                                         rt::Currency&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> SalvarDescontoProgressivoProduto(std::shared_ptr<rt::Collection>&,
                                                                 RefOpcional<bool>) override {
        return {};
    }
    // Creating, editing and deleting a product discount share one signature, the discount object
    // plus a bool&. The flag is left unassigned in the three cases, so a consumer that loops until
    // the flag changes would not leave the loop under this double.
    std::shared_ptr<cDPRetorno> CriarDescontoProduto(std::shared_ptr<cDPDescontoProgressivoProduto>&, bool&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> EditarDescontoProduto(std::shared_ptr<cDPDescontoProgressivoProduto>&, bool&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> ExcluirDescontoProduto(std::shared_ptr<cDPDescontoProgressivoProduto>&,
                                                       bool&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> ExcluirDescontoProgressivoProduto(std::shared_ptr<rt::Collection>&) override {
        return {};
    }
    // Adds two things to the plain per-product query above: a second amount and a second flag. It
    // returns one discount rather than a collection. As the result is null, a consumer that
    // subtracts a discount must treat null as no reduction before it reads any percentage or
    // amount.
    std::shared_ptr<cDPDescontoProgressivoProduto> ObtenhaDescontoProgressivoPorProdutoQuantidade(
        std::string&, int32_t&, bool&, rt::Currency&, rt::Currency&, bool&) override {
        return {};
    }
    std::shared_ptr<cDPDescontoProgressivoValor> ObtenhaDescontoProgressivoPorTotalDaVenda(rt::Currency&,
                                                                                           bool&) override {
        return {};
    }
};

// Here PersisteDadosnaTabela is a bool and takes a const pointer reference, as does Excluir. The
// same argument can therefore be passed to both in turn, including a temporary.
template <>
class Falso<cIMapEmpresaDataAt> : public cIMapEmpresaDataAt {
public:
    static constexpr const char* Nome = "cIMapEmpresaDataAt";
    bool Excluir(const std::shared_ptr<cDPDatasAtualizacoes>&) override { return {}; }
    bool PersisteDadosnaTabela(const std::shared_ptr<cDPDatasAtualizacoes>&) override { return {}; }
};

// Covers addresses, their stored balances and transfers between them. The double keeps no
// balances: after InserirSaldoEnderecoEstoque with a quantity of 5.0,
// ObterSaldoTotalDosEnderecosEstoque still answers 0.0, and RetirarQuantidade returns null instead
// of an outcome that refuses the withdrawal.
template <>
class Falso<cIMapEnderecoEstoque> : public cIMapEnderecoEstoque {
public:
    static constexpr const char* Nome = "cIMapEnderecoEstoque";
    std::shared_ptr<cDPRetorno> Excluir(std::shared_ptr<cDPEnderecoEstoque>&) override { return {}; }
    std::shared_ptr<cDPRetorno> Criar(std::shared_ptr<cDPEnderecoEstoque>&) override { return {}; }
    std::shared_ptr<cDPRetorno> Editar(std::shared_ptr<cDPEnderecoEstoque>&) override { return {}; }
    std::shared_ptr<cDPEnderecoEstoque> ObterRegistro(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterProdutos(std::shared_ptr<cDPFiltrosEnderecoEstoque>&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterSaldosEnderecoEstoque(std::string&) override { return {}; }
    // The second argument is an rt::Variant&, whereas the insertion and withdrawal members use an
    // int32_t& in that position. An int32_t variable cannot bind directly to a non-const
    // rt::Variant&, so a caller that shares one address variable across these calls needs a
    // separate variant for this one.
    std::shared_ptr<cDPSaldoEnderecoEstoque> ObterSaldoEnderecoEstoque(std::string&, rt::Variant&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> TransferirEnderecoEstoque(std::shared_ptr<cDPTransferenciaEndEstoque>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterRegistrosPorTipoMovimento(bool&, bool&, bool&) override { return {}; }
    // The double& quantity is not adjusted, so a test that passes 2.5 finds 2.5 in its variable.
    // Arithmetic results cannot be passed directly; something like stock - 1.0 is a temporary and
    // does not bind to a non-const reference.
    std::shared_ptr<cDPRetorno> InserirSaldoEnderecoEstoque(std::string&, int32_t&, double&,
                                                            RefOpcional<bool>) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> RetirarQuantidade(std::string&, int32_t&, double&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterComparacaoSaldoMovimento(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> AtualizaApenasSaldoEnderecoEstoque(std::shared_ptr<rt::Collection>&) override {
        return {};
    }
    double ObterSaldoTotalDosEnderecosEstoque(std::string&) override { return {}; }
};

// Salvar takes a collection of entries, Excluir a single one. Both parameters are const pointer
// references, so a consumer may hand over freshly built pointers. The combo and search members
// follow the shapes used by the other registration doubles.
template <>
class Falso<cIMapEnvioCobrancaAut> : public cIMapEnvioCobrancaAut {
public:
    static constexpr const char* Nome = "cIMapEnvioCobrancaAut";
    bool Excluir(const std::shared_ptr<cDPEnvioCobrancaAut>&) override { return {}; }
    bool Salvar(const std::shared_ptr<rt::Collection>&) override { return {}; }
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>&,
                               std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool ObtemDadosTitulosEnviadoCobrancaAut(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
};

// The first processing member takes its dto by plain reference, the other two by const reference.
// A consumer can therefore pass one named dto pointer to the three, but a temporary just to the
// last two. All three answer false and leave the dto's fields alone.
template <>
class Falso<cIMapEstoque> : public cIMapEstoque {
public:
    static constexpr const char* Nome = "cIMapEstoque";
    bool ProcessaEstoqueNormal(std::shared_ptr<dtoTelaProcessamentoEstoque>&) override { return {}; }
    bool ProcessaEstoqueTransito(const std::shared_ptr<dtoTelaProcessamentoEstoque>&) override { return {}; }
    bool ProcessaEstoqueIndustria(const std::shared_ptr<dtoTelaProcessamentoEstoque>&) override { return {}; }
    // The counters are outputs by form, yet nothing is written. A caller that enters with 3 and 10
    // reads 3 and 10 again, so a loop that polls until the two become equal would not finish under
    // this double; starting both at 0 lets such a comparison succeed at once.
    void RetornaDadosProgressBar(int32_t&, int32_t&, std::string&) override {}
    bool ObtenhaEstoque(std::shared_ptr<cDPEstoque>&) override { return {}; }
};

// Passes the product itself as the carrier of the result. No manufacturer is attached to it here,
// and the bool is false, so the same product pointer can be reused across several calls without
// picking up data.
template <>
class Falso<cIMapFabricanteProdutos> : public cIMapFabricanteProdutos {
public:
    static constexpr const char* Nome = "cIMapFabricanteProdutos";
    bool ObtemFabricanteProdutos(std::shared_ptr<cDPProduto>&) override { return {}; }
};

// The queries narrow step by step, from the registers of a day to the users of a register and then
// to the openings of a user, with a further key added each time. Under the double the first step
// is already null, so a consumer that chains them has to stop there.
template <>
class Falso<cIMapFechamentoCaixa> : public cIMapFechamentoCaixa {
public:
    static constexpr const char* Nome = "cIMapFechamentoCaixa";
    std::shared_ptr<rt::Collection> ObterCaixasDia(std::string&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterUsuariosCaixa(std::string&, int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterAberturasUsuario(std::string&, int32_t&, int32_t&) override { return {}; }
    std::string ObterNomeUsuario(int32_t&) override { return {}; }
    // Identifies a register by two strings and two integers and returns null. The members that
    // follow need that cDPCaixa pointer as an argument; handing them the null result is harmless
    // to this double, which does not dereference it, but the pointer must be a named variable to
    // bind.
    std::shared_ptr<cDPCaixa> ObterCaixa(std::string&, int32_t&, int32_t&, std::string&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterMovimentacoesCaixa(std::shared_ptr<cDPCaixa>&) override { return {}; }
    // Closing takes one argument more than ExcluirFechamentoCaixa, a trailing bool&. The first
    // three types are the same in both, so a call that omits the flag does not reach the other
    // member by accident: the names differ and the argument count is checked.
    std::shared_ptr<cDPRetorno> RealizarFechamentoCaixa(std::shared_ptr<cDPCaixa>&, std::shared_ptr<rt::Collection>&,
                                                        std::string&, bool&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> ExcluirFechamentoCaixa(std::shared_ptr<cDPCaixa>&, std::shared_ptr<rt::Collection>&,
                                                       std::string&) override {
        return {};
    }
};

// Dates are exchanged as strings in this interface, both as arguments and as the result of
// ObtenhaDataUltimoFechamento. The empty result is not a date, so code that parses it needs a
// check for the case where no closing exists.
template <>
class Falso<cIMapFechamentoContabil> : public cIMapFechamentoContabil {
public:
    static constexpr const char* Nome = "cIMapFechamentoContabil";
    std::shared_ptr<rt::Collection> PesquisaFechamentosContabeis(uint8_t&, std::string&, std::string&) override {
        return {};
    }
    std::string ObtenhaDataUltimoFechamento(std::string&) override { return {}; }
    int32_t ObtenhaFechamentoContabilPorData(std::string&, std::string&) override { return {}; }
    bool PossuiLancamentoEstoqueNoPeriodo(std::string&, std::string&) override { return {}; }
    std::shared_ptr<rt::Collection> ObtenhaFechamentoContabeisSuperiorDataInicial(std::string&) override { return {}; }
    std::shared_ptr<cDPRetorno> Criar(std::shared_ptr<cDPFechamentoContabil>&) override { return {}; }
    std::shared_ptr<cDPRetorno> ExcluirFechamentoContabil(int32_t&, std::string&, std::string&) override { return {}; }
    // Unlike Criar, which takes the same closing object, its name stresses writing a log entry.
    // The verb is spelled Persisti, and since an override is found by name, correcting the
    // spelling here alone would leave the interface member without its override.
    std::shared_ptr<cDPRetorno> PersistiLogNaoAtualizarFechamentosPosteriores(
        std::shared_ptr<cDPFechamentoContabil>&) override {
        return {};
    }
};

// The payable and receivable sides are parallel but not uniform: PersisteDadosnaTabelaPagar
// returns an rt::Variant, PersisteDadosnaTabelaReceber a bool. Likewise the receivable searches
// take an extra std::string*, absent from the payable ones. Generic code over both sides has to
// account for this.
template <>
class Falso<cIMapFinanceiro> : public cIMapFinanceiro {
public:
    static constexpr const char* Nome = "cIMapFinanceiro";
    bool ObtemItensComissaoPelaCarteira(std::shared_ptr<dtoTelaPlanilhaComissao>&) override { return {}; }
    // The bool* is a plain pointer, so nullptr is accepted by the type. This body does not touch
    // it, which means the double cannot show whether a real caller would be hurt by passing null,
    // nor will a flag supplied through it ever be set.
    bool IniciaPersistenciadaColecao(std::shared_ptr<rt::Collection>&, bool*) override { return {}; }
    bool ObtemExtratoFinanceiro(std::shared_ptr<dtoExtratoFinanceiro>&) override { return {}; }
    // Takes the date by value, so the caller's date is copied and cannot be altered, while the
    // bool& at the end stays open to being written. It returns a null collection and leaves that
    // flag as it was.
    std::shared_ptr<rt::Collection> ObtemDadosPagamento(int32_t, int32_t, rt::Date, bool&) override { return {}; }
    bool PreencheDPFinanceiro(std::shared_ptr<cDPFinanceiro>&, bool*) override { return {}; }
    bool ExcluirFinanceiro(std::shared_ptr<cDPFinanceiro>&) override { return {}; }
    rt::Variant PersisteDadosnaTabelaPagar(std::shared_ptr<cDPFinanceiro>&) override { return {}; }
    bool PersisteDadosnaTabelaReceber(std::shared_ptr<cDPFinanceiro>&) override { return {}; }
    rt::Variant ExisteIntegracaoBancaria(std::shared_ptr<cDPFinanceiro>&, bool&) override { return {}; }
    bool Salvar(std::shared_ptr<rt::Collection>&, bool*) override { return {}; }
    // Its std::string* could receive text in addition to the bool result. Here neither channel
    // reports anything: the result is false, and a string supplied through the pointer keeps its
    // contents.
    bool ObtemDadosReceberPendentes(std::shared_ptr<dtoTelasConsulta>&, std::string*) override { return {}; }
    bool ObtemDadosReceberBaixados(std::shared_ptr<dtoTelasConsulta>&, std::string*) override { return {}; }
    bool ObtemDadosAPagarPendentes(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    bool ObtemDadosAPagarBaixados(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    bool ObtemDadosEmissaoRecibo(std::shared_ptr<dtoTelaEmissaoRecibo>&) override { return {}; }
    bool ObtemPendetesBaixadosFinanceiro(std::shared_ptr<dtoTelaEmissaoDuplicata>&) override { return {}; }
    std::shared_ptr<rt::Collection> ObtemDadosInadimplenciaPorFaixaPeriodo(
        std::shared_ptr<cDPFaixaPeriodoInadimplencia>&) override {
        return {};
    }
    // Mass change and mass deletion have identical signatures, so one can be called in place of
    // the other without a compile error. As neither touches the collection, a test with this
    // double should verify what the consumer put into it rather than what became of the titles.
    bool alteraFinanceiroEmMassa(std::shared_ptr<rt::Collection>&) override { return {}; }
    bool excluirTitulosEmMassa(std::shared_ptr<rt::Collection>&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterFinanceiroEntrada(int32_t&, int32_t&) override { return {}; }
};

// Provides several routes to the same kind of record: a search into an optional collection,
// filling a supplied object, and two lookups by key that return a pointer. The first two leave the
// caller's variables alone, the lookups return null, and no route shares data with another.
template <>
class Falso<cIMapFormaFaturamento> : public cIMapFormaFaturamento {
public:
    static constexpr const char* Nome = "cIMapFormaFaturamento";
    // Two arguments are RefOpcional wrappers around shared_ptr, and a third wraps a bool. They are
    // copied into the call as wrappers; the double does not look whether they hold anything, so
    // both a present and an absent argument give false.
    bool BuscaDadosFormaFaturamento(int32_t&, bool&, RefOpcional<std::shared_ptr<rt::Collection>>,
                                    RefOpcional<std::shared_ptr<cCondicao>>, const std::string&,
                                    RefOpcional<bool>) override {
        return {};
    }
    // Twenty parameters in a fixed order. The second and the two before the last are by value, the
    // others by reference. Runs such as the four uint8_t& in positions four to seven let arguments
    // be swapped unnoticed, so compare a call with the interface position by position when
    // editing.
    bool PreencheObjeto(std::shared_ptr<rt::Collection>&, int16_t, std::string&, uint8_t&, uint8_t&, uint8_t&, uint8_t&,
                        std::string&, uint8_t&, uint8_t&, int32_t&, std::string&, uint8_t&, std::string&, std::string&,
                        std::string&, std::string&, uint8_t, uint8_t, int16_t&) override {
        return {};
    }
    bool Excluir(int16_t&, int32_t&, std::string&) override { return {}; }
    bool Salvar(std::shared_ptr<rt::Collection>&, bool&) override { return {}; }
    bool VerificaAlteracao(int16_t&, int16_t&, uint8_t&, uint8_t&) override { return {}; }
    bool PreencheDPFormaFaturamento(std::shared_ptr<cDPFormaFaturamento>&) override { return {}; }
    // The false result says that no other form is marked as the default, if the caller reads it by
    // the name. A consumer that warns about a second default therefore stays quiet under this
    // double, whichever identifier it passes.
    bool VerificaSeJaExistePadraoPDVMarcado(int32_t) override { return {}; }
    void PreencheComboPesquisaFormaFat(std::shared_ptr<cColecaoMetaDados>&,
                                       std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    // Has the same parameter and result type as ObterFormaFaturamento at the end of the class.
    // Overriding one in a derived double leaves the other returning null, so a test must override
    // the one that its consumer really calls.
    std::shared_ptr<cDPFormaFaturamento> BuscaDadosFormaFaturamentoAtualizador(int32_t&) override { return {}; }
    std::shared_ptr<cDPContasPadrao> ObterContasPadrao(int16_t&, RefOpcional<int32_t>) override { return {}; }
    std::shared_ptr<cDPFormaFaturamento> ObterFormaFaturamento(int32_t&) override { return {}; }
};

// The supplier is found by a std::string& here, whereas ObterCliente in the client double uses an
// int32_t&. Code that treats clients and suppliers alike cannot use one key variable for both.
template <>
class Falso<cIMapFornecedor> : public cIMapFornecedor {
public:
    static constexpr const char* Nome = "cIMapFornecedor";
    std::shared_ptr<cDPfornecedor> ObterFornecedor(std::string&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterFornecedores(std::string&, std::string&, std::string&) override { return {}; }
    std::string ObterContaContabilFornecedor(std::string&, int16_t&) override { return {}; }
};

// The spelling cIMapFornecedProdutos is shorter than the member name ObtemFornecedorProdutos
// suggests. The text in Nome follows the class, so a search by the longer word finds the member
// and not the interface.
template <>
class Falso<cIMapFornecedProdutos> : public cIMapFornecedProdutos {
public:
    static constexpr const char* Nome = "cIMapFornecedProdutos";
    bool ObtemFornecedorProdutos(std::shared_ptr<cDPProduto>&) override { return {}; }
};

// Its member is the photo counterpart of ObtenhaCategoriasProduto: one object goes in by reference
// and a bool comes back. With false and an unchanged object, a consumer sees a product without
// photos only if it started with none.
template <>
class Falso<cIMapFotoProdutoEcom> : public cIMapFotoProdutoEcom {
public:
    static constexpr const char* Nome = "cIMapFotoProdutoEcom";
    bool ObtenhaFotosProduto(std::shared_ptr<cDPFotoProdutoEcom>&) override { return {}; }
};

// Insert and alter take the manager object, delete takes its key by reference. The registration
// display double also has members for this manager that return void, so the outcome of a save can
// be observed through this interface but not through that one.
template <>
class Falso<cIMapGerenciadorTEF> : public cIMapGerenciadorTEF {
public:
    static constexpr const char* Nome = "cIMapGerenciadorTEF";
    bool InserirGerenciador(std::shared_ptr<cDPGerenciadorTEF>&) override { return {}; }
    bool AlterarGerenciador(std::shared_ptr<cDPGerenciadorTEF>&) override { return {}; }
    bool ExcluirGerenciador(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterGerenciadores(std::string&, std::string&, std::string&) override { return {}; }
};

// Saving is divided into the group, its items, single units and reference units. Two of the
// members take the same cDPGrupoApresentacao as SalvarGrupoApresentacao does, so the type check
// does not stop a consumer from calling the items member where it meant the group.
template <>
class Falso<cIMapGrupoApresentacao> : public cIMapGrupoApresentacao {
public:
    static constexpr const char* Nome = "cIMapGrupoApresentacao";
    std::shared_ptr<cDPRetorno> SalvarGrupoApresentacao(std::shared_ptr<cDPGrupoApresentacao>&) override { return {}; }
    std::shared_ptr<cDPRetorno> SalvarGrupoApresentacaoUnidades(std::shared_ptr<cDPGrupoApresentacaoItem>&) override {
        return {};
    }
    // Needs an integer and a string, and gives null. ObterProdutosGrupoApresentacao takes just the
    // integer; a consumer that has no group object can still call it, because it depends on the
    // key and not on this lookup having succeeded.
    std::shared_ptr<cDPGrupoApresentacao> ObterGrupoApresentacao(int32_t&, std::string&) override { return {}; }
    std::shared_ptr<cDPRetorno> SalvarGrupoApresentacaoItens(std::shared_ptr<cDPGrupoApresentacao>&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> SalvarGrupoApresentacaoUnidadesReferencia(
        std::shared_ptr<cDPGrupoApresentacao>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterProdutosGrupoApresentacao(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ConsultarGruposApresentacao(std::string&, std::string&, std::string&) override {
        return {};
    }
};

// Handles groups, group types and their links to a client. Two members accept a collection and
// return cDPRetorno, one for saving groups and one for linking them to clients, and a collection
// has no element type in its signature, so the compiler does not catch the wrong kind of items.
template <>
class Falso<cIMapGrupoPersonalizado> : public cIMapGrupoPersonalizado {
public:
    static constexpr const char* Nome = "cIMapGrupoPersonalizado";
    std::shared_ptr<cDPRetorno> SalvarGrupoPersonalizado(std::shared_ptr<rt::Collection>&) override { return {}; }
    std::shared_ptr<cDPGrupoPersonalizado> ObterGrupoPersonalizado(int32_t&) override { return {}; }
    std::shared_ptr<cDPRetorno> SalvarTipoGrupoPersonalizado(std::shared_ptr<cDPTipoGrupoPersonalizado>&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> VincularGrupoPersonalizadoCliente(std::shared_ptr<rt::Collection>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterColecaoGruposPersonalizadosDoCliente(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterGruposPersonalizadosPorTipo(int32_t&) override { return {}; }
    // Returns bool, though ExcluirGrupoPersonalizado right after it takes the same two integer
    // references and returns a cDPRetorno pointer. Both convert to a condition in an if, and both
    // test as false under this double.
    bool ExcluirTipoGruposPersonalizadosDoCliente(int32_t&, int32_t&) override { return {}; }
    std::shared_ptr<cDPRetorno> ExcluirGrupoPersonalizado(int32_t&, int32_t&) override { return {}; }
};

// Holds a search and a combo filler, with no save or delete. The search returns false and the
// combo stays without new entries, so a screen driven by this double starts with what the test
// itself placed there.
template <>
class Falso<cIMapGrupoPessoa> : public cIMapGrupoPessoa {
public:
    static constexpr const char* Nome = "cIMapGrupoPessoa";
    bool ObtemDadosGrupoPessoa(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    void PreencheComboPesquisaGrupoPessoa(std::shared_ptr<cColecaoMetaDados>&,
                                          std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
};

// The search takes an additional uint8_t that the person-group search does not have.
// VerificarExistenciaGrupo answers false for every name, so a consumer that refuses duplicates
// always passes that check here.
template <>
class Falso<cIMapGrupoProd> : public cIMapGrupoProd {
public:
    static constexpr const char* Nome = "cIMapGrupoProd";
    bool ObtemDadosGrupo(std::shared_ptr<dtoTelasConsulta>&, uint8_t) override { return {}; }
    void PreencheComboPesquisaGrupoProd(std::shared_ptr<cColecaoMetaDados>&,
                                        std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool VerificarExistenciaGrupo(std::string&) override { return {}; }
};

// Layouts can be fetched by two different integers, one through ObterLayoutImpRast and one through
// ObterLayoutImpRastPeloFornecedor. Both parameters are int32_t&, so passing a supplier number to
// the first compiles; as both return null, this double does not expose the mistake.
template <>
class Falso<cIMapImportacaoRastLayout> : public cIMapImportacaoRastLayout {
public:
    static constexpr const char* Nome = "cIMapImportacaoRastLayout";
    std::shared_ptr<cDPRetorno> SalvarLayoutImpRast(std::shared_ptr<cDPLayoutImportacaoRast>&) override { return {}; }
    std::shared_ptr<cDPRetorno> ExcluirLayoutImpRast(int32_t&) override { return {}; }
    std::shared_ptr<cDPLayoutImportacaoRast> ObterLayoutImpRast(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterColecaoCamposLayout(int32_t&) override { return {}; }
    // The fields go in as a collection followed by an integer key by reference. If a consumer
    // saves a new layout first and then its fields, it must obtain that key elsewhere:
    // SalvarLayoutImpRast returns null here and does not fill in the layout object.
    std::shared_ptr<cDPRetorno> SalvarLayoutImpRastCampos(std::shared_ptr<rt::Collection>&, int32_t&) override {
        return {};
    }
    std::shared_ptr<cDPLayoutImportacaoRast> ObterLayoutImpRastPeloFornecedor(int32_t&) override { return {}; }
};

// ExisteNoMovimentoCaixaLocal is false for each movement, so a consumer that skips entries already
// present skips none and goes on to ImportarMovimentoCaixaFilial, which then returns false. The
// import query itself starts from a null collection.
template <>
class Falso<cIMapImportarMovimentoCaixa> : public cIMapImportarMovimentoCaixa {
public:
    static constexpr const char* Nome = "cIMapImportarMovimentoCaixa";
    std::shared_ptr<rt::Collection> ConsultarMovimentoCaixaFilial(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&) override {
        return {};
    }
    bool ImportarMovimentoCaixaFilial(std::shared_ptr<rt::Collection>&) override { return {}; }
    bool ExisteNoMovimentoCaixaLocal(std::shared_ptr<cDPMovimentoCaixaDiario>&,
                                     std::shared_ptr<cDPEmpresas>&) override {
        return {};
    }
};

// Writing returns void and so gives no sign of success; reading afterwards gives null. A consumer
// cannot learn from this interface's insert that nothing was stored, and neither can a test,
// unless a derived double records the arguments.
template <>
class Falso<cIMapInformacoesLiberacaoSenha> : public cIMapInformacoesLiberacaoSenha {
public:
    static constexpr const char* Nome = "cIMapInformacoesLiberacaoSenha";
    void InserirInformacoesLiberacaoSenha(int32_t&, std::shared_ptr<rt::Collection>&) override {}
    std::shared_ptr<rt::Collection> ObterInformacoesLiberacaoSenha(int32_t&) override { return {}; }
};

// The yes-or-no members all answer false regardless of how the question is phrased, so the answers
// do not form one consistent state. For example, VerificaSeInventarioAnteriorEstaFechado denies
// that the previous one is closed, while VerificaSeExisteInventarioPosterior denies that a later
// one exists. Pick overrides per test where a consistent situation matters.
template <>
class Falso<cIMapInventario> : public cIMapInventario {
public:
    static constexpr const char* Nome = "cIMapInventario";
    bool ObtemDadosInventario(std::shared_ptr<cDPInventario>&) override { return {}; }
    bool ExcluirInventario(const std::shared_ptr<cDPInventario>&) override { return {}; }
    bool SalvarInventario(const std::shared_ptr<cDPInventario>&, bool&) override { return {}; }
    // The date result is a default-built rt::Date. What that date compares to depends on the type,
    // so a consumer that uses it as a lower limit should be tested with an override that returns a
    // definite date.
    rt::Date RetornaMesAnoUltimoInventarioFechado(int32_t, RefOpcional<eTipoSituacaoFechInventario>) override {
        return {};
    }
    // Two counters and no text, while the members of this name in the doubles for stock, altered
    // inventory items and products also take a std::string&. A caller cannot switch between the
    // interfaces without adding or removing that argument.
    void RetornaDadosProgressBar(int32_t&, int32_t&) override {}
    bool VerificaEncerramento(const std::shared_ptr<dtoTelaEncInventario>&) override { return {}; }
    void PreencheComboPesquisaInventario(std::shared_ptr<cColecaoMetaDados>&,
                                         std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool VerificaSeInventarioAnteriorEstaFechado(const std::shared_ptr<dtoTelaEncInventario>&) override { return {}; }
    bool FecharReabrirInventario(const std::shared_ptr<cDPInventario>&) override { return {}; }
    bool VerificaSeExisteInventarioPosterior(const std::shared_ptr<dtoTelaEncInventario>&) override { return {}; }
    std::string MensagemInventarioAberto(int32_t) override { return {}; }
    bool verificaDataPosteriorAoUltimoInventario(rt::Date&, int32_t&) override { return {}; }
    std::string ObterCodigoProdutoFormatado(std::string&) override { return {}; }
    // Gives null rather than a value object filled with zeros. A consumer that adds up closing
    // values has to handle the missing object as its own case, apart from a closing whose amounts
    // happen to be zero.
    std::shared_ptr<cDPFechamentoEstoqueContabil> ObterValoresFechamentoEstoque(int32_t&, std::string&) override {
        return {};
    }
    // Declared with the same signature in the double of cIMapMovimentacaoContabil. Both say false,
    // so a consumer that asks either of them gets the same answer; when overriding it for a test,
    // check which of the two interfaces the code under test holds.
    bool VerificarUtilizacaoContabil() override { return {}; }
    bool VerificarFechamentoContabil(int32_t&, std::string&) override { return {}; }
};

// Reprocessing takes no arguments and reports through a variant, while progress is read by a
// separate member. In this double the two are unrelated: the progress values are the caller's own,
// before and after the reprocessing call.
template <>
class Falso<cIMapItemAlteracaoInventario> : public cIMapItemAlteracaoInventario {
public:
    static constexpr const char* Nome = "cIMapItemAlteracaoInventario";
    rt::Variant ReprocessaInventariodeItensAlterados() override { return {}; }
    void RetornaDadosProgressBar(int32_t&, int32_t&, std::string&) override {}
};

// Has no overrides, just Nome. That is enough while the interface has no pure virtual members: if
// one were added, this class would become abstract and creating it would fail to compile. A new
// virtual member with a body, in contrast, would go unnoticed here.
template <>
class Falso<cIMapItemBalanco> : public cIMapItemBalanco {
public:
    static constexpr const char* Nome = "cIMapItemBalanco";
};

// The opening balance goes back through the item object itself, which is left unaltered here.
// ObtemDadosItemInventario receives both a search dto and the inventory it belongs to, two
// distinct pointer types, so they cannot be given in the wrong order.
template <>
class Falso<cIMapItemInventario> : public cIMapItemInventario {
public:
    static constexpr const char* Nome = "cIMapItemInventario";
    bool BuscaSaldoInicialdoItem(std::shared_ptr<cDPItemInventario>&) override { return {}; }
    bool ObtemDadosItemInventario(std::shared_ptr<dtoTelasConsulta>&, std::shared_ptr<cDPInventario>&) override {
        return {};
    }
};

// The movement object serves as key and as holder of the items. The double attaches no items, so a
// consumer that counts them after the call counts those the test had already put there.
template <>
class Falso<cIMapItemMovimentacao> : public cIMapItemMovimentacao {
public:
    static constexpr const char* Nome = "cIMapItemMovimentacao";
    bool ObtemItensMovimentacao(std::shared_ptr<cDPMovimentacao>&) override { return {}; }
};

// Like the balance item double, this class adds nothing beyond Nome. It is kept so that Falso<T>
// is complete for this entry of TodasAsInterfaces as well; removing it would break any typed suite
// that creates Falso<T> for each listed type.
template <>
class Falso<cIMapItemMovimentacaoConsumo> : public cIMapItemMovimentacaoConsumo {
public:
    static constexpr const char* Nome = "cIMapItemMovimentacaoConsumo";
};

// VerificaQuantidadeDataEntrega answers with a variant and takes a mode flag by value;
// AtualizaQtdeRecebidaItem works on the whole order, not on one item, and answers bool. The item
// double thus needs both the item type and the order type.
template <>
class Falso<cIMapItemPedidoCompra> : public cIMapItemPedidoCompra {
public:
    static constexpr const char* Nome = "cIMapItemPedidoCompra";
    rt::Variant VerificaQuantidadeDataEntrega(std::shared_ptr<cDPItemPedidoCompra>&, bool) override { return {}; }
    bool AtualizaQtdeRecebidaItem(std::shared_ptr<cDPPedidoCompra>&) override { return {}; }
};

// Seals are handled in two forms: an authorisation object for Inserir and Excluir, and a
// collection for the service and employee operations. Nearly all of them end in an int32_t&, which
// comes back unaltered, so it cannot be used here to learn a newly created number.
template <>
class Falso<cIMapLacre> : public cIMapLacre {
public:
    static constexpr const char* Nome = "cIMapLacre";
    bool Inserir(std::shared_ptr<cDPAutorizacaoLacre>&, int32_t&) override { return {}; }
    // Places the collection between two integer references, unlike InserirLacreServico, which has
    // the collection first and a single integer. The two integers have one type, so the compiler
    // does not object if they are exchanged.
    bool AlterarLacreServico(int32_t&, std::shared_ptr<rt::Collection>&, int32_t&) override { return {}; }
    bool Excluir(std::shared_ptr<cDPAutorizacaoLacre>&, int32_t&) override { return {}; }
    void preencheComboPesquisaLacre(std::shared_ptr<cColecaoMetaDados>&,
                                    std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    std::shared_ptr<rt::Collection> obtemDadosDtoLacre(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    bool InserirLacreServico(std::shared_ptr<rt::Collection>&, int32_t&) override { return {}; }
    // Linking and unlinking have equal signatures and equal results. A test that wants to prove
    // that a link was undone needs a derived double with its own record, since two calls here
    // leave no difference behind.
    bool VincularLacreFuncionario(std::shared_ptr<rt::Collection>&, int32_t&) override { return {}; }
    bool DesvincularLacreFuncionario(std::shared_ptr<rt::Collection>&, int32_t&) override { return {}; }
    std::shared_ptr<cDPAutorizacaoLacre> ObtenhaDPAutorizacaoPeloIdentificadorLacre(int32_t&) override { return {}; }
};

// The five members take the same cDPLicencaProdutoPF reference and return bool, so one object can
// travel through search, check, save and delete. Here verificaExistenciaRegistro gives false even
// right after Salvar, which itself gave false.
template <>
class Falso<cIMapLicencaProdutoPF> : public cIMapLicencaProdutoPF {
public:
    static constexpr const char* Nome = "cIMapLicencaProdutoPF";
    bool obtemProdutosControladosPorLicenca(std::shared_ptr<cDPLicencaProdutoPF>&) override { return {}; }
    bool Salvar(std::shared_ptr<cDPLicencaProdutoPF>&) override { return {}; }
    bool buscaProdutoControladoPF(std::shared_ptr<cDPLicencaProdutoPF>&) override { return {}; }
    bool verificaExistenciaRegistro(std::shared_ptr<cDPLicencaProdutoPF>&) override { return {}; }
    bool Excluir(std::shared_ptr<cDPLicencaProdutoPF>&) override { return {}; }
};

// Saving takes a replaceable dto pointer, deletion a const one. The two report members keep data
// per text and integer; PersistiDadosRelLinhaProduto takes its first integer by reference and its
// second by value, so two integer literals cannot be passed to it.
template <>
class Falso<cIMapLinhaProduto> : public cIMapLinhaProduto {
public:
    static constexpr const char* Nome = "cIMapLinhaProduto";
    bool ObtemDadosLinhaProduto(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    bool Excluir(const std::shared_ptr<dtoTelaLinhaProduto>&) override { return {}; }
    bool Salvar(std::shared_ptr<dtoTelaLinhaProduto>&) override { return {}; }
    bool ChamaExclusaoRegistro(const std::shared_ptr<dtoTelaLinhaProduto>&) override { return {}; }
    bool PersistiDadosRelLinhaProduto(const std::string&, int32_t&, int32_t) override { return {}; }
    bool ApagaRelLinhaProduto(const std::string&, int32_t) override { return {}; }
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>&,
                               std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
};

// A price lookup that returns one object stands beside two that return collections. With null in
// the three cases, a consumer that tries the specific price first and the lists afterwards runs
// through all its fallbacks, which makes this double handy for testing the last one.
template <>
class Falso<cIMapListaPreco> : public cIMapListaPreco {
public:
    static constexpr const char* Nome = "cIMapListaPreco";
    std::shared_ptr<cDPPrecoProdutoLista> ObterPrecoDaListaPorProduto(int32_t&, std::string&) override { return {}; }
    std::shared_ptr<rt::Collection> ObtenhaListaPrecoPorEnderecoEstoqueProduto(int32_t&, std::string&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObtenhaListaPrecoPorProduto(std::string&) override { return {}; }
};

// One member works from a collection of products and returns another collection; the other fills a
// search dto. The input collection is not consumed or changed, so the products remain available to
// the caller after the null result.
template <>
class Falso<cIMapLotes> : public cIMapLotes {
public:
    static constexpr const char* Nome = "cIMapLotes";
    std::shared_ptr<rt::Collection> ObtemLotesParaMovimSaidaPelosProdutos(std::shared_ptr<rt::Collection>&) override {
        return {};
    }
    bool BuscaLotesParaMovimentoSaida(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
};

// InserirMarca needs just a name, AlterarMarca a key, a name and a second integer. A name inserted
// here cannot be found again: ObterMarca and ObterMarcas both give null. ObterMarcas takes four
// strings, one more than the similar list members of other doubles.
template <>
class Falso<cIMapMarca> : public cIMapMarca {
public:
    static constexpr const char* Nome = "cIMapMarca";
    bool InserirMarca(std::string&) override { return {}; }
    bool AlterarMarca(int32_t&, std::string&, int32_t&) override { return {}; }
    bool ExcluirMarca(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterMarcas(std::string&, std::string&, std::string&, std::string&) override {
        return {};
    }
    std::shared_ptr<cDPMarca> ObterMarca(int32_t&) override { return {}; }
};

// The result of the search stays in the dto, which this member does not alter. A consumer that
// builds its menu from the dto after a false result would be using the caller's own initial data.
template <>
class Falso<cIMapMenuAcessos> : public cIMapMenuAcessos {
public:
    static constexpr const char* Nome = "cIMapMenuAcessos";
    bool ObtemDadosMenuAcessoSistema(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
};

// Easily confused with the next interface, whose name differs by one letter: cIMapMetasVendas
// here, cIMapMetaVendas there. Both declare ObterMetaVendas with the same parameter and result, so
// injecting the wrong interface can go unnoticed until another member is needed. Compare the full
// type name when editing either.
template <>
class Falso<cIMapMetasVendas> : public cIMapMetasVendas {
public:
    static constexpr const char* Nome = "cIMapMetasVendas";
    std::shared_ptr<cDPMetaVendas> ObterMetaVendas(int32_t&) override { return {}; }
    std::shared_ptr<cDPRelatorioMetasVendas> ObterMetasVendas(std::shared_ptr<cDPFiltrosMetas>&) override { return {}; }
};

// Saving is split by target, seller or period, and by level, quota or quota item; each save
// returns a cDPRetorno pointer and takes an int32_t& next to the object. That integer keeps its
// value, so under this double a parent number for the next level has to come from the test.
template <>
class Falso<cIMapMetaVendas> : public cIMapMetaVendas {
public:
    static constexpr const char* Nome = "cIMapMetaVendas";
    std::shared_ptr<cDPRetorno> SalvarMetaVendas(std::shared_ptr<cDPMetaVendas>&) override { return {}; }
    std::shared_ptr<cDPRetorno> SalvarMetaVendasVendedor(std::shared_ptr<cDPMetaVendasCota>&, int32_t&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> SalvarMetaVendasPeriodo(std::shared_ptr<cDPMetaVendasCota>&, int32_t&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> SalvarMetaVendaVendedorItem(std::shared_ptr<cDPMetaVendasCotaItem>&,
                                                            int32_t&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> SalvarMetaVendasPeriodoItem(std::shared_ptr<cDPMetaVendasCotaItem>&,
                                                            int32_t&) override {
        return {};
    }
    std::shared_ptr<cDPMetaVendas> ObterMetaVendas(int32_t&) override { return {}; }
    std::shared_ptr<cDPMetaVendas> ObterDadosRelatorioMetaVendas(std::shared_ptr<dtoRelatorioMetaVendas>&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> ExcluirMetaVendasCota(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterMetaVendaVendedorItem(std::shared_ptr<cDPMetaVendasCota>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterMetaVendaVendedorProduto(std::shared_ptr<cDPMetaVendasCota>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterColecaoCotaVendedor(std::shared_ptr<cDPMetaVendas>&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterMetaVendasPeriodo(std::shared_ptr<cDPMetaVendas>&) override { return {}; }
    // Filters by an ETipoMetaVenda&, so an enum variable is needed at the call. Its neighbour
    // ObterMetaVendasPeriodo takes the whole target instead of a quota, and the differing pointer
    // types keep the two from being mixed up.
    std::shared_ptr<rt::Collection> ObterMetaVendasPeriodoItem(std::shared_ptr<cDPMetaVendasCota>&,
                                                               ETipoMetaVenda&) override {
        return {};
    }
    // Recalculating gives null and changes no stored total. CalcularMetaPorGrupoApresentacao has
    // the same signature, so calling one for the other compiles; a test that must tell them apart
    // needs separate counters in a derived class.
    std::shared_ptr<cDPRetorno> CalcularTotalMeta(int32_t&) override { return {}; }
    std::shared_ptr<cDPRetorno> SalvarVinculoProduto(std::shared_ptr<rt::Collection>&) override { return {}; }
    std::shared_ptr<cDPRetorno> ExcluirMetaVendasVinculo(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterMetaVendasProdutosParaVinculo(std::string&, std::string&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterColecaoProdutosVendedorPelaMovimentacao(
        std::shared_ptr<cDPMetaVendasCota>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterColecaoGrupoProdutosVinculados() override { return {}; }
    std::shared_ptr<rt::Collection> ObterColecaoGrupoApresentacaoVendedorPelaMovimentacao(
        std::shared_ptr<cDPMetaVendasCota>&) override {
        return {};
    }
    // The method name ends in Apresentao, while related members spell the word Apresentacao. The
    // override works because this matches the interface letter for letter; a correction would have
    // to be made in the interface, here and in callers together.
    std::shared_ptr<rt::Collection> ObterColecaoPeriodoGrupoApresentao(std::shared_ptr<cDPMetaVendasCota>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterMetaVendasPeriodoPorItem(std::string&, int32_t&) override { return {}; }
    std::shared_ptr<cDPRetorno> CalcularMetaPorGrupoApresentacao(int32_t&) override { return {}; }
};

// Takes the same cDPMovimentacaoConsumo pointer for inserting, deleting and listing items. The
// member names mix capital and small initials, as in Inserir and obtenhaItensConsumo, and the mix
// must be retained because names are matched by case.
template <>
class Falso<cIMapMovimentacaoConsumo> : public cIMapMovimentacaoConsumo {
public:
    static constexpr const char* Nome = "cIMapMovimentacaoConsumo";
    bool Inserir(std::shared_ptr<cDPMovimentacaoConsumo>&) override { return {}; }
    bool Excluir(std::shared_ptr<cDPMovimentacaoConsumo>&) override { return {}; }
    void preencheComboPesquisaMovimento(std::shared_ptr<cColecaoMetaDados>&,
                                        std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    std::shared_ptr<rt::Collection> obtenhaMovimentoConsumo(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    std::shared_ptr<rt::Collection> obtenhaItensConsumo(std::shared_ptr<cDPMovimentacaoConsumo>&) override {
        return {};
    }
};

// Postings are identified by three references: a number, an ETipoMovimento and an int16_t. Reading
// and deleting use that triple, while inserting and altering take the posting object plus the
// int16_t. The two variants have different parameter types, so a wrong name with a right triple is
// refused.
template <>
class Falso<cIMapMovimentacaoContabil> : public cIMapMovimentacaoContabil {
public:
    static constexpr const char* Nome = "cIMapMovimentacaoContabil";
    std::shared_ptr<cDPRetorno> InserirMovimentacaoContabil(std::shared_ptr<cDPMovimentoContabil>&, int16_t&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> AlterarMovimentacaoContabil(std::shared_ptr<cDPMovimentoContabil>&, int16_t&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> ExcluirMovimentacaoContabil(int32_t&, ETipoMovimento&, int16_t&) override { return {}; }
    std::shared_ptr<cDPMovimentoContabil> ObterMovimentacaoContabil(int32_t&, ETipoMovimento&, int16_t&) override {
        return {};
    }
    // Receives a database connection and drops it: the pointer is not copied, so the reference
    // count stays as it was and the connection's lifetime remains with the caller. Later calls on
    // this double do not depend on it, and may come before it or without it.
    void DefinirConexaoAtiva(std::shared_ptr<ado::Connection>&) override {}
    bool VerificarUtilizacaoContabil() override { return {}; }
};

// Amounts come back as rt::Currency or rt::Variant, rows through collection references with a
// bool. The results are not derived from one another here: an opening balance, a day's movement
// and a total each come from their own empty braces.
template <>
class Falso<cIMapMovimentoCaixaDiario> : public cIMapMovimentoCaixaDiario {
public:
    static constexpr const char* Nome = "cIMapMovimentoCaixaDiario";
    rt::Currency ObtenhaSaldoAnterior(rt::Date&, std::shared_ptr<cCondicao>&) override { return {}; }
    bool ObtenhaMovimentoCaixaDiario(int32_t, std::shared_ptr<rt::Collection>&,
                                     RefOpcional<std::shared_ptr<cCondicao>>) override {
        return {};
    }
    bool ObtenhaMovimentoRelatorio(const std::shared_ptr<dtoRelatorioCaixaDiario>&, std::shared_ptr<rt::Collection>&,
                                   RefOpcional<bool>) override {
        return {};
    }
    bool ObtenhaMovimentoRelatorioPorPeriodo(const std::shared_ptr<dtoRelatorioCaixaDiario>&,
                                             std::shared_ptr<rt::Collection>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterCaixas(rt::Date&, rt::Date&) override { return {}; }
    // The std::vector<int32_t>& is neither read nor emptied, so a list of 4 identifiers still has
    // 4 afterwards. The two flags and the int16_t before it are references too, which means a call
    // needs a variable for each of its six arguments.
    rt::Currency ObtenhaValorCaixa(std::shared_ptr<dtoRelatorioCaixaDiario>&, bool&, bool&, int16_t&,
                                   std::vector<int32_t>&, std::shared_ptr<cCondicao>&) override {
        return {};
    }
    std::string ObtenhaDescricaoEspecie(int16_t&, int16_t&) override { return {}; }
    bool ObtenhaMovimentoCaixaDiarioPorEspecie(std::shared_ptr<rt::Collection>&, std::shared_ptr<cCondicao>&) override {
        return {};
    }
    // This query and ObterTotalGeral give variants for the same report dto. A consumer that
    // converts them to numbers depends on how a default-built rt::Variant converts, so set
    // definite values in an override before checking sums.
    rt::Variant ObterVendasPrazo(std::shared_ptr<dtoRelatorioCaixaDiario>&) override { return {}; }
    rt::Variant ObterTotalGeral(std::shared_ptr<dtoRelatorioCaixaDiario>&) override { return {}; }
};

// ObterMovimentoCaixaGeral both takes and returns a collection pointer. The input is kept and the
// output is null, so writing the result over the input variable discards the caller's collection
// if no one else owns it.
template <>
class Falso<cIMapMovimentoCaixaGeral> : public cIMapMovimentoCaixaGeral {
public:
    static constexpr const char* Nome = "cIMapMovimentoCaixaGeral";
    std::shared_ptr<rt::Collection> ObterMovimentoCaixaGeral(std::shared_ptr<rt::Collection>&) override { return {}; }
    rt::Currency ObterSaldoInicialPortador(int32_t&, int32_t&, int32_t&, std::string&) override { return {}; }
};

// Commission movements can be deleted through two members that each take an int32_t&, one for a
// participant entry and one by sale. The types do not distinguish the two kinds of number, so only
// the name protects a caller from deleting by the wrong key.
template <>
class Falso<cIMapMovimentoComissao> : public cIMapMovimentoComissao {
public:
    static constexpr const char* Nome = "cIMapMovimentoComissao";
    std::shared_ptr<cDPRetorno> SalvarMovimentoComissao(std::shared_ptr<cDPMovimentoComissao>&) override { return {}; }
    std::shared_ptr<cDPRetorno> SalvarMovimentoComissaoParticipante(std::shared_ptr<rt::Collection>&,
                                                                    int32_t&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterComissaoVendas(std::shared_ptr<rt::Collection>&) override { return {}; }
    std::shared_ptr<cDPRetorno> ExcluirMovComissaoParticipante(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterRelatorioComissao(std::shared_ptr<dtoRelComissaoParticipante>&) override {
        return {};
    }
    std::shared_ptr<cDPMovimentoComissao> ObterDPMovComissaoVendas(int32_t&) override { return {}; }
    std::shared_ptr<cDPRetorno> ExcluirMovimentoComissaoPeloIdVenda(int32_t&) override { return {}; }
    // Takes the same dtoRelComissaoParticipante as the report query and the file query in this
    // class. One filter object can thus serve the three in turn, as none of them alters it here;
    // each returns null independently.
    std::shared_ptr<rt::Collection> ObterVendasNaoComissionadas(std::shared_ptr<dtoRelComissaoParticipante>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterDadosVendasComissaoParaArquivo(
        std::shared_ptr<dtoRelComissaoParticipante>&) override {
        return {};
    }
};

// Eight parameters: three strings, two double quantities by reference, an integer by value and two
// optional wrappers. With quantities of 2.0 and 5.0 the answer is false, and with 5.0 and 2.0 it
// is false too, because the double does not compare them.
template <>
class Falso<cIMapMovimentoConsignacao> : public cIMapMovimentoConsignacao {
public:
    static constexpr const char* Nome = "cIMapMovimentoConsignacao";
    bool ValidaQuantidadeConsignacao(std::string&, std::string&, std::string&, double&, double&, int32_t,
                                     RefOpcional<bool>, RefOpcional<uint8_t>) override {
        return {};
    }
};

// MontaConsultaAnaliseCompras takes a dtoTelaAnaliseCompras, as do members with the same name or
// dto in the product and order doubles. Each belongs to its own interface, so a purchase analysis
// that consults several of them needs several doubles, and the shared dto passes through them
// unchanged.
template <>
class Falso<cIMapMovimentoEntradas> : public cIMapMovimentoEntradas {
public:
    static constexpr const char* Nome = "cIMapMovimentoEntradas";
    bool MontaConsultaAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>&) override { return {}; }
    bool ObtemRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterMovimentoNotaFiscalEntrada(std::shared_ptr<dtoRelatorioEntrada>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterMovimentoNotaFiscalEntradaItens(int32_t&) override { return {}; }
};

// Five movement queries have nearly the same shape: an integer by value, a collection reference
// and an optional condition. The first two, for adjusted and returned sales, carry one more
// RefOpcional<bool>. The collection pointer is not created or replaced, so a null collection
// remains null next to the false result.
template <>
class Falso<cIMapMovimentoSaidas> : public cIMapMovimentoSaidas {
public:
    static constexpr const char* Nome = "cIMapMovimentoSaidas";
    bool RetornaValorVendaMesAno(std::shared_ptr<dtoTelaAnaliseCompras>&) override { return {}; }
    bool ObtenhaMovimentoAjusteVendas(int32_t, std::shared_ptr<rt::Collection>&,
                                      RefOpcional<std::shared_ptr<cCondicao>>, RefOpcional<bool>) override {
        return {};
    }
    bool ObtenhaMovimentoDevolvidasVendas(int32_t, std::shared_ptr<rt::Collection>&,
                                          RefOpcional<std::shared_ptr<cCondicao>>, RefOpcional<bool>) override {
        return {};
    }
    bool ObtenhaMovimentoDenegadasVendas(int32_t, std::shared_ptr<rt::Collection>&,
                                         RefOpcional<std::shared_ptr<cCondicao>>) override {
        return {};
    }
    bool ObtenhaMovimentoCanceladasVendas(int32_t, std::shared_ptr<rt::Collection>&,
                                          RefOpcional<std::shared_ptr<cCondicao>>) override {
        return {};
    }
    bool ObtenhaMovimentoSaidaVendas(int32_t, std::shared_ptr<rt::Collection>&,
                                     RefOpcional<std::shared_ptr<cCondicao>>) override {
        return {};
    }
    // Both note searches take the integer by value and return a string. If a consumer inserts that
    // string into a larger query, the empty result has to be handled, since it leaves nothing
    // between the surrounding parts of the text.
    std::string BuscaNotasDevolvidas(int32_t) override { return {}; }
    std::string BuscaNotasDevolvidasComVendedor(int32_t) override { return {}; }
    bool ObtenhaDadosRelatorioProtege(std::shared_ptr<rt::Collection>&, const std::shared_ptr<cCondicao>&) override {
        return {};
    }
    rt::Variant ObtemDadosListagemNotasEmitidas(std::shared_ptr<dtoTelaListMovSaidas>&) override { return {}; }
    void PreencheCBORelPisCofins(std::shared_ptr<cColecaoMetaDados>&,
                                 std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool ObtemRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>&) override { return {}; }
    bool ObtemDadosRelVendaComissao(std::shared_ptr<dtoRelVendasComissao>&) override { return {}; }
    // False stands for no pending documents if the caller follows the name. Code that blocks an
    // operation while documents are pending therefore proceeds under this double, unlike code
    // elsewhere that needs a true answer in order to go on.
    bool ExisteDocumentosPendentesEmContingenciaOffLine(int32_t&) override { return {}; }
};

// Create, edit and delete take the full cDPNCM object, lookups take a number or a text. Editar
// does not depend on an earlier ObterRegistro in this double, so a test may call it with an object
// it built itself.
template <>
class Falso<cIMapNCM> : public cIMapNCM {
public:
    static constexpr const char* Nome = "cIMapNCM";
    std::shared_ptr<cDPRetorno> Excluir(std::shared_ptr<cDPNCM>&) override { return {}; }
    std::shared_ptr<cDPRetorno> Criar(std::shared_ptr<cDPNCM>&) override { return {}; }
    std::shared_ptr<cDPRetorno> Editar(std::shared_ptr<cDPNCM>&) override { return {}; }
    std::shared_ptr<cDPNCM> ObterRegistro(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObtenhaNCM(std::string&, std::string&, int32_t&) override { return {}; }
    std::shared_ptr<cDPNCM> BuscaRegistroPorNCM(std::string&) override { return {}; }
    // Returns 0.0 for every code, so a product priced at 200.0 gets a tax of 200.0 * 0.0 = 0.0 if
    // the value is used as a rate, and an addition of 0.0 if it is used as an amount. Either way
    // the consumer's total stays as it was.
    double ObtenhaValorImposto(std::string&, int16_t&, std::string&) override { return {}; }
};

// Covers note records, templates and mail settings in one interface. Inserting and altering notes
// answers bool, the lookups null, and the number and status lookups 0. A note inserted here is
// therefore not found by any later query on the same object.
template <>
class Falso<cIMapNFSe> : public cIMapNFSe {
public:
    static constexpr const char* Nome = "cIMapNFSe";
    // A result of 0 is all that a caller gets, whether the key exists or not; the int32_t cannot
    // express a missing note separately. ObterStatus has the same limit, so a test for a
    // particular status must override it with that status number.
    int32_t ObterNumeroNota(int32_t&) override { return {}; }
    int32_t ObterStatus(int32_t&) override { return {}; }
    std::shared_ptr<cDPEmissaoNFSe> Obter(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterClientes(std::string&, std::string&, std::string&) override { return {}; }
    // Six arguments, the last three optional wrappers: two around rt::Variant and one around
    // std::string. BemImobilizado and CNAE have a member of this name with just the three strings,
    // so their overrides cannot be copied here.
    std::shared_ptr<rt::Collection> ObterRegistros(std::string&, std::string&, std::string&, RefOpcional<rt::Variant>,
                                                   RefOpcional<rt::Variant>, RefOpcional<std::string>) override {
        return {};
    }
    std::shared_ptr<cDPEmissaoNFSe> ObterDPTomador(int32_t&) override { return {}; }
    // The standard template and the client template use the same cDPTemplateNFSe type, while the
    // mail template has a type of its own. Only the mail one is thus protected by the compiler
    // against being stored through the wrong member.
    bool InserirAlterarTemplatePadrao(std::shared_ptr<cDPTemplateNFSe>&) override { return {}; }
    bool InserirAlterarTemplateEmail(std::shared_ptr<cDPTemplateEmail>&) override { return {}; }
    bool InserirAlterarTemplateCliente(std::shared_ptr<cDPTemplateNFSe>&) override { return {}; }
    std::shared_ptr<cDPTemplateNFSe> ObterTemplatePadrao() override { return {}; }
    std::shared_ptr<cDPTemplateEmail> ObterTemplateEmail() override { return {}; }
    std::shared_ptr<cDPEmailNFSe> ObterConfiguracaoEmail(int32_t&, int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterNotasEmitidas(std::string&, std::string&, int32_t&) override { return {}; }
    bool InserirNFSe(std::shared_ptr<cDPEmissaoNFSe>&) override { return {}; }
    bool AlterarNFSe(std::shared_ptr<cDPEmissaoNFSe>&) override { return {}; }
};

// Saves through a cDPRetorno pointer and reads one country by key. After Salvar, ObterPais still
// gives null for the same key, so a consumer that reloads after saving has to cope with the
// missing object.
template <>
class Falso<cIMapPais> : public cIMapPais {
public:
    static constexpr const char* Nome = "cIMapPais";
    std::shared_ptr<cDPRetorno> Salvar(std::shared_ptr<cDPPais>&) override { return {}; }
    std::shared_ptr<cDPPais> ObterPais(int32_t&) override { return {}; }
};

// The parameter type is spelled cDPParamEtiqueaZebra, and the spelling has to match the declared
// type. The member name speaks of fetching everything, yet a single object goes in and comes back
// unaltered with a false result.
template <>
class Falso<cIMapParametroImpressoraZebra> : public cIMapParametroImpressoraZebra {
public:
    static constexpr const char* Nome = "cIMapParametroImpressoraZebra";
    bool ObtenhaTodos(std::shared_ptr<cDPParamEtiqueaZebra>&) override { return {}; }
};

// The access answer is false for every user and option, and the std::string& that could carry an
// explanation is left as it was. A consumer that shows this text on refusal shows whatever it had
// placed there before the call.
template <>
class Falso<cIMapParametrosAcesso> : public cIMapParametrosAcesso {
public:
    static constexpr const char* Nome = "cIMapParametrosAcesso";
    bool VerificaAcesso(int32_t, uint8_t, std::string&) override { return {}; }
};

// Parameters attached to a movement are written, read and deleted through the movement object.
// Deletion takes it as a const reference and the other two as a plain one, so a consumer holding a
// const pointer variable can call just the deletion.
template <>
class Falso<cIMapParametrosCalculo> : public cIMapParametrosCalculo {
public:
    static constexpr const char* Nome = "cIMapParametrosCalculo";
    bool ExcluirRelMovimentacao(const std::shared_ptr<cDPMovimentacao>&) override { return {}; }
    rt::Variant PersisteDadosRelacMovimentacao(std::shared_ptr<cDPMovimentacao>&, bool) override { return {}; }
    bool ObtemDadosParamRelMovimentacao(std::shared_ptr<cDPMovimentacao>&) override { return {}; }
    bool ObtemDadosParamCalculo(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
};

// One lookup by integer key, with a null result. As the key is a reference, a caller that uses a
// fixed number must first store it in a variable.
template <>
class Falso<cIMapParametrosMDB> : public cIMapParametrosMDB {
public:
    static constexpr const char* Nome = "cIMapParametrosMDB";
    std::shared_ptr<cDPParametrosMDB> ObterParametros(int32_t&) override { return {}; }
};

// Offers system parameters in three ways: into a collection, as a returned object and into a
// supplied object. Code that uses ObterParametrosSistema without a null test dereferences null,
// while PreencheDPParametrosSistema leaves a supplied object with the values the test gave it,
// which makes the latter the easier one to set up.
template <>
class Falso<cIMapParametrosSistema> : public cIMapParametrosSistema {
public:
    static constexpr const char* Nome = "cIMapParametrosSistema";
    bool ObtemDadosParametrosSistema(int32_t, std::shared_ptr<rt::Collection>&) override { return {}; }
    std::shared_ptr<cDPParametrosSistema> ObterParametrosSistema() override { return {}; }
    bool PreencheDPParametrosSistema(std::shared_ptr<cDPParametrosSistema>&) override { return {}; }
};

// Reading takes a replaceable pointer, deleting and persisting a const one. A participant object
// can therefore be loaded, saved and removed with one named variable, and remains the same object
// with the same fields throughout.
template <>
class Falso<cIMapParticipantesVenda> : public cIMapParticipantesVenda {
public:
    static constexpr const char* Nome = "cIMapParticipantesVenda";
    bool ObtemParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>&) override { return {}; }
    bool Excluir(const std::shared_ptr<cDPParticipantesVenda>&) override { return {}; }
    bool PersisteDadosnaTabela(const std::shared_ptr<cDPParticipantesVenda>&) override { return {}; }
};

// Members for single orders use cDPPedidoCompra, members for screens and reports use their own
// dtos. SalvarPedidoCompra has a bool& that stays as supplied, so a consumer that uses it to tell
// a new order from an existing one decides on its own initial value.
template <>
class Falso<cIMapPedidoCompra> : public cIMapPedidoCompra {
public:
    static constexpr const char* Nome = "cIMapPedidoCompra";
    bool SalvarPedidoCompra(const std::shared_ptr<cDPPedidoCompra>&, bool&) override { return {}; }
    bool ExcluirPedidoCompra(const std::shared_ptr<cDPPedidoCompra>&) override { return {}; }
    bool ObtemPedidoCompra(std::shared_ptr<cDPPedidoCompra>&) override { return {}; }
    bool ObtemPedidoCompraEmAberto(std::shared_ptr<dtoTelaAnaliseCompras>&) override { return {}; }
    void PreencheComboPesquisaPadrao(std::shared_ptr<cColecaoMetaDados>&,
                                     std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool MontaConsultaTelaManutencao(std::shared_ptr<dtoTelaManutencaoPedidosCompras>&) override { return {}; }
    // The summary and the detailed report share the dtoTelaRelPedidosCompra type and signature, so
    // the choice between them rests on the name alone. With this double, both leave the dto
    // without report rows of their own.
    bool ObtemRelSinteticoPedidoCompra(std::shared_ptr<dtoTelaRelPedidosCompra>&) override { return {}; }
    bool ObtemRelPedidoCompraAnalitico(std::shared_ptr<dtoTelaRelPedidosCompra>&) override { return {}; }
    bool AlteraStatusPedido(std::shared_ptr<cDPPedidoCompra>&) override { return {}; }
    std::string ObterEmailsFornecedor(std::string&) override { return {}; }
};

// Serves employees, suppliers, manufacturers and carriers, each with a search, a combo filler and
// a PreencheDP member. The shapes are not identical: the employee search has an extra const
// string, and PreencheDPFuncionario lacks the bool found in the other three.
template <>
class Falso<cIMapPessoa> : public cIMapPessoa {
public:
    static constexpr const char* Nome = "cIMapPessoa";
    bool ObtemDadosFuncionario(std::shared_ptr<dtoTelasConsulta>&, const std::string&) override { return {}; }
    void PreencheComboPesquisaFuncionario(std::shared_ptr<cColecaoMetaDados>&,
                                          std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool ObtemDadosFornecedor(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    bool ObtemDadosFabricante(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    void PreencheComboPesquisaFornecedor(std::shared_ptr<cColecaoMetaDados>&,
                                         std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    void PreencheComboPesquisaFabricante(std::shared_ptr<cColecaoMetaDados>&,
                                         std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool PreencheDPFornecedor(std::shared_ptr<cDPfornecedor>&, bool) override { return {}; }
    bool PreencheDPFuncionario(std::shared_ptr<cDPFuncionario>&) override { return {}; }
    bool PreencheDPFabricante(std::shared_ptr<cDPFabricante>&, bool) override { return {}; }
    void PreencheComboPesquisaTransportadora(std::shared_ptr<cColecaoMetaDados>&,
                                             std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    // The double of cIMapTransportadora declares this member with the same name and parameters. A
    // consumer may use either interface to search carriers, and a test has to override the member
    // in the double that is really passed in.
    bool ObtemDadosTransportadora(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    bool PreencheDPTransportadora(std::shared_ptr<cDPTransportadora>&, bool) override { return {}; }
    // Accepts an rt::ObjectPtr&, a generic object handle, so the signature does not say which
    // concrete type is expected, and a wrong object is not noticed at compile time. The double
    // does not inspect it and gives back null.
    std::shared_ptr<cDPPessoa> SalvarCadastroPessoaSimplificado(rt::ObjectPtr&) override { return {}; }
};

// Combines account search with lookups for standard accounts, cost centres and people. Strings and
// pointers come back empty or null and BuscaQuantPlanoConta gives 0, so a consumer that demands at
// least one account stops, while one that reads an account directly needs its null test.
template <>
class Falso<cIMapPlanoContas> : public cIMapPlanoContas {
public:
    static constexpr const char* Nome = "cIMapPlanoContas";
    // Five references of mixed types, among them two neighbouring strings. The bool& in front is
    // an argument, not the result: it keeps its value while the function itself returns false, so
    // the two can disagree.
    bool VerificaContasContabilFinanceiro(bool&, int32_t&, std::string&, std::string&, int32_t&) override { return {}; }
    bool ObtemDadosPlanoContas(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    int32_t BuscaQuantPlanoConta() override { return {}; }
    void PreencheComboPesquisaPlanoConta(std::shared_ptr<cColecaoMetaDados>&,
                                         std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool InserirContaContabil(std::shared_ptr<cDPContaContabil>&, int16_t&) override { return {}; }
    // Takes an optional integer after the account text. ObterContasPadrao in this class has no
    // parameters at all, while the member of that name in the billing form double takes an
    // int16_t& and an optional integer; both return the same cDPContasPadrao type.
    std::shared_ptr<cDPContaContabil> ObterContaContabil(std::string&, RefOpcional<int32_t>) override { return {}; }
    std::shared_ptr<cDPCentroCusto> ObterCentroCusto(int32_t&) override { return {}; }
    std::shared_ptr<cDPContasPadrao> ObterContasPadrao() override { return {}; }
    std::shared_ptr<cDPContaContabil> ObterContaPadraoCadastroPessoa(eTipoDefinicaoPessoa&) override { return {}; }
    std::string ObterContaContabilFuncionario(std::string&, int16_t&) override { return {}; }
};

// Five of the queries take the same filter type and return a collection, so one filter can feed
// them in sequence. Their shared signature also means that suppliers, brands and groups can be
// confused at the call without any compile error. The company lookup stands apart with its integer
// key.
template <>
class Falso<cIMapPrevisaoInsumo> : public cIMapPrevisaoInsumo {
public:
    static constexpr const char* Nome = "cIMapPrevisaoInsumo";
    std::shared_ptr<rt::Collection> ObterPrevisaoInsumos(std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterProdutos(std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterFornecedores(std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterMarcas(std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterGrupos(std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>&) override {
        return {};
    }
    std::shared_ptr<cDPEmpresas> ObterDadosEmpresa(int32_t&) override { return {}; }
};

// Gathers purchase analysis, search, bulk updates and curve calculation on products. The
// MontaConsulta members work by filling the dto they receive; here the dto is untouched, so a
// consumer that reads a result from it after a false answer reads its own input.
template <>
class Falso<cIMapProduto> : public cIMapProduto {
public:
    static constexpr const char* Nome = "cIMapProduto";
    bool MontaConsultaTributacaoProduto(std::shared_ptr<dtoTelaAlteraGrupoTribProduto>&,
                                        const std::shared_ptr<cCondicao>&) override {
        return {};
    }
    bool MontaConsultaAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>&) override { return {}; }
    bool MontaConsultaFiltrosAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>&) override { return {}; }
    bool Salvar(std::shared_ptr<rt::Collection>&, bool, bool) override { return {}; }
    bool ObtemDadosProduto(std::shared_ptr<dtoTelasConsulta>&,
                           const std::shared_ptr<dtoTelaConsultaProdutos>&) override {
        return {};
    }
    void PreencheComboPesquisaProduto(std::shared_ptr<cColecaoMetaDados>&,
                                      std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool MontaConsultaRelPedidosCompras(std::shared_ptr<dtoTelaRelPedidosCompra>&) override { return {}; }
    bool MontaConsultaSugestaoComprasGiro(std::shared_ptr<dtoTelaCalcSugestaoCompras>&) override { return {}; }
    void RetornaDadosProgressBar(int32_t&, int32_t&, std::string&) override {}
    // Returns a shared_ptr to an ado::Recordset, and the null result is neither an open nor an
    // empty recordset. Asking it whether it is at its end would dereference null, so the pointer
    // check has to come before the end-of-records check.
    std::shared_ptr<ado::Recordset> ValidaBloqueioEmbalagem(const std::string&) override { return {}; }
    void PreencheComboPesquisaAnaliseCompras(std::shared_ptr<cColecaoMetaDados>&,
                                             std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    int32_t ObtemTotalProdutosCadastrados(int16_t&) override { return {}; }
    // Takes the collection and the dto as const pointer references, and so does
    // AtualizaProdutosBalancaAutomatica. The product objects inside are still modifiable through
    // them, but this double leaves their active state as it was.
    bool AtualizaAtivacaoInativacaoProdutos(const std::shared_ptr<rt::Collection>&,
                                            const std::shared_ptr<dtoTelaConsultaProdutos>&) override {
        return {};
    }
    // Reports that movement is not blocked, if read by its name, so sales and stock steps guarded
    // by this check continue. Since the parameter is a const string reference, a product code can
    // be written straight into the call.
    bool VerificaBloqueioMovimentacao(const std::string&) override { return {}; }
    void PreencheComboCurvaABCD(std::shared_ptr<cColecaoMetaDados>&,
                                std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    bool IniciaCalculoCurvaABC(std::shared_ptr<dtoTelaRelCurvaABCD>&) override { return {}; }
    std::shared_ptr<cDPProduto> obtemProdutoConsumo(std::string&) override { return {}; }
    std::shared_ptr<cDPProduto> ObterInformacoesProduto(std::string&) override { return {}; }
    std::shared_ptr<rt::Collection> obtenhaListagemProdutos(std::shared_ptr<dtoListProduto>&) override { return {}; }
    bool AtualizaProdutosBalancaAutomatica(const std::shared_ptr<rt::Collection>&,
                                           const std::shared_ptr<dtoTelaConsultaProdutos>&) override {
        return {};
    }
    // The only trace of this call would be its variant, which is default-built and does not
    // reflect the three strings. A test that must know which product was marked should capture the
    // first argument in an override.
    rt::Variant MarcarProdutoComoAlterado(std::string&, std::string&, std::string&) override { return {}; }
};

// Tax properties are looked up by two integers plus a flag, an optional condition and a raw bool*.
// Removal exists in two versions with the same arguments: Excluir returns void, EfetuarExclusao a
// bool. Only the second can tell a consumer how it went, and here it says false.
template <>
class Falso<cIMapPropTributacao> : public cIMapPropTributacao {
public:
    static constexpr const char* Nome = "cIMapPropTributacao";
    bool BuscaDadosPropTributacao(int32_t&, int32_t&, bool&, std::shared_ptr<rt::Collection>&,
                                  RefOpcional<std::shared_ptr<cCondicao>>, bool*) override {
        return {};
    }
    // Forty-one parameters, the longest list here. The first 27 are references apart from the
    // second; then come values, three more string references, a bool and five raw pointers. Long
    // runs of rt::Currency& and std::string& hide swapped arguments from the compiler, so change
    // this list in step with the interface, one position at a time. The pointers are not
    // dereferenced here and may be null.
    bool PreencheObjeto(std::shared_ptr<rt::Collection>&, int32_t, int32_t&, int16_t&, int16_t&, std::string&, int16_t&,
                        std::string&, std::string&, rt::Currency&, rt::Currency&, rt::Currency&, rt::Currency&,
                        rt::Currency&, uint8_t&, uint8_t&, std::string&, std::string&, rt::Currency&, std::string&,
                        rt::Currency&, int16_t&, std::string&, std::string&, std::string&, int16_t&, int16_t, int16_t,
                        uint8_t, int16_t, rt::Currency, rt::Currency, std::string&, std::string&, std::string&, bool,
                        double*, double*, bool*, rt::Currency*, int16_t*) override {
        return {};
    }
    // Returns void although deletion members elsewhere in this header report a bool or a
    // cDPRetorno pointer. A condition such as if (Excluir(...)) does not compile for this
    // interface.
    void Excluir(int32_t&, int32_t&, std::string&) override {}
    bool EfetuarExclusao(int32_t&, int32_t&, std::string&) override { return {}; }
    bool Salvar(std::shared_ptr<rt::Collection>&, bool&, int32_t&, bool&) override { return {}; }
    bool BuscaCodigoCFOPAgrupado(std::shared_ptr<rt::Collection>&, std::shared_ptr<cCondicao>&) override {
        return {};
    }
    bool ObtemPropTributacaoPorFormaFaturamento(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
};

// Uses the same cDPFiltrosEstoque filter as the stock position report that follows, and also
// returns a collection. The two interfaces stay separate types, so a double of one cannot be
// passed where the other is expected.
template <>
class Falso<cIMapRelatorioEstoqueFinanceiro> : public cIMapRelatorioEstoqueFinanceiro {
public:
    static constexpr const char* Nome = "cIMapRelatorioEstoqueFinanceiro";
    std::shared_ptr<rt::Collection> ObterItensEstoqueFinanceiro(std::shared_ptr<cDPFiltrosEstoque>&) override {
        return {};
    }
};

// The null collection stands for no report object, which is a different case from a report with no
// lines. A consumer that prints an empty page for zero items must decide separately what to do
// here.
template <>
class Falso<cIMapRelatorioPosicaoEstoque> : public cIMapRelatorioPosicaoEstoque {
public:
    static constexpr const char* Nome = "cIMapRelatorioPosicaoEstoque";
    std::shared_ptr<rt::Collection> ObterItensPosicaoEstoque(std::shared_ptr<cDPFiltrosEstoque>&) override {
        return {};
    }
};

// Returns a single composition object rather than a collection. The two inputs have different
// pointer types and cannot be exchanged; the company object is passed by plain reference but keeps
// its identity and contents.
template <>
class Falso<cIMapRelatoriosComposicaoProduto> : public cIMapRelatoriosComposicaoProduto {
public:
    static constexpr const char* Nome = "cIMapRelatoriosComposicaoProduto";
    std::shared_ptr<cDPComposicaoProducao> ObterRelatorioComposicaoProduto(std::shared_ptr<cDPComposicaoDados>&,
                                                                           std::shared_ptr<cDPEmpresas>&) override {
        return {};
    }
};

// Fetches a purchase by key. The report display double has ImprimirEntradaMercadoria with the same
// int32_t& parameter, but no call leads from there to this mapper in the doubles.
template <>
class Falso<cIMapRelatoriosCompra> : public cIMapRelatoriosCompra {
public:
    static constexpr const char* Nome = "cIMapRelatoriosCompra";
    std::shared_ptr<cDPCompra> ObterEntradaMercadoria(int32_t&) override { return {}; }
};

// The detailed and the summarised query share filter type, result type and null answer. The names
// are the one thing that separates them, so a test that checks which was chosen must override
// both.
template <>
class Falso<cIMapRelatoriosEnderecoEstoque> : public cIMapRelatoriosEnderecoEstoque {
public:
    static constexpr const char* Nome = "cIMapRelatoriosEnderecoEstoque";
    std::shared_ptr<rt::Collection> ObterMovimentacoesAnalitico(std::shared_ptr<cDPFiltrosEnderecoEstoque>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterMovimentacoesSintetico(std::shared_ptr<cDPFiltrosEnderecoEstoque>&) override {
        return {};
    }
};

// Its filter type is cDPFiltrosEntradasFunRural, the same one that the FunRural interface uses
// below, despite the different report. An edit to that filter class touches both interfaces. The
// second member returns a collection as well, not a file or a path.
template <>
class Falso<cIMapRelatoriosEntradasDIFAL> : public cIMapRelatoriosEntradasDIFAL {
public:
    static constexpr const char* Nome = "cIMapRelatoriosEntradasDIFAL";
    std::shared_ptr<rt::Collection> ObterEntradasDIFAL(std::shared_ptr<cDPFiltrosEntradasFunRural>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterExcelDIFAL(std::shared_ptr<cDPFiltrosEntradasFunRural>&) override {
        return {};
    }
};

// Has one query where the DIFAL double has two. With the filter type in common, the same filter
// object can be given to both doubles in a test.
template <>
class Falso<cIMapRelatoriosEntradasFunRural> : public cIMapRelatoriosEntradasFunRural {
public:
    static constexpr const char* Nome = "cIMapRelatoriosEntradasFunRural";
    std::shared_ptr<rt::Collection> ObterEntradasFunRural(std::shared_ptr<cDPFiltrosEntradasFunRural>&) override {
        return {};
    }
};

// The detailed query has nine parameters and the plain one eight: it adds one std::string& before
// the company. Because the company has its own type, using one list for the other member is
// refused by the compiler. The strings on each side of the company, however, can be reordered
// among themselves unnoticed.
template <>
class Falso<cIMapRelatoriosEstoquePorGrade> : public cIMapRelatoriosEstoquePorGrade {
public:
    static constexpr const char* Nome = "cIMapRelatoriosEstoquePorGrade";
    std::shared_ptr<cDPEstoqueGrade> ObterRelatorioEstoquePorGrade(rt::Date&, std::string&, std::string&,
                                                                   std::shared_ptr<cDPEmpresas>&, std::string&,
                                                                   std::string&, std::string&,
                                                                   std::shared_ptr<rt::Collection>&) override {
        return {};
    }
    std::shared_ptr<cDPEstoqueGrade> ObterRelatorioAnaliticoEstoquePorGrade(rt::Date&, std::string&, std::string&,
                                                                            std::string&, std::shared_ptr<cDPEmpresas>&,
                                                                            std::string&, std::string&, std::string&,
                                                                            std::shared_ptr<rt::Collection>&) override {
        return {};
    }
};

// Receivable and payable reports return a cDPRelatorioFinanceiro, the report by product group a
// collection. All take a cDPConsultasFinanceiro, the filter type also used by
// ObterCadastrosFinanceiro in the registration query double.
template <>
class Falso<cIMapRelatoriosFinanceiro> : public cIMapRelatoriosFinanceiro {
public:
    static constexpr const char* Nome = "cIMapRelatoriosFinanceiro";
    std::shared_ptr<cDPRelatorioFinanceiro> ObterRelatorioFinanceiroReceber(
        std::shared_ptr<cDPConsultasFinanceiro>&) override {
        return {};
    }
    std::shared_ptr<cDPRelatorioFinanceiro> ObterRelatorioFinanceiroPagar(
        std::shared_ptr<cDPConsultasFinanceiro>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterRelatorioFinanceiroPorGrupoProdutos(
        std::shared_ptr<cDPConsultasFinanceiro>&) override {
        return {};
    }
};

// Three list members without arguments sit beside portfolio queries that share the filter
// cDPFiltrosFluxoCaixaAnalitico. The weekly and daily queries additionally take a double&, which
// is not updated: a running balance of 100.0 is still 100.0 after either call, so chained periods
// all start from the same figure.
template <>
class Falso<cIMapRelatoriosFluxoCaixa> : public cIMapRelatoriosFluxoCaixa {
public:
    static constexpr const char* Nome = "cIMapRelatoriosFluxoCaixa";
    std::shared_ptr<rt::Collection> ObterPortadores() override { return {}; }
    std::shared_ptr<rt::Collection> ObterTiposDocumentosReceber() override { return {}; }
    std::shared_ptr<rt::Collection> ObterTiposDocumentosPagar() override { return {}; }
    std::shared_ptr<cDPSaldoPortadores> ObterSaldosPortadores(int32_t&, std::shared_ptr<rt::Collection>&,
                                                              std::string&) override {
        return {};
    }
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterRegistrosSemanal(std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&,
                                                                       double&) override {
        return {};
    }
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterRegistrosDiario(std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&,
                                                                      double&) override {
        return {};
    }
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraReceber(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&) override {
        return {};
    }
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraPagar(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterPrevisoes(std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&) override {
        return {};
    }
    // Retroactive versions of the receivable and payable portfolio queries, with the same filter
    // and result type as the current ones. Four members can therefore stand in for one another as
    // far as the compiler sees, and four nulls give a test no hint which was used.
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraReceberRetroativa(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&) override {
        return {};
    }
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraPagarRetroativa(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&) override {
        return {};
    }
};

// Returns its report as a dto, the same dtoInventarioProduto that
// ChamaRelatorioInventarioProdutoActive in the report display double accepts. A consumer that
// passes this null result straight on does not fail in the display double, since that body does
// not look at the pointer.
template <>
class Falso<cIMapRelatoriosInventarioProduto> : public cIMapRelatoriosInventarioProduto {
public:
    static constexpr const char* Nome = "cIMapRelatoriosInventarioProduto";
    // Seventeen parameters, of which the last bool alone is by value. After the date come seven
    // uint8_t& in a row, so options are told apart by position and nothing else. A caller needs a
    // separate variable for each, and a shift by one place among them compiles.
    std::shared_ptr<dtoInventarioProduto> ObterRelatorioInventarioProduto(
        std::shared_ptr<cDPEmpresas>&, uint8_t&, std::string&, uint8_t&, rt::Date&, uint8_t&, uint8_t&, uint8_t&,
        uint8_t&, uint8_t&, uint8_t&, uint8_t&, std::string&, std::string&, uint8_t&,
        std::shared_ptr<cCondicao>&, bool) override {
        return {};
    }
};

// Supplies data objects for the production order and dispatch reports, with parameter lists equal
// to those of the printing controller double. Here failure looks like a null pointer, there like
// false, so a consumer that uses both needs two kinds of check.
template <>
class Falso<cIMapRelatoriosPedidoProducao> : public cIMapRelatoriosPedidoProducao {
public:
    static constexpr const char* Nome = "cIMapRelatoriosPedidoProducao";
    std::shared_ptr<cDPPedidoProducao> ObterRelatorioPedidoProducao(std::shared_ptr<cDPPedidoDados>&,
                                                                    std::shared_ptr<cDPEmpresas>&, int16_t&,
                                                                    int16_t&) override {
        return {};
    }
    std::shared_ptr<cDPControleExpedicao> ObterRelatorioControleExpedicao(std::string&, rt::Date&,
                                                                          std::shared_ptr<cDPEmpresas>&, int32_t&,
                                                                          int32_t&, std::string&) override {
        return {};
    }
};

// Mixes a brand list, a report per brand, a single order and a list by dimensions. The brand
// number for ObterClientesPelaMarca would normally come from an item of ObterMarcas; as that list
// is null here, a test has to supply the number itself.
template <>
class Falso<cIMapRelatoriosVenda> : public cIMapRelatoriosVenda {
public:
    static constexpr const char* Nome = "cIMapRelatoriosVenda";
    std::shared_ptr<rt::Collection> ObterMarcas(std::shared_ptr<cDPFiltrosVendas>&) override { return {}; }
    std::shared_ptr<cDPRelatorioVenda> ObterClientesPelaMarca(int32_t&, std::shared_ptr<cDPFiltrosVendas>&) override {
        return {};
    }
    // Takes an eImpressaoVenda& beside the key, so the print mode has to be held in a variable.
    // The double returns null for each mode and does not distinguish them.
    std::shared_ptr<cDPVenda> ObterPedido(int32_t&, eImpressaoVenda&) override { return {}; }
    std::shared_ptr<rt::Collection> ObterVendasAlturaLargura(std::shared_ptr<cDPFiltrosVendas>&) override { return {}; }
};

// ObterMovimento takes an int32_t& and a std::string&, the same pair that ChamaTelaResumoMovimento
// takes in the movement display double. The display version returns void, so the data itself can
// be reached through this interface alone of the two.
template <>
class Falso<cIMapResumoMovimentacao> : public cIMapResumoMovimentacao {
public:
    static constexpr const char* Nome = "cIMapResumoMovimentacao";
    std::shared_ptr<cDPResumoMovimento> ObterMovimento(int32_t&, std::string&) override { return {}; }
    std::shared_ptr<rt::Collection> ConsultarMovimentacao(std::shared_ptr<cDPConsultaMovimentacoes>&) override {
        return {};
    }
};

// Like other searches based on dtoTelasConsulta, it would hand its result over inside the dto and
// reports just a bool. A consumer that reads server settings after ignoring the false result works
// with the dto's initial contents.
template <>
class Falso<cIMapServidorEmail> : public cIMapServidorEmail {
public:
    static constexpr const char* Nome = "cIMapServidorEmail";
    bool ObtemDadosServidorEmail(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
};

// The collection pointer comes before the integer here, while several other queries put the
// integer first. The types are too different for a silent swap, but a call copied from one of
// those queries needs its arguments reordered.
template <>
class Falso<cIMapTipoDocumento> : public cIMapTipoDocumento {
public:
    static constexpr const char* Nome = "cIMapTipoDocumento";
    bool ObtenhaDados(std::shared_ptr<rt::Collection>&, int32_t) override { return {}; }
};

// Has the same layout as the NCM double: three write members on the object, a lookup by key, a
// list query and a lookup by text. That NCM double has one member more, the tax amount, so the two
// classes are similar but cannot be generated from one list of names.
template <>
class Falso<cIMapTipoServico> : public cIMapTipoServico {
public:
    static constexpr const char* Nome = "cIMapTipoServico";
    std::shared_ptr<cDPRetorno> Excluir(std::shared_ptr<cDPTipoServico>&) override { return {}; }
    std::shared_ptr<cDPRetorno> Criar(std::shared_ptr<cDPTipoServico>&) override { return {}; }
    std::shared_ptr<cDPRetorno> Editar(std::shared_ptr<cDPTipoServico>&) override { return {}; }
    std::shared_ptr<cDPTipoServico> ObterRegistro(int32_t&) override { return {}; }
    std::shared_ptr<rt::Collection> ObtenhaCodigoListaServico(std::string&, std::string&, int32_t&) override {
        return {};
    }
    std::shared_ptr<cDPTipoServico> BuscaRegistroPorCodigoListaServico(std::string&) override { return {}; }
};

// A transfer names two cDPPortador pointers one after the other. Their types are equal, so nothing
// but their order tells source from destination, and reversing them compiles. Neither the int16_t&
// nor the flag is changed here, and the outcome pointer is null.
template <>
class Falso<cIMapTransEspecieCaixa> : public cIMapTransEspecieCaixa {
public:
    static constexpr const char* Nome = "cIMapTransEspecieCaixa";
    std::shared_ptr<rt::Collection> ConsultarContasReceber(std::shared_ptr<cDPConsultaReceberPortador>&) override {
        return {};
    }
    std::shared_ptr<cDPRetorno> TransferirEspecies(std::shared_ptr<rt::Collection>&, std::shared_ptr<cDPPortador>&,
                                                   std::shared_ptr<cDPPortador>&, int16_t&, bool&) override {
        return {};
    }
};

// Finds a carrier by text, in contrast to the many lookups keyed by int32_t&. The search member
// duplicates one in the person double, while ObterTransportadora exists in this interface alone
// among the doubles here.
template <>
class Falso<cIMapTransportadora> : public cIMapTransportadora {
public:
    static constexpr const char* Nome = "cIMapTransportadora";
    bool ObtemDadosTransportadora(std::shared_ptr<dtoTelasConsulta>&) override { return {}; }
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>&,
                               std::vector<std::shared_ptr<cDPMetaDados>>&) override {}
    std::shared_ptr<cDPTransportadora> ObterTransportadora(std::string&) override { return {}; }
};

// Works on a pair of product and secondary unit. Inserir, Atualizar and ExcluirRegistro have the
// same parameters and result, so the operation is decided by name alone. The product is passed by
// const reference in two queries and by plain reference in the writing members.
template <>
class Falso<cIMapUnidadeSecundaria> : public cIMapUnidadeSecundaria {
public:
    static constexpr const char* Nome = "cIMapUnidadeSecundaria";
    // Two optional wrappers, for a text and an amount, follow the product. As the collection is
    // not filled, a consumer that goes on to select a unit from it after the call finds what it
    // held before, and a null collection is still null.
    bool ObtemUnidadeSecundaria(std::shared_ptr<rt::Collection>&, const std::shared_ptr<cDPProduto>&,
                                RefOpcional<std::string>, RefOpcional<rt::Currency>) override {
        return {};
    }
    bool Inserir(std::shared_ptr<cDPProduto>&, std::shared_ptr<cDPUnidadeSecundaria>&) override { return {}; }
    bool Atualizar(std::shared_ptr<cDPProduto>&, std::shared_ptr<cDPUnidadeSecundaria>&) override { return {}; }
    bool ObtenhaUnidadeMedida(std::shared_ptr<cDPUnidadeMedida>&) override { return {}; }
    bool ExcluirRegistro(std::shared_ptr<cDPProduto>&, std::shared_ptr<cDPUnidadeSecundaria>&) override { return {}; }
    bool obtenhaUSpeloCodBarras(std::shared_ptr<rt::Collection>&, const std::shared_ptr<cDPProduto>&,
                                std::string&) override {
        return {};
    }
    bool obtemCodigoBarras(std::shared_ptr<cDPProduto>&, std::shared_ptr<rt::Collection>&) override { return {}; }
    // False would mean that the barcode is not unique if read by the name. A consumer that
    // generates codes until this check succeeds would not come to an end under this double, so
    // override it to return true for that scenario. The bool& does not change either.
    bool verificaUnicidadeCodBarrasAutomatico(std::shared_ptr<cDPUnidadeSecundaria>&, std::shared_ptr<cDPProduto>&,
                                              bool&) override {
        return {};
    }
    std::shared_ptr<cDPUnidadeSecundaria> ObtenhaUnidadeSecundariaEspecifica(int32_t&) override { return {}; }
    std::shared_ptr<cDPUnidadeSecundaria> ObtenhaUnidadeTributavel(std::string&) override { return {}; }
};

// The full and the simplified query share filter and result types. InativarClientes answers 0,
// which fits a count of affected clients as well as a code; the double gives no hint which, so
// read the interface's users before relying on it.
template <>
class Falso<cIMapVariacaoVendas> : public cIMapVariacaoVendas {
public:
    static constexpr const char* Nome = "cIMapVariacaoVendas";
    std::shared_ptr<rt::Collection> ObterVariacaoVendas(std::shared_ptr<cDPFiltrosVariacaoVendas>&) override {
        return {};
    }
    std::shared_ptr<rt::Collection> ObterVariacaoVendasSimplificado(
        std::shared_ptr<cDPFiltrosVariacaoVendas>&) override {
        return {};
    }
    int32_t InativarClientes(std::shared_ptr<rt::Collection>&, rt::Variant&) override { return {}; }
};

// Actions on service notes mostly answer with a string, creation and editing with a cDPRetorno
// pointer, and the slip with a bool. The double neither records nor sends anything, so EmitirNota
// followed by Consultar does not show the issued note.
template <>
class Falso<cINfsePontoNet> : public cINfsePontoNet {
public:
    static constexpr const char* Nome = "cINfsePontoNet";
    // Gives an empty string for every note. If a consumer takes a non-empty text as a list of
    // problems, the validation passes here; if it expects some confirming text, it fails. The test
    // has to know which reading its consumer uses.
    std::string ValidarInformacoesMovimentacao(std::shared_ptr<cDPEmissaoNFSe>&) override { return {}; }
    std::shared_ptr<cDPRetorno> CriarNFSe(std::shared_ptr<cDPEmissaoNFSe>&) override { return {}; }
    std::shared_ptr<cDPRetorno> EditarNFSe(std::shared_ptr<cDPEmissaoNFSe>&) override { return {}; }
    std::string Consultar(int32_t&, int16_t&, std::string&) override { return {}; }
    std::string EmitirNota(std::shared_ptr<cDPEmissaoNFSe>&) override { return {}; }
    std::string AbrirDANFe(int32_t&, int16_t&) override { return {}; }
    std::string AbrirRPS(int32_t&, int16_t&) override { return {}; }
    // The one bool among the members of this class. Its three strings are plain references, so
    // paths or numbers must sit in variables, and they return unchanged together with false.
    bool GerarBoleto(std::string&, std::string&, std::string&) override { return {}; }
    std::string EnviarEmail(std::shared_ptr<cDPEmailNFSe>&) override { return {}; }
};

// Loads the company, the system parameters and the user that other code works with, and each load
// gives null here. CarregaDominioProblemaParametrosSistema takes a company through a const
// reference and does not dereference it, so the null from CarregaDominioProblemaEmpresa can be
// passed straight on. What a consumer does with the three null objects afterwards is what such a
// test exercises.
template <>
class Falso<cIUtilitariosCadastros> : public cIUtilitariosCadastros {
public:
    static constexpr const char* Nome = "cIUtilitariosCadastros";
    bool ConsultaValidaReplicacao(const std::string&) override { return {}; }
    std::shared_ptr<cDPEmpresas> CarregaDominioProblemaEmpresa() override { return {}; }
    std::shared_ptr<cDPParametrosSistema> CarregaDominioProblemaParametrosSistema(
        const std::shared_ptr<cDPEmpresas>&) override {
        return {};
    }
    std::shared_ptr<cDPUsuario> CarregaDominioProblemaUsuario() override { return {}; }
};

using TodasAsInterfaces = testing::Types<
    cIChamadorPontoNet, cICobrancaPontoNet, cICtrlRelatoriosComposicao, cICtrlRelatoriosProducao, cIDisplayCadastros,
    cIDisplayMovimento, cIDisplayRelatorios, cIForcaVendaPontoNet, cIMapAliquotas, cIMapAlturaLarguraItem,
    cIMapAnaliseVendas, cIMapBalanco, cIMapBancos, cIMapBemImobilizado, cIMapCadastroPOS, cIMapCadastroRegiao,
    cImapCadastroRotas, cIMapCadastroUsuario, cIMapCadConveniado, cIMapCadEmpresas, cIMapCadFaixaPeriodo,
    cIMapCadReplicacao, cIMapCadTributacao, cIMapCategoriaProdEcom, cIMapCidades, cIMapCliente, cIMapCNAE,
    cIMapComissaoParticipantes, cIMapComissaoVenda, cIMapCondicaoPagamento, cIMapConfiguracaoBalanca,
    cIMapConfiguracaoDocFiscal, cIMapConsertaEstoque, cIMapConsultasCadastros, cIMapCredenciadora, cIMapDadosProduto,
    cIMapDescontoProgressivo, cIMapEmpresaDataAt, cIMapEnderecoEstoque, cIMapEnvioCobrancaAut, cIMapEstoque,
    cIMapFabricanteProdutos, cIMapFechamentoCaixa, cIMapFechamentoContabil, cIMapFinanceiro, cIMapFormaFaturamento,
    cIMapFornecedor, cIMapFornecedProdutos, cIMapFotoProdutoEcom, cIMapGerenciadorTEF, cIMapGrupoApresentacao,
    cIMapGrupoPersonalizado, cIMapGrupoPessoa, cIMapGrupoProd, cIMapImportacaoRastLayout, cIMapImportarMovimentoCaixa,
    cIMapInformacoesLiberacaoSenha, cIMapInventario, cIMapItemAlteracaoInventario, cIMapItemBalanco,
    cIMapItemInventario, cIMapItemMovimentacao, cIMapItemMovimentacaoConsumo, cIMapItemPedidoCompra, cIMapLacre,
    cIMapLicencaProdutoPF, cIMapLinhaProduto, cIMapListaPreco, cIMapLotes, cIMapMarca, cIMapMenuAcessos,
    cIMapMetasVendas, cIMapMetaVendas, cIMapMovimentacaoConsumo, cIMapMovimentacaoContabil, cIMapMovimentoCaixaDiario,
    cIMapMovimentoCaixaGeral, cIMapMovimentoComissao, cIMapMovimentoConsignacao, cIMapMovimentoEntradas,
    cIMapMovimentoSaidas, cIMapNCM, cIMapNFSe, cIMapPais, cIMapParametroImpressoraZebra, cIMapParametrosAcesso,
    cIMapParametrosCalculo, cIMapParametrosMDB, cIMapParametrosSistema, cIMapParticipantesVenda, cIMapPedidoCompra,
    cIMapPessoa, cIMapPlanoContas, cIMapPrevisaoInsumo, cIMapProduto, cIMapPropTributacao,
    cIMapRelatorioEstoqueFinanceiro, cIMapRelatorioPosicaoEstoque, cIMapRelatoriosComposicaoProduto,
    cIMapRelatoriosCompra, cIMapRelatoriosEnderecoEstoque, cIMapRelatoriosEntradasDIFAL,
    cIMapRelatoriosEntradasFunRural, cIMapRelatoriosEstoquePorGrade, cIMapRelatoriosFinanceiro,
    cIMapRelatoriosFluxoCaixa, cIMapRelatoriosInventarioProduto, cIMapRelatoriosPedidoProducao, cIMapRelatoriosVenda,
    cIMapResumoMovimentacao, cIMapServidorEmail, cIMapTipoDocumento, cIMapTipoServico, cIMapTransEspecieCaixa,
    cIMapTransportadora, cIMapUnidadeSecundaria, cIMapVariacaoVendas, cINfsePontoNet, cIUtilitariosCadastros>;
