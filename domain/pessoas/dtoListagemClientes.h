#pragma once
// Request of the client listing report.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cCondicao;

class dtoListagemClientes : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> colFiltros;
    bool ApresentaEndCobranca = false;
    bool ApresentaEndereco = false;
    bool ApresentaObservacoes = false;
    bool ApresentaTributacao = false;
    int16_t TipoAgrupamento = 0;
    int16_t TipoOrdem = 0;
    // Over the clients, built by the screen; none lists them all.
    std::shared_ptr<cCondicao> Condicao;
    std::string NomeAgrupamento;
    std::string NomeRelatorio;
    std::string TipoRelatorio;
    bool RazaoFantasia = false;
};
