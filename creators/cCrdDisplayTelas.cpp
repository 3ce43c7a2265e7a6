/*
 * Publishes two display factories by name and forwards each to Crie with its own ProgID. The two
 * ProgIDs carry different prefixes, so the displays are registered under separate names and one
 * may be creatable when the other is not.
 */
#include <creators/cCrdDisplayTelas.h>

#include <com/Registry.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIDisplayMovimento.h>

COM_REGISTER_CLASS(cCrdDisplayTelas, "Pravik.cCrdDisplayTelas");

cCrdDisplayTelas::cCrdDisplayTelas() {
    DispatchMember("CrieDisplayTelasCadastro", this, &cCrdDisplayTelas::CrieDisplayTelasCadastro);
    DispatchMember("CrieDisplayTelasMovimento", this, &cCrdDisplayTelas::CrieDisplayTelasMovimento);
}

std::shared_ptr<cIDisplayCadastros> cCrdDisplayTelas::CrieDisplayTelasCadastro() {
    return Crie<cIDisplayCadastros>("Fenrow.cDisplayCadastros", "cCrdDiplasyTelas - CrieDisplayTelasCadastro");
}

std::shared_ptr<cIDisplayMovimento> cCrdDisplayTelas::CrieDisplayTelasMovimento() {
    return Crie<cIDisplayMovimento>("Holvex.cDisplayMovimentos", "cCrdDiplasyTelas - CrieDisplayTelasMovimento");
}
