// The commission listing by sale item and the rows of the commission export.
#include "MapeadoresComissoesFixture.h"

#include <mappers/comissoes/cMapMovimentoComissao.h>

#include <domain/comissao/cDPMovimentoComissao.h>
#include <domain/comissao/cDPMovimentoComissaoParticipante.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/comissao/dtoRelVendasComPartArquivo.h>
#include <domain/documentos/cDPVendaItem.h>

#include <rt/Format.h>


namespace {

// SetUp seeds one store with sales, a return and four commission movements. The tests then read
// them through two paths of mapa: ObterComissaoVendas, which lists only items that have a
// movement, plus the adjustments, and ObterDadosVendasComissaoParaArquivo, which exports sold and
// returned items with or without commission and no adjustments. Item and Exportado turn a row of
// each into text, so that one comparison covers its fields.
class ListagemComissaoTest : public MapeadoresComissoesTest {
protected:
    // Sale 1 (wholesale, client 7 of Campinas, Brasil; products 200.00,
    // freight 20.00): item 100, 24 of P1 in boxes of 12 at 1.50, total
    // 100.00 with 5.00 of tax substitution, four participants; item 101,
    // P2 of 100.00 without commission. Sale 2 (retail, a products total of
    // 0): item 110, quantity 0. Return 3 (wholesale): item 200, 2 of P2,
    // 30.00, commission by the returned item. Adjustments on 05/03 and 20/04.
    void SetUp() override {
        MapeadoresComissoesTest::SetUp();
        for (int f : {10, 20, 30, 40}) Funcionario(f, "F" + std::to_string(f));
        Funcionario(50, "Vendedor");
        Grupo(1, 50, "Sul");
        Produto("P1", "Parafuso", "01");
        Produto("P2", "Porca", "02");
        // The conversion factors cover four forms: 12 (item 100), 1 (item 101), 0 (item 110) and
        // NULL (item 200). The return carries two dates, 12/03 and 15/03, and its header has a
        // city code but no city name; later expectations depend on both.
        Db().Exec("INSERT INTO tb_pais (pk_pais, nome_pais) VALUES (1058, 'Brasil'); "
                  "INSERT INTO cadastro_cidades (codigo, cidade, fk_pais) VALUES (1, 'Campinas', 1058); "
                  "INSERT INTO cliente (codigo, razao_social, codigo_cidade, cgc) VALUES (7, 'Cliente A', 1, NULL); "
                  "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, codigo_do_cliente, "
                  "codigo_cidade, cidade, uf, data_de_emissao, venda, codigo_do_vendedor, valor_total_produtos, frete, "
                  "outras_despesas) VALUES (3, 1, 7, 1, 'Campinas', 'SP', '2025-03-10', 'A', 50, 200, 20, 0), "
                  "(3, 2, 7, 1, 'Campinas', 'SP', '2025-03-01', 'V', 50, 0, 10, 0); "
                  "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, "
                  "data_de_emissao, codigo_do_produto, codigo_do_vendedor, unidade, quantidade, fator_conversao, "
                  "valor_unitario, desconto_produto, valor_total, valor_icms_substituicao, locacao) VALUES "
                  "(100, 3, 1, 501, '2025-03-10', 'P1', 50, 'UN', 24, 12, 1.5, 0.5, 100, 5, 'A1'), "
                  "(101, 3, 1, 501, '2025-03-10', 'P2', 50, 'UN', 1, 1, 100, 0, 100, 0, NULL), "
                  "(110, 3, 2, 502, '2025-03-01', 'P2', 50, 'UN', 0, 0, 10, 0, 10, 0, NULL); "
                  "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, codigo_do_cliente, "
                  "codigo_cidade, uf, data_de_emissao, data_emissao_devolvida, venda, codigo_do_vendedor) VALUES "
                  "(3, 3, 7, 1, 'SP', '2025-03-12', '2025-03-15', 'A', 50); "
                  "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, numero, "
                  "data_de_emissao, codigo_do_produto, codigo_do_vendedor, unidade, quantidade, fator_conversao, "
                  "valor_unitario, valor_total, valor_icms_substituicao) VALUES "
                  "(200, 3, 3, 900, '2025-03-12', 'P2', 50, 'UN', 2, NULL, 15, 30, 0)");
        // The arguments after the group are the sold item, the returned item, the percentage, the
        // commission value and the movement type. Here 2% of item 100's 100.00 gives 2.00.
        Movimento(1, 1, "100", "NULL", 2, 2, 0);
        // Four shares of 25% at 0.50 each add up to the movement's 2.00.
        for (int p = 1; p <= 4; ++p) Participa(p, 1, p * 10, 25, 0.5);
        // A return takes commission back: 2% of 30.00 is 0.60, stored as a negative value with
        // type 1.
        Movimento(2, 1, "NULL", "200", 2, -0.6, 1);
        Participa(5, 2, 20, 100, -0.6);
        // Type 3 is an adjustment: it has neither a sold nor a returned item, so it needs a date
        // of its own.
        Movimento(3, 1, "NULL", "NULL", 0, 7, 3, "'2025-03-05'");
        Participa(6, 3, 30, 100, 7);
        // This adjustment has no participants and lies outside March, so it shows both a count of
        // 0 and the effect of a period filter.
        Movimento(4, 1, "NULL", "NULL", 0, 8, 3, "'2025-04-20'");
    }

    // Letters mark the figures, so a mismatch shows which field moved: m is the movement, g its
    // group, v and dv the sold and returned item, e the store, k the type and p the number of
    // participants.
    static std::string Item(const cDPVendaItem& i) {
        auto m = i.DPMovimentoComissao();
        return std::to_string(i.Codigo) + " nf" + std::to_string(i.NotaFiscal) + " " +
               rt::Format(rt::Variant(i.DataEmissao), "dd/mm/yyyy") + " '" + i.DescricaoProduto + "' s" +
               std::to_string(i.Sequencia) + " '" + i.Unidade + "' q" + Num(i.Quantidade) + " u" +
               Num(i.ValorUnitario) + " d" + Num(i.Desconto) + " t" + Num(i.Total) + " '" + i.Localizacao + "' m" +
               std::to_string(m->Identificador) + " " + Num(m->PercentualComissao.ToDouble()) + "%" +
               Num(m->ValorComissao.ToDouble()) + " g" + std::to_string(m->GrupoParticipante()->Identificador) +
               m->GrupoParticipante()->NomeGrupoParticipante + " v" + std::to_string(m->IdItemVenda) + " dv" +
               std::to_string(m->IdItemDevolucao) + " e" + std::to_string(m->IdEmpresa) + " k" +
               std::to_string(m->TipoMovimento) + " p" + std::to_string(m->ColecaoComissaoParticipante()->Count());
    }
    static std::string Exportado(const dtoRelVendasComPartArquivo& a) {
        std::string participantes;
        // The collection counts from 1, so the loop runs up to and including Count(). The names
        // are listed in stored order, which makes the order of participants part of the
        // comparison.
        for (int32_t i = 1; i <= a.colComissoes()->Count(); ++i)
            participantes += (i > 1 ? "," : "") +
                             a.colComissoes()->ItemAs<cDPMovimentoComissaoParticipante>(rt::Variant(i))->Participante()->NomeParticipante;
        return a.VendaDevolucao + " " + rt::Format(rt::Variant(a.Data), "dd/mm/yyyy") + " nf" + a.NumeroNF + " " +
               a.Vendedor + " " + a.GrupoProduto + " " + a.CodigoProduto + " " + a.DescricaoProduto + " q" +
               Num(a.Quantidade) + " " + a.Unidade + " u" + Num(a.ValorUnitario) + " t" + Num(a.ValorTotal) + " m" +
               Num(a.PrecoMedio) + " c" + std::to_string(a.CodigoCliente) + " " + a.Cliente + " '" + a.CNPJ + "' " +
               a.Municipio + " " + a.UF + " " + a.Pais + " [" + participantes + "]";
    }

    cMapMovimentoComissao mapa;
};

TEST_F(ListagemComissaoTest, ItensComComissaoEAjustes) {
    auto filtros = std::make_shared<rt::Collection>();
    auto itens = mapa.ObterComissaoVendas(filtros);
    // Rows come in date order, with the adjustments placed among the items. Items 101 and 110 are
    // absent because no movement refers to them. The return stands under 12/03, its
    // data_de_emissao, whereas the export gives 15/03.
    EXPECT_EQ(Cada<cDPVendaItem>(itens, Item, 0),
              "0 nf0 05/03/2025 '' s0 '' q0 u0 d0 t0 '' m3 0%7 g1Sul v0 dv0 e3 k3 p1|"
              // A box of 12: 24 units are 2 boxes of 18.00.
              "100 nf501 10/03/2025 'Parafuso' s1 'UN C/12' q2 u18 d0.5 t100 'A1' m1 2%2 g1Sul v100 dv0 e3 k0 p4|"
              "200 nf900 12/03/2025 'Porca' s3 'UN' q2 u15 d0 t30 '' m2 2%-0.6 g1Sul v0 dv200 e3 k1 p1|"
              "0 nf0 20/04/2025 '' s0 '' q0 u0 d0 t0 '' m4 0%8 g1Sul v0 dv0 e3 k3 p0");
}

TEST_F(ListagemComissaoTest, AjustesSoPeloPeriodoDoMovimento) {
    auto filtros = std::make_shared<rt::Collection>();
    // The period drops movement 4 (20/04) and the description drops movement 2 (Porca). Adjustment
    // 3 has no product and still stays, because only the period filter applies to adjustments.
    Acrescenta(*filtros, Filtro("Contém", "PD.descricao", "Para"));
    Acrescenta(*filtros, Filtro("Entre", "MN.data_de_emissao", "'2025-03-01'", "'2025-03-31'"));
    // Parafuso contains no "x", yet movement 1 stays in the result: this word does not restrict
    // the listing.
    Acrescenta(*filtros, Filtro("Semelhante", "PD.descricao", "x"));
    auto itens = mapa.ObterComissaoVendas(filtros);
    EXPECT_EQ(Cada<cDPVendaItem>(itens, [](const cDPVendaItem& i) { return std::to_string(i.DPMovimentoComissao()->Identificador); }, 0),
              "3|1");
}

// Another store's sale and return with the same numbers leave the listing
// as it was; a sold item's filter leaves the adjustments, whatever its word.
TEST_F(ListagemComissaoTest, OutraLojaEFiltrosDoItemNosAjustes) {
    auto filtros = std::make_shared<rt::Collection>();
    // The listing is taken before the other store's rows exist, and serves as the expected value
    // afterwards.
    const std::string antes = Cada<cDPVendaItem>(mapa.ObterComissaoVendas(filtros), Item, 0);
    // Sequences 1 and 3 repeat those of store 3. A join on the sequence without the store would
    // repeat rows here.
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, codigo_do_cliente, cidade, "
              "data_de_emissao, venda) VALUES (4, 1, 7, 'Santos', '2025-03-10', 'V'); "
              "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, codigo_do_cliente, "
              "data_de_emissao, venda) VALUES (4, 3, 7, '2025-03-12', 'A')");
    EXPECT_EQ(Cada<cDPVendaItem>(mapa.ObterComissaoVendas(filtros), Item, 0), antes);

    const auto movimentos = [&](const std::shared_ptr<rt::Collection>& f) {
        // f is a const reference, so the call gets a modifiable pointer of its own; the collection
        // behind it is the same one.
        auto c = f;
        return Cada<cDPVendaItem>(
            mapa.ObterComissaoVendas(c),
            [](const cDPVendaItem& i) { return std::to_string(i.DPMovimentoComissao()->Identificador); }, 0);
    };
    struct Caso {
        const char* palavra;
        const char* rotulo;
        const char* valor;
        const char* valor2;
        const char* movimentos;
    };
    // Movements 3 and 4 are adjustments and appear in each case. Campinas lies between A and D,
    // and Parafuso between Pa and Pb while Porca lies after. The return drops out of the Municipio
    // cases, its header having no city name. The name Vendedor lies before X, so the last case
    // leaves only the adjustments.
    const std::vector<Caso> casos = {
        {"Igual", "Municipio", "Campinas", "", "3|1|4"},
        {"Entre", "Municipio", "A", "D", "3|1|4"},
        {"Entre", "PD.descricao", "Pa", "Pb", "3|1|4"},
        {"Entre", "MC.nome_do_vendedor", "X", "Y", "3|4"},
    };
    for (const auto& c : casos) {
        auto f = std::make_shared<rt::Collection>();
        Acrescenta(*f, Filtro(c.palavra, c.rotulo, c.valor, c.valor2));
        EXPECT_EQ(movimentos(f), c.movimentos) << c.palavra << " " << c.rotulo;
    }
}

// The other store made the same sales, returns and commissions: the listing
// and the export keep to this store's items and adjustments.
TEST_F(ListagemComissaoTest, OutraLojaComAsMesmasComissoesFicaFora) {
    auto filtros = std::make_shared<rt::Collection>();
    auto pedido = std::make_shared<dtoRelComissaoParticipante>();
    pedido->TipoVenda = "Geral";
    // Joins the listing and the export into one text, so a row of the other store leaking into
    // either one breaks the comparison. Both calls reuse the same unfiltered requests before and
    // after the copy.
    const auto tudo = [&] {
        return Cada<cDPVendaItem>(mapa.ObterComissaoVendas(filtros), Item, 0) + "\n" +
               Cada<dtoRelVendasComPartArquivo>(mapa.ObterDadosVendasComissaoParaArquivo(pedido), Exportado, 0);
    };
    const std::string soDaLoja = tudo();
    // The copy must come after soDaLoja is taken; otherwise the reference text would already
    // include its effects.
    CopiaVendasEComissoesParaOutraLoja();
    EXPECT_EQ(tudo(), soDaLoja);
}

// The commission query writes its product and seller fields as PROD.codigo,
// PROD.descricao and MC.codigo_do_vendedor: each restricts the sold and
// returned items and leaves the adjustments; each item gives its product
// code (an adjustment the code "0").
TEST_F(ListagemComissaoTest, CamposDaConsultaDeComissoes) {
    struct Caso {
        const char* palavra;
        const char* rotulo;
        const char* valor;
        const char* movimentos;  // movement:product code of each row
    };
    // Codes compare as text: P2 is greater than P1, and P1 itself is left out by "Maior". "orc" is
    // found inside Porca, and "Para" begins Parafuso. Seller 50 made both the sale and the return,
    // while seller 51 has no items, which leaves the two adjustments alone.
    const std::vector<Caso> casos = {
        {"Igual", "PROD.codigo", "P1", "3:0|1:P1|4:0"},
        {"Maior", "PROD.codigo", "P1", "3:0|2:P2|4:0"},
        {"Contém", "PROD.descricao", "orc", "3:0|2:P2|4:0"},
        {"Começa com", "PROD.descricao", "Para", "3:0|1:P1|4:0"},
        {"Igual", "MC.codigo_do_vendedor", "50", "3:0|1:P1|2:P2|4:0"},
        {"Igual", "MC.codigo_do_vendedor", "51", "3:0|4:0"},
    };
    for (const auto& c : casos) {
        auto f = std::make_shared<rt::Collection>();
        Acrescenta(*f, Filtro(c.palavra, c.rotulo, c.valor));
        EXPECT_EQ(Cada<cDPVendaItem>(mapa.ObterComissaoVendas(f),
                                     [](const cDPVendaItem& i) {
                                         return std::to_string(i.DPMovimentoComissao()->Identificador) + ":" +
                                                i.CodigoProduto;
                                     }, 0),
                  c.movimentos)
            << c.palavra << " " << c.rotulo << " " << c.valor;
    }
}

TEST_F(ListagemComissaoTest, ExportacaoVendasDepoisDevolucoes) {
    auto pedido = std::make_shared<dtoRelComissaoParticipante>();
    pedido->TipoVenda = "Geral";
    auto linhas = mapa.ObterDadosVendasComissaoParaArquivo(pedido);
    // Sales come first in date order, then the return. For P1 the quantity is in boxes (24 / 12 =
    // 2), but the unit and the price stay those of a single piece, unlike the listing's 'UN C/12'
    // at 18. The average divides the full total by the boxes: 115 / 2 = 57.5. For the return both
    // signs cancel: -30 / -2 = 15.
    EXPECT_EQ(Cada<dtoRelVendasComPartArquivo>(linhas, Exportado, 0),
              // A products total of 0 gives no share of freight; quantity 0 an average of 0.
              "V 01/03/2025 nf502 Vendedor 02 P2 Porca q0 UN u10 t10 m0 c7 Cliente A '' Campinas SP Brasil []|"
              // 100.00 of 200.00 with 20.00 of freight: 110.00, plus 5.00 of tax substitution; three participants.
              "V 10/03/2025 nf501 Vendedor 01 P1 Parafuso q2 UN u1.5 t115 m57.5 c7 Cliente A '' Campinas SP Brasil "
              "[F10,F20,F30]|"
              "V 10/03/2025 nf501 Vendedor 02 P2 Porca q1 UN u100 t110 m110 c7 Cliente A '' Campinas SP Brasil []|"
              // A return is negative, after the sales, with its own movement's participants.
              "D 15/03/2025 nf900 Vendedor 02 P2 Porca q-2 UN u15 t-30 m15 c7 Cliente A '' Campinas SP Brasil [F20]");
}

// An item sold or returned without a value written (NULL) still exports
// its tax substitution: its value counts as 0, not the whole line.
TEST_F(ListagemComissaoTest, ExportacaoDeItemSemValorGuardaASubstituicao) {
    // Only the item values are cleared. The sale header keeps its products total of 200, so P2 of
    // the same invoice still gets its freight of 10 and stays at 110.
    Db().Exec("UPDATE movimento_nota_fiscal_saida SET valor_total = NULL WHERE codigo_do_produto = 'P1'; "
              "UPDATE movimento_nota_fiscal_devolvida SET valor_total = NULL, valor_icms_substituicao = 3");
    auto pedido = std::make_shared<dtoRelComissaoParticipante>();
    pedido->TipoVenda = "Geral";
    // P1 gets no share of freight on a value of 0, so 0 + 0 + 5 = 5 remains. The return gives 0 +
    // 3, negated to -3.
    EXPECT_EQ(Cada<dtoRelVendasComPartArquivo>(mapa.ObterDadosVendasComissaoParaArquivo(pedido),
                                               [](const dtoRelVendasComPartArquivo& a) {
                                                   return a.VendaDevolucao + a.NumeroNF + " " + a.CodigoProduto + " " +
                                                          Num(a.ValorTotal);
                                               }, 0),
              "V502 P2 10|V501 P1 5|V501 P2 110|D900 P2 -3");
}

struct CasoTipoVenda {
    const char* palavra;
    const char* linhas;  // VendaDevolucao and invoice of each row
};

// Inheriting the listing fixture gives each parameter the same seeded sales, set up anew before it
// runs.
class TipoDeVenda : public ListagemComissaoTest, public ::testing::WithParamInterface<CasoTipoVenda> {};

TEST_P(TipoDeVenda, CabecalhosDeVendasEDevolucoes) {
    auto pedido = std::make_shared<dtoRelComissaoParticipante>();
    pedido->TipoVenda = GetParam().palavra;
    auto linhas = mapa.ObterDadosVendasComissaoParaArquivo(pedido);
    // One entry is written per item, not per invoice, so invoice 501 appears twice whenever its
    // header is selected.
    EXPECT_EQ(Cada<dtoRelVendasComPartArquivo>(linhas, [](const dtoRelVendasComPartArquivo& a) {
                  return a.VendaDevolucao + a.NumeroNF;
              }, 0),
              GetParam().linhas);
}

// "Atacado" selects headers with venda 'A' (sale 1 and return 3) and "Varejo" those with 'V' (sale
// 2). "Outras" finds nothing, since the seeded headers are all of these two kinds. "Vendas" keeps
// the return as well, and a word that is not known ("Qualquer") acts like "Geral", without
// restriction.
INSTANTIATE_TEST_SUITE_P(Exportacao, TipoDeVenda,
                         ::testing::Values(CasoTipoVenda{"Atacado", "V501|V501|D900"},
                                           CasoTipoVenda{"Varejo", "V502"},
                                           CasoTipoVenda{"Outras", ""},
                                           CasoTipoVenda{"Vendas", "V502|V501|V501|D900"},
                                           CasoTipoVenda{"Geral", "V502|V501|V501|D900"},
                                           CasoTipoVenda{"Qualquer", "V502|V501|V501|D900"}));

TEST_F(ListagemComissaoTest, ExportacaoFiltraOVendedorDaDevolucaoPeloItem) {
    // The return's header now names seller 99 while its item keeps seller 50. Return 900 still has
    // to come out under the filter for 50, so for returns the filter must look at the item's
    // seller.
    Db().Exec("UPDATE movimento_cabecalho_nota_fiscal_devolvida SET codigo_do_vendedor = 99");
    auto pedido = std::make_shared<dtoRelComissaoParticipante>();
    Acrescenta(*pedido->Filtros(), Filtro("Igual", "MC.codigo_do_vendedor", "50"));
    // Leaves only the Porca items, so invoice 501 now appears once, for item 101.
    Acrescenta(*pedido->Filtros(), Filtro("Contém", "PD.descricao", "orc"));
    auto linhas = mapa.ObterDadosVendasComissaoParaArquivo(pedido);
    EXPECT_EQ(Cada<dtoRelVendasComPartArquivo>(linhas, [](const dtoRelVendasComPartArquivo& a) {
                  return a.VendaDevolucao + a.NumeroNF;
              }, 0),
              "V502|V501|D900");
}

}  // namespace
