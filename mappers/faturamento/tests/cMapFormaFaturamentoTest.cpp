#include <mappers/testing/MapeadoresTest.h>

#include <core/testing/OutraEstacao.h>

#include <mappers/faturamento/cMapFormaFaturamento.h>

#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/cDPContasPadrao.h>
#include <domain/faturamento/cDPFormaFaturamento.h>

#include <dlg/Dialogs.h>

namespace {

class FormaFaturamentoTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM forma_faturamento; DELETE FROM tb_forma_faturamento_conta; DELETE FROM plano_conta; "
                  "DELETE FROM condicao_pagamento; DELETE FROM movimento_cabecalho_nota_fiscal_saida; "
                  "DELETE FROM movimento_cabecalho_nota_fiscal_entrada; "
                  "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida;"
                  "INSERT INTO forma_faturamento (codigo, descricao, empresa, influencia_estoque, transito, padraopdv) "
                  "VALUES (1, 'VENDA', 3, 1, 0, 1), (2, 'COMPRA', 3, 1, 0, 0), (5, 'BONIFICACAO', 3, 0, 0, 0)");
        mapa_ = std::make_unique<cMapFormaFaturamento>();
    }
    void TearDown() override {
        mapa_.reset();
        MapeadoresTest::TearDown();
    }
    static std::shared_ptr<cDPContaContabil> Conta(std::string numero) {
        auto c = std::make_shared<cDPContaContabil>();
        c->NumeroConta = std::move(numero);
        return c;
    }
    std::shared_ptr<cDPFormaFaturamento> Nova(std::string descricao) {
        auto f = std::make_shared<cDPFormaFaturamento>();
        f->Descricao = std::move(descricao);
        f->Empresa = 3;
        f->EntradaSaida = "E";
        return f;
    }
    bool Salva(std::vector<std::shared_ptr<cDPFormaFaturamento>> formas, bool alterar = false) {
        auto col = std::make_shared<rt::Collection>();
        for (auto& f : formas) col->Add(rt::Variant(rt::ObjectPtr(f)));
        return mapa_->Salvar(col, alterar);
    }
    std::unique_ptr<cMapFormaFaturamento> mapa_;
};

// Only a purchase account: one "Compras" row; the code is the next one and
// the audit row names the form.
TEST_F(FormaFaturamentoTest, SoContaDeComprasUmaLinha) {
    auto f = Nova("DEVOLUCAO");
    f->Contas = std::make_shared<cDPContasPadrao>();
    f->Contas->ContaCompras = Conta("1.1.2");
    caixas->ExpectMsgBox();
    ASSERT_TRUE(Salva({f}));
    EXPECT_EQ(caixas->LastBox().prompt, "Dados Atualizados com sucesso!");
    EXPECT_EQ(f->Codigo, 6);
    EXPECT_EQ(Linhas("SELECT fk_conta, fk_forma_faturamento, empresa, tipo_conta FROM tb_forma_faturamento_conta"),
              "1.1.2,6,3,Compras");
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas"),
              "Inserido Forma Faturamento DEVOLUCAO,Cadastro Forma Faturamento");
    // Saved again as a change, the accounts are written anew.
    f->Contas->ContaVendaAVista = Conta("3.1");
    caixas->ExpectMsgBox();
    ASSERT_TRUE(Salva({f}, true));
    EXPECT_EQ(Linhas("SELECT tipo_conta FROM tb_forma_faturamento_conta ORDER BY tipo_conta"), "Compras|Vendas a Vista");
}

// A form without Contas fails its account step: the whole save, the forms
// before it included, is rolled back.
TEST_F(FormaFaturamentoTest, SemContasDesfazTudo) {
    auto a = Nova("A");
    a->Contas = std::make_shared<cDPContasPadrao>();
    auto b = Nova("B");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(Salva({a, b}));
    EXPECT_EQ(caixas->LastBox().prompt, "Inconsistência na atualização dos dados");
    EXPECT_EQ(Linhas("SELECT count(*) FROM forma_faturamento"), "3");
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
}

// Codes 1, 2, 0 and -1 are refused after the question; a form in use by
// any of the three headers or by a payment condition is not deleted; a free
// one goes with its accounts.
TEST_F(FormaFaturamentoTest, Exclusao) {
    std::string nome = "X";
    int32_t empresa = 3;
    for (int16_t codigo : {1, 2, 0, -1}) {
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        EXPECT_FALSE(mapa_->Excluir(codigo, empresa, nome));
        EXPECT_EQ(caixas->LastBox().prompt, "Registro não permitido para exclusão por ser padrão do sistema!");
    }
    const char* usos[] = {
        "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, tipo_do_documento) VALUES (3, 1, 5)",
        "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, tipo_do_documento) VALUES (3, 1, 5)",
        "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, tipo_do_documento) VALUES (3, 1, 5)",
        "INSERT INTO condicao_pagamento (codigo, empresa, vista_prazo) VALUES (9, 3, 5)",
    };
    int16_t cinco = 5;
    for (const char* uso : usos) {
        Db().Exec(uso);
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        EXPECT_FALSE(mapa_->Excluir(cinco, empresa, nome)) << uso;
        EXPECT_EQ(caixas->LastBox().prompt, "Registro com movimentação no sistema!");
        Db().Exec("DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_cabecalho_nota_fiscal_entrada; "
                  "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM condicao_pagamento");
    }
    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(mapa_->Excluir(cinco, empresa, nome));
    Db().Exec("INSERT INTO tb_forma_faturamento_conta VALUES ('1.1', 5, 3, 'Compras')");
    caixas->ExpectMsgBox(dlg::vbYes);
    nome = "BONIFICACAO";
    ASSERT_TRUE(mapa_->Excluir(cinco, empresa, nome));
    EXPECT_EQ(Linhas("SELECT count(*) FROM forma_faturamento WHERE codigo = 5"), "0");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_forma_faturamento_conta"), "0");
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas"), "Exclusão Forma Faturamento BONIFICACAO");
}

// Another workstation is storing an invoice of the form (its save reads the
// form FOR SHARE) and has not committed when the clerk deletes the form: the
// delete waits, then finds the invoice and keeps the form.
TEST_F(FormaFaturamentoTest, ExclusaoEsperaANotaQueRecebeAFormaEAMantem) {
    std::string nome = "BONIFICACAO";
    int32_t empresa = 3;
    int16_t cinco = 5;
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EXPECT_FALSE(outra_estacao::ComTransacaoAberta(
        Db().OdbcConnectionString(),
        {"SELECT 1 FROM forma_faturamento WHERE codigo = 5 FOR SHARE",
         "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, tipo_do_documento) VALUES (3, 1, 5)"},
        [&] { return mapa_->Excluir(cinco, empresa, nome); }));
    EXPECT_EQ(caixas->LastBox().prompt, "Registro com movimentação no sistema!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM forma_faturamento WHERE codigo = 5"), "1");
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
}

// Unchanged switches answer False without looking at movements; a changed
// switch of a used form is reported.
TEST_F(FormaFaturamentoTest, AlteracaoDasChaves) {
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, tipo_do_documento) VALUES (3, 1, 5)");
    int16_t empresa = 3, codigo = 5;
    uint8_t estoque = 0, transito = 0;
    EXPECT_FALSE(mapa_->VerificaAlteracao(empresa, codigo, estoque, transito));
    EXPECT_TRUE(caixas->Boxes().empty());
    estoque = 1;
    caixas->ExpectMsgBox();
    EXPECT_TRUE(mapa_->VerificaAlteracao(empresa, codigo, estoque, transito));
    EXPECT_EQ(caixas->LastBox().prompt, "Registro com movimentação no sistema!");
}

// The default accounts by form, or by the form behind a payment condition.
TEST_F(FormaFaturamentoTest, ContasPadraoPorFormaEPorCondicao) {
    Db().Exec("INSERT INTO plano_conta (conta, nome, conta_reduzida) VALUES ('1.1', 'ESTOQUE', 1), ('3.1', 'VENDAS', 2);"
              "INSERT INTO tb_forma_faturamento_conta VALUES ('1.1', 5, 3, 'Compras'), ('3.1', 2, 3, 'Vendas a Vista');"
              "INSERT INTO condicao_pagamento (codigo, empresa, vista_prazo) VALUES (9, 3, 2)");
    int16_t forma = 5;
    auto contas = mapa_->ObterContasPadrao(forma);
    ASSERT_TRUE(contas && contas->ContaCompras);
    EXPECT_EQ(contas->ContaCompras->NumeroConta, "1.1");
    EXPECT_FALSE(contas->ContaVendaAVista);
    int16_t nenhuma = 0;
    int32_t condicao = 9;
    auto daCondicao = mapa_->ObterContasPadrao(nenhuma, condicao);
    ASSERT_TRUE(daCondicao && daCondicao->ContaVendaAVista);
    EXPECT_EQ(daCondicao->ContaVendaAVista->NumeroConta, "3.1");
    auto ignorada = mapa_->ObterContasPadrao(forma, condicao);
    EXPECT_FALSE(ignorada->ContaVendaAVista);
}

TEST_F(FormaFaturamentoTest, LeiturasEPadraoPDV) {
    int32_t inexistente = 99;
    auto vazia = mapa_->ObterFormaFaturamento(inexistente);
    ASSERT_TRUE(vazia);
    EXPECT_EQ(vazia->Codigo, 0);
    EXPECT_FALSE(mapa_->VerificaSeJaExistePadraoPDVMarcado(1));
    EXPECT_TRUE(mapa_->VerificaSeJaExistePadraoPDVMarcado(5));
    int32_t cinco = 5;
    Db().Exec("UPDATE forma_faturamento SET transferencia_credito = '1', inativo = 1 WHERE codigo = 5");
    auto atualizador = mapa_->BuscaDadosFormaFaturamentoAtualizador(cinco);
    ASSERT_TRUE(atualizador);
    EXPECT_EQ(atualizador->TransferenciaCredito, "0");
    bool preenche = true;
    std::shared_ptr<rt::Collection> col;
    EXPECT_FALSE(mapa_->BuscaDadosFormaFaturamento(cinco, preenche, col));  // inactive
    auto f = std::make_shared<cDPFormaFaturamento>();
    f->Codigo = 5;
    ASSERT_TRUE(mapa_->PreencheDPFormaFaturamento(f));
    EXPECT_EQ(f->Descricao, "BONIFICACAO");
    EXPECT_EQ(f->TransferenciaCredito, "1");
}

}  // namespace
