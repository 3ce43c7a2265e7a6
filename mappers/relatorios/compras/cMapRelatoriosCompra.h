#pragma once
// The data of one incoming invoice's printout (the goods receipt and its
// separation sheet): header, supplier, taxes and totals, the payable
// installments and the items with their grid, lots, stock addresses and
// traceability. An invoice still being entered (the _tmp tables) is read by
// the same statements; its lots are not printed (they exist only once the
// invoice is finished). No level of its own on the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapRelatoriosCompra.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPCompra;

class cMapRelatoriosCompra : public cMapeador, public cIMapRelatoriosCompra {
public:
    cMapRelatoriosCompra();

    // Nothing when the invoice is in neither header table, or on a failure
    // (reported).
    std::shared_ptr<cDPCompra> ObterEntradaMercadoria(int32_t& lngSequencia) override;

private:
    std::shared_ptr<cDPCompra> PreencherDPCompra(int32_t sequencia);
    std::string ObterSQLEntrada(int32_t sequencia);
    std::shared_ptr<rt::Collection> PreencherDPParcelamento(int32_t sequencia);
    std::string ObterSQLParcelamento(int32_t sequencia);
    bool PreencherDPItensCompra(int32_t sequencia, cDPCompra& compra);
    std::string ObterSQLItens(int32_t sequencia);
    std::shared_ptr<rt::Collection> ObterMovimentosGrade(int32_t sequencia, const std::string& produto);
    std::shared_ptr<rt::Collection> ObterMovimentosLote(int32_t sequencia, const std::string& produto, int32_t item);
    std::shared_ptr<rt::Collection> ObterEnderecosEstoque(int32_t item, const std::string& produto);
    std::shared_ptr<rt::Collection> ObterRastreabilidade(int32_t item);
};
