#pragma once
// The service-invoice bridge: validation, creation, editing, issue and
// consultation of NFS-e by the outside service-invoice components, their
// DANFE and RPS, the bank slip of an invoice as a PDF, and its mail. The
// service object is created at the start of each member and released at its
// end.
#include <domain/interfaces/cINfsePontoNet.h>

#include <bridge/PontoNet.h>

class cNfsePontoNet : public cINfsePontoNet {
public:
    cNfsePontoNet();
    ~cNfsePontoNet() override;

    std::string ValidarInformacoesMovimentacao(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) override;
    std::shared_ptr<cDPRetorno> CriarNFSe(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) override;
    std::shared_ptr<cDPRetorno> EditarNFSe(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) override;
    std::string Consultar(int32_t& lngMovimentacao, int16_t& intEmpresa, std::string& strSerie) override;
    std::string EmitirNota(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) override;
    std::string AbrirDANFe(int32_t& lngMovimentacao, int16_t& intEmpresa) override;
    std::string AbrirRPS(int32_t& lngMovimentacao, int16_t& intEmpresa) override;
    bool GerarBoleto(std::string& strHTML, std::string& strNumero, std::string& strMargemSuperior) override;
    std::string EnviarEmail(std::shared_ptr<cDPEmailNFSe>& dpEmailNfse) override;

private:
    // The outside invoice and mail records; no object (the failure
    // reported) when they cannot be built.
    pontonet::Externo AdaptarMovimentacao(const std::shared_ptr<cDPEmissaoNFSe>& dpNfse);
    pontonet::Externo AdaptarEmail(const std::shared_ptr<cDPEmailNFSe>& dpEmail);

    // Runs one member with the service created for it and released after.
    template <class R, class F>
    R ComServico(std::string_view membro, R neutro, F&& corpo);
    std::shared_ptr<cDPRetorno> CriaOuEdita(std::string_view membro, std::shared_ptr<cDPEmissaoNFSe>& dpNfse);

    pontonet::Externo servico_;
};
