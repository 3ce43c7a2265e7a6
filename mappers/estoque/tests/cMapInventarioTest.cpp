/*
 * Exercises the stock-inventory mappers against a real database: a test builds an inventory in
 * memory, passes it to a mapper, then reads the resulting rows back with SQL. Most tests start
 * from the fixture's helpers, which save an inventory of store 3 with products P1 and P2 and can
 * add accounting parameters, a closing with its balances, or a stock correction. From there they
 * follow the inventory through correction, closing, reopening and deletion, or call the period and
 * formatting checks directly. Rows of store 4 are planted beside store 3's to show that one
 * store's work leaves the other's alone. Dialogs are queued on the shared box stub before the call
 * that shows them, so the order of those two steps matters.
 */
#include "MapeadoresEstoqueFixture.h"

#include <mappers/estoque/cMapConsertaEstoque.h>
#include <mappers/estoque/cMapInventario.h>
#include <mappers/estoque/cMapItemInventario.h>

#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/cDPFechamentoEstoqueContabil.h>
#include <domain/estoque/cDPConsertaEstoque.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/cDPItemInventario.h>
#include <domain/estoque/dtoTelaEncInventario.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>

#include <string>

namespace {

class InventarioTest : public MapeadoresEstoqueTest {
protected:
    // The base set-up runs first; then come the tables that the tests below count or read in full,
    // so rows left by another test cannot change a total. P1 and P2 must exist because Novo() puts
    // exactly these two codes in its inventory.
    void SetUp() override {
        MapeadoresEstoqueTest::SetUp();
        Db().Exec("DELETE FROM dados_impressora; DELETE FROM plano_conta; DELETE FROM tb_movimento_contabil; "
                  "DELETE FROM tb_movimento_fiscal_movimento_contabil; DELETE FROM tb_movimento_conta_contabil; "
                  "DELETE FROM tb_fechamento_contabil; DELETE FROM tb_fechamento_contabil_item; "
                  "DELETE FROM fornecedor_produtos; DELETE FROM fabricante_produtos");
        Produto("P1", 1);
        Produto("P2", 2);
    }
    // Accounting on, with the stock, opening and closing-stock accounts;
    // store 4's parameters row, which comes first, has it off.
    void ContabilLigado(bool estoque = true, bool inicial = true, bool final_ = true) {
        // The parameters hold reduced account codes, not account numbers: 40 leads to 1130, 41 to
        // 3110 and 42 to 3120 through plano_conta.conta_reduzida, and those long numbers are what
        // the postings show. A false argument stores NULL for that account. Store 4's row goes in
        // first so that a lookup without the store filter would tend to find accounting off.
        Db().Exec("INSERT INTO plano_conta (pk_codigo, conta, digito, nome, natureza, conta_reduzida, tipo_conta, "
                  "conta_mestre, inativo, empresa) VALUES (1, '1130', '1', 'Estoque', 'D', 40, 'A', 0, '0', 3), "
                  "(2, '3110', '1', 'Estoque inicial', 'D', 41, 'A', 0, '0', 3), (3, '3120', '1', 'Estoque final', "
                  "'C', 42, 'A', 0, '0', 3); INSERT INTO dados_impressora (fk_empresa, controlar_contabil, "
                  "conta_estoque, conta_estoque_inicial, conta_estoque_final) VALUES (4, 0, NULL, NULL, NULL), (3, 1, " +
                  std::string(estoque ? "40" : "NULL") + ", " + (inicial ? "41" : "NULL") + ", " +
                  (final_ ? "42" : "NULL") + ")");
    }
    // An unsaved, pending inventory of store 3, dated the first of the month. Its Identificador is
    // still 0, so its items are keyed "0P1" and "0P2" in the collection and keep those keys after
    // the save.
    static std::shared_ptr<cDPInventario> Novo(int mes = 6) {
        auto inventario = std::make_shared<cDPInventario>();
        inventario->DPEmpresa()->Codigo = 3;
        inventario->DataInventario = rt::DateSerial(2024, mes, 1);
        inventario->Situacao = eTipoSituacaoFechInventario::Pendente;
        for (const char* codigo : {"P1", "P2"}) {
            auto item = std::make_shared<cDPItemInventario>();
            item->DPProduto()->Codigo = codigo;
            // FromRaw takes the value with four implied decimals: 50000 is 5.0000 units, 20000 a
            // cost of 2.0000 and 15000 an average cost of 1.5000. The closing totals further down
            // rest on these numbers: 2 items x 5 x 2.00 gives 20.
            item->Quantidade = rt::Currency::FromRaw(50000);
            item->PrecoCusto = rt::Currency::FromRaw(20000);
            item->PrecoCustoMedio = rt::Currency::FromRaw(15000);
            inventario->AdicioneItemInventario(item);
        }
        return inventario;
    }
    // Saves through the mapper, so the returned object carries its database key. EXPECT is used
    // because GoogleTest's ASSERT macros need a function returning void; a failed save is
    // therefore reported here but the test goes on.
    std::shared_ptr<cDPInventario> Salvo(int mes = 6) {
        auto inventario = Novo(mes);
        bool alterar = false;
        EXPECT_TRUE(cMapInventario().SalvarInventario(inventario, alterar));
        return inventario;
    }
    // The closing posts 100.50 opening and 200.25 closing stock.
    static std::shared_ptr<cDPFechamentoEstoqueContabil> LancaNoFechamento(cDPInventario& inventario) {
        // The object is both attached to the inventory and returned, so a test can change it
        // later, for instance turn LancarContabil off, and the next closing sees the change. The
        // accounts are given by their long numbers, the ones ContabilLigado() registers.
        auto fechamento = std::make_shared<cDPFechamentoEstoqueContabil>();
        fechamento->LancarContabil = true;
        fechamento->ContaSaldoInicial = std::make_shared<cDPContaContabil>();
        fechamento->ContaSaldoInicial->NumeroConta = "3110";
        fechamento->ContaSaldoFinal = std::make_shared<cDPContaContabil>();
        fechamento->ContaSaldoFinal->NumeroConta = "3120";
        fechamento->SaldoInicial = 100.5;
        fechamento->SaldoFinal = 200.25;
        inventario.FechamentoEstoque = fechamento;
        return fechamento;
    }
    // A correction of one product from antes to depois, in whole units. The altered quantity is
    // the signed difference: 8 to 6 gives -2.0000. The product's stock is set to the new count,
    // and date and reason are fixed, so two corrections of one product fall on the same day with
    // the same reason.
    static std::shared_ptr<cDPConsertaEstoque> Correcao(const cDPInventario& inv, const char* produto, int antes,
                                                        int depois) {
        auto c = std::make_shared<cDPConsertaEstoque>();
        c->DPProduto()->Codigo = produto;
        c->DPProduto()->DPEstoque()->Quantidade = rt::Currency::FromRaw(depois * 10000);
        c->FkProduto = produto;
        // The key is widened to 64 bits before it is scaled by 10000; in 32 bits the product would
        // overflow for keys above 214748.
        c->FkInventario = rt::Currency::FromRaw(int64_t{inv.Identificador} * 10000);
        c->QuantidadeAnterior = rt::Currency::FromRaw(antes * 10000);
        c->QuantidadeAlterada = rt::Currency::FromRaw((depois - antes) * 10000);
        c->Motivo = "ACERTO DE INVENTÁRIO";
        c->Data = rt::DateSerial(2024, 6, 30);
        c->Horario = "10:00:00";
        c->DPUsuario()->Codigo = 5;
        c->DPEmpresa()->Codigo = 3;
        return c;
    }
};

TEST_F(InventarioTest, NovoComChavePrefixadaEItens) {
    // Shared item "4" supplies the store's key prefix. With 12 there and the sequence set to 7,
    // the next number is 8 and the key becomes 128, that is 12 followed by 8.
    prps.CompartilharItem("3", int32_t{1});
    prps.CompartilharItem("4", int32_t{12});
    Db().Exec("SELECT setval('tb_inventario_pk_inventario_seq', 7)");
    auto inventario = Salvo();
    EXPECT_EQ(inventario->Identificador, 128);
    // A pending inventory is stored as situacao 1; the closing tests below find 2 once it is
    // closed.
    EXPECT_EQ(Linhas("SELECT pk_inventario, fk_empresa, situacao, data_inventario FROM tb_inventario"),
              "128,3,1,2024-06-01");
    EXPECT_EQ(Linhas("SELECT fk_produto, quantidade, preco_de_custo, preco_custo_medio FROM tb_item_inventario WHERE "
                     "fk_inventario = 128 ORDER BY 1"),
              "P1,5.0000,2.0000,1.5000|P2,5.0000,2.0000,1.5000");
    EXPECT_EQ(Valor("SELECT historico FROM log_senhas"), "Inventário gerado para o período 01/06/2024");

    // Reading back starts from company and date alone; the mapper must find the key 128 by itself.
    auto lido = std::make_shared<cDPInventario>();
    lido->DPEmpresa()->Codigo = 3;
    lido->DataInventario = rt::DateSerial(2024, 6, 1);
    ASSERT_TRUE(cMapInventario().ObtemDadosInventario(lido));
    EXPECT_EQ(lido->Identificador, 128);

    // P1 has a correction and a manufacturer of the store: each item once.
    Db().Exec("DELETE FROM fabricante_produtos; DELETE FROM cadastro_fabricante; "
              "INSERT INTO conserta_estoque (empresa, codigo, quantidade, data_emissao) VALUES (3, 'P1', 1, "
              "'2024-06-05'); INSERT INTO cadastro_fabricante (empresa, codigo, nome_fabricante) VALUES (3, 8, "
              "'Fabrica'); INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante) VALUES "
              "('P1', 3, 8)");
    auto dto = std::make_shared<dtoTelasConsulta>();
    auto itens = std::make_shared<cDPInventario>();
    itens->DPEmpresa()->Codigo = 3;
    itens->DataInventario = rt::DateSerial(2024, 6, 1);
    itens->Identificador = 128;
    ASSERT_TRUE(cMapItemInventario().ObtemDadosItemInventario(dto, itens));
    EXPECT_EQ(itens->ItemInventario()->Count(), 2);
    // Here the item key is "128P2", not "0P2": the inventory had its key before the items were
    // loaded into it. The product description also has to be filled in by the load, since the item
    // table check above does not show it.
    EXPECT_EQ(itens->ItemInventario()->ItemAs<cDPItemInventario>(rt::Variant("128P2"))->DPProduto()->Descricao,
              "Produto P2");
}

TEST_F(InventarioTest, CorrecoesDoMesmoProdutoSeJuntamEItemAusenteParaOSalvamento) {
    // Two corrections of P1 on one day, saved one after the other, must end as a single row; then
    // a correction without a matching item must undo its whole save.
    auto inventario = Salvo();
    bool alterar = true;
    // The screen changes the item and records the correction.
    // Keyed when added, before the inventory had its key.
    auto p1 = inventario->ItemInventario()->ItemAs<cDPItemInventario>(rt::Variant("0P1"));
    p1->Quantidade = rt::Currency::FromRaw(80000);
    inventario->AdicioneItemConsertaEstoque(Correcao(*inventario, "P1", 5, 8));
    ASSERT_TRUE(cMapInventario().SalvarInventario(inventario, alterar));
    // A successful save empties the correction collection. Without that, the next save would carry
    // the 5 to 8 correction again beside the new one.
    EXPECT_EQ(inventario->colConsertaEstoque()->Count(), 0);
    p1->Quantidade = rt::Currency::FromRaw(60000);
    inventario->AdicioneItemConsertaEstoque(Correcao(*inventario, "P1", 8, 6));
    ASSERT_TRUE(cMapInventario().SalvarInventario(inventario, alterar));
    // The merged row keeps the first correction's starting quantity and the last one's result: 5
    // to 8 and then 8 to 6 become 5 to 6, and the quantity is recomputed as 6 - 5 = 1 rather than
    // left at the second step's 2.
    EXPECT_EQ(Linhas("SELECT codigo, quantidade_anterior, quantidade_atual, quantidade, motivo, data_emissao, "
                     "responsavel FROM conserta_estoque"),
              "P1,5.0000,6.0000,1.0000,ACERTO DE INVENTÁRIO,2024-06-30,5");
    // The item row holds the latest count and is marked as altered; a freshly saved one has
    // alterado 0.
    EXPECT_EQ(Linhas("SELECT quantidade, alterado FROM tb_item_inventario WHERE fk_produto = 'P1'"), "6.0000,1");
    // The audit line describes the second step as it was made, from 8 to 6, although the
    // correction row now reads 5 to 6.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM log_senhas WHERE historico = 'Alteração de Inventário do produto P1 de "
                    "quantidade 8 para 6' AND tela = 'Alteração de Inventário'"),
              "1");

    // A product that is not an item of the inventory: the save stops and
    // rolls back; the corrections not saved stay in the collection.
    const std::string antes = Linhas("SELECT codigo, quantidade FROM conserta_estoque");
    // P9 is not among the items Novo() adds, so the save has nothing to update for it.
    inventario->AdicioneItemConsertaEstoque(Correcao(*inventario, "P9", 0, 4));
    caixas->ExpectMsgBox(dlg::vbOK);
    EXPECT_FALSE(cMapInventario().SalvarInventario(inventario, alterar));
    EXPECT_EQ(caixas->LastBox().prompt, "Inconsistência na atualização dos dados");
    // The rows equal the snapshot taken before the call, which shows the transaction was rolled
    // back. The pending correction is still in the collection under its product code, so it is not
    // lost to the user.
    EXPECT_EQ(Linhas("SELECT codigo, quantidade FROM conserta_estoque"), antes);
    EXPECT_TRUE(inventario->colConsertaEstoque()->Exists("P9"));
}

// Store 4 corrected the same product on the same day: store 3's correction
// neither takes store 4's row for its own earlier one nor deletes it, here
// or in the delete the other stores replay.
TEST_F(InventarioTest, CorrecaoDaOutraLojaNoMesmoDiaFicaIntacta) {
    prps.CompartilharItem("3", int32_t{1});
    auto inventario = Salvo();
    bool alterar = true;
    // Store 4's row shares product, date and reason with the corrections below, so the store is
    // what tells them apart. Its quantities, 20 to 23, would show up at once in store 3's row if
    // the two were mixed.
    Db().Exec("INSERT INTO conserta_estoque (codigo, quantidade_anterior, quantidade_atual, quantidade, motivo, "
              "data_emissao, responsavel, empresa) VALUES ('P1', 20, 23, 3, 'ACERTO DE INVENTÁRIO', '2024-06-30', "
              "'9', 4)");
    auto p1 = inventario->ItemInventario()->ItemAs<cDPItemInventario>(rt::Variant("0P1"));
    p1->Quantidade = rt::Currency::FromRaw(80000);
    inventario->AdicioneItemConsertaEstoque(Correcao(*inventario, "P1", 5, 8));
    ASSERT_TRUE(cMapInventario().SalvarInventario(inventario, alterar));
    p1->Quantidade = rt::Currency::FromRaw(60000);
    inventario->AdicioneItemConsertaEstoque(Correcao(*inventario, "P1", 8, 6));
    ASSERT_TRUE(cMapInventario().SalvarInventario(inventario, alterar));
    // Store 3's merged row starts at its own 5.0000, and store 4's row still reads 20, 23 and 3
    // with its own responsible user.
    EXPECT_EQ(Linhas("SELECT empresa, quantidade_anterior, quantidade_atual, quantidade, responsavel FROM "
                     "conserta_estoque ORDER BY empresa"),
              "3,5.0000,6.0000,1.0000,5|4,20.0000,23.0000,3.0000,9");
    // One aggregated value checks two things. A single "true" means that the two saves replicated
    // exactly one DELETE for this table and that its condition names the product and store 3; a
    // second delete would give "true,true" or "true,false".
    EXPECT_EQ(Valor("SELECT string_agg((descricao LIKE '%codigo = ''P1''%empresa = 3%')::text, ',') FROM "
                    "replicacao WHERE descricao LIKE 'DELETE%conserta_estoque%'"),
              "true");
}

// Store 4 holds items and entries under the same inventory key: store 3's
// corrections, closing, reopening and deletion reach only its own rows.
TEST_F(InventarioTest, OutraLojaComOMesmoInventarioFicaIntacta) {
    ContabilLigado();
    auto inventario = Salvo();
    // The copy needs the saved items, so it follows Salvo(). The recorder is created after it,
    // which keeps the copied rows from being counted as changes.
    CopiaParaOutraLoja({"tb_item_inventario"});
    const std::vector<std::string> tabelas = {"tb_item_inventario", "tb_movimento_fiscal_movimento_contabil",
                                              "tb_movimento_conta_contabil"};
    testsupport::StoreChangeRecorder loja4(Db(), tabelas, kOutraLoja);

    bool alterar = true;
    inventario->ItemInventario()->ItemAs<cDPItemInventario>(rt::Variant("0P1"))->Quantidade =
        rt::Currency::FromRaw(80000);
    inventario->AdicioneItemConsertaEstoque(Correcao(*inventario, "P1", 5, 8));
    ASSERT_TRUE(cMapInventario().SalvarInventario(inventario, alterar));

    // The closing needs balances and accounts attached before the call, or there would be no
    // entries to compare between the stores.
    LancaNoFechamento(*inventario);
    inventario->Situacao = eTipoSituacaoFechInventario::Fechado;
    ASSERT_TRUE(cMapInventario().FecharReabrirInventario(inventario));
    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
    // The posting rows exist only once the closing has run, so they are copied to store 4 now,
    // before the reopening that removes store 3's.
    CopiaParaOutraLoja({"tb_movimento_fiscal_movimento_contabil", "tb_movimento_conta_contabil"});
    loja4.Clear();  // the copy is the fixture's own
    inventario->Situacao = eTipoSituacaoFechInventario::Pendente;
    ASSERT_TRUE(cMapInventario().FecharReabrirInventario(inventario));
    caixas->ExpectMsgBox(dlg::vbOK);
    EXPECT_TRUE(cMapInventario().ExcluirInventario(inventario));

    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
    // Store 3's items went with its inventory. Store 4's keep the 5.0000 they were copied with and
    // alterado 0, untouched by the correction to 8.
    EXPECT_EQ(Linhas("SELECT fk_empresa, fk_produto, quantidade, alterado FROM tb_item_inventario ORDER BY 2"),
              "4,P1,5.0000,0|4,P2,5.0000,0");
    // Four lines: the opening and the closing stock entry, each with a debit and a credit.
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_conta_contabil WHERE empresa = 4"), "4");
}

// A new inventory that fails at any write, or whose key cannot be made,
// shows the save's message, leaves nothing and gives its key back: the same
// inventory saved once the fault is gone goes in once.
struct FalhaNoInventario {
    // Becomes the last part of the test's name, so GoogleTest allows only ASCII letters, digits
    // and underscores in it.
    const char* nome;
    const char* tabela;  // the trigger's table; none: the key cannot be made
};

// Joins the inventory fixture and its helpers with a parameter, so the same test body runs once
// for each point of failure.
class InventarioNovaTentativa : public InventarioTest, public ::testing::WithParamInterface<FalhaNoInventario> {};

TEST_P(InventarioNovaTentativa, MensagemDoSalvamentoEUmaCopiaDepois) {
    const std::string tabela = GetParam().tabela;
    prps.CompartilharItem("3", int32_t{1});
    if (tabela.empty()) {
        // A prefix of 255 followed by the next sequence number would give 25599999999, above the
        // 32-bit limit of 2147483647, so the save fails before it has a key to write with.
        prps.CompartilharItem("4", int32_t{255});
        Db().Exec("SELECT setval('tb_inventario_pk_inventario_seq', 99999998)");  // 255 99999999: past 32 bits
    } else {
        prps.CompartilharItem("4", int32_t{0});
        Falha(tabela, "INSERT");
    }
    auto inventario = Novo();
    bool alterar = false;
    // Two dialogs are queued in the order they appear: an input box, then the save's own message.
    // The correction of a product that is no item, tested above, queues the message box alone.
    caixas->ExpectInputBox("").ExpectMsgBox(dlg::vbOK);
    EXPECT_FALSE(cMapInventario().SalvarInventario(inventario, alterar));
    EXPECT_EQ(caixas->LastBox().prompt, "Inconsistência na atualização dos dados");
    // The key must go back to 0 on the object itself, since a rollback in the database does not
    // touch memory. The retry below uses this same object.
    EXPECT_EQ(inventario->Identificador, 0);
    // Headers, items and audit lines are folded into one string, so a failure shows at a glance
    // which write was left behind.
    EXPECT_EQ(Linhas("SELECT (SELECT count(*) FROM tb_inventario) || '/' || (SELECT count(*) FROM tb_item_inventario) "
                     "|| '/' || (SELECT count(*) FROM log_senhas)"),
              "0/0/0");

    SemFalha();
    // Prefix 0 lets the key fit again in the case where it was too long; for the trigger cases it
    // changes nothing.
    prps.CompartilharItem("4", int32_t{0});
    ASSERT_TRUE(cMapInventario().SalvarInventario(inventario, alterar));
    // The exact key is left open: PostgreSQL does not hand back sequence numbers on rollback, so
    // its value depends on what the failed attempt drew.
    EXPECT_NE(inventario->Identificador, 0);
    // One header, two items and one audit line: the retry neither skips a write nor repeats one.
    EXPECT_EQ(Linhas("SELECT (SELECT count(*) FROM tb_inventario) || '/' || (SELECT count(*) FROM tb_item_inventario) "
                     "|| '/' || (SELECT count(*) FROM log_senhas)"),
              "1/2/1");
}

// One case for the key and one for each table the new inventory writes to. The lambda names them
// after nome, so a failure reads as .../Itens instead of .../3.
INSTANTIATE_TEST_SUITE_P(CadaEscrita, InventarioNovaTentativa,
                         ::testing::Values(FalhaNoInventario{"ChaveQueNaoCabe", ""},
                                           FalhaNoInventario{"Cabecalho", "tb_inventario"},
                                           FalhaNoInventario{"Auditoria", "log_senhas"},
                                           FalhaNoInventario{"Itens", "tb_item_inventario"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(InventarioTest, ExclusaoMantemCorrecoes) {
    auto inventario = Salvo();
    // The correction lies in the inventory's month and carries the inventory reason, so it is the
    // kind of row a wide delete would take along.
    Db().Exec("INSERT INTO conserta_estoque (empresa, codigo, quantidade, data_emissao, motivo) VALUES (3, 'P1', 2, "
              "'2024-06-30', 'ACERTO DE INVENTÁRIO')");
    caixas->ExpectMsgBox(dlg::vbOK);
    ASSERT_TRUE(cMapInventario().ExcluirInventario(inventario));
    EXPECT_EQ(caixas->LastBox().prompt, "Inventário do Período 06/2024 excluído com sucesso!");
    EXPECT_EQ(Db().CountRows("tb_inventario"), 0);
    EXPECT_EQ(Db().CountRows("tb_item_inventario"), 0);
    // Header and items are gone, but the correction stays as the record of what was changed in
    // stock.
    EXPECT_EQ(Db().CountRows("conserta_estoque"), 1);
}

TEST_F(InventarioTest, FechamentoEReaberturaComLancamentosContabeis) {
    ContabilLigado();
    // October shows the posting date rule: the entries are dated the 30th although the month has
    // 31 days.
    auto inventario = Salvo(10);
    auto fechamento = LancaNoFechamento(*inventario);
    // Another workstation's later entry: the lines still name this one's.
    Db().Exec("INSERT INTO tb_movimento_contabil (pk_movimento_contabil, historico) VALUES (9000, 'outra estação')");
    inventario->Situacao = eTipoSituacaoFechInventario::Fechado;
    ASSERT_TRUE(cMapInventario().FecharReabrirInventario(inventario));
    EXPECT_EQ(Valor("SELECT situacao FROM tb_inventario"), "2");
    // The opening stock is debited to 3110 and credited to 1130; the closing stock is debited to
    // 1130 and credited to 3120. The inner joins drop entry 9000, which has no link or lines.
    // Lines wrongly hung on 9000 would be missing here as well, so this result also proves the
    // keys. Descending order puts INICIAL before FINAL and D before C.
    EXPECT_EQ(Linhas("SELECT M.data_movimento, M.historico, L.tipo_movimento, C.fk_conta_contabil, C.tipo_movimento, "
                     "C.valor FROM tb_movimento_contabil M JOIN tb_movimento_fiscal_movimento_contabil L ON "
                     "L.fk_movimento_contabil = M.pk_movimento_contabil JOIN tb_movimento_conta_contabil C ON "
                     "C.fk_movimento_contabil = M.pk_movimento_contabil ORDER BY M.historico DESC, C.tipo_movimento DESC"),
              "2024-10-30,ESTOQUE INICIAL ENCERRAMENTO DO INVENTÁRIO 10/2024,INV,3110,D,100.5000|"
              "2024-10-30,ESTOQUE INICIAL ENCERRAMENTO DO INVENTÁRIO 10/2024,INV,1130,C,100.5000|"
              "2024-10-30,ESTOQUE FINAL ENCERRAMENTO DO INVENTÁRIO 10/2024,INV,1130,D,200.2500|"
              "2024-10-30,ESTOQUE FINAL ENCERRAMENTO DO INVENTÁRIO 10/2024,INV,3120,C,200.2500");
    EXPECT_EQ(Valor("SELECT historico FROM log_senhas WHERE historico LIKE 'Fechamento%'"),
              "Fechamento do inventário período 01/10/2024");

    inventario->Situacao = eTipoSituacaoFechInventario::Pendente;
    ASSERT_TRUE(cMapInventario().FecharReabrirInventario(inventario));
    EXPECT_EQ(Valor("SELECT situacao FROM tb_inventario"), "1");
    // Reopening removes the entries linked to this inventory together with their lines and links.
    // Entry 9000 has no such link and survives.
    EXPECT_EQ(Linhas("SELECT pk_movimento_contabil FROM tb_movimento_contabil"), "9000");
    EXPECT_EQ(Db().CountRows("tb_movimento_conta_contabil"), 0);
    EXPECT_EQ(Db().CountRows("tb_movimento_fiscal_movimento_contabil"), 0);

    // Closed without posting, then reopened: nothing posted, nothing removed.
    fechamento->LancarContabil = false;
    inventario->Situacao = eTipoSituacaoFechInventario::Fechado;
    ASSERT_TRUE(cMapInventario().FecharReabrirInventario(inventario));
    // The one remaining entry is 9000. The status still changes when posting is off, and the
    // reopening that follows must succeed with no entries to remove.
    EXPECT_EQ(Db().CountRows("tb_movimento_contabil"), 1);
    inventario->Situacao = eTipoSituacaoFechInventario::Pendente;
    ASSERT_TRUE(cMapInventario().FecharReabrirInventario(inventario));
}

// The closing's entries and the reopening's removals go to the other
// stores in the same unit as the closing, the entries under the store's
// prefixed keys: two stores whose sequences stand at the same place give
// different keys.
TEST_F(InventarioTest, LancamentosDoFechamentoReplicamComAChaveDaLoja) {
    ContabilLigado();
    prps.CompartilharItem("3", int32_t{1});
    prps.CompartilharItem("4", int32_t{12});
    auto inventario = Salvo(10);
    LancaNoFechamento(*inventario);
    // With the third argument false, the next number drawn is 7 itself. The first test's
    // two-argument form, set to the same 7, gives 8 instead.
    const std::string sequencia = "SELECT setval('tb_movimento_contabil_pk_movimento_contabil_seq', 7, false)";
    // Counts store 3's replicated statements that begin with the given text. The text goes into a
    // LIKE pattern, so callers can use % for a run of characters and _ for a single one, and must
    // double the quotes inside it.
    auto replicadas = [&](const std::string& inicio) {
        return Valor("SELECT count(*) FROM replicacao WHERE empresa = 3 AND descricao LIKE '" + inicio + "%'");
    };
    // Sets the new status first, since the mapper decides from Situacao whether it closes or
    // reopens.
    auto fecha = [&](eTipoSituacaoFechInventario situacao) {
        inventario->Situacao = situacao;
        return cMapInventario().FecharReabrirInventario(inventario);
    };
    // Saving the inventory may itself leave replication rows; clearing them lets the counts below
    // speak for the closing alone.
    Db().Exec("DELETE FROM replicacao; " + sequencia);

    // The second line refused: nothing of the closing stays, nor its rows.
    Db().Exec("CREATE FUNCTION falha_segunda() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
              "(SELECT count(*) FROM tb_movimento_conta_contabil) > 0 THEN RAISE EXCEPTION 'falha'; END IF; "
              "RETURN NEW; END $$; CREATE TRIGGER falha_segunda BEFORE INSERT ON tb_movimento_conta_contabil "
              "FOR EACH ROW EXECUTE FUNCTION falha_segunda()");
    // The trigger lets the first account line in, as the table is still empty, and refuses the
    // second. By then one entry has been partly written, which is what the rollback has to undo.
    caixas->ExpectInputBox("");
    EXPECT_FALSE(fecha(eTipoSituacaoFechInventario::Fechado));
    // CASCADE drops the trigger along with its function, so the next closing can run.
    Db().Exec("DROP FUNCTION falha_segunda() CASCADE");
    EXPECT_EQ(Valor("SELECT situacao FROM tb_inventario"), "1");
    EXPECT_EQ(Db().CountRows("tb_movimento_contabil"), 0);
    // The replication rows are written in the same transaction, so they must vanish too; otherwise
    // the other stores would replay a closing that never happened here.
    EXPECT_EQ(Valor("SELECT count(*) FROM replicacao WHERE descricao LIKE '%contabil%'"), "0");

    // The failed attempt drew numbers that the rollback did not return, so the sequence is set
    // again to make the expected keys fixed.
    Db().Exec(sequencia);
    ASSERT_TRUE(fecha(eTipoSituacaoFechInventario::Fechado));
    // Prefix 12 with the numbers 7 and 8: one key for the opening entry, one for the closing
    // entry.
    EXPECT_EQ(Linhas("SELECT pk_movimento_contabil FROM tb_movimento_contabil ORDER BY 1"), "127|128");
    EXPECT_EQ(replicadas("INSERT INTO tb_movimento_contabil (pk_movimento_contabil, %) VALUES (127, "), "1");
    EXPECT_EQ(replicadas("INSERT INTO tb_movimento_contabil (pk_movimento_contabil, %) VALUES (128, "), "1");
    // The pattern 12_ matches both 127 and 128, hence two links. Matching the values in full shows
    // that the other stores receive the prefixed keys and this inventory's key, not numbers of
    // their own.
    EXPECT_EQ(replicadas("INSERT INTO tb_movimento_fiscal_movimento_contabil (empresa, fk_movimento_contabil, "
                         "fk_inventario, tipo_movimento) VALUES (3, 12_, " + std::to_string(inventario->Identificador) +
                         ", ''INV'')"),
              "2");
    // Two entries with two lines each.
    EXPECT_EQ(replicadas("INSERT INTO tb_movimento_conta_contabil (fk_movimento_contabil, %) VALUES (12_, "), "4");

    // The reopening replicates one DELETE per table, not one per entry, although two entries are
    // removed.
    ASSERT_TRUE(fecha(eTipoSituacaoFechInventario::Pendente));
    EXPECT_EQ(Db().CountRows("tb_movimento_contabil"), 0);
    for (const char* tabela : {"tb_movimento_conta_contabil", "tb_movimento_fiscal_movimento_contabil",
                               "tb_movimento_contabil"})
        EXPECT_EQ(replicadas(std::string("DELETE FROM ") + tabela + " WHERE "), "1") << tabela;

    // Another store, its sequence at the same place, closes the same month.
    prps.CompartilharItem("4", int32_t{13});
    Db().Exec(sequencia);
    // The sequence again gives 7 and 8, but prefix 13 turns them into 137 and 138, which cannot
    // clash with the first store's 127 and 128.
    ASSERT_TRUE(fecha(eTipoSituacaoFechInventario::Fechado));
    EXPECT_EQ(Linhas("SELECT pk_movimento_contabil FROM tb_movimento_contabil ORDER BY 1"), "137|138");
}

TEST_F(InventarioTest, ContabilDesligadoNaoLancaNemRetira) {
    ContabilLigado();
    auto inventario = Salvo(1);
    // The balances are set but no accounts are named on the closing; the two entries are posted
    // all the same.
    auto fechamento = std::make_shared<cDPFechamentoEstoqueContabil>();
    fechamento->LancarContabil = true;
    fechamento->SaldoInicial = 1;
    fechamento->SaldoFinal = 2;
    inventario->FechamentoEstoque = fechamento;
    inventario->Situacao = eTipoSituacaoFechInventario::Fechado;
    ASSERT_TRUE(cMapInventario().FecharReabrirInventario(inventario));
    // January's entries carry its last day, the 31st.
    EXPECT_EQ(Linhas("SELECT data_movimento FROM tb_movimento_contabil"), "2024-01-31|2024-01-31");
    // Turned off between the close and the reopen: the entries stay.
    Db().Exec("UPDATE dados_impressora SET controlar_contabil = 0");
    inventario->Situacao = eTipoSituacaoFechInventario::Pendente;
    ASSERT_TRUE(cMapInventario().FecharReabrirInventario(inventario));
    // With accounting off the reopening changes the status but leaves the two entries where they
    // are.
    EXPECT_EQ(Db().CountRows("tb_movimento_contabil"), 2);
    inventario->Situacao = eTipoSituacaoFechInventario::Fechado;
    ASSERT_TRUE(cMapInventario().FecharReabrirInventario(inventario));
    // Closing again posts nothing more: still two entries, not four. The status check below shows
    // that the closing itself went through.
    EXPECT_EQ(Db().CountRows("tb_movimento_contabil"), 2);
    EXPECT_EQ(Valor("SELECT situacao FROM tb_inventario"), "2");
}

TEST_F(InventarioTest, SaldoInicialDeUmProduto) {
    // April's inventory, closed, counts 10 of P1 and does not list P2, so P1 has a starting point
    // for the sum and P2 has none.
    Inventario(1, "2024-04-01", 2, "('P1', 10)");
    // For June, P1 is 10 counted + 4 received on 10 May - 1 from the quote of 20 May = 13. The
    // sale of 3 on 12 June and the quote of 30 on 5 June fall in the month itself and must stay
    // out. P2 has just the sale of 2 in March, which gives -2: the balance may be negative and is
    // not cut at zero.
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, data_de_entrada) VALUES "
              "(3, 1, '2024-05-10'); INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, "
              "codigo_do_produto, quantidade) VALUES (1, 3, 1, 'P1', 4); "
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
              "data_de_emissao) VALUES (1, 3, 1, 'P1', 3, '2024-06-12'), (2, 3, 2, 'P2', 2, '2024-03-01'); "
              "INSERT INTO movimento_cabecalho_orcamento (numero_pedido, empresa, status, sequencia) VALUES (1, 3, 'R', 1); "
              "INSERT INTO movimento_orcamento (empresa, numero_pedido, codigo_do_produto, quantidade, data_de_emissao) "
              "VALUES (3, 1, 'P1', 1, '2024-05-20'), (3, 1, 'P1', 30, '2024-06-05')");
    auto junho = std::make_shared<cDPInventario>();
    junho->DPEmpresa()->Codigo = 3;
    junho->DataInventario = rt::DateSerial(2024, 6, 1);
    cMapItemInventario mapa;
    struct Caso {
        const char* produto;
        int64_t quantidade;
    };
    // P1: April's count, May's entry, the quote dated before June; P2: every
    // movement since 1900.
    for (const auto& caso : {Caso{"P1", 130000}, Caso{"P2", -20000}}) {
        SCOPED_TRACE(caso.produto);
        auto item = std::make_shared<cDPItemInventario>();
        item->DPProduto()->Codigo = caso.produto;
        item->DPInventario(junho);
        ASSERT_TRUE(mapa.BuscaSaldoInicialdoItem(item));
        EXPECT_EQ(item->Quantidade, rt::Currency::FromRaw(caso.quantidade));
    }
    // P9 has neither a count nor a movement. The call then returns false, which keeps "nothing
    // known" apart from a balance that happens to be zero.
    auto nenhum = std::make_shared<cDPItemInventario>();
    nenhum->DPProduto()->Codigo = "P9";
    nenhum->DPInventario(junho);
    EXPECT_FALSE(mapa.BuscaSaldoInicialdoItem(nenhum));
}

TEST_F(InventarioTest, ContaPadraoAusenteComSuaMensagem) {
    struct Caso {
        // Each case switches one account off, matching ContabilLigado()'s three arguments, and
        // names the message that account must give.
        bool estoque, inicial, final_;
        const char* mensagem;
    };
    for (const auto& caso : {Caso{false, true, true, "Conta contábil padrão do Estoque não localizada nos parâmetros!"},
                             Caso{true, false, true, "Conta contábil padrão do Estoque inicial não localizada nos parâmetros!"},
                             Caso{true, true, false, "Conta contábil padrão do Estoque final não localizada nos parâmetros!"}}) {
        SCOPED_TRACE(caso.mensagem);
        // The loop repeats the preparation inside one test, so the earlier round's rows have to
        // go: ContabilLigado() inserts fixed keys 1 to 3, and Salvo() saves the same month again.
        Db().Exec("DELETE FROM dados_impressora; DELETE FROM plano_conta; DELETE FROM tb_inventario; "
                  "DELETE FROM tb_item_inventario");
        ContabilLigado(caso.estoque, caso.inicial, caso.final_);
        auto inventario = Salvo();
        // No closing object is attached in this test, yet the missing account still stops the
        // call. The check thus follows the store's parameters rather than a request to post.
        inventario->Situacao = eTipoSituacaoFechInventario::Fechado;
        caixas->ExpectMsgBox(dlg::vbOK);
        EXPECT_FALSE(cMapInventario().FecharReabrirInventario(inventario));
        EXPECT_EQ(caixas->LastBox().prompt, caso.mensagem);
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
        // The database still says pending although the object in memory was already set to closed.
        EXPECT_EQ(Valor("SELECT situacao FROM tb_inventario"), "1");
    }
}

TEST_F(InventarioTest, DataDosLancamentosPorMes) {
    // The day follows the length of the previous month, cut to the length of the month itself.
    // March 2024 gets 29 from February; August gets 31 from July; October gets 30 from September;
    // June would get 31 from May but is cut to 30.
    const int dias2024[] = {31, 29, 29, 30, 30, 30, 30, 31, 30, 30, 30, 30};
    for (int mes = 1; mes <= 12; ++mes) {
        const rt::Date d = cMapInventario::DataDoLancamento(rt::DateSerial(2024, mes, 1));
        EXPECT_EQ(rt::Month(d), mes) << mes;
        EXPECT_EQ(rt::Day(d), dias2024[mes - 1]) << mes;
    }
    // In a common year February is cut to 28, and March takes its 28 from February.
    EXPECT_EQ(rt::Day(cMapInventario::DataDoLancamento(rt::DateSerial(2023, 2, 1))), 28);
    EXPECT_EQ(rt::Day(cMapInventario::DataDoLancamento(rt::DateSerial(2023, 3, 1))), 28);
}

TEST_F(InventarioTest, VerificacoesDoPeriodo) {
    // The checks share one growing history: each inventory added below changes the answer of the
    // next call, so the steps cannot be reordered.
    cMapInventario mapa;
    auto tela = std::make_shared<dtoTelaEncInventario>();
    tela->DPInventario()->DPEmpresa()->Codigo = 3;
    tela->DPInventario()->DataInventario = rt::DateSerial(2024, 6, 1);
    EXPECT_TRUE(mapa.VerificaSeInventarioAnteriorEstaFechado(tela));  // the company's first inventory
    // With no inventory at all, the pending month named is 1.
    EXPECT_EQ(mapa.MensagemInventarioAberto(3), "Inventário do mês 1 se encontra pendente de fechamento!");
    EXPECT_FALSE(mapa.VerificaEncerramento(tela));

    Inventario(1, "2024-04-01", 2, "");
    // April is closed, but the month just before June is May, and it has no inventory. A gap
    // counts as not closed; adding a closed May turns the answer to true.
    EXPECT_FALSE(mapa.VerificaSeInventarioAnteriorEstaFechado(tela));
    Inventario(2, "2024-05-01", 2, "");
    EXPECT_TRUE(mapa.VerificaSeInventarioAnteriorEstaFechado(tela));
    // The pending month is now the one after the last closed, 5 + 1 = 6. The rfind call with
    // position 0 tests that the message starts with this text.
    EXPECT_EQ(mapa.MensagemInventarioAberto(3).rfind("Inventário do mês 6 ", 0), 0u) << mapa.MensagemInventarioAberto(3);
    EXPECT_FALSE(mapa.VerificaSeExisteInventarioPosterior(tela));
    Inventario(3, "2024-07-01", 3, "");
    // July's inventory with situacao 3 does not count as a later one; August's, pending with 1,
    // does.
    EXPECT_FALSE(mapa.VerificaSeExisteInventarioPosterior(tela));
    Inventario(4, "2024-08-01", 1, "");
    EXPECT_TRUE(mapa.VerificaSeExisteInventarioPosterior(tela));
    // Filled in by the call below, which returns the month and reports the status through this
    // argument.
    eTipoSituacaoFechInventario situacao{};
    // May is the latest with status 2: July has 3 and August 1, so both are passed over.
    EXPECT_EQ(rt::Month(mapa.RetornaMesAnoUltimoInventarioFechado(3, situacao)), 5);
    EXPECT_EQ(situacao, eTipoSituacaoFechInventario::Fechado);
    rt::Date data = rt::DateSerial(2024, 8, 20);
    int32_t empresa = 3;
    EXPECT_FALSE(mapa.verificaDataPosteriorAoUltimoInventario(data, empresa));  // August is still open
    // The call writes to its date argument, moving 20 August to the first of the month. A caller
    // that needs the original day must keep a copy, and the test sets the variable anew before its
    // next call.
    EXPECT_EQ(rt::Day(data), 1);
    data = rt::DateSerial(2024, 9, 2);
    EXPECT_TRUE(mapa.verificaDataPosteriorAoUltimoInventario(data, empresa));
}

TEST_F(InventarioTest, ValoresDoFechamentoSemItensDeRevendaSaoZero) {
    ContabilLigado();
    // Only products marked 'R' enter the totals in this test, so with 'I' on the products the two
    // saved items add nothing.
    Db().Exec("UPDATE produto SET industria_revenda = 'I'");
    auto inventario = Salvo();
    int32_t chave = inventario->Identificador;
    std::string data = "01/06/2024";
    auto valores = cMapInventario().ObterValoresFechamentoEstoque(chave, data);
    // An empty selection still gives a result object with zero balances and the default accounts
    // filled in, so a caller need not treat it as a failure.
    ASSERT_NE(valores, nullptr);
    EXPECT_EQ(valores->SaldoFinal, 0.0);
    EXPECT_EQ(valores->ContaSaldoInicial->NumeroConta, "3110");
    // Posting starts switched off even though the store has accounting on; it is turned on by
    // whoever uses the values.
    EXPECT_FALSE(valores->LancarContabil);

    // Store 4's later closing and one stored with no store are not this
    // inventory's store's.
    Db().Exec("UPDATE produto SET industria_revenda = 'R'; INSERT INTO tb_fechamento_contabil "
              "(pk_fechamento_contabil, empresa, data_final, substituido) VALUES (1, 3, '2024-04-30', false), "
              "(2, 3, '2024-05-31', true), (3, 4, '2024-05-31', false), (4, NULL, '2024-05-30', false); "
              "INSERT INTO tb_fechamento_contabil_item (fk_fechamento_contabil, fk_conta_contabil, saldo_final) VALUES "
              "(1, '3120', 70), (2, '3120', 90), (3, '3120', 500), (4, '3120', 600)");
    // The opening stock is what the store's latest valid closing holds for account 3120. Four rows
    // compete: 70 from store 3's April closing, 90 from a replaced one, 500 from store 4 and 600
    // from one with no store. A slip in a single filter would bring in one of the other three
    // amounts.
    valores = cMapInventario().ObterValoresFechamentoEstoque(chave, data);
    ASSERT_NE(valores, nullptr);
    EXPECT_EQ(valores->SaldoFinal, 20.0);       // 2 items x 5 x 2.00
    EXPECT_EQ(valores->SaldoFinalMedio, 15.0);  // 2 items x 5 x 1.50
    EXPECT_EQ(valores->SaldoInicial, 70.0);     // the replaced closing does not count
}

// Only the quantities change: costs, other companies' rows and other
// inventories stay; an item without a row gives False.
TEST_F(InventarioTest, AlteraApenasQuantidade) {
    auto inventario = Salvo();
    const std::string chave = std::to_string(inventario->Identificador);
    // Two near neighbours of P1's row: the same inventory key under store 4, and the same store
    // and product under the next key.
    Db().Exec("INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade, preco_de_custo) "
              "VALUES (" + chave + ", 4, 'P1', 1, 1), (" + chave + " + 1, 3, 'P1', 1, 1)");
    // A numeric key picks by position, counted from 1, in the order the items were added. The
    // check on P1's code guards that assumption before the values are changed.
    auto p1 = inventario->ItemInventario()->ItemAs<cDPItemInventario>(rt::Variant(1));
    auto p2 = inventario->ItemInventario()->ItemAs<cDPItemInventario>(rt::Variant(2));
    ASSERT_EQ(p1->DPProduto()->Codigo, "P1");
    p1->Quantidade = rt::Currency::Parse("7.25");
    // The costs, and P2's production quantity below, are changed in memory so that a wider update
    // would be seen in the rows.
    p1->PrecoCusto = rt::Currency::Parse("99");
    p1->PrecoCustoMedio = rt::Currency::Parse("98");
    // A default Currency is zero, and zero must be written as a real count rather than skipped as
    // empty.
    p2->Quantidade = rt::Currency();
    p2->QuantidadeProducao = rt::Currency::Parse("3");
    cMapItemInventario itens;
    EXPECT_TRUE(rt::CBool(itens.AlteraApenasQuantidade(inventario)));
    // Subtracting the key turns the inventory column into 0 or 1, so the expected text does not
    // depend on the key drawn. The planted rows show NULL in the columns their INSERT left out.
    EXPECT_EQ(Linhas("SELECT fk_inventario - " + chave + ", fk_empresa, fk_produto, quantidade, preco_de_custo, "
                     "preco_custo_medio, producao FROM tb_item_inventario ORDER BY 1, 2, 3"),
              "0,3,P1,7.2500,2.0000,1.5000,0.0000|0,3,P2,0.0000,2.0000,1.5000,0.0000|"
              "0,4,P1,1.0000,1.0000,<NULL>,<NULL>|1,3,P1,1.0000,1.0000,<NULL>,<NULL>");

    auto semLinha = std::make_shared<cDPItemInventario>();
    semLinha->DPProduto()->Codigo = "P3";
    semLinha->Quantidade = rt::Currency::Parse("4");
    // P3 is added to the object after the save, so no row exists for it. The update reports this
    // with false and does not insert the row.
    inventario->AdicioneItemInventario(semLinha);
    EXPECT_FALSE(rt::CBool(itens.AlteraApenasQuantidade(inventario)));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_item_inventario WHERE fk_produto = 'P3'"), "0");
}

// An inventory whose entries use an account of a closing of that month and
// year (not replaced) is blocked; another month or year, a replaced
// closing, another account, another inventory or a link of another kind is
// not.
TEST_F(InventarioTest, FechamentoContabilDoMesBloqueia) {
    // Entry 1 belongs to inventory 10 and uses 3110 and 1130; entry 2 belongs to 11 and uses 2000;
    // entry 3 uses 1130 too but is linked to 12 as NFE. Of the four closings, just the first,
    // October's, is both store 3's own and not replaced.
    Db().Exec("INSERT INTO tb_movimento_contabil (pk_movimento_contabil, historico) VALUES (1, 'INV 10'), "
              "(2, 'INV 11'), (3, 'NFE'); "
              "INSERT INTO tb_movimento_fiscal_movimento_contabil (empresa, fk_inventario, tipo_movimento, "
              "fk_movimento_contabil) VALUES (3, 10, 'INV', 1), (3, 11, 'INV', 2), (3, 12, 'NFE', 3); "
              "INSERT INTO tb_movimento_conta_contabil (fk_movimento_contabil, fk_conta_contabil, empresa, "
              "tipo_movimento, valor) VALUES (1, '3110', 3, 'D', 10), (1, '1130', 3, 'C', 10), "
              "(2, '2000', 3, 'D', 5), (3, '1130', 3, 'D', 5); "
              "INSERT INTO tb_fechamento_contabil (pk_fechamento_contabil, empresa, data_final, substituido) VALUES "
              "(1, 3, '2024-10-31', false), (2, 3, '2024-09-30', true), (3, 4, '2024-11-30', false), "
              "(4, NULL, '2024-12-31', false); "
              "INSERT INTO tb_fechamento_contabil_item (fk_fechamento_contabil, fk_conta_contabil, saldo_final) VALUES "
              "(1, '1130', 100), (2, '3110', 100), (2, '2000', 5), (3, '1130', 100), (4, '1130', 100)");
    struct Caso {
        int32_t inventario;
        const char* data;
        bool bloqueia;
    };
    // Inventory 10 is blocked in October through account 1130, whatever the day, and also when the
    // text has no day. Inventory 11 passes in October because that closing lacks account 2000, and
    // in September because the closing that has it was replaced. Inventory 12 passes on its link
    // kind, and 99 has no entries.
    const Caso casos[] = {
        {10, "01/10/2024", true},  {10, "31/10/2024", true},  {10, "10/2024", true},
        {10, "01/11/2024", false},  // store 4's closing
        {10, "01/12/2024", false},  // a closing of no store
        {10, "01/10/2023", false}, {10, "01/09/2024", false},  // replaced closing
        {11, "01/10/2024", false}, {11, "01/09/2024", false}, {12, "01/10/2024", false},
        {99, "01/10/2024", false},
    };
    cMapInventario mapa;
    for (const auto& k : casos) {
        int32_t inventario = k.inventario;
        std::string data = k.data;
        EXPECT_EQ(mapa.VerificarFechamentoContabil(inventario, data), k.bloqueia) << k.inventario << " " << k.data;
    }
}

// With numeric product codes the leading zeros go, whatever the length of
// the code; a code that is no number, or numeric codes off or no
// parameters row, leave it as it is. The setting is the logged store's
// (3): store 4's row, which comes first, is not read.
TEST_F(InventarioTest, CodigoDoProdutoFormatado) {
    cMapInventario mapa;
    std::string codigo = "0012";
    EXPECT_EQ(mapa.ObterCodigoProdutoFormatado(codigo), "0012");  // no parameters row
    // Store 4 has numeric codes on and store 3 off, so reading the wrong row would strip the zeros
    // here.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, codigo_produto_numerico) VALUES (4, 1), (3, 0)");
    EXPECT_EQ(mapa.ObterCodigoProdutoFormatado(codigo), "0012");
    // 1 - x swaps the two settings in one statement: store 3 is now on and store 4 off, so the
    // wrong row would again give the wrong answer.
    Db().Exec("UPDATE dados_impressora SET codigo_produto_numerico = 1 - codigo_produto_numerico");
    struct Caso {
        const char* codigo;
        const char* formatado;
    };
    // A code made only of zeros keeps one, so it never becomes empty. Surrounding blanks are
    // dropped when the code is a number. "1.5" stays as it is: a decimal point already makes it
    // something other than a plain digit code.
    const Caso casos[] = {
        {"0012", "12"},
        {"12", "12"},
        {"000", "0"},
        {" 0045 ", "45"},
        {"00012345678901234567890", "12345678901234567890"},  // past 64 bits: digits, not a float
        {"ABC", "ABC"},
        {"12A", "12A"},
        {"1.5", "1.5"},
        {"", ""},
    };
    for (const auto& k : casos) {
        std::string c = k.codigo;
        EXPECT_EQ(mapa.ObterCodigoProdutoFormatado(c), k.formatado) << "'" << k.codigo << "'";
    }
}

}  // namespace
