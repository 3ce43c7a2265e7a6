/*
 * Exercises the chart of accounts mapper, from plain number arithmetic up to reads and inserts in
 * the database. The check digit and next-number functions are static and need no rows; the
 * PlanoContaTest cases store accounts and parameters, call the mapper and compare the objects
 * returned or the rows read back with Linhas. Two sources steer most results: the company, passed
 * in or taken from the logged one in the shared properties, and that company's dados_impressora
 * row, which names the groups and default accounts. Rows therefore have to be in place, and the
 * logged company set, before the mapper is called.
 */
#include "MapeadoresConfiguracaoFixture.h"

#include <mappers/configuracao/cMapPlanoConta.h>

#include <domain/contabil/cDPCentroCusto.h>
#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/cDPContasPadrao.h>
#include <domain/contabil/cDPMovimentoCC.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <com/Registry.h>

#include <testsupport/TwoStores.h>

namespace {

// The first eight digits are multiplied by the weights 9, 8, 7 down to 2 and summed to S; the
// digit is 11 - (S mod 11), with 10 and 11 turned into 0 and 1. For "7" the padded number is
// 00000007, so S = 7 * 2 = 14, 14 mod 11 = 3 and the digit is 8.
TEST(DigitoConta, PesosDeNoveADois) {
    struct Caso {
        const char* conta;
        const char* digito;
    } casos[] = {
        {"12345678", "9"},       // S = 156, 156 mod 11 = 2
        {"00000000", "1"},       // S mod 11 = 0: 11 gives 1
        {"6", "0"},              // 00000006: S = 12, mod 11 = 1: 10 gives 0
        {"7", "8"},              // padded on the left to eight digits
        {"1234567890123", "9"},  // only the first eight digits count
        {"2.1.01.0001", "0"},    // the digits of the masked number: 21010001, S = 34, mod 11 = 1
    };
    for (const auto& c : casos) EXPECT_EQ(cMapPlanoConta::CalculaDigitoConta(c.conta), c.digito) << c.conta;
}

// The sum is done on the text, so the length of an account number is not bound by an integer type.
// A carry may lengthen the text, as 999 to 1000, and an empty number counts as zero.
TEST(NumeroConta, SomaUmEmTextoDecimalDeQualquerTamanho) {
    struct Caso {
        const char* numero;
        const char* seguinte;
    } casos[] = {{"21010001", "21010002"},
                 {"21019999999", "21020000000"},
                 {"999", "1000"},
                 {"4294967295999", "4294967296000"},  // beyond 32 bits
                 {"", "1"}};
    for (const auto& c : casos) EXPECT_EQ(cMapPlanoConta::SomaUm(c.numero), c.seguinte) << c.numero;

    // The arguments are the group, the highest number already in it and the full length. With no
    // number yet, the group is padded with zeros up to a final 1: "2101" at length 8 leaves four
    // places, giving 21010001.
    EXPECT_EQ(cMapPlanoConta::ProximaContaDoGrupo("2101", "", 8), "21010001");
    EXPECT_EQ(cMapPlanoConta::ProximaContaDoGrupo("2101", "21010001", 8), "21010002");
    EXPECT_EQ(cMapPlanoConta::ProximaContaDoGrupo("210100", "", 12), "210100000001");
    // The carry runs into the group's own digits, 210100 becoming 210101. This function does not
    // stop it, so its caller has to notice that the result has left the group.
    EXPECT_EQ(cMapPlanoConta::ProximaContaDoGrupo("210100", "210100999999", 12), "210101000000");
}

class PlanoContaTest : public MapeadoresConfiguracaoTest {
protected:
    // The members through the interface the creators hand out, the
    // by-reference arguments given as variables.
    static std::string ContaFuncionario(cIMapPlanoContas& mapa, std::string nome, int16_t empresa) {
        return mapa.ObterContaContabilFuncionario(nome, empresa);
    }
    // The pointer is a copy but the object is shared, so a digit the mapper fills in is visible to
    // the test afterwards.
    static bool Insere(cIMapPlanoContas& mapa, std::shared_ptr<cDPContaContabil> conta, int16_t empresa) {
        return mapa.InserirContaContabil(conta, empresa);
    }
    static std::shared_ptr<cDPContaContabil> LeConta(cIMapPlanoContas& mapa, std::string numero, int32_t reduzida) {
        return mapa.ObterContaContabil(numero, reduzida);
    }
    static std::shared_ptr<cDPCentroCusto> Centro(cIMapPlanoContas& mapa, int32_t codigo) {
        return mapa.ObterCentroCusto(codigo);
    }
    // Takes ready SQL tuples in the column order below. The rows carry explicit keys, which do not
    // advance the sequence; setval moves it to the highest one, so after keys 1 to 3 the mapper's
    // own insert gets 4 instead of colliding with 1.
    void Conta(const std::string& valores) {
        Db().Exec("INSERT INTO plano_conta (pk_codigo, conta, digito, nome, natureza, conta_reduzida, tipo_conta, "
                  "conta_mestre, inativo, empresa) VALUES " + valores +
                  "; SELECT setval(pg_get_serial_sequence('plano_conta', 'pk_codigo'), max(pk_codigo)) FROM plano_conta");
    }
};

// Each company's accounts go under the group its own parameters name.
TEST_F(PlanoContaTest, ContaDeFuncionarioSobOGrupoDaSuaEmpresa) {
    // The mask sets the length of the new numbers: 9.9.99.9999 has 8 digits, so group 2101 leaves
    // four for the account.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, formato_plano, conta_contabil_funcionario) VALUES "
              "(1, '9.9.99.9999', '2101')");
    testsupport::CopyStoreRows(Db(), "dados_impressora", 1, 3, "fk_empresa");
    Db().Exec("UPDATE dados_impressora SET conta_contabil_funcionario = '2102' WHERE fk_empresa = 3");
    // Account 210 is shorter than the group and must not be taken for one of its accounts, yet its
    // reduced code 41 is the highest of company 1 and decides the next one there.
    Conta("(1, '2101', '0', 'Funcionários', 'C', 40, 'S', 0, '0', 1), (2, '210', '0', 'Sub', 'C', 41, 'S', 0, '0', 1), "
          "(3, '2102', '0', 'Pessoal', 'D', 40, 'S', 0, '0', 3)");
    cMapPlanoConta mapa;
    EXPECT_EQ(ContaFuncionario(mapa, "Ana", 3), "21020001");
    // The apostrophe has to reach the table unharmed. The digits follow the usual rule: 21020001
    // gives S = 18 + 8 + 12 + 2 = 40, 40 mod 11 = 7 and digit 4; 21020002 gives S = 42, remainder
    // 9 and digit 2.
    EXPECT_EQ(ContaFuncionario(mapa, "Bia d'Ávila", 3), "21020002");
    // Company 3 numbers its reduced codes apart from company 1's, and the
    // nature is its own group's.
    EXPECT_EQ(Linhas("SELECT conta, digito, nome, natureza, conta_reduzida, tipo_conta, inativo, empresa FROM "
                     "plano_conta WHERE empresa = 3 AND conta <> '2102' ORDER BY conta"),
              "21020001,4,Ana,D,41,S,0,3|21020002,2,Bia d'Ávila,D,42,S,0,3");
    // The reduced code checked next is 42, one above company 1's own 41; company 3 reaching 42 as
    // well has no effect on it.
    EXPECT_EQ(ContaFuncionario(mapa, "Caio", 1), "21010001");
    EXPECT_EQ(Linhas("SELECT digito, natureza, conta_reduzida, empresa FROM plano_conta WHERE conta = '21010001'"),
              "0,C,42,1");
    EXPECT_EQ(ContaFuncionario(mapa, "Davi", 1), "21010002");
}

// Two companies may hold the same reduced code; one company never twice.
TEST_F(PlanoContaTest, ReduzidaUnicaPorEmpresa) {
    Conta("(1, '1101', '0', 'Caixa', 'D', 7, 'A', 0, '0', 1), (2, '1102', '0', 'Caixa', 'D', 7, 'A', 0, '0', 3)");
    // The refusal comes from the database, not from the mapper: Conta inserts directly and the
    // error surfaces as std::runtime_error.
    EXPECT_THROW(Conta("(3, '1103', '0', 'Banco', 'D', 7, 'A', 0, '0', 3)"), std::runtime_error);
    EXPECT_EQ(Linhas("SELECT count(*) FROM plano_conta WHERE conta_reduzida = 7"), "2");
}

TEST_F(PlanoContaTest, ContaDeFuncionarioAlemDeNoveDigitos) {
    // This mask has 12 digits, so group 2101 leaves eight for the account and 210199999999 is the
    // last number it can hold.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, formato_plano, conta_contabil_funcionario) VALUES "
              "(1, '9.9.99.9999.9999', '2101')");
    Conta("(1, '2101', '0', 'Funcionários', 'D', 1, 'S', 0, '0', 1), "
          "(2, '210199999999', '0', 'Último', 'D', 2, 'A', 0, '0', 1)");
    cMapPlanoConta mapa;
    // The group is full: the next number would be the next group's.
    caixas->ExpectMsgBox(dlg::vbOK);
    // A full group gives an empty number after the message, and the row count below shows that
    // nothing was inserted.
    EXPECT_EQ(ContaFuncionario(mapa, "Caio", 1), "");
    EXPECT_EQ(caixas->LastBox().prompt,
              "O grupo de contas 2101 - Funcionários está completo: não há mais número livre para uma nova conta nele.");
    EXPECT_EQ(Linhas("SELECT count(*) FROM plano_conta"), "2");

    // One number short of full: the last one is given.
    Db().Exec("UPDATE plano_conta SET conta = '210199999998' WHERE pk_codigo = 2");
    EXPECT_EQ(ContaFuncionario(mapa, "Caio", 1), "210199999999");
}

TEST_F(PlanoContaTest, SemParametrosOuSemGrupoNaoCriaConta) {
    cMapPlanoConta mapa;
    EXPECT_EQ(ContaFuncionario(mapa, "Ana", 1), "");
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, formato_plano, conta_contabil_funcionario) VALUES "
              "(1, '9.9.99', '21')");
    // The parameters now name group 21, but plano_conta has no such account. The name of a group
    // alone is not enough, because the new account takes its nature from the group's row.
    EXPECT_EQ(ContaFuncionario(mapa, "Ana", 1), "");
    EXPECT_EQ(Linhas("SELECT count(*) FROM plano_conta"), "0");

    // Another company's parameters and group are not this company's.
    Db().Exec("UPDATE dados_impressora SET formato_plano = '9.9.99.9999'; INSERT INTO plano_conta (conta, digito, "
              "nome, natureza, conta_reduzida, tipo_conta, empresa) VALUES ('21', '0', 'Grupo', 'C', 1, 'S', 1)");
    // Company 1 now has mask, group and account, so only the company asked for makes this fail.
    // The one row counted afterwards is the group itself.
    EXPECT_EQ(ContaFuncionario(mapa, "Ana", 3), "");
    EXPECT_EQ(Linhas("SELECT count(*) FROM plano_conta"), "1");
}

TEST_F(PlanoContaTest, InserirCalculaODigitoQuandoVazio) {
    cMapPlanoConta mapa;
    auto conta = std::make_shared<cDPContaContabil>();
    conta->NumeroConta = "12345678";
    conta->ContaReduzida = "7";
    conta->Descricao = "Caixa";
    conta->CreditoDebito = "D";
    conta->TipoConta = "A";
    ASSERT_TRUE(Insere(mapa, conta, 2));
    // The computed digit is written back to the object as well as to the table.
    EXPECT_EQ(conta->Digito, "9");
    auto outra = std::make_shared<cDPContaContabil>();
    outra->NumeroConta = "12345679";
    outra->ContaReduzida = "8";
    outra->Digito = "X";  // a digit given is kept
    ASSERT_TRUE(Insere(mapa, outra, 2));
    // Fields left unset on the object, such as the master account, are stored as 0 and not as
    // Null.
    EXPECT_EQ(Linhas("SELECT conta, digito, conta_reduzida, balancete, conta_mestre, inativo, empresa FROM plano_conta "
                     "ORDER BY conta"),
              "12345678,9,7,0,0,0,2|12345679,X,8,0,0,0,2");
    // Despite the name this is not the number of rows, which is 2 here.
    EXPECT_EQ(mapa.BuscaQuantPlanoConta(), 8);
}

// The list is the logged company's: company 2's account under the same
// reduced number is neither listed nor taken for company 1's.
TEST_F(PlanoContaTest, ConsultaSemInativosEContaComCentrosDeCusto) {
    prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{1});
    // Accounts 1103 and 1109 share reduced code 12 in different companies, so finding "Cofre"
    // under key 12 proves the company filter. Account 1102 is the inactive one.
    Conta("(1, '1101', '1', 'Caixa', 'D', 10, 'A', 2, '0', 1), (2, '1102', '1', 'Banco', 'D', 11, 'A', 0, '1', 1), "
          "(3, '1103', '1', 'Cofre', 'D', 12, 'A', 0, '0', 1), (4, '1109', '1', 'Outra loja', 'D', 12, 'A', 0, '0', 2)");
    // The cost centre shares point to the account by its number, not by its key or reduced code.
    Db().Exec("INSERT INTO cadastro_centro_custo (codigo, descricao) VALUES (5, 'Loja'), (6, 'Escritório'); "
              "INSERT INTO tb_esquema_centro_custo (pk_esquema_centro_custo, fk_centro_custo, fk_conta_contabil, "
              "proporcao) VALUES (1, 5, '1101', 0.75), (2, 6, '1101', 0.25)");
    cMapPlanoConta mapa;
    struct Caso {
        bool inativos;
        const char* codigos;
    } casos[] = {{false, "10,12"}, {true, "10,11,12"}};
    for (const auto& c : casos) {
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->BuscaInativos = c.inativos;
        ASSERT_TRUE(mapa.ObtemDadosPlanoContas(dto));
        std::string r;
        // Positions start at 1. An integer Variant asks for a position and a string Variant for a
        // key, and both must lead to the same object; IDConta carries the reduced code, not
        // pk_codigo.
        for (int32_t i = 1; i <= dto->colecao()->Count(); ++i) {
            auto p = dto->colecao()->ItemAs<cDPPlanoConta>(rt::Variant(i));
            EXPECT_EQ(dto->colecao()->ItemAs<cDPPlanoConta>(rt::Variant(std::to_string(p->IDConta))), p);
            r += (r.empty() ? "" : ",") + std::to_string(p->IDConta);
        }
        EXPECT_EQ(r, c.codigos);
        EXPECT_EQ(dto->colecao()->ItemAs<cDPPlanoConta>(rt::Variant("12"))->Descricao, "Cofre");
    }
    // Naming an inactive account by its code does not bring it in: BuscaInativos still has to be
    // set, and an empty result returns false.
    auto inativa = std::make_shared<dtoTelasConsulta>();
    inativa->Codigo = "11";
    EXPECT_FALSE(mapa.ObtemDadosPlanoContas(inativa));

    // An empty number makes the reduced code the search key; further down, a reduced code of 0
    // leaves the search to the number.
    auto caixa = LeConta(mapa, "", 10);
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->NumeroConta, "1101");
    EXPECT_EQ(caixa->ContaReduzida, "10");
    EXPECT_EQ(caixa->ContaMestre, 2);
    ASSERT_EQ(caixa->EsquemaCC->Count(), 2);
    // Key "1" matches the row of tb_esquema_centro_custo, not the centre's code, which is 5.
    auto loja = caixa->EsquemaCC->ItemAs<cDPMovimentoCC>(rt::Variant("1"));
    EXPECT_EQ(loja->CentroCusto, 5);
    EXPECT_EQ(loja->DescricaoCentroCusto, "Loja");
    EXPECT_DOUBLE_EQ(loja->ValorMovimento, 0.75);
    EXPECT_EQ(LeConta(mapa, "1103", 0)->ContaReduzida, "12");
    EXPECT_EQ(LeConta(mapa, "1103", 0)->EsquemaCC->Count(), 0);
    EXPECT_EQ(LeConta(mapa, "9999", 0), nullptr);
    std::string cofre = "1103";
    EXPECT_EQ(mapa.ObterContaContabil(cofre)->ContaReduzida, "12");  // no reduced code given: by number
    EXPECT_EQ(Centro(mapa, 6)->Nome, "Escritório");
    // An unknown cost centre comes back as an object with code 0, whereas an unknown account comes
    // back as nullptr. Callers have to test the two differently.
    EXPECT_EQ(Centro(mapa, 7)->Codigo, 0);
}

TEST_F(PlanoContaTest, ContasPadraoEContaDeNovaPessoa) {
    Conta("(1, '1101', '1', 'Clientes', 'D', 10, 'A', 0, '0', 3), (2, '2101', '1', 'Fornecedores', 'C', 20, 'A', 0, "
          "'0', 3), (3, '2102', '1', 'Transportes', 'C', 30, 'A', 0, '0', 3)");
    // These columns hold reduced codes. Zero, Null and a code that matches no account are the
    // three ways a default account can be absent, and all three read as nullptr.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, conta_cliente, conta_fornecedor, conta_transportadora, "
              "conta_funcionario, conta_estoque) VALUES (3, 0, 20, 30, NULL, 99)");
    cMapPlanoConta mapa;
    auto padrao = mapa.ObterContasPadrao();
    ASSERT_NE(padrao, nullptr);
    EXPECT_EQ(padrao->ContaCliente, nullptr);
    ASSERT_NE(padrao->ContaFornecedor, nullptr);
    EXPECT_EQ(padrao->ContaFornecedor->NumeroConta, "2101");
    EXPECT_EQ(padrao->ContaTransportadora->Descricao, "Transportes");
    EXPECT_EQ(padrao->ContaFuncionario, nullptr);
    EXPECT_EQ(padrao->ContaEstoque, nullptr);  // a code of no account

    // Unlike ObterContasPadrao, this call answers a missing default with an empty object, never
    // nullptr in these cases, so the number is what tells whether an account was found.
    struct Caso {
        int32_t tipo;
        const char* conta;
    } casos[] = {{1, ""}, {2, "2101"}, {3, ""}, {4, "2102"}};
    for (const auto& c : casos) {
        auto tipo = static_cast<eTipoDefinicaoPessoa>(c.tipo);
        auto conta = mapa.ObterContaPadraoCadastroPessoa(tipo);
        ASSERT_NE(conta, nullptr) << c.tipo;
        EXPECT_EQ(conta->NumeroConta, c.conta) << c.tipo;
    }
}

TEST_F(PlanoContaTest, ContasDaBaixaFinanceira) {
    Conta("(1, '1101', '1', 'A', 'D', 10, 'A', 0, '0', 1), (2, '1102', '1', 'B', 'D', 11, 'A', 0, '0', 1), "
          "(3, '1103', '1', 'C', 'D', 12, 'A', 0, '0', 1), (4, '1104', '1', 'D', 'D', 13, 'A', 0, '0', 1)");
    // Despite their names, the conta_reduzida_ columns hold pk_codigo values. The accounts above
    // belong to company 1 and the parameters to company 3, so the match is by key alone. Code 9
    // has no account on purpose.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, conta_reduzida_contasreceber, conta_reduzida_juros_recebidos, "
              "conta_reduzida_descontos_concedidos, conta_reduzida_juros_pagos, conta_reduzida_descontos_recebidos, "
              "conta_reduzida_lancamento_credito) VALUES (3, 1, 2, 3, 3, 9, 4)");
    cMapPlanoConta mapa;
    // The -1 is a value no lookup here gives, so it shows whether the mapper wrote to the
    // variable.
    int32_t pk = -1, credito = -1;
    std::string juros, desconto;
    bool receber = true;
    ASSERT_TRUE(mapa.VerificaContasContabilFinanceiro(receber, pk, juros, desconto, credito));
    EXPECT_EQ(pk, 1);
    EXPECT_EQ(juros, "2");
    EXPECT_EQ(desconto, "3");
    EXPECT_EQ(credito, 4);
    EXPECT_EQ(caixas->Boxes().size(), 0u);

    pk = -1;
    caixas->ExpectMsgBox();
    // The flag chooses the pair of accounts: true reads interest received and discounts granted,
    // false reads interest paid and discounts obtained.
    receber = false;
    EXPECT_FALSE(mapa.VerificaContasContabilFinanceiro(receber, pk, juros, desconto, credito));
    EXPECT_EQ(caixas->LastBox().prompt, "Conta de descontos obtidos não definido nos parâmetros do sistema!");
    // The check stops at the missing discount account: interest, looked up earlier, is already
    // filled in, while the main account keeps its initial value. After a false return the outputs
    // may be partly written.
    EXPECT_EQ(pk, -1);
    EXPECT_EQ(juros, "3");
}

// Two companies in one database with the same reduced codes and accounts
// of their own: each reads its own parameters row and its own accounts; an
// account stored without a company serves both, after the company's own
// under the same code. Company 3's rows go in first, so a read that takes
// the first row it meets gives company 4 company 3's.
TEST_F(PlanoContaTest, CadaEmpresaLeAsSuasContas) {
    Conta("(1, '1101', '1', 'Clientes loja 3', 'D', 10, 'A', 0, '0', 3), "
          "(2, '2101', '1', 'Fornecedores loja 3', 'C', 20, 'A', 0, '0', 3), "
          "(3, '3101', '1', 'Fretes', 'C', 30, 'A', 0, '0', NULL), "
          "(4, '1191', '1', 'Clientes loja 4', 'D', 10, 'A', 0, '0', 4), "
          "(5, '2191', '1', 'Fornecedores loja 4', 'C', 21, 'A', 0, '0', 4), "
          "(6, '3191', '1', 'Fretes loja 4', 'C', 30, 'A', 0, '0', 4)");
    // The first three values of each row are reduced codes, which can repeat between companies;
    // the last four are pk_codigo values, which cannot. Code 10 therefore needs the company to be
    // resolved, while 1 and 4 do not.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, conta_cliente, conta_fornecedor, conta_transportadora, "
              "conta_reduzida_contasreceber, conta_reduzida_juros_recebidos, conta_reduzida_descontos_concedidos, "
              "conta_reduzida_lancamento_credito) VALUES (3, 10, 20, 30, 1, 2, 3, 1), (4, 10, 21, 30, 4, 5, 6, 4)");
    // Code 30 covers the account without a company: company 3 has none of its own and gets the
    // shared 3101, company 4 has 3191 and gets that one first, and company 5 gets 3101 although it
    // has no accounts.
    struct Caso {
        int32_t empresa;
        const char* reduzida10;  // "" for no account
        const char* reduzida30;
        const char* cliente;  // the default accounts its parameters name
        const char* fornecedor;
        const char* transportadora;
        int32_t receber;  // pk_codigo of the settlement accounts, 0 for none
        const char* juros;
        const char* desconto;
    } casos[] = {
        {3, "1101", "3101", "1101", "2101", "3101", 1, "2", "3"},
        {4, "1191", "3191", "1191", "2191", "3191", 4, "5", "6"},
        {5, "", "3101", "", "", "", 0, "", ""},  // no parameters row, no account of its own
    };
    // Turns a missing account into "", so nullptr and an empty object compare alike with the table
    // of cases.
    auto numero = [](const std::shared_ptr<cDPContaContabil>& c) { return c ? c->NumeroConta : std::string(); };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, c.empresa);
        // Built after the logged company is set and anew for each case, so nothing read for one
        // company can serve the next.
        cMapPlanoConta mapa;
        EXPECT_EQ(numero(LeConta(mapa, "", 10)), c.reduzida10);
        EXPECT_EQ(numero(LeConta(mapa, "", 30)), c.reduzida30);

        auto padrao = mapa.ObterContasPadrao();
        // Even without a parameters row the object itself exists; only the accounts inside it are
        // missing.
        ASSERT_NE(padrao, nullptr);
        EXPECT_EQ(numero(padrao->ContaCliente), c.cliente);
        EXPECT_EQ(numero(padrao->ContaFornecedor), c.fornecedor);
        EXPECT_EQ(numero(padrao->ContaTransportadora), c.transportadora);
        const std::pair<int32_t, const char*> pessoas[] = {{1, c.cliente}, {2, c.fornecedor}, {4, c.transportadora}};
        for (const auto& [codigo, conta] : pessoas) {
            auto tipo = static_cast<eTipoDefinicaoPessoa>(codigo);
            EXPECT_EQ(numero(mapa.ObterContaPadraoCadastroPessoa(tipo)), conta) << codigo;
        }

        int32_t pk = 0, credito = 0;
        std::string juros, desconto;
        bool receber = true;
        // Company 5 has no settlement accounts, so the check warns and returns false; the outputs
        // stay at 0 and empty.
        if (c.receber == 0) caixas->ExpectMsgBox();
        EXPECT_EQ(mapa.VerificaContasContabilFinanceiro(receber, pk, juros, desconto, credito), c.receber != 0);
        EXPECT_EQ(pk, c.receber);
        EXPECT_EQ(juros, c.juros);
        EXPECT_EQ(desconto, c.desconto);
        // Both parameter rows name the same account for receivables and for credit entries, so one
        // expected value serves the two outputs.
        EXPECT_EQ(credito, c.receber);
    }
}

TEST_F(PlanoContaTest, CriadoPeloProgIdRespondePelaInterface) {
    // The tests above name the class in code; this one asks for it by its text name, which
    // exercises the registration and the access through cIMapPlanoContas.
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapPlanoContas>("Jarnel.cMapPlanoConta"));
}

}  // namespace
