#pragma once
// The outgoing fiscal documents the point of sale writes, read: the
// issued-invoices listings and their filter builder, the returns' invoices,
// the sales-tax, commission and monthly-sales queries, and the fill of the
// ABC(D) curve's work table. Raises one level of the shared connection for
// its life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/RefOpcional.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ado {
class Recordset;
}
class dtoTelaRelCurvaABCD;

class cMapMovimentoSaidas : public cMapeador, public cIMapMovimentoSaidas {
public:
    cMapMovimentoSaidas();

    // --- The ABC(D) curve's side (not of the interface) ---
    // Builds dto.Condicao and fills the company's rows of curva_abcd_tmp.
    bool ConcateDadosCurvaABCProdutos(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaRelCurvaABC);
    // The last entry date of every work row of the company.
    bool AtualizaDadosCurvaABCProdutos(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaRelCurvaABC);
};
