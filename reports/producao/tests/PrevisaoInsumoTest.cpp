// The raw-material forecast through the report display's member (modal):
// the company heading through its masks, the difference and the suggested
// purchase of three materials in the store's stock format, and the order
// lines only in the analytic form.
#include "MaterialPrevisao.h"
#include "ProducaoTest.h"

#include <reports/cDisplaydeRelatorios.h>
#include <reports/producao/ar_PrevisaoInsumo.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/producao/cDPPrevisaoInsumos.h>
#include <domain/producao/cDPPrevisaoInsumosSubItens.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using Lista = std::vector<std::string>;

class PrevisaoInsumo : public ProducaoTest {
protected:
    static std::shared_ptr<cDPPrevisaoInsumos> Material(const std::string& codigo, double necessaria, double estoque,
                                                        double minimo) {
        return MaterialPrevisao(codigo, "INSUMO " + codigo, "METRO", necessaria, estoque, minimo,
                                {"50", "CAMISA", 77, rt::DateSerial(2024, 3, 1), rt::DateSerial(2024, 3, 20)});
    }
    rpt::Document Imprime(std::string tipo, const std::function<void(cDPEmpresas&)>& ajuste = {}) {
        auto e = std::make_shared<cDPEmpresas>();
        e->Nome = "LOJA TRES";
        e->Cgc = "12345678000199";
        e->Logradouro = "RUA XV";
        e->Numero = "10";
        e->Complemento = "SALA 2";
        e->CEP = "80010000";
        e->Telefone = "4133334444";
        e->Email = "loja@tres.com.br";
        if (ajuste) ajuste(*e);
        auto materiais = std::make_shared<rt::Collection>();
        Acrescenta(materiais, Material("701", 10, 4, 2));
        Acrescenta(materiais, Material("702", 10, 15, 2));
        Acrescenta(materiais, Material("703", 10, 12, 2));
        rpt::Document doc;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            doc = dynamic_cast<rpt::Viewer&>(f).Doc();
            EXPECT_TRUE(dynamic_cast<rpt::Viewer&>(f).Layout()->Tools().empty());
            f.Unload();
        });
        cDisplaydeRelatorios().ImprimirPrevisaoInsumo(e, materiais, tipo);
        return doc;
    }
};

TEST_F(PrevisaoInsumo, SinteticoComAsDiferencasEAsMascaras) {
    const rpt::Document doc = Imprime("Sintético");
    const std::pair<const char*, const char*> cabecalho[] = {
        {"txtEmpresaNome", "LOJA TRES"},
        {"txtEmpresaCNPJ", "12.345.678/0001-99"},
        {"txtEmpresaTelefone", "(041)3333-4444"},
        {"txtEmpresaEmail", "loja@tres.com.br"},
        {"txtEmpresaEndereco", "RUA XV Número: 10  SALA 2"},
        {"txtEmpresaComplemento", "CEP: 80.010-000"},
        {"txtDataEmissao", "15/03/2024"},
        {"lblTipoRelatorio", "RELATORIO SINTETICO"}};
    for (auto [controle, valor] : cabecalho) EXPECT_EQ(Texto(doc, controle), valor) << controle;
    EXPECT_EQ(Textos(doc, "dtQtdNecessaria"), (Lista{"10,000", "10,000", "10,000"}));
    EXPECT_EQ(Textos(doc, "dtQtdEstoque"), (Lista{"4,000", "15,000", "12,000"}));
    // Stock 12 is need plus minimum exactly: nothing to buy.
    EXPECT_EQ(Textos(doc, "dtQtdDiferenca"), (Lista{"-6,000", "5,000", "2,000"}));
    EXPECT_EQ(Textos(doc, "dtQtdSugeridaCompra"), (Lista{"8,000", "0,000", "0,000"}));
    EXPECT_EQ(Textos(doc, "dtUnidade"), (Lista{"METRO", "METRO", "METRO"}));
    EXPECT_FALSE(Impresso(doc, "ar_SubRelPrevisaoInsumoAnalitico"));
}

// A company without a number, a complement or a street prints what it has:
// "Número:" only before a number, no blanks left where a part is missing, no
// mask without its CNPJ.
TEST_F(PrevisaoInsumo, EnderecoDaEmpresaSoComAsPartesQueTem) {
    const struct {
        const char *logradouro, *numero, *complemento, *impresso;
    } casos[] = {
        {"RUA XV", "", "SALA 2", "RUA XV  SALA 2"},
        {"RUA XV", "10", "", "RUA XV Número: 10"},
        {"", "10", "", "Número: 10"},
        {"RUA XV", "0", "", "RUA XV"},
        {"", "", "", ""},
    };
    for (const auto& c : casos) {
        const rpt::Document doc = Imprime("Sintético", [&](cDPEmpresas& e) {
            e.Logradouro = c.logradouro;
            e.Numero = c.numero;
            e.Complemento = c.complemento;
        });
        std::string t = Texto(doc, "txtEmpresaEndereco");
        if (t == "<nada>") t.clear();
        EXPECT_EQ(t, c.impresso) << c.logradouro << "|" << c.numero << "|" << c.complemento;
    }
    // Without a CNPJ its box stays empty: no bare "  .   .   /    -  ".
    std::string cnpj = Texto(Imprime("Sintético", [](cDPEmpresas& e) { e.Cgc.clear(); }), "txtEmpresaCNPJ");
    if (cnpj == "<nada>") cnpj.clear();
    EXPECT_EQ(cnpj, "");
}

TEST_F(PrevisaoInsumo, AnaliticoComAsLinhasDosPedidos) {
    const rpt::Document doc = Imprime("Analítico");
    EXPECT_EQ(Texto(doc, "lblTipoRelatorio"), "RELATORIO ANALITICO");
    EXPECT_EQ(Textos(doc, "dtNumeroPedido"), (Lista{"77", "77", "77"}));
    EXPECT_EQ(Textos(doc, "dtDescricaoProdutoAcabado"), (Lista{"CAMISA", "CAMISA", "CAMISA"}));
    EXPECT_EQ(Texto(doc, "dtDataEntrega"), "20/03/2024");
    EXPECT_EQ(Texto(doc, "dtQtdPedido"), "10,000");
    // Each order line under its own material.
    std::vector<std::pair<std::string, int>> ordem;
    for (const auto& i : doc.Page(0).Items)
        if (i.Control == "dtCodigoProduto" || i.Control == "dtNumeroPedido") ordem.emplace_back(i.Control, i.Top);
    ASSERT_EQ(ordem.size(), 6u);
    for (std::size_t n = 0; n < ordem.size(); ++n)
        EXPECT_EQ(ordem[n].first, n % 2 ? "dtNumeroPedido" : "dtCodigoProduto") << n;
}

// In the order lines, a heading or figure aligned right ends well short of
// the text that begins after it on its line: the order number and the issue
// date, "Número Pedido" and "Data Emissão", read apart.
TEST_F(PrevisaoInsumo, AnaliticoUmaColunaADireitaLongeDaSeguinte) {
    const rpt::Document doc = Imprime("Analítico");
    std::map<int, std::vector<const rpt::Item*>> linhas;
    for (const auto& i : doc.Page(0).Items)
        if (i.Kind == rpt::ItemKind::Text && i.Chain.find("ar_SubRelPrevisaoInsumoAnalitico") != std::string::npos)
            linhas[i.Top].push_back(&i);
    ASSERT_FALSE(linhas.empty());
    int pares = 0;
    for (auto& [topo, itens] : linhas) {
        std::sort(itens.begin(), itens.end(), [](auto* a, auto* b) { return a->Left < b->Left; });
        for (std::size_t n = 1; n < itens.size(); ++n) {
            const rpt::Item& antes = *itens[n - 1];
            if (antes.Alignment != rpt::Alignment::Right || itens[n]->Alignment != rpt::Alignment::Left) continue;
            ++pares;
            EXPECT_GE(itens[n]->Left - (antes.Left + antes.Width), 120)
                << antes.Control << " \"" << antes.Text << "\" / " << itens[n]->Control << " \"" << itens[n]->Text << "\"";
        }
    }
    EXPECT_GT(pares, 0);
}

} // namespace
