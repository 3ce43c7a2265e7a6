/*
 * Covers the tax groups of cMapCadastroTributacao and the rates read by cMapAliquotas. The group
 * tests follow the choice between code and condition, the numbering and duplicate check of a save,
 * and the rule that a group used by a product cannot be deleted. Each test empties the four tables
 * first, then queues the dialog boxes it expects before the call that opens them, and checks both
 * the answer and the rows left behind.
 */
#include <mappers/testing/MapeadoresTest.h>

#include <mappers/tributacao/cMapAliquotas.h>
#include <mappers/tributacao/cMapCadastroTributacao.h>

#include <domain/faturamento/cDPAliquotas.h>
#include <domain/faturamento/cDPCadastroTributacao.h>
#include <domain/resultados/dtoTelasConsulta.h>

namespace {

class CadastroTributacaoTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM tb_cadastro_tributacao; DELETE FROM produto; DELETE FROM aliquota; "
                  "DELETE FROM tb_propriedades_tributacao;");
    }
    std::string Grupos(std::string codigo, std::shared_ptr<cCondicao> condicao, bool alfabetica, bool ativos) {
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Codigo = std::move(codigo);
        dto->Condicao = std::move(condicao);
        cMapCadastroTributacao mapa;
        if (!mapa.ObtemDadosCadTributacao(dto, alfabetica, ativos)) return "<none>";
        std::string r;
        for (int32_t i = 1; i <= dto->colecao()->Count(); ++i)
            r += (r.empty() ? "" : ",") + std::to_string(dto->colecao()->ItemAs<cDPCadastroTributacao>(rt::Variant(i))->Codigo);
        return r;
    }
};

// A code selects its group whatever the condition; no code, every group
// (active ones with bolAtivos), by name or by code.
TEST_F(CadastroTributacaoTest, LeiturasPorCodigoECondicao) {
    // The last column is 1 for ANTIGO alone, the group that the read of active groups leaves out.
    Db().Exec("INSERT INTO tb_cadastro_tributacao VALUES (5, 'ISENTO', 0), (2, 'TRIBUTADO', 0), (9, 'ANTIGO', 1)");
    auto outra = cColecaoMetaDados::CondicaoFixa("TCT.descricao", cCondicao::Operador::Igual,
                                                 cCondicao::Comparacao::Texto, "TRIBUTADO");
    // The condition names TRIBUTADO, which is group 2, yet code 5 wins and the condition is
    // ignored.
    EXPECT_EQ(Grupos("5", outra, false, false), "5");
    EXPECT_EQ(Grupos("0", nullptr, false, false), "2,5,9");
    // By name ISENTO (5) comes before TRIBUTADO (2), the reverse of the code order, so the two
    // sortings cannot be confused.
    EXPECT_EQ(Grupos("0", nullptr, true, true), "5,2");
    EXPECT_EQ(Grupos("0", outra, false, false), "2");
    caixas->ExpectInputBox("");
    // US.senha is not a column of the group query, so the condition is refused with an error
    // report instead of being run.
    auto estranha = cColecaoMetaDados::CondicaoFixa("US.senha", cCondicao::Operador::Igual,
                                                    cCondicao::Comparacao::Texto, "x");
    EXPECT_EQ(Grupos("0", estranha, false, false), "<none>");
}

// Code 1 in an empty table; a code given is kept and its duplicate fails;
// a group named only by tax rules is free, one named by a product is not.
TEST_F(CadastroTributacaoTest, SalvarExcluirEEmUso) {
    auto g = std::make_shared<cDPCadastroTributacao>();
    g->Nome = "TRIBUTADO";
    auto col = std::make_shared<rt::Collection>();
    col->Add(rt::Variant(rt::ObjectPtr(g)));
    bool alterar = false;
    int32_t empresa = 3;
    cMapCadastroTributacao mapa;
    caixas->ExpectMsgBox();
    ASSERT_TRUE(mapa.Salvar(col, alterar, empresa));
    // The code chosen by the save is written back into the caller's object, and the later steps
    // rely on this group being number 1.
    EXPECT_EQ(g->Codigo, 1);
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas"),
              "Inserido no Cadastro Tributação TRIBUTADO,Cadastro de Tributacao");
    // A code already filled in is not renumbered, so 1 collides with the group just saved.
    auto repetido = std::make_shared<cDPCadastroTributacao>();
    repetido->Codigo = 1;
    repetido->Nome = "OUTRO";
    auto col2 = std::make_shared<rt::Collection>();
    col2->Add(rt::Variant(rt::ObjectPtr(repetido)));
    caixas->ExpectInputBox("").ExpectMsgBox();  // the key's error report, then the save's message
    EXPECT_FALSE(mapa.Salvar(col2, alterar, empresa));
    EXPECT_EQ(caixas->LastBox().prompt, "Inconsistência na atualização dos dados");
    // The failed save must leave the first group as it was, without OUTRO beside it or in its
    // place.
    EXPECT_EQ(Linhas("SELECT descricao FROM tb_cadastro_tributacao"), "TRIBUTADO");

    // This tax rule stays in the table to the end of the test, so the final delete also proves
    // that a rule alone does not hold the group.
    Db().Exec("INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_cadastrotributacao) VALUES (1, 3, 1)");
    EXPECT_TRUE(mapa.validaInativarExcluir(g));
    Db().Exec("INSERT INTO produto (codigo, fk_cadastrotributacao) VALUES ('A', 1)");
    EXPECT_FALSE(mapa.validaInativarExcluir(g));
    // The delete asks again once it holds the group: a product given the
    // group after the caller's question keeps it.
    caixas->ExpectMsgBox();
    // The delete is called directly, without relying on an earlier validaInativarExcluir: it makes
    // its own check, shows the message and answers false with the row still there.
    EXPECT_FALSE(mapa.IniciaExclusao(1, 3, "TRIBUTADO"));
    EXPECT_EQ(caixas->LastBox().prompt,
              "Este grupo não pode ser excluido porque está vinculado a produtos ou propriedades de tributação!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cadastro_tributacao"), "1");
    Db().Exec("DELETE FROM produto");
    ASSERT_TRUE(mapa.IniciaExclusao(1, 3, "TRIBUTADO"));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cadastro_tributacao"), "0");
}

// Rates in code order keyed "1", "2", ...; 12.3456 read as 12.35; nothing
// found leaves the collection alone.
TEST_F(CadastroTributacaoTest, Aliquotas) {
    // Rate 7 is inserted before rate 3, so finding 3 under key "1" proves the sorting by code
    // rather than by insertion.
    Db().Exec("INSERT INTO aliquota VALUES (7, 'DOZE', 12.3456, 3), (3, 'DEZOITO', 18, 3)");
    cMapAliquotas mapa;
    int32_t codigo = 0;
    bool preenche = true;
    std::shared_ptr<rt::Collection> col;
    // The code is 0, so this condition does the selecting: every code above 0, here both rates.
    std::shared_ptr<cCondicao> todas = cColecaoMetaDados::CondicaoFixa("AL.codigo", cCondicao::Operador::Maior,
                                                                       cCondicao::Comparacao::Numero, "0");
    ASSERT_TRUE(mapa.BuscaDadosAliquota(codigo, preenche, col, todas));
    ASSERT_EQ(col->Count(), 2);
    EXPECT_EQ(col->ItemAs<cDPAliquotas>(rt::Variant("1"))->Codigo, 3);
    EXPECT_EQ(col->ItemAs<cDPAliquotas>(rt::Variant("2"))->AliquotaImposto, rt::Currency::Parse("12.35"));
    // With no condition the code selects, and no rate has code 99. The read shows its message,
    // answers false and leaves the caller's collection in place and empty.
    std::shared_ptr<rt::Collection> vazia = std::make_shared<rt::Collection>();
    int32_t nenhum = 99;
    std::shared_ptr<cCondicao> semCondicao;
    caixas->ExpectMsgBox();
    EXPECT_FALSE(mapa.BuscaDadosAliquota(nenhum, preenche, vazia, semCondicao));
    EXPECT_EQ(caixas->LastBox().prompt, "Registro não localizado para este filtro");
    EXPECT_EQ(vazia->Count(), 0);
}

}  // namespace
