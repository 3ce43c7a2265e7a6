#pragma once
// A fiscal printer of the store.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

class cDpImpressorasFiscais : public rt::Object {
public:
    std::string Serie;  // the printer's serial number
    int32_t Empresa = 0;
    std::string ModeloImpressora;
    int32_t PKCodigo = 0;
    std::string Mfadcional;  // the additional fiscal-memory letter
    std::string tipo;
    std::string Marca;
    std::string Versaosb;  // firmware version
    rt::Date Datasb;  // firmware date
    std::string Horasb;
    // Codes of brand, model and version.
    int16_t Marcacc = 0;
    int16_t Modelocc = 0;
    int16_t Versaocc = 0;
    rt::Currency TotalizadorGeral;  // the printer's grand-total counter
    int32_t Impressora = 0;  // printer number
    int32_t ChaveColecao = 0;
    std::string TruncaArredonda;  // whether the printer truncates or rounds
};
