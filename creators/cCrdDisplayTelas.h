#pragma once
// The display creator: the registration and movement displays through
// which the host and the screen libraries open each other's screens.
//
// Every member creates its class by ProgID and hands it back through its
// interface, or reports the failure and returns no object.
#include <creators/cCriador.h>

#include <memory>

class cIDisplayCadastros;
class cIDisplayMovimento;

class cCrdDisplayTelas : public cCriador {
public:
    cCrdDisplayTelas();

    std::shared_ptr<cIDisplayCadastros> CrieDisplayTelasCadastro();
    std::shared_ptr<cIDisplayMovimento> CrieDisplayTelasMovimento();
};
