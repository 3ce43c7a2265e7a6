// The array holders of the e-commerce objects and the key of an address
// reprocessing line.

#include <gtest/gtest.h>

#include <dlg/testing/GTestDialogs.h>

#include <domain/produtos/cDPCategoriaProdutoEcom.h>
#include <domain/produtos/cDPFotoProdutoEcom.h>
#include <domain/produtos/dtoEnderecoEstoqueProc.h>

namespace {
// The code is the only field set, so the assertions can tell which object landed in which slot.
std::shared_ptr<cDPCategoriaEcom> Categoria(int32_t codigo) {
    auto c = std::make_shared<cDPCategoriaEcom>();
    c->Codigo = codigo;
    return c;
}
}  // namespace

// The position decides the array's length: an add at position p leaves p + 1 slots. Position 3 on
// an empty holder gives four slots, the first three of them null, so a reader must check a slot
// before using it.
TEST(AdicioneItemCategoria, PositionsInRowOrderFillTheArrayAndAGapHoldsNoObject) {
    cDPCategoriaProdutoEcom categorias;
    for (int32_t i = 0; i < 3; ++i) categorias.AdicioneItemCategoria(Categoria(10 + i), i);
    auto lidas = categorias.Categorias();
    ASSERT_EQ(lidas.size(), 3u);
    EXPECT_EQ(lidas[0]->Codigo, 10);
    EXPECT_EQ(lidas[2]->Codigo, 12);

    cDPCategoriaProdutoEcom comLacuna;
    comLacuna.AdicioneItemCategoria(Categoria(1), 3);
    auto comBuraco = comLacuna.Categorias();
    ASSERT_EQ(comBuraco.size(), 4u);
    EXPECT_FALSE(comBuraco[0] || comBuraco[1] || comBuraco[2]);
    EXPECT_EQ(comBuraco[3]->Codigo, 1);

    // A smaller position cuts the array.
    categorias.AdicioneItemCategoria(Categoria(99), 1);
    // Positions 0 to 2 held 10, 11 and 12. The add at 1 leaves two slots: 99 replaces 11, and 12
    // is gone.
    ASSERT_EQ(categorias.Categorias().size(), 2u);
    EXPECT_EQ(categorias.Categorias()[1]->Codigo, 99);
}

TEST(AdicioneItemCategoria, ANegativePositionIsReportedAndLeavesTheArray) {
    dlg::test::ScriptedDialogsGuard caixas;
    cDPCategoriaProdutoEcom categorias;
    categorias.AdicioneItemCategoria(Categoria(1), 0);
    // The answer is queued before the failing call because the report opens its input box inside
    // that call.
    caixas->ExpectInputBoxCancel();
    categorias.AdicioneItemCategoria(Categoria(2), -1);
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: cDPCategoriaProdutoEcom - AdicioneItemCategoria"),
              std::string::npos);
    ASSERT_EQ(categorias.Categorias().size(), 1u);
    EXPECT_EQ(categorias.Categorias()[0]->Codigo, 1);

    // Photos report under the categories' method name: the origin the error
    // log has always carried for them.
    cDPFotoProdutoEcom fotos;
    fotos.AdicioneItemFotoEcom(std::make_shared<cDPFotoEcom>(), 0);
    caixas->ExpectInputBoxCancel();
    fotos.AdicioneItemFotoEcom(std::make_shared<cDPFotoEcom>(), -1);
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: cDPFotoProdutoEcom - AdicioneItemCategoria"), std::string::npos);
    EXPECT_EQ(fotos.Fotos().size(), 1u);
}

TEST(cDPFotoProdutoEcom, ChangingTheReturnedArrayLeavesTheHolderAndTheStoreReadsBack) {
    cDPFotoProdutoEcom fotos;
    fotos.Empresa(4);
    EXPECT_EQ(fotos.Emrpesa(), 4);
    fotos.AdicioneItemFotoEcom(std::make_shared<cDPFotoEcom>(), 0);
    auto copia = fotos.Fotos();
    // Clearing the copy must not reach the holder, whose single photo is counted again below.
    copia.clear();
    EXPECT_EQ(fotos.Fotos().size(), 1u);
}

TEST(MontaChaveColecao, ProductCodeColonAndAddress) {
    dtoEnderecoEstoqueProc linha;
    EXPECT_EQ(linha.MontaChaveColecao("123", 7), "123:7");
    EXPECT_EQ(linha.MontaChaveColecao("", 0), ":0");
    // The method returns the key without storing it: the field stays empty until a caller fills
    // it.
    EXPECT_EQ(linha.ChaveColecao, "");
}
