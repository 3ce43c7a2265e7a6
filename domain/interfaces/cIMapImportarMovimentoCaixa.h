#pragma once
// Contract of cMapImportarMovimentoCaixa (Jarnel), made by
// cCrdMovimento.CrieMapImportarMovCaixaFilial. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPEmpresas;
class cDPFiltrosFluxoCaixaAnalitico;
class cDPMovimentoCaixaDiario;

class cIMapImportarMovimentoCaixa : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ConsultarMovimentoCaixaFilial(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
        return nullptr;
    }
    virtual bool ImportarMovimentoCaixaFilial(std::shared_ptr<rt::Collection>& colMovCaixa) { return false; }
    virtual bool ExisteNoMovimentoCaixaLocal(std::shared_ptr<cDPMovimentoCaixaDiario>& MovCaixa,
                                             std::shared_ptr<cDPEmpresas>& DPEmpresa) {
        return false;
    }
};
