#pragma once
// The e-mail dialog's controller: the employee behind the logged user (the
// sender's name and address) and the SMTP server the dialog sends with. Each
// member replaces the caller's object when the record is found and leaves it
// as it was otherwise, after its notice.
#include <rt/Object.h>

#include <memory>

class cDPFuncionario;
class cDPServidoremail;

class cCtrlEnvioEmail : public rt::Object {
public:
    // By the argument's IDUsuario (the employee's user relation).
    void BuscaDadosFuncionario(std::shared_ptr<cDPFuncionario>& DPFuncionario);
    // By the argument's Identificador.
    void BuscaDadoServidorEmail(std::shared_ptr<cDPServidoremail>& DPServEmail);
};
