#include <com/Com.h>

#include <gtest/gtest.h>

#include <rt/Error.h>

#include "ErrorNumber.h"
#include "FakeInterfaces.h"

namespace {

class cSaudacaoLocal : public cIFakeSaudacao {
public:
    std::string Saudar(const std::string& nome) override { return "local " + nome; }
};

TEST(CreateObject, CreatesAClassOfAnotherLibraryAndCastsItToItsInterface)
{
    auto saudacao = com::CreateObjectAs<cIFakeSaudacao>("ComTestFakes.cSaudacao");
    ASSERT_TRUE(saudacao);
    EXPECT_EQ(saudacao->Saudar("Maria"), "Olá, Maria!");

    // Every creation is a new object; the library is loaded once and serves
    // all of its classes.
    auto outra = com::CreateObject("ComTestFakes.cSaudacao");
    EXPECT_NE(outra, std::static_pointer_cast<rt::Object>(saudacao));
    auto contador = com::CreateObjectAs<cIFakeContador>("ComTestFakes.cContador");
    EXPECT_EQ(contador->Incrementar(), 1);
    EXPECT_EQ(contador->Incrementar(), 2);
}

TEST(CreateObject, EachLibraryPublishesItsOwnClasses)
{
    // Every library exports an entry of the same name; the second library
    // loaded must still be asked through its own.
    com::CreateObject("ComTestFakes.cSaudacao");
    auto outro = com::CreateObjectAs<cIFakeContador>("ComTestOther.cOutroContador");
    EXPECT_EQ(outro->Incrementar(), 100);
    EXPECT_EQ(ErrorNumberOf([] { com::CreateObject("ComTestOther.cSaudacao"); }), 429);
    EXPECT_EQ(ErrorNumberOf([] { com::CreateObject("ComTestFakes.cOutroContador"); }), 429);
}

TEST(CreateObject, ProgIdsCompareWithoutLetterCase)
{
    auto saudacao = com::CreateObjectAs<cIFakeSaudacao>("comtestfakes.CSAUDACAO");
    EXPECT_EQ(saudacao->Saudar("Ana"), "Olá, Ana!");
    // Also when that spelling is the first to reach its library.
    auto contador = com::CreateObjectAs<cIFakeContador>("COMTESTLETTERCASE.ccontadordecaixa");
    EXPECT_EQ(contador->Incrementar(), 7);
    EXPECT_TRUE(com::CreateObjectAs<cIFakeContador>("ComTestLetterCase.cContadorDeCaixa"));
}

struct CannotCreateCase {
    const char* name;
    const char* progId;
    const char* descriptionPart;
};

class CreateObjectFails : public ::testing::TestWithParam<CannotCreateCase> {};

TEST_P(CreateObjectFails, With429AndSaysWhy)
{
    const CannotCreateCase& c = GetParam();
    try {
        com::CreateObject(c.progId);
        FAIL() << "nenhum erro para " << c.progId;
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), 429);
        EXPECT_NE(e.Description().find(c.progId), std::string::npos) << e.Description();
        EXPECT_NE(e.Description().find(c.descriptionPart), std::string::npos) << e.Description();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreateObjectFails,
    ::testing::Values(CannotCreateCase{"ClassMissingFromItsLibrary", "ComTestFakes.cInexistente", "não está registrada"},
                      CannotCreateCase{"LibraryMissing", "BibliotecaInexistente.cClasse", "não foi encontrada"},
                      CannotCreateCase{"OutsideComponentNotInstalled", "Quorvel.cCtrlClientePonto", "não foi encontrada"},
                      CannotCreateCase{"LibraryWithoutEntry", "ComTestNoEntry.cClasse", "não publica"},
                      CannotCreateCase{"NoDot", "ComTestFakes", "Biblioteca.Classe"},
                      CannotCreateCase{"EmptyClass", "ComTestFakes.", "Biblioteca.Classe"},
                      CannotCreateCase{"Empty", "", "Biblioteca.Classe"},
                      // A ProgID never names a path.
                      CannotCreateCase{"PathInLibraryName", "../lib/ComTestFakes.cSaudacao", "Biblioteca.Classe"},
                      CannotCreateCase{"SlashInLibraryName", "/tmp/x.cSaudacao", "Biblioteca.Classe"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QueryInterface, MissingInterfaceRaises13AndNoObjectRaises91)
{
    rt::ObjectPtr contador = com::CreateObject("ComTestFakes.cContador");
    EXPECT_EQ(ErrorNumberOf([&] { com::QueryInterface<cIFakeSaudacao>(contador); }), 13);
    EXPECT_EQ(ErrorNumberOf([&] { com::CreateObjectAs<cIFakeSaudacao>("ComTestFakes.cContador"); }), 13);
    EXPECT_EQ(ErrorNumberOf([] { com::QueryInterface<cIFakeSaudacao>(rt::ObjectPtr()); }), 91);

    // From one interface to another of the same object.
    auto saudacao = com::CreateObjectAs<cIFakeSaudacao>("ComTestFakes.cSaudacao");
    auto comoObjeto = com::QueryInterface<rt::Object>(saudacao);
    EXPECT_EQ(com::QueryInterface<cIFakeSaudacao>(comoObjeto), saudacao);
}

TEST(RegisterClass, InProcessClassWinsOverTheLibraryUntilUnregistered)
{
    com::RegisterClass<cSaudacaoLocal>("ComTestFakes.cSaudacao");
    EXPECT_EQ(com::CreateObjectAs<cIFakeSaudacao>("ComTestFakes.cSaudacao")->Saudar("Rui"), "local Rui");

    EXPECT_TRUE(com::UnregisterClass("comtestfakes.csaudacao"));
    EXPECT_FALSE(com::UnregisterClass("ComTestFakes.cSaudacao"));
    EXPECT_EQ(com::CreateObjectAs<cIFakeSaudacao>("ComTestFakes.cSaudacao")->Saudar("Rui"), "Olá, Rui!");
}

TEST(RegisterClass, AnyNameAndScopedRegistrationRestoresThePreviousOne)
{
    // Outside components have no library here; tests stand in for them.
    {
        com::ScopedClassRegistration fake("Quorvel.cCtrlClientePonto",
                                          [] { return rt::ObjectPtr(std::make_shared<cSaudacaoLocal>()); });
        EXPECT_TRUE(com::CreateObjectAs<cIFakeSaudacao>("Quorvel.cCtrlClientePonto"));
    }
    EXPECT_EQ(ErrorNumberOf([] { com::CreateObject("Quorvel.cCtrlClientePonto"); }), 429);

    com::RegisterClass<cSaudacaoLocal>("Teste.cPrimeira");
    {
        com::ScopedClassRegistration other("Teste.cPrimeira", [] { return rt::ObjectPtr(); });
        // A factory that gives no object is a failed creation.
        EXPECT_EQ(ErrorNumberOf([] { com::CreateObject("Teste.cPrimeira"); }), 429);
    }
    EXPECT_EQ(com::CreateObjectAs<cIFakeSaudacao>("Teste.cPrimeira")->Saudar("x"), "local x");
    com::UnregisterClass("Teste.cPrimeira");
}

TEST(CreateObject, ErrorOfTheConstructorPassesThrough)
{
    com::ScopedClassRegistration failing("Teste.cFalha", []() -> rt::ObjectPtr { rt::Raise(3705); });
    EXPECT_EQ(ErrorNumberOf([] { com::CreateObject("Teste.cFalha"); }), 3705);
}

} // namespace
