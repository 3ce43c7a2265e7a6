#pragma once
// The goals of the older goal model (tb_meta_vendas and its seasonality,
// sellers, products and suppliers, written by another program), measured
// against the invoiced sales of a period for the goals report. Reads only.
// Every division of the measures by a count of days, a seasonality or a
// goal of 0 gives 0.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapMetasVendas.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPFiltrosMetas;
namespace ado {
class Recordset;
}

class cMapMetasVendas : public cMapeador, public cIMapMetasVendas {
public:
    cMapMetasVendas() : cMapeador("cMapMetasVendas", Nivel::Nenhum) {}

    // The goal's name and kind; an empty Codigo when the key has no row.
    std::shared_ptr<cDPMetaVendas> ObterMetaVendas(int32_t& lngCodigo) override;
    // By value (kind 0) one row per seller; otherwise one group per seller
    // with a row per product (kind 1) or per supplier (any other kind).
    // The period's texts must be dates (dd/mm/yyyy or yyyy-mm-dd).
    std::shared_ptr<cDPRelatorioMetasVendas> ObterMetasVendas(std::shared_ptr<cDPFiltrosMetas>& DPFiltrosMetas) override;

private:
    // " AND coluna IN('a','b') ", or "" for an empty collection.
    static std::string ObterColecao(const std::string& coluna, const std::shared_ptr<rt::Collection>& codigos);
    std::shared_ptr<rt::Collection> ObterVendedores(const cDPFiltrosMetas& filtro);
    std::string ObterSQLMetasPorValor(const cDPFiltrosMetas& filtro);
    std::string ObterSQLMetasPorProduto(const cDPFiltrosMetas& filtro, const std::string& vendedor);
    std::string ObterSQLMetasPorFornecedor(const cDPFiltrosMetas& filtro, const std::string& vendedor);
    std::shared_ptr<rt::Collection> ObterMetasPorValor(const cDPFiltrosMetas& filtro);
    std::shared_ptr<rt::Collection> ObterMetasPorProdutoFornecedor(const cDPFiltrosMetas& filtro, int16_t tipo);

    // The rows of a goal statement as goal rows measured for the request.
    std::shared_ptr<rt::Collection> Medidas(const std::string& sql, const cDPFiltrosMetas& filtro,
                                            const char* colunaCodigo, const char* colunaNome);
    // The sold total's conditions on the sale header MC for one seller
    // column: the period, every sale but 'O', saídas 'S'.
    static std::string VendasDoPeriodo(const cDPFiltrosMetas& filtro, const std::string& vendedor);
};
