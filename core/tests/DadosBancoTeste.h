#pragma once
// The connection data of this executable's throwaway database, as the host
// would share it under key "0".

#include <core/cDPDadosConexao.h>

#include <testsupport/TestDatabase.h>

#include <memory>

inline std::shared_ptr<cDPDadosConexao> DadosDoBancoDeTeste() {
    auto& db = testsupport::TestDatabase::Suite();
    auto d = std::make_shared<cDPDadosConexao>();
    d->Servidor = db.Host();
    d->Porta = db.Port();
    d->NomeBaseDados = db.BaseName();
    d->Loja = db.Store();
    d->Usuario = db.User();
    d->Senha = db.Password();
    return d;
}
