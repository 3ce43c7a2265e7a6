#pragma once
// Date of one routine check of a store.

#include <memory>

#include <Enumeracoes.h>

#include <rt/Date.h>
#include <rt/Object.h>

#include "Propriedades.h"
#include "empresa/cDPEmpresas.h"

class cDPDatasAtualizacoes : public rt::Object {
public:
    eTipoDatasVerificacaoSistema tipo{};
    rt::Date Data;
    prop::RefPai<cDPEmpresas> DPEmpresa;  // linked by cDPEmpresas::AdicioneDatasAtualizacoes
};
