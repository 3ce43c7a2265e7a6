#pragma once
// What is needed to reach the store's database; the host fills one instance
// and shares it under key "0".

#include <rt/Object.h>

#include <cstdint>
#include <string>

class cDPDadosConexao : public rt::Object {
public:
    int16_t Loja = 0;            // suffix of the database name
    std::string Servidor;
    std::string NomeBaseDados;   // without the store suffix
    std::string Usuario;
    std::string Senha;
    std::string Porta;           // kept and used as text
    bool ExtraNet = false;       // while true the shared connection is never closed

    // "DRIVER={PostGreSQL ANSI};Port=…;SERVER=…;DATABASE=<base>_<loja 00#>;UID=…;PWD=…;OPTION=3;CursorType=1"
    std::string StringConexao() const;

    // The store number as "00#": 1 gives "001", 1234 "1234", -5 "-005".
    static std::string FormataLoja(int32_t loja);
};
