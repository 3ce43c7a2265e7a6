// The installment booklet read from a recordset of the database.
#include "BridgeFixture.h"

#include <bridge/cChamadorDotNet.h>

#include <testsupport/TestDatabase.h>

#include <ado/Ado.h>

namespace {

class Carne : public BridgeTest {
protected:
    std::shared_ptr<ado::Recordset> Parcelas(std::string_view valores, std::string_view onde = "true") {
        conexao.Open(testsupport::TestDatabase::Suite().OdbcConnectionString());
        auto rs = std::make_shared<ado::Recordset>();
        rs->Open(std::string("SELECT '11222333000181' AS \"Cgc\", 10 AS codigo_do_cliente, n AS codigo, "
                             "'01/07/2025' AS data_de_emissao, 'ANA' AS nome_do_cliente, 'LOJA' AS \"NomeEmpresa\", "
                             "'JOÃO' AS \"NomeVendedor\", 'C-9' AS \"NumeroContrato\", '4133334444' AS \"Telefone\", "
                             "'100/' || n AS numero_da_duplicata, v AS valor_do_vencimento, "
                             "d AS data_do_vencimento FROM (VALUES ") +
                     std::string(valores) + ") AS p(n, v, d) WHERE " + std::string(onde) + " ORDER BY n",
                 conexao);
        return rs;
    }
    ado::Connection conexao;
};

TEST_F(Carne, CadaLinhaViraUmaParcelaDoCarne) {
    auto rs = Parcelas("(1, 1234.5, '01/08/2025'), (2, 99.999, '01/09/2025')");
    cChamadorDotNet().ImprimirCarne(rs);
    EXPECT_TRUE(rs->Eof());
    ASSERT_EQ(Impressoes().size(), 1u);
    const std::string texto = Impressoes()[0];
    for (const char* esperado : {"  NumeroDuplicata: 100/1\n", "  ValorVencimento: 1.234,50\n",
                                 "  DataVencimento: 01/08/2025\n", "  NumeroDuplicata: 100/2\n",
                                 "  ValorVencimento: 100,00\n", "  NomeCliente: ANA\n"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << texto;
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(Carne, UmRecordsetVazioImprimeUmCarneVazio) {
    auto rs = Parcelas("(1, 1.0, '01/08/2025')", "false");
    cChamadorDotNet().ImprimirCarne(rs);
    ASSERT_EQ(Impressoes().size(), 1u);
    EXPECT_EQ(Impressoes()[0].find("ParcelaCarneNet"), std::string::npos);
}

TEST_F(Carne, UmCampoSemValorParaOCarneAntesDeImprimir) {
    auto rs = Parcelas("(1, 10.0, '01/08/2025'), (2, 20.0, NULL)");
    caixas->ExpectInputBox("");
    cChamadorDotNet().ImprimirCarne(rs);
    EXPECT_TRUE(Impressoes().empty());
    EXPECT_EQ(Origens(), std::vector<std::string>{" - cIChamadorPontoNet_ImprimirCarne"});
}

}  // namespace
