/*
 * Exercises the transfer of receivable titles from one cash bearer to another, and the search that
 * lists the titles to pick. A transfer groups the picked titles by species, writes a debit and a
 * credit in the cash for each group, adds the journal entries and the transfer record, and then
 * moves the titles to the new bearer or settles them. The fixture prepares bearers, accounts and
 * titles, and the tests check the tables a transfer touches. Several of them compare a snapshot
 * from before with one from after, because a failure at any tested stage must leave nothing
 * behind.
 */
#include <mappers/caixa/cMapTransEspecieCaixa.h>

#include <mappers/testing/MapeadoresCaixaTest.h>

#include <domain/financeiro/cDPConsultaReceberPortador.h>
#include <domain/financeiro/cDPContasReceberTransferir.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/resultados/cDPRetorno.h>

#include <rules/EstadoConexao.h>

#include <testsupport/TwoStores.h>

#include <gtest/gtest.h>

namespace {

class TransfereEspecie : public MapeadoresCaixaTest {
protected:
    // The base setup runs first, since the inserts below need the database it prepares.
    void SetUp() override {
        MapeadoresCaixaTest::SetUp();
        // Bearers 1 and 2 have ledger accounts and bearer 3 has none, which the failure test uses.
        // The value 1 in controlar_contabil switches the journal entries on for store 3.
        Db().Exec(
            "INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, tipo_conta) VALUES "
            "('1110', '5', 'COFRE', 'D', 11, 'A'), ('1130', '1', 'BANCO', 'D', 13, 'B'); "
            "INSERT INTO banco (codigo, nome, conta_contabil) VALUES (1, 'Cofre', '1110'), (2, 'Banco', '1130'), "
            "(3, 'Sem conta', NULL); "
            "INSERT INTO dados_impressora (fk_empresa, controlar_contabil) VALUES (3, 1); "
            "INSERT INTO usuario (codigo, nome) VALUES (5, 'Ana'); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (1, '01-DINHEIRO', 1), (2, '02-CHEQUE', 7)");
        // Title n is worth n * 10 and starts at bearer 1. Title 3 is the one cheque; the others
        // are cash, which gives the species order 1, 1, 2, 1.
        for (int n = 1; n <= 4; ++n)
            Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, numero_da_duplicata, "
                      "codigo_do_cliente, nome_do_cliente, tipo_de_documento, nome_do_documento, data_de_entrada, "
                      "data_do_vencimento, valor_do_vencimento, saldo, codigo_portador, nome_portador) VALUES "
                      "(3, " + std::to_string(n) + ", 'T" + std::to_string(n) + "', 41, 'Maria', " +
                      (n == 3 ? "2" : "1") + ", " + (n == 3 ? "'02-CHEQUE'" : "'01-DINHEIRO'") +
                      ", '2024-01-02', '2024-01-20', " + std::to_string(n * 10) + ", " + std::to_string(n * 10) +
                      ", 1, 'Cofre')");
        SemNulos();
    }

    // Builds the picked titles as a caller would pass them, with value and species set here and
    // not read from the table. Keys are the positions as text, starting at "1", in the order
    // given; that order decides the grouping.
    std::shared_ptr<rt::Collection> Titulos(std::initializer_list<int> documentos) {
        auto col = std::make_shared<rt::Collection>();
        for (int n : documentos) {
            auto t = std::make_shared<cDPContasReceberTransferir>();
            t->NumeroDocumento = n;
            t->NumeroDuplicata = "T" + std::to_string(n);
            t->ValorTitulo = n * 10;
            t->Especie = n == 3 ? 2 : 1;
            col->Add(rt::Variant(t), std::to_string(col->Count() + 1));
        }
        return col;
    }

    static std::shared_ptr<cDPPortador> Portador(int32_t codigo, const std::string& nome) {
        auto p = std::make_shared<cDPPortador>();
        p->Codigo = codigo;
        p->NomeBanco = nome;
        return p;
    }

    // Species 0 leaves every credit in the species of its titles. Any destination other than 2 is
    // named as the bearer without an account.
    std::shared_ptr<cDPRetorno> Transfere(cMapTransEspecieCaixa& m, std::shared_ptr<rt::Collection> col,
                                          int16_t especie = 0, bool baixar = false, int32_t destino = 2) {
        auto o = Portador(1, "Cofre");
        auto d = Portador(destino, destino == 2 ? "Banco" : "Sem conta");
        return m.TransferirEspecies(col, o, d, especie, baixar);
    }

    // Condenses the state into one string: row counts of the tables a transfer writes, plus the
    // bearer of each title in document order, for example "1,1,1,1". Equal strings before and
    // after mean no rows were left and no title moved. A title that was removed shows up as a
    // shorter list.
    std::string Tudo() {
        return Contagem({"movimento_caixa_geral", "tb_movimento_contabil", "tb_movimento_fiscal_movimento_contabil",
                         "tb_movimento_conta_contabil", "tb_transferencia_portadores",
                         "tb_transferencia_portadores_titulos", "duplicatas_baixadas", "duplicata_receber_exclusao",
                         "log_senhas", "replicacao"}) +
               " portadores=" + Valor("SELECT string_agg(codigo_portador::text, ',' ORDER BY numero_do_documento) "
                                      "FROM duplicata_receber");
    }
};

// A new group starts whenever the species changes from one title to the next. Titles 1 and 2 make
// 10 + 20 = 30, title 3 makes 30 and title 4 makes 40. Title 4 does not join the first group
// although it has the same species, because title 3 stands between them.
TEST_F(TransfereEspecie, EspeciesUmUmDoisUmFormamTresGruposComUmNumeroDeMovimento) {
    cMapTransEspecieCaixa m;
    auto r = Transfere(m, Titulos({1, 2, 3, 4}));
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Resultado) << r->Mensagem;
    EXPECT_EQ(Linhas("SELECT codigo_banco, credito_ou_debito, valor, especie, codigo_historico, complemento_historico, "
                     "numero_da_conta FROM movimento_caixa_geral ORDER BY numero_identificador"),
              "1,D,30.0000,1,2,TRANSFERENCIA PARA O PORTADOR 2,1110|2,C,30.0000,1,1,TRANSFERENCIA DO PORTADOR 1,1130|"
              "1,D,30.0000,2,2,TRANSFERENCIA PARA O PORTADOR 2,1110|2,C,30.0000,2,1,TRANSFERENCIA DO PORTADOR 1,1130|"
              "1,D,40.0000,1,2,TRANSFERENCIA PARA O PORTADOR 2,1110|2,C,40.0000,1,1,TRANSFERENCIA DO PORTADOR 1,1130");
    // The three groups share one movement number, taken from the identifier of the first cash row.
    EXPECT_EQ(Valor("SELECT count(DISTINCT numero_do_movimento) FROM movimento_caixa_geral"), "1");
    EXPECT_EQ(Valor("SELECT min(numero_identificador) = min(numero_do_movimento) FROM movimento_caixa_geral"), "t");
    EXPECT_EQ(Linhas("SELECT T.valor_transferencia, string_agg(I.fk_titulo::text, ',' ORDER BY I.fk_titulo) FROM "
                     "tb_transferencia_portadores T JOIN tb_transferencia_portadores_titulos I ON "
                     "I.fk_transferencia_portadores = T.pk_transferencia_portadores GROUP BY T.pk_transferencia_portadores "
                     "ORDER BY T.pk_transferencia_portadores"),
              "30.0000000,1,2|30.0000000,3|40.0000000,4");
    // The journal's sides are the reverse of the cash rows': the destination's account 1130 is
    // debited and the origin's 1110 credited. The limit shows the first group's pair.
    EXPECT_EQ(Linhas("SELECT fk_conta_contabil, tipo_movimento, valor FROM tb_movimento_conta_contabil "
                     "ORDER BY pk_movimento_conta_contabil LIMIT 2"),
              "1130,D,30.0000|1110,C,30.0000");
    // One link per cash row: three groups with a debit and a credit each.
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_fiscal_movimento_contabil WHERE tipo_movimento = 'CG'"), "6");
    // A single distinct value proves that all four titles moved, with the bearer's name updated
    // along with its code.
    EXPECT_EQ(Valor("SELECT string_agg(DISTINCT codigo_portador::text || nome_portador, ',') FROM duplicata_receber"),
              "2Banco");
    EXPECT_EQ(Valor("SELECT count(*) FROM duplicatas_baixadas"), "0");  // settling off
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas WHERE tela = 'Transferência de espécie entre caixas'"),
              "Transferência de espécie do portador 1 para 2,Transferência de espécie entre caixas");

    // A destination species puts every credit into it; debits keep theirs.
    Db().Exec("UPDATE duplicata_receber SET codigo_portador = 1");
    // The titles went back to bearer 1 above; clearing the cash rows leaves just the second
    // transfer's for the query below.
    Db().Exec("DELETE FROM movimento_caixa_geral");
    ASSERT_TRUE(Transfere(m, Titulos({1, 3}), 3)->Resultado);
    // Grouping still follows the titles' own species, so there are two pairs although both credits
    // end up in species 3.
    EXPECT_EQ(Linhas("SELECT credito_ou_debito, especie FROM movimento_caixa_geral ORDER BY numero_identificador"),
              "D,1|C,3|D,2|C,3");
}

TEST_F(TransfereEspecie, BaixaOsTitulosComCopiaEAuditoria) {
    cMapTransEspecieCaixa m;
    auto r = Transfere(m, Titulos({1, 2}), 0, true);
    ASSERT_TRUE(r && r->Resultado) << r->Mensagem;
    // The copies carry bearer 2, the destination, and not bearer 1 from which the titles started.
    EXPECT_EQ(Linhas("SELECT numero_do_documento, codigo_portador FROM duplicata_receber_exclusao ORDER BY 1"),
              "1,2|2,2");
    EXPECT_EQ(Valor("SELECT count(*) FROM duplicata_receber WHERE numero_do_documento IN (1, 2)"), "0");
    EXPECT_EQ(Linhas("SELECT seq_duplicata_receber, valor_pago, perdidos, codigo_portador FROM duplicatas_baixadas "
                     "ORDER BY 1"),
              "1,10.0000,EC,2|2,20.0000,EC,2");
    // The filter on tela leaves out the audit row of the transfer itself, which is written under
    // another name. Amounts appear in the text with a decimal comma.
    EXPECT_EQ(Linhas("SELECT historico, nome_usuario, observacoes FROM log_senhas WHERE tela = "
                     "'Transferência de Espécies do Caixa' ORDER BY historico"),
              "Baixa título N. T1,Ana,Documento: 01-DINHEIRO Valor: 10,00|"
              "Baixa título N. T2,Ana,Documento: 01-DINHEIRO Valor: 20,00");
}

// Store 4 holds titles 1 to 4 too: the search lists, moves and settles only
// the logged store's.
TEST_F(TransfereEspecie, OutraLojaComOsMesmosNumerosFicaIntacta) {
    testsupport::CopyStoreRows(Db(), "duplicata_receber", 3, 4);
    // The recorder starts after the copy, so the copied rows are its baseline and not changes.
    testsupport::StoreChangeRecorder loja4(
        Db(), {"duplicata_receber", "duplicata_receber_exclusao", "duplicatas_baixadas", "tb_tipo_documento_titulo"}, 4);
    cMapTransEspecieCaixa m;
    auto f = std::make_shared<cDPConsultaReceberPortador>();
    f->DataInicial = "01/01/2024";
    f->DataFinal = "10/01/2024";
    f->TipoData = "Entrada";
    // Both stores have four matching titles; a search without the store would list eight.
    EXPECT_EQ(m.ConsultarContasReceber(f)->Count(), 4);

    // Moving and settling take different paths through the tables, so both run before store 4 is
    // checked.
    auto r = Transfere(m, Titulos({1, 3}));
    ASSERT_TRUE(r->Resultado) << r->Mensagem;
    r = Transfere(m, Titulos({2}), 0, true);
    ASSERT_TRUE(r->Resultado) << r->Mensagem;
    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
    // Titles 1 and 3 moved, title 2 was settled and left the table, and title 4 was not picked and
    // keeps bearer 1.
    EXPECT_EQ(Linhas("SELECT numero_do_documento, codigo_portador FROM duplicata_receber WHERE empresa = 3 ORDER BY 1"),
              "1,2|3,2|4,1");
    EXPECT_EQ(Linhas("SELECT empresa, numero_do_documento FROM duplicata_receber_exclusao"), "3,2");
}

TEST_F(TransfereEspecie, FalhaNoTerceiroTituloNaoDeixaNada) {
    // The snapshot does not include balances, so the update below does not disturb the comparison
    // at the end.
    const std::string antes = Tudo();
    // The third title cannot be settled: its balance, as picked, is 0.
    Db().Exec("UPDATE duplicata_receber SET saldo = 0 WHERE numero_do_documento = 3");
    auto titulos = Titulos({1, 2, 3, 4});
    // The collection is read by position here, not by text key. The picked value has to be 0 as
    // well, since the transfer receives it from the caller.
    titulos->ItemAs<cDPContasReceberTransferir>(rt::Variant(int32_t{3}))->ValorTitulo = 0;
    cMapTransEspecieCaixa m;
    // While in scope, this service stands in for the dialogs and keeps their texts, so the first
    // message can be checked without announcing how many will follow.
    auto aceitas = std::make_shared<CaixasAceitas>();
    dlg::ScopedService roteiro(aceitas);
    auto r = Transfere(m, titulos, 0, true);
    ASSERT_FALSE(aceitas->textos.empty());
    EXPECT_EQ(aceitas->textos.front(), "Não foi possível inserir o título baixado pois o valor da baixa não pode ser 0!");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Resultado);
    // Settling belongs to the stage that updates the bearers, so the result carries that stage's
    // message while the precise reason appears in the dialog.
    EXPECT_EQ(r->Mensagem, "Ocorreu um problema ao atualizar os portadores dos títulos!");
    // Titles 1 and 2 were settled before the third failed, so equality here means that their work
    // was undone too.
    EXPECT_EQ(Tudo(), antes);  // audit rows of the titles settled before it too
}

TEST_F(TransfereEspecie, ColecaoVaziaSoAuditaEAsMensagensDeCadaEtapa) {
    cMapTransEspecieCaixa m;
    auto r = Transfere(m, std::make_shared<rt::Collection>());
    // With nothing picked the transfer still succeeds and leaves its audit row, but no cash rows.
    ASSERT_TRUE(r && r->Resultado);
    EXPECT_EQ(Valor("SELECT count(*) FROM log_senhas"), "1");
    EXPECT_EQ(Valor("SELECT count(*) FROM movimento_caixa_geral"), "0");
    Db().Exec("DELETE FROM log_senhas");

    const std::string antes = Tudo();
    // A bearer without an account fails the credit.
    r = Transfere(m, Titulos({1}), 0, false, 3);
    EXPECT_EQ(r->Mensagem, "Ocorreu um problema na entrada de 1 do caixa 3!");
    // Each case makes inserts into one table fail and names the stage that must report it. A
    // failure in log_senhas carries the withdrawal's message, because the audit row written there
    // fails the withdrawal.
    const struct {
        const char* tabela;
        const char* mensagem;
    } casos[] = {
        {"movimento_caixa_geral", "Ocorreu um problema na retirada de 1 do caixa 1!"},
        {"tb_movimento_conta_contabil", "Ocorreu um problema no lançamento Contábil no item: 1 !"},
        {"tb_transferencia_portadores_titulos",
         "Ocorreu um problema no lançamento dos dados da transferência no item: 1! "},
        {"log_senhas", "Ocorreu um problema na retirada de 1 do caixa 1!"},
    };
    for (const auto& c : casos) {
        dlg::ScopedService aceitas(std::make_shared<CaixasAceitas>());
        Falha(c.tabela, "INSERT");
        r = Transfere(m, Titulos({1}));
        // The fault is lifted before the assertions: a fatal one returns at once and would
        // otherwise leave it in place.
        SemFalha();
        ASSERT_NE(r, nullptr) << c.tabela;
        EXPECT_FALSE(r->Resultado);
        EXPECT_EQ(r->Mensagem, c.mensagem);
        EXPECT_EQ(Tudo(), antes) << c.tabela;
    }
    // The bearer update fails last.
    dlg::ScopedService aceitas(std::make_shared<CaixasAceitas>());
    // By the time the titles are updated, the cash, journal and transfer rows have been written,
    // so this case undoes the most work.
    Falha("duplicata_receber", "UPDATE");
    r = Transfere(m, Titulos({1}));
    SemFalha();
    EXPECT_EQ(r->Mensagem, "Ocorreu um problema ao atualizar os portadores dos títulos!");
    EXPECT_EQ(Tudo(), antes);
}

TEST_F(TransfereEspecie, ContabilDesligadoNaoLancaELiberarOMapeadorNaoFechaAConexao) {
    Db().Exec("UPDATE dados_impressora SET controlar_contabil = 0");
    {
        // The inner block destroys the mapper before the checks, which then show whether the
        // shared connection outlived it.
        cMapTransEspecieCaixa m;
        ASSERT_TRUE(Transfere(m, Titulos({1}))->Resultado);
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_contabil"), "0");
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_transferencia_portadores"), "1");
    // The entities' connection is still open for the host and the others.
    ASSERT_NE(lorvan::Estado().conexao, nullptr);
    EXPECT_NO_THROW(lorvan::Conexao());
}

// The headers whose key the database gives go to the other stores with that
// key, which their entries and title rows name.
TEST_F(TransfereEspecie, CabecalhosReplicamComAChaveQueReceberam) {
    LigaReplicacao(3);
    // The journal key is the store number followed by the sequence value: 20 and 21 become 320 and
    // 321. Two keys are needed because titles 1 and 3 differ in species and form two groups.
    ProximoDaSequencia("tb_movimento_contabil_pk_movimento_contabil_seq", 20);
    // Starts from an empty queue, so the entries counted below come from the transfer.
    Db().Exec("DELETE FROM replicacao");
    cMapTransEspecieCaixa m;
    ASSERT_TRUE(Transfere(m, Titulos({1, 3}))->Resultado);
    struct Cabecalho {
        const char* tabela;
        const char* chave;
        const char* filha;  // a table whose rows name the key
        const char* coluna;
    };
    for (const auto& c : {Cabecalho{"tb_movimento_contabil", "pk_movimento_contabil", "tb_movimento_conta_contabil",
                                    "fk_movimento_contabil"},
                          Cabecalho{"tb_transferencia_portadores", "pk_transferencia_portadores",
                                    "tb_transferencia_portadores_titulos", "fk_transferencia_portadores"}}) {
        SCOPED_TRACE(c.tabela);
        const auto chaves = Db().Query(std::string("SELECT ") + c.chave + " FROM " + c.tabela + " ORDER BY 1");
        ASSERT_FALSE(chaves.empty());
        // For key 320, exactly one queued statement must begin its column list with the key column
        // and its values with 320. Without the key, another store would number the header itself
        // and the child rows would point to the wrong one.
        for (const auto& k : chaves) {
            const std::string chave = *k[0];
            EXPECT_EQ(Valor(std::string("SELECT count(*) FROM replicacao WHERE descricao LIKE 'INSERT INTO ") +
                            c.tabela + " (" + c.chave + ", %) VALUES (" + chave + ", %'"),
                      "1");
            EXPECT_NE(Valor(std::string("SELECT count(*) FROM ") + c.filha + " WHERE " + c.coluna + " = " + chave),
                      "0");
        }
        // The queued text must be a plain insert, without the clause that reads the generated key
        // back.
        EXPECT_EQ(Valor(std::string("SELECT count(*) FROM replicacao WHERE descricao LIKE '%RETURNING%'")), "0");
    }
    // The journal's under the store's prefix, as every writer of the journal.
    EXPECT_EQ(Linhas("SELECT pk_movimento_contabil FROM tb_movimento_contabil ORDER BY 1"), "320|321");
}

TEST_F(TransfereEspecie, ConsultaPorDataDeEntradaOuVencimentoComDatasEstritas) {
    cMapTransEspecieCaixa m;
    auto f = std::make_shared<cDPConsultaReceberPortador>();
    f->DataInicial = "01/01/2024";
    f->DataFinal = "10/01/2024";
    f->TipoData = "Entrada";
    f->Portador = 1;
    // The four titles entered on 2 January and fall due on the 20th, so the same period finds them
    // by entry date and misses them by due date.
    auto col = m.ConsultarContasReceber(f);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->Count(), 4);
    auto cheque = col->ItemAs<cDPContasReceberTransferir>("4");  // ordered by document type
    EXPECT_EQ(cheque->NumeroDocumento, 3);
    EXPECT_EQ(cheque->Especie, 2);
    EXPECT_EQ(cheque->DataVencimento, "20/01/2024");
    f->TipoData = "Vencimento";
    // A search without matches returns an empty collection, unlike the refused date below, which
    // returns null.
    EXPECT_EQ(m.ConsultarContasReceber(f)->Count(), 0);
    // The longer period covers the due date of all four titles, so the count of 1 comes from the
    // cheque filter.
    f->Cheque = true;
    f->DataFinal = "31/01/2024";
    EXPECT_EQ(m.ConsultarContasReceber(f)->Count(), 1);
    // The text starts with a valid date but is not one as a whole, so the search is refused and
    // reported instead of using the leading part.
    f->DataFinal = "2024-01-31' OR '1'='1";
    caixas->ExpectInputBox("");
    EXPECT_EQ(m.ConsultarContasReceber(f), nullptr);
}

}  // namespace
