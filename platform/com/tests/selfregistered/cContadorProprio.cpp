// A class that publishes itself from its own file, as every class of a
// deliverable does.
#include <com/Registry.h>

#include "FakeInterfaces.h"

namespace {

class cContadorProprio : public cIFakeContador {
public:
    int Incrementar() override { return valor_ += 10; }

private:
    int valor_ = 0;
};

} // namespace

COM_REGISTER_CLASS(cContadorProprio, "ComTestSelfRegistered.cContadorProprio");
