#pragma once
// Contract of cMapMovimentacaoConsumo (Jarnel), made by
// cCrdMovimento.CrieMapMovimentacaoConsumo. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <memory>
#include <vector>

#include <rt/Collection.h>
#include <rt/Object.h>

class cColecaoMetaDados;
class cDPMetaDados;
class cDPMovimentacaoConsumo;
class dtoTelasConsulta;

class cIMapMovimentacaoConsumo : public virtual rt::Object {
public:
    virtual bool Inserir(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) { return false; }
    virtual bool Excluir(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) { return false; }
    virtual void preencheComboPesquisaMovimento(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual std::shared_ptr<rt::Collection> obtenhaMovimentoConsumo(
        std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> obtenhaItensConsumo(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) {
        return nullptr;
    }
};
