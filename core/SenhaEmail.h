#pragma once
// The password of the e-mail account of the electronic fiscal documents
// (cad_servidoremail.senha), kept in the reversible shift form. The
// configuration mapper writes it, the service-invoice mapper and the e-mail
// dialog read it back, so all take the amount from here: RETAGUARDA_DESLOCAMENTO_SENHA_EMAIL,
// else DefineDeslocamentoSenhaEmail, else the amount of the system's stored
// passwords (cUtlGeral::DeslocamentoSenha). Every store sharing the data
// must use the same amount.

#include <string>
#include <string_view>

int DeslocamentoSenhaEmail();
// 0 goes back to the default.
void DefineDeslocamentoSenhaEmail(int deslocamento);

// Forward (decodifica false) to store, back (true) to read; the length is
// kept and the letter case is not touched.
std::string CriptografarSenhaEmail(std::string_view senha, bool decodifica);
