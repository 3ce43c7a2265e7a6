#pragma once
// Contract of cMapBanco (Jarnel), made by cCrdCadastros.CrieMapBanco.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <vector>

#include <rt/Collection.h>
#include <rt/Object.h>

class cColecaoMetaDados;
class cDPContaCorrente;
class cDPMetaDados;
class cDPPortador;
class dtoParcelamentoBaixaPagar;
class dtoTelasConsulta;

class cIMapBancos : public virtual rt::Object {
public:
    virtual bool ObtenhaDadosFinanceira(std::shared_ptr<rt::Collection>& colColecao, int32_t lngCodigo,
                                        int32_t lngCodBanco = 0) {
        return false;
    }
    virtual void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                       std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool ObtemDadosPortador(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) { return false; }
    virtual std::shared_ptr<cDPPortador> ObterPortadorPadrao() { return nullptr; }
    virtual std::shared_ptr<cDPContaCorrente> ObterDadosContaCorrente(
        std::shared_ptr<dtoParcelamentoBaixaPagar>& dtoParcelamento) {
        return nullptr;
    }
};
