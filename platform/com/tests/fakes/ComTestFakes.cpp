// Two classes published the way a deliverable publishes its own. cSaudacao
// also takes late-bound calls, as the creators do; cContador takes none.
#include <com/Com.h>

#include "FakeInterfaces.h"

namespace {

class cContador : public cIFakeContador {
public:
    int Incrementar() override { return ++valor_; }

private:
    int valor_ = 0;
};

class cSaudacao : public cIFakeSaudacao, public cIFakeCriador, public com::Dispatch {
public:
    cSaudacao()
    {
        DispatchMember("CrieContador", this, &cIFakeCriador::CrieContador);
        DispatchMember("Saudar", [this](std::vector<rt::Variant>& args) -> rt::Variant {
            RequireArgumentCount(args, 1);
            return Saudar(args[0].ToString());
        });
        DispatchMember("Somar", [](std::vector<rt::Variant>& args) -> rt::Variant {
            int32_t total = 0;
            for (const rt::Variant& a : args)
                total += a.ToLong();
            return total;
        });
        DispatchMember("Nada", this, &cSaudacao::Nada);
    }

    std::string Saudar(const std::string& nome) override { return "Olá, " + nome + "!"; }

    // Like a creator member: a new object of another class, by its ProgID,
    // through its interface.
    std::shared_ptr<cIFakeContador> CrieContador() override { return com::CreateObjectAs<cIFakeContador>("ComTestFakes.cContador"); }

    void Nada() {}
};

} // namespace

COM_EXPORT_CLASSES(ComTestFakes)
{
    r.Add<cSaudacao>("ComTestFakes.cSaudacao");
    r.Add<cContador>("ComTestFakes.cContador");
}
