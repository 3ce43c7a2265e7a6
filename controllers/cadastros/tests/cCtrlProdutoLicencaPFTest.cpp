// The licence-products controller over the real licence mapper: a product
// added twice, a product taken off that is not on the licence, and the
// licence screen opened with a client code of 32 bits.
#include "CadastrosMenoresTest.h"

#include <controllers/cadastros/cCtrlProdutoLicencaPF.h>

#include <domain/cadastros/cDPLicencaProdutoPF.h>
#include <domain/pessoas/cDPCliente.h>

#include <dlg/Dialogs.h>

namespace {

// Each test passes a cDPLicencaProdutoPF built in memory to the controller and compares the stored
// links before and after through Vinculos. The expected boxes are announced first, and Caixas()
// then gives icon and text together. A refused call must leave the link table as SetUp wrote it.
// The last test goes through the scripted display instead, which records what the licence screen
// was opened with.
class LicencaPFTest : public CadastrosMenoresTest {
protected:
    void SetUp() override {
        CadastrosMenoresTest::SetUp();
        // Products 10 and 11 are both controlled, under keys 1 and 2, but only key 1 is on licence
        // 20. That leaves key 2 as the one that can be added and cannot be taken off. log_senhas
        // is emptied so that the deletion test can count from zero.
        Db().Exec(
            "DELETE FROM tb_cliente_licenca_pf_produtos; DELETE FROM tb_cliente_licenca_pf; "
            "DELETE FROM tb_produto_controlado_pf; DELETE FROM produto; DELETE FROM log_senhas; "
            "INSERT INTO produto (codigo, descricao) VALUES ('10', 'ACIDO'), ('11', 'SOLVENTE'); "
            "INSERT INTO tb_produto_controlado_pf (pk_codigo, fk_produto) VALUES (1, '10'), (2, '11'); "
            "INSERT INTO tb_cliente_licenca_pf (pk_codigo, fk_cliente) VALUES (20, 5); "
            "INSERT INTO tb_cliente_licenca_pf_produtos VALUES (20, 1)");
    }
    // Product `controlado` (code `codigo`) on licence 20 of client 5.
    static std::shared_ptr<cDPLicencaProdutoPF> NaLicenca(int32_t controlado, const std::string& codigo) {
        // This only fills an object; nothing is stored, so the product may or may not be on the
        // licence in the database.
        auto l = std::make_shared<cDPLicencaProdutoPF>();
        l->DPCliente()->Codigo = 5;
        l->DPCliente()->DPPessoa()->Empresa = 3;
        l->IDLicencaCliente = 20;
        l->IDProdutoControlado = controlado;
        l->CodigoProduto = codigo;
        return l;
    }
    // Gives "licence,product" pairs joined by "|", sorted by product key so the text is stable; no
    // links give "".
    std::string Vinculos() {
        return Linhas(
            "SELECT fk_clientelicencapf, fk_tbprodutocontroladopf FROM tb_cliente_licenca_pf_produtos "
            "ORDER BY 2");
    }
    cCtrlProdutoLicencaPF ctrl;
};

TEST_F(LicencaPFTest, AProductTwiceOnALicenceIsRefusedWithItsLeadingBlank) {
    auto deNovo = NaLicenca(1, "10");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.Salvar(deNovo));
    // The blank after "48:" belongs to the message itself, so trimming it would break this
    // comparison.
    EXPECT_EQ(Caixas(), "48: Produto já inserido para esta licença!");
    EXPECT_EQ(Vinculos(), "20,1");

    caixas->Clear();
    auto novo = NaLicenca(2, "11");
    caixas->ExpectMsgBox();
    EXPECT_TRUE(ctrl.Salvar(novo));
    EXPECT_EQ(Caixas(), "64:Registro Salvo com Sucesso!");
    EXPECT_EQ(Vinculos(), "20,1|20,2");
}

TEST_F(LicencaPFTest, AnEntryWithoutAProductIsRefusedSilently) {
    // Key 2 is free on the licence, so the empty code alone causes the refusal, and no box is
    // announced because none may appear.
    auto semProduto = NaLicenca(2, "");
    EXPECT_FALSE(ctrl.Salvar(semProduto));
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(Vinculos(), "20,1");
}

TEST_F(LicencaPFTest, OnlyAProductOnTheLicenceCanBeTakenOff) {
    struct Caso {
        int32_t controlado;
        const char* codigo;
    };
    // Key 2 is controlled but not on the licence; key 1 is on it but comes without a code. Both
    // end in the same general message.
    for (const Caso& c : {Caso{2, "11"}, Caso{1, ""}}) {
        SCOPED_TRACE(c.codigo);
        caixas->Clear();
        auto l = NaLicenca(c.controlado, c.codigo);
        caixas->ExpectMsgBox();
        EXPECT_FALSE(ctrl.Excluir(l));
        EXPECT_EQ(Caixas(), "48:Erros de validação encontrados!");
        EXPECT_EQ(Vinculos(), "20,1");
    }

    caixas->Clear();
    auto l = NaLicenca(1, "10");
    caixas->ExpectMsgBox();
    EXPECT_TRUE(ctrl.Excluir(l));
    EXPECT_EQ(Caixas(), "64:Registro Excluido com Sucesso!");
    EXPECT_EQ(Vinculos(), "");
    // The count covers the two refused attempts as well: only the real deletion leaves a log row.
    EXPECT_EQ(Db().CountRows("log_senhas"), 1);
}

TEST_F(LicencaPFTest, AControlledProductIsFoundByItsCodeOrSaidMissing) {
    auto acido = std::make_shared<cDPLicencaProdutoPF>();
    acido->CodigoProduto = "10";
    EXPECT_TRUE(ctrl.buscaProdutoControlado(acido));
    // The search completes the object it was given, setting key and description from the code
    // alone.
    EXPECT_EQ(acido->IDProdutoControlado, 1);
    EXPECT_EQ(acido->DescricaoProduto, "ACIDO");

    auto comum = std::make_shared<cDPLicencaProdutoPF>();
    comum->CodigoProduto = "99";
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.buscaProdutoControlado(comum));
    EXPECT_EQ(Caixas(), "48:Código não localizado no cadastro de produtos controlados PF!");
}

TEST_F(LicencaPFTest, TheScreenGetsTheWholeClientCodeAndTheAnswerIsAlwaysFalse) {
    // 40012 is above 32767, the largest signed 16-bit value, so a narrower parameter would change
    // it on the way to the screen.
    EXPECT_FALSE(ctrl.abreTelaCadastro(40012, "PF-0042", "QUIMICA LTDA"));
    EXPECT_EQ(display->codigoLicenca, 40012);
    EXPECT_EQ(display->licenca, "PF-0042");
    EXPECT_TRUE(caixas->Boxes().empty());

    // Now the display refuses to open. The returned value is false in both cases, so only the box
    // tells failure from success.
    display->abreLicenca = false;
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.abreTelaCadastro(7, "PF-1", "X"));
    EXPECT_EQ(Caixas(), "16:Não foi possível abrir a tela de cadastro!");
}

}  // namespace
