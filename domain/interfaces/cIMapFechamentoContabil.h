/*
 * Declares the queries over accounting closings by date and the calls that create, delete and log
 * them. Dates travel as std::string, so caller and implementation must agree on the format, which
 * the compiler cannot check. The empty answer depends on the result type: a null pointer, an empty
 * string, 0 or false.
 */
#pragma once
// Contract of cMapFechamentoContabil (Jarnel), made by
// cCrdMovimento.CrieMapFechamentoContabil. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFechamentoContabil;
class cDPRetorno;

class cIMapFechamentoContabil : public virtual rt::Object {
public:
    // The option is a uint8_t&, so it lies between 0 and 255, and the caller needs a variable of
    // that type because an int variable does not bind.
    virtual std::shared_ptr<rt::Collection> PesquisaFechamentosContabeis(uint8_t& bytOpcao, std::string& strCriterio,
                                                                         std::string& strData) {
        return nullptr;
    }
    virtual std::string ObtenhaDataUltimoFechamento(std::string& strData) { return {}; }
    virtual int32_t ObtenhaFechamentoContabilPorData(std::string& strDataInicial, std::string& strDataFinal) {
        return 0;
    }
    // False is also what this base answers, so it does not prove that an implementation looked at
    // the period.
    virtual bool PossuiLancamentoEstoqueNoPeriodo(std::string& strDataInicial, std::string& strDataFinal) {
        return false;
    }
    virtual std::shared_ptr<rt::Collection> ObtenhaFechamentoContabeisSuperiorDataInicial(std::string& strDataInicial) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> Criar(std::shared_ptr<cDPFechamentoContabil>& objeto) { return nullptr; }
    virtual std::shared_ptr<cDPRetorno> ExcluirFechamentoContabil(int32_t& lngPkFechamentoContabil,
                                                                  std::string& strDataInicial,
                                                                  std::string& strDataFinal) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> PersistiLogNaoAtualizarFechamentosPosteriores(
        std::shared_ptr<cDPFechamentoContabil>& objeto) {
        return nullptr;
    }
};
