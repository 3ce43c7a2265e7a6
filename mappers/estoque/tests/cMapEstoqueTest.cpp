/*
 * Runs the stock calculations of cMapEstoque against a real database and checks the rows they
 * leave behind. A test inserts products, inventories and movements through the fixture, builds a
 * request with Pedido, calls the mapper, and then reads the stock of company 3 back as one text
 * such as "P1=10.0|P2=19.0". The audit rows in log_senhas and the dialogs captured by caixas are
 * compared too, since they show how far a run got and how it was refused. Some tests also count
 * statements in replicacao, hold a database lock from a second connection, or watch the progress
 * during the yields of a run.
 */
#include "MapeadoresEstoqueFixture.h"

#include <mappers/estoque/cMapEstoque.h>

#include <core/cColecaoMetaDados.h>
#include <domain/estoque/cDPBalanco.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/cDPItemBalanco.h>
#include <domain/estoque/cDPItemInventario.h>

#include <ado/Connection.h>
#include <dlg/Dialogs.h>
#include <rt/MessageLoop.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

namespace {

// Adds to the shared fixture a processing helper and a full set of June movements. Tests that need
// just one or two movements insert their own rows instead of calling Movimentos.
class EstoqueTest : public MapeadoresEstoqueTest {
protected:
    // Taking the pointer by value gives a temporary Pedido() a name inside the helper, so tests
    // that do not read the request afterwards can pass one inline.
    static bool Processa(cMapEstoque& mapa, std::shared_ptr<dtoTelaProcessamentoEstoque> dto) {
        return mapa.ProcessaEstoqueNormal(dto);
    }
    // Every source of a period in June 2024 for company 3, plus the rows
    // that must not count.
    void Movimentos() {
        // Net effect for company 3 in June: P1 +4 -3 = +1, P2 +2 -1 = +1, P3 +1.5 +0.5 +6 = +8, P4
        // -2.5 -5 = -7.5. When quotes and service orders are read as well, P1 loses 1 more and P2
        // loses 2 more. The excluded rows carry large or distinct quantities, so one that slips in
        // shows in the total. No products are created here; the test must do that itself.
        Db().Exec(
            // Incoming invoices: +4 for P1; an item that does not move stock; another company; out of period.
            "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, data_de_entrada) VALUES "
            "(3, 1, '2024-06-10'), (4, 1, '2024-06-10'), (3, 2, '2024-07-01'); "
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
            "influencia_estoque) VALUES (1, 3, 1, 'P1', 4, 'S'), (2, 3, 1, 'P1', 50, 'N'), (3, 4, 1, 'P1', 70, 'S'), "
            "(4, 3, 2, 'P1', 80, 'S'); "
            // Returned invoices: +2 for P2.
            "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao) VALUES "
            "(3, 1, '2024-06-11'); INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, "
            "codigo_do_produto, quantidade, influencia_estoque) VALUES (1, 3, 1, 'P2', 2, 'S'), (2, 3, 1, 'P2', 9, 'N'); "
            // Outgoing invoices: -3 for P1.
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
            "data_de_emissao, influencia_estoque) VALUES (1, 3, 1, 'P1', 3, '2024-06-12', 'S'), "
            "(2, 3, 2, 'P1', 40, '2024-06-12', 'N'); "
            // Corrections: one stored before corrections kept their company, +1.5 for P3 in every
            // company; one of this company, +0.5; another company's never (+100).
            "INSERT INTO conserta_estoque (codigo, quantidade, data_emissao, empresa) VALUES ('P3', 1.5, "
            "'2024-06-05', NULL), ('P3', 0.5, '2024-06-06', 3), ('P3', 100, '2024-06-06', 4); "
            // Production: P3 finished (+6, twice the same line counts once); P4 raw material of the finished
            // order (-2 with 0.5 lost) and of an open one (-5), not of a cancelled one; an order not finished
            // produces nothing.
            "INSERT INTO movimento_industria (empresa, numero_pedido, nome_cliente, codigo_produto, data_pedido, "
            "quantidade, status, codigo_mp, quantidade_mp, qtd_perda) VALUES "
            "(3, 1, 'C', 'P3', '2024-06-20', 6, 'F', 'P4', 2, 0.5), (3, 1, 'C', 'P3', '2024-06-20', 6, 'F', NULL, 0, 0), "
            "(3, 2, 'C', 'P3', '2024-06-21', 8, 'A', 'P4', 5, 0), (3, 3, 'C', 'P3', '2024-06-21', 8, 'C', 'P4', 9, 0); "
            // Internal consumption: -1 for P2.
            "INSERT INTO tb_movimentacao_consumo (pk_movimentacaoconsumo, fk_empresa, data_emissao) VALUES "
            "(1, 3, '2024-06-15'); INSERT INTO tb_item_movimentacaoconsumo (pk_item, fk_movimentacaoconsumo, "
            "fk_produto, quantidade) VALUES (1, 1, 'P2', 1); "
            // Open quotes (P1 -1, of any date) and service orders (P2 -2); closed ones do not count.
            "INSERT INTO movimento_cabecalho_orcamento (numero_pedido, empresa, status, sequencia) VALUES (1, 3, 'R', 1), "
            "(2, 3, 'F', 2); "
            "INSERT INTO movimento_orcamento (empresa, numero_pedido, codigo_do_produto, quantidade, data_de_emissao) "
            "VALUES (3, 1, 'P1', 1, '2023-01-01'), (3, 2, 'P1', 30, '2024-06-01'); "
            "INSERT INTO movimento_cabecalho_servicos (empresa, numero_servico, status, data_abertura) VALUES "
            "(3, 1, 'EA', '2024-06-02'); INSERT INTO movimento_ordem_servicos (empresa, numero_servico, cod_item, "
            "quantidade, status, opcao) VALUES (3, 1, 'P2', 2, 'EA', 'P'), (3, 1, 'P2', 7, 'EA', 'S')");
    }
};

// Covers the whole normal run: choice of the opening inventory, sum of the movement sources,
// products that take part, audit rows and the collection left in the request. It then runs again
// with other options on the same data.
TEST_F(EstoqueTest, ProcessamentoNormalDesdeOUltimoInventario) {
    Produto("P1", 1);
    Produto("P2", 2);
    Produto("P3", 3);
    Produto("P4", 4);
    Produto("P5", 5, "99", "Produto", 1);   // inactive: loaded alone by the balance
    Produto("S1", 6, "99", "Serviço");      // a service: never
    Produto("P6", 7);                       // not in the opening inventory
    // The opening inventory is May's: April's is older, July's is after the
    // start and the old closing of May never counts.
    Inventario(10, "2024-04-01", 2, "('P1', 100)");
    // The one opening balance that may be used for a start of 01/06/2024. P6 is left out of it on
    // purpose and has to start from zero.
    Inventario(11, "2024-05-01", 1, "('P1', 10), ('P2', 20), ('P3', 30), ('P4', 40), ('P5', 50)");
    Inventario(12, "2024-05-01", 3, "('P1', 1000)");
    Inventario(13, "2024-07-01", 2, "('P1', 2000)");
    Movimentos();
    // These rows leave out influencia_estoque, and P5's exit still has to count: 50 - 5 = 45. S1
    // gets an exit as well, to show that a movement does not pull a service into the calculation.
    Db().Exec("INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
              "data_de_emissao) VALUES (9, 3, 9, 'P5', 5, '2024-06-03'), (10, 3, 9, 'S1', 5, '2024-06-03')");
    cMapEstoque mapa;
    auto dto = Pedido("01/06/2024");
    // Turns on the reading of open quotes and service orders, the only difference between this
    // request and the second one below.
    dto->LerEntidadeOrcamento = true;
    ASSERT_TRUE(mapa.ProcessaEstoqueNormal(dto));
    EXPECT_EQ(dto->DataInicial, "01/06/2024");
    // Opening balance plus movements: P1 10+4-3-1 = 10, P2 20+2-1-2 = 19, P3 30+1.5+0.5+6 = 38, P4
    // 40-2.5-5 = 32.5, P5 50-5 = 45. P6 has neither balance nor movement and ends at 0, while the
    // service S1 keeps the 99 it was registered with.
    EXPECT_EQ(Estoque(), "P1=10.0|P2=19.0|P3=38.0|P4=32.5|P5=45.0|P6=0.0|S1=99.0");
    // A completed run leaves two audit rows, one from its start and one from its end. Other tests
    // rely on the second one being absent to tell that a run stopped early or did not write.
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas ORDER BY historico"),
              "Inicio Processamento Estoque Periodo 01/06/2024 a 30/06/2024|"
              "Término Processamento Estoque Periodo 01/06/2024 a 30/06/2024");
    EXPECT_TRUE(caixas->Boxes().empty());
    auto itens = dto->DPInventario()->ItemInventario();
    // Items are keyed by "0" followed by the product code, so this looks for S1 itself.
    EXPECT_FALSE(itens->Exists("0S1"));
    // Currency is held in ten-thousandths, so the raw value 110000 is 11, the number of the May
    // inventory that supplied the opening balance.
    EXPECT_EQ(itens->ItemAs<cDPItemInventario>(rt::Variant("0P2"))->FkInventario, rt::Currency::FromRaw(110000));
    // Items in the order of subcodigo, the product loaded later at the end.
    std::string ordem;
    for (const auto& e : *itens) ordem += e.AsObject<cDPItemInventario>()->DPProduto()->Codigo + " ";
    EXPECT_EQ(ordem, "P1 P2 P3 P4 P6 P5 ");

    // Without the open quotes and service orders (inventory generation).
    dto = Pedido("01/06/2024");
    ASSERT_TRUE(mapa.ProcessaEstoqueNormal(dto));
    // P1 and P2 come out 1 and 2 higher than before, and the others are the same. This also shows
    // that a run replaces the stored quantity: it starts again from the inventory, not from the
    // result of the first run.
    EXPECT_EQ(Estoque(), "P1=11.0|P2=21.0|P3=38.0|P4=32.5|P5=45.0|P6=0.0|S1=99.0");
}

// Without a usable inventory the requested start date is not the start of the sum. The entry of 10
// June and the exit of 12 June come before the requested 15 June and still count.
TEST_F(EstoqueTest, SemInventarioComecaDe1900ESoOQueOPedidoEscolhe) {
    Produto("P1", 1);
    Produto("P2", 2);
    // The sole inventory is of kind 3, which cannot serve as an opening balance even though its
    // date fits. If it were used, P1 would end near 1000.
    Inventario(12, "2024-05-01", 3, "('P1', 1000)");
    Movimentos();
    cMapEstoque mapa;
    auto dto = Pedido("15/06/2024");
    // The request's condition goes into the product query, where PD is the product's alias. P2 has
    // movements in the period but is not selected, so it keeps its 99.
    dto->Condicao = cColecaoMetaDados::CondicaoFixa("PD.codigo", cCondicao::Operador::Igual,
                                                    cCondicao::Comparacao::Texto, "P1");
    ASSERT_TRUE(mapa.ProcessaEstoqueNormal(dto));
    EXPECT_EQ(dto->DataInicial, "01/1900");
    // Every movement since 1900 up to the end: 4 in, 3 out (July's entry is after the end).
    EXPECT_EQ(Estoque(), "P1=1.0|P2=99.0");
    EXPECT_EQ(Valor("SELECT historico FROM log_senhas WHERE historico LIKE 'Inicio%'"),
              "Inicio Processamento Estoque Periodo 01/1900 a 30/06/2024");
}

// The opening inventory must be dated strictly before the start. This one is dated on the start
// day itself, so its 10 units are ignored, the sum goes back to 1900 and P1 ends at 0.
TEST_F(EstoqueTest, InventarioNaDataOuDepoisDoInicioNaoEhSaldoInicial) {
    Produto("P1", 1);
    Inventario(11, "2024-06-01", 2, "('P1', 10)");
    cMapEstoque mapa;
    auto dto = Pedido("01/06/2024");
    ASSERT_TRUE(mapa.ProcessaEstoqueNormal(dto));
    EXPECT_EQ(dto->DataInicial, "01/1900");
    EXPECT_EQ(Estoque(), "P1=0.0");
}

// With ProcPeloInventario the result stays in the request's collection and the stock table is not
// touched. The run still succeeds, but it writes just the starting audit row.
TEST_F(EstoqueTest, SoCalculaNaoGravaEConfirmaSemAuditoriaFinal) {
    Produto("P1", 1, "7");
    Inventario(11, "2024-05-01", 2, "('P1', 10)");
    cMapEstoque mapa;
    auto dto = Pedido("01/06/2024");
    dto->ProcPeloInventario = true;
    ASSERT_TRUE(mapa.ProcessaEstoqueNormal(dto));
    EXPECT_EQ(Estoque(), "P1=7.0");
    // The calculated quantity is 10 (raw 100000), taken from the inventory, while the stored one
    // is still 7. The two values differ so that a write to the table would be noticed.
    EXPECT_EQ(dto->DPInventario()->ItemInventario()->ItemAs<cDPItemInventario>(rt::Variant("0P1"))->Quantidade,
              rt::Currency::FromRaw(100000));
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas"), "Inicio Processamento Estoque Periodo 01/06/2024 a 30/06/2024");
    int32_t total = 0, feitos = 0;
    std::string fase;
    // The progress data can still be read after the run has returned, and the phase it names shows
    // that the run ended in the creation of the inventory, not in the stock update.
    mapa.RetornaDadosProgressBar(total, feitos, fase);
    EXPECT_EQ(fase, "Criando Inventário");
}

// The first date must be earlier than the second. Equal dates are already refused with a message,
// whereas 1 May against 1 June passes without a dialog.
TEST_F(EstoqueTest, InicioDepoisDoInventarioEncontradoRecusado) {
    Produto("P1", 1);
    cMapEstoque mapa;
    caixas->ExpectMsgBox(dlg::vbOK);
    EXPECT_FALSE(mapa.ValidaDataSaldoInicialLocalizado(rt::DateSerial(2024, 6, 1), rt::DateSerial(2024, 6, 1)));
    EXPECT_EQ(caixas->LastBox().prompt,
              "Saldo inicial de inventário localizado superior a data inicial informada!\nContate seu suporte");
    EXPECT_TRUE(mapa.ValidaDataSaldoInicialLocalizado(rt::DateSerial(2024, 5, 1), rt::DateSerial(2024, 6, 1)));
}

// A failure while the products are being updated must leave their old quantities in place. The
// starting audit row has to survive it, and no final row may appear.
TEST_F(EstoqueTest, FalhaNoBlocoDeixaOEstoqueComoEstavaEAAuditoriaInicial) {
    Produto("P1", 1, "7");
    Produto("P2", 2, "8");
    Movimentos();
    Falha("estoque", "UPDATE");
    // The trigger is recreated with a condition that spares the row of product '0', which serves
    // as the lock. Otherwise the update of the lock row would fail first and the test would not
    // reach the block of products. The function made by Falha is kept and reused.
    Db().Exec("DROP TRIGGER falha_injetada ON estoque; CREATE TRIGGER falha_injetada BEFORE UPDATE ON estoque FOR "
              "EACH ROW WHEN (NEW.codigo_do_produto <> '0') EXECUTE FUNCTION falha_injetada()");
    // The error report asks for input, so an answer is queued before the run.
    caixas->ExpectInputBox("");
    cMapEstoque mapa;
    auto dto = Pedido("01/06/2024");
    EXPECT_FALSE(mapa.ProcessaEstoqueNormal(dto));
    EXPECT_EQ(Estoque(), "P1=7.0|P2=8.0");
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas"), "Inicio Processamento Estoque Periodo 01/1900 a 30/06/2024");
}

// A product with no stock row of the company (registered for another
// store, say) has no stock here to rebuild: without a movement of its own
// in the company it takes no part and the others are processed; with one,
// nothing is processed and the message names it, never an error report.
TEST_F(EstoqueTest, ProdutoSemLinhaDeEstoqueSoImpedeQuandoTemMovimentoNaEmpresa) {
    // One scenario per row: movimento is the SQL to insert, estoque the expected stock afterwards,
    // and mensagem the expected dialog, with nullptr meaning that no dialog may appear.
    struct Caso {
        const char* nome;
        const char* movimento;
        bool processa;
        const char* estoque;
        const char* mensagem;
    };
    // P1 starts at 7 in each case and has no movement, so it tells whether the run wrote anything:
    // 0.0 means it was processed, 7.0 means it was refused as a whole.
    const Caso casos[] = {
        {"sem movimento", "", true, "P1=0.0", nullptr},
        {"movimento de outra empresa",
         "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
         "data_de_emissao) VALUES (1, 4, 1, 'P9', 5, '2024-06-03')",
         true, "P1=0.0", nullptr},
        {"saída na empresa",
         "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
         "data_de_emissao) VALUES (1, 3, 1, 'P9', 5, '2024-06-03')",
         false, "P1=7.0",
         "O estoque não foi processado: produtos com movimentação nesta empresa e sem registro de estoque nela: P9."},
        // Corrections that cancel out change no stock: only P8's exit is lost.
        {"acertos que se anulam",
         "INSERT INTO conserta_estoque (empresa, codigo, quantidade, data_emissao) VALUES (3, 'P9', 2, '2024-06-05'), "
         "(3, 'P9', -2, '2024-06-06'); INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, "
         "codigo_do_produto, quantidade, data_de_emissao) VALUES (1, 3, 1, 'P8', 1, '2024-06-03')",
         false, "P1=7.0",
         "O estoque não foi processado: produtos com movimentação nesta empresa e sem registro de estoque nela: P8."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cleanup of estoque is limited to company 3, which keeps the lock row of product '0'
        // in the table. Products and movements go too, so that one case does not affect the next.
        Db().Exec("DELETE FROM produto; DELETE FROM estoque WHERE empresa = 3; DELETE FROM movimento_nota_fiscal_saida; "
                  "DELETE FROM conserta_estoque");
        Produto("P1", 1, "7");
        // P8 and P9 are inserted directly because Produto would also give them a stock row, and
        // the lack of that row is what is being tested.
        Db().Exec("INSERT INTO produto (codigo, subcodigo, codigo_grupo, servico_produto, inativo) VALUES "
                  "('P8', 8, '01', 'Produto', 0), ('P9', 9, '01', 'Produto', 0)");
        if (*c.movimento) Db().Exec(c.movimento);
        caixas->Clear();
        // A dialog is queued just for the cases that expect one; the others check below that the
        // list of boxes stayed empty.
        if (c.mensagem) caixas->ExpectMsgBox();
        cMapEstoque mapa;
        EXPECT_EQ(Processa(mapa, Pedido()), c.processa);
        EXPECT_EQ(Estoque(), c.estoque);
        if (c.mensagem) {
            ASSERT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        } else {
            EXPECT_TRUE(caixas->Boxes().empty());
        }
    }
}

// Checks the size of an update batch at its boundary: 2001 products fit in one statement, and the
// 2002nd needs a second one.
TEST_F(EstoqueTest, LotesDe2001Produtos) {
    prps.CompartilharItem("3", int32_t{1});
    for (int n : {2001, 2002}) {
        SCOPED_TRACE(n);
        // replicacao is emptied in each round, since the statements are counted there and
        // leftovers of the first round would add to the second.
        Db().Exec("DELETE FROM estoque WHERE empresa = 3; DELETE FROM produto; DELETE FROM replicacao; "
                  "INSERT INTO produto (codigo, subcodigo, codigo_grupo, servico_produto, inativo) SELECT 'X' || g, g, "
                  "'01', 'Produto', 0 FROM generate_series(1, " + std::to_string(n) + ") g; "
                  "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) SELECT 3, codigo, 5 FROM produto");
        cMapEstoque mapa;
        ASSERT_TRUE(Processa(mapa, Pedido()));
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM replicacao WHERE descricao LIKE '%UPDATE  estoque SET%'"),
                  n == 2001 ? "1" : "2");
        // With no inventory and no movement, each product must go from 5 to 0. This shows that the
        // product in the second batch was written too.
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM estoque WHERE empresa = 3 AND quantidade = 0"), std::to_string(n));
    }
}

// Two runs must not overlap: the second waits on the row of product '0' until the first commits,
// and only then calculates. The second round repeats this with a lock row that has just been
// created.
TEST_F(EstoqueTest, SegundoProcessamentoEsperaOPrimeiroTambemComATravaCriada) {
    Produto("P1", 1, "7");
    for (bool criada : {false, true}) {
        SCOPED_TRACE(criada);
        if (criada) Db().Exec("DELETE FROM estoque WHERE codigo_do_produto = '0'");
        // The other workstation's processing: its lock row update inside its
        // transaction (creating the row first when it was missing).
        ado::Connection outra(Db().OdbcConnectionString());
        outra.Open();
        // This runs before BeginTrans, so a newly created lock row is already committed and
        // visible to the run under test. ON CONFLICT lets the insert pass if the row appears in
        // the meantime.
        outra.Execute("INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo) SELECT 0, '0', '0' WHERE NOT "
                      "EXISTS (SELECT 1 FROM estoque WHERE codigo_do_produto = '0') ON CONFLICT DO NOTHING",
                      nullptr, ado::adExecuteNoRecords);
        outra.BeginTrans();
        // Setting the column to itself changes no value, but the database holds the row's lock
        // until the transaction ends. That lock is what the processing has to wait for.
        outra.Execute("UPDATE estoque SET codigo_do_grupo = codigo_do_grupo WHERE codigo_do_produto = '0'", nullptr,
                      ado::adExecuteNoRecords);
        outra.Execute("UPDATE estoque SET quantidade = 3 WHERE codigo_do_produto = 'P1'", nullptr,
                      ado::adExecuteNoRecords);
        // One correction of +2 is added per round and none is removed, which is why P1 is expected
        // at 2 after the first round and at 4 after the second.
        Db().Exec("INSERT INTO conserta_estoque (empresa, codigo, quantidade, data_emissao) VALUES (3, 'P1', 2, "
                  "'2024-06-05')");
        // The commit has to come from another thread because this one is blocked inside the
        // processing. Without it the run would keep waiting for the lock.
        std::thread termina([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            outra.CommitTrans();
        });
        const auto inicio = std::chrono::steady_clock::now();
        cMapEstoque mapa;
        // The result is stored and checked after the join. An ASSERT here could leave the function
        // while the thread is still joinable, and destroying it then ends the whole program.
        const bool ok = Processa(mapa, Pedido());
        const auto espera = std::chrono::steady_clock::now() - inicio;
        termina.join();
        EXPECT_TRUE(ok);
        // The thread sleeps 1500 ms but starts slightly before the clock is read, so the limit
        // leaves 100 ms of slack.
        EXPECT_GE(espera, std::chrono::milliseconds(1400));
        // Computed after the other committed, and written over its value.
        EXPECT_EQ(Estoque(), criada ? "P1=4.0" : "P1=2.0");
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM estoque WHERE codigo_do_produto = '0'"), "1");
    }
}

// Here no other connection creates the lock row; the processing has to do it, and exactly one must
// exist afterwards.
TEST_F(EstoqueTest, TravaAusenteEhCriada) {
    Produto("P1", 1);
    Db().Exec("DELETE FROM estoque WHERE codigo_do_produto = '0'");
    cMapEstoque mapa;
    ASSERT_TRUE(Processa(mapa, Pedido()));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM estoque WHERE codigo_do_produto = '0'"), "1");
}

// The progress is sampled whenever the processing yields to the message loop, which is when a
// screen could redraw its bar.
TEST_F(EstoqueTest, ProgressoDasTresFases) {
    for (int i = 1; i <= 5; ++i) Produto("P" + std::to_string(i), i);
    cMapEstoque mapa;
    std::set<std::string> fases;
    // The hook holds references to mapa and fases, so it is declared after both and is removed
    // before they are destroyed.
    rt::ScopedYieldHook gancho([&] {
        int32_t total = 0, feitos = 0;
        std::string fase;
        mapa.RetornaDadosProgressBar(total, feitos, fase);
        fases.insert(fase + " " + std::to_string(feitos) + "/" + std::to_string(total));
    });
    ASSERT_TRUE(Processa(mapa, Pedido("01/06/2024", "30/06/2024")));
    // The last phase text ends in a space of its own, so its entries have two spaces before the
    // count, as in "Atualizando Estoque  1/5".
    for (const char* fase : {"Obtendo Produtos para Processamento", "Processando movimentação do período 01/1900 a "
                             "30/06/2024", "Atualizando Estoque "})
        for (int i = 1; i <= 5; ++i)
            EXPECT_TRUE(fases.count(fase + std::string(" ") + std::to_string(i) + "/5")) << fase << " " << i;
    // Three phases of five products give 15 distinct entries. An extra one, such as a count of 0/5
    // seen during a yield, would fail here.
    EXPECT_EQ(fases.size(), 15u);
}

// Goods in transit and raw material in production are calculated by separate calls and stored in
// columns of their own, qtde_transito and producao. The same request serves both.
TEST_F(EstoqueTest, TransitoEProducao) {
    Produto("P1", 1);
    Produto("P2", 2);
    Produto("P3", 3, "1", "Produto", 1);  // inactive: left as it is
    Db().Exec(
        "INSERT INTO movimento_cabecalho_consignacao VALUES (1, 'A'), (2, 'B'); "
        "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade) VALUES "
        "(1, 3, 10, 'P1', 5), (2, 3, 11, 'P1', 1), (3, 3, 12, 'P1', 9); "
        "INSERT INTO movimento_consignacao (id_pedido, cod_produto, status, seq_venda, quantidade, valor_total) VALUES "
        "(1, 'P1', 'T', 10, 5, 50), (1, 'P1', 'E', 11, 1, 10), (2, 'P1', 'T', 12, 9, 90), (1, 'P1', 'O', 10, 4, 40); "
        "INSERT INTO movimento_industria (empresa, codigo_produto, data_pedido, status, codigo_mp, quantidade_mp) "
        "VALUES (3, 'X', '2024-06-30', 'A', 'P2', 3), (3, 'X', '2024-07-01', 'A', 'P2', 10), "
        "(3, 'X', '2024-06-01', 'F', 'P2', 20)");
    cMapEstoque mapa;
    auto dto = Pedido();
    ASSERT_TRUE(mapa.ProcessaEstoqueTransito(dto));
    EXPECT_EQ(Linhas("SELECT codigo_do_produto || '=' || qtde_transito::numeric(19,1) FROM estoque WHERE empresa = 3 "
                     "ORDER BY 1"),
              "P1=4.0|P2=0.0|P3=0.0");
    // For P2 just the open order of 30 June counts: 3. The one of 1 July is after the period, and
    // the finished one of 20 is left out although its date fits.
    ASSERT_TRUE(mapa.ProcessaEstoqueIndustria(dto));
    EXPECT_EQ(Linhas("SELECT codigo_do_produto || '=' || producao::numeric(19,1) FROM estoque WHERE empresa = 3 "
                     "ORDER BY 1"),
              "P1=0.0|P2=3.0|P3=0.0");
    // Unlike a full normal run, these two leave a starting audit row and no final one. The tela
    // column tells which calculation wrote the row.
    EXPECT_EQ(Linhas("SELECT historico || '/' || tela FROM log_senhas ORDER BY 1"),
              "Inicio Processamento Estoque Industria Periodo 01/06/2024 a 30/06/2024/Processamento de Estoque "
              "Industria|Inicio Processamento Estoque Transito Periodo 01/06/2024 a 30/06/2024/Processamento de "
              "Estoque Transito");
    // Ate includes the given day, so the orders of 30 June and 1 July add up to 3 + 10 = 13. Antes
    // stops before that day and leaves 3. The finished order is in neither sum.
    EXPECT_EQ(rt::CDbl(mapa.CalculaSaldoIndustria(rt::DateSerial(2024, 7, 1), "P2", cMapEstoque::ComparacaoData::Ate, 3)), 13.0);
    EXPECT_EQ(rt::CDbl(mapa.CalculaSaldoIndustria(rt::DateSerial(2024, 7, 1), "P2", cMapEstoque::ComparacaoData::Antes, 3)), 3.0);
}

// Reads the stock of a single product into an existing object. A product that is not found is no
// failure: the call returns true and the quantity stays as the caller had it.
TEST_F(EstoqueTest, QuantidadeDeUmProduto) {
    Produto("P1", 1, "12.5");
    cMapEstoque mapa;
    auto estoque = std::make_shared<cDPEstoque>();
    auto produto = std::make_shared<cDPProduto>();
    produto->Codigo = "P1";
    produto->Empresa = 3;
    estoque->cDPProduto(produto);
    ASSERT_TRUE(mapa.ObtenhaEstoque(estoque));
    EXPECT_EQ(estoque->Quantidade, rt::Currency::FromRaw(125000));
    // The stock object refers to this same product object, so changing the code here is enough to
    // make the next call look for P9.
    produto->Codigo = "P9";
    // Set to 1, which differs from the 12.5 just read, so that an unchanged quantity can be told
    // from a stale or zeroed one.
    estoque->Quantidade = rt::Currency::FromRaw(10000);
    ASSERT_TRUE(mapa.ObtenhaEstoque(estoque));
    EXPECT_EQ(estoque->Quantidade, rt::Currency::FromRaw(10000));
}

// Applies the counted quantities of a balance: items whose count equals their stock are skipped,
// and the rest are updated and recorded as corrections in batches.
TEST_F(EstoqueTest, AcertoPelaContagemSoDosQueDiferemEmLotes) {
    prps.CompartilharItem("3", int32_t{1});
    Db().Exec("INSERT INTO produto (codigo, subcodigo, codigo_grupo, servico_produto, inativo) SELECT 'X' || g, g, "
              "'01', 'Produto', 0 FROM generate_series(1, 2003) g; "
              "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) SELECT 3, codigo, 5 FROM produto");
    auto balanco = std::make_shared<cDPBalanco>();
    balanco->DPEmpresa()->Codigo = 3;
    for (int i = 1; i <= 2003; ++i) {
        auto item = std::make_shared<cDPItemBalanco>();
        item->DPProduto()->Codigo = "X" + std::to_string(i);
        // The item carries the stock the count is compared with, here 5, the same as in the table.
        // It is also the source of the previous quantity in the correction.
        item->DPProduto()->DPEstoque()->Quantidade = rt::Currency::FromRaw(50000);
        // The first differs not; 2,002 differ.
        item->Contagem = rt::Currency::FromRaw(i == 1 ? 50000 : 70000);
        item->DPUsuario()->Codigo = 5;
        balanco->AdicioneItemBalanco(item);
    }
    cMapEstoque mapa;
    ASSERT_TRUE(mapa.AtualizaAcertoEstoque(balanco));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM estoque WHERE empresa = 3 AND quantidade = 7"), "2002");
    EXPECT_EQ(Valor("SELECT quantidade FROM estoque WHERE codigo_do_produto = 'X1'"), "5.0000");
    // The correction stores the difference and not the count: 7 - 5 = 2, next to the quantities
    // before and after. The person responsible is the user code 5 set on each item.
    EXPECT_EQ(Linhas("SELECT COUNT(*), MIN(quantidade_anterior), MIN(quantidade_atual), MIN(quantidade), "
                     "MIN(motivo), MIN(responsavel) FROM conserta_estoque"),
              "2002,5.0000,7.0000,2.0000,ACERTO DE ESTOQUE,5");
    // 2002 differing items take two statements, 2001 in the first and one in the second, for the
    // updates and likewise for the corrections.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM replicacao WHERE descricao LIKE '%UPDATE  estoque%'"), "2");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM replicacao WHERE descricao LIKE 'INSERT INTO conserta_estoque%'"), "2");

    // Nothing differs: nothing written.
    Db().Exec("DELETE FROM replicacao");
    // This balance has no items at all, and the call still reports success.
    auto igual = std::make_shared<cDPBalanco>();
    igual->DPEmpresa()->Codigo = 3;
    EXPECT_TRUE(mapa.AtualizaAcertoEstoque(igual));
    EXPECT_EQ(Db().CountRows("replicacao"), 0);
}

// The inventory screen's read takes each product's costs from its first
// price change after the end of the period (by date, then time); a cost of
// 0 or Null keeps the product's own; a change on the last day itself does
// not count; without the inventory screen the costs stay the product's.
TEST_F(EstoqueTest, CustosDaPrimeiraVariacaoDepoisDoFimDoPeriodo) {
    // The second character of the code doubles as the subcodigo, so "P3" gets 3.
    for (const char* p : {"P1", "P2", "P3", "P4"}) Produto(p, p[1] - '0');  // custo 10, custo_medio 9
    // For P1 the row of 1 July at 09:00 must win (31 and 26). It is inserted last, after a later
    // date and a later hour of the same day, so insertion order cannot give the right answer. P2
    // shows that the two costs are decided separately: 0 keeps the 10, while 15 replaces the 9.
    Db().Exec("INSERT INTO variacao_preco (codigo, data_alteracao, horario, custo, custo_medio) VALUES "
              "('P1', '2024-06-30', '23:00:00', 50, 40), ('P1', '2024-07-02', '08:00:00', 20, 19), "
              "('P1', '2024-07-01', '18:00:00', 30, 25), ('P1', '2024-07-01', '09:00:00', 31, 26), "
              "('P2', '2024-07-05', '10:00:00', 0, 15), ('P3', '2024-07-05', '10:00:00', NULL, NULL), "
              "('P9', '2024-07-05', '10:00:00', 70, 70)");
    struct Caso {
        const char* produto;
        const char* custo;
        const char* medio;
    };
    const Caso comTela[] = {{"P1", "31", "26"}, {"P2", "10", "15"}, {"P3", "10", "9"}, {"P4", "10", "9"}};
    const Caso semTela[] = {{"P1", "10", "9"}, {"P2", "10", "9"}, {"P3", "10", "9"}, {"P4", "10", "9"}};
    for (bool tela : {true, false}) {
        auto dto = Pedido();
        dto->TelaInvetario = tela;
        cMapEstoque mapa;
        rt::Date dataInventario;
        // Calls the loading step directly, since the costs can be checked on the items without
        // running the whole processing.
        ASSERT_TRUE(mapa.PreencheColecaoProcessamentoEstoque(dto, false, nullptr, dataInventario));
        auto itens = dto->DPInventario()->ItemInventario();
        ASSERT_EQ(itens->Count(), 4);
        // Both tables must have the same number of entries: the conditional picks between two
        // arrays, and that works only if their types, sizes included, are equal.
        for (const auto& k : tela ? comTela : semTela) {
            std::shared_ptr<cDPItemInventario> item;
            // The collection is indexed from 1. Items are searched by product code so that the
            // check does not depend on their order.
            for (int32_t i = 1; i <= itens->Count(); ++i) {
                auto candidato = itens->ItemAs<cDPItemInventario>(rt::Variant(i));
                if (candidato->DPProduto()->Codigo == k.produto) item = candidato;
            }
            ASSERT_TRUE(item) << k.produto;
            EXPECT_EQ(item->PrecoCusto, rt::Currency::Parse(k.custo)) << k.produto << " tela " << tela;
            EXPECT_EQ(item->PrecoCustoMedio, rt::Currency::Parse(k.medio)) << k.produto << " tela " << tela;
        }
    }
}

}  // namespace
