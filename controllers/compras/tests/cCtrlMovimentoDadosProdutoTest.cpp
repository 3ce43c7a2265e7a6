// The item data dialog's product change: the product fetched through the
// registration display (a fake here), refused when the document holds it.
#include "ControladoresComprasFixture.h"

#include <controllers/compras/cCtrlMovimentoDadosProduto.h>

#include <domain/faturamento/dtoTelaLancTributacaoProd.h>

#include <rt/Collection.h>

namespace {

// Every test starts from a movement with one grid row, so a final count of 2 means the product
// went in and a count of 1 means nothing changed. The display fake and the message box recorder,
// caixas, come from the base fixture.
class MovimentoDadosProdutoTest : public ControladoresComprasTest {
protected:
    // The item being entered on a movement whose grid holds P1.
    std::shared_ptr<dtoTelaLancTributacaoProd> Dialogo(const std::string& codigo) {
        auto dto = std::make_shared<dtoTelaLancTributacaoProd>();
        mov = std::make_shared<cDPMovimentacao>();
        auto existente = std::make_shared<cDPItemMovimentacao>();
        existente->cDPProduto()->Codigo = "P1";
        mov->AdicioneItemMovimentacao(existente);
        // Taken after P1 is added, so the dialog starts with the grid row that a repeated product
        // must be checked against.
        dto->colGeral = mov->ItemMovimentacao();
        dto->ItemMovimento = std::make_shared<cDPItemMovimentacao>();
        dto->ItemMovimento->cDPProduto()->Codigo = codigo;
        // The item knows its movement but is not among its rows yet; adding it is the job of
        // ObtemProduto.
        dto->ItemMovimento->Movimentacao(mov);
        return dto;
    }
    static std::shared_ptr<cDPProduto> Produto(const std::string& codigo, const std::string& descricao) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = codigo;
        p->Descricao = descricao;
        return p;
    }
    cCtrlMovimentoDadosProduto ctrl;
    std::shared_ptr<cDPMovimentacao> mov;  // held by the screen; the items point back weakly
};

TEST_F(MovimentoDadosProdutoTest, ProdutoNovoEntraNoMovimento) {
    auto dto = Dialogo("P2");
    display->produtoEscolhido = Produto("P2", "Parafuso");
    EXPECT_TRUE(ctrl.ObtemProduto(dto));
    // The display is asked exactly once, with the code typed in the dialog.
    EXPECT_EQ(display->codigosConsultados, (std::vector<std::string>{"P2"}));
    EXPECT_EQ(dto->ItemMovimento->cDPProduto()->Descricao, "Parafuso");
    auto mov = dto->ItemMovimento->Movimentacao();
    EXPECT_EQ(mov->ItemMovimentacao()->Count(), 2);
    // Compares pointers: the row found under P2 must be the dialog's own item, not a copy of it.
    EXPECT_EQ(mov->ObtenhaItemPeloCodigoDoProduto("P2"), dto->ItemMovimento);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(MovimentoDadosProdutoTest, ProdutoJaNaGradeNaoMudaNada) {
    auto dto = Dialogo("");  // no code: the lookup picks P1
    display->produtoEscolhido = Produto("P1", "Prego");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.ObtemProduto(dto));
    EXPECT_EQ(caixas->LastBox().prompt, "Item já lançado na grade!");
    EXPECT_EQ(caixas->LastBox().title, "Atenção!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    // The refused product must not reach the item: its code stays empty as it was before the
    // lookup, although the display answered P1.
    EXPECT_EQ(dto->ItemMovimento->cDPProduto()->Codigo, "");
    EXPECT_EQ(dto->ItemMovimento->Movimentacao()->ItemMovimentacao()->Count(), 1);
}

TEST_F(MovimentoDadosProdutoTest, ConsultaSemProdutoOuRecusada) {
    // Two ways of coming back with nothing: the display answers false, or answers true but leaves
    // no product. Both must give false and add no row.
    for (bool resposta : {false, true}) {
        SCOPED_TRACE(resposta);
        auto dto = Dialogo("");
        display->respostaProduto = resposta;
        display->produtoEscolhido = nullptr;  // the lookup left without a row
        EXPECT_FALSE(ctrl.ObtemProduto(dto));
        EXPECT_EQ(dto->ItemMovimento->Movimentacao()->ItemMovimentacao()->Count(), 1);
    }
    // Checked once after both passes, as an abandoned lookup must end without a message.
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace
