#pragma once
// Contract of cMapMovimentacaoContabil (Jarnel), made by
// cCrdMovimento.CrieMapMovimentacaoContabil. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>

#include <core/Enumeracoes.h>

#include <rt/Object.h>

namespace ado {
class Connection;
}  // namespace ado

class cDPMovimentoContabil;
class cDPRetorno;

class cIMapMovimentacaoContabil : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRetorno> InserirMovimentacaoContabil(
        std::shared_ptr<cDPMovimentoContabil>& DPMovimentacao, int16_t& intEmpresa) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> AlterarMovimentacaoContabil(
        std::shared_ptr<cDPMovimentoContabil>& DPMovimentacao, int16_t& intEmpresa) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> ExcluirMovimentacaoContabil(int32_t& lngCodigo, ETipoMovimento& enumTipo,
                                                                    int16_t& intEmpresa) {
        return nullptr;
    }
    // The entry of the store's own movement of that kind and number: the
    // other stores number their movements the same.
    virtual std::shared_ptr<cDPMovimentoContabil> ObterMovimentacaoContabil(int32_t& lngCodigo,
                                                                            ETipoMovimento& enumTipo,
                                                                            int16_t& intEmpresa) {
        return nullptr;
    }
    virtual void DefinirConexaoAtiva(std::shared_ptr<ado::Connection>& Conexao) {}
    virtual bool VerificarUtilizacaoContabil() { return false; }
};
