#pragma once
// Where a service was rendered.

#include <string>

#include <rt/Object.h>

class cDPLocalPrestacaoNFSe : public rt::Object {
public:
    std::string Endereco;
    std::string Bairro;
    std::string CEP;
    std::string CodigoCidade;  // the official city code
    std::string Cidade;
    std::string Estado;
    std::string Numero;
    std::string Complemento;
    std::string TipoLogradouro;
};
