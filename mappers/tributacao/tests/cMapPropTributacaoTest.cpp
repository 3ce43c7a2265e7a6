#include <mappers/testing/MapeadoresTest.h>

#include <mappers/tributacao/cMapPropTributacao.h>

#include <domain/faturamento/cDPMensagemTributacao.h>
#include <domain/faturamento/cDPPropTributacao.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

class PropTributacaoTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM tb_propriedades_tributacao; DELETE FROM tb_mensagem_tributacao; "
                  "DELETE FROM forma_faturamento; DELETE FROM tb_cadastro_tributacao; DELETE FROM aliquota; "
                  "INSERT INTO forma_faturamento (codigo, descricao) VALUES (1, 'VENDA'), (5, 'TRANSFERENCIA'); "
                  "INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (3, 'TRIBUTADO'), (4, 'ISENTO'); "
                  "INSERT INTO aliquota (codigo, nome, aliquota_do_imposto, empresa) VALUES (7, 'DOZE', 12.3456, 3), "
                  "(8, 'DEZOITO', 18, 3)");
    }
    void TearDown() override {
        mapa_.reset();
        MapeadoresTest::TearDown();
    }
    // Created once the shared properties are filled (its constructor raises
    // a level of the shared connection).
    cMapPropTributacao& mapa() {
        if (!mapa_) mapa_ = std::make_unique<cMapPropTributacao>();
        return *mapa_;
    }
    static std::shared_ptr<cDPPropTributacao> Regra(int16_t empresa, std::string estado, int16_t grupo, int16_t forma,
                                                    std::string mensagem = {}) {
        auto r = std::make_shared<cDPPropTributacao>();
        r->Empresa = empresa;
        r->Estado = std::move(estado);
        r->Cadastrotributacao = grupo;
        r->FormaFaturamento = forma;
        r->CodigoCFOP = 5102;
        r->CST = "00";
        r->OrigemMercadoria = "0";
        r->CodigoNaturezaReceita = "Null";
        r->MensagemTributacao()->Mensagem = std::move(mensagem);
        return r;
    }
    // Saves one rule as the controller does (collection key "1"); the code
    // given back, -1 when the save failed.
    int32_t Salva(std::shared_ptr<cDPPropTributacao> regra, bool alterar = false, bool todos = false) {
        auto col = std::make_shared<rt::Collection>();
        col->Add(rt::Variant(rt::ObjectPtr(regra)), rt::Variant("1"));
        int32_t codigo = 0;
        if (!todos) caixas->ExpectMsgBox();
        if (!mapa().Salvar(col, alterar, codigo, todos)) return -1;
        return codigo;
    }
    std::shared_ptr<rt::Collection> Le(std::shared_ptr<cCondicao> condicao, bool concatena, int32_t codigo = 0,
                                       int32_t empresa = 0) {
        auto col = std::make_shared<rt::Collection>();
        bool preenche = true;
        if (!mapa().BuscaDadosPropTributacao(codigo, empresa, preenche, col, condicao, &concatena)) return nullptr;
        return col;
    }
    std::unique_ptr<cMapPropTributacao> mapa_;
};

// Codes run per company; rate codes 0 are stored NULL and read back as 0
// rates with no names; rates to two decimals, the margin also as stored.
TEST_F(PropTributacaoTest, CodigosPorEmpresaETaxas) {
    auto a = Regra(3, "SC", 3, 1);
    a->CodAliquotaICMS = 7;
    a->Iva = rt::Currency::Parse("40.1256");
    a->ReducaoBaseicms = rt::Currency::Parse("33.3333");
    a->CalcularICMSCompartilhado = true;
    EXPECT_EQ(Salva(a), 1);
    EXPECT_EQ(caixas->LastBox().prompt, "Dados Atualizados com sucesso!");
    EXPECT_EQ(Salva(Regra(4, "SC", 3, 1)), 1);  // another company starts again
    EXPECT_EQ(Salva(Regra(3, "PR", 3, 1)), 2);
    EXPECT_EQ(Linhas("SELECT pk_codigo, pk_empresa, fk_aliquotaicms, fk_aliquotaicmssubst, fk_aliquotaredcf, "
                     "codigo_natureza_receita, calcular_icms_compartilhado FROM tb_propriedades_tributacao "
                     "ORDER BY pk_empresa, pk_codigo"),
              "1,3,7,<NULL>,<NULL>,<NULL>,-1.0000|2,3,<NULL>,<NULL>,<NULL>,<NULL>,0.0000|"
              "1,4,<NULL>,<NULL>,<NULL>,<NULL>,0.0000");
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas ORDER BY historico LIMIT 1"),
              "Inserido Nova Propriedade Tributacao 1,Cadastro Propriedades Tributacao");

    int32_t codigo = 1, empresa = 3;
    auto col = Le(nullptr, false, codigo, empresa);  // no condition: that code of that company
    ASSERT_TRUE(col);
    ASSERT_EQ(col->Count(), 1);
    auto lida = col->ItemAs<cDPPropTributacao>(rt::Variant("1"));
    EXPECT_EQ(lida->Estado, "SC");
    EXPECT_EQ(lida->NomeFaturamento, "VENDA");
    EXPECT_EQ(lida->NomeTributacao, "TRIBUTADO");
    EXPECT_EQ(lida->AliquotaIcms, rt::Currency::Parse("12.35"));
    EXPECT_EQ(lida->NomeAliquotaICMS, "DOZE");
    EXPECT_EQ(lida->Iva, rt::Currency::Parse("40.13"));
    EXPECT_EQ(lida->Pmva, rt::Currency::Parse("40.1256"));
    EXPECT_EQ(lida->ReducaoBaseicms, rt::Currency::Parse("33.3333"));
    EXPECT_EQ(lida->AliquotaIcmsSubst, rt::Currency());
    EXPECT_EQ(lida->NomeAliquotaSubstituicao, "");
    EXPECT_EQ(lida->CodAliquotaRedCF, 0);
    EXPECT_TRUE(lida->CalcularICMSCompartilhado);
    EXPECT_EQ(lida->CodigoCFOP, 5102);
    EXPECT_EQ(lida->ChaveColecao, "1");

    // A change stores NULL for a rate code set back to 0.
    lida->CodAliquotaICMS = 0;
    lida->CodAliquotaICMSSubst = 8;
    EXPECT_EQ(Salva(lida, true), 0);
    EXPECT_EQ(Linhas("SELECT fk_aliquotaicms, fk_aliquotaicmssubst FROM tb_propriedades_tributacao WHERE "
                     "pk_codigo = 1 AND pk_empresa = 3"),
              "<NULL>,8");
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas WHERE historico = 'Alterando Propriedade Tributacao 1'"), "1");
}

// The keyed read of a billing form: state.group.form; a repeated key fails
// it; a form without rules leaves the collection empty.
TEST_F(PropTributacaoTest, RegrasDeUmaFormaPorChave) {
    Salva(Regra(3, "SC", 3, 1));
    Salva(Regra(3, "PR", 4, 1));
    Salva(Regra(3, "SC", 3, 5));
    auto dto = std::make_shared<dtoTelasConsulta>();
    dto->Empresa = 3;
    dto->Codigo = "1";
    ASSERT_TRUE(mapa().ObtemPropTributacaoPorFormaFaturamento(dto));
    EXPECT_EQ(dto->colecao()->Count(), 2);
    EXPECT_TRUE(dto->colecao()->ItemAs<cDPPropTributacao>(rt::Variant("SC.3.1")));
    EXPECT_TRUE(dto->colecao()->ItemAs<cDPPropTributacao>(rt::Variant("PR.4.1")));

    auto vazio = std::make_shared<dtoTelasConsulta>();
    vazio->Empresa = 3;
    vazio->Codigo = "9";
    EXPECT_FALSE(mapa().ObtemPropTributacaoPorFormaFaturamento(vazio));
    EXPECT_EQ(vazio->colecao()->Count(), 0);

    Salva(Regra(3, "SC", 3, 1));  // a second rule of SC, group 3, form 1
    auto repetida = std::make_shared<dtoTelasConsulta>();
    repetida->Empresa = 3;
    repetida->Codigo = "1";
    caixas->ExpectInputBox("");  // the duplicate key's error report, once
    EXPECT_FALSE(mapa().ObtemPropTributacaoPorFormaFaturamento(repetida));
}

// The grid's condition with its ordering by group name; an ordering or a
// column the rules do not offer is refused; the CFOPs grouped.
TEST_F(PropTributacaoTest, CondicaoOrdemECfopAgrupado) {
    Salva(Regra(3, "SC", 4, 1));
    auto b = Regra(3, "SC", 3, 1);
    b->CodigoCFOP = 5405;
    Salva(b);
    Salva(Regra(3, "PR", 3, 1));
    auto formaEEstado =
        cCondicao::E(cColecaoMetaDados::CondicaoFixa("fk_formafaturamento", Op::Igual, Como::Numero, "1"),
                     cColecaoMetaDados::CondicaoFixa("estado", Op::Igual, Como::Texto, "SC"));
    auto col = Le(cColecaoMetaDados::OrdenadaFixa(formaEEstado, "TCT.descricao"), false);
    ASSERT_TRUE(col);
    ASSERT_EQ(col->Count(), 2);
    EXPECT_EQ(col->ItemAs<cDPPropTributacao>(rt::Variant("1"))->NomeTributacao, "ISENTO");
    EXPECT_EQ(col->ItemAs<cDPPropTributacao>(rt::Variant("2"))->NomeTributacao, "TRIBUTADO");

    caixas->ExpectInputBox("");
    EXPECT_FALSE(Le(cColecaoMetaDados::OrdenadaFixa(formaEEstado, "TPT.cst"), false));
    caixas->ExpectInputBox("");
    EXPECT_FALSE(Le(cColecaoMetaDados::CondicaoFixa("US.senha", Op::Igual, Como::Texto, "x"), false));

    auto cfops = std::make_shared<rt::Collection>();
    std::shared_ptr<cCondicao> daForma = cColecaoMetaDados::CondicaoFixa("TPT.pk_empresa", Op::Igual, Como::Numero, "3");
    ASSERT_TRUE(mapa().BuscaCodigoCFOPAgrupado(cfops, daForma));
    ASSERT_EQ(cfops->Count(), 2);
    auto um = cfops->ItemAs<cDPPropTributacao>(rt::Variant("1"));
    auto dois = cfops->ItemAs<cDPPropTributacao>(rt::Variant("2"));
    EXPECT_EQ(um->CodigoCFOP + dois->CodigoCFOP, 5102 + 5405);
    EXPECT_EQ(um->Estado, "0");
    EXPECT_EQ(um->CST, "0");
    EXPECT_EQ(um->NomeTributacao, "");
}

// A message added, changed and cleared with its rule; each rule's message
// is its own company's, and goes with the rule when it is deleted.
TEST_F(PropTributacaoTest, MensagensPorRegraEEmpresa) {
    EXPECT_EQ(Salva(Regra(3, "SC", 3, 1)), 1);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_mensagem_tributacao"), "0");  // empty message: no row
    EXPECT_EQ(Salva(Regra(4, "SC", 3, 1, "ICMS ISENTO NA LOJA 4")), 1);
    EXPECT_EQ(Linhas("SELECT pk_mensagem_tributacao, fk_propriedade_tributacao, fk_empresa, mensagem FROM "
                     "tb_mensagem_tributacao"),
              "1,1,4,ICMS ISENTO NA LOJA 4");
    // No replication rows for the messages.
    EXPECT_EQ(Linhas("SELECT count(*) FROM replicacao WHERE descricao ILIKE '%tb_mensagem_tributacao%'"), "0");

    // Rule 1 of company 3 does not see company 4's message.
    int32_t codigo = 1, empresa3 = 3, empresa4 = 4;
    auto da3 = Le(nullptr, false, codigo, empresa3)->ItemAs<cDPPropTributacao>(rt::Variant("1"));
    EXPECT_EQ(da3->MensagemTributacao()->Identificador, 0);
    EXPECT_EQ(da3->MensagemTributacao()->Mensagem, "");
    da3->MensagemTributacao()->Mensagem = "SUBSTITUICAO TRIBUTARIA";
    Salva(da3, true);
    EXPECT_EQ(Linhas("SELECT pk_mensagem_tributacao, fk_empresa, mensagem FROM tb_mensagem_tributacao ORDER BY 1"),
              "1,4,ICMS ISENTO NA LOJA 4|2,3,SUBSTITUICAO TRIBUTARIA");

    auto da4 = Le(nullptr, false, codigo, empresa4)->ItemAs<cDPPropTributacao>(rt::Variant("1"));
    EXPECT_EQ(da4->MensagemTributacao()->Mensagem, "ICMS ISENTO NA LOJA 4");
    da4->MensagemTributacao()->Mensagem = "";
    Salva(da4, true);  // cleared
    EXPECT_EQ(Linhas("SELECT fk_empresa FROM tb_mensagem_tributacao"), "3");

    // The delete takes the rule's message with it; a new rule that takes
    // the code again starts without one.
    std::string nome = "SC TRIBUTADO";
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    mapa().Excluir(codigo, empresa3, nome);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro excluído com sucesso!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_mensagem_tributacao"), "0");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_propriedades_tributacao WHERE pk_empresa = 3"), "0");
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas WHERE historico = 'Exclusão Propriedades Tributação SC "
                     "TRIBUTADO' AND tela = 'Cadastro Propriedades Tributacao'"),
              "1");
    EXPECT_EQ(Salva(Regra(3, "SC", 3, 1)), 1);
    EXPECT_EQ(Le(nullptr, false, codigo, empresa3)
                  ->ItemAs<cDPPropTributacao>(rt::Variant("1"))
                  ->MensagemTributacao()
                  ->Identificador,
              0);
}

// Copying to every state is silent on success; a failure still shows the
// inconsistency box and leaves nothing.
TEST_F(PropTributacaoTest, LancaTodosSilenciosoEFalha) {
    EXPECT_EQ(Salva(Regra(3, "SC", 3, 1), false, true), 1);
    EXPECT_TRUE(caixas->Boxes().empty());
    Falha("tb_mensagem_tributacao", "INSERT");
    caixas->ExpectInputBox("").ExpectMsgBox();
    auto col = std::make_shared<rt::Collection>();
    auto r = Regra(3, "PR", 3, 1, "MENSAGEM");
    col->Add(rt::Variant(rt::ObjectPtr(r)), rt::Variant("1"));
    bool alterar = false, todos = true;
    int32_t codigo = 0;
    EXPECT_FALSE(mapa().Salvar(col, alterar, codigo, todos));
    EXPECT_EQ(caixas->LastBox().prompt, "Inconsistência na atualização dos dados");
    EXPECT_EQ(r->Codigo, 0);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_propriedades_tributacao"), "1");
}

// Deleting: code 0 asks for a choice; No to the question touches nothing.
TEST_F(PropTributacaoTest, ExclusaoSemEscolhaOuRecusada) {
    Salva(Regra(3, "SC", 3, 1, "MSG"));
    int32_t zero = 0, codigo = 1, empresa = 3;
    std::string nome = "X";
    caixas->ExpectMsgBox();
    mapa().Excluir(zero, empresa, nome);
    EXPECT_EQ(caixas->LastBox().prompt, "Escolha um item para exclusão!");
    caixas->ExpectMsgBox(dlg::vbNo);
    mapa().Excluir(codigo, empresa, nome);
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma exclusão de registro?");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_propriedades_tributacao"), "1");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_mensagem_tributacao"), "1");
}

}  // namespace
