#include <mappers/caixa/cMapImportarMovimentoCaixa.h>

#include <mappers/configuracao/cMapParametrosMDB.h>
#include <mappers/testing/ConfiguracaoFilial.h>
#include <mappers/testing/MapeadoresCaixaTest.h>

#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/caixa/cDPMovimentoCaixaDiario.h>
#include <domain/contabil/cDPMovimentoContabil.h>
#include <domain/empresa/cDPEmpresas.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A branch store (its own database, store number 7) whose connection the
// workstation settings file holds under the branch's company code 9.
class ImportaFilial : public MapeadoresCaixaTest {
protected:
    void SetUp() override {
        MapeadoresCaixaTest::SetUp();
        filial = testsupport::TestDatabase::Create("filial", 7);
        Configura(filial->Host(), filial->Port(), filial->User(), filial->Password(), filial->BaseName(), "7");
        Db().Exec("INSERT INTO dados_impressora (fk_empresa, controlar_contabil) VALUES (3, 1)");
        filial->Exec(
            "INSERT INTO movimento_caixa_geral (codigo_empresa, nome_empresa, numero_identificador, data, caixa, "
            "codigo_banco, nome_banco, numero_do_movimento, numero_da_conta, credito_ou_debito, valor, especie, "
            "codigo_historico, complemento_historico, numero_da_duplicata, serie_nota) VALUES "
            "(9, 'Filial', 500, '2024-01-10', 1, 7, 'Cofre', 500, '1110', 'C', 100, 1, 1, 'RECEB. F1', 'F1', 'NF'), "
            "(9, 'Filial', 501, '2024-01-10', 1, 7, 'Cofre', 500, '1110', 'D', 5, 1, 1, 'DESC. RECEB. F1', 'F1', 'NF'), "
            "(9, 'Filial', 502, '2024-01-11', 1, 7, 'Cofre', 502, '1110', 'D', 40, 1, 2, 'PAGTO F2', 'F%2', 'NF'), "
            "(9, 'Filial', 503, '2024-02-11', 1, 7, 'Cofre', 503, '1110', 'D', 40, 1, 2, 'FORA', 'F3', 'NF')");
        const std::string k = *filial->QueryValue(
            "INSERT INTO tb_movimento_contabil (data_movimento, historico) VALUES ('2024-01-10', 'RECEB. F1') "
            "RETURNING pk_movimento_contabil");
        filial->Exec("INSERT INTO tb_movimento_fiscal_movimento_contabil (fk_movimento_contabil, empresa, "
                     "tipo_movimento, identificador_caixa_geral) VALUES (" + k + ", 9, 'CG', 500)");
        const std::string l = *filial->QueryValue(
            "INSERT INTO tb_movimento_conta_contabil (fk_movimento_contabil, fk_conta_contabil, empresa, "
            "tipo_movimento, valor) VALUES (" + k + ", '1110', 9, 'D', 100) RETURNING pk_movimento_conta_contabil");
        filial->Exec("INSERT INTO tb_movimento_conta_contabil (fk_movimento_contabil, fk_conta_contabil, empresa, "
                     "tipo_movimento, valor) VALUES (" + k + ", '4100', 9, 'C', 100); "
                     "INSERT INTO tb_movimento_centro_custo (fk_movimento_conta_contabil, fk_centro_custo, valor) "
                     "VALUES (" + l + ", 4, 100)");
    }

    void Configura(const std::string& ip, const std::string& porta, const std::string& usuario,
                   const std::string& senha, const std::string& banco, const std::string& loja) {
        configuracao_filial::Escreve(9, ip, porta, usuario, senha, banco, loja);
    }

    std::shared_ptr<rt::Collection> Consulta(const std::string& cd, const std::string& duplicata = {}) {
        auto f = std::make_shared<cDPFiltrosFluxoCaixaAnalitico>();
        f->Empresa = 9;
        f->DataInicial = rt::DateSerial(2024, 1, 1);
        f->DataFinal = rt::DateSerial(2024, 1, 31);
        f->CreditoOuDebito = cd;
        f->NumeroDuplicata = duplicata;
        return cMapImportarMovimentoCaixa().ConsultarMovimentoCaixaFilial(f);
    }

    std::unique_ptr<testsupport::TestDatabase> filial;
};

TEST_F(ImportaFilial, ConsultaPorTipoEDuplicataNaBaseDaFilial) {
    const struct {
        const char* cd;
        const char* duplicata;
        int linhas;
    } casos[] = {{"S", "", 3}, {"C", "", 1}, {"D", "", 2}, {"S", "F1", 2}, {"S", "%", 1}, {"S", "_", 0}};
    for (const auto& c : casos) {
        auto col = Consulta(c.cd, c.duplicata);
        ASSERT_NE(col, nullptr) << c.cd << c.duplicata;
        EXPECT_EQ(col->Count(), c.linhas) << c.cd << " " << c.duplicata;
    }
    auto col = Consulta("S");
    auto pagamento = col->ItemAs<cDPMovimentoCaixaDiario>("500");
    EXPECT_EQ(pagamento->NumeroMovimento, 500);
    ASSERT_EQ(pagamento->MovimentacoesContabil->Count(), 1);
    auto entrada = pagamento->MovimentacoesContabil->ItemAs<cDPMovimentoContabil>("1");
    EXPECT_EQ(entrada->TipoMovimentacao, ETipoMovimento::CaixaGeral);
    EXPECT_EQ(entrada->Itens->Count(), 2);
    EXPECT_EQ(Db().CountRows("movimento_caixa_geral"), 0);  // only read
}

TEST_F(ImportaFilial, ImportaComNumeroLocalDiarioEAuditoria) {
    auto col = Consulta("S");
    ASSERT_NE(col, nullptr);
    cMapImportarMovimentoCaixa m;
    ASSERT_TRUE(m.ImportarMovimentoCaixaFilial(col));
    EXPECT_EQ(Linhas("SELECT codigo_empresa, nome_empresa, numero_identificador = numero_do_movimento, valor, "
                     "complemento_historico FROM movimento_caixa_geral ORDER BY numero_identificador"),
              "3,Loja Três,t,100.0000,RECEB. F1|3,Loja Três,f,5.0000,DESC. RECEB. F1|3,Loja Três,t,40.0000,PAGTO F2");
    // The discount row stays with its payment under one local movement number.
    EXPECT_EQ(Valor("SELECT count(DISTINCT numero_do_movimento) FROM movimento_caixa_geral WHERE "
                    "numero_da_duplicata = 'F1'"),
              "1");
    const std::string local = Valor("SELECT numero_identificador FROM movimento_caixa_geral WHERE valor = 100");
    EXPECT_EQ(Linhas("SELECT tipo_movimento, identificador_caixa_geral, empresa FROM "
                     "tb_movimento_fiscal_movimento_contabil"),
              "CG," + local + ",3");
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_conta_contabil"), "2");
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_centro_custo"), "1");
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas ORDER BY ctid LIMIT 1"),
              "Import. Caixa filial: F1 - 10/01/2024 - C - 100,00,Importar mov. Caixa filial");

    // Imported again: nothing new, every movement audited again.
    ASSERT_TRUE(m.ImportarMovimentoCaixaFilial(col));
    EXPECT_EQ(Db().CountRows("movimento_caixa_geral"), 3);
    EXPECT_EQ(Db().CountRows("log_senhas"), 6);
    auto primeiro = col->ItemAs<cDPMovimentoCaixaDiario>("500");
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 3;
    EXPECT_TRUE(m.ExisteNoMovimentoCaixaLocal(primeiro, empresa));
}

// Two equal branch rows are two movements: the n-th of them at the branch is
// here once the store holds n equal rows, and goes in while it holds fewer,
// so a second import adds nothing, one already booked here is not booked
// twice, and the second alone still goes in beside the first booked.
TEST_F(ImportaFilial, LinhasIguaisDaFilialContamUmaAUma) {
    filial->Exec("INSERT INTO movimento_caixa_geral (codigo_empresa, nome_empresa, numero_identificador, data, caixa, "
                 "codigo_banco, nome_banco, numero_do_movimento, numero_da_conta, credito_ou_debito, valor, especie, "
                 "codigo_historico, complemento_historico, numero_da_duplicata, serie_nota) VALUES "
                 "(9, 'Filial', 510, '2024-01-15', 1, 7, 'Cofre', 510, '1110', 'C', 30, 1, 1, 'RECEB. F9', 'F9', 'NF'), "
                 "(9, 'Filial', 511, '2024-01-15', 1, 7, 'Cofre', 511, '1110', 'C', 30, 1, 1, 'RECEB. F9', 'F9', 'NF'), "
                 "(9, 'Filial', 512, '2024-01-15', 1, 7, 'Cofre', 512, '1110', 'C', 30, 1, 1, 'RECEB. F9', 'F9', 'NF')");
    struct Caso {
        const char* nome;
        int jaNaLoja;           // equal rows the store holds before
        const char* escolhidas;  // the equal branch rows chosen, by place
        const char* aqui;        // whether each of the three is here before ("t"/"f")
        int depois;             // equal rows in the store after each of two imports
    };
    for (const auto& c : {Caso{"duas iguais", 0, "12", "fff", 2}, Caso{"uma já lançada", 1, "123", "tff", 3},
                          Caso{"todas lançadas", 3, "12", "ttt", 3},
                          Caso{"só a segunda, com uma já lançada", 1, "2", "tff", 2}}) {
        SCOPED_TRACE(c.nome);
        Db().Exec("DELETE FROM movimento_caixa_geral; DELETE FROM log_senhas");
        for (int i = 0; i < c.jaNaLoja; ++i)
            Db().Exec("INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, numero_da_conta, "
                      "credito_ou_debito, valor, codigo_historico, numero_da_duplicata) VALUES (3, " +
                      std::to_string(900 + i) + ", '2024-01-15', '1110', 'C', 30, 1, 'F9')");
        auto todas = Consulta("S", "F9");
        ASSERT_NE(todas, nullptr);
        ASSERT_EQ(todas->Count(), 3);
        cMapImportarMovimentoCaixa m;
        auto empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        std::string aqui;
        for (int i = 1; i <= 3; ++i) {
            auto mov = todas->ItemAs<cDPMovimentoCaixaDiario>(rt::Variant(i));
            EXPECT_EQ(mov->OrdemEntreIguais, i);
            aqui += m.ExisteNoMovimentoCaixaLocal(mov, empresa) ? "t" : "f";
        }
        EXPECT_EQ(aqui, c.aqui);
        auto col = std::make_shared<rt::Collection>();
        for (const char* e = c.escolhidas; *e; ++e) col->Add(todas->Item(rt::Variant(*e - '0')));
        for (int vez = 1; vez <= 2; ++vez) {
            ASSERT_TRUE(m.ImportarMovimentoCaixaFilial(col)) << vez;
            EXPECT_EQ(Db().CountRows("movimento_caixa_geral"), c.depois) << vez;
        }
        EXPECT_EQ(Db().CountRows("log_senhas"), 2 * col->Count());  // every chosen row audited
    }
}

TEST_F(ImportaFilial, FalhaNoMeioOuColecaoVaziaNaoGravaNada) {
    auto col = Consulta("S");
    ASSERT_NE(col, nullptr);
    Db().Exec("CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.valor = 40 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER falha_injetada BEFORE INSERT ON movimento_caixa_geral FOR EACH ROW "
              "EXECUTE FUNCTION falha_injetada()");
    auto aceitas = std::make_shared<CaixasAceitas>();
    auto roteiro = std::make_unique<dlg::ScopedService>(aceitas);
    cMapImportarMovimentoCaixa m;
    EXPECT_FALSE(m.ImportarMovimentoCaixaFilial(col));
    roteiro.reset();
    EXPECT_FALSE(aceitas->textos.empty());
    SemFalha();
    EXPECT_EQ(Contagem({"movimento_caixa_geral", "tb_movimento_contabil", "tb_movimento_conta_contabil", "log_senhas"}),
              "movimento_caixa_geral=0,tb_movimento_contabil=0,tb_movimento_conta_contabil=0,log_senhas=0");
    auto vazia = std::make_shared<rt::Collection>();
    EXPECT_FALSE(m.ImportarMovimentoCaixaFilial(vazia));
}

TEST_F(ImportaFilial, FilialForaDoArOuConfiguracaoComSeparadores) {
    Configura(filial->Host(), "1", filial->User(), filial->Password(), filial->BaseName(), "7");
    {
        auto aceitas = std::make_shared<CaixasAceitas>();
        dlg::ScopedService roteiro(aceitas);
        EXPECT_EQ(Consulta("S"), nullptr);
        // Reported (a connection that fails is reported silently); the
        // password is shown nowhere.
        for (const auto& t : aceitas->textos) EXPECT_EQ(t.find("PWD="), std::string::npos) << t;
        // The branch that did not answer is named.
        ASSERT_FALSE(aceitas->textos.empty());
        EXPECT_EQ(aceitas->textos.front().rfind("Não foi possível conectar ao banco de dados da filial 9.\n", 0), 0u)
            << aceitas->textos.front();
    }
    EXPECT_EQ(Db().CountRows("movimento_caixa_geral"), 0);

    Configura("servidor;DATABASE=outra", "5432", "usu}rio", "s;e}nha", "loja", "7");
    const std::string texto = cMapImportarMovimentoCaixa().MontaStringConexao(9);
    EXPECT_NE(texto.find("SERVER={servidor;DATABASE=outra}"), std::string::npos) << texto;
    EXPECT_NE(texto.find("DATABASE=loja_007"), std::string::npos);
    EXPECT_NE(texto.find("UID={usu}}rio}"), std::string::npos) << texto;
    EXPECT_NE(texto.find("PWD={s;e}}nha}"), std::string::npos);
    // A company without settings gives empty pieces.
    EXPECT_NE(cMapImportarMovimentoCaixa().MontaStringConexao(4).find("SERVER=;"), std::string::npos);
}

} // namespace
