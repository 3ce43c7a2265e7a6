#pragma once
// Data de uma verificação de rotina da loja.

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
    prop::RefPai<cDPEmpresas> DPEmpresa;  // posta por cDPEmpresas::AdicioneDatasAtualizacoes
};
