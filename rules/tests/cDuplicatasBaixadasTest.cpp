// Settled receivables on a real database: the zero-amount refusal, the
// kind and payable links, deletes that fail part-way, and the titles a
// bearer transfer brought into a general cash entry.
#include "EntidadesFixture.h"

#include <rules/cDuplicatasBaixadas.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Locale.h>

#include <testsupport/TwoStores.h>

namespace {

// Checks cDuplicatasBaixadas by the rows left in the settled title table and in its two link
// tables, one for the document kind and one for the payable title. Incluir draws the title's
// number itself and writes the links with it; Alterar and Excluir then depend on those links or
// tolerate their absence, as each test shows. The last test follows a bearer transfer from a cash
// entry back to its settled titles. Expected boxes are announced to caixas before the call that
// raises them.
class DuplicatasBaixadas : public EntidadesTest {
protected:
    // NumeroDocumento is left for Incluir to fill, and NomeUsuario is left empty, which shows as
    // an empty field in the audit row. The paid amount differs from the amount due (480.25 against
    // 500), so a mix-up of the two would show in the results.
    static std::shared_ptr<cDuplicatasBaixadas> Baixa() {
        auto b = std::make_shared<cDuplicatasBaixadas>();
        b->Empresa = 3;
        b->TipoDocumento = 2;
        b->NumeroDuplicata = "77/2";
        b->NomeCliente = "José";
        b->ValorVencimento = rt::Currency::Parse("500");
        b->ValorPago = rt::Currency::Parse("480.25");
        b->DataPagamento = rt::DateSerial(2024, 1, 31);
        b->SeqDuplicataReceber = 40;
        b->Perdidos = "EC";
        b->CodigoUsuario = 5;
        return b;
    }
    rt::ScopedLocale brasil{rt::Locale::PtBR()};
};

TEST_F(DuplicatasBaixadas, AZeroAmountIsRefusedButItsNumberIsSpent) {
    auto b = Baixa();
    // A default Currency is zero, the one amount this test needs refused.
    b->ValorPago = rt::Currency();
    int32_t pago = 0;
    caixas->ExpectMsgBox();
    EXPECT_FALSE(b->Incluir("Transferência de Espécies", pago));
    EXPECT_EQ(caixas->LastBox().prompt,
              "Não foi possível inserir o título baixado pois o valor da baixa não pode ser 0!");
    EXPECT_EQ(caixas->LastBox().title, "Atenção");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);
    EXPECT_EQ(Linhas("duplicatas_baixadas"), 0);
    // The refusal comes before the audit step, so not even a record of the attempt is left. This
    // differs from a database error in cDuplicataReceber, where the record stays.
    EXPECT_EQ(Linhas("log_senhas"), 0);
    EXPECT_EQ(Valor("SELECT last_value FROM duplicatas_baixadas_numero_do_documento_seq"), "1");
}

TEST_F(DuplicatasBaixadas, IncluirWritesTheKindLinkAndThePayableLinkWhenAsked) {
    int32_t semPago = 0;
    auto primeira = Baixa();
    ASSERT_TRUE(primeira->Incluir("Transferência de Espécies", semPago));
    EXPECT_EQ(primeira->NumeroDocumento, 1);
    // A payable number of 0 means that no payable link is wanted.
    EXPECT_EQ(Linhas("tb_relacao_pagar_com_receber"), 0);

    int32_t pago = 75;
    auto segunda = Baixa();
    ASSERT_TRUE(segunda->Incluir("Transferência de Espécies", pago));
    // Store 3, the settled title's own new number 2 and the payable title 75 that was passed in.
    EXPECT_EQ(Consulta("SELECT fk_empresa, fk_titulo_recebido, fk_titulo_pago FROM tb_relacao_pagar_com_receber"),
              std::vector<std::string>{"3|2|75"});
    // Settled titles use the fk_titulo_recebido column of the shared link table; cDuplicataReceber
    // fills fk_titulo_receber instead.
    EXPECT_EQ(Consulta("SELECT fk_empresa, fk_tipo_documento_receber, fk_titulo_recebido FROM tb_tipo_documento_titulo "
                       "ORDER BY fk_titulo_recebido"),
              (std::vector<std::string>{"3|2|1", "3|2|2"}));
    EXPECT_EQ(Consulta("SELECT numero_do_documento, valor_pago, perdidos, seq_duplicata_receber FROM duplicatas_baixadas "
                       "ORDER BY 1"),
              (std::vector<std::string>{"1|480.2500|EC|40", "2|480.2500|EC|40"}));
    // The amount quoted is ValorPago, 480,25, not the amount due. The two bars after user 5
    // enclose the empty user name.
    EXPECT_EQ(Auditoria().back(), "2024-01-31|14:05:09|5||Inclusão do título recebido: 77/2, Valor R$: 480,25 - José, "
                                  "Doc.2|Transferência de Espécies|TELA PRINCIPAL|NF");

    cDuplicatasBaixadas lida;
    ASSERT_TRUE(lida.LocalizarCodigo(3, 2));
    EXPECT_EQ(lida.ValorPago, rt::Currency::Parse("480.25"));
    EXPECT_EQ(lida.NomeCliente, "José");
}

// Here the store comes first and the number second, the reverse of cDuplicataReceber's Excluir. A
// missing title also behaves differently: this class shows a message, the other answers false
// silently.
TEST_F(DuplicatasBaixadas, ExcluirFollowsItsLinkRulesAndAMissingTitleTakesNothingWithIt) {
    Db().Exec("INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, valor_pago) VALUES (3, 10, 5), (3, 11, 5)");
    // Without either link row the title goes.
    ASSERT_TRUE(cDuplicatasBaixadas().Excluir(3, 10, 5, "ANA", "Baixas", "1", "José", "5", 2));
    EXPECT_EQ(Consulta("SELECT numero_do_documento FROM duplicatas_baixadas"), std::vector<std::string>{"11"});
    EXPECT_NE(Auditoria().back().find("Exclusão do título recebido: 1, Valor R$: 5,00 - José, Doc.10"), std::string::npos);

    // With both links, by kind: both go with it.
    Db().Exec("INSERT INTO tb_tipo_documento_titulo (fk_empresa, fk_tipo_documento_receber, fk_titulo_recebido) "
              "VALUES (3, 2, 11); INSERT INTO tb_relacao_pagar_com_receber VALUES (3, 11, 75)");
    ASSERT_TRUE(cDuplicatasBaixadas().Excluir(3, 11, 5, "ANA", "Baixas", "1", "José", "5", 2));
    // The three counts are added so that one comparison proves all the tables empty; counts cannot
    // be negative, so none can hide another.
    EXPECT_EQ(Linhas("tb_tipo_documento_titulo") + Linhas("tb_relacao_pagar_com_receber") + Linhas("duplicatas_baixadas"), 0);

    // A title that is not there: its message, and the links it named stay.
    Db().Exec("INSERT INTO tb_tipo_documento_titulo (fk_empresa, fk_tipo_documento_receber, fk_titulo_recebido) "
              "VALUES (3, 2, 12); INSERT INTO tb_relacao_pagar_com_receber VALUES (3, 12, 75)");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(cDuplicatasBaixadas().Excluir(3, 12, 5, "ANA", "Baixas", "1", "José", "5", 2));
    EXPECT_EQ(caixas->LastBox().prompt, "Título Não Localizado para Exclusão!");
    EXPECT_EQ(caixas->LastBox().title, "Atenção");
    // The planted links match the call in store, number and kind, so they would be lost if their
    // deletion stood without that of the title. Links and title must go together or not at all.
    EXPECT_EQ(Linhas("tb_tipo_documento_titulo"), 1);
    EXPECT_EQ(Linhas("tb_relacao_pagar_com_receber"), 1);
}

TEST_F(DuplicatasBaixadas, AlterarWithoutItsLinkRowChangesNothing) {
    Db().Exec("INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, valor_pago) VALUES (3, 10, 5)");
    auto b = Baixa();
    b->NumeroDocumento = 10;
    caixas->ExpectMsgBox();
    // No link row exists yet, so the update has to fail as a whole and leave the planted amount of
    // 5.
    EXPECT_FALSE(b->Alterar(3, 10, "Baixas"));
    EXPECT_EQ(caixas->LastBox().prompt, "Não foi possível atualizar o registro!");
    EXPECT_EQ(Valor("SELECT valor_pago FROM duplicatas_baixadas"), "5.0000");

    // The link starts with kind 1 while Baixa() carries kind 2, so a changed kind proves that the
    // link was updated along with the title.
    Db().Exec("INSERT INTO tb_tipo_documento_titulo (fk_empresa, fk_tipo_documento_receber, fk_titulo_recebido) "
              "VALUES (3, 1, 10)");
    ASSERT_TRUE(b->Alterar(3, 10, "Baixas"));
    EXPECT_EQ(Valor("SELECT valor_pago FROM duplicatas_baixadas"), "480.2500");
    EXPECT_EQ(Valor("SELECT fk_tipo_documento_receber FROM tb_tipo_documento_titulo"), "2");
}

TEST_F(DuplicatasBaixadas, TheTitlesOfATransferIntoAGeneralCashEntry) {
    // Transfer 1 leads from entry 899 to entry 900 and lists the titles 40, 41 and 42. The settled
    // rows are numbered 140 to 142 and carry those values in seq_duplicata_receber, so a join on
    // the wrong number column would find nothing. Entry 901 gets no transfer.
    Db().Exec(
        "INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador) VALUES (3, 900), (3, 901);"
        "INSERT INTO tb_transferencia_portadores (pk_transferencia_portadores, fk_movimento_origem, fk_movimento_destino) "
        "VALUES (1, 899, 900);"
        "INSERT INTO tb_transferencia_portadores_titulos (fk_transferencia_portadores, fk_titulo) VALUES (1, 40), (1, 41), (1, 42);"
        "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, seq_duplicata_receber, valor_pago, nome_do_cliente, "
        "codigo_do_cliente, codigo_emitido, codigo_portador, valor_do_vencimento, saldo, valor_dos_juros, numero_nf, "
        "tipo_de_documento, vendedor, numero_movimento_caixa, codigo_fornecedor, descontados, codigo_usuario, "
        "liquidacao_titulos, desconto, codigo_conveniado, sequencia_nf, sequencia_dev, nome_emitido, nome_portador, "
        "numero_da_duplicata, banco, agencia, serie_nf, nome_documento, perdidos, observacoes, nome_fornecedor, nome_usuario, "
        "time, cgc_terceiro, nome_conveniado, numero_pedido, nosso_numero, comissao, conta_corrente) "
        "SELECT 3, 100 + t, t, 10, 'C' || t, 1, 1, 1, 10, 0, 0, 1, 2, 1, 1, 0, 0, 5, 0, 0, 0, 0, 0, '', '', '', '', '', '', "
        "'', 'EC', '', '', '', '', '', '', '', '', '', '' FROM generate_series(40, 42) t");
    // Store 4 numbers its own general cash entries from 900 too.
    testsupport::CopyStoreRows(Db(), "movimento_caixa_geral", 3, 4);
    // Both arguments are needed: after the copy above, entry 900 exists in stores 3 and 4, and
    // matching by number alone would fit both.
    int32_t empresa = 3;
    int32_t destino = 900;
    auto titulos = cDuplicatasBaixadas().LocalizarTitulosTransferenciaPortadores(empresa, destino);
    ASSERT_NE(titulos, nullptr);
    ASSERT_EQ(titulos->Count(), 3);
    std::vector<int32_t> numeros;
    // The collection is read by text keys, counted from "1", and each item is a
    // cDuplicatasBaixadas held in a Variant.
    for (const char* chave : {"1", "2", "3"})
        numeros.push_back(titulos->Item(rt::Variant(chave)).AsObject<cDuplicatasBaixadas>()->SeqDuplicataReceber);
    // Sorted before comparing, because the order of the titles in the collection is not part of
    // what is checked.
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(numeros, (std::vector<int32_t>{40, 41, 42}));

    destino = 901;
    // An entry without a transfer gives a null pointer, not an empty collection, so a caller must
    // test the result before asking for Count.
    EXPECT_EQ(cDuplicatasBaixadas().LocalizarTitulosTransferenciaPortadores(empresa, destino), nullptr);
}

} // namespace
