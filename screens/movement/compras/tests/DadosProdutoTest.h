#pragma once
// The base of the item-data dialog's tests: the mapper fixture with the
// logged-in store 3 and its parameters (stock quantities in three places,
// sale values in two, costs in four, the cost method "IPI + subtotal -
// discount"), two products of the tax group 3 (P1 whole, tax code 1; P2
// fractional, tax code 2), the purchase billing form 2 with its tax rule for
// suppliers of SC, and a purchase order of that form from a supplier of
// Joinville (SC).

#include <screens/movement/tests/TelasMovimentoTest.h>

#include <creators/cCrdDisplayTelas.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPProduto.h>
#include <screens/movement/compras/frm_movimento_dados_produto.h>

#include <ui/Input.h>

#include <memory>
#include <string>

class DadosProdutoTest : public TelasMovimentoTest {
protected:
    void SetUp() override {
        TelasMovimentoTest::SetUp();
        empresa->TipoRegTributario = 1;
        Db().Exec(
            "DELETE FROM dados_impressora; DELETE FROM produto; DELETE FROM estoque; DELETE FROM grupo; "
            "DELETE FROM cadastro_unidades; DELETE FROM forma_faturamento; DELETE FROM tb_cadastro_tributacao; "
            "DELETE FROM tb_propriedades_tributacao; DELETE FROM aliquota; "
            "INSERT INTO dados_impressora (fk_empresa, decimal_custo, decimal_estoque, decimal_venda, "
            "custo_sem_imposto_entrada) VALUES (3, 4, 3, 2, 1); "
            "INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('01', 'FERRAGENS', 3, 1); "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'), (2, 'Quilo', 'KG'); "
            "INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, marca, "
            "industria_revenda, inativo, aliquota_estadual, fk_cadastrotributacao, fracionado, custo, custo_medio, "
            "ultimo_precocompra) VALUES "
            "('P1', 1, 'PARAFUSO', '01', 1, 'UN', 'AÇO', 'R', 0, 1, 3, 0, 2.5, 2.4, 4.2), "
            "('P2', 2, 'ARRUELA', '01', 2, 'KG', 'AÇO', 'R', 0, 2, 3, 1, 3.75, 3.7, 3.8); "
            "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('P1', 3, 10), ('P2', 3, 5); "
            "INSERT INTO forma_faturamento (codigo, descricao, empresa, entrada_saida, inativo) VALUES "
            "(2, 'COMPRA', 3, 'E', 0); "
            "INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (3, 'TRIBUTADO'); "
            "INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, "
            "fk_cadastrotributacao, origem_mercadoria, cst, iva, cst_ipi, cst_pis, aliquota_pis, cst_cofins, "
            "aliquota_cofins, codigo_cfop, estado) VALUES "
            "(1, 3, 2, 3, '0', '00', 40, '49', '50', 1.65, '50', 7.6, '1102', 'SC')");
        pedido = std::make_shared<cDPPedidoCompra>();
        pedido->DPFornecedor()->DPPessoa()->DPCidade()->Descricao = "JOINVILLE";
        pedido->DPFornecedor()->DPPessoa()->DPCidade()->Estado = "SC";
        mov = pedido->Movimentacao();
        mov->Empresa(empresa);
        mov->TelaOrigem = eTipoTela::PedidoCompra;
        mov->DPFormaFaturamento()->Codigo = 2;
        mov->DPFormaFaturamento()->Empresa = 3;
    }
    // The product as the order screen hands it over: read by its code, with
    // the purchase figures of the analysis (suggested quantity, last price).
    static std::shared_ptr<cDPProduto> Produto(const std::string& codigo, double sugestao = 0, double ultimoPreco = 0) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = codigo;
        cCrdDisplayTelas().CrieDisplayTelasCadastro()->ConsultaProdutos(false, p, false, "");
        p->PesoLiquido = rt::Currency::FromDouble(0.5);
        p->DadosProduto()->QtdeSugestao = rt::Currency::FromDouble(sugestao);
        p->DadosProduto()->PrecoUltimaCompra = rt::Currency::FromDouble(ultimoPreco);
        return p;
    }
    // An item of the order already in its grid, as in normal mode.
    std::shared_ptr<cDPItemMovimentacao> ItemNoPedido(const std::shared_ptr<cDPProduto>& produto) {
        auto item = std::make_shared<cDPItemMovimentacao>();
        item->cDPProduto(produto);
        mov->AdicioneItemMovimentacao(item);
        return item;
    }
    // The dialog shown (modeless, so that a test drives it step by step) on
    // the item in normal mode.
    std::shared_ptr<frm_movimento_dados_produto> Abre(const std::shared_ptr<cDPItemMovimentacao>& item) {
        auto tela = ui::New<frm_movimento_dados_produto>();
        tela->dtoTelaLanc->ItemMovimento = item;
        tela->Show();
        return tela;
    }
    // The same in manual mode: a new item of the movement, the grid's items
    // as the collection of the duplicate check.
    std::shared_ptr<frm_movimento_dados_produto> AbreManual(std::shared_ptr<cDPItemMovimentacao>& item) {
        item = std::make_shared<cDPItemMovimentacao>();
        item->Movimentacao(mov);
        auto tela = ui::New<frm_movimento_dados_produto>();
        tela->bolLancamentoManual = true;
        tela->dtoTelaLanc->ItemMovimento = item;
        tela->dtoTelaLanc->colGeral = mov->ItemMovimentacao();
        tela->Show();
        return tela;
    }

    // The quantity as the user gives it: typed, then left (which stores it).
    static void DigitaQuantidade(frm_movimento_dados_produto& tela, const std::string& texto) {
        ui::user::Type(tela.txt_quantidade, texto);
        ui::user::Focus(tela.txt_desconto);
    }

    static rt::Currency Moeda(double v) { return rt::Currency::FromDouble(v); }

    std::shared_ptr<cDPPedidoCompra> pedido;
    std::shared_ptr<cDPMovimentacao> mov;
};
