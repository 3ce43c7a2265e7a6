// The Adicione... methods: the key each uses, the order kept, and the
// duplicate-key error that reaches the caller.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <rt/Error.h>

#include <domain/empresa/cDPDatasAtualizacoes.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPProduto.h>

#include <rt/testing/ErrorNumber.h>

namespace {

std::shared_ptr<cDPDatasAtualizacoes> Data(eTipoDatasVerificacaoSistema tipo) {
    auto d = std::make_shared<cDPDatasAtualizacoes>();
    d->tipo = tipo;
    return d;
}

}  // namespace

TEST(AdicioneDatasAtualizacoes, FilesByTypeAndADuplicateTypeRaises457AfterTakingTheBackReference) {
    auto empresa = std::make_shared<cDPEmpresas>();
    EXPECT_EQ(empresa->colDatasAtualizacoes()->Count(), 0);
    auto estoque = Data(eTipoDatasVerificacaoSistema::DataEstoque);
    empresa->AdicioneDatasAtualizacoes(estoque);
    empresa->AdicioneDatasAtualizacoes(Data(eTipoDatasVerificacaoSistema::DataBackup));

    auto repetida = Data(eTipoDatasVerificacaoSistema::DataEstoque);
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { empresa->AdicioneDatasAtualizacoes(repetida); }), rt::errnum::KeyAlreadyAssociated);

    auto datas = empresa->colDatasAtualizacoes();
    ASSERT_EQ(datas->Count(), 2);
    EXPECT_EQ(datas->ItemAs<cDPDatasAtualizacoes>("2"), estoque);
    EXPECT_EQ(datas->ItemAs<cDPDatasAtualizacoes>("3")->tipo, eTipoDatasVerificacaoSistema::DataBackup);
    EXPECT_EQ(repetida->DPEmpresa(), empresa);
}

TEST(AdicioneDoProduto, SuppliersAreKeyedByTheirCodeTextInTheOrderAdded) {
    auto produto = std::make_shared<cDPProduto>();
    for (int32_t codigo : {10, 2}) {
        auto f = std::make_shared<cDPfornecedor>();
        f->Codigo = codigo;
        produto->AdicioneFornecedor(f);
    }
    auto fornecedores = produto->colFornecedor();
    ASSERT_EQ(fornecedores->Count(), 2);
    EXPECT_EQ(fornecedores->ItemAs<cDPfornecedor>(rt::Variant(1))->Codigo, 10);
    EXPECT_EQ(fornecedores->ItemAs<cDPfornecedor>("2")->Codigo, 2);
    EXPECT_EQ(fornecedores->ItemAs<cDPfornecedor>("10")->Codigo, 10);
}

TEST(AdicioneDoProduto, BarCodesDifferingOnlyInCaseCollideAndTheFirstStays) {
    auto produto = std::make_shared<cDPProduto>();
    auto primeiro = std::make_shared<cDPCodigoBarras>();
    primeiro->CodigoBarras = "ABC123";
    auto segundo = std::make_shared<cDPCodigoBarras>();
    segundo->CodigoBarras = "abc123";
    produto->AdicioneCodigoBarras(primeiro);
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { produto->AdicioneCodigoBarras(segundo); }), rt::errnum::KeyAlreadyAssociated);
    ASSERT_EQ(produto->colCodigoBarras()->Count(), 1);
    EXPECT_EQ(produto->colCodigoBarras()->ItemAs<cDPCodigoBarras>("abc123"), primeiro);
}

TEST(AdicioneDoProduto, BatchesAndManufacturersAreKeyedByTheirNumbers) {
    auto produto = std::make_shared<cDPProduto>();
    auto lote = std::make_shared<cDPLote>();
    lote->Identificador = 31;
    produto->AdicioneLote(lote);
    auto fabricante = std::make_shared<cDPFabricante>();
    fabricante->Codigo = 4;
    produto->AdicioneFabricante(fabricante);

    EXPECT_EQ(produto->colLotes()->ItemAs<cDPLote>("31"), lote);
    EXPECT_EQ(lote->DPProduto(), produto);
    EXPECT_EQ(produto->colFabricante()->ItemAs<cDPFabricante>("4"), fabricante);
    auto outro = std::make_shared<cDPFabricante>();
    outro->Codigo = 4;
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { produto->AdicioneFabricante(outro); }), rt::errnum::KeyAlreadyAssociated);
}

TEST(AdicioneSemObjeto, NoObjectRaisesObjectNotSetToTheCallerAndAddsNothing) {
    auto produto = std::make_shared<cDPProduto>();
    auto empresa = std::make_shared<cDPEmpresas>();
    const std::vector<std::function<void()>> adicoes = {
        [&] { produto->AdicioneFornecedor(nullptr); },
        [&] { produto->AdicioneCodigoBarras(nullptr); },
        [&] { produto->AdicioneLote(nullptr); },
        [&] { produto->AdicioneFabricante(nullptr); },
        [&] { empresa->AdicioneDatasAtualizacoes(nullptr); },
    };
    for (size_t i = 0; i < adicoes.size(); ++i)
        EXPECT_EQ(rt::test::ErrorNumberOf(adicoes[i]), rt::errnum::ObjectNotSet) << "adição " << i;
    EXPECT_EQ(produto->colFornecedor()->Count() + produto->colCodigoBarras()->Count() + produto->colLotes()->Count() +
                  produto->colFabricante()->Count() + empresa->colDatasAtualizacoes()->Count(),
              0);
}
