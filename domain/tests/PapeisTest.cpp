// The party roles and the person they hold.

#include <gtest/gtest.h>

#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>

namespace {
std::shared_ptr<cDPPessoa> PessoaChamada(const char* nome) {
    auto p = std::make_shared<cDPPessoa>();
    p->RazaoSocial = nome;
    return p;
}
}  // namespace

TEST(PapelSemTrocaDePessoa, ClientAndEmployeeIgnoreASetPersonAndKeepTheirOwn) {
    auto outra = PessoaChamada("A");

    cDPCliente cliente;
    auto propria = cliente.DPPessoa();
    cliente.DPPessoa(outra);
    EXPECT_EQ(cliente.DPPessoa(), propria);
    EXPECT_EQ(cliente.DPPessoa()->RazaoSocial, "");

    cDPFuncionario funcionario;
    funcionario.DPPessoa(outra);
    EXPECT_EQ(funcionario.DPPessoa()->RazaoSocial, "");
    EXPECT_NE(funcionario.DPPessoa(), outra);

    EXPECT_EQ(outra->RazaoSocial, "A");  // the person passed is not changed
}

TEST(PapelComTrocaDePessoa, SupplierCarrierAndManufacturerKeepThePersonSet) {
    auto pessoa = PessoaChamada("A");
    cDPfornecedor fornecedor;
    fornecedor.DPPessoa(pessoa);
    EXPECT_EQ(fornecedor.DPPessoa(), pessoa);
    EXPECT_EQ(fornecedor.DPPessoa(), fornecedor.DPPessoa());
    EXPECT_EQ(fornecedor.DPPessoa()->RazaoSocial, "A");

    cDPTransportadora transportadora;
    transportadora.DPPessoa(pessoa);
    EXPECT_EQ(transportadora.DPPessoa(), pessoa);
    cDPFabricante fabricante;
    fabricante.DPPessoa(pessoa);
    EXPECT_EQ(fabricante.DPPessoa(), pessoa);
}

TEST(PapelSemTrocaDePessoa, AFreshClientsSellerReadsCodeZero) {
    cDPCliente cliente;
    EXPECT_EQ(cliente.DPFuncionario()->Codigo, 0);
    EXPECT_EQ(cliente.DPFuncionario()->DPPessoa()->Codigo, 0);
}
