// The lookup of titles sent to automatic billing, over the real title
// tables: its mapper's search fields, and the search by field, criterion and
// typed value built as every lookup builds it (the typed text a value, never
// SQL).
#include <controllers/financeiro/cCtrlEnvioCobrancaAut.h>

#include <mappers/financeiro/tests/MapeadoresTitulosFixture.h>

#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/financeiro/cDPEnvioCobrancaAut.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class EnvioCobrancaAut : public MapeadoresTitulosTest {
protected:
    void SetUp() override {
        MapeadoresTitulosTest::SetUp();
        Db().Exec(
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia) VALUES (41, 'Maria', 'Ateliê Maria'), "
            "(42, 'José', 'Bar do Zé'); "
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, codigo_do_cliente, codigo_portador, "
            "numero_da_duplicata, data_prorrogado, data_do_vencimento, saldo, nosso_numero) VALUES "
            "(3, 11, 42, 6, 'A-11', '2024-03-01', '2024-03-01', 50, '901'), "
            "(3, 12, 41, 6, 'A-12', '2024-03-02', '2024-03-02', 60, '902'); "
            "INSERT INTO tb_cobrancaautomatica (fk_empresa, fk_financeiro, dataenvio, hora) VALUES "
            "(3, 11, '2024-03-05', '09:08:07'), (3, 12, '2024-03-05', '09:08:07')");
    }
    // The titles found for the field at `campo`, the criterion and the text.
    std::string Busca(uint8_t campo, uint8_t criterio, const std::string& texto) {
        cCtrlEnvioCobrancaAut ctrl;
        std::shared_ptr<cColecaoMetaDados> campos;
        std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
        ctrl.PreencheComboPesquisa(campos, metaDados);
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->IndexCampo = campo;
        pedido->Criterio = criterio;
        if (!ctrl.AtualizaGrid(campos, metaDados, pedido, texto)) return "<false>";
        std::string r;
        for (const auto& e : *pedido->colecao())
            r += (r.empty() ? "" : ",") +
                 std::to_string(e.AsObject<cDPEnvioCobrancaAut>()->DPFinanceiro()->IDFinanceiro);
        return r;
    }
};

TEST_F(EnvioCobrancaAut, SearchFieldsOfItsMapper) {
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
    cCtrlEnvioCobrancaAut().PreencheComboPesquisa(campos, metaDados);
    std::string nomes;
    for (const auto& m : metaDados) nomes += (nomes.empty() ? "" : "|") + m->ValorVisao;
    EXPECT_EQ(nomes, "Nome Cliente|N. Título|Data do Envio|Data Vencimento");
}

TEST_F(EnvioCobrancaAut, SearchByFieldCriterionAndValue) {
    const struct {
        uint8_t campo, criterio;
        const char* texto;
        const char* titulos;
    } casos[] = {
        {1, 4, "a-11", "11"},           // "igual a", the value in capitals
        {1, 1, "A-1", "12,11"},         // "começa com", listed by the client's name
        {1, 5, "A-11", "12"},           // "diferente"
        {1, 4, "A-11' OR '1'='1", ""},  // a quote is part of the value
        {3, 4, "02/03/2024", "12"},     // a date field
        {1, 9, "", "12,11"},            // no such criterion: no condition of the user's
    };
    for (const auto& c : casos)
        EXPECT_EQ(Busca(c.campo, c.criterio, c.texto), c.titulos)
            << int(c.campo) << "/" << int(c.criterio) << " " << c.texto;
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
