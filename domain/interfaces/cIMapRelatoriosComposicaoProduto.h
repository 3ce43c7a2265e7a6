#pragma once
// Contract of cMapRelatoriosComposicaoProduto (Jarnel), made by
// cCrdRelatorios.CrieMapRelatoriosComposicaoProduto. Creatable: every member
// does nothing and answers the empty value of its result, so a caller left
// without the implementing object can still call it.

#include <memory>

#include <rt/Object.h>

class cDPComposicaoDados;
class cDPComposicaoProducao;
class cDPEmpresas;

class cIMapRelatoriosComposicaoProduto : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPComposicaoProducao> ObterRelatorioComposicaoProduto(
        std::shared_ptr<cDPComposicaoDados>& DPComposicao, std::shared_ptr<cDPEmpresas>& DPEmpresas) {
        return nullptr;
    }
};
