/*
 * Exercises the secondary-unit mapper, and briefly the unit-of-measure one, on a single product
 * with bar codes in two companies. Units are built in memory and stored with Inserir, which gives
 * them their codes; the tests then list, change or delete them and compare both the returned
 * objects and the table rows. Insertion order matters, because the expected codes 1, 2 and 3
 * follow it. The failure case makes the database itself refuse a delete, to show that the deletion
 * is undone as a whole.
 */
#include "MapeadoresProdutoFixture.h"

#include <mappers/produtos/cMapUnidadeSecundaria.h>

#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>

#include <com/Registry.h>

#include <testsupport/TwoStores.h>

namespace {

class UnidadeSecundariaTest : public MapeadoresProdutoTest {
protected:
    void SetUp() override {
        MapeadoresProdutoTest::SetUp();
        // Bar codes 789001 and 789002 belong to company 3, the one Leite() uses, and 789003 to
        // company 4. That split is what lets the listings below show filtering by company.
        Db().Exec("DELETE FROM tb_unidadesecundaria_codigobarras; DELETE FROM tb_unidade_secundaria; "
                  "DELETE FROM codigo_barras; DELETE FROM cadastro_unidades; DELETE FROM produto; "
                  "DELETE FROM log_senhas; "
                  "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'), "
                  "(2, 'Caixa', 'CX'), (3, 'Fardo', 'FD'); "
                  "INSERT INTO produto (codigo, descricao) VALUES ('0101', 'Leite'); "
                  "INSERT INTO codigo_barras (codigo, codigo_barras, empresa) VALUES ('0101', '789001', 3), "
                  "('0101', '789002', 3), ('0101', '789003', 4)");
    }
    // Main unit 1 is what the stored rows later show as fk_unidade, next to the secondary unit's
    // own code.
    static std::shared_ptr<cDPProduto> Leite() {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = "0101";
        p->Descricao = "Leite";
        p->Empresa = 3;
        p->DPUnidade()->Codigo = 1;
        return p;
    }
    // Codigo is left unset because Inserir fills it in; the factor of 12 reappears as 12.0000 in
    // the expected rows.
    static std::shared_ptr<cDPUnidadeSecundaria> Unidade(int32_t unidade, const char* sigla, const char* barras,
                                                          int16_t automatico) {
        auto s = std::make_shared<cDPUnidadeSecundaria>();
        s->DPUnidadeMedida()->Codigo = unidade;
        s->DPUnidadeMedida()->Unidade = sigla;
        s->DPCodigoBarras()->CodigoBarras = barras;
        s->Automatico = automatico;
        s->FatorConversao = rt::Currency::FromDouble(12);
        return s;
    }
    // Writes the units as code:symbol in collection order without sorting, so a comparison also
    // checks the order the mapper returned. Positions start at 1, and a null collection gives an
    // empty text.
    std::string Lista(const std::shared_ptr<rt::Collection>& c) {
        std::string r;
        for (int32_t i = 1; c && i <= c->Count(); ++i) {
            auto s = c->ItemAs<cDPUnidadeSecundaria>(rt::Variant(i));
            r += (i > 1 ? "," : "") + std::to_string(s->Codigo) + ":" + s->DPUnidadeMedida()->Unidade;
        }
        return r;
    }
    cMapUnidadeSecundaria mapa;
};

TEST_F(UnidadeSecundariaTest, InsercaoListagemPorSiglaEPorCodigoDeBarras) {
    auto produto = Leite();
    auto caixa = Unidade(2, "CX", "789001", 1);
    auto fardo = Unidade(3, "FD", "789002", 0);
    auto semCodigoNaEmpresa = Unidade(3, "FD", "789003", 0);  // its bar code is of company 4
    ASSERT_TRUE(mapa.Inserir(produto, caixa));
    ASSERT_TRUE(mapa.Inserir(produto, fardo));
    ASSERT_TRUE(mapa.Inserir(produto, semCodigoNaEmpresa));
    // Inserir writes the new code back into the object passed in, which later calls such as
    // Atualizar rely on to find the row.
    EXPECT_EQ(caixa->Codigo, 1);
    EXPECT_EQ(fardo->Codigo, 2);
    // The third unit is stored like the others even though its bar code is not the company's; only
    // the listing leaves it out.
    EXPECT_EQ(Linhas("SELECT pk_codigo, fk_unidade_secundaria, fk_unidade, fator_conversao, "
                     "unidade_tributavel_exportacao FROM tb_unidade_secundaria ORDER BY 1"),
              "1,2,1,12.0000,f|2,3,1,12.0000,f|3,3,1,12.0000,f");

    auto todas = std::make_shared<rt::Collection>();
    ASSERT_TRUE(mapa.ObtemUnidadeSecundaria(todas, produto));
    EXPECT_EQ(Lista(todas), "1:CX,2:FD");  // the unit without its bar code in the company is hidden
    auto soCaixas = std::make_shared<rt::Collection>();
    // Lower case on purpose: the symbol must match CX whatever its case.
    std::string sigla = "cx";
    rt::Currency preco = rt::Currency::FromDouble(3.5);
    ASSERT_TRUE(mapa.ObtemUnidadeSecundaria(soCaixas, produto, sigla, preco));
    EXPECT_EQ(Lista(soCaixas), "1:CX");
    // The price handed to the listing comes back on each unit found, here 3.5 on the only one.
    EXPECT_EQ(soCaixas->ItemAs<cDPUnidadeSecundaria>(rt::Variant("1"))->PrecoUnidadePrincipal, preco);

    struct Caso {
        const char* barras;
        const char* unidades;
    } casos[] = {{"789001", "1:CX"}, {"789002", ""}, {"", "1:CX,2:FD"}};  // 789002 is not automatic
    for (const auto& c : casos) {
        auto col = std::make_shared<rt::Collection>();
        std::string barras = c.barras;
        // The return value says whether anything was found: 789002 gives false and an empty list,
        // while an empty bar code does not filter and gives both units.
        EXPECT_EQ(mapa.obtenhaUSpeloCodBarras(col, produto, barras), *c.unidades != '\0') << c.barras;
        EXPECT_EQ(Lista(col), c.unidades) << c.barras;
    }

    int32_t dois = 2, zero = 0;
    EXPECT_EQ(mapa.ObtenhaUnidadeSecundariaEspecifica(dois)->DPCodigoBarras()->CodigoBarras, "789002");
    EXPECT_EQ(mapa.ObtenhaUnidadeSecundariaEspecifica(zero), nullptr);
    std::string codigo = "0101";
    // None of the three units was marked as taxable, so there is nothing to return; the update
    // test below covers the opposite case.
    EXPECT_EQ(mapa.ObtenhaUnidadeTributavel(codigo), nullptr);

    auto barras = std::make_shared<rt::Collection>();
    ASSERT_TRUE(mapa.obtemCodigoBarras(produto, barras));
    // The product's codes of its company: 789003 is company 4's.
    ASSERT_EQ(barras->Count(), 2);
    EXPECT_EQ(barras->ItemAs<cDPCodigoBarras>(rt::Variant("1"))->CodigoBarras +
                  barras->ItemAs<cDPCodigoBarras>(rt::Variant("2"))->CodigoBarras,
              "789001789002");
    auto outro = Leite();
    outro->Codigo = "9999";
    auto nenhum = std::make_shared<rt::Collection>();
    // A product without bar codes still counts as success with an empty collection, unlike
    // obtenhaUSpeloCodBarras, which returns false when it finds nothing.
    EXPECT_TRUE(mapa.obtemCodigoBarras(outro, nenhum));
    EXPECT_EQ(nenhum->Count(), 0);
}

// Store 4 links the same units to the same bar codes: each store's list
// is its own links, once.
TEST_F(UnidadeSecundariaTest, AsLigacoesSaoAsDaLoja) {
    auto produto = Leite();
    auto caixa = Unidade(2, "CX", "789001", 1);
    auto fardo = Unidade(3, "FD", "789002", 0);
    ASSERT_TRUE(mapa.Inserir(produto, caixa));
    ASSERT_TRUE(mapa.Inserir(produto, fardo));
    // The copies must come after the inserts, since the links of store 3 do not exist before them.
    // Afterwards each unit has two link rows, so a listing that ignored the store would show 1:CX
    // and 2:FD twice.
    testsupport::CopyStoreRows(Db(), "codigo_barras", 3, 4);
    testsupport::CopyStoreRows(Db(), "tb_unidadesecundaria_codigobarras", 3, 4);
    auto todas = std::make_shared<rt::Collection>();
    ASSERT_TRUE(mapa.ObtemUnidadeSecundaria(todas, produto));
    EXPECT_EQ(Lista(todas), "1:CX,2:FD");
    int32_t um = 1;
    EXPECT_EQ(mapa.ObtenhaUnidadeSecundariaEspecifica(um)->DPCodigoBarras()->CodigoBarras, "789001");
}

TEST_F(UnidadeSecundariaTest, CodigoAutomaticoDeUmaSoUnidadeDoProduto) {
    auto produto = Leite();
    auto caixa = Unidade(2, "CX", "789001", 1);
    ASSERT_TRUE(mapa.Inserir(produto, caixa));
    struct Caso {
        // With alterar true, codigo names the unit being changed, and its own hold on the bar code
        // does not count. So unit 1 may keep 789001, while unit 7 finds it taken.
        bool alterar;
        int32_t codigo;
        const char* barras;
        bool tomado;
    } casos[] = {
        {true, 1, "789001", false},   // the unit that holds it
        {false, 0, "789001", true},   // a new unit with it
        {true, 7, "789001", true},    // another unit changed to it
        {false, 0, "789002", false},
    };
    for (const auto& c : casos) {
        // The candidate is never inserted, so the unit stored above remains the only holder
        // through all the cases.
        auto s = Unidade(3, "FD", c.barras, 1);
        s->Codigo = c.codigo;
        bool alterar = c.alterar;
        EXPECT_EQ(mapa.verificaUnicidadeCodBarrasAutomatico(s, produto, alterar), c.tomado) << c.codigo << c.barras;
    }
}

TEST_F(UnidadeSecundariaTest, AlteracaoMarcaOProdutoEExclusaoEmUmaUnidade) {
    auto produto = Leite();
    auto caixa = Unidade(2, "CX", "789001", 1);
    ASSERT_TRUE(mapa.Inserir(produto, caixa));
    caixa->FatorConversao = rt::Currency::FromDouble(24);
    caixa->UnidadeTributavel = true;
    ASSERT_TRUE(mapa.Atualizar(produto, caixa));
    EXPECT_EQ(Linhas("SELECT fator_conversao, unidade_tributavel_exportacao FROM tb_unidade_secundaria"), "24.0000,t");
    EXPECT_EQ(Linhas("SELECT alterar FROM produto"), "S");
    // These two rows are the whole log, so the earlier Inserir added none. One update logs both
    // the unit and its product.
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas ORDER BY historico"),
              "Alteração no Cadastro de Unidade Secundária: 0101 - Leite Unidade: CX,Cadastro de Unidades Secundárias|"
              "Alteração no Cadastro do Produto: 0101 - Leite,Cadastro de Unidades Secundárias");
    std::string codigo = "0101";
    EXPECT_EQ(mapa.ObtenhaUnidadeTributavel(codigo)->Codigo, 1);

    // A fault between the two deletes leaves both rows.
    Db().Exec("CREATE FUNCTION falha_exclusao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "RAISE EXCEPTION 'falha de teste'; END $$; CREATE TRIGGER falha BEFORE DELETE ON tb_unidade_secundaria "
              "FOR EACH ROW EXECUTE FUNCTION falha_exclusao()");
    // The failing deletion is expected to open an input box, so its empty answer has to be queued
    // before the call.
    caixas->ExpectInputBox("");
    EXPECT_FALSE(mapa.ExcluirRegistro(produto, caixa));
    // Had the delete of the link row been kept on its own, this would read 1,0. Getting 1,1 shows
    // that both deletes stand or fall together.
    EXPECT_EQ(Linhas("SELECT (SELECT count(*) FROM tb_unidade_secundaria) || ',' || "
                     "(SELECT count(*) FROM tb_unidadesecundaria_codigobarras)"),
              "1,1");
    // The trigger goes first because PostgreSQL refuses to drop a function that a trigger still
    // uses. Both must be gone for the next deletion to succeed.
    Db().Exec("DROP TRIGGER falha ON tb_unidade_secundaria; DROP FUNCTION falha_exclusao()");
    ASSERT_TRUE(mapa.ExcluirRegistro(produto, caixa));
    EXPECT_EQ(Linhas("SELECT (SELECT count(*) FROM tb_unidade_secundaria) || ',' || "
                     "(SELECT count(*) FROM tb_unidadesecundaria_codigobarras)"),
              "0,0");

    // A unit that is gone is not changed.
    EXPECT_FALSE(mapa.Atualizar(produto, caixa));
}

TEST_F(UnidadeSecundariaTest, UnidadesDeMedidaPorCodigo) {
    cMapUnidadeMedida medidas;
    auto u = std::make_shared<cDPUnidadeMedida>();
    u->Codigo = 2;
    ASSERT_TRUE(medidas.RetornaDPUnidadeMedida(u));
    EXPECT_EQ(u->Unidade, "CX");
    auto zero = std::make_shared<cDPUnidadeMedida>();
    // Keeps the original pointer, so the check after the call shows that the refused lookup did
    // not put another object in its place.
    auto antes = zero;
    EXPECT_FALSE(medidas.RetornaDPUnidadeMedida(zero));  // no query for a code of 0
    EXPECT_EQ(zero, antes);
    auto pelaSecundaria = std::make_shared<cDPUnidadeMedida>();
    pelaSecundaria->Codigo = 3;
    // The same lookup reached through the secondary-unit mapper, which fills the object from its
    // code alone.
    ASSERT_TRUE(mapa.ObtenhaUnidadeMedida(pelaSecundaria));
    EXPECT_EQ(pelaSecundaria->Descricao, "Fardo");
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapUnidadeSecundaria>("Jarnel.cMapUnidadeSecundaria"));
}

}  // namespace
