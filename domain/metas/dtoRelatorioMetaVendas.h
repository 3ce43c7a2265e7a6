#pragma once
// Request of the goal movement report.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/metas/cDPMetaVendas.h>

class dtoRelatorioMetaVendas : public rt::Object {
public:
    int16_t NivelSubGrupo = 0;  // below 1 for none
    int16_t NivelGrupo = 0;
    std::shared_ptr<rt::Collection> colFiltros;  // cDPFiltroRelatorio header lines
    prop::CriadoNaLeitura<cDPMetaVendas> DPMetaVendas;  // the goal to report
    rt::Date DataInicial;
    rt::Date DataFinal;
    int16_t Apresentacao = 0;
    bool MostrarGrupos = false;
    bool ApresentarCiclos = false;
    bool ApresentarVendedores = false;
    bool ApresentarProdutos = false;
};
