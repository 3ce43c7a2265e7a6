#pragma once
// Contract of cMapMovimentoEntradas (Jarnel), made by
// cCrdMovimento.CrieMapMovimentoEntradas. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Object.h>

class dtoRelatorioEntrada;
class dtoTelaAnaliseCompras;

class cIMapMovimentoEntradas : public virtual rt::Object {
public:
    virtual bool MontaConsultaAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) { return false; }
    virtual bool ObtemRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>& RelPisCofins) { return false; }
    // The same rows as the report prints them, or nothing when they could
    // not be read (the failure reported); an object that only fills the
    // collection hands that.
    virtual std::shared_ptr<LinhasRelatorio> LinhasRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>& RelPisCofins) {
        if (!RelPisCofins) return nullptr;
        ObtemRelatorioPISCOFINS(RelPisCofins);
        return std::make_shared<LinhasDaColecao>(RelPisCofins->colEntrada());
    }
    virtual std::shared_ptr<rt::Collection> ObterMovimentoNotaFiscalEntrada(std::shared_ptr<dtoRelatorioEntrada>& dto) {
        return nullptr;
    }
    // The same invoices as the report prints them, or nothing when they
    // could not be read (the failure reported); an object that only fills
    // the collection hands that.
    virtual std::shared_ptr<LinhasRelatorio> LinhasMovimentoNotaFiscalEntrada(
        std::shared_ptr<dtoRelatorioEntrada>& dto) {
        auto notas = ObterMovimentoNotaFiscalEntrada(dto);
        return notas ? std::make_shared<LinhasDaColecao>(std::move(notas)) : nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterMovimentoNotaFiscalEntradaItens(int32_t& lngSequenciaEntrada) {
        return nullptr;
    }
};
