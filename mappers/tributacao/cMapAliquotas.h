#pragma once
// The ICMS rates (aliquota), read only: other programs of the store keep
// them. Raises one level of the shared connection for its life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/RefOpcional.h>
#include <domain/interfaces/cIMapAliquotas.h>

#include <cstdint>
#include <memory>
#include <string>

class cMapAliquotas : public cMapeador, public cIMapAliquotas {
public:
    cMapAliquotas();

    // The rates of strCondicao (over AL.codigo, AL.nome and the rate; none:
    // the rate lngPKCodigo) in code order, keyed "1", "2", ...; read only
    // with bolPreencheVetor. None found: "Registro não localizado para este
    // filtro".
    bool BuscaDadosAliquota(int32_t& lngPKCodigo, bool& bolPreencheVetor, std::shared_ptr<rt::Collection>& colColecao,
                            RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {}) override;
    bool PreencheObjeto(std::shared_ptr<rt::Collection>& colColecao, int32_t& lngKey, int32_t& lngCodigo,
                        std::string& strNome, rt::Currency& curAliquotaImposto, int32_t& lngEmpresa) override;
};
