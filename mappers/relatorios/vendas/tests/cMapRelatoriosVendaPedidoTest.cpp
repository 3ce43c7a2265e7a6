#include "MapeadoresRelatoriosVendaFixture.h"

#include <mappers/relatorios/vendas/cMapRelatoriosVenda.h>

#include <domain/documentos/cDPVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/estoque/cDPItemMovimentacaoGrade.h>
#include <domain/financeiro/cDPVendaParcelamento.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPRastreabilidade.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/relatorios/cDPAlturaLarguraItem.h>

#include <rt/Date.h>
#include <rt/Format.h>

#include <string>

namespace {

using T = eImpressaoVenda;

// Sequence 10 is both an order (500, status 'V') and the sale made from it
// (invoice 9001), with different client names, product names, stock
// addresses, traceability records and measures on each side, so that every
// part of a printout tells which tables it came from. The sale names order
// 777 (sequence 11) as its order number, whose lot is L11.
class PedidoTest : public MapeadoresRelatoriosVendaTest {
protected:
    void SetUp() override {
        MapeadoresRelatoriosVendaTest::SetUp();
        Db().Exec(
            "INSERT INTO dados_impressora (fk_empresa, aplicar_desconto_total_produto, pedido_ordem_localizacao) "
            "VALUES (3, 0, 0);"
            "INSERT INTO condicao_pagamento (codigo, descricao) VALUES (1, 'A VISTA');"
            "INSERT INTO grupo_clientes (codigo, descricao) VALUES (1, 'ATACADO');"
            "INSERT INTO cadastro_rotas (codigo, descricao) VALUES (1, 'ROTA NORTE');"
            "INSERT INTO transportadora (codigo, nome) VALUES (1, 'TRANSPORTES SUL');"
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, telefone, pessoa, codigo_grupo_cliente, "
            "codigo_rota) VALUES (1, 'CLIENTE UM', 'FANTASIA UM', '06232221111', 2, 1, 1);"
            "INSERT INTO tb_marca (pk_marca, descricao) VALUES (1, 'MARCA UM');"
            "INSERT INTO produto (codigo, descricao, fk_marca, referencia, locacao_1) VALUES "
            "('A', 'ARROZ', 1, 'REF-A', 'B2'), ('B', 'BALA', NULL, NULL, 'A1');"
            // The order.
            "INSERT INTO movimento_cabecalho_orcamento (empresa, sequencia, numero_pedido, status, "
            "codigo_do_cliente, nome_do_cliente, pessoa, cgc, endereco, bairro, cidade, uf, cep, inscricao_estadual, "
            "nome_grupo_cliente, nome_rota, endereco_entrega, entrega, codigo_transportadora, codigo_do_vendedor, "
            "nome_do_vendedor, codigo_servico, nome_servico, tipo_do_documento, nome_documento, data_de_emissao, "
            "hora, total_icmssubstituicao, outras_despesas, frete, total_da_nota, codigo_prazo_medio, observacoes) "
            "VALUES (3, 10, 500, 'V', 1, 'CLIENTE PEDIDO', '2', '12345678000190', 'RUA UM, 1', 'CENTRO', "
            "'GOIANIA', 'GO', '74000000', '1234', 'GRUPO DO PEDIDO', 'ROTA DO PEDIDO', 'RUA DA ENTREGA, 5', 'S', 1, "
            "4, 'VENDEDOR QUATRO', 6, 'TECNICO SEIS', 1, 'A VISTA', '2024-03-05', '14:30:15', 1.5, 2, 3, 26.5, 7, "
            "'OBS DO PEDIDO'),"
            " (3, 11, 777, 'F', 1, 'OUTRO PEDIDO', '2', '', '', '', '', '', '', '', '', '', '', 'N', NULL, 4, '', "
            "0, '', 1, '', '2024-03-01', '08:00:00', 0, 0, 0, 0, 0, '');"
            "INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, ordem_item, "
            "codigo_do_produto, nome_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, "
            "valor_ipi, desconto_produto, desconto_pe, locacao) VALUES "
            "(101, 3, 500, 10, 1, 'A', 'ARROZ DO PEDIDO', 'UN', 2, 1, 10, 20, 0.5, 0, 0, 'B2'),"
            "(111, 3, 777, 11, 1, 'A', 'ARROZ', 'UN', 1, 1, 10, 10, 0, 0, 0, 'B2');"
            // The sale of sequence 10.
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_orcamento, numero_nf, "
            "codigo_do_cliente, nome_do_cliente, cgc, endereco, bairro, cidade, uf, cep, inscricao_estadual, "
            "codigo_do_vendedor, nome_do_vendedor, forma_pagamento, codigo_transportadora, data_de_emissao, "
            "hora_saida, valor_total_produtos, valor_icms_substituicao, outras_despesas, valor_ipi, frete, "
            "total_da_nota, observacoes) VALUES (3, 10, 777, 9001, 1, 'CLIENTE VENDA', '12345678000190', "
            "'RUA UM, 1', 'CENTRO', 'GOIANIA', 'GO', '74000000', '1234', 4, 'VENDEDOR QUATRO', 1, 1, '2024-03-06', "
            "'09:00:00', 20, 1, 0.5, 0.25, 0, 21.75, 'OBS DA VENDA');"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, data_de_emissao, "
            "codigo_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, desconto_produto, "
            "desconto_pe, locacao) VALUES (201, 3, 10, 9001, '2024-03-06', 'A', 'UN', 2, 1, 10, 20, 0, 0, 'B2');"
            // What each line carries, on each side.
            "INSERT INTO movimento_lote (empresa, sequencia, codigo_produto, numero_lote, data_vencimento, "
            "qtde_da_nota) "
            "VALUES (3, 10, 'A', 'L10', '2025-01-31', 2), (3, 11, 'A', 'L11', '2025-02-28', 1);"
            "INSERT INTO tb_endereco_estoque (fk_empresa, pk_endereco_estoque, descricao) VALUES (3, 1, 'RUA DA "
            "VENDA'), "
            "(3, 2, 'RUA DO PEDIDO');"
            "INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_endereco_estoque, fk_item_saida, "
            "fk_item_orcamento) "
            "VALUES (3, 1, 201, NULL), (3, 2, NULL, 101);"
            "INSERT INTO tb_rastreabilidade (pk_rastreabilidade, identificador, descricao) VALUES "
            "(1, 'SV', 'SERIE DA VENDA'), (2, 'SP', 'SERIE DO PEDIDO');"
            "INSERT INTO tb_rastreabilidade_movimento (pk_rastreabilidade_movimento, fk_rastreabilidade, quantidade) "
            "VALUES (1, 1, 2), (2, 2, 2);"
            "INSERT INTO tb_rastreabilidade_movimento_documento (fk_rastreabilidade_movimento, tipo_movimentacao, "
            "fk_item_saida, fk_item_orcamento) VALUES (1, 'S', 201, NULL), (2, 'OR', NULL, 101);"
            "INSERT INTO movimento_nota_fiscal_cancelada (pk_codigo, sequencia, codigo_do_produto, quantidade, "
            "valor_unitario, fator_conversao, valor_total, desconto_pe, desconto_produto) VALUES "
            "(301, 10, 'A', 2, 10, 1, 20, 0, 0);"
            "INSERT INTO tb_altura_largura_item (fk_item, fk_movimento, tipo_movimento, quantidade, altura, largura) "
            "VALUES (201, 10, 'S', 1, 1.5, 1), (101, 10, 'O', 1, 2.5, 1), (301, 10, 'C', 1, 3.5, 1);"
            "INSERT INTO prazo_medio (codigo, vencimento, valor_parcela) VALUES (7, '2024-04-05', 26.5);"
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, numero_da_duplicata, data_do_vencimento, "
            "valor_do_vencimento, sequencia_nf) VALUES (3, 1, '9001/1', '2024-04-06', 21.75, 10)");
    }

    std::shared_ptr<cDPVenda> Pedido(int32_t sequencia, T tipo) {
        cMapRelatoriosVenda mapa;
        return mapa.ObterPedido(sequencia, tipo);
    }
    static std::shared_ptr<cDPVendaItem> Item(const cDPVenda& v, int i) {
        return v.Itens()->ItemAs<cDPVendaItem>(rt::Variant(std::to_string(i)));
    }
    template <class O>
    static std::shared_ptr<O> Primeiro(const std::shared_ptr<rt::Collection>& c) {
        return c->Count() ? c->ItemAs<O>(rt::Variant("1")) : nullptr;
    }
};

// Each print kind reads header, lines, addresses, traceability, lots and
// measure from the tables its kind names; the installments follow the
// header's status.
TEST_F(PedidoTest, CadaTipoDeImpressaoLeSuasTabelas) {
    struct Caso {
        T tipo;
        const char* esperado;  // client|status|order|invoice|product|address|trace|lot|height|installment
    } casos[] = {
        {T::ImpressaoOrcamento, "CLIENTE PEDIDO|V|500|9001|ARROZ DO PEDIDO|RUA DO PEDIDO|SP|L10|2,5|"},
        {T::ImpressaoVenda, "CLIENTE VENDA|I|777|9001|ARROZ|RUA DA VENDA|SV|L10|1,5|9001/1"},
        {T::ImpressaoCancelamento, "CLIENTE PEDIDO|V|500|9001|ARROZ DO PEDIDO|RUA DO PEDIDO|SP|L10|3,5|"},
        {T::ImpressaoSeparacaoEstoquista, "CLIENTE VENDA|I|777|9001|ARROZ|RUA DA VENDA|SV|L10|1,5|9001/1"},
        {T::ReimpressaoOR, "CLIENTE PEDIDO|V|500|9001|ARROZ DO PEDIDO|RUA DO PEDIDO|SP|L10|2,5|"},
        // A sale reprint takes its lots from the order it names.
        {T::ReimpressaoVenda, "CLIENTE VENDA|I|777|9001|ARROZ|RUA DA VENDA|SV|L11|1,5|9001/1"},
        {T::ReimpressaoCancelamento, "CLIENTE PEDIDO|V|500|9001|ARROZ DO PEDIDO|RUA DO PEDIDO|SP|L10|2,5|"},
        {T::ReimpressaoSeparacao, "CLIENTE VENDA|I|777|9001|ARROZ|RUA DA VENDA|SV|L10|1,5|9001/1"},
        {T::ImpressaoSeparacaoEstoquistaOrcamento,
         "CLIENTE PEDIDO|V|500|9001|ARROZ DO PEDIDO|RUA DO PEDIDO|SP|L10|2,5|"},
    };
    for (const auto& c : casos) {
        auto v = Pedido(10, c.tipo);
        ASSERT_EQ(v->Itens()->Count(), 1) << int(c.tipo);
        auto item = Item(*v, 1);
        auto endereco = Primeiro<cDPSaldoEnderecoEstoque>(item->ItensEndereco());
        auto rastro = Primeiro<cDPRastreabilidade>(item->ItensRastreabilidade());
        auto lote = Primeiro<cDPLote>(item->ItensLote());
        auto parcela = Primeiro<cDPVendaParcelamento>(v->Parcelamento());
        ASSERT_TRUE(endereco && rastro && lote && parcela && item->AlturaLargura) << int(c.tipo);
        const std::string descrito = v->Cliente()->DPPessoa()->RazaoSocial + "|" + v->Status + "|" +
                                     std::to_string(v->NumeroPedido) + "|" + std::to_string(v->NumeroDocumento) + "|" +
                                     item->DescricaoProduto + "|" + endereco->DescricaoEnderecoEstoque + "|" +
                                     rastro->Identificador + "|" + lote->NumeroLote + "|" +
                                     rt::Format(rt::Variant(item->AlturaLargura->Altura), "0.0") + "|" +
                                     parcela->NumeroDocumento;
        EXPECT_EQ(descrito, c.esperado) << int(c.tipo);
        EXPECT_EQ(item->AlturaLargura->CodigoItem, item->Codigo);
        EXPECT_EQ(v->Sequencia, 10) << int(c.tipo);
    }
}

// The order's header as printed: every column of the order itself, the
// carrier's name, the totals of its lines, taxes with other expenses, the
// emission day at its time; the sale's: client group and route from the
// client, delivery from its order, no service responsible.
TEST_F(PedidoTest, CabecalhoDoPedidoEDaVenda) {
    auto o = Pedido(10, T::ImpressaoOrcamento);
    EXPECT_TRUE(o->Entregar);
    EXPECT_EQ(o->Cliente()->Codigo, 1);
    auto p = o->Cliente()->DPPessoa();
    EXPECT_EQ(p->NomeFantasia, "FANTASIA UM");
    EXPECT_EQ(p->TipoPessoa, eTipoPessoa::Juridica);
    EXPECT_EQ(p->Endereco + "/" + p->Bairro + "/" + p->DPCidade()->Descricao + "/" + p->DPCidade()->Estado,
              "RUA UM, 1/CENTRO/GOIANIA/GO");
    EXPECT_EQ(p->InscricaoEstadual, "1234");
    EXPECT_EQ(o->Cliente()->Grupo, "GRUPO DO PEDIDO");
    EXPECT_EQ(o->Rota, "ROTA DO PEDIDO");
    EXPECT_EQ(o->EnderecoEntrega, "RUA DA ENTREGA, 5");
    EXPECT_EQ(o->Transportadora()->Codigo, 1);
    EXPECT_EQ(o->Transportadora()->Nome, "TRANSPORTES SUL");
    EXPECT_EQ(o->CodigoVendedor, 4);
    EXPECT_EQ(o->Vendedor, "VENDEDOR QUATRO");
    EXPECT_EQ(o->CodigoResponsavelServico, 6);
    EXPECT_EQ(o->ResponsavelServico, "TECNICO SEIS");
    EXPECT_EQ(o->CodigoFormaPagamento, 1);
    EXPECT_EQ(o->FormaPagamento, "A VISTA");
    EXPECT_EQ(o->Observacao, "OBS DO PEDIDO");
    EXPECT_DOUBLE_EQ(o->QtdItens, 1);
    EXPECT_DOUBLE_EQ(o->Quantidades, 2);
    EXPECT_DOUBLE_EQ(o->TotalProdutos, 20);
    EXPECT_DOUBLE_EQ(o->Ipi, 0.5);
    EXPECT_DOUBLE_EQ(o->Impostos, 3.5);
    EXPECT_DOUBLE_EQ(o->Frete, 3);
    EXPECT_DOUBLE_EQ(o->Total, 26.5);
    EXPECT_EQ(o->DataEmissao, rt::DateFromParts(2024, 3, 5, 14, 30, 15));
    auto plano = Primeiro<cDPVendaParcelamento>(o->Parcelamento());
    EXPECT_EQ(plano->DataVencimento, "05/04/2024");
    EXPECT_DOUBLE_EQ(plano->ValorVencimento, 26.5);

    auto v = Pedido(10, T::ImpressaoVenda);
    EXPECT_TRUE(v->Entregar);
    EXPECT_EQ(v->Cliente()->Grupo, "ATACADO");
    EXPECT_EQ(v->Rota, "ROTA NORTE");
    EXPECT_EQ(v->EnderecoEntrega, "RUA DA ENTREGA, 5");
    EXPECT_EQ(v->Transportadora()->Nome, "TRANSPORTES SUL");
    EXPECT_EQ(v->CodigoResponsavelServico, 0);
    EXPECT_EQ(v->ResponsavelServico, "");
    EXPECT_EQ(v->Observacao, "OBS DA VENDA");
    EXPECT_DOUBLE_EQ(v->TotalProdutos, 20);
    EXPECT_DOUBLE_EQ(v->Ipi, 0.25);
    EXPECT_DOUBLE_EQ(v->Impostos, 1.5);
    EXPECT_DOUBLE_EQ(v->Total, 21.75);
    EXPECT_EQ(v->DataEmissao, rt::DateFromParts(2024, 3, 6, 9, 0, 0));
    auto titulo = Primeiro<cDPVendaParcelamento>(v->Parcelamento());
    EXPECT_EQ(titulo->DataVencimento, "06/04/2024");
    EXPECT_DOUBLE_EQ(titulo->ValorVencimento, 21.75);
    auto item = Item(*v, 1);
    EXPECT_EQ(item->Marca, "MARCA UM");
    EXPECT_EQ(item->CodigoReferencia, "REF-A");
    EXPECT_EQ(item->Localizacao, "B2");
}

// The order's status chooses its installments (the payment term's plan for
// an open order, "O" or "V" with blanks around; the titles of its sequence
// otherwise) and, for "CA", the observation (the cancellation reason, or
// nothing when no reason was written).
TEST_F(PedidoTest, StatusEscolheParcelasEObservacao) {
    struct Caso {
        const char* status;
        bool motivo;
        const char* parcela;
        const char* observacao;
    } casos[] = {
        {"O", false, "", "OBS DO PEDIDO"},   {"V ", false, "", "OBS DO PEDIDO"},
        {"F", false, "9001/1", "OBS DO PEDIDO"}, {"CA", true, "9001/1", "CLIENTE DESISTIU"},
        {"CA", false, "9001/1", ""},
    };
    for (const auto& c : casos) {
        Db().Exec("DELETE FROM tb_motivo_cancelamento; UPDATE movimento_cabecalho_orcamento SET status = '" +
                  std::string(c.status) + "' WHERE sequencia = 10");
        if (c.motivo)
            Db().Exec("INSERT INTO tb_motivo_cancelamento (fk_cancelamento, descricao) VALUES (10, 'CLIENTE DESISTIU')");
        auto v = Pedido(10, T::ReimpressaoOR);
        ASSERT_EQ(v->Parcelamento()->Count(), 1) << c.status;
        EXPECT_EQ(Primeiro<cDPVendaParcelamento>(v->Parcelamento())->NumeroDocumento, c.parcela) << c.status;
        EXPECT_EQ(v->Observacao, c.observacao) << c.status;
    }
}

// The unit shows its factor above 1; quantities are divided by the factor
// and a sale's unit value multiplied by it; a factor 0 (or none) counts as 1,
// in the lines and in the header's quantities.
TEST_F(PedidoTest, UnidadeEFatorDeConversao) {
    Db().Exec("UPDATE movimento_nota_fiscal_saida SET quantidade = 24, fator_conversao = 12, valor_unitario = 2 "
              "WHERE pk_codigo = 201;"
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, unidade, "
              "quantidade, fator_conversao, valor_unitario, valor_total) VALUES "
              "(202, 3, 10, 'A', 'CX', 3, 0, 4, 12), (203, 3, 10, 'A', 'PC', 5, NULL, 1, 5)");
    auto v = Pedido(10, T::ImpressaoVenda);
    ASSERT_EQ(v->Itens()->Count(), 3);
    struct Caso {
        const char* unidade;
        double quantidade, unitario;
    } casos[] = {{"UN C/12", 2, 24}, {"CX", 3, 4}, {"PC", 5, 1}};
    for (int i = 0; i < 3; ++i) {
        auto item = Item(*v, i + 1);
        EXPECT_EQ(item->Unidade, casos[i].unidade);
        EXPECT_DOUBLE_EQ(item->Quantidade, casos[i].quantidade) << i;
        EXPECT_DOUBLE_EQ(item->ValorUnitario, casos[i].unitario) << i;
    }
    EXPECT_DOUBLE_EQ(v->QtdItens, 3);
    EXPECT_DOUBLE_EQ(v->Quantidades, 10);
    // The order's line keeps its unit value as stored.
    Db().Exec("UPDATE movimento_orcamento SET quantidade = 24, fator_conversao = 12, valor_unitario = 2 "
              "WHERE pk_codigo = 101");
    auto o = Pedido(10, T::ImpressaoOrcamento);
    EXPECT_EQ(Item(*o, 1)->Unidade, "UN C/12");
    EXPECT_DOUBLE_EQ(Item(*o, 1)->ValorUnitario, 2);
    EXPECT_DOUBLE_EQ(o->Quantidades, 2);
}

// The discount rule: the flag of the parameters × the print kind (a quote
// printout, 1 or 5, adds the footer discount of the line; a sale printout
// does not) × the footer discount equal to the line's or not. A line of
// quantity 2, line discount 3.
TEST_F(PedidoTest, RegraDoDesconto) {
    struct Caso {
        int flag;
        T tipo;
        double dpe, item, venda;
    } casos[] = {
        {1, T::ImpressaoOrcamento, 3, 9, 9},   {1, T::ReimpressaoOR, 5, 11, 11}, {1, T::ImpressaoVenda, 5, 6, 6},
        {1, T::ImpressaoVenda, 3, 6, 6},       {0, T::ImpressaoOrcamento, 3, 3, 3},
        {0, T::ImpressaoOrcamento, 5, 3, 11},  {0, T::ImpressaoVenda, 3, 3, 3},  {0, T::ImpressaoVenda, 5, 3, 11},
    };
    for (const auto& c : casos) {
        const std::string dpe = std::to_string(c.dpe);
        Db().Exec("UPDATE dados_impressora SET aplicar_desconto_total_produto = " + std::to_string(c.flag) +
                  "; UPDATE movimento_orcamento SET desconto_produto = 3, desconto_pe = " + dpe +
                  "; UPDATE movimento_nota_fiscal_saida SET desconto_produto = 3, desconto_pe = " + dpe);
        auto v = Pedido(10, c.tipo);
        ASSERT_EQ(v->Itens()->Count(), 1);
        EXPECT_DOUBLE_EQ(Item(*v, 1)->Desconto, c.item) << c.flag << "/" << int(c.tipo) << "/" << c.dpe;
        EXPECT_DOUBLE_EQ(v->Desconto, c.venda) << c.flag << "/" << int(c.tipo) << "/" << c.dpe;
    }
}

// Lines come by their key, or by the product's location when the parameters
// ask; a product without a brand still prints its line, with an empty brand.
TEST_F(PedidoTest, OrdemPorLocalizacaoELinhaSemMarca) {
    Db().Exec("INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, unidade, "
              "quantidade, fator_conversao, valor_unitario, valor_total) VALUES (202, 3, 10, 'B', 'UN', 1, 1, 3, 3)");
    auto produtos = [&] {
        auto v = Pedido(10, T::ImpressaoVenda);
        std::string r;
        for (int i = 1; i <= v->Itens()->Count(); ++i)
            r += (i > 1 ? "," : "") + Item(*v, i)->CodigoProduto + ":" + Item(*v, i)->Marca;
        return r + "|" + std::to_string(static_cast<int>(v->QtdItens));
    };
    EXPECT_EQ(produtos(), "A:MARCA UM,B:|2");
    Db().Exec("UPDATE dados_impressora SET pedido_ordem_localizacao = 1");
    EXPECT_EQ(produtos(), "B:,A:MARCA UM|2");
    // A store without its parameters row keeps the default order: another
    // store's setting is not this one's.
    Db().Exec("UPDATE dados_impressora SET fk_empresa = 4");
    EXPECT_EQ(produtos(), "A:MARCA UM,B:|2");
}

// Two lines of one product: each carries the product's lot row once (not
// once per line); an item taken from two addresses lists both, each with
// the product's balance there in this store (none at the third); grid lines of
// quantity 0 and grid lines of another product on the same order stay out.
TEST_F(PedidoTest, LotesEnderecosEGradeDeCadaLinha) {
    Db().Exec("INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, ordem_item, "
              "codigo_do_produto, nome_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total) "
              "VALUES (102, 3, 500, 10, 2, 'A', 'ARROZ DO PEDIDO', 'UN', 1, 1, 10, 10);"
              "INSERT INTO tb_endereco_estoque (fk_empresa, pk_endereco_estoque, descricao) VALUES (3, 3, 'RUA TRES');"
              "INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_endereco_estoque, fk_item_orcamento) VALUES "
              "(3, 3, 101), (3, 2, 101);"
              "DELETE FROM tb_endereco_estoque_saldo;"
              "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) VALUES "
              "(3, 2, 'A', 12.5), (4, 3, 'A', 99), (3, 3, 'B', 7);"
              "INSERT INTO cadastro_caracteristica (codigo, codigo_produto) VALUES (1, 'A'), (2, 'B');"
              "INSERT INTO movimento_grade (codigo, movg_tamanho) VALUES (1, 'P'), (2, 'M');"
              "INSERT INTO cadastro_cores (codigo, descricao) VALUES (1, 'AZUL');"
              "INSERT INTO cadastro_tamanhocaracteristica (id_cadtamanhocaracteristica, codigo_caract, "
              "codigo_tamanho, codigo_cores) VALUES (1, 1, 1, 1), (2, 1, 2, 1), (3, 2, 1, 1);"
              "INSERT INTO movimento_entrada_saida_grade (id_cadtamanhocaracteristica, seq_orcamento, seq_saida, "
              "quantidade) VALUES (1, 10, NULL, 2), (2, 10, NULL, 0), (3, 10, NULL, 5), (3, NULL, 10, 4)");
    auto v = Pedido(10, T::ImpressaoOrcamento);
    ASSERT_EQ(v->Itens()->Count(), 2);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(Item(*v, i)->ItensLote()->Count(), 1) << i;
    auto primeiro = Item(*v, 1);
    std::string enderecos;
    for (int i = 1; i <= primeiro->ItensEndereco()->Count(); ++i) {
        auto e = primeiro->ItensEndereco()->ItemAs<cDPSaldoEnderecoEstoque>(rt::Variant(std::to_string(i)));
        enderecos += e->DescricaoEnderecoEstoque + "=" + rt::Format(rt::Variant(e->Saldo), "0.0") + ";";
    }
    EXPECT_EQ(enderecos, "RUA DO PEDIDO=12,5;RUA TRES=0,0;");
    EXPECT_EQ(Item(*v, 2)->ItensEndereco()->Count(), 0);
    ASSERT_EQ(primeiro->ItensGrade()->Count(), 1);
    auto grade = Primeiro<cDPItemMovimentacaoGrade>(primeiro->ItensGrade());
    EXPECT_EQ(grade->Tamanho + "/" + grade->Cor, "P/AZUL");
    EXPECT_EQ(grade->Quantidade, rt::Currency(2));
    // A line without a measure carries an empty one.
    auto semMedida = Item(*v, 2)->AlturaLargura;
    ASSERT_TRUE(semMedida);
    EXPECT_EQ(semMedida->CodigoItem, 0);
    EXPECT_DOUBLE_EQ(semMedida->Altura, 0);
    EXPECT_EQ(Item(*v, 2)->ItensRastreabilidade()->Count(), 0);
}

// The printout is the logged-in store's document: another store's order and
// sale of the same sequence add no line, no total and no instalment; a line
// whose product row is gone prints with its own code and description; two
// cancellation reasons leave one header with the one written last.
TEST_F(PedidoTest, SoDaLojaLinhaSemProdutoEUmMotivo) {
    Db().Exec(
        "INSERT INTO movimento_cabecalho_orcamento (empresa, sequencia, numero_pedido, status, codigo_do_cliente, "
        "nome_do_cliente, total_da_nota) VALUES (4, 10, 800, 'V', 1, 'DA LOJA 4', 99); "
        "INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, ordem_item, "
        "codigo_do_produto, nome_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total) "
        "VALUES (401, 4, 800, 10, 1, 'B', 'DA LOJA 4', 'UN', 7, 1, 1, 7); "
        "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_nf, codigo_do_cliente, "
        "nome_do_cliente, forma_pagamento, total_da_nota) VALUES (4, 10, 4444, 1, 'DA LOJA 4', 1, 99); "
        "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, unidade, "
        "quantidade, fator_conversao, valor_unitario, valor_total) VALUES (402, 4, 10, 'B', 'UN', 7, 1, 1, 7), "
        "(203, 3, 10, 'Z', 'UN', 1, 1, 4, 4); "
        "UPDATE movimento_nota_fiscal_saida SET nome_do_produto = 'PRODUTO EXCLUIDO' WHERE pk_codigo = 203; "
        "INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, ordem_item, "
        "codigo_do_produto, nome_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total) "
        "VALUES (103, 3, 500, 10, 2, 'Z', 'PRODUTO EXCLUIDO', 'UN', 1, 1, 4, 4); "
        "INSERT INTO duplicata_receber (empresa, numero_do_documento, numero_da_duplicata, data_do_vencimento, "
        "valor_do_vencimento, sequencia_nf) VALUES (4, 2, 'LOJA 4', '2024-04-06', 99, 10); "
        "UPDATE movimento_cabecalho_orcamento SET status = 'CA' WHERE empresa = 3 AND sequencia = 10; "
        "INSERT INTO tb_motivo_cancelamento (fk_cancelamento, descricao) VALUES (10, 'PRIMEIRO MOTIVO'), "
        "(10, 'CLIENTE DESISTIU')");
    const auto linhas = [&](const cDPVenda& v) {
        std::string r;
        for (int i = 1; i <= v.Itens()->Count(); ++i)
            r += (i > 1 ? "," : "") + Item(v, i)->CodigoProduto + " " + Item(v, i)->DescricaoProduto;
        return r;
    };
    auto venda = Pedido(10, T::ImpressaoVenda);
    EXPECT_EQ(venda->Cliente()->DPPessoa()->RazaoSocial, "CLIENTE VENDA");
    EXPECT_EQ(linhas(*venda), "A ARROZ,Z PRODUTO EXCLUIDO");
    EXPECT_DOUBLE_EQ(venda->QtdItens, 2);
    EXPECT_DOUBLE_EQ(venda->Quantidades, 3);
    EXPECT_DOUBLE_EQ(venda->Total, 21.75);
    ASSERT_EQ(venda->Parcelamento()->Count(), 1);
    EXPECT_EQ(Primeiro<cDPVendaParcelamento>(venda->Parcelamento())->NumeroDocumento, "9001/1");

    auto pedido = Pedido(10, T::ImpressaoCancelamento);
    EXPECT_EQ(pedido->NumeroPedido, 500);
    EXPECT_EQ(linhas(*pedido), "A ARROZ DO PEDIDO,Z PRODUTO EXCLUIDO");
    EXPECT_DOUBLE_EQ(pedido->QtdItens, 2);  // one header: the lines counted once
    EXPECT_DOUBLE_EQ(pedido->TotalProdutos, 24);
    EXPECT_EQ(pedido->Observacao, "CLIENTE DESISTIU");
}

// Another store of the database holds the same order and sale under the
// same sequence, with its own lots and titles: the printout of each kind
// has the logged-in store's lines, lots and instalments once.
TEST_F(PedidoTest, OutraLojaComOMesmoDocumentoNaoDobraNada) {
    Db().Exec("UPDATE movimento_lote SET empresa = 3");
    const auto impressoes = [&] {
        std::string r;
        for (T tipo : {T::ImpressaoOrcamento, T::ImpressaoVenda, T::ReimpressaoVenda, T::ReimpressaoSeparacao}) {
            auto v = Pedido(10, tipo);
            r += std::to_string(static_cast<int>(tipo)) + ": itens " + std::to_string(v->Itens()->Count()) +
                 " quantidades " + std::to_string(v->Quantidades) + " parcelas " +
                 std::to_string(v->Parcelamento()->Count());
            for (int i = 1; i <= v->Itens()->Count(); ++i)
                r += " lotes " + std::to_string(Item(*v, i)->ItensLote()->Count());
            r += "\n";
        }
        return r;
    };
    const std::string soDaLoja = impressoes();
    EXPECT_EQ(soDaLoja.substr(0, soDaLoja.find('\n')), "1: itens 1 quantidades 2.000000 parcelas 1 lotes 1");
    CopiaParaOutraLoja({"movimento_cabecalho_orcamento", "movimento_orcamento",
                        "movimento_cabecalho_nota_fiscal_saida", "movimento_lote", "duplicata_receber"});
    CopiaParaOutraLoja("movimento_nota_fiscal_saida", {"pk_codigo"});
    EXPECT_EQ(impressoes(), soDaLoja);
}

// A sequence without a document (or an order without lines) is reported and
// gives an empty printout.
TEST_F(PedidoTest, SequenciaDesconhecidaDaObjetoVazio) {
    Db().Exec("DELETE FROM movimento_orcamento WHERE sequencia = 11");
    for (int32_t seq : {99, 11}) {
        caixas->ExpectInputBox("");
        auto v = Pedido(seq, T::ImpressaoOrcamento);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->NumeroPedido, 0);
        EXPECT_EQ(v->Itens()->Count(), 0);
        EXPECT_EQ(Valor("SELECT logi_origem FROM loginconsistencia ORDER BY logi_datacad DESC LIMIT 1"),
                  "cMapRelatoriosVenda - PreencherDPVenda");
        Db().Exec("DELETE FROM loginconsistencia");
    }
}

}  // namespace
