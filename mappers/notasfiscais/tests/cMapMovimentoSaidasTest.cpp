/*
 * Checks the queries of cMapMovimentoSaidas over issued invoices: the lists of sales, cancelled,
 * denied, returned and adjustment invoices, and the PIS/COFINS, commission and monthly figures.
 * For the lists, a dto from Filtro goes through ObtemDadosListagemNotasEmitidas, which leaves one
 * condition per kind of document in it, and those conditions are then passed to the list methods.
 * The fixture holds one mapper per test, and its helpers write sales and turn result collections
 * into short text. Tests that depend on the current date fix the clock first. The rows belong to
 * store 3, and the last test adds a second store to prove that results don't mix.
 */
#include "MapeadoresNotasFiscaisFixture.h"

#include <mappers/notasfiscais/cMapMovimentoSaidas.h>

#include <core/cObjetoDinamico.h>
#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/comissao/dtoRelVendasComissao.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/listagens/cDPMovimentoProdutos.h>
#include <domain/listagens/dtoTelaListMovSaidas.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/pedidos/cDPPedidoVenda.h>

namespace {

class MovimentoSaidasTest : public MapeadoresNotasFiscaisTest {
protected:
    void SetUp() override {
        MapeadoresNotasFiscaisTest::SetUp();
        // Client 1 lives in GO and client 2 in TO, with different person kinds, so either filter
        // can tell them apart. The city codes equal the client codes, which Saida depends on.
        // Product B has no fiscal code and so stays out of the PIS/COFINS rows.
        Db().Exec("INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'GOIANIA', 'GO'), (2, 'PALMAS', 'TO');"
                  "INSERT INTO cliente (codigo, razao_social, pessoa, codigo_cidade, inscricao_estadual) VALUES "
                  "(1, 'CLIENTE GO', 1, 1, 'ISENTO'), (2, 'CLIENTE TO', 2, 2, '123');"
                  "INSERT INTO produto (codigo, descricao, codificacao_fiscal) VALUES ('A', 'Arroz', '1006'), "
                  "('B', 'Bala', '')");
        mapa_ = std::make_unique<cMapMovimentoSaidas>();
    }
    void TearDown() override {
        // The mapper is released before the base teardown, the reverse of the order in SetUp, so
        // it doesn't outlive what the base class takes down.
        mapa_.reset();
        MapeadoresNotasFiscaisTest::TearDown();
    }
    // A sale header of a client on that day; its city is the client's.
    void Saida(int seq, int cliente, std::string_view dia, int nf, int cupom = 0, std::string_view modelo = "55",
               std::string_view status = "S") {
        // The client code is written as the city code too, which is right just for clients 1 and 2
        // registered in SetUp. A coupon or invoice number of 0 stands for a document without one.
        // The column saida_dev is left unset, so tests that tell sales from returns fill it in
        // themselves.
        Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
                  "numero_do_cupom, modelo_nf, status_nfe, codigo_do_cliente, nome_do_cliente, codigo_cidade, "
                  "numero_orcamento) VALUES (3, " + std::to_string(seq) + ", '" + std::string(dia) + "', " +
                  std::to_string(nf) + ", " + std::to_string(cupom) + ", '" + std::string(modelo) + "', '" +
                  std::string(status) + "', " + std::to_string(cliente) + ", 'NOME " + std::to_string(cliente) + "', " +
                  std::to_string(cliente) + ", " + std::to_string(seq) + ")");
    }
    // Asks for all kinds of document in March 2024, and a test then narrows what it needs. The
    // company's state, GO, is the one that "inside or outside the state" is measured against.
    std::shared_ptr<dtoTelaListMovSaidas> Filtro(uint8_t tipoRelatorio = 1) {
        auto dto = std::make_shared<dtoTelaListMovSaidas>();
        dto->Empresa = std::make_shared<cDPEmpresas>();
        dto->Empresa->Estado = "GO";
        dto->DataInicial = rt::DateSerial(2024, 3, 1);
        dto->DataFinal = rt::DateSerial(2024, 3, 31);
        dto->TipoRelatorio = tipoRelatorio;
        dto->Saidas = dto->Canceladas = dto->Devolvidas = dto->Denegadas = 1;
        dto->NotasAjuste = true;
        return dto;
    }
    // Commission rows of store 3's invoice 10 (sale 1): status (a literal,
    // "NULL" for none), seller, product and amount.
    struct Comissao {
        const char* status;
        int vendedor;
        const char* produto;
        const char* valor;
    };
    void Comissoes(std::initializer_list<Comissao> linhas) {
        // Collects the rows into a single VALUES list. They share day, order 1, invoice 10, client
        // 1 and sequence 1, so they match a sale made with Saida(1, 1, "2024-03-05", 10).
        std::string valores;
        for (const auto& l : linhas)
            valores += std::string(valores.empty() ? "" : ", ") + "(3, " + l.status + ", 'A', '2024-03-05', 1, 10, " +
                       std::to_string(l.vendedor) + ", 1, '" + l.produto + "', 1, " + l.valor + ", 2)";
        // The commission table is not among those the fixture empties, so it is emptied here
        // first. At least one row must be given, since with none the statement would end after
        // VALUES.
        Db().Exec("DELETE FROM comissao_funcionario; INSERT INTO comissao_funcionario (empresa, status, acerto, "
                  "data_emissao, numero_pedido, numero_nf, codigo_vendedor, codigo_cliente, codigo_produto, "
                  "sequencia_nf, valor_comissao, perc_comissao_empresa) VALUES " + valores);
    }
    // The commission sales of store 3 in March 2024.
    static std::shared_ptr<dtoRelVendasComissao> VendasComissaoDeMarco() {
        auto dto = std::make_shared<dtoRelVendasComissao>();
        dto->DPEmpresa()->Codigo = 3;
        dto->DataInicial = rt::DateSerial(2024, 3, 1);
        dto->DataFinal = rt::DateSerial(2024, 3, 31);
        return dto;
    }
    // "nf/cupom" of each row of the sales list, in order.
    std::string Vendas(std::shared_ptr<cCondicao> condicao, int32_t codigo = 0) {
        std::shared_ptr<rt::Collection> col;
        if (!mapa_->ObtenhaMovimentoSaidaVendas(codigo, col, condicao)) return "<none>";
        std::string r;
        for (int32_t i = 1; i <= col->Count(); ++i) {
            auto m = col->ItemAs<cDPMovimentoProdutos>(rt::Variant(std::to_string(i)));
            r += (r.empty() ? "" : ",") + std::to_string(m->NumeroNF) + "/" + std::to_string(m->NumeroCupom);
        }
        return r;
    }
    // Lives from the end of SetUp to the start of TearDown, so one test may call it several times
    // on the same object.
    std::unique_ptr<cMapMovimentoSaidas> mapa_;
};

// The filter builder: the common filter by person kind, state and document
// kind, read by the sales list.
TEST_F(MovimentoSaidasTest, ConstrutorDeFiltros) {
    // The first three sales cover an invoice without coupon, one with both, and a coupon without
    // invoice. The fourth falls in April, outside the filter's range, and must appear in no case.
    Saida(1, 1, "2024-03-05", 10);
    Saida(2, 2, "2024-03-06", 11, 5);
    Saida(3, 2, "2024-03-07", 0, 6);
    Saida(4, 1, "2024-04-01", 13);
    // Person kinds 2 and 5 both give the sales of client 2. State option 1 keeps the clients
    // outside GO and 2 those inside. Document kind 1 needs an invoice number, 3 needs a coupon,
    // and 4 needs both, which leaves 11/5 alone; kind 5 finds nothing among these sales.
    struct Caso {
        uint8_t pessoa, uf, documento;
        const char* esperado;
    } casos[] = {
        {0, 0, 0, "10/0,11/5,0/6"}, {1, 0, 0, "10/0"},    {2, 0, 0, "11/5,0/6"}, {5, 0, 0, "11/5,0/6"},
        {0, 1, 0, "11/5,0/6"},      {0, 2, 0, "10/0"},    {0, 0, 1, "10/0,11/5"}, {0, 0, 3, "11/5,0/6"},
        {0, 0, 4, "11/5"},          {0, 0, 5, "<none>"},
    };
    for (const auto& c : casos) {
        // A new dto for each case keeps the conditions of the previous one out of it.
        auto dto = Filtro();
        dto->TipoPessoa = c.pessoa;
        dto->DentroForaUf = c.uf;
        dto->TipoDocumento = c.documento;
        mapa_->ObtemDadosListagemNotasEmitidas(dto);
        ASSERT_TRUE(dto->SqlSaidas);
        EXPECT_EQ(Vendas(dto->SqlSaidas), c.esperado) << int(c.pessoa) << "/" << int(c.uf) << "/" << int(c.documento);
    }
    // Kinds not wanted get no condition; the returns of coupon documents read
    // the coupon as the invoice number on the return date.
    auto so = Filtro();
    // With this flag at 0 the pointer for cancelled invoices stays null instead of holding an
    // empty condition, so callers can test it.
    so->Canceladas = 0;
    so->TipoDocumento = 3;
    mapa_->ObtemDadosListagemNotasEmitidas(so);
    EXPECT_FALSE(so->SqlCanceladas);
    EXPECT_TRUE(so->SqlDevolvidas->UsaColuna("MCNFS.data_emissao_devolvida"));
    EXPECT_FALSE(so->SqlDevolvidas->UsaColuna("MCNFS.numero_do_cupom"));
    EXPECT_TRUE(so->SqlSaidas->UsaColuna("MCNFS.numero_do_cupom"));
    // Report type 3 adds the conditions on the two tax reduction columns to the sales. It also
    // leaves the returns without a condition, although Filtro asked for them.
    auto protege = Filtro(3);
    protege->TipoPessoa = 5;
    mapa_->ObtemDadosListagemNotasEmitidas(protege);
    EXPECT_TRUE(protege->SqlSaidas->UsaColuna("TBT.reducao_baseicms"));
    EXPECT_TRUE(protege->SqlSaidas->UsaColuna("MNFS.perc_red_icms"));
    EXPECT_FALSE(protege->SqlDevolvidas);
}

// An empty condition lists the one document of the code, and the caller's
// condition becomes that; each list's group text.
TEST_F(MovimentoSaidasTest, CondicaoVaziaEGrupoDeCadaLista) {
    Saida(123, 1, "2024-03-05", 10);
    // Client and day are the same as in the first sale, so the sequence alone can single out one
    // of the two.
    Saida(124, 1, "2024-03-05", 11);
    std::shared_ptr<cCondicao> vazia;
    std::shared_ptr<rt::Collection> col;
    // The pointer goes in null and is filled by the call, which is why it is a named variable and
    // can be read afterwards.
    ASSERT_TRUE(mapa_->ObtenhaMovimentoSaidaVendas(123, col, vazia));
    ASSERT_EQ(col->Count(), 1);
    auto m = col->ItemAs<cDPMovimentoProdutos>(rt::Variant("1"));
    EXPECT_EQ(m->Sequencia, 123);
    EXPECT_EQ(m->NomeAgrupador, "NOTAS DE SAIDAS");
    EXPECT_EQ(m->Agrupador, "S");
    EXPECT_EQ(m->ChaveColecao, 1);
    ASSERT_TRUE(vazia);
    EXPECT_EQ(vazia->Sql(), "MCNFS.sequencia = 123");

    // Cancelled and denied invoices share one table and are told apart by status_nfe, 'D' marking
    // the denied one. An adjustment is an ordinary sale with nf_complementacao set to 'X'. The
    // return is given coupon 9, which its list is expected not to show.
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_cancelada (empresa, sequencia, data_de_emissao, numero_nf, "
              "status_nfe, codigo_do_cliente) VALUES (3, 1, '2024-03-01', 1, 'S', 1), (3, 2, '2024-03-01', 2, 'D', 2);"
              "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, numero_nf, "
              "numero_do_cupom, codigo_do_cliente) VALUES (3, 3, '2024-03-01', 3, 9, 1);"
              "UPDATE movimento_cabecalho_nota_fiscal_saida SET nf_complementacao = 'X' WHERE sequencia = 124");
    // The four methods have the same shape, so each case wraps one in a lambda and the loop below
    // checks them alike. The code is the sequence of the one row that the list should find.
    struct Caso {
        const char* grupo;
        std::function<bool(std::shared_ptr<rt::Collection>&, std::shared_ptr<cCondicao>)> lista;
        int32_t codigo;
    } casos[] = {
        {"NOTAS DE CANCELADAS", [&](auto& c, auto k) { return mapa_->ObtenhaMovimentoCanceladasVendas(0, c, k); }, 1},
        {"NOTAS DE DENEGADAS", [&](auto& c, auto k) { return mapa_->ObtenhaMovimentoDenegadasVendas(0, c, k); }, 2},
        {"NOTAS DEVOLVIDAS", [&](auto& c, auto k) { return mapa_->ObtenhaMovimentoDevolvidasVendas(0, c, k); }, 3},
        {"NOTAS AJUSTE", [&](auto& c, auto k) { return mapa_->ObtenhaMovimentoAjusteVendas(0, c, k); }, 124},
    };
    for (const auto& c : casos) {
        std::shared_ptr<rt::Collection> linhas;
        // The lists accept a condition on the same alias, MCNFS, although they read different
        // header tables.
        auto k = cColecaoMetaDados::CondicaoFixa("MCNFS.sequencia", cCondicao::Operador::Igual,
                                                 cCondicao::Comparacao::Numero, std::to_string(c.codigo));
        ASSERT_TRUE(c.lista(linhas, k)) << c.grupo;
        ASSERT_EQ(linhas->Count(), 1) << c.grupo;
        auto l = linhas->ItemAs<cDPMovimentoProdutos>(rt::Variant("1"));
        EXPECT_EQ(l->NomeAgrupador, c.grupo);
        // The stored coupon is 9, yet a returned invoice reports 0.
        if (std::string(c.grupo) == "NOTAS DEVOLVIDAS") EXPECT_EQ(l->NumeroCupom, 0);
    }
}

// The NF-e issued for coupons joins the sales of TipoDocumento 2, with the
// coupon's number; one whose NF-e status is 'C' does not.
TEST_F(MovimentoSaidasTest, NFeDeCupom) {
    // Sale 1 is an ordinary invoice of model 55. Sales 2 and 3 are model 65 and have an NF-e
    // issued afterwards, tied to them by sequence.
    Saida(1, 1, "2024-03-05", 10);
    Saida(2, 1, "2024-03-06", 77, 0, "65");
    Saida(3, 1, "2024-03-06", 78, 0, "65");
    Db().Exec("INSERT INTO tb_nfe_cupom_eletronico (sequencia, data_de_emissao, numero_nf, serie_nf, modelo_nf, "
              "status_nfe, codigo_do_cliente) VALUES (2, '2024-03-08 10:00', 500, '1', '55', 'A', 1), "
              "(3, '2024-03-08 11:00', 501, '1', '55', 'C', 1)");
    auto dto = Filtro();
    dto->TipoDocumento = 2;
    mapa_->ObtemDadosListagemNotasEmitidas(dto);
    // The NF-e takes the place of its coupon sale: 500 is its own number and 77 the number of the
    // sale behind it. Sale 78 appears in neither form, because its NF-e has status 'C'.
    EXPECT_EQ(Vendas(dto->SqlSaidas), "10/0,500/77");
}

// The sale invoices a return cites: 10, 10 and 12 give "10/12"; a coupon
// sale gives its coupon; with sellers, one line per seller.
TEST_F(MovimentoSaidasTest, NotasDaDevolucao) {
    Saida(1, 1, "2024-03-05", 10);
    Saida(2, 1, "2024-03-05", 10);
    Saida(3, 1, "2024-03-05", 12);
    Saida(4, 1, "2024-03-05", 0, 44);
    // Return 90 cites sales 1, 2 and 3, return 91 the coupon sale 4, and return 92 sales 3 and 4.
    // Sales 1 and 2 belong to ANA, 3 and 4 to BIA, so return 90 spans two sellers and return 92
    // mixes an invoice and a coupon under one.
    Db().Exec("INSERT INTO funcionario (codigo, nome) VALUES (7, 'ANA'), (8, 'BIA');"
              "UPDATE movimento_cabecalho_nota_fiscal_saida SET codigo_do_vendedor = 7 WHERE sequencia <= 2;"
              "UPDATE movimento_cabecalho_nota_fiscal_saida SET codigo_do_vendedor = 8 WHERE sequencia > 2;"
              "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, sequencia_devolvida) VALUES "
              "(1, 3, 90, 1), (2, 3, 90, 2), (3, 3, 90, 3), (4, 3, 91, 4), (5, 3, 92, 3), (6, 3, 92, 4)");
    EXPECT_EQ(mapa_->BuscaNotasDevolvidas(90), "10/12");
    EXPECT_EQ(mapa_->BuscaNotasDevolvidas(91), "44");
    // A return that cites nothing gives an empty text.
    EXPECT_EQ(mapa_->BuscaNotasDevolvidas(99), "");
    EXPECT_EQ(mapa_->BuscaNotasDevolvidasComVendedor(92), "VENDEDOR(A): 8 - BIA NF: 12/ CF:44");
    // Unlike the plain search, the one by seller doesn't merge equal numbers: sales 1 and 2 both
    // have invoice 10, and it appears twice. Sellers are parted by a line break, with none after
    // the last.
    EXPECT_EQ(mapa_->BuscaNotasDevolvidasComVendedor(90),
              "VENDEDOR(A): 7 - ANA NF: 10/ NF: 10\r\nVENDEDOR(A): 8 - BIA NF: 12");
}

// Status 'CO' alone doesn't make a document pending: the answer turns to true when id_nfe is
// filled. The question is asked per store, so store 4 still gets false while store 3 has one
// waiting.
TEST_F(MovimentoSaidasTest, ContingenciaPendente) {
    Saida(1, 1, "2024-03-05", 10, 0, "65", "CO");
    int32_t empresa = 3;
    EXPECT_FALSE(mapa_->ExisteDocumentosPendentesEmContingenciaOffLine(empresa));
    Db().Exec("UPDATE movimento_cabecalho_nota_fiscal_saida SET id_nfe = 5");
    EXPECT_TRUE(mapa_->ExisteDocumentosPendentesEmContingenciaOffLine(empresa));
    empresa = 4;
    EXPECT_FALSE(mapa_->ExisteDocumentosPendentesEmContingenciaOffLine(empresa));
}

// PIS/COFINS of the sales and their returns, with and without CSTs.
TEST_F(MovimentoSaidasTest, PisCofins) {
    Saida(1, 1, "2024-03-05", 10);
    Db().Exec("UPDATE movimento_cabecalho_nota_fiscal_saida SET saida_dev = 'S';"
              "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, saida_dev) "
              "VALUES (3, 2, '2024-03-06', 'D');"
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, codigo_do_produto, "
              "codificacao_fiscal, quantidade, valor_total, preco_pis, preco_cofins) VALUES "
              "(1, 3, 1, 10, 'A', 5102, 1, 10, 0.1, 0.5), (2, 3, 1, 10, 'A', 5102, 2, 20, 0.2, 1), "
              "(3, 3, 1, 10, 'B', 5102, 1, 5, 0, 0), (4, 3, 2, 20, 'A', 1202, 1, 10, 0.1, 0.5);"
              "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalsaida, cst_pis, cst_cofins) VALUES "
              "(3, 1, '01', '01'), (3, 2, '01', '01'), (3, 3, '01', '01'), (3, 4, '02', '02')");
    auto dto = std::make_shared<dtoRelPisCofins>();
    dto->DataInicial = rt::DateSerial(2024, 3, 1);
    dto->DataFinal = rt::DateSerial(2024, 3, 31);
    ASSERT_TRUE(mapa_->ObtemRelatorioPISCOFINS(dto));
    // One row for the merged sale and one for the return, which sits in the same tables as the
    // sales.
    ASSERT_EQ(dto->colRelPisCofins()->Count(), 2);
    auto venda = dto->colRelPisCofins()->ItemAs<cDPItemMovimentacao>(rt::Variant("1"));
    EXPECT_EQ(venda->Quantidade, rt::Currency(3));
    EXPECT_EQ(venda->ValorFinal, rt::Currency(30));
    auto so01 = std::make_shared<dtoRelPisCofins>();
    so01->DataInicial = dto->DataInicial;
    so01->DataFinal = dto->DataFinal;
    // The return has CST 02, so asking for 01 leaves the sale alone.
    so01->CSTPIS()->Add(rt::Variant("01"));
    ASSERT_TRUE(mapa_->ObtemRelatorioPISCOFINS(so01));
    EXPECT_EQ(so01->colRelPisCofins()->Count(), 1);
}

// Commission per sale: two sellers of one sale give one sale with two
// participants; the suppliers of the sale's items.
TEST_F(MovimentoSaidasTest, ComissaoComDoisVendedores) {
    Saida(1, 1, "2024-03-05", 10);
    // Product A comes from supplier 5 and product B from supplier 6. Since each seller below earns
    // commission on a different product, filtering by supplier also picks out a seller.
    Db().Exec("INSERT INTO funcionario (codigo, nome) VALUES (7, 'ANA'), (8, 'BIA');"
              "INSERT INTO fornecedor (codigo, razao_social) VALUES (5, 'FORN A'), (6, 'FORN B');"
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
              "('A', 3, 5, 1), ('B', 3, 6, 1);"
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, valor_total) "
              "VALUES (1, 3, 1, 'A', 10), (2, 3, 1, 'B', 20)");
    // The third row is marked 'D' and belongs to BIA, who has a valid row too, so it must neither
    // add a participant nor bring the sale back a second time.
    Comissoes({{"'V'", 7, "A", "1"}, {"'V'", 8, "B", "2"}, {"'D'", 8, "B", "50"}});
    auto dto = VendasComissaoDeMarco();
    ASSERT_TRUE(mapa_->ObtemDadosRelVendaComissao(dto));
    ASSERT_EQ(dto->colVendas()->Count(), 1);
    auto venda = dto->colVendas()->ItemAs<cDPPedidoVenda>(rt::Variant("1"));
    auto participantes = venda->DPParticipantesVenda()->colParticipantes();
    ASSERT_EQ(participantes->Count(), 2);
    // Each participant carries the registered seller, not only the code.
    EXPECT_EQ(participantes->ItemAs<cDPParticipantesVenda>(rt::Variant("1"))->DPFuncionario()->DPPessoa()->RazaoSocial,
              "ANA");
    EXPECT_EQ(participantes->ItemAs<cDPParticipantesVenda>(rt::Variant("2"))->DPFuncionario()->DPPessoa()->RazaoSocial,
              "BIA");
    // The suppliers are a collection inside a collection, the outer one read with the same key as
    // the sale, "1".
    auto fornecedores = dto->colFornecedores()->ItemAs<rt::Collection>(rt::Variant("1"));
    ASSERT_EQ(fornecedores->Count(), 2);
    EXPECT_EQ(fornecedores->ItemAs<cObjetoDinamico>(rt::Variant("2"))->Propriedades()->Item("NomeFornecedor")->Valor.ToString(),
              "FORN B");
    auto soCinco = VendasComissaoDeMarco();
    // Supplier 5 provides product A, on which ANA alone has commission, so the same sale now shows
    // one participant.
    soCinco->CodFornecedor = 5;
    ASSERT_TRUE(mapa_->ObtemDadosRelVendaComissao(soCinco));
    auto so = soCinco->colVendas()->ItemAs<cDPPedidoVenda>(rt::Variant("1"));
    EXPECT_EQ(so->DPParticipantesVenda()->colParticipantes()->Count(), 1);
}

// A commission row stored without a status is no deleted one: the sale
// keeps its seller and amount; only the row marked deleted stays out.
TEST_F(MovimentoSaidasTest, ComissaoSemSituacaoFicaNaVenda) {
    Saida(1, 1, "2024-03-05", 10);
    Db().Exec("INSERT INTO funcionario (codigo, nome) VALUES (7, 'ANA'), (8, 'BIA')");
    // In SQL a comparison such as status <> 'D' is neither true nor false for a null status, and
    // the row would be lost. The query has to allow for null expressly to keep ANA's row.
    Comissoes({{"NULL", 7, "A", "1.5"}, {"'D'", 8, "B", "50"}});
    auto dto = VendasComissaoDeMarco();
    ASSERT_TRUE(mapa_->ObtemDadosRelVendaComissao(dto));
    ASSERT_EQ(dto->colVendas()->Count(), 1);
    auto participantes =
        dto->colVendas()->ItemAs<cDPPedidoVenda>(rt::Variant("1"))->DPParticipantesVenda()->colParticipantes();
    ASSERT_EQ(participantes->Count(), 1);
    auto ana = participantes->ItemAs<cDPParticipantesVenda>(rt::Variant("1"));
    EXPECT_EQ(ana->DPFuncionario()->DPPessoa()->RazaoSocial, "ANA");
    // The raw value counts ten-thousandths, so 15000 is the 1.5 of the row without a status; the
    // 50 marked 'D' isn't in it.
    EXPECT_EQ(ana->Valor, rt::Currency::FromRaw(15000));
}

// Sales in 3 of the last 12 months give three monthly rows.
TEST_F(MovimentoSaidasTest, VendasMensais) {
    // Without a fixed date the twelve months would move on with the real one and the sales of 2024
    // would drop out. Seen from 15 May 2024, the sale of January 2023 is too old.
    rt::ScopedClock relogio(rt::DateFromParts(2024, 5, 15, 10, 0, 0));
    Saida(1, 1, "2024-01-05", 10);
    Saida(2, 1, "2024-03-05", 11);
    Saida(3, 1, "2024-05-01", 12);
    Saida(4, 1, "2023-01-01", 13);
    // The quantities differ, so a wrong month or a sale counted twice would show in the totals;
    // the 5 belongs to the sale outside the period.
    Db().Exec("INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade) "
              "VALUES (1, 3, 1, 'A', 2), (2, 3, 2, 'A', 3), (3, 3, 3, 'A', 4), (4, 3, 4, 'A', 5)");
    auto dto = std::make_shared<dtoTelaAnaliseCompras>();
    dto->CodProdutoConsRapida = "A";
    ASSERT_TRUE(mapa_->RetornaValorVendaMesAno(dto));
    ASSERT_EQ(dto->colGeral()->Count(), 3);
    auto primeira = dto->colGeral()->ItemAs<cDPNotasFiscais>(rt::Variant(1));
    // A row stands for a whole month and bears its first day: the sale of 5 January is dated 1
    // January. The oldest month comes first.
    EXPECT_EQ(primeira->DataEmissao, rt::DateSerial(2024, 1, 1));
    // TotalNota carries the quantity sold here, 2 units, and not an amount of money; the lines
    // were inserted without a value.
    EXPECT_EQ(primeira->TotalNota, rt::Currency(2));
}

// Another store of the database issued the same documents under the same
// sequences (lines keyed apart), with their taxes, its returns citing its
// own sales and its NF-e of coupons: every list, sum and search of the
// issued invoices keeps to the logged-in store's.
TEST_F(MovimentoSaidasTest, CadaListaDaLojaLogada) {
    // Fixed so that the March sales stay within the twelve months of the monthly figures.
    rt::ScopedClock relogio(rt::DateFromParts(2024, 3, 20, 10, 0, 0));
    Saida(1, 1, "2024-03-05", 10);
    Saida(2, 2, "2024-03-06", 77, 0, "65");
    Saida(3, 1, "2024-03-07", 12);
    // Gives each query something to find. Sale 3 becomes the adjustment and gets no item lines, so
    // the sums rest on sales 1 and 2. Return 90 cites sale 1 of seller ANA, and the coupon sale 2
    // gets the NF-e 500.
    Db().Exec("UPDATE movimento_cabecalho_nota_fiscal_saida SET saida_dev = 'S', codigo_do_vendedor = 7; "
              "UPDATE movimento_cabecalho_nota_fiscal_saida SET nf_complementacao = 'X' WHERE sequencia = 3; "
              "INSERT INTO funcionario (codigo, nome) VALUES (7, 'ANA'); "
              "UPDATE produto SET servico_produto = 'Produto'; "
              "INSERT INTO movimento_cabecalho_nota_fiscal_cancelada (empresa, sequencia, data_de_emissao, "
              "data_cancelamento, numero_nf, status_nfe, codigo_do_cliente) VALUES "
              "(3, 5, '2024-03-01', '2024-03-02', 50, 'S', 1), (3, 6, '2024-03-01', '2024-03-01', 60, 'D', 2); "
              "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, "
              "data_emissao_devolvida, numero_nf, codigo_do_cliente) VALUES (3, 90, '2024-03-08', '2024-03-08', 90, 1); "
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, "
              "data_de_emissao, codigo_do_produto, codificacao_fiscal, quantidade, valor_total, preco_pis, "
              "preco_cofins, porcentagem_do_icms, base_calculo_icms, valor_do_icms, influencia_estoque) VALUES "
              "(1, 3, 1, 10, '2024-03-05', 'A', 5102, 2, 20, 0.2, 1, 17, 20, 3.4, 'S'), "
              "(2, 3, 2, 77, '2024-03-06', 'A', 5102, 1, 10, 0.1, 0.5, 17, 10, 1.7, 'S'); "
              "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, sequencia_devolvida) "
              "VALUES (1, 3, 90, 1); "
              "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalsaida, cst_pis, cst_cofins) VALUES "
              "(3, 1, '01', '01'), (3, 2, '01', '01'); "
              "INSERT INTO tb_nfe_cupom_eletronico (sequencia, data_de_emissao, numero_nf, serie_nf, modelo_nf, "
              "status_nfe, codigo_do_cliente) VALUES (2, '2024-03-08 10:00', 500, '1', '55', 'A', 1)");
    // Accepts a null collection, which becomes an empty text, so a list that found nothing doesn't
    // stop the comparison.
    const auto linhas = [](const std::shared_ptr<rt::Collection>& c) {
        std::string r;
        for (int32_t i = 1; c && i <= c->Count(); ++i) {
            auto m = c->ItemAs<cDPMovimentoProdutos>(rt::Variant(std::to_string(i)));
            r += (r.empty() ? "" : ",") + std::to_string(m->NumeroNF) + "/" + m->TotalNota.ToString();
        }
        return r;
    };
    // Takes the same picture of the lists and figures before and after the copy. Its dtos,
    // conditions and collections are created inside, so the second run can't reuse anything left
    // by the first.
    const auto tudo = [&] {
        auto dto = Filtro();
        mapa_->ObtemDadosListagemNotasEmitidas(dto);
        std::shared_ptr<rt::Collection> canceladas, denegadas, devolvidas, ajustes, porSequencia;
        mapa_->ObtenhaMovimentoCanceladasVendas(0, canceladas, dto->SqlCanceladas);
        mapa_->ObtenhaMovimentoDenegadasVendas(0, denegadas, dto->SqlDenegadas);
        mapa_->ObtenhaMovimentoDevolvidasVendas(0, devolvidas, dto->SqlDevolvidas);
        mapa_->ObtenhaMovimentoAjusteVendas(0, ajustes, dto->SqlNotasAjustes);
        // It must be null on each run: the mapper fills it, and a filled one would be used in
        // place of the code 1.
        std::shared_ptr<cCondicao> vazia;
        mapa_->ObtenhaMovimentoSaidaVendas(1, porSequencia, vazia);
        auto nfe = Filtro();
        // This document kind brings in the NF-e of coupons, which the first filter leaves out.
        nfe->TipoDocumento = 2;
        mapa_->ObtemDadosListagemNotasEmitidas(nfe);
        auto pis = std::make_shared<dtoRelPisCofins>();
        pis->DataInicial = rt::DateSerial(2024, 3, 1);
        pis->DataFinal = rt::DateSerial(2024, 3, 31);
        mapa_->ObtemRelatorioPISCOFINS(pis);
        std::string figuras;
        for (int32_t i = 1; i <= pis->colRelPisCofins()->Count(); ++i) {
            auto item = pis->colRelPisCofins()->ItemAs<cDPItemMovimentacao>(rt::Variant(std::to_string(i)));
            figuras += " " + item->Quantidade.ToString() + "/" + item->ValorFinal.ToString();
        }
        std::shared_ptr<rt::Collection> protege;
        mapa_->ObtenhaDadosRelatorioProtege(protege, nullptr);
        auto mensal = std::make_shared<dtoTelaAnaliseCompras>();
        mensal->CodProdutoConsRapida = "A";
        mapa_->RetornaValorVendaMesAno(mensal);
        // With no monthly row there is nothing to read, so a null pointer is kept and printed as
        // "-".
        auto mes = mensal->colGeral()->Count() ? mensal->colGeral()->ItemAs<cDPNotasFiscais>(rt::Variant(1)) : nullptr;
        return "vendas " + Vendas(dto->SqlSaidas) + " canceladas " + linhas(canceladas) + " denegadas " +
               linhas(denegadas) + " devolvidas " + linhas(devolvidas) + " ajustes " + linhas(ajustes) +
               " sequência 1 " + linhas(porSequencia) + " nfe de cupom " + Vendas(nfe->SqlSaidas) +
               " notas da devolução " + mapa_->BuscaNotasDevolvidas(90) + " / " +
               mapa_->BuscaNotasDevolvidasComVendedor(90) + " pis/cofins" + figuras + " protege " +
               std::to_string(protege ? protege->Count() : 0) + " mensal " +
               (mes ? mes->TotalNota.ToString() : std::string("-"));
    };
    const std::string soDaLoja = tudo();
    // The adjustment 12 is listed among the sales too. In the NF-e list the coupon sale 77/0 gives
    // way to 500/77. The totals are 0 because the headers have none, and the month adds 2 + 1
    // units to 3.
    EXPECT_EQ(soDaLoja,
              "vendas 10/0,77/0,12/0 canceladas 50/0 denegadas 60/0 devolvidas 90/0 ajustes 12/0 sequência 1 10/0 "
              "nfe de cupom 10/0,12/0,500/77 notas da devolução 10 / VENDEDOR(A): 7 - ANA NF: 10 pis/cofins 2/20 "
              "1/10 protege 2 mensal 3");
    // The header copies keep their sequences, so both stores now have a sale 1 and a return 90,
    // and nothing but the store separates them.
    CopiaParaOutraLoja({"movimento_cabecalho_nota_fiscal_saida", "movimento_cabecalho_nota_fiscal_cancelada",
                        "movimento_cabecalho_nota_fiscal_devolvida"});
    CopiaParaOutraLoja("movimento_nota_fiscal_saida", {"pk_codigo"});
    CopiaParaOutraLoja("movimento_nota_fiscal_devolvida", {"pk_codigo"});
    // The column named is the link to the sale line, so that the copied taxes go with the copied
    // lines, whose keys differ.
    CopiaParaOutraLoja("movimento_impostos", {"fk_movnotafiscalsaida"});
    CopiaParaOutraLoja("tb_nfe_cupom_eletronico", {});
    // A sum that ignored the store would also count the copied lines, taking the month above 3,
    // and a list that did so would repeat its invoices.
    EXPECT_EQ(tudo(), soDaLoja);
}

}  // namespace
