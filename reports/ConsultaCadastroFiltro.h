#pragma once
// The lookups behind the code boxes of the report screens' filters: a blank
// box opens the registration's lookup screen, a typed code is read from the
// registration. Each screen traps the errors under its own name and says
// "not found" in its own way.

#include <core/Enumeracoes.h>

#include <string>

// The bridge's lookup screen of a kind: true with the chosen code and its
// name; false when it was closed without a choice (code "0" or empty) or
// there is no bridge.
bool ConsultaCadastroExterna(eConsultaCadastroNet tipo, std::string& codigo, std::string& descricao);

// The client of a client code box: a blank code opens the client lookup
// screen (no choice: code and name empty); a typed one takes the first
// client the registration finds for it, its code and its person's corporate
// name. False only when a typed code finds no client; code and name are
// then empty.
bool ConsultaClienteFiltro(const std::string& digitado, std::string& codigo, std::string& nome);
