/*
 * Offers one late-bound query: the constructor ties the member name to a lambda that checks and
 * converts the argument, and the method passes it to the inventory mapper.
 */
#include <controllers/cadastros/cCtrlTelaPrincipal.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIMapInventario.h>

#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cCtrlTelaPrincipal, "Mirtox.cCtrlTelaPrincipal");

cCtrlTelaPrincipal::cCtrlTelaPrincipal() {
    DispatchMember("MensagemInventarioAberto", [this](std::vector<rt::Variant>& args) -> rt::Variant {
        RequireArgumentCount(args, 1);
        // args[0] can be read because the count was checked just before.
        return rt::Variant(MensagemInventarioAberto(rt::CLng(args[0])));
    });
}

std::string cCtrlTelaPrincipal::MensagemInventarioAberto(int32_t lngEmpresa) {
    return ProtegeChamada("cCtrlTelaPrincipal - MensagemInventarioAberto", std::string(), [&] {
        auto mapa = cCrdMovimento().CrieMapInventario();
        return mapa ? mapa->MensagemInventarioAberto(lngEmpresa) : std::string();
    });
}
