#pragma once
// The mapper test base with the movement tables emptied, the tax-kind and
// calculation-parameter catalogs filled, a purchase order built in memory
// as the order screen builds it, and faults injected into the real
// database: a trigger that raises on one table and statement kind.

#include <mappers/testing/MapeadoresTest.h>

#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPParametrosCalculo.h>
#include <domain/movimentacao/cDPPrazos.h>
#include <domain/movimentacao/cDPValorTributo.h>
#include <domain/pedidos/cDPPedidoCompra.h>

#include <rt/Date.h>

#include <memory>
#include <string>
#include <vector>

class MapeadoresMovimentacaoTest : public MapeadoresTest {
protected:
    // Every table a purchase order writes.
    inline static const std::vector<std::string> kTabelas = {
        "tb_movimentacao",      "tb_pedido_compra",     "tb_item_movimentacao",
        "tb_item_pedidocompra", "tb_transporte",        "tb_tributo_itemmovimentacao",
        "tb_notas_fiscais",     "tb_prazo_faturamento", "tb_parametro_calculo_movimentacao"};

    void SetUp() override {
        MapeadoresTest::SetUp();
        std::string limpa;
        for (const auto& t : kTabelas) limpa += "DELETE FROM " + t + "; ";
        // The supplier the orders name (an order is stored only with one
        // that exists).
        Db().Exec(limpa + "DELETE FROM fornecedor; INSERT INTO fornecedor (codigo, razao_social) VALUES (41, 'CEREALISTA'); "
                          "DELETE FROM tb_tributo; DELETE FROM tb_parametro_calculo; "
                          // ICMS rate and amount, IPI rate, PIS rate.
                          "INSERT INTO tb_tributo VALUES (1, 1, 1), (2, 1, 2), (3, 2, 1), (4, 3, 1); "
                          // ICMS with freight on the invoice (1) and freight bill (6); IPI with discount (4).
                          "INSERT INTO tb_parametro_calculo VALUES (10, 1, 1, 1), (11, 1, 6, 0), (12, 3, 4, 1);");
    }

    void LigaReplicacao(int32_t prefixo = 0) {
        prps.CompartilharItem("3", int32_t{1});
        prps.CompartilharItem("4", prefixo);
    }

    // Rows in every table of an order, "tabela=n" joined by spaces; the
    // replication rows after them.
    std::string Contagem() {
        std::string r;
        for (const auto& t : kTabelas) r += t + "=" + std::to_string(Db().CountRows(t)) + " ";
        return r + "replicacao=" + std::to_string(Db().CountRows("replicacao"));
    }
    std::string Vazio() {
        std::string r;
        for (const auto& t : kTabelas) r += t + "=0 ";
        return r + "replicacao=0";
    }

    // An item of product `codigo` with its transport, an ICMS rate and an
    // IPI rate whose kinds the catalog gives, and its order data.
    static std::shared_ptr<cDPItemMovimentacao> Item(const std::string& codigo, int16_t ordem) {
        auto item = std::make_shared<cDPItemMovimentacao>();
        item->cDPProduto()->Codigo = codigo;
        item->cDPProduto()->DPUnidade()->Codigo = 2;
        item->cDPProduto()->DadosProduto()->PrecoUltimaCompra = rt::Currency::FromRaw(125000);
        item->cDPProduto()->DadosProduto()->UltimoCusto = rt::Currency::FromRaw(131000);
        item->Ordem = ordem;
        item->Quantidade = rt::Currency::FromRaw(30000 + ordem * 10000);
        item->ValorBruto = rt::Currency::FromRaw(125000);
        item->ValorDesconto = rt::Currency::FromRaw(5000);
        item->CFOP = "1102";
        item->CST = "000";
        item->DPTransportes()->ValorFrete = rt::Currency::FromRaw(20000);
        item->DPTransportes()->Transportadora()->Codigo = 0;
        item->DPTransportes()->TipoFrete = 1;
        for (auto [tipo, valor] : {std::pair{eTipoTributo::ICMS, 180000}, std::pair{eTipoTributo::IPI, 50000}}) {
            auto figura = std::make_shared<cDPValorTributo>();
            figura->Tributo()->tipoTributo = tipo;
            figura->Tributo()->TipoValor = eTipoValor::Percentual;
            figura->Valor = rt::Currency::FromRaw(valor);
            item->AdicioneTributo(figura);
        }
        item->DPItemPedidoCompra()->SituacaoItem = eTipoSituacaoPedido::Aberto;
        return item;
    }

    // A new order of company 3 from the purchase-order screen: `itens`
    // items, terms 30 and 60 days, the two ICMS marks and invoice totals.
    static std::shared_ptr<cDPPedidoCompra> Pedido(int itens = 2) {
        auto pedido = std::make_shared<cDPPedidoCompra>();
        pedido->DPFornecedor()->Codigo = 41;
        pedido->SituacaoPedido = eTipoSituacaoPedido::Aberto;
        pedido->NumeroPedidoFornecedor = "PF-9";
        pedido->NomeVendedorFornecedor = "Rosa d'Ávila";
        auto mov = pedido->Movimentacao();
        mov->Empresa()->Codigo = 3;
        mov->TelaOrigem = eTipoTela::PedidoCompra;
        mov->DataCriacao = rt::DateSerial(2024, 3, 4);
        mov->DataEntrega = rt::DateSerial(2024, 3, 20);
        mov->Observacao = "Entregar pela manhã";
        mov->DPFuncionario()->Codigo = 8;
        mov->UtilizaParamCalcCadastro = true;
        for (int i = 1; i <= itens; ++i) mov->AdicioneItemMovimentacao(Item("P" + std::to_string(i), int16_t(i)));
        for (int16_t dias : {30, 60}) {
            auto prazo = std::make_shared<cDPPrazos>();
            prazo->Prazo = dias;
            mov->AdicioneItemPrazos(prazo);
        }
        for (auto [chave, tipo] : {std::pair{10, eTipoParametroCalculo::FreteNota},
                                   std::pair{11, eTipoParametroCalculo::FreteConhecimento}}) {
            auto parametro = std::make_shared<cDPParametrosCalculo>();
            parametro->Identificador = chave;
            parametro->TipoParametroCalculo = tipo;
            parametro->DPTributo()->tipoTributo = eTipoTributo::ICMS;
            parametro->Valor = 1;
            mov->AdicioneParametrosCalculo(parametro);
        }
        mov->DPNotas()->Serie = "1";
        mov->DPNotas()->TotalProdutos = rt::Currency::FromRaw(2500000);
        mov->DPNotas()->TotalNota = rt::Currency::FromRaw(2600000);
        return pedido;
    }
};
