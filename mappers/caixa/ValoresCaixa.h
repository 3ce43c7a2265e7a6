#pragma once
// Values of the cash and accounting mappers: a date text read strictly (a
// text that is no date, or the empty time, is no date at all rather than
// the zero date or a guess), dates, times and amounts as literals and
// texts, and an account row of the chart as its data object.

#include <rt/Date.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// "31/01/2024" or "2024-01-31" (with or without a time); nothing for any
// other text, "31/02/2024" and "00:00:00" included.
std::optional<rt::Date> DataEstrita(std::string_view texto);
// 'yyyy-mm-dd' of the date part; Null for the zero date.
std::string LiteralData(const rt::Date& data);
// dd/mm/yyyy of the date part; empty for the zero date.
std::string DataCurta(const rt::Date& data);
// "hh:mm:ss" of the time part.
std::string Hora(const rt::Date& momento);
// An amount as its SQL literal: seven decimals, a point.
std::string Decimal(double valor);
// The whole number a text holds; 0 when it holds none.
int32_t Inteiro(const std::string& texto);

namespace ado {
class Recordset;
}
class cDPContaContabil;
// The plano_conta row (conta, conta_reduzida, natureza, digito, tipo_conta,
// nome) as an account.
std::shared_ptr<cDPContaContabil> ContaDoPlano(ado::Recordset& rs);
