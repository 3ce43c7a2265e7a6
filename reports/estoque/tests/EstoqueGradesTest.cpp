// The stock by grid: the list check as one table, the member chosen by
// form, price kind and reference, the lines with wholesale and retail
// prices, an analytic product with its colour-and-size lines, three grids
// of which the second has no line, the company block; and the host's class
// over a stand-in data service (a refused list, a failing service); both
// forms streamed from the real grid stock.
#include <reports/vendas/tests/VendasTest.h>

#include <mappers/relatorios/producao/tests/EstoqueDeGrades.h>

#include <reports/estoque/ar_EstoqueGrades.h>
#include <reports/estoque/cCtrlRelatoriosGrade.h>

#include <com/Registry.h>
#include <domain/estoque/cDPDetGrade.h>
#include <domain/estoque/cDPEstoqueGrade.h>
#include <domain/estoque/cDPGradeDadosDetCores.h>
#include <domain/estoque/cDPGradeDadosDetCoresItens.h>
#include <domain/estoque/cDPGradeItens.h>
#include <domain/interfaces/cIMapRelatoriosEstoquePorGrade.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <report/Viewer.h>

#include <optional>
#include <regex>

namespace {

using Lista = std::vector<std::string>;

// The prices are fixed so that expected totals can be worked out by hand: a quantity of 3 gives 3
// x 12.5 = 37.5 wholesale and 3 x 20 = 60 retail. Description and reference are built from the
// code, so code 101 prints as "REF-101".
std::shared_ptr<cDPGradeItens> LinhaGrade(int32_t codigo, const std::string& cor, const std::string& tamanho,
                                          double quantidade) {
    auto l = std::make_shared<cDPGradeItens>();
    l->CodigoProduto = codigo;
    l->DescricaoProduto = "CAMISETA " + std::to_string(codigo);
    l->ReferenciaProduto = "REF-" + std::to_string(codigo);
    l->MarcaProduto = "MALHA BOA";
    l->CorProduto = cor;
    l->TamanhoProduto = tamanho;
    l->PrecoAtacado = 12.5;
    l->PrecoVarejo = 20;
    l->QuantidadeProduto = quantidade;
    return l;
}

// Lines are numbered from 1, so the first product of every grid has code 101, and two grids built
// here share codes. With linhas 0 the loop does not run and the grid keeps its description but has
// no line.
std::shared_ptr<cDPDetGrade> Grade(const std::string& descricao, int linhas) {
    auto g = std::make_shared<cDPDetGrade>();
    g->CategoriaGrade = "ADULTO";
    g->DescricaoGrade = descricao;
    for (int n = 1; n <= linhas; ++n) Acrescenta(g->Itens(), LinhaGrade(100 + n, "AZUL", "M", 3));
    return g;
}

// Gives the tests a stock with its company filled in and a way to print it straight from the
// layout. Imprime goes round the host's class and the data service, so a failure there points at
// the report and not at the loading.
class EstoqueGrades : public VendasTest {
protected:
    // Returns a new stock without grids, so each test adds just what it needs. The values are
    // written through the pointer that Empresa() gives, and the header test counts on them being
    // in the stock afterwards ("3-LOJA TRES", "41-CURITIBA").
    static std::shared_ptr<cDPEstoqueGrade> Estoque() {
        auto e = std::make_shared<cDPEstoqueGrade>();
        auto emp = e->Empresa();
        emp->Codigo = 3;
        emp->Nome = "LOJA TRES";
        emp->Logradouro = "Rua A";
        emp->Complemento = "Sala 2";
        emp->Numero = "10";
        emp->CodCidade = 41;
        emp->NomeCidade = "CURITIBA";
        emp->Estado = "PR";
        return e;
    }
    // The layout's fields have to be filled before Run, which prints from them. The stock is
    // shared with the caller, so a test may print the same one again with other options, as the
    // analytic test does.
    static rpt::Document Imprime(std::shared_ptr<cDPEstoqueGrade> estoque, uint8_t analitico,
                                 const std::string& preco, uint8_t referencia) {
        auto layout = rpt::New<ar_EstoqueGrades>();
        layout->DPEstoqueGrade = std::move(estoque);
        layout->chkAnalitico = analitico;
        layout->strMostraPreco = preco;
        layout->byReferencia = referencia;
        layout->strFiltros = "Produtos: TODOS";
        return rpt::Run(*layout);
    }
};

// Runs the check directly, without a screen or data service. The host's class shows the same text
// in a message box when it refuses a list, so the wording is pinned to the letter, trailing blank
// included.
TEST(ListaDaGrade, VerificadaNaOrdemComAsMensagens) {
    struct Caso {
        const char* modo;
        const char* tabela;
        // Variants and not strings, because a list may mix numbers and text; one row below depends
        // on that.
        std::vector<rt::Variant> itens;
        const char* mensagem;
    };
    const auto v = [](const char* t) { return rt::Variant(std::string(t)); };
    const Caso casos[] = {
        {"INIFIN", "PRT", {}, "A lista deve ter pelo menos 2 itens "},
        {"INIFIN", "PRT", {v("1")}, "A lista deve ter pelo menos 2 itens "},
        {"INIFIN", "GRP", {v("1"), v("2"), v("3")}, "Apenas Dois produtos podem ser selecionados!"},
        {"INIFIN", "PRT", {v("10"), v("10")}, "Os códigos dos Produtos devem ser diferentes!"},
        {"INIFIN", "GRP", {v("10"), v("10")}, "Os códigos dos Grupos de Produtos devem ser diferentes!"},
        // Compared as text: the number 10 and the text "10" are equal.
        {"INIFIN", "GRP", {rt::Variant(int32_t{10}), v("10")}, "Os códigos dos Grupos de Produtos devem ser diferentes!"},
        {"INIFIN", "OUT", {v("10"), v("10")}, ""},
        {"INIFIN", "PRT", {v("10"), v("11")}, ""},
        {"TODOS", "PRT", {v("1")}, "Não Devem existir produtos selecionados na lista!"},
        {"TODOS", "PRT", {}, ""},
        {"SELEC", "PRT", {}, "Preencha a lista para continuar"},
        {"OMIT", "GRP", {}, "Preencha a lista para continuar"},
        {"SELEC", "PRT", {v("1")}, ""},
    };
    for (const Caso& c : casos) {
        // A new collection for each row, so items of one case do not count in the next.
        rt::Collection lista;
        for (const auto& item : c.itens) lista.Add(item);
        EXPECT_EQ(cCtrlRelatoriosGrade::VerificaLista(c.modo, c.tabela, &lista), c.mensagem)
            << c.modo << " " << c.tabela << " " << c.itens.size();
    }
}

// The member's name is put together from three choices: the analytic form, then "NoRef" when the
// reference is 0, then the price kind. So (true, "ATAC", 0) gives the base name followed by
// "Analítico", "NoRef" and "Atacado".
TEST(MembroDaGrade, EscolhidoPeloPrecoEPelaReferencia) {
    struct Caso {
        bool analitico;
        const char* preco;
        uint8_t referencia;
        const char* membro;
    };
    // Two rows guard the edges. A reference of 2 counts like 1, since the test is for nonzero. The
    // price kind is matched with its case, so "atac" falls to the member without prices, as does
    // an unknown kind such as "X".
    const Caso casos[] = {
        {false, "VAR", 1, "ar_SubRelGradeDetItensVarejo"},
        {false, "VAR", 0, "ar_SubRelGradeDetItensNoRefVarejo"},
        {false, "ATAC", 2, "ar_SubRelGradeDetItensAtacado"},
        {false, "ATAC", 0, "ar_SubRelGradeDetItensNoRefAtacado"},
        {false, "", 1, "ar_SubRelGradeDetItens"},
        {false, "atac", 0, "ar_SubRelGradeDetItensNoRef"},
        {true, "VAR", 1, "ar_SubRelGradeDetItensAnalíticoVarejo"},
        {true, "VAR", 0, "ar_SubRelGradeDetItensAnalíticoNoRefVarejo"},
        {true, "ATAC", 1, "ar_SubRelGradeDetItensAnalíticoAtacado"},
        {true, "ATAC", 0, "ar_SubRelGradeDetItensAnalíticoNoRefAtacado"},
        {true, "X", 1, "ar_SubRelGradeDetItensAnalítico"},
        {true, "X", 0, "ar_SubRelGradeDetItensAnalíticoNoRef"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ar_SubRelGradeDetItens::MembroGrade(c.analitico, c.preco, c.referencia), c.membro) << c.membro;
}

TEST_F(EstoqueGrades, LinhasNoAtacadoENoVarejo) {
    struct Caso {
        const char* preco;
        uint8_t referencia;
        // The name of the total's control is part of the table because the members do not agree on
        // it; the expected captions differ along with it.
        const char *unitario, *cabecalhoUnitario, *campoTotal, *total, *cabecalhoTotal;
    };
    // Each row prints one line of quantity 3, so the total is three times the unit price: 12.5
    // gives 37.5 and 20 gives 60. Wholesale without reference is the one row whose total sits in
    // CustoTotal under "Valor Total".
    for (const Caso& c : {Caso{"ATAC", 1, "12,5000", "Atacado Unit.", "TotalCusto", "37,5000", "Total Custo"},
                          Caso{"VAR", 1, "20,0000", "Varejo Unit.", "TotalCusto", "60,0000", "Total Custo"},
                          Caso{"ATAC", 0, "12,5000", "Atacado Unit.", "CustoTotal", "37,5000", "Valor Total"},
                          Caso{"VAR", 0, "20,0000", "Varejo Unit.", "TotalCusto", "60,0000", "Total Custo"}}) {
        // Names the row in a failure message, for example "ATAC0", as the checks below are the
        // same for all four.
        SCOPED_TRACE(std::string(c.preco) + std::to_string(c.referencia));
        auto estoque = Estoque();
        Acrescenta(estoque->Grades(), Grade("CAMISETAS", 1));
        const rpt::Document doc = Imprime(estoque, 0, c.preco, c.referencia);
        EXPECT_EQ(Texto(doc, "CustoUnit"), c.unitario);
        EXPECT_EQ(Texto(doc, "lblCustoUnit"), c.cabecalhoUnitario);
        EXPECT_EQ(Texto(doc, c.campoTotal), c.total);
        // A heading's control is named "lbl" plus the name of the column's control, so one table
        // field serves both checks.
        EXPECT_EQ(Texto(doc, std::string("lbl") + c.campoTotal), c.cabecalhoTotal);
        EXPECT_EQ(Texto(doc, "Quantidade"), "3,0000");
        EXPECT_EQ(Texto(doc, "lblMarca"), "marca");
        // "<nada>" is the answer expected from Texto when the control is not on the page, which
        // tells a column left out from one printed blank.
        EXPECT_EQ(Texto(doc, "Referencia"), c.referencia ? "REF-101" : "<nada>");
    }
    // No price and no reference: code, description, colour, brand, size and quantity.
    auto estoque = Estoque();
    Acrescenta(estoque->Grades(), Grade("CAMISETAS", 1));
    const rpt::Document doc = Imprime(estoque, 0, "", 0);
    Lista cabecalhos;
    for (const auto& i : doc.Page(0).Items)
        if (i.Chain.ends_with("/ar_SubRelGradeDetItensNoRef") && i.Kind == rpt::ItemKind::Text &&
            i.Control.starts_with("lbl"))
            cabecalhos.push_back(i.Text);
    // The page's items are filtered by the member at the end of their chain, so captions of the
    // enclosing reports stay out. The comparison covers the order as well as the set, and the
    // small "marca" is expected as it stands.
    EXPECT_EQ(cabecalhos, (Lista{"Código", "Descrição", "Cor", "marca", "Tamanho", "Quantidade"}));
    EXPECT_EQ(Textos(doc, "CustoUnit"), Lista{});
}

// An analytic entry is of another type than a grid but goes into the same Grades() collection, and
// it is printed with the analytic option set to 1. One stock serves two printouts, with wholesale
// price and without price.
TEST_F(EstoqueGrades, ProdutoAnaliticoComSuasCoresETamanhos) {
    auto estoque = Estoque();
    auto entrada = std::make_shared<cDPGradeDadosDetCores>();
    auto p = entrada->Produto();
    p->CodigoProduto = 101;
    p->DescricaoProduto = "CAMISETA";
    p->MarcaProduto = "MALHA BOA";
    p->ReferenciaProduto = "REF-101";
    p->Categoria = "ADULTO";
    // Set by hand to agree with the lines added below: 2 + 3 = 5.
    p->QuantidadeTotal = 5;
    p->PrecoAtacado = 50;  // 10 each
    p->PrecoVarejo = 80;
    // At 10 each the two lines are worth 20 and 30, which add up to the 50 given as the product's
    // wholesale price.
    for (auto [tamanho, quantidade] : {std::pair{"P", 2.0}, std::pair{"M", 3.0}}) {
        auto l = std::make_shared<cDPGradeDadosDetCoresItens>();
        l->Cor = "AZUL";
        l->Tamanho = tamanho;
        l->Quantidade = quantidade;
        l->ValorTotal = quantidade * 10;
        Acrescenta(entrada->Itens(), l);
    }
    Acrescenta(estoque->Grades(), entrada);
    const rpt::Document doc = Imprime(estoque, 1, "ATAC", 1);
    // The lines have quantities of their own, so the search is narrowed to the product's member to
    // get the total of 5 and not the 2 or the 3 of a line.
    EXPECT_EQ(Texto(doc, "Quantidade", "ar_SubRelGradeDetItensAnalíticoAtacado"), "5,0000");
    // In the analytic form this control shows the value of the whole quantity, not of one piece,
    // hence 50 and the heading "Valor Total" checked next.
    EXPECT_EQ(Texto(doc, "CustoUnit"), "50,0000");
    EXPECT_EQ(Texto(doc, "lblCustoUnit"), "Valor Total");
    EXPECT_EQ(Texto(doc, "lblMarca"), "Marca");
    EXPECT_EQ(Texto(doc, "Categoria"), "ADULTO");
    EXPECT_EQ(Textos(doc, "Tamanho"), (Lista{"P", "M"}));
    EXPECT_EQ(Textos(doc, "ValorTotal"), (Lista{"20,0000", "30,0000"}));
    // Without a price: the brand head in small letters, no value column.
    const rpt::Document semPreco = Imprime(estoque, 1, "", 0);
    EXPECT_EQ(Texto(semPreco, "lblMarca"), "marca");
    // The product's lines go to another subreport when no price is shown, so the value column is
    // absent and not just blank.
    EXPECT_TRUE(Impresso(semPreco, "ar_SubRelGradeDadosDetCoresSemPreco"));
    EXPECT_EQ(Textos(semPreco, "ValorTotal"), Lista{});
    EXPECT_EQ(Textos(semPreco, "Referencia"), Lista{});
}

// The empty grid is placed between two filled ones to show that it neither stops the printout nor
// disturbs the grid after it.
TEST_F(EstoqueGrades, TresGradesASegundaSemLinhas) {
    auto estoque = Estoque();
    Acrescenta(estoque->Grades(), Grade("G1", 4));
    Acrescenta(estoque->Grades(), Grade("G2", 0));
    Acrescenta(estoque->Grades(), Grade("G3", 1));
    const rpt::Document doc = Imprime(estoque, 0, "", 1);
    EXPECT_EQ(Textos(doc, "DescricaoGrade"), (Lista{"G1", "G3"}));
    // Four lines from G1, none from G2 and one from G3.
    EXPECT_EQ(Textos(doc, "NomeProduto").size(), 5u);
    int linhasDaGrade = 0;
    for (const auto& b : doc.Page(0).BandsPrinted) linhasDaGrade += b.Section == "DetalheGrade";
    // The detail band is printed once per grid, the empty one included, although G2's description
    // does not appear. Each comparison adds 0 or 1 to the count.
    EXPECT_EQ(linhasDaGrade, 3);
    // The header: address joined without blanks, city as code-name.
    const std::pair<const char*, const char*> cabecalho[] = {
        {"lblTitulo", "POSIÇÃO DE ESTOQUE POR GRADE"}, {"txtNomeEmpresa", "3-LOJA TRES"},
        {"txtEndereco", "Rua A,Sala 2-10"}, {"txtCidade", "41-CURITIBA"}, {"txtUF", "PR"},
        {"txtFiltros", "Produtos: TODOS"}};
    for (auto [controle, valor] : cabecalho) EXPECT_EQ(Texto(doc, controle), valor) << controle;
    EXPECT_EQ(Texto(doc, "txtPaginaNumero"), "<nada>") << "no page numbers";
    EXPECT_EQ(doc.Title(), "Relatório de Estoque por Grade");
}

// The grid stock data service of the tests: hands back what it was given
// and counts the calls.
class MapaGradeTeste : public cIMapRelatoriosEstoquePorGrade {
public:
    // The counter is static because the registration makes a new object at each request, so a
    // count kept in an instance would be out of the test's reach. It outlives a test and must be
    // set to 0 before use.
    static int& Chamadas() {
        static int n = 0;
        return n;
    }
    // Returning null stands for a service that could not deliver. The call is counted first, so
    // the test can tell a failed call from one that was not made.
    std::shared_ptr<cDPEstoqueGrade> ObterRelatorioEstoquePorGrade(rt::Date&, std::string&, std::string&,
                                                                   std::shared_ptr<cDPEmpresas>&, std::string&,
                                                                   std::string&, std::string&,
                                                                   std::shared_ptr<rt::Collection>&) override {
        ++Chamadas();
        return nullptr;
    }
};

TEST_F(EstoqueGrades, ClasseRecusaAListaOuMostraODadoVazio) {
    com::ScopedClassRegistration mapa("Jarnel.cMapRelatoriosEstoquePorGrade",
                                      [] { return rt::ObjectPtr(std::make_shared<MapaGradeTeste>()); });
    MapaGradeTeste::Chamadas() = 0;
    cCtrlRelatoriosGrade ctrl;
    rt::Date data = rt::DateSerial(2024, 3, 15);
    // The first call pairs SELEC with an empty list, which the check refuses. The second call
    // passes the same variables with just the mode changed.
    std::string ordem = "ALFA", nome = "LOJA", tabela = "PRT", preco = "ATAC", estoque = "COM", modo = "SELEC",
                filtrosTela = "Todos";
    uint8_t analitico = 0, referencia = 1;
    auto lista = std::make_shared<rt::Collection>();
    // The box is announced before the call that shows it.
    caixas->ExpectMsgBox();
    EXPECT_TRUE(ctrl.ImprimeActive(data, ordem, analitico, nome, empresa, referencia, tabela, preco, estoque, modo,
                                   lista, filtrosTela)
                    .IsEmpty());
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Preencha a lista para continuar");
    EXPECT_EQ(caixas->LastBox().title, "Atenção!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    // The list is checked before any data is asked for, so a refusal does not reach the service.
    EXPECT_EQ(MapaGradeTeste::Chamadas(), 0);

    // The service fails (it has said why): the empty header, no grid.
    modo = "TODOS";
    Lista valores;
    // The handler runs while the preview is open, inside ImprimeActive. It copies the texts out,
    // since the document belongs to the viewer, and then unloads the form to close the preview.
    telas->ExpectModal("Visualizador", [&](ui::Form& f) {
        const auto& doc = dynamic_cast<rpt::Viewer&>(f).Doc();
        for (const char* c : {"txtNomeEmpresa", "txtEndereco", "txtCidade", "txtFiltros"})
            valores.push_back(Texto(doc, c));
        EXPECT_FALSE(Impresso(doc, "ar_SubRelDetGrades"));
        f.Unload();
    });
    EXPECT_TRUE(ctrl.ImprimeActive(data, ordem, analitico, nome, empresa, referencia, tabela, preco, estoque, modo,
                                   lista, filtrosTela)
                    .IsEmpty());
    EXPECT_EQ(MapaGradeTeste::Chamadas(), 1);
    // A company without its data prints nothing in its cells, not "0-" or ",-".
    EXPECT_EQ(valores, (Lista{"", "", "", "Todos"}));
    // Still the one box of the refused list: the host's class adds no message of its own when the
    // service returns nothing.
    EXPECT_EQ(caixas->Boxes().size(), 1u);
}

// The grid stock of EstoqueDeGrades.h, printed by the host's class through
// the real data service, over blocks of two lines.
class GradesEmFluxo : public EstoqueGrades {
protected:
    // The base set-up comes first, as the rest uses the database. Blocks of two lines make a small
    // stock cross several blocks, and clearing the tables beforehand leaves the expected lists
    // depending on kEstoqueDeGrades alone.
    void SetUp() override {
        EstoqueGrades::SetUp();
        LinhasPorBloco(2);
        Db().Exec(
            "DELETE FROM cad_grade; DELETE FROM movimento_grade; DELETE FROM cadastro_cores; "
            "DELETE FROM cadastro_caracteristica; DELETE FROM cadastro_tamanhocaracteristica; "
            "DELETE FROM estoque_tamanho; DELETE FROM movimento_entrada_saida_grade; DELETE FROM produto; "
            "DELETE FROM grupo");
        Db().Exec(kEstoqueDeGrades);
    }
    // Undoes the block size of SetUp, so that blocks of two do not carry over into other tests,
    // before the base class takes its own things down.
    void TearDown() override {
        LinhasPorBloco(0);
        EstoqueGrades::TearDown();
    }
    // The synthetic (or analytic) form of every grid product, with
    // reference and retail price; the preview's pages, or nothing when none
    // opened (previa: one is expected).
    std::optional<std::string> Gera(bool previa = true, uint8_t analitico = 0) {
        cCtrlRelatoriosGrade ctrl;
        rt::Date data = rt::DateSerial(2024, 3, 15);
        std::string ordem = "NUMERIC", nome = "LOJA", tabela = "PRT", preco = "VAR", estoque = "TODOS",
                    modo = "TODOS", filtrosTela = "Produtos: TODOS";
        uint8_t referencia = 1;
        auto lista = std::make_shared<rt::Collection>();
        // Filled in by the preview's handler and nowhere else, so it stays without a value when no
        // preview opens. That is how the caller tells "nothing shown" from "shown with some
        // content".
        std::optional<std::string> paginas;
        // With previa false no handler is registered. The handler refers to this method's locals,
        // so it has to run before Gera returns; the modal preview opens within ImprimeActive.
        if (previa) telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            const auto& doc = dynamic_cast<rpt::Viewer&>(f).Doc();
            paginas = PaginasImpressas(doc);
            produtos_ = Textos(doc, "NomeProduto");
            grades_ = Textos(doc, "DescricaoGrade");
            tamanhos_ = Textos(doc, "Tamanho");
            f.Unload();
        });
        ctrl.ImprimeActive(data, ordem, analitico, nome, empresa, referencia, tabela, preco, estoque, modo, lista,
                           filtrosTela);
        return paginas;
    }
    // The columns of the last preview, in printed order. Each preview overwrites them, and a run
    // without one leaves the former values, so check them right after the run they belong to.
    Lista produtos_, grades_, tamanhos_;
};

// The real data service, its grids' lines made first as a collection.
class GradesMaterializadas : public cIMapRelatoriosEstoquePorGrade {
public:
    // Just the two methods that return collections are passed on to the real service. The EmFluxo
    // ones are left to the base class, so a printout made through this wrapper takes the path
    // without streaming.
    explicit GradesMaterializadas(std::shared_ptr<cIMapRelatoriosEstoquePorGrade> real) : real_(std::move(real)) {}
    std::shared_ptr<cDPEstoqueGrade> ObterRelatorioEstoquePorGrade(
        rt::Date& d, std::string& o, std::string& n, std::shared_ptr<cDPEmpresas>& e, std::string& t, std::string& s,
        std::string& f, std::shared_ptr<rt::Collection>& c) override {
        return real_->ObterRelatorioEstoquePorGrade(d, o, n, e, t, s, f, c);
    }
    std::shared_ptr<cDPEstoqueGrade> ObterRelatorioAnaliticoEstoquePorGrade(
        rt::Date& d, std::string& o, std::string& p, std::string& n, std::shared_ptr<cDPEmpresas>& e, std::string& t,
        std::string& s, std::string& f, std::shared_ptr<rt::Collection>& c) override {
        return real_->ObterRelatorioAnaliticoEstoquePorGrade(d, o, p, n, e, t, s, f, c);
    }

private:
    std::shared_ptr<cIMapRelatoriosEstoquePorGrade> real_;
};

// The streamed grids print the pages their collection printed: the grids
// in order, each grid's lines (crossing three blocks in the first) by
// subcode, size and colour, a size the product has only in the other grid
// at 0 there.
TEST_F(GradesEmFluxo, AsGradesImprimemAsPaginasDaColecao) {
    const auto fluxo = Gera();
    ASSERT_TRUE(fluxo);
    // These lists come from the streamed run and must be checked before the second Gera replaces
    // them.
    EXPECT_EQ(grades_, (Lista{"ADULTO PMG", "INFANTIL"}));
    // The first grid has six lines, three blocks of two, and the second grid the last two.
    // AGASALHO therefore appears in both.
    EXPECT_EQ(produtos_, (Lista{"BERMUDA", "AGASALHO", "AGASALHO", "CAMISA", "CAMISA", "CAMISA", "AGASALHO",
                                "AGASALHO"}));
    // The real service is fetched before the wrapper is registered under the same name, so what
    // gets wrapped is the real one and not another wrapper.
    auto real = cCrdRelatorios().CrieMapRelatoriosEstoquePorGrade();
    com::ScopedClassRegistration materializadas("Jarnel.cMapRelatoriosEstoquePorGrade", [real] {
        return rt::ObjectPtr(std::make_shared<GradesMaterializadas>(real));
    });
    // The whole printed text is compared, not just the columns. Since the first result was
    // asserted to have a value, a second run that opened no preview would fail here too.
    EXPECT_EQ(Gera(), fluxo);
    EXPECT_EQ(caixas->Boxes().size(), 0u);
}

// The streamed analytic products print the pages their collection
// printed: each product's total over its colour-and-size lines (crossing
// three blocks, the last product's lines across two), by subcode, size and
// colour.
TEST_F(GradesEmFluxo, OsProdutosAnaliticosImprimemAsPaginasDaColecao) {
    const auto fluxo = Gera(true, 1);
    ASSERT_TRUE(fluxo);
    EXPECT_EQ(produtos_, (Lista{"BERMUDA", "AGASALHO", "CAMISA"}));
    // Six colour-and-size lines spread over three products, so with blocks of two the reading
    // crosses from one block to the next inside the printout.
    EXPECT_EQ(tamanhos_, (Lista{"G", "8", "M", "G", "M", "M"}));
    auto real = cCrdRelatorios().CrieMapRelatoriosEstoquePorGrade();
    com::ScopedClassRegistration materializadas("Jarnel.cMapRelatoriosEstoquePorGrade", [real] {
        return rt::ObjectPtr(std::make_shared<GradesMaterializadas>(real));
    });
    EXPECT_EQ(Gera(true, 1), fluxo);
    EXPECT_EQ(caixas->Boxes().size(), 0u);
}

// The real data service, each grid's cursor cut (corta) as soon as it
// opened: counted, its first block read; the analytic products' cursor the
// same.
class GradesCortadas : public cIMapRelatoriosEstoquePorGrade {
public:
    // The callback is handed in by the test, which decides what cutting means and can count how
    // often it happens.
    GradesCortadas(std::shared_ptr<cIMapRelatoriosEstoquePorGrade> real, std::function<void()> corta)
        : real_(std::move(real)), corta_(std::move(corta)) {}
    // This time the streaming methods are the ones replaced, because the cut has to fall between
    // opening a cursor and reading the rest of it.
    std::shared_ptr<cDPEstoqueGrade> ObterRelatorioEstoquePorGradeEmFluxo(
        rt::Date& d, std::string& o, std::string& n, std::shared_ptr<cDPEmpresas>& e, std::string& t, std::string& s,
        std::string& f, std::shared_ptr<rt::Collection>& c) override {
        auto estoque = real_->ObterRelatorioEstoquePorGradeEmFluxo(d, o, n, e, t, s, f, c);
        for (const auto& g : *estoque->Grades()) {
            auto grade = g.AsObject<cDPDetGrade>();
            // The grid's opener is replaced by one that calls the former opener and then cuts. The
            // former one is copied into the capture, otherwise the new function would end up
            // calling itself. Nothing is cut until the report opens that grid, so the number of
            // cuts equals the number of grids opened.
            grade->Linhas = [abre = grade->Linhas, corta = corta_]() -> std::shared_ptr<LinhasRelatorio> {
                auto linhas = abre();
                corta();
                return linhas;
            };
        }
        return estoque;
    }
    std::shared_ptr<cDPEstoqueGrade> ObterRelatorioAnaliticoEstoquePorGradeEmFluxo(
        rt::Date& d, std::string& o, std::string& p, std::string& n, std::shared_ptr<cDPEmpresas>& e, std::string& t,
        std::string& s, std::string& f, std::shared_ptr<rt::Collection>& c) override {
        auto estoque = real_->ObterRelatorioAnaliticoEstoquePorGradeEmFluxo(d, o, p, n, e, t, s, f, c);
        // There is one cursor for all analytic products and it is open by the time the real call
        // returns, so the cut is made here once and not per product.
        corta_();
        return estoque;
    }

private:
    std::shared_ptr<cIMapRelatoriosEstoquePorGrade> real_;
    std::function<void()> corta_;
};

// The first grid's lines stop coming mid-way (its cursor's server session
// ended after the first block): no preview, the cut reported, the second
// grid never opened; the analytic products the same, a product's lines
// included.
TEST_F(GradesEmFluxo, LinhasQueParamDeVirNaoMostramPrevia) {
    auto real = cCrdRelatorios().CrieMapRelatoriosEstoquePorGrade();
    for (uint8_t analitico : {0, 1}) {
        SCOPED_TRACE(analitico ? "analítico" : "sintético");
        // Boxes from the round before would spoil the count of one expected below.
        caixas->Clear();
        int cortes = 0;
        com::ScopedClassRegistration cortadas("Jarnel.cMapRelatoriosEstoquePorGrade", [&] {
            // The callback refers to the round's counter, which is declared before the
            // registration and so outlives it.
            return rt::ObjectPtr(std::make_shared<GradesCortadas>(real, [&] {
                ++cortes;
                EncerraCursores();
            }));
        });
        caixas->ExpectInputBox("");  // the error report's request for what the user was doing
        EXPECT_EQ(Gera(false, analitico), std::nullopt);
        // One cut in the synthetic form proves that the second grid was not opened, since opening
        // it would have cut again. In the analytic form there is just the one cursor.
        EXPECT_EQ(cortes, 1);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        const std::string& texto = caixas->LastBox().prompt;
        EXPECT_TRUE(std::regex_search(
            texto, std::regex("A leitura do relatório foi interrompida na linha [35] de 6: a conexão com o banco de "
                              "dados foi perdida\\.")))
            << texto;
    }
}

} // namespace
