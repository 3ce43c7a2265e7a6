#include <creators/cCrdCadastros.h>

#include <com/Registry.h>
#include <domain/interfaces/cIMapAliquotas.h>
#include <domain/interfaces/cIMapBancos.h>
#include <domain/interfaces/cIMapBemImobilizado.h>
#include <domain/interfaces/cIMapCNAE.h>
#include <domain/interfaces/cIMapCadConveniado.h>
#include <domain/interfaces/cIMapCadEmpresas.h>
#include <domain/interfaces/cIMapCadFaixaPeriodo.h>
#include <domain/interfaces/cIMapCadReplicacao.h>
#include <domain/interfaces/cIMapCadTributacao.h>
#include <domain/interfaces/cIMapCadastroPOS.h>
#include <domain/interfaces/cIMapCadastroRegiao.h>
#include <domain/interfaces/cIMapCadastroUsuario.h>
#include <domain/interfaces/cIMapCidades.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/interfaces/cIMapComissaoParticipantes.h>
#include <domain/interfaces/cIMapCondicaoPagamento.h>
#include <domain/interfaces/cIMapConfiguracaoBalanca.h>
#include <domain/interfaces/cIMapConfiguracaoDocFiscal.h>
#include <domain/interfaces/cIMapConsultasCadastros.h>
#include <domain/interfaces/cIMapCredenciadora.h>
#include <domain/interfaces/cIMapDadosProduto.h>
#include <domain/interfaces/cIMapDescontoProgressivo.h>
#include <domain/interfaces/cIMapEmpresaDataAt.h>
#include <domain/interfaces/cIMapEnderecoEstoque.h>
#include <domain/interfaces/cIMapEstoque.h>
#include <domain/interfaces/cIMapFabricanteProdutos.h>
#include <domain/interfaces/cIMapFormaFaturamento.h>
#include <domain/interfaces/cIMapFornecedProdutos.h>
#include <domain/interfaces/cIMapFornecedor.h>
#include <domain/interfaces/cIMapGerenciadorTEF.h>
#include <domain/interfaces/cIMapGrupoApresentacao.h>
#include <domain/interfaces/cIMapGrupoPersonalizado.h>
#include <domain/interfaces/cIMapGrupoPessoa.h>
#include <domain/interfaces/cIMapGrupoProd.h>
#include <domain/interfaces/cIMapImportacaoRastLayout.h>
#include <domain/interfaces/cIMapInformacoesLiberacaoSenha.h>
#include <domain/interfaces/cIMapLacre.h>
#include <domain/interfaces/cIMapLicencaProdutoPF.h>
#include <domain/interfaces/cIMapLinhaProduto.h>
#include <domain/interfaces/cIMapListaPreco.h>
#include <domain/interfaces/cIMapMarca.h>
#include <domain/interfaces/cIMapMetasVendas.h>
#include <domain/interfaces/cIMapMovimentoConsignacao.h>
#include <domain/interfaces/cIMapNCM.h>
#include <domain/interfaces/cIMapPais.h>
#include <domain/interfaces/cIMapParametrosAcesso.h>
#include <domain/interfaces/cIMapParametrosSistema.h>
#include <domain/interfaces/cIMapPessoa.h>
#include <domain/interfaces/cIMapPlanoContas.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/interfaces/cIMapPropTributacao.h>
#include <domain/interfaces/cIMapTipoDocumento.h>
#include <domain/interfaces/cIMapTipoServico.h>
#include <domain/interfaces/cIMapTransportadora.h>
#include <domain/interfaces/cIMapUnidadeSecundaria.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/interfaces/cImapCadastroRotas.h>

COM_REGISTER_CLASS(cCrdCadastros, "Pravik.cCrdCadastros");

cCrdCadastros::cCrdCadastros() {
    DispatchMember("CrieMapProduto", this, &cCrdCadastros::CrieMapProduto);
    DispatchMember("CrieMapPessoa", this, &cCrdCadastros::CrieMapPessoa);
    DispatchMember("CrieMapCliente", this, &cCrdCadastros::CrieMapCliente);
    DispatchMember("CrieMapFormaFaturamento", this, &cCrdCadastros::CrieMapFormaFaturamento);
    DispatchMember("CrieMapCadastroReplicacao", this, &cCrdCadastros::CrieMapCadastroReplicacao);
    DispatchMember("CrieMapCadPropTributacao", this, &cCrdCadastros::CrieMapCadPropTributacao);
    DispatchMember("CrieMapCadTributacao", this, &cCrdCadastros::CrieMapCadTributacao);
    DispatchMember("CrieMapCadEmpresa", this, &cCrdCadastros::CrieMapCadEmpresa);
    DispatchMember("CrieMapCadAliquota", this, &cCrdCadastros::CrieMapCadAliquota);
    DispatchMember("CrieMapCidades", this, &cCrdCadastros::CrieMapCidades);
    DispatchMember("CrieMapLinhaProdutos", this, &cCrdCadastros::CrieMapLinhaProdutos);
    DispatchMember("CrieMapCadastroRegiao", this, &cCrdCadastros::CrieMapCadastroRegiao);
    DispatchMember("CrieMapCadastroRotas", this, &cCrdCadastros::CrieMapCadastroRotas);
    DispatchMember("CrieMapTipoDocumento", this, &cCrdCadastros::CrieMapTipoDocumento);
    DispatchMember("CrieMapBanco", this, &cCrdCadastros::CrieMapBanco);
    DispatchMember("CrieMapGrupoProduto", this, &cCrdCadastros::CrieMapGrupoProduto);
    DispatchMember("CrieMapParametrosSistema", this, &cCrdCadastros::CrieMapParametrosSistema);
    DispatchMember("CrieUtilitariosCadastros", this, &cCrdCadastros::CrieUtilitariosCadastros);
    DispatchMember("CrieMapParametrosAcesso", this, &cCrdCadastros::CrieMapParametrosAcesso);
    DispatchMember("CrieMapCadastroUsuario", this, &cCrdCadastros::CrieMapCadastroUsuario);
    DispatchMember("CrieMapPlanoContas", this, &cCrdCadastros::CrieMapPlanoContas);
    DispatchMember("CrieMapGrupoPessoa", this, &cCrdCadastros::CrieMapGrupoPessoa);
    DispatchMember("CrieMapTransportadora", this, &cCrdCadastros::CrieMapTransportadora);
    DispatchMember("CrieMapMovimentoConsignacao", this, &cCrdCadastros::CrieMapMovimentoConsignacao);
    DispatchMember("CrieMapEstoque", this, &cCrdCadastros::CrieMapEstoque);
    DispatchMember("CrieMapDadosProduto", this, &cCrdCadastros::CrieMapDadosProduto);
    DispatchMember("CrieMapEmpresaDataAt", this, &cCrdCadastros::CrieMapEmpresaDataAt);
    DispatchMember("CrieMapFornecedorProdutos", this, &cCrdCadastros::CrieMapFornecedorProdutos);
    DispatchMember("CrieMapFabricanteProdutos", this, &cCrdCadastros::CrieMapFabricanteProdutos);
    DispatchMember("CrieMapUnidadeSecundaria", this, &cCrdCadastros::CrieMapUnidadeSecundaria);
    DispatchMember("CrieMapConveniado", this, &cCrdCadastros::CrieMapConveniado);
    DispatchMember("CrieMapLicencaProdutoPF", this, &cCrdCadastros::CrieMapLicencaProdutoPF);
    DispatchMember("CrieMapLacre", this, &cCrdCadastros::CrieMapLacre);
    DispatchMember("CrieMapInformacoesLiberacaoSenha", this, &cCrdCadastros::CrieMapInformacoesLiberacaoSenha);
    DispatchMember("CrieMapCondicaoPagamento", this, &cCrdCadastros::CrieMapCondicaoPagamento);
    DispatchMember("CrieMapGerenciadorTEF", this, &cCrdCadastros::CrieMapGerenciadorTEF);
    DispatchMember("CrieMapMarca", this, &cCrdCadastros::CrieMapMarca);
    DispatchMember("CrieMapConfiguracaoBalanca", this, &cCrdCadastros::CrieMapConfiguracaoBalanca);
    DispatchMember("CrieMapConfiguracaoDocFiscal", this, &cCrdCadastros::CrieMapConfiguracaoDocFiscal);
    DispatchMember("CrieMapCNAE", this, &cCrdCadastros::CrieMapCNAE);
    DispatchMember("CrieMapFornecedor", this, &cCrdCadastros::CrieMapFornecedor);
    DispatchMember("CrieMapConsultasCadastros", this, &cCrdCadastros::CrieMapConsultasCadastros);
    DispatchMember("CrieMapCadFaixaPeriodoInadimplencia", this, &cCrdCadastros::CrieMapCadFaixaPeriodoInadimplencia);
    DispatchMember("CrieMapCadPOS", this, &cCrdCadastros::CrieMapCadPOS);
    DispatchMember("CrieMapCredenciadora", this, &cCrdCadastros::CrieMapCredenciadora);
    DispatchMember("CrieMapBemImobilizado", this, &cCrdCadastros::CrieMapBemImobilizado);
    DispatchMember("CrieMapMetasVendas", this, &cCrdCadastros::CrieMapMetasVendas);
    DispatchMember("CrieMapEnderecoEstoque", this, &cCrdCadastros::CrieMapEnderecoEstoque);
    DispatchMember("CrieMapListaPreco", this, &cCrdCadastros::CrieMapListaPreco);
    DispatchMember("CrieMapGrupoApresentacao", this, &cCrdCadastros::CrieMapGrupoApresentacao);
    DispatchMember("CrieMapPais", this, &cCrdCadastros::CrieMapPais);
    DispatchMember("CrieMapGrupoPersonalizado", this, &cCrdCadastros::CrieMapGrupoPersonalizado);
    DispatchMember("CrieMapComissaoParticipantes", this, &cCrdCadastros::CrieMapComissaoParticipantes);
    DispatchMember("CrieMapDescontoProgressivo", this, &cCrdCadastros::CrieMapDescontoProgressivo);
    DispatchMember("CrieMapLayoutImpRast", this, &cCrdCadastros::CrieMapLayoutImpRast);
    DispatchMember("CrieMapNCM", this, &cCrdCadastros::CrieMapNCM);
    DispatchMember("CrieMapTipoServico", this, &cCrdCadastros::CrieMapTipoServico);
}

std::shared_ptr<cIMapProduto> cCrdCadastros::CrieMapProduto() {
    return Crie<cIMapProduto>("Jarnel.cMapProduto", "cCrdCadastros - CrieMapProduto");
}

std::shared_ptr<cIMapPessoa> cCrdCadastros::CrieMapPessoa() {
    return Crie<cIMapPessoa>("Jarnel.cMapPessoa", "cCrdCadastros - CrieMapPessoa");
}

std::shared_ptr<cIMapCliente> cCrdCadastros::CrieMapCliente() {
    return Crie<cIMapCliente>("Jarnel.cMapCliente", "cCrdCadastros - CrieMapCliente");
}

std::shared_ptr<cIMapFormaFaturamento> cCrdCadastros::CrieMapFormaFaturamento() {
    return Crie<cIMapFormaFaturamento>("Jarnel.cMapFormaFaturamento", "cCrdCadastros - CrieMapFormaFaturamento");
}

std::shared_ptr<cIMapCadReplicacao> cCrdCadastros::CrieMapCadastroReplicacao() {
    return Crie<cIMapCadReplicacao>("Jarnel.cMapCadReplicacao", "cCrdCadastros - CrieMapCadastroReplicacao");
}

std::shared_ptr<cIMapPropTributacao> cCrdCadastros::CrieMapCadPropTributacao() {
    return Crie<cIMapPropTributacao>("Jarnel.cMapPropTributacao", "cCrdCadastros - CrieMapCadPropTributacao");
}

std::shared_ptr<cIMapCadTributacao> cCrdCadastros::CrieMapCadTributacao() {
    return Crie<cIMapCadTributacao>("Jarnel.cMapCadastroTributacao", "cCrdCadastros - CrieMapCadTributacao");
}

std::shared_ptr<cIMapCadEmpresas> cCrdCadastros::CrieMapCadEmpresa() {
    return Crie<cIMapCadEmpresas>("Jarnel.cMapEmpresas", "cCrdCadastros - CrieMapCadEmpresa");
}

std::shared_ptr<cIMapAliquotas> cCrdCadastros::CrieMapCadAliquota() {
    return Crie<cIMapAliquotas>("Jarnel.cMapAliquotas", "cCrdCadastros - CrieMapCadAliquota");
}

std::shared_ptr<cIMapCidades> cCrdCadastros::CrieMapCidades() {
    return Crie<cIMapCidades>("Jarnel.cMapCidades", "cCrdCadastros - CrieMapCidades");
}

std::shared_ptr<cIMapLinhaProduto> cCrdCadastros::CrieMapLinhaProdutos() {
    return Crie<cIMapLinhaProduto>("Jarnel.cMapLinhaProduto", "cCrdCadastros - CrieMapLinhaProdutos");
}

std::shared_ptr<cIMapCadastroRegiao> cCrdCadastros::CrieMapCadastroRegiao() {
    return Crie<cIMapCadastroRegiao>("Jarnel.cMapCadastroRegiao", "cCrdCadastros - CrieMapCadastroRegiao");
}

std::shared_ptr<cImapCadastroRotas> cCrdCadastros::CrieMapCadastroRotas() {
    return Crie<cImapCadastroRotas>("Jarnel.cMapCadastroRotas", "cCrdCadastros - CrieMapCadastroRotas");
}

std::shared_ptr<cIMapTipoDocumento> cCrdCadastros::CrieMapTipoDocumento() {
    return Crie<cIMapTipoDocumento>("Jarnel.cMapTipoDocumento", "cCrdCadastros - CrieMapTipoDocumento");
}

std::shared_ptr<cIMapBancos> cCrdCadastros::CrieMapBanco() {
    return Crie<cIMapBancos>("Jarnel.cMapBanco", "cCrdCadastros - CrieMapBanco");
}

std::shared_ptr<cIMapGrupoProd> cCrdCadastros::CrieMapGrupoProduto() {
    return Crie<cIMapGrupoProd>("Jarnel.cMapGrupoProd", "cCrdCadastros - CrieMapGrupoProduto");
}

std::shared_ptr<cIMapParametrosSistema> cCrdCadastros::CrieMapParametrosSistema() {
    return Crie<cIMapParametrosSistema>("Jarnel.cMapParametrosSistema", "cCrdCadastros - CrieMapParametrosSistema");
}

std::shared_ptr<cIUtilitariosCadastros> cCrdCadastros::CrieUtilitariosCadastros() {
    return Crie<cIUtilitariosCadastros>("Fenrow.cUtilitariosCadastros", "cCrdCadastros - CrieUtilitariosCadastros");
}

std::shared_ptr<cIMapParametrosAcesso> cCrdCadastros::CrieMapParametrosAcesso() {
    return Crie<cIMapParametrosAcesso>("Jarnel.cMapParametrosAcessos", "cCrdCadastros - CrieMapParametrosAcesso");
}

std::shared_ptr<cIMapCadastroUsuario> cCrdCadastros::CrieMapCadastroUsuario() {
    return Crie<cIMapCadastroUsuario>("Jarnel.cMapUsuario", "cCrdCadastros - CrieMapCadastroUsuario");
}

std::shared_ptr<cIMapPlanoContas> cCrdCadastros::CrieMapPlanoContas() {
    return Crie<cIMapPlanoContas>("Jarnel.cMapPlanoConta", "cCrdCadastros - CrieMapPlanoContas");
}

std::shared_ptr<cIMapGrupoPessoa> cCrdCadastros::CrieMapGrupoPessoa() {
    return Crie<cIMapGrupoPessoa>("Jarnel.cMapGrupoPessoa", "cCrdCadastros - CrieMapGrupoPessoa");
}

std::shared_ptr<cIMapTransportadora> cCrdCadastros::CrieMapTransportadora() {
    return Crie<cIMapTransportadora>("Jarnel.cMapTransportadora", "cCrdCadastros - CrieMapTransportadora");
}

std::shared_ptr<cIMapMovimentoConsignacao> cCrdCadastros::CrieMapMovimentoConsignacao() {
    return Crie<cIMapMovimentoConsignacao>("Jarnel.cMapMovimentoConsignacao", "cCrdCadastros - CrieMapMovimentoConsignacao");
}

std::shared_ptr<cIMapEstoque> cCrdCadastros::CrieMapEstoque() {
    return Crie<cIMapEstoque>("Jarnel.cMapEstoque", "cCrdCadastros - CrieMapEstoque");
}

std::shared_ptr<cIMapDadosProduto> cCrdCadastros::CrieMapDadosProduto() {
    return Crie<cIMapDadosProduto>("Jarnel.cMapDadosProduto", "cCrdCadastros - CrieMapDadosProduto");
}

std::shared_ptr<cIMapEmpresaDataAt> cCrdCadastros::CrieMapEmpresaDataAt() {
    return Crie<cIMapEmpresaDataAt>("Jarnel.cMapEmpresaDataAt", "cCrdCadastros - CrieMapEmpresaDataAt");
}

std::shared_ptr<cIMapFornecedProdutos> cCrdCadastros::CrieMapFornecedorProdutos() {
    return Crie<cIMapFornecedProdutos>("Jarnel.cMapFornecedProdutos", "cCrdCadastros - CrieMapFornecedorProdutos");
}

std::shared_ptr<cIMapFabricanteProdutos> cCrdCadastros::CrieMapFabricanteProdutos() {
    return Crie<cIMapFabricanteProdutos>("Jarnel.cMapFabricanteProduto", "cCrdCadastros - CrieMapFabricanteProdutos");
}

std::shared_ptr<cIMapUnidadeSecundaria> cCrdCadastros::CrieMapUnidadeSecundaria() {
    return Crie<cIMapUnidadeSecundaria>("Jarnel.cMapUnidadeSecundaria", "cCrdCadastros - CrieMapUnidadeSecundaria");
}

std::shared_ptr<cIMapCadConveniado> cCrdCadastros::CrieMapConveniado() {
    return Crie<cIMapCadConveniado>("Jarnel.cMapConvenio", "cCrdCadastros - CrieMapConveniado");
}

std::shared_ptr<cIMapLicencaProdutoPF> cCrdCadastros::CrieMapLicencaProdutoPF() {
    return Crie<cIMapLicencaProdutoPF>("Jarnel.cMapLicencaProdutoPF", "cCrdCadastros - CrieMapLicencaProdutoPF");
}

std::shared_ptr<cIMapLacre> cCrdCadastros::CrieMapLacre() {
    return Crie<cIMapLacre>("Jarnel.cMapLacre", "cCrdCadastros - CrieMapLacre");
}

std::shared_ptr<cIMapInformacoesLiberacaoSenha> cCrdCadastros::CrieMapInformacoesLiberacaoSenha() {
    return Crie<cIMapInformacoesLiberacaoSenha>("Jarnel.cMapInformacoesLiberacaoSenha", "cCrdCadastros - CrieMapInformacoesLiberacaoSenha");
}

std::shared_ptr<cIMapCondicaoPagamento> cCrdCadastros::CrieMapCondicaoPagamento() {
    return Crie<cIMapCondicaoPagamento>("Jarnel.cMapCondicaoPagamento", "cCrdCadastros - CrieMapCondicaoPagamento");
}

std::shared_ptr<cIMapGerenciadorTEF> cCrdCadastros::CrieMapGerenciadorTEF() {
    return Crie<cIMapGerenciadorTEF>("Jarnel.cMapGerenciadorTEF", "cCrdCadastros - CrieMapGerenciadorTEF");
}

std::shared_ptr<cIMapMarca> cCrdCadastros::CrieMapMarca() {
    return Crie<cIMapMarca>("Jarnel.cMapMarca", "cCrdCadastros - CrieMapMarca");
}

std::shared_ptr<cIMapConfiguracaoBalanca> cCrdCadastros::CrieMapConfiguracaoBalanca() {
    return Crie<cIMapConfiguracaoBalanca>("Jarnel.cMapConfiguracaoBalanca", "cCrdCadastros - CrieMapConfiguracaoBalanca");
}

std::shared_ptr<cIMapConfiguracaoDocFiscal> cCrdCadastros::CrieMapConfiguracaoDocFiscal() {
    return Crie<cIMapConfiguracaoDocFiscal>("Jarnel.cMapConfiguracaoDocFiscal", "cCrdCadastros - CrieMapConfiguracaoDocFiscal");
}

std::shared_ptr<cIMapCNAE> cCrdCadastros::CrieMapCNAE() {
    return Crie<cIMapCNAE>("Jarnel.cMapCNAE", "cCrdCadastros - CrieMapCNAE");
}

std::shared_ptr<cIMapFornecedor> cCrdCadastros::CrieMapFornecedor() {
    return Crie<cIMapFornecedor>("Jarnel.cMapFornecedor", "cCrdCadastros - CrieMapFornecedor");
}

std::shared_ptr<cIMapConsultasCadastros> cCrdCadastros::CrieMapConsultasCadastros() {
    return Crie<cIMapConsultasCadastros>("Jarnel.cMapConsultasCadastros", "cCrdCadastros - CrieMapConsultasCadastros");
}

std::shared_ptr<cIMapCadFaixaPeriodo> cCrdCadastros::CrieMapCadFaixaPeriodoInadimplencia() {
    return Crie<cIMapCadFaixaPeriodo>("Jarnel.cMapCadFaixaPeriodoInadimplencia", "cCrdCadastros - CrieMapCadFaixaPeriodoInadimplencia");
}

std::shared_ptr<cIMapCadastroPOS> cCrdCadastros::CrieMapCadPOS() {
    return Crie<cIMapCadastroPOS>("Jarnel.cMapCadPOS", "cCrdCadastros - CrieMapCadPOS");
}

std::shared_ptr<cIMapCredenciadora> cCrdCadastros::CrieMapCredenciadora() {
    return Crie<cIMapCredenciadora>("Jarnel.cMapCredenciadora", "cCrdCadastros - CrieMapCredenciadora");
}

std::shared_ptr<cIMapBemImobilizado> cCrdCadastros::CrieMapBemImobilizado() {
    return Crie<cIMapBemImobilizado>("Jarnel.cMapBemImobilizado", "cCrdCadastros - CrieMapBemImobilizado");
}

std::shared_ptr<cIMapMetasVendas> cCrdCadastros::CrieMapMetasVendas() {
    return Crie<cIMapMetasVendas>("Jarnel.cMapMetasVendas", "cCrdCadastros - CrieMapMetasVendas");
}

std::shared_ptr<cIMapEnderecoEstoque> cCrdCadastros::CrieMapEnderecoEstoque() {
    return Crie<cIMapEnderecoEstoque>("Jarnel.cMapEnderecoEstoque", "cCrdCadastros - CrieMapEnderecoEstoque");
}

std::shared_ptr<cIMapListaPreco> cCrdCadastros::CrieMapListaPreco() {
    return Crie<cIMapListaPreco>("Jarnel.cMapListaPreco", "cCrdCadastros - CrieMapListaPreco");
}

std::shared_ptr<cIMapGrupoApresentacao> cCrdCadastros::CrieMapGrupoApresentacao() {
    return Crie<cIMapGrupoApresentacao>("Jarnel.cMapGrupoApresentacao", "cCrdCadastros - CrieMapGrupoApresentacao");
}

std::shared_ptr<cIMapPais> cCrdCadastros::CrieMapPais() {
    return Crie<cIMapPais>("Jarnel.cMapPais", "cCrdCadastros - CrieMapPais");
}

std::shared_ptr<cIMapGrupoPersonalizado> cCrdCadastros::CrieMapGrupoPersonalizado() {
    return Crie<cIMapGrupoPersonalizado>("Jarnel.cMapGrupoPersonalizado", "cCrdCadastros - CrieMapGrupoPersonalizado");
}

std::shared_ptr<cIMapComissaoParticipantes> cCrdCadastros::CrieMapComissaoParticipantes() {
    return Crie<cIMapComissaoParticipantes>("Jarnel.cMapComissaoParticipantes", "cCrdCadastros - CrieMapComissaoParticipantes");
}

std::shared_ptr<cIMapDescontoProgressivo> cCrdCadastros::CrieMapDescontoProgressivo() {
    return Crie<cIMapDescontoProgressivo>("Jarnel.cMapDescontoProgressivo", "cCrdCadastros - CrieMapDescontoProgressivo");
}

std::shared_ptr<cIMapImportacaoRastLayout> cCrdCadastros::CrieMapLayoutImpRast() {
    return Crie<cIMapImportacaoRastLayout>("Jarnel.cMapImportacaoRastLayout", "cCrdCadastros - CrieMapLayoutImpRast");
}

std::shared_ptr<cIMapNCM> cCrdCadastros::CrieMapNCM() {
    return Crie<cIMapNCM>("Jarnel.cMapNCM", "cCrdCadastros - CrieMapNCM");
}

std::shared_ptr<cIMapTipoServico> cCrdCadastros::CrieMapTipoServico() {
    return Crie<cIMapTipoServico>("Jarnel.cMapTipoServico", "cCrdCadastros - CrieMapTipoServico");
}
