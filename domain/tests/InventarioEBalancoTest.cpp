// The add methods of the stock count and of the inventory: the key each
// files under, the back-reference they set, and the correction that
// replaces the product's earlier one.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <dlg/testing/GTestDialogs.h>
#include <rt/Error.h>

#include <domain/estoque/cDPBalanco.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/produtos/cDPProduto.h>

#include <rt/testing/ErrorNumber.h>

namespace {

template <class T>
std::shared_ptr<T> DoProduto(const std::string& codigo) {
    auto item = std::make_shared<T>();
    item->DPProduto()->Codigo = codigo;
    return item;
}

}  // namespace

TEST(AdicioneItemBalanco, FilesByProductCodeAndASecondItemOfTheProductRaises457KeepingTheFirst) {
    auto balanco = std::make_shared<cDPBalanco>();
    auto primeiro = DoProduto<cDPItemBalanco>("88");
    primeiro->Contagem = rt::Currency(5);
    balanco->AdicioneItemBalanco(primeiro);
    balanco->AdicioneItemBalanco(DoProduto<cDPItemBalanco>("12"));

    auto repetido = DoProduto<cDPItemBalanco>("88");
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { balanco->AdicioneItemBalanco(repetido); }), rt::errnum::KeyAlreadyAssociated);

    auto itens = balanco->ItemBalanco();
    ASSERT_EQ(itens->Count(), 2);
    EXPECT_EQ(itens->ItemAs<cDPItemBalanco>("88"), primeiro);
    EXPECT_EQ(primeiro->DPBalanco(), balanco);
    EXPECT_EQ(repetido->DPBalanco(), balanco);  // the rejected item was pointed back first
}

TEST(AdicioneItemBalanco, NoItemRaisesObjectNotSetAndAddsNothing) {
    auto balanco = std::make_shared<cDPBalanco>();
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { balanco->AdicioneItemBalanco(nullptr); }), rt::errnum::ObjectNotSet);
    EXPECT_EQ(balanco->ItemBalanco()->Count(), 0);
}

TEST(AdicioneItemInventario, TheKeyIsTheInventoryIdentifierAtTheTimeFollowedByTheProductCode) {
    auto inventario = std::make_shared<cDPInventario>();
    inventario->Identificador = 7;
    auto item = DoProduto<cDPItemInventario>("88");
    inventario->AdicioneItemInventario(item);
    EXPECT_EQ(inventario->ItemInventario()->ItemAs<cDPItemInventario>("788"), item);
    EXPECT_EQ(item->DPInventario(), inventario);

    auto semCodigo = std::make_shared<cDPInventario>();
    auto cedo = DoProduto<cDPItemInventario>("88");
    semCodigo->AdicioneItemInventario(cedo);
    semCodigo->Identificador = 7;
    EXPECT_TRUE(semCodigo->ItemInventario()->Exists("088"));
    EXPECT_FALSE(semCodigo->ItemInventario()->Exists("788"));

    auto alteracao = DoProduto<cDPItemAlteracaoInventario>("5");
    inventario->AdicioneItemAlteracaoInventario(alteracao);
    EXPECT_EQ(inventario->ItemAltInventario()->ItemAs<cDPItemAlteracaoInventario>("75"), alteracao);
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { inventario->AdicioneItemAlteracaoInventario(DoProduto<cDPItemAlteracaoInventario>("5")); }),
              rt::errnum::KeyAlreadyAssociated);
}

TEST(AdicioneItemInventario, ItemsNeverKeepTheirInventoryOrCountAlive) {
    auto item = DoProduto<cDPItemInventario>("1");
    auto contado = DoProduto<cDPItemBalanco>("1");
    std::weak_ptr<cDPInventario> inventarioVigiado;
    std::weak_ptr<cDPBalanco> balancoVigiado;
    {
        auto inventario = std::make_shared<cDPInventario>();
        auto balanco = std::make_shared<cDPBalanco>();
        inventario->AdicioneItemInventario(item);
        balanco->AdicioneItemBalanco(contado);
        inventarioVigiado = inventario;
        balancoVigiado = balanco;
    }
    EXPECT_TRUE(inventarioVigiado.expired());
    EXPECT_TRUE(balancoVigiado.expired());
    // A parent that is gone reads as never set: a fresh empty object.
    ASSERT_TRUE(item->DPInventario());
    EXPECT_EQ(item->DPInventario()->Identificador, 0);
}

TEST(AdicioneItemConsertaEstoque, ASecondCorrectionOfTheProductReplacesTheFirst) {
    auto inventario = std::make_shared<cDPInventario>();
    auto primeira = DoProduto<cDPConsertaEstoque>("88");
    auto segunda = DoProduto<cDPConsertaEstoque>("88");
    segunda->Motivo = "recontagem";
    inventario->AdicioneItemConsertaEstoque(DoProduto<cDPConsertaEstoque>("12"));
    inventario->AdicioneItemConsertaEstoque(primeira);
    inventario->AdicioneItemConsertaEstoque(segunda);

    auto correcoes = inventario->colConsertaEstoque();
    ASSERT_EQ(correcoes->Count(), 2);
    EXPECT_EQ(correcoes->ItemAs<cDPConsertaEstoque>("88"), segunda);
    EXPECT_EQ(correcoes->ItemAs<cDPConsertaEstoque>(rt::Variant(2)), segunda);
}

TEST(AdicioneItemConsertaEstoque, NoCorrectionIsReportedWithTheMethodsOriginAndAddsNothing) {
    dlg::test::ScriptedDialogsGuard caixas;
    auto inventario = std::make_shared<cDPInventario>();
    caixas->ExpectInputBoxCancel();
    inventario->AdicioneItemConsertaEstoque(nullptr);
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: cDPInventario - AdicioneItemConsertaEstoque"), std::string::npos);
    EXPECT_EQ(inventario->colConsertaEstoque()->Count(), 0);
}
