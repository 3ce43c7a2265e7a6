// The tax entry of a movement item: the first failing check is the only one
// shown, CST and CFOP are asked only on an incoming movement, and an ordered
// item already received cannot change.
#include <controllers/cadastros/cCtrlLancTributacaoProd.h>

#include <mappers/testing/MapeadoresTest.h>

#include <domain/faturamento/dtoTelaLancTributacaoProd.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>

#include <dlg/Dialogs.h>
#include <rt/Currency.h>

#include <string>

namespace {

// Each row describes one movement item and the single message it should produce, or nullptr when
// it should pass. The test builds a movement, an item that points back to it and the dto that
// carries the item into ValidaDadosObjeto. The origin screen is set on the movement, not on the
// item, so the link between them is what makes the CST and CFOP checks apply or not.
struct CasoItem {
    const char* nome;
    eTipoTela tela;
    int64_t quantidade, valorBruto, recebida;  // whole units
    const char* cst;
    const char* cfop;
    const char* mensagem;  // nullptr: passes
};

class ItemDaTributacao : public MapeadoresTest, public ::testing::WithParamInterface<CasoItem> {};

TEST_P(ItemDaTributacao, PrimeiraVerificacaoQueFalha) {
    const auto& caso = GetParam();
    auto mov = std::make_shared<cDPMovimentacao>();
    mov->TelaOrigem = caso.tela;
    auto item = std::make_shared<cDPItemMovimentacao>();
    item->Movimentacao(mov);
    item->Quantidade = rt::Currency(caso.quantidade);
    item->ValorBruto = rt::Currency(caso.valorBruto);
    item->CST = caso.cst;
    item->CFOP = caso.cfop;
    // The received quantity is read from the purchase order item behind the movement item; just
    // one row sets it above 0.
    item->DPItemPedidoCompra()->QuantidadeRecebida = rt::Currency(caso.recebida);
    auto dto = std::make_shared<dtoTelaLancTributacaoProd>();
    dto->ItemMovimento = item;
    if (caso.mensagem) caixas->ExpectMsgBox();
    cCtrlLancTributacaoProd ctrl;
    EXPECT_EQ(ctrl.ValidaDadosObjeto(dto), caso.mensagem == nullptr);
    if (caso.mensagem) {
        // Exactly one box proves that checking stops at the first failure: quantity 0 with value 0
        // breaks two rules but reports the quantity.
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, caso.mensagem);
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    } else {
        EXPECT_TRUE(caixas->Boxes().empty());
    }
}

// EntradaSemCST has a CST of one blank and no CFOP, so it shows that a blank counts as missing and
// that CST is checked first. The names become part of the test names, so they must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, ItemDaTributacao,
    ::testing::Values(
        CasoItem{"QuantidadeEValorZero", eTipoTela::Entrada, 0, 0, 0, "00", "1102", "Quantidade Não Pode Ser Zero"},
        CasoItem{"ValorZero", eTipoTela::Entrada, 2, 0, 0, "00", "1102", "Valor Bruto Não Pode Ser Zero"},
        CasoItem{"EntradaSemCST", eTipoTela::Entrada, 2, 10, 0, " ", "",
                 "CST - Código Situação Tributária Inválido!"},
        CasoItem{"EntradaSemCFOP", eTipoTela::Entrada, 2, 10, 0, "00", "",
                 "Informe o CFOP - Código Fiscal de Operação!"},
        CasoItem{"VendaSemCSTNemCFOP", eTipoTela::Venda, 2, 10, 0, "", "", nullptr},
        CasoItem{"PedidoEmParteRecebido", eTipoTela::PedidoCompra, 2, 10, 1, "", "",
                 "Produto com quantidade já recebida - não disponível de alteração!"},
        CasoItem{"EntradaCompleta", eTipoTela::Entrada, 2, 10, 0, "00", "1102", nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
