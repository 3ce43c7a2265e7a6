// The listings the filters open in the report display (a recording stand-in
// here): the issued invoices alone or with the PIS/COFINS rows of their
// period read from the real outgoing invoices, and the client listing even
// without clients. And the purchase-order report, which reaches its mapper
// (a recording stand-in under the mapper's ProgID) only for kinds 1 and 2.
#include <controllers/relatorios/cCtrlListagemNotasSaidas.h>
#include <controllers/relatorios/cCtrlListagemdeClientes.h>
#include <controllers/relatorios/cCtrlRelPedidosCompra.h>
#include <controllers/relatorios/cCtrlRelPisCofins.h>
#include <controllers/testing/FalsosControladores.h>

#include <mappers/notasfiscais/tests/MapeadoresNotasFiscaisFixture.h>

#include <domain/compras/dtoTelaRelPedidosCompra.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/interfaces/cIMapPedidoCompra.h>

#include <com/Registry.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Shares one small set of March and April invoices among the listing tests and, through
// LadosDoPisCofins, the PIS/COFINS report. A change to the rows in SetUp moves the row counts
// expected in both.
class Listagens : public MapeadoresNotasFiscaisTest {
protected:
    void SetUp() override {
        MapeadoresNotasFiscaisTest::SetUp();
        // One sale (three items, two with PIS/COFINS) and one return in March,
        // one sale in April.
        Db().Exec(
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'GOIANIA', 'GO');"
            "INSERT INTO cliente (codigo, razao_social, pessoa, codigo_cidade, inscricao_estadual) VALUES "
            "(1, 'CLIENTE GO', 1, 1, 'ISENTO');"
            "INSERT INTO produto (codigo, descricao, codificacao_fiscal) VALUES ('A', 'Arroz', '1006'), "
            "('B', 'Bala', '');"
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "modelo_nf, status_nfe, codigo_do_cliente, nome_do_cliente, codigo_cidade, saida_dev) VALUES "
            "(3, 1, '2024-03-05', 10, '55', 'S', 1, 'CLIENTE GO', 1, 'S'), "
            "(3, 2, '2024-03-06', 20, '55', 'S', 1, 'CLIENTE GO', 1, 'D'), "
            "(3, 3, '2024-04-02', 30, '55', 'S', 1, 'CLIENTE GO', 1, 'S');"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, "
            "codigo_do_produto, codificacao_fiscal, quantidade, valor_total, preco_pis, preco_cofins) VALUES "
            "(1, 3, 1, 10, 'A', 5102, 1, 10, 0.1, 0.5), (2, 3, 1, 10, 'A', 5102, 2, 20, 0.2, 1), "
            "(3, 3, 1, 10, 'B', 5102, 1, 5, 0, 0), (4, 3, 2, 20, 'A', 1202, 1, 10, 0.1, 0.5), "
            "(5, 3, 3, 30, 'A', 5102, 1, 10, 0.1, 0.5);"
            "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalsaida, cst_pis, cst_cofins) VALUES "
            "(3, 1, '01', '01'), (3, 2, '01', '01'), (3, 3, '01', '01'), (3, 4, '02', '02'), "
            "(3, 5, '01', '01')");
    }
    // Builds a new request on each call, for company 3 and the whole of March 2024, to match the
    // rows inserted above. The end date of 31/03 is what leaves out the sale of 02/04.
    static std::shared_ptr<dtoTelaListMovSaidas> Marco() {
        auto dto = std::make_shared<dtoTelaListMovSaidas>();
        dto->Empresa = std::make_shared<cDPEmpresas>();
        dto->Empresa->Codigo = 3;
        dto->Empresa->Estado = "GO";
        dto->DataInicial = rt::DateSerial(2024, 3, 1);
        dto->DataFinal = rt::DateSerial(2024, 3, 31);
        dto->TipoRelatorio = 1;
        // All four switches are on, so the request itself leaves out neither sales nor returns.
        dto->Saidas = dto->Canceladas = dto->Devolvidas = dto->Denegadas = 1;
        return dto;
    }
    Falsos falsos;
};

TEST_F(Listagens, PisCofinsListingCarriesTheRowsOfItsPeriod) {
    auto dto = Marco();
    cCtrlListagemNotasSaidas().relatorioPisCofins(dto);
    EXPECT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
    ASSERT_EQ(falsos->listagensNotas.size(), 1u);
    // Compares pointers: the display must get the caller's own request, not a copy, since the
    // loaded data is read from it below.
    EXPECT_EQ(falsos->listagensNotas[0], dto);
    EXPECT_TRUE(dto->SqlSaidas) << "the listing itself was loaded first";
    // March's sale and its return, by product; April's sale is outside.
    EXPECT_EQ(falsos->linhasPisCofins[0], 2);
    // Stops the test here when the report part is missing, as the next two lines dereference it.
    // Marco() fills in only the listing's own dates, so equal dates below mean the call carried
    // the period over.
    ASSERT_TRUE(dto->RelPisCofins);
    EXPECT_EQ(dto->RelPisCofins->DataInicial, dto->DataInicial);
    EXPECT_EQ(dto->RelPisCofins->DataFinal, dto->DataFinal);
}

TEST_F(Listagens, PlainListingCarriesNoPisCofins) {
    auto dto = Marco();
    cCtrlListagemNotasSaidas().relatorio(dto);
    ASSERT_EQ(falsos->listagensNotas.size(), 1u);
    EXPECT_TRUE(dto->SqlSaidas);
    EXPECT_EQ(falsos->linhasPisCofins[0], -1);
}

TEST_F(Listagens, ClientListingOpensWithNoClient) {
    auto dto = std::make_shared<dtoListagemClientes>();
    dto->TipoAgrupamento = 0;
    dto->NomeRelatorio = "Listagem de Clientes";
    // SetUp inserted client 1, so the table has to be emptied here for the listing to have nobody
    // to show.
    Db().Exec("DELETE FROM cliente");
    cCtrlListagemdeClientes().ImprimirRelatorio(dto, false);
    EXPECT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
    ASSERT_EQ(falsos->listagensClientes.size(), 1u);
    EXPECT_EQ(falsos->listagensClientes[0].first, dto);
    // The display must get a list that exists and is empty. A null one stops the test before
    // Count() is called on it.
    ASSERT_TRUE(falsos->listagensClientes[0].second);
    EXPECT_EQ(falsos->listagensClientes[0].second->Count(), 0);
}

// One combination of the report's two switches; each flag is both the switch set in the request
// and the answer to whether that side's rows must exist.
struct CasoLados {
    const char* nome;
    bool saidas;
    bool entradas;
};

// Inherits the outgoing invoices of Listagens, so the test body adds the incoming side only.
class LadosDoPisCofins : public Listagens, public ::testing::WithParamInterface<CasoLados> {};

TEST_P(LadosDoPisCofins, EachSwitchReadsItsSide) {
    const auto& c = GetParam();
    // The incoming side: one supplier and one note of 10/03 with a single item, hence the count of
    // 1 below. The tax row points at the item through fk_movnotafiscalentrada, 50 being the item's
    // pk_codigo.
    Db().Exec(
        "INSERT INTO fornecedor (codigo, razao_social) VALUES (1, 'ATACADO SUL');"
        "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, serie, "
        "data_de_emissao, data_de_entrada, codigo_do_fornecedor, nome_fornecedor, tipo_do_documento, "
        "total_da_nota) VALUES (3, 1, 10, '1', '2024-03-10', '2024-03-10', 1, 'ATACADO SUL', 5, 6);"
        "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_do_produto, "
        "nome_do_produto, quantidade, valor_unitario, valor_total, preco_pis, preco_cofins, "
        "codificacao_fiscal) VALUES (50, 3, 1, 10, 'A', 'Arroz', 3, 2, 6, 0.2, 0.9, 1102);"
        "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalentrada, cst_pis, cst_cofins, "
        "percentual_pis, percentual_cofins) VALUES (3, 50, '50', '50', 1.65, 7.6)");
    auto dto = std::make_shared<dtoRelPisCofins>();
    dto->DataInicial = rt::DateSerial(2024, 3, 1);
    dto->DataFinal = rt::DateSerial(2024, 3, 31);
    dto->BuscaSaida = c.saidas;
    dto->BuscaEntrada = c.entradas;
    // Expected true in all four rows, including the one with both switches off: asking for neither
    // side is a successful request with nothing to stream, not a refusal.
    EXPECT_TRUE(cCtrlRelPisCofins().ObtemDados(dto));
    // Each side asked for streams its rows, counted before the first.
    ASSERT_EQ(dto->linhasSaida != nullptr, c.saidas);
    // Checks both directions: a side asked for must have its stream, and a side not asked for must
    // stay null. It is an ASSERT because the counts below dereference the streams.
    ASSERT_EQ(dto->linhasEntrada != nullptr, c.entradas);
    if (c.saidas) EXPECT_EQ(dto->linhasSaida->Count(), 2);
    if (c.entradas) EXPECT_EQ(dto->linhasEntrada->Count(), 1);
    // The rows must come through the streams alone. The request's two collections stay empty, so
    // their counts add up to 0 even when both sides were read.
    EXPECT_EQ(dto->colRelPisCofins()->Count() + dto->colEntrada()->Count(), 0) << "no collection made";
    EXPECT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
}

INSTANTIATE_TEST_SUITE_P(Casos, LadosDoPisCofins,
                         ::testing::Values(CasoLados{"Both", true, true}, CasoLados{"OutgoingOnly", true, false},
                                           CasoLados{"IncomingOnly", false, true}, CasoLados{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The purchase-order mapper, recording which report it was asked for.
class PedidoCompraGravado : public cIMapPedidoCompra {
public:
    // Static because the registration makes the mapper and the test never holds the instance. The
    // list therefore outlives each test and has to be cleared before the next.
    static inline std::vector<std::string> chamadas;
    // Both overrides answer true, so a False in the table can only come from the controller.
    bool ObtemRelSinteticoPedidoCompra(std::shared_ptr<dtoTelaRelPedidosCompra>&) override {
        chamadas.push_back("sintetico");
        return true;
    }
    bool ObtemRelPedidoCompraAnalitico(std::shared_ptr<dtoTelaRelPedidosCompra>&) override {
        chamadas.push_back("analitico");
        return true;
    }
};

struct CasoPedido {
    // A uint8_t, which std::to_string promotes to int, so kind 1 gives the test name "Kind1".
    uint8_t tipo;
    bool resultado;
    const char* chamada;  // nullptr: the mapper is not asked
};

class RelatorioPedidos : public MapeadoresTest, public ::testing::WithParamInterface<CasoPedido> {};

TEST_P(RelatorioPedidos, OnlyKindsOneAndTwoReachTheMapper) {
    const auto& c = GetParam();
    // Clears what the previous row recorded; kind 2 would otherwise find "analitico" ahead of its
    // own "sintetico".
    PedidoCompraGravado::chamadas.clear();
    // Has to stand before the controller is made and called, so that the ProgID already leads to
    // the recording mapper. The variable must keep its name and its place: the registration lasts
    // as long as this object does.
    com::ScopedClassRegistration mapa("Jarnel.cMapPedidoCompra", &com::MakeObject<PedidoCompraGravado>);
    auto dto = std::make_shared<dtoTelaRelPedidosCompra>();
    dto->TipoRelatorio = c.tipo;
    // The controller must pass on the mapper's true for kinds 1 and 2 and answer false by itself
    // for the others, with no box in either case.
    EXPECT_EQ(cCtrlRelPedidosCompra().ObtemDadosRelatorioporPedido(dto), c.resultado);
    if (c.chamada)
        EXPECT_EQ(PedidoCompraGravado::chamadas, std::vector<std::string>{c.chamada});
    else
        EXPECT_TRUE(PedidoCompraGravado::chamadas.empty());
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Kind 1 is the analytic report and kind 2 the synthetic one, the reverse of the order in which
// the mapper's methods stand above. Kinds 0 and 3 are the neighbours just outside the accepted
// range.
INSTANTIATE_TEST_SUITE_P(Casos, RelatorioPedidos,
                         ::testing::Values(CasoPedido{1, true, "analitico"}, CasoPedido{2, true, "sintetico"},
                                           CasoPedido{3, false, nullptr}, CasoPedido{0, false, nullptr}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.tipo); });

}  // namespace
