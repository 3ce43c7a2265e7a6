#pragma once
// The code lists that the tax screens' code pickers offer, by table number:
// the goods origins, the ICMS situations (CST and the Simples Nacional
// CSOSN), the PIS/COFINS and IPI situations, and the usual CFOPs with their
// descriptions from the CFOP table. The revenue-nature tables (23 to 28)
// list nothing: their codes are typed.

#include <ui/Controls.h>

namespace codigos_fiscais {

inline constexpr int kOrigem = 1;
inline constexpr int kSituacaoICMS = 2;
inline constexpr int kSituacaoPISCOFINS = 4;
inline constexpr int kSituacaoIPI = 5;
inline constexpr int kCFOP = 13;

ui::CodeSource Fonte();

}  // namespace codigos_fiscais
