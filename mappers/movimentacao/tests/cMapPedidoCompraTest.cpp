/*
 * Checks how cMapPedidoCompra writes purchase orders: new, changed, deleted and moved to another
 * status, with the replication and audit rows that go along. The rule behind most tests is that an
 * operation is stored whole or not at all. A fault is planted on one table and event with Falha,
 * the operation must fail, and the row counts from Contagem must equal those taken before. The
 * last part replays the replication rows in a second database and expects the same reads there.
 * Dialogs are queued on caixas in the order they will appear.
 */
#include "MapeadoresMovimentacaoFixture.h"

#include <mappers/movimentacao/cMapMovimentacao.h>
#include <mappers/movimentacao/cMapPedidoCompra.h>

#include <core/TransacaoPersistencia.h>
#include <core/testing/OutraEstacao.h>

#include <ado/Connection.h>
#include <dlg/Dialogs.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

class PedidoCompraTest : public MapeadoresMovimentacaoTest {
protected:
    // A saved new order, its number and movement key known.
    std::shared_ptr<cDPPedidoCompra> Salvo(int itens = 2) {
        auto pedido = Pedido(itens);
        bool alterar = false;
        EXPECT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
        return pedido;
    }
    std::set<std::string> Chaves(const std::string& sql) {
        std::set<std::string> r;
        for (auto& linha : Db().Query(sql)) r.insert(linha[0].value_or("<NULL>"));
        return r;
    }
    // Looks at the last box only, because a database fault shows its own report first and the
    // operation's message after it. Both the text and the exclamation icon must match.
    void EsperaInconsistencia(const std::string& texto) {
        const auto caixa = caixas->LastBox();
        EXPECT_EQ(caixa.prompt, texto);
        EXPECT_EQ(caixa.Icon(), dlg::vbExclamation);
    }
};

// A new order must link its rows by the keys its own inserts were given, and send each row it
// writes to replication once. The rows with key 900000 are there to mislead a save that reads the
// highest key of a table.
TEST_F(PedidoCompraTest, NovoPedidoTomaAsChavesDoProprioInsertEReplicaCadaLinhaUmaVez) {
    LigaReplicacao(7);
    // Another workstation (or a store's replicated rows) already committed
    // higher keys: the highest key of the table is not this order's.
    Db().Exec("INSERT INTO tb_movimentacao (pk_movimentacao, fk_empresa) VALUES (900000, 3); "
              "INSERT INTO tb_pedido_compra (numeropedido, fk_movimentacao, fk_empresa) VALUES (900000, 900000, 3); "
              "INSERT INTO tb_notas_fiscais (pk_notasfiscais, fk_empresa, fk_movimentacao) VALUES (900000, 3, 900000)");
    // The log is emptied after the misleading rows are in, so the counts below cover this save
    // alone.
    Db().Exec("DELETE FROM replicacao");
    // The level is taken before the save and must be the same afterwards. The failure tests make
    // the same check, so neither outcome may leave it raised.
    const int16_t nivel = Nivel();
    auto pedido = Pedido();
    auto mov = pedido->Movimentacao();
    bool alterar = false;
    ASSERT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
    EXPECT_EQ(Nivel(), nivel);
    EXPECT_TRUE(caixas->Boxes().empty());

    ASSERT_NE(pedido->NumeroPedido, 900000);
    ASSERT_NE(mov->Identificador, 900000);
    const std::string chave = std::to_string(mov->Identificador);
    // Linhas puts commas between columns and '|' between rows, and shows a NULL as "<NULL>". Rows
    // come in the order of the query, so queries that return several need an ORDER BY.
    EXPECT_EQ(Linhas("SELECT numeropedido, fk_empresa, fk_fornecedor, situacao, numeropedidofornecedor, "
                     "nomevendedorfornecedor FROM tb_pedido_compra WHERE fk_movimentacao = " + chave),
              std::to_string(pedido->NumeroPedido) + ",3,41,1,PF-9,Rosa d'Ávila");
    EXPECT_EQ(Linhas("SELECT fk_empresa, data_criacao, data_entrega, observacoes, fk_funcionario, data_saida, "
                     "fk_formafaturamento FROM tb_movimentacao WHERE pk_movimentacao = " + chave),
              "3,2024-03-04,2024-03-20,Entregar pela manhã,8,<NULL>,<NULL>");
    EXPECT_EQ(Linhas("SELECT fk_produto, ordem, quantidade, fk_unidade, cfop, fk_transporte IS NOT NULL FROM "
                     "tb_item_movimentacao WHERE fk_movimentacao = " + chave + " ORDER BY ordem"),
              "P1,1,4.0000,2,1102,t|P2,2,5.0000,2,1102,t");
    EXPECT_EQ(Linhas("SELECT COUNT(*), MIN(situacao_item), MIN(preco_compra_anterior), MIN(custo_anterior) FROM "
                     "tb_item_pedidocompra IP JOIN tb_item_movimentacao IM ON IM.pk_item_movimentacao = "
                     "IP.fk_item_movimentacao WHERE IP.fk_movimentacao = " + chave),
              "2,1,12.5000,13.1000");
    EXPECT_EQ(Linhas("SELECT fk_tributo, valor_tributo FROM tb_tributo_itemmovimentacao WHERE fk_movimentacao = " +
                     chave + " ORDER BY fk_item_movimentacao, fk_tributo"),
              "1,18.0000|3,5.0000|1,18.0000|3,5.0000");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM tb_transporte T JOIN tb_item_movimentacao IM ON IM.fk_transporte = "
                     "T.pk_transporte WHERE IM.fk_movimentacao = " + chave + " AND T.valor_frete = 2"),
              "2");
    EXPECT_EQ(Linhas("SELECT pk_notasfiscais, serie, total_nota FROM tb_notas_fiscais WHERE fk_movimentacao = " +
                     chave),
              std::to_string(mov->DPNotas()->Identificador) + ",1,260.0000");
    EXPECT_EQ(Linhas("SELECT quantidade_dias FROM tb_prazo_faturamento WHERE fk_movimentacao = " + chave +
                     " ORDER BY 1"),
              "30|60");
    EXPECT_EQ(Linhas("SELECT fk_parametro_calculo, valor FROM tb_parametro_calculo_movimentacao WHERE "
                     "fk_movimentacao = " + chave + " ORDER BY 1"),
              "10,1|11,1");
    EXPECT_EQ(Linhas("SELECT historico, tela, codigo_usuario FROM log_senhas"),
              "Inserido Pedido de Mercadoria " + std::to_string(pedido->NumeroPedido) + ",Pedido de Mercadoria,5");

    // Every row written went to the other stores exactly once, each insert
    // with the key it was given.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM replicacao"), "18");
    // The 18 are 1 movement, 1 order, 2 items, 2 order items, 4 taxes, 2 transports, 1 invoice
    // row, 2 payment terms, 2 calculation parameters and 1 audit row. Counting the distinct texts
    // as well rules out one row sent twice in place of another that was missed.
    EXPECT_EQ(Valor("SELECT COUNT(DISTINCT descricao) FROM replicacao"), "18");
    // The pattern wants the key column first and its value first, so the other store receives the
    // key with the row and does not number it anew.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM replicacao WHERE empresa = 3 AND descricao LIKE "
                    "'INSERT INTO tb_movimentacao (pk_movimentacao, %) VALUES (" + chave + ", %'"),
              "1");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM replicacao WHERE descricao LIKE 'INSERT INTO tb_pedido_compra "
                    "(numeropedido, %) VALUES (" + std::to_string(pedido->NumeroPedido) + ", %'"),
              "1");
}

// A store that replicates writes its prefix in front of the sequence number, as digits and not as
// a sum: prefix 7 and number 15 give 715. With replication off, or with prefix 0, the key is the
// plain 15.
TEST_F(PedidoCompraTest, ChavesComOPrefixoDaLoja) {
    struct Caso {
        bool replica;
        int32_t prefixo;
        const char* chave;
    };
    for (const auto& caso : {Caso{true, 7, "715"}, Caso{false, 7, "15"}, Caso{true, 0, "15"}}) {
        SCOPED_TRACE(caso.chave);
        prps.CompartilharItem("3", int32_t{caso.replica ? 1 : 0});
        prps.CompartilharItem("4", caso.prefixo);
        // With the sequences set to 14 the next value is 15. The order has one item, so each of
        // the three sequences is used once and the three keys must be equal.
        for (const char* seq : {"tb_item_movimentacao_pk_item_movimentacao_seq",
                                "tb_item_pedidocompra_pk_itempedidocompra_seq", "tb_transporte_pk_transporte_seq"})
            Db().Exec(std::string("SELECT setval('") + seq + "', 14)");
        auto pedido = Salvo(1);
        auto item = pedido->Movimentacao()->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant(1));
        EXPECT_EQ(std::to_string(item->Identificador), caso.chave);
        EXPECT_EQ(std::to_string(item->DPTransportes()->Identificador), caso.chave);
        EXPECT_EQ(std::to_string(item->DPItemPedidoCompra()->Identificador), caso.chave);
        EXPECT_EQ(Linhas("SELECT pk_item_movimentacao, fk_transporte FROM tb_item_movimentacao WHERE fk_movimentacao = " +
                         std::to_string(pedido->Movimentacao()->Identificador)),
                  std::string(caso.chave) + "," + caso.chave);
        EXPECT_EQ(Valor("SELECT pk_itempedidocompra FROM tb_item_pedidocompra WHERE fk_item_movimentacao = " +
                        std::string(caso.chave)),
                  caso.chave);
        // The second and third cases both produce key 15, so the rows of one case must be gone
        // before the next.
        Db().Exec("DELETE FROM tb_item_movimentacao; DELETE FROM tb_item_pedidocompra; DELETE FROM tb_transporte");
    }
}

// The sequence's next number with prefix 255 gives 25599999999, above the 32-bit limit of
// 2147483647. The save must stop with that number in the first dialog and leave the tables empty,
// not store a row with a key cut down or set to zero.
TEST_F(PedidoCompraTest, ChaveQueNaoCabeFalhaOPedidoEmVezDeGravarZero) {
    LigaReplicacao(255);
    Db().Exec("SELECT setval('tb_transporte_pk_transporte_seq', 99999998)");  // 255 99999999 is past 32 bits
    caixas->ExpectInputBox("").ExpectMsgBox(dlg::vbOK);
    auto pedido = Pedido(1);
    bool alterar = false;
    EXPECT_FALSE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
    EXPECT_NE(caixas->Boxes().front().prompt.find("25599999999"), std::string::npos) << caixas->Boxes().front().prompt;
    EsperaInconsistencia("Inconsistência na atualização dos dados");
    EXPECT_EQ(Contagem(), Vazio());
}

TEST_F(PedidoCompraTest, DoisPedidosAoMesmoTempoTerminamAmbos) {
    // Another workstation is in the middle of its own order: its header is
    // inserted and its transaction open. A share lock on the header table
    // would make this save wait for it (and it for this one).
    ado::Connection outra(Db().OdbcConnectionString());
    outra.Open();
    outra.BeginTrans();
    outra.Execute("INSERT INTO tb_movimentacao (fk_empresa, observacoes) VALUES (3, 'outra estação')", nullptr,
                  ado::adExecuteNoRecords);
    outra.Execute("INSERT INTO tb_pedido_compra (fk_movimentacao, fk_empresa) VALUES (0, 3)", nullptr,
                  ado::adExecuteNoRecords);
    // The other transaction is committed only after this call returns, on the same thread. If the
    // save had to wait for a lock held there, the test would hang here instead of failing.
    auto pedido = Salvo(2);
    outra.CommitTrans();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM tb_movimentacao"), "2");
    EXPECT_EQ(Valor("SELECT observacoes FROM tb_movimentacao WHERE pk_movimentacao = " +
                    std::to_string(pedido->Movimentacao()->Identificador)),
              "Entregar pela manhã");
    EXPECT_EQ(Valor("SELECT fk_movimentacao FROM tb_pedido_compra WHERE numeropedido = " +
                    std::to_string(pedido->NumeroPedido)),
              std::to_string(pedido->Movimentacao()->Identificador));
}

// Another workstation is deleting the order's supplier (its row taken, no
// order found, deleted, not committed): the save waits for it, finds the
// supplier gone and fails whole.
TEST_F(PedidoCompraTest, FornecedorExcluidoPorOutraEstacaoNaoRecebeOPedido) {
    // One message box and no input box: the missing supplier is not a database error, so only the
    // save's own message appears.
    caixas->ExpectMsgBox(dlg::vbOK);
    auto pedido = Pedido();
    bool alterar = false;
    const bool gravou = outra_estacao::ComTransacaoAberta(
        Db().OdbcConnectionString(),
        {"SELECT 1 FROM fornecedor WHERE codigo = 41 FOR UPDATE",
         "SELECT fk_fornecedor FROM tb_pedido_compra WHERE fk_fornecedor = 41 LIMIT 1",
         "DELETE FROM fornecedor WHERE codigo = 41"},
        [&] { return cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar); });
    EXPECT_FALSE(gravou);
    EsperaInconsistencia("Inconsistência na atualização dos dados");
    EXPECT_EQ(Contagem(), Vazio());
    // The object must not keep a number for an order that was not stored; it goes back to 0, as
    // before the save.
    EXPECT_EQ(pedido->NumeroPedido, 0);
}

// Where a fault is planted: the table and the SQL event that is to fail. The parameterised suites
// below run their test once for each entry.
struct Injecao {
    const char* tabela;
    const char* evento;
};

class FalhaNoPedidoNovo : public PedidoCompraTest, public ::testing::WithParamInterface<Injecao> {};

// Whichever write of a new order fails, no row may stay in any counted table. Replication is on,
// so the writes to that table can be made to fail too.
TEST_P(FalhaNoPedidoNovo, NadaFicaEmTabelaNenhuma) {
    LigaReplicacao(7);
    Falha(GetParam().tabela, GetParam().evento);
    const int16_t nivel = Nivel();
    // The database's error report, then the save's own message.
    if (std::string(GetParam().tabela) == "replicacao") caixas->ExpectMsgBox(dlg::vbOK);
    else caixas->ExpectInputBox("");
    caixas->ExpectMsgBox(dlg::vbOK);
    auto pedido = Pedido();
    bool alterar = false;
    EXPECT_FALSE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
    EsperaInconsistencia("Inconsistência na atualização dos dados");
    EXPECT_EQ(Nivel(), nivel);
    SemFalha();
    EXPECT_EQ(Contagem(), Vazio());
    // The audit table is not among those Contagem lists, so it is counted on its own.
    EXPECT_EQ(Db().CountRows("log_senhas"), 0);
}

// One entry for each table a new order writes, plus replication; a table added to the save needs
// an entry here. Test names come from the table alone, and GoogleTest needs them unique, so a
// second event on the same table would need a longer name, as the suite for changed orders has.
INSTANTIATE_TEST_SUITE_P(
    CadaEscrita, FalhaNoPedidoNovo,
    ::testing::Values(Injecao{"tb_movimentacao", "INSERT"}, Injecao{"tb_transporte", "INSERT"},
                      Injecao{"tb_item_movimentacao", "INSERT"}, Injecao{"tb_tributo_itemmovimentacao", "INSERT"},
                      Injecao{"tb_item_pedidocompra", "INSERT"}, Injecao{"tb_parametro_calculo_movimentacao", "INSERT"},
                      Injecao{"tb_notas_fiscais", "INSERT"}, Injecao{"tb_pedido_compra", "INSERT"},
                      Injecao{"log_senhas", "INSERT"}, Injecao{"tb_prazo_faturamento", "INSERT"},
                      Injecao{"replicacao", "INSERT"}),
    [](const auto& info) { return std::string(info.param.tabela); });

// A change handles its rows in two ways. Items, order items and their taxes are written again
// under new keys, while the header, order, invoice row and the transports of items that stay keep
// theirs. The test removes one item, adds one and keeps one to see both.
TEST_F(PedidoCompraTest, AlteracaoRegravaItensComChavesNovasEAtualizaTransportes) {
    auto pedido = Salvo(2);
    auto mov = pedido->Movimentacao();
    const std::string chave = std::to_string(mov->Identificador);
    const auto itensAntes = Chaves("SELECT pk_item_movimentacao FROM tb_item_movimentacao");
    const auto pedidoAntes = Chaves("SELECT pk_itempedidocompra FROM tb_item_pedidocompra");
    auto p1 = mov->ObtenhaItemPeloCodigoDoProduto("P1");
    auto p2 = mov->ObtenhaItemPeloCodigoDoProduto("P2");
    const int32_t transporteP1 = p1->DPTransportes()->Identificador;
    const int32_t transporteP2 = p2->DPTransportes()->Identificador;
    const int32_t notas = mov->DPNotas()->Identificador;

    // P2 leaves the order, P3 comes in, P1's freight changes, 60 days
    // becomes 90; the marks are not used this time.
    mov->RemoveItemMovimentacao(p2);
    mov->AdicioneItemMovimentacao(Item("P3", 3));
    p1->DPTransportes()->ValorFrete = rt::Currency::FromRaw(70000);
    p1->Quantidade = rt::Currency::FromRaw(90000);
    mov->ColecaoPrazos()->Remove(rt::Variant("60"));
    auto noventa = std::make_shared<cDPPrazos>();
    noventa->Prazo = 90;
    mov->AdicioneItemPrazos(noventa);
    mov->UtilizaParamCalcCadastro = false;
    // The stored parameter is changed behind the object's back. With UtilizaParamCalcCadastro off
    // the save must leave stored values alone, so 11 stays at 0; writing the marks as the first
    // save did would bring back 1.
    Db().Exec("UPDATE tb_parametro_calculo_movimentacao SET valor = 0 WHERE fk_parametro_calculo = 11");
    mov->Observacao = "Alterado";
    mov->DPNotas()->TotalNota = rt::Currency::FromRaw(3000000);
    pedido->SituacaoPedido = eTipoSituacaoPedido::Autorizado;
    pedido->NomeVendedorFornecedor = "Jonas";

    const int16_t nivel = Nivel();
    bool alterar = true;
    ASSERT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
    EXPECT_EQ(Nivel(), nivel);

    const auto itensDepois = Chaves("SELECT pk_item_movimentacao FROM tb_item_movimentacao");
    ASSERT_EQ(itensDepois.size(), 2u);
    // None of the new keys may be among the old ones, which shows that the item rows were replaced
    // and not updated, P1's included.
    for (const auto& k : itensDepois) EXPECT_EQ(itensAntes.count(k), 0u) << k;
    for (const auto& k : Chaves("SELECT pk_itempedidocompra FROM tb_item_pedidocompra")) EXPECT_EQ(pedidoAntes.count(k), 0u);
    // P1 has a new item row but still points to its old transport, with the quantity now 9. P3's
    // transport key is read from the object, so the save must have written the new key back into
    // it.
    EXPECT_EQ(Linhas("SELECT fk_produto, quantidade, fk_transporte FROM tb_item_movimentacao ORDER BY ordem"),
              "P1,9.0000," + std::to_string(transporteP1) + "|P3,6.0000," +
                  std::to_string(mov->ObtenhaItemPeloCodigoDoProduto("P3")->DPTransportes()->Identificador));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM tb_tributo_itemmovimentacao"), "4");
    // P1's transport updated in place, P2's gone with its item, P3's new.
    EXPECT_EQ(Linhas("SELECT pk_transporte, valor_frete FROM tb_transporte WHERE pk_transporte IN (" +
                     std::to_string(transporteP1) + ", " + std::to_string(transporteP2) + ") ORDER BY 1"),
              std::to_string(transporteP1) + ",7.0000");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM tb_transporte"), "2");
    EXPECT_EQ(Linhas("SELECT pk_notasfiscais, total_nota FROM tb_notas_fiscais"), std::to_string(notas) + ",300.0000");
    EXPECT_EQ(Linhas("SELECT quantidade_dias FROM tb_prazo_faturamento ORDER BY 1"), "30|90");
    EXPECT_EQ(Linhas("SELECT fk_parametro_calculo, valor FROM tb_parametro_calculo_movimentacao ORDER BY 1"),
              "10,1|11,0");
    EXPECT_EQ(Linhas("SELECT pk_movimentacao, observacoes, data_criacao FROM tb_movimentacao"),
              chave + ",Alterado,2024-03-04");
    EXPECT_EQ(Linhas("SELECT numeropedido, situacao, nomevendedorfornecedor FROM tb_pedido_compra"),
              std::to_string(pedido->NumeroPedido) + ",2,Jonas");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM log_senhas WHERE historico = 'Alterado Pedido de Mercadoria " +
                    std::to_string(pedido->NumeroPedido) + "'"),
              "1");
}

// An item taken out of a stored order takes its transport row with it, in
// the same unit, replicated as a delete of this store's row by its key; a
// delete that fails undoes the whole change.
TEST_F(PedidoCompraTest, ItemRetiradoLevaSeuTransporte) {
    LigaReplicacao(0);
    // Counts transports of company 3 that no item points to. It must be 0 once the item has been
    // taken out.
    const std::string orfaos =
        "SELECT COUNT(*) FROM tb_transporte T WHERE T.fk_empresa = 3 AND NOT EXISTS (SELECT 1 FROM "
        "tb_item_movimentacao IM WHERE IM.fk_empresa = T.fk_empresa AND IM.fk_transporte = T.pk_transporte)";
    // The failing pass comes first and the good one second, each on an order of its own, so both
    // start from the same state.
    for (const bool falha : {true, false}) {
        SCOPED_TRACE(falha ? "a exclusão falha" : "gravado");
        auto pedido = Salvo(3);
        auto mov = pedido->Movimentacao();
        auto p2 = mov->ObtenhaItemPeloCodigoDoProduto("P2");
        const std::string transporteP2 = std::to_string(p2->DPTransportes()->Identificador);
        // Drops what the first save replicated, so the rows read below belong to the change alone.
        Db().Exec("DELETE FROM replicacao");
        mov->RemoveItemMovimentacao(p2);
        bool alterar = true;
        if (falha) {
            Falha("tb_transporte", "DELETE");
            caixas->ExpectInputBox("").ExpectMsgBox(dlg::vbOK);
            EXPECT_FALSE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
            SemFalha();
            EXPECT_EQ(Linhas("SELECT fk_produto FROM tb_item_movimentacao ORDER BY ordem"), "P1|P2|P3");
            EXPECT_EQ(Valor("SELECT COUNT(*) FROM tb_transporte WHERE fk_empresa = 3"), "3");
            EXPECT_EQ(Valor("SELECT COUNT(*) FROM replicacao"), "0");
        } else {
            ASSERT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
            EXPECT_EQ(Linhas("SELECT fk_produto FROM tb_item_movimentacao ORDER BY ordem"), "P1|P3");
            EXPECT_EQ(Valor(orfaos), "0");
            EXPECT_EQ(Valor("SELECT COUNT(*) FROM tb_transporte WHERE fk_empresa = 3"), "2");
            std::vector<std::string> exclusoes;
            for (const auto& d : Descricoes("replicacao"))
                if (d.rfind("DELETE FROM tb_transporte", 0) == 0) exclusoes.push_back(d);
            // The list must hold exactly one delete, limited to the company and P2's transport
            // key. A wider condition would remove rows in the store that replays it.
            EXPECT_EQ(exclusoes, std::vector<std::string>{"DELETE FROM tb_transporte WHERE fk_empresa = 3 AND "
                                                          "pk_transporte IN (" + transporteP2 + ")"});
        }
        for (const auto& t : kTabelas) Db().Exec("DELETE FROM " + t);
    }
}

TEST_F(PedidoCompraTest, AlteracaoQueFalhaDeixaOPedidoComoEstava) {
    for (auto [tabela, evento] : {std::pair{"tb_transporte", "UPDATE"}, std::pair{"tb_item_movimentacao", "DELETE"},
                                  std::pair{"tb_notas_fiscais", "UPDATE"}}) {
        SCOPED_TRACE(tabela);
        Db().Exec("DELETE FROM log_senhas");
        auto pedido = Salvo(2);
        // The item keys are part of the snapshot because a change writes the items again under new
        // keys. Counts alone would be the same even if the old rows had been lost.
        const std::string antes = Contagem() + Linhas("SELECT pk_item_movimentacao FROM tb_item_movimentacao ORDER BY 1");
        Falha(tabela, evento);
        caixas->ExpectInputBox("").ExpectMsgBox(dlg::vbOK);
        pedido->Movimentacao()->Observacao = "não deve ficar";
        bool alterar = true;
        EXPECT_FALSE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
        SemFalha();
        EXPECT_EQ(Contagem() + Linhas("SELECT pk_item_movimentacao FROM tb_item_movimentacao ORDER BY 1"), antes);
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM tb_movimentacao WHERE observacoes = 'não deve ficar'"), "0");
        for (const auto& t : kTabelas) Db().Exec("DELETE FROM " + t);
    }
    // The order row or the header gone: the change fails whole.
    for (const char* some : {"tb_pedido_compra", "tb_movimentacao"}) {
        SCOPED_TRACE(some);
        auto pedido = Salvo(1);
        // The row is deleted behind the object's back, so the change finds nothing to update. That
        // must count as a failure, although the database reports no error, which is why no input
        // box is queued. The snapshot is taken after this delete.
        Db().Exec(std::string("DELETE FROM ") + some);
        const std::string antes = Contagem();
        caixas->ExpectMsgBox(dlg::vbOK);
        bool alterar = true;
        EXPECT_FALSE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
        EsperaInconsistencia("Inconsistência na atualização dos dados");
        EXPECT_EQ(Contagem(), antes);
        for (const auto& t : kTabelas) Db().Exec("DELETE FROM " + t);
    }
}

// A change that brings a new item and fails at any of its writes gives back
// the keys it handed out (the new transport's among them): saved again once
// the fault is gone, the same order goes in whole, one copy of each row.
class FalhaNaAlteracaoComItemNovo : public PedidoCompraTest, public ::testing::WithParamInterface<Injecao> {};

// The failed save and the second one use the same objects, so what matters is the state the
// failure leaves in memory. Keys that were stored must stay, and keys handed out during the failed
// save must go.
TEST_P(FalhaNaAlteracaoComItemNovo, MesmoPedidoGravaUmaVezDepoisDaFalha) {
    auto pedido = Salvo(1);
    auto mov = pedido->Movimentacao();
    const int32_t numero = pedido->NumeroPedido, chave = mov->Identificador, notas = mov->DPNotas()->Identificador;
    auto p1 = mov->ObtenhaItemPeloCodigoDoProduto("P1");
    const int32_t itemP1 = p1->Identificador, transporteP1 = p1->DPTransportes()->Identificador;
    auto p2 = Item("P2", 2);
    mov->AdicioneItemMovimentacao(p2);
    mov->Observacao = "Com P2";

    Falha(GetParam().tabela, GetParam().evento);
    caixas->ExpectInputBox("").ExpectMsgBox(dlg::vbOK);
    bool alterar = true;
    EXPECT_FALSE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
    EsperaInconsistencia("Inconsistência na atualização dos dados");
    EXPECT_EQ(pedido->NumeroPedido, numero);
    EXPECT_EQ(mov->Identificador, chave);
    EXPECT_EQ(mov->DPNotas()->Identificador, notas);
    EXPECT_EQ(p1->Identificador, itemP1);
    EXPECT_EQ(p1->DPTransportes()->Identificador, transporteP1);
    // The new item has its three keys back at 0, as before the save, so the second save treats it
    // as new. A key left over would name a row that was undone.
    EXPECT_EQ(p2->Identificador, 0);
    EXPECT_EQ(p2->DPTransportes()->Identificador, 0);
    EXPECT_EQ(p2->DPItemPedidoCompra()->Identificador, 0);

    SemFalha();
    ASSERT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
    // Two items with two taxes each give 4, and the payment terms and parameters stay at 2 each,
    // so nothing of the failed attempt was added a second time. Replication is 0 because this test
    // does not switch it on.
    EXPECT_EQ(Contagem(), "tb_movimentacao=1 tb_pedido_compra=1 tb_item_movimentacao=2 tb_item_pedidocompra=2 "
                          "tb_transporte=2 tb_tributo_itemmovimentacao=4 tb_notas_fiscais=1 tb_prazo_faturamento=2 "
                          "tb_parametro_calculo_movimentacao=2 replicacao=0");
    EXPECT_EQ(Linhas("SELECT IM.fk_produto, T.valor_frete FROM tb_item_movimentacao IM JOIN tb_transporte T ON "
                     "T.pk_transporte = IM.fk_transporte ORDER BY IM.ordem"),
              "P1,2.0000|P2,2.0000");
    EXPECT_EQ(Valor("SELECT observacoes FROM tb_movimentacao"), "Com P2");
}

// A change can insert, update and delete in the same table, and tb_transporte and
// tb_item_movimentacao are listed with two events each. The event is therefore part of the test
// name, to keep the names unique.
INSTANTIATE_TEST_SUITE_P(
    CadaEscrita, FalhaNaAlteracaoComItemNovo,
    ::testing::Values(Injecao{"tb_movimentacao", "UPDATE"}, Injecao{"tb_transporte", "INSERT"},
                      Injecao{"tb_transporte", "UPDATE"}, Injecao{"tb_item_movimentacao", "DELETE"},
                      Injecao{"tb_item_movimentacao", "INSERT"},
                      Injecao{"tb_tributo_itemmovimentacao", "INSERT"}, Injecao{"tb_item_pedidocompra", "INSERT"},
                      Injecao{"tb_parametro_calculo_movimentacao", "INSERT"}, Injecao{"tb_notas_fiscais", "UPDATE"},
                      Injecao{"tb_pedido_compra", "UPDATE"}, Injecao{"log_senhas", "INSERT"},
                      Injecao{"tb_prazo_faturamento", "INSERT"}),
    [](const auto& info) { return std::string(info.param.tabela) + "_" + info.param.evento; });

TEST_F(PedidoCompraTest, ExclusaoNaOrdemDadaELinhasAlheiasFicam) {
    LigaReplicacao(0);
    auto pedido = Salvo(2);
    // A transport no item of this order refers to.
    Db().Exec("INSERT INTO tb_transporte (pk_transporte, fk_empresa) VALUES (5000, 3); DELETE FROM replicacao; "
              "DELETE FROM log_senhas");
    caixas->ExpectMsgBox(dlg::vbOK);
    ASSERT_TRUE(cMapPedidoCompra().ExcluirPedidoCompra(pedido));
    EXPECT_EQ(caixas->LastBox().prompt, "Registros excluídos com sucesso!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    // Only the transport that no item of the order pointed to is left. It is then deleted by hand
    // so that the counts below can be all zero.
    EXPECT_EQ(Valor("SELECT string_agg(pk_transporte::text, ',') FROM tb_transporte"), "5000");
    Db().Exec("DELETE FROM tb_transporte");
    // The 10 replication rows are nine deletes, one for each table of the order, and the insert of
    // the audit row.
    EXPECT_EQ(Contagem(), "tb_movimentacao=0 tb_pedido_compra=0 tb_item_movimentacao=0 tb_item_pedidocompra=0 "
                          "tb_transporte=0 tb_tributo_itemmovimentacao=0 tb_notas_fiscais=0 tb_prazo_faturamento=0 "
                          "tb_parametro_calculo_movimentacao=0 replicacao=10");
    std::string ordem;
    // Cuts each statement before its WHERE or its column list, whichever comes first, leaving verb
    // and table. A mark that is not found gives npos, the largest value, so min takes the other
    // one.
    for (const auto& d : Descricoes("replicacao")) ordem += d.substr(0, std::min(d.find(" WHERE"), d.find(" ("))) + "|";
    // The order of the deletes is part of the contract, as the other store replays them in
    // sequence. Transports go while the items still exist, because fk_transporte in the item is
    // what ties a transport to the order. Rows that refer to an item go before it, and the
    // movement goes last.
    EXPECT_EQ(ordem,
              "DELETE FROM tb_prazo_faturamento|DELETE FROM tb_pedido_compra|"
              "DELETE FROM tb_parametro_calculo_movimentacao|DELETE FROM tb_transporte|DELETE FROM tb_notas_fiscais|"
              "DELETE FROM tb_tributo_itemmovimentacao|DELETE FROM tb_item_pedidocompra|"
              "DELETE FROM tb_item_movimentacao|DELETE FROM tb_movimentacao|INSERT INTO log_senhas|");
    EXPECT_EQ(Valor("SELECT historico || '/' || tela FROM log_senhas"),
              "Exclusão do Pedido N. " + std::to_string(pedido->NumeroPedido) + "/Pedido de Compra");

    // Its rows already gone: still done, with its audit row.
    caixas->ExpectMsgBox(dlg::vbOK);
    EXPECT_TRUE(cMapPedidoCompra().ExcluirPedidoCompra(pedido));
    // Deleting an order whose rows are gone succeeds and still writes a second audit row.
    EXPECT_EQ(Db().CountRows("log_senhas"), 2);
}

class FalhaNaExclusao : public PedidoCompraTest, public ::testing::WithParamInterface<Injecao> {};

TEST_P(FalhaNaExclusao, NadaSaiENenhumaReplicacaoFica) {
    LigaReplicacao(0);
    auto pedido = Salvo(2);
    Db().Exec("DELETE FROM replicacao; DELETE FROM log_senhas");
    const std::string antes = Contagem();
    Falha(GetParam().tabela, GetParam().evento);
    caixas->ExpectInputBox("").ExpectMsgBox(dlg::vbOK);
    EXPECT_FALSE(cMapPedidoCompra().ExcluirPedidoCompra(pedido));
    EsperaInconsistencia("Inconsistência na exclusão de registros");
    SemFalha();
    EXPECT_EQ(Contagem(), antes);
    EXPECT_EQ(Db().CountRows("log_senhas"), 0);
}

// One entry for each statement of a deletion, in the order they run, with the audit insert last. A
// failure there must bring back the rows of all nine tables.
INSTANTIATE_TEST_SUITE_P(
    CadaExclusao, FalhaNaExclusao,
    ::testing::Values(Injecao{"tb_prazo_faturamento", "DELETE"}, Injecao{"tb_pedido_compra", "DELETE"},
                      Injecao{"tb_parametro_calculo_movimentacao", "DELETE"}, Injecao{"tb_transporte", "DELETE"},
                      Injecao{"tb_notas_fiscais", "DELETE"}, Injecao{"tb_tributo_itemmovimentacao", "DELETE"},
                      Injecao{"tb_item_pedidocompra", "DELETE"}, Injecao{"tb_item_movimentacao", "DELETE"},
                      Injecao{"tb_movimentacao", "DELETE"}, Injecao{"log_senhas", "INSERT"}),
    [](const auto& info) { return std::string(info.param.tabela); });

// A status change goes to the order and to its items alike. Closing is tested apart because it
// also has to deal with the received quantities.
TEST_F(PedidoCompraTest, SituacaoDoPedidoEDosItens) {
    auto pedido = Salvo(2);
    const std::string chave = std::to_string(pedido->Movimentacao()->Identificador);
    Db().Exec("DELETE FROM log_senhas");
    for (auto situacao : {eTipoSituacaoPedido::Autorizado, eTipoSituacaoPedido::Confirmado,
                          eTipoSituacaoPedido::Cancelado}) {
        pedido->SituacaoPedido = situacao;
        ASSERT_TRUE(cMapPedidoCompra().AlteraStatusPedido(pedido));
        const std::string s = std::to_string(static_cast<int>(situacao));
        EXPECT_EQ(Linhas("SELECT DISTINCT situacao_item FROM tb_item_pedidocompra"), s);
        EXPECT_EQ(Valor("SELECT situacao FROM tb_pedido_compra"), s);
    }

    // Closing keeps every received quantity (a Null one becomes 0).
    auto p1 = pedido->Movimentacao()->ObtenhaItemPeloCodigoDoProduto("P1");
    // One item has 1.5 received and the other NULL. After closing, the first must still be 1.5 and
    // the second must be 0, so closing may not fill in the ordered quantity.
    Db().Exec("UPDATE tb_item_pedidocompra SET quantidade_recebida = 1.5 WHERE fk_item_movimentacao = " +
              std::to_string(p1->Identificador) +
              "; UPDATE tb_item_pedidocompra SET quantidade_recebida = NULL WHERE fk_item_movimentacao <> " +
              std::to_string(p1->Identificador));
    pedido->SituacaoPedido = eTipoSituacaoPedido::Fechado;
    ASSERT_TRUE(cMapPedidoCompra().AlteraStatusPedido(pedido));
    EXPECT_EQ(Linhas("SELECT IM.fk_produto, IP.situacao_item, IP.quantidade_recebida FROM tb_item_pedidocompra IP "
                     "JOIN tb_item_movimentacao IM ON IM.pk_item_movimentacao = IP.fk_item_movimentacao ORDER BY 1"),
              "P1,4,1.5000|P2,4,0.0000");
    EXPECT_EQ(Valor("SELECT situacao FROM tb_pedido_compra"), "4");
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(Db().CountRows("log_senhas"), 0);
}

TEST_F(PedidoCompraTest, SituacaoSemItensDoPedidoNaoMudaNada) {
    auto pedido = Salvo(2);
    auto p2 = pedido->Movimentacao()->ObtenhaItemPeloCodigoDoProduto("P2");
    // P2 loses its order item row while the object still has the item. Closing must stop with a
    // message that names P2, and P1, whose row does exist, must stay at status 1 with the order
    // itself.
    Db().Exec("DELETE FROM tb_item_pedidocompra WHERE fk_item_movimentacao = " + std::to_string(p2->Identificador));
    pedido->SituacaoPedido = eTipoSituacaoPedido::Fechado;
    caixas->ExpectMsgBox(dlg::vbOK);
    EXPECT_FALSE(cMapPedidoCompra().AlteraStatusPedido(pedido));
    EXPECT_EQ(caixas->LastBox().prompt, "Item P2 do Pedido de Compra " + std::to_string(pedido->NumeroPedido) +
                                            "Mercadoria Não Localizada para atualização");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    EXPECT_EQ(Linhas("SELECT situacao_item FROM tb_item_pedidocompra"), "1");
    EXPECT_EQ(Valor("SELECT situacao FROM tb_pedido_compra"), "1");

    Db().Exec("DELETE FROM tb_item_pedidocompra");
    pedido->SituacaoPedido = eTipoSituacaoPedido::Autorizado;
    // With no order item rows at all, authorising fails too. No dialog is queued for this call,
    // unlike the closing above.
    EXPECT_FALSE(cMapPedidoCompra().AlteraStatusPedido(pedido));
    EXPECT_EQ(Valor("SELECT situacao FROM tb_pedido_compra"), "1");
}

}  // namespace

// What another store reads once it replays this store's replication rows,
// in the order they were written: the same rows, joined by their keys.
namespace replicacao_em_outra_loja {

// Each read walks from the header down through the keys, so a child that
// names a key the other store gave to something else (or to nothing) drops
// out or shows another row.
const char* const kLeituras[] = {
    "SELECT M.pk_movimentacao, M.fk_empresa, M.data_criacao, M.observacoes, M.fk_funcionario FROM tb_movimentacao M "
    "ORDER BY 1",
    "SELECT P.numeropedido, P.fk_fornecedor, P.situacao, P.numeropedidofornecedor, P.nomevendedorfornecedor FROM "
    "tb_pedido_compra P JOIN tb_movimentacao M ON M.pk_movimentacao = P.fk_movimentacao AND M.fk_empresa = "
    "P.fk_empresa ORDER BY 1",
    "SELECT IM.pk_item_movimentacao, IM.fk_produto, IM.ordem, IM.quantidade, T.valor_frete, T.tipo_frete FROM "
    "tb_item_movimentacao IM JOIN tb_movimentacao M ON M.pk_movimentacao = IM.fk_movimentacao JOIN tb_transporte T "
    "ON T.pk_transporte = IM.fk_transporte ORDER BY IM.ordem",
    "SELECT IM.ordem, TI.fk_tributo, TI.valor_tributo FROM tb_tributo_itemmovimentacao TI JOIN tb_item_movimentacao "
    "IM ON IM.pk_item_movimentacao = TI.fk_item_movimentacao AND IM.fk_movimentacao = TI.fk_movimentacao ORDER BY "
    "1, 2",
    "SELECT IM.ordem, IP.situacao_item, IP.preco_compra_anterior FROM tb_item_pedidocompra IP JOIN "
    "tb_item_movimentacao IM ON IM.pk_item_movimentacao = IP.fk_item_movimentacao AND IM.fk_movimentacao = "
    "IP.fk_movimentacao ORDER BY 1",
    "SELECT N.pk_notasfiscais, N.serie, N.total_produtos, N.total_nota FROM tb_notas_fiscais N JOIN tb_movimentacao "
    "M ON M.pk_movimentacao = N.fk_movimentacao ORDER BY 1",
    "SELECT PF.quantidade_dias FROM tb_prazo_faturamento PF JOIN tb_movimentacao M ON M.pk_movimentacao = "
    "PF.fk_movimentacao ORDER BY 1",
    "SELECT PC.fk_parametro_calculo, PC.valor FROM tb_parametro_calculo_movimentacao PC JOIN tb_movimentacao M ON "
    "M.pk_movimentacao = PC.fk_movimentacao ORDER BY 1",
};

struct Caso {
    const char* nome;
    bool pedido;     // saved as a purchase order; else the movement header alone
    size_t vazias;   // reads with no row for the movement alone (order, order items, terms)
};

class ReplicacaoEmOutraLoja : public PedidoCompraTest, public ::testing::WithParamInterface<Caso> {};

// Saves on one database, replays the replication rows on another and expects each read to give the
// same result on both. It runs once for a whole order and once for the movement without its order.
TEST_P(ReplicacaoEmOutraLoja, MesmasLinhasLigadasPelasMesmasChaves) {
    LigaReplicacao(1);
    Db().Exec("DELETE FROM replicacao");
    auto outra = testsupport::TestDatabase::Create("segunda_loja", 2);
    // The second store has numbered movements of its own already: its
    // sequences are further on than this store's.
    std::string adianta;
    // If the replayed inserts left the numbering to the second store, its sequences would hand out
    // 31 and up, and child rows would name keys that do not exist there or belong to something
    // else.
    for (const char* seq : {"tb_movimentacao_pk_movimentacao_seq", "tb_pedido_compra_numeropedido_seq",
                            "tb_notas_fiscais_pk_notasfiscais_seq", "tb_item_movimentacao_pk_item_movimentacao_seq",
                            "tb_transporte_pk_transporte_seq", "tb_item_pedidocompra_pk_itempedidocompra_seq"})
        adianta += std::string("SELECT setval('") + seq + "', 30); ";
    outra->Exec(adianta);
    Db().Exec("SELECT setval('tb_movimentacao_pk_movimentacao_seq', 40)");

    auto pedido = Pedido(3);
    auto mov = pedido->Movimentacao();
    bool alterar = false;
    if (GetParam().pedido) {
        ASSERT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
    } else {
        // The movement mapper is called directly here, so the test has to give it the persistence
        // manager and open the transaction itself. Confirma comes after the ASSERT, so a save that
        // fails leaves the test before anything is confirmed.
        mov->TelaOrigem = eTipoTela::Entrada;
        auto gerente = std::make_shared<cGerentePersistencia>();
        cMapMovimentacao movimentacao;
        movimentacao.gPersistencia(gerente);
        TransacaoPersistencia transacao(*gerente);
        ASSERT_TRUE(movimentacao.PersisteDadosnaTabela(mov, alterar));
        transacao.Confirma();
    }
    EXPECT_EQ(mov->Identificador, 141);  // store 1's prefix before the sequence's 41

    // The statements run in the order of codigo, as they were written, and without any change, so
    // each must carry the keys it needs.
    for (const auto& linha : Db().Query("SELECT descricao FROM replicacao ORDER BY codigo")) outra->Exec(*linha[0]);

    size_t vazias = 0;
    for (const char* leitura : kLeituras) {
        SCOPED_TRACE(leitura);
        const auto aqui = Db().Query(leitura);
        EXPECT_EQ(outra->Query(leitura), aqui);
        // Two empty results also compare equal, so a save that wrote nothing would pass the check
        // above. Counting the empty reads and comparing the total with the case's figure closes
        // that gap.
        if (aqui.empty()) ++vazias;
    }
    EXPECT_EQ(vazias, GetParam().vazias);
    EXPECT_EQ(outra->CountRows("tb_item_movimentacao"), 3);
    EXPECT_EQ(outra->CountRows("tb_tributo_itemmovimentacao"), 6);
}

// A whole order must fill all eight reads, hence 0. The movement alone leaves three empty, so its
// invoice row, parameters, transports and taxes are still expected on both sides.
INSTANTIATE_TEST_SUITE_P(Casos, ReplicacaoEmOutraLoja,
                         ::testing::Values(Caso{"PedidoComTresItens", true, 0}, Caso{"SoOMovimento", false, 3}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace replicacao_em_outra_loja
