// The mass change and deletion of receivables and the deletion of one title.

#include "MapeadoresTitulosFixture.h"

#include <mappers/financeiro/cMapFinanceiro.h>

#include <domain/financeiro/dtoAlteraFinanceiro.h>

#include <dlg/Dialogs.h>

#include <string>

namespace {

// Runs the mass change, the mass deletion and the deletion of one title through cMapFinanceiro on
// a PostgreSQL database, then reads the tables back as text. Each test starts from the same three
// receivables, builds its request rows with Itens, calls the mapper and compares Titulos or Linhas
// with the expected rows. The failing cases make the database or a missing title stop a batch, and
// expect titles, links and the audit log as they were and the transaction level back at 0. Boxes
// that a call will raise are announced on caixas before that call.
class MassaTitulos : public MapeadoresTitulosTest {
protected:
    void SetUp() override {
        MapeadoresTitulosTest::SetUp();
        // Three receivables of the logged-in store 3; 11 and 13 have a
        // document-type link, 12 (saved as Salvar saves) has none; 11 has a
        // rental point.
        Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, "
                  "numero_da_duplicata, data_do_vencimento, data_prorrogado, valor_do_vencimento, saldo) VALUES "
                  "(3, 11, 2, 'A', '2024-03-01', '2024-03-05', 100, 60), (3, 12, 2, 'B', '2024-03-01', '2024-03-01', "
                  "100, 100), (3, 13, 2, 'C', '2024-03-01', '2024-03-01', 100, 100); "
                  "INSERT INTO tb_tipo_documento_titulo (fk_empresa, fk_tipo_documento_receber, fk_titulo_receber) "
                  "VALUES (3, 2, 11), (3, 2, 13); "
                  "INSERT INTO tb_financeiro_pontolocacao (pk_empresa, fk_financeiro, fk_pontolocacao, "
                  "tipo_movimento) VALUES (3, 11, 7, 1)");
    }
    // Every row asks for the same new values; only the number, the bill name and the values read
    // before differ. A number need not exist in the table: Itens({11, 99}) yields a row for a
    // title that is not stored. The rows are added without a key, so a test picks one by its
    // position, counted from 1.
    static std::shared_ptr<rt::Collection> Itens(std::initializer_list<int32_t> numeros) {
        auto c = std::make_shared<rt::Collection>();
        for (int32_t n : numeros) {
            auto i = std::make_shared<dtoAlteraFinanceiro>();
            i->Identificador = n;
            i->NumeroDuplicata = "N-" + std::to_string(n);
            i->TipoDocumento = 4;
            i->NomeDocumento = "04-BOLETO";
            i->Portador = 6;
            i->NomePortador = "Banco Itaparica";
            i->DataVencimento = rt::DateSerial(2024, 4, 15);
            i->ValorVencimento = rt::Currency(120);
            i->Saldo = rt::Currency(120);
            i->DataProrrogado = i->DataVencimento;
            // The apostrophe is deliberate input: the name ends up in the log text, and a literal
            // built without escaping it would end early.
            i->NomeCliente = "Maria d'Ávila";
            // As the search read the stored title.
            i->Empresa = 3;
            // These repeat what SetUp stored: 60 and 5 March for title 11, 100 and 1 March for the
            // others. A change to the seeded balances or extensions has to be made here too.
            i->SaldoLido = rt::Currency(n == 11 ? 60 : 100);
            i->DataProrrogadoLida = rt::DateSerial(2024, 3, n == 11 ? 5 : 1);
            c->Add(rt::Variant(rt::ObjectPtr(i)));
        }
        return c;
    }
    // Covers the columns a mass change writes, for the titles of all stores, ordered by number so
    // that two readings can be compared as plain text. Columns are joined by commas, rows by bars,
    // and a null reads <NULL>.
    std::string Titulos() {
        return Linhas("SELECT numero_do_documento, tipo_de_documento, numero_da_duplicata, codigo_portador, "
                      "data_do_vencimento::date, data_prorrogado::date, valor_do_vencimento, saldo FROM "
                      "duplicata_receber ORDER BY 1");
    }
};

TEST_F(MassaTitulos, AlteraValorSaldoEVencimentoComOuSemLigacaoDeTipo) {
    auto itens = Itens({11, 12});
    // 11 is partly paid (60 of 100) and extended: the row carries its own
    // balance and extension, which are written as they came.
    auto parcial = itens->ItemAs<dtoAlteraFinanceiro>(rt::Variant(int32_t{1}));
    parcial->Saldo = rt::Currency(60);
    parcial->DataProrrogado = rt::DateSerial(2024, 4, 20);
    cMapFinanceiro mapa;
    ASSERT_TRUE(mapa.alteraFinanceiroEmMassa(itens));
    // Title 12 keeps the defaults of Itens, so its balance becomes 120 and its extension equals
    // the due date. Title 13 was not in the request and stays as seeded, bearer still null.
    EXPECT_EQ(Titulos(), "11,4,N-11,6,2024-04-15,2024-04-20,120.0000,60.0000|"
                         "12,4,N-12,6,2024-04-15,2024-04-15,120.0000,120.0000|"
                         "13,2,C,<NULL>,2024-03-01,2024-03-01,100.0000,100.0000");
    // The link of 11 follows the title from type 2 to 4. Title 12 had no link and is given none,
    // yet its change succeeds.
    EXPECT_EQ(Linhas("SELECT fk_titulo_receber, fk_tipo_documento_receber FROM tb_tipo_documento_titulo ORDER BY 1"),
              "11,4|13,2");
    // One audit line is written per changed title. Both come from the same call, so they are
    // sorted by text rather than by time.
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas ORDER BY historico"),
              "Alteração em massa a Receber Maria d'Ávila - N-11,Altera Contas a Receber|"
              "Alteração em massa a Receber Maria d'Ávila - N-12,Altera Contas a Receber");
    // An empty list is a success with nothing to do, not an error, and raises no box.
    auto vazia = std::make_shared<rt::Collection>();
    EXPECT_TRUE(mapa.alteraFinanceiroEmMassa(vazia));
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Title 13 stands second of three, so a change to 11 made before the failure would show up in the
// comparison if it were not rolled back.
TEST_F(MassaTitulos, FalhaNoSegundoDeTresNadaMuda) {
    const std::string antes = Titulos();
    // The link update of the second title fails.
    Db().Exec("CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.fk_titulo_receber = 13 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER falha_injetada BEFORE UPDATE ON tb_tipo_documento_titulo FOR EACH ROW "
              "EXECUTE FUNCTION falha_injetada()");
    // The database error is expected to surface as an input box, whereas a title that has vanished
    // raises a message box.
    caixas->ExpectInputBox("");
    auto itens = Itens({11, 13, 12});
    cMapFinanceiro mapa;
    EXPECT_FALSE(mapa.alteraFinanceiroEmMassa(itens));
    SemFalha();
    EXPECT_EQ(Titulos(), antes);
    // The audit lines belong to the same transaction as the titles: none may survive for a change
    // that was undone.
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
    EXPECT_EQ(Nivel(), 0);
}

// The three steps share one state and depend on their order: the refused batch leaves all titles,
// the good one removes 11, and the failing one works on the remaining 12 and 13.
TEST_F(MassaTitulos, ExclusaoEmMassaEmUmaTransacao) {
    cMapFinanceiro mapa;
    // 99 was removed by another user since the search: nothing is deleted
    // and the deletion does not answer True over it.
    auto sumido = Itens({11, 99});
    caixas->ExpectMsgBox();
    EXPECT_FALSE(mapa.excluirTitulosEmMassa(sumido));
    EXPECT_EQ(caixas->LastBox().prompt, "O título de identificador 99 (Maria d'Ávila) foi excluído depois da "
                                        "pesquisa. Nenhum título foi excluído: pesquise novamente!");
    // Title 11 exists and comes first in the list, but it stays: one missing title refuses the
    // whole batch.
    EXPECT_EQ(Linhas("SELECT numero_do_documento FROM duplicata_receber ORDER BY 1"), "11|12|13");
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
    EXPECT_EQ(Nivel(), 0);

    auto itens = Itens({11});
    ASSERT_TRUE(mapa.excluirTitulosEmMassa(itens));
    EXPECT_EQ(Linhas("SELECT numero_do_documento FROM duplicata_receber ORDER BY 1"), "12|13");
    // The rental point and the type link of title 11 go with it, while the link of 13 is
    // untouched.
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_financeiro_pontolocacao"), "0");
    EXPECT_EQ(Linhas("SELECT fk_titulo_receber FROM tb_tipo_documento_titulo"), "13");
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas ORDER BY historico"),
              "Exclusão em massa a Receber Maria d'Ávila - N-11");
    EXPECT_EQ(Nivel(), 0);

    // Clears the line logged for title 11, so that the count of 0 below speaks of the failing call
    // alone.
    Db().Exec("DELETE FROM log_senhas");
    Falha("duplicata_receber", "DELETE");
    caixas->ExpectInputBox("");
    auto outros = Itens({12, 13});
    EXPECT_FALSE(mapa.excluirTitulosEmMassa(outros));
    SemFalha();
    EXPECT_EQ(Linhas("SELECT numero_do_documento FROM duplicata_receber ORDER BY 1"), "12|13");
    EXPECT_EQ(Linhas("SELECT fk_titulo_receber FROM tb_tipo_documento_titulo"), "13");
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
}

// Unlike the mass deletion, this one writes no audit line and keeps the document-type link. The
// title is found by store and number, so both have to be filled in.
TEST_F(MassaTitulos, ExcluirUmTituloSemAuditoria) {
    cMapFinanceiro mapa;
    auto receber = std::make_shared<cDPFinanceiro>();
    receber->Receber = true;
    receber->IDFinanceiro = 11;
    receber->DPEmpresa()->Codigo = 3;
    ASSERT_TRUE(mapa.ExcluirFinanceiro(receber));
    EXPECT_EQ(Linhas("SELECT numero_do_documento FROM duplicata_receber ORDER BY 1"), "12|13");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_financeiro_pontolocacao"), "0");
    // The document-type link stays: this deletion removes no other row.
    EXPECT_EQ(Linhas("SELECT fk_titulo_receber FROM tb_tipo_documento_titulo ORDER BY 1"), "11|13");
    auto pagar = std::make_shared<cDPFinanceiro>();
    pagar->DPEmpresa()->Codigo = 3;
    EXPECT_TRUE(mapa.ExcluirFinanceiro(pagar));  // number 0: nothing removed, still true
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
    EXPECT_EQ(Nivel(), 0);
}

}  // namespace
