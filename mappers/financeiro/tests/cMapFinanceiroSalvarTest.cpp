// The save of titles: numbers, rows, audit rows, links, one transaction.

#include "MapeadoresTitulosFixture.h"

#include <mappers/financeiro/cMapFinanceiro.h>

#include <dlg/Dialogs.h>

#include <string>

namespace {

// Fixture for the tests below: a test builds titles with Receber and Pagar, saves them through
// Salva and then compares the tables by the text Linhas returns, columns joined by commas and rows
// by bars.
class SalvarTitulos : public MapeadoresTitulosTest {
protected:
    // Each call uses a new mapper, so what a second save knows of a title comes from the title
    // object itself. The flag goes in as the address of this by-value parameter, so anything
    // written to it ends with the call.
    bool Salva(const std::vector<std::shared_ptr<cDPFinanceiro>>& titulos, bool excluirGerados = false) {
        auto colecao = Colecao(titulos);
        cMapFinanceiro mapa;
        return mapa.Salvar(colecao, &excluirGerados);
    }
    // Nothing of a failed call stays: no title, audit, replication or link row.
    void NadaFicou() {
        // The counts cover whole tables, with no filter by title, so this holds only in a test
        // that has neither inserted rows of its own nor completed a save with titles before.
        EXPECT_EQ(Linhas("SELECT count(*) FROM duplicata_receber"), "0");
        EXPECT_EQ(Linhas("SELECT count(*) FROM contas_apagar"), "0");
        EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
        EXPECT_EQ(Linhas("SELECT count(*) FROM replicacao"), "0");
        EXPECT_EQ(Linhas("SELECT count(*) FROM tb_financeiro_pontolocacao"), "0");
        EXPECT_EQ(Linhas("SELECT count(*) FROM tb_titulo_gerado_baixa"), "0");
    }
};

// One numbering case: receber picks the table and its sequence, valor is the number the sequence
// gives next.
struct Numeracao {
    bool receber;
    bool replicacao;
    // Applied only when replicacao is true: the first case sets 5 with replication off and still
    // expects a plain 20.
    int32_t prefixo;
    int64_t valor;
    const char* esperado;  // "" when the number cannot be taken
};

class NumeroDoTitulo : public SalvarTitulos, public ::testing::WithParamInterface<Numeracao> {};

TEST_P(NumeroDoTitulo, PrefixoDaLojaNaFrenteDoValorDaSequencia) {
    const auto& p = GetParam();
    if (p.replicacao) LigaReplicacao(p.prefixo);
    ProximoDaSequencia(p.receber ? "duplicata_receber_numero_do_documento_seq" : "contas_apagar_sequencia_seq",
                       p.valor);
    auto titulo = p.receber ? Receber("001") : Pagar("NF-9");
    // An empty esperado selects the failure path: Salva must return false, report through a box
    // and leave no row.
    if (std::string(p.esperado).empty()) {
        caixas->ExpectInputBox("");  // the number procedure's report
        EXPECT_FALSE(Salva({titulo}));
        // Receivables and payables take their numbers in separate procedures, and the prompt must
        // name the right one, so a box raised by some other failure does not pass.
        EXPECT_NE(caixas->LastBox().prompt.find(p.receber ? "cMapFinanceiro - BuscaProximpoIDReceber"
                                                          : "cMapFinanceiro - BuscaProximpoIDPagar"),
                  std::string::npos);
        NadaFicou();
        return;
    }
    ASSERT_TRUE(Salva({titulo}));
    // The number must reach both the caller's object and the stored row, so both are compared with
    // the same text.
    EXPECT_EQ(std::to_string(titulo->IDFinanceiro), p.esperado);
    EXPECT_EQ(Linhas(p.receber ? "SELECT numero_do_documento FROM duplicata_receber"
                               : "SELECT sequencia FROM contas_apagar"),
              p.esperado);
}

// The prefix is joined as digits, not added: 12 and 7 give 127, not 19. Prefix 0 puts no digit in
// front, so 31 stays 31 even while replicating.
INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroDoTitulo,
    ::testing::Values(Numeracao{true, false, 5, 20, "20"}, Numeracao{true, true, 5, 20, "520"},
                      Numeracao{true, true, 12, 7, "127"}, Numeracao{false, true, 12, 7, "127"},
                      Numeracao{true, true, 0, 31, "31"},
                      // 255 and 10000000 give 25510000000, past 2147483647.
                      Numeracao{true, true, 255, 10000000, ""}, Numeracao{false, true, 255, 10000000, ""}));

TEST_F(SalvarTitulos, OSegundoDeTresFalhaENadaDaChamadaFica) {
    LigaReplicacao(0);
    // The trigger raises for bill 002 alone and returns NEW for the others, so title 001 is
    // already inserted when the failure comes and there is something to roll back.
    Db().Exec("CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.numero_da_duplicata = '002' THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER falha_injetada BEFORE INSERT ON duplicata_receber FOR EACH ROW "
              "EXECUTE FUNCTION falha_injetada()");
    auto primeiro = Receber("001");
    // Gives the first title a location link too, so the final check covers the link table and not
    // just the titles.
    primeiro->DPPontoLocacao()->Identificador = 7;
    auto segundo = Receber("002");
    auto terceiro = Receber("003");
    caixas->ExpectInputBox("");  // the database's error report
    EXPECT_FALSE(Salva({primeiro, segundo, terceiro}));
    EXPECT_NE(caixas->LastBox().prompt.find("falha injetada"), std::string::npos);
    EXPECT_GT(primeiro->IDFinanceiro, 0);  // kept, though rolled back
    // Still 0 because the save stopped at the second title and never numbered the third.
    EXPECT_EQ(terceiro->IDFinanceiro, 0);
    NadaFicou();
    // The failed save must also bring the transaction level back to where it was.
    EXPECT_EQ(Nivel(), 0);
}

// An empty collection counts as a success. Updating key 999, which no row has, makes the save fail
// for a receivable and for a payable alike.
TEST_F(SalvarTitulos, ColecaoVaziaEAlteracaoDeTituloInexistente) {
    EXPECT_TRUE(Salva({}));
    auto titulo = Receber("001");
    titulo->Alterar = true;
    titulo->IDFinanceiro = 999;
    EXPECT_FALSE(Salva({titulo}));
    auto pagar = Pagar("NF-1");
    pagar->Alterar = true;
    pagar->IDFinanceiro = 999;
    EXPECT_FALSE(Salva({pagar}));
    NadaFicou();
    // None of the three calls showed a box, so a caller learns of the missing title from the false
    // result.
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(SalvarTitulos, SemNivelDoChamadorTudoConfirmaEONivelVolta) {
    // Level 0 means no transaction is open around the call, so Salvar has to open and commit its
    // own.
    ASSERT_EQ(Nivel(), 0);
    auto a = Receber("001");
    a->DPPontoLocacao()->Identificador = 7;
    a->DPPontoLocacao()->TipoMovimento = 2;
    auto b = Receber("002");
    b->DPPontoLocacao()->Identificador = 8;
    auto c = Pagar("NF-3");
    ASSERT_TRUE(Salva({a, b, c}));
    EXPECT_EQ(Nivel(), 0);
    EXPECT_EQ(Linhas("SELECT numero_da_duplicata FROM duplicata_receber ORDER BY numero_da_duplicata"), "001|002");
    EXPECT_EQ(Linhas("SELECT fk_pontolocacao FROM tb_financeiro_pontolocacao ORDER BY 1"), "7|8");
    EXPECT_EQ(Linhas("SELECT count(*) FROM contas_apagar"), "1");
}

TEST_F(SalvarTitulos, LinhasGravadasEHistoricosDaAuditoria) {
    // Holds the clock at 14:07:09 on 2024-03-05 until the test ends, so the date and time columns
    // can be compared exactly.
    rt::ScopedClock relogio(rt::DateFromParts(2024, 3, 5, 14, 7, 9));
    auto r = Receber("001");
    auto p = Pagar("NF-9");
    ASSERT_TRUE(Salva({r, p}));
    // The keys come from the sequences, so the expected rows are built from what the save put in
    // the objects.
    const std::string nr = std::to_string(r->IDFinanceiro), np = std::to_string(p->IDFinanceiro);
    EXPECT_EQ(Linhas("SELECT empresa, tipo_de_documento, nome_do_documento, codigo_do_cliente, nome_do_cliente, "
                     "codigo_portador, nome_portador, data_do_vencimento::date, valor_do_vencimento, saldo, "
                     "numero_da_nf, vendedor, data_pgto_comissao, data::date, time FROM duplicata_receber"),
              "3,2,02-DUPLICATA,41,Maria d'Ávila,5,Caixa Loja,2024-03-10,100.0000,100.0000,1234,8,<NULL>,"
              "2024-03-05,14:07:09");
    EXPECT_EQ(Linhas("SELECT sequencia, numero_do_documento, codigo, nome, valor, valor_restante, numero_da_conta, "
                     "nome_conta, cod_custo, time FROM contas_apagar"),
              np + ",NF-9,77,Atacado Sul,250.5000,250.5000,21010001,Fornecedores,2,14:07:09");

    // The same objects are saved again as updates, and the key each one kept from its insert finds
    // the row.
    r->Alterar = true;
    r->Saldo = rt::Currency(40);
    p->Alterar = true;
    p->NumeroDuplicata = "NF-10";  // a payable update never writes the bill number
    p->ValorVencimento = rt::Currency::FromDouble(1234.5);
    ASSERT_TRUE(Salva({r, p}));
    EXPECT_EQ(Linhas("SELECT numero_do_documento, saldo FROM duplicata_receber"), nr + ",40.0000");
    // The bill number stays NF-9 while the value changes to 1234.5000. The audit text below is
    // made from the object and so does say NF-10.
    EXPECT_EQ(Linhas("SELECT sequencia, numero_do_documento, valor FROM contas_apagar"), np + ",NF-9,1234.5000");
    // Two saves of two titles leave four audit rows. The texts are compared exactly, down to the
    // decimal comma and the trailing space in the screen name of the payable insert.
    EXPECT_EQ(Linhas("SELECT historico, tela, codigo_usuario, observacoes FROM log_senhas ORDER BY historico"),
              "Alteração Contas Receber Maria d'Ávila- 001,Contas a Receber,5,TELA PRINCIPAL|"
              "Alteração do título a pagar NF-10 Valor R$: 1234,50 Atacado Sul Seq.: " + np + ",Contas a Pagar,5,"
              "TELA PRINCIPAL|"
              "Inclusão do título a pagar: NF-9 Valor R$: 250,50 Atacado Sul Seq.: " + np + ",Contas a Pagar ,5,"
              "TELA PRINCIPAL|"
              "Inserido Contas Receber Maria d'Ávila- 001,Contas a Receber,5,TELA PRINCIPAL");
}

TEST_F(SalvarTitulos, GeradoAutomaticamenteRemovidoNaMesmaTransacao) {
    // Only 900 may go: 901 has the same bill but is marked N instead of G, and 902 is marked G but
    // belongs to company 4.
    Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, codigo_do_cliente, data_do_vencimento, "
              "perdidos, tipo_de_documento, numero_da_duplicata) VALUES (3, 900, 41, '2024-03-10', 'G', 2, '001'), "
              "(3, 901, 41, '2024-03-10', 'N', 2, '001'), (4, 902, 41, '2024-03-10', 'G', 2, '001')");
    ASSERT_TRUE(Salva({Receber("001")}, true));
    // The filter from 900 up leaves out the title just saved, whose key comes from the sequence.
    EXPECT_EQ(Linhas("SELECT numero_do_documento FROM duplicata_receber WHERE numero_do_documento >= 900 ORDER BY 1"),
              "901|902");
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas WHERE tela LIKE 'Gerar%'"),
              "Excluido Financeiro Receber Maria d'Ávila- 001,Gerar Títulos Automático ");

    // Nothing generated matches: the save goes on and audits no removal.
    Db().Exec("DELETE FROM log_senhas");
    ASSERT_TRUE(Salva({Receber("005")}, true));
    EXPECT_EQ(Linhas("SELECT tela FROM log_senhas"), "Contas a Receber");
    // Without the flag the generated title stays.
    Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, codigo_do_cliente, data_do_vencimento, "
              "perdidos, tipo_de_documento, numero_da_duplicata) VALUES (3, 903, 41, '2024-03-10', 'G', 2, '007')");
    // Row 903 matches in company, client, bill and mark, so the false flag is all that keeps it.
    ASSERT_TRUE(Salva({Receber("007")}, false));
    EXPECT_EQ(Linhas("SELECT count(*) FROM duplicata_receber WHERE numero_do_documento = 903"), "1");
}

TEST_F(SalvarTitulos, PontoDeLocacaoETituloBaixado) {
    auto r = Receber("001");
    r->DPPontoLocacao()->Identificador = 7;
    r->DPPontoLocacao()->TipoMovimento = 3;
    ASSERT_TRUE(Salva({r}));
    const std::string nr = std::to_string(r->IDFinanceiro);
    r->Alterar = true;
    ASSERT_TRUE(Salva({r}));  // saved again: still one link
    EXPECT_EQ(Linhas("SELECT pk_empresa, fk_financeiro, fk_pontolocacao, tipo_movimento FROM "
                     "tb_financeiro_pontolocacao"),
              "3," + nr + ",7,3");
    // Identificador 0 on an update removes the link written before.
    r->DPPontoLocacao()->Identificador = 0;
    ASSERT_TRUE(Salva({r}));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_financeiro_pontolocacao"), "0");

    // Two payables in one save: the one without a TituloBaixado gets no row, the other links paid
    // title 812 to its own new key.
    auto semOrigem = Pagar("NF-1");
    auto gerado = Pagar("NF-2");
    gerado->TituloBaixado = 812;
    ASSERT_TRUE(Salva({semOrigem, gerado}));
    EXPECT_EQ(Linhas("SELECT fk_empresa, fk_titulo_pago, fk_titulo_pagar FROM tb_titulo_gerado_baixa"),
              "3,812," + std::to_string(gerado->IDFinanceiro));
}

}  // namespace
