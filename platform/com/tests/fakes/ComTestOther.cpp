// A second library with an entry of the same name as every other library's.
#include <com/Com.h>

#include "FakeInterfaces.h"

namespace {

class cOutroContador : public cIFakeContador {
public:
    int Incrementar() override { return valor_ += 100; }

private:
    int valor_ = 0;
};

} // namespace

COM_EXPORT_CLASSES(ComTestOther)
{
    r.Add<cOutroContador>("ComTestOther.cOutroContador");
}
