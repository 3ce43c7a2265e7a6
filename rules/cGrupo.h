#pragma once
// A product group (table grupo, whose other columns the registration
// screens write), with the record navigation of a browse-style screen: each
// read loads one group, moving from the code the object holds. Codes are
// texts of digits and compare as texts.

#include <rt/Object.h>

#include <cstdint>
#include <string>
#include <string_view>

class cGrupo : public rt::Object {
public:
    std::string codigo;
    std::string Nome;

    bool LocalizarCodigo(std::string_view pCodigo);
    // The highest code below the current one.
    bool LocalizarAnterior();
    bool LocalizarNome(std::string_view pNome);
    bool LocalizarPrimeiro();
    // The lowest code above the current one.
    bool LocalizarProximo();
    // The highest code below '99999'.
    bool LocalizarUltimo();
    // The writes answer false on a failure, silently; the replication row
    // goes in after an insert or update changed the row, and before a
    // delete, in one unit with it.
    bool Incluir(int32_t Empresa);
    bool Alterar(std::string_view pCodigo, int32_t pEmpresa);
    bool Excluir(std::string_view pCodigo, int32_t pEmpresa);

private:
    bool Le(const std::string& condicao);
    bool Escreve(std::string statement, int32_t empresa, bool exclusao);
};
