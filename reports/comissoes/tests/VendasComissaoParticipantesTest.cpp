// Sales by commission participant: the layout on sales built by hand (the
// supplier lines beside each sale, its participants below it, a line whose
// percentage is not above 0 giving 0), and the screen on the real database
// as the report display opens it (the period refusals, one seller or all,
// the filter lines of the header); streamed over blocks of two, as the
// collection printed them, cut mid-way, and registrations changed while it
// prints.
#include "ComissoesTest.h"

#include <reports/comissoes/ar_RelVendaComPart.h>
#include <reports/comissoes/lst_vendascomissoespart.h>

#include <controllers/relatorios/cCtrlRelVendaComissao.h>
#include <com/Registry.h>
#include <core/cObjetoDinamico.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdMovimento.h>
#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/comissao/dtoRelVendasComissao.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>
#include <domain/relatorios/LinhasRelatorio.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/pedidos/cDPPedidoVenda.h>

#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <regex>

namespace {

// The supplier line has no class of its own: its values are attributes added at run time, so their
// names must match the ones the layout reads.
std::shared_ptr<cObjetoDinamico> Fornecedor(const char* nome, double valor, double percentual) {
    auto l = std::make_shared<cObjetoDinamico>();
    cUtlGeral u;
    u.AdicionaAtributosDinamicamente("NomeFornecedor", rt::Variant(std::string(nome)), l);
    u.AdicionaAtributosDinamicamente("Valor", rt::Variant(valor), l);
    u.AdicionaAtributosDinamicamente("Percentual", rt::Variant(percentual), l);
    return l;
}

// The percentage goes on the employee's record and the amount on the participation. Neither is
// worked out from the other, so the layout has to print both as given.
std::shared_ptr<cDPParticipantesVenda> Participante(const char* nome, double percentual, double valor) {
    auto p = std::make_shared<cDPParticipantesVenda>();
    p->DPFuncionario()->DPPessoa()->RazaoSocial = nome;
    p->DPFuncionario()->ComissaoVarejo = rt::Currency::FromDouble(percentual);
    p->Valor = rt::Currency::FromDouble(valor);
    return p;
}

// A sale and its supplier lines, under the invoice's sequence (as the mapper keys them).
void Venda(dtoRelVendasComissao& d, int32_t sequencia, int32_t nota, const char* cliente,
           std::vector<std::shared_ptr<cObjetoDinamico>> fornecedores,
           std::vector<std::shared_ptr<cDPParticipantesVenda>> participantes) {
    // The sale and its supplier lines live in two separate collections of the request, tied
    // together by nothing but the same key, the sequence as text.
    auto v = std::make_shared<cDPPedidoVenda>();
    v->Movimentacao()->DPNotas()->NumeroNota = nota;
    v->Movimentacao()->DPNotas()->DataEmissao = rt::DateSerial(2024, 3, 5);
    v->DPCliente()->DPPessoa()->RazaoSocial = cliente;
    // Participants are keyed from "1", unlike the rows of the commission mapper, which start at
    // "0".
    auto& c = *v->DPParticipantesVenda()->colParticipantes();
    for (auto& p : participantes) c.Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(c.Count() + 1)));
    const std::string chave = std::to_string(sequencia);
    d.colVendas()->Add(rt::Variant(rt::ObjectPtr(v)), rt::Variant(chave));
    // A sale without suppliers still gets an empty collection under its key, so a lookup by the
    // sale's key finds an entry for it too.
    auto linhas = std::make_shared<rt::Collection>();
    for (auto& f : fornecedores) linhas->Add(rt::Variant(rt::ObjectPtr(f)), rt::Variant(std::to_string(linhas->Count() + 1)));
    d.colFornecedores()->Add(rt::Variant(rt::ObjectPtr(linhas)), rt::Variant(chave));
}

const std::string kForn = "ar_SubRelParForn", kPart = "ar_subRelVendaComPart";

class VendasComissao : public ComissoesTest {
protected:
    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 20, 9, 0, 0)};
};

TEST_F(VendasComissao, SupplierLinesBesideEachSaleAndItsParticipantsBelow) {
    auto d = std::make_shared<dtoRelVendasComissao>();
    // The second supplier has a value of 500 but 0 %, placed after a line that does pay, so a
    // commission left over from the line before would show.
    Venda(*d, 40, 10, "MERCADO SILVA", {Fornecedor("FORN A", 1000, 2.5), Fornecedor("FORN B", 500, 0)},
          {Participante("ANA", 2.5, 25), Participante("BIA", 1, 10)});
    // BIA takes part in this sale as well, and there is no supplier line beside it.
    Venda(*d, 41, 11, "PADARIA", {}, {Participante("BIA", 1, 5)});
    auto layout = rpt::New<ar_RelVendaComPart>();
    layout->dtoRelVendaCom = d;
    const rpt::Document doc = rpt::Run(*layout);
    ASSERT_EQ(doc.PageCount(), 1);
    const rpt::Page p = doc.Page(0);
    EXPECT_EQ(De(p, "lbl_tiporelatorio"), Textos{"Relatorio Vendas e Comissões por Participante"});
    // This name has its own wording, different from the title printed on the page, so the two are
    // checked separately.
    EXPECT_EQ(layout->DocumentName, "Relatório Vendas e Comissão por Participantes");
    EXPECT_EQ(De(p, "NumeroNota"), (Textos{"10", "11"}));
    EXPECT_EQ(De(p, "Data"), (Textos{"05/03/2024", "05/03/2024"}));
    // A sale with no invoice number prints it empty, not 0.
    Venda(*d, 42, 0, "BAR", {}, {Participante("BIA", 1, 5)});
    // The same layout object is run a second time and reads the request again, which is how the
    // sale just added appears.
    EXPECT_EQ(De(rpt::Run(*layout).Page(0), "NumeroNota"), (Textos{"10", "11", ""}));
    // p was copied from the first run, before sale 42 was added, so it still shows two customers.
    EXPECT_EQ(De(p, "Cliente"), (Textos{"MERCADO SILVA", "PADARIA"}));
    EXPECT_EQ(De(p, "txt_Descricao", kForn), (Textos{"FORN A", "FORN B"}));
    EXPECT_EQ(De(p, "ValorVenda", kForn), (Textos{"1.000,00", "500,00"}));
    EXPECT_EQ(De(p, "Percentual", kForn), (Textos{"2,50", "0,00"}));
    // 1000 at 2.5 % gives 25,00; the line at 0 % after it gives 0,00, not 25,00.
    EXPECT_EQ(De(p, "Comissao", kForn), (Textos{"25,00", "0,00"}));
    // BIA appears twice because participants are listed under each sale and are not merged across
    // the report.
    EXPECT_EQ(De(p, "Vendedor", kPart), (Textos{"ANA", "BIA", "BIA"}));
    EXPECT_EQ(De(p, "Percentual", kPart), (Textos{"2,50", "1,00", "1,00"}));
    EXPECT_EQ(De(p, "Comissao", kPart), (Textos{"25,00", "10,00", "5,00"}));
    // The caption prints once for each of the two sales, not once for each of the three
    // participants.
    EXPECT_EQ(De(p, "lblParticipantes", kPart).size(), 2u);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Sales 10 (ANA 25,00 and BIA 10,00, all of supplier FORN A) and 11 (BIA
// 5,00, no supplier) of March 2024 on the real database.
class TelaVendasComissao : public VendasComissao {
protected:
    // The base empties the sellers, customers and invoices first; the supplier and commission
    // tables it does not cover are emptied here before the rows go in. Product A has a main
    // supplier in store 3 and product C has none, which leaves sale 11 without a supplier line.
    void SetUp() override {
        VendasComissao::SetUp();
        Db().Exec(
            "DELETE FROM fornecedor; DELETE FROM fornecedor_produtos; DELETE FROM comissao_funcionario;"
            "INSERT INTO funcionario (codigo, nome, comissao_varejo) VALUES (7, 'ANA', 2.5), (8, 'BIA', 1);"
            "INSERT INTO cliente (codigo, razao_social) VALUES (1, 'MERCADO SILVA');"
            "INSERT INTO fornecedor (codigo, razao_social) VALUES (5, 'FORN A');"
            "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES ('A', 3, 5, 1);"
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "saida_dev, codigo_do_cliente, total_da_nota) VALUES (3, 1, '2024-03-05', 10, 'S', 1, 1000), "
            "(3, 2, '2024-03-06', 11, 'S', 1, 200);"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, valor_total, "
            "valor_icms_substituicao) VALUES (1, 3, 1, 'A', 1000, 0), (2, 3, 2, 'C', 200, 0);"
            "INSERT INTO comissao_funcionario (empresa, status, acerto, data_emissao, numero_pedido, numero_nf, "
            "codigo_vendedor, codigo_cliente, codigo_produto, sequencia_nf, valor_comissao, perc_comissao_empresa) "
            "VALUES (3, 'V', 'A', '2024-03-05', 1, 10, 7, 1, 'A', 1, 25, 2.5), "
            "(3, 'V', 'A', '2024-03-05', 1, 10, 8, 1, 'A', 1, 10, 2.5), "
            "(3, 'V', 'A', '2024-03-06', 2, 11, 8, 1, 'C', 2, 5, 0)");
    }
    // Opens the screen through the report display and finds it by its caption among the open
    // forms. The period set here covers the invoice dates of the fixtures, so a test that wants
    // another one must change it after this call.
    lst_vendascomissoespart& Abre() {
        display->ChamaTelaRelVendaComissaoParticipantes();
        auto* t = dynamic_cast<lst_vendascomissoespart*>(ui::FindOpenForm("Relatório Vendas/Comissão Participantes"));
        EXPECT_NE(t, nullptr);
        t->msk_data_i.SetText("01/03/2024");
        t->msk_data_f.SetText("31/03/2024");
        return *t;
    }
    // Clicks the toolbar button and returns the first page of the newest preview. When the click
    // opens no preview the page comes back empty, so a refused or empty print is recognised by its
    // Items being empty.
    rpt::Page Imprime(lst_vendascomissoespart& t) {
        const size_t antes = Previas().size();
        ui::user::ClickButton(t.Toolbar, "Imprimir");
        const auto depois = Previas();
        if (depois.size() == antes) return {};
        return depois.back()->Doc().Page(0);
    }

    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

TEST_F(TelaVendasComissao, AllSellersOrOneAndTheFilterLines) {
    auto& t = Abre();
    EXPECT_EQ(t.msk_data_i.Text(), "01/03/2024");
    rpt::Page p = Imprime(t);
    EXPECT_EQ(De(p, "NumeroNota"), (Textos{"10", "11"}));
    EXPECT_EQ(De(p, "Vendedor", kPart), (Textos{"ANA", "BIA", "BIA"}));
    // BIA's 1,00 is the rate on her employee record; the commission row of sale 10 carries 2,5 for
    // her, and that is not what prints here.
    EXPECT_EQ(De(p, "Percentual", kPart), (Textos{"2,50", "1,00", "1,00"}));
    EXPECT_EQ(De(p, "Comissao", kPart), (Textos{"25,00", "10,00", "5,00"}));
    EXPECT_EQ(De(p, "txt_Descricao", kForn), Textos{"FORN A"});
    // 1000 at 2,5 % gives 25,00. Sale 11 adds no line, since its product C has no supplier.
    EXPECT_EQ(De(p, "Comissao", kForn), Textos{"25,00"});

    // One seller: only that seller's sales and commission; the supplier
    // named prints no filter line.
    t.txt_codigovendedor.SetText("7");
    // The name labels are filled by hand, beside the seller's code, so that there is a supplier
    // name on the screen which the header must leave out.
    t.lbl_nomevendedor.SetCaption("ANA");
    t.txt_nomefornecedor.SetCaption("FORN A");
    p = Imprime(t);
    EXPECT_EQ(t.Requisicao()->CodFuncionario, 7);
    // Sale 11 belongs to BIA alone and drops out. Sale 10 stays, but with ANA's share only.
    EXPECT_EQ(De(p, "NumeroNota"), Textos{"10"});
    EXPECT_EQ(De(p, "Vendedor", kPart), Textos{"ANA"});
    // The filter texts are joined from the four header controls, so the checks do not depend on
    // which control a filter lands in. The bar keeps neighbouring texts from running together.
    std::string filtros;
    for (const char* c : {"lbl_filtro", "lbl_filtronome", "lbl_filtro1", "lbl_filtronome1"})
        for (const std::string& s : De(p, c)) filtros += s + "|";
    EXPECT_NE(filtros.find("Por Vendedor:"), std::string::npos) << filtros;
    EXPECT_NE(filtros.find("Data Inicial:"), std::string::npos) << filtros;
    EXPECT_EQ(filtros.find("Fornecedor"), std::string::npos) << filtros;
    EXPECT_TRUE(caixas->Boxes().empty());
}

// An item of FORN A's without a tax-substitution value recorded still
// counts in the supplier's line, which pays on it.
TEST_F(TelaVendasComissao, ASupplierLineCountsAnItemWithoutTaxSubstitution) {
    // In SQL a sum with NULL is NULL, so adding the tax to the 1000 without treating the missing
    // value as 0 would lose the whole item.
    Db().Exec("UPDATE movimento_nota_fiscal_saida SET valor_icms_substituicao = NULL WHERE pk_codigo = 1");
    auto& t = Abre();
    const rpt::Page p = Imprime(t);
    EXPECT_EQ(De(p, "ValorVenda", kForn), Textos{"1.000,00"});
    EXPECT_EQ(De(p, "Comissao", kForn), Textos{"25,00"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(TelaVendasComissao, APeriodOutOfOrderOrWithoutADateIsRefused) {
    auto& t = Abre();
    // One case has both dates but reversed, and the other two lack one end each. A missing date
    // has its own message, different from the one for the order.
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* mensagem;
    } casos[] = {{"31/03/2024", "01/03/2024", "Data inicial não pode ser maior que data final!"},
                 {"", "31/03/2024", "Data de impressão inválida!"},
                 {"01/03/2024", "", "Data de impressão inválida!"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        t.msk_data_i.SetText(c.inicio);
        t.msk_data_f.SetText(c.fim);
        // The box has to be announced before the click that raises it. The same form serves the
        // three cases, so a refusal must leave it ready for another print.
        caixas->ExpectMsgBox();
        EXPECT_TRUE(Imprime(t).Items.empty());
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_EQ(caixas->LastBox().title, "Atenção!");
    }
}

// Three more sales, whose order numbers put them before, between and after
// the two (12 before 10, 14 and 13 after 11; 13 with both sellers), over
// blocks of two sales.
class VendasComissaoEmFluxo : public TelaVendasComissao {
protected:
    // The block size is set before any print, and five sales then need three blocks (2, 2 and 1).
    // By order number the sales run 0, 1, 2, 3, 5, which are invoices 12, 10, 11, 14, 13, an order
    // that neither dates nor invoice numbers would give. Sale 13 has a tax substitution of 10 on
    // its 400.
    void SetUp() override {
        TelaVendasComissao::SetUp();
        LinhasPorBloco(2);
        Db().Exec(
            "INSERT INTO cliente (codigo, razao_social) VALUES (2, 'PADARIA');"
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "saida_dev, codigo_do_cliente, total_da_nota) VALUES (3, 3, '2024-03-07', 12, 'S', 2, 300), "
            "(3, 4, '2024-03-08', 13, 'S', 1, 400), (3, 5, '2024-03-09', 14, 'S', 2, 500);"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, valor_total, "
            "valor_icms_substituicao) VALUES (3, 3, 3, 'A', 300, 0), (4, 3, 4, 'A', 400, 10), (5, 3, 5, 'C', 500, 0);"
            "INSERT INTO comissao_funcionario (empresa, status, acerto, data_emissao, numero_pedido, numero_nf, "
            "codigo_vendedor, codigo_cliente, codigo_produto, sequencia_nf, valor_comissao, perc_comissao_empresa) "
            "VALUES (3, 'V', 'A', '2024-03-07', 0, 12, 8, 2, 'A', 3, 3, 1), "
            "(3, 'V', 'A', '2024-03-08', 5, 13, 8, 1, 'A', 4, 4, 1), "
            "(3, 'V', 'A', '2024-03-08', 5, 13, 7, 1, 'A', 4, 10, 1), "
            "(3, 'V', 'A', '2024-03-09', 3, 14, 7, 2, 'C', 5, 12.5, 0)");
    }
    // The block size is set outside the fixture object, so it is reset here to keep it from
    // reaching the tests that follow.
    void TearDown() override {
        LinhasPorBloco(0);
        TelaVendasComissao::TearDown();
    }
    // The request the screen made for its last print, with the sales made as
    // a collection first, as the mapper fills it.
    std::shared_ptr<dtoRelVendasComissao> PedidoComColecao(lst_vendascomissoespart& t) {
        auto d = std::make_shared<dtoRelVendasComissao>();
        // The screen's request holds the values of its last print, so the caller must have printed
        // first.
        const auto& tela = *t.Requisicao();
        // The store and the filter lines are handed over along with the period, because the
        // comparison covers the printed pages in full, header included.
        d->DPEmpresa(tela.DPEmpresa());
        d->colFiltros(tela.colFiltros());
        d->DataInicial = tela.DataInicial;
        d->DataFinal = tela.DataFinal;
        // The supplier filter is not carried over, so the result compares with prints made without
        // one.
        d->CodFuncionario = tela.CodFuncionario;
        auto mapa = cCrdMovimento().CrieMapMovimentoSaidas();
        EXPECT_TRUE(mapa && mapa->ObtemDadosRelVendaComissao(d));
        return d;
    }
};

// The streamed sales print as the collection did: the same pages, the sales
// in their order numbers' order, each with its own suppliers and sellers.
TEST_F(VendasComissaoEmFluxo, StreamedSalesPrintTheCollectionsPages) {
    auto& t = Abre();
    const rpt::Page p = Imprime(t);
    EXPECT_EQ(De(p, "NumeroNota"), (Textos{"12", "10", "11", "14", "13"}));
    EXPECT_EQ(De(p, "Cliente"), (Textos{"PADARIA", "MERCADO SILVA", "MERCADO SILVA", "PADARIA", "MERCADO SILVA"}));
    // Sale 13's rows were inserted with BIA first, yet ANA (7) is expected before BIA (8), as in
    // sale 10, so the order of insertion does not decide.
    EXPECT_EQ(De(p, "Vendedor", kPart), (Textos{"BIA", "ANA", "BIA", "BIA", "ANA", "ANA", "BIA"}));
    EXPECT_EQ(De(p, "Comissao", kPart), (Textos{"3,00", "25,00", "10,00", "5,00", "12,50", "10,00", "4,00"}));
    // Three lines for five sales: 11 and 14 sell product C, which has no supplier. Sale 13 shows
    // 400 + 10 of tax substitution = 410,00.
    EXPECT_EQ(De(p, "ValorVenda", kForn), (Textos{"300,00", "1.000,00", "410,00"}));
    auto* previa = UltimaPrevia();
    ASSERT_NE(previa, nullptr);
    // The streamed pages are kept as text before the second run, so two complete printouts are
    // compared and not just chosen controls.
    const std::string emFluxo = PaginasImpressas(previa->Doc());

    auto layout = rpt::New<ar_RelVendaComPart>();
    layout->dtoRelVendaCom = PedidoComColecao(t);
    EXPECT_EQ(PaginasImpressas(rpt::Run(*layout)), emFluxo);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(VendasComissaoEmFluxo, TheSalesAreCountedBeforeTheFirstAndNoneShowsNoPreview) {
    auto& t = Abre();
    cCtrlRelVendaComissao controlador;
    // This is the screen's own request, and the controller is called directly with it. Nothing has
    // been printed yet, so the period is set by hand.
    auto pedido = t.Requisicao();
    pedido->DataInicial = rt::DateSerial(2024, 3, 1);
    pedido->DataFinal = rt::DateSerial(2024, 3, 31);
    auto linhas = controlador.LinhasMapeador(pedido);
    ASSERT_NE(linhas, nullptr);
    // The count is asked for before any row is read and covers the five sales, though a block
    // holds only two.
    EXPECT_EQ(linhas->Count(), 5);
    // Each row arrives as a Variant holding an object with the sale in it. The first is invoice
    // 12, whose order number is 0.
    auto primeira = linhas->Proxima().AsObject<cLinhaVendaComissao>();
    ASSERT_NE(primeira, nullptr);
    EXPECT_EQ(primeira->Venda->Movimentacao()->DPNotas()->NumeroNota, 12);

    // A period without a sale: no stream, and the screen opens no preview.
    pedido->DataInicial = rt::DateSerial(2024, 4, 1);
    pedido->DataFinal = rt::DateSerial(2024, 4, 30);
    // No sales means a null stream and not one with a count of 0, so callers test the pointer
    // before using it.
    EXPECT_EQ(controlador.LinhasMapeador(pedido), nullptr);
    t.msk_data_i.SetText("01/04/2024");
    t.msk_data_f.SetText("30/04/2024");
    // Unlike a refused period, an empty one passes without a message.
    EXPECT_TRUE(Imprime(t).Items.empty());
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Store 7 buys the same product codes from FORN B: store 3's sales show
// their own store's main supplier only, and a request for a supplier keeps
// the sales of products that supplier sells to store 3, streamed and as the
// collection alike.
TEST_F(VendasComissaoEmFluxo, AnotherStoresSupplierOfTheSameProductStaysOut) {
    // Suppliers matched by product code alone would give FORN B a line in each sale, including 11
    // and 14, which have no supplier in store 3.
    Db().Exec("INSERT INTO fornecedor (codigo, razao_social) VALUES (6, 'FORN B');"
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
              "('A', 7, 6, 1), ('C', 7, 6, 1)");
    auto& t = Abre();
    const rpt::Page p = Imprime(t);
    EXPECT_EQ(De(p, "NumeroNota"), (Textos{"12", "10", "11", "14", "13"}));
    EXPECT_EQ(De(p, "txt_Descricao", kForn), (Textos{"FORN A", "FORN A", "FORN A"}));
    EXPECT_EQ(De(p, "ValorVenda", kForn), (Textos{"300,00", "1.000,00", "410,00"}));
    auto* previa = UltimaPrevia();
    ASSERT_NE(previa, nullptr);
    auto layout = rpt::New<ar_RelVendaComPart>();
    layout->dtoRelVendaCom = PedidoComColecao(t);
    EXPECT_EQ(PaginasImpressas(rpt::Run(*layout)), PaginasImpressas(previa->Doc()));

    // Reduces sales to their invoice numbers, so the streamed list and the collection can be
    // checked against the same expected list, order included.
    const auto notas = [](const std::vector<std::shared_ptr<cDPPedidoVenda>>& vendas) {
        std::vector<int32_t> r;
        for (const auto& v : vendas) r.push_back(v->Movimentacao()->DPNotas()->NumeroNota);
        return r;
    };
    // Supplier 5 sells product A to store 3, found in invoices 12, 10 and 13. Supplier 6 has rows
    // for store 7 only, so nothing is left for it.
    struct Caso {
        int32_t fornecedor;
        std::vector<int32_t> notas;
    } casos[] = {{5, {12, 10, 13}}, {6, {}}};
    cCtrlRelVendaComissao controlador;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fornecedor);
        // The request still carries the store and the period of the print above; the supplier is
        // overwritten in each case.
        auto pedido = t.Requisicao();
        pedido->CodFornecedor = c.fornecedor;
        std::vector<std::shared_ptr<cDPPedidoVenda>> emFluxo;
        // With no stream the list stays empty, which is what supplier 6 expects. Otherwise Proxima
        // is called exactly as many times as Count says.
        if (auto linhas = controlador.LinhasMapeador(pedido))
            for (int32_t i = 0; i < linhas->Count(); ++i)
                emFluxo.push_back(linhas->Proxima().AsObject<cLinhaVendaComissao>()->Venda);
        EXPECT_EQ(notas(emFluxo), c.notas);
        // A new request for each case keeps the sales of the previous supplier out of the
        // collection.
        auto colecao = std::make_shared<dtoRelVendasComissao>();
        colecao->DPEmpresa(pedido->DPEmpresa());
        colecao->DataInicial = pedido->DataInicial;
        colecao->DataFinal = pedido->DataFinal;
        colecao->CodFornecedor = c.fornecedor;
        std::vector<std::shared_ptr<cDPPedidoVenda>> vendas;
        // The sales are fetched by position, which starts at 1, and not by their text keys. When
        // the mapper returns false the list stays empty.
        if (cCrdMovimento().CrieMapMovimentoSaidas()->ObtemDadosRelVendaComissao(colecao))
            for (int32_t i = 1; i <= colecao->colVendas()->Count(); ++i)
                vendas.push_back(colecao->colVendas()->ItemAs<cDPPedidoVenda>(rt::Variant(i)));
        EXPECT_EQ(notas(vendas), c.notas);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The real mapper, its stream of sales handed through envolve.
class VendasObservadas : public cIMapMovimentoSaidas {
public:
    using Envolve = std::function<std::shared_ptr<LinhasRelatorio>(std::shared_ptr<LinhasRelatorio>)>;
    VendasObservadas(std::shared_ptr<cIMapMovimentoSaidas> real, Envolve envolve)
        : real_(std::move(real)), envolve_(std::move(envolve)) {}
    // The real mapper does the query, and envolve gets the stream before the controller sees it. A
    // null stream is passed on as null, so envolve can count on having one.
    std::shared_ptr<LinhasRelatorio> LinhasRelVendaComissao(std::shared_ptr<dtoRelVendasComissao>& d) override {
        auto linhas = real_->LinhasRelVendaComissao(d);
        return linhas ? envolve_(std::move(linhas)) : nullptr;
    }

private:
    std::shared_ptr<cIMapMovimentoSaidas> real_;
    Envolve envolve_;
};

// The sales stop coming mid-way (the cursor's server session ended as the
// third is asked for): no preview, the cut reported.
TEST_F(VendasComissaoEmFluxo, SalesThatStopComingShowNoPreview) {
    auto& t = Abre();
    // Taken before the registration below puts the wrapper in the mapper's place, so that the
    // wrapper holds the real one.
    auto real = cCrdMovimento().CrieMapMovimentoSaidas();
    // The replacement lasts until the end of the test's scope. Its functions hold real by
    // reference, which is why real is declared first.
    com::ScopedClassRegistration cortada("Jarnel.cMapMovimentoSaidas", [&] {
        return rt::ObjectPtr(std::make_shared<VendasObservadas>(real, [&](std::shared_ptr<LinhasRelatorio> l) {
            // With blocks of two, the third sale is the first one outside the first block, so the
            // session ends with sales still to be read from the server.
            return std::make_shared<LinhasCortadas>(std::move(l), 3, [&] { EncerraCursores(); });
        }));
    });
    caixas->Clear();
    caixas->ExpectInputBox("");  // the error report's request for what the user was doing
    const size_t antes = Previas().size();
    // Clicked directly instead of through Imprime, since the test needs the number of previews and
    // the box rather than a page.
    ui::user::ClickButton(t.Toolbar, "Imprimir");
    EXPECT_EQ(Previas().size(), antes);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    const std::string& texto = caixas->LastBox().prompt;
    // The report names the layout and the event in which the reading failed.
    EXPECT_NE(texto.find("ar_RelVendaComPart - ActiveReport_FetchData"), std::string::npos) << texto;
    EXPECT_TRUE(std::regex_search(texto, std::regex("A leitura do relatório foi interrompida na linha [35] de 5: a "
                                                    "conexão com o banco de dados foi perdida\\.")))
        << texto;
    // The screen must be usable again after the failed print.
    EXPECT_TRUE(t.Enabled());
}

// Sellers' and suppliers' names and the sellers' commission changed while
// the report prints (after its second sale) do not show in the sales after
// it: every sale prints as of the moment the report was asked for, as the
// collection made then printed it.
TEST_F(VendasComissaoEmFluxo, ARegistrationChangedDuringThePrintKeepsItsEarlierValues) {
    auto& t = Abre();
    // This first print makes the screen fill its request, which the next line copies.
    ASSERT_FALSE(Imprime(t).Items.empty());
    // The collection is filled before any registration changes, so it holds the earlier names and
    // rates to compare with.
    const auto pedido = PedidoComColecao(t);
    auto real = cCrdMovimento().CrieMapMovimentoSaidas();
    com::ScopedClassRegistration alterada("Jarnel.cMapMovimentoSaidas", [&] {
        return rt::ObjectPtr(std::make_shared<VendasObservadas>(real, [&](std::shared_ptr<LinhasRelatorio> l) {
            return std::make_shared<LinhasCortadas>(std::move(l), 3, [&] {
                // These changes run as the third sale is asked for, with sales 11, 14 and 13 still
                // to print. They touch both sellers and the supplier, so values read again for a
                // later sale would show.
                Db().Exec("UPDATE funcionario SET nome = 'ANA NOVA', comissao_varejo = 9 WHERE codigo = 7; "
                          "UPDATE funcionario SET inativo = 1 WHERE codigo = 8; "
                          "UPDATE fornecedor SET razao_social = 'FORN NOVO' WHERE codigo = 5");
            });
        }));
    });
    const rpt::Page p = Imprime(t);
    // ANA keeps her old name in sales 14 and 13, and BIA still prints in 11 and 13 although she
    // has been made inactive.
    EXPECT_EQ(De(p, "Vendedor", kPart), (Textos{"BIA", "ANA", "BIA", "BIA", "ANA", "ANA", "BIA"}));
    // A rate read again after the change would print 9,00 for ANA in the last two sales.
    EXPECT_EQ(De(p, "Percentual", kPart), (Textos{"1,00", "2,50", "1,00", "1,00", "2,50", "2,50", "1,00"}));
    EXPECT_EQ(De(p, "txt_Descricao", kForn), (Textos{"FORN A", "FORN A", "FORN A"}));
    auto* previa = UltimaPrevia();
    ASSERT_NE(previa, nullptr);
    auto layout = rpt::New<ar_RelVendaComPart>();
    layout->dtoRelVendaCom = pedido;
    // The comparison extends the check to the full pages: a print disturbed half-way must equal
    // the one made from the collection filled beforehand.
    EXPECT_EQ(PaginasImpressas(previa->Doc()), PaginasImpressas(rpt::Run(*layout)));
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace

