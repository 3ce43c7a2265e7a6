/*
 * Checks that the default service opens nothing and that an installed recorder keeps its calls.
 */
#include <gtest/gtest.h>

#include "htmlhelp/Ajuda.h"

TEST(Ajuda, ServicoPadraoNaoAbreNadaEGravadoraRegistra) {
    htmlhelp::DefineServico(nullptr);
    EXPECT_FALSE(htmlhelp::Servico().Exibe("Ajuda.chm", htmlhelp::kExibeTopico, std::nullopt));
    // Ownership is shared with the service, so the calls can be read here.
    auto g = std::make_shared<htmlhelp::AjudaGravadora>();
    htmlhelp::DefineServico(g);
    htmlhelp::Servico().Exibe("Ajuda.chm>Principal", htmlhelp::kAjudaContexto, 42);
    ASSERT_EQ(g->chamadas.size(), 1u);
    EXPECT_EQ(g->chamadas[0].arquivo, "Ajuda.chm>Principal");
    EXPECT_EQ(g->chamadas[0].contexto, 42);
    htmlhelp::DefineServico(nullptr);
}
