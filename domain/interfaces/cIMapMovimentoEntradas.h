#pragma once
// Contract of cMapMovimentoEntradas (Jarnel), made by
// cCrdMovimento.CrieMapMovimentoEntradas. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class dtoRelPisCofins;
class dtoRelatorioEntrada;
class dtoTelaAnaliseCompras;

class cIMapMovimentoEntradas : public virtual rt::Object {
public:
    virtual bool MontaConsultaAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) { return false; }
    virtual bool ObtemRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>& RelPisCofins) { return false; }
    virtual std::shared_ptr<rt::Collection> ObterMovimentoNotaFiscalEntrada(std::shared_ptr<dtoRelatorioEntrada>& dto) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterMovimentoNotaFiscalEntradaItens(int32_t& lngSequenciaEntrada) {
        return nullptr;
    }
};
