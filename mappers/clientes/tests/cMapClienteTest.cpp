/*
 * Runs cMapCliente against the test database: each test inserts its rows with plain SQL, calls the
 * mapper and checks its answer, the rows left behind or both. ClienteTest empties the tables used
 * and builds the mapper on first use, and ListagemClientesTest adds clients with custom groups for
 * the listing. Helpers flatten collections into short texts such as "2,4", so one comparison
 * covers keys, count and content. A box the mapper will show has to be announced on caixas before
 * the call that raises it.
 */
#include <mappers/testing/MapeadoresTest.h>

#include <mappers/clientes/cMapCliente.h>

#include <domain/financeiro/cDPTituloCredito.h>
#include <domain/listagens/dtoTelaFaturamentoCliente.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPEmail.h>
#include <domain/pessoas/cDPParametrosAdicionaisCliente.h>
#include <domain/relatorios/dtoRelatorioPessoa.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>
#include <rt/Date.h>

#include <testsupport/TwoStores.h>

#include <algorithm>
#include <vector>

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// Base of the client tests; it owns one mapper for each test and offers lookups that answer plain
// text.
class ClienteTest : public MapeadoresTest {
protected:
    // The base class goes first because the statements need its database. Two of the cities share
    // the state SC and one is in PR, which lets the state filters be told apart from filters by
    // city.
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM cliente; DELETE FROM cliente_parametros; DELETE FROM tb_email; "
                  "DELETE FROM tb_email_cliente; DELETE FROM duplicata_receber; DELETE FROM tipo_documento; "
                  "DELETE FROM plano_conta; DELETE FROM dados_impressora; DELETE FROM cadastro_cidades; "
                  "DELETE FROM funcionario; DELETE FROM tb_grupo_personalizado_cliente; "
                  "DELETE FROM tb_grupo_personalizado; DELETE FROM tb_grupo_personalizado_tipo; "
                  "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'Lages', 'SC'), "
                  "(2, 'Curitiba', 'PR'), (3, 'Joinville', 'SC')");
    }
    // The codes a lookup found, in order, each under its code's text.
    static std::string Codigos(const std::shared_ptr<rt::Collection>& colecao) {
        std::string r;
        for (int32_t i = 1; i <= colecao->Count(); ++i) {
            auto c = colecao->ItemAs<cDPCliente>(rt::Variant(i));
            // Reads the same client again by its code as a text key and compares the pointers; the
            // marker makes the test's comparison fail if the collection is keyed by something
            // else.
            if (colecao->ItemAs<cDPCliente>(rt::Variant(std::to_string(c->Codigo))) != c) return "<chave errada>";
            r += (r.empty() ? "" : ",") + std::to_string(c->Codigo);
        }
        return r;
    }
    // "3,1,2" as "1,2,3".
    static std::string EmOrdem(const std::string& codigos) {
        // Markers such as "<nenhum>" pass through unchanged, since stoi would throw on them.
        if (codigos.empty() || codigos[0] == '<') return codigos;
        std::vector<int> n;
        // For "3,12": the comma at 1 gives 3 and moves i to 2; no further comma puts fim at 4,
        // which gives 12 and moves i to 5, past the end.
        for (size_t i = 0; i < codigos.size();) {
            size_t fim = codigos.find(',', i);
            if (fim == std::string::npos) fim = codigos.size();
            n.push_back(std::stoi(codigos.substr(i, fim - i)));
            i = fim + 1;
        }
        // Sorted as numbers, so 10 comes after 9; as texts it would come before.
        std::sort(n.begin(), n.end());
        std::string r;
        for (int x : n) r += (r.empty() ? "" : ",") + std::to_string(x);
        return r;
    }
    // The code "0" stands for no code, leaving the selection to the condition. A false answer
    // becomes "<nenhum>", whether the lookup found nothing or refused the condition.
    std::string Consulta(std::string codigo, std::shared_ptr<cCondicao> condicao, bool inativos = false) {
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Codigo = std::move(codigo);
        dto->Condicao = std::move(condicao);
        dto->BuscaInativos = inativos;
        if (!mapa().ObtemDadoCliente(dto)) return "<nenhum>";
        return EmOrdem(Codigos(dto->colecao()));  // the database's order
    }
    // Created after the shared properties are filled: its constructor
    // raises a level of the shared connection.
    cMapCliente& mapa() {
        if (!mapa_) mapa_ = std::make_unique<cMapCliente>();
        return *mapa_;
    }
    void TearDown() override {
        // The mapper holds a level of the shared connection for its whole life, so it is released
        // before the base class takes its environment down.
        mapa_.reset();
        MapeadoresTest::TearDown();
    }
    // Empty until the first call of mapa().
    std::unique_ptr<cMapCliente> mapa_;
};

// A code selects its client whatever the condition; no code reads the
// active clients a condition of the field list selects; a condition on a
// column the list does not offer is refused.
TEST_F(ClienteTest, ConsultaPorCodigoECondicao) {
    // Caio is the only inactive client and Davi the only one outside Lages, so each expected list
    // shows which of the two filters was applied.
    Db().Exec("INSERT INTO cliente (codigo, razao_social, codigo_cidade, inativo) VALUES (4, 'Ana', 1, 0), "
              "(2, 'Bia', 1, 0), (3, 'Caio', 1, 1), (5, 'Davi', 2, 0)");
    auto lages = cColecaoMetaDados::CondicaoFixa("CC.cidade", Op::Igual, Como::Texto, "Lages");
    EXPECT_EQ(Consulta("0", lages), "2,4");  // Caio is inactive
    EXPECT_EQ(Consulta("0", lages, true), "2,3,4");
    // Davi lives in Curitiba, so finding him under the Lages condition shows that a code sets the
    // condition aside.
    EXPECT_EQ(Consulta("5", lages), "5");
    EXPECT_EQ(Consulta("0", nullptr), "2,4,5");

    caixas->ExpectInputBox("");  // the refusal's error report
    // CL is an alias the lookup does join, so the refusal rests on the column and not on the
    // table.
    auto alheia = cColecaoMetaDados::CondicaoFixa("CL.senha_cartao", Op::Igual, Como::Texto, "x");
    EXPECT_EQ(Consulta("0", alheia), "<nenhum>");
}

// An inactive client is read by ObterCliente, not by PreencheDPCliente
// without inactive clients; an unknown code gives nothing.
TEST_F(ClienteTest, InativoPorObterClienteMasNaoPorPreenche) {
    Db().Exec("INSERT INTO cliente (codigo, razao_social, inativo) VALUES (7, 'Inativo Ltda', 1)");
    // The mapper takes codes by non-const reference, which is why they are held in variables and
    // not passed as literals.
    int32_t codigo = 7;
    auto lido = mapa().ObterCliente(codigo);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->DPPessoa()->RazaoSocial, "Inativo Ltda");
    // Ativo carries the column inativo as stored: 1 means inactive, against what the name
    // suggests.
    EXPECT_EQ(lido->DPPessoa()->Ativo, 1);

    auto dp = std::make_shared<cDPCliente>();
    dp->Codigo = 7;
    // A second pointer to the same object, to see whether the call fills it or puts another in its
    // place.
    auto original = dp;
    EXPECT_FALSE(mapa().PreencheDPCliente(dp, false));
    // After a failed read the caller still holds its own object.
    EXPECT_EQ(dp, original);
    EXPECT_TRUE(mapa().PreencheDPCliente(dp, true));
    // A successful read replaces the object, so anyone who kept the old pointer does not see the
    // data read.
    EXPECT_NE(dp, original);
    EXPECT_EQ(dp->DPPessoa()->RazaoSocial, "Inativo Ltda");

    int32_t nenhum = 99;
    EXPECT_FALSE(mapa().ObterCliente(nenhum));
}

// Null columns as the fill reads them: through TrataNulos a Null is 0 (the
// text "0"), except telefone, fax and nome_fantasia (empty) and inativo,
// pessoa, juros, multa (0).
TEST_F(ClienteTest, NulosLidosComoAFichaDiz) {
    // Only the code is given, so every other field read below comes from a column without a value.
    Db().Exec("INSERT INTO cliente (codigo) VALUES (1)");
    int32_t codigo = 1;
    auto c = mapa().ObterCliente(codigo);
    ASSERT_TRUE(c);
    auto p = c->DPPessoa();
    // A table of named values, so that a failure prints which field differed.
    struct Caso {
        const char* campo;
        std::string lido, esperado;
    };
    // The phone and fax are compared with what an empty person answers, so the test does not
    // depend on how an empty number is shown.
    const cDPPessoa semNumero;  // an empty phone, as the person reads it
    const Caso casos[] = {
        {"Email", p->Email, "0"},
        {"RazaoSocial", p->RazaoSocial, "0"},
        {"Endereco", p->Endereco, "0"},
        {"Cidade", p->DPCidade()->Descricao, "0"},
        {"ContaContabil", c->ContaContabil, "0"},
        {"NomeVendedor", c->DPFuncionario()->DPPessoa()->RazaoSocial, "0"},
        {"Rota", p->DPRota()->Descricao, "0"},
        {"Observacoes", p->Observacoes, "0"},
        {"Site", p->Site, "0"},
        {"Telefone", p->Telefone(), semNumero.Telefone()},
        {"Fax", p->Fax(), semNumero.Fax()},
        {"NomeFantasia", p->NomeFantasia, ""},
    };
    for (const auto& k : casos) EXPECT_EQ(k.lido, k.esperado) << k.campo;
    EXPECT_EQ(p->Ativo, 0);
    EXPECT_EQ(p->PercJurosFin, 0.0);
    EXPECT_EQ(p->PercMultaFin, rt::Currency());
    EXPECT_EQ(c->DPFuncionario()->Codigo, 0);
    EXPECT_EQ(p->DataNascimento, rt::Date());  // the date 0

    // The counterpart with the columns filled: the zeros above come from the Nulls and not from a
    // fill that ignores the columns.
    Db().Exec("INSERT INTO funcionario (codigo, nome) VALUES (9, 'Vendedor'); "
              "INSERT INTO cliente (codigo, razao_social, email, telefone, codigo_cidade, codigo_vendedor, juros, "
              "multa, cep_cobranca, data_nascimento) VALUES (2, 'Ana', 'a@x', '4899887766', 1, 9, 1.5, 2, '88500000', "
              "'1990-05-04')");
    codigo = 2;
    c = mapa().ObterCliente(codigo);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->DPPessoa()->Email, "a@x");
    EXPECT_EQ(c->DPPessoa()->DPCidade()->Descricao, "Lages");
    EXPECT_EQ(c->DPFuncionario()->DPPessoa()->RazaoSocial, "Vendedor");
    EXPECT_EQ(c->DPPessoa()->PercJurosFin, 1.5);
    // Stored as the eight digits 88500000 and masked when read.
    EXPECT_EQ(c->DPPessoa()->CepCobranca, "88.500-000");
    EXPECT_EQ(c->DPPessoa()->DataNascimento, rt::DateSerial(1990, 5, 4));
}

// The billing form of a set of clients: all changed with their audit rows,
// or, when one code does not exist, none.
TEST_F(ClienteTest, FormaDeFaturamentoDeVariosClientes) {
    Db().Exec("INSERT INTO cliente (codigo, razao_social, fk_formafaturamento) VALUES (1, 'Ana', 0), (2, 'Bia', 0)");
    // Builds just the fields this test sets for the save: code, billing form, name and company.
    auto cliente = [](int32_t codigo, int32_t forma, std::string nome) {
        auto c = std::make_shared<cDPCliente>();
        c->Codigo = codigo;
        c->CodFormaFaturamento = forma;
        c->DPPessoa()->RazaoSocial = std::move(nome);
        c->DPPessoa()->Empresa = 3;
        return c;
    };
    auto colecao = std::make_shared<rt::Collection>();
    // The valid client comes first so that its update has already run when code 99 fails; the
    // unchanged row then shows a rollback and not merely an early stop.
    colecao->Add(rt::Variant(rt::ObjectPtr(cliente(1, 4, "Ana"))), rt::Variant("1"));
    colecao->Add(rt::Variant(rt::ObjectPtr(cliente(99, 4, "Ninguém"))), rt::Variant("99"));
    caixas->ExpectMsgBox();
    EXPECT_FALSE(mapa().Salvar(colecao, true));
    EXPECT_EQ(caixas->LastBox().prompt, "Inconsistência na atualização dos dados");
    EXPECT_EQ(Linhas("SELECT codigo, fk_formafaturamento FROM cliente ORDER BY codigo"), "1,0|2,0");
    // The audit rows belong to the same transaction, so the one for Ana must be gone as well.
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");

    auto boa = std::make_shared<rt::Collection>();
    boa->Add(rt::Variant(rt::ObjectPtr(cliente(1, 4, "Ana"))), rt::Variant("1"));
    boa->Add(rt::Variant(rt::ObjectPtr(cliente(2, 5, "Bia"))), rt::Variant("2"));
    // Success shows a box too, so it has to be expected just like the failure's.
    caixas->ExpectMsgBox();
    // bolAlterar is false this time and the forms are updated all the same.
    EXPECT_TRUE(mapa().Salvar(boa, false));
    EXPECT_EQ(caixas->LastBox().prompt, "Dados Atualizados com sucesso!");
    // Each client takes the form of its own object, 4 and 5, not one form for the whole set.
    EXPECT_EQ(Linhas("SELECT codigo, fk_formafaturamento FROM cliente ORDER BY codigo"), "1,4|2,5");
    EXPECT_EQ(Linhas("SELECT historico, tela, codigo_usuario FROM log_senhas ORDER BY historico"),
              "Alteração Cadastro de Cliente Ana,Atualiza forma de faturamento - Cliente,5|"
              "Alteração Cadastro de Cliente Bia,Atualiza forma de faturamento - Cliente,5");
}

// The clients are one registration for every store: a client that store 1
// registered is changed from store 2, its company column as it was.
TEST_F(ClienteTest, ClienteDeOutraLojaAlteradoDestaLoja) {
    Db().Exec("INSERT INTO cliente (codigo, razao_social, fk_formafaturamento, empresa) VALUES (7, 'Ana', 0, 1)");
    auto c = std::make_shared<cDPCliente>();
    c->Codigo = 7;
    c->CodFormaFaturamento = 4;
    c->DPPessoa()->RazaoSocial = "Ana";
    // The object names company 2 while the row belongs to company 1: an update filtered by company
    // would change no row and fail, and one that wrote the company would leave 2 in the last
    // column.
    c->DPPessoa()->Empresa = 2;
    auto colecao = std::make_shared<rt::Collection>();
    colecao->Add(rt::Variant(rt::ObjectPtr(c)), rt::Variant("7"));
    caixas->ExpectMsgBox();
    EXPECT_TRUE(mapa().Salvar(colecao, true));
    EXPECT_EQ(Linhas("SELECT codigo, fk_formafaturamento, empresa FROM cliente"), "7,4,1");
}

// The parameter row is replaced, never doubled; its read takes the SUFRAMA
// and PIS/COFINS switches from the client; the delete reports that it ran.
TEST_F(ClienteTest, ParametrosAdicionais) {
    Db().Exec("INSERT INTO cliente (codigo, desconto_piscofins, suframa, codigo_suframa) VALUES (8, 1, 2, 'SF-1')");
    auto par = std::make_shared<cDPParametrosAdicionaisCliente>();
    par->CodigoCliente = 8;
    par->CodigoEmpresa = 3;
    par->MostrarUnPrincipalNota = true;
    EXPECT_TRUE(mapa().InserirParametrosAdicionais(par));
    // The same client with the switch turned off: one row with "f" shows that the second save
    // removed the first one's row before inserting.
    par->MostrarUnPrincipalNota = false;
    EXPECT_TRUE(mapa().InserirParametrosAdicionais(par));
    EXPECT_EQ(Linhas("SELECT fk_cliente, mostrar_un_principal_nota FROM cliente_parametros"), "8,f");

    int32_t codigo = 8;
    auto lido = mapa().ObterParametrosAdicionais(codigo);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->CodigoCliente, 8);
    EXPECT_FALSE(lido->MostrarUnPrincipalNota);
    // These three were not set on the object saved; they are read from the client's own columns.
    EXPECT_TRUE(lido->Reide);
    EXPECT_TRUE(lido->Suframa);
    EXPECT_EQ(lido->CodigoSuframa, "SF-1");

    // A client that does not exist still gets an object, carrying the code asked for and its
    // switches off.
    int32_t nenhum = 50;
    auto vazio = mapa().ObterParametrosAdicionais(nenhum);
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->CodigoCliente, 50);
    EXPECT_FALSE(vazio->Suframa);

    int32_t empresa = 3;
    EXPECT_TRUE(mapa().ExcluirParametrosAdicionais(codigo, empresa));
    EXPECT_TRUE(mapa().ExcluirParametrosAdicionais(codigo, empresa));  // no row left: still ran
    EXPECT_EQ(Linhas("SELECT count(*) FROM cliente_parametros"), "0");
}

// The addresses joined by one comma; none gives an empty text and no
// collection.
TEST_F(ClienteTest, EmailsDoCliente) {
    // Client 1 has two addresses, one of them with a Null description, and client 2 has none.
    Db().Exec("INSERT INTO cliente (codigo) VALUES (1), (2); "
              "INSERT INTO tb_email (pk_email, email, descricao, recebe_documentos, tipo_email) VALUES "
              "(10, 'a', 'Compras', 1, 2), (11, 'b', NULL, 0, 5); "
              "INSERT INTO tb_email_cliente (fk_cliente, fk_email) VALUES (1, 10), (1, 11)");
    int32_t um = 1, dois = 2;
    const std::string emails = mapa().ObterEmailsCliente(um);
    // The order of the addresses is not fixed, so both are accepted.
    EXPECT_TRUE(emails == "a,b" || emails == "b,a") << emails;
    EXPECT_EQ(mapa().ObterEmailsCliente(dois), "");
    // No addresses give a null pointer here, whereas ObterTitulosCredito answers an empty
    // collection.
    EXPECT_FALSE(mapa().obtenhaEmailsCliente(dois));

    auto lista = mapa().obtenhaEmailsCliente(um);
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 2);
    auto a = lista->ItemAs<cDPEmail>(rt::Variant("1"));
    // Either address may hold key "1", so the one wanted is searched for before its fields are
    // checked.
    if (a->Email != "a") a = lista->ItemAs<cDPEmail>(rt::Variant("2"));
    EXPECT_EQ(a->Identificador, 10.0);
    EXPECT_EQ(a->DescricaoEmail, "Compras");
    EXPECT_EQ(a->RecebeDocumento, 1);
    EXPECT_EQ(a->TipoEmail, 2);
}

// Credit titles are kind 12 of the company; the remaining credit is the
// limit less every open title whose kind counts, of any company.
TEST_F(ClienteTest, CreditoDoCliente) {
    // Both titles of kind 12 start with balance 0. The open ones are 700 in company 3 and 500 in
    // company 4, so the second tells whether other companies are counted.
    Db().Exec("INSERT INTO cliente (codigo, limite_credito) VALUES (1, 1000), (2, NULL); "
              "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
              "saldo, observacoes, data_de_emissao, data_do_vencimento) VALUES "
              "(3, 1, 12, 1, 0, 'zerado', '2026-01-05', '2026-02-05'), (3, 2, 12, 1, 0, NULL, NULL, NULL), "
              "(3, 3, 1, 1, 700, NULL, NULL, NULL), (4, 4, 2, 1, 500, NULL, NULL, NULL)");
    int32_t cliente = 1, empresa = 3, semCadastro = 77;
    EXPECT_FALSE(mapa().VerificarExistenciaSaldoCredito(cliente, empresa));  // kind 12, balance 0
    // No document kind is registered yet, which gives the "-1" that stands for none.
    EXPECT_EQ(mapa().ObterDocumentosComLimiteCredito(empresa), "-1");
    EXPECT_DOUBLE_EQ(mapa().ObterCreditoRestante(cliente, empresa), -200.0);  // 1000 - (700 + 500)
    // A client that is not registered and has no titles has nothing left to spend, without an
    // error.
    EXPECT_DOUBLE_EQ(mapa().ObterCreditoRestante(semCadastro, empresa), 0.0);

    // Company 3 now ignores kinds 2 and 5; kind 6 is ignored only by company 4 and must not show
    // up in company 3's list.
    Db().Exec("INSERT INTO tipo_documento (codigo, empresa, ignora_limite_credito) VALUES (2, 3, 1), (5, 3, 1), "
              "(1, 3, 0), (6, 4, 1); "
              "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
              "saldo) VALUES (3, 5, 12, 1, 40), (3, 6, 12, 2, 30)");
    EXPECT_TRUE(mapa().VerificarExistenciaSaldoCredito(cliente, empresa));
    const std::string kinds = mapa().ObterDocumentosComLimiteCredito(empresa);
    EXPECT_TRUE(kinds == "2,5" || kinds == "5,2") << kinds;
    // The title of 500 drops out although it belongs to company 4, because its kind 2 is ignored
    // by company 3, the company asked about.
    EXPECT_DOUBLE_EQ(mapa().ObterCreditoRestante(cliente, empresa), 260.0);  // 1000 - (700 + 40)
    int32_t dois = 2;
    EXPECT_DOUBLE_EQ(mapa().ObterCreditoRestante(dois, empresa), -30.0);  // Null limit is 0

    auto titulos = mapa().ObterTitulosCredito(cliente, empresa);
    ASSERT_TRUE(titulos);
    // Titles with balance 0 are listed too: ordered by balance they are 0, 0 and 40, so the one of
    // 40 has key "3".
    ASSERT_EQ(titulos->Count(), 3);
    auto ultimo = titulos->ItemAs<cDPTituloCredito>(rt::Variant("3"));
    EXPECT_EQ(ultimo->Saldo, 40.0);
    EXPECT_EQ(ultimo->NumeroDocumento, "5");
    // Null notes and dates come back as empty texts, not as "0".
    EXPECT_EQ(ultimo->Observacao, "");
    EXPECT_EQ(ultimo->DataEmissao, "");
    int32_t outra = 9;
    // A company without titles gives an empty collection that can be counted.
    EXPECT_EQ(mapa().ObterTitulosCredito(cliente, outra)->Count(), 0);
}

// The client's account under group 21 of a 5-digit chart, the group
// company 3's own parameters name (company 1's name 23): 21001, then
// 21002, with company 3's own reduced codes; past 9 digits the decimal
// digits still give the next one, and a full group is refused.
TEST_F(ClienteTest, ContaContabilDoCliente) {
    // The mask 9.9.999 has 1 + 1 + 3 = 5 digits, so an account under group 21 has three digits of
    // its own. Both group accounts are registered by company 1.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, formato_plano, conta_contabil_cliente) VALUES "
              "(1, '9.9.999', 23); "
              "INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, tipo_conta, inativo, empresa) "
              "VALUES ('21', '0', 'Clientes', 'D', 30, 'S', 0, 1), ('23', '0', 'Clientes da matriz', 'D', 31, 'S', 0, "
              "1)");
    // Company 3 starts as a copy of company 1's parameters, and only its client group is then
    // changed to 21.
    testsupport::CopyStoreRows(Db(), "dados_impressora", 1, 3, "fk_empresa");
    Db().Exec("UPDATE dados_impressora SET conta_contabil_cliente = 21 WHERE fk_empresa = 3");
    std::string ana = "Ana", bia = "Bia";
    int16_t empresa = 3;
    // The first account under the group is 21 followed by 001, and the next client gets that
    // number plus one.
    EXPECT_EQ(mapa().ObterContaContabilCliente(ana, empresa), "21001");
    EXPECT_EQ(mapa().ObterContaContabilCliente(bia, empresa), "21002");
    // The reduced codes 1 and 2 show that company 3 counts its own: continuing after company 1's
    // 30 and 31 would give 32.
    EXPECT_EQ(Linhas("SELECT conta, nome, natureza, conta_reduzida, tipo_conta, empresa FROM plano_conta "
                     "WHERE conta NOT IN ('21', '23') ORDER BY conta"),
              "21001,Ana,D,1,S,3|21002,Bia,D,2,S,3");
    // Only group 23 itself is there, so nothing was created under the group that company 1's
    // parameters name.
    EXPECT_EQ(Linhas("SELECT count(*) FROM plano_conta WHERE conta LIKE '23%'"), "1");

    // The longer mask has 1 + 1 + 3 + 6 = 11 digits, and 21999999998 is far above the 2147483647
    // that a 32-bit integer holds. It leaves exactly one free number in the group.
    Db().Exec("UPDATE dados_impressora SET formato_plano = '9.9.999.999999'; "
              "INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, tipo_conta, inativo, empresa) "
              "VALUES ('21999999998', '0', 'Penúltimo', 'D', 40, 'A', 0, 1)");
    std::string caio = "Caio";
    EXPECT_EQ(mapa().ObterContaContabilCliente(caio, empresa), "21999999999");
    // The group is full: 21999999999 + 1 would be the next group's.
    caixas->ExpectMsgBox(dlg::vbOK);
    std::string davi = "Davi";
    EXPECT_EQ(mapa().ObterContaContabilCliente(davi, empresa), "");
    EXPECT_EQ(caixas->LastBox().prompt,
              "O grupo de contas 21 - Clientes está completo: não há mais número livre para uma nova conta nele.");
    // No account was created in the neighbouring group either.
    EXPECT_EQ(Linhas("SELECT count(*) FROM plano_conta WHERE conta LIKE '22%'"), "0");
}

// Adds three clients on top of ClienteTest's cities: Ana without a custom group, the bar in two
// groups of different types, and an inactive one with person kind 4 and no CEP.
class ListagemClientesTest : public ClienteTest {
protected:
    void SetUp() override {
        // The parent's SetUp empties the tables and creates the cities these clients refer to, so
        // it must run before the insert.
        ClienteTest::SetUp();
        Db().Exec("INSERT INTO cliente (codigo, cid, razao_social, nome_fantasia, pessoa, cgc, cep, codigo_cidade, "
                  "telefone, inativo) VALUES "
                  "(1, 501, 'Ana Souza', 'Ana', 1, '12345678901', '88500000', 1, '4899887766', 0), "
                  "(2, 502, 'Bar do Zé Ltda', 'Bar do Zé', 2, '12345678000190', '80000000', 2, NULL, 0), "
                  "(3, 503, 'Rural', 'Sítio', 4, '98765432100', NULL, 3, NULL, 1); "
                  "INSERT INTO tb_grupo_personalizado_tipo (pk_grupo_personalizado_tipo, "
                  "nome_tipo_grupo_personalizado) VALUES (1, 'PORTE'), (2, 'RAMO'); "
                  "INSERT INTO tb_grupo_personalizado (pk_grupo_personalizado, fk_grupo_personalizado_tipo, "
                  "nome_grupo_personalizado) VALUES (10, 1, 'GRANDE'), (20, 2, 'BARES'); "
                  "INSERT INTO tb_grupo_personalizado_cliente (pk_grupo_personalizado_cliente, fk_cliente, "
                  "fk_grupo_personalizado) VALUES (1, 2, 10), (2, 2, 20)");
    }
    // "codigo:agrupador:nome" of each row in key order.
    std::string Lista(int16_t agrupamento, std::shared_ptr<cCondicao> condicao, int16_t ordem = 0,
                      bool fantasia = false) {
        // The listing takes the collection, the grouping, the condition and the type by non-const
        // reference, so they need variables here.
        auto colecao = std::make_shared<rt::Collection>();
        std::string tipo = "TIPO";
        if (!mapa().ObtenhaDadosParaDtoRelatorioCliente(colecao, agrupamento, ordem, condicao, tipo, "DEF", fantasia))
            return "<nenhum>";
        std::string r;
        for (int32_t i = 1; i <= colecao->Count(); ++i) {
            // Rows are read by the text key and not by position, which also checks that they are
            // numbered "1", "2" and so on without a gap.
            auto d = colecao->ItemAs<dtoRelatorioPessoa>(rt::Variant(std::to_string(i)));
            r += (r.empty() ? "" : "|") + std::to_string(d->Codigo) + ":" + d->Agrupador + ":" + d->NomeAgrupador;
        }
        return r;
    }
    // Gives the rows themselves, for tests that look at single fields. The boolean answer is
    // dropped, so a caller has to notice missing rows by the count or the key.
    std::shared_ptr<rt::Collection> Relatorio(std::shared_ptr<cCondicao> condicao) {
        auto colecao = std::make_shared<rt::Collection>();
        int16_t agrupamento = 0;
        std::string tipo;
        mapa().ObtenhaDadosParaDtoRelatorioCliente(colecao, agrupamento, 0, condicao, tipo, "", false);
        return colecao;
    }
};

// Grouping 0 puts every client under "Geral"; grouping 8 names the type of
// each of a client's custom groups, a client in none with the group "0"; the ordering
// kind 4 gives the CID as code.
TEST_F(ListagemClientesTest, AgrupamentosGeralEGrupoPersonalizado) {
    // The null second condition adds nothing to the first. Ordering by code fixes the order of the
    // clients but not that of the two rows of client 2.
    auto ordem = cColecaoMetaDados::OrdenadaFixa(cCondicao::E(cMapeador::Igual("CL.inativo", 0), nullptr), "CL.codigo");
    // The joins give one row per custom group, whatever the grouping.
    EXPECT_EQ(Lista(0, ordem), "1:0:Geral|2:0:Geral|2:0:Geral");
    const std::string grupos = Lista(8, ordem);
    // Client 1 has no custom group, so its code and its name both read 0. The two groups of client
    // 2 may come in either order, as the ordering does not reach them.
    EXPECT_TRUE(grupos == "1:0:0|2:1:PORTE|2:2:RAMO" || grupos == "1:0:0|2:2:RAMO|2:1:PORTE") << grupos;
    // Ana's code is 1 and her CID 501, so the first field shows which of the two was taken.
    EXPECT_EQ(Lista(0, cColecaoMetaDados::OrdenadaFixa(cMapeador::Igual("CL.codigo", 1), "CL.codigo"), 4), "501:0:Geral");
    // A condition that selects no client answers false.
    EXPECT_EQ(Lista(0, cMapeador::Igual("CL.codigo", 42)), "<nenhum>");
}

// CPF mask for the person kinds 1 and 4, CNPJ otherwise; CEP masked; the
// chosen name; Null fax read as 0; the row's number as key.
TEST_F(ListagemClientesTest, MascarasENomes) {
    auto col = Relatorio(cColecaoMetaDados::OrdenadaFixa(cMapeador::Igual("CL.codigo", 1), "CL.codigo"));
    ASSERT_EQ(col->Count(), 1);
    auto ana = col->ItemAs<dtoRelatorioPessoa>(rt::Variant("1"));
    // Eleven digits take the mask of 3, 3, 3 and 2; the bar's fourteen below take 2, 3, 3, 4 and
    // 2.
    EXPECT_EQ(ana->Cgc, "123.456.789-01");
    EXPECT_EQ(ana->CEP, "88.500-000");
    EXPECT_EQ(ana->RazaoSocial, "Ana Souza");
    EXPECT_EQ(ana->Cidade, "Lages");
    EXPECT_EQ(ana->ChaveColecao, 1);
    EXPECT_EQ(ana->TipoAgrupamento, "");

    // Client 2 yields two rows, one for each custom group, but the fields checked here are the
    // client's own and equal in both.
    auto bar = Relatorio(cMapeador::Igual("CL.codigo", 2))->ItemAs<dtoRelatorioPessoa>(rt::Variant("1"));
    EXPECT_EQ(bar->Cgc, "12.345.678/0001-90");
    EXPECT_EQ(bar->CEP, "80.000-000");
    EXPECT_EQ(bar->Restricao, "") << "a client without a restriction note prints none, not 0";
    // Person kind 4 gets the same mask as kind 1, and its row also shows that the listing leaves
    // inactive clients in unless the condition excludes them.
    auto rural = Relatorio(cMapeador::Igual("CL.codigo", 3))->ItemAs<dtoRelatorioPessoa>(rt::Variant("1"));
    EXPECT_EQ(rural->Cgc, "987.654.321-00");
    EXPECT_EQ(rural->Inativo, 1);

    auto colecao = std::make_shared<rt::Collection>();
    int16_t agrupamento = 0;
    std::string tipo = "TIPO";
    std::shared_ptr<cCondicao> um = cMapeador::Igual("CL.codigo", 1);
    // With bolRazaoFantasia on, the trade name arrives in the field RazaoSocial, so the layout
    // reads one field in both cases.
    ASSERT_TRUE(mapa().ObtenhaDadosParaDtoRelatorioCliente(colecao, agrupamento, 0, um, tipo, "DEF", true));
    auto fantasia = colecao->ItemAs<dtoRelatorioPessoa>(rt::Variant("1"));
    EXPECT_EQ(fantasia->RazaoSocial, "Ana");
    EXPECT_EQ(fantasia->TipoAgrupamento, "TIPO");
    EXPECT_EQ(fantasia->DefinicaoAgrupamento, "DEF");

    // A condition on a column outside the listing's tables never runs.
    caixas->ExpectInputBox("");
    // US is not an alias of the listing's tables, unlike the CL of the conditions above.
    auto alheia = cColecaoMetaDados::CondicaoFixa("US.senha", Op::Igual, Como::Texto, "x");
    EXPECT_EQ(Lista(0, alheia), "<nenhum>");
}

// The billing-form selection: active clients only; FiltroEstado 2 keeps the
// state, 1 every other state, 0 leaves the state out; the switches stored
// as texts filter as texts.
TEST_F(ClienteTest, SelecaoDaFormaDeFaturamento) {
    // Client 4 is inactive and otherwise an ordinary client of PR, so it must be missing from
    // every expected list.
    Db().Exec("INSERT INTO cliente (codigo, codigo_cidade, inativo, atacado_varejo, cliente_tare, super_simples, "
              "industria_fabricante) VALUES (1, 1, 0, 1, '0', '0', '0'), (2, 2, 0, 2, '1', '0', '0'), "
              "(3, 3, 0, 1, '0', '1', '1'), (4, 2, 1, 1, '0', '0', '0')");
    // One filter setting and the codes it must select; a 0 in tipo, tare, simples or industria
    // leaves that switch out of the filter.
    struct Caso {
        uint8_t filtroEstado;
        std::string estado;
        uint8_t tipo, tare, simples, industria;
        std::string esperado;
    };
    // With SC, filter 2 keeps clients 1 and 3, filter 1 keeps only 2, and filter 0 keeps all
    // three. The case with simples and industria both at 1 needs both to match, which only client
    // 3 does; RS has no client and answers false.
    const Caso casos[] = {
        {2, "SC", 0, 0, 0, 0, "1,3"}, {1, "SC", 0, 0, 0, 0, "2"},    {0, "SC", 0, 0, 0, 0, "1,2,3"},
        {0, "", 1, 0, 0, 0, "1,3"},   {0, "", 0, 1, 0, 0, "2"},      {0, "", 0, 0, 1, 1, "3"},
        {1, "PR", 0, 0, 0, 0, "1,3"}, {2, "RS", 0, 0, 0, 0, "<nenhum>"},
    };
    for (const auto& k : casos) {
        auto dto = std::make_shared<dtoTelaFaturamentoCliente>();
        dto->FiltroEstado = k.filtroEstado;
        // The filter client belongs to the dto and is filled in place.
        auto f = dto->Cliente();
        f->DPPessoa()->DPCidade()->Estado = k.estado;
        f->TipoCliente = k.tipo;
        f->ClienteTARE = k.tare;
        f->SuperSimples = k.simples;
        f->IndustriaOuFabricante = k.industria;
        // Rows come in the database's order: compared in code order.
        const std::string codigos =
            mapa().MontaConsultaFormaFaturamentoCliente(dto) ? EmOrdem(Codigos(dto->colecao())) : "<nenhum>";
        // The filter is an 8-bit type that a stream would print as a character, so it is converted
        // to int for the message.
        EXPECT_EQ(codigos, k.esperado) << int(k.filtroEstado) << " " << k.estado;
    }
}

// The search-field list: eight fields over CL and CC, in the screen's order.
TEST_F(ClienteTest, CamposDePesquisa) {
    // Both start empty: the call has to create the list and fill the vector.
    std::shared_ptr<cColecaoMetaDados> lista;
    std::vector<std::shared_ptr<cDPMetaDados>> campos;
    mapa().PreencheComboPesquisaCliente(lista, campos);
    // An ASSERT, because the lines below index up to position 7 and would read past the end of a
    // shorter vector.
    ASSERT_EQ(campos.size(), 8u);
    EXPECT_EQ(campos[0]->ValorPersistencia, "CL.razao_social");
    EXPECT_EQ(campos[2]->ValorPersistencia, "CC.cidade");
    EXPECT_EQ(campos[5]->ValorPersistencia, "CL.codigo");
    EXPECT_EQ(campos[6]->ValorPersistencia, "CL.cid");
    EXPECT_EQ(campos[7]->ValorPersistencia, "CL.telefone");
    // A CID chosen on the list compares as a number.
    auto cid = lista->CondicaoCriterio("CID", "Igual", "501");
    ASSERT_TRUE(cid);
    // Takes a condition built from the list through the lookup itself, which shows that a field
    // offered there is also accepted there.
    Db().Exec("INSERT INTO cliente (codigo, cid, inativo) VALUES (1, 501, 0), (2, 502, 0)");
    EXPECT_EQ(Consulta("0", cid), "1");
}

}  // namespace
