// The traceability-import layout controller over the real layout and
// supplier mappers: the header then its fields, the delete question, the
// lookups and the field captions.
#include "CadastrosMenoresTest.h"

#include <controllers/cadastros/cCtrlImportacaoRastLayout.h>

#include <domain/produtos/cDPLayoutImportacaoRast.h>
#include <domain/produtos/cDPLayoutImportacaoRastCampo.h>
#include <domain/resultados/cDPRetorno.h>

#include <dlg/Dialogs.h>

namespace {

// Layout 4 with one field belongs to supplier 30. Supplier 31 has no layout, which is why the save
// tests use it: whatever is found for 31 came from the save.
class LayoutTest : public CadastrosMenoresTest {
protected:
    void SetUp() override {
        CadastrosMenoresTest::SetUp();
        Db().Exec(
            "DELETE FROM tb_layout_importacao_rastreabilidade_campos; DELETE FROM fornecedor; "
            "INSERT INTO fornecedor (codigo, razao_social) VALUES (30, 'RASTREIO LTDA'), (31, 'LOTES SA'); "
            "DELETE FROM tb_layout_importacao_rastreabilidade; "
            "INSERT INTO tb_layout_importacao_rastreabilidade VALUES (4, 30, 0, ';', 20); "
            "INSERT INTO tb_layout_importacao_rastreabilidade_campos VALUES (1, 4, 0, 1, 0, 0)");
    }
    // Builds an unsaved layout with the given number of fields. Its own key stays unset, so saving
    // it creates a new header.
    static std::shared_ptr<cDPLayoutImportacaoRast> Layout(int32_t fornecedor, int campos) {
        auto l = std::make_shared<cDPLayoutImportacaoRast>();
        l->Fornecedor()->Codigo = fornecedor;
        l->SeparadorCampos = "|";
        l->TamanhoLinhaValida = 40;
        // Field codes count from 0 and order numbers from 1. Two fields become the pairs 0,1 and
        // 1,2, which is what the save test reads back.
        for (int i = 0; i < campos; ++i) {
            auto c = std::make_shared<cDPLayoutImportacaoRastCampo>();
            c->CodigoCampo = i;
            c->NumeroOrdem = i + 1;
            l->Campos()->Add(rt::Variant(rt::ObjectPtr(c)));
        }
        return l;
    }
    cCtrlImportacaoRastLayout ctrl;
};

TEST_F(LayoutTest, TheHeaderThenItsFieldsAndTheOutcomeShown) {
    auto layout = Layout(31, 2);
    caixas->ExpectMsgBox();
    auto r = ctrl.SalvarLayoutImportacao(layout);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(Caixas(), "64:Layout salvo com sucesso!");
    // The fields are reached through the supplier of their header, since the new key is not known
    // to the test. Rows come back only if each field was stored with the key of the header just
    // inserted.
    EXPECT_EQ(Linhas("SELECT C.tipo_campo, C.numero_ordem FROM tb_layout_importacao_rastreabilidade_campos C JOIN "
                     "tb_layout_importacao_rastreabilidade L ON L.pk_layout_rastreabilidade = "
                     "C.fk_layout_importacao_rastreabilidade WHERE L.fk_fornecedor = 31 ORDER BY 2"),
              "0,1|1,2");
}

TEST_F(LayoutTest, AHeaderSavedWithFailingFieldsShowsAndAnswersTheFieldsMessage) {
    // Only inserts into the field table are made to fail, so the header step goes through and the
    // failure arises in the step after it.
    Falha("tb_layout_importacao_rastreabilidade_campos", "INSERT");
    auto layout = Layout(31, 1);
    caixas->ExpectInputBox("").ExpectMsgBox();  // the error report, then the message
    auto r = ctrl.SalvarLayoutImportacao(layout);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao inserir o campo do layout!");
    // The error report comes first and the message last, so the last box must carry the same text
    // as the result. Success of the header alone is not reported as success.
    EXPECT_EQ(caixas->LastBox().prompt, r->Mensagem);
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
}

TEST_F(LayoutTest, OnlyYesDeletesTheLayout) {
    caixas->ExpectMsgBox(dlg::vbNo);
    // No gives a result with Resultado false and an empty message, not a null pointer. An empty
    // message thus marks a delete the user declined, and there is nothing more to show.
    auto nao = ctrl.ExcluirLayout(4);
    ASSERT_TRUE(nao);
    EXPECT_FALSE(nao->Resultado);
    EXPECT_EQ(nao->Mensagem, "");
    EXPECT_EQ(Caixas(), "32:Deseja realmente excluir o Layout?");
    EXPECT_EQ(Db().CountRows("tb_layout_importacao_rastreabilidade"), 1);

    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EXPECT_TRUE(ctrl.ExcluirLayout(4)->Resultado);
    EXPECT_EQ(Caixas(), "32:Deseja realmente excluir o Layout?|64:Layout excluido com sucesso!");
    EXPECT_EQ(Db().CountRows("tb_layout_importacao_rastreabilidade"), 0);
    // The seeded field went together with its layout, so no field row is left naming a header that
    // is gone.
    EXPECT_EQ(Db().CountRows("tb_layout_importacao_rastreabilidade_campos"), 0);
}

TEST_F(LayoutTest, WithoutAKeyTheLayoutIsChosenInTheLookup) {
    int32_t chave = 0;
    // The key is passed by reference. It stays 0 when the lookup is left without a choice, which
    // makes the next call open the lookup again.
    auto nenhum = ctrl.ObterLayoutImpRast(chave);  // the lookup left without a choice
    EXPECT_EQ(chave, 0);
    // Either a null pointer or a layout with key 0 is accepted as "none", so the test does not tie
    // the controller to one of them.
    EXPECT_TRUE(!nenhum || nenhum->Identificador == 0);
    ASSERT_EQ(display->consultas.size(), 1u);
    EXPECT_EQ(display->consultas[0], eConsultaCadastro::ConsultaLayoutImportacaoRastreabilidade);

    display->codigoEscolhido = "4";
    auto escolhido = ctrl.ObterLayoutImpRast(chave);
    EXPECT_EQ(chave, 4);
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->SeparadorCampos, ";");
    // Supplier 30 leads straight to layout 4 without a lookup, as the total of three further down
    // confirms.
    EXPECT_EQ(ctrl.ObterLayoutImpRastPeloFornecedor(30)->Identificador, 4);

    // The lookup still answers "4" from the step above. No supplier 4 is seeded, so only the code
    // is compared here and the name is left out.
    EXPECT_EQ(ctrl.ConsultarFornecedor(0)->Codigo, "4");
    EXPECT_EQ(display->consultas.back(), eConsultaCadastro::ConsultaFornecedor);
    auto porCodigo = ctrl.ConsultarFornecedor(31);
    EXPECT_EQ(porCodigo->Codigo, "31");
    EXPECT_EQ(porCodigo->Descricao, "LOTES SA");
    // Two lookups for the layout and one for the supplier. Asking for supplier 31 by its code
    // added none.
    EXPECT_EQ(display->consultas.size(), 3u);
}

TEST_F(LayoutTest, FieldCaptionsByKind) {
    const char* nomes[] = {"Codigo Produto",        "Descrição Produto", "Unidade", "Identificador",
                           "Qtde. Rastreabilidade", "Qtde. Unidade",     "",        ""};
    const int32_t tipos[] = {0, 1, 2, 3, 4, 5, 6, -1};
    // The arrays are paired by position and the loop runs over the kinds, so a kind added there
    // needs its caption in the other array. Kinds 0 to 5 have captions; 6 and -1, just outside
    // either end, give an empty text.
    for (size_t i = 0; i < std::size(tipos); ++i) EXPECT_EQ(ctrl.ObterNomeCampo(tipos[i]), nomes[i]) << tipos[i];
}

}  // namespace
