#pragma once
// Contract of cCobrancaPontoNet (Nubrel), made by
// cCrdChamadoDotNet.CrieCobrancaPontoNet. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPRetorno;

class cICobrancaPontoNet : public virtual rt::Object {
public:
    virtual void AbrirCadBanco() {}
    virtual void AbrirCadBeneficiario() {}
    virtual void AbrirCadConfiguracaoBoleto() {}
    virtual void AbrirCadContaCorrente() {}
    virtual void AbrirGeracaoBoletos() {}
    virtual void AbrirGeracaoRemessa() {}
    virtual void AbrirRelatorioRemessa() {}
    virtual void AbrirBaixaRetorno() {}
    virtual void AbrirReimpressaoBoletos() {}
    virtual std::string ConsultarConfiguracaoBoleto() { return {}; }
    virtual std::shared_ptr<cDPRetorno> GerarBoletosDaVenda(int32_t& lngSequenciaVenda, int32_t& lngCodigoConfiguracao,
                                                            bool& bolEnviarEmail) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> GerarBoletosDeServico(int32_t& lngNumeroNota, int32_t& lngCodigoConfiguracao,
                                                              std::shared_ptr<rt::Collection>& colMensagens) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> ReimprimirBoletosDeServico(int32_t& lngNumeroNota) { return nullptr; }
    virtual std::string ConsultarContaCorrente() { return {}; }
    virtual void AbrirCadNotificacaoCobranca() {}
    virtual void AbrirGeradorBoletosOnline() {}
};
