#pragma once
// The bank-slip bridge: the billing screens and the generation, reprint and
// consultations of the outside billing components, which this object holds
// from its construction to its release. A construction that cannot create
// them is reported and leaves an object whose every member reports its own
// failure.
#include <domain/interfaces/cICobrancaPontoNet.h>

#include <bridge/PontoNet.h>

class cCobrancaPontoNet : public cICobrancaPontoNet {
public:
    cCobrancaPontoNet();
    ~cCobrancaPontoNet() override;

    void AbrirCadBanco() override;
    void AbrirCadBeneficiario() override;
    void AbrirCadConfiguracaoBoleto() override;
    void AbrirCadContaCorrente() override;
    void AbrirGeracaoBoletos() override;
    void AbrirGeracaoRemessa() override;
    void AbrirRelatorioRemessa() override;
    void AbrirBaixaRetorno() override;
    void AbrirReimpressaoBoletos() override;
    std::string ConsultarConfiguracaoBoleto() override;
    std::shared_ptr<cDPRetorno> GerarBoletosDaVenda(int32_t& lngSequenciaVenda, int32_t& lngCodigoConfiguracao,
                                                    bool& bolEnviarEmail) override;
    std::shared_ptr<cDPRetorno> GerarBoletosDeServico(int32_t& lngNumeroNota, int32_t& lngCodigoConfiguracao,
                                                      std::shared_ptr<rt::Collection>& colMensagens) override;
    std::shared_ptr<cDPRetorno> ReimprimirBoletosDeServico(int32_t& lngNumeroNota) override;
    std::string ConsultarContaCorrente() override;
    void AbrirCadNotificacaoCobranca() override;
    void AbrirGeradorBoletosOnline() override;

private:
    // The result of a generation by the service's code; no object for a
    // code the service does not define.
    std::shared_ptr<cDPRetorno> ObterRetornoGeracaoBoleto(int16_t codigo);
    void AbreTela(std::string_view membro);
    pontonet::Externo& Telas();
    pontonet::Externo& Servico();

    pontonet::Externo telas_;
    pontonet::Externo servico_;
};
