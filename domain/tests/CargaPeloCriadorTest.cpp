// The two loads that data objects make through the registration creator at
// run time: a person's role record and a billing form's tax rules. They
// differ in how they report a creator that cannot be reached.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlg/testing/GTestDialogs.h>

#include "CriadorCadastrosFalso.h"
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/pessoas/cDPPessoa.h>

namespace {

std::shared_ptr<cDPPessoa> Pessoa(eTipoDefinicaoPessoa tipoDef, int32_t codigo) {
    auto p = std::make_shared<cDPPessoa>();
    p->TipoDefPessoa = tipoDef;
    p->Codigo = codigo;
    return p;
}

// The key has the form state.group.form, such as SP.12.3, the same text the tests later use to
// look a rule up.
std::shared_ptr<cDPPropTributacao> Regra(const char* estado, int16_t grupo, int16_t forma) {
    auto r = std::make_shared<cDPPropTributacao>();
    r->Estado = estado;
    r->Cadastrotributacao = grupo;
    r->FormaFaturamento = forma;
    r->ChaveColecao = std::string(estado) + "." + std::to_string(grupo) + "." + std::to_string(forma);
    return r;
}

// The error handler asks the user what they were doing; its prompt names
// the failure's number and origin.
void EsperaRelatoDeErro(dlg::ScriptedDialogs& caixas) { caixas.ExpectInputBoxCancel(); }

// Reads the last box alone, so it belongs right after the failing call. It searches for fragments
// because the prompt holds more than the number and the origin.
void ConfereRelatoDeErro(const dlg::ScriptedDialogs& caixas, int32_t numero, const std::string& origem) {
    const auto caixa = caixas.LastBox();
    EXPECT_EQ(caixa.title, "Suporte Técnico");
    EXPECT_NE(caixa.prompt.find("Alerta: " + std::to_string(numero)), std::string::npos) << caixa.prompt;
    EXPECT_NE(caixa.prompt.find("Origem: " + origem), std::string::npos) << caixa.prompt;
}

}  // namespace

// --- cDPPessoa::CarregaObjetoporDefPessoa ---

struct PapelCaso {
    eTipoDefinicaoPessoa tipoDef;
    const char* membroCriador;
    const char* metodoMapper;
    const std::type_info& classe;
};

class CarregaPapel : public testing::TestWithParam<PapelCaso> {};

// Calls the load twice and then counts one creator, one member and one mapper query, so the second
// call found its work done. For a client the recorded calls are CrieMapCliente and
// PreencheDPCliente(42); the other three roles share CrieMapPessoa and differ in the Preenche
// method.
TEST_P(CarregaPapel, AsksTheMatchingMapperOnceAndKeepsTheStoredRecord) {
    const auto& caso = GetParam();
    CenarioCriador cenario;
    cenario.registros = {{42, "Comercial Andrade Ltda"}};
    // The return type is spelled out because the two branches make different mapper classes. The
    // lambda holds references to the scenario and the row, so it must not outlive this test.
    cenario.mapper = [&]() -> rt::ObjectPtr {
        if (std::string(caso.membroCriador) == "CrieMapCliente") return std::make_shared<falso::MapCliente>(cenario);
        return std::make_shared<falso::MapPessoa>(cenario);
    };
    RegistroCriadorFalso registro(cenario);

    auto pessoa = Pessoa(caso.tipoDef, 42);
    EXPECT_TRUE(pessoa->CarregaObjetoporDefPessoa().IsEmpty());
    pessoa->CarregaObjetoporDefPessoa();

    EXPECT_EQ(cenario.criadoresFeitos, 1);
    EXPECT_EQ(cenario.membrosChamados, std::vector<std::string>{caso.membroCriador});
    EXPECT_EQ(cenario.chamadasMapper, std::vector<std::string>{std::string(caso.metodoMapper) + "(42)"});
    ASSERT_TRUE(pessoa->DPPessoaDef);
    // typeid through a reference to the base gives the class of the object itself, so a role of a
    // derived class fails here, which a dynamic cast would let pass.
    const rt::Object& papel = *pessoa->DPPessoaDef;
    EXPECT_EQ(typeid(papel), caso.classe);
    // The role reaches its full person through its own DPPessoa.
    std::string nome;
    if (auto c = std::dynamic_pointer_cast<cDPCliente>(pessoa->DPPessoaDef)) nome = c->DPPessoa()->RazaoSocial;
    if (auto f = std::dynamic_pointer_cast<cDPfornecedor>(pessoa->DPPessoaDef)) nome = f->DPPessoa()->RazaoSocial;
    if (auto f = std::dynamic_pointer_cast<cDPFuncionario>(pessoa->DPPessoaDef)) nome = f->DPPessoa()->RazaoSocial;
    if (auto t = std::dynamic_pointer_cast<cDPTransportadora>(pessoa->DPPessoaDef)) nome = t->DPPessoa()->RazaoSocial;
    EXPECT_EQ(nome, "Comercial Andrade Ltda");
}

INSTANTIATE_TEST_SUITE_P(
    Papeis, CarregaPapel,
    testing::Values(PapelCaso{eTipoDefinicaoPessoa::Cliente, "CrieMapCliente", "PreencheDPCliente", typeid(cDPCliente)},
                    PapelCaso{eTipoDefinicaoPessoa::Fornecedor, "CrieMapPessoa", "PreencheDPFornecedor", typeid(cDPfornecedor)},
                    PapelCaso{eTipoDefinicaoPessoa::Funcionario, "CrieMapPessoa", "PreencheDPFuncionario", typeid(cDPFuncionario)},
                    PapelCaso{eTipoDefinicaoPessoa::Transportadora, "CrieMapPessoa", "PreencheDPTransportadora", typeid(cDPTransportadora)}));

// These three types lead to no mapper. A role set beforehand serves as the marker: comparing the
// pointers shows that it was neither replaced nor cleared.
TEST(CarregaPapelSemPapel, UndefinedVehicleAndOtherRolesCallNoCreatorAndKeepTheRole) {
    for (auto tipo : {eTipoDefinicaoPessoa::NaoDefinida, eTipoDefinicaoPessoa::Veiculos, eTipoDefinicaoPessoa::Outros}) {
        CenarioCriador cenario;
        RegistroCriadorFalso registro(cenario);
        auto pessoa = Pessoa(tipo, 42);
        auto anterior = std::make_shared<cDPCliente>();
        pessoa->DPPessoaDef = anterior;

        pessoa->CarregaObjetoporDefPessoa();

        EXPECT_EQ(cenario.criadoresFeitos, 0) << "tipo " << ValorEnum(tipo);
        EXPECT_EQ(pessoa->DPPessoaDef, anterior) << "tipo " << ValorEnum(tipo);
    }
}

// A creator that cannot be made does not use up the single load: the role stays empty, the failure
// is reported, and the same person loads normally once a creator is available.
TEST(CarregaPapelFalhas, CreatorThatCannotBeCreatedIsReportedAndTheNextCallTriesAgain) {
    dlg::test::ScriptedDialogsGuard caixas;
    auto pessoa = Pessoa(eTipoDefinicaoPessoa::Cliente, 42);
    {
        RegistroCriadorAusente ausente;
        EsperaRelatoDeErro(*caixas);
        pessoa->CarregaObjetoporDefPessoa();
        ConfereRelatoDeErro(*caixas, 429, "cDPPessoa - CarregaObjetoporDefPessoa");
        EXPECT_FALSE(pessoa->DPPessoaDef);
    }

    CenarioCriador cenario;
    cenario.registros = {{42, "Comercial Andrade Ltda"}};
    cenario.mapper = [&] { return std::make_shared<falso::MapCliente>(cenario); };
    RegistroCriadorFalso registro(cenario);
    pessoa->CarregaObjetoporDefPessoa();
    EXPECT_EQ(cenario.criadoresFeitos, 1);
    ASSERT_TRUE(pessoa->DPPessoaDef);
}

struct CriadorFalhoCaso {
    std::vector<std::string> membros;  // what the creator offers
    bool devolveOutroMapper;           // it hands back a mapper of another interface
    int32_t numero;
};

class CarregaPapelCriadorFalho : public testing::TestWithParam<CriadorFalhoCaso> {};

// The creator exists here but is of no use to a client: it lacks the member, or its mapper is of
// the wrong kind. The role is not touched until a fitting mapper is in hand, so the earlier one
// survives.
TEST_P(CarregaPapelCriadorFalho, IsReportedAndKeepsThePreviousRole) {
    dlg::test::ScriptedDialogsGuard caixas;
    CenarioCriador cenario;
    if (GetParam().devolveOutroMapper) cenario.mapper = [&] { return std::make_shared<falso::MapPessoa>(cenario); };
    RegistroCriadorFalso registro(cenario, GetParam().membros);
    auto pessoa = Pessoa(eTipoDefinicaoPessoa::Cliente, 42);
    auto anterior = std::make_shared<cDPCliente>();
    // A role already present does not stop the load from running, so whether it has run is not
    // judged by DPPessoaDef.
    pessoa->DPPessoaDef = anterior;

    EsperaRelatoDeErro(*caixas);
    pessoa->CarregaObjetoporDefPessoa();

    ConfereRelatoDeErro(*caixas, GetParam().numero, "cDPPessoa - CarregaObjetoporDefPessoa");
    EXPECT_EQ(pessoa->DPPessoaDef, anterior);
    EXPECT_TRUE(cenario.chamadasMapper.empty());
}

// The first row offers CrieMapPessoa where CrieMapCliente is asked for; the second answers
// CrieMapCliente with a MapPessoa.
INSTANTIATE_TEST_SUITE_P(Falhas, CarregaPapelCriadorFalho,
                         testing::Values(CriadorFalhoCaso{{"CrieMapPessoa"}, false, rt::errnum::NotSupported},
                                         CriadorFalhoCaso{{"CrieMapCliente"}, true, rt::errnum::TypeMismatch}));

// Both ways of finding nothing end alike: a supplier role carrying code 77 and an empty name, and
// the load counted as done. The presence of a role object is therefore no proof that a record
// exists.
TEST(CarregaPapelFalhas, NoMapperOrNoRecordLeavesTheRoleWithOnlyItsCodeAndLoadsNoMore) {
    for (bool comMapper : {false, true}) {
        CenarioCriador cenario;  // no stored records: the mapper finds nothing
        if (comMapper) cenario.mapper = [&] { return std::make_shared<falso::MapPessoa>(cenario); };
        RegistroCriadorFalso registro(cenario);
        auto pessoa = Pessoa(eTipoDefinicaoPessoa::Fornecedor, 77);

        pessoa->CarregaObjetoporDefPessoa();
        pessoa->CarregaObjetoporDefPessoa();

        auto fornecedor = std::dynamic_pointer_cast<cDPfornecedor>(pessoa->DPPessoaDef);
        ASSERT_TRUE(fornecedor) << "mapper " << comMapper;
        EXPECT_EQ(fornecedor->Codigo, 77);
        EXPECT_EQ(fornecedor->DPPessoa()->RazaoSocial, "");
        EXPECT_EQ(cenario.criadoresFeitos, 1) << "mapper " << comMapper;
        EXPECT_EQ(cenario.chamadasMapper.size(), comMapper ? 1u : 0u);
    }
}

// A raising mapper uses up the load, unlike a creator that cannot be made: the role is left with
// its code 42, though a record is stored, and the second call does not try again. One box is
// announced for the two calls, as the second has nothing to report.
TEST(CarregaPapelFalhas, AMapperThatRaisesIsReportedHereAndCountsAsAFailedLookup) {
    dlg::test::ScriptedDialogsGuard caixas;
    CenarioCriador cenario;
    cenario.registros = {{42, "Comercial Andrade Ltda"}};
    cenario.mapperLevanta = true;
    cenario.mapper = [&] { return std::make_shared<falso::MapCliente>(cenario); };
    RegistroCriadorFalso registro(cenario);
    auto pessoa = Pessoa(eTipoDefinicaoPessoa::Cliente, 42);

    EsperaRelatoDeErro(*caixas);
    pessoa->CarregaObjetoporDefPessoa();
    pessoa->CarregaObjetoporDefPessoa();

    ConfereRelatoDeErro(*caixas, rt::errnum::Overflow, "cDPPessoa - CarregaObjetoporDefPessoa");
    auto cliente = std::dynamic_pointer_cast<cDPCliente>(pessoa->DPPessoaDef);
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->Codigo, 42);
    EXPECT_EQ(cenario.criadoresFeitos, 1);
}

// The load runs once for the object, not once per role or code. After it, changing TipoDefPessoa
// and Codigo leaves DPPessoaDef on the role of supplier 1, so it can disagree with the two fields.
TEST(CarregaPapelFalhas, LaterChangesOfRoleOrCodeLoadNothingElse) {
    CenarioCriador cenario;
    cenario.registros = {{1, "Primeiro"}, {2, "Segundo"}};
    cenario.mapper = [&]() -> rt::ObjectPtr { return std::make_shared<falso::MapPessoa>(cenario); };
    RegistroCriadorFalso registro(cenario);
    auto pessoa = Pessoa(eTipoDefinicaoPessoa::Fornecedor, 1);
    pessoa->CarregaObjetoporDefPessoa();
    auto primeiro = pessoa->DPPessoaDef;

    pessoa->TipoDefPessoa = eTipoDefinicaoPessoa::Funcionario;
    pessoa->Codigo = 2;
    pessoa->CarregaObjetoporDefPessoa();

    EXPECT_EQ(pessoa->DPPessoaDef, primeiro);
    EXPECT_EQ(cenario.criadoresFeitos, 1);
}

// --- cDPFormaFaturamento::ObtemColecaoPropTributacao ---

namespace {

std::shared_ptr<cDPFormaFaturamento> Forma(int32_t empresa, int16_t codigo) {
    auto f = std::make_shared<cDPFormaFaturamento>();
    f->Empresa = empresa;
    f->Codigo = codigo;
    return f;
}

// Serves both kinds of report: as the title of the plain box and as the origin in the error
// handler's prompt.
constexpr const char* kCaptionForma = "cDPFormaFaturamento - ObtemColecaoPropTributacao";

}  // namespace

// The creator hands back a tax-rule mapper that adds cenario.regras.
class ComMapperDeRegras : public testing::Test {
protected:
    // The lambda makes a mapper when asked, so rules and answers that a test sets in cenario
    // afterwards still take effect.
    ComMapperDeRegras() { cenario.mapper = [this] { return std::make_shared<falso::MapPropTributacao>(cenario); }; }
    CenarioCriador cenario;
    // Declared after cenario, which it refers to: members are built in this order and destroyed in
    // reverse, so the scenario outlives its user.
    RegistroCriadorFalso registro{cenario};
};

// True means that this call loaded the rules. The second call answers false with nothing wrong,
// because the form is already loaded, so false alone does not tell a failure from work already
// done.
TEST_F(ComMapperDeRegras, FirstCallLoadsTheRulesOfTheStoreAndFormAndTheSecondDoesNothing) {
    cenario.regras = {Regra("SP", 12, 3), Regra("PR", 12, 3)};
    auto forma = Forma(7, 3);

    EXPECT_TRUE(forma->ObtemColecaoPropTributacao());
    ASSERT_TRUE(cenario.pedidoRecebido);
    EXPECT_EQ(cenario.pedidoRecebido->Empresa, 7);
    EXPECT_EQ(cenario.pedidoRecebido->Codigo, "3");
    EXPECT_EQ(cenario.membrosChamados, std::vector<std::string>{"CrieMapCadPropTributacao"});
    EXPECT_TRUE(forma->LoadTributacao);
    auto regras = forma->colPropTributacao();
    ASSERT_EQ(regras->Count(), 2);
    // Keys compare without regard to case, so a state typed "sp" finds the rule.
    EXPECT_EQ(regras->ItemAs<cDPPropTributacao>("sp.12.3"), cenario.regras[0]);

    EXPECT_FALSE(forma->ObtemColecaoPropTributacao());
    EXPECT_EQ(forma->colPropTributacao(), regras);
    EXPECT_EQ(cenario.criadoresFeitos, 1);
}

// LoadTributacao records that the query was made, not that it succeeded. After a false answer the
// form counts as loaded, with no rules or with the one added before the failure.
TEST_F(ComMapperDeRegras, AMapperAnsweringFalseLeavesTheFormLoadedWithWhatItAdded) {
    // No rule for the form, or a mapper that failed half-way.
    for (size_t adicionadas : {0u, 1u}) {
        cenario.regras.assign(adicionadas, Regra("SP", 12, 3));
        cenario.respostaRegras = false;
        auto forma = Forma(7, 3);

        EXPECT_FALSE(forma->ObtemColecaoPropTributacao());
        EXPECT_TRUE(forma->LoadTributacao);
        EXPECT_EQ(forma->colPropTributacao()->Count(), static_cast<int32_t>(adicionadas));
    }
    // A movement item looking up a rule the form lacks meets the missing-key error.
    auto semRegras = Forma(7, 4);
    cenario.regras.clear();
    semRegras->ObtemColecaoPropTributacao();
    try {
        // Item raises for a missing key and does not answer with an empty value, so whoever looks
        // up a rule must be ready for the error.
        semRegras->colPropTributacao()->Item("SP.12.4");
        FAIL() << "a missing rule must raise";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), rt::errnum::InvalidProcedureCall);
    }
}

// The rule added before the failure is not rolled back: the call answers false with one rule in
// the collection and the form marked as loaded. This report goes through the error handler's input
// box, whereas a failing creator is shown in a message box.
TEST_F(ComMapperDeRegras, AMapperThatRaisesIsReportedThroughTheErrorHandlerAndKeepsWhatItAdded) {
    dlg::test::ScriptedDialogsGuard caixas;
    cenario.regras = {Regra("SP", 12, 3)};
    cenario.mapperLevanta = true;
    auto forma = Forma(7, 3);

    EsperaRelatoDeErro(*caixas);
    EXPECT_FALSE(forma->ObtemColecaoPropTributacao());

    ConfereRelatoDeErro(*caixas, rt::errnum::Overflow, kCaptionForma);
    EXPECT_TRUE(forma->LoadTributacao);
    EXPECT_EQ(forma->colPropTributacao()->Count(), 1);
}

// The creator is reached and its member called, but nothing comes back, and no box is announced
// for it. False here comes with LoadTributacao set, as after a query that found no rules.
TEST(ObtemColecaoPropTributacao, NoMapperSkipsTheQueryButMarksTheRulesLoaded) {
    CenarioCriador cenario;  // the creator hands back no mapper
    RegistroCriadorFalso registro(cenario);
    auto forma = Forma(7, 3);

    EXPECT_FALSE(forma->ObtemColecaoPropTributacao());
    EXPECT_TRUE(forma->LoadTributacao);
    EXPECT_EQ(forma->colPropTributacao()->Count(), 0);
    EXPECT_EQ(cenario.membrosChamados.size(), 1u);
}

struct FalhaCriadorCaso {
    bool criadorExiste;  // false: cannot be created; true: it lacks the member
    const char* numero;
};

class ObtemColecaoPropTributacaoSemCriador : public testing::TestWithParam<FalhaCriadorCaso> {};

// A failure to reach the creator or its member leaves LoadTributacao false, so the next call runs
// the load again, here with a working creator that brings one rule.
TEST_P(ObtemColecaoPropTributacaoSemCriador, ShowsTheErrorNumberInAPlainBoxAndTriesAgainNextTime) {
    dlg::test::ScriptedDialogsGuard caixas;
    auto forma = Forma(7, 3);
    // An old rule that must be gone afterwards: the collection ends up empty even though the
    // creator fails.
    forma->colPropTributacao()->Add(rt::Variant(Regra("SP", 1, 3)), rt::Variant("SP.1.3"));
    {
        CenarioCriador semMembro;
        // Pointers, so that one of the two fakes is built for the row and both are gone at the end
        // of the block, before the working creator is registered.
        std::unique_ptr<RegistroCriadorFalso> criador;
        std::unique_ptr<RegistroCriadorAusente> ausente;
        if (GetParam().criadorExiste)
            criador = std::make_unique<RegistroCriadorFalso>(semMembro, std::vector<std::string>{"CrieMapCliente"});
        else
            ausente = std::make_unique<RegistroCriadorAusente>();

        caixas->ExpectMsgBox(dlg::vbOK);
        EXPECT_FALSE(forma->ObtemColecaoPropTributacao());
        const auto caixa = caixas->LastBox();
        EXPECT_EQ(caixa.prompt, GetParam().numero);
        EXPECT_EQ(caixa.title, kCaptionForma);
        EXPECT_EQ(caixa.ButtonSet(), dlg::vbOKOnly);
        EXPECT_FALSE(forma->LoadTributacao);
        EXPECT_EQ(forma->colPropTributacao()->Count(), 0);
    }

    CenarioCriador cenario;
    cenario.regras = {Regra("SP", 12, 3)};
    cenario.mapper = [&] { return std::make_shared<falso::MapPropTributacao>(cenario); };
    RegistroCriadorFalso registro(cenario);
    EXPECT_TRUE(forma->ObtemColecaoPropTributacao());
    EXPECT_EQ(forma->colPropTributacao()->Count(), 1);
}

// No creator at all gives 429; a creator that offers CrieMapCliente but not
// CrieMapCadPropTributacao gives 438.
INSTANTIATE_TEST_SUITE_P(Falhas, ObtemColecaoPropTributacaoSemCriador,
                         testing::Values(FalhaCriadorCaso{false, "429"}, FalhaCriadorCaso{true, "438"}));
