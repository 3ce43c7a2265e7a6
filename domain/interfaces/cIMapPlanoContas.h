/*
 * Gives callers a virtual interface for ledger accounts, cost centres and account search, while
 * the work itself belongs to a derived class. Results come back as a bool, a count, a string or a
 * shared_ptr, and the mutable reference arguments leave a derived class free to write into the
 * caller's variables. The class holds no state of its own and no member calls another, so no call
 * order is imposed here.
 */
#pragma once
// Contract of cMapPlanoConta (Jarnel), made by
// cCrdCadastros.CrieMapPlanoContas. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <core/Enumeracoes.h>

#include <rt/Object.h>

#include <domain/interfaces/RefOpcional.h>

class cColecaoMetaDados;
class cDPCentroCusto;
class cDPContaContabil;
class cDPContasPadrao;
class cDPMetaDados;
class dtoTelasConsulta;

class cIMapPlanoContas : public virtual rt::Object {
public:
    // The arguments are mutable references and this body writes none of them, so after its false
    // they still hold whatever the caller put there.
    virtual bool VerificaContasContabilFinanceiro(bool& bolContasReceber, int32_t& lngPKCodigo,
                                                  std::string& strPKContaJuros, std::string& strPKContaDesconto,
                                                  int32_t& lngIDContaCredito) {
        return false;
    }
    virtual bool ObtemDadosPlanoContas(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) { return false; }
    virtual int32_t BuscaQuantPlanoConta() { return 0; }
    virtual void PreencheComboPesquisaPlanoConta(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                 std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool InserirContaContabil(std::shared_ptr<cDPContaContabil>& cDPConta, int16_t& intEmpresa) {
        return false;
    }
    // A default argument is taken from the static type of the call, so another default declared in
    // an override has no effect through this interface.
    virtual std::shared_ptr<cDPContaContabil> ObterContaContabil(std::string& strConta,
                                                                 RefOpcional<int32_t> lngReduzida = {}) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPCentroCusto> ObterCentroCusto(int32_t& lngConta) { return nullptr; }
    virtual std::shared_ptr<cDPContasPadrao> ObterContasPadrao() { return nullptr; }
    virtual std::shared_ptr<cDPContaContabil> ObterContaPadraoCadastroPessoa(eTipoDefinicaoPessoa& eTipoDefPessoa) {
        return nullptr;
    }
    virtual std::string ObterContaContabilFuncionario(std::string& strFuncionario, int16_t& intEmpresa) { return {}; }
};
