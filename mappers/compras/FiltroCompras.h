#pragma once
// What the purchase analysis, the purchase suggestion and the ABC(D) curve
// share: the product filter a screen hands in (a cCondicao over the fixed
// aliases PD product, DP product data, ES stock, GP group, FP product
// supplier, FA product manufacturer), the extra join that filter needs, and
// the "mm/yyyy" months of a period.

#include <core/cCondicao.h>

#include <rt/Date.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class dtoTelaAnaliseCompras;

namespace compras {

// The one product (or brand) the purchase screens' quick lookups name:
// CodProdutoConsRapida, else the value of a single comparison in Condicao.
std::string ValorDaConsultaRapida(const dtoTelaAnaliseCompras& dto);

// The join the filter's grouping needs; of several, manufacturer wins over
// supplier and supplier over group. "" for none. The supplier and
// manufacturer ties are those of the store in colunaLoja (a column of the
// statement, such as "DP.fk_empresa"). A left join: the filter alone
// restricts, so "Omitir" keeps a product with no group (or one whose group
// no row holds), no supplier or no manufacturer of the store, and a
// selection or a range leaves it out. A product with two ties comes once a
// tie: the read lists it once (DISTINCT, GROUP BY); a read that adds up a
// product's rows takes VinculoPassa instead.
std::string JuncaoExtra(bool grupo, bool fornecedor, bool fabricante, std::string_view colunaLoja);

// The filter of a supplier or manufacturer kind as one term over the
// product PD, for a read that adds up the product's rows: true when one of
// the store's ties of the product passes the condition, or, with none, the
// product alone (the ties' columns Null) passes it. Manufacturer wins over
// supplier, as in JuncaoExtra; "" when neither (the group's join is one row
// a product).
std::string VinculoPassa(bool fornecedor, bool fabricante, std::string_view colunaLoja, const cCondicao& condicao);

// The caller's condition, or PD.codigo > '0' (every product) when it is
// none or empty. A condition over any column but the fixed ones is refused
// (error 5) before it reaches a statement.
std::shared_ptr<cCondicao> CondicaoOuTodos(const std::shared_ptr<cCondicao>& condicao);
void ExigeColunasCompras(const std::shared_ptr<const cCondicao>& condicao);

// "PD.inativo = 0" and the like: a fixed column against a number.
std::shared_ptr<cCondicao> Numero(std::string_view coluna, cCondicao::Operador op, int64_t valor);

// The first day of the month "mm/yyyy" (error 13 when it is none) and the
// "mm/yyyy" of a date.
rt::Date PrimeiroDia(std::string_view mesAno);
std::string MesAno(rt::Date data);

// A date as "yyyy-mm-dd", the form a date condition takes.
std::string DataIso(rt::Date data);

// The number of a SQL decimal literal, for fixed-point values.
std::string Decimal(double valor);

}  // namespace compras
