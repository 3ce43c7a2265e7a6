#pragma once
// The business-rule entities' connection of the session. The host opens it
// once at start-up, on the store database of the settings, and holds one
// cConexao until it closes: the title and cash writes of the screens run on
// it, and a mapper that holds a cConexao of its own (the cash transfer)
// releasing it never takes it down for the rest of the session.

#include <memory>
#include <string>

#include "ConfiguracaoConexao.h"

class cConexao;

namespace host {

// Opens the connection (the replication state of the store is read as it
// opens) and answers the holder the host keeps. Nothing, with the reason in
// erro, when it cannot be opened; the entities' own box has been shown.
std::shared_ptr<cConexao> AbreConexaoEntidades(const ConfiguracaoConexao& config, std::string& erro);

// The text of the box the host shows before it exits for that reason.
std::string TextoSemConexaoEntidades(const std::string& erro);

}  // namespace host
