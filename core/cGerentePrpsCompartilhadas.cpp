/*
 * Reads and writes process-wide values by text name, creating a property the first time its name
 * is used. Writers and readers both go through Propriedade, so they meet in the same stored value.
 * The readers by key turn the enum member into its name, fetch the raw Variant or object, and
 * convert it last. The numeric and Boolean ones test EmBranco before converting, so a key not yet
 * written gives a default instead of a conversion error.
 */
#include <core/cGerentePrpsCompartilhadas.h>

#include <core/cConn.h>
#include <core/cDPDadosConexao.h>
#include <core/cPilha.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <spm/SharedProperties.h>

namespace {

// Every call goes to the group afresh: nothing is cached between calls, so a
// reset of the group (tests) is seen at once.
std::shared_ptr<spm::SharedProperty> Propriedade(std::string_view nomeItem) {
    spm::SharedPropertyGroupManager gerente;
    bool existia = false;
    // Process lifetime keeps the group alive after this local manager is gone. LockSetGet covers
    // one read or one write, so a read followed by a write is not atomic.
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
    // A plain value stored under the name ends here, before the object conversion.
    if (!valor.IsObject()) return {};
    return valor.AsObject<rt::Object>();
}

std::string NomeDaChave(PropriedadesCompartilhadas chave) { return std::to_string(static_cast<int32_t>(chave)); }

namespace {

// Text of spaces only is blank; the number 0 is not.
bool EmBranco(const rt::Variant& v) {
    if (v.IsEmpty() || v.IsNull()) return true;
    const auto* texto = v.TryGet<std::string>();
    return texto && rt::Trim(*texto).empty();
}

} // namespace

std::shared_ptr<cDPDadosConexao> cGerentePrpsCompartilhadas::DadosConexao() {
    return ObtenhaObjComo<cDPDadosConexao>(PropriedadesCompartilhadas::DadosConexao);
}

std::shared_ptr<cConn> cGerentePrpsCompartilhadas::ConexaoAtiva() {
    return ObtenhaObjComo<cConn>(PropriedadesCompartilhadas::conexaoAtiva);
}

std::shared_ptr<cPilha> cGerentePrpsCompartilhadas::Pilha() {
    return ObtenhaObjComo<cPilha>(PropriedadesCompartilhadas::PilhaConexoes);
}

int32_t cGerentePrpsCompartilhadas::EmpresaLogada() {
    const rt::Variant v = ObtenhaItem(PropriedadesCompartilhadas::EmpresaLogada);
    return EmBranco(v) ? 0 : rt::CLng(v);
}

int32_t cGerentePrpsCompartilhadas::EmpresaLogadaOuZero() {
    try {
        const rt::Variant v = ObtenhaItem(PropriedadesCompartilhadas::EmpresaLogada);
        // Text such as "abc" stops here; the catch covers a number CLng cannot hold.
        if (EmBranco(v) || !rt::IsNumeric(v)) return 0;
        return rt::CLng(v);
    } catch (const rt::Error&) {
        return 0;
    }
}

int32_t cGerentePrpsCompartilhadas::Usuario() {
    const rt::Variant v = ObtenhaItem(PropriedadesCompartilhadas::Usuario);
    return EmBranco(v) ? 0 : rt::CLng(v);
}

bool cGerentePrpsCompartilhadas::UtilizaReplicacao() {
    const rt::Variant v = ObtenhaItem(PropriedadesCompartilhadas::UtilizaReplicacao);
    // CDbl keeps fractions, so 0.4 counts as above zero, where rounding to an integer would give
    // 0.
    return !EmBranco(v) && rt::CDbl(v) > 0;
}

bool cGerentePrpsCompartilhadas::GravaReplCad() {
    const rt::Variant v = ObtenhaItem(PropriedadesCompartilhadas::GravaReplCad);
    return !EmBranco(v) && rt::CBool(v);
}
