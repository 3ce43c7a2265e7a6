#pragma once
// The statements of the controlled-product maps, written from the store
// and the period alone: the store's own movements, each line joined to its
// header of the same store; the bounds are the two dates as SQL date
// literals, both inclusive, and no typed text enters the statement.

#include <rt/Date.h>

#include <array>
#include <cstdint>
#include <string>

namespace controlados {

// The NCM codes of the products the health authority controls, in order.
inline constexpr std::array<const char*, 6> kNcmAnvisa = {"35061090", "38249031", "38140090",
                                                          "35069190", "35069110", "35069191"};

// The incoming (entrada) or outgoing movements of those products in the
// period: entries by invoice number, exits by coupon and invoice number.
std::string SqlAnvisa(bool entrada, int32_t empresa, const rt::Date& inicio, const rt::Date& fim);

// The Federal Police monthly map: the purchases (entrada) or the sales of
// the products registered as controlled, each with the quantity and the
// conversion factor of the product's secondary unit in the controlled
// unit; sales by invoice or coupon and by consumer e-invoice together.
// porNcm orders by NCM first.
// The consumer e-invoices (tb_nfe_cupom_eletronico, which the invoicing
// programs write without a store) join to the store's own headers.
std::string SqlControladoPF(bool entrada, bool porNcm, int32_t empresa, const rt::Date& inicio, const rt::Date& fim);

} // namespace controlados
