/*
 * Carries the criteria of a traceability search; a new filter has empty texts and
 * ApenasComDiferenca off.
 */
#pragma once
// Traceability filter.

#include <string>

#include <rt/Object.h>

class cDPFiltrosRastreabilidade : public rt::Object {
public:
    std::string Rastreabilidade;
    std::string CodigoGrupoProduto;
    std::string CodigoProduto;
    bool ApenasComDiferenca = false;
};
