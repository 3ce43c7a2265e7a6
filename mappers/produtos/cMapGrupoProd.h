#pragma once
// Reads the product groups (grupo, written by the group registration).

#include <mappers/frame/cMapeador.h>

#include <core/cColecaoMetaDados.h>
#include <domain/interfaces/cIMapGrupoProd.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cMapGrupoProd : public cMapeador, public cIMapGrupoProd {
public:
    cMapGrupoProd();

    // Groups into dtoTelaConsulta.colecao keyed by their code; bytStatus
    // not 0 keeps only the groups of that status. Over the alias GP.
    bool ObtemDadosGrupo(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, uint8_t bytStatus = 0) override;
    void PreencheComboPesquisaGrupoProd(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                        std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    bool VerificarExistenciaGrupo(std::string& strCodigo) override;
};
