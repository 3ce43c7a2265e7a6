// The shapes of object-valued properties: created on first read, no object
// until set, created by the constructor, and back-references that never
// keep their parent alive.

#include <gtest/gtest.h>

#include <domain/empresa/cDPDatasAtualizacoes.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPLogin.h>
#include <domain/empresa/cDPMenuSistema.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/produtos/cDPDadosProduto.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPFiltrosEnderecoEstoque.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/contabil/cDPMovimentoContabil.h>
#include <domain/contabil/cDPMovimentoContabilItem.h>
#include <domain/resultados/dtoTelasConsulta.h>

// The getter and the setter are overloads of one name. The getter stores what it creates, so
// changes made through one read are seen by the next, and the setter keeps the pointer itself, not
// a copy.
TEST(CriadoNaLeitura, TwoReadsGiveTheSameEmptyObjectAndASetGivesTheVeryObjectSet) {
    cDPPessoa pessoa;
    auto cidade = pessoa.DPCidade();
    ASSERT_TRUE(cidade);
    EXPECT_EQ(cidade->Descricao, "");
    EXPECT_EQ(pessoa.DPCidade(), cidade);

    auto outra = std::make_shared<cDPCidades>();
    pessoa.DPCidade(outra);
    EXPECT_EQ(pessoa.DPCidade(), outra);
}

TEST(CriadoNaLeitura, ACollectionSetToNoneIsCreatedAfreshOnTheNextRead) {
    // The lookup screens clear colecao before each search so that the mapper
    // fills a new one.
    dtoTelasConsulta consulta;
    // Holding the first collection keeps its address in use, so the later inequality cannot fail
    // or pass by a reused address.
    auto primeira = consulta.colecao();
    // The item makes the difference visible: a collection merely handed back again would still
    // count 1.
    primeira->Add(rt::Variant(1));
    consulta.colecao(nullptr);
    auto segunda = consulta.colecao();
    ASSERT_TRUE(segunda);
    EXPECT_NE(segunda, primeira);
    EXPECT_EQ(segunda->Count(), 0);
}

// Reading these does not create anything, unlike the city above, so code must test them before
// use.
TEST(NenhumAteDefinir, ReferencesThatAreNoObjectUntilSet) {
    cDPFormaFaturamento forma;
    EXPECT_FALSE(forma.Contas);
    cDPPessoa pessoa;
    EXPECT_FALSE(pessoa.DPPessoaDef);
    cDPDatasAtualizacoes data;
    EXPECT_FALSE(data.DPEmpresa());
}

TEST(CriadoPeloConstrutor, ObjectsAndCollectionsExistFromConstruction) {
    cDPLogin login;
    // The connection comes with its fields at their empty defaults, and a second read gives the
    // same object, so it can be filled in place.
    auto conexao = login.Conexao;
    ASSERT_TRUE(conexao);
    EXPECT_EQ(conexao->NumeroEmpresa, 0);
    EXPECT_EQ(conexao->Senha, "");
    EXPECT_EQ(login.Conexao, conexao);

    cDPProduto produto;
    ASSERT_TRUE(produto.DescontoProgressivo);
    EXPECT_EQ(produto.DescontoProgressivo->Count(), 0);
    cDPFiltrosEnderecoEstoque filtro;
    EXPECT_TRUE(filtro.Produtos && filtro.Grupos && filtro.Enderecos);
    cDPMovimentoContabil lancamento;
    EXPECT_TRUE(lancamento.Itens && lancamento.Movimentacoes);
    // Even a temporary item has its collection, since the constructor makes it and no earlier read
    // or set is needed.
    EXPECT_TRUE(cDPMovimentoContabilItem().MovimentosCC);
}

TEST(RefPai, ABatchAddedToAProductPointsAtItWithoutKeepingItAlive) {
    // The batch lives outside the block so that it outlasts its product. The product holds the
    // batch; a strong pointer back would close a cycle and neither would be freed.
    auto lote = std::make_shared<cDPLote>();
    lote->Identificador = 9;
    std::weak_ptr<cDPProduto> vigia;
    {
        auto produto = std::make_shared<cDPProduto>();
        vigia = produto;
        produto->AdicioneLote(lote);
        // The getter returns an owning pointer, but this temporary ends with the statement and
        // does not prolong the product's life.
        EXPECT_EQ(lote->DPProduto(), produto);
    }
    EXPECT_TRUE(vigia.expired());
    // With its product gone the back-reference reads as never set: a new,
    // empty product of the batch's own.
    auto proprio = lote->DPProduto();
    ASSERT_TRUE(proprio);
    EXPECT_EQ(proprio->Codigo, "");
    // The replacement is stored on first read, so later reads agree and values written to it are
    // kept.
    EXPECT_EQ(lote->DPProduto(), proprio);
}

TEST(RefPai, AProductLinksItsDataAndStockBackToItself) {
    auto produto = std::make_shared<cDPProduto>();
    // The link back is there on the first read of the child, with no call to set it.
    EXPECT_EQ(produto->DPEstoque()->cDPProduto(), produto);
    EXPECT_EQ(produto->DadosProduto()->DPProduto(), produto);
    auto dados = std::make_shared<cDPDadosProduto>();
    // Replacing the data links the new object too, so the caller need not set its product by hand.
    produto->DadosProduto(dados);
    EXPECT_EQ(dados->DPProduto(), produto);
}

TEST(RefPai, AProductAndItsDataLinkedByHandInEitherOrderAreBothFreed) {
    // The order matters for ownership. A child given its product first may own it, as no product
    // holds the child yet; when the product then takes the child, that ownership must be given up,
    // or the two keep each other alive.
    for (bool produtoPrimeiro : {true, false}) {
        std::weak_ptr<cDPProduto> produtoVivo;
        std::weak_ptr<cDPDadosProduto> dadosVivos;
        std::weak_ptr<cDPEstoque> estoqueVivo;
        {
            auto produto = std::make_shared<cDPProduto>();
            auto dados = std::make_shared<cDPDadosProduto>();
            auto estoque = std::make_shared<cDPEstoque>();
            if (produtoPrimeiro) {
                produto->DadosProduto(dados);
                produto->DPEstoque(estoque);
            }
            dados->DPProduto(produto);
            estoque->cDPProduto(produto);
            if (!produtoPrimeiro) {
                produto->DadosProduto(dados);
                produto->DPEstoque(estoque);
            }
            EXPECT_EQ(dados->DPProduto(), produto);
            // Weak pointers observe the three objects without adding owners, so after the block
            // they tell whether a cycle remains.
            produtoVivo = produto;
            dadosVivos = dados;
            estoqueVivo = estoque;
        }
        EXPECT_TRUE(produtoVivo.expired()) << "produto primeiro: " << produtoPrimeiro;
        EXPECT_TRUE(dadosVivos.expired());
        EXPECT_TRUE(estoqueVivo.expired());
    }
}

TEST(RefPai, AProductSetOnAChildThatNoProductHoldsIsKeptByTheChild) {
    // A stock row or a batch of a report carries a product nobody else holds.
    auto estoque = std::make_shared<cDPEstoque>();
    auto produto = std::make_shared<cDPProduto>();
    produto->Codigo = "789";
    estoque->cDPProduto(produto);
    // Drops the last outside owner. Had the child kept a weak reference here, the code 789 would
    // be lost and the read would give an empty product.
    produto.reset();
    EXPECT_EQ(estoque->cDPProduto()->Codigo, "789");
}

TEST(RefPai, ADateOfACompanyReadsNoCompanyOnceTheCompanyIsGone) {
    auto data = std::make_shared<cDPDatasAtualizacoes>();
    data->tipo = eTipoDatasVerificacaoSistema::DataEstoque;
    {
        auto empresa = std::make_shared<cDPEmpresas>();
        empresa->AdicioneDatasAtualizacoes(data);
        EXPECT_EQ(data->DPEmpresa(), empresa);
    }
    // Unlike a batch, which makes itself a new product, a date whose company is gone answers null,
    // so callers must check it.
    EXPECT_FALSE(data->DPEmpresa());
}

TEST(RefPai, AnUnsetBackReferenceCreatedOnReadIsOwnedByTheChild) {
    // The user mapper fills a right's user code through the self-made object.
    auto direito = std::make_shared<cDPMenuSistema>();
    // The code is written through a temporary pointer, so the second read finds 7 only if the
    // child stored the object it made on the first.
    direito->DPUsuario()->Codigo = 7;
    EXPECT_EQ(direito->DPUsuario()->Codigo, 7);
    direito->DPEmpresa()->Codigo = 3;
    EXPECT_EQ(direito->DPEmpresa()->Codigo, 3);
}
