// The seal controllers over the real seal mapper: which authorizations may
// be deleted, which seals can be handed out or taken back, and a hand-over
// that is all or nothing.
#include "CadastrosMenoresTest.h"

#include <controllers/cadastros/cCtrlTelaCadastroLacre.h>
#include <controllers/cadastros/cCtrlTelaVinculoLacre.h>

#include <domain/pessoas/cDPFuncionario.h>
#include <domain/produtos/cDPAutorizacaoLacre.h>
#include <domain/produtos/cDPLacre.h>
#include <domain/produtos/dtoLacre.h>

#include <dlg/Dialogs.h>

namespace {

// Each test starts from the rows SetUp writes again, and drives one of two controllers against
// them. A box a controller should show is announced on caixas before the call. The outcome is then
// read from the returned value and from the recorded boxes, a query or the controller's own lists.
// Those lists come back as collections of dtoLacre, which Numeros turns into text so that content
// and order are compared at once; Lacre builds the same type as input for a hand-over.
class LacreTest : public CadastrosMenoresTest {
protected:
    void SetUp() override {
        // Deletes run from the link tables to the seals and then to their authorizations, and
        // inserts run the other way, so no row refers to a missing one. A tb_lacre row is key,
        // authorization, number, and the link tables hold the key: (5, 7) means seal 301 with
        // technician 7.
        CadastrosMenoresTest::SetUp();
        // Authorization 1: seals 101 (used), 102 (with technician 7).
        // Authorization 2: seals 201, 202 (taken back from the technician), never used.
        // Authorization 3: seal 301 with technician 7 and used; 302 with
        // technician 7; 303 free; 304 with technician 8.
        Db().Exec(
            "DELETE FROM tb_lacre_servico; DELETE FROM tb_lacre_funcionario; DELETE FROM tb_lacre; "
            "DELETE FROM tb_autorizacao_lacre; DELETE FROM funcionario; "
            "INSERT INTO funcionario (codigo, nome) VALUES (7, 'TECNICO SETE'), (8, 'TECNICO OITO'); "
            "INSERT INTO tb_autorizacao_lacre (pk_autorizacao, codigo_autorizacao) VALUES (1, 'A1'), (2, 'A2'), "
            "(3, 'A3'); "
            "INSERT INTO tb_lacre VALUES (1, 1, 101), (2, 1, 102), (3, 2, 201), (4, 2, 202), (5, 3, 301), "
            "(6, 3, 302), (7, 3, 303), (8, 3, 304); "
            "INSERT INTO tb_lacre_funcionario VALUES (2, 7), (5, 7), (6, 7), (8, 8); "
            "INSERT INTO tb_lacre_servico (fk_lacre, fk_servico, fk_empresa) VALUES (1, 900, 3), (5, 901, 3)");
    }
    // The seal numbers of a list, in its order.
    static std::string Numeros(const std::shared_ptr<rt::Collection>& lacres) {
        // A null list and an empty one both give "", so an expected "" would not tell them apart.
        std::string r;
        // The collection counts from 1, and an integer Variant picks an item by position.
        for (int32_t i = 1; lacres && i <= lacres->Count(); ++i)
            r += (i > 1 ? "," : "") + std::to_string(lacres->ItemAs<dtoLacre>(rt::Variant(i))->NumeroLacre);
        return r;
    }
    // `chave` is the key in tb_lacre, not the printed number: Lacre(3, 8) stands for seal 201 and
    // technician 8. NumeroLacre is not filled.
    static std::shared_ptr<dtoLacre> Lacre(int32_t chave, int32_t funcionario) {
        auto d = std::make_shared<dtoLacre>();
        d->IdentificadorLacre = chave;
        d->DPFuncionario()->Codigo = funcionario;
        return d;
    }
};

// Authorization 1 has a used seal (101) and a linked one (102), and the message about used seals
// wins. Authorization 3 reaches the message about linked seals only once the use of 301 is
// removed.
TEST_F(LacreTest, AnAuthorizationWithUsedOrLinkedSealsIsNotDeleted) {
    struct Caso {
        int32_t autorizacao;
        bool exclui;
        const char* caixa;
    } casos[] = {
        {1, false, "16:Não é possível excluir esta autorização pois exitem lacres utilizados!"},
        {2, true, ""},
        {3, false, "16:Não é possível excluir esta autorização pois exitem lacres vinculados!"},
    };
    Db().Exec("DELETE FROM tb_lacre_servico WHERE fk_lacre = 5");  // authorization 3: linked seals only
    cCtrlTelaCadastroLacre ctrl;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.autorizacao);
        caixas->Clear();
        // An empty `caixa` means the deletion is allowed without any box, so none is announced.
        if (*c.caixa) caixas->ExpectMsgBox();
        EXPECT_EQ(ctrl.validaExclusaoAutorizacao(c.autorizacao), c.exclui);
        EXPECT_EQ(Caixas(), c.caixa);
    }
}

TEST_F(LacreTest, SealsToHandOutAndToTakeBack) {
    cCtrlTelaVinculoLacre ctrl;
    // 301 is with technician 7 and used: in neither list.
    EXPECT_EQ(Numeros(ctrl.obtemLacresVinculoDesvinculo(true, 7)), "102,302");
    // With true the list holds the seals of the given technician; with false it holds the free
    // ones. Seal 101 is linked to nobody but used, so it is missing from the free list too.
    EXPECT_EQ(Numeros(ctrl.obtemLacresVinculoDesvinculo(true, 8)), "304");
    EXPECT_EQ(Numeros(ctrl.obtemLacresVinculoDesvinculo(false, 0)), "201,202,303");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(LacreTest, AHandOverIsAllOrNothing) {
    cCtrlTelaVinculoLacre ctrl;
    auto lacres = std::make_shared<rt::Collection>();
    lacres->Add(rt::Variant(rt::ObjectPtr(Lacre(3, 8))));
    lacres->Add(rt::Variant(rt::ObjectPtr(Lacre(6, 7))));  // already with technician 7: the key is taken
    caixas->ExpectInputBox("");                            // the error report of the refused row
    EXPECT_FALSE(ctrl.VincularDesvincularLacre(lacres, 3, true));
    // The row for key 3 is valid on its own and comes first in the collection, so a count of 0
    // shows that the refusal of the second row undid it.
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_lacre_funcionario WHERE fk_lacre = 3"), "0");

    caixas->Clear();
    auto livres = std::make_shared<rt::Collection>();
    livres->Add(rt::Variant(rt::ObjectPtr(Lacre(3, 8))));
    livres->Add(rt::Variant(rt::ObjectPtr(Lacre(4, 8))));
    EXPECT_TRUE(ctrl.VincularDesvincularLacre(livres, 3, true));
    EXPECT_EQ(Numeros(ctrl.obtemLacresVinculoDesvinculo(true, 8)), "201,202,304");

    // The same collection with false takes the seals back, and both lists return to their contents
    // before the hand-over.
    EXPECT_TRUE(ctrl.VincularDesvincularLacre(livres, 3, false));
    EXPECT_EQ(Numeros(ctrl.obtemLacresVinculoDesvinculo(true, 8)), "304");
    EXPECT_EQ(Numeros(ctrl.obtemLacresVinculoDesvinculo(false, 0)), "201,202,303");
}

TEST_F(LacreTest, AnAuthorizationIsInsertedWithItsSealsAndDeletedWithThem) {
    cCtrlTelaCadastroLacre ctrl;
    auto aut = std::make_shared<cDPAutorizacaoLacre>();
    aut->CodigoAutorizacao = "A4";
    aut->NumeroInical = 401;
    aut->NumeroFinal = 402;
    for (int32_t n : {401, 402}) {
        auto l = std::make_shared<cDPLacre>();
        l->NumeroLacre = n;
        aut->ColecaoLacre()->Add(rt::Variant(rt::ObjectPtr(l)));
    }
    // Inserir must leave the new key in aut->Identificador, because the following queries and the
    // deletion use it; hence the ASSERT.
    ASSERT_TRUE(ctrl.Inserir(aut, 3));
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_lacre WHERE fk_autorizacaolacre = " + std::to_string(aut->Identificador)),
              "2");
    EXPECT_TRUE(ctrl.validaExclusaoAutorizacao(aut->Identificador));
    EXPECT_TRUE(ctrl.Excluir(aut, 3));
    // Looking by number instead of by authorization would also find seals left behind under
    // another key.
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_lacre WHERE numero_lacre IN (401, 402)"), "0");
}

}  // namespace
