/*
 * Hands the core a stateless adapter that reduces the form lookup's pointer to a yes or no, so no
 * form reaches the core.
 */
#include "LigacaoTelas.h"

#include <memory>
#include <string>

#include <ui/Form.h>

#include <core/IRegistroTelas.h>

namespace host {
namespace {

class RegistroTelasDoModelo : public IRegistroTelas {
public:
    bool TelaAberta(std::string_view legenda) const override {
        return ui::FindOpenForm(legenda) != nullptr;
    }
};

}  // namespace

void LigaRegistroTelas() { IRegistroTelas::Define(std::make_shared<RegistroTelasDoModelo>()); }

}  // namespace host
