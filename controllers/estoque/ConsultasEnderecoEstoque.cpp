/*
 * Opens the external lookup dialogs and reads single addresses, products and groups for the
 * stock-address controllers that derive from it. The work runs inside ProtegeChamada, with a null
 * pointer as the answer on failure. The dialogs differ only in the kind they pass to
 * ConsultaCadastroNet, while the readers ask a fresh creator for the mapper they need. No state is
 * kept between calls except the class name used in the error origin.
 */
#include <controllers/estoque/ConsultasEnderecoEstoque.h>

#include <controllers/comum/ChamadasControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapEnderecoEstoque.h>
#include <domain/interfaces/cIMapGrupoProd.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>
#include <domain/resultados/dtoTelasConsulta.h>

ConsultasEnderecoEstoque::~ConsultasEnderecoEstoque() = default;

std::shared_ptr<cDPRetornoConsultaCadastro> ConsultasEnderecoEstoque::ConsultarEnderecoEstoque() {
    // Origem puts the derived class's name in front, so a failure on the balance screen is
    // reported as "cCtrlConsultaSalEndEstoque - ConsultarEnderecoEstoque".
    return ProtegeChamada(Origem("ConsultarEnderecoEstoque"), std::shared_ptr<cDPRetornoConsultaCadastro>(), [&] {
        return chamadas_controlador::ConsultaCadastroNet(eConsultaCadastroNet::EnderecoEstoque);
    });
}

std::shared_ptr<cDPRetornoConsultaCadastro> ConsultasEnderecoEstoque::ConsultarGrupoProduto() {
    return ProtegeChamada(Origem("ConsultarGrupoProduto"), std::shared_ptr<cDPRetornoConsultaCadastro>(), [&] {
        return chamadas_controlador::ConsultaCadastroNet(eConsultaCadastroNet::GrupoProduto);
    });
}

std::shared_ptr<cDPRetornoConsultaCadastro> ConsultasEnderecoEstoque::ConsultarProduto() {
    return ProtegeChamada(Origem("ConsultarProduto"), std::shared_ptr<cDPRetornoConsultaCadastro>(),
                          [&] { return chamadas_controlador::ConsultaCadastroNet(eConsultaCadastroNet::produto); });
}

std::shared_ptr<cDPEnderecoEstoque> ConsultasEnderecoEstoque::ObterEnderecoEstoque(int32_t& lngCodigo) {
    return ProtegeChamada(Origem("ObterEnderecoEstoque"), std::shared_ptr<cDPEnderecoEstoque>(),
                          [&]() -> std::shared_ptr<cDPEnderecoEstoque> {
                              auto mapa = cCrdCadastros().CrieMapEnderecoEstoque();
                              // Null can mean a missing mapper or a failure that was already
                              // reported, so callers test the pointer before using it.
                              return mapa ? mapa->ObterRegistro(lngCodigo) : nullptr;
                          });
}

std::shared_ptr<cDPProduto> ConsultasEnderecoEstoque::ObterProduto(std::string& strCodigo) {
    return ProtegeChamada(Origem("ObterProduto"), std::shared_ptr<cDPProduto>(),
                          [&]() -> std::shared_ptr<cDPProduto> {
                              auto mapa = cCrdCadastros().CrieMapProduto();
                              return mapa ? mapa->ObterInformacoesProduto(strCodigo) : nullptr;
                          });
}

std::shared_ptr<cDPGrupo> ConsultasEnderecoEstoque::ObterGrupoProduto(std::string& strCodigo) {
    return ProtegeChamada(Origem("ObterGrupoProduto"), std::shared_ptr<cDPGrupo>(),
                          [&]() -> std::shared_ptr<cDPGrupo> {
                              // The group is read through the search call: the code travels in a
                              // request, the mapper puts its rows in the request's colecao, and
                              // the first row is the answer.
                              auto pedido = std::make_shared<dtoTelasConsulta>();
                              pedido->Codigo = strCodigo;
                              auto mapa = cCrdCadastros().CrieMapGrupoProduto();
                              // The test must come before the call below, which uses the mapper
                              // directly. Returning nullptr works here because the lambda spells
                              // out its return type; deduction would see two different types.
                              if (!mapa) return nullptr;
                              mapa->ObtemDadosGrupo(pedido, 0);
                              return chamadas_controlador::Primeiro<cDPGrupo>(pedido->colecao());
                          });
}
