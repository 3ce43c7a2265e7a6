// The cash and small financial controllers over the real mappers and cash
// tables: the branch cash import (the other companies, an import that fails
// leaving the local cash as it was), the carrier, ledger account and
// supplier rate read by code, and the external lookups each member opens
// (a recording bridge stand-in).
#include <controllers/financeiro/cCtrlFechamentoCaixaConciliado.h>
#include <controllers/financeiro/cCtrlImportarCaixaFilial.h>
#include <controllers/financeiro/cCtrlResumoFunRural.h>
#include <controllers/financeiro/cCtrlTransEspecieCaixa.h>
#include <controllers/testing/FalsosControladores.h>

#include "FechamentoContabilFixture.h"

#include <domain/caixa/cDPMovimentoCaixaDiario.h>
#include <domain/contabil/cDPContaContabil.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <rt/Currency.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Feeds four controllers known rows and compares what they return, or what they leave in
// movimento_caixa_geral, with literal text. SetUp adds companies, carriers, chart accounts and
// suppliers on top of the base fixture's tables; DaFilial builds incoming branch rows in memory,
// and CaixaLocal reads the stored result back. Message boxes are recorded in `caixas`: a box that
// is expected has to be announced before the call, and several tests end by asserting that none
// appeared. The external lookups are answered by a Falsos object, whose list of opened kinds is
// cleared before each case.
class ControladoresCaixa : public MapeadoresCaixaTest {
protected:
    void SetUp() override {
        MapeadoresCaixaTest::SetUp();
        // Rows are chosen as traps for the tests below: account 2199 exists but is inactive,
        // supplier 78 has a NULL rate, and the supplier table is emptied first so that code 99
        // surely has no row. Changing a code here breaks the literal expectations further down.
        Db().Exec(
            "INSERT INTO empresas (codigo, nome) VALUES (4, 'Filial Norte'), (7, 'Filial Sul'); "
            "INSERT INTO dados_impressora (fk_empresa, controlar_contabil) VALUES (3, 0); "
            "INSERT INTO banco (codigo, nome) VALUES (5, 'Caixa Loja'), (6, 'Banco Itaparica'); "
            "INSERT INTO plano_conta (conta, nome, conta_reduzida, inativo) VALUES "
            "('1110', 'COFRE', 11, 0), ('2101', 'FORNECEDORES', 210, 0), ('2199', 'ANTIGA', 219, 1); "
            "DELETE FROM fornecedor; INSERT INTO fornecedor (codigo, razao_social, aliq_funrural) VALUES "
            "(77, 'SITIO BOA VISTA', 1.5), (78, 'ATACADO SUL', NULL)");
    }
    // A general-cash row of branch 4 as the branch lookup hands it.
    static std::shared_ptr<cDPMovimentoCaixaDiario> DaFilial(int32_t id, const char* dc, double valor,
                                                             const char* duplicata) {
        // The row keeps the branch's own company, 4, so a test can see whether the import rewrites
        // it. One id fills both NumeroIdentificador and NumeroMovimento, and carrier 5 and account
        // 1110 match rows seeded in SetUp.
        auto m = std::make_shared<cDPMovimentoCaixaDiario>();
        m->CodigoEmpresa = 4;
        m->NumeroIdentificador = id;
        m->NumeroMovimento = id;
        m->Data = rt::DateSerial(2024, 1, 10);
        m->CodigoCaixa = 1;
        m->CodigoBanco = 5;
        m->NomeBanco = "Caixa Loja";
        m->NumeroContaContabil = "1110";
        m->CreditoOuDebito = dc;
        m->Valor = rt::Currency::FromDouble(valor);
        m->Especie = 1;
        m->CodigoHistorico = 1;
        m->ComplementoHistorico = std::string("FILIAL ") + duplicata;
        m->NumeroDaDuplicata = duplicata;
        return m;
    }
    // There is no company filter on purpose: a row stored under the wrong company would show up in
    // the text as well. Ordering by numero_identificador keeps the comparison stable.
    std::string CaixaLocal() {
        return Linhas(
            "SELECT codigo_empresa, valor, numero_da_duplicata FROM movimento_caixa_geral ORDER BY "
            "numero_identificador");
    }
};

TEST_F(ControladoresCaixa, BranchListNeverHoldsTheLoggedCompany) {
    auto empresas = cCtrlImportarCaixaFilial().ObterEmpresas();
    ASSERT_TRUE(empresas);
    std::string codigos;
    for (const rt::Variant& e : *empresas)
        codigos += (codigos.empty() ? "" : ",") + std::to_string(e.AsObject<cDPEmpresas>()->Codigo);
    // One comparison pins three things: both seeded branches are listed, company 3 is not, and the
    // order is by code.
    EXPECT_EQ(codigos, "4,7");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ControladoresCaixa, ImportWritesTheChosenRowsAndTellsAnExistingOne) {
    auto linhas = std::make_shared<rt::Collection>();
    linhas->Add(rt::Variant(rt::ObjectPtr(DaFilial(500, "C", 100, "F1"))), rt::Variant("500"));
    cCtrlImportarCaixaFilial ctrl;
    // Fetched back by its key, so the existence check runs on the very object that the import will
    // receive.
    auto linha = linhas->ItemAs<cDPMovimentoCaixaDiario>(rt::Variant("500"));
    auto local = std::make_shared<cDPEmpresas>();
    local->Codigo = 3;
    // The check is made against company 3, the destination, and not against the 4 that the row
    // itself carries; nothing is stored there yet.
    EXPECT_FALSE(ctrl.VerificarExistenciaDeMovimento(linha, local));
    ASSERT_TRUE(ctrl.ImportarMovimentoCaixaFilial(linhas));
    // The row came in with company 4 and is stored under 3, with its amount at four decimals and
    // its document number kept.
    EXPECT_EQ(CaixaLocal(), "3,100.0000,F1");
    // Same arguments as before the import, now true: the answer comes from the stored rows and not
    // from the object.
    EXPECT_TRUE(ctrl.VerificarExistenciaDeMovimento(linha, local));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ControladoresCaixa, FailedImportShowsOneMessageAndKeepsTheLocalCash) {
    // A local row exists beforehand, so that "unchanged" means more than an empty table staying
    // empty.
    Db().Exec(
        "INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, valor, "
        "numero_da_duplicata, credito_ou_debito) VALUES (3, 90, '2024-01-09', 7, 'L1', 'C')");
    const std::string antes = CaixaLocal();
    cCtrlImportarCaixaFilial ctrl;

    // Nothing chosen: the mapper refuses without a report of its own.
    auto vazia = std::make_shared<rt::Collection>();
    // Must precede the call; the box is then answered and recorded instead of being unexpected.
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.ImportarMovimentoCaixaFilial(vazia));
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Não foi possível importar os lançamentos do caixa da filial!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);

    // The second row fails in the database: the first is not kept either.
    Db().Exec(
        "CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.valor = 40 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$; "
        "CREATE TRIGGER falha_injetada BEFORE INSERT ON movimento_caixa_geral FOR EACH ROW "
        "EXECUTE FUNCTION falha_injetada()");
    // The trigger raises only for an amount of 40. Row 500, with 100, is accepted and row 502,
    // with 40, fails, so without a common transaction F1 would remain in the local cash.
    auto linhas = std::make_shared<rt::Collection>();
    linhas->Add(rt::Variant(rt::ObjectPtr(DaFilial(500, "C", 100, "F1"))), rt::Variant("500"));
    linhas->Add(rt::Variant(rt::ObjectPtr(DaFilial(502, "D", 40, "F2"))), rt::Variant("502"));
    // A database failure may bring further messages before the controller's own, so this service
    // collects the texts and only the last one is compared.
    auto respostas = std::make_shared<CaixasAceitas>(true);
    {
        // Replaces the message service for this block only; the call has to happen inside it.
        dlg::ScopedService sim(respostas);
        EXPECT_FALSE(ctrl.ImportarMovimentoCaixaFilial(linhas));
    }
    ASSERT_FALSE(respostas->textos.empty());
    EXPECT_EQ(respostas->textos.back(), "Não foi possível importar os lançamentos do caixa da filial!");
    SemFalha();
    // Back to the single row L1 of 7, the text taken before either attempt.
    EXPECT_EQ(CaixaLocal(), antes);
    // A failed import leaves no audit row either, so the log cannot claim an import that did not
    // happen.
    EXPECT_EQ(Valor("SELECT count(*) FROM log_senhas WHERE tela = 'Importar mov. Caixa filial'"), "0");
}

// One short account number and the two texts expected from it.
struct CasoConta {
    int32_t numero;
    const char* reduzida;  // "" for the empty account
    const char* descricao;
};

class ContaContabil : public ControladoresCaixa, public ::testing::WithParamInterface<CasoConta> {};

TEST_P(ContaContabil, UnknownGivesAnEmptyAccount) {
    const auto& c = GetParam();
    int32_t numero = c.numero;
    auto conta = cCtrlResumoFunRural().ObterContaContabil(numero);
    // Stops the test here, since the next lines dereference the account. A caller detects an
    // unknown account by its empty ContaReduzida, not by a null pointer.
    ASSERT_TRUE(conta) << "never nothing";
    EXPECT_EQ(conta->ContaReduzida, c.reduzida);
    EXPECT_EQ(conta->Descricao, c.descricao);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// 210 is found through conta_reduzida and not through its full number 2101. 999 has no row, 219
// has one that is inactive, and 0 stands for no number given; these three give the same empty
// account.
INSTANTIATE_TEST_SUITE_P(Casos, ContaContabil,
                         ::testing::Values(CasoConta{210, "210", "FORNECEDORES"}, CasoConta{999, "", ""},
                                           CasoConta{219, "", ""},  // inactive
                                           CasoConta{0, "", ""}),
                         [](const auto& info) { return "Account" + std::to_string(info.param.numero); });

TEST_F(ControladoresCaixa, SupplierRateIsZeroWithoutOne) {
    cCtrlResumoFunRural ctrl;
    // A supplier without a rate (78, NULL) and a code without a supplier (99) both give 0, so the
    // caller cannot tell them apart by the result.
    const struct {
        int32_t fornecedor;
        double aliquota;
    } casos[] = {{77, 1.5}, {78, 0}, {99, 0}};
    for (const auto& c : casos) {
        int32_t codigo = c.fornecedor;
        EXPECT_DOUBLE_EQ(ctrl.ObterAliquotaFornecedor(codigo), c.aliquota) << c.fornecedor;
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ControladoresCaixa, CarrierByCodeIsNothingWhenUnknown) {
    cCtrlFechamentoCaixaConciliado fechamento;
    cCtrlTransEspecieCaixa transferencia;
    const struct {
        int32_t codigo;
        const char* nome;  // nullptr: nothing
    } casos[] = {{6, "Banco Itaparica"}, {9, nullptr}, {0, nullptr}};
    for (const auto& c : casos) {
        // ObterPortador takes a non-const int32_t&, so the const case's code is copied into a
        // variable it can bind to.
        int32_t codigo = c.codigo;
        // Both controllers are asked for the same code and held to the same answer, null for an
        // unknown carrier, unlike the account lookup above.
        for (const auto& portador : {fechamento.ObterPortador(codigo), transferencia.ObterPortador(codigo)}) {
            if (!c.nome) {
                EXPECT_EQ(portador, nullptr) << c.codigo;
                continue;
            }
            ASSERT_TRUE(portador) << c.codigo;
            EXPECT_EQ(portador->NomeBanco, c.nome);
        }
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ControladoresCaixa, EachLookupOpensItsKind) {
    Falsos falsos;
    // The same choice answers whatever lookup is opened, so the returned code proves only that the
    // answer is passed on; the kind has to be checked separately.
    falsos.Escolhe("6", "Banco Itaparica");
    cCtrlFechamentoCaixaConciliado fechamento;
    cCtrlTransEspecieCaixa transferencia;
    const struct {
        const char* membro;
        // The lambdas hold the two controllers by reference, so those must be declared before the
        // table and outlive it. The last case builds its controller inside the call.
        std::function<std::shared_ptr<cDPRetornoConsultaCadastro>()> abre;
        eConsultaCadastroNet tipo;
    } casos[] = {
        {"cCtrlFechamentoCaixaConciliado.ConsultarPortador", [&] { return fechamento.ConsultarPortador(); },
         eConsultaCadastroNet::Portador},
        {"cCtrlTransEspecieCaixa.ConsultarPortador", [&] { return transferencia.ConsultarPortador(); },
         eConsultaCadastroNet::Portador},
        {"cCtrlTransEspecieCaixa.ConsultarCliente", [&] { return transferencia.ConsultarCliente(); },
         eConsultaCadastroNet::Cliente},
        {"cCtrlTransEspecieCaixa.ConsultarTipoDocumento", [&] { return transferencia.ConsultarTipoDocumento(); },
         eConsultaCadastroNet::TipoDocumento},
        {"cCtrlResumoFunRural.ConsultarContaContabil", [&] { return cCtrlResumoFunRural().ConsultarContaContabil(); },
         eConsultaCadastroNet::ContaContabil},
    };
    for (const auto& c : casos) {
        // Without this, the second case would still see the first one's kind in the list.
        falsos->consultas.clear();
        auto escolhido = c.abre();
        ASSERT_TRUE(escolhido) << c.membro;
        EXPECT_EQ(escolhido->Codigo, "6") << c.membro;
        // Comparing with a one-element list also catches a member that opens a second lookup.
        EXPECT_EQ(falsos->consultas, std::vector<eConsultaCadastroNet>{c.tipo}) << c.membro;
    }
}

}  // namespace
