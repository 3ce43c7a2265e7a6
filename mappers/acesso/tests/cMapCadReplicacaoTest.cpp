/*
 * Checks the sign-up gate, the storing and reading of password-release information, and the
 * creation of four mappers by ProgID. The fixture empties the gate and information tables before
 * each test, so a test sees only the rows it puts in itself. Boxes a call should raise are queued
 * on caixas beforehand.
 */
#include "MapeadoresAcessoFixture.h"

#include <mappers/acesso/cMapCadReplicacao.h>
#include <mappers/acesso/cMapUsuario.h>

#include <domain/empresa/cDPInformacoesLiberacaoSenha.h>

#include <rt/Collection.h>
#include <com/Registry.h>

namespace {

class ReplicacaoTest : public MapeadoresAcessoTest {
protected:
    // LogSenhaExterna is left unset here, so finding 77 in it after the read shows that it came
    // from the request code.
    static std::shared_ptr<cDPInformacoesLiberacaoSenha> Info(int16_t tipo, const std::string& texto) {
        auto i = std::make_shared<cDPInformacoesLiberacaoSenha>();
        i->tipo = tipo;
        i->Informacao = texto;
        return i;
    }
};

TEST_F(ReplicacaoTest, PortaoDeInclusaoPeloNomeExato) {
    cMapCadReplicacao portao;
    for (const char* nome : {"Fornecedor", "Grupos", "Cadastro de Regiões"})
        EXPECT_TRUE(portao.LiberaCadastrocomReplicacao(nome)) << nome;  // empty gate: everything allowed
    Db().Exec("INSERT INTO replicacao_libera_cadastro VALUES ('Fornecedor'), ('Cadastro de Regiões')");
    // The table works as a block list: a listed name is refused and an unlisted one allowed. The
    // match is exact, so "fornecedor" and "Fornecedor " with a trailing space both stay allowed.
    // The last name must be compared as plain text; if its quote ended the SQL literal, the
    // condition would match the stored rows and the answer would turn to false.
    struct Caso {
        const char* nome;
        bool liberado;
    } casos[] = {{"Fornecedor", false},     {"fornecedor", true},   {"Grupos", true},
                 {"Cadastro de Regiões", false}, {"Fornecedor ", true}, {"x' OR '1'='1", true}};
    for (const auto& c : casos) EXPECT_EQ(portao.LiberaCadastrocomReplicacao(c.nome), c.liberado) << c.nome;
}

TEST_F(ReplicacaoTest, InformacoesDaLiberacaoGravadasInteirasOuNada) {
    cMapInformacoesLiberacaoSenha mapa;
    // Each scenario has its own request code, so rows of one cannot disturb the counts of another.
    int32_t pedido = 77, semItens = 78, quebradoPedido = 79, repetidoPedido = 80;
    auto conjunto = std::make_shared<rt::Collection>();
    conjunto->Add(rt::Variant(rt::ObjectPtr(Info(1, "Cliente com restrição"))));
    conjunto->Add(rt::Variant(rt::ObjectPtr(Info(2, "Títulos vencidos: 3"))));
    conjunto->Add(rt::Variant(rt::ObjectPtr(Info(3, "Desconto d'ouro 15%"))));
    mapa.InserirInformacoesLiberacaoSenha(pedido, conjunto);
    auto lido = mapa.ObterInformacoesLiberacaoSenha(pedido);
    ASSERT_NE(lido, nullptr);
    ASSERT_EQ(lido->Count(), 3);
    // The lookup is by text key, and the key is the element's tipo.
    for (const char* chave : {"1", "2", "3"}) {
        auto i = lido->ItemAs<cDPInformacoesLiberacaoSenha>(rt::Variant(chave));
        EXPECT_EQ(i->LogSenhaExterna, 77);
        EXPECT_EQ(std::to_string(i->tipo), chave);
    }
    EXPECT_EQ(lido->ItemAs<cDPInformacoesLiberacaoSenha>(rt::Variant("3"))->Informacao, "Desconto d'ouro 15%");
    // A request without rows gives an empty collection; a null result is kept for a read that
    // failed, as with request 80 below.
    ASSERT_NE(mapa.ObterInformacoesLiberacaoSenha(semItens), nullptr);
    EXPECT_EQ(mapa.ObterInformacoesLiberacaoSenha(semItens)->Count(), 0);

    // A set whose second element cannot be stored leaves no row.
    auto quebrado = std::make_shared<rt::Collection>();
    // The valid element goes first, so the count of 0 also covers a row written before the second
    // element fails.
    quebrado->Add(rt::Variant(rt::ObjectPtr(Info(1, "um"))));
    quebrado->Add(rt::Variant("não é uma informação"));
    caixas->ExpectInputBox("");
    mapa.InserirInformacoesLiberacaoSenha(quebradoPedido, quebrado);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_informacoes_senha_externa WHERE fk_logsenhatemp = 79"), "0");

    // Two items of one kind cannot be read back.
    Db().Exec("INSERT INTO tb_informacoes_senha_externa (fk_logsenhatemp, tipo, informacao) VALUES (80, 1, 'a'), "
              "(80, 1, 'b')");
    // Both rows would take the key "1", which a collection accepts only once.
    caixas->ExpectInputBox("");
    EXPECT_EQ(mapa.ObterInformacoesLiberacaoSenha(repetidoPedido), nullptr);
}

TEST_F(ReplicacaoTest, CriadosPeloProgIdRespondemPelaInterface) {
    // The names are matched as written: the third ProgID ends in "Acessos" while its interface
    // ends in "Acesso".
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapCadReplicacao>("Jarnel.cMapCadReplicacao"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapInformacoesLiberacaoSenha>("Jarnel.cMapInformacoesLiberacaoSenha"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapParametrosAcesso>("Jarnel.cMapParametrosAcessos"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapCadastroUsuario>("Jarnel.cMapUsuario"));
}

}  // namespace
