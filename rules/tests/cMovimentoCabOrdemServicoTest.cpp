// Service orders on a real database: the header saved and changed with its
// stage dates and times, its key read back for this store only, and an
// item with its code as text and its two marks as booleans.
#include "EntidadesFixture.h"

#include <rules/cMovimentoCabOrdemServico.h>
#include <rules/cMovimentoOrdemServicos.h>

namespace {

class OrdemServico : public EntidadesTest {
protected:
    void SetUp() override {
        EntidadesTest::SetUp();
        Db().Exec("TRUNCATE movimento_cabecalho_servicos RESTART IDENTITY; DELETE FROM movimento_ordem_servicos");
    }

    static cMovimentoCabOrdemServico Cabecalho(int32_t empresa, int32_t numero) {
        cMovimentoCabOrdemServico c;
        c.Empresa = empresa;
        c.NumeroServico = numero;
        c.DataAbertura = rt::DateSerial(2024, 1, 30);
        c.HoraAbertura = "09:15";
        c.NomeCliente = "Oficina d'Ouro";
        c.ValorFrete = rt::Currency::Parse("15.50");
        c.Status = "EA";
        return c;
    }
};

TEST_F(OrdemServico, TheHeaderIsSavedAndChangedWithItsStagesAndItsKeyReadBack) {
    LigaReplicacao(3);
    Db().Exec("INSERT INTO movimento_cabecalho_servicos (empresa, numero_servico, data_abertura) "
              "VALUES (4, 800, '2024-01-30')");  // another store's order of the same number and day
    auto c = Cabecalho(3, 800);
    ASSERT_TRUE(c.Incluir());
    const int32_t chave = c.ObterPrimaryKey();
    EXPECT_EQ(Valor("SELECT empresa FROM movimento_cabecalho_servicos WHERE pk_movimento_cabecalho_servicos = " +
                    std::to_string(chave)),
              "3");
    EXPECT_EQ(c.PrimaryKey, 0);
    EXPECT_EQ(Consulta("SELECT data_abertura, hora_abertura, data_entrada, hora_entrada, data_fechamento, valor_frete, "
                       "nome_cliente, data FROM movimento_cabecalho_servicos WHERE empresa = 3"),
              std::vector<std::string>{"2024-01-30|09:15|<NULL>||<NULL>|15.5000|Oficina d'Ouro|2024-01-31 14:05:09"});

    // A second header of the same number and day: the latest key.
    ASSERT_TRUE(Cabecalho(3, 800).Incluir());
    EXPECT_EQ(c.ObterPrimaryKey(), chave + 1);

    c.Status = "F";
    c.DataFechamento = rt::DateSerial(2024, 1, 31);
    ASSERT_TRUE(c.Alterar(3, 800));
    EXPECT_EQ(Consulta("SELECT status, data_fechamento, valor_frete FROM movimento_cabecalho_servicos "
                       "WHERE empresa = 3"),
              (std::vector<std::string>{"F|2024-01-31|15.5000", "F|2024-01-31|15.5000"}));
    const auto replicadas = Descricoes("replicacao");
    ASSERT_EQ(replicadas.size(), 3u);
    EXPECT_NE(replicadas[2].find("valor_frete = 15.5000000"), std::string::npos) << replicadas[2];
    EXPECT_EQ(replicadas[2].find(", data = "), std::string::npos) << replicadas[2];

    EXPECT_FALSE(c.Alterar(3, 801));
    EXPECT_EQ(Linhas("replicacao"), 3);

    auto outra = Cabecalho(3, 801);
    caixas->ExpectMsgBox();
    EXPECT_EQ(outra.ObterPrimaryKey(), 0);
    EXPECT_EQ(caixas->LastBox().prompt.rfind("Erro na Obtenção da Primary Key\r", 0), 0u);
    EXPECT_EQ(caixas->LastBox().title, "Atenção!");
}

TEST_F(OrdemServico, AnItemKeepsItsCodeAsTextAndItsMarksAsBooleans) {
    auto c = Cabecalho(3, 800);
    ASSERT_TRUE(c.Incluir());
    cMovimentoOrdemServicos i;
    EXPECT_EQ(i.CodItem(), 0);
    i.FkCabecalho = c.ObterPrimaryKey();
    i.Empresa = 3;
    i.NumeroServico = 800;
    i.CodItem(123);
    i.Quantidade = rt::Currency::Parse("1.5");
    i.AdicionadoEmAndamento = true;
    i.QuantidadeAlterada = 0.25;
    ASSERT_TRUE(i.Incluir());
    EXPECT_EQ(i.CodItem(), 123);
    EXPECT_EQ(Consulta("SELECT fk_movimento_cabecalho_servicos, cod_item, quantidade, adicionado_execucao, "
                       "alterado_execucao, qtd_alterada FROM movimento_ordem_servicos"),
              std::vector<std::string>{std::to_string(i.FkCabecalho) + "|123|1.5000|t|f|0.25"});

    conexao->FechaConexaoGeral();
    caixas->ExpectMsgBox();
    EXPECT_FALSE(i.Incluir());
    EXPECT_EQ(caixas->LastBox().prompt.rfind("Erro na Inclusão dos Itens - Verifique Seus Dados\r", 0), 0u);
}

} // namespace
