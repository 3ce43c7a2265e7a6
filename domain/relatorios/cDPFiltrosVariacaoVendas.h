#pragma once
// Filter of the sales variation report.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFiltrosVariacaoVendas : public rt::Object {
public:
    int16_t Analise = 0;  // 0 all clients, 1 never bought, 2 bought in the last days, 3 did not
    int16_t QtdDias = 0;  // the days of kinds 2 and 3
    std::string DataInicial;
    std::string DataFinal;
    std::string OrdenarPor;
    std::string AgruparPor;
    bool MostrarInativos = false;
    bool MostrarDadosAdicionais = false;
    bool ConsultaBasica = false;  // the short query
    // The chosen codes; an empty list means no restriction.
    std::shared_ptr<rt::Collection> Vendedores = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> GruposClientes = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Cidades = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Estados = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Regioes = std::make_shared<rt::Collection>();
};
