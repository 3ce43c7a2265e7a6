/*
 * Declares a creator class whose members each hand back one registration interface in a
 * std::shared_ptr. The class derives publicly from cCriador and adds only a constructor and these
 * factory members, with no data members of its own, so nothing declared here keeps hold of the
 * objects handed out. A caller picks the member for the interface it wants, tests the returned
 * pointer, and then works through that interface alone. The members take no arguments, and nothing
 * in their declarations ties one call to an earlier one.
 */
#pragma once
// The registration creator: the mappers of people, products, companies,
// tax rules and the other registrations, and the screen loader.
//
// Every member creates its class by ProgID and hands it back through its
// interface, or reports the failure and returns no object.
#include <creators/cCriador.h>

#include <memory>

// Forward declarations are enough for this block because std::shared_ptr may name an incomplete
// type in a return type. Code that calls a method on a returned object must still include that
// interface's own header. A new factory member whose interface is not yet listed needs its line
// here, or the header stops compiling when included on its own.
class cIMapAliquotas;
class cIMapBancos;
class cIMapBemImobilizado;
class cIMapCNAE;
class cIMapCadConveniado;
class cIMapCadEmpresas;
class cIMapCadFaixaPeriodo;
class cIMapCadReplicacao;
class cIMapCadTributacao;
class cIMapCadastroPOS;
class cIMapCadastroRegiao;
class cIMapCadastroUsuario;
class cIMapCidades;
class cIMapCliente;
class cIMapComissaoParticipantes;
class cIMapCondicaoPagamento;
class cIMapConfiguracaoBalanca;
class cIMapConfiguracaoDocFiscal;
class cIMapConsultasCadastros;
class cIMapCredenciadora;
class cIMapDadosProduto;
class cIMapDescontoProgressivo;
class cIMapEmpresaDataAt;
class cIMapEnderecoEstoque;
class cIMapEstoque;
class cIMapFabricanteProdutos;
class cIMapFormaFaturamento;
class cIMapFornecedProdutos;
class cIMapFornecedor;
class cIMapGerenciadorTEF;
class cIMapGrupoApresentacao;
class cIMapGrupoPersonalizado;
class cIMapGrupoPessoa;
class cIMapGrupoProd;
class cIMapImportacaoRastLayout;
class cIMapInformacoesLiberacaoSenha;
class cIMapLacre;
class cIMapLicencaProdutoPF;
class cIMapLinhaProduto;
class cIMapListaPreco;
class cIMapMarca;
class cIMapMetasVendas;
class cIMapMovimentoConsignacao;
class cIMapNCM;
class cIMapPais;
class cIMapParametrosAcesso;
class cIMapParametrosSistema;
class cIMapPessoa;
class cIMapPlanoContas;
class cIMapProduto;
class cIMapPropTributacao;
class cIMapTipoDocumento;
class cIMapTipoServico;
class cIMapTransportadora;
class cIMapUnidadeSecundaria;
class cIUtilitariosCadastros;
// The lowercase m in cImap is part of this identifier. C++ names are case-sensitive, so writing
// cIMapCadastroRotas would declare an unrelated type, and the factory below would no longer match
// its interface.
class cImapCadastroRotas;

class cCrdCadastros : public cCriador {
public:
    // Takes no arguments, so a creator can be built without any connection, session or
    // configuration being passed in at this point.
    cCrdCadastros();

    // Ownership travels with the returned shared_ptr: the object lives as long as some copy of the
    // pointer does. Dereferencing an empty one is undefined behaviour, so test the result before
    // the first call on it.
    std::shared_ptr<cIMapProduto> CrieMapProduto();
    std::shared_ptr<cIMapPessoa> CrieMapPessoa();
    std::shared_ptr<cIMapCliente> CrieMapCliente();
    std::shared_ptr<cIMapFormaFaturamento> CrieMapFormaFaturamento();
    std::shared_ptr<cIMapCadReplicacao> CrieMapCadastroReplicacao();
    // Factory names and interface names are not a mechanical match, so take the type from the
    // declaration. Here the member carries Cad and the interface, cIMapPropTributacao, does not,
    // while CrieMapConveniado is the reverse and returns cIMapCadConveniado.
    std::shared_ptr<cIMapPropTributacao> CrieMapCadPropTributacao();
    std::shared_ptr<cIMapCadTributacao> CrieMapCadTributacao();
    std::shared_ptr<cIMapCadEmpresas> CrieMapCadEmpresa();
    std::shared_ptr<cIMapAliquotas> CrieMapCadAliquota();
    std::shared_ptr<cIMapCidades> CrieMapCidades();
    std::shared_ptr<cIMapLinhaProduto> CrieMapLinhaProdutos();
    std::shared_ptr<cIMapCadastroRegiao> CrieMapCadastroRegiao();
    std::shared_ptr<cImapCadastroRotas> CrieMapCadastroRotas();
    std::shared_ptr<cIMapTipoDocumento> CrieMapTipoDocumento();
    std::shared_ptr<cIMapBancos> CrieMapBanco();
    std::shared_ptr<cIMapGrupoProd> CrieMapGrupoProduto();
    std::shared_ptr<cIMapParametrosSistema> CrieMapParametrosSistema();
    std::shared_ptr<cIUtilitariosCadastros> CrieUtilitariosCadastros();
    std::shared_ptr<cIMapParametrosAcesso> CrieMapParametrosAcesso();
    std::shared_ptr<cIMapCadastroUsuario> CrieMapCadastroUsuario();
    std::shared_ptr<cIMapPlanoContas> CrieMapPlanoContas();
    std::shared_ptr<cIMapGrupoPessoa> CrieMapGrupoPessoa();
    std::shared_ptr<cIMapTransportadora> CrieMapTransportadora();
    std::shared_ptr<cIMapMovimentoConsignacao> CrieMapMovimentoConsignacao();
    // cCrdMovimento declares a member with this same name and return type. The repeated forward
    // declaration of cIMapEstoque is legal, so both creator headers can be included together, and
    // the creator object decides which member runs.
    std::shared_ptr<cIMapEstoque> CrieMapEstoque();
    std::shared_ptr<cIMapDadosProduto> CrieMapDadosProduto();
    std::shared_ptr<cIMapEmpresaDataAt> CrieMapEmpresaDataAt();
    std::shared_ptr<cIMapFornecedProdutos> CrieMapFornecedorProdutos();
    std::shared_ptr<cIMapFabricanteProdutos> CrieMapFabricanteProdutos();
    std::shared_ptr<cIMapUnidadeSecundaria> CrieMapUnidadeSecundaria();
    std::shared_ptr<cIMapCadConveniado> CrieMapConveniado();
    std::shared_ptr<cIMapLicencaProdutoPF> CrieMapLicencaProdutoPF();
    std::shared_ptr<cIMapLacre> CrieMapLacre();
    std::shared_ptr<cIMapInformacoesLiberacaoSenha> CrieMapInformacoesLiberacaoSenha();
    std::shared_ptr<cIMapCondicaoPagamento> CrieMapCondicaoPagamento();
    std::shared_ptr<cIMapGerenciadorTEF> CrieMapGerenciadorTEF();
    std::shared_ptr<cIMapMarca> CrieMapMarca();
    std::shared_ptr<cIMapConfiguracaoBalanca> CrieMapConfiguracaoBalanca();
    std::shared_ptr<cIMapConfiguracaoDocFiscal> CrieMapConfiguracaoDocFiscal();
    std::shared_ptr<cIMapCNAE> CrieMapCNAE();
    std::shared_ptr<cIMapFornecedor> CrieMapFornecedor();
    std::shared_ptr<cIMapConsultasCadastros> CrieMapConsultasCadastros();
    std::shared_ptr<cIMapCadFaixaPeriodo> CrieMapCadFaixaPeriodoInadimplencia();
    std::shared_ptr<cIMapCadastroPOS> CrieMapCadPOS();
    std::shared_ptr<cIMapCredenciadora> CrieMapCredenciadora();
    std::shared_ptr<cIMapBemImobilizado> CrieMapBemImobilizado();
    // cIMapMetasVendas is a different type from the cIMapMetaVendas that cCrdMovimento returns;
    // the names differ by a single letter, so check the spelling when moving code between the two
    // creators.
    std::shared_ptr<cIMapMetasVendas> CrieMapMetasVendas();
    std::shared_ptr<cIMapEnderecoEstoque> CrieMapEnderecoEstoque();
    std::shared_ptr<cIMapListaPreco> CrieMapListaPreco();
    std::shared_ptr<cIMapGrupoApresentacao> CrieMapGrupoApresentacao();
    std::shared_ptr<cIMapPais> CrieMapPais();
    std::shared_ptr<cIMapGrupoPersonalizado> CrieMapGrupoPersonalizado();
    std::shared_ptr<cIMapComissaoParticipantes> CrieMapComissaoParticipantes();
    std::shared_ptr<cIMapDescontoProgressivo> CrieMapDescontoProgressivo();
    std::shared_ptr<cIMapImportacaoRastLayout> CrieMapLayoutImpRast();
    std::shared_ptr<cIMapNCM> CrieMapNCM();
    std::shared_ptr<cIMapTipoServico> CrieMapTipoServico();
};
