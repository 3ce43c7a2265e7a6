/*
 * Closes and undoes daily registers through cMapFechamentoCaixa on a PostgreSQL database and
 * compares the rows left behind. SetUp builds company 3 with its accounts, bearers and one open
 * register whose key stays in pk; Fecha closes an opening and Exclui undoes it. A closing must
 * come before its undo, because Exclui reads the closing time the first call stored. The species
 * collection is shared by both calls, and the closing writes the keys of its cash rows into the
 * objects it holds. Failed and refused calls are judged by comparing table counts from Tudo before
 * and after. The last test covers the day's lookups and the derivation of figures per species.
 */
#include <mappers/caixa/cMapFechamentoCaixa.h>

#include <mappers/testing/MapeadoresCaixaTest.h>

#include <domain/caixa/cDPCaixa.h>
#include <domain/caixa/cDPFechamentoCaixaConciliado.h>
#include <domain/caixa/cDPSaldoCaixa.h>
#include <domain/resultados/cDPRetorno.h>

#include <gtest/gtest.h>

namespace {

// The fixture fixes one setting for the tests: company 3, register 4, operator 5 and 15 January
// 2024. Bearer 1 leads to account 1110, bearer 2 to account 1130, and the daily cash is account
// 1120 with reduced code 12. Changing any of these shifts the literal rows expected further down.
class FechamentoCaixa : public MapeadoresCaixaTest {
protected:
    void SetUp() override {
        MapeadoresCaixaTest::SetUp();
        // A bearer reaches its reduced code in two steps: banco gives the account, plano_conta
        // gives the code. Bearer 2 goes to 1130 and from there to 13 with account type B. The
        // expected rows of the general cash and of the journal rest on this chain.
        Db().Exec(
            "INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, tipo_conta) VALUES "
            "('1110', '5', 'COFRE', 'D', 11, 'A'), ('1120', '3', 'CAIXA DIÁRIO', 'D', 12, 'A'), "
            "('1130', '1', 'CARTÕES', 'D', 13, 'B'); "
            "INSERT INTO banco (codigo, nome, conta_contabil) VALUES (1, 'Cofre', '1110'), (2, 'Cartões', '1130'); "
            "INSERT INTO dados_impressora (fk_empresa, controlar_contabil, conta_fechamento_caixa, "
            "conta_caixa_diario) VALUES (3, 1, 12, 12)");
        pk = AbreCaixa("2024-01-15", "08:00:00", 50);
        // This sale of 300 is on the opening with caixa_fechado 'A', so a closing has a row of its
        // own register to turn to 'F'. It carries history 9, which sets it apart from the history
        // 8 rows a closing inserts, and it explains the count of 1 for movimento_caixa wherever
        // nothing was closed.
        Db().Exec("INSERT INTO movimento_caixa (empresa, data, numero_identificador, caixa, codigo_historico, "
                  "especie, valor, credito_ou_debito, fk_aberturacaixa, caixa_fechado) VALUES "
                  "(3, '2024-01-15', 90001, 4, 9, 100, 300, 'C', " + std::to_string(pk) + ", 'A')");
    }

    // Returns the key the database assigned. Register 4 and company 3 are fixed here, while the
    // closing columns are left to their defaults, so the row starts out open. Operator 5 matches
    // the one Caixa puts in its object; other operators serve for openings that are not closed
    // themselves.
    int32_t AbreCaixa(const std::string& data, const std::string& hora, double gaveta, int32_t operador = 5) {
        return std::stoi(*Db().QueryValue(
            "INSERT INTO abertura_caixa (caixa, codigo, empresa, data_abertura, hora_abertura, gaveta_inicial) "
            "VALUES (4, " + std::to_string(operador) + ", 3, '" + data + "', '" + hora + "', " +
            std::to_string(gaveta) + ") RETURNING pk_aberturacaixa"));
    }

    // The drawer left differs per opening (the clock is fixed: two closings
    // in the same second).
    std::shared_ptr<cDPCaixa> Caixa(int32_t chave) {
        // The opening date is 15 January 2024 whatever key is given, so the object describes just
        // the openings of that day. A test that closes an opening of another day would have to set
        // DataAbertura itself.
        auto c = std::make_shared<cDPCaixa>();
        c->PK = chave;
        c->Terminal = 4;
        c->CodigoFuncionario = 5;
        c->DataAbertura = rt::DateSerial(2024, 1, 15);
        c->GavetaFinal = chave == pk ? 80 : 90;
        return c;
    }

    // The counted amount is also used as the sales amount, while entries and exits are fixed at 10
    // and 5. For cash that gives 300, 10 and 5, so a posting of 300 cannot be mistaken for the net
    // of 305.
    static std::shared_ptr<cDPFechamentoCaixaConciliado> Especie(const std::string& codigo, const std::string& nome,
                                                                 int32_t portador, double conferencia) {
        auto t = std::make_shared<cDPFechamentoCaixaConciliado>();
        t->CodigoEspecie(codigo);
        t->Especie = nome;
        t->CodigoPortador = portador;
        t->Portador = portador == 1 ? "Cofre" : "Cartões";
        t->ValorVendas = conferencia;
        t->ValorEntradas = 10;
        t->ValorSaidas = 5;
        t->Conferencia = conferencia;
        return t;
    }

    // The keys "1" and "2" are positions in the collection, not species codes: the item under "2"
    // is species 4, the card. Each call builds new objects, so two closings never share the row
    // keys written into them.
    std::shared_ptr<rt::Collection> DuasEspecies() {
        auto col = std::make_shared<rt::Collection>();
        col->Add(rt::Variant(Especie("1", "DINHEIRO", 1, 300)), "1");
        col->Add(rt::Variant(Especie("4", "CARTÃO", 2, 120)), "2");
        return col;
    }

    // The pointer is copied but the collection is the caller's, which is how a test can read
    // NumeroMovCaixaDiario and NumeroMovCaixaGeral after the call. The mapper is a temporary, so
    // nothing it remembers can pass from a closing to its undo.
    std::shared_ptr<cDPRetorno> Fecha(int32_t chave, std::shared_ptr<rt::Collection> col, bool proximo = false) {
        auto caixa = Caixa(chave);
        std::string nome;
        return cMapFechamentoCaixa().RealizarFechamentoCaixa(caixa, col, nome, proximo);
    }

    // The closing time is fetched from the row rather than assumed, so the object matches what the
    // closing stored. For an opening that was never closed the query would give the open value
    // instead of a time.
    std::shared_ptr<cDPRetorno> Exclui(int32_t chave, std::shared_ptr<rt::Collection> col) {
        auto caixa = Caixa(chave);
        caixa->HoraFechamento = Valor("SELECT hora_fechamento FROM abertura_caixa WHERE pk_aberturacaixa = " +
                                      std::to_string(chave));
        std::string nome;
        return cMapFechamentoCaixa().ExcluirFechamentoCaixa(caixa, col, nome);
    }

    // The opening as before its first closing: open, none of a closing's rows.
    void Reabre() {
        // History 8 limits the first delete to the withdrawals of a closing, so the sale from
        // SetUp survives and is put back to 'A'. Audit and replication rows are not cleared, which
        // is why a test that loops over this takes its reference count inside the loop.
        Db().Exec("DELETE FROM movimento_caixa WHERE codigo_historico = 8; DELETE FROM movimento_caixa_geral; "
                  "DELETE FROM tb_caixa_dados_fechamento; DELETE FROM tb_movimento_contabil; "
                  "DELETE FROM tb_movimento_fiscal_movimento_contabil; DELETE FROM tb_movimento_conta_contabil; "
                  "DELETE FROM saldo_caixa; UPDATE abertura_caixa SET hora_fechamento = '0', "
                  "fechamento_conciliado = false; UPDATE movimento_caixa SET caixa_fechado = 'A'");
    }

    std::string Tudo() {
        // Gives row counts, not contents: an amount changed in place goes unnoticed here.
        // abertura_caixa and replicacao are not in the list either, so the tests that need their
        // state query them separately.
        return Contagem({"movimento_caixa", "movimento_caixa_geral", "tb_caixa_dados_fechamento",
                         "tb_movimento_contabil", "tb_movimento_fiscal_movimento_contabil",
                         "tb_movimento_conta_contabil", "saldo_caixa", "log_senhas"});
    }

    // Key of the 08:00 opening SetUp makes for each test; Caixa also uses it to choose the final
    // drawer of 80 rather than 90.
    int32_t pk = 0;
};

TEST_F(FechamentoCaixa, FechaDuasEspeciesComTudoQueOFechamentoGrava) {
    auto col = DuasEspecies();
    auto r = Fecha(pk, col);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Resultado) << r->Mensagem;
    EXPECT_EQ(r->Mensagem, "");
    const std::string texto = "TRANSFERENCIA DO FECHAMENTO DIA P/ CAIXA GERAL - 4";
    // The money leaves the daily cash as a 'D' row per species, on reduced account 12. The rows
    // are already 'F' and tied to the opening, so they belong to the register being closed and not
    // to the next one.
    EXPECT_EQ(Linhas("SELECT caixa, codigo_responsavel, numero_da_conta_reduzida, credito_ou_debito, valor, especie, "
                     "codigo_historico, complemento_historico, caixa_fechado, fk_aberturacaixa = " +
                     std::to_string(pk) + " FROM movimento_caixa WHERE codigo_historico = 8 ORDER BY especie"),
              "4,5,12,D,300.0000,1,8," + texto + ",F,t|4,5,12,D,120.0000,4,8," + texto + ",F,t");
    // The other half of the transfer is a 'C' row per species under the bearer's own account: 300
    // under 1110 with code 11, 120 under 1130 with code 13. The account type follows the chart, A
    // for the first and B for the second.
    EXPECT_EQ(Linhas("SELECT codigo_empresa, nome_empresa, caixa, codigo_banco, numero_da_conta, "
                     "numero_da_conta_reduzida, credito_ou_debito, valor, especie, codigo_historico, "
                     "complemento_historico, numero_da_duplicata, tipo_conta, conciliado "
                     "FROM movimento_caixa_geral ORDER BY especie"),
              "3,Loja Três,5,1,1110,11,C,300.0000,1,1," + texto + ",0,A,N|"
              "3,Loja Três,5,2,1130,13,C,120.0000,4,1," + texto + ",0,B,N");
    EXPECT_EQ(Linhas("SELECT fk_caixa = " + std::to_string(pk) + ", fk_portador_destino, codigo_especie, "
                     "valor_vendas, valor_entradas, valor_saidas FROM tb_caixa_dados_fechamento ORDER BY codigo_especie"),
              "t,1,1,300.0000,10.0000,5.0000|t,2,4,120.0000,10.0000,5.0000");
    // One entry per transfer: header, 'CD'/'CG' links, a 'D' and a 'C' line.
    auto t1 = col->ItemAs<cDPFechamentoCaixaConciliado>("1");
    // The closing hands its row keys back through the objects passed in. The queries below need
    // them to find the journal entry that belongs to this species and not to the card's.
    EXPECT_GT(t1->NumeroMovCaixaDiario, 0);
    EXPECT_GT(t1->NumeroMovCaixaGeral, 0);
    EXPECT_EQ(t1->IdentificadorCaixa, pk);
    // A link row fills one of the two identifier columns, so COALESCE reads whichever is set. The
    // daily cash row and the general cash row must both lead to the same kind of entry, dated with
    // the day of the opening.
    EXPECT_EQ(Linhas("SELECT M.data_movimento, M.historico, L.tipo_movimento, "
                     "COALESCE(L.identificador_caixa_diario, L.identificador_caixa_geral) FROM tb_movimento_contabil M "
                     "JOIN tb_movimento_fiscal_movimento_contabil L ON L.fk_movimento_contabil = M.pk_movimento_contabil "
                     "WHERE L.identificador_caixa_diario = " + std::to_string(t1->NumeroMovCaixaDiario) +
                     " OR L.identificador_caixa_geral = " + std::to_string(t1->NumeroMovCaixaGeral) +
                     " ORDER BY L.tipo_movimento"),
              "2024-01-15," + texto + ",CD," + std::to_string(t1->NumeroMovCaixaDiario) + "|2024-01-15," + texto +
                  ",CG," + std::to_string(t1->NumeroMovCaixaGeral));
    // The journal letters run opposite to those of the cash rows: the bearer's account is debited
    // and the daily cash 1120 credited, although the daily cash row itself is a 'D'. Sorting the
    // letter in descending order puts 'D' before 'C' within an amount.
    EXPECT_EQ(Linhas("SELECT fk_conta_contabil, tipo_movimento, valor FROM tb_movimento_conta_contabil "
                     "ORDER BY valor DESC, tipo_movimento DESC"),
              "1110,D,300.0000|1120,C,300.0000|1130,D,120.0000|1120,C,120.0000");
    EXPECT_EQ(Linhas("SELECT caixa, data, saldo, serie_nf, hora_fechamento, empresa FROM saldo_caixa"),
              "4,2024-01-15,80.0000,NF,14:05:09,3");
    // The clock of the tests stands at 31 January, as the audit row further down shows. A closing
    // date taken from the clock would therefore appear here as 2024-01-31, while the time does
    // come from the clock.
    EXPECT_EQ(Linhas("SELECT data_fechamento, hora_fechamento, gaveta_final, fechamento_conciliado "
                     "FROM abertura_caixa"),
              "2024-01-15,14:05:09,80.0000,t");  // the opening's own date
    // A single letter for the whole table means that the sale from SetUp was closed too, not just
    // the two withdrawals inserted with 'F'.
    EXPECT_EQ(Valor("SELECT string_agg(DISTINCT caixa_fechado, ',') FROM movimento_caixa"), "F");
    EXPECT_EQ(Linhas("SELECT data, hora, codigo_usuario, nome_usuario, historico, tela, observacoes, outros "
                     "FROM log_senhas WHERE tela LIKE 'Fechamento de Caixa%'"),
              "2024-01-31,14:05:09,5,,Fechamento do caixa conciliado 4,Fechamento de Caixa conciliado,,NF");
    // The four posting rows match the four cash rows, two withdrawals and two credits. A closing
    // that moves no money leaves one audit row in all, the one of the closing itself.
    EXPECT_EQ(Valor("SELECT count(*) FROM log_senhas WHERE historico LIKE 'Lançamento no caixa%'"), "4");
}

// Another company in the same database names the cofre's reduced code as
// its closing account and has an account of its own under the daily cash's
// code: the closing here withdraws from this company's daily cash.
TEST_F(FechamentoCaixa, OCaixaDiarioEDaPropriaEmpresa) {
    // Reduced code 12 now exists twice, as account 1120 with digit 3 and as account 1920 with
    // digit 7 for company 4. A lookup by code alone has two candidates, so the company has to be
    // part of it.
    Db().Exec("INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, tipo_conta, empresa) VALUES "
              "('1920', '7', 'CAIXA LOJA 4', 'D', 12, 'A', 4); "
              "INSERT INTO dados_impressora (fk_empresa, controlar_contabil, conta_fechamento_caixa, "
              "conta_caixa_diario) VALUES (4, 1, 11, 12)");
    auto r = Fecha(pk, DuasEspecies());
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Resultado) << r->Mensagem;
    // Both withdrawals must collapse into one row under DISTINCT. Reading company 4's account
    // would show 1920 with digit 7, and reading its closing account would show 1110 with code 11.
    EXPECT_EQ(Linhas("SELECT DISTINCT numero_da_conta, numero_da_conta_reduzida, digito_da_conta FROM movimento_caixa "
                     "WHERE codigo_historico = 8"),
              "1120,12,3");
}

// The journal switch is this store's: store 4's parameters row, which comes
// first, says the opposite and is not read.
TEST_F(FechamentoCaixa, OContabilLigadoEODestaLoja) {
    for (int contabil : {1, 0}) {
        SCOPED_TRACE(contabil);
        Reabre();
        // Removing the row from SetUp first lets store 4's row be the earliest in the table. When
        // store 3 has the switch at 1, store 4 has 0, so a query without the store would give no
        // entries where two are expected, and the reverse in the second pass.
        Db().Exec("DELETE FROM dados_impressora; INSERT INTO dados_impressora (fk_empresa, controlar_contabil, "
                  "conta_fechamento_caixa, conta_caixa_diario) VALUES (4, " + std::to_string(1 - contabil) +
                  ", 12, 12), (3, " + std::to_string(contabil) + ", 12, 12)");
        auto r = Fecha(pk, DuasEspecies());
        ASSERT_TRUE(r && r->Resultado) << (r ? r->Mensagem : "");
        EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_contabil"), contabil ? "2" : "0");
        // The switch governs the journal alone: the two credits in the general cash are posted in
        // both passes.
        EXPECT_EQ(Valor("SELECT count(*) FROM movimento_caixa_geral"), "2");
    }
}

TEST_F(FechamentoCaixa, ConferenciaZeroSoFechaEContabilDesligadoOuContaZeroNaoLanca) {
    // With a counted amount of zero the species is passed over: no withdrawal, credit, stored
    // figures or journal. The register still closes, which leaves its drawer row and its audit
    // row, and the single row in movimento_caixa is the sale from SetUp.
    auto col = std::make_shared<rt::Collection>();
    col->Add(rt::Variant(Especie("1", "DINHEIRO", 1, 0)), "1");
    auto r = Fecha(pk, col);
    ASSERT_TRUE(r && r->Resultado);
    EXPECT_EQ(Tudo(), "movimento_caixa=1,movimento_caixa_geral=0,tb_caixa_dados_fechamento=0,"
                      "tb_movimento_contabil=0,tb_movimento_fiscal_movimento_contabil=0,"
                      "tb_movimento_conta_contabil=0,saldo_caixa=1,log_senhas=1");

    // Accounting off, and a bearer whose account is "0" (an account of the
    // chart, so it can still receive the credit): no journal, and the
    // reversal of a closing without journal succeeds.
    Db().Exec("INSERT INTO plano_conta (conta, nome, conta_reduzida, tipo_conta) VALUES ('0', 'SEM CONTA', 99, 'A')");
    // The second adjustment turns accounting back on before it sets the bearers' account to '0'.
    // That way the account alone is what keeps the journal empty in that pass.
    for (const char* ajuste : {"UPDATE dados_impressora SET controlar_contabil = 0",
                               "UPDATE dados_impressora SET controlar_contabil = 1; "
                               "UPDATE banco SET conta_contabil = '0'"}) {
        Db().Exec(ajuste);
        // The first opening is already closed, so each pass gets a new one. The undo at the end of
        // the pass takes its credit away again, which keeps the expected count of general cash
        // rows at 1 both times.
        const int32_t outro = AbreCaixa("2024-01-15", "09:00:00", 0);
        auto c = std::make_shared<rt::Collection>();
        c->Add(rt::Variant(Especie("1", "DINHEIRO", 1, 10)), "1");
        r = Fecha(outro, c);
        ASSERT_TRUE(r && r->Resultado) << ajuste;
        EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_contabil"), "0") << ajuste;
        EXPECT_EQ(Valor("SELECT count(*) FROM movimento_caixa_geral"), "1") << ajuste;
        auto e = Exclui(outro, c);
        // The closing made no journal entry, so the undo finds none to remove. It must take that
        // as normal and not as an entry that went missing.
        ASSERT_TRUE(e && e->Resultado) << e->Mensagem;
        EXPECT_EQ(Valor("SELECT count(*) FROM movimento_caixa_geral"), "0");
    }
}

TEST_F(FechamentoCaixa, LevaAGavetaAosProximosCaixas) {
    const int32_t tarde = AbreCaixa("2024-01-15", "13:00:00", 1);
    const int32_t noite = AbreCaixa("2024-01-15", "18:00:00", 2);
    // The two openings of the next day share the same hour, and the one of operator 9 is inserted
    // first. Choosing by insertion would pick it; choosing by operator picks 7, whose drawer is
    // the one expected to change.
    const int32_t amanha = AbreCaixa("2024-01-16", "08:00:00", 3, 9);
    const int32_t amanhaOutro = AbreCaixa("2024-01-16", "08:00:00", 4, 7);
    // An empty collection is enough here, since the drawer is carried forward whether or not any
    // species has money to move. The last argument asks for that carrying.
    auto r = Fecha(pk, std::make_shared<rt::Collection>(), true);
    ASSERT_TRUE(r && r->Resultado) << r->Mensagem;
    auto gaveta = [&](int32_t k) {
        return Valor("SELECT gaveta_inicial FROM abertura_caixa WHERE pk_aberturacaixa = " + std::to_string(k));
    };
    // The final drawer of 80 goes to two openings: the next one of the same day, whose 1 is
    // replaced, and one of the following day. The 18:00 opening keeps its 2 because the 13:00 one
    // comes before it.
    EXPECT_EQ(gaveta(tarde), "80.0000");
    EXPECT_EQ(gaveta(noite), "2.0000");
    EXPECT_EQ(gaveta(amanhaOutro), "80.0000");  // the later day's first opening by operator
    EXPECT_EQ(gaveta(amanha), "3.0000");
}

TEST_F(FechamentoCaixa, FalhaEmCadaEtapaNaoDeixaLinhaEmNenhumaConexao) {
    // Each case names a table and a statement to make fail, with the message of the step that uses
    // it. The later a step comes, the more rows are already written when it fails, and all of them
    // must go.
    const struct {
        const char* tabela;
        const char* evento;
        const char* mensagem;
    } casos[] = {
        {"movimento_caixa", "INSERT", "Ocorreu um problema na retirada de DINHEIRO do caixa diário!"},
        {"tb_caixa_dados_fechamento", "INSERT",
         "Ocorreu um problema ao salvar os dados de fechamento do caixa diário!"},
        {"movimento_caixa_geral", "INSERT",
         "Ocorreu um problema na entrada de DINHEIRO do caixa do portador Cofre!"},
        {"tb_movimento_conta_contabil", "INSERT", "Ocorreu um problema no lançamento contábil!"},
        {"saldo_caixa", "INSERT", "Ocorreu um problema no lançamento da gaveta!"},
        {"abertura_caixa", "UPDATE", "Ocorreu um problema no fechamento do caixa!"},
    };
    // Counted once for all the cases: a failed closing must leave the database as it was, so the
    // next case starts from the same point without any cleaning.
    const std::string antes = Tudo();
    for (const auto& c : casos) {
        dlg::ScopedService aceitas(std::make_shared<CaixasAceitas>());
        Falha(c.tabela, c.evento);
        auto r = Fecha(pk, DuasEspecies());
        // The failure is lifted before the checks, because a failed ASSERT leaves the test at once
        // and would skip a later call.
        SemFalha();
        ASSERT_NE(r, nullptr) << c.tabela;
        EXPECT_FALSE(r->Resultado) << c.tabela;
        EXPECT_EQ(r->Mensagem, c.mensagem);
        EXPECT_EQ(Tudo(), antes) << c.tabela;
        // Tudo does not look at the opening, so its closing time and flag are checked here. The
        // replication rows are checked next for the same reason: another store must not receive a
        // closing that was taken back.
        EXPECT_EQ(Linhas("SELECT hora_fechamento, fechamento_conciliado FROM abertura_caixa"), "0,f");
        EXPECT_EQ(Valor("SELECT count(*) FROM replicacao"), "0");
    }
}

// The journal entries go to the other stores with the closing, under keys
// that carry the store's prefix: two stores whose sequences stand at the
// same place on the same day give different keys.
TEST_F(FechamentoCaixa, LancamentosContabeisReplicamComAChaveDaLoja) {
    const std::string sequencia = "tb_movimento_contabil_pk_movimento_contabil_seq";
    // Takes the first number after "VALUES (" from each replicated insert, in the order of the
    // queue. A statement that begins "VALUES (320, ..." gives 320, so this works for tables whose
    // key is the first column inserted.
    auto replicadas = [&](const std::string& tabela) {
        return Valor("SELECT string_agg(substring(descricao FROM 'VALUES \\(([0-9]+)'), ',' ORDER BY codigo) "
                     "FROM replicacao WHERE descricao LIKE 'INSERT INTO " + tabela + " %'");
    };
    LigaReplicacao(3);
    // With store 3 and the sequence at 20 the keys come out as 320 and 321: the store number
    // stands in front of the sequence value.
    ProximoDaSequencia(sequencia, 20);

    // A failure after the entries leaves neither them nor their rows.
    Falha("saldo_caixa", "INSERT");
    {
        dlg::ScopedService aceitas(std::make_shared<CaixasAceitas>());
        EXPECT_FALSE(Fecha(pk, DuasEspecies())->Resultado);
    }
    SemFalha();
    EXPECT_EQ(Db().CountRows("tb_movimento_contabil"), 0);
    EXPECT_EQ(Valor("SELECT count(*) FROM replicacao WHERE descricao LIKE '%contabil%'"), "0");

    // A PostgreSQL sequence does not go back when its transaction does, so the failed closing may
    // have used numbers up. Setting it to 20 again keeps the expected keys exact.
    ProximoDaSequencia(sequencia, 20);
    auto r = Fecha(pk, DuasEspecies());
    ASSERT_TRUE(r->Resultado) << r->Mensagem;
    EXPECT_EQ(Linhas("SELECT pk_movimento_contabil FROM tb_movimento_contabil ORDER BY 1"), "320|321");
    EXPECT_EQ(replicadas("tb_movimento_contabil"), "320,321");
    // Each link and line names its entry's key in the statement replayed.
    EXPECT_EQ(Valor("SELECT count(*) FROM replicacao WHERE descricao LIKE 'INSERT INTO "
                    "tb_movimento_fiscal_movimento_contabil (empresa, fk_movimento_contabil, %) VALUES (3, 32_, %'"),
              "4");
    // In LIKE the underscore stands for any one character, so 32_ covers both 320 and 321. Two
    // entries with a debit and a credit line each make four statements; the links above count four
    // the same way, with one for each cash side.
    EXPECT_EQ(Valor("SELECT count(*) FROM replicacao WHERE descricao LIKE 'INSERT INTO tb_movimento_conta_contabil "
                    "(fk_movimento_contabil, %) VALUES (32_, %'"),
              "4");
    EXPECT_EQ(Valor("SELECT count(DISTINCT empresa) || ':' || min(empresa) FROM replicacao"), "1:3");

    // Another store, its own sequence at the same place, closes the same day.
    Db().Exec("DELETE FROM replicacao");
    // Only the store that replicates changes; the opening still belongs to company 3. The sequence
    // returns to 20, so without the prefix the new keys would collide with the two entries already
    // in the table.
    LigaReplicacao(4);
    ProximoDaSequencia(sequencia, 20);
    const int32_t outra = AbreCaixa("2024-01-15", "12:00:00", 50);
    Db().Exec("INSERT INTO movimento_caixa (empresa, data, numero_identificador, caixa, codigo_historico, especie, "
              "valor, credito_ou_debito, fk_aberturacaixa, caixa_fechado) VALUES (3, '2024-01-15', 90002, 4, 9, 100, "
              "300, 'C', " + std::to_string(outra) + ", 'A')");
    r = Fecha(outra, DuasEspecies());
    ASSERT_TRUE(r->Resultado) << r->Mensagem;
    EXPECT_EQ(replicadas("tb_movimento_contabil"), "420,421");
    EXPECT_EQ(Linhas("SELECT pk_movimento_contabil FROM tb_movimento_contabil ORDER BY 1"), "320|321|420|421");
}

TEST_F(FechamentoCaixa, ReversaoDesfazETiraSoOCreditoDesteFechamento) {
    // Two identical closings of the same terminal and day.
    const int32_t outro = AbreCaixa("2024-01-15", "12:00:00", 50);
    for (int contabil : {1, 0}) {
        Db().Exec("UPDATE dados_impressora SET controlar_contabil = " + std::to_string(contabil));
        // Two separate collections are needed because the closings are equal in register, day,
        // species and amounts. The row keys written into a and b are all that tells their credits
        // apart.
        auto a = DuasEspecies();
        auto b = DuasEspecies();
        ASSERT_TRUE(Fecha(pk, a)->Resultado);
        ASSERT_TRUE(Fecha(outro, b)->Resultado);
        auto r = Exclui(pk, a);
        ASSERT_TRUE(r && r->Resultado) << r->Mensagem;
        // The other closing's credits, journal and figures stay.
        EXPECT_EQ(Valor("SELECT count(*) FROM movimento_caixa_geral"), "2") << contabil;
        if (contabil) {
            // A count of two would also be met if the wrong closing had lost its credits.
            // Comparing the identifiers with those kept in b shows that the remaining rows are the
            // other closing's.
            EXPECT_EQ(Linhas("SELECT numero_identificador FROM movimento_caixa_geral ORDER BY 1"),
                      std::to_string(b->ItemAs<cDPFechamentoCaixaConciliado>("1")->NumeroMovCaixaGeral) + "|" +
                          std::to_string(b->ItemAs<cDPFechamentoCaixaConciliado>("2")->NumeroMovCaixaGeral));
        }
        EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_contabil"), contabil ? "2" : "0");
        EXPECT_EQ(Valor("SELECT count(*) FROM tb_caixa_dados_fechamento WHERE fk_caixa = " + std::to_string(outro)),
                  "2");
        // Reopening restores the open values: time '0', drawer zero, flag false and no closing
        // date. The withdrawals of this opening are deleted, so the 'A' checked next is the sale
        // from SetUp, open again.
        EXPECT_EQ(Linhas("SELECT hora_fechamento, gaveta_final, fechamento_conciliado, data_fechamento FROM "
                         "abertura_caixa WHERE pk_aberturacaixa = " + std::to_string(pk)),
                  "0,0.0000,f,<NULL>");
        EXPECT_EQ(Valor("SELECT string_agg(DISTINCT caixa_fechado, ',') FROM movimento_caixa WHERE "
                        "fk_aberturacaixa = " + std::to_string(pk)),
                  "A");
        EXPECT_EQ(Valor("SELECT count(*) FROM saldo_caixa"), "1");
        // Audit rows pile up over the passes. The first pass has made one undo at this point; the
        // second undo follows below, so the second pass finds three.
        EXPECT_EQ(Valor("SELECT count(*) FROM log_senhas WHERE tela = 'Exclusão de Fechamento de Caixa conciliado'"),
                  contabil ? "1" : "3");
        // Undoing the other closing too returns both openings to open, which the next pass needs
        // in order to close them again.
        ASSERT_TRUE(Exclui(outro, b)->Resultado);
        EXPECT_EQ(Valor("SELECT count(*) FROM movimento_caixa_geral"), "0");
        EXPECT_EQ(Valor("SELECT count(*) FROM movimento_caixa WHERE codigo_historico = 8"), "0");
    }
}

// The undo removes by the keys the closing kept, whatever amounts the
// screen recomputes: every row the closing made goes, the register opens,
// and closing it again books each species once.
TEST_F(FechamentoCaixa, FechaDesfazEFechaDeNovoCadaEspecieUmaVez) {
    const std::string antes = Tudo();
    auto a = DuasEspecies();
    ASSERT_TRUE(Fecha(pk, a)->Resultado);
    // The keys kept with the stored figures are the same ones written into the objects. They are
    // what lets a later undo find the rows without the objects of the closing.
    EXPECT_EQ(Linhas("SELECT codigo_especie, fk_movimento_caixa, fk_movimento_caixa_geral, fk_movimento_contabil > 0 "
                     "FROM tb_caixa_dados_fechamento ORDER BY codigo_especie"),
              "1," + std::to_string(a->ItemAs<cDPFechamentoCaixaConciliado>("1")->NumeroMovCaixaDiario) + "," +
                  std::to_string(a->ItemAs<cDPFechamentoCaixaConciliado>("1")->NumeroMovCaixaGeral) + ",t|4," +
                  std::to_string(a->ItemAs<cDPFechamentoCaixaConciliado>("2")->NumeroMovCaixaDiario) + "," +
                  std::to_string(a->ItemAs<cDPFechamentoCaixaConciliado>("2")->NumeroMovCaixaGeral) + ",t");
    // The screen's recomputed amounts differ from the counted ones.
    auto recalculadas = DuasEspecies();
    // The undo receives 250 for cash and 0 for the card, where 300 and 120 were booked. Searching
    // by amount would miss both, and skipping zero amounts as a closing does would leave the
    // card's rows behind.
    recalculadas->ItemAs<cDPFechamentoCaixaConciliado>("1")->Conferencia = 250;
    recalculadas->ItemAs<cDPFechamentoCaixaConciliado>("2")->Conferencia = 0;
    auto r = Exclui(pk, recalculadas);
    ASSERT_TRUE(r && r->Resultado) << r->Mensagem;
    // The audit table is left out of this list because an undo adds its own row there, so a
    // comparison with the earlier Tudo could not match.
    EXPECT_EQ(Contagem({"movimento_caixa", "movimento_caixa_geral", "tb_caixa_dados_fechamento",
                        "tb_movimento_contabil", "tb_movimento_fiscal_movimento_contabil",
                        "tb_movimento_conta_contabil", "saldo_caixa"}),
              "movimento_caixa=1,movimento_caixa_geral=0,tb_caixa_dados_fechamento=0,tb_movimento_contabil=0,"
              "tb_movimento_fiscal_movimento_contabil=0,tb_movimento_conta_contabil=0,saldo_caixa=0");
    EXPECT_EQ(Linhas("SELECT hora_fechamento, fechamento_conciliado FROM abertura_caixa"), "0,f");
    EXPECT_EQ(Valor("SELECT caixa_fechado FROM movimento_caixa"), "A");

    ASSERT_TRUE(Fecha(pk, DuasEspecies())->Resultado);
    // Rows left over from the first closing would show here as a count of 2 and a sum of 600 for
    // cash.
    EXPECT_EQ(Linhas("SELECT especie, count(*), sum(valor) FROM movimento_caixa WHERE codigo_historico = 8 "
                     "GROUP BY especie ORDER BY especie"),
              "1,1,300.0000|4,1,120.0000");
    EXPECT_EQ(Linhas("SELECT especie, count(*), sum(valor) FROM movimento_caixa_geral GROUP BY especie ORDER BY especie"),
              "1,1,300.0000|4,1,120.0000");
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_contabil"), "2");
    EXPECT_NE(Tudo(), antes);
}

// A closing's rows changed or removed after it, from another workstation:
// the undo finds fewer rows than the closing made, is refused with the
// species' name and leaves everything, the register closed.
TEST_F(FechamentoCaixa, DesfazerComLancamentosMexidosRecusaTudo) {
    // Each case disturbs one kind of row: a credit, an amount, a journal line or the tie to the
    // opening. In the second the row still exists, but 310 is not the 300 that was booked, so
    // finding the key alone is not enough.
    const struct {
        const char* nome;
        const char* mexe;  // run over the closing's rows from another connection
        const char* especie;
    } casos[] = {
        {"crédito excluído", "DELETE FROM movimento_caixa_geral WHERE especie = 4", "CARTÃO"},
        {"retirada com outro valor",
         "UPDATE movimento_caixa SET valor = 310 WHERE codigo_historico = 8 AND especie = 1", "DINHEIRO"},
        {"linha do lançamento excluída",
         "DELETE FROM tb_movimento_conta_contabil WHERE valor = 120 AND tipo_movimento = 'D'", "CARTÃO"},
        {"retirada de outro caixa", "UPDATE movimento_caixa SET fk_aberturacaixa = 0 WHERE especie = 1", "DINHEIRO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Reabre();
        auto a = DuasEspecies();
        ASSERT_TRUE(Fecha(pk, a)->Resultado);
        Db().Exec(c.mexe);
        // Counted after the disturbance, so the comparison shows what the refused undo did and not
        // what the other connection changed. The untouched species must stay as well, although its
        // rows could still be found.
        const std::string antes = Tudo();
        auto r = Exclui(pk, a);
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->Resultado);
        EXPECT_EQ(r->Mensagem, std::string("Os lançamentos de ") + c.especie +
                                   " deste fechamento foram alterados ou excluídos depois do fechamento. O "
                                   "fechamento do caixa não foi excluído!");
        EXPECT_EQ(Tudo(), antes);
        EXPECT_EQ(Linhas("SELECT fechamento_conciliado FROM abertura_caixa"), "t");
    }
}

// A closing stored before the keys were kept: undone by the amounts only
// where each species has exactly one withdrawal and one credit of that
// amount; otherwise refused whole.
TEST_F(FechamentoCaixa, FechamentoSemChavesDesfeitoSoComUmParPorEspecie) {
    // The cases cover one match, two matches and none. With 250 sent for cash against a booked 300
    // no withdrawal fits, and that is refused just like two withdrawals of 300, since neither
    // points to a single row.
    const struct {
        const char* nome;
        int contabil;
        const char* mexe;
        double dinheiro;  // the amount the screen sends for cash
        bool desfaz;
    } casos[] = {
        {"um par por espécie, pelo lançamento", 1, "", 300, true},
        {"um par por espécie, sem lançamento", 0, "", 300, true},
        {"duas retiradas de dinheiro", 1,
         "INSERT INTO movimento_caixa (empresa, data, numero_identificador, caixa, codigo_historico, especie, valor, "
         "credito_ou_debito, fk_aberturacaixa, caixa_fechado, numero_da_conta_reduzida) SELECT empresa, data, "
         "numero_identificador + 500, caixa, 8, especie, valor, 'D', fk_aberturacaixa, 'F', 12 FROM movimento_caixa "
         "WHERE codigo_historico = 8 AND especie = 1",
         300, false},
        {"dois créditos de dinheiro sem lançamento", 0,
         "INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, numero_da_conta_reduzida, "
         "valor, especie, codigo_historico, complemento_historico) SELECT codigo_empresa, numero_identificador + "
         "500, data, numero_da_conta_reduzida, valor, especie, 1, complemento_historico FROM movimento_caixa_geral "
         "WHERE especie = 1",
         300, false},
        {"valor recalculado diferente", 1, "", 250, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Reabre();
        Db().Exec("UPDATE dados_impressora SET controlar_contabil = " + std::to_string(c.contabil));
        ASSERT_TRUE(Fecha(pk, DuasEspecies())->Resultado);
        // A normal closing is made first and its three keys are then emptied, which gives the
        // stored form without keys while the cash and journal rows stay real.
        Db().Exec("UPDATE tb_caixa_dados_fechamento SET fk_movimento_caixa = NULL, fk_movimento_caixa_geral = NULL, "
                  "fk_movimento_contabil = NULL");
        if (*c.mexe) Db().Exec(c.mexe);
        const std::string antes = Tudo();
        auto enviadas = DuasEspecies();
        // Only the cash amount varies; the card stays at 120 with one matching pair. The refusal
        // therefore names DINHEIRO in each refused case, and the card's rows must remain although
        // they could be identified.
        enviadas->ItemAs<cDPFechamentoCaixaConciliado>("1")->Conferencia = c.dinheiro;
        auto r = Exclui(pk, enviadas);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Resultado, c.desfaz) << r->Mensagem;
        if (c.desfaz) {
            EXPECT_EQ(Linhas("SELECT count(*) FROM movimento_caixa WHERE codigo_historico = 8"), "0");
            EXPECT_EQ(Contagem({"movimento_caixa_geral", "tb_caixa_dados_fechamento", "tb_movimento_contabil",
                                "tb_movimento_conta_contabil"}),
                      "movimento_caixa_geral=0,tb_caixa_dados_fechamento=0,tb_movimento_contabil=0,"
                      "tb_movimento_conta_contabil=0");
            continue;
        }
        EXPECT_EQ(r->Mensagem, "Não foi possível identificar os lançamentos de DINHEIRO deste fechamento. O "
                               "fechamento do caixa não foi excluído!");
        EXPECT_EQ(Tudo(), antes);
        EXPECT_EQ(Linhas("SELECT fechamento_conciliado FROM abertura_caixa"), "t");
    }
}

// The journal entries reached the other stores with the closing: their
// removal reaches them with the undo, by the store's key.
TEST_F(FechamentoCaixa, DesfazerReplicaARemocaoDosLancamentos) {
    LigaReplicacao(3);
    ProximoDaSequencia("tb_movimento_contabil_pk_movimento_contabil_seq", 20);
    auto a = DuasEspecies();
    ASSERT_TRUE(Fecha(pk, a)->Resultado);
    // Drops the inserts queued by the closing, so what is counted afterwards was queued by the
    // undo.
    Db().Exec("DELETE FROM replicacao");
    auto r = Exclui(pk, a);
    ASSERT_TRUE(r && r->Resultado) << r->Mensagem;
    EXPECT_EQ(Valor("SELECT string_agg(descricao, ' | ' ORDER BY codigo) FROM replicacao WHERE descricao LIKE "
                    "'DELETE FROM tb_movimento_contabil %'"),
              "DELETE FROM tb_movimento_contabil WHERE pk_movimento_contabil = 320 | "
              "DELETE FROM tb_movimento_contabil WHERE pk_movimento_contabil = 321");
    // One statement per entry removes both of its links or both of its lines, so two entries give
    // two statements per table where the closing had queued four. The company is part of the
    // condition along with the entry's key.
    for (const char* tabela : {"tb_movimento_conta_contabil", "tb_movimento_fiscal_movimento_contabil"})
        EXPECT_EQ(Valor(std::string("SELECT count(*) FROM replicacao WHERE descricao LIKE 'DELETE FROM ") + tabela +
                        " WHERE empresa = 3 AND fk_movimento_contabil = 32_'"),
                  "2")
            << tabela;
}

TEST_F(FechamentoCaixa, FalhaNaReversaoMostraSuaMensagem) {
    // One closing serves all the cases, since an undo that fails must leave it whole for the next
    // attempt. A case that removed even one row would also upset those after it.
    auto a = DuasEspecies();
    ASSERT_TRUE(Fecha(pk, a)->Resultado);
    const struct {
        const char* tabela;
        const char* evento;
        const char* mensagem;
    } casos[] = {
        {"tb_movimento_conta_contabil", "DELETE", "Ocorreu um problema na exclusão do movimento contábil!"},
        {"movimento_caixa", "DELETE", "Ocorreu um problema na exclusão de DINHEIRO do caixa diário!"},
        {"movimento_caixa_geral", "DELETE", "Ocorreu um problema na exclusão de DINHEIRO do caixa geral!"},
        {"saldo_caixa", "DELETE", "Ocorreu um problema ao remover o saldo da gaveta!"},
        {"tb_caixa_dados_fechamento", "DELETE", "Ocorreu um problema ao exluir os dados de fechamento do caixa!"},
        {"abertura_caixa", "UPDATE", "Ocorreu um problema na reabertura do caixa!"},
    };
    const std::string antes = Tudo();
    for (const auto& c : casos) {
        dlg::ScopedService aceitas(std::make_shared<CaixasAceitas>());
        Falha(c.tabela, c.evento);
        auto r = Exclui(pk, a);
        SemFalha();
        ASSERT_NE(r, nullptr) << c.tabela;
        EXPECT_FALSE(r->Resultado);
        EXPECT_EQ(r->Mensagem, c.mensagem);
        EXPECT_EQ(Tudo(), antes) << c.tabela;
    }
}

TEST_F(FechamentoCaixa, ConsultasDoDiaEFigurasPorEspecie) {
    Db().Exec("INSERT INTO usuario (codigo, nome) VALUES (5, 'Ana')");
    std::string dia = "15/01/2024";
    int32_t caixa = 4, operador = 5;
    cMapFechamentoCaixa m;
    auto caixas_ = m.ObterCaixasDia(dia);
    ASSERT_EQ(caixas_->Count(), 1);
    // The list of registers is keyed from "1", while the lists of operators and openings are keyed
    // from "0". A caller that walks them by key has to keep the two apart.
    EXPECT_EQ(rt::CStr(caixas_->Item("1")), "4");
    EXPECT_EQ(rt::CStr(m.ObterUsuariosCaixa(dia, caixa)->Item("0")), "5");
    EXPECT_EQ(rt::CStr(m.ObterAberturasUsuario(dia, caixa, operador)->Item("0")), "08:00:00");
    EXPECT_EQ(m.ObterNomeUsuario(operador), "Ana");
    std::string abertura = "08:00:00";
    auto aberta = m.ObterCaixa(dia, caixa, operador, abertura);
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(aberta->PK, pk);
    EXPECT_FALSE(aberta->CaixaFechado);
    // A day that does not exist gives an empty list, not an error or a null pointer.
    std::string diaRuim = "32/01/2024";
    EXPECT_EQ(m.ObterCaixasDia(diaRuim)->Count(), 0);

    // The species derivation of an open opening.
    Db().Exec("DELETE FROM movimento_caixa; INSERT INTO tipo_documento (codigo, descricao, tipo, lanca_caixa_geral) "
              "VALUES (21, '21-CARTAO', 2, true), (22, '22-CHEQUE', 7, true), (23, '23-VALE', 9, false), "
              "(24, '24-DINHEIRO', 1, true)");
    const std::string p = std::to_string(pk);
    // Cash ends as 100 in sales, 15 in entries and 6 in exits: the 500 of history 5 and the 900 of
    // history 8 do not count. The card keeps 70 because the cancellation of 30 adds zeros to its
    // species. The voucher's 11 drops out, its document type being marked as not carried to the
    // general cash.
    Db().Exec("INSERT INTO movimento_caixa (empresa, data, numero_identificador, codigo_historico, especie, valor, "
              "credito_ou_debito, fk_aberturacaixa) VALUES "
              "(3, '2024-01-15', 1, 9, 100, 100, 'C', " + p + "), "   // cash sale -> 1
              "(3, '2024-01-15', 2, 10, 101, 40, 'C', " + p + "), "   // cheque sale -> 2
              "(3, '2024-01-15', 3, 11, 21, 70, 'C', " + p + "), "    // card by document type -> 4
              "(3, '2024-01-15', 4, 9, 102, 7, 'C', " + p + "), "     // cancelled -> 12, not carried
              "(3, '2024-01-15', 5, 1, 1, 15, 'C', " + p + "), "      // entry in cash
              "(3, '2024-01-15', 6, 2, 1, 6, 'D', " + p + "), "       // exit in cash
              "(3, '2024-01-15', 7, 5, 1, 500, 'C', " + p + "), "     // history 5: left out
              "(3, '2024-01-15', 8, 8, 1, 900, 'D', " + p + "), "     // the closing's own transfer: left out
              "(3, '2024-01-15', 9, 12, 21, 30, 'D', " + p + "), "    // cancellation: species of type 21, zeros
              "(3, '2024-01-15', 10, 9, 23, 11, 'C', " + p + ")");    // a species not carried (11)
    auto figuras = m.ObterMovimentacoesCaixa(aberta);
    ASSERT_NE(figuras, nullptr);
    std::string r;
    for (const auto& v : *figuras) {
        auto s = v.AsObject<cDPSaldoCaixa>();
        r += std::to_string(s->Especie) + " " + s->Descricao + " " + std::to_string(int(s->ValorVendas)) + "/" +
             std::to_string(int(s->ValorEntradas)) + "/" + std::to_string(int(s->ValorSaidas)) + ";";
    }
    EXPECT_EQ(r, "1 DINHEIRO 100/15/6;2 CHQ. A VISTA 40/0/0;4 CARTÃO 70/0/0;");

    // No movement: the drawer alone shows one cash line, else nothing.
    Db().Exec("DELETE FROM movimento_caixa");
    // The drawer of 50 read with the opening is enough to give a cash line, sent to bearer 1, even
    // without movements.
    figuras = m.ObterMovimentacoesCaixa(aberta);
    ASSERT_EQ(figuras->Count(), 1);
    auto dinheiro = figuras->ItemAs<cDPSaldoCaixa>("1");
    EXPECT_EQ(dinheiro->Descricao, "DINHEIRO");
    EXPECT_EQ(dinheiro->PortadorDestino, 1);
    // The change is made in the object and not in the table, so the derivation takes the drawer
    // from the object it receives.
    aberta->GavetaInicial = 0;
    EXPECT_EQ(m.ObterMovimentacoesCaixa(aberta)->Count(), 0);

    // A closed opening shows what was stored, every species.
    Db().Exec("INSERT INTO tb_caixa_dados_fechamento (fk_caixa, fk_portador_destino, codigo_especie, valor_vendas, "
              "valor_entradas, valor_saidas) VALUES (" + p + ", 2, 11, 9, 8, 7)");
    // The row in the database is still open; the flag of the object alone switches from deriving
    // the figures to reading the stored ones. Species 11, left out while the opening was open, is
    // shown here because stored figures are not filtered.
    aberta->CaixaFechado = true;
    figuras = m.ObterMovimentacoesCaixa(aberta);
    ASSERT_EQ(figuras->Count(), 1);
    EXPECT_EQ(figuras->ItemAs<cDPSaldoCaixa>("1")->Descricao, "VALE COMPRA");
    EXPECT_EQ(figuras->ItemAs<cDPSaldoCaixa>("1")->PortadorDestino, 2);
}

}  // namespace
