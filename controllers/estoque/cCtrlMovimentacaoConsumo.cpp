#include <controllers/estoque/cCtrlMovimentacaoConsumo.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/estoque/cDPMovimentacaoConsumo.h>
#include <domain/interfaces/cIMapInventario.h>
#include <domain/interfaces/cIMapMovimentacaoConsumo.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlMovimentacaoConsumo, "Mirtox.cCtrlMovimentacaoConsumo");

std::shared_ptr<cDPEmpresas> cCtrlMovimentacaoConsumo::carregaDPEmpresa() {
    auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
    return utilitarios ? utilitarios->CarregaDominioProblemaEmpresa() : nullptr;
}

std::shared_ptr<cDPUsuario> cCtrlMovimentacaoConsumo::carregaDPUsuario() {
    auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
    return utilitarios ? utilitarios->CarregaDominioProblemaUsuario() : nullptr;
}

bool cCtrlMovimentacaoConsumo::Salvar(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) {
    return ProtegeChamada(Origem("Salvar"), false, [&] {
        if (cErros().Confirma("Deseja salvar o Movimento Consumo?", 6) != dlg::vbYes) return false;
        auto mapa = cCrdMovimento().CrieMapMovimentacaoConsumo();
        if (mapa && mapa->Inserir(DPMovConsumo)) {
            cErros().Alerta("Movimento Consumo salvo com sucesso!", dlg::vbInformation);
            return true;
        }
        cErros().Alerta("Inconsistência ao salvar o movimento, verifique o lançamento! \rDados do Produto "
                        "\rQuantidade em estoque",
                        dlg::vbCritical);
        return false;
    });
}

bool cCtrlMovimentacaoConsumo::Excluir(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        if (cErros().Confirma("Deseja Excluir o Movimento Consumo?", 7) != dlg::vbYes) return false;
        auto mapa = cCrdMovimento().CrieMapMovimentacaoConsumo();
        if (!mapa || !mapa->Excluir(DPMovConsumo)) return false;
        cErros().Alerta("Movimento Consumo excluido com sucesso!", dlg::vbInformation);
        return true;
    });
}

std::shared_ptr<cDPProduto> cCtrlMovimentacaoConsumo::obtenhaProdutoConsumo(std::string& strCodigoProduto) {
    return ProtegeChamada(Origem("obtenhaProdutoConsumo"), std::shared_ptr<cDPProduto>(),
                          [&]() -> std::shared_ptr<cDPProduto> {
                              if (strCodigoProduto.empty()) {
                                  auto escolhido = std::make_shared<cDPProduto>();
                                  const bool escolheu =
                                      chamadas_controlador::PeloDisplayCadastros([&](cIDisplayCadastros& display) {
                                          return display.ConsultaProdutos(false, escolhido, false, "C");
                                      });
                                  if (escolheu && escolhido) strCodigoProduto = escolhido->Codigo;
                              }
                              if (strCodigoProduto.empty()) return nullptr;
                              auto mapa = cCrdCadastros().CrieMapProduto();
                              auto produto = mapa ? mapa->obtemProdutoConsumo(strCodigoProduto) : nullptr;
                              // The mapper answers an empty product when none has
                              // the code or it is no consumption product.
                              return produto && !produto->Codigo.empty() ? produto : nullptr;
                          });
}

std::shared_ptr<cDPMovimentacaoConsumo> cCtrlMovimentacaoConsumo::obtenhaMovimentoConsumo(
    int32_t& lngIdentificador) {
    return ProtegeChamada(Origem("obtenhaMovimentoConsumo"), std::shared_ptr<cDPMovimentacaoConsumo>(), [&] {
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->Condicao = cColecaoMetaDados::CondicaoFixa("MC.pk_movimentacaoconsumo", cCondicao::Operador::Igual,
                                                           cCondicao::Comparacao::Numero,
                                                           std::to_string(lngIdentificador));
        auto mapa = cCrdMovimento().CrieMapMovimentacaoConsumo();
        // A key no movement has is a plain "not found", not a failure.
        return chamadas_controlador::Primeiro<cDPMovimentacaoConsumo>(mapa ? mapa->obtenhaMovimentoConsumo(pedido)
                                                                            : nullptr);
    });
}

std::shared_ptr<rt::Collection> cCtrlMovimentacaoConsumo::obtenhaItensConsumo(
    std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) {
    return ProtegeChamada(Origem("obtenhaItensConsumo"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = cCrdMovimento().CrieMapMovimentacaoConsumo();
        return mapa ? mapa->obtenhaItensConsumo(DPMovConsumo) : nullptr;
    });
}

bool cCtrlMovimentacaoConsumo::validaUltimoInventario(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) {
    return ProtegeChamada(Origem("validaUltimoInventario"), false, [&] {
        if (!DPMovConsumo) rt::Raise(rt::errnum::ObjectNotSet);
        rt::Date data = DPMovConsumo->DataEmissao;
        int32_t empresa = DPMovConsumo->DPEmpresa()->Codigo;
        auto mapa = cCrdMovimento().CrieMapInventario();
        if (mapa && mapa->verificaDataPosteriorAoUltimoInventario(data, empresa)) return true;
        cErros().Alerta("O inventário para este período já foi encerrado!\rFaça manutenção do inventário antes de "
                        "continuar!",
                        dlg::vbCritical);
        return false;
    });
}
