#pragma once
// A typed number read from its box by the strict reader of typed Brazilian
// numbers (controllers/NumeroDigitado.h). Refused, the user is told why in
// a box that names the field and the focus goes back to the box, so the
// caller only has to stop: nothing is stored.

#include <controllers/NumeroDigitado.h>

#include <core/TextoNumerico.h>
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {
class Control;
class TextBox;
}  // namespace ui

namespace numero_caixa {

// The box's text (its currency symbol, if it shows one, left out).
numero_digitado::Leitura Le(ui::TextBox& caixa, const numero_digitado::Campo& campo);
// A text read from another kind of control (a masked box's ClipText, a
// grid's cell); the focus goes back to that control.
numero_digitado::Leitura Le(ui::Control& controle, std::string_view texto, const numero_digitado::Campo& campo);

// A whole number a box's own rule read (a code, a count of days), held to
// the bounds of the member it goes into: past them it is refused as a typed
// number too large (or too small) is, by name and with the focus back on the
// control, and false comes back; never an overflow.
bool Cabe(ui::Control& controle, double lido, std::string_view campo, int64_t minimo, int64_t maximo);

// Whether a box's text reads as a number at all (a code typed, a count):
// the one check of the search conditions too (core/TextoNumerico.h).
using texto_numerico::Numerico;

}  // namespace numero_caixa
