/*
 * Checks the purchase queries of cMapMovimentoEntradas against rows written straight into the
 * tables: the latest purchases of a product, the PIS/COFINS of the entries, and the grouped entry
 * report with its filters. SetUp registers two suppliers, two billing forms and two products, and
 * Entrada puts invoices on top of them. The mapper either fills collections held by the dto it is
 * given or returns one, and Relatorio flattens the returned one into text, so that grouping, order
 * and numbers are compared at once. The rows belong to store 3, and one test copies them to
 * another store to see that the answers stay the same.
 */
#include "MapeadoresNotasFiscaisFixture.h"

#include <mappers/notasfiscais/cMapMovimentoEntradas.h>

#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/listagens/cDPMovimentoEntrada.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/dtoRelNotaFiscalEntrada.h>
#include <domain/relatorios/dtoRelNotaFiscalEntradaItem.h>
#include <domain/relatorios/dtoRelatorioEntrada.h>

namespace {

class MovimentoEntradasTest : public MapeadoresNotasFiscaisTest {
protected:
    void SetUp() override {
        MapeadoresNotasFiscaisTest::SetUp();
        // The products differ on purpose: A has a fiscal code and a rate of 3, while B has an
        // empty code and a null rate. The PIS/COFINS tests count on B being left out for its empty
        // code.
        Db().Exec("INSERT INTO fornecedor (codigo, razao_social) VALUES (1, 'ALFA'), (2, 'BETA');"
                  "INSERT INTO forma_faturamento (codigo, descricao) VALUES (5, 'COMPRA'), (6, 'DEVOLUCAO');"
                  "INSERT INTO produto (codigo, descricao, codificacao_fiscal, aliquota_estadual) VALUES "
                  "('A', 'Arroz', '10063021', 3), ('B', 'Bala', '', NULL)");
    }
    // An entry invoice with one item: sequence, supplier, billing form, day.
    void Entrada(int seq, int fornecedor, int forma, std::string_view dia, const std::string& produto,
                 double quantidade = 1, std::string_view chegada = "NULL") {
        // The sequence also serves as the key of the item, so a tax row can point at it by the
        // same number. The invoice number is the sequence with a 0 behind it: sequence 12 becomes
        // invoice 120.
        const std::string s = std::to_string(seq);
        // The supplier's name is read from its registration, so the supplier must exist already or
        // the name is null. The day is used for both issue and entry, and chegada is pasted in as
        // SQL, so a date has to bring its own quotes. ICMS 7 and IPI 3 are the amounts behind the
        // tax total of 10 checked later.
        Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, serie, "
                  "data_de_emissao, data_de_entrada, data_chegada, codigo_do_fornecedor, nome_fornecedor, "
                  "tipo_do_documento, total_da_nota, valor_do_icms, valor_ipi) VALUES (3, " + s + ", " + s +
                  "0, '1', '" + std::string(dia) + "', '" + std::string(dia) + "', " + std::string(chegada) + ", " +
                  std::to_string(fornecedor) + ", (SELECT razao_social FROM fornecedor WHERE codigo = " +
                  std::to_string(fornecedor) + "), " + std::to_string(forma) + ", 100, 7, 3)");
        // The line total is twice the quantity, so 3 units give 6. The name stored on the line is
        // "Item A" or "Item B", unlike the registered "Arroz" and "Bala", which lets a test tell
        // where a description was read from.
        Db().Exec("INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
                  "nome_do_produto, quantidade, valor_unitario, valor_total, preco_custo, preco_pis, preco_cofins, "
                  "codificacao_fiscal) VALUES (" + s + ", 3, " + s + ", " + s + "0, '" + produto + "', 'Item " +
                  produto + "', " + std::to_string(quantidade) + ", 2, " + std::to_string(2 * quantidade) +
                  ", 1.5, 0.1, 0.5, 1102)");
    }
    // Builds one filter line of the report. The second value matters for a range such as "Entre"
    // and stays empty for the other criteria.
    static std::shared_ptr<cDPFiltroRelatorio> Filtro(std::string coluna, std::string criterio, std::string valor,
                                                      std::string valor2 = "") {
        auto f = std::make_shared<cDPFiltroRelatorio>();
        f->Filtro = std::move(coluna);
        f->Criterio = std::move(criterio);
        f->Condicao = std::move(valor);
        f->CondicaoSecundaria = std::move(valor2);
        return f;
    }
    // "group/detail:number" per invoice of the report, in order.
    std::string Relatorio(std::shared_ptr<dtoRelatorioEntrada>& dto) {
        auto col = cMapMovimentoEntradas().ObterMovimentoNotaFiscalEntrada(dto);
        // A null collection gets its own text, so a report that returned nothing can't be mistaken
        // for one with an empty result.
        if (!col) return "<none>";
        std::string r;
        for (int32_t i = 1; i <= col->Count(); ++i) {
            // The report's rows are keyed by their position written as text, starting at "1".
            auto nf = col->ItemAs<dtoRelNotaFiscalEntrada>(rt::Variant(std::to_string(i)));
            r += (r.empty() ? "" : "|") + nf->IdAgrupador + "/" + nf->IdApresentacao + ":" +
                 std::to_string(static_cast<int>(nf->NumeroNF));
        }
        return r;
    }
};

// Twelve purchases: the ten latest, newest first; a purchase without an
// arrival date shows the zero date; the cost before is the latest change
// not after the entry.
TEST_F(MovimentoEntradasTest, UltimasDezCompras) {
    // Day and quantity both follow the counter, so the order of the purchases is the order of
    // their sequences. Purchase 12 alone gets an arrival date.
    for (int i = 1; i <= 12; ++i) {
        char dia[16];
        std::snprintf(dia, sizeof dia, "2024-01-%02d", i);
        Entrada(i, 1, 5, dia, "A", i, i == 12 ? "'2024-01-20'" : "NULL");
    }
    // The changes are inserted out of date order, so picking the first or last row stored would
    // give a wrong cost. For the entry of 12 January the candidates are 3, 4 and 5, and the
    // latest, 5 of 11 January, wins; 9 is dated after it. For the entry of 3 January only the 3 of
    // December is early enough.
    Db().Exec("INSERT INTO variacao_preco (codigo, data_alteracao, custo) VALUES ('A', '2024-01-05', 4), ('A', '2023-12-01', 3), ('A', '2024-01-11', 5), "
              "('A', '2024-02-01', 9)");
    auto dto = std::make_shared<dtoTelaAnaliseCompras>();
    dto->CodProdutoConsRapida = "A";
    ASSERT_TRUE(cMapMovimentoEntradas().MontaConsultaAnaliseCompras(dto));
    auto col = dto->colGeral();
    // Of sequences 1 to 12 the two oldest drop out, leaving 12 down to 3. The first is therefore
    // invoice 120 and the tenth invoice 30.
    ASSERT_EQ(col->Count(), 10);
    auto primeira = col->ItemAs<cDPMovimentoEntrada>(rt::Variant(1));
    EXPECT_EQ(primeira->Movimentacao()->DPNotas()->NumeroNota, 120);
    EXPECT_EQ(primeira->DataChegada, rt::DateSerial(2024, 1, 20));
    EXPECT_EQ(primeira->DPFornecedor()->DPPessoa()->RazaoSocial, "ALFA");
    // The item is fetched by a text key and not by position: "12" matches the sequence and item
    // key of this purchase, while its collection holds a single item.
    auto item = primeira->Movimentacao()->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant("12"));
    EXPECT_EQ(item->cDPProduto()->VariacaoPreco()->PrecoTabela, rt::Currency(5));
    EXPECT_EQ(item->cDPProduto()->CodTributacao, 3);
    auto decima = col->ItemAs<cDPMovimentoEntrada>(rt::Variant(10));
    EXPECT_EQ(decima->Movimentacao()->DPNotas()->NumeroNota, 30);
    EXPECT_TRUE(decima->DataChegada.IsZero());
    auto daQuarta = decima->Movimentacao()->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant("3"));
    EXPECT_EQ(daQuarta->cDPProduto()->VariacaoPreco()->PrecoTabela, rt::Currency(3));
    auto nenhum = std::make_shared<dtoTelaAnaliseCompras>();
    // The quotes belong to the code being searched for. If they ended the SQL text early, the
    // condition would hold for stored rows and the call would return true; as plain text it
    // matches no product.
    nenhum->CodProdutoConsRapida = "Z' OR '1'='1";
    EXPECT_FALSE(cMapMovimentoEntradas().MontaConsultaAnaliseCompras(nenhum));
}

// Entries and returns per invoice, CFOP, product and tax situation; a blank
// condition leaves out products without NCM; CST codes filter.
TEST_F(MovimentoEntradasTest, PisCofinsDasEntradas) {
    Entrada(1, 1, 5, "2024-03-10", "A", 2);
    Db().Exec("INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
              "quantidade, valor_total, preco_pis, preco_cofins, codificacao_fiscal) VALUES (50, 3, 1, 10, 'A', 3, 6, "
              "0.2, 0.9, 1102), (51, 3, 1, 10, 'B', 1, 1, 0, 0, 1102);"
              "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalentrada, cst_pis, cst_cofins, percentual_pis, "
              "percentual_cofins) VALUES (3, 1, '50', '50', 1.65, 7.6), (3, 50, '50', '50', 1.65, 7.6), "
              "(3, 51, '50', '50', 1.65, 7.6);"
              "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao) VALUES "
              "(3, 9, '2024-03-11');"
              "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
              "quantidade, valor_total, preco_pis, preco_cofins, codificacao_fiscal) VALUES (90, 3, 9, 77, 'A', 1, 2, "
              "0.1, 0.4, 1202);"
              "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscaldevolvida, cst_pis, cst_cofins) VALUES "
              "(3, 90, '70', '70')");
    auto dto = std::make_shared<dtoRelPisCofins>();
    dto->DataInicial = rt::DateSerial(2024, 3, 1);
    dto->DataFinal = rt::DateSerial(2024, 3, 31);
    ASSERT_TRUE(cMapMovimentoEntradas().ObtemRelatorioPISCOFINS(dto));
    auto col = dto->colEntrada();
    // One row is the merged entry and the other the return; product B would have made it three.
    ASSERT_EQ(col->Count(), 2);
    auto somada = col->ItemAs<cDPItemMovimentacao>(rt::Variant("1"));
    EXPECT_EQ(somada->Quantidade, rt::Currency(5));
    EXPECT_EQ(somada->CSTPIS, "50");
    // Comparing as Currency makes 0.1 + 0.2 equal to 0.3 exactly, which a comparison of doubles
    // would not.
    EXPECT_EQ(rt::CCur(somada->ObtenhaValorTributo(eTipoTributo::PIS, eTipoValor::Valor)), rt::Currency::Parse("0.3"));
    // A percentage is not added up when lines merge: two lines at 7.6 still give 7.6, not 15.2.
    EXPECT_EQ(rt::CCur(somada->ObtenhaValorTributo(eTipoTributo::COFINS, eTipoValor::Percentual)),
              rt::Currency::Parse("7.6"));
    auto devolucao = col->ItemAs<cDPItemMovimentacao>(rt::Variant("2"));
    // The number 77 is stored on the returned line, since the return header above was inserted
    // without one.
    EXPECT_EQ(devolucao->Movimentacao()->DPNotas()->NumeroNota, 77);
    auto soSetenta = std::make_shared<dtoRelPisCofins>();
    soSetenta->DataInicial = dto->DataInicial;
    soSetenta->DataFinal = dto->DataFinal;
    // The return alone carries CST 70, so the merged entry with CST 50 drops out and one row is
    // left.
    soSetenta->CSTPIS()->Add(rt::Variant("70"));
    ASSERT_TRUE(cMapMovimentoEntradas().ObtemRelatorioPISCOFINS(soSetenta));
    EXPECT_EQ(soSetenta->colEntrada()->Count(), 1);
}

// Grouped by supplier and detailed by billing form, or the other way round;
// a return to a supplier sits beside the entries with insurance 0 and its
// own items.
TEST_F(MovimentoEntradasTest, RelatorioAgrupadoComDevolucao) {
    // The first invoice goes to supplier 2 and the second to supplier 1, so the expected order
    // can't come from the order of insertion.
    Entrada(1, 2, 5, "2024-03-10", "A");
    Entrada(2, 1, 5, "2024-03-11", "B");
    // A return to a supplier is stored among the outgoing invoices, marked 'D' in saida_dev. Its
    // codigo_do_cliente holds the supplier's code, here 1 for ALFA, which is how it lands in the
    // same group as that supplier's entries.
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_nf, data_de_emissao, data, "
              "saida_dev, codigo_do_cliente, nome_do_cliente, fk_forma_faturamento) VALUES "
              "(3, 7, 70, '2024-03-12', '2024-03-12', 'D', 1, 'ALFA', 6);"
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
              "valor_total) VALUES (700, 3, 7, 'A', 4, 8)");
    auto porFornecedor = std::make_shared<dtoRelatorioEntrada>();
    porFornecedor->Agrupador = "Fornecedor";
    // Supplier 1 comes first with its entry 20 under form 5 and the return 70 under form 6, then
    // supplier 2 with entry 10.
    EXPECT_EQ(Relatorio(porFornecedor), "1/5:20|1/6:70|2/5:10");
    auto porForma = std::make_shared<dtoRelatorioEntrada>();
    porForma->Agrupador = "Faturamento";
    // With the roles swapped the form leads: both entries fall under form 5, ordered by supplier,
    // and the return moves to the end under form 6. The lookups below rely on this order, where
    // "1" is invoice 20 and "3" is the return.
    EXPECT_EQ(Relatorio(porForma), "5/1:20|5/2:10|6/1:70");
    auto col = cMapMovimentoEntradas().ObterMovimentoNotaFiscalEntrada(porForma);
    auto devolucao = col->ItemAs<dtoRelNotaFiscalEntrada>(rt::Variant("3"));
    EXPECT_EQ(devolucao->VlrSeguro, rt::Currency());
    ASSERT_EQ(devolucao->ColecaoItens()->Count(), 1);
    EXPECT_EQ(devolucao->ColecaoItens()->ItemAs<dtoRelNotaFiscalEntradaItem>(rt::Variant("1"))->Quantidade,
              rt::Currency(4));
    auto entrada = col->ItemAs<dtoRelNotaFiscalEntrada>(rt::Variant("1"));
    // ICMS 7 plus IPI 3 from the invoice header.
    EXPECT_EQ(entrada->VlrImpostos, rt::Currency(10));
    // The description is the one written on the invoice line, not the "Bala" of the product
    // registration.
    EXPECT_EQ(entrada->ColecaoItens()->ItemAs<dtoRelNotaFiscalEntradaItem>(rt::Variant("1"))->DPProduto()->Descricao,
              "Item B");
}

// Another store of the database received the same invoices and made the
// same return under the same sequences (lines keyed apart): the report,
// its items, the purchases of a product and the PIS/COFINS of the entries
// keep to the logged-in store's.
TEST_F(MovimentoEntradasTest, SoAsEntradasDaLojaLogada) {
    Entrada(1, 2, 5, "2024-03-10", "A", 3);
    Entrada(2, 1, 5, "2024-03-11", "B");
    // Besides the return and the taxes, this sets the entry date on the item lines, which Entrada
    // leaves null there.
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_nf, data_de_emissao, data, "
              "saida_dev, codigo_do_cliente, nome_do_cliente, fk_forma_faturamento) VALUES "
              "(3, 7, 70, '2024-03-12', '2024-03-12', 'D', 1, 'ALFA', 6);"
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
              "valor_total) VALUES (700, 3, 7, 'A', 4, 8);"
              "UPDATE movimento_nota_fiscal_entrada SET data_de_entrada = '2024-03-10';"
              "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalentrada, cst_pis, cst_cofins) VALUES "
              "(3, 1, '01', '01'), (3, 2, '01', '01')");
    // Runs the four queries and joins their results into one string, so the same picture can be
    // taken before and after the other store's rows appear.
    const auto tudo = [&] {
        auto porFornecedor = std::make_shared<dtoRelatorioEntrada>();
        porFornecedor->Agrupador = "Fornecedor";
        std::string r = Relatorio(porFornecedor);
        auto col = cMapMovimentoEntradas().ObterMovimentoNotaFiscalEntrada(porFornecedor);
        // The test of col stops the loop at once when the report gave no collection.
        for (int32_t i = 1; col && i <= col->Count(); ++i)
            r += " " + std::to_string(col->ItemAs<dtoRelNotaFiscalEntrada>(rt::Variant(std::to_string(i)))
                                          ->ColecaoItens()->Count());
        auto compras = std::make_shared<dtoTelaAnaliseCompras>();
        compras->CodProdutoConsRapida = "A";
        cMapMovimentoEntradas().MontaConsultaAnaliseCompras(compras);
        r += " compras " + std::to_string(compras->colGeral()->Count());
        auto pis = std::make_shared<dtoRelPisCofins>();
        pis->DataInicial = rt::DateSerial(2024, 3, 1);
        pis->DataFinal = rt::DateSerial(2024, 3, 31);
        cMapMovimentoEntradas().ObtemRelatorioPISCOFINS(pis);
        for (int32_t i = 1; i <= pis->colEntrada()->Count(); ++i) {
            auto item = pis->colEntrada()->ItemAs<cDPItemMovimentacao>(rt::Variant(std::to_string(i)));
            r += " " + item->Quantidade.ToString() + "/" + item->ValorFinal.ToString();
        }
        return r;
    };
    const std::string soDaLoja = tudo();
    // The three invoices have one item each, and product A was bought once. The closing "3/6" is
    // quantity and value of product A; product B has a tax row too but is left out for its empty
    // fiscal code.
    EXPECT_EQ(soDaLoja, "1/5:20|1/6:70|2/5:10 1 1 1 compras 1 3/6");
    // Headers keep their sequences in the copy, so invoices of both stores share them. For the
    // lines and taxes the column that must be keyed apart is named, pk_codigo and the foreign key
    // that points to it.
    CopiaParaOutraLoja({"movimento_cabecalho_nota_fiscal_entrada", "movimento_cabecalho_nota_fiscal_saida"});
    CopiaParaOutraLoja("movimento_nota_fiscal_entrada", {"pk_codigo"});
    CopiaParaOutraLoja("movimento_nota_fiscal_saida", {"pk_codigo"});
    CopiaParaOutraLoja("movimento_impostos", {"fk_movnotafiscalentrada"});
    // A query or join that matched by sequence without the store would now pick up copied rows and
    // change some part of the text.
    EXPECT_EQ(tudo(), soDaLoja);
}

// The criteria of the filter lines: "Inicia" and "Termina" without regard
// to case, "Entre"; a column the report does not offer is refused.
TEST_F(MovimentoEntradasTest, FiltrosDasLinhas) {
    Entrada(1, 1, 5, "2024-03-10", "A");
    Entrada(2, 2, 5, "2024-03-11", "B");
    Entrada(3, 2, 6, "2024-03-12", "A");
    // The three invoices are 10 from ALFA under form 5, 20 from BETA under form 5 and 30 from BETA
    // under form 6, with products A, B and A. "Maior" 1 leaves out supplier 1 itself, and "Entre"
    // 6 to 9 keeps form 6. The unknown criterion "Qualquer" adds no restriction, so the three
    // invoices come back.
    struct Caso {
        std::shared_ptr<cDPFiltroRelatorio> filtro;
        const char* esperado;
    } casos[] = {
        {Filtro("MCN.nome_fornecedor", "Inicia", "al"), "1/5:10"},
        {Filtro("MCN.nome_fornecedor", "Termina", "TA"), "2/5:20|2/6:30"},
        {Filtro("PD.descricao", "Contém", "RRO"), "1/5:10|2/6:30"},
        {Filtro("FF.codigo", "Entre", "6", "9"), "2/6:30"},
        {Filtro("MCN.codigo_do_fornecedor", "Maior", "1"), "2/5:20|2/6:30"},
        {Filtro("MCN.codigo_do_fornecedor", "Qualquer", "1"), "1/5:10|2/5:20|2/6:30"},
    };
    for (auto& c : casos) {
        auto dto = std::make_shared<dtoRelatorioEntrada>();
        dto->Agrupador = "Fornecedor";
        dto->Filtros()->Add(rt::Variant(rt::ObjectPtr(c.filtro)));
        EXPECT_EQ(Relatorio(dto), c.esperado) << c.filtro->Filtro << " " << c.filtro->Criterio;
    }
    auto estranho = std::make_shared<dtoRelatorioEntrada>();
    estranho->Filtros()->Add(rt::Variant(rt::ObjectPtr(Filtro("1=1 OR MCN.numero", "Igual", "1"))));
    // The expected input box has to be set up before the report runs, because the column is
    // refused inside that call.
    caixas->ExpectInputBox("");
    EXPECT_EQ(Relatorio(estranho), "<none>");
}

}  // namespace
