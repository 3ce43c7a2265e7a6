#pragma once
// The seal hand-over controller: the seals that can be handed to a
// technician or taken back, and the hand-over itself (all seals or none).

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>

class cCtrlTelaVinculoLacre : public rt::Object {
public:
    // bolVinculados: the technician's seals not used in any service (to be
    // taken back); otherwise the seals of nobody, never used (to hand out).
    std::shared_ptr<rt::Collection> obtemLacresVinculoDesvinculo(bool bolVinculados, int32_t lngCodigoFuncionario);
    // bolVincular: every seal of the collection linked to its technician;
    // otherwise their links removed. One failure writes none.
    bool VincularDesvincularLacre(std::shared_ptr<rt::Collection>& colLacre, int32_t lngEmpresa, bool bolVincular);
};
