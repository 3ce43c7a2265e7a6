/*
 * Tests the monthly inventory closing: which months may be generated, the questions asked on the
 * way, the corrections typed on the screen, closing, reopening and deleting, and the search in the
 * items grid. The fixtures build on each other, from clean tables to a closed May with June sales,
 * or to an inventory held in memory with one item. A request travels as a dtoTelaEncInventario,
 * whose inventory object the controller reads and changes. Database contents, objects and scripted
 * boxes are checked after each call. The date is fixed wherever the result depends on today.
 */
#include <controllers/estoque/cCtrlEncerramentoInventario.h>

#include <mappers/estoque/tests/MapeadoresEstoqueFixture.h>

#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/estoque/cDPConsertaEstoque.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/cDPItemInventario.h>
#include <domain/estoque/dtoTelaEncInventario.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Locale.h>
#include <rt/MessageLoop.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/testing/GTestScreens.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The screen's texts, shown with icon 0 (information).
constexpr const char* kFuturo = "Período de encerramento de inventário superior a data atual";
// Shown when an earlier month has been closed but the month just before the requested one has not.
constexpr const char* kAnteriorAberto = "Existe inventário anterior a este período aberto ";
constexpr const char* kJaGerado = "Inventário já gerado para o período informado!";
constexpr const char* kMesCorrente = "Não é possível encerrar inventário no decorrer do próprio mês!";
// Shared by Salvar and by the typing of quantities, which both refuse a closed inventory.
constexpr const char* kFechado = "Inventário já fechado não disponível para alteração";

// Base of the fixtures below, with the helpers for requests, the accounting switch and stored
// items.
class EncerramentoInventarioTest : public MapeadoresEstoqueTest {
protected:
    void SetUp() override {
        MapeadoresEstoqueTest::SetUp();
        // Contabil inserts its rows without deleting older ones, so dados_impressora has to start
        // empty.
        Db().Exec("DELETE FROM dados_impressora; DELETE FROM plano_conta; DELETE FROM tb_movimento_contabil; "
                  "DELETE FROM tb_fechamento_contabil; DELETE FROM tb_fechamento_contabil_item");
    }
    // The screen's request for company 3 and the month of `data`.
    static std::shared_ptr<dtoTelaEncInventario> Tela(rt::Date data, bool libera = true) {
        auto tela = std::make_shared<dtoTelaEncInventario>();
        tela->DPInventario()->DPEmpresa()->Codigo = 3;
        tela->DPInventario()->DataInventario = data;
        // Requests start as Pendente; tests that need a closed inventory change the field
        // afterwards.
        tela->DPInventario()->Situacao = eTipoSituacaoFechInventario::Pendente;
        tela->LiberaAltMovContabil = libera;
        return tela;
    }
    // Company 3's switch; company 4's row, which comes first, says the
    // opposite.
    void Contabil(bool ligado) {
        // With ligado true the rows are (4, 0) and (3, 1). Code that read the first row instead of
        // the company's own would get the wrong answer and fail the test.
        Db().Exec("INSERT INTO dados_impressora (fk_empresa, controlar_contabil) VALUES (4, " +
                  std::string(ligado ? "0" : "1") + "), (3, " + std::string(ligado ? "1" : "0") + ")");
    }
    // "produto=quantidade" of the stored items of the inventory of `data`.
    std::string Itens(const std::string& data) {
        // The cast fixes one decimal and the ordering makes the text stable, so the result can be
        // compared whole, as in "P1=7.0|P2=4.0".
        return Linhas("SELECT I.fk_produto || '=' || I.quantidade::numeric(19,1) FROM tb_item_inventario I JOIN "
                      "tb_inventario T ON T.pk_inventario = I.fk_inventario WHERE T.data_inventario = '" + data +
                      "' ORDER BY 1");
    }
};

// Today is 15 July 2024 in every case.
TEST_F(EncerramentoInventarioTest, MesesQuePodemSerGerados) {
    struct Caso {
        const char* nome;
        const char* inventarios;  // rows of tb_inventario: (key, date, status)
        rt::Date mes;
        const char* recusa;  // nullptr: the generation question comes
    };
    // Status 2 is closed and 1 is open. June needs a closed May once some month has been closed:
    // with April closed, an open May and a May that was never generated are both refused. With
    // nothing closed, no predecessor is demanded, even if March stands open. An existing June is
    // refused as a repeat, July because it is still running, and August because it lies ahead.
    const Caso casos[] = {
        {"mês futuro", "", rt::DateSerial(2024, 8, 1), kFuturo},
        {"antecessor aberto, outro fechado antes", "(1, '2024-04-01', 2), (2, '2024-05-01', 1)",
         rt::DateSerial(2024, 6, 1), kAnteriorAberto},
        {"antecessor nunca gerado", "(1, '2024-04-01', 2)", rt::DateSerial(2024, 6, 1), kAnteriorAberto},
        {"mesmo mês duas vezes", "(1, '2024-05-01', 2), (2, '2024-06-01', 1)", rt::DateSerial(2024, 6, 1), kJaGerado},
        {"mês corrente", "(1, '2024-06-01', 2)", rt::DateSerial(2024, 7, 1), kMesCorrente},
        {"mês anterior, antecessor fechado", "(1, '2024-05-01', 2)", rt::DateSerial(2024, 6, 1), nullptr},
        {"mês anterior, nada fechado", "", rt::DateSerial(2024, 6, 1), nullptr},
        {"mês anterior, só abertos antes", "(1, '2024-03-01', 1)", rt::DateSerial(2024, 6, 1), nullptr},
    };
    // Fixes today for the whole loop; the future and current month cases depend on it.
    rt::ScopedClock hoje(rt::DateSerial(2024, 7, 15));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts the case's rows in place of those left by the previous case.
        SoInventarios(c.inventarios);
        caixas->Clear();
        // Accepted months are answered No, so they generate nothing. GerarInventario then returns
        // false for each case, and the text of the box tells a refusal from the question.
        caixas->ExpectMsgBox(c.recusa ? dlg::vbOK : dlg::vbNo);
        cCtrlEncerramentoInventario ctrl;
        EXPECT_FALSE(ctrl.GerarInventario(Tela(c.mes)));
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        // The accepted cases all ask for June, so the period in the expected question can be
        // fixed.
        EXPECT_EQ(caixas->LastBox().prompt,
                  c.recusa ? c.recusa : "Deseja Gerar o Inventário do período 06/2024?");
    }
    // Neither a refusal nor an answer of No may leave items behind.
    EXPECT_EQ(Db().CountRows("tb_item_inventario"), 0);
}

TEST_F(EncerramentoInventarioTest, CamposAntesDoPeriodo) {
    cCtrlEncerramentoInventario ctrl;
    // A default Date counts as no date and is refused before the rules on periods apply.
    auto semData = Tela(rt::Date());
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.GerarInventario(semData));
    EXPECT_EQ(caixas->LastBox().prompt, "Informe o Ano do encerramento do inventário.");
    auto fechado = Tela(rt::DateSerial(2024, 6, 1));
    // Here the status in the request itself blocks the saving; no inventory was stored for this
    // test.
    fechado->DPInventario()->Situacao = eTipoSituacaoFechInventario::Fechado;
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.Salvar(fechado));
    EXPECT_EQ(caixas->LastBox().prompt, kFechado);
    EXPECT_EQ(caixas->Boxes().size(), 2u);
}

// May closed with P1 10 and P2 4; in June three units of P1 were sold.
class GeracaoInventarioTest : public EncerramentoInventarioTest {
protected:
    void SetUp() override {
        EncerramentoInventarioTest::SetUp();
        Produto("P1", 1, "7");
        Produto("P2", 2, "4");
        // The arguments are key, month, status and items. Key 11 is what the clean-up between
        // passes spares further down.
        Inventario(11, "2024-05-01", 2, "('P1', 10), ('P2', 4)");
        Db().Exec("INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
                  "quantidade, data_de_emissao, influencia_estoque) VALUES (1, 3, 1, 'P1', 3, '2024-06-12', 'S')");
    }
    // As a member, the clock is set before SetUp runs and holds until the test ends.
    rt::ScopedClock hoje{rt::DateSerial(2024, 7, 15)};
};

TEST_F(GeracaoInventarioTest, ContabilLigadoNaoPerguntaPeloFechamento) {
    Contabil(true);
    cCtrlEncerramentoInventario ctrl;
    // One answer is scripted, for the generation question. With accounting on, no question about
    // closing may follow.
    caixas->ExpectMsgBox(dlg::vbYes);
    EXPECT_TRUE(ctrl.GerarInventario(Tela(rt::DateSerial(2024, 6, 1))));
    EXPECT_EQ(caixas->Boxes().size(), 1u);
    // P1 had 10 in May and sold 3 in June, which leaves 7; P2 did not move and carries its 4 over.
    EXPECT_EQ(Itens("2024-06-01"), "P1=7.0|P2=4.0");
    // Generated but not closed: the status stays 1.
    EXPECT_EQ(Valor("SELECT situacao FROM tb_inventario WHERE data_inventario = '2024-06-01'"), "1");
}

TEST_F(GeracaoInventarioTest, PerguntaPeloFechamentoSemContabil) {
    for (int resposta : {dlg::vbYes, dlg::vbNo}) {
        SCOPED_TRACE(resposta);
        // Removes the June inventory of the previous pass, which would otherwise be refused as
        // already generated. The items go before the inventory they belong to, and May, key 11,
        // stays as the closed predecessor.
        Db().Exec("DELETE FROM tb_item_inventario WHERE fk_inventario <> 11; "
                  "DELETE FROM tb_inventario WHERE pk_inventario <> 11");
        Contabil(false);
        caixas->Clear();
        // The answers are used in the order of the boxes: Yes to generating, then this pass's
        // answer to closing. The notice scripted next comes only after a Yes.
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(resposta);
        if (resposta == dlg::vbYes) caixas->ExpectMsgBox();
        cCtrlEncerramentoInventario ctrl;
        auto tela = Tela(rt::DateSerial(2024, 6, 1));
        // Declining the closing is no failure: the inventory was generated, so the result is true
        // in both passes.
        EXPECT_TRUE(ctrl.GerarInventario(tela));
        auto caixasVistas = caixas->Boxes();
        ASSERT_EQ(caixasVistas.size(), resposta == dlg::vbYes ? 3u : 2u);
        EXPECT_EQ(caixasVistas[1].prompt,
                  "Inventário gerado com sucesso!\r\nDeseja já efetuar o fechamento do inventário?");
        if (resposta == dlg::vbYes) {
            EXPECT_EQ(caixasVistas[2].prompt, "Inventário fechado com sucesso!");
        }
        EXPECT_EQ(Valor("SELECT situacao FROM tb_inventario WHERE data_inventario = '2024-06-01'"),
                  resposta == dlg::vbYes ? "2" : "1");
        EXPECT_EQ(Itens("2024-06-01"), "P1=7.0|P2=4.0");
        // Empties the switch table so that the next pass does not add a second pair of rows.
        Db().Exec("DELETE FROM dados_impressora");
    }
}

// The progress the screen's 30 ms timer reads while the month is processed:
// every processed step lets the timer in, and takes 10 ms.
TEST_F(GeracaoInventarioTest, ProgressoLidoPeloTimerAvanca) {
    // Ten more products, twelve in all, give the run enough steps for the timer to fire several
    // times.
    for (int i = 3; i <= 12; ++i) Produto("Q" + std::to_string(i), i, "1");
    Contabil(true);
    ui::test::ScreensGuard telas;
    // Starts the simulated clock on the same day as the fixture's, so June is still the month that
    // has just ended.
    telas->StartClock(rt::DateSerial(2024, 7, 15));
    class TelaInventario : public ui::Form {
    public:
        TelaInventario() : Form("frm_encerramento_inventario", "Teste") {}
        ui::Timer tmrProgresso{this, "tmrProgresso"};
    };
    auto tela = ui::New<TelaInventario>();
    tela->Show();
    cCtrlEncerramentoInventario ctrl;
    struct Leitura {
        std::string fase;
        int32_t feitos = 0, total = 0;
    };
    std::vector<Leitura> leituras;
    tela->tmrProgresso.SetInterval(30);
    // Runs while GerarInventario is still on the stack and reads the same controller, as the real
    // screen does.
    tela->tmrProgresso.Tick = [&] {
        Leitura l;
        ctrl.RetornaDadosProgressBar(l.total, l.feitos, l.fase);
        leituras.push_back(l);
    };
    // Each yield moves the simulated clock 10 ms, so the 30 ms interval runs out after three
    // yields. Without this hook no simulated time would pass during the run and no reading would
    // be taken.
    rt::ScopedYieldHook cede([&] { telas->Advance(10); });
    caixas->ExpectMsgBox(dlg::vbYes);
    EXPECT_TRUE(ctrl.GerarInventario(Tela(rt::DateSerial(2024, 6, 1))));
    // Each step counts up from its start; at least one was seen moving.
    ASSERT_GE(leituras.size(), 2u);
    // Steady counts alone would also pass if nothing moved, so at least one real advance is
    // required.
    bool avancou = false;
    for (size_t i = 1; i < leituras.size(); ++i) {
        const auto& antes = leituras[i - 1];
        const auto& agora = leituras[i];
        SCOPED_TRACE(antes.fase + " " + std::to_string(antes.feitos) + " -> " + agora.fase + " " +
                     std::to_string(agora.feitos));
        // The count starts again with each phase, so two readings are compared only within the
        // same one.
        if (agora.fase != antes.fase) continue;
        EXPECT_LE(antes.feitos, agora.feitos);
        EXPECT_LE(agora.feitos, agora.total);
        avancou = avancou || antes.feitos < agora.feitos;
    }
    EXPECT_TRUE(avancou);
}

// Works on an inventory held in memory, without products or inventories stored by the fixture.
class CorrecoesInventarioTest : public EncerramentoInventarioTest {
protected:
    // Inventory 7 with P1 counted 10 at cost 2 and average cost 1,5.
    static std::shared_ptr<dtoTelaEncInventario> ComItem(bool libera = true) {
        auto tela = Tela(rt::DateSerial(2024, 6, 1), libera);
        // The item is later looked up as "7P1", the identifier followed by the product code, so
        // both are set before the item is added.
        tela->DPInventario()->Identificador = 7;
        auto item = std::make_shared<cDPItemInventario>();
        item->DPProduto()->Codigo = "P1";
        // Raw values count ten-thousandths: 100000 is 10, 20000 is 2 and 15000 is 1.5.
        item->Quantidade = rt::Currency::FromRaw(100000);
        item->PrecoCusto = rt::Currency::FromRaw(20000);
        item->PrecoCustoMedio = rt::Currency::FromRaw(15000);
        tela->DPInventario()->AdicioneItemInventario(item);
        return tela;
    }
    static std::shared_ptr<cDPItemInventario> Item(dtoTelaEncInventario& tela) {
        // Goes through the inventory's collection, so it shows the item as the controller left it.
        return tela.DPInventario()->ItemInventario()->ItemAs<cDPItemInventario>(rt::Variant("7P1"));
    }
};

TEST_F(CorrecoesInventarioTest, QuantidadesECustosDigitados) {
    struct Caso {
        const char* quantidade;
        const char* custo;
        const char* medio;
        const char* alterada;  // the correction's changed quantity
        const char* estoque;   // the correction's product stock
        const char* custoFinal;
        const char* medioFinal;
    };
    // The typed quantity is the new total and the correction holds the difference from the 10
    // counted: 8 gives -2, and 12,5 gives 2.5. An empty cost keeps the item's value. In the last
    // row the costs of 9 are ignored because no quantity came with them.
    const Caso casos[] = {
        {"8", "", "", "-2", "8", "2", "1.5"},
        {"12,5", "1.234,56", "0,75", "2.5", "12.5", "1234.56", "0.75"},
        {" 10 ", "3", "", "0", "10", "3", "1.5"},
        {"", "9", "9", "0", "0", "2", "1.5"},  // no quantity: a zero correction, costs untouched
    };
    // A workstation set to the American format still reads Brazilian amounts.
    for (const auto& locale : {rt::Locale::PtBR(), rt::Locale::EnUS()}) {
        // The expected values use a decimal point and go through Currency::Parse, which has to
        // give the same amounts under both locales.
        rt::ScopedLocale regional(locale);
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.quantidade) + " / " + c.custo + " " + locale.decimalSeparator);
            // The call changes the item and the corrections, so each case starts from a new
            // request.
            auto tela = ComItem();
            cCtrlEncerramentoInventario ctrl;
            ASSERT_TRUE(ctrl.LancaQuantidadeObjeto(tela, "P1", c.quantidade, c.custo, c.medio, nullptr));
            auto correcoes = tela->DPInventario()->colConsertaEstoque();
            ASSERT_EQ(correcoes->Count(), 1);
            // Corrections are keyed by the product code alone, unlike the items.
            auto correcao = correcoes->ItemAs<cDPConsertaEstoque>(rt::Variant("P1"));
            EXPECT_EQ(correcao->QuantidadeAnterior, rt::Currency::Parse("10"));
            EXPECT_EQ(correcao->QuantidadeAlterada, rt::Currency::Parse(c.alterada));
            EXPECT_EQ(correcao->DPProduto()->DPEstoque()->Quantidade, rt::Currency::Parse(c.estoque));
            EXPECT_EQ(Item(*tela)->PrecoCusto, rt::Currency::Parse(c.custoFinal));
            EXPECT_EQ(Item(*tela)->PrecoCustoMedio, rt::Currency::Parse(c.medioFinal));
        }
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(CorrecoesInventarioTest, RecusasNaoAcrescentamNada) {
    cCtrlEncerramentoInventario ctrl;
    // False here means that the screen has not released changes to the accounting movement.
    auto bloqueada = ComItem(false);
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.LancaQuantidadeObjeto(bloqueada, "P1", "8", "5", "", nullptr));
    EXPECT_EQ(caixas->LastBox().prompt,
              "Lançamento não Disponível para alteração!\r Sujeito a Fiscalização e Multa do Sintegra");
    EXPECT_EQ(bloqueada->DPInventario()->colConsertaEstoque()->Count(), 0);
    // The cost of 5 typed along with the refused quantity must not reach the item either.
    EXPECT_EQ(Item(*bloqueada)->PrecoCusto, rt::Currency::Parse("2"));
    // Without a quantity the blocked screen still records the zero correction.
    EXPECT_TRUE(ctrl.LancaQuantidadeObjeto(bloqueada, "P1", "", "", "", nullptr));
    EXPECT_EQ(bloqueada->DPInventario()->colConsertaEstoque()->Count(), 1);

    // A closed inventory refuses both inputs, while the blocked one above accepts an empty
    // quantity.
    for (const char* quantidade : {"8", ""}) {
        SCOPED_TRACE(quantidade);
        auto fechada = ComItem();
        fechada->DPInventario()->Situacao = eTipoSituacaoFechInventario::Fechado;
        caixas->ExpectMsgBox();
        EXPECT_FALSE(ctrl.LancaQuantidadeObjeto(fechada, "P1", quantidade, "", "", nullptr));
        EXPECT_EQ(caixas->LastBox().prompt, kFechado);
        EXPECT_EQ(fechada->DPInventario()->colConsertaEstoque()->Count(), 0);
    }

    // A number that is no Brazilian number, in any of the three, changes
    // neither the item nor the corrections: "12.5" is never 125.
    const char* const invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    // A message about a bad number joins the field's label, the text as typed and the common
    // ending; a negative quantity has its own text. In the "doze" and "1,5,0" rows the quantity 8
    // is valid, so they show that all three values are checked before anything is stored.
    const struct {
        const char *quantidade, *custo, *medio;
        std::string recusa;
    } erradas[] = {
        {"8", "doze", "", std::string("Custo: \"doze") + invalido},
        {"12.5", "", "", std::string("Quantidade: \"12.5") + invalido},
        {"1.2.3", "", "", std::string("Quantidade: \"1.2.3") + invalido},
        {"8", "", "1,5,0", std::string("Custo Médio: \"1,5,0") + invalido},
        {"-3", "", "", "Quantidade: o valor não pode ser negativo."},
    };
    for (const auto& e : erradas) {
        SCOPED_TRACE(e.recusa);
        auto errada = ComItem();
        caixas->ExpectMsgBox();
        EXPECT_FALSE(ctrl.LancaQuantidadeObjeto(errada, "P1", e.quantidade, e.custo, e.medio, nullptr));
        EXPECT_EQ(caixas->LastBox().prompt, e.recusa);
        // No correction, an unchanged quantity and an unchanged cost together show that the
        // refusal came before the first change.
        EXPECT_EQ(errada->DPInventario()->colConsertaEstoque()->Count(), 0);
        EXPECT_EQ(Item(*errada)->Quantidade, rt::Currency::Parse("10"));
        EXPECT_EQ(Item(*errada)->PrecoCusto, rt::Currency::Parse("2"));
    }
}

TEST_F(EncerramentoInventarioTest, UltimoFechadoReabrirEExcluir) {
    // April is closed and May is open, so the latest closed month is April although May is newer.
    Produto("P1", 1);
    Inventario(1, "2024-04-01", 2, "('P1', 3)");
    Inventario(2, "2024-05-01", 1, "('P1', 4)");
    cCtrlEncerramentoInventario ctrl;
    // Starts with no status, so the Fechado checked below can only have been set by the call.
    eTipoSituacaoFechInventario situacao{};
    EXPECT_EQ(ctrl.RetornaMesAnoUltimoInventarioFechado(3, situacao), rt::DateSerial(2024, 4, 1));
    EXPECT_EQ(situacao, eTipoSituacaoFechInventario::Fechado);

    auto tela = Tela(rt::DateSerial(2024, 5, 1));
    auto inventario = tela->DPInventario();
    ASSERT_TRUE(ctrl.ObtemCabecalhoInventario(inventario));
    // The request carried company and month; the identifier 2 was filled in from the stored
    // inventory.
    EXPECT_EQ(inventario->Identificador, 2);
    // The status in the request is the one wanted: Fechado makes the next call close the
    // inventory, and Pendente below makes it reopen.
    inventario->Situacao = eTipoSituacaoFechInventario::Fechado;
    caixas->ExpectMsgBox();
    EXPECT_TRUE(ctrl.ReabrirFecharInventario(tela));
    EXPECT_EQ(caixas->LastBox().prompt, "Inventário fechado com sucesso!");
    inventario->Situacao = eTipoSituacaoFechInventario::Pendente;
    caixas->ExpectMsgBox();
    EXPECT_TRUE(ctrl.ReabrirFecharInventario(tela));
    EXPECT_EQ(caixas->LastBox().prompt, "Inventário reaberto com sucesso!");

    // February has no stored inventory, so the header lookup answers with a notice.
    auto semInventario = Tela(rt::DateSerial(2024, 2, 1))->DPInventario();
    caixas->ExpectMsgBox();
    ctrl.ObtemCabecalhoInventario(semInventario);
    EXPECT_EQ(caixas->LastBox().prompt, "Inventário não localizado para este período!");

    caixas->ExpectMsgBox();  // the mapper's own notice
    EXPECT_TRUE(ctrl.Excluir(inventario));
    // Excluir takes the pointer by reference and clears it, so the caller cannot go on using the
    // deleted inventory.
    EXPECT_FALSE(inventario);
    // Only April, key 1, is left.
    EXPECT_EQ(Linhas("SELECT pk_inventario FROM tb_inventario"), "1");
}

} // namespace

namespace {

// The items grid searches the chosen field within the inventory's company
// and month; a criterion outside the list searches the whole inventory.
TEST_F(EncerramentoInventarioTest, GradeDeItensPeloCampoEscolhido) {
    Produto("P1", 1);
    Produto("P2", 2);
    Inventario(2, "2024-05-01", 1, "('P1', 4), ('P2', 6)");
    // A second month with the same product: if the search left the inventory's month, P1=9,0 would
    // show up in the results.
    Inventario(3, "2024-06-01", 1, "('P1', 9)");
    cCtrlEncerramentoInventario ctrl;
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
    // Fills both the field collection and the vector; AtualizaGrid needs the same pair again to
    // find the chosen field.
    ctrl.PreencheComboPesquisa(campos, metaDados);
    int codigo = -1;
    std::vector<std::string> rotulos;
    for (size_t i = 0; i < metaDados.size(); ++i) {
        // The vector can hold empty places, so the index kept is the position in the vector and
        // not the position among the labels.
        if (!metaDados[i]) continue;
        rotulos.push_back(metaDados[i]->ValorVisao);
        if (metaDados[i]->ValorVisao == "Código Produto") codigo = static_cast<int>(i);
    }
    EXPECT_EQ(rotulos, (std::vector<std::string>{"Nome Grupo", "Nome Produto", "Marca", "Nome Fornecedor",
                                                 "Nome Fabricante", "Código Grupo", "Código Produto"}));
    // Stops here if the label was not found, since -1 cast to uint8_t below would become 255.
    ASSERT_GE(codigo, 0);
    struct Caso {
        uint8_t criterio;
        const char* valor;
        const char* itens;
    };
    // Criterion 4 finds the product although the value is typed in lower case, and 5 returns the
    // products other than P1. Criterion 9 is outside the list, so the value is ignored and both
    // items come back.
    const Caso casos[] = {{4, "p1", "P1=4,0"}, {5, "P1", "P2=6,0"}, {9, "P1", "P1=4,0|P2=6,0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor + std::string(" ") + std::to_string(c.criterio));
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->IndexCampo = static_cast<uint8_t>(codigo);
        pedido->Criterio = c.criterio;
        auto inventario = Tela(rt::DateSerial(2024, 5, 1))->DPInventario();
        inventario->Identificador = 2;
        ASSERT_TRUE(ctrl.AtualizaGrid(campos, metaDados, pedido, inventario, c.valor));
        std::string achados;
        // The collection counts from 1, so the last index is Count() itself.
        for (int32_t i = 1; i <= inventario->ItemInventario()->Count(); ++i) {
            auto item = inventario->ItemInventario()->ItemAs<cDPItemInventario>(rt::Variant(i));
            // The pattern's point stands for the locale's decimal separator, which is why the
            // expected texts have a comma.
            achados += (achados.empty() ? "" : "|") + item->DPProduto()->Codigo + "=" +
                       rt::Format(rt::Variant(item->Quantidade), "0.0");
        }
        EXPECT_EQ(achados, c.itens);
    }
}

} // namespace
