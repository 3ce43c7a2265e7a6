/*
 * Runs the stock address mapper against a real database and checks three groups of operations: the
 * address records, the balance changes (withdrawal, insertion, transfer), and the comparison of
 * balances with movements followed by the rebalance. Helpers write addresses and balances directly
 * and turn results and tables into text to compare. A balance change must leave its adjustment,
 * movement and log entry together or nothing, so the failure test compares row counts and balances
 * before and after. Triggers play another workstation inserting at the same moment.
 */
#include "MapeadoresEstoqueFixture.h"

#include <mappers/estoque/cMapEnderecoEstoque.h>

#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPFiltrosEnderecoEstoque.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/produtos/cDPTransferenciaEndEstoque.h>
#include <domain/produtos/dtoEnderecoEstoqueProc.h>
#include <domain/resultados/cDPRetorno.h>

#include <dlg/Dialogs.h>

#include <memory>
#include <string>

namespace {

class EnderecoEstoqueTest : public MapeadoresEstoqueTest {
protected:
    // The tables of the addresses, their balances, adjustments and log.
    inline static const char* kTabelas[] = {"tb_endereco_estoque", "tb_endereco_estoque_saldo",
                                            "tb_acerto_endereco_estoque", "tb_movimento_endereco_estoque",
                                            "log_senhas"};
    void SetUp() override {
        MapeadoresEstoqueTest::SetUp();
        // The function is dropped in case an earlier run stopped before its own drop. CASCADE
        // takes its trigger too, which would otherwise add rows to the tests that insert addresses
        // or adjustments.
        Db().Exec("DELETE FROM tb_endereco_estoque; DELETE FROM tb_endereco_estoque_saldo; "
                  "DELETE FROM tb_acerto_endereco_estoque; DELETE FROM tb_movimento_endereco_estoque; "
                  "DELETE FROM movimento_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_entrada; "
                  "DELETE FROM movimento_nota_fiscal_devolvida; DELETE FROM movimento_orcamento; "
                  "DROP FUNCTION IF EXISTS outra_estacao() CASCADE");
    }

    // An address of company 3; its key.
    int32_t Endereco(const std::string& descricao, bool entrada = true, bool saida = true, bool outras = true) {
        return std::stoi(Valor("INSERT INTO tb_endereco_estoque (fk_empresa, descricao, permitir_entrada, "
                               "permitir_saida, permitir_outras) VALUES (3, " + Db().Literal(descricao) + ", " +
                               (entrada ? "true" : "false") + ", " + (saida ? "true" : "false") + ", " +
                               (outras ? "true" : "false") + ") RETURNING pk_endereco_estoque"));
    }
    // quantidade goes into the SQL unquoted, so it must be a number written as text.
    void Saldo(int32_t endereco, const std::string& produto, const std::string& quantidade) {
        Db().Exec("INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) "
                  "VALUES (3, " + std::to_string(endereco) + ", " + Db().Literal(produto) + ", " + quantidade + ")");
    }
    // "endereço:produto=quantidade" of every balance.
    std::string Saldos() {
        return Linhas("SELECT fk_endereco_estoque || ':' || fk_produto || '=' || quantidade FROM "
                      "tb_endereco_estoque_saldo ORDER BY fk_endereco_estoque, fk_produto");
    }
    // Row counts show inserted or deleted rows but not a changed quantity, so the tests that
    // expect no change compare this together with Saldos().
    std::string Contagem() {
        std::string r;
        for (const char* t : kTabelas) r += std::string(t) + "=" + std::to_string(Db().CountRows(t)) + " ";
        return r;
    }
    // A null result turns into "<nada>", so the comparison fails with a readable text and the test
    // does not crash.
    static std::string Resultado(const std::shared_ptr<cDPRetorno>& r) {
        return r ? (r->Resultado ? "True " : "False ") + r->Mensagem : "<nada>";
    }
    // PermitirSaida is left at its default; the create test expects it stored as false.
    static std::shared_ptr<cDPEnderecoEstoque> Novo(const std::string& descricao) {
        auto e = std::make_shared<cDPEnderecoEstoque>();
        e->DPEmpresa()->Codigo = 3;
        e->Descricao = descricao;
        e->PermitirEntrada = true;
        e->PermitirOutras = true;
        return e;
    }
};

// Takes one address through create, edit and delete. The trigger's WHEN clause keeps the row it
// inserts from firing it again; without it the insert would recurse without end. The apostrophe in
// the name checks that the text is quoted on its way into the SQL.
TEST_F(EnderecoEstoqueTest, CriaComAChaveDoProprioInsertEdicaoEExclusaoComAuditoria) {
    // Another workstation's address goes in right after ours, before the
    // commit: the highest key of the table is not ours.
    Db().Exec("CREATE FUNCTION outra_estacao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "INSERT INTO tb_endereco_estoque (fk_empresa, descricao) VALUES (3, 'Outra estação'); RETURN NULL; "
              "END $$; CREATE TRIGGER outra_estacao AFTER INSERT ON tb_endereco_estoque FOR EACH ROW WHEN "
              "(NEW.descricao <> 'Outra estação') EXECUTE FUNCTION outra_estacao()");
    // Read before the mapper exists and compared after its scope ends, so a level left changed by
    // the mapper shows.
    const int16_t nivel = Nivel();
    auto endereco = Novo("Prateleira d'água");
    {
        cMapEnderecoEstoque mapa;
        auto r = mapa.Criar(endereco);
        EXPECT_EQ(Resultado(r), "True Registro salvo com sucesso!");
        const std::string chave = Valor("SELECT pk_endereco_estoque FROM tb_endereco_estoque WHERE descricao = "
                                        "'Prateleira d''água'");
        // Right after the insert the highest key is the trigger's row, so a mapper that read the
        // maximum would report a wrong number here.
        EXPECT_EQ(std::to_string(r->CodigoRegistro), chave);
        EXPECT_EQ(Linhas("SELECT fk_empresa, permitir_entrada, permitir_saida, permitir_outras FROM "
                         "tb_endereco_estoque WHERE pk_endereco_estoque = " + chave),
                  "3,t,f,t");
        Db().Exec("DROP FUNCTION outra_estacao() CASCADE");

        // Create reports the new key in the result. The test copies it into the object, since edit
        // and delete find the row by it.
        endereco->Codigo = r->CodigoRegistro;
        endereco->Descricao = "Sala 2";
        endereco->PermitirSaida = true;
        r = mapa.Editar(endereco);
        EXPECT_EQ(Resultado(r), "True Registro salvo com sucesso!");
        EXPECT_EQ(r->CodigoRegistro, endereco->Codigo);
        auto lido = mapa.ObterRegistro(endereco->Codigo);
        ASSERT_TRUE(lido);
        EXPECT_EQ(lido->Descricao, "Sala 2");
        EXPECT_TRUE(lido->PermitirSaida && lido->PermitirEntrada && lido->PermitirOutras);
        EXPECT_EQ(lido->DPEmpresa()->Codigo, 3);

        // The balances of a deleted address stay.
        Saldo(endereco->Codigo, "P1", "4");
        r = mapa.Excluir(endereco);
        EXPECT_EQ(Resultado(r), "True Registro excluído com sucesso!");
        EXPECT_FALSE(mapa.ObterRegistro(endereco->Codigo));
        EXPECT_EQ(Saldos(), std::to_string(endereco->Codigo) + ":P1=4");
    }
    EXPECT_EQ(Nivel(), nivel);
    EXPECT_TRUE(caixas->Boxes().empty());
    // Sorted by text, not by time, so the edit comes first and the create last. The delete's
    // wording differs from the other two: two spaces after the colon and no "de" in the screen
    // name. The texts are compared to the letter.
    EXPECT_EQ(Linhas("SELECT historico || '/' || tela || '/' || codigo_usuario FROM log_senhas ORDER BY historico"),
              "Alteração - Cadastro endereço de estoque: Sala 2/Cadastro Endereço de estoque/5|"
              "Exclusão Endereço estoque:  " + std::to_string(endereco->Codigo) +
                  " - Sala 2/Cadastro Endereço estoque/5|"
                  "Inclusão - Cadastro endereço de estoque: Prateleira d'água/Cadastro Endereço de estoque/5");
}

// Breaks the record statement or the log insert of an operation and expects the address table and
// the log as they were. An edit whose own update fails is not among the cases.
TEST_F(EnderecoEstoqueTest, FalhaDoRegistroOuDaAuditoriaDesfazTudo) {
    struct Caso {
        const char* tabela;
        const char* evento;
        const char* operacao;
        const char* esperado;
    } casos[] = {
        {"tb_endereco_estoque", "INSERT", "Criar", "False Falha ao salvar o registro!"},
        {"log_senhas", "INSERT", "Criar", "False Falha ao inserir o log de senhas!"},
        {"log_senhas", "INSERT", "Editar", "False Falha ao inserir o log de senhas!"},
        {"tb_endereco_estoque", "DELETE", "Excluir", "False Falha na exclusão do registro!"},
        {"log_senhas", "INSERT", "Excluir", "False Falha ao inserir o log de senhas!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.operacao) + " " + caso.tabela);
        Db().Exec("DELETE FROM tb_endereco_estoque");
        // The single row to be protected. Create would add a row beside it, while edit and delete
        // work on the row itself, so one check of the whole table covers the three operations.
        const int32_t chave = Endereco("Depósito");
        auto endereco = Novo("Mudado");
        endereco->Codigo = chave;
        // The chosen statement fails on the chosen table until SemFalha(). The error opens an
        // input box, which gets an empty answer.
        Falha(caso.tabela, caso.evento);
        caixas->ExpectInputBox("");
        cMapEnderecoEstoque mapa;
        const std::string operacao = caso.operacao;
        auto r = operacao == "Criar" ? mapa.Criar(endereco) : operacao == "Editar" ? mapa.Editar(endereco)
                                                                                   : mapa.Excluir(endereco);
        // Lifted at once, since the next round starts by deleting from tb_endereco_estoque, the
        // table one case blocks for deletes.
        SemFalha();
        EXPECT_EQ(Resultado(r), caso.esperado);
        EXPECT_EQ(Linhas("SELECT pk_endereco_estoque, descricao FROM tb_endereco_estoque"),
                  std::to_string(chave) + ",Depósito");
        EXPECT_EQ(Db().CountRows("log_senhas"), 0);
    }
}

// Store 4's address, replicated here: not found from store 3, and a change or
// a delete naming its code as store 3's leaves it as it was (a change would
// have made it store 3's).
TEST_F(EnderecoEstoqueTest, OEnderecoDeOutraLojaNaoEAchadoAlteradoNemExcluido) {
    const int32_t codigo = Endereco("Da loja 4");
    Db().Exec("UPDATE tb_endereco_estoque SET fk_empresa = 4");
    // Started after the row is moved to company 4, so it records what the mapper does and not the
    // setup.
    testsupport::StoreChangeRecorder loja4(Db(), {"tb_endereco_estoque"}, kOutraLoja);
    cMapEnderecoEstoque mapa;
    int32_t lido = codigo;
    EXPECT_EQ(mapa.ObterRegistro(lido), nullptr);
    auto alheio = Novo("Tomado");
    alheio->Codigo = codigo;
    EXPECT_EQ(Resultado(mapa.Editar(alheio)), "False Falha ao salvar o registro!");
    // The answer of the delete is left unchecked; what counts is that the row and the recorder
    // show no change.
    mapa.Excluir(alheio);
    EXPECT_EQ(Linhas("SELECT fk_empresa, descricao FROM tb_endereco_estoque"), "4,Da loja 4");
    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
}

// A true argument demands the permission and a false one sets no condition: entry alone also
// returns "Ambos", which allows exit as well, and three false return the three addresses. With
// three true nothing matches, and an empty collection comes back, not null.
TEST_F(EnderecoEstoqueTest, EnderecosPorTipoDeMovimento) {
    const int32_t entrada = Endereco("Entrada", true, false, false);
    const int32_t ambos = Endereco("Ambos", true, true, false);
    const int32_t outras = Endereco("Outras", false, false, true);
    struct Caso {
        bool entrada, saida, outras;
        std::string esperado;
    } casos[] = {
        {true, false, false, std::to_string(entrada) + " " + std::to_string(ambos)},
        {true, true, false, std::to_string(ambos)},
        {false, false, true, std::to_string(outras)},
        {false, false, false, std::to_string(entrada) + " " + std::to_string(ambos) + " " + std::to_string(outras)},
        {true, true, true, ""},
    };
    cMapEnderecoEstoque mapa;
    for (auto& caso : casos) {
        auto colecao = mapa.ObterRegistrosPorTipoMovimento(caso.entrada, caso.saida, caso.outras);
        ASSERT_TRUE(colecao);
        std::string lidos;
        for (int i = 1; i <= colecao->Count(); ++i)
            lidos += (i > 1 ? " " : "") +
                     std::to_string(colecao->ItemAs<cDPEnderecoEstoque>(rt::Variant(std::to_string(i)))->Codigo);
        EXPECT_EQ(lidos, caso.esperado) << caso.entrada << caso.saida << caso.outras;
    }
}

// The codes hold the SQL wildcards _ and %. Compared as a pattern, "A_1" would also match "AB1"
// and bring in its 100.
TEST_F(EnderecoEstoqueTest, SaldosComparamOCodigoPorIgualdade) {
    const int32_t a = Endereco("A");
    const int32_t b = Endereco("B");
    Saldo(a, "A_1", "2");
    Saldo(b, "A_1", "3.5");
    Saldo(a, "AB1", "100");
    Saldo(a, "A%", "7");
    cMapEnderecoEstoque mapa;
    std::string codigo = "A_1";
    auto saldos = mapa.ObterSaldosEnderecoEstoque(codigo);
    ASSERT_TRUE(saldos);
    ASSERT_EQ(saldos->Count(), 2);
    auto primeiro = saldos->ItemAs<cDPSaldoEnderecoEstoque>(rt::Variant("1"));
    EXPECT_EQ(primeiro->CodigoEnderecoEstoque, a);
    EXPECT_EQ(primeiro->DescricaoEnderecoEstoque, "A");
    EXPECT_EQ(primeiro->CodigoProduto, "A_1");
    EXPECT_DOUBLE_EQ(primeiro->Saldo, 2);
    EXPECT_DOUBLE_EQ(saldos->ItemAs<cDPSaldoEnderecoEstoque>(rt::Variant("2"))->Saldo, 3.5);

    rt::Variant endereco(a);
    // Saldo is the balance at the address asked, 2; SaldoTotal adds the product's other address, 2
    // + 3.5 = 5.5.
    auto um = mapa.ObterSaldoEnderecoEstoque(codigo, endereco);
    ASSERT_TRUE(um);
    EXPECT_EQ(um->CodigoEnderecoEstoque, a);
    EXPECT_DOUBLE_EQ(um->Saldo, 2);
    EXPECT_DOUBLE_EQ(um->SaldoTotal, 5.5);
    EXPECT_DOUBLE_EQ(mapa.ObterSaldoTotalDosEnderecosEstoque(codigo), 5.5);

    // As a pattern "A%" would match the four balances, 112.5 in total; compared for equality it
    // gives 7.
    std::string porcento = "A%";
    EXPECT_DOUBLE_EQ(mapa.ObterSaldoTotalDosEnderecosEstoque(porcento), 7);
    std::string nenhum = "XYZ";
    // An unknown product gives an object with zeros, or an empty collection below, and not null.
    auto vazio = mapa.ObterSaldoEnderecoEstoque(nenhum, endereco);
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->CodigoEnderecoEstoque, 0);
    EXPECT_DOUBLE_EQ(vazio->Saldo, 0);
    EXPECT_DOUBLE_EQ(mapa.ObterSaldoTotalDosEnderecosEstoque(nenhum), 0);
    EXPECT_EQ(mapa.ObterSaldosEnderecoEstoque(nenhum)->Count(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(EnderecoEstoqueTest, ProdutosDaTelaDeSaldosFiltramPorPadraoEOrdenam) {
    // The insertion order 20, 10, 11 matches neither expected order. Product 10 has the lowest
    // code and gets the last description, 'Zinco', which sets the two orders apart.
    Produto("20", 20, "5");
    Produto("10", 10, "8");
    Produto("11", 11, "1");
    Db().Exec("UPDATE produto SET unidade = 'UN', descricao = 'Zinco' WHERE codigo = '10'; "
              "UPDATE produto SET codigo_grupo = '02' WHERE codigo = '11'");
    const int32_t a = Endereco("A");
    Saldo(a, "20", "1");
    Saldo(a, "10", "1");
    cMapEnderecoEstoque mapa;
    // An empty text or address 0 means no filter on that field.
    auto lista = [&](const std::string& grupo, int32_t endereco, const std::string& produto,
                     const std::string& ordem) {
        auto filtros = std::make_shared<cDPFiltrosEnderecoEstoque>();
        filtros->CodigoGrupoProduto = grupo;
        filtros->CodigoEnderecoEstoque = endereco;
        filtros->CodigoProduto = produto;
        filtros->TipoOrdenacao = ordem;
        auto colecao = mapa.ObterProdutos(filtros);
        std::string r;
        for (const auto& e : *colecao) {
            auto p = e.AsObject<cDPProduto>();
            r += (r.empty() ? "" : "|") + p->Codigo + "," + p->Descricao + "," + p->DPUnidade()->Unidade + "," +
                 rt::CStr(rt::Variant(p->DPEstoque()->Quantidade));
        }
        return r;
    };
    EXPECT_EQ(lista("", 0, "", "Código"), "10,Zinco,UN,8|11,Produto 11,,1|20,Produto 20,,5");
    EXPECT_EQ(lista("", 0, "", "Descrição"), "11,Produto 11,,1|20,Produto 20,,5|10,Zinco,UN,8");
    // Here the group and product filters are patterns, unlike the balance lookups: "0%" takes
    // groups 01 and 02. Product 11 drops out because it has no balance at address A.
    EXPECT_EQ(lista("0%", a, "", "Código"), "10,Zinco,UN,8|20,Produto 20,,5");
    EXPECT_EQ(lista("", 0, "1%", "Código"), "10,Zinco,UN,8|11,Produto 11,,1");
    EXPECT_EQ(lista("02", 0, "", "Código"), "11,Produto 11,,1");
}

// --- Balance changes ---

TEST_F(EnderecoEstoqueTest, RetiradaDeixaAcertoNegativoMovimentoTEAuditoria) {
    const int32_t a = Endereco("A");
    Saldo(a, "P1", "10");
    cMapEnderecoEstoque mapa;
    std::string produto = "P1";
    int32_t endereco = a;
    // A withdrawal carries its sign already: the amount is added, 10 + (-3) = 7.
    double quantidade = -3;
    EXPECT_EQ(Resultado(mapa.RetirarQuantidade(produto, endereco, quantidade)), "True Retirada realizada com sucesso!");
    EXPECT_EQ(Saldos(), std::to_string(a) + ":P1=7");
    const std::string acerto = Valor("SELECT pk_acerto_endereco_estoque FROM tb_acerto_endereco_estoque");
    EXPECT_EQ(Linhas("SELECT fk_empresa, fk_produto, fk_endereco_estoque, quantidade, data_hora IS NOT NULL FROM "
                     "tb_acerto_endereco_estoque"),
              "3,P1," + std::to_string(a) + ",-3,t");
    // The movement, of type T, points to the adjustment by its key; the comparison of balances and
    // movements takes the quantity from there.
    EXPECT_EQ(Linhas("SELECT fk_empresa, fk_produto, fk_endereco_estoque, tipo_movimentacao, "
                     "fk_acerto_endereco_estoque FROM tb_movimento_endereco_estoque"),
              "3,P1," + std::to_string(a) + ",T," + acerto);
    EXPECT_EQ(Linhas("SELECT historico || '/' || tela FROM log_senhas"),
              "Acerto de Endereço de Estoque: " + std::to_string(a) +
                  ",Produto: P1, Quantidade: -3/Consulta de Endereço de Estoque");
    EXPECT_EQ(Db().CountRows("replicacao"), 0);

    std::string outro = "P9";
    // A withdrawal does not create a missing balance. The adjustment count stays at 1, so the
    // refusal left nothing there.
    EXPECT_EQ(Resultado(mapa.RetirarQuantidade(outro, endereco, quantidade)),
              "False Ocorreu um erro na retirada: Saldo de endereço de estoque destino não encontrado!");
    EXPECT_EQ(Db().CountRows("tb_acerto_endereco_estoque"), 1);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The first call finds no balance and creates one with 4.5; the second adds 2 to it, giving 6.5 in
// one row.
TEST_F(EnderecoEstoqueTest, InsercaoCriaOSaldoQueFaltaESomaAoQueExiste) {
    const int32_t a = Endereco("A");
    cMapEnderecoEstoque mapa;
    std::string produto = "A_1";
    int32_t endereco = a;
    double quantidade = 4.5;
    EXPECT_EQ(Resultado(mapa.InserirSaldoEnderecoEstoque(produto, endereco, quantidade)),
              "True Inserção realizada com sucesso!");
    quantidade = 2;
    EXPECT_EQ(Resultado(mapa.InserirSaldoEnderecoEstoque(produto, endereco, quantidade)),
              "True Inserção realizada com sucesso!");
    EXPECT_EQ(Saldos(), std::to_string(a) + ":A_1=6.5");
    EXPECT_EQ(Linhas("SELECT fk_empresa FROM tb_endereco_estoque_saldo"), "3");
    // Each adjustment named by its own movement.
    EXPECT_EQ(Linhas("SELECT A.quantidade FROM tb_acerto_endereco_estoque A JOIN tb_movimento_endereco_estoque M "
                     "ON M.fk_acerto_endereco_estoque = A.pk_acerto_endereco_estoque ORDER BY 1"),
              "2|4.5");
}

// The trigger's adjustment gets a higher key than ours. If the mapper took the highest key for the
// movement, the join would return OUTRO,99 and not P1,1.
TEST_F(EnderecoEstoqueTest, AcertoNomeiaOProprioAcertoMesmoComOutraEstacaoInserindo) {
    // Another workstation's adjustment goes in right after ours.
    Db().Exec("CREATE FUNCTION outra_estacao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "INSERT INTO tb_acerto_endereco_estoque (fk_empresa, fk_produto, quantidade) VALUES (3, 'OUTRO', 99); "
              "RETURN NULL; END $$; CREATE TRIGGER outra_estacao AFTER INSERT ON tb_acerto_endereco_estoque FOR "
              "EACH ROW WHEN (NEW.fk_produto <> 'OUTRO') EXECUTE FUNCTION outra_estacao()");
    const int32_t a = Endereco("A");
    Saldo(a, "P1", "1");
    std::string produto = "P1";
    int32_t endereco = a;
    double quantidade = 1;
    EXPECT_TRUE(cMapEnderecoEstoque().InserirSaldoEnderecoEstoque(produto, endereco, quantidade)->Resultado);
    EXPECT_EQ(Linhas("SELECT A.fk_produto, A.quantidade FROM tb_movimento_endereco_estoque M JOIN "
                     "tb_acerto_endereco_estoque A ON A.pk_acerto_endereco_estoque = M.fk_acerto_endereco_estoque"),
              "P1,1");
}

TEST_F(EnderecoEstoqueTest, TransferenciaCriaODestinoERecusaOrigemSemSaldo) {
    const int32_t a = Endereco("A");
    const int32_t b = Endereco("B");
    const int32_t c = Endereco("C");
    Saldo(a, "P1", "10");
    Saldo(b, "P1", "1");
    cMapEnderecoEstoque mapa;
    // The caller gives both signed amounts, the origin's negative and the destination's positive.
    auto transfere = [&](int32_t origem, int32_t destino, double quantidade) {
        auto t = std::make_shared<cDPTransferenciaEndEstoque>();
        t->CodigoProduto = "P1";
        t->CodigoOrigem = origem;
        t->CodigoDestino = destino;
        t->QtdAlteradaOrigem = -quantidade;
        t->QtdAlteradaDestino = quantidade;
        return Resultado(mapa.TransferirEnderecoEstoque(t));
    };
    EXPECT_EQ(transfere(a, b, 2), "True Transferência realizada com sucesso!");
    EXPECT_EQ(transfere(a, c, 3), "True Transferência realizada com sucesso!");
    // A: 10 - 2 - 3 = 5. B: 1 + 2 = 3. C had no balance and is created with 3.
    EXPECT_EQ(Saldos(), std::to_string(a) + ":P1=5|" + std::to_string(b) + ":P1=3|" + std::to_string(c) + ":P1=3");
    // Two transfers with two sides each: an adjustment, a movement and a log entry per side, four
    // of each.
    EXPECT_EQ(Db().CountRows("tb_acerto_endereco_estoque"), 4);
    EXPECT_EQ(Db().CountRows("tb_movimento_endereco_estoque"), 4);
    EXPECT_EQ(Db().CountRows("log_senhas"), 4);

    // A missing balance is created at the destination but refused at the origin. Nothing from the
    // destination side, A, may remain after the refusal.
    const int32_t d = Endereco("D");
    const std::string antes = Contagem() + Saldos();
    EXPECT_EQ(transfere(d, a, 1),
              "False Ocorreu um erro na transferência: Saldo de endereço de estoque origem não encontrado!");
    EXPECT_EQ(Contagem() + Saldos(), antes);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The adjustment, movement and log inserts are made to fail in turn, for the three operations. The
// text of the answer depends on the table that failed and not on the operation.
TEST_F(EnderecoEstoqueTest, FalhaNoMovimentoOuNaAuditoriaNaoDeixaNada) {
    struct Caso {
        const char* tabela;
        const char* esperado;
    } casos[] = {
        {"tb_acerto_endereco_estoque", "False Ocorreu um problema ao tentar acertar o Endereço de Estoque!"},
        {"tb_movimento_endereco_estoque",
         "False Ocorreu um problema ao tentar inserir a movimentação do Endereço de Estoque!"},
        {"log_senhas", "False Falha ao inserir o log de senhas!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tabela);
        Db().Exec("DELETE FROM tb_endereco_estoque; DELETE FROM tb_endereco_estoque_saldo");
        const int32_t a = Endereco("A");
        const int32_t b = Endereco("B");
        Saldo(a, "P1", "10");
        // Taken after the setup of the round. B has no balance, so a transfer that is not undone
        // would show as a new row as well as a lower quantity in A.
        const std::string antes = Contagem() + Saldos();
        cMapEnderecoEstoque mapa;
        std::string produto = "P1";
        int32_t endereco = a;
        double quantidade = -3;
        auto t = std::make_shared<cDPTransferenciaEndEstoque>();
        t->CodigoProduto = "P1";
        t->CodigoOrigem = a;
        t->CodigoDestino = b;
        t->QtdAlteradaOrigem = -1;
        t->QtdAlteradaDestino = 1;

        Falha(caso.tabela, "INSERT");
        caixas->ExpectInputBox("");
        EXPECT_EQ(Resultado(mapa.RetirarQuantidade(produto, endereco, quantidade)), caso.esperado);
        caixas->ExpectInputBox("");
        quantidade = 2;
        EXPECT_EQ(Resultado(mapa.InserirSaldoEnderecoEstoque(produto, endereco, quantidade)), caso.esperado);
        caixas->ExpectInputBox("");
        EXPECT_EQ(Resultado(mapa.TransferirEnderecoEstoque(t)), caso.esperado);
        SemFalha();
        EXPECT_EQ(Contagem() + Saldos(), antes);
    }
}

// --- Comparison and rebalance ---

TEST_F(EnderecoEstoqueTest, ComparacaoSomaOsMovimentosComSeuSinalEOrdenaOsCodigos) {
    // The codes mix numbers and letters to test the sort. The 20-digit one is above the largest
    // signed 64-bit integer, so an order through such a cast would fail.
    for (auto [codigo, sub] : {std::pair{"10", 10}, std::pair{"9", 9}, std::pair{"B7", 0}, std::pair{"A7", 0},
                               std::pair{"12345678901234567890", 1}})
        Produto(codigo, sub);
    const int32_t a = Endereco("A");
    const int32_t b = Endereco("B");
    for (const char* p : {"10", "9", "B7", "A7", "12345678901234567890"}) Saldo(a, p, "1");
    Saldo(b, "9", "0");
    // The source rows the movements will point to. Quantities in movimento_orcamento are
    // multiplied by fator_conversao: row 5 has 2 at factor 3 and counts 6. Rows 7 and 8 hold 100,
    // so they would stand out if types O and C were counted.
    Db().Exec("INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, quantidade) VALUES (1, 3, 1, 8); "
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, quantidade) VALUES (2, 3, 1, 3), "
              "(3, 3, 2, 1); "
              "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, quantidade) VALUES "
              "(4, 3, 1, 2); "
              "INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, quantidade, fator_conversao) "
              "VALUES (5, 3, 1, 2, 3), (6, 3, 1, 1, 1), (7, 3, 1, 100, 1), (8, 3, 1, 100, 1); "
              "INSERT INTO tb_acerto_endereco_estoque (fk_empresa, pk_acerto_endereco_estoque, quantidade) VALUES (3, "
              "9, 0.5)");
    // Ties a movement type to the column that points to its source row and to the signed amount
    // expected from it.
    struct Movimento {
        const char* tipo;
        const char* coluna;
        int origem;
        double sinal;  // the signed quantity the comparison counts
    } movimentos[] = {
        {"T", "fk_acerto_endereco_estoque", 9, 0.5},
        {"E", "fk_item_entrada", 1, 8},
        {"S", "fk_item_saida", 2, -3},
        {"DC", "fk_item_saida", 3, -1},
        {"DV", "fk_item_devolvida", 4, 2},
        {"V", "fk_item_orcamento", 5, -6},
        {"R", "fk_item_orcamento", 6, -1},
        {"O", "fk_item_orcamento", 7, 0},
        {"C", "fk_item_orcamento", 8, 0},
    };
    double esperado = 0;
    // The nine types go to five products at address A, so these products share one total: 0.5 + 8
    // - 3 - 1 + 2 - 6 - 1 = -0.5.
    for (const auto& m : movimentos) {
        for (const char* p : {"10", "9", "B7", "A7", "12345678901234567890"})
            Db().Exec(std::string("INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_produto, "
                                  "fk_endereco_estoque, tipo_movimentacao, ") +
                      m.coluna + ") VALUES (3, '" + p + "', " + std::to_string(a) + ", '" + m.tipo + "', " +
                      std::to_string(m.origem) + ")");
        esperado += m.sinal;
    }
    // Sale item 2 is used again for address B, which must give -3 there and not change A's total.
    Db().Exec("INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_produto, fk_endereco_estoque, "
              "tipo_movimentacao, fk_item_saida) VALUES (3, '9', " + std::to_string(b) + ", 'S', 2)");

    cMapEnderecoEstoque mapa;
    auto filtros = std::make_shared<cDPFiltrosEnderecoEstoque>();
    auto colecao = mapa.ObterComparacaoSaldoMovimento(filtros);
    ASSERT_TRUE(colecao);
    std::string ordem;
    for (const auto& e : *colecao) {
        auto l = e.AsObject<dtoEnderecoEstoqueProc>();
        ordem += l->ChaveColecao + " ";
    }
    const std::string sa = std::to_string(a), sb = std::to_string(b);
    // Numeric codes come first by value, 9 before 10, then the ones with letters; within a product
    // the addresses follow by key. An entry's key is "product:address".
    EXPECT_EQ(ordem, "9:" + sa + " 9:" + sb + " 10:" + sa + " 12345678901234567890:" + sa + " A7:" + sa + " B7:" +
                         sa + " ");
    auto dez = colecao->ItemAs<dtoEnderecoEstoqueProc>(rt::Variant("10:" + sa));
    EXPECT_EQ(dez->CodigoProduto, "10");
    EXPECT_EQ(dez->DescricaoProduto, "Produto 10");
    EXPECT_EQ(dez->NomeEnderecoEstoque, "A");
    EXPECT_DOUBLE_EQ(dez->QtdeSaldoEndereco, 1);
    EXPECT_DOUBLE_EQ(dez->QtdeMovimentoEndereco, esperado);
    // Movement minus balance: -0.5 - 1 = -1.5.
    EXPECT_DOUBLE_EQ(dez->QtdeDiferencaSaldoMovimento, esperado - 1);
    EXPECT_DOUBLE_EQ(colecao->ItemAs<dtoEnderecoEstoqueProc>(rt::Variant("9:" + sb))->QtdeMovimentoEndereco, -3);

    filtros->CodigoProduto = "9";
    filtros->CodigoEnderecoEstoque = b;
    EXPECT_EQ(mapa.ObterComparacaoSaldoMovimento(filtros)->Count(), 1);
    // As a pattern "_" would match the code 9; no entry comes back, so it is compared as plain
    // text.
    filtros->CodigoProduto = "_";
    filtros->CodigoEnderecoEstoque = 0;
    EXPECT_EQ(mapa.ObterComparacaoSaldoMovimento(filtros)->Count(), 0);

    // Rebalanced, every difference is 0.
    EXPECT_EQ(Resultado(mapa.AtualizaApenasSaldoEnderecoEstoque(colecao)), "True Atualização realizada com sucesso!");
    // Cleared, since the "_" left from the check above would filter out every entry.
    filtros->CodigoProduto.clear();
    auto depois = mapa.ObterComparacaoSaldoMovimento(filtros);
    ASSERT_TRUE(depois);
    EXPECT_EQ(depois->Count(), colecao->Count());
    for (const auto& e : *depois)
        EXPECT_NEAR(e.AsObject<dtoEnderecoEstoqueProc>()->QtdeDiferencaSaldoMovimento, 0, 1e-9);
    // The one adjustment is the row the test inserted: a rebalance corrects balances without
    // leaving an adjustment or a log entry.
    EXPECT_EQ(Db().CountRows("tb_acerto_endereco_estoque"), 1);
    EXPECT_EQ(Db().CountRows("log_senhas"), 0);

    auto vazia = std::make_shared<rt::Collection>();
    EXPECT_EQ(Resultado(mapa.AtualizaApenasSaldoEnderecoEstoque(vazia)), "False Não há itens a serem atualizados!");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// P1 has a balance and comes first, P2 has none. The stop at P2 must undo P1 as well, so its
// balance reads 1 and not 1 + 5 = 6.
TEST_F(EnderecoEstoqueTest, RebalanceamentoSemOSaldoDesfazTudo) {
    const int32_t a = Endereco("A");
    Saldo(a, "P1", "1");
    auto colecao = std::make_shared<rt::Collection>();
    for (const char* p : {"P1", "P2"}) {
        auto l = std::make_shared<dtoEnderecoEstoqueProc>();
        l->CodigoProduto = p;
        l->CodigoEnderecoEstoque = a;
        l->QtdeSaldoEndereco = 1;  // as the comparison read it
        l->QtdeDiferencaSaldoMovimento = 5;
        colecao->Add(rt::Variant(rt::ObjectPtr(l)));
    }
    EXPECT_EQ(Resultado(cMapEnderecoEstoque().AtualizaApenasSaldoEnderecoEstoque(colecao)),
              "False Ocorreu um erro na Atualização: Saldo do endereço de estoque não encontrado!");
    EXPECT_EQ(Saldos(), std::to_string(a) + ":P1=1");
}

// One movement at A and none at B; the check looks at movements, as the test writes no balance.
TEST_F(EnderecoEstoqueTest, VerificaMovimentacaoDoEndereco) {
    const int32_t a = Endereco("A");
    const int32_t b = Endereco("B");
    Db().Exec("INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_produto, fk_endereco_estoque, "
              "tipo_movimentacao) VALUES (3, 'P1', " + std::to_string(a) + ", 'S')");
    cMapEnderecoEstoque mapa;
    EXPECT_TRUE(mapa.VerificaMovimentacao(a));
    EXPECT_FALSE(mapa.VerificaMovimentacao(b));
}

}  // namespace
