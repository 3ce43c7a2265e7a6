/*
 * Checks the person mapper for employees, suppliers, carriers and manufacturers: lists through a
 * dtoTelasConsulta, one object filled by its code, the next free code and the search-field lists.
 * The cases store their rows, some pointing at cities that are not registered, because the roles
 * differ in whether such a row is still found. They also fix how Nulls read, which varies by
 * column, and that a fill that finds nothing leaves the caller's object in place. Refused texts
 * must end in an error report and an empty answer.
 */
#include "MapeadoresPessoaFixture.h"

#include <mappers/pessoas/cMapPessoa.h>

#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <core/cDPMetaDados.h>

#include <testsupport/TwoStores.h>

namespace {

class PessoaTest : public MapeadoresPessoaTest {
protected:
    void SetUp() override {
        MapeadoresPessoaTest::SetUp();
        // Only cities 10 and 20 exist. The codes 99, 77 and 55 used in the cases below are
        // unregistered on purpose.
        Db().Exec("INSERT INTO cadastro_cidades (codigo, cidade, estado, cep) VALUES "
                  "(10, 'Maringá', 'PR', '87000000'), (20, 'Londrina', 'PR', '86000000')");
    }
    // Builds the query of a lookup screen. As used here, an empty code lists every match, user 0
    // sets no limit by user, and inactive rows stay out unless asked for.
    static std::shared_ptr<dtoTelasConsulta> Consulta(const std::string& codigo = {}, bool inativos = false,
                                                      int16_t usuario = 0) {
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Codigo = codigo;
        dto->BuscaInativos = inativos;
        dto->Usuario = usuario;
        return dto;
    }
};

TEST_F(PessoaTest, FuncionariosPorUsuarioCategoriaEAtivos) {
    // Each employee differs from Ana in one respect that matters to the filters: Bia is inactive,
    // Caio belongs to user 8, Davi is of category T and Edu's city is not registered.
    Db().Exec("INSERT INTO funcionario (codigo, nome, relacao, categoria, inativo, codigo_cidade, cargo) VALUES "
              "(1, 'Ana', 7, 'V', 0, 10, 'Vendedora'), (2, 'Bia', 7, 'V', 1, 10, ''), (3, 'Caio', 8, 'V', 0, 10, ''), "
              "(4, 'Davi', 7, 'T', 0, 10, ''), (5, 'Edu', 7, 'V', 0, 99, '')");
    cMapPessoa mapa;
    // The filters add up: user 7 with category V gives 1 and 5, adding T brings in 4, and asking
    // for inactive ones brings in 2. User 0 with an empty list leaves only the inactive filter,
    // hence 1,3,4,5. Spaces inside the list are accepted.
    struct Caso {
        int16_t usuario;
        const char* categorias;
        bool inativos;
        const char* codigos;
    } casos[] = {
        {7, "('V')", false, "1,5"},
        {7, "('V','T')", false, "1,4,5"},
        {7, "('V')", true, "1,2,5"},
        {0, "", false, "1,3,4,5"},
        {0, " ( 'T' ) ", false, "4"},
    };
    for (const auto& c : casos) {
        auto dto = Consulta({}, c.inativos, c.usuario);
        // When nothing is found the collection is not read, and the result counts as an empty
        // text.
        const bool achou = mapa.ObtemDadosFuncionario(dto, c.categorias);
        EXPECT_EQ(achou ? Codigos<cDPFuncionario>(dto->colecao()) : "", c.codigos) << c.categorias << c.usuario;
    }
    // The employee whose city is not registered is found with the city read
    // through the Null rule: the text "0".
    auto dto = Consulta("5");
    ASSERT_TRUE(mapa.ObtemDadosFuncionario(dto));
    auto edu = dto->colecao()->ItemAs<cDPFuncionario>(rt::Variant("5"));
    EXPECT_EQ(edu->DPPessoa()->DPCidade()->Descricao, "0");
    // The city code is the employee's own column, so it survives although no city row matches it.
    EXPECT_EQ(edu->DPPessoa()->DPCidade()->Codigo, 99);
    EXPECT_EQ(edu->DPPessoa()->Email, "0");
    EXPECT_EQ(edu->IDUsuario, 7);
}

// The categories have to be a bracketed list of quoted values. A condition after the bracket,
// missing brackets, quotes inside a value and unquoted words are each refused with a report and
// False, and the table is still there afterwards.
TEST_F(PessoaTest, ListaDeCategoriasQueNaoEListaERecusada) {
    Db().Exec("INSERT INTO funcionario (codigo, nome, categoria, inativo) VALUES (1, 'Ana', 'V', 0)");
    cMapPessoa mapa;
    for (const char* lista : {"('V') OR 1=1", "'V'", "('V'' OR ''1''=''1')", "(V; DROP TABLE funcionario)"}) {
        // The refusal reaches the user as the error report, an input box, which has to be scripted
        // anew for each turn of the loop.
        caixas->ExpectInputBox("");
        auto dto = Consulta();
        EXPECT_FALSE(mapa.ObtemDadosFuncionario(dto, lista)) << lista;
        EXPECT_EQ(caixas->LastBox().title, "Suporte Técnico");
    }
    EXPECT_EQ(Linhas("SELECT count(*) FROM funcionario"), "1");
}

// The fill takes the code from the object it is given and answers with the employee's person,
// city, discounts and login flag.
TEST_F(PessoaTest, FuncionarioLidoPorInteiro) {
    Db().Exec("INSERT INTO funcionario (codigo, nome, codigo_cidade, endereco, cep, telefone, bairro, email, cargo, "
              "relacao, comissao_varejo, desc_atacado, desc_varejo, desconto_somente_logado, inativo) VALUES "
              "(3, 'Ana Souza', 20, 'Rua A, 1', '86000000', '4433221100', 'Centro', 'ana@loja.com', 'Gerente', 2, "
              "1.5, 2.25, 3.125, true, 0), (4, 'Velho', 20, '', '', '', '', '', '', 0, 0, 0, 0, false, 1)");
    cMapPessoa mapa;
    auto f = std::make_shared<cDPFuncionario>();
    f->Codigo = 3;
    ASSERT_TRUE(mapa.PreencheDPFuncionario(f));
    auto p = f->DPPessoa();
    EXPECT_EQ(p->RazaoSocial, "Ana Souza");
    // The table has a single name column for the employee, which fills both RazaoSocial and
    // NomeFantasia.
    EXPECT_EQ(p->NomeFantasia, "Ana Souza");
    EXPECT_EQ(p->Codigo, 3);
    EXPECT_EQ(p->DPCidade()->Descricao, "Londrina");
    EXPECT_EQ(p->DPCidade()->Estado, "PR");
    EXPECT_EQ(p->Endereco, "Rua A, 1");
    EXPECT_EQ(p->Bairro, "Centro");
    EXPECT_EQ(p->Email, "ana@loja.com");
    EXPECT_EQ(f->Cargo, "Gerente");
    EXPECT_EQ(f->IDUsuario, 2);
    // 1.5, 2.25 and 3.125 are exact in binary, so the amounts can be compared for equality without
    // a tolerance.
    EXPECT_EQ(f->ComissaoVarejo, rt::Currency::FromDouble(1.5));
    EXPECT_EQ(f->DescontoAtacado, rt::Currency::FromDouble(2.25));
    EXPECT_EQ(f->DescontoVarejo, rt::Currency::FromDouble(3.125));
    EXPECT_TRUE(f->DescSomenteLogado);

    // An inactive employee is never filled; the caller's object stays.
    auto velho = std::make_shared<cDPFuncionario>();
    velho->Codigo = 4;
    // A second pointer to the same object: the method may replace the pointer it is given, and
    // comparing the two shows that it did not.
    auto antes = velho;
    EXPECT_FALSE(mapa.PreencheDPFuncionario(velho));
    EXPECT_EQ(velho, antes);
}

// Unlike an employee, a supplier whose city is not registered is left out of the lookup
// altogether. The case also fixes the reading of Nulls column by column and the fill of an
// inactive supplier.
TEST_F(PessoaTest, FornecedorSemCidadeNaoEAchadoENulosLidosComoAParteDiz) {
    // The supplier's own cidade column comes first in the row and is the
    // one read.
    Db().Exec("INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, codigo_cidade, cidade, cgc, contatos, "
              "observacoes, email, conta_contabil, prazo_entrega, inativo) VALUES "
              "(1, 'Móveis Ltda', 'Móveis', 10, 'Maringá', '12345678000190', 'Rui', NULL, NULL, NULL, NULL, 0), "
              "(2, 'Sem Cidade', 'SC', 77, 'X', '', '', '', '', '', 5, 0), "
              "(3, 'Inativo SA', 'Ina', 20, 'Londrina', '', '', 'obs', 'a@b.c', '2.1.1', 12, 1)");
    cMapPessoa mapa;
    auto dto = Consulta();
    ASSERT_TRUE(mapa.ObtemDadosFornecedor(dto));
    EXPECT_EQ(Codigos<cDPfornecedor>(dto->colecao()), "1");
    auto f = dto->colecao()->ItemAs<cDPfornecedor>(rt::Variant("1"));
    // Null does not read alike everywhere: observacoes becomes an empty text, email and the ledger
    // account become "0", and the delivery term becomes 0. Code that tests these fields for
    // emptiness has to know which is which.
    EXPECT_EQ(f->DPPessoa()->Observacoes, "");
    EXPECT_EQ(f->DPPessoa()->Email, "0");
    EXPECT_EQ(f->ContaContabil, "0");
    EXPECT_EQ(f->PrazoEntrega, 0);
    EXPECT_EQ(f->DPPessoa()->Contato, "Rui");
    EXPECT_EQ(f->DPPessoa()->DPCidade()->Descricao, "Maringá");
    EXPECT_EQ(f->DPPessoa()->DPCidade()->Estado, "PR");

    // Inactive suppliers are included here, so the unregistered city 77 is the only thing that
    // keeps supplier 2 out.
    auto semCidade = Consulta("2", true);
    EXPECT_FALSE(mapa.ObtemDadosFornecedor(semCidade));  // not even by code

    auto inativo = std::make_shared<cDPfornecedor>();
    inativo->Codigo = 3;
    auto antes = inativo;
    EXPECT_FALSE(mapa.PreencheDPFornecedor(inativo, false));
    EXPECT_EQ(inativo, antes);
    ASSERT_TRUE(mapa.PreencheDPFornecedor(inativo, true));
    // A successful fill puts a new object into the caller's pointer. Other pointers to the old
    // object, such as antes, do not see the data.
    EXPECT_NE(inativo, antes);
    EXPECT_EQ(inativo->PrazoEntrega, 12);
    EXPECT_EQ(inativo->ContaContabil, "2.1.1");
    EXPECT_EQ(inativo->DPPessoa()->Email, "a@b.c");
}

// The document shown is the CNPJ when there is one and the CPF otherwise. Carrier 1 has an empty
// cgc, so its CPF 12345678901 comes out as 123.456.789-01; carrier 2 has both, and its cgc wins as
// 12.345.678/0001-90.
TEST_F(PessoaTest, TransportadoraComCpfQuandoNaoHaCnpj) {
    Db().Exec("INSERT INTO transportadora (codigo, nome, fantasia, codigo_cidade, uf, cep, cgc, cpf, e_mail, "
              "conta_contabil, antt, inativo) VALUES "
              "(1, 'Leva Tudo', 'LT', 10, 'SC', '87000000', '', '12345678901', NULL, NULL, 'A1', 0), "
              "(2, 'Frete SA', 'FS', 20, 'PR', '', '12345678000190', '98765432100', 'f@s.com', '3.3', '', 0)");
    cMapPessoa mapa;
    struct Caso {
        int32_t codigo;
        const char* documento;
        const char* estado;
        // The "0" expected for carrier 1 in this field and the next is how its Null e_mail and
        // Null conta_contabil are read.
        const char* email;
        const char* conta;
    } casos[] = {{1, "123.456.789-01", "SC", "0", "0"}, {2, "12.345.678/0001-90", "PR", "f@s.com", "3.3"}};
    for (const auto& c : casos) {
        auto t = std::make_shared<cDPTransportadora>();
        t->Codigo = c.codigo;
        ASSERT_TRUE(mapa.PreencheDPTransportadora(t)) << c.codigo;
        EXPECT_EQ(t->DPPessoa()->CNPJ(), c.documento);
        EXPECT_EQ(t->DPPessoa()->DPCidade()->Estado, c.estado);  // uf of the carrier, not of the city
        EXPECT_EQ(t->DPPessoa()->Email, c.email);
        EXPECT_EQ(t->ContaContabil, c.conta);
    }
}

// The logged store's manufacturers: store 4 numbers its own from the same
// codes.
TEST_F(PessoaTest, FabricantesInativosIncluidos) {
    Db().Exec("INSERT INTO cadastro_fabricante (empresa, codigo, nome_fabricante, codigo_cidade, telefone, inativo) "
              "VALUES (3, 1, 'Tok', 10, '', 1), (3, 2, 'Fora', 55, '', 0), (3, 3, 'Lar', 20, '', 0)");
    // Store 4 gets the same codes with another name and city, so a read that forgot the store
    // would show "Outra" or Londrina.
    testsupport::CopyStoreRows(Db(), "cadastro_fabricante", 3, 4);
    Db().Exec("UPDATE cadastro_fabricante SET nome_fabricante = 'Outra', codigo_cidade = 20 WHERE empresa = 4");
    cMapPessoa mapa;
    auto dto = Consulta();
    ASSERT_TRUE(mapa.ObtemDadosFabricante(dto));
    // Manufacturer 1 is inactive and still listed, while 2 drops out because its city 55 is not
    // registered.
    EXPECT_EQ(Codigos<cDPFabricante>(dto->colecao()), "1,3");
    auto f = dto->colecao()->ItemAs<cDPFabricante>(rt::Variant("1"));
    EXPECT_EQ(f->DPPessoa()->NomeFantasia, "Tok");
    EXPECT_EQ(f->DPPessoa()->DPCidade()->Descricao, "Maringá");
    EXPECT_EQ(f->DPPessoa()->DPCidade()->Estado, "PR");
    // By code, one after the other on the same mapper.
    for (auto [codigo, nome] : {std::pair{1, "Tok"}, std::pair{3, "Lar"}}) {
        auto fabricante = std::make_shared<cDPFabricante>();
        fabricante->Codigo = codigo;
        ASSERT_TRUE(mapa.PreencheDPFabricante(fabricante, true)) << codigo;
        EXPECT_EQ(fabricante->DPPessoa()->RazaoSocial, nome);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The next code is the highest plus one and does not fill gaps: 4 and 9 give 10, and an empty
// table gives 1. A text that is not a plain table name is refused with a report, and 0 then stands
// for no code.
TEST_F(PessoaTest, ProximoCodigoDePessoa) {
    Db().Exec("INSERT INTO fornecedor (codigo, razao_social) VALUES (4, 'x'), (9, 'y')");
    cMapPessoa mapa;
    EXPECT_EQ(mapa.ObterNovoCodigoPessoa("transportadora"), 1);
    EXPECT_EQ(mapa.ObterNovoCodigoPessoa("fornecedor"), 10);
    caixas->ExpectInputBox("");
    EXPECT_EQ(mapa.ObterNovoCodigoPessoa("fornecedor; DROP TABLE fornecedor"), 0);
}

// The labels a lookup screen offers, each with the column it searches. The columns carry table
// aliases such as FU or CC, so a list only fits a query that uses the same aliases.
TEST_F(PessoaTest, ListasDeCamposDePesquisa) {
    cMapPessoa mapa;
    // A pointer to the member function lets one loop run the four lists, whose signatures are the
    // same.
    struct Caso {
        void (cMapPessoa::*lista)(std::shared_ptr<cColecaoMetaDados>&, cIMapPessoa::MetaDados&);
        const char* rotulos;
    } casos[] = {
        {&cMapPessoa::PreencheComboPesquisaFuncionario, "Descrição=FU.nome|Código=FU.codigo|Cargo=FU.cargo|Cidade=CC.cidade"},
        {&cMapPessoa::PreencheComboPesquisaFornecedor,
         "Descrição=FO.razao_social|Nome Fantasia=FO.nome_fantasia|Código=FO.codigo|Cidade=CC.cidade"},
        {&cMapPessoa::PreencheComboPesquisaTransportadora, "Nome=TP.nome|Nome Fantasia=TP.fantasia|Código=TP.codigo"},
        {&cMapPessoa::PreencheComboPesquisaFabricante, "Nome Fabricante=FA.nome_fabricante|Código=FA.codigo"},
    };
    for (const auto& c : casos) {
        // The collection is handed over as a null pointer and not looked at afterwards; only the
        // vector of fields is compared, order included.
        std::shared_ptr<cColecaoMetaDados> colecao;
        cIMapPessoa::MetaDados campos;
        (mapa.*c.lista)(colecao, campos);
        std::string r;
        for (auto& m : campos) r += (r.empty() ? "" : "|") + m->ValorVisao + "=" + m->ValorPersistencia;
        EXPECT_EQ(r, c.rotulos);
    }
}

// A mapper takes one level when it is created and gives it back when it is destroyed; the inner
// block ends its life before the last check. A level left behind would carry over into whatever
// uses the connection next.
TEST_F(PessoaTest, CriarELiberarDeixaONivelComoEstava) {
    const auto antes = Nivel();
    {
        cMapPessoa mapa;
        EXPECT_EQ(Nivel(), antes + 1);
    }
    EXPECT_EQ(Nivel(), antes);
}

}  // namespace
