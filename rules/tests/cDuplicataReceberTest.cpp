// Receivable titles on a real database: numbering, the audit and link rows
// of each write, the retry of an insert, writes that fail part-way and
// roll back whole, and the caller's transaction on the entity connection.
#include "EntidadesFixture.h"

#include <rules/cDuplicataReceber.h>

#include <testsupport/TwoStores.h>

#include <dlg/Dialogs.h>
#include <rt/Locale.h>

namespace {

// Runs the write, lookup and archive methods of cDuplicataReceber and checks them by the rows they
// leave in the title, link, audit and replication tables. A test usually sets the sequence or
// plants a row, takes a filled object from Titulo(), makes the call and compares query results as
// text joined with bars. Boxes are announced to caixas before the call that raises them, so those
// lines cannot be moved below it. Replication rows are looked for only after LigaReplicacao, which
// also changes how titles are numbered.
class DuplicataReceber : public EntidadesTest {
protected:
    // Runs once, before the first test of the suite. Dropping the trigger before creating it lets
    // the suite run again on the same database. Only kind 666 raises, so the kinds 1 and 2 used by
    // the other tests pass through unchanged.
    static void SetUpTestSuite() {
        // A document kind 666 cannot be linked: the link step fails as a
        // lost privilege or a full disk would.
        Db().Exec(
            "CREATE OR REPLACE FUNCTION recusa_tipo_666() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "IF NEW.fk_tipo_documento_receber = 666 THEN RAISE EXCEPTION 'tipo recusado'; END IF; "
            "RETURN NEW; END $$;"
            "DROP TRIGGER IF EXISTS recusa_tipo_666 ON tb_tipo_documento_titulo;"
            "CREATE TRIGGER recusa_tipo_666 BEFORE INSERT OR UPDATE ON tb_tipo_documento_titulo "
            "FOR EACH ROW EXECUTE FUNCTION recusa_tipo_666();");
    }

    // Gives a new object on each call, so a test may change fields without touching another title.
    // The amount 1234.5 comes back in three forms: 1234.5000 from the column, 1.234,50 in the
    // audit text and 1234.5000000 in the replicated SQL. The apostrophe in the name is there to
    // exercise quoting. NumeroDocumento and DataProrrogado are left unset on purpose of the tests
    // that check them.
    static std::shared_ptr<cDuplicataReceber> Titulo() {
        auto t = std::make_shared<cDuplicataReceber>();
        t->Empresa = 3;
        t->TipoDocumento = 2;
        t->NomeDocumento = "DUPLICATA";
        t->CodigoCliente = 44;
        t->NomeCliente = "Maria d'Ajuda";
        t->NumeroDuplicata = "123/1";
        t->DataEmissao = rt::DateSerial(2024, 1, 15);
        t->DataVencimento = rt::DateSerial(2024, 2, 15);
        t->ValorVencimento = rt::Currency::Parse("1234.5");
        t->Saldo = rt::Currency::Parse("1234.5");
        t->NumeroNf = "55";
        t->CodigoUsuario = 5;
        t->NomeUsuario = "ANA";
        t->Time = "14:05:09";
        return t;
    }

    // setval records the value as already used, so n - 1 is stored to make n the next one drawn:
    // ProximoNumero(1547) stores 1546. With PostgreSQL's default minimum of 1, n has to be at
    // least 2.
    void ProximoNumero(int64_t n) {
        Db().Exec("SELECT setval('duplicata_receber_numero_do_documento_seq', " + std::to_string(n - 1) + ")");
    }
    // Writes past the class, so the row has no link and no audit record, and the sequence does not
    // advance. That is what lets a planted number collide with the next one drawn. The saldo text
    // goes into the SQL as it is and must be a valid number there.
    void TituloNoBanco(int32_t empresa, int32_t numero, const char* saldo = "10") {
        Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, saldo, numero_da_duplicata) VALUES (" +
                  std::to_string(empresa) + ", " + std::to_string(numero) + ", " + saldo + ", 'X')");
    }
    std::vector<std::string> Titulos() {
        return Consulta("SELECT empresa, numero_do_documento FROM duplicata_receber ORDER BY 1, 2");
    }

    // As a fixture member it holds for the whole of each test. The expected audit texts (1.234,50)
    // and the amount passed as "1234,5" depend on the Brazilian separators.
    rt::ScopedLocale brasil{rt::Locale::PtBR()};
};

TEST_F(DuplicataReceber, IncluirNumbersTheTitleAndWritesItsAuditLinkAndReplicationRows) {
    LigaReplicacao(3);
    ProximoNumero(1547);
    auto t = Titulo();
    ASSERT_TRUE(t->Incluir(0, "Contas a Receber"));
    // With replication on for store 3, the number is the store's digits followed by the sequence
    // value: 3 and 1547 give 31547. Without LigaReplicacao, as in the retry test below, the
    // sequence value stands alone.
    EXPECT_EQ(t->NumeroDocumento, 31547);
    // A date that was never set must reach the table as NULL, not as some zero date; coalesce
    // turns it into a word that can be compared.
    EXPECT_EQ(Consulta("SELECT empresa, numero_do_documento, nome_do_cliente, saldo, numero_da_nf, data_de_emissao, "
                       "coalesce(data_prorrogado::text, 'nula') FROM duplicata_receber"),
              std::vector<std::string>{"3|31547|Maria d'Ajuda|1234.5000|55|2024-01-15 00:00:00|nula"});
    // The link table serves open and settled titles through two columns. An open title fills
    // fk_titulo_receber and leaves fk_titulo_recebido NULL.
    EXPECT_EQ(Consulta("SELECT fk_empresa, fk_tipo_documento_receber, fk_titulo_receber, "
                       "coalesce(fk_titulo_recebido::text, '-') FROM tb_tipo_documento_titulo"),
              std::vector<std::string>{"3|2|31547|-"});
    // The date is the fixture's today, 31 January, not the title's issue date of 15 January.
    EXPECT_EQ(Auditoria(), std::vector<std::string>{
                               "2024-01-31|14:05:09|5|ANA|Inclusão do título a Receber: 123/1, Valor R$: 1.234,50 - "
                               "Maria d'Ajuda, Doc.31547|Contas a Receber|TELA PRINCIPAL|NF"});
    const auto replicadas = Descricoes("replicacao");
    // One statement for the title and one for its link, in that order. The audit row is not
    // replicated, or there would be three.
    ASSERT_EQ(replicadas.size(), 2u);
    // rfind with position 0 is a starts-with test, so the rest of the column list is not pinned
    // here.
    EXPECT_EQ(replicadas[0].rfind("INSERT INTO duplicata_receber ( empresa, numero_do_documento, tipo_de_documento,", 0), 0u);
    EXPECT_NE(replicadas[0].find("VALUES ( 3, 31547, 2, 'DUPLICATA', 44, 'Maria d''Ajuda',"), std::string::npos) << replicadas[0];
    // The invoice number is a string in the object but stands unquoted in the SQL, as a number.
    // This is why an empty NumeroNf makes the insert fail in a later test.
    EXPECT_NE(replicadas[0].find(", 1234.5000000, 1234.5000000, 0.0000000, 55, '', 0,"), std::string::npos) << replicadas[0];
    EXPECT_EQ(replicadas[1],
              " INSERT INTO tb_tipo_documento_titulo(fk_empresa, fk_tipo_documento_receber, fk_titulo_receber) "
              "VALUES (3,2,31547); ");

    // A number of the caller's own is used as it is; the sequence is untouched.
    auto quinhentos = Titulo();
    ASSERT_TRUE(quinhentos->Incluir(500, "Contas a Receber"));
    // The store prefix belongs to drawn numbers only: replication is still on, yet 500 does not
    // become 3500.
    EXPECT_EQ(quinhentos->NumeroDocumento, 500);
    EXPECT_EQ(Valor("SELECT last_value FROM duplicata_receber_numero_do_documento_seq"), "1547");

    // What was written reads back whole.
    cDuplicataReceber lido;
    ASSERT_TRUE(lido.LocalizarCodigo(3, 31547));
    EXPECT_EQ(lido.NomeCliente, "Maria d'Ajuda");
    EXPECT_EQ(lido.Saldo, rt::Currency::Parse("1234.5"));
    EXPECT_EQ(lido.NumeroNf, "55");
    EXPECT_EQ(lido.DataVencimento, rt::DateSerial(2024, 2, 15));
    // The NULL written above loads as a zero date, so an unset date survives the round trip.
    EXPECT_TRUE(lido.DataProrrogado.IsZero());
    std::string ordem = "ORDER BY numero_do_documento DESC";
    // Titles 31547 and 500 both belong to customer 44; the descending order decides that the
    // higher one is loaded.
    ASSERT_TRUE(lido.Localizar(3, "codigo_do_cliente = 44", ordem));
    EXPECT_EQ(lido.NumeroDocumento, 31547);
    // The store is part of the key, so the same number under store 4 is not found.
    EXPECT_FALSE(lido.LocalizarCodigo(4, 31547));
}

// The first attempt draws 10 and hits the planted title, the second draws 11 and succeeds. The
// caller sees only the success: no box is announced, and the object ends with the number that was
// stored.
TEST_F(DuplicataReceber, ADuplicateNumberFromTheSequenceIsTriedAgainWithAFreshOne) {
    ProximoNumero(10);
    TituloNoBanco(3, 10);  // written meanwhile by another station
    auto t = Titulo();
    ASSERT_TRUE(t->Incluir(0, "Contas a Receber"));
    EXPECT_EQ(t->NumeroDocumento, 11);
    EXPECT_EQ(Titulos(), (std::vector<std::string>{"3|10", "3|11"}));
    const auto auditoria = Auditoria();
    ASSERT_EQ(auditoria.size(), 2u);  // each attempt leaves its own
    EXPECT_NE(auditoria[0].find("Doc.10|"), std::string::npos);
    EXPECT_NE(auditoria[1].find("Doc.11|"), std::string::npos);
    // The failed attempt leaves an audit row but no link; only the number that was kept is linked.
    EXPECT_EQ(Consulta("SELECT fk_titulo_receber FROM tb_tipo_documento_titulo"), std::vector<std::string>{"11"});

    // A number of the caller's own that is taken is not tried again.
    caixas->ExpectMsgBox();
    EXPECT_FALSE(Titulo()->Incluir(10, "Contas a Receber"));
    EXPECT_EQ(caixas->LastBox().title, "Inclusão Contas a Receber");
    // Two rows from the insert above and one from this call, which shows a single attempt.
    EXPECT_EQ(Auditoria().size(), 3u);
}

// After an error PostgreSQL refuses further statements in a transaction until something is rolled
// back. The retry can therefore succeed here only if the failed attempt is undone by itself,
// leaving the caller's transaction open and the first audit row in place.
TEST_F(DuplicataReceber, InsideTheCallersTransactionARetriedInsertCommitsOrRollsBackWhole) {
    ProximoNumero(10);
    TituloNoBanco(3, 10);
    conexao->BeginTrans();
    ASSERT_TRUE(Titulo()->Incluir(0, "Contas a Receber"));
    conexao->CommitTrans();
    EXPECT_EQ(Titulos(), (std::vector<std::string>{"3|10", "3|11"}));
    EXPECT_EQ(Auditoria().size(), 2u);

    // Clears the first half's rows so that the counts after the rollback can be compared with
    // zero.
    Db().Exec("DELETE FROM log_senhas; DELETE FROM tb_tipo_documento_titulo; DELETE FROM duplicata_receber");
    ProximoNumero(20);
    TituloNoBanco(3, 20);
    conexao->BeginTrans();
    ASSERT_TRUE(Titulo()->Incluir(0, "Contas a Receber"));
    conexao->RollbackTrans();
    // Title 20 was planted before BeginTrans and stays. The title, the link and both audit rows
    // written inside go, so none of them may be committed on its own while the caller has a
    // transaction open.
    EXPECT_EQ(Titulos(), std::vector<std::string>{"3|20"});
    EXPECT_EQ(Auditoria().size(), 0u);
    EXPECT_EQ(Linhas("tb_tipo_documento_titulo"), 0);
}

TEST_F(DuplicataReceber, ADataErrorIsNotTriedAgain) {
    auto longo = Titulo();
    longo->NomeDocumento = std::string(61, 'D');  // one more than the column holds
    caixas->ExpectMsgBox();
    EXPECT_FALSE(longo->Incluir(0, "Contas a Receber"));
    const auto caixa = caixas->LastBox();
    EXPECT_EQ(caixa.title, "Inclusão Contas a Receber");
    EXPECT_EQ(caixa.Icon(), dlg::vbCritical);
    // 22001 is the SQLSTATE for text too long for its column. A new number would not cure it, so
    // only one box and one audit row may appear.
    EXPECT_EQ(caixa.prompt.rfind("Erro na inclusão do registro\n[22001]", 0), 0u) << caixa.prompt;
    EXPECT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(Auditoria().size(), 1u);
    EXPECT_EQ(Linhas("duplicata_receber"), 0);

    // An invoice number that is no number fails before anything is written.
    auto semNota = Titulo();
    semNota->NumeroNf = "";
    caixas->ExpectMsgBox();
    EXPECT_FALSE(semNota->Incluir(0, "Contas a Receber"));
    EXPECT_EQ(caixas->LastBox().title, "Inclusão Contas a Receber");
    // Still the one row of the first half: the invoice number is converted before the audit row is
    // written.
    EXPECT_EQ(Auditoria().size(), 1u);
}

TEST_F(DuplicataReceber, ANumberThatCannotBeMadeFailsTheInsertInsteadOfUsingTheDefault) {
    LigaReplicacao(25);
    ProximoNumero(123456789);  // 25 then 123456789 passes a 32-bit integer
    caixas->ExpectMsgBox();
    // The joined number would be 25123456789, above the limit of 2147483647. Incluir has to tell
    // this failure from a valid number, because the default answer looks like any other title
    // number.
    EXPECT_FALSE(Titulo()->Incluir(0, "Contas a Receber"));
    EXPECT_EQ(caixas->LastBox().title, "Inclusão Contas a Receber");
    EXPECT_EQ(Linhas("duplicata_receber"), 0);  // never title 251
    // Numbering comes before the audit record, so a failure there leaves no trace of an attempt.
    EXPECT_EQ(Auditoria().size(), 0u);

    // The public numbering method answers the default after its plain box.
    ProximoNumero(123456789);
    caixas->ExpectMsgBox();
    // The default follows the same joining rule, 25 and 1 giving 251. The prefix is the store set
    // by LigaReplicacao, not the 3 passed as argument.
    EXPECT_EQ(cDuplicataReceber().ProximaSequencia(3), 251);
    EXPECT_EQ(caixas->LastBox().prompt.rfind("6 - ", 0), 0u) << caixas->LastBox().prompt;
}

// By the time the link fails, the title row has been written, so the whole unit has to be rolled
// back. Two dialogs come in turn: the input box of the link step, then the message box of Incluir.
TEST_F(DuplicataReceber, ALinkThatCannotBeWrittenUndoesTheWholeInsert) {
    LigaReplicacao(3);
    auto t = Titulo();
    t->TipoDocumento = 666;
    caixas->ExpectInputBox("");  // the handler's report of the link step
    caixas->ExpectMsgBox();
    EXPECT_FALSE(t->Incluir(0, "Contas a Receber"));
    // A failed link gives the bare text with no icon. A database error on the title itself adds
    // the SQLSTATE and the critical icon, as in the data error test.
    EXPECT_EQ(caixas->LastBox().prompt, "Erro na inclusão do registro");
    EXPECT_EQ(caixas->LastBox().Icon(), 0);
    EXPECT_EQ(Linhas("duplicata_receber"), 0);
    EXPECT_EQ(Linhas("tb_tipo_documento_titulo"), 0);
    EXPECT_EQ(Linhas("replicacao"), 0);
    EXPECT_EQ(Auditoria().size(), 1u);  // the record of the attempt stays
    // The inconsistency record must outlive the rollback, like the audit row. The two spaces in
    // the origin are part of the stored text.
    EXPECT_EQ(Valor("SELECT logi_empresa || '|' || logi_origem FROM loginconsistencia"),
              "3|cDuplicataReceber  - PersistirRelacaoAmarracao");
}

TEST_F(DuplicataReceber, ExcluirAndAlterarFollowTheirLinkRules) {
    LigaReplicacao(3);
    // Without a link row the title is still deleted.
    TituloNoBanco(3, 40);
    // Excluir takes the number first and the store second, while LocalizarCodigo and Alterar take
    // the store first. Both are plain integers, so swapped arguments would compile.
    ASSERT_TRUE(cDuplicataReceber().Excluir(40, 3, 5, "ANA", "Baixa", "123/1", "Maria", "1234,5", 2));
    EXPECT_EQ(Linhas("duplicata_receber"), 0);
    EXPECT_EQ(Auditoria(), std::vector<std::string>{
                               "2024-01-31|14:05:09|5|ANA|Exclusão do título a Receber: 123/1, Valor R$: 1.234,50 - "
                               "Maria Doc.40|Baixa|TELA PRINCIPAL|NF"});
    EXPECT_EQ(Descricoes("replicacao"),
              std::vector<std::string>{"DELETE FROM duplicata_receber WHERE empresa = 3 AND numero_do_documento = 40"});

    // A number that exists only under another store: nothing, no message.
    TituloNoBanco(5, 41);
    // The amount is no number, yet no box is announced: a title missing under store 3 ends the
    // call with false alone.
    EXPECT_FALSE(cDuplicataReceber().Excluir(41, 3, 5, "ANA", "Baixa", "1", "Maria", "vinte", 2));
    EXPECT_EQ(Titulos(), std::vector<std::string>{"5|41"});

    // Alterar of a title without a link row says so and changes nothing.
    TituloNoBanco(3, 42);
    auto t = Titulo();
    t->NumeroDocumento = 42;
    t->Saldo = rt::Currency::Parse("99");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(t->Alterar(3, 42, "Contas a Receber"));
    EXPECT_EQ(caixas->LastBox().prompt, "Não foi possível atualizar o registro!");
    // The saldo of 99 in the object must not reach the row when the link cannot be updated.
    EXPECT_EQ(Valor("SELECT saldo FROM duplicata_receber WHERE numero_do_documento = 42"), "10.0000");

    // With its link row the title and the link's kind change.
    Db().Exec("DELETE FROM replicacao; INSERT INTO tb_tipo_documento_titulo (fk_empresa, fk_tipo_documento_receber, "
              "fk_titulo_receber) VALUES (3, 1, 42)");
    ASSERT_TRUE(t->Alterar(3, 42, "Contas a Receber"));
    EXPECT_EQ(Valor("SELECT saldo || '|' || numero_da_nf FROM duplicata_receber WHERE numero_do_documento = 42"),
              "99.0000|55");
    // The link was planted with kind 1 and takes the object's kind 2.
    EXPECT_EQ(Valor("SELECT fk_tipo_documento_receber FROM tb_tipo_documento_titulo"), "2");
    EXPECT_EQ(Descricoes("replicacao").size(), 2u);
    EXPECT_NE(Auditoria().back().find("Alteração do título: 123/1, Valor R$: 99,00 - Maria d'Ajuda, Doc.42"),
              std::string::npos);

    // Deleting it removes the link row first.
    Db().Exec("DELETE FROM replicacao");
    ASSERT_TRUE(cDuplicataReceber().Excluir(42, 3, 5, "ANA", "Baixa", "123/1", "Maria", "99", 2));
    EXPECT_EQ(Linhas("tb_tipo_documento_titulo"), 0);
    // The order is checked as well as the texts. The link is matched by store and title, without
    // its kind.
    EXPECT_EQ(Descricoes("replicacao"),
              (std::vector<std::string>{" DELETE FROM tb_tipo_documento_titulo WHERE fk_empresa = 3 AND fk_titulo_receber = 42; ",
                                        "DELETE FROM duplicata_receber WHERE empresa = 3 AND numero_do_documento = 42"}));
}

TEST_F(DuplicataReceber, TheArchiveCopyIsTheGivenStoresTitleOnly) {
    TituloNoBanco(3, 70);
    testsupport::CopyStoreRows(Db(), "duplicata_receber", 3, 4);  // store 4's title 70
    cDuplicataReceber d;
    // The condition text alone fits title 70 of both stores; the second argument must narrow it to
    // store 3.
    EXPECT_TRUE(d.InsertExclusão("numero_do_documento = 70", 3));
    EXPECT_EQ(Consulta("SELECT empresa, numero_do_documento FROM duplicata_receber_exclusao"),
              std::vector<std::string>{"3|70"});
}

TEST_F(DuplicataReceber, ArchiveSyntheticUpdateAndRentalPointLink) {
    LigaReplicacao(3);
    cDuplicataReceber d;
    // With no title to copy the answer is false and nothing is queued for replication.
    EXPECT_FALSE(d.InsertExclusão("numero_do_documento = 70", 3));
    EXPECT_EQ(Linhas("replicacao"), 0);

    TituloNoBanco(3, 70);
    EXPECT_TRUE(d.InsertExclusão("numero_do_documento = 70", 3));
    EXPECT_EQ(Consulta("SELECT empresa, numero_do_documento, saldo FROM duplicata_receber_exclusao"),
              std::vector<std::string>{"3|70|10.0000"});

    // The first argument is the SET list as SQL text and the store is text too, so quoting is up
    // to the caller. The title is still there to be changed, since archiving copies without
    // removing.
    EXPECT_TRUE(d.AlterarSintetico("codigo_portador = 9, nome_portador = 'CAIXA'", "3", 70));
    EXPECT_EQ(Valor("SELECT codigo_portador || nome_portador FROM duplicata_receber"), "9CAIXA");
    EXPECT_FALSE(d.AlterarSintetico("codigo_portador = 9", "4", 70));

    int32_t ponto = 12;
    int16_t tipo = 1;
    std::string controle;
    EXPECT_TRUE(d.PersisteDadosFinanceiroPontoLocacao(3, 70, ponto, tipo, controle));
    // The control code goes in empty and comes back as "0", the same value that is stored in the
    // row.
    EXPECT_EQ(controle, "0");
    EXPECT_EQ(Consulta("SELECT pk_empresa, fk_financeiro, fk_pontolocacao, tipo_movimento, codigo_controle "
                       "FROM tb_financeiro_pontolocacao"),
              std::vector<std::string>{"3|70|12|1|0"});
}

// Both calls must turn the closed connection into a box and a false answer, with no exception
// reaching the caller. The insert is known by its title, the lookup by the error number that opens
// its text.
TEST_F(DuplicataReceber, WithTheConnectionClosedAWriteFailsWithItsBox) {
    conexao->FechaConexaoGeral();
    caixas->ExpectMsgBox();
    EXPECT_FALSE(Titulo()->Incluir(0, "Contas a Receber"));
    EXPECT_EQ(caixas->LastBox().title, "Inclusão Contas a Receber");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(cDuplicataReceber().LocalizarCodigo(3, 1));
    EXPECT_EQ(caixas->LastBox().prompt.rfind("91 - ", 0), 0u);
}

} // namespace
