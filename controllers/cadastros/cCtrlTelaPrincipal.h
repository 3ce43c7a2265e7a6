#pragma once
// The controller of the host's main window: the notice of an inventory
// month left open. The host reaches it by its ProgID and calls it late-bound
// ("MensagemInventarioAberto"), as it reaches the other libraries.

#include <com/Dispatch.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>

class cCtrlTelaPrincipal : public virtual rt::Object, public com::Dispatch {
public:
    cCtrlTelaPrincipal();
    // "Inventário do mês N se encontra pendente de fechamento!" when the
    // month after the company's last closed inventory is before the current
    // month; otherwise (or when it cannot be read) the empty text.
    std::string MensagemInventarioAberto(int32_t lngEmpresa);
};
