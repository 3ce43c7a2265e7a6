#pragma once
// A correction letter of an electronic invoice.

#include <string>

#include <rt/Object.h>

class dtoCartaCorrecao : public rt::Object {
public:
    bool StatusRetorno = false;  // the correction was accepted
    std::string CnpjEmissor;
    std::string Modelo;
    std::string Serie;
    std::string Numero;
    std::string DataEmissao;
    std::string ChaveAcesso;
    std::string UF;
    std::string Ambiente;  // production or test
    std::string DataEvento;
    std::string Evento;  // event code
    std::string DescricaoEvento;
    std::string SequenciaEvento;
    std::string VersaoEvento;
    std::string Status;
    std::string Protocolo;  // the authority's protocol number
    std::string DataRegistro;
    std::string Correcao;  // the correction text
    std::string MensagemRetorno;  // the authority's answer
};
