/*
 * Runs cMapResumoMovimentacao against a real database and checks both its faces:
 * ConsultarMovimentacao, which lists the movements of a period, and ObterMovimento, which loads
 * one movement with its lines. The first fixture inserts one store's documents. Lista flattens a
 * result to a string and Detalhe fetches a movement, so the tests compare short literals derived
 * from those rows. The second fixture runs that setup first and then adds another store's
 * documents under the same sequences, so a query that ignores the store gives different rows.
 * Errors show up in two ways, as a null result and as a box recorded by caixas.
 */
#include <mappers/relatorios/analise/cMapResumoMovimentacao.h>

#include "MapeadoresAnaliseFixture.h"

#include <domain/listagens/cDPConsultaMovimentacoes.h>
#include <domain/relatorios/cDPResumoMovimento.h>
#include <domain/relatorios/cDPResumoMovimentoItem.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// March 2024:
//   sale 1, client 15, coupon 77 (invoice number 0), electronic invoice 9
//   sale 2, client 16, invoice 500
//   return of a purchase 3 to supplier 40, invoice 501
//   return of a sale 4, client 15, invoice 600
//   purchase 5 from 40: emitted 25/02, entered 02/03, invoice 900
//   purchase 6 from 41: emitted 10/03, entered 01/04, invoice 901
class ResumoMovimentacaoTest : public MapeadoresAnaliseTest {
protected:
    // The expected values in the tests are worked out from these rows, so a changed number here
    // must be followed there. Sale 1 has a different amount in each header column (18, 2, 3, 4, 5,
    // 6), so two swapped columns show up. Its lines add up to 130 while the header says 100, which
    // tells a header total from a sum of lines. Electronic invoice 9 is shared by sale 1 and
    // purchase 6.
    void SetUp() override {
        MapeadoresAnaliseTest::SetUp();
        Db().Exec(
            "INSERT INTO forma_faturamento (codigo, descricao) VALUES (1, 'Venda'), (2, 'Compra'); "
            "INSERT INTO movimento_nfe (id_nfe, num_nfe) VALUES (9, 'NFE-CHAVE-9'); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "numero_do_cupom, serie_nf, modelo_nf, id_nfe, saida_dev, codigo_do_cliente, nome_do_cliente, "
            "fk_forma_faturamento, valor_do_icms, valor_icms_substituicao, valor_ipi, frete, outras_despesas, "
            "valor_total_seguro, valor_total_produtos, total_da_nota) VALUES "
            "(3, 1, '2024-03-05', 0, 77, '1', '65', 9, 'S', 15, 'Cliente 15', 1, 18, 2, 3, 4, 5, 6, 100, 120), "
            "(3, 2, '2024-03-06', 500, 0, '1', '55', 0, 'S', 16, 'Cliente 16', 1, 0, 0, 0, 0, 0, NULL, 200, 200), "
            "(3, 3, '2024-03-07', 501, 0, '1', '55', 0, 'D', 40, 'Fornecedor 40', 1, 0, 0, 0, 0, 0, NULL, 30, 30); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "nome_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, "
            "desconto_produto, valor_do_icms, valor_icms_substituicao, preco_ipi, codificacao_fiscal) VALUES "
            "(1, 3, 1, 'P1', 'Parafuso', 'CX', 4, 2, 25, 100, 1, 18, 2, 3, 5102), "
            "(2, 3, 1, 'P2', 'Prego', 'UN', 3, 0, 10, 30, 0, 0, 0, 0, 5102), "
            "(3, 3, 2, 'P2', 'Prego', 'UN', 20, 1, 10, 200, 0, 0, 0, 0, 5102), "
            "(4, 3, 3, 'P1', 'Parafuso', 'UN', 1, 1, 30, 30, 0, 0, 0, 0, 5202); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, "
            "numero_nf, serie_nf, modelo_nf, codigo_do_cliente, nome_do_cliente, fk_forma_faturamento, "
            "total_ipi, valor_total_produtos, total_da_nota) VALUES "
            "(3, 4, '2024-03-08', 600, '1', '55', 15, 'Cliente 15', 1, 7, 45, 45); "
            "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "nome_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, "
            "desconto_produto, valor_icms, preco_ipi, codificacao_fiscal) VALUES "
            "(1, 3, 4, 'P1', 'Parafuso', 'CX', 2, 2, 25, 45, 2.5, 5, 7, 1202); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, data_de_emissao, "
            "data_de_entrada, numero, serie, modelo_nf, id_nfe, chave_acesso_nfe, codigo_do_fornecedor, "
            "nome_fornecedor, tipo_do_documento, seguro, valor_total_produtos, total_da_nota) VALUES "
            "(3, 5, '2024-02-25', '2024-03-02', 900, '2', '55', 0, 'CHAVE-PROPRIA', 40, 'Fornecedor 40', 2, 8, "
            "300, 310), "
            "(3, 6, '2024-03-10', '2024-04-01', 901, '2', '55', 9, 'CHAVE-6', 41, 'Fornecedor 41', 2, 0, 50, 50); "
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "nome_do_produto, unidade, quantidade, valor_unitario, valor_total, desconto_pe, valor_icms, "
            "icms_substituicao, valor_do_ipi, codificacao_fiscal) VALUES "
            "(1, 3, 5, 'P3', 'Porca', 'KG', 10, 30, 300, 1.5, 36, 0, 9, 1102), "
            "(2, 3, 6, 'P3', 'Porca', 'KG', 1, 50, 50, 0, 0, 0, 0, 1102); "
            "INSERT INTO movimento_cabecalho_orcamento (empresa, sequencia, data_de_emissao, codigo_do_cliente, "
            "nome_do_cliente, fk_formafaturamento, frete, outras_despesas, total_da_nota) VALUES "
            "(3, 7, '2024-03-09', 15, 'Cliente 15', 1, 15, 5, 120); "
            "INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, codigo_do_produto, "
            "nome_do_produto, unidade, quantidade, valor_unitario, valor_total, desconto_produto) VALUES "
            "(1, 3, 7, 7, 'P1', 'Parafuso', 'UN', 4, 25, 100, 0.5)");
    }
    // A query for March 2024, with dates as dd/mm/yyyy text. The defaults, an empty person kind
    // and code 0, leave the list open to every person. TipoData is not set here, and purchases are
    // then selected by entry date. The object is shared and mutable, so a test can set further
    // filters before passing it on.
    std::shared_ptr<cDPConsultaMovimentacoes> Consulta(const std::string& tipo, const std::string& destinatario = "",
                                                       int codigo = 0) {
        auto c = std::make_shared<cDPConsultaMovimentacoes>();
        c->TipoMovimento = tipo;
        c->DataInicial = "01/03/2024";
        c->DataFinal = "31/03/2024";
        c->TipoDestinatario = destinatario;
        c->CodigoDestinatario = codigo;
        return c;
    }
    // The list as "kind sequence number person" rows.
    static std::string Lista(std::shared_ptr<cDPConsultaMovimentacoes> c) {
        auto r = cMapResumoMovimentacao().ConsultarMovimentacao(c);
        // A null result must stay distinct from an empty list: "<nada>" means the query was
        // refused, "" means that it ran and matched nothing.
        if (!r) return "<nada>";
        std::string s;
        // The collection counts from 1, so the last valid index is Count() itself.
        for (int i = 1; i <= r->Count(); ++i) {
            auto m = Item<cDPResumoMovimento>(r, i);
            s += (i > 1 ? " | " : "") + m->TipoMovimento + " " + std::to_string(m->Sequencia) + " " +
                 std::to_string(m->NumeroNota) + " " + std::to_string(m->Destinatario);
        }
        return s;
    }
    // Here tipo is the upper-case singular, such as "VENDA", unlike the plural "Vendas" that the
    // list query takes and the "Venda" that a loaded movement carries. The three spellings are not
    // interchangeable.
    static std::shared_ptr<cDPResumoMovimento> Detalhe(int32_t sequencia, std::string tipo) {
        return cMapResumoMovimentacao().ObterMovimento(sequencia, tipo);
    }
};

// "Todos" in order sales, returns of sales, purchases (by entry date),
// returns of purchases; one client drops the purchase side, one supplier
// the sale side; a coupon shows its coupon number.
TEST_F(ResumoMovimentacaoTest, ListasPorTipoEPessoa) {
    // The rows must match in order as well as content, since the whole string is compared. Return
    // 4 belongs to client 15, so asking for returns of client 16 gives an empty list. An unknown
    // kind gives an empty list too, not a null one.
    struct {
        std::shared_ptr<cDPConsultaMovimentacoes> consulta;
        const char* esperado;
    } casos[] = {
        {Consulta("Todos"),
         "Venda 1 77 15 | Venda 2 500 16 | Devolução de Venda 4 600 15 | Compra 5 900 40 | Devolução de Compra 3 501 "
         "40"},
        {Consulta("Todos", "Cliente", 15), "Venda 1 77 15 | Devolução de Venda 4 600 15"},
        {Consulta("Todos", "Fornecedor", 40), "Compra 5 900 40 | Devolução de Compra 3 501 40"},
        {Consulta("Vendas"), "Venda 1 77 15 | Venda 2 500 16"},
        {Consulta("Devoluções de Compras"), "Devolução de Compra 3 501 40"},
        {Consulta("Devoluções de Vendas", "Cliente", 16), ""},
        {Consulta("Compras"), "Compra 5 900 40"},
        {Consulta("Outra coisa"), ""},
    };
    for (const auto& c : casos) EXPECT_EQ(Lista(c.consulta), c.esperado) << c.consulta->TipoMovimento;
    // Switching to the emission date swaps the two purchases: 5 was emitted on 25/02 and drops
    // out, while 6 was emitted on 10/03 and comes in although it entered on 01/04.
    auto emissao = Consulta("Compras");
    emissao->TipoData = "Emissão";
    EXPECT_EQ(Lista(emissao), "Compra 6 901 41");
    // P1 is also on a line of document 3, which sits in the same tables as the sales but is marked
    // 'D'. Only sale 1 may appear, so the product filter has to work together with the kind.
    auto produto = Consulta("Vendas");
    produto->CodigoProduto = "P1";
    EXPECT_EQ(Lista(produto), "Venda 1 77 15");
    auto numero = Consulta("Vendas");
    numero->Numero = 500;
    EXPECT_EQ(Lista(numero), "Venda 2 500 16");
    // The quotes must be taken as part of the product code. No line has such a code, so the list
    // is empty; spliced into the SQL text, the OR would match sales whatever their product.
    auto aspas = Consulta("Vendas");
    aspas->CodigoProduto = "P1' OR '1'='1";
    EXPECT_EQ(Lista(aspas), "");
    // The unreadable date below makes the mapper report through a box, so the answer to it has to
    // be queued before the call.
    caixas->ExpectInputBox("");
    auto data = Consulta("Todos");
    data->DataFinal = "31-03-2024x";
    EXPECT_EQ(Lista(data), "<nada>");
}

// A sale: the header with its electronic invoice key, the lines in the
// unit sold (factor 2; a factor 0 counts as 1).
TEST_F(ResumoMovimentacaoTest, DetalheDaVenda) {
    auto m = Detalhe(1, "VENDA");
    // Stops the test here if nothing came back, since the following lines dereference m.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->TipoMovimento, "Venda");
    // The row has numero_nf 0 and numero_do_cupom 77, so the coupon number stands in for the
    // invoice number.
    EXPECT_EQ(m->NumeroNota, 77);
    EXPECT_EQ(m->DataEmissao, "05/03/2024");
    EXPECT_EQ(m->Modelo, "65");
    EXPECT_EQ(m->Serie, "1");
    // The key is not in the sale's header: id_nfe 9 leads to the movimento_nfe row that holds it.
    EXPECT_EQ(m->ChaveAcesso, "NFE-CHAVE-9");
    EXPECT_EQ(m->DescricaoFormaFaturamento, "Venda");
    // Joined in one string, so that a failure shows all eight amounts at once. ValorProdutos is
    // the header's 100, not the 130 of the lines.
    EXPECT_EQ(F(m->ValorICMS) + " " + F(m->ValorICMSST) + " " + F(m->ValorIPI) + " " + F(m->ValorFrete) + " " +
                  F(m->ValorOutros) + " " + F(m->ValorSeguro) + " " + F(m->ValorProdutos) + " " + F(m->ValorNota),
              "18 2 3 4 5 6 100 120");
    ASSERT_EQ(m->Itens->Count(), 2);
    auto caixa = Item<cDPResumoMovimentoItem>(m->Itens, 1);
    EXPECT_EQ(caixa->UN, "CX");
    // The row stores 4 units at 25 with discount 1 and factor 2. Quantity is divided by the
    // factor, 4 / 2 = 2, while unit price and discount are multiplied, 25 * 2 = 50 and 1 * 2 = 2.
    // The total stays 100, which is still 2 * 50, and the taxes are not scaled.
    EXPECT_EQ(F(caixa->Quantidade) + " " + F(caixa->ValorUnitario) + " " + F(caixa->ValorDesconto) + " " +
                  F(caixa->ValorTotal) + " " + F(caixa->ValorICMS) + " " + F(caixa->ValorICMSST) + " " +
                  F(caixa->ValorIPI) + " " + std::to_string(caixa->CFOP),
              "2 50 2 100 18 2 3 5102");
    // This row has factor 0. Dividing by it is impossible, so it is read as 1 and the stored 3 and
    // 10 come through unchanged.
    auto semFator = Item<cDPResumoMovimentoItem>(m->Itens, 2);
    EXPECT_EQ(F(semFator->Quantidade) + " " + F(semFator->ValorUnitario), "3 10");
    // Returns of purchases share the sales tables. Document 3 has id_nfe 0, which matches no
    // electronic invoice, and a NULL insurance; they must come out as an empty key and 0.
    auto devolucao = Detalhe(3, "DEVOLUÇÃO DE COMPRA");
    EXPECT_EQ(devolucao->TipoMovimento, "Devolução de Compra");
    EXPECT_EQ(devolucao->ChaveAcesso, "");
    EXPECT_EQ(devolucao->ValorSeguro, 0);
}

// A return of a sale: lines as stored, without the factor.
TEST_F(ResumoMovimentacaoTest, DetalheDaDevolucaoDeVenda) {
    auto m = Detalhe(4, "DEVOLUÇÃO DE VENDA");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->TipoMovimento, "Devolução de Venda");
    EXPECT_EQ(m->NumeroNota, 600);
    // For this kind the header amount comes from the column total_ipi, not from valor_ipi as in a
    // sale.
    EXPECT_EQ(m->ValorIPI, 7);
    auto l = Item<cDPResumoMovimentoItem>(m->Itens, 1);
    // The row does have factor 2. Applied as in a sale, it would give quantity 1, price 50 and
    // discount 5 instead of the stored 2, 25 and 2.5.
    EXPECT_EQ(F(l->Quantidade) + " " + F(l->ValorUnitario) + " " + F(l->ValorDesconto) + " " + F(l->ValorICMS) + " " +
                  F(l->ValorIPI),
              "2 25 2.5 5 7");
}

// A purchase: its own key without an electronic invoice row, the
// electronic invoice's key with one.
TEST_F(ResumoMovimentacaoTest, DetalheDaCompra) {
    // Purchase 5 was emitted in February; a detail is looked up by sequence and kind, with no
    // period involved.
    auto m = Detalhe(5, "COMPRA");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->TipoMovimento, "Compra");
    EXPECT_EQ(m->DataEntrada, "02/03/2024");
    EXPECT_EQ(m->NumeroNota, 900);
    EXPECT_EQ(m->Serie, "2");
    EXPECT_EQ(m->ChaveAcesso, "CHAVE-PROPRIA");
    // For a purchase, Destinatario holds the supplier's code.
    EXPECT_EQ(m->Destinatario, 40);
    EXPECT_EQ(m->ValorSeguro, 8);
    EXPECT_EQ(m->DescricaoFormaFaturamento, "Compra");
    auto l = Item<cDPResumoMovimentoItem>(m->Itens, 1);
    EXPECT_EQ(F(l->Quantidade) + " " + F(l->ValorUnitario) + " " + F(l->ValorDesconto) + " " + F(l->ValorICMS) + " " +
                  F(l->ValorIPI) + " " + std::to_string(l->CFOP),
              "10 30 1.5 36 9 1102");
    // Purchase 6 has a key of its own, CHAVE-6, but its id_nfe 9 finds an electronic invoice, and
    // that key wins.
    EXPECT_EQ(Detalhe(6, "COMPRA")->ChaveAcesso, "NFE-CHAVE-9");
}

// A quote or an order: products = total - freight - other expenses, an
// empty one counting as none.
TEST_F(ResumoMovimentacaoTest, DetalheDoOrcamentoEPedido) {
    // All three kinds read the same row, sequence 7 of the quote tables. A cancellation is
    // presented as "Pedido", so TipoMovimento does not give back the kind that was asked for.
    const std::pair<const char*, const char*> casos[] = {
        {"ORÇAMENTO", "Orçamento"}, {"PEDIDO", "Pedido"}, {"CANCELAMENTO", "Pedido"}};
    for (auto [tipo, esperado] : casos) {
        auto m = Detalhe(7, tipo);
        ASSERT_TRUE(m) << tipo;
        EXPECT_EQ(m->TipoMovimento, esperado);
        // The row stores no products total, so it is derived: 120 - 15 - 5 = 100.
        EXPECT_EQ(F(m->ValorProdutos) + " " + F(m->ValorFrete) + " " + F(m->ValorOutros) + " " + F(m->ValorNota),
                  "100 15 5 120");
        // The quote row inserted by the fixture has no invoice number, which reads as 0.
        EXPECT_EQ(m->NumeroNota, 0);
        ASSERT_EQ(m->Itens->Count(), 1);
        EXPECT_EQ(Item<cDPResumoMovimentoItem>(m->Itens, 1)->ValorDesconto, 0.5);
    }
    // Freight or other expenses left empty count as none.
    Db().Exec("UPDATE movimento_cabecalho_orcamento SET frete = NULL WHERE sequencia = 7");
    // Now 120 - 0 - 5 = 115. In SQL, subtracting a NULL makes the whole result NULL, so the empty
    // freight has to become 0 before the subtraction.
    auto m = Detalhe(7, "PEDIDO");
    ASSERT_TRUE(m);
    EXPECT_EQ(F(m->ValorProdutos) + " " + F(m->ValorFrete) + " " + F(m->ValorOutros) + " " + F(m->ValorNota),
              "115 0 5 120");
    // The freight is still NULL from the previous update, so both are empty now and the products
    // equal the total, 120.
    Db().Exec("UPDATE movimento_cabecalho_orcamento SET outras_despesas = NULL WHERE sequencia = 7");
    m = Detalhe(7, "ORÇAMENTO");
    ASSERT_TRUE(m);
    EXPECT_EQ(F(m->ValorProdutos), "120");
}

// A sequence without header gives an empty movement; an unknown kind
// nothing.
TEST_F(ResumoMovimentacaoTest, SemCabecalhoOuTipoDesconhecido) {
    // A missing document is not a null pointer. A caller has to look at Sequencia, which is 0
    // here, to tell that nothing was found.
    auto vazio = Detalhe(999, "VENDA");
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->Sequencia, 0);
    EXPECT_EQ(vazio->Itens->Count(), 0);
    // Sale 1 exists, so the null comes from the kind alone: the comparison is case-sensitive and
    // "Venda" is not "VENDA".
    EXPECT_FALSE(Detalhe(1, "Venda"));
}

// Store 4 keeps documents of the same sequences (and one of its own, 8) in
// the same period: the lists and details of the logged-in store 3 stay its
// own.
class ResumoDuasLojasTest : public ResumoMovimentacaoTest {
protected:
    void SetUp() override {
        ResumoMovimentacaoTest::SetUp();
        // Sequences, clients, supplier and dates match store 3's, so only the store column can
        // keep the two apart. Invoice numbers in the 4000s, quantity 9 and totals of 9 or 999 make
        // a stray row easy to recognise. The pk_codigo values start at 11 to stay clear of those
        // already inserted.
        Db().Exec(
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "numero_do_cupom, modelo_nf, saida_dev, codigo_do_cliente, fk_forma_faturamento, total_da_nota) VALUES "
            "(4, 1, '2024-03-05', 4001, 0, '55', 'S', 15, 2, 999), (4, 3, '2024-03-07', 4003, 0, '55', 'D', 40, 2, 9), "
            "(4, 8, '2024-03-07', 4008, 0, '55', 'S', 15, 2, 9); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
            "fator_conversao) VALUES (11, 4, 1, 'P1', 9, 1), (12, 4, 3, 'P1', 9, 1), (13, 4, 8, 'P1', 9, 1); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, numero_nf, "
            "codigo_do_cliente, fk_forma_faturamento, total_da_nota) VALUES (4, 4, '2024-03-08', 4004, 15, 2, 9); "
            "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "quantidade) VALUES (11, 4, 4, 'P1', 9); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, data_de_emissao, "
            "data_de_entrada, numero, codigo_do_fornecedor, tipo_do_documento, total_da_nota) VALUES "
            "(4, 5, '2024-03-02', '2024-03-02', 4005, 40, 1, 9); "
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "quantidade) VALUES (11, 4, 5, 'P1', 9); "
            "INSERT INTO movimento_cabecalho_orcamento (empresa, sequencia, data_de_emissao, codigo_do_cliente, "
            "fk_formafaturamento, frete, outras_despesas, total_da_nota) VALUES (4, 7, '2024-03-09', 15, 2, 0, 0, 9); "
            "INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, codigo_do_produto, "
            "quantidade) VALUES (11, 4, 7, 7, 'P1', 9)");
    }
};

// Without the store condition the sales would also show 4001 for sequence 1 and 4008 for sequence
// 8. A condition on the header but not on the lines could still repeat a document, once for each
// matching line.
TEST_F(ResumoDuasLojasTest, ListasDaLojaLogada) {
    const std::pair<const char*, const char*> casos[] = {
        {"Todos",
         "Venda 1 77 15 | Venda 2 500 16 | Devolução de Venda 4 600 15 | Compra 5 900 40 | Devolução de Compra 3 501 "
         "40"},
        {"Vendas", "Venda 1 77 15 | Venda 2 500 16"},
        {"Devoluções de Vendas", "Devolução de Venda 4 600 15"},
        {"Compras", "Compra 5 900 40"},
        {"Devoluções de Compras", "Devolução de Compra 3 501 40"},
    };
    for (auto [tipo, esperado] : casos) EXPECT_EQ(Lista(Consulta(tipo)), esperado) << tipo;
}

// The header and lines of store 3's document; a sequence only store 4 has
// gives the empty movement.
TEST_F(ResumoDuasLojasTest, DetalheDaLojaLogada) {
    struct {
        int32_t sequencia;
        const char* tipo;
        int32_t numero;  // of store 3's header
        // Lines expected from store 3 alone; sale 1 would have 3 if the other store's line were
        // joined in. Zero marks a sequence that store 3 does not have, and the loop then expects
        // the empty movement.
        int linhas;
    } casos[] = {
        {1, "VENDA", 77, 2},          {3, "DEVOLUÇÃO DE COMPRA", 501, 1}, {4, "DEVOLUÇÃO DE VENDA", 600, 1},
        {5, "COMPRA", 900, 1},        {7, "ORÇAMENTO", 0, 1},             {7, "PEDIDO", 0, 1},
        {8, "VENDA", 0, 0},
    };
    for (const auto& c : casos) {
        auto m = Detalhe(c.sequencia, c.tipo);
        ASSERT_TRUE(m) << c.tipo;
        EXPECT_EQ(m->NumeroNota, c.numero) << c.tipo;
        // Sequence 8 exists only in store 4, so it must look just like a sequence that exists
        // nowhere: Sequencia 0 and no lines.
        EXPECT_EQ(m->Sequencia, c.linhas ? c.sequencia : 0) << c.tipo;
        EXPECT_EQ(m->Itens->Count(), c.linhas) << c.tipo;
        // 999 is the total of store 4's sale 1; store 3's own is 120.
        if (c.linhas) EXPECT_NE(F(m->ValorNota), "999") << c.tipo;
    }
}

// Every kind, date, person, number and product of the query, and every
// detail kind: a result, and no statement refused by the database.
TEST_F(ResumoDuasLojasTest, TodaOpcaoRodaSemErroDoBanco) {
    using C = cDPConsultaMovimentacoes;
    // Each entry pairs a label for the failure message with a function that changes a fresh query,
    // so no option leaks into the next. "Cliente sem código" keeps code 0, the case of a person
    // kind chosen without a person.
    const std::vector<std::pair<const char*, std::function<void(C&)>>> opcoes = {
        {"nenhuma", [](C&) {}},
        {"Emissão", [](C& c) { c.TipoData = "Emissão"; }},
        {"Cliente 15",
         [](C& c) {
             c.TipoDestinatario = "Cliente";
             c.CodigoDestinatario = 15;
         }},
        {"Fornecedor 40",
         [](C& c) {
             c.TipoDestinatario = "Fornecedor";
             c.CodigoDestinatario = 40;
         }},
        {"Cliente sem código", [](C& c) { c.TipoDestinatario = "Cliente"; }},
        {"Numero", [](C& c) { c.Numero = 500; }},
        {"CodigoProduto", [](C& c) { c.CodigoProduto = "P1"; }},
        {"tudo junto",
         [](C& c) {
             // Supplier, number and product fit purchase 5, but its emission date lies in
             // February, so nothing matches. The result must still be an empty list and not null.
             c.TipoData = "Emissão";
             c.TipoDestinatario = "Fornecedor";
             c.CodigoDestinatario = 40;
             c.Numero = 900;
             c.CodigoProduto = "P3";
         }},
    };
    // The empty kind is included because it too must give a list. With 6 kinds and 8 options this
    // runs 48 queries.
    for (const char* tipo : {"Todos", "Vendas", "Compras", "Devoluções de Vendas", "Devoluções de Compras", ""})
        for (const auto& [nome, ajusta] : opcoes) {
            auto c = Consulta(tipo);
            ajusta(*c);
            // Boxes accumulate, so they are cleared each time; otherwise one failure would be
            // counted against every later combination.
            caixas->Clear();
            EXPECT_NE(cMapResumoMovimentacao().ConsultarMovimentacao(c), nullptr) << tipo << " " << nome;
            EXPECT_EQ(caixas->Boxes().size(), 0u) << tipo << " " << nome;
        }
    // Most pairs name no document of that kind, such as sequence 1 as "COMPRA". They must give an
    // empty movement, since only an unknown kind returns null.
    for (const char* tipo :
         {"VENDA", "DEVOLUÇÃO DE VENDA", "COMPRA", "DEVOLUÇÃO DE COMPRA", "ORÇAMENTO", "PEDIDO", "CANCELAMENTO"})
        for (int32_t sequencia : {1, 3, 4, 5, 7, 8, 0}) {
            caixas->Clear();
            EXPECT_NE(Detalhe(sequencia, tipo), nullptr) << tipo << " " << sequencia;
            EXPECT_EQ(caixas->Boxes().size(), 0u) << tipo << " " << sequencia;
        }
}

}  // namespace
