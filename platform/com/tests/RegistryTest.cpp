/*
 * Checks how a ProgID leads to an object: the part before the dot picks a shared library, which
 * creates the classes it publishes, unless a class registered in the process takes that name
 * first. The fakes return distinct values (steps of 1, 7, 10 or 100, different greetings), so a
 * result shows which class answered. Libraries stay loaded and registrations outlive a test, so
 * tests that register a class also remove it, and one test must run before its library is loaded.
 */
#include <com/Com.h>

#include <dlfcn.h>
#include <elf.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include <rt/Error.h>

#include <rt/testing/ErrorNumber.h>

#include "FakeInterfaces.h"

namespace {

// Has the same interface as the library's cSaudacao; the "local " prefix shows that the in-process
// class answered.
class cSaudacaoLocal : public cIFakeSaudacao {
public:
    std::string Saudar(const std::string& nome) override { return "local " + nome; }
};

// With LIB_DIR unset, "ComTestFakes" gives "./libComTestFakes.so".
std::string LibraryFile(const std::string& library)
{
    const char* dir = std::getenv("LIB_DIR");
    return std::string(dir ? dir : ".") + "/lib" + library + ".so";
}

// Size in bytes of a library file's .init_array: the functions the loader
// runs when it maps the library (0 when there is none).
std::size_t InitArraySize(const std::string& file)
{
    // Walks the ELF file in three reads: the header, the section table it points to, and the
    // string table that holds the section names.
    std::ifstream in(file, std::ios::binary);
    Elf64_Ehdr header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // A file too short for the header fails here as well, before any header field is used.
    if (!in || std::string_view(reinterpret_cast<const char*>(header.e_ident), 4) != ELFMAG)
        throw std::runtime_error("não é um arquivo ELF: " + file);
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    in.seekg(static_cast<std::streamoff>(header.e_shoff));
    in.read(reinterpret_cast<char*>(sections.data()), static_cast<std::streamsize>(sections.size() * sizeof(Elf64_Shdr)));
    // at() throws when the index of the name table lies outside the section table.
    const Elf64_Shdr& names = sections.at(header.e_shstrndx);
    std::string table(names.sh_size, '\0');
    in.seekg(static_cast<std::streamoff>(names.sh_offset));
    in.read(table.data(), static_cast<std::streamsize>(table.size()));
    if (!in)
        throw std::runtime_error("arquivo ELF truncado: " + file);
    // sh_name is an offset into the name table, where each name ends in a NUL; c_str() plus the
    // offset therefore reads one name.
    for (const Elf64_Shdr& section : sections)
        if (std::string_view(table.c_str() + section.sh_name) == ".init_array")
            return section.sh_size;
    return 0;
}

// RTLD_NOLOAD gives a handle only for a library already in the process, so the first check fails
// if an earlier test creates a class from ComTestSelfRegistered.
TEST(CreateObject, ClassesRegisteredInTheirOwnFilesAreCreatedByProgId)
{
    // Nothing has loaded the library yet: the first creation does.
    EXPECT_EQ(dlopen(LibraryFile("ComTestSelfRegistered").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);

    auto contador = com::CreateObjectAs<cIFakeContador>("ComTestSelfRegistered.cContadorProprio");
    EXPECT_EQ(contador->Incrementar(), 10);
    EXPECT_EQ(contador->Incrementar(), 20);
    // The second class sits in another source file of the library, and its ProgID is spelled here
    // in other letter case.
    EXPECT_EQ(com::CreateObjectAs<cIFakeSaudacao>("comtestselfregistered.CSAUDACAOPROPRIA")->Saudar("Ana"), "Bom dia, Ana.");

    // Each library publishes only its own list, though every library is
    // loaded with its symbols global.
    com::CreateObject("ComTestFakes.cContador");
    // Both libraries are loaded by now and each has a counter class, so a list shared between them
    // would let these two lines create an object.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { com::CreateObject("ComTestSelfRegistered.cContador"); }), 429);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { com::CreateObject("ComTestFakes.cContadorProprio"); }), 429);
}

// Reads the files without loading them. Constructors of global objects are run through
// .init_array, so a class that registered itself with such an object would make the section larger
// than the plain library's.
TEST(CreateObject, LoadingALibraryRunsNoneOfItsCode)
{
    // A library with one plain function has only the compiler's own start-up
    // entry; a library whose classes register themselves must have no more.
    const std::size_t plain = InitArraySize(LibraryFile("ComTestNoEntry"));
    EXPECT_EQ(InitArraySize(LibraryFile("ComTestSelfRegistered")), plain);
    EXPECT_EQ(InitArraySize(LibraryFile("ComTestFakes")), plain);
}

TEST(CreateObject, CreatesAClassOfAnotherLibraryAndCastsItToItsInterface)
{
    auto saudacao = com::CreateObjectAs<cIFakeSaudacao>("ComTestFakes.cSaudacao");
    ASSERT_TRUE(saudacao);
    EXPECT_EQ(saudacao->Saudar("Maria"), "Olá, Maria!");

    // Every creation is a new object; the library is loaded once and serves
    // all of its classes.
    auto outra = com::CreateObject("ComTestFakes.cSaudacao");
    // The cast to the common base gives both pointers one type to compare; saudacao is still
    // alive, so equal addresses would mean the same object.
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
    // cSaudacao exists in ComTestFakes, which is loaded, yet asking for it under the other
    // library's name must fail.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { com::CreateObject("ComTestOther.cSaudacao"); }), 429);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { com::CreateObject("ComTestFakes.cOutroContador"); }), 429);
}

TEST(CreateObject, ProgIdsCompareWithoutLetterCase)
{
    auto saudacao = com::CreateObjectAs<cIFakeSaudacao>("comtestfakes.CSAUDACAO");
    EXPECT_EQ(saudacao->Saudar("Ana"), "Olá, Ana!");
    // Also when that spelling is the first to reach its library.
    auto contador = com::CreateObjectAs<cIFakeContador>("COMTESTLETTERCASE.ccontadordecaixa");
    EXPECT_EQ(contador->Incrementar(), 7);
    // The registered spelling must still work after the library was first reached through another
    // one.
    EXPECT_TRUE(com::CreateObjectAs<cIFakeContador>("ComTestLetterCase.cContadorDeCaixa"));
}

// One ProgID that cannot be created. descriptionPart is the piece of the message that tells this
// cause from the others, since the number is 429 for each of them.
struct CannotCreateCase {
    const char* name;
    const char* progId;
    const char* descriptionPart;
};

// Ties the case table below to the single test body.
class CreateObjectFails : public ::testing::TestWithParam<CannotCreateCase> {};

TEST_P(CreateObjectFails, With429AndSaysWhy)
{
    const CannotCreateCase& c = GetParam();
    try {
        com::CreateObject(c.progId);
        FAIL() << "nenhum erro para " << c.progId;
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), 429);
        // The message must repeat the ProgID as the caller spelled it.
        EXPECT_NE(e.Description().find(c.progId), std::string::npos) << e.Description();
        EXPECT_NE(e.Description().find(c.descriptionPart), std::string::npos) << e.Description();
    }
}

// The first four cases are well-formed ProgIDs that fail at the library, its entry or its class.
// The others are refused for their form, with a message that shows the expected one. The name
// field becomes the test's suffix, so it may hold only letters and digits.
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
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { com::QueryInterface<cIFakeSaudacao>(contador); }), 13);
    // CreateObjectAs fails with the same number as QueryInterface: the object can be created, but
    // it lacks the interface.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { com::CreateObjectAs<cIFakeSaudacao>("ComTestFakes.cContador"); }), 13);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { com::QueryInterface<cIFakeSaudacao>(rt::ObjectPtr()); }), 91);

    // From one interface to another of the same object.
    auto saudacao = com::CreateObjectAs<cIFakeSaudacao>("ComTestFakes.cSaudacao");
    auto comoObjeto = com::QueryInterface<rt::Object>(saudacao);
    // Going to the base and back must give the same object, not a wrapper around it.
    EXPECT_EQ(com::QueryInterface<cIFakeSaudacao>(comoObjeto), saudacao);
}

TEST(RegisterClass, InProcessClassWinsOverTheLibraryUntilUnregistered)
{
    com::RegisterClass<cSaudacaoLocal>("ComTestFakes.cSaudacao");
    EXPECT_EQ(com::CreateObjectAs<cIFakeSaudacao>("ComTestFakes.cSaudacao")->Saudar("Rui"), "local Rui");

    // Removal ignores letter case and tells whether there was something to remove, so the second
    // call returns false.
    EXPECT_TRUE(com::UnregisterClass("comtestfakes.csaudacao"));
    EXPECT_FALSE(com::UnregisterClass("ComTestFakes.cSaudacao"));
    // With the registration gone, the same ProgID reaches the library's class again.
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
    EXPECT_EQ(rt::test::ErrorNumberOf([] { com::CreateObject("Quorvel.cCtrlClientePonto"); }), 429);

    com::RegisterClass<cSaudacaoLocal>("Teste.cPrimeira");
    {
        // Covers the registration made just above; when the guard ends, that one must answer
        // again.
        com::ScopedClassRegistration other("Teste.cPrimeira", [] { return rt::ObjectPtr(); });
        // A factory that gives no object is a failed creation.
        EXPECT_EQ(rt::test::ErrorNumberOf([] { com::CreateObject("Teste.cPrimeira"); }), 429);
    }
    EXPECT_EQ(com::CreateObjectAs<cIFakeSaudacao>("Teste.cPrimeira")->Saudar("x"), "local x");
    // Registered without a guard, so it has to be removed by hand.
    com::UnregisterClass("Teste.cPrimeira");
}

TEST(CreateObject, ErrorOfTheConstructorPassesThrough)
{
    // The lambda has no return statement, so its return type must be spelled out to fit the
    // factory. The error must arrive with its own number, not turned into 429.
    com::ScopedClassRegistration failing("Teste.cFalha", []() -> rt::ObjectPtr { rt::Raise(3705); });
    EXPECT_EQ(rt::test::ErrorNumberOf([] { com::CreateObject("Teste.cFalha"); }), 3705);
}

} // namespace
