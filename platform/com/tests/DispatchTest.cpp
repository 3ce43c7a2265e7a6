/*
 * Calls members of objects by name and checks what comes back. The tests create their objects by
 * ProgID from the fakes library, pass them to com::CallByName, and look either at the returned
 * Variant or at the number and text of the rt::Error raised.
 */
#include <com/Com.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <rt/Error.h>

#include <rt/testing/ErrorNumber.h>

#include "FakeInterfaces.h"

namespace {

TEST(CallByName, CallsAMemberWithArgumentsAndReturnsItsResult)
{
    rt::ObjectPtr saudacao = com::CreateObject("ComTestFakes.cSaudacao");
    EXPECT_EQ(com::CallByName(saudacao, "Saudar", {rt::Variant("João")}).ToString(), "Olá, João!");
    // Registered as "Somar", so member names match in any letter case. The member converts each
    // argument with ToLong: 2 + 3 + "4" gives 9.
    EXPECT_EQ(com::CallByName(saudacao, "somar", {int32_t(2), int16_t(3), "4"}).ToLong(), 9);
    // Nada returns void, which reaches the caller as an Empty Variant.
    EXPECT_TRUE(com::CallByName(saudacao, "Nada").IsEmpty());
}

TEST(CallByName, CreatorMemberReturnsAnObjectOfAnotherClass)
{
    // The way a data object reaches a mapper: creator by ProgID, member by
    // name, result through its interface.
    rt::ObjectPtr criador = com::CreateObject("ComTestFakes.cSaudacao");
    rt::Variant resultado = com::CallByName(criador, "CrieContador");
    ASSERT_TRUE(resultado.IsObject());
    auto contador = com::QueryInterface<cIFakeContador>(resultado.AsObject());
    EXPECT_EQ(contador->Incrementar(), 1);
    // A new one on every call.
    auto outro = com::QueryInterface<cIFakeContador>(com::CallByName(criador, "CrieContador").AsObject());
    // contador is still held here, so the second object cannot have reused its address.
    EXPECT_NE(outro, contador);
    EXPECT_EQ(outro->Incrementar(), 1);
}

TEST(CallByName, Errors)
{
    rt::ObjectPtr saudacao = com::CreateObject("ComTestFakes.cSaudacao");
    rt::ObjectPtr contador = com::CreateObject("ComTestFakes.cContador");
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { com::CallByName(saudacao, "CrieMapInexistente"); }), 438);
    // An object that takes no late-bound calls.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { com::CallByName(contador, "Incrementar"); }), 438);
    // A null object is told apart from an object without the member: 91, not 438.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { com::CallByName(rt::ObjectPtr(), "Saudar"); }), 91);
    // Wrong number of arguments.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { com::CallByName(saudacao, "Saudar"); }), 450);
    // CrieContador is bound by method pointer and does no counting of its own; the binding refuses
    // the extra argument.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { com::CallByName(saudacao, "CrieContador", {1}); }), 450);
}

TEST(CallByName, UnknownMemberNamesTheMember)
{
    rt::ObjectPtr saudacao = com::CreateObject("ComTestFakes.cSaudacao");
    try {
        com::CallByName(saudacao, "CrieMapFinanceiro");
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_NE(e.Description().find("CrieMapFinanceiro"), std::string::npos) << e.Description();
    }
}

} // namespace
