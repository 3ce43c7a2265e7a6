// The product report screens as real windows, and the first page of their
// layouts drawn by the Qt renderer from rows built by hand, as pictures in
// the build folder's screenshots/.
#include <reports/qt/tests/FigurasQt.h>
#include <reports/qt/tests/TintaImpressa.h>
#include <reports/tests/RelatoriosTest.h>

#include <reports/producao/ar_PrevisaoInsumo.h>
#include <reports/producao/tests/MaterialPrevisao.h>
#include <reports/produtos/ar_ListProdutos.h>
#include <reports/produtos/ar_curvaabcprodutos.h>
#include <reports/produtos/list_produtos.h>
#include <reports/produtos/lst_curva_abcd.h>

#include <core/cObjetoDinamico.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPDescontoProgressivoProduto.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/dtoListProduto.h>
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

#include <reportqt/Render.h>
#include <uiqt/testing/Captions.h>
#include <uiqt/testing/PicturePlatform.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using figuras::Fotografa;

// Both screens and all three layouts here are fed without writing to the database: each test fills
// the report's data object by hand, gives it to the layout and has the result drawn. The curve and
// the listing are judged by their pictures, with caption checks on the curve's screen, while the
// forecast is run to a document whose texts and column gaps are checked too. The Qt application
// must exist before any of this, which SetUp sees to after the base preparation.
class FigurasRelatoriosProdutosQt : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        reportqt::EnsureApplication();
    }
    void FotografaTela(ui::Form& tela, const char* nome) { figuras::FotografaTela(tela, nome, plataforma); }

    uiqt::test::PicturePlatform plataforma;
};

TEST_F(FigurasRelatoriosProdutosQt, AbcCurveScreenAndLayout) {
    // Each class letter over its own box.
    auto tela = ui::New<lst_curva_abcd>();
    // The checks run through the helper while they can still read the boxes of tela, which is why
    // the screen is held in a variable. Each letter is measured against its own box and the next
    // one; D is last and has no neighbour.
    figuras::FotografaTela(*tela, "curva_abcd_produtos", plataforma, [&] {
        using uiqt::test::CaptionOver;
        EXPECT_EQ(CaptionOver(*tela, "A", tela->txt_classe_A, &tela->txt_classe_B), "");
        EXPECT_EQ(CaptionOver(*tela, "B", tela->txt_classe_B, &tela->txt_classe_C), "");
        EXPECT_EQ(CaptionOver(*tela, "C", tela->txt_classe_C, &tela->txt_classe_D), "");
        EXPECT_EQ(CaptionOver(*tela, "D", tela->txt_classe_D), "");
    });

    auto dto = std::make_shared<dtoTelaRelCurvaABCD>();
    dto->DPParamSistema = std::make_shared<cDPParametrosSistema>();
    dto->DPParamSistema->FormatoDecimalEstoque = "#,##0.000";
    // The shares are typed as finished text and fit the amounts: 147 + 91 = 238, of which 147 is
    // 61.76% and 91 is 38.24%. Each product is alone in its class, so its share there is 100,00.
    // Changing an amount means working these out again.
    struct Linha {
        const char* classe;
        const char* codigo;
        const char* descricao;
        double quantidade, valor, lucro;
        const char* geral;
        const char* daClasse;
    } linhas[] = {{"A", "000001", "ARROZ TIPO 1 5KG", 6, 147, 42, "61,76", "100,00"},
                  {"B", "000002", "FEIJAO CARIOCA 1KG", 13, 91, 18.5, "38,24", "100,00"}};
    for (const Linha& l : linhas) {
        auto r = dto->MontaObjetoCurvaABC();
        // Properties are reached by name at run time, so a misspelt name is not caught by the
        // compiler. The names must be those that MontaObjetoCurvaABC gives the object. The helper
        // holds r by reference and is made anew for each row.
        auto at = [&](const char* nome, rt::Variant v) { r->Propriedades()->Item(nome)->Valor = std::move(v); };
        at("Classe", rt::Variant(l.classe));
        at("CodigoProduto", rt::Variant(l.codigo));
        at("Descricao", rt::Variant(l.descricao));
        at("UltEntrada", rt::Variant(rt::DateSerial(2026, 11, 20)));
        at("QtdUltEntrada", rt::Variant(24.0));
        at("UltSaida", rt::Variant(rt::DateSerial(2026, 12, 15)));
        at("QtdSaidaTotal", rt::Variant(l.quantidade));
        at("ValorPago", rt::Variant(l.valor));
        // The mean price is worked out from the row: 147 / 6 = 24.50 and 91 / 13 = 7.00.
        at("PrecoMedio", rt::Variant(l.valor / l.quantidade));
        at("Lucratividade", rt::Variant(l.lucro));
        at("PercGeral", rt::Variant(l.geral));
        at("PercClasse", rt::Variant(l.daClasse));
        dto->colItensCurva()->Add(rt::Variant(rt::ObjectPtr(r)), rt::Variant(l.codigo));
    }
    auto layout = rpt::New<ar_curvaabcprodutos>();
    layout->dtoTelaCurvaAVC = dto;
    Fotografa(*layout, "relatorio_curva_abcd");
}

TEST_F(FigurasRelatoriosProdutosQt, ProductListingScreenAndLayout) {
    FotografaTela(*ui::New<list_produtos>(), "listagem_produtos");

    auto dto = std::make_shared<dtoListProduto>();
    dto->NomeRelatorio = "Listagem de Produtos";
    dto->TipoAgrupamento = "Por Grupo";
    dto->ApresentarDescontoProgressivo = true;
    // These totals are plain fields set by hand, not counted from the collection: one inactive
    // product is announced although only the two products below are listed.
    dto->TotalProdutosAtivos = 2;
    dto->TotalProdutosInativos = 1;
    auto produtos = std::make_shared<rt::Collection>();
    // Adds a product to the shared collection and also returns it, so that its discount steps can
    // be attached afterwards through the same object.
    auto produto = [&](const char* codigo, const char* descricao, const char* marca, double preco) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = codigo;
        p->Descricao = descricao;
        p->Marca = marca;
        p->DPGrupo()->Nome = "MERCEARIA";
        p->PrecoVarejo = rt::Currency::FromDouble(preco);
        // The key is the count before adding plus one, so the products get "1" and "2" in the
        // order of the calls.
        produtos->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(produtos->Count() + 1)));
        return p;
    };
    // Adds one progressive discount step to a product, keyed by its position in that product's own
    // list, so the numbering starts at "1" again for each product.
    auto passo = [](cDPProduto& p, const char* unidade, double quantidade, double desconto, double apresentacao) {
        auto d = std::make_shared<cDPDescontoProgressivoProduto>();
        d->DPProduto()->DPUnidade()->Unidade = unidade;
        d->Quantidade = quantidade;
        d->PercentualDesconto = desconto;
        d->PercentualApresentacao = apresentacao;
        p.DescontoProgressivo->Add(rt::Variant(rt::ObjectPtr(d)),
                                   rt::Variant(std::to_string(p.DescontoProgressivo->Count() + 1)));
    };
    // The two percentages differ in each step (6 and 3, 3 and 1, 2.5 and 2), so columns swapped in
    // the layout would show in the picture. The rice has two steps and the beans one, which draws
    // both a repeated and a single step line.
    auto arroz = produto("000001", "ARROZ TIPO 1 5KG", "TIO JOAO", 24.5);
    passo(*arroz, "CX | 12", 2, 6, 3);
    passo(*arroz, "UN | 1", 10, 3, 1);
    auto feijao = produto("000002", "FEIJAO CARIOCA 1KG", "KICALDO", 7);
    passo(*feijao, "UN", 5, 2.5, 2);
    dto->colProdutos(produtos);
    auto layout = rpt::New<ar_ListProdutos>();
    layout->dtoListagem = dto;
    Fotografa(*layout, "listagem_produtos_desconto");
}

// The analytic raw-material forecast: a material and the order of a finished
// product that needs it, its columns and their headings two blanks apart
// ("Código Final" and "Descrição" read as one).
TEST_F(FigurasRelatoriosProdutosQt, RawMaterialForecastColumns) {
    auto material =
        MaterialPrevisao("1001", "PARAFUSO SEXTAVADO 1/4", "UN", 1000, 250, 100,
                         {"300123", "KIT FIXACAO 100 PECAS", 57, rt::DateSerial(2026, 12, 10), rt::DateSerial(2026, 12, 20)});
    auto layout = rpt::New<ar_PrevisaoInsumo>();
    layout->cDPEmpresas = std::make_shared<cDPEmpresas>();
    layout->cDPEmpresas->Nome = "LOJA TESTE LTDA";
    layout->cDPEmpresas->Cgc = "11222333000181";
    layout->cDPEmpresas->Telefone = "4133334444";
    layout->cDPEmpresas->Email = "contato@lojateste.com.br";
    layout->cDPEmpresas->Logradouro = "RUA DAS PALMEIRAS";
    layout->cDPEmpresas->Numero = "100";
    layout->cDPEmpresas->CEP = "80020310";
    layout->colPrevisaoInsumo = std::make_shared<rt::Collection>();
    layout->colPrevisaoInsumo->Add(rt::Variant(rt::ObjectPtr(material)), rt::Variant("1"));
    layout->strTipoRelatorio = "Analítico";
    const rpt::Document doc = rpt::Run(*layout);
    figuras::FotografaDocumento(doc, "previsao_insumo_analitico");
    // The company's heading whole: phone, e-mail, address and CEP.
    const struct {
        // The fields above hold bare digits and the layout adds the punctuation: 4133334444 prints
        // with its area code in three digits, (041), and street and number are joined into one
        // line.
        const char* controle;
        const char* texto;
    } cabecalho[] = {{"txtEmpresaTelefone", "(041)3333-4444"},
                     {"txtEmpresaEmail", "contato@lojateste.com.br"},
                     {"txtEmpresaEndereco", "RUA DAS PALMEIRAS Número: 100"},
                     {"txtEmpresaComplemento", "CEP: 80.020-310"}};
    // Texts gives all the texts a control printed on the page. Comparing with a list of one also
    // fails if the line is missing or printed twice.
    for (const auto& c : cabecalho)
        EXPECT_EQ(doc.Page(0).Texts(c.controle), std::vector<std::string>{c.texto}) << c.controle;
    int pedidos = 0;
    for (const rpt::Page& p : doc.Pages()) {
        pedidos += static_cast<int>(p.Texts("dtCodigoProdutoAcabado").size());
        for (const std::string& junta : figuras::ColunasJuntas(p, [](const rpt::Item& i) {
                 return i.Chain.find("ar_SubRelPrevisaoInsumo") != std::string::npos;
             }))
            ADD_FAILURE() << "página " << p.Number << ", colunas juntas: " << junta;
    }
    // The material carries a single order, so its code must appear once over all pages. The count
    // also keeps the column check from passing on a report that printed no order.
    EXPECT_EQ(pedidos, 1);
}

} // namespace
