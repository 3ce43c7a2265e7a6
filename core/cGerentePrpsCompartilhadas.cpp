#include <core/cGerentePrpsCompartilhadas.h>

#include <spm/SharedProperties.h>

namespace {

// Every call goes to the group afresh: nothing is cached between calls, so a
// reset of the group (tests) is seen at once.
std::shared_ptr<spm::SharedProperty> Propriedade(std::string_view nomeItem) {
    spm::SharedPropertyGroupManager gerente;
    bool existia = false;
    auto grupo = gerente.CreatePropertyGroup("TARVO_BD", spm::LockSetGet, spm::Process, existia);
    return grupo->CreateProperty(nomeItem, existia);
}

} // namespace

void cGerentePrpsCompartilhadas::CompartilharItem(std::string_view nomeItem, const rt::Variant& valorItem) {
    Propriedade(nomeItem)->SetValue(valorItem);
}

rt::Variant cGerentePrpsCompartilhadas::ObtenhaItem(std::string_view nomeItem) {
    return Propriedade(nomeItem)->Value();
}

void cGerentePrpsCompartilhadas::CompartilharObj(std::string_view nomeItem, rt::ObjectPtr valorItem) {
    Propriedade(nomeItem)->SetValue(rt::Variant(std::move(valorItem)));
}

rt::ObjectPtr cGerentePrpsCompartilhadas::ObtenhaObj(std::string_view nomeItem) {
    const rt::Variant valor = Propriedade(nomeItem)->Value();
    if (!valor.IsObject()) return {};
    return valor.AsObject<rt::Object>();
}
