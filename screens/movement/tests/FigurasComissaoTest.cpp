// The commission screens and the sale-time dialogs as real windows (Qt,
// offscreen), shown modeless on the fixture's rows: one picture each in the
// build folder's screenshots/.
#ifdef HOLVEX_COM_QT
#include "ComissaoTelasTest.h"

#include <screens/movement/comissoes/Movimento_comissao_manutencao.h>
#include <screens/movement/comissoes/frm_participantesvenda.h>
#include <screens/movement/comissoes/movimento_comissao_participantes.h>
#include <screens/movement/frm_oportunidade_desconto.h>
#include <screens/movement/frm_resumo_movimento.h>

#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/empresa/cDPEmpresas.h>

#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <string>

namespace {

// Drives the commission and sale-time screens one after another in a single test and saves a
// picture of each in its filled state. Each block builds one form, gives it its data, checks a
// count or text that proves the data arrived, and ends in Fotografa, which takes the picture and
// unloads the form. The blocks share the fixture's database and company object, so what one block
// writes there is still in place for the blocks after it.
class FigurasComissaoTest : public ComissaoTelasTest {
protected:
    void Fotografa(ui::Form& tela, const char* arquivo) {
        // Waiting window events run first, so the picture shows the form after the last click or
        // value; the second round, after Unload, lets the closing finish before the next block
        // opens its form.
        janelas.ProcessEvents();
        EXPECT_TRUE(uiqt::SaveFormPicture(tela, PastaFiguras() / arquivo));
        tela.Unload();
        janelas.ProcessEvents();
    }
    uiqt::test::PicturePlatform janelas;
};

TEST_F(FigurasComissaoTest, TheFiveScreensArePicturedAsRealWindows) {
    {
        auto t = ui::New<movimento_comissao_participantes>();
        t->Show();
        t->udpDataInicial.SetValue(rt::Variant(rt::DateSerial(2025, 3, 1)));
        t->udpDataFinal.SetValue(rt::Variant(rt::DateSerial(2025, 3, 31)));
        ui::user::Click(t->ubtCarregarItens);
        ui::user::ClickCell(t->uGradeMovComVendas, 0, movimento_comissao_participantes::kDescricao);
        EXPECT_EQ(t->uGradeParticipantes.DataRowCount(), 2);
        Fotografa(*t, "movimento_comissao_participantes.png");
    }
    {
        auto t = ui::New<Movimento_comissao_manutencao>();
        t->DPItem = Item(1);
        t->Show();
        EXPECT_EQ(t->uGradeParticipantes.DataRowCount(), 2);
        Fotografa(*t, "Movimento_comissao_manutencao.png");
    }
    {
        // The insert tolerates a payment form 1 that is already there. The item update has no
        // WHERE and so renames every item row: P1 becomes PARAFUSO, any other product PORCA.
        Db().Exec("INSERT INTO forma_faturamento (codigo, descricao) VALUES (1, 'A VISTA') ON CONFLICT DO NOTHING; "
                  "UPDATE movimento_cabecalho_nota_fiscal_saida SET fk_forma_faturamento = 1, codigo_do_cliente = 15, "
                  "nome_do_cliente = 'MERCADO BOA VISTA', valor_total_produtos = 1501, total_da_nota = 1501 "
                  "WHERE sequencia = 1; "
                  "UPDATE movimento_nota_fiscal_saida SET codificacao_fiscal = 5102, nome_do_produto = "
                  "CASE codigo_do_produto WHEN 'P1' THEN 'PARAFUSO' ELSE 'PORCA' END");
        auto t = ui::New<frm_resumo_movimento>();
        t->lngSequencia = 1;
        t->strTipoMovimento = "VENDA";
        t->Show();
        EXPECT_EQ(t->ufgListagem.DataRowCount(), 2);
        Fotografa(*t, "frm_resumo_movimento.png");
    }
    {
        auto venda = std::make_shared<cDPParticipantesVenda>();
        venda->DPFuncionario()->Codigo = 2;
        venda->DPEmpresa(empresa);
        empresa->PercComissaoVenda(rt::Currency(3));
        auto t = ui::New<frm_participantesvenda>();
        t->DPPartVenda = venda;
        t->Show();
        Enter(t->txt_codtecnico, "6");
        ui::user::Click(t->cmd_inserir);
        EXPECT_EQ(venda->colParticipantes()->Count(), 1);
        Fotografa(*t, "frm_participantesvenda.png");
    }
    {
        auto t = ui::New<frm_oportunidade_desconto>();
        t->curQuantidadeAtual = rt::Currency(3);
        t->curValorUnitario = rt::Currency(10);
        t->curDefinicaoNoDesconto = rt::Currency(5);
        t->curPercentualDesconto = rt::Currency(10);
        t->Show();
        // The quantity 3 is below the threshold of 5, so the picture shows the offer layout; 10,00
        // less 10% gives 9,00.
        EXPECT_EQ(t->utxtValorUnitarioComDesconto.Text(), "9,00");
        Fotografa(*t, "frm_oportunidade_desconto.png");
    }
}

}  // namespace
#endif
