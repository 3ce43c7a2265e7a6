#pragma once
// Goods the store takes out of stock for its own use.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPUsuario.h>

class cDPMovimentacaoConsumo : public rt::Object {
public:
    int32_t Identificador = 0;
    rt::Date DataEmissao;
    std::string Observacao;
    prop::CriadoNaLeitura<rt::Collection> ItemMovimentacaoConsumo;  // cDPItemMovimentacaoConsumo
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    prop::CriadoNaLeitura<cDPUsuario> DPUsuario;  // who made it
    int32_t ChaveColecao = 0;  // the movement's key in a listing
};
