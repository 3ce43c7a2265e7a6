#include <mappers/testing/MapeadoresTest.h>

#include <mappers/relatorios/compras/cMapRelatoriosCompra.h>

#include <domain/documentos/cDPCompra.h>
#include <domain/documentos/cDPCompraItem.h>
#include <domain/estoque/cDPItemMovimentacaoGrade.h>
#include <domain/financeiro/cDPVendaParcelamento.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPRastreabilidade.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>

#include <rt/Date.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Invoice 50 is finished (supplier 1, a company), invoice 60 is still being
// entered (only in the _tmp tables, supplier 2, a person); both have the
// same items, grid, addresses and traceability; lots exist for both.
class EntradaMercadoriaTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec(
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada_tmp; DELETE FROM movimento_nota_fiscal_entrada_tmp; "
            "DELETE FROM forma_faturamento; DELETE FROM fornecedor; DELETE FROM produto; DELETE FROM contas_apagar; "
            "DELETE FROM movimento_lote; DELETE FROM tb_movimento_endereco_estoque; DELETE FROM tb_endereco_estoque; "
            "DELETE FROM tb_rastreabilidade; DELETE FROM tb_rastreabilidade_movimento; "
            "DELETE FROM tb_rastreabilidade_movimento_documento; DELETE FROM cadastro_caracteristica; "
            "DELETE FROM cadastro_tamanhocaracteristica; DELETE FROM movimento_grade; DELETE FROM cadastro_cores; "
            "DELETE FROM movimento_entrada_saida_grade;"
            "INSERT INTO forma_faturamento (codigo, descricao) VALUES (2, 'A PRAZO');"
            "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, cgc, inscricao_estadual, identidade, "
            "telefone, cep, endereco, bairro, cidade, uf) VALUES "
            "(1, 'DISTRIBUIDORA LTDA', 'DISTRIBUIDORA', '12345678000190', '10.111.222-3', '', '06232221111', "
            "'74000000', 'RUA A, 10', 'CENTRO', 'GOIANIA', 'GO'),"
            "(2, 'JOAO PRODUTOR', 'JOAO', '12345678901', 'ISENTO', 'RG 4455', '', '', '', '', 'ANAPOLIS', 'GO');"
            "INSERT INTO produto (codigo, descricao, marca, locacao_1) VALUES ('A', 'ARROZ', 'MARCA UM', 'B2'), "
            "('B', 'BALA', NULL, NULL);");
        Cabecalho("movimento_cabecalho_nota_fiscal_entrada", 50, 1);
        Cabecalho("movimento_cabecalho_nota_fiscal_entrada_tmp", 60, 2);
        Itens("movimento_nota_fiscal_entrada", 50, 500);
        Itens("movimento_nota_fiscal_entrada_tmp", 60, 600);
        Db().Exec(
            "INSERT INTO movimento_lote (empresa, sequencia, codigo_produto, seq_lote_movimento, status, numero_lote, "
            "data_vencimento, qtde_da_nota) VALUES (3, 50, 'A', 501, 'E', 'L1', '2025-06-30', 4), "
            "(3, 50, 'A', 501, 'S', 'LS', '2025-06-30', 1), (3, 50, 'A', 502, 'E', 'L2', '2025-07-31', 6), "
            "(3, 60, 'A', 601, 'E', 'L6', '2025-06-30', 4);"
            "INSERT INTO tb_endereco_estoque (fk_empresa, pk_endereco_estoque, descricao) VALUES (3, 1, 'DOCA'), (3, "
            "2, 'PRATELEIRA');"
            "INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_endereco_estoque, fk_item_entrada) VALUES "
            "(3, 1, 501), (3, 2, 501), (3, 2, 501), (3, 1, 601);"
            // Rice at the dock: 15 in this store, 99 in another; none on the shelf.
            "DELETE FROM tb_endereco_estoque_saldo;"
            "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) VALUES "
            "(3, 1, 'A', 15), (4, 1, 'A', 99), (3, 2, 'B', 7);"
            "INSERT INTO tb_rastreabilidade (pk_rastreabilidade, identificador, descricao) VALUES "
            "(1, 'S1', 'SERIE 1'), (2, 'S2', 'SERIE 2'), (3, 'S3', 'SERIE 3'), (4, 'S4', 'SERIE 4');"
            "INSERT INTO tb_rastreabilidade_movimento (pk_rastreabilidade_movimento, fk_rastreabilidade, quantidade) "
            "VALUES (1, 1, 1), (2, 2, 2), (3, 3, 3), (4, 4, 4);"
            "INSERT INTO tb_rastreabilidade_movimento_documento (fk_rastreabilidade_movimento, tipo_movimentacao, "
            "fk_item_entrada) VALUES (1, 'E', 501), (2, 'EC', 501), (3, 'CE', 501), (4, 'S', 501);"
            "INSERT INTO cadastro_caracteristica (codigo, codigo_produto) VALUES (1, 'A');"
            "INSERT INTO movimento_grade (codigo, movg_tamanho) VALUES (1, 'P'), (2, 'M');"
            "INSERT INTO cadastro_cores (codigo, descricao) VALUES (1, 'VERDE');"
            "INSERT INTO cadastro_tamanhocaracteristica (id_cadtamanhocaracteristica, codigo_caract, codigo_tamanho, "
            "codigo_cores) VALUES (1, 1, 1, 1), (2, 1, 2, 1);"
            "INSERT INTO movimento_entrada_saida_grade (id_cadtamanhocaracteristica, seq_entrada, quantidade) VALUES "
            "(1, 50, 3), (2, 50, 0), (1, 60, 3);"
            // Payables by invoice number and supplier: 1234 of supplier 1 (two
            // of this invoice, one of another invoice with the same number),
            // 1234 of supplier 2, and 77 of supplier 2 (the _tmp invoice).
            "INSERT INTO contas_apagar (empresa, sequencia, numero_do_documento, codigo, data_do_vencimento, valor, "
            "numero_nf) VALUES (3, 1, '1234/2', 1, '2024-04-30', 50, 1234), (3, 2, '1234/1', 1, '2024-03-31', 50, 1234), "
            "(3, 3, '1234-ANTIGA', 1, '2023-01-31', 10, 1234), (3, 4, 'OUTRO', 2, '2024-03-31', 99, 1234), "
            "(3, 5, '77/1', 2, '2024-05-10', 30, 77)");
    }
    void Cabecalho(const std::string& tabela, int seq, int fornecedor) {
        Db().Exec("INSERT INTO " + tabela + " (empresa, sequencia, numero, serie, modelo_nf, data_de_emissao, "
                  "data_de_entrada, tipo_do_documento, codigo_do_fornecedor, observacoes, base_calculo_do_icms, "
                  "valor_do_icms, base_calculo_substituicao_icms, valor_icms_substituicao, valor_total_produtos, "
                  "valor_ipi, frete, seguro, outras_despesas, valor_do_desconto, total_da_nota) VALUES (3, " +
                  std::to_string(seq) + ", " + (fornecedor == 1 ? "1234" : "77") +
                  ", '1', '55', '2024-03-01', '2024-03-03', 2, " + std::to_string(fornecedor) +
                  ", 'CONFERIR VALIDADE', 100, 12, 20, 3, 100, 5, 7, 2, 1, 4, 111)");
    }
    // Item k1 of product A: 24 in boxes of 12; item k2 of product B with factor 0.
    void Itens(const std::string& tabela, int seq, int base) {
        Db().Exec("INSERT INTO " + tabela + " (pk_codigo, empresa, sequencia, codigo_do_grupo, codigo_do_produto, "
                  "nome_do_produto, codificacao_fiscal, unidade, quantidade, fator_conversao, valor_unitario, "
                  "valor_total, perc_icms, valor_icms, preco_custo) VALUES (" + std::to_string(base + 1) + ", 3, " +
                  std::to_string(seq) + ", '88', 'A', 'ARROZ 5KG', 1102, 'CX', 24, 12, 40, 80, 12, 9.6, 41.5), (" +
                  std::to_string(base + 2) + ", 3, " + std::to_string(seq) +
                  ", NULL, 'B', 'BALA', 1102, 'UN', 5, 0, 4, 20, 12, 2.4, 4)");
    }
    std::shared_ptr<cDPCompra> Entrada(int32_t seq) {
        cMapRelatoriosCompra mapa;
        return mapa.ObterEntradaMercadoria(seq);
    }
    template <class O>
    static std::string Lista(const std::shared_ptr<rt::Collection>& c, std::string (*texto)(const O&)) {
        std::string r;
        for (int i = 1; i <= c->Count(); ++i) r += (i > 1 ? "," : "") + texto(*c->ItemAs<O>(rt::Variant(std::to_string(i))));
        return r;
    }
    static std::shared_ptr<cDPCompraItem> Item(const cDPCompra& c, int i) {
        return c.Itens()->ItemAs<cDPCompraItem>(rt::Variant(std::to_string(i)));
    }
};

std::string Lote(const cDPLote& l) { return l.NumeroLote; }
std::string Endereco(const cDPSaldoEnderecoEstoque& e) { return e.DescricaoEnderecoEstoque; }
std::string EnderecoESaldo(const cDPSaldoEnderecoEstoque& e) {
    return e.DescricaoEnderecoEstoque + "=" + std::to_string(static_cast<int>(e.Saldo));
}
std::string Parcela(const cDPVendaParcelamento& p) { return p.NumeroDocumento + "@" + p.DataVencimento; }

// The finished invoice as printed: header, supplier (a company: its state
// registration), totals, installments of its number and supplier, items in
// key order with their quantities divided by the factor (0 counts as 1), the
// item's own lots of status "E", both addresses once each with the
// product's balance there, traceability of the incoming kinds, grid lines
// other than 0.
TEST_F(EntradaMercadoriaTest, NotaFinalizada) {
    auto c = Entrada(50);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->NumeroNF, 1234);
    EXPECT_EQ(c->Serie + "/" + c->Modelo, "1/55");
    EXPECT_EQ(c->DataEmissao, rt::DateSerial(2024, 3, 1));
    EXPECT_EQ(c->DataEntrada, rt::DateSerial(2024, 3, 3));
    EXPECT_EQ(c->CodigoFormaFaturamento, 2);
    EXPECT_EQ(c->FormaFaturamento, "A PRAZO");
    EXPECT_EQ(c->Observacao, "CONFERIR VALIDADE");
    auto f = c->Fornecedor();
    EXPECT_EQ(f->Codigo, 1);
    auto p = f->DPPessoa();
    EXPECT_EQ(p->RazaoSocial + "|" + p->NomeFantasia + "|" + p->Endereco + "|" + p->Bairro + "|" +
                  p->DPCidade()->Descricao + "|" + p->DPCidade()->Estado,
              "DISTRIBUIDORA LTDA|DISTRIBUIDORA|RUA A, 10|CENTRO|GOIANIA|GO");
    EXPECT_EQ(p->CNPJ(), "12.345.678/0001-90");
    EXPECT_EQ(p->InscricaoEstadual, "10.111.222-3");
    // The printout lays the stored number out itself.
    EXPECT_EQ(c->TelefoneFornecedor, "06232221111");
    EXPECT_DOUBLE_EQ(c->BCIcms, 100);
    EXPECT_DOUBLE_EQ(c->ValorICMS, 12);
    EXPECT_DOUBLE_EQ(c->BCSubstituicao, 20);
    EXPECT_DOUBLE_EQ(c->ValorSubstituicao, 3);
    EXPECT_DOUBLE_EQ(c->TotalProdutos, 100);
    EXPECT_DOUBLE_EQ(c->Ipi, 5);
    EXPECT_DOUBLE_EQ(c->Frete, 7);
    EXPECT_DOUBLE_EQ(c->ValorSeguro, 2);  // printed as the invoice holds it
    EXPECT_DOUBLE_EQ(c->OutrasDespesas, 1);
    EXPECT_DOUBLE_EQ(c->Desconto, 4);
    EXPECT_DOUBLE_EQ(c->Total, 111);
    EXPECT_DOUBLE_EQ(c->Quantidades, 7);  // 24 / 12 + 5 / 1
    // Every payable of number 1234 and supplier 1, the older invoice's too.
    EXPECT_EQ(Lista<cDPVendaParcelamento>(c->Parcelamento(), Parcela),
              "1234-ANTIGA@31/01/2023,1234/1@31/03/2024,1234/2@30/04/2024");
    ASSERT_EQ(c->Itens()->Count(), 2);
    auto a = Item(*c, 1);
    EXPECT_EQ(a->Codigo, 501);
    EXPECT_EQ(a->NumeroPedido, 88);
    EXPECT_EQ(a->CodigoProduto + "|" + a->DescricaoProduto + "|" + a->CFOP + "|" + a->Marca + "|" + a->Localizacao +
                  "|" + a->Unidade,
              "A|ARROZ 5KG|1102|MARCA UM|B2|CX");
    EXPECT_DOUBLE_EQ(a->Quantidade, 2);
    EXPECT_DOUBLE_EQ(a->ValorUnitario, 40);
    EXPECT_DOUBLE_EQ(a->Total, 80);
    EXPECT_DOUBLE_EQ(a->PctICMS, 12);
    EXPECT_DOUBLE_EQ(a->ValorICMS, 9.6);
    EXPECT_DOUBLE_EQ(a->PrecoCusto, 41.5);
    EXPECT_EQ(Lista<cDPLote>(a->ItensLote(), Lote), "L1");
    auto lote = a->ItensLote()->ItemAs<cDPLote>(rt::Variant("1"));
    EXPECT_EQ(lote->DataVencimento, rt::DateSerial(2025, 6, 30));
    EXPECT_EQ(lote->Quantidade, rt::Currency(4));
    // Each with the rice's balance there in this store ("QTD" on the
    // printouts), none on the shelf.
    EXPECT_EQ(Lista<cDPSaldoEnderecoEstoque>(a->ItensEndereco(), EnderecoESaldo), "DOCA=15,PRATELEIRA=0");
    // S1, S2, S3: kinds E, EC and CE; S4 (a sale's) not.
    std::vector<std::string> rastros;
    for (int i = 1; i <= a->ItensRastreabilidade()->Count(); ++i) {
        auto r = a->ItensRastreabilidade()->ItemAs<cDPRastreabilidade>(rt::Variant(std::to_string(i)));
        rastros.push_back(r->Identificador + "/" + r->Descricao + "/" + std::to_string(static_cast<int>(r->QtdAtual)));
    }
    std::sort(rastros.begin(), rastros.end());
    EXPECT_EQ(rastros, (std::vector<std::string>{"S1/SERIE 1/1", "S2/SERIE 2/2", "S3/SERIE 3/3"}));
    ASSERT_EQ(a->ItensGrade()->Count(), 1);
    auto grade = a->ItensGrade()->ItemAs<cDPItemMovimentacaoGrade>(rt::Variant("1"));
    EXPECT_EQ(grade->Tamanho + "/" + grade->Cor, "P/VERDE");
    EXPECT_EQ(grade->Quantidade, rt::Currency(3));
    auto b = Item(*c, 2);
    EXPECT_EQ(b->NumeroPedido, 0);
    EXPECT_EQ(b->Marca, "");
    EXPECT_DOUBLE_EQ(b->Quantidade, 5);
    EXPECT_EQ(b->ItensLote()->Count(), 0);
    EXPECT_EQ(b->ItensEndereco()->Count(), 0);
    EXPECT_EQ(b->ItensGrade()->Count(), 0);
}

// An invoice still being entered prints from the _tmp tables the same way,
// without lots; a supplier with a CPF shows its identity document in the
// place of the state registration.
TEST_F(EntradaMercadoriaTest, NotaEmDigitacaoSemLotes) {
    auto c = Entrada(60);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->NumeroNF, 77);
    EXPECT_EQ(c->Fornecedor()->Codigo, 2);
    EXPECT_EQ(c->Fornecedor()->DPPessoa()->InscricaoEstadual, "RG 4455");
    EXPECT_DOUBLE_EQ(c->Quantidades, 7);
    EXPECT_EQ(Lista<cDPVendaParcelamento>(c->Parcelamento(), Parcela), "77/1@10/05/2024");
    ASSERT_EQ(c->Itens()->Count(), 2);
    auto a = Item(*c, 1);
    EXPECT_EQ(a->Codigo, 601);
    EXPECT_EQ(a->ItensLote()->Count(), 0);
    EXPECT_EQ(Lista<cDPSaldoEnderecoEstoque>(a->ItensEndereco(), Endereco), "DOCA");
    EXPECT_EQ(a->ItensGrade()->Count(), 1);
}

// What the printout lists line by line keeps every line: two equal
// instalments, two equal items, an item whose product row is gone; another
// store's invoice of the same sequence and its payables stay out.
TEST_F(EntradaMercadoriaTest, CadaLinhaUmaVezSoDaPropriaLoja) {
    Db().Exec(
        "INSERT INTO contas_apagar (empresa, sequencia, numero_do_documento, codigo, data_do_vencimento, valor, "
        "numero_nf) VALUES (3, 6, '1234/1', 1, '2024-03-31', 50, 1234), "
        "(4, 7, 'LOJA 4', 1, '2024-03-31', 50, 1234); "
        "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, codigo_do_produto, "
        "nome_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total) VALUES "
        "(503, 3, 50, 'Z', 'PRODUTO EXCLUIDO', 'UN', 1, NULL, 3, 3), (504, 3, 50, 'Z', 'PRODUTO EXCLUIDO', 'UN', 1, "
        "NULL, 3, 3), (505, 4, 50, 'A', 'DA LOJA 4', 'UN', 9, 1, 1, 9); "
        "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, tipo_do_documento, "
        "codigo_do_fornecedor, total_da_nota) VALUES (4, 50, 1234, 2, 1, 999)");
    auto c = Entrada(50);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->Total, 111);
    EXPECT_DOUBLE_EQ(c->Quantidades, 9);  // 24 / 12 + 5 + 1 + 1
    EXPECT_EQ(Lista<cDPVendaParcelamento>(c->Parcelamento(), Parcela),
              "1234-ANTIGA@31/01/2023,1234/1@31/03/2024,1234/1@31/03/2024,1234/2@30/04/2024");
    ASSERT_EQ(c->Itens()->Count(), 4);
    std::string itens;
    for (int i = 1; i <= 4; ++i) {
        auto item = Item(*c, i);
        itens += (i > 1 ? "," : "") + std::to_string(item->Codigo) + " " + item->CodigoProduto + " " +
                 item->DescricaoProduto + " " + item->Marca;
    }
    EXPECT_EQ(itens, "501 A ARROZ 5KG MARCA UM,502 B BALA ,503 Z PRODUTO EXCLUIDO ,504 Z PRODUTO EXCLUIDO ");
}

// A sequence in neither header table gives nothing.
TEST_F(EntradaMercadoriaTest, SequenciaDesconhecida) { EXPECT_FALSE(Entrada(99)); }

}  // namespace
