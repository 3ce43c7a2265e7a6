#pragma once
// Contract of cNfsePontoNet (Nubrel), made by
// cCrdChamadoDotNet.CrieNfsePontoNet. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

class cDPEmailNFSe;
class cDPEmissaoNFSe;
class cDPRetorno;

class cINfsePontoNet : public virtual rt::Object {
public:
    virtual std::string ValidarInformacoesMovimentacao(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) { return {}; }
    virtual std::shared_ptr<cDPRetorno> CriarNFSe(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) { return nullptr; }
    virtual std::shared_ptr<cDPRetorno> EditarNFSe(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) { return nullptr; }
    virtual std::string Consultar(int32_t& lngMovimentacao, int16_t& intEmpresa, std::string& strSerie) { return {}; }
    virtual std::string EmitirNota(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) { return {}; }
    virtual std::string AbrirDANFe(int32_t& lngMovimentacao, int16_t& intEmpresa) { return {}; }
    virtual std::string AbrirRPS(int32_t& lngMovimentacao, int16_t& intEmpresa) { return {}; }
    virtual bool GerarBoleto(std::string& strHTML, std::string& strNumero, std::string& strMargemSuperior) {
        return false;
    }
    virtual std::string EnviarEmail(std::shared_ptr<cDPEmailNFSe>& dpEmailNfse) { return {}; }
};
