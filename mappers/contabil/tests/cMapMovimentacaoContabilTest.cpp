/*
 * Saves journal entries through the mapper, finds them again by the movement they came from, and
 * checks the header, link, line and cost-centre tables directly. The fixture's builders only make
 * objects in memory; Insere hands them to the mapper, which fills in the entry's key. Reading,
 * changing and removing then go by origin number, kind and store, never by that key. Some tests
 * also open a transaction themselves, to show what the mapper does to its caller's work.
 */
#include <mappers/contabil/cMapMovimentacaoContabil.h>

#include <mappers/testing/MapeadoresCaixaTest.h>

#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/cDPMovimentoCC.h>
#include <domain/contabil/cDPMovimentoContabil.h>
#include <domain/contabil/cDPMovimentoContabilItem.h>
#include <domain/resultados/cDPRetorno.h>

#include <core/cGerentePersistencia.h>

#include <ado/Connection.h>

#include <gtest/gtest.h>

namespace {

// Lines and shares are put into their collections under the texts "1", "2" and so on. The
// numbering matters: a share stored under another key makes the save fail.
class Diario : public MapeadoresCaixaTest {
protected:
    // Movimentacao is the number of the originating movement, not the entry's own key, which stays
    // in Codigo and is set by the insert. The default history has an apostrophe so that each save
    // also tests the quoting.
    static std::shared_ptr<cDPMovimentoContabil> Entrada(ETipoMovimento tipo, int32_t origem,
                                                         const std::string& historico = "LANC. d'Ávila") {
        auto m = std::make_shared<cDPMovimentoContabil>();
        m->Data = "15/01/2024";
        m->Historico = historico;
        m->Movimentacao = origem;
        m->TipoMovimentacao = tipo;
        return m;
    }
    static std::shared_ptr<cDPMovimentoContabilItem> Linha(const std::string& conta, const std::string& dc,
                                                           double valor) {
        auto i = std::make_shared<cDPMovimentoContabilItem>();
        i->ContaContabil = std::make_shared<cDPContaContabil>();
        i->ContaContabil->NumeroConta = conta;
        i->DebitoCredito = dc;
        i->ValorMovimento = valor;
        return i;
    }
    static std::shared_ptr<cDPMovimentoCC> Cota(int32_t centro, double valor) {
        auto c = std::make_shared<cDPMovimentoCC>();
        c->CentroCusto = centro;
        c->ValorMovimento = valor;
        return c;
    }
    // The mapper takes its arguments by non-const reference, so the by-value parameters here let a
    // test pass temporaries and literals. The entry itself is shared, so the key set by the mapper
    // is seen in the caller's object. A null result and a refused save both come back as false.
    bool Insere(cMapMovimentacaoContabil& mapa, std::shared_ptr<cDPMovimentoContabil> m, int16_t empresa = 3) {
        auto r = mapa.InserirMovimentacaoContabil(m, empresa);
        return r && r->Resultado;
    }
};

// Each kind has its own code and its own origin column in the link table. The test writes one
// entry of each kind and reads it back through that pair.
TEST_F(Diario, AsSeteOrigensGravamEAchamPeloVinculo) {
    const struct {
        ETipoMovimento tipo;
        const char* codigo;
        const char* coluna;
    } origens[] = {
        {ETipoMovimento::Compras, "E", "sequencia_entrada"},
        {ETipoMovimento::Vendas, "S", "sequencia_saida"},
        {ETipoMovimento::DevolucaoVendas, "DV", "sequencia_devolucao"},
        {ETipoMovimento::Canceladas, "C", "sequencia_cancelamento"},
        {ETipoMovimento::CaixaDiario, "CD", "identificador_caixa_diario"},
        {ETipoMovimento::CaixaGeral, "CG", "identificador_caixa_geral"},
        {ETipoMovimento::NotaServico, "SV", "fk_nfse"},
    };
    cMapMovimentacaoContabil mapa;
    int32_t origem = 500;
    for (const auto& o : origens) {
        // Origins run from 501 to 507, all different, so a lookup cannot succeed by matching
        // another kind's number.
        ++origem;
        auto m = Entrada(o.tipo, origem);
        m->Itens->Add(rt::Variant(Linha("1110", "D", 12.5)), "1");
        ASSERT_TRUE(Insere(mapa, m)) << o.codigo;
        EXPECT_GT(m->Codigo, 0);
        EXPECT_EQ(Linhas("SELECT empresa, tipo_movimento, " + std::string(o.coluna) +
                         " FROM tb_movimento_fiscal_movimento_contabil WHERE fk_movimento_contabil = " +
                         std::to_string(m->Codigo)),
                  "3," + std::string(o.codigo) + "," + std::to_string(origem));
        // The reader wants non-const references, and the table of origins is const.
        auto tipo = o.tipo;
        int16_t empresa = 3;
        auto lido = mapa.ObterMovimentacaoContabil(origem, tipo, empresa);
        ASSERT_NE(lido, nullptr);
        EXPECT_EQ(lido->Codigo, m->Codigo) << o.codigo;
        EXPECT_EQ(lido->TipoMovimentacao, o.tipo);
        EXPECT_EQ(lido->Data, "15/01/2024");
        EXPECT_EQ(lido->Historico, "LANC. d'Ávila");  // the line has none: the header's
        ASSERT_EQ(lido->Itens->Count(), 1);
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_fiscal_movimento_contabil"), "7");
}

// Typed and imported entries go to the other stores under the store's
// prefixed key, as the closings' do: a plain key of this store's sequence
// may be one that another store's replayed entry already holds.
TEST_F(Diario, EntradaReplicaComAChaveDaLoja) {
    LigaReplicacao(3);
    // The next number, 20, becomes 320 under store 3's prefix.
    ProximoDaSequencia("tb_movimento_contabil_pk_movimento_contabil_seq", 20);
    Db().Exec("DELETE FROM replicacao");
    cMapMovimentacaoContabil mapa;
    auto m = Entrada(ETipoMovimento::CaixaGeral, 77);
    m->Itens->Add(rt::Variant(Linha("1110", "D", 12.5)), "1");
    ASSERT_TRUE(Insere(mapa, m));
    // The object must hold the prefixed key too, since the link and the lines refer to the header
    // by it.
    EXPECT_EQ(m->Codigo, 320);
    EXPECT_EQ(Linhas("SELECT pk_movimento_contabil FROM tb_movimento_contabil"), "320");
    // Each pattern expects the key as the first column and 320 as the first value, so the header,
    // its link and its line must all carry the same key in the queue, once each.
    for (const char* tabela : {"tb_movimento_contabil (pk_movimento_contabil", "tb_movimento_fiscal_movimento_contabil "
                                                                                 "(fk_movimento_contabil",
                               "tb_movimento_conta_contabil (fk_movimento_contabil"})
        EXPECT_EQ(Valor(std::string("SELECT count(*) FROM replicacao WHERE descricao LIKE 'INSERT INTO ") + tabela +
                        "%) VALUES (320, %'"),
                  "1")
            << tabela;
}

TEST_F(Diario, LancamentoManualSemVinculoEOrigemSemFormaRecusada) {
    cMapMovimentacaoContabil mapa;
    auto manual = Entrada(ETipoMovimento::CaixaGeral, 77);
    // The kind does have a link form and an origin is given; the flag alone keeps the link from
    // being written.
    manual->LancamentoManual = true;
    ASSERT_TRUE(Insere(mapa, manual));
    EXPECT_EQ(Db().CountRows("tb_movimento_contabil"), 1);
    EXPECT_EQ(Db().CountRows("tb_movimento_fiscal_movimento_contabil"), 0);
    int32_t origem = 77;
    ETipoMovimento tipo = ETipoMovimento::CaixaGeral;
    int16_t empresa = 3;
    // An entry that is not found comes back as an object with Codigo 0, not as null. Null is kept
    // for a read that failed, as below, so a caller has to tell the two apart.
    EXPECT_EQ(mapa.ObterMovimentacaoContabil(origem, tipo, empresa)->Codigo, 0);

    // A kind without a link form is saved only as a manual entry.
    EXPECT_FALSE(Insere(mapa, Entrada(ETipoMovimento::Inventario, 5)));
    tipo = ETipoMovimento::Inventario;
    // Reading by a kind without a link form raises and is reported in a box, while the save above
    // is just refused.
    caixas->ExpectInputBox("");
    EXPECT_EQ(mapa.ObterMovimentacaoContabil(origem, tipo, empresa), nullptr);
}

TEST_F(Diario, CotasDeCentroDeCustoCadaUmaComSeusValores) {
    cMapMovimentacaoContabil mapa;
    auto m = Entrada(ETipoMovimento::Vendas, 9);
    auto rateada = Linha("3110", "C", 100);
    // The shares of 60 and 40 add up to the line's 100.
    rateada->MovimentosCC->Add(rt::Variant(Cota(1, 60)), "1");
    rateada->MovimentosCC->Add(rt::Variant(Cota(2, 40)), "2");
    rateada->Historico = "não gravado";
    m->Itens->Add(rt::Variant(Linha("1110", "D", 100)), "1");
    m->Itens->Add(rt::Variant(rateada), "2");
    ASSERT_TRUE(Insere(mapa, m));
    // The join shows which line each share hangs from: both on 3110 and none on 1110, so the
    // shares were given the key of their own line and not that of the first.
    EXPECT_EQ(Linhas("SELECT L.fk_conta_contabil, C.fk_centro_custo, C.valor FROM tb_movimento_centro_custo C "
                     "JOIN tb_movimento_conta_contabil L ON L.pk_movimento_conta_contabil = "
                     "C.fk_movimento_conta_contabil ORDER BY C.fk_centro_custo"),
              "3110,1,60.0000|3110,2,40.0000");
    int32_t origem = 9;
    ETipoMovimento tipo = ETipoMovimento::Vendas;
    int16_t empresa = 3;
    auto lido = mapa.ObterMovimentacaoContabil(origem, tipo, empresa);
    ASSERT_EQ(lido->Itens->Count(), 2);
    // The lines come back keyed from "1" in the order they were saved, so "2" is the line with the
    // shares.
    EXPECT_EQ(lido->Itens->ItemAs<cDPMovimentoContabilItem>("2")->MovimentosCC->Count(), 2);
    // The history of a loaded entry is its first line's when that has one.
    Db().Exec("UPDATE tb_movimento_conta_contabil SET historico = 'DA LINHA'");
    // The header still holds its own text; the line's takes its place only in the object read.
    EXPECT_EQ(mapa.ObterMovimentacaoContabil(origem, tipo, empresa)->Historico, "DA LINHA");
}

TEST_F(Diario, CotasForaDaChaveFalhamEDesfazemATransacaoDoChamador) {
    cGerentePersistencia chamador;
    chamador.BeginTrans();
    // Stands for work the caller did before the save, in the same transaction. It has to disappear
    // with the entry.
    ASSERT_TRUE(chamador.InserirRecordset("saldo_caixa", "caixa, saldo, empresa", "9, 1, 3", 3, false));
    cMapMovimentacaoContabil mapa;
    auto m = Entrada(ETipoMovimento::CaixaGeral, 4);
    auto linha = Linha("1110", "D", 10);
    // The shares are looked up by number, so "A" is not found. By then the line is already in,
    // since a share needs its line's key, and there is something to undo.
    linha->MovimentosCC->Add(rt::Variant(Cota(1, 10)), "A");
    m->Itens->Add(rt::Variant(linha), "1");
    EXPECT_FALSE(Insere(mapa, m));
    // The transaction is over when the failed save returns. A caller that kept writing would do so
    // outside it, and its earlier row is already gone.
    EXPECT_FALSE(Publicado()->Connection()->InTransaction());
    EXPECT_EQ(Contagem({"saldo_caixa", "tb_movimento_contabil", "tb_movimento_conta_contabil",
                        "tb_movimento_fiscal_movimento_contabil", "tb_movimento_centro_custo"}),
              "saldo_caixa=0,tb_movimento_contabil=0,tb_movimento_conta_contabil=0,"
              "tb_movimento_fiscal_movimento_contabil=0,tb_movimento_centro_custo=0");
}

TEST_F(Diario, NaConexaoDasEntidadesEntraNaTransacaoDelas) {
    cMapMovimentacaoContabil mapa;
    auto conexao = entidades->ObterConexaoAtiva();
    // From here on the mapper writes on the entities' connection, so its rows follow the
    // transactions begun and ended through entidades.
    mapa.DefinirConexaoAtiva(conexao);
    entidades->BeginTrans();
    ASSERT_TRUE(Insere(mapa, Entrada(ETipoMovimento::CaixaGeral, 1)));
    // Db() looks from outside that transaction and sees committed rows only.
    EXPECT_EQ(Db().CountRows("tb_movimento_contabil"), 0);  // not committed yet
    entidades->RollbackTrans();
    EXPECT_EQ(Db().CountRows("tb_movimento_contabil"), 0);

    entidades->BeginTrans();
    ASSERT_TRUE(Insere(mapa, Entrada(ETipoMovimento::CaixaGeral, 2)));
    entidades->CommitTrans();
    // One link, that of origin 2; the one of origin 1 went with the rollback.
    EXPECT_EQ(Db().CountRows("tb_movimento_fiscal_movimento_contabil"), 1);

    // The shared connection stays everybody else's, and the mapper never
    // closes the one handed in.
    ASSERT_NE(Publicado(), nullptr);
    EXPECT_NE(Publicado()->Connection(), conexao);
    { cMapMovimentacaoContabil outro; outro.DefinirConexaoAtiva(conexao); }
    // The second mapper has been destroyed at the end of its block, and the connection it was
    // given is still open.
    EXPECT_EQ(conexao->State(), ado::adStateOpen);
}

TEST_F(Diario, ExcluiEAlteraPelaOrigem) {
    cMapMovimentacaoContabil mapa;
    int32_t origem = 31;
    ETipoMovimento tipo = ETipoMovimento::CaixaDiario;
    int16_t empresa = 3;
    // Removing an origin that has no entry counts as success, so a caller need not look for one
    // first.
    auto r = mapa.ExcluirMovimentacaoContabil(origem, tipo, empresa);  // none: removes nothing
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Resultado);

    auto m = Entrada(tipo, origem);
    auto linha = Linha("1110", "D", 10);
    linha->MovimentosCC->Add(rt::Variant(Cota(1, 10)), "1");
    m->Itens->Add(rt::Variant(linha), "1");
    ASSERT_TRUE(Insere(mapa, m));
    auto novo = Entrada(tipo, origem, "NOVO");
    // Changing replaces the whole entry. The new one has no lines, so the old line and its share
    // disappear and nothing is merged: a caller must pass every line it wants to keep.
    r = mapa.AlterarMovimentacaoContabil(novo, empresa);
    ASSERT_TRUE(r && r->Resultado);
    EXPECT_EQ(Linhas("SELECT historico FROM tb_movimento_contabil"), "NOVO");
    EXPECT_EQ(Contagem({"tb_movimento_conta_contabil", "tb_movimento_centro_custo"}),
              "tb_movimento_conta_contabil=0,tb_movimento_centro_custo=0");
}

// Store 4 numbers its purchases as store 3 does, and its entry of purchase
// 31 came first: store 3 reads, changes and removes its own entry only.
TEST_F(Diario, CadaLojaAchaAlteraEExcluiSoOSeuLancamentoDaOrigem) {
    cMapMovimentacaoContabil mapa;
    int32_t origem = 31;
    ETipoMovimento tipo = ETipoMovimento::Compras;
    for (int16_t loja : {4, 3}) {
        auto m = Entrada(tipo, origem, "COMPRA DA LOJA " + std::to_string(loja));
        // The amounts differ by store, 40 for store 4 and 30 for store 3, so the line left at the
        // end can be told apart.
        m->Itens->Add(rt::Variant(Linha("1110", "D", loja * 10.0)), "1");
        ASSERT_TRUE(Insere(mapa, m, loja));
    }
    // Created after both entries are saved and before store 3's are touched, so that any change it
    // reports comes from the steps below.
    testsupport::StoreChangeRecorder loja4(Db(), {"tb_movimento_fiscal_movimento_contabil", "tb_movimento_conta_contabil"},
                                           4);
    // The store is read from the link row, which ties each header to the company it belongs to.
    const std::string daLoja4 = "SELECT MC.historico FROM tb_movimento_contabil MC JOIN "
                                "tb_movimento_fiscal_movimento_contabil MF ON MF.fk_movimento_contabil = "
                                "MC.pk_movimento_contabil WHERE MF.empresa = ";
    int16_t empresa = 3;
    auto lido = mapa.ObterMovimentacaoContabil(origem, tipo, empresa);
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->Historico, "COMPRA DA LOJA 3");

    auto novo = Entrada(tipo, origem, "ALTERADA");
    novo->Itens->Add(rt::Variant(Linha("1110", "D", 1)), "1");
    auto r = mapa.AlterarMovimentacaoContabil(novo, empresa);
    ASSERT_TRUE(r && r->Resultado) << (r ? r->Mensagem : "");
    EXPECT_EQ(Linhas(daLoja4 + "3"), "ALTERADA");

    r = mapa.ExcluirMovimentacaoContabil(origem, tipo, empresa);
    ASSERT_TRUE(r && r->Resultado) << (r ? r->Mensagem : "");
    EXPECT_EQ(Linhas(daLoja4 + "3"), "");
    EXPECT_EQ(Linhas(daLoja4 + "4"), "COMPRA DA LOJA 4");
    EXPECT_EQ(Linhas("SELECT valor FROM tb_movimento_conta_contabil WHERE empresa = 4"), "40.0000");
    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
}

// The switch is the logged store's (3) own parameters row, or the row of
// the store named: store 4's row, which comes first, does not count.
TEST_F(Diario, UtilizacaoContabilPelaLinhaDaPropriaLoja) {
    cMapMovimentacaoContabil mapa;
    // With no parameters row at all the switch is off, and no error is raised.
    EXPECT_FALSE(mapa.VerificarUtilizacaoContabil());
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, controlar_contabil) VALUES (4, 1), (3, 0)");
    EXPECT_FALSE(mapa.VerificarUtilizacaoContabil());
    EXPECT_TRUE(mapa.UtilizaContabil(4));
    // Turns both switches round: store 4 goes from 1 to 0 and store 3 from 0 to 1. The same mapper
    // must give the new answers, so it cannot keep the ones it read before.
    Db().Exec("UPDATE dados_impressora SET controlar_contabil = 1 - controlar_contabil");
    EXPECT_TRUE(mapa.VerificarUtilizacaoContabil());
    EXPECT_FALSE(mapa.UtilizaContabil(4));
    EXPECT_FALSE(mapa.UtilizaContabil(9));  // no row
}

}  // namespace
