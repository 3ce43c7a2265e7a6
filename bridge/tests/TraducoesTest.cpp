// What the bridge hands the outside services and how it reads their answers.
#include "BridgeFixture.h"

#include <bridge/cChamadorDotNet.h>
#include <bridge/cNfsePontoNet.h>

#include <domain/fiscal/cDPEmissaoNFSe.h>
#include <domain/relatorios/cDPResumoMovimento.h>
#include <domain/resultados/cDPRetorno.h>

#include <rt/Error.h>

#include <gmock/gmock.h>

namespace {

using Traducoes = BridgeTest;

// A component that keeps the arguments of its last call.
struct Captura {
    std::string operacao;
    std::vector<rt::Variant> argumentos;
    rt::Variant resposta;
    // The returned component writes into this object through its pointer, so the Captura must be
    // declared before the ScopedComponente that uses it and so outlive it. The answer is read at
    // call time, which lets a test change resposta between calls.
    componentes::Fabrica Fabrica(std::string classe) {
        return Falso(classe, [this](std::string_view op, std::vector<rt::Variant>& a) {
            operacao = op;
            // Copied so that the arguments can still be examined after the call has returned; the
            // next call overwrites them.
            argumentos = a;
            return resposta;
        });
    }
};

TEST_F(Traducoes, OBoletoEmPdfTiraAsBarrasDoNumero) {
    Captura pdf, nfse;
    componentes::ScopedComponente gerador("GeradorPdfBoletoNet", pdf.Fabrica("GeradorPdfBoletoNet"));
    componentes::ScopedComponente servico("ServicoNFSeNet", nfse.Fabrica("ServicoNFSeNet"));
    // The C++ literal "1/2\\3" is the text 1/2\3, with one slash of each kind. Both are removed,
    // giving "123", and the number is the third argument.
    std::string pasta = "/tmp", html = "<html/>", numero = "1/2\\3", margem = "10";
    cChamadorDotNet().GerarPDFBoleto(pasta, html, numero, margem);
    ASSERT_EQ(pdf.argumentos.size(), 4u);
    EXPECT_EQ(pdf.argumentos[2].ToString(), "123");

    std::string numeroNota = "7/2025";
    EXPECT_TRUE(cNfsePontoNet().GerarBoleto(html, numeroNota, margem));
    ASSERT_EQ(nfse.argumentos.size(), 3u);
    // The service invoice follows the same rule, "7/2025" becoming "72025", but here the number is
    // the second of three arguments.
    EXPECT_EQ(nfse.argumentos[1].ToString(), "72025");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(Traducoes, AsVendasPorEnderecoSoLevamOsFiltrosInformados) {
    Captura impressora;
    componentes::ScopedComponente falsa("ImpressoraPedidoNet", impressora.Fabrica("ImpressoraPedidoNet"));
    std::string inicio = "01/07/2025", fim = "31/07/2025", vazio, produto = "P-1";
    // The customer and the stock address are passed empty. They must be absent from the filter,
    // which is why IsEmpty is checked below: reading them as text would not tell a missing filter
    // from an empty one.
    cChamadorDotNet().ImprimirVendasPorEnderecoEstoque(inicio, fim, vazio, produto, vazio);
    ASSERT_EQ(impressora.argumentos.size(), 1u);
    auto filtro = pontonet::ComoExterno(impressora.argumentos[0]);
    EXPECT_EQ(filtro->Texto("DataInicial"), "01/07/2025");
    EXPECT_EQ(filtro->Texto("DataFinal"), "31/07/2025");
    EXPECT_TRUE(filtro->Le("Cliente").IsEmpty());
    EXPECT_EQ(filtro->Texto("Produto"), "P-1");
    EXPECT_TRUE(filtro->Le("EnderecoEstoque").IsEmpty());
}

// Three movements cover the rules: "Devolução de" is shortened to "Dev de", other types stay as
// they are, and an empty model prints as "S/M". The value 1234.5 prints as "1234,5", with no
// thousands separator and no added zero.
TEST_F(Traducoes, OResumoAbreviaAsDevolucoesEMarcaOModeloVazio) {
    auto linhas = std::make_shared<rt::Collection>();
    for (const char* tipo : {"Devolução de Venda", "Devolução de Compra", "Venda"}) {
        auto m = std::make_shared<cDPResumoMovimento>();
        m->TipoMovimento = tipo;
        m->Modelo = std::string(tipo) == "Venda" ? "55" : "";
        m->ValorNota = 1234.5;
        linhas->Add(rt::Variant(m));
    }
    std::string inicio = "01/07/2025", fim = "31/07/2025";
    cChamadorDotNet().ImprimirResumoMovimentacoes(inicio, fim, linhas);
    ASSERT_EQ(Impressoes().size(), 1u);
    const std::string texto = Impressoes()[0];
    EXPECT_NE(texto.find("Período: 01/07/2025 a 31/07/2025"), std::string::npos);
    for (const char* esperado : {"  TipoMovimento: Dev de Venda\n", "  TipoMovimento: Dev de Compra\n",
                                 "  TipoMovimento: Venda\n", "  Modelo: S/M\n", "  Modelo: 55\n",
                                 "  ValorNota: 1234,5\n"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << texto;
}

TEST_F(Traducoes, AUltimaEmpresaQueNaoEhNumeroEhRelatadaEDaZero) {
    Captura acesso;
    componentes::ScopedComponente falso("UltimoAcessoNet", acesso.Fabrica("UltimoAcessoNet"));
    acesso.resposta = "12";
    EXPECT_EQ(cChamadorDotNet().ObterUltimaEmpresaLogada(), 12);
    // An empty text is treated like "loja": neither is a number, so each raises one report and
    // gives 0. Callers cannot tell this 0 from a real answer by the value alone.
    for (const char* texto : {"", "loja"}) {
        SCOPED_TRACE(texto);
        acesso.resposta = texto;
        caixas->ExpectInputBox("");
        EXPECT_EQ(cChamadorDotNet().ObterUltimaEmpresaLogada(), 0);
        // The origins accumulate over the loop, so only the latest one is compared.
        EXPECT_EQ(Origens().back(), "cChamadorPontoNet - ObterUltimaEmpresaLogada");
    }
    int32_t empresa = 3;
    acesso.resposta = true;
    EXPECT_TRUE(cChamadorDotNet().AtualizarUltimaEmpresaLogada(empresa));
    EXPECT_EQ(acesso.argumentos.at(0).ToString(), "3");
}

TEST_F(Traducoes, ANotaDeServicoVaiComoRegistroDeTextos) {
    Captura servico;
    componentes::ScopedComponente falso("ServicoNFSeNet", servico.Fabrica("ServicoNFSeNet"));
    // The answer's Codigo becomes CodigoRegistro in the result; the message and the flag keep
    // their names.
    servico.resposta = Resposta({{"Codigo", int32_t{41}}, {"Mensagem", "Criada"}, {"Resultado", true}});
    auto nota = std::make_shared<cDPEmissaoNFSe>();
    nota->Numero = 15;
    nota->QtdItens = 2;
    nota->ValorTotal = 1500.75;
    nota->Emissao = rt::DateFromParts(2025, 7, 3);
    nota->LocalPrestacao->Cidade = "CURITIBA";
    nota->LocalPrestacao->CodigoCidade = "4106902";

    auto r = cNfsePontoNet().CriarNFSe(nota);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->CodigoRegistro, 41);
    EXPECT_EQ(r->Mensagem, "Criada");
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(servico.operacao, "CriarNFSe");
    auto registro = pontonet::ComoExterno(servico.argumentos.at(0));
    EXPECT_EQ(registro->Texto("Numero"), "15");
    EXPECT_EQ(registro->Texto("QtdItens"), "2");
    // Values travel as text in Brazilian form: a decimal comma without thousands separators, and
    // the date as day/month/year, so 3 July becomes "03/07/2025".
    EXPECT_EQ(registro->Texto("ValorTotal"), "1500,75");
    EXPECT_EQ(registro->Texto("Emissao"), "03/07/2025");
    // An invoice without lines goes without items.
    EXPECT_TRUE(registro->Lista("Itens").empty());
    auto local = registro->Registro("LocalPrestacao");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->Texto("CodigoCidade"), "4106902");
    // Only the city's code is sent. The name was filled in above to show that it is left out even
    // when known.
    EXPECT_TRUE(local->Le("Cidade").IsEmpty());
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(Traducoes, UmaLinhaQueNaoEhDeServicoNaoDeixaRegistro) {
    Captura servico;
    componentes::ScopedComponente falso("ServicoNFSeNet", servico.Fabrica("ServicoNFSeNet"));
    auto nota = std::make_shared<cDPEmissaoNFSe>();
    // The list accepts any object, so a wrong type is noticed only when the lines are adapted for
    // the service.
    nota->Itens->Add(rt::Variant(std::make_shared<cDPRetorno>()));
    caixas->ExpectInputBox("");
    caixas->ExpectInputBox("");
    EXPECT_EQ(cNfsePontoNet().EmitirNota(nota), "");
    // The adapting step reports first and the public method second, which takes the two boxes
    // expected above. The empty operation name then shows that the service was never called, so
    // nothing was issued from a half-built invoice.
    EXPECT_EQ(Origens(), (std::vector<std::string>{"cNfsePontoNet - AdaptarMovimentacao", "cNfsePontoNet - EmitirNota"}));
    EXPECT_TRUE(servico.operacao.empty());
}

}  // namespace
