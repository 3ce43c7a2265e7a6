// The creators: each member creates the class of its ProgID and hands it
// back through its interface; a failure is reported once, with the member's
// origin text, and gives no object.
#include <creators/cCrdCadastros.h>
#include <creators/cCrdChamadoDotNet.h>
#include <creators/cCrdDisplayTelas.h>
#include <creators/cCrdMovimento.h>
#include <creators/cCrdRelatorios.h>

#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cICobrancaPontoNet.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIDisplayMovimento.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIForcaVendaPontoNet.h>
#include <domain/interfaces/cIMapAliquotas.h>
#include <domain/interfaces/cIMapAnaliseVendas.h>
#include <domain/interfaces/cIMapBancos.h>
#include <domain/interfaces/cIMapCadConveniado.h>
#include <domain/interfaces/cIMapCadEmpresas.h>
#include <domain/interfaces/cIMapCadFaixaPeriodo.h>
#include <domain/interfaces/cIMapCadReplicacao.h>
#include <domain/interfaces/cIMapCadTributacao.h>
#include <domain/interfaces/cIMapCadastroPOS.h>
#include <domain/interfaces/cIMapCadastroUsuario.h>
#include <domain/interfaces/cIMapCategoriaProdEcom.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/interfaces/cIMapComissaoVenda.h>
#include <domain/interfaces/cIMapEstoque.h>
#include <domain/interfaces/cIMapFabricanteProdutos.h>
#include <domain/interfaces/cIMapFornecedProdutos.h>
#include <domain/interfaces/cIMapGrupoProd.h>
#include <domain/interfaces/cIMapImportacaoRastLayout.h>
#include <domain/interfaces/cIMapImportarMovimentoCaixa.h>
#include <domain/interfaces/cIMapLinhaProduto.h>
#include <domain/interfaces/cIMapParametrosAcesso.h>
#include <domain/interfaces/cIMapParametrosCalculo.h>
#include <domain/interfaces/cIMapPlanoContas.h>
#include <domain/interfaces/cIMapPrevisaoInsumo.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/interfaces/cIMapPropTributacao.h>
#include <domain/interfaces/cIMapRelatoriosPedidoProducao.h>
#include <domain/interfaces/cIMapVariacaoVendas.h>
#include <domain/interfaces/cINfsePontoNet.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/interfaces/cImapCadastroRotas.h>

#include <com/Com.h>
#include <dlg/testing/GTestDialogs.h>
#include <rt/Error.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The members of each creator, in the order of its interface.
const std::map<std::string, std::vector<std::string>> kMembros = {
    {"cCrdCadastros",
     {"CrieMapProduto", "CrieMapPessoa", "CrieMapCliente", "CrieMapFormaFaturamento", "CrieMapCadastroReplicacao",
      "CrieMapCadPropTributacao", "CrieMapCadTributacao", "CrieMapCadEmpresa", "CrieMapCadAliquota",
      "CrieMapCidades", "CrieMapLinhaProdutos", "CrieMapCadastroRegiao", "CrieMapCadastroRotas",
      "CrieMapTipoDocumento", "CrieMapBanco", "CrieMapGrupoProduto", "CrieMapParametrosSistema",
      "CrieUtilitariosCadastros", "CrieMapParametrosAcesso", "CrieMapCadastroUsuario", "CrieMapPlanoContas",
      "CrieMapGrupoPessoa", "CrieMapTransportadora", "CrieMapMovimentoConsignacao", "CrieMapEstoque",
      "CrieMapDadosProduto", "CrieMapEmpresaDataAt", "CrieMapFornecedorProdutos", "CrieMapFabricanteProdutos",
      "CrieMapUnidadeSecundaria", "CrieMapConveniado", "CrieMapLicencaProdutoPF", "CrieMapLacre",
      "CrieMapInformacoesLiberacaoSenha", "CrieMapCondicaoPagamento", "CrieMapGerenciadorTEF", "CrieMapMarca",
      "CrieMapConfiguracaoBalanca", "CrieMapConfiguracaoDocFiscal", "CrieMapCNAE", "CrieMapFornecedor",
      "CrieMapConsultasCadastros", "CrieMapCadFaixaPeriodoInadimplencia", "CrieMapCadPOS", "CrieMapCredenciadora",
      "CrieMapBemImobilizado", "CrieMapMetasVendas", "CrieMapEnderecoEstoque", "CrieMapListaPreco",
      "CrieMapGrupoApresentacao", "CrieMapPais", "CrieMapGrupoPersonalizado", "CrieMapComissaoParticipantes",
      "CrieMapDescontoProgressivo", "CrieMapLayoutImpRast", "CrieMapNCM", "CrieMapTipoServico"}},
    {"cCrdMovimento",
     {"CrieMapMovimentoCaixaDiario", "CrieMapMovimentoSaidas", "CrieMapMovimentoEntradas", "CrieMapFinanceiro",
      "CrieMapPedidoCompra", "CrieMapParametrosCalculo", "CrieMapItemMovimentacao", "CrieMapInventario",
      "CrieMapConsertaEstoque", "CrieMapEstoque", "CrieMapItemAlteracaoInventario", "CrieMapItemInventario",
      "CrieMapBalanco", "CrieMapItemBalanco", "CrieMapItemPedidoCompra", "CrieMapEnvioCobrancaAut",
      "CrieMapServidorEmail", "CrieMapParticipantesVenda", "CrieMapComissaoVenda", "CrieMapCategoriaProdEcom",
      "CrieMapFotoProdutoEcom", "CrieMapMovimentacaoConsumo", "CrieMapNFSe", "CrieMapRelatoriosVenda",
      "CrieMapRelatoriosFinanceiro", "CrieMapRelatoriosFluxoCaixa", "CrieMapParametrosMDB",
      "CrieMapFechamentoCaixa", "CrieMapTransEspecieCaixa", "CrieMapImportarMovCaixaFilial",
      "CrieMapMovimentacaoContabil", "CrieMapFechamentoContabil", "CrieMapResumoMovimentacao",
      "CrieMapRelatoriosCompra", "CrieMapMovimentoCaixaGeral", "CrieMapMetaVendas", "CrieMapMovimentoComissao"}},
    {"cCrdRelatorios",
     {"CrieDisplayRelatorio", "CrieMapRelatoriosPedidosProducao", "CrieMapRelatoriosEstoquePorGrade",
      "CrieMapRelatoriosComposicaoProduto", "CrieMapRelatoriosInventarioProduto", "CrieMapRelatorioAnaliseVendas",
      "CrieMapRelatorioPosicaoEstoque", "CrieMapRelatorioEstoqueFinanceiro", "CrieMapRelatorioVariacaoVendas",
      "CrieMapRelatoriosEnderecoEstoque", "CrieMapRelatoriosEntradasFunRural", "CrieMapRelatoriosEntradasDIFAL",
      "CrieMapRelatoriosPrevisaoInsumo"}},
    {"cCrdDisplayTelas",
     {"CrieDisplayTelasCadastro", "CrieDisplayTelasMovimento"}},
    {"cCrdChamadoDotNet",
     {"CrieChamadorPontoNet", "CrieNfsePontoNet", "CrieCobrancaPontoNet", "CrieForcaVendaPontoNet"}},
};

// The members that do not follow the rule CrieMap<X> -> "Jarnel.cMap<X>" as
// cIMap<X>; every other member does.
struct Excecao {
    const char* criador;
    const char* membro;
    const char* progId;
    const char* interface;
};
const Excecao kExcecoes[] = {
    {"cCrdCadastros", "CrieMapCadastroReplicacao", "Jarnel.cMapCadReplicacao", "cIMapCadReplicacao"},
    {"cCrdCadastros", "CrieMapCadPropTributacao", "Jarnel.cMapPropTributacao", "cIMapPropTributacao"},
    {"cCrdCadastros", "CrieMapCadTributacao", "Jarnel.cMapCadastroTributacao", "cIMapCadTributacao"},
    {"cCrdCadastros", "CrieMapCadEmpresa", "Jarnel.cMapEmpresas", "cIMapCadEmpresas"},
    {"cCrdCadastros", "CrieMapCadAliquota", "Jarnel.cMapAliquotas", "cIMapAliquotas"},
    {"cCrdCadastros", "CrieMapLinhaProdutos", "Jarnel.cMapLinhaProduto", "cIMapLinhaProduto"},
    {"cCrdCadastros", "CrieMapCadastroRotas", "Jarnel.cMapCadastroRotas", "cImapCadastroRotas"},
    {"cCrdCadastros", "CrieMapBanco", "Jarnel.cMapBanco", "cIMapBancos"},
    {"cCrdCadastros", "CrieMapGrupoProduto", "Jarnel.cMapGrupoProd", "cIMapGrupoProd"},
    {"cCrdCadastros", "CrieUtilitariosCadastros", "Fenrow.cUtilitariosCadastros", "cIUtilitariosCadastros"},
    {"cCrdCadastros", "CrieMapParametrosAcesso", "Jarnel.cMapParametrosAcessos", "cIMapParametrosAcesso"},
    {"cCrdCadastros", "CrieMapCadastroUsuario", "Jarnel.cMapUsuario", "cIMapCadastroUsuario"},
    {"cCrdCadastros", "CrieMapPlanoContas", "Jarnel.cMapPlanoConta", "cIMapPlanoContas"},
    {"cCrdCadastros", "CrieMapFornecedorProdutos", "Jarnel.cMapFornecedProdutos", "cIMapFornecedProdutos"},
    {"cCrdCadastros", "CrieMapFabricanteProdutos", "Jarnel.cMapFabricanteProduto", "cIMapFabricanteProdutos"},
    {"cCrdCadastros", "CrieMapConveniado", "Jarnel.cMapConvenio", "cIMapCadConveniado"},
    {"cCrdCadastros", "CrieMapCadFaixaPeriodoInadimplencia", "Jarnel.cMapCadFaixaPeriodoInadimplencia", "cIMapCadFaixaPeriodo"},
    {"cCrdCadastros", "CrieMapCadPOS", "Jarnel.cMapCadPOS", "cIMapCadastroPOS"},
    {"cCrdCadastros", "CrieMapLayoutImpRast", "Jarnel.cMapImportacaoRastLayout", "cIMapImportacaoRastLayout"},
    {"cCrdMovimento", "CrieMapParametrosCalculo", "Jarnel.cMapParametroCalculo", "cIMapParametrosCalculo"},
    {"cCrdMovimento", "CrieMapComissaoVenda", "Jarnel.cMapComissao", "cIMapComissaoVenda"},
    {"cCrdMovimento", "CrieMapCategoriaProdEcom", "Jarnel.cMapCategoriaProdutoEcom", "cIMapCategoriaProdEcom"},
    {"cCrdMovimento", "CrieMapImportarMovCaixaFilial", "Jarnel.cMapImportarMovimentoCaixa", "cIMapImportarMovimentoCaixa"},
    {"cCrdRelatorios", "CrieDisplayRelatorio", "Gastiq.cDisplaydeRelatorios", "cIDisplayRelatorios"},
    {"cCrdRelatorios", "CrieMapRelatoriosPedidosProducao", "Jarnel.cMapRelatoriosPedidoProducao", "cIMapRelatoriosPedidoProducao"},
    {"cCrdRelatorios", "CrieMapRelatorioAnaliseVendas", "Jarnel.cMapAnaliseVendas", "cIMapAnaliseVendas"},
    {"cCrdRelatorios", "CrieMapRelatorioVariacaoVendas", "Jarnel.cMapVariacaoVendas", "cIMapVariacaoVendas"},
    {"cCrdRelatorios", "CrieMapRelatoriosPrevisaoInsumo", "Jarnel.cMapRelatorioPrevisaoInsumo", "cIMapPrevisaoInsumo"},
    {"cCrdDisplayTelas", "CrieDisplayTelasCadastro", "Fenrow.cDisplayCadastros", "cIDisplayCadastros"},
    {"cCrdDisplayTelas", "CrieDisplayTelasMovimento", "Holvex.cDisplayMovimentos", "cIDisplayMovimento"},
    {"cCrdChamadoDotNet", "CrieChamadorPontoNet", "Nubrel.cChamadorDotNet", "cIChamadorPontoNet"},
    {"cCrdChamadoDotNet", "CrieNfsePontoNet", "Nubrel.cNfsePontoNet", "cINfsePontoNet"},
    {"cCrdChamadoDotNet", "CrieCobrancaPontoNet", "Nubrel.cCobrancaPontoNet", "cICobrancaPontoNet"},
    {"cCrdChamadoDotNet", "CrieForcaVendaPontoNet", "Nubrel.cForcaVendaPontoNet", "cIForcaVendaPontoNet"},
};

// Origin texts that are not "<creator> - <member>".
const std::map<std::pair<std::string, std::string>, std::string> kOrigens = {
    {{"cCrdMovimento", "CrieMapRelatoriosVenda"}, "cCrdMovimento - CrieRelatoriosVenda"},
    {{"cCrdMovimento", "CrieMapRelatoriosFinanceiro"}, "cCrdMovimento - CrieRelatoriosFinanceiro"},
    {{"cCrdMovimento", "CrieMapRelatoriosCompra"}, "cCrdMovimento - CrieRelatoriosCompra"},
    {{"cCrdRelatorios", "CrieMapRelatoriosEstoquePorGrade"}, "cCrdRelatorios - CrieMapRelatoriosEstoquePorGrade "},
    {{"cCrdDisplayTelas", "CrieDisplayTelasCadastro"}, "cCrdDiplasyTelas - CrieDisplayTelasCadastro"},
    {{"cCrdDisplayTelas", "CrieDisplayTelasMovimento"}, "cCrdDiplasyTelas - CrieDisplayTelasMovimento"},
    {{"cCrdChamadoDotNet", "CrieChamadorPontoNet"}, "cCrdChamadorDotNet - CrieChamadorPontoNet"},
    {{"cCrdChamadoDotNet", "CrieNfsePontoNet"}, "cCrdChamadorDotNet - CrieNfsePontoNet"},
    {{"cCrdChamadoDotNet", "CrieCobrancaPontoNet"}, "cCrdChamadorDotNet - CrieCobrancaPontoNet"},
    {{"cCrdChamadoDotNet", "CrieForcaVendaPontoNet"}, "cCrdChamadorDotNet - CrieForcaVendaPontoNet"},
};

std::string Origem(const std::string& criador, const std::string& membro) {
    auto o = kOrigens.find({criador, membro});
    return o != kOrigens.end() ? o->second : criador + " - " + membro;
}

// The ProgID and interface a member stands for.
std::pair<std::string, std::string> Alvo(const std::string& criador, const std::string& membro) {
    for (const Excecao& e : kExcecoes)
        if (criador == e.criador && membro == e.membro) return {e.progId, e.interface};
    const std::string x = membro.substr(std::string("CrieMap").size());
    return {"Jarnel.cMap" + x, "cIMap" + x};
}

// A class with no interface at all, and one per interface.
class SemInterface : public rt::Object {};
template <class I>
class Stub : public I {};

using Verificacao = std::function<void(const Excecao&)>;

// Creates the member twice through its creator, made by ProgID and called by
// name as the data objects do: each call gives a new object of the class
// registered under the member's ProgID, through the expected interface.
template <class I>
Verificacao Verifica() {
    return [](const Excecao& e) {
        com::ScopedClassRegistration stub(e.progId, [] { return rt::ObjectPtr(std::make_shared<Stub<I>>()); });
        rt::ObjectPtr criador = com::CreateObject(std::string("Pravik.") + e.criador);
        rt::ObjectPtr primeiro = com::CallByName(criador, e.membro).AsObject<rt::Object>();
        rt::ObjectPtr segundo = com::CallByName(criador, e.membro).AsObject<rt::Object>();
        EXPECT_TRUE(std::dynamic_pointer_cast<Stub<I>>(primeiro));
        EXPECT_TRUE(std::dynamic_pointer_cast<Stub<I>>(segundo));
        EXPECT_NE(primeiro, segundo);
    };
}

const std::map<std::string, Verificacao> kPorInterface = {
    {"cIChamadorPontoNet", Verifica<cIChamadorPontoNet>()},
    {"cICobrancaPontoNet", Verifica<cICobrancaPontoNet>()},
    {"cIDisplayCadastros", Verifica<cIDisplayCadastros>()},
    {"cIDisplayMovimento", Verifica<cIDisplayMovimento>()},
    {"cIDisplayRelatorios", Verifica<cIDisplayRelatorios>()},
    {"cIForcaVendaPontoNet", Verifica<cIForcaVendaPontoNet>()},
    {"cIMapAliquotas", Verifica<cIMapAliquotas>()},
    {"cIMapAnaliseVendas", Verifica<cIMapAnaliseVendas>()},
    {"cIMapBancos", Verifica<cIMapBancos>()},
    {"cIMapCadConveniado", Verifica<cIMapCadConveniado>()},
    {"cIMapCadEmpresas", Verifica<cIMapCadEmpresas>()},
    {"cIMapCadFaixaPeriodo", Verifica<cIMapCadFaixaPeriodo>()},
    {"cIMapCadReplicacao", Verifica<cIMapCadReplicacao>()},
    {"cIMapCadTributacao", Verifica<cIMapCadTributacao>()},
    {"cIMapCadastroPOS", Verifica<cIMapCadastroPOS>()},
    {"cIMapCadastroUsuario", Verifica<cIMapCadastroUsuario>()},
    {"cIMapCategoriaProdEcom", Verifica<cIMapCategoriaProdEcom>()},
    {"cIMapCliente", Verifica<cIMapCliente>()},
    {"cIMapComissaoVenda", Verifica<cIMapComissaoVenda>()},
    {"cIMapEstoque", Verifica<cIMapEstoque>()},
    {"cIMapFabricanteProdutos", Verifica<cIMapFabricanteProdutos>()},
    {"cIMapFornecedProdutos", Verifica<cIMapFornecedProdutos>()},
    {"cIMapGrupoProd", Verifica<cIMapGrupoProd>()},
    {"cIMapImportacaoRastLayout", Verifica<cIMapImportacaoRastLayout>()},
    {"cIMapImportarMovimentoCaixa", Verifica<cIMapImportarMovimentoCaixa>()},
    {"cIMapLinhaProduto", Verifica<cIMapLinhaProduto>()},
    {"cIMapParametrosAcesso", Verifica<cIMapParametrosAcesso>()},
    {"cIMapParametrosCalculo", Verifica<cIMapParametrosCalculo>()},
    {"cIMapPlanoContas", Verifica<cIMapPlanoContas>()},
    {"cIMapPrevisaoInsumo", Verifica<cIMapPrevisaoInsumo>()},
    {"cIMapProduto", Verifica<cIMapProduto>()},
    {"cIMapPropTributacao", Verifica<cIMapPropTributacao>()},
    {"cIMapRelatoriosPedidoProducao", Verifica<cIMapRelatoriosPedidoProducao>()},
    {"cIMapVariacaoVendas", Verifica<cIMapVariacaoVendas>()},
    {"cINfsePontoNet", Verifica<cINfsePontoNet>()},
    {"cIUtilitariosCadastros", Verifica<cIUtilitariosCadastros>()},
    {"cImapCadastroRotas", Verifica<cImapCadastroRotas>()},
};

class Criadores : public ::testing::Test {
protected:
    dlg::test::ScriptedDialogsGuard caixas;
};

TEST_F(Criadores, AsExcecoesCriamSeuProgIdESuaInterface) {
    for (const Excecao& e : kExcecoes) {
        SCOPED_TRACE(std::string(e.criador) + "." + e.membro);
        auto v = kPorInterface.find(e.interface);
        ASSERT_NE(v, kPorInterface.end());
        v->second(e);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Every member, rule or exception: with an object that lacks the interface
// under its ProgID, the member reports once (error 13 naming the interface)
// with its own origin text and gives no object.
TEST_F(Criadores, CadaMembroRelataUmaVezComSuaOrigem) {
    size_t relatos = 0;
    for (const auto& [criador, membros] : kMembros) {
        rt::ObjectPtr crd = com::CreateObject("Pravik." + criador);
        for (const std::string& membro : membros) {
            SCOPED_TRACE(criador + "." + membro);
            const auto [progId, interface] = Alvo(criador, membro);
            com::ScopedClassRegistration semInterface(progId,
                                                      [] { return rt::ObjectPtr(std::make_shared<SemInterface>()); });
            caixas->ExpectInputBox("");
            EXPECT_TRUE(com::CallByName(crd, membro).IsNothing());
            ASSERT_EQ(caixas->Boxes().size(), ++relatos);
            const std::string texto = caixas->LastBox().prompt;
            EXPECT_NE(texto.find("Alerta: 13\r\n"), std::string::npos) << texto;
            EXPECT_NE(texto.find("interface " + interface + ")"), std::string::npos) << texto;
            EXPECT_NE(texto.find("Origem: " + Origem(criador, membro) + "\r\n"), std::string::npos) << texto;
        }
    }
}

TEST_F(Criadores, UmProgIdQueNenhumaBibliotecaTemEhRelatadoENaoCriaNada) {
    // "Jarnel.cMapComissao" is provided by no library.
    caixas->ExpectInputBox("");
    EXPECT_EQ(cCrdMovimento().CrieMapComissaoVenda(), nullptr);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find("Alerta: 429\r\n"), std::string::npos);
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: cCrdMovimento - CrieMapComissaoVenda\r\n"), std::string::npos);
    EXPECT_EQ(caixas->LastBox().title, "Suporte Técnico");
}

TEST_F(Criadores, DuasChamadasDaoDoisObjetosEOCriadorNaoGuardaNenhum) {
    com::ScopedClassRegistration produto("Jarnel.cMapProduto",
                                         [] { return rt::ObjectPtr(std::make_shared<Stub<cIMapProduto>>()); });
    std::weak_ptr<cIMapProduto> solto;
    {
        cCrdCadastros crd;
        auto a = crd.CrieMapProduto();
        auto b = crd.CrieMapProduto();
        ASSERT_TRUE(a && b);
        EXPECT_NE(a, b);
        solto = a;
    }
    EXPECT_TRUE(solto.expired());
}

}  // namespace
