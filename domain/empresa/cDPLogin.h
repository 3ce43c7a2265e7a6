#pragma once
// One log-in attempt.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/empresa/cDPConexaoMDB.h>

class cDPLogin : public rt::Object {
public:
    std::shared_ptr<cDPConexaoMDB> Conexao = std::make_shared<cDPConexaoMDB>();
    int32_t CodigoEmpresa = 0;
    std::string Usuario;
    std::string Senha;
};
