#pragma once
// The header of a printed report.

#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPRelatorio : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> ColecaoFiltros;  // cDPFiltroRelatorio header lines
    bool DadosPagamento = false;  // print the payment data
    std::string Empresa;  // the store's name as printed
    std::string Relatorio;  // the report's title
    std::string Periodo;  // the period as printed
    std::string Versao;  // the footer line with the system's version
    bool Observacoes = false;  // print the notes
};
