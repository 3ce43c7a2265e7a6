#include <gtest/gtest.h>

#include <dlg/testing/GTestDialogs.h>

#include <domain/empresa/cDPMenuSistema.h>
#include <domain/empresa/cDPUsuario.h>

namespace {
// Files a right the way the user mapper does.
void DaDireito(cDPUsuario& usuario, const std::string& nome, eTipoModulosSistema modulo) {
    const auto sistema = static_cast<uint8_t>(ValorEnum(modulo));
    auto direito = std::make_shared<cDPMenuSistema>();
    direito->DescricaodeAcesso = nome;
    direito->Sistema = sistema;
    usuario.colMenuAcessos()->Add(rt::Variant(direito), rt::Variant(nome + "." + std::to_string(sistema)));
}
}  // namespace

TEST(RetornaLiberacaodeAcesso, ARightCountsOnlyForItsNameAndModuleWhateverTheCase) {
    dlg::test::ScriptedDialogsGuard caixas;  // no box may appear
    cDPUsuario usuario;
    DaDireito(usuario, "Cadastro de Produtos", eTipoModulosSistema::ModuloSistema01);

    EXPECT_TRUE(usuario.RetornaLiberacaodeAcesso("Cadastro de Produtos", eTipoModulosSistema::ModuloSistema01));
    EXPECT_TRUE(usuario.RetornaLiberacaodeAcesso("CADASTRO DE PRODUTOS", eTipoModulosSistema::ModuloSistema01));
    EXPECT_FALSE(usuario.RetornaLiberacaodeAcesso("Cadastro de Produtos", eTipoModulosSistema::ModuloSistema03));
    EXPECT_FALSE(usuario.RetornaLiberacaodeAcesso("", eTipoModulosSistema::ModuloSistema01));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST(RetornaLiberacaodeAcesso, AUserWithoutRightsAnswersFalseSilently) {
    dlg::test::ScriptedDialogsGuard caixas;
    cDPUsuario usuario;
    usuario.TipoAcesso = 1;  // the access level is not consulted
    EXPECT_FALSE(usuario.RetornaLiberacaodeAcesso("Cadastro de Produtos", eTipoModulosSistema::ModuloSistema01));
    EXPECT_TRUE(caixas->Boxes().empty());
}
