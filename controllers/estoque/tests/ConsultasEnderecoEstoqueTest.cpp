/*
 * Tests the balance and movement screens of the stock addresses against the test database, with
 * fakes in place of the lookup dialog and the report. The lookups that both screens share run
 * through their common base type, once for each controller. Balances are written and read back
 * through the controller, and printing is checked by what reached the fake report. The scripted
 * dialogs show that the lookups and the printing raise no box.
 */
#include <controllers/estoque/cCtrlConsultaMovEndEstoque.h>
#include <controllers/estoque/cCtrlConsultaSalEndEstoque.h>

#include <controllers/testing/FalsosControladores.h>
#include <mappers/estoque/tests/MapeadoresEstoqueFixture.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/relatorios/cDPRelatorio.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ConsultasEnderecoEstoqueTest : public MapeadoresEstoqueTest {
protected:
    void SetUp() override {
        MapeadoresEstoqueTest::SetUp();
        // The base SetUp runs first because it prepares the database used here. Emptying the
        // address tables makes the total of 4 checked below come from the test's own entry alone.
        Db().Exec("DELETE FROM tb_endereco_estoque; DELETE FROM tb_endereco_estoque_saldo; "
                  "DELETE FROM tb_acerto_endereco_estoque; DELETE FROM tb_movimento_endereco_estoque");
    }
    Falsos falsos;
};

// Both screens: the group of a code nobody has is nothing, the lookups
// answer the dialog's choice as it comes, each with its kind.
TEST_F(ConsultasEnderecoEstoqueTest, GrupoELeiturasDasDuasTelas) {
    cCtrlConsultaSalEndEstoque saldos;
    cCtrlConsultaMovEndEstoque movimentos;
    // The casts to the common base give the braced list one element type, so the same body serves
    // both controllers.
    for (ConsultasEnderecoEstoque* ctrl : {static_cast<ConsultasEnderecoEstoque*>(&saldos),
                                           static_cast<ConsultasEnderecoEstoque*>(&movimentos)}) {
        std::string existe = "01", naoExiste = "77";
        auto grupo = ctrl->ObterGrupoProduto(existe);
        ASSERT_TRUE(grupo);
        EXPECT_EQ(grupo->Nome, "Ferragens");
        EXPECT_FALSE(ctrl->ObterGrupoProduto(naoExiste));

        // Clears the lookups recorded by the previous controller, so that the comparison at the
        // end of the pass sees exactly three.
        falsos->consultas.clear();
        falsos.Escolhe("9", "qualquer");
        EXPECT_EQ(ctrl->ConsultarEnderecoEstoque()->Codigo, "9");
        // With no choice set, the lookup must answer null.
        falsos->escolha.reset();
        EXPECT_FALSE(ctrl->ConsultarGrupoProduto());
        // A choice with an empty code is still a choice: the caller gets an object whose Codigo is
        // empty, not null.
        falsos.Escolhe("", "");
        EXPECT_EQ(ctrl->ConsultarProduto()->Codigo, "");
        EXPECT_EQ(falsos->consultas,
                  (std::vector<eConsultaCadastroNet>{eConsultaCadastroNet::EnderecoEstoque,
                                                     eConsultaCadastroNet::GrupoProduto, eConsultaCadastroNet::produto}));
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ConsultasEnderecoEstoqueTest, SaldosEntradaERetirada) {
    Produto("P1", 1, "10");
    // The database generates the key and RETURNING hands it back as text, hence the stoi.
    const int32_t endereco = std::stoi(Valor("INSERT INTO tb_endereco_estoque (fk_empresa, descricao, "
                                             "permitir_entrada, permitir_saida, permitir_outras) VALUES (3, 'Loja', "
                                             "true, true, true) RETURNING pk_endereco_estoque"));
    cCtrlConsultaSalEndEstoque ctrl;
    std::string produto = "P1";
    int32_t codigo = endereco;
    double quantidade = 4;
    auto r = ctrl.InserirSaldoEndereco(produto, codigo, quantidade);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado) << r->Mensagem;
    rt::Variant chave(codigo);
    auto saldo = ctrl.ObterSaldoEnderecoEstoque(produto, chave);
    ASSERT_TRUE(saldo);
    EXPECT_DOUBLE_EQ(saldo->Saldo, 4);
    // The product has one address, so the total over all addresses equals that address's balance
    // of 4.
    EXPECT_DOUBLE_EQ(ctrl.ObterSaldoTotalEnderecosEstoque(produto), 4);
    auto endereco_lido = ctrl.ObterEnderecoEstoque(codigo);
    ASSERT_TRUE(endereco_lido);
    EXPECT_EQ(endereco_lido->Descricao, "Loja");
}

TEST_F(ConsultasEnderecoEstoqueTest, ImprimeComCabecalhoEPeriodo) {
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 3;
    empresa->Nome = "Loja Centro";
    empresa->Versao = "Versão 2.1";
    // The company is shared before the controller is used, since the report header takes its name
    // and version from it.
    prps.CompartilharItem(PropriedadesCompartilhadas::CadEmpresa, rt::Variant(rt::ObjectPtr(empresa)));
    cCtrlConsultaMovEndEstoque ctrl;
    auto linhas = std::make_shared<rt::Collection>();
    linhas->Add(rt::Variant(std::string("linha 1")));
    linhas->Add(rt::Variant(std::string("linha 2")));
    std::string inicio = "01/06/2024", fim = "30/06/2024";
    ctrl.Imprimir(inicio, fim, linhas);
    ASSERT_EQ(falsos->movimentosEndereco.size(), 1u);
    const auto& [cabecalho, registros] = falsos->movimentosEndereco[0];
    ASSERT_TRUE(cabecalho);
    EXPECT_EQ(cabecalho->Relatorio, "Movimentações de Endereço de Estoque");
    EXPECT_EQ(cabecalho->Empresa, "Loja Centro");
    EXPECT_EQ(cabecalho->Versao, "Versão 2.1");
    EXPECT_EQ(cabecalho->Periodo, "01/06/2024 até 30/06/2024");
    // Compares the pointers: the report must receive the caller's own collection, not a copy of
    // it.
    EXPECT_EQ(registros, linhas);
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace
