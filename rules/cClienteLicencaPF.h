#pragma once
// A client's Federal-Police licence: one row of tb_cliente_licenca_pf,
// numbered by the caller. Which products it covers the product mappers keep.

#include <rules/EntidadeComum.h>

#include <rt/Date.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>

class cClienteLicencaPF : public rt::Object {
public:
    int32_t ClpfId = 0;
    int32_t ClpfClienteFk = 0;
    std::string ClpfLicencaPf;
    rt::Date ClpfValidade;  // written as a date

    // pEmpresa takes no part in the read.
    bool LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia);
    bool Incluir(int32_t& mEmpresa);
    // The row ClpfId; pSequencia is not used.
    bool Alterar(int32_t pEmpresa, int32_t pSequencia);
    bool Excluir(int32_t pEmpresa, int32_t pSequencia);

private:
    entidade::Colunas Colunas();
};
