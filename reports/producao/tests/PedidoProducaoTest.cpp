// The production order on orders built by hand: the person blocks (code 0
// hidden), the cost-totals switch, the main batches, the stage totals of
// the analytic and synthetic forms, the item layout chosen by the analytic
// switch and the method, an empty stage as a framed row and the items'
// batch tables; the host's class over a data service that fails.
#include "ProducaoTest.h"

#include <reports/producao/ar_PedidoProducao.h>
#include <reports/producao/cCtrlRelatoriosProducao.h>

#include <com/Registry.h>
#include <domain/documentos/cDPPedidoDados.h>
#include <domain/producao/cDPPedidoProducao.h>
#include <domain/producao/cDPProducaoCliente.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/producao/cDPProducaoProduto.h>
#include <domain/producao/cDPProducaoTecnico.h>
#include <domain/producao/cDPProducaoVendedor.h>

namespace {

using Lista = std::vector<std::string>;

// Renders production orders straight through the layout, so most checks read the printed texts,
// the sub-reports present and the line heights without any viewer. Pedido builds a complete order,
// a test changes the part it is about, and Imprime sets the order and both switches on a layout
// before running it. The last test takes the other road, through the controller, a registered
// mapper and the modal viewer. Expected totals follow from the figures set in Pedido, so changing
// one there moves the results of several tests.
class PedidoProducao : public ProducaoTest {
protected:
    // Order 57 of company 1 "Matriz" for product 50; client 8 and seller 6,
    // no technician; one analytic stage with item costs 10 and 5,5 and cost
    // lines of 2 and 3.
    static std::shared_ptr<cDPPedidoProducao> Pedido() {
        // Each call builds a new order, so a test can change its copy without touching another's.
        auto p = std::make_shared<cDPPedidoProducao>();
        auto d = p->DPPedidoDados();
        d->CidadeEmpresa = "CURITIBA";
        d->DataRelatorio = rt::DateSerial(2024, 3, 15);
        // The general totals are set by hand and not summed here. The 20.5 agrees with the stage's
        // lines, 10 + 5.5 + 2 + 3, and has to be kept in step if those change.
        d->TotalQuantidade = 4;
        d->TotalQuantidadeUnit = 1.25;
        d->TotalCusto = 20.5;
        auto e = d->Empresa();
        e->CodigoEmpresa = 1;
        e->NomeEmpresa = "Matriz";
        e->NumeroPedido = 57;
        e->StatusPedido = "A";
        auto c = d->Cliente();
        c->CodigoCliente = 8;
        c->NomeCliente = "Cliente Oito";
        c->CidadeCliente = "Castro";
        auto v = d->Vendedor();
        v->CodigoVendedor = 6;
        v->NomeVendedor = "Beto";
        v->CargoVendedor = "VENDEDOR";
        auto prod = d->Produto();
        prod->CodigoProduto = 50;
        prod->NomeProduto = "CAMISA";
        prod->QtdeProducao = 4;
        prod->PercMaxPerda = 2.5;
        prod->DataEntrega = rt::DateSerial(2024, 4, 1);
        auto etapa = Etapa("1-CORTE");
        // The last two numbers are quantity and cost. The fabric's quantity of 10 does not
        // multiply its cost of 10: the analytic form prints 10,0000 for this line, not 100, and
        // the stage's products come to 15,5000.
        Acrescenta(etapa->ItensProducao(), ItemProducao(701, "TECIDO", 10, 10));
        Acrescenta(etapa->ItensProducao(), ItemProducao(702, "LINHA", 1, 5.5));
        // With quantity 1 the line's total equals its unit cost, so the two cost lines give 2 + 3
        // = 5.
        Acrescenta(etapa->CustosProducao(), CustoProducao(11, "MAO DE OBRA", 1, 2));
        Acrescenta(etapa->CustosProducao(), CustoProducao(12, "ENERGIA", 1, 3));
        Acrescenta(p->Etapas(), etapa);
        return p;
    }
    static rpt::Document Imprime(std::shared_ptr<cDPPedidoProducao> pedido, int16_t analitico = 1,
                                 int16_t metodo = 2) {
        auto layout = rpt::New<ar_PedidoProducao>();
        // The order and both switches must be on the layout before Run, which lays out the pages
        // from them.
        layout->cDPPedidoProducao = std::move(pedido);
        layout->byChkAnalitico = analitico;
        layout->byMetodoInd = metodo;
        return rpt::Run(*layout);
    }
    // The printed lines of a control of a layout, with their heights.
    static std::vector<int> Alturas(const rpt::Document& doc, const std::string& controle, const std::string& layout) {
        // Heights come back in print order, page by page. The control's name is not enough, since
        // l_esq exists in more than one sub-report, so the item's chain must also end in the
        // layout asked for. The slash before the name makes the whole last segment match, not just
        // the tail of a longer name.
        std::vector<int> r;
        for (const auto& p : doc.Pages())
            for (const auto& i : p.Items)
                if (i.Kind == rpt::ItemKind::Line && i.Control == controle && i.Chain.ends_with("/" + layout))
                    r.push_back(i.Height);
        return r;
    }
};

TEST_F(PedidoProducao, CabecalhoPessoasETotais) {
    const rpt::Document doc = Imprime(Pedido());
    EXPECT_EQ(doc.Title(), "Pedido de Produção");
    // Quantities and percentages print with four decimals, so 2.5 gives 2,5000. The stock is never
    // set in Pedido and prints as 0,0000, not as an empty box.
    const std::pair<const char*, const char*> valores[] = {
        {"lblTitulo", "PEDIDO DE PRODUÇÃO"}, {"lbl_empresa", "1 - Matriz"}, {"lbl_numero_producao", "57"},
        {"lbl_status", "A"}, {"txtProduto", "50 - CAMISA"}, {"txtQtdProducao", "4,0000"},
        {"txtPercMaxPerda", "2,5000"}, {"txtQtdEstoque", "0,0000"}, {"txtDtEntrega", "01/04/2024"},
        {"txtCliente", "8 - Cliente Oito"}, {"lbl_cidade_cliente", "Castro"}, {"txtVendedor", "6 - Beto"},
        {"lbl_cargo_vendedor", "VENDEDOR"}, {"lbl_cidade", "CURITIBA,"}, {"lbl_dataAtual", "15/03/2024"},
        {"txt_qtde_geral", "4,0000"}, {"lblLotes", "LOTES PRODUZIDOS"}};
    for (auto [controle, valor] : valores) EXPECT_EQ(Texto(doc, controle), valor) << controle;
    EXPECT_TRUE(Impresso(doc, "ar_SubRelProducaoCliente"));
    EXPECT_TRUE(Impresso(doc, "ar_SubRelProducaoVendedor"));
    EXPECT_FALSE(Impresso(doc, "ar_SubRelProducaoTecnico")) << "technician of code 0";
    // No batches of the main product: the caption and no table.
    EXPECT_FALSE(Impresso(doc, "ImpOrcamentoLote"));
}

// A company, product or person without its name prints its code alone,
// with no dash after it; the seller, named, prints as always.
TEST_F(PedidoProducao, CodigoSemNomeSemTracoSozinho) {
    auto pedido = Pedido();
    // This is the order's own data object, not a copy, so the names cleared through it are missing
    // when the order prints.
    auto d = pedido->DPPedidoDados();
    d->Empresa()->NomeEmpresa.clear();
    d->Produto()->NomeProduto.clear();
    d->Cliente()->NomeCliente.clear();
    const rpt::Document doc = Imprime(pedido);
    const std::pair<const char*, const char*> valores[] = {
        {"lbl_empresa", "1"}, {"txtProduto", "50"}, {"txtCliente", "8"}, {"txtVendedor", "6 - Beto"}};
    for (auto [controle, valor] : valores) EXPECT_EQ(Texto(doc, controle), valor) << controle;
}

TEST_F(PedidoProducao, TotaisDeCustoSoComAChave) {
    for (uint8_t imprime : {0, 1}) {
        SCOPED_TRACE(int(imprime));
        auto pedido = Pedido();
        // The switch is set in both rounds, so the test does not depend on its initial value.
        pedido->DPPedidoDados()->ImprimeTotalCustos = imprime;
        const rpt::Document doc = Imprime(pedido);
        // The general quantity does not obey the switch; the captions, the two cost figures and
        // the connector line appear and vanish together.
        EXPECT_EQ(Texto(doc, "txt_qtde_geral"), "4,0000");
        EXPECT_EQ(Texto(doc, "lbl_total_custo_unit"), imprime ? "TOTAL CUSTO UNIT." : "<nada>");
        EXPECT_EQ(Texto(doc, "lbl_total_custo"), imprime ? "TOTAL CUSTO" : "<nada>");
        EXPECT_EQ(Texto(doc, "txt_custo_unit"), imprime ? "1,2500" : "<nada>");
        EXPECT_EQ(Texto(doc, "txt_total_custo"), imprime ? "20,5000" : "<nada>");
        EXPECT_EQ(Textos(doc, "lbl_conector_custo").size(), imprime ? 1u : 0u);
    }
}

TEST_F(PedidoProducao, TotaisDaEtapaAnaliticoESintetico) {
    struct Caso {
        int16_t analitico, metodo;
        const char* layout;
        const char *produtos, *custos, *geral;
    };
    // Just the value 1 means analytic, and then the method makes no difference. With 0 or 2 the
    // form is synthetic, and method 1 picks the layout with conversion, method 2 the one without.
    // Analytic totals are 10 + 5.5 = 15.5 for products and 15.5 + 5 = 20.5 overall; the synthetic
    // form counts no product cost, so its overall total is 0 + 5 = 5.
    for (const Caso& c : {Caso{1, 2, "ar_SubRelProducaoAnalítico", "15,5000", "5,0000", "20,5000"},
                          Caso{1, 1, "ar_SubRelProducaoAnalítico", "15,5000", "5,0000", "20,5000"},
                          Caso{0, 1, "ar_SubRelProducaoComConversaoSintético", "0,0000", "5,0000", "5,0000"},
                          Caso{0, 2, "ar_SubRelProducaoSemConversaoSintético", "0,0000", "5,0000", "5,0000"},
                          Caso{2, 1, "ar_SubRelProducaoComConversaoSintético", "0,0000", "5,0000", "5,0000"}}) {
        SCOPED_TRACE(std::to_string(c.analitico) + "/" + std::to_string(c.metodo));
        // The choice is checked on its own first, then in the printed document, which tells a
        // wrong choice from a layout that was chosen but not printed.
        EXPECT_EQ(ar_SubRelProducaoDetEtapas::LayoutItens(c.analitico, c.metodo), std::string(c.layout));
        const rpt::Document doc = Imprime(Pedido(), c.analitico, c.metodo);
        EXPECT_TRUE(Impresso(doc, c.layout));
        EXPECT_EQ(Texto(doc, "txtTotalProdutos"), c.produtos);
        EXPECT_EQ(Texto(doc, "txtTotalCustos"), c.custos);
        EXPECT_EQ(Texto(doc, "txtTotalGeral"), c.geral);
        // The synthetic form still lists both products, although their total is zero.
        EXPECT_EQ(Textos(doc, "NomeProduto"), (Lista{"TECIDO", "LINHA"}));
        EXPECT_EQ(Textos(doc, "NomeCusto"), (Lista{"MAO DE OBRA", "ENERGIA"}));
        EXPECT_EQ(Texto(doc, "Etapa"), "ETAPA:1-CORTE");
    }
    // The analytic columns, the synthetic ones by method.
    EXPECT_EQ(Textos(Imprime(Pedido(), 1, 2), "TotalCustos"), (Lista{"10,0000", "5,5000"}));
    // The difference column belongs to the synthetic layout without conversion. One stage gives
    // one heading, and method 1 gives none.
    EXPECT_EQ(Textos(Imprime(Pedido(), 0, 2), "lblDiferenca"), Lista{"Diferença"});
    EXPECT_EQ(Textos(Imprime(Pedido(), 0, 1), "lblDiferenca"), Lista{});
}

TEST_F(PedidoProducao, EtapaVaziaELotesDosItens) {
    auto pedido = Pedido();
    // The text key "1" reaches the first entry added, here the stage CORTE and on the next line
    // its item TECIDO.
    auto etapa = pedido->Etapas()->ItemAs<cDPProducaoEtapas>(rt::Variant("1"));
    auto tecido = etapa->ItensProducao()->ItemAs<cDPProducaoItens>(rt::Variant("1"));
    // The fabric gets a collection of its own before batches are added. LINHA is left as Pedido
    // built it, so the same stage holds an item with batches and one without.
    tecido->Lotes = std::make_shared<rt::Collection>();
    Acrescenta(tecido->Lotes, Lote("L-01", rt::DateSerial(2024, 12, 31), 6));
    Acrescenta(tecido->Lotes, Lote("L-02", rt::DateSerial(2025, 1, 31), 4));
    pedido->LotePrincipal = std::make_shared<rt::Collection>();
    // The batch quantities agree with what they belong to: 4 is the order's production, and 6 + 4
    // above is the fabric's 10.
    Acrescenta(pedido->LotePrincipal, Lote("PA-1", rt::DateSerial(2025, 6, 30), 4));
    Acrescenta(pedido->Etapas(), Etapa("2-VAZIA"));
    const rpt::Document doc = Imprime(pedido);
    // The main batch, then the fabric's two batches; the thread has none.
    EXPECT_EQ(Textos(doc, "txtNumero"), (Lista{"PA-1", "L-01", "L-02"}));
    EXPECT_EQ(Textos(doc, "txtQtd"), (Lista{"4,0000", "6,0000", "4,0000"}));
    // One left border per item row: the fabric's row stretches to 480 to enclose its batch table,
    // while the thread's keeps the plain 300.
    EXPECT_EQ(Alturas(doc, "l_esq", "ar_SubRelProducaoAnalítico"), (std::vector<int>{480, 300}));
    // The empty stage: no block, its framed row.
    EXPECT_EQ(Textos(doc, "Etapa"), Lista{"ETAPA:1-CORTE"});
    // A single height, because the stage CORTE prints its block and draws no such line; the 300
    // belongs to the empty stage, and the right border must match it.
    EXPECT_EQ(Alturas(doc, "l_esq", "ar_SubRelProducaoEtapas"), std::vector<int>{300});
    EXPECT_EQ(Alturas(doc, "l_dir", "ar_SubRelProducaoEtapas"), std::vector<int>{300});
}

TEST_F(PedidoProducao, ServicoQueFalhaMostraOPedidoVazio) {
    // Registered in this test alone, since the others never ask for a mapper. It has to exist
    // before the controller is called and stays until the test ends.
    com::ScopedClassRegistration mapa("Jarnel.cMapRelatoriosPedidoProducao",
                                      [] { return rt::ObjectPtr(std::make_shared<MapaProducaoTeste>()); });
    // The slot is static, so it is emptied explicitly to make the mapper hand back no order.
    MapaProducaoTeste::Pedido().reset();
    Lista valores;
    // Starts as true so that a viewer that never opens fails the check below instead of passing
    // it.
    bool pessoas = true;
    telas->ExpectModal("Visualizador", [&](ui::Form& f) {
        const auto& doc = dynamic_cast<rpt::Viewer&>(f).Doc();
        // The texts are copied while the viewer is open, because doc refers to the viewer's own
        // document.
        for (const char* c : {"lbl_empresa", "lbl_numero_producao", "txtProduto", "txtQtdProducao", "txt_qtde_geral"})
            valores.push_back(Texto(doc, c));
        pessoas = Impresso(doc, "ar_SubRelProducaoCliente");
        f.Unload();
    });
    cCtrlRelatoriosProducao ctrl;
    auto filtro = std::make_shared<cDPPedidoDados>();
    int16_t analitico = 1, metodo = 1;
    EXPECT_FALSE(ctrl.ImprimeActive(filtro, empresa, analitico, metodo));
    // Code 0 leaves the company and product boxes empty, while the order number prints as 0 and
    // the quantities as 0,0000. Unlike the shipping control, which shows nothing when its service
    // fails, this report still opens.
    EXPECT_EQ(valores, (Lista{"", "0", "", "0,0000", "0,0000"}));
    EXPECT_FALSE(pessoas);
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace
