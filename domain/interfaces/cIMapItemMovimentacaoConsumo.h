#pragma once
// No class of the system implements this contract; it serves the host
// application. Creatable: every member does nothing and answers the empty value
// of its result.

#include <rt/Object.h>

class cIMapItemMovimentacaoConsumo : public virtual rt::Object {};
