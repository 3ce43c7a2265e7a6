#pragma once
// Request and answer of a lookup or listing.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cCondicao;

class dtoTelasConsulta : public rt::Object {
public:
    // Out of line: inline, its members' construction and destruction were
    // compiled again in every unit that makes or drops one.
    dtoTelasConsulta();
    ~dtoTelasConsulta() override;

    int16_t TipoAgrupamento = 0;
    int32_t Empresa = 0;
    std::string IDGrupo;
    bool BuscaInativos = false;
    std::string Codigo;
    prop::CriadoNaLeitura<rt::Collection> colecao;  // rows found; lookup screens set it to none before each search
    std::string Serie;
    int16_t Usuario = 0;
    // The condition the caller built (cColecaoMetaDados), completed by the
    // mapper and written back; none means no condition of the caller.
    std::shared_ptr<cCondicao> Condicao;
    std::string Campo;
    uint8_t IndexCampo = 0;
    uint8_t Criterio = 0;
    uint8_t TodosUsuarios = 0;
    std::string tipo;
};
