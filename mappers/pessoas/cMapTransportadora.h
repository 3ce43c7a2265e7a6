#pragma once
// Carriers (transportadora): the carrier lookup over TP with its
// search-field list, the fill by code the movement transport read uses, and
// one carrier read whole by code. One level of the shared connection for
// the object's life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapTransportadora.h>

#include <memory>
#include <string>
#include <vector>

class cMapTransportadora : public cMapeador, public cIMapTransportadora {
public:
    cMapTransportadora();

    // Every carrier, inactive ones included; Codigo, Nome and NomeFantasia
    // of each, keyed by the code's text.
    bool ObtemDadosTransportadora(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) override;
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    // Every column through VerificaNulo; an empty new carrier when the code
    // names none.
    std::shared_ptr<cDPTransportadora> ObterTransportadora(std::string& strCodigo) override;
    // The carrier of DPTransportadora's code; False, the argument left as it
    // was, when there is none.
    bool RetornaDPTransportadora(std::shared_ptr<cDPTransportadora>& DPTransportadora);
};
