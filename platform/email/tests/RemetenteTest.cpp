/*
 * Checks how senders are created, without a network: the default one must throw when no server is
 * configured, and an installed factory must receive the platform number. The factory is
 * process-wide, so each test ends with the default in place.
 */
#include <gtest/gtest.h>

#include "email/Remetente.h"

TEST(Remetente, ProducaoSemSmtpFalhaEmVezDeFingirEnvio) {
    email::DefineFabrica(nullptr);
    auto r = email::CriaRemetente(1);
    email::Mensagem m;
    m.destinatarios = {"cliente@exemplo.com.br"};
    EXPECT_THROW(r->Envia(m), email::ErroEnvio);
}

TEST(Remetente, FabricaInstaladaRecebeAPlataforma) {
    auto gravador = std::make_shared<email::RemetenteGravador>();
    int plataforma = -1;
    email::DefineFabrica([&](uint8_t p) {
        plataforma = p;
        return gravador;
    });
    email::Mensagem m;
    m.assunto = "x";
    email::CriaRemetente(2)->Envia(m);
    EXPECT_EQ(plataforma, 2);
    ASSERT_EQ(gravador->enviadas.size(), 1u);
    EXPECT_EQ(gravador->enviadas[0].assunto, "x");
    gravador->falhar = true;
    EXPECT_THROW(gravador->Envia(m), email::ErroEnvio);
    EXPECT_EQ(gravador->enviadas.size(), 1u);
    // The lambda refers to locals of this test, so it must be removed before they go.
    email::DefineFabrica(nullptr);
}
