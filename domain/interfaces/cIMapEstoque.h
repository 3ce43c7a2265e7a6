#pragma once
// Contract of cMapEstoque (Jarnel), made by cCrdMovimento.CrieMapEstoque and
// cCrdCadastros.CrieMapEstoque. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

class cDPEstoque;
class dtoTelaProcessamentoEstoque;

class cIMapEstoque : public virtual rt::Object {
public:
    virtual bool ProcessaEstoqueNormal(std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque) {
        return false;
    }
    virtual bool ProcessaEstoqueTransito(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque) {
        return false;
    }
    virtual bool ProcessaEstoqueIndustria(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque) {
        return false;
    }
    virtual void RetornaDadosProgressBar(int32_t& lngRegistroTotal, int32_t& lngRegistroUn,
                                         std::string& strDescBarras) {}
    virtual bool ObtenhaEstoque(std::shared_ptr<cDPEstoque>& DPEstoque) { return false; }
};
