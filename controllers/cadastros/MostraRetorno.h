#pragma once
// The controllers that show what their mapper answered: a save that worked
// shows the controller's own success text (information), one that failed
// shows the text the mapper put in the answer (exclamation). A failure the
// mapper left without a text shows nothing: an empty box tells the user
// nothing the screen does not already show.

#include <memory>
#include <string_view>

class cDPRetorno;

namespace retorno_cadastro {

// sucesso empty: the answer's own text is the success text.
void MostraRetorno(const std::shared_ptr<cDPRetorno>& r, std::string_view sucesso);

}  // namespace retorno_cadastro
