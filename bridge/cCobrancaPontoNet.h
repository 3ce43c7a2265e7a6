#pragma once
// The bank-slip bridge: the billing screens and the generation, reprint and
// consultations of the outside billing components, which this object holds
// from its construction to its release. A construction that cannot create
// them is reported and leaves an object whose every member reports its own
// failure.
#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPRetorno;

#include <bridge/PontoNet.h>

class cCobrancaPontoNet : public virtual rt::Object {
public:
    cCobrancaPontoNet();
    ~cCobrancaPontoNet() override;

    void AbrirCadBanco();
    void AbrirCadBeneficiario();
    void AbrirCadConfiguracaoBoleto();
    void AbrirCadContaCorrente();
    void AbrirGeracaoBoletos();
    void AbrirGeracaoRemessa();
    void AbrirRelatorioRemessa();
    void AbrirBaixaRetorno();
    void AbrirReimpressaoBoletos();
    std::string ConsultarConfiguracaoBoleto();
    std::shared_ptr<cDPRetorno> GerarBoletosDaVenda(int32_t& lngSequenciaVenda, int32_t& lngCodigoConfiguracao,
                                                    bool& bolEnviarEmail);
    std::shared_ptr<cDPRetorno> GerarBoletosDeServico(int32_t& lngNumeroNota, int32_t& lngCodigoConfiguracao,
                                                      std::shared_ptr<rt::Collection>& colMensagens);
    std::shared_ptr<cDPRetorno> ReimprimirBoletosDeServico(int32_t& lngNumeroNota);
    std::string ConsultarContaCorrente();
    void AbrirCadNotificacaoCobranca();
    void AbrirGeradorBoletosOnline();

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
