// Payable titles on a real database: the caller's number or the sequence's,
// the whole-number invoice, a move to another number that finds no link,
// and the lookups by the caller's condition.
#include "EntidadesFixture.h"

#include <rules/cContasAPagar.h>
#include <rules/cContasPagas.h>

#include <core/testing/OutraEstacao.h>

#include <testsupport/TwoStores.h>

#include <rt/Locale.h>

namespace {

// Stores, changes, archives and deletes payable titles and compares the tables, the audit rows and
// the message boxes after each step. Tests start from one sample title of store 3, which names
// supplier 8, and vary a field or two. A stored title comes with a link row that ties its number
// to its document type, and several tests turn on whether that row is found. The last test runs
// the writes against a second connection that is deleting the supplier they name.
class ContasAPagar : public EntidadesTest {
protected:
    // The suppliers the titles name.
    void SetUp() override {
        EntidadesTest::SetUp();
        // Supplier 8 is the one the sample title names; 9 is there to be deleted under a waiting
        // write. The doubled quote is SQL's escape for one apostrophe.
        Db().Exec("DELETE FROM fornecedor; INSERT INTO fornecedor (codigo, razao_social) VALUES "
                  "(8, 'FORNECEDOR D''OESTE'), (9, 'OUTRO')");
    }
    // Gives a new, unsaved title at each call, so a test can change its copy freely. Sequencia is
    // left unset because Incluir fills it.
    static std::shared_ptr<cContasAPagar> Titulo() {
        auto t = std::make_shared<cContasAPagar>();
        t->Empresa = 3;
        t->NumeroDocumento = "NF 1234";
        t->codigo = 8;
        t->Nome = "Fornecedor d'Oeste";
        t->TipoDocumento = 4;
        t->DataVencimento = rt::DateSerial(2024, 3, 1);
        t->valor = rt::Currency::Parse("1500");
        t->ValorRestante = rt::Currency::Parse("1500");
        t->NumeroNf = 1234;
        t->Time = "14:05:09";
        t->TipoPessoa = 1;
        t->CodigoUsuario = 5;
        t->NomeUsuario = "ANA";
        return t;
    }
    // The audit text formats amounts by locale: 1500 has to read "1.500,00".
    rt::ScopedLocale brasil{rt::Locale::PtBR()};
};

TEST_F(ContasAPagar, IncluirTakesTheCallersNumberOrTheSequences) {
    auto novo = Titulo();
    // "0" asks for the next number of the sequence, and the number given is put back into the
    // object.
    ASSERT_TRUE(novo->Incluir("0", "Contas a Pagar"));
    EXPECT_EQ(novo->Sequencia, 1);
    auto proprio = Titulo();
    ASSERT_TRUE(proprio->Incluir("1200", "Contas a Pagar"));
    EXPECT_EQ(proprio->Sequencia, 1200);
    // The name stored is the title's own, in mixed case, and not the supplier's razao_social in
    // capitals.
    EXPECT_EQ(Consulta("SELECT sequencia, numero_nf, time, tipo_pessoa, nome FROM contas_apagar ORDER BY 1"),
              (std::vector<std::string>{"1|1234|14:05:09|1|Fornecedor d'Oeste", "1200|1234|14:05:09|1|Fornecedor d'Oeste"}));
    // Incluir writes one link row per title, holding the store, the document type and the title's
    // number.
    EXPECT_EQ(Consulta("SELECT fk_empresa, fk_tipo_documento_pagar, fk_titulo_pagar FROM tb_tipo_documento_titulo ORDER BY 3"),
              (std::vector<std::string>{"3|4|1", "3|4|1200"}));
    // The date is not the title's due date, which is 2024-03-01.
    EXPECT_EQ(Auditoria().front(), "2024-01-31|14:05:09|5|ANA|Inclusão do título a Pagar: NF 1234, Valor R$: 1.500,00 - "
                                   "Fornecedor d'Oeste, Seq.1|Contas a Pagar|TELA PRINCIPAL|NF");

    // A number that is no number writes nothing.
    caixas->ExpectMsgBox();
    EXPECT_FALSE(Titulo()->Incluir("doze", "Contas a Pagar"));
    EXPECT_EQ(caixas->LastBox().title, "Inclusão Contas a Pagar");
    // The two titles stored above, and below their two audit rows: the refused call added neither.
    EXPECT_EQ(Linhas("contas_apagar"), 2);
    EXPECT_EQ(Auditoria().size(), 2u);
}

TEST_F(ContasAPagar, AlterarLooksForTheLinkUnderTheNewNumberAndChangesNothingWithoutIt) {
    auto t = Titulo();
    ASSERT_TRUE(t->Incluir("0", "Contas a Pagar"));
    t->Sequencia = 9;  // a move to another number
    caixas->ExpectMsgBox();
    // The argument 1 is the number the title is stored under, while Sequencia holds the number
    // wanted. The link row exists under 1 only, so the search under 9 fails and the title keeps
    // its number.
    EXPECT_FALSE(t->Alterar(1, "Contas a Pagar"));
    EXPECT_EQ(caixas->LastBox().prompt, "Não foi possível atualizar o registro!");
    EXPECT_EQ(Consulta("SELECT sequencia FROM contas_apagar"), std::vector<std::string>{"1"});

    // With both numbers equal again the link is found and the new value is stored.
    t->Sequencia = 1;
    t->valor = rt::Currency::Parse("10");
    ASSERT_TRUE(t->Alterar(1, "Contas a Pagar"));
    EXPECT_EQ(Valor("SELECT valor FROM contas_apagar"), "10.0000");
}

TEST_F(ContasAPagar, TheArchiveCopyIsTheGivenStoresTitleOnly) {
    ASSERT_TRUE(Titulo()->Incluir("51", "Contas a Pagar"));
    testsupport::CopyStoreRows(Db(), "contas_apagar", 3, 4);  // store 4's title 51
    // The condition names only the number, which now exists in stores 3 and 4. The store argument
    // has to narrow it, or two rows would be archived.
    EXPECT_TRUE(cContasAPagar().InsertExclusão("sequencia = 51", 3));
    EXPECT_EQ(Consulta("SELECT empresa, sequencia FROM contas_apagar_exclusao"), std::vector<std::string>{"3|51"});
}

TEST_F(ContasAPagar, ExcluirWithoutALinkAndTheLookups) {
    for (auto [numero, nome] : {std::pair{"50", "A"}, {"51", "B"}}) {
        auto novo = Titulo();
        novo->Nome = nome;
        ASSERT_TRUE(novo->Incluir(numero, "Contas a Pagar"));
    }
    // Title 50 without its link row.
    Db().Exec("DELETE FROM tb_tipo_documento_titulo WHERE fk_titulo_pagar = 50");
    cContasAPagar t;
    // The condition may carry its own ORDER BY. Both titles match, and the first in that order,
    // 50, fills the object.
    ASSERT_TRUE(t.ExisteDocumento("empresa = 3 ORDER BY sequencia"));
    EXPECT_EQ(t.Sequencia, 50);
    // The same object is loaded again, so title 51's fields replace those of 50.
    ASSERT_TRUE(t.LocalizarCodigo(3, 51));
    EXPECT_EQ(t.Nome, "B");

    // A payable title can be deleted without its link row.
    ASSERT_TRUE(cContasAPagar().Excluir(50, 3, 5, "ANA", "Contas a Pagar", "NF 1", "A", "1", 4));
    // The audit text is built from the arguments: it shows 1,00 from the "1" passed in, although
    // the stored title was worth 1500.
    EXPECT_NE(Auditoria().back().find("Exclusão do título a Pagar: NF 1, Valor R$: 1,00 - A Seq: 50"), std::string::npos);
    caixas->ExpectMsgBox();
    EXPECT_FALSE(cContasAPagar().Excluir(50, 3, 5, "ANA", "Contas a Pagar", "NF 1", "A", "1", 4));
    EXPECT_EQ(caixas->LastBox().prompt, "Título Não Localizado para Exclusão!");

    // This copies the title without removing it, as the update of 51 below still finds it. The
    // archive holds 51 alone, so deleting 50 did not archive it.
    EXPECT_TRUE(t.InsertExclusão("sequencia = 51", 3));
    EXPECT_EQ(Consulta("SELECT sequencia, nome FROM contas_apagar_exclusao"), std::vector<std::string>{"51|B"});
    // The first argument is the text of the SET clause; the store is passed as text and the title
    // number as a number.
    EXPECT_TRUE(t.AlterarSintetico("valor_restante = 0", "3", 51));
    EXPECT_EQ(Valor("SELECT valor_restante FROM contas_apagar"), "0.0000");
}

// Another workstation is deleting supplier 9 (its row taken, no title
// found, deleted, not committed): a title stored or changed to name it
// waits, finds the supplier gone and is refused with its own words; the
// titles stay as they were.
TEST_F(ContasAPagar, ASupplierDeletedByAnotherWorkstationIsNotNamed) {
    struct Caso {
        const char* nome;
        std::function<bool()> grava;
        const char* caixa;
    };
    // Declared before the cases because the second one captures it by reference. It is still empty
    // when the array is built and is filled before any case runs.
    std::shared_ptr<cContasAPagar> guardado;
    const Caso casos[] = {
        {"inclusão a pagar",
         [] {
             auto t = Titulo();
             t->codigo = 9;
             return t->Incluir("0", "Contas a Pagar");
         },
         "Erro na inclusão do registro"},
        {"alteração a pagar",
         [&] {
             guardado->codigo = 9;
             return guardado->Alterar(1, "Contas a Pagar");
         },
         "Não foi possível atualizar o registro!"},
        {"inclusão paga",
         [] {
             cContasPagas pago;
             pago.Empresa = 3;
             pago.codigo = 9;
             pago.NumeroDocumento = "NF 9";
             pago.Data = rt::DateSerial(2024, 1, 31);
             pago.Hora = "9:05:03";
             return pago.Incluir("Contas Pagas");
         },
         "Erro na inclusão do registro"},
    };
    guardado = Titulo();
    ASSERT_TRUE(guardado->Incluir("1", "Contas a Pagar"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts the starting point back for each case: supplier 9 exists again if the previous
        // round removed it, title 1 is the only title and names supplier 8, and no paid title
        // remains.
        Db().Exec("INSERT INTO fornecedor (codigo, razao_social) VALUES (9, 'OUTRO') ON CONFLICT DO NOTHING; "
                  "DELETE FROM contas_apagar WHERE sequencia <> 1; UPDATE contas_apagar SET codigo = 8; "
                  "DELETE FROM contas_pagas");
        // The object in memory must agree with the row just reset, since the change case leaves 9
        // in it.
        guardado->codigo = 8;
        // Drops the boxes of the previous case, so the last box read below belongs to this one.
        caixas->Clear();
        caixas->ExpectMsgBox();
        // FOR UPDATE locks the supplier's row in the other transaction, and that lock is what the
        // write under test has to wait for.
        EXPECT_FALSE(outra_estacao::ComTransacaoAberta(Db().OdbcConnectionString(),
                                                       {"SELECT 1 FROM fornecedor WHERE codigo = 9 FOR UPDATE",
                                                        "DELETE FROM fornecedor WHERE codigo = 9"},
                                                       c.grava));
        const auto boxes = caixas->Boxes();
        // Calling back() on an empty list is undefined, so a missing box is compared as an empty
        // text and fails with a readable message.
        EXPECT_EQ(boxes.empty() ? std::string() : boxes.back().prompt, c.caixa);
        // One check serves both payable cases: a stored insert would add a second row, and a
        // stored change would show 1|9.
        EXPECT_EQ(Consulta("SELECT sequencia, codigo FROM contas_apagar"), std::vector<std::string>{"1|8"});
        EXPECT_EQ(Linhas("contas_pagas"), 0);
    }
}

} // namespace
