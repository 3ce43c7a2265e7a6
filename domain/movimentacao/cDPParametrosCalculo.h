#pragma once
// One calculation switch of a movement: whether an invoice-level amount
// (TipoParametroCalculo) enters the base or total named by
// DPTributo.tipoTributo. The movement keeps it under the decimal text of the
// group followed by that of the switch (group 10, switch 3: 103).

#include <cstdint>
#include <memory>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/Propriedades.h>
#include <domain/movimentacao/cDPTributo.h>

class cDPMovimentacao;

class cDPParametrosCalculo : public rt::Object {
public:
    uint8_t Valor = 0;  // 1 on, 0 off
    // The owning movement, linked weakly by cDPMovimentacao::AdicioneParametrosCalculo;
    // an empty movement of its own while unlinked.
    prop::RefPaiCriadaNaLeitura<::cDPMovimentacao> cDPMovimentacao;
    eTipoParametroCalculo TipoParametroCalculo{};
    prop::CriadoNaLeitura<cDPTributo> DPTributo;
    int32_t Identificador = 0;  // pk_parametro_calculo

    // Appends the captions of the nine switches, keyed "1" to "9". A key the
    // collection already holds stops the filling there (reported); the
    // entries added before it stay. Always Empty.
    rt::Variant CarregaColecaoParametros(const std::shared_ptr<rt::Collection>& colParamCalculo);
};
