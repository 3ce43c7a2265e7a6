/*
 * Declares the reads that narrow down to one cash register session and the calls that close it or
 * delete the closing. The search keys build up from date to register to user to opening, and
 * ObterCaixa takes all four to give one cDPCaixa. That type is then the input for reading the
 * movements, closing and deleting the closing. ObterCaixa gives null on this base, so its result
 * needs a test before it is passed on.
 */
#pragma once
// Contract of cMapFechamentoCaixa (Jarnel), made by
// cCrdMovimento.CrieMapFechamentoCaixa. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPCaixa;
class cDPRetorno;

class cIMapFechamentoCaixa : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterCaixasDia(std::string& strData) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterUsuariosCaixa(std::string& strData, int32_t& lngCaixa) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterAberturasUsuario(std::string& strData, int32_t& lngCaixa,
                                                                  int32_t& lngUsuario) {
        return nullptr;
    }
    virtual std::string ObterNomeUsuario(int32_t& lngUsuario) { return {}; }
    virtual std::shared_ptr<cDPCaixa> ObterCaixa(std::string& strData, int32_t& lngCaixa, int32_t& lngUsuario,
                                                 std::string& strAbertura) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterMovimentacoesCaixa(std::shared_ptr<cDPCaixa>& DPCaixa) {
        return nullptr;
    }
    // The register and the transfers arrive as references to shared_ptr, so an implementation can
    // make the caller's own pointers refer to other objects.
    virtual std::shared_ptr<cDPRetorno> RealizarFechamentoCaixa(std::shared_ptr<cDPCaixa>& DPCaixa,
                                                                std::shared_ptr<rt::Collection>& colTransferencias,
                                                                std::string& strNomeUsuario,
                                                                bool& bolAtualizarProximoCaixa) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> ExcluirFechamentoCaixa(std::shared_ptr<cDPCaixa>& DPCaixa,
                                                               std::shared_ptr<rt::Collection>& colTransferencias,
                                                               std::string& strNomeUsuario) {
        return nullptr;
    }
};
