// Purchase and sales orders: which state changes a state allows, the
// captions of the states, and the order total.

#include <gtest/gtest.h>

#include <dlg/testing/GTestDialogs.h>

#include "RelatoDeErro.h"
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/pedidos/cDPPedidoVenda.h>

namespace {

struct SituacaoCaso {
    int32_t situacao;
    bool alterar;
    bool excluirOuFechar;  // also cancelling and deleting a line
    bool autorizadoConfirmado;
    bool confirmarComAutorizacao;
    bool confirmarSemAutorizacao;
    const char* legendaCompra;
    const char* legendaVenda;
};

std::ostream& operator<<(std::ostream& os, const SituacaoCaso& c) { return os << "situacao " << c.situacao; }

class SituacaoDoPedido : public testing::TestWithParam<SituacaoCaso> {};

}  // namespace

TEST_P(SituacaoDoPedido, AllowsTheChangesOfItsStateAndNamesIt) {
    const auto& c = GetParam();
    const auto situacao = EnumDe<eTipoSituacaoPedido>(c.situacao);
    cDPPedidoCompra pedido;
    pedido.SituacaoPedido = situacao;
    EXPECT_EQ(pedido.ValidaAlteracaoPedido(), c.alterar);
    EXPECT_EQ(pedido.ValidaExclusaoPedido(), c.excluirOuFechar);
    EXPECT_EQ(pedido.ValidaFechamentoPedido(), c.excluirOuFechar);
    EXPECT_EQ(pedido.VerificaAutorizadoConfirmado(), c.autorizadoConfirmado);
    auto parametros = std::make_shared<cDPParametrosSistema>();
    parametros->UtilizaAutorizaPedCompra = 1;
    EXPECT_EQ(pedido.ValidaConfirmacaoPedido(parametros), c.confirmarComAutorizacao);
    parametros->UtilizaAutorizaPedCompra = 0;
    EXPECT_EQ(pedido.ValidaConfirmacaoPedido(parametros), c.confirmarSemAutorizacao);

    cDPItemPedidoCompra linha;
    linha.SituacaoItem = situacao;
    EXPECT_EQ(linha.ValidaExclusaoItem(), c.excluirOuFechar);

    EXPECT_EQ(pedido.RetornaDescricaoEnumSituacaoPedido(situacao), c.legendaCompra);
    EXPECT_EQ(cDPPedidoVenda().RetornaDescricaoEnumSituacaoPedido(situacao), c.legendaVenda);
}

INSTANTIATE_TEST_SUITE_P(Situacoes, SituacaoDoPedido,
                         testing::Values(SituacaoCaso{0, false, false, false, false, false, "", ""},
                                         SituacaoCaso{1, true, true, false, false, true, "Aberto", "Aberto"},
                                         SituacaoCaso{2, false, true, true, true, false, "Autorizado", "Autorizado"},
                                         SituacaoCaso{3, false, true, true, false, false, "Confirmado", "Confirmado"},
                                         SituacaoCaso{4, false, false, false, false, false, "Fechado", "Fechado"},
                                         SituacaoCaso{5, false, false, false, false, false, "Cancelado", "Cancelado"},
                                         SituacaoCaso{6, false, false, false, false, false, "Fechado Aut.", ""},
                                         SituacaoCaso{7, false, false, false, false, false, "", ""}));

TEST(SituacaoDoPedido, ConfirmingWithoutSystemParametersIsReportedAndRefused) {
    dlg::test::ScriptedDialogsGuard caixas;
    cDPPedidoCompra pedido;
    pedido.SituacaoPedido = eTipoSituacaoPedido::Aberto;
    EsperaRelato(*caixas);
    EXPECT_FALSE(pedido.ValidaConfirmacaoPedido(nullptr));
    ConfereRelato(*caixas, rt::errnum::ObjectNotSet, "cDPPedidoCompra - ValidaConfirmacaoPedido");
}

namespace {

struct TotalPedidoCaso {
    const char* nome;
    std::vector<std::tuple<int, int, uint8_t>> parametros;  // group, switch, value
    const char* produtos;
    const char* total;
};

std::ostream& operator<<(std::ostream& os, const TotalPedidoCaso& c) { return os << c.nome; }

class TotalDoPedido : public testing::TestWithParam<TotalPedidoCaso> {};

void Prepara(cDPMovimentacao& m, const TotalPedidoCaso& c) {
    auto item = std::make_shared<cDPItemMovimentacao>();
    item->cDPProduto()->Codigo = "A";
    item->SubTotal = rt::Currency::Parse(c.produtos);
    m.AdicioneItemMovimentacao(item);
    auto notas = m.DPNotas();
    notas->TotalFreteNota = 50;
    notas->TotalDesconto = 20;
    notas->TotalDespesasAcessorias = 7;
    notas->TotalIPI = 100;
    notas->TotalSeguro = rt::Currency::Parse("0.005");
    notas->TotalSubstituicao = 3;
    notas->TotalValorConhecimento = 1000;  // no switch of the total adds it
    for (auto [grupo, tipo, valor] : c.parametros) {
        auto p = std::make_shared<cDPParametrosCalculo>();
        p->DPTributo()->tipoTributo = EnumDe<eTipoTributo>(grupo);
        p->TipoParametroCalculo = EnumDe<eTipoParametroCalculo>(tipo);
        p->Valor = valor;
        m.AdicioneParametrosCalculo(p);
    }
}

}  // namespace

TEST_P(TotalDoPedido, AddsTheInvoiceAmountsTheTotalSwitchesPutIn) {
    auto compra = std::make_shared<cDPPedidoCompra>();
    Prepara(*compra->Movimentacao(), GetParam());
    EXPECT_EQ(compra->SomaValorTotalPedido(), rt::Currency::Parse(GetParam().total));
    auto venda = std::make_shared<cDPPedidoVenda>();
    Prepara(*venda->Movimentacao(), GetParam());
    EXPECT_EQ(venda->SomaValorTotalPedido(), rt::Currency::Parse(GetParam().total));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalDoPedido,
    testing::Values(TotalPedidoCaso{"so_produtos", {}, "1000", "1000"},
                    TotalPedidoCaso{"frete", {{15, 1, 1}}, "1000", "1050"},
                    TotalPedidoCaso{"frete_e_desconto", {{15, 1, 1}, {15, 4, 1}}, "1000", "1030"},
                    TotalPedidoCaso{"todos", {{15, 1, 1}, {15, 2, 1}, {15, 3, 1}, {15, 4, 1}, {15, 8, 1}}, "1000",
                                    "1140"},
                    // Freight bill, reductions and the substitution switch add nothing.
                    TotalPedidoCaso{"sem_efeito", {{15, 6, 1}, {15, 7, 1}, {15, 9, 1}}, "1000", "1000"},
                    TotalPedidoCaso{"desligado", {{15, 1, 0}}, "1000", "1000"},
                    TotalPedidoCaso{"outro_grupo", {{10, 1, 1}, {2, 3, 1}}, "1000", "1000"},
                    // Any value but 0 counts as on here; the sum is rounded once to even.
                    TotalPedidoCaso{"valor_2_e_seguro", {{15, 5, 2}}, "0.12", "0.12"},
                    TotalPedidoCaso{"seguro_arredonda_uma_vez", {{15, 5, 1}}, "0.13", "0.14"}),
    [](const testing::TestParamInfo<TotalPedidoCaso>& info) { return std::string(info.param.nome); });
