#pragma once
// Contract of cMapRelatoriosVenda (Jarnel), made by
// cCrdMovimento.CrieMapRelatoriosVenda. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <core/Enumeracoes.h>

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

class cDPFiltrosVendas;
class cDPRelatorioVenda;
class cDPVenda;

class cIMapRelatoriosVenda : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterMarcas(std::shared_ptr<cDPFiltrosVendas>& dpFiltrosVenda) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRelatorioVenda> ObterClientesPelaMarca(
        int32_t& lngMarca, std::shared_ptr<cDPFiltrosVendas>& dpFiltrosVenda) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPVenda> ObterPedido(int32_t& lngNumero, eImpressaoVenda& eTipoImpressao) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterVendasAlturaLargura(
        std::shared_ptr<cDPFiltrosVendas>& dpFiltrosVenda) {
        return nullptr;
    }
    // The general sales listing's rows of the logged-in store in the period,
    // as they print.
    virtual std::shared_ptr<LinhasRelatorio> ObterLinhasVendaGeral(rt::Date inicio, rt::Date fim,
                                                                   bool porFornecedor) {
        return nullptr;
    }
};
