#pragma once
// Date of one routine check of a store.

#include <memory>

#include <core/Enumeracoes.h>

#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>

class cDPDatasAtualizacoes : public rt::Object {
public:
    eTipoDatasVerificacaoSistema tipo{};
    rt::Date Data;
    prop::RefPai<cDPEmpresas> DPEmpresa;  // linked by cDPEmpresas::AdicioneDatasAtualizacoes
};
