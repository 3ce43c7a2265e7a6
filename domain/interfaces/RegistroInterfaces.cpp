// Every interface class is creatable by its ProgID, "InterFaces.<interface>".
#include <domain/interfaces/RegistroInterfaces.h>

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

// Fills the caller's registrar with one Add call for each contract, tying a C++ class to the text
// name it is created by. The registrar comes by reference and nothing is kept here, so the names
// exist only in the registrar passed in, and only once this has run. There is no result to test:
// if one Add threw, the names below it would not be added. What gets registered is the contract
// class itself, not a class that implements it, so creating one of these names gives the
// contract's own default members.
void RegistraInterfaces(com::ClassRegistrar& r)
{
    // The class goes in as a template argument and the name as separate text, and nothing ties the
    // two together. The compiler checks the class, but a misspelled name still compiles and shows
    // only when somebody asks for the right one at run time. Renaming a class therefore means
    // deciding about the text as well: keep it, and existing callers go on working; change it, and
    // they no longer find it. An object made from this entry answers 0 to ObterUltimaEmpresaLogada
    // and empty text to ObterUltimoUsuarioLogado.
    r.Add<cIChamadorPontoNet>("InterFaces.cIChamadorPontoNet");
    // An object created by this name opens nothing, and its GerarBoletosDaVenda,
    // GerarBoletosDeServico and ReimprimirBoletosDeServico answer a null pointer. A caller has to
    // test that pointer before reading the cDPRetorno behind it.
    r.Add<cICobrancaPontoNet>("InterFaces.cICobrancaPontoNet");
    // ImprimeActive of the object made here answers false and leaves both pointers as they were
    // passed, so the caller's filters and company survive the call.
    r.Add<cICtrlRelatoriosComposicao>("InterFaces.cICtrlRelatoriosComposicao");
    // Both printing members of this one answer false. Its ImprimeActive takes different arguments
    // from the ImprimeActive of cICtrlRelatoriosComposicao above, so the two names cannot stand in
    // for each other although the member is spelled the same.
    r.Add<cICtrlRelatoriosProducao>("InterFaces.cICtrlRelatoriosProducao");
    // An object made from this entry answers false to ConsultaCliente and does not touch the
    // variable given for the client. With a cliente variable that already holds a record,
    // ConsultaCliente(true, cliente) returns false and cliente still holds that same record, so
    // the pointer alone does not tell whether a choice was made.
    r.Add<cIDisplayCadastros>("InterFaces.cIDisplayCadastros");
    r.Add<cIDisplayMovimento>("InterFaces.cIDisplayMovimento");
    r.Add<cIDisplayRelatorios>("InterFaces.cIDisplayRelatorios");
    r.Add<cIForcaVendaPontoNet>("InterFaces.cIForcaVendaPontoNet");
    // The entries follow the order of the includes above, alphabetical without regard to upper and
    // lower case. Keeping both lists in step makes it easy to see that a contract has its include
    // and its entry, and that none is entered twice.
    r.Add<cIMapAliquotas>("InterFaces.cIMapAliquotas");
    r.Add<cIMapAlturaLarguraItem>("InterFaces.cIMapAlturaLarguraItem");
    r.Add<cIMapAnaliseVendas>("InterFaces.cIMapAnaliseVendas");
    r.Add<cIMapBalanco>("InterFaces.cIMapBalanco");
    r.Add<cIMapBancos>("InterFaces.cIMapBancos");
    r.Add<cIMapBemImobilizado>("InterFaces.cIMapBemImobilizado");
    r.Add<cIMapCadastroPOS>("InterFaces.cIMapCadastroPOS");
    r.Add<cIMapCadastroRegiao>("InterFaces.cIMapCadastroRegiao");
    // This class is spelled cImap, with a small m, unlike the cIMap classes around it, and its
    // name repeats that spelling. C++ tells the two apart, so cIMapCadastroRotas would not name
    // this class. The text has to follow the same spelling if it is to match the class letter for
    // letter.
    r.Add<cImapCadastroRotas>("InterFaces.cImapCadastroRotas");
    r.Add<cIMapCadastroUsuario>("InterFaces.cIMapCadastroUsuario");
    // From here to cIMapCadTributacao the names say Cad where the entries just above say Cadastro.
    // Both forms are part of the published names, so neither can be worked out from the other:
    // InterFaces.cIMapCadEmpresas is registered here, InterFaces.cIMapCadastroEmpresas is not.
    r.Add<cIMapCadConveniado>("InterFaces.cIMapCadConveniado");
    r.Add<cIMapCadEmpresas>("InterFaces.cIMapCadEmpresas");
    r.Add<cIMapCadFaixaPeriodo>("InterFaces.cIMapCadFaixaPeriodo");
    r.Add<cIMapCadReplicacao>("InterFaces.cIMapCadReplicacao");
    r.Add<cIMapCadTributacao>("InterFaces.cIMapCadTributacao");
    // The product word is shortened to Prod here and in cIMapGrupoProd, but written in full in
    // cIMapFotoProdutoEcom. A caller that builds names from parts has to use the exact form of
    // each entry.
    r.Add<cIMapCategoriaProdEcom>("InterFaces.cIMapCategoriaProdEcom");
    r.Add<cIMapCidades>("InterFaces.cIMapCidades");
    r.Add<cIMapCliente>("InterFaces.cIMapCliente");
    r.Add<cIMapCNAE>("InterFaces.cIMapCNAE");
    r.Add<cIMapComissaoParticipantes>("InterFaces.cIMapComissaoParticipantes");
    r.Add<cIMapComissaoVenda>("InterFaces.cIMapComissaoVenda");
    r.Add<cIMapCondicaoPagamento>("InterFaces.cIMapCondicaoPagamento");
    r.Add<cIMapConfiguracaoBalanca>("InterFaces.cIMapConfiguracaoBalanca");
    r.Add<cIMapConfiguracaoDocFiscal>("InterFaces.cIMapConfiguracaoDocFiscal");
    r.Add<cIMapConsertaEstoque>("InterFaces.cIMapConsertaEstoque");
    r.Add<cIMapConsultasCadastros>("InterFaces.cIMapConsultasCadastros");
    r.Add<cIMapCredenciadora>("InterFaces.cIMapCredenciadora");
    r.Add<cIMapDadosProduto>("InterFaces.cIMapDadosProduto");
    r.Add<cIMapDescontoProgressivo>("InterFaces.cIMapDescontoProgressivo");
    r.Add<cIMapEmpresaDataAt>("InterFaces.cIMapEmpresaDataAt");
    r.Add<cIMapEnderecoEstoque>("InterFaces.cIMapEnderecoEstoque");
    r.Add<cIMapEnvioCobrancaAut>("InterFaces.cIMapEnvioCobrancaAut");
    r.Add<cIMapEstoque>("InterFaces.cIMapEstoque");
    r.Add<cIMapFabricanteProdutos>("InterFaces.cIMapFabricanteProdutos");
    r.Add<cIMapFechamentoCaixa>("InterFaces.cIMapFechamentoCaixa");
    r.Add<cIMapFechamentoContabil>("InterFaces.cIMapFechamentoContabil");
    r.Add<cIMapFinanceiro>("InterFaces.cIMapFinanceiro");
    r.Add<cIMapFormaFaturamento>("InterFaces.cIMapFormaFaturamento");
    // Sorts before cIMapFornecedProdutos because the two first differ at the letter after
    // Forneced, o against P. They are separate classes with separate names, and neither entry
    // covers the other.
    r.Add<cIMapFornecedor>("InterFaces.cIMapFornecedor");
    r.Add<cIMapFornecedProdutos>("InterFaces.cIMapFornecedProdutos");
    r.Add<cIMapFotoProdutoEcom>("InterFaces.cIMapFotoProdutoEcom");
    r.Add<cIMapGerenciadorTEF>("InterFaces.cIMapGerenciadorTEF");
    r.Add<cIMapGrupoApresentacao>("InterFaces.cIMapGrupoApresentacao");
    r.Add<cIMapGrupoPersonalizado>("InterFaces.cIMapGrupoPersonalizado");
    r.Add<cIMapGrupoPessoa>("InterFaces.cIMapGrupoPessoa");
    r.Add<cIMapGrupoProd>("InterFaces.cIMapGrupoProd");
    r.Add<cIMapImportacaoRastLayout>("InterFaces.cIMapImportacaoRastLayout");
    r.Add<cIMapImportarMovimentoCaixa>("InterFaces.cIMapImportarMovimentoCaixa");
    r.Add<cIMapInformacoesLiberacaoSenha>("InterFaces.cIMapInformacoesLiberacaoSenha");
    r.Add<cIMapInventario>("InterFaces.cIMapInventario");
    r.Add<cIMapItemAlteracaoInventario>("InterFaces.cIMapItemAlteracaoInventario");
    r.Add<cIMapItemBalanco>("InterFaces.cIMapItemBalanco");
    r.Add<cIMapItemInventario>("InterFaces.cIMapItemInventario");
    // This name is the beginning of the next one, cIMapItemMovimentacaoConsumo. Each needs its own
    // full entry, and a search for this text in the sources also finds the longer name, which
    // matters when renaming by search and replace.
    r.Add<cIMapItemMovimentacao>("InterFaces.cIMapItemMovimentacao");
    r.Add<cIMapItemMovimentacaoConsumo>("InterFaces.cIMapItemMovimentacaoConsumo");
    r.Add<cIMapItemPedidoCompra>("InterFaces.cIMapItemPedidoCompra");
    r.Add<cIMapLacre>("InterFaces.cIMapLacre");
    r.Add<cIMapLicencaProdutoPF>("InterFaces.cIMapLicencaProdutoPF");
    r.Add<cIMapLinhaProduto>("InterFaces.cIMapLinhaProduto");
    r.Add<cIMapListaPreco>("InterFaces.cIMapListaPreco");
    r.Add<cIMapLotes>("InterFaces.cIMapLotes");
    r.Add<cIMapMarca>("InterFaces.cIMapMarca");
    r.Add<cIMapMenuAcessos>("InterFaces.cIMapMenuAcessos");
    // Differs from the next entry by a single s: cIMapMetasVendas here, cIMapMetaVendas below.
    // Both are real classes with their own headers, so swapping them compiles and registers
    // without complaint. When editing either line, check that the class and the text carry the
    // same spelling.
    r.Add<cIMapMetasVendas>("InterFaces.cIMapMetasVendas");
    r.Add<cIMapMetaVendas>("InterFaces.cIMapMetaVendas");
    // Two families sit side by side here: Movimentacao in this entry and the next, Movimento in
    // those from cIMapMovimentoCaixaDiario to cIMapMovimentoSaidas. The full word is part of the
    // name a caller must give.
    r.Add<cIMapMovimentacaoConsumo>("InterFaces.cIMapMovimentacaoConsumo");
    r.Add<cIMapMovimentacaoContabil>("InterFaces.cIMapMovimentacaoContabil");
    r.Add<cIMapMovimentoCaixaDiario>("InterFaces.cIMapMovimentoCaixaDiario");
    r.Add<cIMapMovimentoCaixaGeral>("InterFaces.cIMapMovimentoCaixaGeral");
    r.Add<cIMapMovimentoComissao>("InterFaces.cIMapMovimentoComissao");
    r.Add<cIMapMovimentoConsignacao>("InterFaces.cIMapMovimentoConsignacao");
    r.Add<cIMapMovimentoEntradas>("InterFaces.cIMapMovimentoEntradas");
    r.Add<cIMapMovimentoSaidas>("InterFaces.cIMapMovimentoSaidas");
    r.Add<cIMapNCM>("InterFaces.cIMapNCM");
    // Written NFSe with a capital F and S, while the contract near the end of the list is
    // cINfsePontoNet, with only the N capital. They are two different classes, and the text of
    // each copies the letters of its own class.
    r.Add<cIMapNFSe>("InterFaces.cIMapNFSe");
    r.Add<cIMapPais>("InterFaces.cIMapPais");
    // Parametro is singular in this name and plural in the four that follow, from
    // cIMapParametrosAcesso to cIMapParametrosSistema.
    r.Add<cIMapParametroImpressoraZebra>("InterFaces.cIMapParametroImpressoraZebra");
    r.Add<cIMapParametrosAcesso>("InterFaces.cIMapParametrosAcesso");
    r.Add<cIMapParametrosCalculo>("InterFaces.cIMapParametrosCalculo");
    r.Add<cIMapParametrosMDB>("InterFaces.cIMapParametrosMDB");
    r.Add<cIMapParametrosSistema>("InterFaces.cIMapParametrosSistema");
    r.Add<cIMapParticipantesVenda>("InterFaces.cIMapParticipantesVenda");
    r.Add<cIMapPedidoCompra>("InterFaces.cIMapPedidoCompra");
    r.Add<cIMapPessoa>("InterFaces.cIMapPessoa");
    r.Add<cIMapPlanoContas>("InterFaces.cIMapPlanoContas");
    r.Add<cIMapPrevisaoInsumo>("InterFaces.cIMapPrevisaoInsumo");
    r.Add<cIMapProduto>("InterFaces.cIMapProduto");
    r.Add<cIMapPropTributacao>("InterFaces.cIMapPropTributacao");
    // This entry and the next use the singular Relatorio. The group that starts at
    // cIMapRelatoriosComposicaoProduto uses the plural, so a name with the wrong number matches no
    // entry.
    r.Add<cIMapRelatorioEstoqueFinanceiro>("InterFaces.cIMapRelatorioEstoqueFinanceiro");
    r.Add<cIMapRelatorioPosicaoEstoque>("InterFaces.cIMapRelatorioPosicaoEstoque");
    r.Add<cIMapRelatoriosComposicaoProduto>("InterFaces.cIMapRelatoriosComposicaoProduto");
    r.Add<cIMapRelatoriosCompra>("InterFaces.cIMapRelatoriosCompra");
    r.Add<cIMapRelatoriosEnderecoEstoque>("InterFaces.cIMapRelatoriosEnderecoEstoque");
    r.Add<cIMapRelatoriosEntradasDIFAL>("InterFaces.cIMapRelatoriosEntradasDIFAL");
    r.Add<cIMapRelatoriosEntradasFunRural>("InterFaces.cIMapRelatoriosEntradasFunRural");
    r.Add<cIMapRelatoriosEstoquePorGrade>("InterFaces.cIMapRelatoriosEstoquePorGrade");
    r.Add<cIMapRelatoriosFinanceiro>("InterFaces.cIMapRelatoriosFinanceiro");
    r.Add<cIMapRelatoriosFluxoCaixa>("InterFaces.cIMapRelatoriosFluxoCaixa");
    r.Add<cIMapRelatoriosInventarioProduto>("InterFaces.cIMapRelatoriosInventarioProduto");
    r.Add<cIMapRelatoriosPedidoProducao>("InterFaces.cIMapRelatoriosPedidoProducao");
    r.Add<cIMapRelatoriosVenda>("InterFaces.cIMapRelatoriosVenda");
    r.Add<cIMapResumoMovimentacao>("InterFaces.cIMapResumoMovimentacao");
    r.Add<cIMapServidorEmail>("InterFaces.cIMapServidorEmail");
    r.Add<cIMapTipoDocumento>("InterFaces.cIMapTipoDocumento");
    r.Add<cIMapTipoServico>("InterFaces.cIMapTipoServico");
    r.Add<cIMapTransEspecieCaixa>("InterFaces.cIMapTransEspecieCaixa");
    r.Add<cIMapTransportadora>("InterFaces.cIMapTransportadora");
    r.Add<cIMapUnidadeSecundaria>("InterFaces.cIMapUnidadeSecundaria");
    r.Add<cIMapVariacaoVendas>("InterFaces.cIMapVariacaoVendas");
    r.Add<cINfsePontoNet>("InterFaces.cINfsePontoNet");
    // The last entry has no special role: the calls do not use one another's results. A new
    // contract needs its include at the top, since its class must be fully declared to be
    // creatable, and a line here with the class and its text spelled alike.
    r.Add<cIUtilitariosCadastros>("InterFaces.cIUtilitariosCadastros");
}
