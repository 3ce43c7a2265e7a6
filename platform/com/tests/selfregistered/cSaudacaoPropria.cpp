// A second class of the same library, in a file of its own.
#include <com/Registry.h>

#include "FakeInterfaces.h"

namespace {

class cSaudacaoPropria : public cIFakeSaudacao {
public:
    std::string Saudar(const std::string& nome) override { return "Bom dia, " + nome + "."; }
};

} // namespace

COM_REGISTER_CLASS(cSaudacaoPropria, "ComTestSelfRegistered.cSaudacaoPropria");
