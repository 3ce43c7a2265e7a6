// The quick person registration over the real person, account and company
// mappers. The person mapper is wrapped so that the test sees the role
// object the controller prepared, then saves it for real.
#include "CadastrosMenoresTest.h"

#include <controllers/cadastros/cCtrlCadastroPessoa.h>

#include <domain/interfaces/cIMapPessoa.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/resultados/cDPRetorno.h>

namespace {

// Follows a quick registration from the bare person the caller gives to the row in the role's
// table. The controller builds a client, supplier, employee or carrier around the person, fills in
// placeholders, city and account, and passes it to the mapper. This wrapper keeps that object for
// inspection and then forwards the call, or returns a blank person when told to fail. The fixture
// puts it in place of the registered mapper, and Preparado reads the person and account back from
// whichever role was built.
class PessoaGravada : public cIMapPessoa {
public:
    explicit PessoaGravada(std::shared_ptr<cIMapPessoa> real) : real_(std::move(real)) {}
    rt::ObjectPtr cadastro;
    bool naoGrava = false;
    std::shared_ptr<cDPPessoa> SalvarCadastroPessoaSimplificado(rt::ObjectPtr& DPCadastro) override {
        cadastro = DPCadastro;
        // A blank person stands for a save that wrote nothing; the real mapper is not called in
        // that case, so the tables stay untouched.
        return naoGrava ? std::make_shared<cDPPessoa>() : real_->SalvarCadastroPessoaSimplificado(DPCadastro);
    }

private:
    std::shared_ptr<cIMapPessoa> real_;
};

class CadastroPessoaTest : public CadastrosMenoresTest {
protected:
    void SetUp() override {
        CadastrosMenoresTest::SetUp();
        // The default accounts are stored as reduced codes and have to be resolved through
        // plano_conta: 11 leads to 1120001, 21 to 2110001 and 41 to 2130001. Company 3 also
        // supplies the city, code 10.
        Db().Exec(
            "DELETE FROM cliente; DELETE FROM fornecedor; DELETE FROM funcionario; DELETE FROM transportadora; "
            "DELETE FROM empresas; DELETE FROM cadastro_cidades; DELETE FROM plano_conta; "
            "DELETE FROM dados_impressora; DELETE FROM log_senhas; "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (10, 'CURITIBA', 'PR'); "
            "INSERT INTO empresas (codigo, nome, cod_cidade) VALUES (3, 'LOJA TESTE LTDA', 10); "
            "INSERT INTO plano_conta (conta, nome, conta_reduzida) VALUES ('1120001', 'CLIENTES', 11), "
            "('2110001', 'FORNECEDORES', 21), ('2130001', 'FRETES', 41); "
            "INSERT INTO dados_impressora (fk_empresa, conta_cliente, conta_fornecedor, conta_transportadora) "
            "VALUES (3, 11, 21, 41)");
        // The real mapper must be created before the wrapper is registered under the same name;
        // afterwards this call would return the wrapper itself.
        auto real = com::CreateObjectAs<cIMapPessoa>("Jarnel.cMapPessoa");
        mapa = std::make_shared<PessoaGravada>(real);
        // Held by pointer because the registration can only be made here, after the real mapper
        // was obtained, and must be dropped at a chosen moment.
        registroMapa = std::make_unique<com::ScopedClassRegistration>("Jarnel.cMapPessoa",
                                                                      [m = mapa] { return rt::ObjectPtr(m); });
    }
    void TearDown() override {
        // The substitute is withdrawn before the base fixture is taken down, rather than later
        // when the members are destroyed.
        registroMapa.reset();
        CadastrosMenoresTest::TearDown();
    }
    static std::shared_ptr<cDPPessoa> Pessoa(eTipoDefinicaoPessoa tipo) {
        auto p = std::make_shared<cDPPessoa>();
        p->RazaoSocial = "JOAO DA SILVA";
        p->TipoDefPessoa = tipo;
        // The address is given on purpose: the role tests expect the prepared person to come out
        // without it.
        p->Email = "joao@exemplo.com.br";
        return p;
    }
    // The person and the account of the role object the controller prepared.
    std::pair<std::shared_ptr<cDPPessoa>, std::string> Preparado() const {
        // The type of the recorded object shows which role the controller chose. An employee has
        // no account, so "-" is returned to match the expected value in CasoPapel; with nothing
        // recorded the person is null.
        if (auto c = std::dynamic_pointer_cast<cDPCliente>(mapa->cadastro)) return {c->DPPessoa(), c->ContaContabil};
        if (auto f = std::dynamic_pointer_cast<cDPfornecedor>(mapa->cadastro)) return {f->DPPessoa(), f->ContaContabil};
        if (auto e = std::dynamic_pointer_cast<cDPFuncionario>(mapa->cadastro)) return {e->DPPessoa(), "-"};
        if (auto t = std::dynamic_pointer_cast<cDPTransportadora>(mapa->cadastro))
            return {t->DPPessoa(), t->ContaContabil};
        return {nullptr, ""};
    }

    std::shared_ptr<PessoaGravada> mapa;
    std::unique_ptr<com::ScopedClassRegistration> registroMapa;
    cCtrlCadastroPessoa ctrl;
};

// One row per role: what goes in, the table where the row must land, and the document and account
// expected on the prepared object.
struct CasoPapel {
    eTipoDefinicaoPessoa tipo;
    const char* tabela;
    const char* cnpj;
    const char* conta;  // "-": the role has no account
};

class PapelRapido : public CadastroPessoaTest, public ::testing::WithParamInterface<CasoPapel> {};

// Runs once per role and checks three places in turn: the result, the object handed to the mapper,
// and the row in the role's own table.
TEST_P(PapelRapido, EveryRoleGetsThePlaceholdersTheCityAndItsAccount) {
    const auto& caso = GetParam();
    auto pessoa = Pessoa(caso.tipo);

    auto r = ctrl.SalvarCadastroPessoa(pessoa, true);

    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado);
    EXPECT_GT(r->CodigoRegistro, 0);
    // The new code is also written into the person, so the caller can use it without reading the
    // result.
    EXPECT_EQ(pessoa->CodigoDefVinculado, r->CodigoRegistro);
    auto [preparada, conta] = Preparado();
    ASSERT_TRUE(preparada);
    EXPECT_EQ(preparada->RazaoSocial, "JOAO DA SILVA");
    EXPECT_EQ(preparada->TipoDefPessoa, caso.tipo);
    EXPECT_EQ(preparada->Endereco, "SEM ENDERECO");
    EXPECT_EQ(preparada->Bairro, "SEM BAIRRO");
    cDPPessoa esperada;  // the document as the data object reads it back, formatted
    esperada.CNPJ(caso.cnpj);
    EXPECT_EQ(preparada->CNPJ(), esperada.CNPJ());
    EXPECT_EQ(preparada->Email, "");
    // The caller gave no city; 10 is the city of company 3, taken with its name from the city
    // table.
    EXPECT_EQ(preparada->DPCidade()->Codigo, 10);
    EXPECT_EQ(preparada->DPCidade()->Descricao, "CURITIBA");
    EXPECT_EQ(conta, caso.conta);
    EXPECT_EQ(Valor(std::string("SELECT count(*) FROM ") + caso.tabela +
                    " WHERE codigo = " + std::to_string(r->CodigoRegistro)),
              "1");
    EXPECT_TRUE(caixas->Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Papeis, PapelRapido,
    ::testing::Values(CasoPapel{eTipoDefinicaoPessoa::Cliente, "cliente", "99999999999", "1120001"},
                      CasoPapel{eTipoDefinicaoPessoa::Fornecedor, "fornecedor", "", "2110001"},
                      CasoPapel{eTipoDefinicaoPessoa::Funcionario, "funcionario", "", "-"},
                      CasoPapel{eTipoDefinicaoPessoa::Transportadora, "transportadora", "", "2130001"}));

TEST_F(CadastroPessoaTest, TheClientRoleAndASavedSupplierReplacingTheCallersObject) {
    auto cliente = Pessoa(eTipoDefinicaoPessoa::Cliente);
    ASSERT_TRUE(ctrl.SalvarCadastroPessoa(cliente, true)->Resultado);
    auto c = std::dynamic_pointer_cast<cDPCliente>(mapa->cadastro);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Grupo, "0");
    EXPECT_EQ(c->TipoCliente, 1);
    EXPECT_EQ(Linhas("SELECT cgc, conta_contabil, cidade FROM cliente"), "99999999999,1120001,CURITIBA");

    auto fornecedor = Pessoa(eTipoDefinicaoPessoa::Fornecedor);
    // The controller takes the pointer by reference and may replace it, so the original object is
    // kept here for comparison.
    const auto dado = fornecedor;
    auto r = ctrl.SalvarCadastroPessoa(fornecedor, true);
    ASSERT_TRUE(r->Resultado);
    auto f = std::dynamic_pointer_cast<cDPfornecedor>(mapa->cadastro);
    ASSERT_TRUE(f);
    // The caller's pointer now leads to the person inside the supplier, and the checks below
    // confirm that both this person and the original carry the new code.
    EXPECT_EQ(fornecedor, f->DPPessoa());
    EXPECT_EQ(fornecedor->CodigoDefVinculado, f->Codigo);
    EXPECT_EQ(dado->CodigoDefVinculado, r->CodigoRegistro);
}

// A second store in the same database names the same reduced codes, one of
// them an account of its own, and no carriers' account: a client recorded
// there takes that store's account, a supplier the shared one, a carrier is
// refused (not given the first store's); the first store keeps its own.
TEST_F(CadastroPessoaTest, EachStoreTakesTheDefaultAccountOfItsOwnChart) {
    // Reduced code 11 now names two accounts, one of them belonging to store 4, while 21 still
    // exists only in the shared chart. The store's settings leave the carriers' account out.
    Db().Exec("INSERT INTO empresas (codigo, nome, cod_cidade) VALUES (4, 'FILIAL LTDA', 10); "
              "INSERT INTO plano_conta (conta, nome, conta_reduzida, empresa) VALUES ('1129999', 'CLIENTES FILIAL', 11, 4); "
              "INSERT INTO dados_impressora (fk_empresa, conta_cliente, conta_fornecedor) VALUES (4, 11, 21)");
    const struct {
        int32_t empresa;
        eTipoDefinicaoPessoa tipo;
        const char* conta;  // nullptr: refused
    } casos[] = {{4, eTipoDefinicaoPessoa::Cliente, "1129999"},
                 {4, eTipoDefinicaoPessoa::Fornecedor, "2110001"},
                 {4, eTipoDefinicaoPessoa::Transportadora, nullptr},
                 {3, eTipoDefinicaoPessoa::Cliente, "1120001"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.empresa) + "/" + std::to_string(static_cast<int>(c.tipo)));
        // The logged-in company decides which settings and chart apply; the last case goes back to
        // store 3 after store 4 was used.
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, c.empresa);
        auto pessoa = Pessoa(c.tipo);
        auto r = ctrl.SalvarCadastroPessoa(pessoa, true);
        ASSERT_TRUE(r);
        if (!c.conta) {
            EXPECT_FALSE(r->Resultado);
            EXPECT_EQ(r->Mensagem, "Informe a Conta Contábil de Transportadoras - Verifique suas Configurações!");
            // Nothing was prepared for the refused carrier, so Preparado would still show the
            // supplier from the case before.
            continue;
        }
        ASSERT_TRUE(r->Resultado) << r->Mensagem;
        EXPECT_EQ(Preparado().second, c.conta);
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM transportadora"), "0");
}

TEST_F(CadastroPessoaTest, WithoutADefaultAccountOrCompanyTheSaveGoesOnEmpty) {
    // Removes both sources of defaults that SetUp provided. With no settings row at all, the
    // client is saved with an empty account and city code 0, in contrast to store 4, whose row
    // lacks the carriers' account and leads to a refusal.
    Db().Exec("DELETE FROM dados_impressora; DELETE FROM empresas");
    auto pessoa = Pessoa(eTipoDefinicaoPessoa::Cliente);
    auto r = ctrl.SalvarCadastroPessoa(pessoa, true);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado);
    auto [preparada, conta] = Preparado();
    EXPECT_EQ(conta, "");
    EXPECT_EQ(preparada->DPCidade()->Codigo, 0);
    EXPECT_EQ(preparada->DPCidade()->Descricao, "");
    EXPECT_EQ(Valor("SELECT conta_contabil FROM cliente"), "");
}

TEST_F(CadastroPessoaTest, NothingSavedIsNoSuccess) {
    // The first two cases are turned away by the person type, the third by a mapper that saves
    // nothing. Each has its own message in the result, and no box is opened.
    struct Caso {
        eTipoDefinicaoPessoa tipo;
        bool naoGrava;
        const char* mensagem;
    } casos[] = {
        {eTipoDefinicaoPessoa::Outros, false, "O cadastro rápido não atende pessoas do tipo outros!"},
        {eTipoDefinicaoPessoa::NaoDefinida, false, "O cadastro rápido não atende pessoas do tipo não definido!"},
        {eTipoDefinicaoPessoa::Fornecedor, true, "Não foi possível salvar o cadastro rápido do tipo fornecedor!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        mapa->naoGrava = c.naoGrava;
        // Forgets the object from the earlier case, since the check on whether the mapper was
        // reached relies on it.
        mapa->cadastro = nullptr;
        auto pessoa = Pessoa(c.tipo);
        const auto dada = pessoa;
        auto r = ctrl.SalvarCadastroPessoa(pessoa, true);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Resultado);
        EXPECT_EQ(r->CodigoRegistro, 0);
        EXPECT_EQ(r->Mensagem, c.mensagem);
        // After a failure the caller still holds the object it passed in; the replacement seen
        // with a saved supplier does not happen.
        EXPECT_EQ(pessoa, dada);
        // Only the supplier case gets as far as the mapper; the unsupported types stop earlier.
        EXPECT_EQ(mapa->cadastro != nullptr, c.naoGrava);
    }
    EXPECT_EQ(Db().CountRows("fornecedor"), 0);
    EXPECT_EQ(Db().CountRows("cliente"), 0);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(CadastroPessoaTest, TheQuickScreenIsOpenedThroughTheDisplay) {
    auto pessoa = Pessoa(eTipoDefinicaoPessoa::Cliente);
    ctrl.AbrirTelaCadastro(pessoa);
    // The display in the fixture records the person it was asked to show, and it has to be the
    // caller's own object.
    EXPECT_EQ(display->pessoaRapida, pessoa);
}

}  // namespace
