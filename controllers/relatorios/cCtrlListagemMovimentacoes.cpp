/*
 * Serves the movements screen by passing each request on to a mapper, an external lookup or the
 * external print component, and keeps no state between calls. Every method runs inside
 * ProtegeChamada under its own label, with a null pointer, an empty text or 0 as fallback where it
 * returns something. The Buscar methods give back only a code, and the Obter methods turn a code
 * into the full record.
 */
#include <controllers/relatorios/cCtrlListagemMovimentacoes.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdChamadoDotNet.h>
#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIMapFornecedor.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/interfaces/cIMapResumoMovimentacao.h>
#include <domain/listagens/cDPConsultaMovimentacoes.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlListagemMovimentacoes, "Mirtox.cCtrlListagemMovimentacoes");

std::shared_ptr<rt::Collection> cCtrlListagemMovimentacoes::ConsultarMovimentacoes(
    std::shared_ptr<cDPConsultaMovimentacoes>& cDPConsulta) {
    return ProtegeChamada(Origem("ConsultarMovimentacoes"), std::shared_ptr<rt::Collection>(),
                          [&]() -> std::shared_ptr<rt::Collection> {
                              auto mapa = cCrdMovimento().CrieMapResumoMovimentacao();
                              return mapa ? mapa->ConsultarMovimentacao(cDPConsulta) : nullptr;
                          });
}

void cCtrlListagemMovimentacoes::Imprimir(std::string& strDataInicial, std::string& strDataFinal,
                                          std::shared_ptr<rt::Collection>& colMovimentacoes) {
    ProtegeChamada(Origem("Imprimir"), [&] {
        auto chamador = cCrdChamadoDotNet().CrieChamadorPontoNet();
        // The method returns nothing, so leaving quietly would look like a finished print to the
        // caller; raising hands the missing component to ProtegeChamada instead.
        if (!chamador) rt::Raise(rt::errnum::ObjectNotSet);
        chamador->ImprimirResumoMovimentacoes(strDataInicial, strDataFinal, colMovimentacoes);
    });
}

std::string cCtrlListagemMovimentacoes::BuscarProduto() {
    return ProtegeChamada(Origem("BuscarProduto"), std::string(), [&] {
        auto escolhido = chamadas_controlador::ConsultaCadastroNet(eConsultaCadastroNet::produto);
        return escolhido ? escolhido->Codigo : std::string();
    });
}

int32_t cCtrlListagemMovimentacoes::BuscarDestinatario(std::string& strTipoDestinatario) {
    return ProtegeChamada(Origem("BuscarDestinatario"), int32_t{0}, [&] {
        // The match is exact: cliente in lower case or an empty text leads to the supplier lookup.
        const auto tipo =
            strTipoDestinatario == "Cliente" ? eConsultaCadastroNet::Cliente : eConsultaCadastroNet::Fornecedor;
        auto escolhido = chamadas_controlador::ConsultaCadastroNet(tipo);
        // Leaving the lookup and choosing a record with a blank code both answer 0, before CLng is
        // given a text with no number in it.
        if (!escolhido || rt::Trim(escolhido->Codigo).empty()) return int32_t{0};
        return rt::CLng(rt::Variant(escolhido->Codigo));
    });
}

std::shared_ptr<cDPCliente> cCtrlListagemMovimentacoes::ObterCliente(int32_t& lngCodigo) {
    return ProtegeChamada(Origem("ObterCliente"), std::shared_ptr<cDPCliente>(),
                          [&] { return chamadas_controlador::ClientePorCodigo(lngCodigo); });
}

std::shared_ptr<cDPfornecedor> cCtrlListagemMovimentacoes::ObterFornecedor(int32_t& lngCodigo) {
    return ProtegeChamada(Origem("ObterFornecedor"), std::shared_ptr<cDPfornecedor>(),
                          [&]() -> std::shared_ptr<cDPfornecedor> {
                              auto mapa = cCrdCadastros().CrieMapFornecedor();
                              // The supplier mapper is asked by text, so the number 12 goes in as
                              // the text 12.
                              std::string codigo = std::to_string(lngCodigo);
                              return mapa ? mapa->ObterFornecedor(codigo) : nullptr;
                          });
}

std::shared_ptr<cDPProduto> cCtrlListagemMovimentacoes::ObterProduto(std::string& strCodigo) {
    return ProtegeChamada(Origem("ObterProduto"), std::shared_ptr<cDPProduto>(), [&]() -> std::shared_ptr<cDPProduto> {
        // An empty code would be read as "every product".
        if (rt::Trim(strCodigo).empty()) return nullptr;
        auto mapa = cCrdCadastros().CrieMapProduto();
        // The dto carries the code in and the products found out: they are read from its
        // collection after the mapper's call, and only the first one is returned.
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Codigo = strCodigo;
        // A false answer from the mapper ends as null before the collection is read.
        if (!mapa || !mapa->ObtemDadosProduto(dto, nullptr)) return nullptr;
        return chamadas_controlador::Primeiro<cDPProduto>(dto->colecao());
    });
}
