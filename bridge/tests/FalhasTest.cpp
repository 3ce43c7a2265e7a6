// Every bridge member with its outside components missing: a trapped member
// reports once by its own origin text and answers its empty value; the
// untrapped ones raise to their caller.
#include "BridgeFixture.h"

#include <bridge/cChamadorDotNet.h>
#include <bridge/cCobrancaPontoNet.h>
#include <bridge/cForcaVendaPontoNet.h>
#include <bridge/cNfsePontoNet.h>

#include <domain/contabil/cDPFiltrosMovimentacoesContabeis.h>
#include <domain/contabil/dtoRelatorioBalancete.h>
#include <domain/documentos/cDPImpressaoPedido.h>
#include <domain/documentos/cDPVenda.h>
#include <domain/email/cDPEnvioEmail.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/fiscal/cDPEmailNFSe.h>
#include <domain/fiscal/cDPEmissaoNFSe.h>
#include <domain/produtos/DtolancamentoAutomaticolacres.h>
#include <domain/resultados/cDPRetorno.h>

#include <rt/Error.h>

#include <gmock/gmock.h>

namespace {

struct Objetos {
    cChamadorDotNet c;
    std::shared_ptr<cDPImpressaoPedido> pedido = [] {
        auto p = std::make_shared<cDPImpressaoPedido>();
        p->Venda = std::make_shared<cDPVenda>();
        p->TipoImpressao = eImpressaoVenda::ImpressaoOrcamento;
        p->OrcamentoPedido = true;
        return p;
    }();
    int32_t n32 = 1;
    int16_t n16 = 1;
    bool b = false;
    std::string t = "x", t2 = "y", t3 = "z", t4 = "w", t5 = "v";
    std::string venda = "##,###,##0.00", estoque = "##,###,##0.000";
};

struct Caso {
    const char* membro;
    std::vector<std::string> origens;
    // Calls the member; true when it answered its empty value.
    std::function<bool(Objetos&)> chama;
    // Components this machine has that the member would reach first.
    std::vector<const char*> ausentes = {};
};

using S = std::vector<std::string>;

// clang-format off
const std::vector<Caso> kChamador = {
    {"AbrirTelaManutencaoImpostos", {" - cIChamadorPontoNet_AbrirTelaManutencaoImpostos"}, [](Objetos& o) { o.c.AbrirTelaManutencaoImpostos(); return true; }},
    {"AbrirTelaCadastroCnaeServico", {" - cIChamadorPontoNet_AbrirTelaCadastroCnaeServico"}, [](Objetos& o) { o.c.AbrirTelaCadastroCnaeServico(); return true; }},
    {"AbrirModuloOticas", {" - cIChamadorPontoNet_AbrirModuloOticas"}, [](Objetos& o) { o.c.AbrirModuloOticas(); return true; }},
    {"AbrirSPED", {" - cIChamadorPontoNet_AbrirSPED"}, [](Objetos& o) { o.c.AbrirSPED(); return true; }},
    {"ImprimirCarne", {" - cIChamadorPontoNet_ImprimirCarne"}, [](Objetos& o) { o.c.ImprimirCarne(nullptr); return true; }, {"CarneNet"}},
    {"SalvarArquivoXmlNFe", {" - cIChamadorPontoNet_SalvarArquivoXmlNFe"}, [](Objetos& o) { o.c.SalvarArquivoXmlNFe("<x/>", "/tmp", "a.xml"); return true; }, {"GravadorXmlNFeNet"}},
    {"ExecutarGeradorRelatorios", {" - cIChamadorPontoNet_ExecutarGeradorRelatorios"}, [](Objetos& o) { o.c.ExecutarGeradorRelatorios("u", 1, 1); return true; }, {"LancadorJavaNet"}},
    {"ExecutaEmissaoDanfe", {" - cIChamadorPontoNet_ExecutaEmissaoDanfe"}, [](Objetos& o) { o.c.ExecutaEmissaoDanfe("a", "b", "c", "d"); return true; }, {"LancadorJavaNet"}},
    {"PreparaAutenticacaoPontoNet", {" - cIChamadorPontoNet_PreparaAutenticacaoPontoNet"}, [](Objetos& o) { o.c.PreparaAutenticacaoPontoNet("u", "s", "u", 1, std::make_shared<cDPParametrosSistema>()); return true; }, {"ContextoNet"}},
    {"TelaBalancoEstoque", {" - cIChamadorPontoNet_TelaBalancoEstoque"}, [](Objetos& o) { o.c.TelaBalancoEstoque(); return true; }},
    {"TelaProcessamentoEstoque", {" - cIChamadorPontoNet_TelaProcessamentoEstoque"}, [](Objetos& o) { o.c.TelaProcessamentoEstoque(); return true; }},
    {"TelaColetorEstoque", {" - cIChamadorPontoNet_TelaColetorEstoque"}, [](Objetos& o) { o.c.TelaColetorEstoque(); return true; }},
    {"AbrirFormGeradorArquivoInteracao", {" - cIChamadorPontoNet_AbrirFormGeradorArquivoInteracao"}, [](Objetos& o) { o.c.AbrirFormGeradorArquivoInteracao(); return true; }},
    {"AbrirFormsGeradorRelatorio", {" - cIChamadorPontoNet_AbrirFormsGeradorRelatorio"}, [](Objetos& o) { o.c.AbrirFormsGeradorRelatorio(); return true; }},
    {"AbrirTelaCentralControleNfse", {" - cIChamadorPontoNet_AbrirTelaCentralControleNfse"}, [](Objetos& o) { o.c.AbrirTelaCentralControleNfse(); return true; }},
    {"ObterParametroXml", {" - cIChamadorPontoNet_ObterParametroXml"}, [](Objetos& o) { return o.c.ObterParametroXml(o.t, o.t2).empty(); }},
    {"AbrirTelaEmailCliente", {" - cIChamadorPontoNet_AbrirTelaEmailCliente"}, [](Objetos& o) { o.c.AbrirTelaEmailCliente(o.n32); return true; }},
    {"AbrirTelaEmailFornecedor", {" - cIChamadorPontoNet_AbrirTelaEmailFornecedor"}, [](Objetos& o) { o.c.AbrirTelaEmailFornecedor(o.n32); return true; }},
    {"ObtenhaEmailsDoFornecedor", {" - cIChamadorPontoNet_ObtenhaEmailsDoFornecedor"}, [](Objetos& o) { auto t = eTipoEmailFornecedorCliente{1}; return o.c.ObtenhaEmailsDoFornecedor(o.n32, t).empty(); }},
    {"ObtenhaEmailsDoCliente", {" - cIChamadorPontoNet_ObtenhaEmailsDoCliente"}, [](Objetos& o) { auto t = eTipoEmailFornecedorCliente{1}; return o.c.ObtenhaEmailsDoCliente(o.n32, t).empty(); }},
    {"ApresenteTelaMunicipiosSetec", {" - cIChamadorPontoNet_ApresenteTelaMunicipiosSetec"}, [](Objetos& o) { return o.c.ApresenteTelaMunicipiosSetec().IsEmpty(); }},
    {"ObtenhaCnaesServicoCadastrados", {" - cIChamadorPontoNet_ObtenhaCnaesServicoCadastrados"}, [](Objetos& o) { return o.c.ObtenhaCnaesServicoCadastrados().empty(); }},
    {"ObtenhaRetencaoServico", {" - cIChamadorPontoNet_ObtenhaRetencaoServico"}, [](Objetos& o) { return o.c.ObtenhaRetencaoServico(o.n32).empty(); }},
    {"CalculeRetencaoServico", {" - cIChamadorPontoNet_CalculeRetencaoServico"}, [](Objetos& o) { o.c.CalculeRetencaoServico(o.n32); return true; }},
    {"AbrirFormRelatorioBorderoCobranca", {" - cIChamadorPontoNet_AbrirFormRelatorioBorderoCobranca"}, [](Objetos& o) { o.c.AbrirFormRelatorioBorderoCobranca(); return true; }},
    {"LancamentoAutomaticoLacres", {" - Err_cIChamadorPontoNet_LancamentoAutomaticoLacres"}, [](Objetos& o) { auto d = std::make_shared<DtolancamentoAutomaticolacres>(); return !o.c.LancamentoAutomaticoLacres(d); }},
    {"AbrirFormsLancamentoLacres", {" - cIChamadorPontoNet_AbrirFormsLancamentoLacres"}, [](Objetos& o) { return !o.c.AbrirFormsLancamentoLacres(); }},
    {"ChamarAnaliseCompras", {" - ChamarAnaliseCompras"}, [](Objetos& o) { return o.c.ChamarAnaliseCompras(o.n32, o.n32) == nullptr; }},
    {"GerarPDFBoleto", {" - GerarPDFBoleto"}, [](Objetos& o) { o.c.GerarPDFBoleto(o.t, o.t2, o.t3, o.t4); return true; }},
    {"EnviarEmail", {" - EnviarEmail"}, [](Objetos& o) { auto e = std::make_shared<cDPEnvioEmail>(); return o.c.EnviarEmail(e).empty(); }, {"EnviadorEmailNet"}},
    {"ExcluirBancoCatalogo", {" - ExcluirBancoCatalogo"}, [](Objetos& o) { o.c.ExcluirBancoCatalogo(o.t); return true; }},
    {"ConsultarCadastro", {" - ConsultarCadastro"}, [](Objetos& o) { auto e = eConsultaCadastroNet{5}; return o.c.ConsultarCadastro(e) == nullptr; }},
    {"AbrirCadastroMetasVendas", {" - AbrirCadastroMetasVendas"}, [](Objetos& o) { o.c.AbrirCadastroMetasVendas(); return true; }},
    {"AbrirTelaMDFe", {" - cIChamadorPontoNet_AbrirTelaMDFe"}, [](Objetos& o) { o.c.AbrirTelaMDFe(); return true; }},
    {"AbrirCadastroBemImobilizado", {" - AbrirCadastroBemImobilizado"}, [](Objetos& o) { o.c.AbrirCadastroBemImobilizado(); return true; }},
    {"AbrirCadastroUtilizacaoBem", {" - AbrirCadastroUtilizacaoBem"}, [](Objetos& o) { o.c.AbrirCadastroUtilizacaoBem(); return true; }},
    {"AbrirParcelamentoApropriacaoICMS", {" - AbrirParcelamentoApropriacaoICMS"}, [](Objetos& o) { o.c.AbrirParcelamentoApropriacaoICMS(); return true; }},
    // The print runs report by the procedures that print each via.
    {"ImprimirPedidoImpressoraTermica", {" - ImpresaoTermicaViaCaixa", " - ImpresaoTermicaViaCliente"}, [](Objetos& o) { o.c.ImprimirPedidoImpressoraTermica(o.pedido); return true; }, {"ImpressoraPedidoNet"}},
    {"ImprimirSeparacaoImpressoraTermica", {"cChamadorPontoNet - ImprimirSeparacaoImpressoraTermica"}, [](Objetos& o) { o.c.ImprimirSeparacaoImpressoraTermica(o.pedido); return true; }, {"ImpressoraPedidoNet"}},
    {"AbrirCadastroEstruturaDRE", {" - AbrirCadastroEstruturaDRE"}, [](Objetos& o) { o.c.AbrirCadastroEstruturaDRE(); return true; }},
    {"AbrirRelatorioDRE", {" - AbrirRelatorioDRE"}, [](Objetos& o) { o.c.AbrirRelatorioDRE(); return true; }},
    {"AbrirCadastroContasContabeis", {" - AbrirCadastroContasContabeis"}, [](Objetos& o) { o.c.AbrirCadastroContasContabeis(); return true; }},
    {"AbrirCadastroCentrosCusto", {" - AbrirCadastroCentrosCusto"}, [](Objetos& o) { o.c.AbrirCadastroCentrosCusto(); return true; }},
    {"AbrirConfiguracaoContasPadrao", {" - ConfiguracaoContasPadrao"}, [](Objetos& o) { o.c.AbrirConfiguracaoContasPadrao(); return true; }},
    {"ApresenteToasterInfo", {" - cIChamadorPontoNet_ApresenteToasterInfo"}, [](Objetos& o) { o.c.ApresenteToasterInfo(o.t); return true; }},
    {"ApresenteToasterAlerta", {" - cIChamadorPontoNet_ApresenteToasterAlerta"}, [](Objetos& o) { o.c.ApresenteToasterAlerta(o.t); return true; }},
    {"ApresenteToasterErro", {" - cIChamadorPontoNet_ApresenteToasterErro"}, [](Objetos& o) { o.c.ApresenteToasterErro(o.t); return true; }},
    {"AbrirConsultaCNPJReceita", {" - AbrirConsultaCNPJReceita"}, [](Objetos& o) { return o.c.AbrirConsultaCNPJReceita(o.t) == nullptr; }},
    {"ImprimirRelatorioBalancete", {"cChamadorPontoNet - ImprimirRelatorioBalancete"}, [](Objetos& o) { auto d = std::make_shared<dtoRelatorioBalancete>(); o.c.ImprimirRelatorioBalancete(d); return true; }},
    {"ImprimirResumoMovimentacoes", {" - ImprimirResumoMovimentacoes"}, [](Objetos& o) { auto c = std::make_shared<rt::Collection>(); o.c.ImprimirResumoMovimentacoes(o.t, o.t2, c); return true; }, {"RelatorioResumoMovimentacoesNet"}},
    {"AbrirIntegracaoDominio", {" - AbrirIntegracaoDominio"}, [](Objetos& o) { o.c.AbrirIntegracaoDominio(); return true; }},
    {"ImprimirLogDeSenhas", {"cChamadorPontoNet - ImprimirLogDeSenhas"}, [](Objetos& o) { o.c.ImprimirLogDeSenhas(o.t, o.t2, o.t3, o.t4, o.b); return true; }},
    {"ImprimirOSTermica", {"cChamadorPontoNet - ImprimirOSTermica"}, [](Objetos& o) { o.c.ImprimirOSTermica(o.n32, o.b, o.b, o.b, o.b, o.t, o.venda, o.estoque); return true; }},
    {"AbrirCadastroConfigImpressao", {"cChamadorPontoNet - AbrirCadastroConfigImpressao"}, [](Objetos& o) { o.c.AbrirCadastroConfigImpressao(); return true; }},
    {"ImprimirMovimentoContabil", {"cChamadorPontoNet - ImprimirMovimentoContabil"}, [](Objetos& o) { auto d = std::make_shared<cDPFiltrosMovimentacoesContabeis>(); o.c.ImprimirMovimentoContabil(d); return true; }},
    {"ImprimirVendasPorEnderecoEstoque", {"cChamadorPontoNet - ImprimirVendasPorEnderecoEstoque"}, [](Objetos& o) { o.c.ImprimirVendasPorEnderecoEstoque(o.t, o.t2, o.t3, o.t4, o.t5); return true; }, {"ImpressoraPedidoNet"}},
    {"ImpressaoSeparacaoOSTermica", {"cChamadorPontoNet - ImpressaoSeparacaoOSTermica"}, [](Objetos& o) { o.c.ImpressaoSeparacaoOSTermica(o.n32, o.b, o.b, o.b, o.b, o.t, o.n16, o.venda, o.estoque); return true; }},
    {"ImpressaoEstornoSeparacaoTermica", {"cChamadorPontoNet - ImpressaoEstornoSeparacaoTermica"}, [](Objetos& o) { o.c.ImpressaoEstornoSeparacaoTermica(o.n32, o.b, o.b, o.b, o.b, o.t, o.n16, o.venda, o.estoque); return true; }},
    {"ImpressaoAlteracaoSeparacaoTermica", {"cChamadorPontoNet - ImpressaoAlteracaoSeparacaoTermica"}, [](Objetos& o) { o.c.ImpressaoAlteracaoSeparacaoTermica(o.n32, o.b, o.b, o.b, o.b, o.t, o.n16, o.venda, o.estoque); return true; }},
    {"ObterUltimaEmpresaLogada", {"cChamadorPontoNet - ObterUltimaEmpresaLogada"}, [](Objetos& o) { return o.c.ObterUltimaEmpresaLogada() == 0; }},
    {"AtualizarUltimaEmpresaLogada", {"cChamadorPontoNet - AtualizarUltimaEmpresaLogada"}, [](Objetos& o) { return !o.c.AtualizarUltimaEmpresaLogada(o.n32); }},
    {"ObterUltimoUsuarioLogado", {"cChamadorPontoNet - ObterUltimoUsuarioLogado"}, [](Objetos& o) { return o.c.ObterUltimoUsuarioLogado().empty(); }},
    {"AtualizarUltimoUsuarioLogado", {"cChamadorPontoNet - AtualizarUltimoUsuarioLogado"}, [](Objetos& o) { return !o.c.AtualizarUltimoUsuarioLogado(o.t); }},
    {"ImpressaoTermica", {" - ImpresaoTermicaViaCaixa", " - ImpresaoTermicaViaCliente"}, [](Objetos& o) { o.c.ImpressaoTermica(o.pedido); return true; }, {"ImpressoraPedidoNet"}},
    {"ImpresaoTermicaViaCaixa", {" - ImpresaoTermicaViaCaixa"}, [](Objetos& o) { o.c.ImpresaoTermicaViaCaixa(o.pedido); return true; }, {"ImpressoraPedidoNet"}},
    {"ImpresaoTermicaViaCliente", {" - ImpresaoTermicaViaCliente"}, [](Objetos& o) { o.c.ImpresaoTermicaViaCliente(o.pedido); return true; }, {"ImpressoraPedidoNet"}},
    // The order model itself cannot be built: reported by the model's own
    // origin, then by the print that found no model.
    {"ImprimirSeparacaoImpressoraTermica sem modelo", {"cChamadorPontoNet - AdapteImpressaoPedido", "cChamadorPontoNet - ImprimirSeparacaoImpressoraTermica"}, [](Objetos& o) { o.c.ImprimirSeparacaoImpressoraTermica(o.pedido); return true; }, {"PedidoImpressaoNet"}},
};
// clang-format on

int32_t NumeroDe(const std::string& prompt) {
    const auto i = prompt.find("Alerta: ");
    return i == std::string::npos ? 0 : std::stoi(prompt.substr(i + 8));
}

class Falhas : public BridgeTest {
protected:
    // Runs one member and checks it reported exactly its origins.
    void Verifica(const Caso& caso, const std::function<bool()>& chama) {
        SCOPED_TRACE(caso.membro);
        std::vector<std::unique_ptr<componentes::ScopedComponente>> ausentes;
        for (const char* classe : caso.ausentes)
            ausentes.push_back(std::make_unique<componentes::ScopedComponente>(classe, nullptr));
        const size_t antes = caixas->Boxes().size();
        for (size_t i = 0; i < caso.origens.size(); ++i) caixas->ExpectInputBox("");
        EXPECT_TRUE(chama()) << "não respondeu o valor vazio";
        const auto caixasAgora = caixas->Boxes();
        ASSERT_EQ(caixasAgora.size(), antes + caso.origens.size());
        const auto origens = Origens();
        EXPECT_EQ(std::vector<std::string>(origens.end() - caso.origens.size(), origens.end()), caso.origens);
        // The first report is the missing component; a later one is a
        // procedure that found no object where the failed one would be.
        EXPECT_EQ(NumeroDe(caixasAgora[antes].prompt), rt::errnum::CannotCreateObject) << caixasAgora[antes].prompt;
        for (size_t i = antes; i < caixasAgora.size(); ++i) EXPECT_EQ(caixasAgora[i].title, "Suporte Técnico");
    }
};

TEST_F(Falhas, CadaMembroDoChamadorRelataPorSuaOrigem) {
    Objetos o;
    for (const Caso& caso : kChamador) Verifica(caso, [&] { return caso.chama(o); });
}

TEST_F(Falhas, OsMembrosSemTratamentoLevamOErroAoChamador) {
    cChamadorDotNet c;
    const std::vector<std::pair<const char*, std::function<void()>>> membros = {
        {"ObtenhaXMLNotaFiscalEletronica", [&] { c.ObtenhaXMLNotaFiscalEletronica("1"); }},
        {"ObtenhaXMLbase64", [&] { c.ObtenhaXMLbase64("1"); }},
        {"ObtenhaPDFbase64", [&] { c.ObtenhaPDFbase64("1"); }},
        {"SalvarCatalagoBancoDeDados", [&] { c.SalvarCatalagoBancoDeDados("a", "b", "c", "d", "5432", "u", "s"); }},
        {"InformeEmpresaContexto", [&] {
             componentes::ScopedComponente semContexto("ContextoNet", nullptr);
             c.InformeEmpresaContexto("7");
         }},
    };
    for (const auto& [membro, chama] : membros) {
        SCOPED_TRACE(membro);
        try {
            chama();
            ADD_FAILURE() << "não levantou";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.Number(), rt::errnum::CannotCreateObject);
        }
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(Falhas, CobrancaEForcaDeVendasRelatamAConstrucaoEDepoisCadaMembro) {
    caixas->ExpectInputBox("");
    cCobrancaPontoNet cobranca;
    caixas->ExpectInputBox("");
    cForcaVendaPontoNet forca;
    EXPECT_EQ(Origens(), (S{"cCobrancaPontoNet - Class_Initialize", "cForcaDeVendasPontoNet - Class_Initialize"}));

    int32_t n = 1;
    bool b = true;
    auto mensagens = std::make_shared<rt::Collection>();
    // Without the objects of the construction, each member fails on the
    // missing object (91) and reports by its own origin.
    const std::vector<std::pair<std::string, std::function<bool()>>> membros = {
        {"cCobrancaPontoNet - AbrirCadBanco", [&] { cobranca.AbrirCadBanco(); return true; }},
        {"cCobrancaPontoNet - AbrirCadBeneficiario", [&] { cobranca.AbrirCadBeneficiario(); return true; }},
        {"cCobrancaPontoNet - AbrirCadConfiguracaoBoleto", [&] { cobranca.AbrirCadConfiguracaoBoleto(); return true; }},
        {"cCobrancaPontoNet - AbrirCadContaCorrente", [&] { cobranca.AbrirCadContaCorrente(); return true; }},
        {"cCobrancaPontoNet - AbrirGeracaoBoletos", [&] { cobranca.AbrirGeracaoBoletos(); return true; }},
        {"cCobrancaPontoNet - AbrirGeracaoRemessa", [&] { cobranca.AbrirGeracaoRemessa(); return true; }},
        {"cCobrancaPontoNet - AbrirRelatorioRemessa", [&] { cobranca.AbrirRelatorioRemessa(); return true; }},
        {"cCobrancaPontoNet - AbrirBaixaRetorno", [&] { cobranca.AbrirBaixaRetorno(); return true; }},
        {"cCobrancaPontoNet - AbrirReimpressaoBoletos", [&] { cobranca.AbrirReimpressaoBoletos(); return true; }},
        {"cCobrancaPontoNet - ConsultarConfiguracaoBoleto", [&] { return cobranca.ConsultarConfiguracaoBoleto().empty(); }},
        {"cCobrancaPontoNet - GerarBoletosDaVenda", [&] { return cobranca.GerarBoletosDaVenda(n, n, b) == nullptr; }},
        {"cCobrancaPontoNet - GerarBoletosDeServico", [&] { return cobranca.GerarBoletosDeServico(n, n, mensagens) == nullptr; }},
        {"cCobrancaPontoNet - ReimprimirBoletosDeServico", [&] { return cobranca.ReimprimirBoletosDeServico(n) == nullptr; }},
        {"cCobrancaPontoNet - ConsultarContaCorrente", [&] { return cobranca.ConsultarContaCorrente().empty(); }},
        {"cCobrancaPontoNet - AbrirCadNotificacaoCobranca", [&] { cobranca.AbrirCadNotificacaoCobranca(); return true; }},
        {"cCobrancaPontoNet - AbrirGeradorBoletosOnline", [&] { cobranca.AbrirGeradorBoletosOnline(); return true; }},
        {"cForcaVendaPontoNet - AbrirTelaConfiguracao", [&] { forca.AbrirTelaConfiguracao(); return true; }},
        {"cForcaVendaPontoNet - AbrirTelaCadAparelho", [&] { forca.AbrirTelaCadAparelho(); return true; }},
        {"cForcaVendaPontoNet - AbrirTelaCadEquipe", [&] { forca.AbrirTelaCadEquipe(); return true; }},
        {"cForcaVendaPontoNet - AbrirTelaCadMotivoNaoVenda", [&] { forca.AbrirTelaCadMotivoNaoVenda(); return true; }},
        {"cForcaVendaPontoNet - AbrirTelaAgenda", [&] { forca.AbrirTelaAgenda(); return true; }},
        {"cForcaVendaPontoNet - AbrirTelaDefinicaoVendedor", [&] { forca.AbrirTelaDefinicaoVendedor(); return true; }},
    };
    for (const auto& [origem, chama] : membros) {
        SCOPED_TRACE(origem);
        caixas->ExpectInputBox("");
        EXPECT_TRUE(chama());
        EXPECT_EQ(Origens().back(), origem);
        EXPECT_EQ(NumeroDe(caixas->LastBox().prompt), rt::errnum::ObjectNotSet);
    }
}

TEST_F(Falhas, CadaMembroDaNotaDeServicoRelataPorSuaOrigem) {
    cNfsePontoNet nfse;
    auto nota = std::make_shared<cDPEmissaoNFSe>();
    int32_t n = 1;
    int16_t e = 1;
    std::string t = "A", numero = "1/2025", margem = "10";
    const std::vector<Caso> casos = {
        {"ValidarInformacoesMovimentacao", {"cNfsePontoNet - ValidarInformacoesMovimentacao"}, [&](Objetos&) { return nfse.ValidarInformacoesMovimentacao(nota).empty(); }},
        {"CriarNFSe", {"cNfsePontoNet - CriarNFSe"}, [&](Objetos&) { return nfse.CriarNFSe(nota) == nullptr; }},
        {"EditarNFSe", {"cNfsePontoNet - EditarNFSe"}, [&](Objetos&) { return nfse.EditarNFSe(nota) == nullptr; }},
        {"Consultar", {"cNfsePontoNet - Consultar"}, [&](Objetos&) { return nfse.Consultar(n, e, t).empty(); }},
        {"EmitirNota", {"cNfsePontoNet - EmitirNota"}, [&](Objetos&) { return nfse.EmitirNota(nota).empty(); }},
        {"AbrirDANFe", {"cNfsePontoNet - AbrirDANFe"}, [&](Objetos&) { return nfse.AbrirDANFe(n, e).empty(); }},
        {"AbrirRPS", {"cNfsePontoNet - AbrirRPS"}, [&](Objetos&) { return nfse.AbrirRPS(n, e).empty(); }},
        {"GerarBoleto", {"cNfsePontoNet - GerarBoleto"}, [&](Objetos&) { return !nfse.GerarBoleto(t, numero, margem); }},
    };
    Objetos o;
    for (const Caso& caso : casos) Verifica(caso, [&] { return caso.chama(o); });

    // The mail reports nothing: it answers the description of the failure.
    auto email = std::make_shared<cDPEmailNFSe>();
    const std::string resposta = nfse.EnviarEmail(email);
    EXPECT_NE(resposta.find("ServicoCobrancaNet"), std::string::npos) << resposta;
    EXPECT_EQ(caixas->Boxes().size(), casos.size());
}

}  // namespace
