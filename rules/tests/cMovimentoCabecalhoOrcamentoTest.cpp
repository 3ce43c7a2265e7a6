// Quotes and sale orders on a real database: the header and its items
// saved and changed (an item changed alone, decimals kept), the stock an
// order reserved given back for its own store only, with its audit and
// replication rows (another store's order of the same number untouched),
// and the list an order used.
#include "EntidadesFixture.h"

#include <rules/cListaPreco.h>
#include <rules/cMovimentoCabecalhoOrcamento.h>
#include <rules/cMovimentoOrcamento.h>

#include <rt/Error.h>
#include <rt/Locale.h>

#include <testsupport/TwoStores.h>

namespace {

class Orcamento : public EntidadesTest {
protected:
    void SetUp() override {
        EntidadesTest::SetUp();
        Db().Exec("DELETE FROM movimento_cabecalho_orcamento; DELETE FROM movimento_orcamento; DELETE FROM estoque; "
                  "ALTER SEQUENCE movimento_orcamento_pk_codigo_seq RESTART");
    }

    static cMovimentoCabecalhoOrcamento Cabecalho(int32_t sequencia, int32_t pedido) {
        cMovimentoCabecalhoOrcamento c;
        c.Empresa = 3;
        c.Sequencia = sequencia;
        c.NumeroPedido = pedido;
        c.DataEmissao = rt::DateSerial(2024, 1, 31);
        c.NomeCliente = "Padaria d'Oeste";
        c.Status = "R";
        c.TMK = 9;
        c.Volume = rt::Currency::Parse("2.5");
        c.TotalNota = rt::Currency::Parse("1234.5");
        return c;
    }

    static cMovimentoOrcamento Item(int32_t sequencia, int32_t pk, std::string produto, const char* quantidade) {
        cMovimentoOrcamento i;
        i.Empresa = 3;
        i.Sequencia = sequencia;
        i.NumeroPedido = sequencia;
        i.DataEmissao = rt::DateSerial(2024, 1, 31);
        i.CodigoProduto = std::move(produto);
        i.Quantidade = rt::Currency::Parse(quantidade);
        i.Status = "R";
        i.PkCodigo(std::to_string(pk));
        return i;
    }

    rt::ScopedLocale brasil{rt::Locale::PtBR()};
};

TEST_F(Orcamento, TheHeaderIsSavedAndChangedWithItsDecimalsWhileItsStatusHolds) {
    LigaReplicacao(3);
    auto c = Cabecalho(70, 500);
    ASSERT_TRUE(c.Incluir());
    EXPECT_EQ(Consulta("SELECT empresa, data_de_emissao, data_de_entrega, nome_do_cliente, tmk, quantidade, "
                       "total_da_nota, hora, data FROM movimento_cabecalho_orcamento"),
              std::vector<std::string>{"3|2024-01-31|<NULL>|Padaria d'Oeste|9|2.5000|1234.5000|14:05:09|"
                                       "2024-01-31 14:05:09"});

    c.NomeCliente = "Padaria Leste";
    c.Status = "V";
    EXPECT_FALSE(c.Alterar(3, rt::DateSerial(2024, 1, 31), 500, "V"));  // still 'R' in the table
    EXPECT_TRUE(c.Alterar(3, rt::DateSerial(2024, 1, 31), 500, "R"));
    EXPECT_EQ(Consulta("SELECT nome_do_cliente, status, quantidade FROM movimento_cabecalho_orcamento"),
              std::vector<std::string>{"Padaria Leste|V|2.5000"});
    const auto replicadas = Descricoes("replicacao");
    ASSERT_EQ(replicadas.size(), 2u);
    EXPECT_EQ(replicadas[0].rfind("INSERT INTO movimento_cabecalho_orcamento ( empresa, ", 0), 0u);
    EXPECT_NE(replicadas[1].find("quantidade = 2.5000000"), std::string::npos) << replicadas[1];
    EXPECT_NE(replicadas[1].find(" WHERE empresa = 3 AND data_de_emissao = '2024-01-31' AND numero_pedido = 500 "
                                 "AND status = 'R'"),
              std::string::npos);

    // A failure shows its box and writes nothing.
    auto invalido = Cabecalho(70, 501);  // the key is taken
    caixas->ExpectMsgBox();
    EXPECT_FALSE(invalido.Incluir());
    EXPECT_EQ(caixas->LastBox().title, "Atenção!");
    EXPECT_EQ(caixas->LastBox().prompt.rfind(
                  "Erro na Gravação do Cabeçalho - Verifique Seus Dados e Tente Novamente\r", 0),
              0u);
    EXPECT_EQ(Linhas("replicacao"), 2);
}

TEST_F(Orcamento, ItemsAreNumberedSavedAndChangedOneAtATime) {
    LigaReplicacao(3);
    Db().Exec("SELECT setval('movimento_orcamento_pk_codigo_seq', 1546)");
    cMovimentoOrcamento numerador;
    EXPECT_EQ(numerador.ProximoPkCodigo(0), 31547);

    auto a = Item(70, 31547, "100", "1.25");
    auto b = Item(70, 31548, "200", "3");
    a.CustoMedio = rt::Currency::Parse("4.5");
    a.QuantidadeSecundaria = rt::Currency::Parse("2");
    ASSERT_TRUE(a.Incluir());
    ASSERT_TRUE(b.Incluir());
    a.Quantidade = rt::Currency::Parse("1.75");
    ASSERT_TRUE(a.Alterar(3, rt::DateSerial(2024, 1, 31), 70));
    EXPECT_EQ(Consulta("SELECT pk_codigo, codigo_do_produto, quantidade, custo_medio, quantidade_secundaria "
                       "FROM movimento_orcamento ORDER BY pk_codigo"),
              (std::vector<std::string>{"31547|100|1.7500|4.5000|2.0000", "31548|200|3.0000|0.0000|0.0000"}));
    EXPECT_EQ(Linhas("replicacao"), 3);

    EXPECT_EQ(a.PkCodigo(), "31547");
    EXPECT_THROW(a.PkCodigo("x1"), rt::Error);
    try {
        a.PkCodigo("");
        ADD_FAILURE() << "an empty number must not be taken";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), rt::errnum::TypeMismatch);
    }

    // A missing item changes nothing; the sequence closed gives the prefixed default.
    auto c = Item(70, 99, "300", "1");
    EXPECT_FALSE(c.Alterar(3, rt::DateSerial(2024, 1, 31), 70));
    conexao->FechaConexaoGeral();
    caixas->ExpectMsgBox();
    EXPECT_EQ(numerador.ProximoPkCodigo(0), 31);
    caixas->ExpectMsgBox();
    EXPECT_FALSE(c.Incluir());
    EXPECT_EQ(caixas->LastBox().title, "Movimento Produtos");
    EXPECT_EQ(caixas->LastBox().prompt.rfind("Erro na atualizacao dos produtos\n", 0), 0u);
}

class RetornoReserva : public Orcamento {
protected:
    void SetUp() override {
        Orcamento::SetUp();
        Db().Exec("DELETE FROM log_senhas");
        ASSERT_TRUE(Cabecalho(70, 500).Incluir());
        ASSERT_TRUE(Item(70, 1, "100", "2.5").Incluir());
        ASSERT_TRUE(Item(70, 2, "O'B", "1").Incluir());
        ASSERT_TRUE(Item(70, 3, "300", "4").Incluir());
        // The same products in another store, whose stock must not move.
        Db().Exec("INSERT INTO estoque (empresa, codigo_do_produto, quantidade) VALUES (3, '100', 10), "
                  "(3, 'O''B', 0), (3, '300', 1), (4, '100', 10), (4, 'O''B', 0), (4, '300', 1)");
    }

    std::vector<std::string> Estoque() {
        return Consulta("SELECT empresa, codigo_do_produto, quantidade FROM estoque WHERE empresa > 0 "
                        "ORDER BY empresa, codigo_do_produto");
    }
};

TEST_F(RetornoReserva, TheStockOfTheOrdersStoreIsGivenBackWithAuditAndReplicationRows) {
    LigaReplicacao(3);
    cMovimentoCabecalhoOrcamento c;
    int32_t reserva = 70, empresa = 3;
    std::string status = "C";
    ASSERT_TRUE(c.RetornaEstoque(reserva, status, empresa));
    EXPECT_EQ(Estoque(), (std::vector<std::string>{"3|100|12.5000", "3|300|5.0000", "3|O'B|1.0000", "4|100|10.0000",
                                                   "4|300|1.0000", "4|O'B|0.0000"}));
    EXPECT_EQ(Consulta("SELECT status, numero_nota_referente, serie_nota_referente FROM movimento_cabecalho_orcamento"),
              std::vector<std::string>{"C|0|NF"});
    EXPECT_EQ(Consulta("SELECT DISTINCT status FROM movimento_orcamento"), std::vector<std::string>{"C"});
    EXPECT_EQ(Consulta("SELECT codigo_usuario, historico, tela FROM log_senhas ORDER BY ctid"),
              (std::vector<std::string>{"5|Reserva N. 70 Retorno Produto: 100 Qtde.: 2,5|Reserva de Mercadorias",
                                        "5|Reserva N. 70 Retorno Produto: O'B Qtde.: 1|Reserva de Mercadorias",
                                        "5|Reserva N. 70 Retorno Produto: 300 Qtde.: 4|Reserva de Mercadorias"}));
    Db().Exec("DELETE FROM replicacao WHERE descricao LIKE 'INSERT INTO movimento%'");
    EXPECT_EQ(Descricoes("replicacao"),
              (std::vector<std::string>{
                  "UPDATE estoque SET quantidade = quantidade + 2.5000000 WHERE codigo_do_produto = '100' AND empresa = 3",
                  "UPDATE estoque SET quantidade = quantidade + 1.0000000 WHERE codigo_do_produto = 'O''B' AND empresa = 3",
                  "UPDATE estoque SET quantidade = quantidade + 4.0000000 WHERE codigo_do_produto = '300' AND empresa = 3",
                  "UPDATE movimento_cabecalho_orcamento SET status = 'C', numero_nota_referente = 0, "
                  "serie_nota_referente = 'NF' WHERE sequencia = 70 AND empresa = 3",
                  "UPDATE movimento_orcamento SET status = 'C' WHERE sequencia = 70 AND empresa = 3"}));
    EXPECT_EQ(reserva, 70);
    EXPECT_EQ(status, "C");
    EXPECT_EQ(empresa, 3);
}

TEST_F(RetornoReserva, AnotherStoresOrderOfTheSameNumberKeepsItsStatusAndInvoice) {
    // Store 4 holds its own order 70, reserved for its invoice 812.
    testsupport::CopyStoreRows(Db(), "movimento_cabecalho_orcamento", 3, 4);
    testsupport::CopyStoreRowsMoved(Db(), "movimento_orcamento", {"pk_codigo"}, 3, 4);
    Db().Exec("UPDATE movimento_cabecalho_orcamento SET numero_nota_referente = 812, serie_nota_referente = '1' "
              "WHERE empresa = 4");
    testsupport::StoreChangeRecorder loja4(Db(), {"movimento_cabecalho_orcamento", "movimento_orcamento", "estoque"},
                                           4);
    cMovimentoCabecalhoOrcamento c;
    int32_t reserva = 70, empresa = 3;
    std::string status = "C";
    ASSERT_TRUE(c.RetornaEstoque(reserva, status, empresa));
    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
    EXPECT_EQ(Consulta("SELECT empresa, status, numero_nota_referente, serie_nota_referente "
                       "FROM movimento_cabecalho_orcamento ORDER BY empresa"),
              (std::vector<std::string>{"3|C|0|NF", "4|R|812|1"}));
    EXPECT_EQ(Consulta("SELECT empresa, status, count(*) FROM movimento_orcamento GROUP BY 1, 2 ORDER BY 1"),
              (std::vector<std::string>{"3|C|3", "4|R|3"}));
}

TEST_F(RetornoReserva, AProductWithoutStockOrASaleWithoutItemsChangesNothing) {
    Db().Exec("DELETE FROM estoque WHERE empresa = 3 AND codigo_do_produto = '300'");
    cMovimentoCabecalhoOrcamento c;
    int32_t reserva = 70, empresa = 3, outra = 4, vazia = 71;
    std::string status = "C";
    caixas->ExpectMsgBox();
    EXPECT_FALSE(c.RetornaEstoque(reserva, status, empresa));
    EXPECT_EQ(caixas->LastBox().prompt, "Não foi possível efetuar o retorno da reserva do produto 300\n");
    EXPECT_EQ(caixas->LastBox().title, "Atualiza Estoque!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);
    // The products before it were not given back either.
    EXPECT_EQ(Valor("SELECT quantidade FROM estoque WHERE empresa = 3 AND codigo_do_produto = '100'"), "10.0000");
    EXPECT_EQ(Valor("SELECT status FROM movimento_cabecalho_orcamento"), "R");

    // The sale's items belong to store 3: store 4 has none of them.
    caixas->ExpectMsgBox();
    EXPECT_FALSE(c.RetornaEstoque(reserva, status, outra));
    EXPECT_EQ(caixas->LastBox().prompt, "Pedido não localizado ");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    caixas->ExpectMsgBox();
    EXPECT_FALSE(c.RetornaEstoque(vazia, status, empresa));
    EXPECT_EQ(caixas->LastBox().prompt, "Pedido não localizado ");

    // The second half on its own has no items to work on.
    caixas->ExpectInputBox("");
    EXPECT_FALSE(cMovimentoCabecalhoOrcamento().RetornaReserva(reserva, status, empresa));
    EXPECT_EQ(Valor("SELECT logi_origem FROM loginconsistencia"), "cMovimentoCabecalhoOrcamento - RetornaReserva");
}

TEST_F(Orcamento, TheListAnOrderUsed) {
    Db().Exec("DELETE FROM tb_lista_precos; INSERT INTO tb_lista_precos (nom_lista_precos, des_observacao, "
              "pk_lista_precos) VALUES ('Varejo', '', 2)");
    auto c = Cabecalho(70, 500);
    c.CodTabelaPreco = 2;
    ASSERT_TRUE(c.Incluir());
    auto semLista = Cabecalho(71, 501);
    semLista.CodTabelaPreco = 9;
    ASSERT_TRUE(semLista.Incluir());

    // Store 4's order 500 used another list; it comes first in the table.
    Db().Exec("INSERT INTO tb_lista_precos (nom_lista_precos, des_observacao, pk_lista_precos) "
              "VALUES ('Atacado', '', 3)");
    testsupport::CopyStoreRows(Db(), "movimento_cabecalho_orcamento", 3, 4);
    Db().Exec("UPDATE movimento_cabecalho_orcamento SET cod_tabela_preco = 3 WHERE empresa = 4; "
              "UPDATE movimento_cabecalho_orcamento SET cod_tabela_preco = cod_tabela_preco WHERE empresa = 3");

    cListaPreco l;
    int32_t pedido = 500, lista = 0;
    std::string nome;
    ASSERT_TRUE(l.ListaUtilizada(pedido, lista, nome));
    EXPECT_EQ(lista, 2);
    EXPECT_EQ(nome, "Varejo");
    for (int32_t outro : {501, 502}) {  // a list that does not exist, an order that does not
        lista = -1;
        nome = "antes";
        EXPECT_FALSE(l.ListaUtilizada(outro, lista, nome)) << outro;
        EXPECT_EQ(lista, -1);
        EXPECT_EQ(nome, "antes");
    }
}

} // namespace
