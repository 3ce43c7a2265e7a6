#pragma once
// Date of one routine check of a store.

#include <cstdint>
#include <memory>

#include <rt/Date.h>
#include <rt/Object.h>

#include "Propriedades.h"
#include "empresa/cDPEmpresas.h"

class cDPDatasAtualizacoes : public rt::Object {
public:
    int32_t tipo = 0;  // eTipoDatasVerificacaoSistema
    rt::Date Data;
    prop::RefPai<cDPEmpresas> DPEmpresa;  // set by cDPEmpresas::AdicioneDatasAtualizacoes
};
