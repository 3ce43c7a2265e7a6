// A library that only a ProgID in other letter case ever reaches, so that
// nothing else has loaded it first.
#include <com/Com.h>

#include "FakeInterfaces.h"

namespace {

class cContadorDeCaixa : public cIFakeContador {
public:
    int Incrementar() override { return valor_ += 7; }

private:
    int valor_ = 0;
};

} // namespace

COM_EXPORT_CLASSES(ComTestLetterCase)
{
    r.Add<cContadorDeCaixa>("ComTestLetterCase.cContadorDeCaixa");
}
