#pragma once
// The settings the host reads, pointing at the test database the fixture
// shares (server, port, base, store, user and password).

#include <core/cDPDadosConexao.h>

#include "ConfiguracaoConexao.h"

inline host::ConfiguracaoConexao ConfiguracaoDoTeste(const cDPDadosConexao& dados) {
    host::ConfiguracaoConexao c;
    c.servidor = dados.Servidor;
    c.porta = dados.Porta;
    c.base = dados.NomeBaseDados;
    c.loja = dados.Loja;
    c.usuario = dados.Usuario;
    c.senha = dados.Senha;
    return c;
}
