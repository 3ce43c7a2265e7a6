#pragma once
// The unit grid of the two presentation-group screens: rows numbered from
// 0, the columns "Sel." (a tick, unused), "Identificador" (hidden: the
// stored row's key, 0 for a unit added on the screen), "Código Unidade",
// "Unidade" and, on the product screen, "Fator Conversão".

#include <ui/Grid.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

namespace grade_unidades {

inline constexpr int kChave = 1;
inline constexpr int kCodigo = 2;
inline constexpr int kSigla = 3;
inline constexpr int kFator = 4;
inline constexpr const char* kFormatoFator = "##,###,##0.0000000";

// The columns (with the factor column, the only one the user edits).
void Prepara(ui::Grid& grade, int x, int y, int largura, int altura, bool comFator);
// Every row removed, then one row per unit of the collection in its order.
void Preenche(ui::Grid& grade, const std::shared_ptr<rt::Collection>& unidades, bool comFator);
// A new row: key 0, the unit's code and abbreviation (factor 0).
void Acrescenta(ui::Grid& grade, const std::string& codigo, const std::string& sigla, bool comFator);
// Whether a row shows this abbreviation.
bool TemSigla(const ui::Grid& grade, const std::string& sigla);
// A cell's whole number (the key and code columns); 0 when it is none.
int32_t Inteiro(const ui::Grid& grade, int linha, int coluna);

}  // namespace grade_unidades
