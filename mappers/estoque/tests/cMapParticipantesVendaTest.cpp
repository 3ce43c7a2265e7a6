#include "MapeadoresEstoqueFixture.h"

#include <mappers/estoque/cMapMovimentoConsignacao.h>
#include <mappers/estoque/cMapParticipantesVenda.h>

#include <domain/comissao/cDPParticipantesVenda.h>

#include <dlg/Dialogs.h>

#include <string>

namespace {

class ParticipantesTest : public MapeadoresEstoqueTest {
protected:
    void SetUp() override {
        MapeadoresEstoqueTest::SetUp();
        Db().Exec("DELETE FROM funcionario; INSERT INTO funcionario (codigo, empresa, nome) VALUES "
                  "(7, 3, 'Ana Técnica'), (8, 3, 'Bruno Auxiliar')");
    }
    static std::shared_ptr<cDPParticipantesVenda> Grupo(int32_t venda, std::initializer_list<int32_t> tecnicos) {
        auto grupo = std::make_shared<cDPParticipantesVenda>();
        grupo->DPEmpresa()->Codigo = 3;
        grupo->DPEmpresa()->PercComissaoVenda(rt::Currency::FromRaw(25000));
        grupo->IDOrcamento = venda;
        for (int32_t t : tecnicos) {
            auto p = std::make_shared<cDPParticipantesVenda>();
            p->DPEmpresa()->Codigo = 3;
            p->DPFuncionario()->Codigo = t;
            p->DPFuncionario()->DPPessoa()->RazaoSocial = "Nome " + std::to_string(t);
            grupo->colParticipantes()->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(t)));
        }
        return grupo;
    }
};

TEST_F(ParticipantesTest, GruposNumeradosPorEmpresaEAlteracaoMantemONumero) {
    cMapParticipantesVenda mapa;
    auto primeiro = Grupo(100, {7, 8});
    ASSERT_TRUE(mapa.PersisteDadosnaTabela(primeiro));
    EXPECT_EQ(primeiro->Identificador, 1);
    auto segundo = Grupo(200, {8});
    ASSERT_TRUE(mapa.PersisteDadosnaTabela(segundo));
    EXPECT_EQ(segundo->Identificador, 2);
    EXPECT_EQ(Linhas("SELECT originado, ordem, cod_produto, cod_tecnico, nome_tecnico, fk_movcaborcamento, "
                     "perc_comissao_empresa FROM movimento_tecnicos ORDER BY originado, ordem"),
              "1,1,1,7,Nome 7,100,2.5000|1,2,1,8,Nome 8,100,2.5000|2,1,1,8,Nome 8,200,2.5000");

    // The first sale changed: its rows written again under its number.
    auto mudado = Grupo(100, {8, 7});
    mudado->Alterar = true;
    mudado->Identificador = 1;
    ASSERT_TRUE(mapa.PersisteDadosnaTabela(mudado));
    EXPECT_EQ(Linhas("SELECT originado, ordem, cod_tecnico FROM movimento_tecnicos WHERE fk_movcaborcamento = 100 "
                     "ORDER BY ordem"),
              "1,1,8|1,2,7");

    // Read back: names from the employee registration, the stored percentage.
    auto lido = Grupo(100, {});
    ASSERT_TRUE(mapa.ObtemParticipantesVenda(lido));
    EXPECT_EQ(lido->Identificador, 1);
    ASSERT_EQ(lido->colParticipantes()->Count(), 2);
    auto ana = lido->colParticipantes()->ItemAs<cDPParticipantesVenda>(rt::Variant("7"));
    EXPECT_EQ(ana->DPFuncionario()->DPPessoa()->RazaoSocial, "Ana Técnica");
    EXPECT_EQ(ana->Ordem, 2);
    EXPECT_EQ(ana->DPEmpresa()->PercComissaoVenda(), rt::Currency::FromRaw(25000));

    // A change with no participants leaves the sale without rows.
    auto vazio = Grupo(100, {});
    vazio->Alterar = true;
    ASSERT_TRUE(mapa.PersisteDadosnaTabela(vazio));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM movimento_tecnicos WHERE fk_movcaborcamento = 100"), "0");
}

TEST_F(ParticipantesTest, SaldoDeConsignacao) {
    Db().Exec("INSERT INTO movimento_cabecalho_consignacao VALUES (1, 'A'); "
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto) VALUES "
              "(1, 3, 10, 'P1'), (2, 3, 11, 'P1'); "
              "INSERT INTO movimento_consignacao (id_pedido, cod_produto, status, seq_venda, quantidade, valor_total) "
              "VALUES (1, 'P1', 'T', 10, 4, 40), (1, 'P1', 'E', 11, 1, 10)");
    cMapMovimentoConsignacao mapa;
    std::string produto = "P1", pedido, cinco = "5", tres = "3";
    double quantidade = 0, valor = 0;
    // Balance 3: 5 refused, 3 passes.
    caixas->ExpectMsgBox(dlg::vbOK);
    EXPECT_FALSE(mapa.ValidaQuantidadeConsignacao(produto, pedido, cinco, quantidade, valor, 3));
    EXPECT_EQ(caixas->LastBox().prompt, "Quantidade do produto P1 superior ao pedido!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    EXPECT_TRUE(mapa.ValidaQuantidadeConsignacao(produto, pedido, tres, quantidade, valor, 3));
    bool calcula = true;
    uint8_t outras = 0;
    ASSERT_TRUE(mapa.ValidaQuantidadeConsignacao(produto, pedido, tres, quantidade, valor, 3, calcula, outras));
    EXPECT_EQ(quantidade, 3.0);
    EXPECT_EQ(valor, 30.0);

    // Balance -5 (more returned than shipped): the absolute value lets 5 pass.
    Db().Exec("UPDATE movimento_consignacao SET quantidade = 9 WHERE status = 'E'");
    EXPECT_TRUE(mapa.ValidaQuantidadeConsignacao(produto, pedido, cinco, quantidade, valor, 3));

    // A product never sent: with the stock calculation the outputs stay.
    std::string outro = "P2";
    quantidade = 77;
    valor = 88;
    EXPECT_TRUE(mapa.ValidaQuantidadeConsignacao(outro, pedido, tres, quantidade, valor, 3, calcula, outras));
    EXPECT_EQ(quantidade, 77.0);
    EXPECT_EQ(valor, 88.0);
    caixas->ExpectMsgBox(dlg::vbOK);
    EXPECT_FALSE(mapa.ValidaQuantidadeConsignacao(outro, pedido, tres, quantidade, valor, 3));
}

}  // namespace
