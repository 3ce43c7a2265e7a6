#pragma once
// The base of the purchase controller tests: the real order mapper over the
// test database (orders saved through it, as the order screen saves them),
// every box scripted, and the registration display replaced by a fake whose
// supervisor consent answers as the test says and keeps what it was asked.

#include <mappers/testing/MapeadoresTest.h>

#include <creators/cCrdMovimento.h>
#include <domain/empresa/dtoTelaSenha.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapPedidoCompra.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPPrazos.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/produtos/cDPProduto.h>

#include <com/Registry.h>
#include <rt/Date.h>

#include <memory>
#include <string>
#include <vector>

// The registration display as the controllers meet it: the consent box and
// the product fetch.
class DisplayCadastrosFalso : public cIDisplayCadastros {
public:
    bool respostaSenha = true;
    std::vector<dtoTelaSenha> pedidosSenha;  // copies, as asked
    std::vector<std::shared_ptr<dtoTelaSenha>> objetosSenha;
    // What ConsultaProdutos answers, and the product it hands back (none: the
    // caller's product is kept).
    bool respostaProduto = true;
    std::shared_ptr<cDPProduto> produtoEscolhido;
    std::vector<std::string> codigosConsultados;

    bool Senha(std::shared_ptr<dtoTelaSenha>& TelaSenha) override {
        pedidosSenha.push_back(*TelaSenha);
        objetosSenha.push_back(TelaSenha);
        return respostaSenha;
    }
    bool ConsultaProdutos(bool, RefOpcional<std::shared_ptr<cDPProduto>> cDPProd, bool,
                          const std::string&) override {
        codigosConsultados.push_back(cDPProd() ? cDPProd()->Codigo : "<nenhum>");
        if (produtoEscolhido) cDPProd() = produtoEscolhido;
        return respostaProduto;
    }
};

class ControladoresComprasTest : public MapeadoresTest {
protected:
    inline static const std::vector<std::string> kTabelas = {
        "tb_movimentacao",      "tb_pedido_compra",     "tb_item_movimentacao",
        "tb_item_pedidocompra", "tb_transporte",        "tb_tributo_itemmovimentacao",
        "tb_notas_fiscais",     "tb_prazo_faturamento", "tb_parametro_calculo_movimentacao"};

    std::shared_ptr<DisplayCadastrosFalso> display = std::make_shared<DisplayCadastrosFalso>();
    std::unique_ptr<com::ScopedClassRegistration> registro;

    void SetUp() override {
        MapeadoresTest::SetUp();
        std::string limpa;
        for (const auto& t : kTabelas) limpa += "DELETE FROM " + t + "; ";
        Db().Exec(limpa);
        registro = std::make_unique<com::ScopedClassRegistration>(
            "Fenrow.cDisplayCadastros", [d = display] { return rt::ObjectPtr(d); });
    }
    void TearDown() override {
        registro.reset();
        MapeadoresTest::TearDown();
    }

    // A new order of company 3, supplier 41, payment form 2, with an item per
    // product code (unit 2, quantity 4 + its position).
    static std::shared_ptr<cDPPedidoCompra> Pedido(const std::vector<std::string>& produtos = {"P1", "P2"}) {
        auto pedido = std::make_shared<cDPPedidoCompra>();
        pedido->DPFornecedor()->Codigo = 41;
        pedido->SituacaoPedido = eTipoSituacaoPedido::Aberto;
        auto mov = pedido->Movimentacao();
        mov->Empresa()->Codigo = 3;
        mov->TelaOrigem = eTipoTela::PedidoCompra;
        mov->DataCriacao = rt::DateSerial(2024, 3, 4);
        mov->DataSaida = rt::DateSerial(2024, 3, 4);
        mov->DataEntrega = rt::DateSerial(2024, 3, 14);
        mov->DPFormaFaturamento()->Codigo = 2;
        int16_t ordem = 0;
        for (const auto& codigo : produtos) {
            auto item = std::make_shared<cDPItemMovimentacao>();
            item->cDPProduto()->Codigo = codigo;
            item->cDPProduto()->DPUnidade()->Codigo = 2;
            item->Ordem = ++ordem;
            item->Quantidade = rt::Currency::FromRaw((4 + ordem) * 10000);
            item->ValorBruto = rt::Currency::FromRaw(125000);
            item->DPItemPedidoCompra()->SituacaoItem = eTipoSituacaoPedido::Aberto;
            mov->AdicioneItemMovimentacao(item);
        }
        return pedido;
    }

    // The order saved through the real mapper, then set to `situacao` in
    // the database and in the object.
    std::shared_ptr<cDPPedidoCompra> Salvo(eTipoSituacaoPedido situacao = eTipoSituacaoPedido::Aberto) {
        auto pedido = Pedido();
        bool alterar = false;
        auto mapa = cCrdMovimento().CrieMapPedidoCompra();
        EXPECT_TRUE(mapa && mapa->SalvarPedidoCompra(pedido, alterar));
        const auto s = std::to_string(static_cast<int>(situacao));
        Db().Exec("UPDATE tb_pedido_compra SET situacao = " + s + "; UPDATE tb_item_pedidocompra SET situacao_item = " + s);
        pedido->SituacaoPedido = situacao;
        return pedido;
    }

    // The order's status and its items' "situacao_item:quantidade_recebida".
    std::string Situacoes() {
        return Linhas("SELECT situacao FROM tb_pedido_compra") + " | " +
               Linhas("SELECT situacao_item || ':' || COALESCE(quantidade_recebida, 0) FROM tb_item_pedidocompra "
                      "ORDER BY fk_item_movimentacao");
    }
};
