// An interface class is creatable and answers every member with the empty
// value of its result; a mapper overrides the members and is reached
// through the interface.

#include <gtest/gtest.h>

#include <domain/interfaces/cIMapCliente.h>
#include <domain/interfaces/cIMapPessoa.h>
#include <domain/interfaces/cIMapPropTributacao.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/resultados/dtoTelasConsulta.h>

TEST(InterfaceVazia, MembersAnswerEmptyValuesAndLeaveTheArgumentsAlone) {
    auto mapper = std::make_shared<cIMapCliente>();
    auto cliente = std::make_shared<cDPCliente>();
    auto original = cliente;
    EXPECT_FALSE(mapper->PreencheDPCliente(cliente));
    EXPECT_EQ(cliente, original);
    int32_t codigo = 5;
    EXPECT_FALSE(mapper->ObterCliente(codigo));
    EXPECT_FALSE(mapper->obtenhaEmailsCliente(codigo));
    EXPECT_EQ(mapper->ObterEmailsCliente(codigo), "");
    EXPECT_EQ(mapper->ObterCreditoRestante(codigo, codigo), 0);

    auto pessoas = std::make_shared<cIMapPessoa>();
    rt::ObjectPtr cadastro;
    EXPECT_FALSE(pessoas->SalvarCadastroPessoaSimplificado(cadastro));

    auto tributacao = std::make_shared<cIMapPropTributacao>();
    auto pedido = std::make_shared<dtoTelasConsulta>();
    EXPECT_FALSE(tributacao->ObtemPropTributacaoPorFormaFaturamento(pedido));
    EXPECT_EQ(pedido->colecao()->Count(), 0);
}

namespace {
class MapClienteDeTeste : public cIMapCliente {
public:
    bool PreencheDPCliente(std::shared_ptr<cDPCliente>& DPCliente, bool) override {
        auto completo = std::make_shared<cDPCliente>();
        completo->Codigo = DPCliente->Codigo;
        completo->DPPessoa()->RazaoSocial = "Mercado Boa Vista";
        DPCliente = completo;
        return true;
    }
};
}  // namespace

TEST(InterfaceImplementada, TheCallersReferenceIsReplacedByTheFilledObject) {
    std::shared_ptr<cIMapCliente> mapper = std::make_shared<MapClienteDeTeste>();
    auto cliente = std::make_shared<cDPCliente>();
    cliente->Codigo = 12;
    auto pedido = cliente;

    EXPECT_TRUE(mapper->PreencheDPCliente(cliente));
    EXPECT_NE(cliente, pedido);
    EXPECT_EQ(cliente->Codigo, 12);
    EXPECT_EQ(cliente->DPPessoa()->RazaoSocial, "Mercado Boa Vista");
}
