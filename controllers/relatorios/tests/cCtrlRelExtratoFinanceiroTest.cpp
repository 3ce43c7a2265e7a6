// The financial statement by the person's role, over the real title tables:
// clients and employees read their receivables, suppliers their payables,
// always the pending ones; any other role is refused before any fetch, and a
// person without titles answers False after the fetch.
#include <controllers/relatorios/cCtrlRelExtratoFinanceiro.h>

#include <mappers/financeiro/tests/MapeadoresTitulosFixture.h>

#include <core/Enumeracoes.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/dtoExtratoFinanceiro.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The outcome is split in two because they can differ: a person without titles has buscou true and
// resultado false.
struct CasoExtrato {
    const char* nome;
    eTipoDefinicaoPessoa papel;
    int32_t pessoa;
    bool resultado;
    bool buscou;           // the side and status were set and the titles read
    // Compared only when buscou is true; in the refused rows it merely decides the value the
    // request starts with.
    bool receber;          // the side read
    int32_t titulos;       // -1: some
    const char* mensagem;  // nullptr: no box
};

class ExtratoPorPapel : public MapeadoresTitulosTest, public ::testing::WithParamInterface<CasoExtrato> {
protected:
    // Person 41 gets two receivables, D-45 and D-46, of different document types, and supplier 77
    // one payable. Person 42 gets none, which the row without titles depends on.
    void SetUp() override {
        MapeadoresTitulosTest::SetUp();
        Cadastros();
        Db().Exec(
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
            "codigo_portador, nome_portador, data_de_entrada, numero_da_duplicata, data_do_vencimento, "
            "data_prorrogado, valor_do_vencimento, saldo, numero_da_nf, serie_nf, vendedor, observacoes, "
            "descontados) VALUES "
            "(3, 45, 2, 41, 5, 'Caixa Loja', '2024-01-05', 'D-45', '2024-03-01', '2024-03-01', 100, 100, 1, "
            "'1', 8, '', 0), "
            "(3, 46, 8, 41, 5, 'Caixa Loja', '2024-01-06', 'D-46', '2024-03-02', '2024-03-02', 30, 30, 1, '1', "
            "8, '', 0); "
            "INSERT INTO contas_apagar (empresa, sequencia, numero_do_documento, codigo, tipo_documento, "
            "data_de_entrada, data_prorrogacao, valor, valor_restante, codigo_portador, nome_portador, "
            "numero_nf, serie_nf, observacoes) VALUES (3, 70, 'NF-9', 77, 4, '2024-02-01', '2024-03-01', 50, "
            "50, 5, 'Caixa Loja', 9, '1', '')");
    }
};

TEST_P(ExtratoPorPapel, ReadsTheSideOfTheRole) {
    const auto& c = GetParam();
    auto dto = std::make_shared<dtoExtratoFinanceiro>();
    dto->DPEmpresa = std::make_shared<cDPEmpresas>();
    dto->DPEmpresa->Codigo = 3;
    dto->TipoDefPessoa = c.papel;
    dto->CodigoPessoa = c.pessoa;
    // Starts from the opposite of the expected side, so the check below cannot pass on a value the
    // controller left alone.
    dto->Receber = !c.receber;  // the controller sets it
    if (c.mensagem) caixas->ExpectMsgBox();

    EXPECT_EQ(cCtrlRelExtratoFinanceiro().ObtemDados(dto), c.resultado);

    // A negative count asks only for at least one title; the other rows fix the exact number.
    if (c.titulos < 0)
        EXPECT_GT(dto->colTitulos()->Count(), 0);
    else
        EXPECT_EQ(dto->colTitulos()->Count(), c.titulos);
    if (c.buscou) {
        EXPECT_EQ(dto->Receber, c.receber);
        EXPECT_EQ(dto->TipoStatusTitulo, eTipoStatusTitFin::Pendentes);
    } else {
        EXPECT_EQ(dto->TipoStatusTitulo, eTipoStatusTitFin::Todos) << "refused before the fetch";
        EXPECT_EQ(dto->Condicao, nullptr) << "the mapper was not reached";
    }
    // Also the way out for the person without titles: the answer is False, yet no box may appear.
    if (!c.mensagem) {
        EXPECT_TRUE(caixas->Boxes().empty());
        return;
    }
    // Checked with ASSERT because the next lines read the last box.
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
    EXPECT_EQ(caixas->LastBox().title, "Atenção!");
}

// The carrier and the undefined role use person 41, who does have titles, so their refusal comes
// from the role and not from a lack of data. NoPerson is the reverse: an accepted role with code
// 0, refused with a message of its own. As an employee, 41 must get exactly one title, where the
// client row asks only for some.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExtratoPorPapel,
    ::testing::Values(
        CasoExtrato{"ClientReceivables", eTipoDefinicaoPessoa::Cliente, 41, true, true, true, -1, nullptr},
        CasoExtrato{"EmployeeReceivables", eTipoDefinicaoPessoa::Funcionario, 41, true, true, true, 1, nullptr},
        CasoExtrato{"SupplierPayables", eTipoDefinicaoPessoa::Fornecedor, 77, true, true, false, 1, nullptr},
        CasoExtrato{"ClientWithoutTitles", eTipoDefinicaoPessoa::Cliente, 42, false, true, true, 0, nullptr},
        CasoExtrato{"CarrierRefused", eTipoDefinicaoPessoa::Transportadora, 41, false, false, true, 0,
                    "Relatório para essa definição de pessoa ainda não disponibilizado!"},
        CasoExtrato{"UndefinedRoleRefused", eTipoDefinicaoPessoa::NaoDefinida, 41, false, false, true, 0,
                    "Relatório para essa definição de pessoa ainda não disponibilizado!"},
        CasoExtrato{"NoPerson", eTipoDefinicaoPessoa::Cliente, 0, false, false, true, 0,
                    "Informe o código da pessoa válido!"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
