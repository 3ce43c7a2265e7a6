#pragma once
// A cash-flow report holder, used by the host.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPRelatorio;

class cDPRelatoriosFluxoCaixa : public rt::Object {
public:
    std::shared_ptr<cDPRelatorio> Relatorios;
    std::shared_ptr<rt::Collection> Registros;
};
