/*
 * Exercises cMapCNAE against the test database: the insert, update and delete, then the search by
 * field, criterion and text. Each test starts with tb_cnae_servico empty, and results are checked
 * either with SQL on the table or as one string of the codes found.
 */
#include <mappers/testing/MapeadoresTest.h>

#include <mappers/tributacao/cMapCNAE.h>

#include <domain/faturamento/cDPCNAE.h>

namespace {

class CNAETest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM tb_cnae_servico");
    }
    // Joins the codes found in key order "1", "2", ... A null answer becomes "<nada>", which keeps
    // a refused search apart from one that finds nothing and gives "".
    std::string Codigos(std::string campo, std::string criterio, std::string filtro) {
        cMapCNAE mapa;
        auto c = mapa.ObterRegistros(campo, criterio, filtro);
        if (!c) return "<nada>";
        std::string r;
        for (int32_t i = 1; i <= c->Count(); ++i)
            r += (r.empty() ? "" : ",") + c->ItemAs<cDPCNAE>(rt::Variant(std::to_string(i)))->CodigoCNAE;
        return r;
    }
};

TEST_F(CNAETest, EscritasSimples) {
    cMapCNAE mapa;
    auto c = std::make_shared<cDPCNAE>();
    c->CodigoCNAE = "6201501";
    c->Descricao = "Desenvolvimento de programas";
    EXPECT_TRUE(mapa.InserirRegistro(c));
    // The table holds just this row, so its key can be read without a filter; the update and the
    // delete below find the row by it.
    c->PKCodigo = std::stoi(Valor("SELECT pk_cnae_servico FROM tb_cnae_servico"));
    c->Descricao = "Desenvolvimento sob encomenda";
    EXPECT_TRUE(mapa.AlterarRegistro(c));
    EXPECT_EQ(Linhas("SELECT codigo_cnae, descricao_atividade FROM tb_cnae_servico"),
              "6201501,Desenvolvimento sob encomenda");
    // A key 100 higher matches no row, and an update that changes nothing must answer false.
    auto ausente = std::make_shared<cDPCNAE>(*c);
    ausente->PKCodigo += 100;
    EXPECT_FALSE(mapa.AlterarRegistro(ausente));
    int32_t chave = c->PKCodigo;
    EXPECT_TRUE(mapa.ExcluirRegistro(chave));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cnae_servico"), "0");
    // None of the three writes may leave an audit row.
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
}

// The words read as they say; the text as typed; the labels of the list only.
TEST_F(CNAETest, Pesquisa) {
    Db().Exec("INSERT INTO tb_cnae_servico (codigo_cnae, descricao_atividade) VALUES "
              "('1234', 'Consultoria'), ('1299', 'consultoria fiscal'), ('9912', 'Limpeza')");
    // "Consul" misses "consultoria fiscal" because case counts, "Maior" is strict and leaves out
    // 1299 itself, an empty text matches every row, and the percent sign in "1%" is an ordinary
    // character, not a wildcard.
    const struct {
        const char *campo, *criterio, *filtro, *esperado;
    } casos[] = {
        {"Código", "Inicia", "12", "1234,1299"},
        {"Código", "Termina", "12", "9912"},
        {"Código", "Contém", "2", "1234,1299,9912"},
        {"Código", "Igual", "9912", "9912"},
        {"Descrição", "Contém", "Consul", "1234"},
        {"Código", "Inicia", "", "1234,1299,9912"},
        {"Código", "Maior", "1299", "9912"},
        {"Código", "Inicia", "1%", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(Codigos(c.campo, c.criterio, c.filtro), c.esperado) << c.campo << c.criterio << c.filtro;
    // The column name is not a label of the list, so the search reports an error and answers null.
    // The reply to that report has to be queued before the call.
    caixas->ExpectInputBox("");
    EXPECT_EQ(Codigos("codigo_cnae", "Inicia", "12"), "<nada>");
}

}  // namespace
