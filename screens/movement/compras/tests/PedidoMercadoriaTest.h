#pragma once
// The base of the purchase-order entry screen's tests, over the real order,
// supplier, employee, billing-form, carrier, product and parameter tables:
// suppliers 41 (lead time 7, notes and contact) and 42 (lead time 5), buyer
// 5, the purchase billing form 2 ("E"), carrier 7, products P1 to P3 with a
// unit and P9 without one, the store's switches (order total: invoice
// freight, discount and freight bill on; ICMS base: invoice freight off).
// The item dialog and the purchase analysis are stood in by modal forms of
// their names that the tests script; the report display records printouts.

#include <screens/movement/tests/RelatoriosGravados.h>
#include <screens/movement/tests/TelasMovimentoTest.h>

#include <screens/movement/FacesTelas.h>
#include <screens/movement/TelasMovimento.h>
#include <screens/movement/compras/movimento_pedido_mercadoria.h>
#include <screens/registration/tests/CaixaPorTab.h>

#include <creators/cCrdDisplayTelas.h>
#include <creators/cCrdMovimento.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/faturamento/dtoTelaLancTributacaoProd.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapPedidoCompra.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPPrazos.h>
#include <domain/movimentacao/cDPTransportes.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/produtos/cDPProduto.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <dlg/ScriptedDialogs.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class PedidoMercadoriaTest : public TelasMovimentoTest {
protected:
    using Situacao = eTipoSituacaoPedido;
    using Tela = movimento_pedido_mercadoria;

    void SetUp() override {
        TelasMovimentoTest::SetUp();
        Db().Exec(
            "DELETE FROM tb_movimentacao; DELETE FROM tb_pedido_compra; DELETE FROM tb_item_movimentacao; "
            "DELETE FROM tb_item_pedidocompra; DELETE FROM tb_transporte; DELETE FROM tb_tributo_itemmovimentacao; "
            "DELETE FROM tb_notas_fiscais; DELETE FROM tb_prazo_faturamento; "
            "DELETE FROM tb_parametro_calculo_movimentacao; DELETE FROM tb_parametro_calculo; DELETE FROM tb_tributo; "
            "DELETE FROM fornecedor; DELETE FROM cadastro_cidades; DELETE FROM funcionario; "
            "DELETE FROM forma_faturamento; DELETE FROM transportadora; DELETE FROM produto; DELETE FROM grupo; "
            "DELETE FROM cadastro_unidades; DELETE FROM dados_impressora; DELETE FROM tb_dados_produto; "
            "DELETE FROM estoque WHERE codigo_do_produto <> '0'; "
            "INSERT INTO dados_impressora (fk_empresa, decimal_custo, decimal_estoque, decimal_venda) VALUES (3, 4, 3, 2); "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'Curitiba', 'PR'); "
            "INSERT INTO fornecedor (codigo, razao_social, codigo_cidade, cidade, uf, prazo_entrega, observacoes, "
            "contatos) VALUES (41, 'Zeta Ferragens', 1, 'Curitiba', 'PR', 7, 'Entrega só de manhã', 'Sr. Alves'), "
            "(42, 'Alfa Parafusos', 1, 'Curitiba', 'PR', 5, '', ''); "
            "INSERT INTO funcionario (codigo, nome) VALUES (5, 'Ana Compradora'); "
            "INSERT INTO forma_faturamento (codigo, descricao, empresa, entrada_saida, inativo) VALUES "
            "(2, 'COMPRA A PRAZO', 3, 'E', 0); "
            "INSERT INTO transportadora (codigo, nome) VALUES (7, 'Rápido Sul'); "
            "INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('01', 'FERRAGENS', 3, 1); "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'); "
            "INSERT INTO produto (codigo, descricao, codigo_grupo, codigo_unidade, unidade, inativo, custo) VALUES "
            "('P1', 'PARAFUSO', '01', 1, 'UN', 0, 2.5), ('P2', 'PORCA', '01', 1, 'UN', 0, 1.5), "
            "('P3', 'ARRUELA', '01', 1, 'UN', 0, 0.5), ('P8', 'PREGO', '01', NULL, '', 0, 0.1), "
            "('P9', 'REBITE', '01', NULL, '', 0, 0.2); "
            "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('P1', 3, 10), ('P2', 3, 5), "
            "('P3', 3, 0), ('P8', 3, 0), ('P9', 3, 0); "
            "INSERT INTO tb_tributo SELECT t * 10 + v, t, v FROM generate_series(1, 16) t, generate_series(1, 2) v; "
            "INSERT INTO tb_parametro_calculo VALUES (1, 152, 1, 1), (2, 152, 4, 1), (3, 152, 6, 1), (4, 102, 1, 0)");
        registroRelatorios = std::make_unique<com::ScopedClassRegistration>(
            "Gastiq.cDisplaydeRelatorios", [r = relatorios] { return rt::ObjectPtr(r); });
        trocaDialogo = std::make_unique<telas_movimento::TrocaTela>(
            "frm_movimento_dados_produto", [] { return ui::New<face::frm_movimento_dados_produto>(); });
        trocaAnalise = std::make_unique<telas_movimento::TrocaTela>(
            "frm_analise_compras", [] { return ui::New<face::frm_analise_compras>(); });
    }
    void TearDown() override {
        trocaAnalise.reset();
        trocaDialogo.reset();
        registroRelatorios.reset();
        TelasMovimentoTest::TearDown();
    }

    static rt::Currency Moeda(double v) { return rt::Currency::FromDouble(v); }

    // The screen as its openers reach it, shown on the order (0: a new one).
    std::shared_ptr<Tela> Abre(int32_t numero = 0) {
        auto face = telas_movimento::AtualComo<face::movimento_pedido_mercadoria>("movimento_pedido_mercadoria");
        auto tela = std::dynamic_pointer_cast<Tela>(face);
        EXPECT_NE(tela, nullptr);
        tela->AbrePedido(numero);
        tela->Show(ui::Modality::Modeless);
        return tela;
    }

    // The product as the lookup reads it.
    static std::shared_ptr<cDPProduto> Produto(const std::string& codigo) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = codigo;
        cCrdDisplayTelas().CrieDisplayTelasCadastro()->ConsultaProdutos(false, p, false, "");
        return p;
    }

    // Values of an item as the dialog leaves them: quantity x unit value.
    static void Valores(cDPItemMovimentacao& item, double quantidade, double valor) {
        item.Quantidade = Moeda(quantidade);
        item.ValorBruto = Moeda(valor);
        item.ValorLiquido = Moeda(valor);
        item.SubTotal = Moeda(quantidade * valor);
    }

    // The next item dialog in direct-entry mode: the product typed and
    // filed in the movement as its lookup does, the values, OK or Sair.
    void DialogoDireto(const std::string& codigo, double quantidade, double valor, bool confirma = true) {
        telas->ExpectModal<face::frm_movimento_dados_produto>(
            "frm_movimento_dados_produto", [=, this](face::frm_movimento_dados_produto& d) {
                EXPECT_TRUE(d.bolLancamentoManual);
                auto item = d.dtoTelaLanc->ItemMovimento;
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(d.dtoTelaLanc->colGeral, item->Movimentacao()->ItemMovimentacao());
                item->cDPProduto(Produto(codigo));
                Valores(*item, quantidade, valor);
                item->Movimentacao()->AdicioneItemMovimentacao(item);
                d.bolConfirmado = confirma;
                d.Hide();
            });
    }
    void AdicionaDireto(Tela& t, const std::string& codigo, double quantidade, double valor, bool confirma = true) {
        DialogoDireto(codigo, quantidade, valor, confirma);
        ui::user::Click(t.cmd_produtosdireto);
    }

    // A header that passes the order's checks: supplier 41, billing form 2.
    void Cabecalho(Tela& t, const char* fornecedor = "41") {
        t.txt_codigo_fornecedor.SetText("");
        ui::user::Type(t.txt_codigo_fornecedor, fornecedor);
        ui::user::Keystroke(t, ui::vbKeyReturn);
        t.txt_codigo_forma.SetText("");
        ui::user::Type(t.txt_codigo_forma, "2");
        ui::user::Keystroke(t, ui::vbKeyReturn);
    }

    // A code typed over what the box holds, the box then left by Enter (its
    // lookup) or by Tab.
    static void DigitaCodigo(Tela& t, ui::TextBox& caixa, const char* codigo, bool enter) {
        ui::user::Focus(caixa);
        caixa.SetText("");
        ui::user::Type(caixa, codigo);
        if (enter) ui::user::Keystroke(t, ui::vbKeyReturn);
        else ui::user::Tab(t);
    }
    // Tab pressed until the focus lands on the control, as a clerk moves
    // along the screen; false when it never does.
    static bool TabAte(Tela& t, const ui::Control& alvo) {
        for (int i = 0; i < 60 && t.ActiveControl() != &alvo; ++i) ui::user::Tab(t);
        return t.ActiveControl() == &alvo;
    }
    // The whole header found by Enter (supplier 41, buyer 5, billing form 2,
    // carrier 7) and product P1 added directly.
    void CabecalhoComUmItem(Tela& t) {
        Cabecalho(t);
        DigitaCodigo(t, t.txt_codigo_comprador, "5", true);
        DigitaCodigo(t, t.txt_codigo_transportadora, "7", true);
        AdicionaDireto(t, "P1", 2, 10);
    }

    // An order of company 3 saved through the real mapper: supplier 41,
    // buyer 5, billing form 2, the items (code, quantity, unit value), terms
    // 30 and 60, the last item with freight kind 2 and carrier 7; then its
    // status set in the database.
    int32_t Pedido(Situacao situacao, const std::vector<std::pair<std::string, double>>& itens,
                   double recebida = 0) {
        auto pedido = std::make_shared<cDPPedidoCompra>();
        pedido->DPFornecedor()->Codigo = 41;
        pedido->SituacaoPedido = Situacao::Aberto;
        pedido->NumeroPedidoFornecedor = "F-77";
        pedido->NomeVendedorFornecedor = "Carlos";
        auto mov = pedido->Movimentacao();
        mov->Empresa()->Codigo = 3;
        mov->TelaOrigem = eTipoTela::PedidoCompra;
        mov->DataCriacao = rt::DateSerial(2024, 3, 4);
        mov->DataSaida = rt::DateSerial(2024, 3, 4);
        mov->DataEntrega = rt::DateSerial(2024, 3, 11);
        mov->Observacao = "Urgente";
        mov->DPFormaFaturamento()->Codigo = 2;
        mov->DPFuncionario()->Codigo = 5;
        mov->DPNotas()->DataEmissao = rt::DateSerial(2024, 3, 4);
        mov->DPNotas()->TotalFreteNota = Moeda(12);
        int16_t ordem = 0;
        for (const auto& [codigo, quantidade] : itens) {
            auto item = std::make_shared<cDPItemMovimentacao>();
            item->cDPProduto()->Codigo = codigo;
            item->cDPProduto()->DPUnidade()->Codigo = 1;
            item->Ordem = ++ordem;
            Valores(*item, quantidade, 10);
            item->DPItemPedidoCompra()->SituacaoItem = Situacao::Aberto;
            item->DPItemPedidoCompra()->QuantidadeRecebida = Moeda(recebida);
            if (ordem == static_cast<int16_t>(itens.size())) {
                item->DPTransportes()->TipoFrete = 2;
                item->DPTransportes()->Transportadora()->Codigo = 7;
            }
            mov->AdicioneItemMovimentacao(item);
        }
        for (int16_t dias : {30, 60}) {
            auto prazo = std::make_shared<cDPPrazos>();
            prazo->Prazo = dias;
            mov->AdicioneItemPrazos(prazo);
        }
        bool alterar = false;
        auto mapa = cCrdMovimento().CrieMapPedidoCompra();
        EXPECT_TRUE(mapa && mapa->SalvarPedidoCompra(pedido, alterar));
        const std::string s = std::to_string(static_cast<int>(situacao));
        Db().Exec("UPDATE tb_pedido_compra SET situacao = " + s + " WHERE numeropedido = " +
                  std::to_string(pedido->NumeroPedido) + "; UPDATE tb_item_pedidocompra SET situacao_item = " + s +
                  " WHERE fk_movimentacao = " + std::to_string(mov->Identificador));
        return pedido->NumeroPedido;
    }

    // The order as stored, read by a mapper of its own.
    std::shared_ptr<cDPPedidoCompra> Lido(int32_t numero) {
        auto pedido = std::make_shared<cDPPedidoCompra>();
        pedido->NumeroPedido = numero;
        pedido->Movimentacao()->Empresa()->Codigo = 3;
        auto mapa = cCrdMovimento().CrieMapPedidoCompra();
        EXPECT_TRUE(mapa && mapa->ObtemPedidoCompra(pedido));
        return pedido;
    }
    std::string Pedidos() { return Linhas("SELECT numeropedido, situacao FROM tb_pedido_compra ORDER BY 1"); }

    // Column 1 of the data rows, "|" between them ("" for the empty row).
    static std::string Codigos(const ui::Grid& g) {
        std::string r;
        for (int l = 1; l < g.Rows(); ++l) r += (l > 1 ? "|" : "") + g.TextMatrix(l, 1);
        return r;
    }
    // A switch by its caption, never by its place in the list: -1 when the
    // list lacks it.
    static int Item(const ui::CheckListBox& l, std::string_view texto) {
        for (int i = 0; i < l.ListCount(); ++i)
            if (l.ItemText(i) == texto) return i;
        return -1;
    }
    static bool Marcado(const ui::CheckListBox& l, std::string_view texto) {
        const int i = Item(l, texto);
        EXPECT_GE(i, 0) << "no switch \"" << texto << "\" in " << l.Name();
        return i >= 0 && l.Checked(i);
    }
    // The switches' captions in list order, "|" between them.
    static std::string Itens(const ui::CheckListBox& l) {
        std::string r;
        for (int i = 0; i < l.ListCount(); ++i) r += (i > 0 ? "|" : "") + l.ItemText(i);
        return r;
    }
    static std::string Prompts(const std::vector<dlg::ScriptedDialogs::Box>& caixas) {
        std::string r;
        for (const auto& c : caixas) r += (r.empty() ? "" : "\n") + c.prompt;
        return r;
    }

    std::shared_ptr<RelatoriosGravados> relatorios = std::make_shared<RelatoriosGravados>();
    std::unique_ptr<com::ScopedClassRegistration> registroRelatorios;
    std::unique_ptr<telas_movimento::TrocaTela> trocaDialogo;
    std::unique_ptr<telas_movimento::TrocaTela> trocaAnalise;
};
